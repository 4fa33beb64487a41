#pragma once

#include <cstdint>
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

// Reads at most size bytes at offset into buffer, safe to call from several threads at
// once: the number read, 0 at the end, negative on failure.
using ChecksumReadAt = std::function<long long(char *buffer, long long size, long long offset)>;

// Names how many threads one checksum may read and hash with: a positive number, at most
// 256 counting (each holds a buffer of 256 KiB); unset, or anything else, for as many as
// the processor runs at once.
constexpr const char ThreadsVariable[] = "KESTRUNE_THREADS";
int checksumThreads();

// Reads to the end, handing each block read to feed with context; throws as streamChecksum.
void readAll(const ChecksumRead &read, const ChecksumProgress &progress,
             void (*feed)(void *context, const char *data, std::uint32_t size), void *context);

// Reads to the end and returns the checksum in hexadecimal, as many digits and in the letter
// case that the algorithm's row in hashalgorithm.h gives; empty for any other algorithm
// value, without reading. Throws ChecksumReadFailed when a read fails and ChecksumCancelled
// when progress returns false. With readAt, of an input read from its start, an algorithm
// whose tree allows it (BLAKE3) reads and hashes pieces on checksumThreads() threads
// through readAt instead; the others read through read.
std::string streamChecksum(int algorithm, const ChecksumRead &read,
                           const ChecksumProgress &progress = {},
                           const ChecksumReadAt &readAt = {});

// As streamChecksum for an algorithm whose digit count another row shares (SHA-256 and
// BLAKE3, SHA-512 and BLAKE2b-512): both checksums from one read, the other one in also;
// as streamChecksum, and also left empty, for any other algorithm.
std::string streamChecksumPair(int algorithm, const ChecksumRead &read,
                               const ChecksumProgress &progress, std::string &also);
