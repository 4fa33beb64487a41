#pragma once

#include <cstdint>

// Incremental MD5 (RFC 1321).
class Md5Digest
{
public:
    Md5Digest();
    virtual ~Md5Digest();

    void update(const void *data, std::uint32_t length);
    void transform(const unsigned char *block);
    // Finishes the digest; the context is used once.
    void final(unsigned char digest[16]);

private:
    unsigned char buffer[64];
    std::uint32_t count[2];
    std::uint32_t state[4];
};
