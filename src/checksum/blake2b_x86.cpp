#include "x86paths.h"

#if KESTRUNE_X86_64_PATHS

#include "blake2b.h"

#include <immintrin.h>

#include <cstring>

// BLAKE2b with the sixteen working words as four rows of a ymm register each: a column
// step is the four G functions side by side, and rotating the lanes of three rows turns
// the diagonals into columns for the second step (RFC 7693, 3.2). Memory order and lane
// order agree on little-endian x86, so the message words need no byte swap.

#define BLAKE2B_ROWS_FUNCTION blake2bAvx2
#define BLAKE2B_ROWS_NAMESPACE rowsAvx2
#define BLAKE2B_ROWS_TARGET "avx2"
#define BLAKE2B_ROWS_AVX512 0
#include "blake2b_rows.inc"

#define BLAKE2B_ROWS_FUNCTION blake2bAvx512
#define BLAKE2B_ROWS_NAMESPACE rowsAvx512
#define BLAKE2B_ROWS_TARGET "avx2,avx512f,avx512vl"
#define BLAKE2B_ROWS_AVX512 1
#include "blake2b_rows.inc"

#endif
