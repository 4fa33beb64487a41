#pragma once

#include <cstdint>

// The number of bytes fed to a SHA-512 digest, 128 bits wide like the length field that ends
// the message: the count in bits passes 2^64 at 2^61 bytes.
class Sha512Length
{
public:
    constexpr Sha512Length(std::uint64_t high = 0, std::uint64_t low = 0)
        : words{low, high}
    {
    }

    void add(std::uint32_t bytes);
    std::uint64_t low() const { return words[0]; }
    std::uint64_t high() const { return words[1]; }
    // The count in bits as 16 big-endian bytes, the form the padding ends with.
    void writeBits(unsigned char bits[16]) const;

private:
    std::uint64_t words[2];
};

// Incremental SHA-512 (FIPS 180-4).
class Sha512Digest
{
public:
    Sha512Digest();

    void update(const void *data, std::uint32_t length);
    void transform(const unsigned char *block);
    // Finishes the digest and writes its 64 bytes; the context is used once.
    void final(unsigned char digest[64]);

protected:
    // SHA-384 is this digest from other initial values.
    explicit Sha512Digest(const std::uint64_t (&initial)[8]);

private:
    Sha512Length count;
    std::uint64_t state[8];
    unsigned char buffer[128];
};
