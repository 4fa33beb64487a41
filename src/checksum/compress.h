#pragma once

#include <cstddef>
#include <cstdint>

// Block compression functions: each consumes `blocks` whole 64-byte blocks from `data`,
// which may start at any address.
namespace compress {

using Md5Function = void (*)(std::uint32_t state[4], const unsigned char *data, std::size_t blocks);
using Sha1Function = void (*)(std::uint32_t state[5], const unsigned char *data, std::size_t blocks);

void md5Portable(std::uint32_t state[4], const unsigned char *data, std::size_t blocks);
void sha1Portable(std::uint32_t state[5], const unsigned char *data, std::size_t blocks);

// The fastest implementation this processor runs, chosen once.
Md5Function md5();
Sha1Function sha1();

} // namespace compress
