#pragma once

#include <cstdint>

// Incremental SHA-256 (FIPS 180-4).
class Sha256Digest
{
public:
    Sha256Digest();

    void update(const void *data, std::uint32_t length);
    void transform(const unsigned char *block);
    // Finishes the digest and writes its 32 bytes; the context is used once.
    void final(unsigned char digest[32]);

protected:
    // SHA-224 is this digest from other initial values.
    explicit Sha256Digest(const std::uint32_t (&initial)[8]);

private:
    std::uint32_t count[2];
    std::uint32_t state[8];
    unsigned char buffer[64];
};
