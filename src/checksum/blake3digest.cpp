#include "blake3digest.h"

#include "blake3.h"
#include "bytes.h"
#include "compress.h"

#include <algorithm>
#include <cstring>

namespace {

using bytes::rotr;
using std::size_t;
using std::uint32_t;
using std::uint64_t;

#define G(a, b, c, d, x, y) \
    a += b + (x); \
    d = rotr(d ^ a, 16); \
    c += d; \
    b = rotr(b ^ c, 12); \
    a += b + (y); \
    d = rotr(d ^ a, 8); \
    c += d; \
    b = rotr(b ^ c, 7);

// The subtrees of one update are hashed this many chunks at a time; their chaining values
// then fit in 2 KiB on the stack.
constexpr size_t BatchChunks = 64;

// The chaining value of a subtree of whole chunks, a power of two of them, that is not the
// whole tree.
void subtreeCv(const unsigned char *data, size_t chunks, uint64_t counter, unsigned char out[32])
{
    if (chunks > BatchChunks) {
        unsigned char children[64];
        subtreeCv(data, chunks / 2, counter, children);
        subtreeCv(data + chunks / 2 * blake3::ChunkLength, chunks / 2, counter + chunks / 2,
                  children + 32);
        compress::blake3().active()(children, 1, 1, 0, blake3::Parent, out);
        return;
    }
    // Each level's chaining values are the next level's parent blocks, laid end to end.
    unsigned char cvs[BatchChunks * 32];
    compress::blake3().active()(data, chunks, blake3::BlocksPerChunk, counter, 0, cvs);
    for (; chunks > 1; chunks /= 2)
        compress::blake3().active()(cvs, chunks / 2, 1, 0, blake3::Parent, cvs);
    std::memcpy(out, cvs, 32);
}

// An output not yet compressed: the root takes it with the root flag, anything else as a
// chaining value.
struct Output
{
    uint32_t cv[8];
    unsigned char block[64];
    uint32_t length;
    uint64_t counter;
    uint32_t flags;

    void chainingValue(unsigned char out[32]) const
    {
        uint32_t words[16];
        blake3::compress(cv, block, length, counter, flags, words);
        for (int i = 0; i < 8; ++i)
            bytes::storeLE32(out + 4 * i, words[i]);
    }
};

Output parentOutput(const unsigned char left[32], const unsigned char right[32])
{
    Output o;
    std::memcpy(o.cv, blake3::IV, sizeof o.cv);
    std::memcpy(o.block, left, 32);
    std::memcpy(o.block + 32, right, 32);
    o.length = 64;
    o.counter = 0;
    o.flags = blake3::Parent;
    return o;
}

} // namespace

void blake3::compress(const uint32_t cv[8], const unsigned char block[64], uint32_t length,
                      uint64_t counter, uint32_t flags, uint32_t out[16])
{
    uint32_t m[16];
    for (int i = 0; i < 16; ++i)
        m[i] = bytes::loadLE32(block + 4 * i);
    uint32_t v0 = cv[0], v1 = cv[1], v2 = cv[2], v3 = cv[3];
    uint32_t v4 = cv[4], v5 = cv[5], v6 = cv[6], v7 = cv[7];
    uint32_t v8 = IV[0], v9 = IV[1], v10 = IV[2], v11 = IV[3];
    uint32_t v12 = uint32_t(counter), v13 = uint32_t(counter >> 32), v14 = length, v15 = flags;
    for (const auto &s : Schedule) {
        G(v0, v4, v8, v12, m[s[0]], m[s[1]])
        G(v1, v5, v9, v13, m[s[2]], m[s[3]])
        G(v2, v6, v10, v14, m[s[4]], m[s[5]])
        G(v3, v7, v11, v15, m[s[6]], m[s[7]])
        G(v0, v5, v10, v15, m[s[8]], m[s[9]])
        G(v1, v6, v11, v12, m[s[10]], m[s[11]])
        G(v2, v7, v8, v13, m[s[12]], m[s[13]])
        G(v3, v4, v9, v14, m[s[14]], m[s[15]])
    }
    out[0] = v0 ^ v8;
    out[1] = v1 ^ v9;
    out[2] = v2 ^ v10;
    out[3] = v3 ^ v11;
    out[4] = v4 ^ v12;
    out[5] = v5 ^ v13;
    out[6] = v6 ^ v14;
    out[7] = v7 ^ v15;
    out[8] = v8 ^ cv[0];
    out[9] = v9 ^ cv[1];
    out[10] = v10 ^ cv[2];
    out[11] = v11 ^ cv[3];
    out[12] = v12 ^ cv[4];
    out[13] = v13 ^ cv[5];
    out[14] = v14 ^ cv[6];
    out[15] = v15 ^ cv[7];
}

#undef G

void blake3::hashOne(const unsigned char *data, size_t blocks, uint64_t counter, uint32_t flags,
                     unsigned char out[32])
{
    uint32_t cv[16];
    std::memcpy(cv, IV, sizeof IV);
    const bool parent = flags & Parent;
    for (size_t b = 0; b < blocks; ++b, data += BlockLength) {
        uint32_t blockFlags = flags;
        if (!parent && b == 0)
            blockFlags |= ChunkStart;
        if (!parent && b + 1 == blocks)
            blockFlags |= ChunkEnd;
        compress(cv, data, BlockLength, counter, blockFlags, cv);
    }
    for (int i = 0; i < 8; ++i)
        bytes::storeLE32(out + 4 * i, cv[i]);
}

void compress::blake3Portable(const unsigned char *data, size_t count, size_t blocks,
                              uint64_t counter, uint32_t flags, unsigned char *out)
{
    const bool parent = flags & blake3::Parent;
    for (size_t i = 0; i < count; ++i)
        blake3::hashOne(data + i * blocks * blake3::BlockLength, blocks,
                        parent ? 0 : counter + i, flags, out + 32 * i);
}

Blake3Digest::Blake3Digest()
    : chunkCv{blake3::IV[0], blake3::IV[1], blake3::IV[2], blake3::IV[3],
              blake3::IV[4], blake3::IV[5], blake3::IV[6], blake3::IV[7]}
    , chunkCounter(0)
    , blockLength(0)
    , blocksDone(0)
    , stackSize(0)
{
}

size_t Blake3Digest::chunkLength() const
{
    return size_t(blocksDone) * blake3::BlockLength + blockLength;
}

void Blake3Digest::compressChunkBlock(const unsigned char *input)
{
    uint32_t words[16];
    blake3::compress(chunkCv, input, blake3::BlockLength, chunkCounter,
                     blocksDone == 0 ? blake3::ChunkStart : 0, words);
    std::memcpy(chunkCv, words, sizeof chunkCv);
    ++blocksDone;
}

// Takes at most what is left of the chunk in progress.
void Blake3Digest::chunkUpdate(const unsigned char *input, size_t length)
{
    while (length) {
        if (blockLength == blake3::BlockLength) {
            compressChunkBlock(block);
            blockLength = 0;
        }
        if (blockLength == 0 && length > blake3::BlockLength) {
            compressChunkBlock(input);
            input += blake3::BlockLength;
            length -= blake3::BlockLength;
            continue;
        }
        const size_t take = std::min(size_t(blake3::BlockLength - blockLength), length);
        std::memcpy(block + blockLength, input, take);
        blockLength += uint32_t(take);
        input += take;
        length -= take;
    }
}

// Merges the values that complete subtrees: of the first `chunks` chunks, as many stay as
// that number has bits set. Only merges known not to make the root: more input follows.
void Blake3Digest::mergeStack(uint64_t chunks)
{
    while (stackSize > uint32_t(__builtin_popcountll(chunks))) {
        parentOutput(stack[stackSize - 2], stack[stackSize - 1])
            .chainingValue(stack[stackSize - 2]);
        --stackSize;
    }
}

void Blake3Digest::pushChainingValue(const unsigned char cv[32], uint64_t counter)
{
    mergeStack(counter);
    std::memcpy(stack[stackSize++], cv, 32);
}

void Blake3Digest::update(const void *data, size_t length)
{
    const auto *input = static_cast<const unsigned char *>(data);
    while (length) {
        const size_t inChunk = chunkLength();
        if (inChunk == blake3::ChunkLength) {
            unsigned char cv[32];
            Output o;
            std::memcpy(o.cv, chunkCv, sizeof o.cv);
            std::memcpy(o.block, block, sizeof o.block);
            o.length = blockLength;
            o.counter = chunkCounter;
            o.flags = (blocksDone == 0 ? blake3::ChunkStart : 0) | blake3::ChunkEnd;
            o.chainingValue(cv);
            pushChainingValue(cv, chunkCounter);
            std::memcpy(chunkCv, blake3::IV, sizeof chunkCv);
            ++chunkCounter;
            blockLength = 0;
            blocksDone = 0;
            continue;
        }
        if (inChunk > 0 || length <= blake3::ChunkLength) {
            const size_t take = std::min(blake3::ChunkLength - inChunk, length);
            chunkUpdate(input, take);
            input += take;
            length -= take;
            continue;
        }
        // Whole chunks with more input after them: the largest subtree that starts here,
        // a power of two of chunks at a multiple of its own size.
        size_t chunks = size_t(1) << (63 - __builtin_clzll(length / blake3::ChunkLength));
        while (chunkCounter & (chunks - 1))
            chunks /= 2;
        if (chunks == 1) {
            unsigned char cv[32];
            compress::blake3().active()(input, 1, blake3::BlocksPerChunk, chunkCounter, 0, cv);
            pushChainingValue(cv, chunkCounter);
            ++chunkCounter;
        } else {
            unsigned char halves[64];
            pieceHalves(input, chunks, chunkCounter, halves);
            addPiece(halves, chunks);
        }
        input += chunks * blake3::ChunkLength;
        length -= chunks * blake3::ChunkLength;
    }
}

void Blake3Digest::pieceHalves(const unsigned char *data, uint64_t chunks, uint64_t counter,
                               unsigned char halves[64])
{
    subtreeCv(data, size_t(chunks / 2), counter, halves);
    subtreeCv(data + chunks / 2 * blake3::ChunkLength, size_t(chunks / 2), counter + chunks / 2,
              halves + 32);
}

// The halves go on the stack, not the piece's root: the piece may be the whole tree, whose
// root is compressed with other flags.
void Blake3Digest::addPiece(const unsigned char halves[64], uint64_t chunks)
{
    pushChainingValue(halves, chunkCounter);
    pushChainingValue(halves + 32, chunkCounter + chunks / 2);
    chunkCounter += chunks;
}

void Blake3Digest::final(unsigned char digest[32])
{
    Output o;
    if (chunkLength() > 0)
        mergeStack(chunkCounter);
    uint32_t remaining = stackSize;
    if (stackSize == 0 || chunkLength() > 0) {
        std::memcpy(o.cv, chunkCv, sizeof o.cv);
        std::memset(o.block, 0, sizeof o.block);
        std::memcpy(o.block, block, blockLength);
        o.length = blockLength;
        o.counter = chunkCounter;
        o.flags = (blocksDone == 0 ? blake3::ChunkStart : 0) | blake3::ChunkEnd;
    } else {
        // The input ended with a subtree whose halves are the top two values.
        o = parentOutput(stack[stackSize - 2], stack[stackSize - 1]);
        remaining -= 2;
    }
    while (remaining > 0) {
        unsigned char cv[32];
        o.chainingValue(cv);
        o = parentOutput(stack[--remaining], cv);
    }
    uint32_t words[16];
    blake3::compress(o.cv, o.block, o.length, o.counter, o.flags | blake3::Root, words);
    for (int i = 0; i < 8; ++i)
        bytes::storeLE32(digest + 4 * i, words[i]);
}
