#pragma once

#include <QFile>
#include <QString>

#include <string>

// Text that the system hands over as bytes (the command line, file names), which need not
// be valid UTF-8. Every byte that is not part of valid UTF-8 is kept in the QString as one
// of the code units U+DC80..U+DCFF, so that the text can be cut like any other and still
// name the same file.
namespace nativetext {

QString fromNative(const std::string &bytes);
std::string toNative(const QString &text);

// The text as a person reads it: each kept byte becomes U+FFFD.
QString forDisplay(const QString &text);

// Opens the file, not a folder, at path for reading by its native bytes, as QFile's own
// open cannot for names that are not UTF-8. A file that cannot be opened is left closed.
bool openForReading(QFile &file, const QString &path,
                    QIODevice::OpenMode mode = QIODevice::ReadOnly);

} // namespace nativetext
