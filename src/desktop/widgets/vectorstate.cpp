/*
 * Clears the upper halves of the AVX registers on x86-64 builds by GCC or Clang when the processor
 * has AVX; every other build does nothing.
 */
#include "widgets/vectorstate.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#endif

namespace sorvantis {

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))

namespace {

// The target attribute lets this single function use AVX without the file being built for it.
__attribute__((target("avx"))) void ZeroUpper() {
    _mm256_zeroupper();
}

} // namespace

void ClearVectorState() {
    static const bool avx = __builtin_cpu_supports("avx");
    if (avx)
        ZeroUpper();
}

#else

void ClearVectorState() {}

#endif

} // namespace sorvantis
