/*
 * Keeps, for six hash algorithms, a table of interchangeable block functions and hands out one
 * PathChoice for each. A row joins a function to its name, the processor check it depends on and
 * that need in words. An accessor builds its PathChoice on the first call and returns the same
 * object afterwards, so select() acts on the very objects that later callers ask for active().
 */
#include "compress.h"

#include "blake3.h"
#include "cpufeatures.h"
#include "x86paths.h"

namespace compress {

namespace {

// Gives the portable rows a check of the same form as the others. It holds everywhere, so no table
// is without a row that can run.
bool anyProcessor()
{
    return true;
}

#if KESTRUNE_X86_64_PATHS
// For the rows that need AVX2 and BMI besides AVX-512; md5Avx512 does not and is checked with
// cpu::hasAvx512Vl alone.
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

const Path<Blake2bFunction> blake2bTable[] = {
    {"portable", blake2bPortable, anyProcessor, ""},
#if KESTRUNE_X86_64_PATHS
    {"avx2", blake2bAvx2, cpu::hasAvx2Bmi, "AVX2, BMI1 and BMI2"},
    {"avx512", blake2bAvx512, avx512AndBmi, "AVX2, BMI1, BMI2 and AVX-512 F and VL"},
#endif
};

const Path<Blake3Function> blake3Table[] = {
    {"portable", blake3Portable, anyProcessor, ""},
#if KESTRUNE_X86_64_PATHS
    {"sse41", blake3Sse41, cpu::hasSse41, "SSE4.1"},
    {"avx2", blake3Avx2, cpu::hasAvx2Bmi, "AVX2, BMI1 and BMI2"},
    {"avx512", blake3Avx512, avx512AndBmi, "AVX2, BMI1, BMI2 and AVX-512 F and VL"},
#endif
};

// Only the time matters, so the state starts at zero and the result is dropped. 4096 bytes, for
// example, make 32 blocks.
void blake2bTrial(Blake2bFunction function, const unsigned char *sample, std::size_t bytes)
{
    std::uint64_t state[8] = {};
    std::uint64_t count[2] = {};
    // last must be false here, since true allows a single block only.
    function(state, count, sample, bytes / 128, false);
}

// The sample as parent nodes of one block each: enough inputs to fill the widest path's
// lanes several times, where as four chunks it would fill none.
void blake3Trial(Blake3Function function, const unsigned char *sample, std::size_t bytes)
{
    // A 64-byte parent yields a 32-byte value, so half the sample's size suffices while bytes is
    // at most SampleBytes.
    unsigned char out[SampleBytes / 2];
    function(sample, bytes / 64, 1, 0, blake3::Parent, out);
}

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
    // SHA-512 has 64-bit state words and 128-byte blocks, so the trial's parameters differ from
    // the three above.
    static PathChoice<Sha512Function> choice(sha512Table, blockTrial<std::uint64_t, 128>);
    return choice;
}

PathChoice<Blake2bFunction> &blake2b()
{
    static PathChoice<Blake2bFunction> choice(blake2bTable, blake2bTrial);
    return choice;
}

PathChoice<Blake3Function> &blake3()
{
    static PathChoice<Blake3Function> choice(blake3Table, blake3Trial);
    return choice;
}

// One request meets six different tables: "ssse3" names a path of SHA-1 alone, "shani" one of
// SHA-1 and SHA-256.
void select(const char *request)
{
    md5().select(request);
    sha1().select(request);
    sha256().select(request);
    sha512().select(request);
    blake2b().select(request);
    blake3().select(request);
}

} // namespace compress
