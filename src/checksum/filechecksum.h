#pragma once

#include <QString>

// Reads the file at path and returns its checksum: MD5 as 32 lower-case, SHA-1 as 40
// upper-case hexadecimal digits, empty for any other algorithm value. Throws the QString
// "Could not open file.." when the file cannot be opened for reading.
QString fileChecksum(int algorithm, const QString &path);
