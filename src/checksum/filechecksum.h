#pragma once

#include <QString>

#include <functional>

class QFile;

// Thrown by fileChecksum when its progress hook asks it to stop.
struct ChecksumCancelled
{
};

// Called after every read with the number of bytes read so far; returning false cancels
// the computation. Called on the thread that computes, so it must be cheap.
using ChecksumProgress = std::function<bool(qint64 bytesRead)>;

// Reads the file at path and returns its checksum in hexadecimal: MD5 (32 digits), SHA-256
// (64) and SHA-512 (128) in lower case, SHA-1 (40) in upper case; empty for any other
// algorithm value. Throws the QString "Could not open file.." when the file cannot be
// opened or a read fails, and ChecksumCancelled when progress returns false.
QString fileChecksum(int algorithm, const QString &path, const ChecksumProgress &progress = {});

// As above for a file already open for reading, which it reads to its end and closes; for
// callers that open by the system's own form of the path. A file that is not open for
// reading counts as one that could not be opened.
QString fileChecksum(int algorithm, QFile &file, const ChecksumProgress &progress = {});
