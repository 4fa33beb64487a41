#pragma once

#include <cstddef>
#include <string>

// Bytes that the system hands over (the command line, file names), which need not be valid
// UTF-8; nativetext.h carries them in a QString.
namespace nativetext {

// The length of the well-formed UTF-8 sequence at p, or 0 when there is none.
std::size_t sequenceLength(const unsigned char *p, std::size_t left);

// The bytes as a person reads them, in UTF-8: each byte that is not part of valid UTF-8
// becomes U+FFFD.
std::string displayBytes(const std::string &bytes);

} // namespace nativetext
