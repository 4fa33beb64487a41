/*
 * Hashes a byte stream with BLAKE2b in 128-byte blocks. update() fills the buffer, sends whole
 * blocks straight from the input to the active compression path, and keeps the last 1 to 128 bytes
 * back for final(). The portable path here and the vector ones take the same state and byte
 * counter, so they are interchangeable between calls.
 */
#include "blake2bdigest.h"

#include "blake2b.h"
#include "bytes.h"
#include "compress.h"

#include <cstring>

namespace {

using bytes::rotr64;
using std::uint64_t;

#define G(a, b, c, d, x, y) \
    a += b + (x); \
    d = rotr64(d ^ a, 32); \
    c += d; \
    b = rotr64(b ^ c, 24); \
    a += b + (y); \
    d = rotr64(d ^ a, 16); \
    c += d; \
    b = rotr64(b ^ c, 63);

void blake2bBlock(uint64_t h[8], const unsigned char *block, const uint64_t count[2], bool last)
{
    uint64_t m[16];
    for (int i = 0; i < 16; ++i)
        m[i] = bytes::loadLE64(block + 8 * i);
    uint64_t v0 = h[0], v1 = h[1], v2 = h[2], v3 = h[3];
    uint64_t v4 = h[4], v5 = h[5], v6 = h[6], v7 = h[7];
    uint64_t v8 = blake2b::IV[0], v9 = blake2b::IV[1], v10 = blake2b::IV[2],
             v11 = blake2b::IV[3];
    // The counter counts the bytes up to and including this block, so it must be advanced before
    // the call.
    uint64_t v12 = blake2b::IV[4] ^ count[0], v13 = blake2b::IV[5] ^ count[1];
    uint64_t v14 = last ? ~blake2b::IV[6] : blake2b::IV[6], v15 = blake2b::IV[7];
    for (const auto &s : blake2b::Sigma) {
        // The first four calls mix the columns, the next four the diagonals.
        G(v0, v4, v8, v12, m[s[0]], m[s[1]])
        G(v1, v5, v9, v13, m[s[2]], m[s[3]])
        G(v2, v6, v10, v14, m[s[4]], m[s[5]])
        G(v3, v7, v11, v15, m[s[6]], m[s[7]])
        G(v0, v5, v10, v15, m[s[8]], m[s[9]])
        G(v1, v6, v11, v12, m[s[10]], m[s[11]])
        G(v2, v7, v8, v13, m[s[12]], m[s[13]])
        G(v3, v4, v9, v14, m[s[14]], m[s[15]])
    }
    h[0] ^= v0 ^ v8;
    h[1] ^= v1 ^ v9;
    h[2] ^= v2 ^ v10;
    h[3] ^= v3 ^ v11;
    h[4] ^= v4 ^ v12;
    h[5] ^= v5 ^ v13;
    h[6] ^= v6 ^ v14;
    h[7] ^= v7 ^ v15;
}

#undef G

} // namespace

void compress::blake2bPortable(uint64_t state[8], uint64_t count[2], const unsigned char *data,
                               std::size_t blocks, bool last)
{
    // The caller has already added the final block's length, which may be under 128; only the
    // other blocks are counted here.
    if (last) {
        blake2bBlock(state, data, count, true);
        return;
    }
    for (; blocks; --blocks, data += 128) {
        blake2b::addToCount(count, 128);
        blake2bBlock(state, data, count, false);
    }
}

Blake2bDigest::Blake2bDigest()
    : count{0, 0}
    , state{blake2b::IV[0] ^ 0x01010040, blake2b::IV[1], blake2b::IV[2], blake2b::IV[3],
            blake2b::IV[4], blake2b::IV[5], blake2b::IV[6], blake2b::IV[7]}
    , buffered(0)
{
}

void Blake2bDigest::update(const void *data, std::uint32_t length)
{
    const auto *input = static_cast<const unsigned char *>(data);
    // A block that becomes exactly full stays buffered, as it may be the last.
    if (length <= 128 - buffered) {
        std::memcpy(buffer + buffered, input, length);
        buffered += length;
        return;
    }
    const auto run = compress::blake2b().active();
    if (buffered) {
        const std::uint32_t part = 128 - buffered;
        std::memcpy(buffer + buffered, input, part);
        run(state, count, buffer, 1, false);
        input += part;
        length -= part;
    }
    // length > 0 here: the last 1 to 128 bytes stay buffered.
    const std::uint32_t blocks = (length - 1) / 128;
    // With an empty buffer, 300 bytes give 299 / 128 = 2 blocks and leave 44; 256 bytes give 1 and
    // leave 128. After a topped-up buffer the count can be 0.
    run(state, count, input, blocks, false);
    input += std::size_t(blocks) * 128;
    length -= blocks * 128;
    std::memcpy(buffer, input, length);
    buffered = length;
}

void Blake2bDigest::final(unsigned char digest[64])
{
    // Only real bytes are counted, not the zero padding: a 3-byte message ends with a count of 3.
    blake2b::addToCount(count, buffered);
    std::memset(buffer + buffered, 0, 128 - buffered);
    compress::blake2b().active()(state, count, buffer, 1, true);
    for (int i = 0; i < 8; ++i)
        bytes::storeLE64(digest + 8 * i, state[i]);
}
