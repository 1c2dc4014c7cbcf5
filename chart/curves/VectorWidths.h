#pragma once
// The vector widths the curves' loops over many values take, chosen in one
// place: two doubles at a time where the build targets SSE2 (every x86-64
// build), and, where ORVEX_AVX2 is defined (x86-64 with gcc or clang), four
// doubles or eight 32-bit integers at a time in functions compiled for AVX2
// (__attribute__((target("avx2")))), called only where the processor has it.
// Every path gives the same results; a loop narrower than the widest is asked
// for with VectorLanes.
#include "chart/curves/VectorLanes.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define ORVEX_AVX2 1
#endif

// Whether a loop takes four doubles (eight integers) at a time: the widest
// asked for, and the processor has AVX2.
inline bool FourLanes(VectorLanes lanes) noexcept
{
#if defined(ORVEX_AVX2)
    return lanes == VectorLanes::Widest && __builtin_cpu_supports("avx2");
#else
    (void)lanes;
    return false;
#endif
}

// Whether a loop takes two doubles at a time: the build targets SSE2 and more
// than one lane is asked for.
inline bool TwoLanes(VectorLanes lanes) noexcept
{
#if defined(__SSE2__)
    return lanes != VectorLanes::One;
#else
    (void)lanes;
    return false;
#endif
}
