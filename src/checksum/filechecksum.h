#pragma once

#include "checksumstream.h"

#include <QString>

class QFile;

// Reads the file at path and returns its checksum in hexadecimal, as streamChecksum does.
// Throws the QString "Could not open file.." when the file cannot be opened or a read
// fails, and ChecksumCancelled when progress returns false.
QString fileChecksum(int algorithm, const QString &path, const ChecksumProgress &progress = {});

// As above for a file already open for reading, which it reads to its end and closes; for
// callers that open by the system's own form of the path. A file that is not open for
// reading counts as one that could not be opened. With allCores, one file at a time, an
// algorithm that allows it reads and hashes on several threads (see streamChecksum).
// With also, for an algorithm whose digit count another shares, the other's checksum too,
// from the same read (see streamChecksumPair).
QString fileChecksum(int algorithm, QFile &file, const ChecksumProgress &progress = {},
                     bool allCores = false, QString *also = nullptr);
