/*
 * Computes SHA-512 over input that arrives in pieces, with its own buffering, a 128-bit byte count
 * and a plain C++ block step. update completes a partly filled buffer first, sends whole blocks
 * directly from the input to the active compression function, and keeps the rest. The low seven
 * bits of count always tell how many bytes wait in buffer, so the two must change together. final
 * feeds padding and length through update, then writes out state.
 */
#include "sha512digest.h"

#include "bytes.h"
#include "compress.h"
#include "sha2constants.h"

#include <cstring>

namespace {

using bytes::rotr64;
using std::uint32_t;
using std::uint64_t;

inline uint64_t bigSigma0(uint64_t x)
{
    return rotr64(x, 28) ^ rotr64(x, 34) ^ rotr64(x, 39);
}

inline uint64_t bigSigma1(uint64_t x)
{
    return rotr64(x, 14) ^ rotr64(x, 18) ^ rotr64(x, 41);
}

inline uint64_t smallSigma0(uint64_t x)
{
    return rotr64(x, 1) ^ rotr64(x, 8) ^ (x >> 7);
}

// Two rotations and a shift: x = 1 gives 2^45 ^ 2^3 ^ 0, the shifted bit being lost.
inline uint64_t smallSigma1(uint64_t x)
{
    return rotr64(x, 19) ^ rotr64(x, 61) ^ (x >> 6);
}

// As in SHA-256: a ring of sixteen words, W[t] for t >= 16 replacing W[t-16].
#define W(t) w[(t)&15]
#define EXPAND(t) (W(t) += smallSigma1(W((t)-2)) + W((t)-7) + smallSigma0(W((t)-15)))

// The order matters: d must receive h after the first sum and before the second, which belongs to
// the new a alone.
#define ROUND(a, b, c, d, e, f, g, h, t, w) \
    h += bigSigma1(e) + (g ^ (e & (f ^ g))) + sha2::K512[t] + (w); \
    d += h; \
    h += bigSigma0(a) + ((a & b) | (c & (a | b)));
#define R0(a, b, c, d, e, f, g, h, t) ROUND(a, b, c, d, e, f, g, h, t, W(t))
#define R1(a, b, c, d, e, f, g, h, t) ROUND(a, b, c, d, e, f, g, h, t, EXPAND(t))

void sha512Block(uint64_t state[8], const unsigned char *block)
{
    uint64_t w[16];
    for (int i = 0; i < 16; ++i)
        w[i] = bytes::loadBE64(block + 8 * i);

    uint64_t a = state[0], b = state[1], c = state[2], d = state[3];
    uint64_t e = state[4], f = state[5], g = state[6], h = state[7];

    // Each call shifts the names by one place rather than the values. The 80 rounds are ten full
    // turns of eight, so a to h line up with state[0] to state[7] again for the closing sums.
    R0(a, b, c, d, e, f, g, h, 0) R0(h, a, b, c, d, e, f, g, 1)
    R0(g, h, a, b, c, d, e, f, 2) R0(f, g, h, a, b, c, d, e, 3)
    R0(e, f, g, h, a, b, c, d, 4) R0(d, e, f, g, h, a, b, c, 5)
    R0(c, d, e, f, g, h, a, b, 6) R0(b, c, d, e, f, g, h, a, 7)
    R0(a, b, c, d, e, f, g, h, 8) R0(h, a, b, c, d, e, f, g, 9)
    R0(g, h, a, b, c, d, e, f, 10) R0(f, g, h, a, b, c, d, e, 11)
    R0(e, f, g, h, a, b, c, d, 12) R0(d, e, f, g, h, a, b, c, 13)
    R0(c, d, e, f, g, h, a, b, 14) R0(b, c, d, e, f, g, h, a, 15)

    R1(a, b, c, d, e, f, g, h, 16) R1(h, a, b, c, d, e, f, g, 17)
    R1(g, h, a, b, c, d, e, f, 18) R1(f, g, h, a, b, c, d, e, 19)
    R1(e, f, g, h, a, b, c, d, 20) R1(d, e, f, g, h, a, b, c, 21)
    R1(c, d, e, f, g, h, a, b, 22) R1(b, c, d, e, f, g, h, a, 23)
    R1(a, b, c, d, e, f, g, h, 24) R1(h, a, b, c, d, e, f, g, 25)
    R1(g, h, a, b, c, d, e, f, 26) R1(f, g, h, a, b, c, d, e, 27)
    R1(e, f, g, h, a, b, c, d, 28) R1(d, e, f, g, h, a, b, c, 29)
    R1(c, d, e, f, g, h, a, b, 30) R1(b, c, d, e, f, g, h, a, 31)

    R1(a, b, c, d, e, f, g, h, 32) R1(h, a, b, c, d, e, f, g, 33)
    R1(g, h, a, b, c, d, e, f, 34) R1(f, g, h, a, b, c, d, e, 35)
    R1(e, f, g, h, a, b, c, d, 36) R1(d, e, f, g, h, a, b, c, 37)
    R1(c, d, e, f, g, h, a, b, 38) R1(b, c, d, e, f, g, h, a, 39)
    R1(a, b, c, d, e, f, g, h, 40) R1(h, a, b, c, d, e, f, g, 41)
    R1(g, h, a, b, c, d, e, f, 42) R1(f, g, h, a, b, c, d, e, 43)
    R1(e, f, g, h, a, b, c, d, 44) R1(d, e, f, g, h, a, b, c, 45)
    R1(c, d, e, f, g, h, a, b, 46) R1(b, c, d, e, f, g, h, a, 47)

    R1(a, b, c, d, e, f, g, h, 48) R1(h, a, b, c, d, e, f, g, 49)
    R1(g, h, a, b, c, d, e, f, 50) R1(f, g, h, a, b, c, d, e, 51)
    R1(e, f, g, h, a, b, c, d, 52) R1(d, e, f, g, h, a, b, c, 53)
    R1(c, d, e, f, g, h, a, b, 54) R1(b, c, d, e, f, g, h, a, 55)
    R1(a, b, c, d, e, f, g, h, 56) R1(h, a, b, c, d, e, f, g, 57)
    R1(g, h, a, b, c, d, e, f, 58) R1(f, g, h, a, b, c, d, e, 59)
    R1(e, f, g, h, a, b, c, d, 60) R1(d, e, f, g, h, a, b, c, 61)
    R1(c, d, e, f, g, h, a, b, 62) R1(b, c, d, e, f, g, h, a, 63)

    R1(a, b, c, d, e, f, g, h, 64) R1(h, a, b, c, d, e, f, g, 65)
    R1(g, h, a, b, c, d, e, f, 66) R1(f, g, h, a, b, c, d, e, 67)
    R1(e, f, g, h, a, b, c, d, 68) R1(d, e, f, g, h, a, b, c, 69)
    R1(c, d, e, f, g, h, a, b, 70) R1(b, c, d, e, f, g, h, a, 71)
    R1(a, b, c, d, e, f, g, h, 72) R1(h, a, b, c, d, e, f, g, 73)
    R1(g, h, a, b, c, d, e, f, 74) R1(f, g, h, a, b, c, d, e, 75)
    R1(e, f, g, h, a, b, c, d, 76) R1(d, e, f, g, h, a, b, c, 77)
    R1(c, d, e, f, g, h, a, b, 78) R1(b, c, d, e, f, g, h, a, 79)

    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
    state[4] += e;
    state[5] += f;
    state[6] += g;
    state[7] += h;
}

#undef R0
#undef R1
#undef ROUND
#undef EXPAND
#undef W

} // namespace

// Takes whole 128-byte blocks; state after one is the input to the next.
void compress::sha512Portable(uint64_t state[8], const unsigned char *data, std::size_t blocks)
{
    for (; blocks; --blocks, data += 128)
        sha512Block(state, data);
}

void Sha512Length::add(uint32_t bytes)
{
    words[0] += bytes;
    // Unsigned addition wraps, and a wrapped sum is smaller than what was added: 2^64 - 1 plus 2
    // gives 1, which is below 2, so the high word takes the carry.
    if (words[0] < bytes)
        ++words[1];
}

void Sha512Length::writeBits(unsigned char bits[16]) const
{
    // Bytes times eight is a shift by three across both words; the top three bits of the low word
    // move into the high one. For 2^61 bytes the high word becomes 1 and the low word 0.
    bytes::storeBE64(bits, (words[1] << 3) | (words[0] >> 61));
    bytes::storeBE64(bits + 8, words[0] << 3);
}

namespace {

constexpr uint64_t Sha512Initial[8] = {0x6a09e667f3bcc908ull, 0xbb67ae8584caa73bull,
                                       0x3c6ef372fe94f82bull, 0xa54ff53a5f1d36f1ull,
                                       0x510e527fade682d1ull, 0x9b05688c2b3e6c1full,
                                       0x1f83d9abfb41bd6bull, 0x5be0cd19137e2179ull};

} // namespace

Sha512Digest::Sha512Digest()
    : Sha512Digest(Sha512Initial)
{
}

// buffer needs no initial value: count starts at zero, which marks it as empty.
Sha512Digest::Sha512Digest(const uint64_t (&initial)[8])
    : state{initial[0], initial[1], initial[2], initial[3],
            initial[4], initial[5], initial[6], initial[7]}
{
}

void Sha512Digest::transform(const unsigned char *block)
{
    compress::sha512().active()(state, block, 1);
}

void Sha512Digest::update(const void *data, uint32_t length)
{
    const auto *input = static_cast<const unsigned char *>(data);
    // Taken before count moves on, since this is the fill level that the earlier calls left.
    uint32_t index = uint32_t(count.low() & 127);
    count.add(length);

    // With 100 bytes waiting and 300 arriving, 28 complete the buffer, two blocks go directly from
    // the input, and 16 are kept. If the input cannot complete the buffer, it is shorter than 128
    // bytes, so both branches are skipped and it is appended at index.
    if (index != 0 && length >= 128 - index) {
        const uint32_t part = 128 - index;
        std::memcpy(buffer + index, input, part);
        transform(buffer);
        input += part;
        length -= part;
        index = 0;
    }
    if (length >= 128) {
        const uint32_t blocks = length / 128;
        compress::sha512().active()(state, input, blocks);
        input += blocks * 128;
        length -= blocks * 128;
    }
    std::memcpy(buffer + index, input, length);
}

void Sha512Digest::final(unsigned char digest[64])
{
    unsigned char bits[16];
    // The length must be captured first, because the updates below add the padding to count as
    // well.
    count.writeBits(bits);

    static const unsigned char padding[128] = {0x80};
    const uint32_t index = uint32_t(count.low() & 127);
    // Padding stops at byte 112 of a block, leaving 16 for the length. It is at least one byte,
    // for the 0x80: index 111 takes 1, while index 112 has no room left and takes 128, running
    // into another block.
    const uint32_t padLength = index < 112 ? 112 - index : 240 - index;
    update(padding, padLength);
    // These 16 bytes fill the block exactly, so update compresses it and state is final.
    update(bits, 16);

    for (int i = 0; i < 8; ++i)
        bytes::storeBE64(digest + 8 * i, state[i]);
}
