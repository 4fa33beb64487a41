#pragma once

#include <cstdio>
#include <string>
#include <vector>

// `ksv --verify FILE...`: each file against the checksum list beside it, as the window
// finds that list. Plain C++, linked into ksv itself.
namespace listfinder {

// True for the first argument that starts the mode: "--verify" or an abbreviation of it.
bool isVerifySwitch(const char *argument);

// Runs `ksv --verify [OPTION]... FILE...`: arguments follow the program's name, the first
// being the verify switch. Writes one line per file, "FILE: OK (SHA-256 from SHA256SUMS)",
// "FILE: FAILED (...)" or "FILE: no checksum list names this file", and returns 0 when
// every file matched its list, else 1.
int runVerify(const std::vector<std::string> &arguments, std::FILE *out = stdout,
              std::FILE *err = stderr);

} // namespace listfinder
