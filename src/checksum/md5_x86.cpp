#include "x86paths.h"

#if KESTRUNE_X86_64_PATHS

#include "bytes.h"

#include <immintrin.h>

// MD5 is one chain of 64 dependent steps: what counts is the latency from b, the word the
// step before produced, to the next one. Everything else (a + X[k] + T) runs alongside.

namespace {

using std::uint32_t;

// Keeps a + X[k] + T as a value of its own, so the compiler adds the round function last
// instead of reassociating it to the front of the sum, one step further from b.
#define KESTRUNE_SETTLE_VECTOR(v) __asm__("" : "+v"(v))

#define X(k) bytes::loadLE32(block + 4 * (k))

// One stream on lane 0 of xmm registers. vpternlogd computes each round function in
// one instruction and vprold rotates in one, so every step is four single-cycle
// instructions long from b. The truth tables take d, b, c in that order, so the copy the
// destructive vpternlogd needs is of d, which is ready steps before.
//   F = (b & c) | (~b & d)  0xb8     G = (b & d) | (c & ~d)  0xca
//   H = b ^ c ^ d           0x96     I = c ^ (b | ~d)        0x65
#define VSTEP(f, a, b, c, d, k, s, t) \
    a = _mm_add_epi32(a, _mm_add_epi32(_mm_cvtsi32_si128(int(X(k))), \
                                       _mm_cvtsi32_si128(int(uint32_t(t))))); \
    KESTRUNE_SETTLE_VECTOR(a); \
    a = _mm_add_epi32(a, _mm_ternarylogic_epi32(d, b, c, f)); \
    a = _mm_add_epi32(_mm_rol_epi32(a, s), b);

#define VF(a, b, c, d, k, s, t) VSTEP(0xb8, a, b, c, d, k, s, t)
#define VG(a, b, c, d, k, s, t) VSTEP(0xca, a, b, c, d, k, s, t)
#define VH(a, b, c, d, k, s, t) VSTEP(0x96, a, b, c, d, k, s, t)
#define VI(a, b, c, d, k, s, t) VSTEP(0x65, a, b, c, d, k, s, t)

} // namespace

__attribute__((target("avx512f,avx512vl")))
void compress::md5Avx512(uint32_t state[4], const unsigned char *data, std::size_t blocks)
{
    __m128i a = _mm_cvtsi32_si128(int(state[0]));
    __m128i b = _mm_cvtsi32_si128(int(state[1]));
    __m128i c = _mm_cvtsi32_si128(int(state[2]));
    __m128i d = _mm_cvtsi32_si128(int(state[3]));

    for (; blocks; --blocks, data += 64) {
        const unsigned char *block = data;
        const __m128i a0 = a, b0 = b, c0 = c, d0 = d;

        VF(a, b, c, d, 0, 7, 0xd76aa478) VF(d, a, b, c, 1, 12, 0xe8c7b756)
        VF(c, d, a, b, 2, 17, 0x242070db) VF(b, c, d, a, 3, 22, 0xc1bdceee)
        VF(a, b, c, d, 4, 7, 0xf57c0faf) VF(d, a, b, c, 5, 12, 0x4787c62a)
        VF(c, d, a, b, 6, 17, 0xa8304613) VF(b, c, d, a, 7, 22, 0xfd469501)
        VF(a, b, c, d, 8, 7, 0x698098d8) VF(d, a, b, c, 9, 12, 0x8b44f7af)
        VF(c, d, a, b, 10, 17, 0xffff5bb1) VF(b, c, d, a, 11, 22, 0x895cd7be)
        VF(a, b, c, d, 12, 7, 0x6b901122) VF(d, a, b, c, 13, 12, 0xfd987193)
        VF(c, d, a, b, 14, 17, 0xa679438e) VF(b, c, d, a, 15, 22, 0x49b40821)

        VG(a, b, c, d, 1, 5, 0xf61e2562) VG(d, a, b, c, 6, 9, 0xc040b340)
        VG(c, d, a, b, 11, 14, 0x265e5a51) VG(b, c, d, a, 0, 20, 0xe9b6c7aa)
        VG(a, b, c, d, 5, 5, 0xd62f105d) VG(d, a, b, c, 10, 9, 0x02441453)
        VG(c, d, a, b, 15, 14, 0xd8a1e681) VG(b, c, d, a, 4, 20, 0xe7d3fbc8)
        VG(a, b, c, d, 9, 5, 0x21e1cde6) VG(d, a, b, c, 14, 9, 0xc33707d6)
        VG(c, d, a, b, 3, 14, 0xf4d50d87) VG(b, c, d, a, 8, 20, 0x455a14ed)
        VG(a, b, c, d, 13, 5, 0xa9e3e905) VG(d, a, b, c, 2, 9, 0xfcefa3f8)
        VG(c, d, a, b, 7, 14, 0x676f02d9) VG(b, c, d, a, 12, 20, 0x8d2a4c8a)

        VH(a, b, c, d, 5, 4, 0xfffa3942) VH(d, a, b, c, 8, 11, 0x8771f681)
        VH(c, d, a, b, 11, 16, 0x6d9d6122) VH(b, c, d, a, 14, 23, 0xfde5380c)
        VH(a, b, c, d, 1, 4, 0xa4beea44) VH(d, a, b, c, 4, 11, 0x4bdecfa9)
        VH(c, d, a, b, 7, 16, 0xf6bb4b60) VH(b, c, d, a, 10, 23, 0xbebfbc70)
        VH(a, b, c, d, 13, 4, 0x289b7ec6) VH(d, a, b, c, 0, 11, 0xeaa127fa)
        VH(c, d, a, b, 3, 16, 0xd4ef3085) VH(b, c, d, a, 6, 23, 0x04881d05)
        VH(a, b, c, d, 9, 4, 0xd9d4d039) VH(d, a, b, c, 12, 11, 0xe6db99e5)
        VH(c, d, a, b, 15, 16, 0x1fa27cf8) VH(b, c, d, a, 2, 23, 0xc4ac5665)

        VI(a, b, c, d, 0, 6, 0xf4292244) VI(d, a, b, c, 7, 10, 0x432aff97)
        VI(c, d, a, b, 14, 15, 0xab9423a7) VI(b, c, d, a, 5, 21, 0xfc93a039)
        VI(a, b, c, d, 12, 6, 0x655b59c3) VI(d, a, b, c, 3, 10, 0x8f0ccc92)
        VI(c, d, a, b, 10, 15, 0xffeff47d) VI(b, c, d, a, 1, 21, 0x85845dd1)
        VI(a, b, c, d, 8, 6, 0x6fa87e4f) VI(d, a, b, c, 15, 10, 0xfe2ce6e0)
        VI(c, d, a, b, 6, 15, 0xa3014314) VI(b, c, d, a, 13, 21, 0x4e0811a1)
        VI(a, b, c, d, 4, 6, 0xf7537e82) VI(d, a, b, c, 11, 10, 0xbd3af235)
        VI(c, d, a, b, 2, 15, 0x2ad7d2bb) VI(b, c, d, a, 9, 21, 0xeb86d391)

        a = _mm_add_epi32(a, a0);
        b = _mm_add_epi32(b, b0);
        c = _mm_add_epi32(c, c0);
        d = _mm_add_epi32(d, d0);
    }

    state[0] = uint32_t(_mm_cvtsi128_si32(a));
    state[1] = uint32_t(_mm_cvtsi128_si32(b));
    state[2] = uint32_t(_mm_cvtsi128_si32(c));
    state[3] = uint32_t(_mm_cvtsi128_si32(d));
}

#endif
