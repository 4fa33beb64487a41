#pragma once

#include <cstdint>

// Incremental BLAKE2b-512 (RFC 7693), unkeyed.
class Blake2bDigest
{
public:
    Blake2bDigest();

    void update(const void *data, std::uint32_t length);
    // Finishes the digest and writes its 64 bytes; the context is used once.
    void final(unsigned char digest[64]);

private:
    // The byte counter t, low word first.
    std::uint64_t count[2];
    std::uint64_t state[8];
    // The last block seen is held back, full or not, since only the final block is
    // compressed with the final flag and a block is final only once the input has ended.
    unsigned char buffer[128];
    std::uint32_t buffered;
};
