// Update throughput of the digests on data already in cache, once for each compression
// path this processor runs and for several update sizes; BLAKE3 on threads as well.

#include "blake2bdigest.h"
#include "blake3digest.h"
#include "blake3threads.h"
#include "compress.h"
#include "md5digest.h"
#include "sha1digest.h"
#include "sha224digest.h"
#include "sha256digest.h"
#include "sha384digest.h"
#include "sha512digest.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

const std::vector<unsigned char> &input()
{
    static const std::vector<unsigned char> data = [] {
        std::vector<unsigned char> bytes(1 << 20);
        std::uint32_t x = 0x9e3779b9;
        for (auto &b : bytes) {
            x ^= x << 13;
            x ^= x >> 17;
            x ^= x << 5;
            b = static_cast<unsigned char>(x);
        }
        return bytes;
    }();
    return data;
}

// The core clock, from a chain of dependent multiplications (three cycles each on every
// x86-64 core of the last fifteen years) timed by the steady clock: virtual machines rarely
// let a program read the cycle counters. Additions would not do: a Sapphire Rapids Xeon ran a
// chain of additions of a constant several per cycle. Zero where no such chain is written.
double coreHertz()
{
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    static const double hertz = [] {
        double best = 0;
        for (int attempt = 0; attempt < 5; ++attempt) {
            std::uint64_t x = 3, rounds = 20000000;
            const std::uint64_t multiplications = 4 * rounds;
            const auto start = std::chrono::steady_clock::now();
            __asm__ volatile("1:\n\t"
                             "imul %0, %0\n\timul %0, %0\n\timul %0, %0\n\timul %0, %0\n\t"
                             "dec %1\n\tjnz 1b"
                             : "+r"(x), "+r"(rounds)
                             :
                             : "cc");
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            best = std::max(best, 3.0 * double(multiplications) / took.count());
        }
        return best;
    }();
    return hertz;
#else
    return 0;
#endif
}

template<typename Digest>
void feed(benchmark::State &state, const char *path)
{
    compress::select(path);
    const auto chunk = static_cast<std::size_t>(state.range(0));
    const auto &data = input();
    Digest digest;
    std::size_t offset = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        if (offset + chunk > data.size())
            offset = 0;
        digest.update(data.data() + offset, static_cast<std::uint32_t>(chunk));
        offset += chunk;
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    benchmark::DoNotOptimize(&digest);
    const double bytes = double(state.iterations()) * double(chunk);
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
    if (coreHertz() > 0 && bytes > 0)
        state.counters["cycles/B"] = took.count() * coreHertz() / bytes;
}

template<typename Digest, typename Function>
void registerAll(const char *algorithm, const compress::PathChoice<Function> &choice)
{
    const Function chosen = choice.quickestPath();
    for (const auto &path : choice.paths()) {
        if (path.function == chosen)
            std::printf("%s: %s is the path taken without KESTRUNE_HASH_PATH\n",
                        algorithm, path.name);
    }
    for (const auto &path : choice.paths()) {
        if (!path.supported()) {
            std::printf("%s/%s skipped: the processor lacks %s\n", algorithm, path.name,
                        path.needs);
            continue;
        }
        const std::string name = std::string(algorithm) + "/" + path.name;
        const char *pathName = path.name;
        benchmark::RegisterBenchmark(name.c_str(), [pathName](benchmark::State &state) {
            feed<Digest>(state, pathName);
        })->Arg(64)->Arg(1024)->Arg(16384)->Arg(131072);
    }
}

// BLAKE3 of 64 MiB in memory on the given number of threads, through a positional read
// that copies as a read from the page cache does.
void blake3Threads(benchmark::State &state)
{
    compress::select(nullptr);
    const auto &data = input();
    const long long size = 64ll << 20;
    const ChecksumReadAt readAt = [&data, size](char *buffer, long long length, long long at) {
        const long long n = std::min(length, size - at);
        for (long long done = 0; done < n;) {
            const long long start = (at + done) % (long long)data.size();
            const long long part = std::min(n - done, (long long)data.size() - start);
            std::copy_n(data.data() + start, part, buffer + done);
            done += part;
        }
        return n;
    };
    unsigned char digest[32];
    for (auto _ : state) {
        blake3OnThreads(readAt, int(state.range(0)), {}, digest);
        benchmark::DoNotOptimize(digest);
    }
    state.SetBytesProcessed(state.iterations() * size);
}

} // namespace

int main(int argc, char **argv)
{
    if (coreHertz() > 0)
        std::printf("core clock %.2f GHz (timed chain of dependent multiplications)\n",
                    coreHertz() / 1e9);
    registerAll<Md5Digest>("md5", compress::md5());
    registerAll<Sha1Digest>("sha1", compress::sha1());
    registerAll<Sha256Digest>("sha256", compress::sha256());
    registerAll<Sha512Digest>("sha512", compress::sha512());
    registerAll<Sha224Digest>("sha224", compress::sha256());
    registerAll<Sha384Digest>("sha384", compress::sha512());
    registerAll<Blake2bDigest>("blake2b", compress::blake2b());
    registerAll<Blake3Digest>("blake3", compress::blake3());
    benchmark::RegisterBenchmark("blake3/threads", blake3Threads)
        ->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Arg(16)->UseRealTime();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    compress::select(nullptr);
    return 0;
}
