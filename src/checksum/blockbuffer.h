#pragma once

#include "bytes.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

// The message handling that SHA-1 and SHA-256 share around their compression: 64-byte
// blocks, a byte count in two words, and padding that ends in the big-endian bit count.
namespace blockbuffer {

using Compress = void (*)(std::uint32_t *state, const unsigned char *data, std::size_t blocks);

// Whole blocks go straight from the caller's data to compress; only an incomplete block is
// copied into buffer.
inline void update(std::uint32_t count[2], unsigned char buffer[64], std::uint32_t *state,
                   Compress compress, const void *data, std::uint32_t length)
{
    const auto *input = static_cast<const unsigned char *>(data);
    std::uint32_t index = count[0] & 63;

    count[0] += length;
    if (count[0] < length)
        ++count[1];

    if (index != 0 && length >= 64 - index) {
        const std::uint32_t part = 64 - index;
        std::memcpy(buffer + index, input, part);
        compress(state, buffer, 1);
        input += part;
        length -= part;
        index = 0;
    }
    if (length >= 64) {
        const std::uint32_t blocks = length / 64;
        compress(state, input, blocks);
        input += blocks * 64;
        length -= blocks * 64;
    }
    std::memcpy(buffer + index, input, length);
}

// Pads the message and compresses its last blocks; state then holds the digest.
inline void finish(std::uint32_t count[2], unsigned char buffer[64], std::uint32_t *state,
                   Compress compress)
{
    unsigned char bits[8];
    bytes::storeBE32(bits, (count[1] << 3) | (count[0] >> 29));
    bytes::storeBE32(bits + 4, count[0] << 3);

    static const unsigned char padding[64] = {0x80};
    const std::uint32_t index = count[0] & 63;
    const std::uint32_t padLength = index < 56 ? 56 - index : 120 - index;
    update(count, buffer, state, compress, padding, padLength);
    update(count, buffer, state, compress, bits, 8);
}

} // namespace blockbuffer
