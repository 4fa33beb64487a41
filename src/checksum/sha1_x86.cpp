#include "x86paths.h"

#if KESTRUNE_X86_64_PATHS

#include "bytes.h"

#include <immintrin.h>

#include <utility>

// SHA-1 with the message schedule in vector registers and the rounds in scalar ones, the
// two running side by side: while the rounds of one block (or pair of blocks) run, the
// schedule of the next is computed into a second buffer, with the round constants already
// added, so each round takes its W[t] + K with a single memory operand.
//
// The schedule, four words X(t) = W[t..t+3] at a time:
//  - t < 16: the block's words, byte-swapped.
//  - 16 <= t < 32: W[t] = rol1(W[t-3] ^ W[t-8] ^ W[t-14] ^ W[t-16]). The last lane needs
//    W[t], computed in the same vector, so it is left out and fixed up afterwards:
//    rol1(x ^ W[t]) = rol1(x) ^ rol2(first lane before its rotate).
//  - t >= 32: the equivalent W[t] = rol2(W[t-6] ^ W[t-16] ^ W[t-28] ^ W[t-32]), where all
//    four inputs come from earlier vectors and no fix-up is needed.

namespace {

using std::uint32_t;
using bytes::rotl;

constexpr uint32_t K1 = 0x5a827999;
constexpr uint32_t K2 = 0x6ed9eba1;
constexpr uint32_t K3 = 0x8f1bbcdc;
constexpr uint32_t K4 = 0xca62c1d6;

constexpr uint32_t constantFor(int group)
{
    return group < 5 ? K1 : group < 10 ? K2 : group < 15 ? K3 : K4;
}

// Eighty rounds written out; WK(t) is where W[t] + K lies and HOOK(g) runs after rounds
// 4g..4g+3. The variables turn by one place each round and are back after eighty.
#define SHA1_ROUNDS \
    R1(a, b, c, d, e, WK(0)) R1(e, a, b, c, d, WK(1)) \
    R1(d, e, a, b, c, WK(2)) R1(c, d, e, a, b, WK(3)) HOOK(0) \
    R1(b, c, d, e, a, WK(4)) R1(a, b, c, d, e, WK(5)) \
    R1(e, a, b, c, d, WK(6)) R1(d, e, a, b, c, WK(7)) HOOK(1) \
    R1(c, d, e, a, b, WK(8)) R1(b, c, d, e, a, WK(9)) \
    R1(a, b, c, d, e, WK(10)) R1(e, a, b, c, d, WK(11)) HOOK(2) \
    R1(d, e, a, b, c, WK(12)) R1(c, d, e, a, b, WK(13)) \
    R1(b, c, d, e, a, WK(14)) R1(a, b, c, d, e, WK(15)) HOOK(3) \
    R1(e, a, b, c, d, WK(16)) R1(d, e, a, b, c, WK(17)) \
    R1(c, d, e, a, b, WK(18)) R1(b, c, d, e, a, WK(19)) HOOK(4) \
    R2(a, b, c, d, e, WK(20)) R2(e, a, b, c, d, WK(21)) \
    R2(d, e, a, b, c, WK(22)) R2(c, d, e, a, b, WK(23)) HOOK(5) \
    R2(b, c, d, e, a, WK(24)) R2(a, b, c, d, e, WK(25)) \
    R2(e, a, b, c, d, WK(26)) R2(d, e, a, b, c, WK(27)) HOOK(6) \
    R2(c, d, e, a, b, WK(28)) R2(b, c, d, e, a, WK(29)) \
    R2(a, b, c, d, e, WK(30)) R2(e, a, b, c, d, WK(31)) HOOK(7) \
    R2(d, e, a, b, c, WK(32)) R2(c, d, e, a, b, WK(33)) \
    R2(b, c, d, e, a, WK(34)) R2(a, b, c, d, e, WK(35)) HOOK(8) \
    R2(e, a, b, c, d, WK(36)) R2(d, e, a, b, c, WK(37)) \
    R2(c, d, e, a, b, WK(38)) R2(b, c, d, e, a, WK(39)) HOOK(9) \
    R3(a, b, c, d, e, WK(40)) R3(e, a, b, c, d, WK(41)) \
    R3(d, e, a, b, c, WK(42)) R3(c, d, e, a, b, WK(43)) HOOK(10) \
    R3(b, c, d, e, a, WK(44)) R3(a, b, c, d, e, WK(45)) \
    R3(e, a, b, c, d, WK(46)) R3(d, e, a, b, c, WK(47)) HOOK(11) \
    R3(c, d, e, a, b, WK(48)) R3(b, c, d, e, a, WK(49)) \
    R3(a, b, c, d, e, WK(50)) R3(e, a, b, c, d, WK(51)) HOOK(12) \
    R3(d, e, a, b, c, WK(52)) R3(c, d, e, a, b, WK(53)) \
    R3(b, c, d, e, a, WK(54)) R3(a, b, c, d, e, WK(55)) HOOK(13) \
    R3(e, a, b, c, d, WK(56)) R3(d, e, a, b, c, WK(57)) \
    R3(c, d, e, a, b, WK(58)) R3(b, c, d, e, a, WK(59)) HOOK(14) \
    R4(a, b, c, d, e, WK(60)) R4(e, a, b, c, d, WK(61)) \
    R4(d, e, a, b, c, WK(62)) R4(c, d, e, a, b, WK(63)) HOOK(15) \
    R4(b, c, d, e, a, WK(64)) R4(a, b, c, d, e, WK(65)) \
    R4(e, a, b, c, d, WK(66)) R4(d, e, a, b, c, WK(67)) HOOK(16) \
    R4(c, d, e, a, b, WK(68)) R4(b, c, d, e, a, WK(69)) \
    R4(a, b, c, d, e, WK(70)) R4(e, a, b, c, d, WK(71)) HOOK(17) \
    R4(d, e, a, b, c, WK(72)) R4(c, d, e, a, b, WK(73)) \
    R4(b, c, d, e, a, WK(74)) R4(a, b, c, d, e, WK(75)) HOOK(18) \
    R4(e, a, b, c, d, WK(76)) R4(d, e, a, b, c, WK(77)) \
    R4(c, d, e, a, b, WK(78)) R4(b, c, d, e, a, WK(79)) HOOK(19)

// The two-block paths' rounds in inline assembly, seven to eleven instructions each. A
// round needs b unrotated once more, for its round function, and rotated from then on, so
// rorx writes the rotated b to the spare register and the round function consumes b's own
// register; the spare and b's register then trade places. The six registers v0..v5 are
// named in each round in the order that follows from this, and four rounds make one asm
// statement so that the compiler keeps them where they are. Terms are added oldest first,
// so the chain from a, the newest word, is one rorx and one add.
#define SHA1_REG(r) "%[" #r "]"

// e += (~b & d) + (b & c), the two halves disjoint.
#define S1(a, b, c, d, e, t, w) \
    "addl " SHA1_REG(w) ", " SHA1_REG(e) "\n\t" \
    "andnl " SHA1_REG(d) ", " SHA1_REG(b) ", " SHA1_REG(t) "\n\t" \
    "addl " SHA1_REG(t) ", " SHA1_REG(e) "\n\t" \
    "rorxl $2, " SHA1_REG(b) ", " SHA1_REG(t) "\n\t" \
    "andl " SHA1_REG(c) ", " SHA1_REG(b) "\n\t" \
    "addl " SHA1_REG(b) ", " SHA1_REG(e) "\n\t" \
    "rorxl $27, " SHA1_REG(a) ", " SHA1_REG(b) "\n\t" \
    "addl " SHA1_REG(b) ", " SHA1_REG(e) "\n\t"

// e += b ^ c ^ d.
#define S2(a, b, c, d, e, t, w) \
    "addl " SHA1_REG(w) ", " SHA1_REG(e) "\n\t" \
    "rorxl $2, " SHA1_REG(b) ", " SHA1_REG(t) "\n\t" \
    "xorl " SHA1_REG(c) ", " SHA1_REG(b) "\n\t" \
    "xorl " SHA1_REG(d) ", " SHA1_REG(b) "\n\t" \
    "addl " SHA1_REG(b) ", " SHA1_REG(e) "\n\t" \
    "rorxl $27, " SHA1_REG(a) ", " SHA1_REG(b) "\n\t" \
    "addl " SHA1_REG(b) ", " SHA1_REG(e) "\n\t"

// e += (c & d) + (b & (c ^ d)), the two halves disjoint; only the second waits for b.
#define S3(a, b, c, d, e, t, w) \
    "addl " SHA1_REG(w) ", " SHA1_REG(e) "\n\t" \
    "movl " SHA1_REG(c) ", " SHA1_REG(t) "\n\t" \
    "andl " SHA1_REG(d) ", " SHA1_REG(t) "\n\t" \
    "addl " SHA1_REG(t) ", " SHA1_REG(e) "\n\t" \
    "movl " SHA1_REG(c) ", " SHA1_REG(t) "\n\t" \
    "xorl " SHA1_REG(d) ", " SHA1_REG(t) "\n\t" \
    "andl " SHA1_REG(b) ", " SHA1_REG(t) "\n\t" \
    "addl " SHA1_REG(t) ", " SHA1_REG(e) "\n\t" \
    "rorxl $2, " SHA1_REG(b) ", " SHA1_REG(t) "\n\t" \
    "rorxl $27, " SHA1_REG(a) ", " SHA1_REG(b) "\n\t" \
    "addl " SHA1_REG(b) ", " SHA1_REG(e) "\n\t"

#define S4 S2

// Rounds 4g..4g+3, then HOOK(g); WK(t) is where W[t] + K lies.
#define SHA1_GROUP(g, r0, r1, r2, r3) \
    __asm__(r0 r1 r2 r3 \
            : [v0] "+r"(v0), [v1] "+r"(v1), [v2] "+r"(v2), [v3] "+r"(v3), [v4] "+r"(v4), \
              [v5] "+r"(v5) \
            : [w0] "m"(WK(4 * (g))), [w1] "m"(WK(4 * (g) + 1)), [w2] "m"(WK(4 * (g) + 2)), \
              [w3] "m"(WK(4 * (g) + 3)) \
            : "cc"); \
    HOOK(g)

// Eighty rounds; a..e start in v0..v4 and end in v3, v4, v1, v5, v2.
#define SHA1_ROUNDS_BMI \
    SHA1_GROUP(0, S1(v0, v1, v2, v3, v4, v5, w0), S1(v4, v0, v5, v2, v3, v1, w1), \
               S1(v3, v4, v1, v5, v2, v0, w2), S1(v2, v3, v0, v1, v5, v4, w3)) \
    SHA1_GROUP(1, S1(v5, v2, v4, v0, v1, v3, w0), S1(v1, v5, v3, v4, v0, v2, w1), \
               S1(v0, v1, v2, v3, v4, v5, w2), S1(v4, v0, v5, v2, v3, v1, w3)) \
    SHA1_GROUP(2, S1(v3, v4, v1, v5, v2, v0, w0), S1(v2, v3, v0, v1, v5, v4, w1), \
               S1(v5, v2, v4, v0, v1, v3, w2), S1(v1, v5, v3, v4, v0, v2, w3)) \
    SHA1_GROUP(3, S1(v0, v1, v2, v3, v4, v5, w0), S1(v4, v0, v5, v2, v3, v1, w1), \
               S1(v3, v4, v1, v5, v2, v0, w2), S1(v2, v3, v0, v1, v5, v4, w3)) \
    SHA1_GROUP(4, S1(v5, v2, v4, v0, v1, v3, w0), S1(v1, v5, v3, v4, v0, v2, w1), \
               S1(v0, v1, v2, v3, v4, v5, w2), S1(v4, v0, v5, v2, v3, v1, w3)) \
    SHA1_GROUP(5, S2(v3, v4, v1, v5, v2, v0, w0), S2(v2, v3, v0, v1, v5, v4, w1), \
               S2(v5, v2, v4, v0, v1, v3, w2), S2(v1, v5, v3, v4, v0, v2, w3)) \
    SHA1_GROUP(6, S2(v0, v1, v2, v3, v4, v5, w0), S2(v4, v0, v5, v2, v3, v1, w1), \
               S2(v3, v4, v1, v5, v2, v0, w2), S2(v2, v3, v0, v1, v5, v4, w3)) \
    SHA1_GROUP(7, S2(v5, v2, v4, v0, v1, v3, w0), S2(v1, v5, v3, v4, v0, v2, w1), \
               S2(v0, v1, v2, v3, v4, v5, w2), S2(v4, v0, v5, v2, v3, v1, w3)) \
    SHA1_GROUP(8, S2(v3, v4, v1, v5, v2, v0, w0), S2(v2, v3, v0, v1, v5, v4, w1), \
               S2(v5, v2, v4, v0, v1, v3, w2), S2(v1, v5, v3, v4, v0, v2, w3)) \
    SHA1_GROUP(9, S2(v0, v1, v2, v3, v4, v5, w0), S2(v4, v0, v5, v2, v3, v1, w1), \
               S2(v3, v4, v1, v5, v2, v0, w2), S2(v2, v3, v0, v1, v5, v4, w3)) \
    SHA1_GROUP(10, S3(v5, v2, v4, v0, v1, v3, w0), S3(v1, v5, v3, v4, v0, v2, w1), \
               S3(v0, v1, v2, v3, v4, v5, w2), S3(v4, v0, v5, v2, v3, v1, w3)) \
    SHA1_GROUP(11, S3(v3, v4, v1, v5, v2, v0, w0), S3(v2, v3, v0, v1, v5, v4, w1), \
               S3(v5, v2, v4, v0, v1, v3, w2), S3(v1, v5, v3, v4, v0, v2, w3)) \
    SHA1_GROUP(12, S3(v0, v1, v2, v3, v4, v5, w0), S3(v4, v0, v5, v2, v3, v1, w1), \
               S3(v3, v4, v1, v5, v2, v0, w2), S3(v2, v3, v0, v1, v5, v4, w3)) \
    SHA1_GROUP(13, S3(v5, v2, v4, v0, v1, v3, w0), S3(v1, v5, v3, v4, v0, v2, w1), \
               S3(v0, v1, v2, v3, v4, v5, w2), S3(v4, v0, v5, v2, v3, v1, w3)) \
    SHA1_GROUP(14, S3(v3, v4, v1, v5, v2, v0, w0), S3(v2, v3, v0, v1, v5, v4, w1), \
               S3(v5, v2, v4, v0, v1, v3, w2), S3(v1, v5, v3, v4, v0, v2, w3)) \
    SHA1_GROUP(15, S4(v0, v1, v2, v3, v4, v5, w0), S4(v4, v0, v5, v2, v3, v1, w1), \
               S4(v3, v4, v1, v5, v2, v0, w2), S4(v2, v3, v0, v1, v5, v4, w3)) \
    SHA1_GROUP(16, S4(v5, v2, v4, v0, v1, v3, w0), S4(v1, v5, v3, v4, v0, v2, w1), \
               S4(v0, v1, v2, v3, v4, v5, w2), S4(v4, v0, v5, v2, v3, v1, w3)) \
    SHA1_GROUP(17, S4(v3, v4, v1, v5, v2, v0, w0), S4(v2, v3, v0, v1, v5, v4, w1), \
               S4(v5, v2, v4, v0, v1, v3, w2), S4(v1, v5, v3, v4, v0, v2, w3)) \
    SHA1_GROUP(18, S4(v0, v1, v2, v3, v4, v5, w0), S4(v4, v0, v5, v2, v3, v1, w1), \
               S4(v3, v4, v1, v5, v2, v0, w2), S4(v2, v3, v0, v1, v5, v4, w3)) \
    SHA1_GROUP(19, S4(v5, v2, v4, v0, v1, v3, w0), S4(v1, v5, v3, v4, v0, v2, w1), \
               S4(v0, v1, v2, v3, v4, v5, w2), S4(v4, v0, v5, v2, v3, v1, w3))

#define R1(a, b, c, d, e, w) e += (w) + F1(b, c, d) + rotl(a, 5); b = rotl(b, 30);
#define R2(a, b, c, d, e, w) e += (w) + (b ^ c ^ d) + rotl(a, 5); b = rotl(b, 30);
#define R3(a, b, c, d, e, w) e += (w) + ((b & c) + (d & (b ^ c))) + rotl(a, 5); b = rotl(b, 30);
#define R4 R2

// ---- SSSE3: one block at a time ----

__attribute__((target("ssse3"))) inline __m128i rol128(__m128i v, int n)
{
    return _mm_or_si128(_mm_slli_epi32(v, n), _mm_srli_epi32(v, 32 - n));
}

// Schedule group G (words 4G..4G+3) of the block at p into wk.
template<int G>
__attribute__((target("ssse3"), always_inline)) inline void
schedule1(__m128i (&x)[8], uint32_t *wk, const unsigned char *p)
{
    __m128i v;
    if constexpr (G < 4) {
        const __m128i swap = _mm_set_epi8(12, 13, 14, 15, 8, 9, 10, 11, 4, 5, 6, 7, 0, 1, 2, 3);
        v = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(p + 16 * G)), swap);
    } else if constexpr (G < 8) {
        const __m128i w16 = x[(G - 4) & 7], w12 = x[(G - 3) & 7];
        const __m128i w8 = x[(G - 2) & 7], w4 = x[(G - 1) & 7];
        const __m128i t = _mm_xor_si128(_mm_xor_si128(w16, _mm_alignr_epi8(w12, w16, 8)),
                                        _mm_xor_si128(w8, _mm_srli_si128(w4, 4)));
        v = _mm_xor_si128(rol128(t, 1), rol128(_mm_slli_si128(t, 12), 2));
    } else {
        const __m128i t = _mm_xor_si128(
            _mm_xor_si128(x[(G - 8) & 7], x[(G - 4) & 7]),
            _mm_xor_si128(x[(G - 7) & 7], _mm_alignr_epi8(x[(G - 1) & 7], x[(G - 2) & 7], 8)));
        v = rol128(t, 2);
    }
    x[G & 7] = v;
    _mm_store_si128(reinterpret_cast<__m128i *>(wk + 4 * G),
                    _mm_add_epi32(v, _mm_set1_epi32(int(constantFor(G)))));
}

template<int... G>
__attribute__((target("ssse3"), always_inline)) inline void
scheduleAll1(uint32_t *wk, const unsigned char *p, std::integer_sequence<int, G...>)
{
    __m128i x[8];
    (schedule1<G>(x, wk, p), ...);
}

} // namespace

__attribute__((target("ssse3")))
void compress::sha1Ssse3(uint32_t state[5], const unsigned char *data, std::size_t blocks)
{
    if (!blocks)
        return;
    alignas(64) uint32_t wk0[80], wk1[80];
    uint32_t *cur = wk0, *next = wk1;
    scheduleAll1(cur, data, std::make_integer_sequence<int, 20>());

    uint32_t s0 = state[0], s1 = state[1], s2 = state[2], s3 = state[3], s4 = state[4];
    for (; blocks; --blocks, data += 64) {
        // The last block schedules itself again rather than read past the input.
        const unsigned char *following = blocks > 1 ? data + 64 : data;
        __m128i x[8];
        uint32_t a = s0, b = s1, c = s2, d = s3, e = s4;
#define F1(b, c, d) (d ^ (b & (c ^ d)))
#define WK(t) cur[t]
#define HOOK(g) schedule1<g>(x, next, following);
        SHA1_ROUNDS
#undef HOOK
#undef WK
#undef F1
        s0 += a;
        s1 += b;
        s2 += c;
        s3 += d;
        s4 += e;
        std::swap(cur, next);
    }
    state[0] = s0;
    state[1] = s1;
    state[2] = s2;
    state[3] = s3;
    state[4] = s4;
}

// The two-block paths, once with AVX2 and once with AVX-512 VL for the schedule.
#define SHA1_PAIR_FUNCTION sha1Avx2
#define SHA1_PAIR_NAMESPACE pairAvx2
#define SHA1_PAIR_SCHEDULE_TARGET "avx2"
#define SHA1_PAIR_TARGET "avx2,bmi,bmi2"
#define SHA1_PAIR_AVX512 0
#include "sha1_pair.inc"

#define SHA1_PAIR_FUNCTION sha1Avx512
#define SHA1_PAIR_NAMESPACE pairAvx512
#define SHA1_PAIR_SCHEDULE_TARGET "avx2,avx512f,avx512vl"
#define SHA1_PAIR_TARGET "avx2,bmi,bmi2,avx512f,avx512vl"
#define SHA1_PAIR_AVX512 1
#include "sha1_pair.inc"

#undef S1
#undef S2
#undef S3
#undef S4
#undef SHA1_REG
#undef SHA1_GROUP
#undef SHA1_ROUNDS_BMI
#undef R1
#undef R2
#undef R3
#undef R4
#undef SHA1_ROUNDS

#endif
