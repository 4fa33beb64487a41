#pragma once

// The x86-64 fast paths are built with GCC or Clang (MinGW included), which let single
// functions use instructions the rest of the program may not assume.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define KESTRUNE_X86_64_PATHS 1
#else
#define KESTRUNE_X86_64_PATHS 0
#endif

// What this processor and its operating system run, asked once and kept.
namespace cpu {

bool hasSsse3();
bool hasSse41();
// AVX2 with BMI1 and BMI2.
bool hasAvx2Bmi();
// AVX-512 Foundation with Vector Length (EVEX on xmm and ymm registers).
bool hasAvx512Vl();
// The SHA extensions (sha1rnds4, sha256rnds2 and their schedule helpers) with SSE4.1.
bool hasShaNi();

} // namespace cpu
