#include "compress.h"

#include "cpufeatures.h"
#include "x86paths.h"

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

} // namespace

PathChoice<Md5Function> &md5()
{
    static PathChoice<Md5Function> choice(md5Table, blockTrial<std::uint32_t, 64>);
    return choice;
}

PathChoice<Sha1Function> &sha1()
{
    static PathChoice<Sha1Function> choice(sha1Table, blockTrial<std::uint32_t, 64>);
    return choice;
}

PathChoice<Sha256Function> &sha256()
{
    static PathChoice<Sha256Function> choice(sha256Table, blockTrial<std::uint32_t, 64>);
    return choice;
}

PathChoice<Sha512Function> &sha512()
{
    static PathChoice<Sha512Function> choice(sha512Table, blockTrial<std::uint64_t, 128>);
    return choice;
}

void select(const char *request)
{
    md5().select(request);
    sha1().select(request);
    sha256().select(request);
    sha512().select(request);
}

} // namespace compress
