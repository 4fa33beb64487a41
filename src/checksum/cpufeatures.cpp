#include "cpufeatures.h"

namespace cpu {

#if KESTRUNE_X86_64_PATHS

#include <cpuid.h>

namespace {

// cpuid leaf 7, ebx bit 29: not every compiler's __builtin_cpu_supports knows "sha". The
// instructions use only xmm registers, which every x86-64 system saves.
bool cpuHasSha()
{
    unsigned eax, ebx, ecx, edx;
    return __get_cpuid_count(7, 0, &eax, &ebx, &ecx, &edx) && (ebx >> 29 & 1);
}

struct Features
{
    bool ssse3;
    bool sse41;
    bool avx2Bmi;
    bool avx512Vl;
    bool shaNi;
};

// The compiler's run-time library reads cpuid and also checks that the operating system
// saves the wider registers (XCR0) before it reports AVX2 or AVX-512.
Features detect()
{
    __builtin_cpu_init();
    Features f;
    f.ssse3 = __builtin_cpu_supports("ssse3");
    f.sse41 = __builtin_cpu_supports("sse4.1");
    f.avx2Bmi = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi")
        && __builtin_cpu_supports("bmi2");
    f.avx512Vl = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512vl");
    f.shaNi = cpuHasSha() && __builtin_cpu_supports("sse4.1");
    return f;
}

const Features &features()
{
    static const Features f = detect();
    return f;
}

} // namespace

bool hasSsse3()
{
    return features().ssse3;
}

bool hasSse41()
{
    return features().sse41;
}

bool hasAvx2Bmi()
{
    return features().avx2Bmi;
}

bool hasAvx512Vl()
{
    return features().avx512Vl;
}

bool hasShaNi()
{
    return features().shaNi;
}

#else

bool hasSsse3()
{
    return false;
}

bool hasSse41()
{
    return false;
}

bool hasAvx2Bmi()
{
    return false;
}

bool hasAvx512Vl()
{
    return false;
}

bool hasShaNi()
{
    return false;
}

#endif

} // namespace cpu
