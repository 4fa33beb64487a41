/*
 * Derives SHA-224 from the SHA-256 base: final fills a 32-byte local first, so the caller's buffer
 * needs room for only 28 bytes.
 */
#include "sha224digest.h"

#include <cstring>

namespace {

constexpr std::uint32_t Sha224Initial[8] = {0xc1059ed8, 0x367cd507, 0x3070dd17, 0xf70e5939,
                                            0xffc00b31, 0x68581511, 0x64f98fa7, 0xbefa4fa4};

} // namespace

Sha224Digest::Sha224Digest()
    : Sha256Digest(Sha224Initial)
{
}

void Sha224Digest::final(unsigned char digest[28])
{
    unsigned char full[32];
    Sha256Digest::final(full);
    std::memcpy(digest, full, 28);
}
