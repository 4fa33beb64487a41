#include "x86paths.h"

#if KESTRUNE_X86_64_PATHS

#include "sha2constants.h"

#include <immintrin.h>

#include <utility>

// SHA-1 and SHA-256 on the processor's SHA extensions. Each instruction does rounds or a
// step of the message schedule on four words at once; the four message vectors M[0..3] hold
// W[4g..4g+3] of group g in M[g % 4], each one computed in stages over the three groups
// before it is needed, so that the schedule runs beside the rounds.

namespace {

using std::uint32_t;

#define SHANI_TARGET "sha,sse2,ssse3,sse4.1"

template<int G>
__attribute__((target(SHANI_TARGET), always_inline)) inline void
loadWords(__m128i (&m)[4], const unsigned char *block, __m128i byteOrder)
{
    m[G] = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(block + 16 * G)),
                            byteOrder);
}

// SHA-1 rounds 4G..4G+3. E0 and E1 take turns: one carries e into the rounds, the other
// keeps a (the old first word) from which sha1nexte derives the next e.
template<int G>
__attribute__((target(SHANI_TARGET), always_inline)) inline void
sha1Group(__m128i &abcd, __m128i &e0, __m128i &e1, __m128i (&m)[4], const unsigned char *block,
          __m128i byteOrder)
{
    __m128i &e = G % 2 == 0 ? e0 : e1;
    __m128i &other = G % 2 == 0 ? e1 : e0;
    if constexpr (G < 4)
        loadWords<G>(m, block, byteOrder);
    if constexpr (G == 0)
        e = _mm_add_epi32(e, m[0]);
    else
        e = _mm_sha1nexte_epu32(e, m[G % 4]);
    other = abcd;
    if constexpr (G >= 3 && G <= 18)
        m[(G + 1) % 4] = _mm_sha1msg2_epu32(m[(G + 1) % 4], m[G % 4]);
    abcd = _mm_sha1rnds4_epu32(abcd, e, G / 5);
    if constexpr (G >= 1 && G <= 16)
        m[(G + 3) % 4] = _mm_sha1msg1_epu32(m[(G + 3) % 4], m[G % 4]);
    if constexpr (G >= 2 && G <= 17)
        m[(G + 2) % 4] = _mm_xor_si128(m[(G + 2) % 4], m[G % 4]);
}

template<int... G>
__attribute__((target(SHANI_TARGET), always_inline)) inline void
sha1Rounds(__m128i &abcd, __m128i &e0, __m128i &e1, const unsigned char *block, __m128i byteOrder,
           std::integer_sequence<int, G...>)
{
    __m128i m[4];
    (sha1Group<G>(abcd, e0, e1, m, block, byteOrder), ...);
}

// SHA-256 rounds 4G..4G+3: sha256rnds2 does two rounds with the two low words of its
// message operand, so the second takes the high half moved down.
template<int G>
__attribute__((target(SHANI_TARGET), always_inline)) inline void
sha256Group(__m128i &abef, __m128i &cdgh, __m128i (&m)[4], const unsigned char *block,
            __m128i byteOrder)
{
    if constexpr (G < 4)
        loadWords<G>(m, block, byteOrder);
    __m128i wk = _mm_add_epi32(
        m[G % 4], _mm_load_si128(reinterpret_cast<const __m128i *>(sha2::K256 + 4 * G)));
    cdgh = _mm_sha256rnds2_epu32(cdgh, abef, wk);
    if constexpr (G >= 3 && G <= 14) {
        const __m128i w7 = _mm_alignr_epi8(m[G % 4], m[(G + 3) % 4], 4);
        m[(G + 1) % 4] = _mm_sha256msg2_epu32(_mm_add_epi32(m[(G + 1) % 4], w7), m[G % 4]);
    }
    wk = _mm_shuffle_epi32(wk, 0x0e);
    abef = _mm_sha256rnds2_epu32(abef, cdgh, wk);
    if constexpr (G >= 1 && G <= 12)
        m[(G + 3) % 4] = _mm_sha256msg1_epu32(m[(G + 3) % 4], m[G % 4]);
}

template<int... G>
__attribute__((target(SHANI_TARGET), always_inline)) inline void
sha256Rounds(__m128i &abef, __m128i &cdgh, const unsigned char *block, __m128i byteOrder,
             std::integer_sequence<int, G...>)
{
    __m128i m[4];
    (sha256Group<G>(abef, cdgh, m, block, byteOrder), ...);
}

} // namespace

__attribute__((target(SHANI_TARGET)))
void compress::sha1Shani(uint32_t state[5], const unsigned char *data, std::size_t blocks)
{
    // The instructions keep a in the highest lane: words reversed, and bytes big-endian.
    const __m128i byteOrder = _mm_set_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    __m128i abcd = _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i *>(state)),
                                     0x1b);
    __m128i e0 = _mm_set_epi32(int(state[4]), 0, 0, 0);
    __m128i e1 = _mm_setzero_si128();

    for (; blocks; --blocks, data += 64) {
        const __m128i abcdBefore = abcd, eBefore = e0;
        sha1Rounds(abcd, e0, e1, data, byteOrder, std::make_integer_sequence<int, 20>());
        // After the last group e0 holds a of round 76, from which the final e follows.
        e0 = _mm_sha1nexte_epu32(e0, eBefore);
        abcd = _mm_add_epi32(abcd, abcdBefore);
    }

    _mm_storeu_si128(reinterpret_cast<__m128i *>(state), _mm_shuffle_epi32(abcd, 0x1b));
    state[4] = uint32_t(_mm_extract_epi32(e0, 3));
}

__attribute__((target(SHANI_TARGET)))
void compress::sha256Shani(uint32_t state[8], const unsigned char *data, std::size_t blocks)
{
    const __m128i byteOrder = _mm_set_epi8(12, 13, 14, 15, 8, 9, 10, 11, 4, 5, 6, 7, 0, 1, 2, 3);
    // sha256rnds2 wants the state as (A, B, E, F) and (C, D, G, H), highest lane first.
    const __m128i dcba = _mm_loadu_si128(reinterpret_cast<const __m128i *>(state));
    const __m128i hgfe = _mm_loadu_si128(reinterpret_cast<const __m128i *>(state + 4));
    const __m128i cdab = _mm_shuffle_epi32(dcba, 0xb1);
    const __m128i efgh = _mm_shuffle_epi32(hgfe, 0x1b);
    __m128i abef = _mm_alignr_epi8(cdab, efgh, 8);
    __m128i cdgh = _mm_blend_epi16(efgh, cdab, 0xf0);

    for (; blocks; --blocks, data += 64) {
        const __m128i abefBefore = abef, cdghBefore = cdgh;
        sha256Rounds(abef, cdgh, data, byteOrder, std::make_integer_sequence<int, 16>());
        abef = _mm_add_epi32(abef, abefBefore);
        cdgh = _mm_add_epi32(cdgh, cdghBefore);
    }

    const __m128i feba = _mm_shuffle_epi32(abef, 0x1b);
    const __m128i dchg = _mm_shuffle_epi32(cdgh, 0xb1);
    _mm_storeu_si128(reinterpret_cast<__m128i *>(state), _mm_blend_epi16(feba, dchg, 0xf0));
    _mm_storeu_si128(reinterpret_cast<__m128i *>(state + 4), _mm_alignr_epi8(dchg, feba, 8));
}

#undef SHANI_TARGET

#endif
