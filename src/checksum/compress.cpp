#include "compress.h"

#include "cpufeatures.h"
#include "x86paths.h"

#include <atomic>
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

template<typename Function>
Function choose(PathList<Function> paths, const char *request)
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
    Function fastest = paths.first->function;
    for (const auto &path : paths) {
        if (path.supported())
            fastest = path.function;
    }
    return fastest;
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
    return choose(md5Paths(), request);
}

Sha1Function sha1For(const char *request)
{
    return choose(sha1Paths(), request);
}

Sha256Function sha256For(const char *request)
{
    return choose(sha256Paths(), request);
}

Sha512Function sha512For(const char *request)
{
    return choose(sha512Paths(), request);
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
