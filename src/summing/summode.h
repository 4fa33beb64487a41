#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace summing {

// True for the first argument that starts `ksv --sum`: "--sum" or an abbreviation of it.
bool isSumSwitch(const char *argument);

// One line of a checksum list as the coreutils tools write it: "HEX  NAME", or with tag
// "TAG (NAME) = HEX"; a name holding a backslash, a line break or a carriage return is
// written escaped behind a leading backslash, unless zero ends the line with a NUL instead
// of a line break. hex is in lower case.
std::string sumLine(int algorithm, std::string_view hex, std::string_view name, bool tag, bool zero);

// Runs `ksv --sum [OPTION]... [FILE|FOLDER]...`: arguments follow the program's name, the
// first being the sum switch. Writes the
// checksum of every named file (and with --recursive of every regular file below a named
// folder) as sha256sum and its siblings do, and returns their exit status: 0 when every
// file was read, else 1.
int runSum(const std::vector<std::string> &arguments, std::FILE *out = stdout,
           std::FILE *err = stderr);

} // namespace summing
