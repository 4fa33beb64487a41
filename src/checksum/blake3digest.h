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

    // For pieces hashed on other threads: the chaining values of the two halves of a piece
    // of `chunks` whole chunks, a power of two and at least 2, that starts at chunk
    // `counter`, a multiple of chunks. Not its root: the piece may be the whole input.
    static void pieceHalves(const unsigned char *data, std::uint64_t chunks,
                            std::uint64_t counter, unsigned char halves[64]);
    // Takes such a piece as the next `chunks` chunks; the input so far must be a multiple
    // of the piece's size.
    void addPiece(const unsigned char halves[64], std::uint64_t chunks);
    // Where the next piece starts: the number of chunks taken so far.
    std::uint64_t chunksTaken() const { return chunkCounter; }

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
