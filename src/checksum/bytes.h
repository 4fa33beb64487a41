/*
 * Converts 32- and 64-bit words to and from bytes in a fixed order, so that code built on it
 * computes the same values on hosts of either byte order. The preprocessor picks one body for each
 * 32-bit load or store: a plain copy, a copy and a swap, or byte shifts when the order is unknown.
 * The 64-bit functions use the same choice or join two 32-bit halves. Nothing here checks a
 * pointer or a length: the caller provides 4 or 8 accessible bytes.
 */
#pragma once

#include <cstdint>
#include <cstring>

// Word loads and stores through memcpy: no alignment or aliasing assumptions. On a
// compiler that tells the byte order, each becomes one move (plus a byte swap).
namespace bytes {

#if defined(__BYTE_ORDER__) && defined(__ORDER_LITTLE_ENDIAN__) && defined(__ORDER_BIG_ENDIAN__)
#define KESTRUNE_KNOWN_BYTE_ORDER 1
#else
// The tests below need this flag: in an #if, undefined names count as 0, so comparing two missing
// order macros would hold and select the little-endian branch on any host.
#define KESTRUNE_KNOWN_BYTE_ORDER 0
#endif

inline std::uint32_t loadNative32(const unsigned char *p)
{
    std::uint32_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

inline void storeNative32(unsigned char *p, std::uint32_t v)
{
    std::memcpy(p, &v, sizeof v);
}

inline std::uint64_t loadNative64(const unsigned char *p)
{
    std::uint64_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

inline std::uint32_t swap32(std::uint32_t v)
{
#if defined(__GNUC__) || defined(__clang__)
    return __builtin_bswap32(v);
#else
    // The masks keep the two middle bytes apart: 0x11223344 gives 0x11, 0x2200, 0x330000 and
    // 0x44000000, together 0x44332211.
    return (v >> 24) | ((v >> 8) & 0xff00) | ((v << 8) & 0xff0000) | (v << 24);
#endif
}

inline std::uint32_t loadLE32(const unsigned char *p)
{
#if KESTRUNE_KNOWN_BYTE_ORDER && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    return loadNative32(p);
#elif KESTRUNE_KNOWN_BYTE_ORDER && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    return swap32(loadNative32(p));
#else
    // Each byte is widened before its shift; left as a promoted int, a byte of 0x80 or more
    // shifted by 24 would not fit the signed type.
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16
        | std::uint32_t(p[3]) << 24;
#endif
}

inline std::uint32_t loadBE32(const unsigned char *p)
{
#if KESTRUNE_KNOWN_BYTE_ORDER && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    return swap32(loadNative32(p));
#elif KESTRUNE_KNOWN_BYTE_ORDER && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    return loadNative32(p);
#else
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8
        | std::uint32_t(p[3]);
#endif
}

inline void storeLE32(unsigned char *p, std::uint32_t v)
{
#if KESTRUNE_KNOWN_BYTE_ORDER && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    storeNative32(p, v);
#elif KESTRUNE_KNOWN_BYTE_ORDER && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    storeNative32(p, swap32(v));
#else
    p[0] = static_cast<unsigned char>(v);
    p[1] = static_cast<unsigned char>(v >> 8);
    p[2] = static_cast<unsigned char>(v >> 16);
    p[3] = static_cast<unsigned char>(v >> 24);
#endif
}

inline void storeBE32(unsigned char *p, std::uint32_t v)
{
#if KESTRUNE_KNOWN_BYTE_ORDER && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    storeNative32(p, swap32(v));
#elif KESTRUNE_KNOWN_BYTE_ORDER && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    storeNative32(p, v);
#else
    p[0] = static_cast<unsigned char>(v >> 24);
    p[1] = static_cast<unsigned char>(v >> 16);
    p[2] = static_cast<unsigned char>(v >> 8);
    p[3] = static_cast<unsigned char>(v);
#endif
}

inline std::uint64_t loadBE64(const unsigned char *p)
{
#if KESTRUNE_KNOWN_BYTE_ORDER && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ \
    && (defined(__GNUC__) || defined(__clang__))
    return __builtin_bswap64(loadNative64(p));
#elif KESTRUNE_KNOWN_BYTE_ORDER && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    return loadNative64(p);
#else
    // The first four bytes form the high half, each half already being in big-endian order.
    return std::uint64_t(loadBE32(p)) << 32 | loadBE32(p + 4);
#endif
}

inline std::uint64_t loadLE64(const unsigned char *p)
{
#if KESTRUNE_KNOWN_BYTE_ORDER && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    return loadNative64(p);
#else
    return std::uint64_t(loadLE32(p)) | std::uint64_t(loadLE32(p + 4)) << 32;
#endif
}

inline void storeLE64(unsigned char *p, std::uint64_t v)
{
    storeLE32(p, static_cast<std::uint32_t>(v));
    storeLE32(p + 4, static_cast<std::uint32_t>(v >> 32));
}

inline void storeBE64(unsigned char *p, std::uint64_t v)
{
    storeBE32(p, static_cast<std::uint32_t>(v >> 32));
    storeBE32(p + 4, static_cast<std::uint32_t>(v));
}

#undef KESTRUNE_KNOWN_BYTE_ORDER

inline std::uint32_t rotl(std::uint32_t x, int n)
{
    // n must be 1 to 31: at 0 the right shift would be by 32, which is undefined for a 32-bit
    // word.
    return (x << n) | (x >> (32 - n));
}

inline std::uint32_t rotr(std::uint32_t x, int n)
{
    return (x >> n) | (x << (32 - n));
}

inline std::uint64_t rotr64(std::uint64_t x, int n)
{
    // Here n must be 1 to 63, for the same reason.
    return (x >> n) | (x << (64 - n));
}

} // namespace bytes
