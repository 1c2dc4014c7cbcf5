/*
 * Checks for AVX at run time, before the one function compiled for it, so other processors never
 * reach that instruction.
 */
#include "platform/VectorUnits.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>

namespace {

__attribute__((target("avx"))) void ClearUpperHalves() noexcept { _mm256_zeroupper(); }

}  // namespace

void SettleVectorUnits() noexcept
{
    if (__builtin_cpu_supports("avx")) ClearUpperHalves();
}
#else
void SettleVectorUnits() noexcept {}
#endif
