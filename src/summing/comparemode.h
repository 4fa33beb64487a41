#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace summing {

// True for the first argument that starts `ksv --compare`: "--compare" or an abbreviation
// of it that no other option shares.
bool isCompareSwitch(const char *argument);

// Runs `ksv --compare FILE1 FILE2`: arguments follow the program's name, the first being the
// compare switch. Exit status 0 when the
// two files hold the same bytes, 1 when they differ, 2 on an error, as `cmp -s` gives.
// Regular files of different sizes differ without being read.
int runCompare(const std::vector<std::string> &arguments, std::FILE *err = stderr);

} // namespace summing
