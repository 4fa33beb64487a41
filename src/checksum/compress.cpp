#include "compress.h"

#include "cpufeatures.h"
#include "x86paths.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>

namespace compress {

namespace {

bool anyProcessor()
{
    return true;
}

#if KESTRUNE_X86_64_PATHS
bool avx512AndBmi()
{
    return cpu::hasAvx2Bmi() && cpu::hasAvx512Vl();
}
#endif

const Path<Md5Function> md5Table[] = {
    {"portable", md5Portable, anyProcessor, ""},
#if KESTRUNE_X86_64_PATHS
    {"avx512", md5Avx512, cpu::hasAvx512Vl, "AVX-512 F and VL"},
#endif
};

const Path<Sha1Function> sha1Table[] = {
    {"portable", sha1Portable, anyProcessor, ""},
#if KESTRUNE_X86_64_PATHS
    {"ssse3", sha1Ssse3, cpu::hasSsse3, "SSSE3"},
    {"avx2", sha1Avx2, cpu::hasAvx2Bmi, "AVX2, BMI1 and BMI2"},
    {"avx512", sha1Avx512, avx512AndBmi, "AVX2, BMI1, BMI2 and AVX-512 F and VL"},
    {"shani", sha1Shani, cpu::hasShaNi, "the SHA extensions and SSE4.1"},
#endif
};

const Path<Sha256Function> sha256Table[] = {
    {"portable", sha256Portable, anyProcessor, ""},
#if KESTRUNE_X86_64_PATHS
    {"avx2", sha256Avx2, cpu::hasAvx2Bmi, "AVX2, BMI1 and BMI2"},
    {"shani", sha256Shani, cpu::hasShaNi, "the SHA extensions and SSE4.1"},
#endif
};

const Path<Sha512Function> sha512Table[] = {
    {"portable", sha512Portable, anyProcessor, ""},
#if KESTRUNE_X86_64_PATHS
    {"avx2", sha512Avx2, cpu::hasAvx2Bmi, "AVX2, BMI1 and BMI2"},
    {"avx512", sha512Avx512, avx512AndBmi, "AVX2, BMI1, BMI2 and AVX-512 F and VL"},
#endif
};

// measureQuickest keeps the timings of this many paths.
constexpr std::size_t MostPaths = 8;
static_assert(sizeof md5Table / sizeof md5Table[0] <= MostPaths);

// The next name of a comma-separated list, spaces around it dropped; false at the end.
bool nextName(const char *&p, const char *&name, std::size_t &length)
{
    while (*p == ' ' || *p == ',')
        ++p;
    if (!*p)
        return false;
    name = p;
    while (*p && *p != ',')
        ++p;
    const char *stop = p;
    while (stop[-1] == ' ')
        --stop;
    length = std::size_t(stop - name);
    return true;
}

// Enough blocks that one timing lasts microseconds (over ten thousand cycles), little
// enough that timing every path costs a tenth of a millisecond or so.
constexpr std::size_t SampleBytes = 4096;
// Interleaved so that a clock that speeds up or a neighbour that starts meanwhile affects
// every path alike; the first round only warms up.
constexpr int TimingRounds = 6;

template<typename Word>
double secondsFor(void (*function)(Word *, const unsigned char *, std::size_t),
                  const unsigned char *data, std::size_t blocks)
{
    Word state[8] = {};
    const auto start = std::chrono::steady_clock::now();
    function(state, data, blocks);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    return took.count();
}

// The quickest path the processor runs, each timed on the same sample; the least of a
// path's rounds counts, so a round the system interrupted does not.
template<typename Function>
Function measureQuickest(PathList<Function> paths, std::size_t blockBytes)
{
    static const unsigned char sample[SampleBytes] = {};
    double seconds[MostPaths];
    std::size_t supported = 0;
    for (std::size_t i = 0; i < paths.count; ++i) {
        seconds[i] = paths.first[i].supported() ? 1e9 : -1;
        supported += seconds[i] > 0;
    }
    if (supported > 1) {
        for (int round = 0; round < TimingRounds; ++round) {
            for (std::size_t i = 0; i < paths.count; ++i) {
                if (seconds[i] < 0)
                    continue;
                const double s = secondsFor(paths.first[i].function, sample,
                                            SampleBytes / blockBytes);
                if (round > 0 && s < seconds[i])
                    seconds[i] = s;
            }
        }
    }
    return paths.first[quickest(seconds, paths.count)].function;
}

Md5Function measuredMd5()
{
    static const Md5Function quickestPath = measureQuickest(md5Paths(), 64);
    return quickestPath;
}

// The last path of the table the processor runs.
template<typename Function>
Function lastSupported(PathList<Function> paths)
{
    Function last = paths.first->function;
    for (const auto &path : paths) {
        if (path.supported())
            last = path.function;
    }
    return last;
}

Sha1Function lastSha1()
{
    return lastSupported(sha1Paths());
}

Sha256Function lastSha256()
{
    return lastSupported(sha256Paths());
}

Sha512Function lastSha512()
{
    return lastSupported(sha512Paths());
}

// The named path, else the algorithm's default, which may be timed: only when needed.
template<typename Function>
Function choose(PathList<Function> paths, const char *request, Function (*byDefault)())
{
    // Earlier names in the request win, so walk the request rather than the table.
    const char *name;
    std::size_t length;
    for (const char *p = request ? request : ""; nextName(p, name, length);) {
        for (const auto &path : paths) {
            if (std::strlen(path.name) == length && std::strncmp(path.name, name, length) == 0
                && path.supported())
                return path.function;
        }
    }
    return byDefault();
}

std::atomic<Md5Function> &activeMd5()
{
    static std::atomic<Md5Function> active{md5For(std::getenv(PathVariable))};
    return active;
}

std::atomic<Sha1Function> &activeSha1()
{
    static std::atomic<Sha1Function> active{sha1For(std::getenv(PathVariable))};
    return active;
}

std::atomic<Sha256Function> &activeSha256()
{
    static std::atomic<Sha256Function> active{sha256For(std::getenv(PathVariable))};
    return active;
}

std::atomic<Sha512Function> &activeSha512()
{
    static std::atomic<Sha512Function> active{sha512For(std::getenv(PathVariable))};
    return active;
}

} // namespace

std::size_t quickest(const double *seconds, std::size_t count)
{
    double least = -1;
    for (std::size_t i = 0; i < count; ++i) {
        if (seconds[i] >= 0 && (least < 0 || seconds[i] < least))
            least = seconds[i];
    }
    std::size_t chosen = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (seconds[i] >= 0 && seconds[i] <= least * (1 + TieMargin))
            chosen = i;
    }
    return chosen;
}

PathList<Md5Function> md5Paths()
{
    return {md5Table, sizeof md5Table / sizeof md5Table[0]};
}

PathList<Sha1Function> sha1Paths()
{
    return {sha1Table, sizeof sha1Table / sizeof sha1Table[0]};
}

PathList<Sha256Function> sha256Paths()
{
    return {sha256Table, sizeof sha256Table / sizeof sha256Table[0]};
}

PathList<Sha512Function> sha512Paths()
{
    return {sha512Table, sizeof sha512Table / sizeof sha512Table[0]};
}

Md5Function md5For(const char *request)
{
    return choose(md5Paths(), request, measuredMd5);
}

Sha1Function sha1For(const char *request)
{
    return choose(sha1Paths(), request, lastSha1);
}

Sha256Function sha256For(const char *request)
{
    return choose(sha256Paths(), request, lastSha256);
}

Sha512Function sha512For(const char *request)
{
    return choose(sha512Paths(), request, lastSha512);
}

Md5Function md5()
{
    return activeMd5().load(std::memory_order_relaxed);
}

Sha1Function sha1()
{
    return activeSha1().load(std::memory_order_relaxed);
}

Sha256Function sha256()
{
    return activeSha256().load(std::memory_order_relaxed);
}

Sha512Function sha512()
{
    return activeSha512().load(std::memory_order_relaxed);
}

void select(const char *request)
{
    activeMd5().store(md5For(request), std::memory_order_relaxed);
    activeSha1().store(sha1For(request), std::memory_order_relaxed);
    activeSha256().store(sha256For(request), std::memory_order_relaxed);
    activeSha512().store(sha512For(request), std::memory_order_relaxed);
}

} // namespace compress
