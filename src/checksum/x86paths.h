#pragma once

#include "cpufeatures.h"

#include <cstddef>
#include <cstdint>

// The x86-64 paths. Call one only when its check in cpufeatures.h says yes.
namespace compress {

#if KESTRUNE_X86_64_PATHS
// AVX-512 VL: one stream in xmm registers, each round function one instruction.
void md5Avx512(std::uint32_t state[4], const unsigned char *data, std::size_t blocks);
// SSSE3: the message schedule four words at a time, the rounds scalar.
void sha1Ssse3(std::uint32_t state[5], const unsigned char *data, std::size_t blocks);
// AVX2, BMI1 and BMI2: the schedule of two blocks at a time, the rounds scalar with rorx.
void sha1Avx2(std::uint32_t state[5], const unsigned char *data, std::size_t blocks);
// As sha1Avx2, the schedule with AVX-512 VL rotates and three-way exclusive ors.
void sha1Avx512(std::uint32_t state[5], const unsigned char *data, std::size_t blocks);
// The SHA extensions: sha1rnds4, sha1nexte, sha1msg1 and sha1msg2.
void sha1Shani(std::uint32_t state[5], const unsigned char *data, std::size_t blocks);
// AVX2, BMI1 and BMI2: the schedule of two blocks at a time, the rounds scalar with rorx.
void sha256Avx2(std::uint32_t state[8], const unsigned char *data, std::size_t blocks);
// The SHA extensions: sha256rnds2, sha256msg1 and sha256msg2.
void sha256Shani(std::uint32_t state[8], const unsigned char *data, std::size_t blocks);
// AVX2, BMI1 and BMI2: the schedule of two blocks at a time, the rounds scalar with rorx.
void sha512Avx2(std::uint64_t state[8], const unsigned char *data, std::size_t blocks);
// As sha512Avx2, the schedule with AVX-512 VL rotates and three-way exclusive ors.
void sha512Avx512(std::uint64_t state[8], const unsigned char *data, std::size_t blocks);
#endif

} // namespace compress
