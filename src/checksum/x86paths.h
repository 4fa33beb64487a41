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
// AVX2: the sixteen working words as four rows of a ymm register, one G per lane.
void blake2bAvx2(std::uint64_t state[8], std::uint64_t count[2], const unsigned char *data,
                 std::size_t blocks, bool last);
// As blake2bAvx2, rotating with AVX-512 VL's vprorq.
void blake2bAvx512(std::uint64_t state[8], std::uint64_t count[2], const unsigned char *data,
                   std::size_t blocks, bool last);
// SSE4.1: four inputs at a time, one per lane.
void blake3Sse41(const unsigned char *data, std::size_t count, std::size_t blocks,
                 std::uint64_t counter, std::uint32_t flags, unsigned char *out);
// AVX2: eight inputs at a time, then as blake3Sse41.
void blake3Avx2(const unsigned char *data, std::size_t count, std::size_t blocks,
                std::uint64_t counter, std::uint32_t flags, unsigned char *out);
// AVX-512 F: sixteen inputs at a time, then as blake3Avx2.
void blake3Avx512(const unsigned char *data, std::size_t count, std::size_t blocks,
                  std::uint64_t counter, std::uint32_t flags, unsigned char *out);
#endif

} // namespace compress
