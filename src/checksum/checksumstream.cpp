#include "checksumstream.h"

#include "hashalgorithm.h"
#include "md5digest.h"
#include "sha1digest.h"
#include "sha256digest.h"
#include "sha512digest.h"

namespace {

// Large reads straight into a fixed buffer, which stays well inside the L2 cache.
constexpr long long ReadBufferSize = 128 * 1024;

constexpr char LowerDigits[] = "0123456789abcdef";
constexpr char UpperDigits[] = "0123456789ABCDEF";

template <typename Digest>
void digestAll(const ChecksumRead &read, Digest &digest, const ChecksumProgress &progress)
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
        digest.update(buffer, static_cast<std::uint32_t>(n));
        total += n;
        if (progress && !progress(total))
            throw ChecksumCancelled();
    }
}

template <typename Digest, int Size>
std::string finalText(const ChecksumRead &read, const ChecksumProgress &progress, const char *digits)
{
    Digest digest;
    digestAll(read, digest, progress);
    unsigned char bytes[Size];
    digest.final(bytes);
    std::string text(2 * Size, '0');
    for (int i = 0; i < Size; ++i) {
        text[2 * i] = digits[bytes[i] >> 4];
        text[2 * i + 1] = digits[bytes[i] & 15];
    }
    return text;
}

} // namespace

std::string streamChecksum(int algorithm, const ChecksumRead &read, const ChecksumProgress &progress)
{
    switch (algorithm) {
    case HashAlgorithm::Md5:
        return finalText<Md5Digest, 16>(read, progress, LowerDigits);
    case HashAlgorithm::Sha1:
        return finalText<Sha1Digest, 20>(read, progress, UpperDigits);
    case HashAlgorithm::Sha256:
        return finalText<Sha256Digest, 32>(read, progress, LowerDigits);
    case HashAlgorithm::Sha512:
        return finalText<Sha512Digest, 64>(read, progress, LowerDigits);
    default:
        return {};
    }
}
