#pragma once

#include <cstddef>
#include <cstdint>

// Incremental BLAKE3 (the default hash mode, 32 bytes of output), the chunks of each
// update hashed several at a time on the vector paths.
class Blake3Digest
{
public:
    Blake3Digest();

    void update(const void *data, std::size_t length);
    // Finishes the digest and writes its 32 bytes; the context is used once.
    void final(unsigned char digest[32]);

private:
    void mergeStack(std::uint64_t chunks);
    void pushChainingValue(const unsigned char cv[32], std::uint64_t chunkCounter);
    void chunkUpdate(const unsigned char *input, std::size_t length);
    std::size_t chunkLength() const;
    void compressChunkBlock(const unsigned char *block);

    // The chunk in progress; its last block is held back until more input shows it is not
    // the chunk's last.
    std::uint32_t chunkCv[8];
    std::uint64_t chunkCounter;
    unsigned char block[64];
    std::uint32_t blockLength;
    std::uint32_t blocksDone;
    // The chaining values of the complete subtrees left of the chunk in progress, merged
    // only when the next one arrives, so that the last one left can still become the root.
    unsigned char stack[55][32];
    std::uint32_t stackSize;
};
