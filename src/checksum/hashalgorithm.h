#pragma once

#include "blake2bdigest.h"
#include "blake3digest.h"
#include "blake3threads.h"
#include "checksumstream.h"
#include "md5digest.h"
#include "sha1digest.h"
#include "sha224digest.h"
#include "sha256digest.h"
#include "sha384digest.h"
#include "sha512digest.h"

#include <cstddef>
#include <string_view>

// Travels as a plain integer: list item data, the settings and the argument of fileChecksum.
enum HashAlgorithm : int {
    Md5 = 0,
    Sha1 = 1,
    Sha256 = 2,
    Sha512 = 3,
    Sha224 = 4,
    Sha384 = 5,
    Blake2b = 6,
    Blake3 = 7,
};

enum class DigitCase { Lower, Upper };

// Reads to the end into a fresh digest and writes its bytes to out.
using DigestRun = void (*)(const ChecksumRead &read, const ChecksumProgress &progress,
                           unsigned char *out);

// Reads to the end through readAt on threads threads; writes the digest's bytes to out.
using DigestRunAt = void (*)(const ChecksumReadAt &readAt, int threads,
                             const ChecksumProgress &progress, unsigned char *out);

template <typename Digest>
void runDigest(const ChecksumRead &read, const ChecksumProgress &progress, unsigned char *out)
{
    Digest digest;
    readAll(
        read, progress,
        [](void *context, const char *data, std::uint32_t size) {
            static_cast<Digest *>(context)->update(data, size);
        },
        &digest);
    digest.final(out);
}

// Everything the program knows of one algorithm; every other view derives from its row.
struct AlgorithmInfo
{
    int algorithm;
    // The command line's "/a" word, and what a list's file name holds ("SHA256SUMS", "x.sha256").
    std::string_view word;
    // The tag of the BSD list form and of messages.
    std::string_view tag;
    // The name shown to people.
    std::string_view name;
    // The item of the main window's algorithm list.
    std::string_view label;
    std::size_t digestBytes;
    DigitCase digitCase;
    DigestRun digest;
    // For a tree that lets pieces be hashed side by side; null for the others.
    DigestRunAt digestAt = nullptr;
    // The short word of the lists its tool writes ("b2sums.txt", "x.b2"); empty for none.
    std::string_view listWord = {};

    constexpr std::size_t hexDigits() const { return 2 * digestBytes; }
};

// In the order of the main window's list. A digit count that two rows share names the
// first of them.
inline constexpr AlgorithmInfo Algorithms[] = {
    {HashAlgorithm::Md5, "md5", "MD5", "MD5", "MD5  (Message-Digest Algorithm)", 16,
     DigitCase::Lower, &runDigest<Md5Digest>},
    {HashAlgorithm::Sha1, "sha1", "SHA1", "SHA-1", "SHA-1 (Secure Hashing Algorithm)", 20,
     DigitCase::Upper, &runDigest<Sha1Digest>},
    {HashAlgorithm::Sha256, "sha256", "SHA256", "SHA-256", "SHA-256 (Secure Hash Algorithm 2)", 32,
     DigitCase::Lower, &runDigest<Sha256Digest>},
    {HashAlgorithm::Sha512, "sha512", "SHA512", "SHA-512", "SHA-512 (Secure Hash Algorithm 2)", 64,
     DigitCase::Lower, &runDigest<Sha512Digest>},
    {HashAlgorithm::Sha224, "sha224", "SHA224", "SHA-224", "SHA-224 (Secure Hash Algorithm 2)", 28,
     DigitCase::Lower, &runDigest<Sha224Digest>},
    {HashAlgorithm::Sha384, "sha384", "SHA384", "SHA-384", "SHA-384 (Secure Hash Algorithm 2)", 48,
     DigitCase::Lower, &runDigest<Sha384Digest>},
    {HashAlgorithm::Blake2b, "blake2b", "BLAKE2b", "BLAKE2b-512", "BLAKE2b-512", 64,
     DigitCase::Lower, &runDigest<Blake2bDigest>, nullptr, "b2"},
    {HashAlgorithm::Blake3, "blake3", "BLAKE3", "BLAKE3", "BLAKE3", 32, DigitCase::Lower,
     &runDigest<Blake3Digest>, &blake3OnThreads, "b3"},
};

// The row of an algorithm value; null for none.
constexpr const AlgorithmInfo *algorithmInfo(int algorithm)
{
    for (const AlgorithmInfo &info : Algorithms) {
        if (info.algorithm == algorithm)
            return &info;
    }
    return nullptr;
}

// The algorithm whose digest has this many hexadecimal digits; -1 for none.
constexpr int algorithmForHexLength(std::size_t digits)
{
    for (const AlgorithmInfo &info : Algorithms) {
        if (info.hexDigits() == digits)
            return info.algorithm;
    }
    return -1;
}

// The algorithm of a command-line word ("sha256"); -1 for none.
constexpr int algorithmForWord(std::string_view word)
{
    for (const AlgorithmInfo &info : Algorithms) {
        if (info.word == word)
            return info.algorithm;
    }
    return -1;
}

// The tag ("SHA256") and the name shown ("SHA-256"); empty for no algorithm.
constexpr std::string_view algorithmTag(int algorithm)
{
    const AlgorithmInfo *info = algorithmInfo(algorithm);
    return info ? info->tag : std::string_view();
}

constexpr std::string_view algorithmName(int algorithm)
{
    const AlgorithmInfo *info = algorithmInfo(algorithm);
    return info ? info->name : std::string_view();
}

constexpr std::size_t longestHexDigits()
{
    std::size_t longest = 0;
    for (const AlgorithmInfo &info : Algorithms)
        longest = info.hexDigits() > longest ? info.hexDigits() : longest;
    return longest;
}

// Both candidates of a digit count that two rows share, from one read: out gets the
// first's digest, alsoOut the second's.
using DigestPairRun = void (*)(const ChecksumRead &read, const ChecksumProgress &progress,
                               unsigned char *out, unsigned char *alsoOut);

template <typename First, typename Second>
void runDigestPair(const ChecksumRead &read, const ChecksumProgress &progress, unsigned char *out,
                   unsigned char *alsoOut)
{
    struct Both
    {
        First first;
        Second second;
    } both;
    readAll(
        read, progress,
        [](void *context, const char *data, std::uint32_t size) {
            static_cast<Both *>(context)->first.update(data, size);
            static_cast<Both *>(context)->second.update(data, size);
        },
        &both);
    both.first.final(out);
    both.second.final(alsoOut);
}

struct SameLengthPair
{
    // The row that the digit count names: the SHA, as a list without a name is read.
    int first;
    int second;
    DigestPairRun digest;
};

inline constexpr SameLengthPair SameLength[] = {
    {HashAlgorithm::Sha256, HashAlgorithm::Blake3, &runDigestPair<Sha256Digest, Blake3Digest>},
    {HashAlgorithm::Sha512, HashAlgorithm::Blake2b, &runDigestPair<Sha512Digest, Blake2bDigest>},
};

// The pair whose first row is algorithm; null for none.
constexpr const SameLengthPair *sameLengthPair(int algorithm)
{
    for (const SameLengthPair &pair : SameLength) {
        if (pair.first == algorithm)
            return &pair;
    }
    return nullptr;
}

