#include "x86paths.h"

#if KESTRUNE_X86_64_PATHS

#include "bytes.h"
#include "sha2constants.h"

#include <immintrin.h>

#include <utility>

// SHA-256 for processors without the SHA extensions: the message schedule of two blocks
// at once in the two 128-bit lanes of ymm registers, the rounds scalar, where BMI2's rorx
// rotates without a copy and BMI1's andn gives Ch in two instructions. While the rounds of
// one pair of blocks run, the schedule of the next pair is computed, with the round
// constants already added, into a buffer laid out as 16 groups of [block 1: W[4g..4g+3] + K]
// [block 2: likewise]; each round then takes its W[t] + K with a single memory operand.
//
// Four schedule words at a time, W[t] = s1(W[t-2]) + W[t-7] + s0(W[t-15]) + W[t-16]: the
// upper two words need s1 of the lower two of the same vector, so s1 is applied in halves.

namespace {

using std::uint32_t;

#define SHA256_SCHEDULE_TARGET "avx2"
#define SHA256_TARGET "avx2,bmi,bmi2"

template<int N>
__attribute__((target(SHA256_SCHEDULE_TARGET), always_inline)) inline __m256i ror256(__m256i v)
{
    return _mm256_or_si256(_mm256_srli_epi32(v, N), _mm256_slli_epi32(v, 32 - N));
}

__attribute__((target(SHA256_SCHEDULE_TARGET), always_inline)) inline __m256i sigma0(__m256i x)
{
    return _mm256_xor_si256(_mm256_xor_si256(ror256<7>(x), ror256<18>(x)),
                            _mm256_srli_epi32(x, 3));
}

__attribute__((target(SHA256_SCHEDULE_TARGET), always_inline)) inline __m256i sigma1(__m256i x)
{
    return _mm256_xor_si256(_mm256_xor_si256(ror256<17>(x), ror256<19>(x)),
                            _mm256_srli_epi32(x, 10));
}

// Schedule group G of the blocks at p (low lane) and q (high lane) into wk[8G..8G+7].
template<int G>
__attribute__((target(SHA256_SCHEDULE_TARGET), always_inline)) inline void
schedule2(__m256i (&x)[4], uint32_t *wk, const unsigned char *p, const unsigned char *q)
{
    __m256i v;
    if constexpr (G < 4) {
        const __m256i swap = _mm256_set_epi8(12, 13, 14, 15, 8, 9, 10, 11, 4, 5, 6, 7, 0, 1, 2, 3,
                                             12, 13, 14, 15, 8, 9, 10, 11, 4, 5, 6, 7, 0, 1, 2, 3);
        const __m256i both = _mm256_inserti128_si256(
            _mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i *>(p + 16 * G))),
            _mm_loadu_si128(reinterpret_cast<const __m128i *>(q + 16 * G)), 1);
        v = _mm256_shuffle_epi8(both, swap);
    } else {
        const __m256i w16 = x[G % 4], w12 = x[(G + 1) % 4];
        const __m256i w8 = x[(G + 2) % 4], w4 = x[(G + 3) % 4];
        v = _mm256_add_epi32(_mm256_add_epi32(w16, sigma0(_mm256_alignr_epi8(w12, w16, 4))),
                             _mm256_alignr_epi8(w4, w8, 4));
        // W[t], W[t+1] from W[t-2], W[t-1]; then W[t+2], W[t+3] from those two.
        v = _mm256_add_epi32(v, sigma1(_mm256_srli_si256(w4, 8)));
        v = _mm256_add_epi32(v, sigma1(_mm256_slli_si256(v, 8)));
    }
    x[G % 4] = v;
    const __m256i k = _mm256_broadcastsi128_si256(
        _mm_load_si128(reinterpret_cast<const __m128i *>(sha2::K256 + 4 * G)));
    _mm256_store_si256(reinterpret_cast<__m256i *>(wk + 8 * G), _mm256_add_epi32(v, k));
}

template<int... G>
__attribute__((target(SHA256_SCHEDULE_TARGET), always_inline)) inline void
scheduleAll2(uint32_t *wk, const unsigned char *p, const unsigned char *q,
             std::integer_sequence<int, G...>)
{
    __m256i x[4];
    (schedule2<G>(x, wk, p, q), ...);
}

__attribute__((target(SHA256_TARGET), always_inline)) inline uint32_t bigSigma0(uint32_t x)
{
    return bytes::rotr(x, 2) ^ bytes::rotr(x, 13) ^ bytes::rotr(x, 22);
}

__attribute__((target(SHA256_TARGET), always_inline)) inline uint32_t bigSigma1(uint32_t x)
{
    return bytes::rotr(x, 6) ^ bytes::rotr(x, 11) ^ bytes::rotr(x, 25);
}

// Ch as the sum of its two disjoint halves, (e & f) + (~e & g), each one instruction. Maj
// as b ^ ((a ^ b) & (b ^ c)), where b ^ c is the a ^ b of the round before, kept in bc.
#define R(a, b, c, d, e, f, g, h, t) \
    h += WK(t) + ((e & f) + (~e & g)) + bigSigma1(e); \
    d += h; \
    { \
        const auto ab = a ^ b; \
        h += bigSigma0(a) + (b ^ (ab & bc)); \
        bc = ab; \
    }

#define SHA256_ROUNDS \
    R(a, b, c, d, e, f, g, h, 0) R(h, a, b, c, d, e, f, g, 1) \
    R(g, h, a, b, c, d, e, f, 2) R(f, g, h, a, b, c, d, e, 3) HOOK(0) \
    R(e, f, g, h, a, b, c, d, 4) R(d, e, f, g, h, a, b, c, 5) \
    R(c, d, e, f, g, h, a, b, 6) R(b, c, d, e, f, g, h, a, 7) HOOK(1) \
    R(a, b, c, d, e, f, g, h, 8) R(h, a, b, c, d, e, f, g, 9) \
    R(g, h, a, b, c, d, e, f, 10) R(f, g, h, a, b, c, d, e, 11) HOOK(2) \
    R(e, f, g, h, a, b, c, d, 12) R(d, e, f, g, h, a, b, c, 13) \
    R(c, d, e, f, g, h, a, b, 14) R(b, c, d, e, f, g, h, a, 15) HOOK(3) \
    R(a, b, c, d, e, f, g, h, 16) R(h, a, b, c, d, e, f, g, 17) \
    R(g, h, a, b, c, d, e, f, 18) R(f, g, h, a, b, c, d, e, 19) HOOK(4) \
    R(e, f, g, h, a, b, c, d, 20) R(d, e, f, g, h, a, b, c, 21) \
    R(c, d, e, f, g, h, a, b, 22) R(b, c, d, e, f, g, h, a, 23) HOOK(5) \
    R(a, b, c, d, e, f, g, h, 24) R(h, a, b, c, d, e, f, g, 25) \
    R(g, h, a, b, c, d, e, f, 26) R(f, g, h, a, b, c, d, e, 27) HOOK(6) \
    R(e, f, g, h, a, b, c, d, 28) R(d, e, f, g, h, a, b, c, 29) \
    R(c, d, e, f, g, h, a, b, 30) R(b, c, d, e, f, g, h, a, 31) HOOK(7) \
    R(a, b, c, d, e, f, g, h, 32) R(h, a, b, c, d, e, f, g, 33) \
    R(g, h, a, b, c, d, e, f, 34) R(f, g, h, a, b, c, d, e, 35) HOOK(8) \
    R(e, f, g, h, a, b, c, d, 36) R(d, e, f, g, h, a, b, c, 37) \
    R(c, d, e, f, g, h, a, b, 38) R(b, c, d, e, f, g, h, a, 39) HOOK(9) \
    R(a, b, c, d, e, f, g, h, 40) R(h, a, b, c, d, e, f, g, 41) \
    R(g, h, a, b, c, d, e, f, 42) R(f, g, h, a, b, c, d, e, 43) HOOK(10) \
    R(e, f, g, h, a, b, c, d, 44) R(d, e, f, g, h, a, b, c, 45) \
    R(c, d, e, f, g, h, a, b, 46) R(b, c, d, e, f, g, h, a, 47) HOOK(11) \
    R(a, b, c, d, e, f, g, h, 48) R(h, a, b, c, d, e, f, g, 49) \
    R(g, h, a, b, c, d, e, f, 50) R(f, g, h, a, b, c, d, e, 51) HOOK(12) \
    R(e, f, g, h, a, b, c, d, 52) R(d, e, f, g, h, a, b, c, 53) \
    R(c, d, e, f, g, h, a, b, 54) R(b, c, d, e, f, g, h, a, 55) HOOK(13) \
    R(a, b, c, d, e, f, g, h, 56) R(h, a, b, c, d, e, f, g, 57) \
    R(g, h, a, b, c, d, e, f, 58) R(f, g, h, a, b, c, d, e, 59) HOOK(14) \
    R(e, f, g, h, a, b, c, d, 60) R(d, e, f, g, h, a, b, c, 61) \
    R(c, d, e, f, g, h, a, b, 62) R(b, c, d, e, f, g, h, a, 63) HOOK(15)

} // namespace

__attribute__((target(SHA256_TARGET)))
void compress::sha256Avx2(uint32_t state[8], const unsigned char *data, std::size_t blocks)
{
    if (!blocks)
        return;
    alignas(64) uint32_t wk0[128], wk1[128];
    uint32_t *cur = wk0, *next = wk1;
    // A single or last odd block is scheduled in both lanes, and only the low one used.
    scheduleAll2(cur, data, blocks > 1 ? data + 64 : data, std::make_integer_sequence<int, 16>());

    uint32_t s[8] = {state[0], state[1], state[2], state[3],
                     state[4], state[5], state[6], state[7]};
    for (; blocks >= 2; blocks -= 2, data += 128) {
        // The next pair, or the odd block left over, or (after the last pair) this pair
        // again rather than anything past the input.
        const unsigned char *p = blocks > 2 ? data + 128 : data;
        const unsigned char *q = blocks > 3 ? data + 192 : p;
        __m256i x[4];
        uint32_t a = s[0], b = s[1], c = s[2], d = s[3], e = s[4], f = s[5], g = s[6], h = s[7];
        auto bc = b ^ c;
#define WK(t) cur[((t) >> 2) * 8 + ((t)&3)]
#define HOOK(n) \
    if constexpr ((n) % 2 == 0) \
        schedule2<(n) / 2>(x, next, p, q);
        SHA256_ROUNDS
#undef HOOK
#undef WK
        s[0] += a, s[1] += b, s[2] += c, s[3] += d, s[4] += e, s[5] += f, s[6] += g, s[7] += h;
        a = s[0], b = s[1], c = s[2], d = s[3], e = s[4], f = s[5], g = s[6], h = s[7];
        bc = b ^ c;
#define WK(t) cur[((t) >> 2) * 8 + 4 + ((t)&3)]
#define HOOK(n) \
    if constexpr ((n) % 2 == 0) \
        schedule2<8 + (n) / 2>(x, next, p, q);
        SHA256_ROUNDS
#undef HOOK
#undef WK
        s[0] += a, s[1] += b, s[2] += c, s[3] += d, s[4] += e, s[5] += f, s[6] += g, s[7] += h;
        std::swap(cur, next);
    }
    if (blocks) {
        uint32_t a = s[0], b = s[1], c = s[2], d = s[3], e = s[4], f = s[5], g = s[6], h = s[7];
        auto bc = b ^ c;
#define WK(t) cur[((t) >> 2) * 8 + ((t)&3)]
#define HOOK(n)
        SHA256_ROUNDS
#undef HOOK
#undef WK
        s[0] += a, s[1] += b, s[2] += c, s[3] += d, s[4] += e, s[5] += f, s[6] += g, s[7] += h;
    }
    for (int i = 0; i < 8; ++i)
        state[i] = s[i];
}

#undef R
#undef SHA256_ROUNDS
#undef SHA256_TARGET
#undef SHA256_SCHEDULE_TARGET

#endif
