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

void md5Portable(std::uint32_t state[4], const unsigned char *data, std::size_t blocks);
void sha1Portable(std::uint32_t state[5], const unsigned char *data, std::size_t blocks);
void sha256Portable(std::uint32_t state[8], const unsigned char *data, std::size_t blocks);
void sha512Portable(std::uint64_t state[8], const unsigned char *data, std::size_t blocks);

// Every path of each algorithm built into this program and the one in use
// (`compress::md5().active()`).
PathChoice<Md5Function> &md5();
PathChoice<Sha1Function> &sha1();
PathChoice<Sha256Function> &sha256();
PathChoice<Sha512Function> &sha512();

// Chooses again for every algorithm, as PathVariable would.
void select(const char *request);

} // namespace compress
