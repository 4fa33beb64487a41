/*
 * Runs SHA-512 from eight other initial words and hands back the front of its result.
 */
#include "sha384digest.h"

#include <cstring>

namespace {

constexpr std::uint64_t Sha384Initial[8] = {0xcbbb9d5dc1059ed8ull, 0x629a292a367cd507ull,
                                            0x9159015a3070dd17ull, 0x152fecd8f70e5939ull,
                                            0x67332667ffc00b31ull, 0x8eb44a8768581511ull,
                                            0xdb0c2e0d64f98fa7ull, 0x47b5481dbefa4fa4ull};

} // namespace

Sha384Digest::Sha384Digest()
    : Sha512Digest(Sha384Initial)
{
}

void Sha384Digest::final(unsigned char digest[48])
{
    // Sha512Digest::final writes all 64 bytes, more than the caller's 48-byte array has to hold.
    unsigned char full[64];
    Sha512Digest::final(full);
    std::memcpy(digest, full, 48);
}
