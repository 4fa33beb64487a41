#include "x86paths.h"

#if KESTRUNE_X86_64_PATHS

#include "blake3.h"
#include "compress.h"
#include "bytes.h"

// GCC 12's AVX-512 intrinsics start from a deliberately undefined vector, which its own
// analysis then reports as maybe used uninitialized once they are inlined.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <immintrin.h>

// BLAKE3 over 4, 8 or 16 inputs at once (chunks, or parent nodes), each input in a lane of
// its own: a message word of every input is loaded as one vector by transposing the
// inputs' blocks, so the rounds are the portable ones, one vector instruction per step.
// The inputs left over go to the next narrower width, and the last ones to the portable
// compression.

namespace sse41 {
namespace {

using V = __m128i;
constexpr int Lanes = 4;
#define TARGET "sse4.1"

__attribute__((target(TARGET), always_inline)) inline V add(V a, V b)
{
    return _mm_add_epi32(a, b);
}

__attribute__((target(TARGET), always_inline)) inline V xor2(V a, V b)
{
    return _mm_xor_si128(a, b);
}

__attribute__((target(TARGET), always_inline)) inline V set1(std::uint32_t x)
{
    return _mm_set1_epi32(int(x));
}

__attribute__((target(TARGET), always_inline)) inline V load(const std::uint32_t *p)
{
    return _mm_load_si128(reinterpret_cast<const V *>(p));
}

__attribute__((target(TARGET), always_inline)) inline void store(std::uint32_t *p, V v)
{
    _mm_store_si128(reinterpret_cast<V *>(p), v);
}

template<int N>
__attribute__((target(TARGET), always_inline)) inline V ror(V v)
{
    if constexpr (N == 16) {
        return _mm_shuffle_epi8(v, _mm_setr_epi8(2, 3, 0, 1, 6, 7, 4, 5, 10, 11, 8, 9, 14, 15,
                                                 12, 13));
    } else if constexpr (N == 8) {
        return _mm_shuffle_epi8(v, _mm_setr_epi8(1, 2, 3, 0, 5, 6, 7, 4, 9, 10, 11, 8, 13, 14,
                                                 15, 12));
    } else {
        return _mm_or_si128(_mm_srli_epi32(v, N), _mm_slli_epi32(v, 32 - N));
    }
}

// Rows r0..r3 become columns: word i of each row in v[i].
__attribute__((target(TARGET), always_inline)) inline void transpose(V &r0, V &r1, V &r2, V &r3)
{
    const V a0 = _mm_unpacklo_epi32(r0, r1);
    const V a1 = _mm_unpackhi_epi32(r0, r1);
    const V a2 = _mm_unpacklo_epi32(r2, r3);
    const V a3 = _mm_unpackhi_epi32(r2, r3);
    r0 = _mm_unpacklo_epi64(a0, a2);
    r1 = _mm_unpackhi_epi64(a0, a2);
    r2 = _mm_unpacklo_epi64(a1, a3);
    r3 = _mm_unpackhi_epi64(a1, a3);
}

__attribute__((target(TARGET), always_inline)) inline void
loadTransposed(const unsigned char *data, std::size_t stride, V m[16])
{
    for (int quarter = 0; quarter < 4; ++quarter) {
        V *q = m + 4 * quarter;
        for (int lane = 0; lane < 4; ++lane)
            q[lane] = _mm_loadu_si128(
                reinterpret_cast<const V *>(data + lane * stride + 16 * quarter));
        transpose(q[0], q[1], q[2], q[3]);
    }
}

#undef TARGET

} // namespace
} // namespace sse41

#define BLAKE3_LANES_NAMESPACE sse41
#define BLAKE3_LANES_TARGET "sse4.1"
#include "blake3_lanes.inc"

namespace avx2 {
namespace {

using V = __m256i;
constexpr int Lanes = 8;
#define TARGET "avx2"

__attribute__((target(TARGET), always_inline)) inline V add(V a, V b)
{
    return _mm256_add_epi32(a, b);
}

__attribute__((target(TARGET), always_inline)) inline V xor2(V a, V b)
{
    return _mm256_xor_si256(a, b);
}

__attribute__((target(TARGET), always_inline)) inline V set1(std::uint32_t x)
{
    return _mm256_set1_epi32(int(x));
}

__attribute__((target(TARGET), always_inline)) inline V load(const std::uint32_t *p)
{
    return _mm256_load_si256(reinterpret_cast<const V *>(p));
}

__attribute__((target(TARGET), always_inline)) inline void store(std::uint32_t *p, V v)
{
    _mm256_store_si256(reinterpret_cast<V *>(p), v);
}

template<int N>
__attribute__((target(TARGET), always_inline)) inline V ror(V v)
{
    if constexpr (N == 16) {
        return _mm256_shuffle_epi8(
            v, _mm256_setr_epi8(2, 3, 0, 1, 6, 7, 4, 5, 10, 11, 8, 9, 14, 15, 12, 13, 2, 3, 0, 1,
                                6, 7, 4, 5, 10, 11, 8, 9, 14, 15, 12, 13));
    } else if constexpr (N == 8) {
        return _mm256_shuffle_epi8(
            v, _mm256_setr_epi8(1, 2, 3, 0, 5, 6, 7, 4, 9, 10, 11, 8, 13, 14, 15, 12, 1, 2, 3, 0,
                                5, 6, 7, 4, 9, 10, 11, 8, 13, 14, 15, 12));
    } else {
        return _mm256_or_si256(_mm256_srli_epi32(v, N), _mm256_slli_epi32(v, 32 - N));
    }
}

// Eight rows of eight words become columns: word i of each row in r[i].
__attribute__((target(TARGET), always_inline)) inline void transpose(V r[8])
{
    V a[8], b[8];
    for (int i = 0; i < 8; i += 2) {
        a[i] = _mm256_unpacklo_epi32(r[i], r[i + 1]);
        a[i + 1] = _mm256_unpackhi_epi32(r[i], r[i + 1]);
    }
    // b[4g + c] holds, in 128-bit half k, word 4k + c of rows 4g .. 4g + 3.
    for (int g = 0; g < 2; ++g) {
        b[4 * g] = _mm256_unpacklo_epi64(a[4 * g], a[4 * g + 2]);
        b[4 * g + 1] = _mm256_unpackhi_epi64(a[4 * g], a[4 * g + 2]);
        b[4 * g + 2] = _mm256_unpacklo_epi64(a[4 * g + 1], a[4 * g + 3]);
        b[4 * g + 3] = _mm256_unpackhi_epi64(a[4 * g + 1], a[4 * g + 3]);
    }
    for (int c = 0; c < 4; ++c) {
        r[c] = _mm256_permute2x128_si256(b[c], b[4 + c], 0x20);
        r[4 + c] = _mm256_permute2x128_si256(b[c], b[4 + c], 0x31);
    }
}

__attribute__((target(TARGET), always_inline)) inline void
loadTransposed(const unsigned char *data, std::size_t stride, V m[16])
{
    for (int half = 0; half < 2; ++half) {
        V *r = m + 8 * half;
        for (int lane = 0; lane < 8; ++lane)
            r[lane] = _mm256_loadu_si256(
                reinterpret_cast<const V *>(data + lane * stride + 32 * half));
        transpose(r);
    }
}

#undef TARGET

} // namespace
} // namespace avx2

#define BLAKE3_LANES_NAMESPACE avx2
#define BLAKE3_LANES_TARGET "avx2"
#include "blake3_lanes.inc"

namespace avx512 {
namespace {

using V = __m512i;
constexpr int Lanes = 16;
#define TARGET "avx2,avx512f"

__attribute__((target(TARGET), always_inline)) inline V add(V a, V b)
{
    return _mm512_add_epi32(a, b);
}

__attribute__((target(TARGET), always_inline)) inline V xor2(V a, V b)
{
    return _mm512_xor_si512(a, b);
}

__attribute__((target(TARGET), always_inline)) inline V set1(std::uint32_t x)
{
    return _mm512_set1_epi32(int(x));
}

__attribute__((target(TARGET), always_inline)) inline V load(const std::uint32_t *p)
{
    return _mm512_load_si512(p);
}

__attribute__((target(TARGET), always_inline)) inline void store(std::uint32_t *p, V v)
{
    _mm512_store_si512(p, v);
}

template<int N>
__attribute__((target(TARGET), always_inline)) inline V ror(V v)
{
    return _mm512_ror_epi32(v, N);
}

// Sixteen rows of sixteen words become columns: word i of each row in r[i].
__attribute__((target(TARGET), always_inline)) inline void transpose(V r[16])
{
    V a[16], b[16];
    for (int i = 0; i < 16; i += 2) {
        a[i] = _mm512_unpacklo_epi32(r[i], r[i + 1]);
        a[i + 1] = _mm512_unpackhi_epi32(r[i], r[i + 1]);
    }
    // b[4g + c] holds, in 128-bit quarter k, word 4k + c of rows 4g .. 4g + 3.
    for (int g = 0; g < 4; ++g) {
        b[4 * g] = _mm512_unpacklo_epi64(a[4 * g], a[4 * g + 2]);
        b[4 * g + 1] = _mm512_unpackhi_epi64(a[4 * g], a[4 * g + 2]);
        b[4 * g + 2] = _mm512_unpacklo_epi64(a[4 * g + 1], a[4 * g + 3]);
        b[4 * g + 3] = _mm512_unpackhi_epi64(a[4 * g + 1], a[4 * g + 3]);
    }
    // Word 4k + c of every row: quarter k of b[c], b[4 + c], b[8 + c], b[12 + c].
    for (int c = 0; c < 4; ++c) {
        const V d0 = _mm512_shuffle_i32x4(b[c], b[4 + c], _MM_SHUFFLE(1, 0, 1, 0));
        const V d1 = _mm512_shuffle_i32x4(b[c], b[4 + c], _MM_SHUFFLE(3, 2, 3, 2));
        const V d2 = _mm512_shuffle_i32x4(b[8 + c], b[12 + c], _MM_SHUFFLE(1, 0, 1, 0));
        const V d3 = _mm512_shuffle_i32x4(b[8 + c], b[12 + c], _MM_SHUFFLE(3, 2, 3, 2));
        r[c] = _mm512_shuffle_i32x4(d0, d2, _MM_SHUFFLE(2, 0, 2, 0));
        r[4 + c] = _mm512_shuffle_i32x4(d0, d2, _MM_SHUFFLE(3, 1, 3, 1));
        r[8 + c] = _mm512_shuffle_i32x4(d1, d3, _MM_SHUFFLE(2, 0, 2, 0));
        r[12 + c] = _mm512_shuffle_i32x4(d1, d3, _MM_SHUFFLE(3, 1, 3, 1));
    }
}

__attribute__((target(TARGET), always_inline)) inline void
loadTransposed(const unsigned char *data, std::size_t stride, V m[16])
{
    for (int lane = 0; lane < 16; ++lane)
        m[lane] = _mm512_loadu_si512(data + lane * stride);
    transpose(m);
}

#undef TARGET

} // namespace
} // namespace avx512

#define BLAKE3_LANES_NAMESPACE avx512
#define BLAKE3_LANES_TARGET "avx2,avx512f"
#include "blake3_lanes.inc"

namespace {

using std::size_t;
using std::uint32_t;
using std::uint64_t;

// The inputs a width leaves over: each call takes what it can and moves data, count,
// counter and out past it.
template<int Lanes, typename HashLanes>
void takeLanes(HashLanes hashLanes, const unsigned char *&data, size_t &count, size_t blocks,
               uint64_t &counter, uint32_t flags, unsigned char *&out)
{
    const size_t stride = blocks * blake3::BlockLength;
    const bool parent = flags & blake3::Parent;
    for (; count >= size_t(Lanes); count -= Lanes) {
        hashLanes(data, stride, blocks, counter, flags, out);
        data += Lanes * stride;
        out += 32 * Lanes;
        if (!parent)
            counter += Lanes;
    }
}

void portableRest(const unsigned char *data, size_t count, size_t blocks, uint64_t counter,
                  uint32_t flags, unsigned char *out)
{
    if (count)
        compress::blake3Portable(data, count, blocks, counter, flags, out);
}

} // namespace

void compress::blake3Sse41(const unsigned char *data, size_t count, size_t blocks,
                           uint64_t counter, uint32_t flags, unsigned char *out)
{
    takeLanes<4>(sse41::hashLanes, data, count, blocks, counter, flags, out);
    portableRest(data, count, blocks, counter, flags, out);
}

void compress::blake3Avx2(const unsigned char *data, size_t count, size_t blocks,
                          uint64_t counter, uint32_t flags, unsigned char *out)
{
    takeLanes<8>(avx2::hashLanes, data, count, blocks, counter, flags, out);
    takeLanes<4>(sse41::hashLanes, data, count, blocks, counter, flags, out);
    portableRest(data, count, blocks, counter, flags, out);
}

void compress::blake3Avx512(const unsigned char *data, size_t count, size_t blocks,
                            uint64_t counter, uint32_t flags, unsigned char *out)
{
    takeLanes<16>(avx512::hashLanes, data, count, blocks, counter, flags, out);
    takeLanes<8>(avx2::hashLanes, data, count, blocks, counter, flags, out);
    takeLanes<4>(sse41::hashLanes, data, count, blocks, counter, flags, out);
    portableRest(data, count, blocks, counter, flags, out);
}

#endif
