#pragma once

#include <functional>
#include <string>

// Thrown by the checksum functions when their progress hook asks them to stop.
struct ChecksumCancelled
{
};

// Thrown by streamChecksum when a read fails.
struct ChecksumReadFailed
{
};

// Called after every read with the number of bytes read so far; returning false cancels
// the computation. Called on the thread that computes, so it must be cheap.
using ChecksumProgress = std::function<bool(long long bytesRead)>;

// Reads at most size bytes into buffer: the number read, 0 at the end, negative on failure.
using ChecksumRead = std::function<long long(char *buffer, long long size)>;

// Reads to the end and returns the checksum in hexadecimal: MD5 (32 digits), SHA-256 (64)
// and SHA-512 (128) in lower case, SHA-1 (40) in upper case; empty for any other algorithm
// value, without reading. Throws ChecksumReadFailed when a read fails and ChecksumCancelled
// when progress returns false.
std::string streamChecksum(int algorithm, const ChecksumRead &read,
                           const ChecksumProgress &progress = {});
