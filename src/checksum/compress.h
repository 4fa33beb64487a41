#pragma once

#include "pathchoice.h"

#include <cstddef>
#include <cstdint>

// Block compression functions: each consumes `blocks` whole blocks from `data`, which may
// start at any address. Blocks are 64 bytes, SHA-512's 128.
namespace compress {

using Md5Function = void (*)(std::uint32_t state[4], const unsigned char *data, std::size_t blocks);
using Sha1Function = void (*)(std::uint32_t state[5], const unsigned char *data, std::size_t blocks);
using Sha256Function = void (*)(std::uint32_t state[8], const unsigned char *data,
                                std::size_t blocks);
using Sha512Function = void (*)(std::uint64_t state[8], const unsigned char *data,
                                std::size_t blocks);
// BLAKE2b's 128-byte blocks, each adding 128 to the byte count before it is compressed.
// With `last`, blocks is 1 and the block is the message's final one, padded with zeros:
// count then already holds the message's length and is left as it is.
using Blake2bFunction = void (*)(std::uint64_t state[8], std::uint64_t count[2],
                                 const unsigned char *data, std::size_t blocks, bool last);
// BLAKE3's chaining values of `count` inputs of `blocks` 64-byte blocks each, laid end to
// end from data, written to out 32 bytes each in order; out may be data itself, as each
// input is read before its value is written and lies past it. Chunks (flags 0) take the
// counters counter, counter + 1, ... and the chunk start and end flags on their first and
// last block; parent nodes (flags blake3::Parent, one block each) all take counter 0.
using Blake3Function = void (*)(const unsigned char *data, std::size_t count,
                                std::size_t blocks, std::uint64_t counter, std::uint32_t flags,
                                unsigned char *out);

void md5Portable(std::uint32_t state[4], const unsigned char *data, std::size_t blocks);
void sha1Portable(std::uint32_t state[5], const unsigned char *data, std::size_t blocks);
void sha256Portable(std::uint32_t state[8], const unsigned char *data, std::size_t blocks);
void sha512Portable(std::uint64_t state[8], const unsigned char *data, std::size_t blocks);
void blake2bPortable(std::uint64_t state[8], std::uint64_t count[2], const unsigned char *data,
                     std::size_t blocks, bool last);
void blake3Portable(const unsigned char *data, std::size_t count, std::size_t blocks,
                    std::uint64_t counter, std::uint32_t flags, unsigned char *out);

// Every path of each algorithm built into this program and the one in use
// (`compress::md5().active()`).
PathChoice<Md5Function> &md5();
PathChoice<Sha1Function> &sha1();
PathChoice<Sha256Function> &sha256();
PathChoice<Sha512Function> &sha512();
PathChoice<Blake2bFunction> &blake2b();
PathChoice<Blake3Function> &blake3();

// Chooses again for every algorithm, as PathVariable would.
void select(const char *request);

} // namespace compress
