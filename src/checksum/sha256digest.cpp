/*
 * Computes SHA-256 over input that arrives in pieces, and holds the plain C++ form of its block
 * step. A digest starts from eight initial words; update and final pass count, buffer and state to
 * blockbuffer, together with whichever compression function compress::sha256() has active at that
 * moment. The eight state words carry the result from one block to the next, so blocks must go
 * through in message order. After the last one, final writes those words out as the digest.
 */
#include "sha256digest.h"

#include "blockbuffer.h"
#include "bytes.h"
#include "compress.h"
#include "sha2constants.h"

namespace {

using bytes::rotr;
using std::uint32_t;

inline uint32_t bigSigma0(uint32_t x)
{
    return rotr(x, 2) ^ rotr(x, 13) ^ rotr(x, 22);
}

inline uint32_t bigSigma1(uint32_t x)
{
    return rotr(x, 6) ^ rotr(x, 11) ^ rotr(x, 25);
}

// The last term is a shift, not a rotation, so the low three bits drop out of it: for x = 1 the
// result is 0x02000000 ^ 0x00004000 ^ 0 = 0x02004000.
inline uint32_t smallSigma0(uint32_t x)
{
    return rotr(x, 7) ^ rotr(x, 18) ^ (x >> 3);
}

inline uint32_t smallSigma1(uint32_t x)
{
    return rotr(x, 17) ^ rotr(x, 19) ^ (x >> 10);
}

// The schedule is kept in a ring of sixteen words; W[t] for t >= 16 replaces W[t-16].
#define W(t) w[(t)&15]
// For t = 16 this adds to w[0], which still holds W[0], the values of w[14], w[9] and w[1]. It
// changes the ring, so it must run once for each t, in rising order.
#define EXPAND(t) (W(t) += smallSigma1(W((t)-2)) + W((t)-7) + smallSigma0(W((t)-15)))

// Ch as g ^ (e & (f ^ g)) and Maj as (a & b) | (c & (a | b)): one operation fewer each.
#define ROUND(a, b, c, d, e, f, g, h, t, w) \
    h += bigSigma1(e) + (g ^ (e & (f ^ g))) + sha2::K256[t] + (w); \
    d += h; \
    h += bigSigma0(a) + ((a & b) | (c & (a | b)));
#define R0(a, b, c, d, e, f, g, h, t) ROUND(a, b, c, d, e, f, g, h, t, W(t))
// ROUND uses its last argument exactly once, which matters here because EXPAND has a side effect.
#define R1(a, b, c, d, e, f, g, h, t) ROUND(a, b, c, d, e, f, g, h, t, EXPAND(t))

void sha256Block(uint32_t state[8], const unsigned char *block)
{
    uint32_t w[16];
    for (int i = 0; i < 16; ++i)
        w[i] = bytes::loadBE32(block + 4 * i);

    // The rounds work on copies, because the old state is needed again for the sums at the end.
    uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
    uint32_t e = state[4], f = state[5], g = state[6], h = state[7];

    // Instead of moving eight values after each round, the calls rotate the names: what round 0
    // left in h is passed as a to round 1. After eight rounds the names are back in place, and as
    // 64 is a multiple of 8, a to h match state[0] to state[7] at the end.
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

// Takes whole 64-byte blocks only; with blocks at 0 it reads nothing and leaves state as it was.
void compress::sha256Portable(uint32_t state[8], const unsigned char *data, std::size_t blocks)
{
    for (; blocks; --blocks, data += 64)
        sha256Block(state, data);
}

namespace {

constexpr uint32_t Sha256Initial[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                       0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};

} // namespace

Sha256Digest::Sha256Digest()
    : Sha256Digest(Sha256Initial)
{
}

// The array is taken by reference, so an argument of any length other than eight words does not
// compile.
Sha256Digest::Sha256Digest(const uint32_t (&initial)[8])
    : count{0, 0}
    , state{initial[0], initial[1], initial[2], initial[3],
            initial[4], initial[5], initial[6], initial[7]}
{
}

// Mixes one full 64-byte block straight into state; count and buffer are not touched, so the block
// is not added to the message length.
void Sha256Digest::transform(const unsigned char *block)
{
    compress::sha256().active()(state, block, 1);
}

void Sha256Digest::update(const void *data, uint32_t length)
{
    blockbuffer::update(count, buffer, state, compress::sha256().active(), data, length);
}

void Sha256Digest::final(unsigned char digest[32])
{
    blockbuffer::finish(count, buffer, state, compress::sha256().active());
    // The words are stored only after finish has run the padding through state; word i lands at
    // bytes 4i to 4i+3.
    for (int i = 0; i < 8; ++i)
        bytes::storeBE32(digest + 4 * i, state[i]);
}
