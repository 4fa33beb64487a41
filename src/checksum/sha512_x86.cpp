#include "x86paths.h"

#if KESTRUNE_X86_64_PATHS

#include "bytes.h"
#include "sha2constants.h"

#include <immintrin.h>

#include <utility>

// SHA-512 with the message schedule of two blocks at once, two 64-bit words of each block
// in each 128-bit lane of ymm registers, and the rounds scalar, where BMI2's rorx rotates
// without a copy and BMI1's andn gives Ch in two instructions. Two words at a time the
// schedule needs no fix-up: W[t] and W[t+1] take s1 of W[t-2] and W[t-1], both ready in the
// vector before. While the rounds of one pair of blocks run, the schedule of the next pair
// is computed, with the round constants already added, into a buffer laid out as 40 groups
// of [block 1: W[2g], W[2g+1] + K][block 2: likewise].

namespace {

using std::uint64_t;

#define SHA512_ROUND_TARGET "bmi,bmi2"

__attribute__((target(SHA512_ROUND_TARGET), always_inline)) inline uint64_t bigSigma0(uint64_t x)
{
    return bytes::rotr64(x, 28) ^ bytes::rotr64(x, 34) ^ bytes::rotr64(x, 39);
}

__attribute__((target(SHA512_ROUND_TARGET), always_inline)) inline uint64_t bigSigma1(uint64_t x)
{
    return bytes::rotr64(x, 14) ^ bytes::rotr64(x, 18) ^ bytes::rotr64(x, 41);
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

#define SHA512_ROUNDS \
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
    R(c, d, e, f, g, h, a, b, 62) R(b, c, d, e, f, g, h, a, 63) HOOK(15) \
    R(a, b, c, d, e, f, g, h, 64) R(h, a, b, c, d, e, f, g, 65) \
    R(g, h, a, b, c, d, e, f, 66) R(f, g, h, a, b, c, d, e, 67) HOOK(16) \
    R(e, f, g, h, a, b, c, d, 68) R(d, e, f, g, h, a, b, c, 69) \
    R(c, d, e, f, g, h, a, b, 70) R(b, c, d, e, f, g, h, a, 71) HOOK(17) \
    R(a, b, c, d, e, f, g, h, 72) R(h, a, b, c, d, e, f, g, 73) \
    R(g, h, a, b, c, d, e, f, 74) R(f, g, h, a, b, c, d, e, 75) HOOK(18) \
    R(e, f, g, h, a, b, c, d, 76) R(d, e, f, g, h, a, b, c, 77) \
    R(c, d, e, f, g, h, a, b, 78) R(b, c, d, e, f, g, h, a, 79) HOOK(19)

} // namespace

#define SHA512_PAIR_FUNCTION sha512Avx2
#define SHA512_PAIR_NAMESPACE pairAvx2
#define SHA512_PAIR_SCHEDULE_TARGET "avx2"
#define SHA512_PAIR_TARGET "avx2,bmi,bmi2"
#define SHA512_PAIR_AVX512 0
#include "sha512_pair.inc"

#define SHA512_PAIR_FUNCTION sha512Avx512
#define SHA512_PAIR_NAMESPACE pairAvx512
#define SHA512_PAIR_SCHEDULE_TARGET "avx2,avx512f,avx512vl"
#define SHA512_PAIR_TARGET "avx2,bmi,bmi2,avx512f,avx512vl"
#define SHA512_PAIR_AVX512 1
#include "sha512_pair.inc"

#undef R
#undef SHA512_ROUNDS
#undef SHA512_ROUND_TARGET

#endif
