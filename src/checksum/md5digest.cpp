/*
 * Computes MD5 over data that arrives in pieces of any size. update() counts the bits, holds an
 * incomplete block in buffer and sends whole blocks to the path that compress::md5() has active,
 * which folds them into state. final() pads through update() itself and then writes state out, so
 * it must come after the last piece and only once. The portable path, one of those that can be
 * active, is built here from the four step functions.
 */
#include "md5digest.h"

#include "bytes.h"
#include "compress.h"

#include <cstring>

namespace {

using bytes::rotl;
using std::uint32_t;

// Takes c's bit where b is 1 and d's where b is 0: with b = 1, d ^ (c ^ d) leaves c. This is (b &
// c) | (~b & d) with one operation fewer.
inline void stepF(uint32_t &a, uint32_t b, uint32_t c, uint32_t d, uint32_t x, int s, uint32_t t)
{
    a += (d ^ (b & (c ^ d))) + x + t;
    a = rotl(a, s) + b;
}

// (b & d) + (c & ~d) equals the RFC's (b & d) | (c & ~d): the two terms share no bits,
// and adding them separately shortens the dependency chain through b.
inline void stepG(uint32_t &a, uint32_t b, uint32_t c, uint32_t d, uint32_t x, int s, uint32_t t)
{
    a += (c & ~d) + x + t;
    a += b & d;
    a = rotl(a, s) + b;
}

inline void stepH(uint32_t &a, uint32_t b, uint32_t c, uint32_t d, uint32_t x, int s, uint32_t t)
{
    a += (b ^ c ^ d) + x + t;
    a = rotl(a, s) + b;
}

inline void stepI(uint32_t &a, uint32_t b, uint32_t c, uint32_t d, uint32_t x, int s, uint32_t t)
{
    a += (c ^ (b | ~d)) + x + t;
    a = rotl(a, s) + b;
}

// The steps are written out with the four names rotated, which saves moving the words. After every
// four steps the names are back in place, so at the end a to d line up with state[0] to state[3].
void md5Block(uint32_t state[4], const unsigned char *block)
{
    uint32_t x[16];
    for (int i = 0; i < 16; ++i)
        x[i] = bytes::loadLE32(block + 4 * i);

    // Working copies: state must keep the values from before the block for the additions at the
    // end.
    uint32_t a = state[0], b = state[1], c = state[2], d = state[3];

    // Round 1 takes the message words in order.
    stepF(a, b, c, d, x[0], 7, 0xd76aa478);
    stepF(d, a, b, c, x[1], 12, 0xe8c7b756);
    stepF(c, d, a, b, x[2], 17, 0x242070db);
    stepF(b, c, d, a, x[3], 22, 0xc1bdceee);
    stepF(a, b, c, d, x[4], 7, 0xf57c0faf);
    stepF(d, a, b, c, x[5], 12, 0x4787c62a);
    stepF(c, d, a, b, x[6], 17, 0xa8304613);
    stepF(b, c, d, a, x[7], 22, 0xfd469501);
    stepF(a, b, c, d, x[8], 7, 0x698098d8);
    stepF(d, a, b, c, x[9], 12, 0x8b44f7af);
    stepF(c, d, a, b, x[10], 17, 0xffff5bb1);
    stepF(b, c, d, a, x[11], 22, 0x895cd7be);
    stepF(a, b, c, d, x[12], 7, 0x6b901122);
    stepF(d, a, b, c, x[13], 12, 0xfd987193);
    stepF(c, d, a, b, x[14], 17, 0xa679438e);
    stepF(b, c, d, a, x[15], 22, 0x49b40821);

    // Round 2 takes word (5i + 1) mod 16 at its step i: 1, 6, 11, then 16 mod 16 = 0.
    stepG(a, b, c, d, x[1], 5, 0xf61e2562);
    stepG(d, a, b, c, x[6], 9, 0xc040b340);
    stepG(c, d, a, b, x[11], 14, 0x265e5a51);
    stepG(b, c, d, a, x[0], 20, 0xe9b6c7aa);
    stepG(a, b, c, d, x[5], 5, 0xd62f105d);
    stepG(d, a, b, c, x[10], 9, 0x02441453);
    stepG(c, d, a, b, x[15], 14, 0xd8a1e681);
    stepG(b, c, d, a, x[4], 20, 0xe7d3fbc8);
    stepG(a, b, c, d, x[9], 5, 0x21e1cde6);
    stepG(d, a, b, c, x[14], 9, 0xc33707d6);
    stepG(c, d, a, b, x[3], 14, 0xf4d50d87);
    stepG(b, c, d, a, x[8], 20, 0x455a14ed);
    stepG(a, b, c, d, x[13], 5, 0xa9e3e905);
    stepG(d, a, b, c, x[2], 9, 0xfcefa3f8);
    stepG(c, d, a, b, x[7], 14, 0x676f02d9);
    stepG(b, c, d, a, x[12], 20, 0x8d2a4c8a);

    // Round 3 takes word (3i + 5) mod 16: 5, 8, 11, 14, then 17 mod 16 = 1.
    stepH(a, b, c, d, x[5], 4, 0xfffa3942);
    stepH(d, a, b, c, x[8], 11, 0x8771f681);
    stepH(c, d, a, b, x[11], 16, 0x6d9d6122);
    stepH(b, c, d, a, x[14], 23, 0xfde5380c);
    stepH(a, b, c, d, x[1], 4, 0xa4beea44);
    stepH(d, a, b, c, x[4], 11, 0x4bdecfa9);
    stepH(c, d, a, b, x[7], 16, 0xf6bb4b60);
    stepH(b, c, d, a, x[10], 23, 0xbebfbc70);
    stepH(a, b, c, d, x[13], 4, 0x289b7ec6);
    stepH(d, a, b, c, x[0], 11, 0xeaa127fa);
    stepH(c, d, a, b, x[3], 16, 0xd4ef3085);
    stepH(b, c, d, a, x[6], 23, 0x04881d05);
    stepH(a, b, c, d, x[9], 4, 0xd9d4d039);
    stepH(d, a, b, c, x[12], 11, 0xe6db99e5);
    stepH(c, d, a, b, x[15], 16, 0x1fa27cf8);
    stepH(b, c, d, a, x[2], 23, 0xc4ac5665);

    // Round 4 takes word 7i mod 16: 0, 7, 14, then 21 mod 16 = 5.
    stepI(a, b, c, d, x[0], 6, 0xf4292244);
    stepI(d, a, b, c, x[7], 10, 0x432aff97);
    stepI(c, d, a, b, x[14], 15, 0xab9423a7);
    stepI(b, c, d, a, x[5], 21, 0xfc93a039);
    stepI(a, b, c, d, x[12], 6, 0x655b59c3);
    stepI(d, a, b, c, x[3], 10, 0x8f0ccc92);
    stepI(c, d, a, b, x[10], 15, 0xffeff47d);
    stepI(b, c, d, a, x[1], 21, 0x85845dd1);
    stepI(a, b, c, d, x[8], 6, 0x6fa87e4f);
    stepI(d, a, b, c, x[15], 10, 0xfe2ce6e0);
    stepI(c, d, a, b, x[6], 15, 0xa3014314);
    stepI(b, c, d, a, x[13], 21, 0x4e0811a1);
    stepI(a, b, c, d, x[4], 6, 0xf7537e82);
    stepI(d, a, b, c, x[11], 10, 0xbd3af235);
    stepI(c, d, a, b, x[2], 15, 0x2ad7d2bb);
    stepI(b, c, d, a, x[9], 21, 0xeb86d391);

    // Adding the earlier state, modulo 2^32, keeps the block function from being run backwards.
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
}

} // namespace

void compress::md5Portable(uint32_t state[4], const unsigned char *data, std::size_t blocks)
{
    for (; blocks; --blocks, data += 64)
        md5Block(state, data);
}

Md5Digest::Md5Digest()
    : buffer{}
    , count{0, 0}
    , state{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476}
{
}

Md5Digest::~Md5Digest() = default;

// Changes state only. A block passed here directly is missing from count, and so from the length
// that final() appends.
void Md5Digest::transform(const unsigned char *block)
{
    compress::md5().active()(state, block, 1);
}

void Md5Digest::update(const void *data, uint32_t length)
{
    const auto *input = static_cast<const unsigned char *>(data);
    // Bytes already waiting in buffer: a count of 560 bits is 70 bytes, so 6 wait.
    uint32_t index = (count[0] >> 3) & 63;

    const uint32_t bits = length << 3;
    count[0] += bits;
    // An unsigned sum smaller than one of its addends has wrapped, which is the carry into the
    // high word.
    if (count[0] < bits)
        ++count[1];
    // The three bits that length << 3 pushed out: a length of 0x20000000 adds 0 to the low word
    // and 1 here.
    count[1] += length >> 29;

    const uint32_t part = 64 - index;
    uint32_t i = 0;
    if (length >= part) {
        std::memcpy(buffer + index, input, part);
        transform(buffer);
        // Further whole blocks are hashed where they lie, without a copy. With 6 bytes waiting and
        // a length of 200, part is 58, blocks is 2, i becomes 186 and 14 bytes are left over.
        const uint32_t blocks = (length - part) / 64;
        if (blocks)
            compress::md5().active()(state, input + part, blocks);
        i = part + blocks * 64;
        index = 0;
    }
    // What is left never fills the buffer, as a full block was taken out above.
    std::memcpy(buffer + index, input + i, length - i);
}

void Md5Digest::final(unsigned char digest[16])
{
    // The length is saved before padding, because update() counts the padding bytes too.
    unsigned char bits[8];
    bytes::storeLE32(bits, count[0]);
    bytes::storeLE32(bits + 4, count[1]);

    static const unsigned char padding[64] = {0x80};
    const uint32_t index = (count[0] >> 3) & 63;
    // Pads to 56 bytes modulo 64, leaving 8 for the length, and always by at least the 0x80 byte.
    // An index of 55 gives 1 and 56 gives 64, the whole padding array.
    const uint32_t padLength = index < 56 ? 56 - index : 120 - index;
    update(padding, padLength);
    // These 8 bytes complete the block, so update() compresses it and state is final.
    update(bits, 8);

    for (int i = 0; i < 4; ++i)
        bytes::storeLE32(digest + 4 * i, state[i]);
}
