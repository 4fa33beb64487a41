/*
 * Hashes a byte stream with SHA-1 and supplies the portable compression function, written in plain
 * C++. The digest object holds the running state, count and buffer; update and final hand all
 * three to the blockbuffer helpers with whichever compression function is active, and final then
 * writes out the state as bytes. Every path works on the same five-word state, so the function may
 * differ between calls.
 */
#include "sha1digest.h"

#include "blockbuffer.h"
#include "bytes.h"
#include "compress.h"

namespace {

using bytes::rotl;
using std::uint32_t;

// The schedule is kept in a ring of sixteen words; W[t] for t >= 16 is computed in place.
#define W(t) w[(t)&15]
// The slot for t holds W[t-16] until this overwrites it, so each t must be expanded exactly once,
// in ascending order. W(16) reads slots 13, 8, 2 and 0, then replaces slot 0.
#define EXPAND(t) (W(t) = rotl(W((t)-3) ^ W((t)-8) ^ W((t)-14) ^ W((t)-16), 1))

#define R0(a, b, c, d, e, t) \
    e += rotl(a, 5) + (d ^ (b & (c ^ d))) + W(t) + 0x5a827999; b = rotl(b, 30);
#define R1(a, b, c, d, e, t) \
    e += rotl(a, 5) + (d ^ (b & (c ^ d))) + EXPAND(t) + 0x5a827999; b = rotl(b, 30);
#define R2(a, b, c, d, e, t) \
    e += rotl(a, 5) + (b ^ c ^ d) + EXPAND(t) + 0x6ed9eba1; b = rotl(b, 30);
// The two halves of the majority never share a set bit, since b ^ c is 0 wherever b & c is 1, so
// adding them equals OR.
#define R3(a, b, c, d, e, t) \
    e += rotl(a, 5) + ((b & c) + (d & (b ^ c))) + EXPAND(t) + 0x8f1bbcdc; b = rotl(b, 30);
#define R4(a, b, c, d, e, t) \
    e += rotl(a, 5) + (b ^ c ^ d) + EXPAND(t) + 0xca62c1d6; b = rotl(b, 30);

void sha1Block(uint32_t state[5], const unsigned char *block)
{
    uint32_t w[16];
    for (int i = 0; i < 16; ++i)
        w[i] = bytes::loadBE32(block + 4 * i);

    uint32_t a = state[0], b = state[1], c = state[2], d = state[3], e = state[4];

    // Values stay in their variables and the argument list turns instead: the e just computed is
    // the next round's a. Eighty is a multiple of five, so a ends up belonging to state[0] again.
    R0(a, b, c, d, e, 0) R0(e, a, b, c, d, 1) R0(d, e, a, b, c, 2) R0(c, d, e, a, b, 3)
    R0(b, c, d, e, a, 4) R0(a, b, c, d, e, 5) R0(e, a, b, c, d, 6) R0(d, e, a, b, c, 7)
    R0(c, d, e, a, b, 8) R0(b, c, d, e, a, 9) R0(a, b, c, d, e, 10) R0(e, a, b, c, d, 11)
    R0(d, e, a, b, c, 12) R0(c, d, e, a, b, 13) R0(b, c, d, e, a, 14) R0(a, b, c, d, e, 15)
    R1(e, a, b, c, d, 16) R1(d, e, a, b, c, 17) R1(c, d, e, a, b, 18) R1(b, c, d, e, a, 19)

    R2(a, b, c, d, e, 20) R2(e, a, b, c, d, 21) R2(d, e, a, b, c, 22) R2(c, d, e, a, b, 23)
    R2(b, c, d, e, a, 24) R2(a, b, c, d, e, 25) R2(e, a, b, c, d, 26) R2(d, e, a, b, c, 27)
    R2(c, d, e, a, b, 28) R2(b, c, d, e, a, 29) R2(a, b, c, d, e, 30) R2(e, a, b, c, d, 31)
    R2(d, e, a, b, c, 32) R2(c, d, e, a, b, 33) R2(b, c, d, e, a, 34) R2(a, b, c, d, e, 35)
    R2(e, a, b, c, d, 36) R2(d, e, a, b, c, 37) R2(c, d, e, a, b, 38) R2(b, c, d, e, a, 39)

    R3(a, b, c, d, e, 40) R3(e, a, b, c, d, 41) R3(d, e, a, b, c, 42) R3(c, d, e, a, b, 43)
    R3(b, c, d, e, a, 44) R3(a, b, c, d, e, 45) R3(e, a, b, c, d, 46) R3(d, e, a, b, c, 47)
    R3(c, d, e, a, b, 48) R3(b, c, d, e, a, 49) R3(a, b, c, d, e, 50) R3(e, a, b, c, d, 51)
    R3(d, e, a, b, c, 52) R3(c, d, e, a, b, 53) R3(b, c, d, e, a, 54) R3(a, b, c, d, e, 55)
    R3(e, a, b, c, d, 56) R3(d, e, a, b, c, 57) R3(c, d, e, a, b, 58) R3(b, c, d, e, a, 59)

    R4(a, b, c, d, e, 60) R4(e, a, b, c, d, 61) R4(d, e, a, b, c, 62) R4(c, d, e, a, b, 63)
    R4(b, c, d, e, a, 64) R4(a, b, c, d, e, 65) R4(e, a, b, c, d, 66) R4(d, e, a, b, c, 67)
    R4(c, d, e, a, b, 68) R4(b, c, d, e, a, 69) R4(a, b, c, d, e, 70) R4(e, a, b, c, d, 71)
    R4(d, e, a, b, c, 72) R4(c, d, e, a, b, 73) R4(b, c, d, e, a, 74) R4(a, b, c, d, e, 75)
    R4(e, a, b, c, d, 76) R4(d, e, a, b, c, 77) R4(c, d, e, a, b, 78) R4(b, c, d, e, a, 79)

    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
    state[4] += e;
}

#undef R0
#undef R1
#undef R2
#undef R3
#undef R4
#undef EXPAND
#undef W

} // namespace

void compress::sha1Portable(uint32_t state[5], const unsigned char *data, std::size_t blocks)
{
    for (; blocks; --blocks, data += 64)
        sha1Block(state, data);
}

Sha1Digest::Sha1Digest()
    : count{0, 0}
    , state{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476, 0xc3d2e1f0}
{
}

void Sha1Digest::transform(const unsigned char *block)
{
    // Works on the state directly and leaves count and buffer as they were, so bytes waiting in
    // the buffer are not compressed first.
    compress::sha1().active()(state, block, 1);
}

void Sha1Digest::update(const void *data, uint32_t length)
{
    blockbuffer::update(count, buffer, state, compress::sha1().active(), data, length);
}

void Sha1Digest::final(unsigned char digest[20])
{
    blockbuffer::finish(count, buffer, state, compress::sha1().active());
    for (int i = 0; i < 5; ++i)
        bytes::storeBE32(digest + 4 * i, state[i]);
}
