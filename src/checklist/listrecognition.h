#pragma once

#include <string>
#include <string_view>

namespace checklist {

// True for the names checksum lists usually have: a dot and an algorithm's word
// (hashalgorithm.h) at the end, as in *.sha256, *SUMS, *.sums and CHECKSUM (letter case
// aside).
bool hasChecksumListName(std::string_view fileName);

// True when the file at path, in the system's own form, is a checksum list: its first
// lines that count (listreader.h) are checksum lines. A list's usual name lets later lines
// be other text (a signature, a note) as long as the first one parses.
bool isChecksumList(const std::string &path);

} // namespace checklist
