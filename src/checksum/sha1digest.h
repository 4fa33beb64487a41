#pragma once

#include <cstdint>

// Incremental SHA-1 (FIPS 180-1).
class Sha1Digest
{
public:
    Sha1Digest();

    void update(const void *data, std::uint32_t length);
    void transform(const unsigned char *block);
    // Finishes the digest and writes its 20 bytes; the context is used once.
    void final(unsigned char digest[20]);

private:
    std::uint32_t count[2];
    std::uint32_t state[5];
    unsigned char buffer[64];
};
