#pragma once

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

} // namespace nativetext
