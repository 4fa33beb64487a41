#include "checksumstream.h"

#include "hashalgorithm.h"

#include <algorithm>
#include <cstdlib>
#include <thread>

namespace {

// Large reads straight into a fixed buffer, which stays well inside the L2 cache.
constexpr long long ReadBufferSize = 128 * 1024;

constexpr char LowerDigits[] = "0123456789abcdef";
constexpr char UpperDigits[] = "0123456789ABCDEF";

std::string hexText(const AlgorithmInfo &info, const unsigned char *bytes)
{
    const char *digits = info.digitCase == DigitCase::Upper ? UpperDigits : LowerDigits;
    std::string text(info.hexDigits(), '0');
    for (std::size_t i = 0; i < info.digestBytes; ++i) {
        text[2 * i] = digits[bytes[i] >> 4];
        text[2 * i + 1] = digits[bytes[i] & 15];
    }
    return text;
}

} // namespace

void readAll(const ChecksumRead &read, const ChecksumProgress &progress,
             void (*feed)(void *context, const char *data, std::uint32_t size), void *context)
{
    // Fixed size whatever the file, so memory use does not grow with it.
    alignas(64) char buffer[ReadBufferSize];
    long long n;
    long long total = 0;
    // Only a read of nothing is the end. A failing read (a bad sector, a pulled stick) must
    // not pass for the end of the file: that would give the checksum of a truncated file.
    while ((n = read(buffer, ReadBufferSize)) != 0) {
        if (n < 0)
            throw ChecksumReadFailed();
        feed(context, buffer, static_cast<std::uint32_t>(n));
        total += n;
        if (progress && !progress(total))
            throw ChecksumCancelled();
    }
}

int checksumThreads()
{
    const char *value = std::getenv(ThreadsVariable);
    char *end = nullptr;
    const long requested = value ? std::strtol(value, &end, 10) : 0;
    if (value && *value && end && !*end && requested > 0)
        return int(std::min(requested, 256L));
    return int(std::max(1u, std::thread::hardware_concurrency()));
}

std::string streamChecksum(int algorithm, const ChecksumRead &read, const ChecksumProgress &progress,
                           const ChecksumReadAt &readAt)
{
    const AlgorithmInfo *info = algorithmInfo(algorithm);
    if (!info)
        return {};
    unsigned char bytes[longestHexDigits() / 2];
    const int threads = readAt && info->digestAt ? checksumThreads() : 1;
    if (threads > 1)
        info->digestAt(readAt, threads, progress, bytes);
    else
        info->digest(read, progress, bytes);
    return hexText(*info, bytes);
}

std::string streamChecksumPair(int algorithm, const ChecksumRead &read,
                               const ChecksumProgress &progress, std::string &also)
{
    also.clear();
    const SameLengthPair *pair = sameLengthPair(algorithm);
    if (!pair)
        return streamChecksum(algorithm, read, progress);
    unsigned char bytes[longestHexDigits() / 2];
    unsigned char alsoBytes[longestHexDigits() / 2];
    pair->digest(read, progress, bytes, alsoBytes);
    also = hexText(*algorithmInfo(pair->second), alsoBytes);
    return hexText(*algorithmInfo(pair->first), bytes);
}
