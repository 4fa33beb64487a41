#pragma once

#include <QString>

// What the window needs of the command line, for a tail held as a QString (see
// nativetext.h); the grammar itself is tailgrammar.h, without Qt.
namespace commandline {

// The file or folder to open in the window when the whole tail, unchanged, names one:
// its absolute path. Empty otherwise.
QString entryToOpen(const QString &tail);

} // namespace commandline
