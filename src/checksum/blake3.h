#pragma once

#include <cstddef>
#include <cstdint>

// What BLAKE3's portable and vector paths share: the constants of its compression function
// and the flags of its tree (the BLAKE3 paper, 2.1 to 2.5).
namespace blake3 {

// SHA-256's initial values, the key of the default mode.
inline constexpr std::uint32_t IV[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                        0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};

// The message words each of the seven rounds takes, in order: the permutation applied
// round after round.
inline constexpr unsigned char Schedule[7][16] = {
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
    {2, 6, 3, 10, 7, 0, 4, 13, 1, 11, 12, 5, 9, 14, 15, 8},
    {3, 4, 10, 12, 13, 2, 7, 14, 6, 5, 9, 0, 11, 15, 8, 1},
    {10, 7, 12, 9, 14, 3, 13, 15, 4, 0, 11, 2, 5, 8, 1, 6},
    {12, 13, 9, 11, 15, 10, 14, 8, 7, 2, 5, 3, 0, 1, 6, 4},
    {9, 14, 11, 5, 8, 12, 15, 1, 13, 3, 0, 10, 2, 6, 4, 7},
    {11, 15, 5, 0, 1, 9, 8, 6, 14, 10, 2, 12, 3, 4, 7, 13},
};

// The flags of a compression.
constexpr std::uint32_t ChunkStart = 1;
constexpr std::uint32_t ChunkEnd = 2;
constexpr std::uint32_t Parent = 4;
constexpr std::uint32_t Root = 8;

constexpr std::size_t BlockLength = 64;
constexpr std::size_t ChunkLength = 1024;
constexpr std::size_t BlocksPerChunk = ChunkLength / BlockLength;

// The compression function: the sixteen output words, of which the first eight are the
// chaining value.
void compress(const std::uint32_t cv[8], const unsigned char block[64], std::uint32_t length,
              std::uint64_t counter, std::uint32_t flags, std::uint32_t out[16]);

// One input of a hashMany call through the portable compression.
void hashOne(const unsigned char *data, std::size_t blocks, std::uint64_t counter,
             std::uint32_t flags, unsigned char out[32]);

} // namespace blake3
