#pragma once

#include <QString>

namespace checklist {

// True for the names checksum lists usually have: a dot and an algorithm's word
// (hashalgorithm.h) at the end, as in *.sha256, *SUMS, *.sums and CHECKSUM (letter case aside).
bool hasChecksumListName(const QString &fileName);

// True when the file at path is a checksum list: its first lines that are neither empty
// nor comments parse as checksum lines. A list's usual name lets later lines be other
// text (a signature, a note) as long as the first one parses.
bool isChecksumList(const QString &path);

} // namespace checklist
