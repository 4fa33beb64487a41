#pragma once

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

// One implementation of a compression function. All give the same results; they differ in
// speed and in the instructions they need.
template<typename Function>
struct Path
{
    const char *name;
    Function function;
    bool (*supported)();
    // What the processor must have, for messages; empty when any will do.
    const char *needs;
};

template<typename Function>
struct PathList
{
    const Path<Function> *first;
    std::size_t count;

    const Path<Function> *begin() const { return first; }
    const Path<Function> *end() const { return first + count; }
};

// Every path built into this program, the portable one first, the one expected fastest last.
PathList<Md5Function> md5Paths();
PathList<Sha1Function> sha1Paths();
PathList<Sha256Function> sha256Paths();
PathList<Sha512Function> sha512Paths();

// Without a request, SHA-1 and SHA-2 take the last path of their list that the processor
// runs. MD5 times its paths once, on first use, and takes the quickest: its rounds are one
// chain of dependent steps, and its avx512 path runs that chain in vector registers, where
// a rotate takes one cycle on some processors and two on others, which makes it slower
// there than the portable path. The other vector paths work beside scalar rounds.

// The path to take, given how long each one took on the same work (negative for a path
// not timed). Within TieMargin of the quickest counts as a tie, which the later path (the
// one expected faster) wins; nothing timed gives the first.
std::size_t quickest(const double *seconds, std::size_t count);
constexpr double TieMargin = 0.01;

// Names the paths to use, as a comma-separated list: each algorithm takes the first named
// path it has and the processor runs, else its default. "portable" names every portable one.
constexpr const char PathVariable[] = "KESTRUNE_HASH_PATH";

// The path a request (the variable's form; null for none) gives on this processor.
Md5Function md5For(const char *request);
Sha1Function sha1For(const char *request);
Sha256Function sha256For(const char *request);
Sha512Function sha512For(const char *request);

// The implementation in use: chosen on first use from PathVariable.
Md5Function md5();
Sha1Function sha1();
Sha256Function sha256();
Sha512Function sha512();

// Chooses again for every algorithm, as PathVariable would. Safe while other threads hash:
// every path computes the same function, so a digest may switch paths between blocks.
void select(const char *request);

} // namespace compress
