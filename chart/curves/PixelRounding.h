#pragma once
// The pixel of an ordinary pixel value p (the origin plus a scaled
// difference, strictly within the range of an Integer): toInt's rounding,
// half away from zero, from its whole part and its fraction. One value at a
// time; two (SSE2, where the build targets it); and four where ORVEX_AVX2 is
// defined (for functions compiled for AVX2): the same pixel every way.
// MapOnto and the markers' one pass (ShownPlaces) round with these alone.
#include "chart/curves/VectorWidths.h"

#include "platform/Types.h"

inline Integer OrdinaryPixel(Double p) noexcept
{
    const Integer t = static_cast<Integer>(p);
    const Double fraction = p - Double(t);
    return t + Integer(fraction >= 0.5) - Integer(fraction <= -0.5);
}

// The vector forms: the fraction (exact: p less its whole part) doubled
// (exact too) and cut to a whole number is +1 where the fraction is at least
// one half, −1 where it is at most minus one half, else 0; the sum stays
// within the Integer range (an ordinary p lies strictly between its ends),
// exactly. A lane that is not ordinary gives a pixel that is not to be used.
#if defined(__SSE2__)
// Two values: their pixels in the low two 32-bit lanes (the high two are 0).
inline __m128i OrdinaryPixelsOfTwo(__m128d p) noexcept
{
    const __m128i t = _mm_cvttpd_epi32(p);
    const __m128d fraction = _mm_sub_pd(p, _mm_cvtepi32_pd(t));
    return _mm_add_epi32(t, _mm_cvttpd_epi32(_mm_add_pd(fraction, fraction)));
}
#endif

#if defined(ORVEX_AVX2)
__attribute__((target("avx2"))) inline __m128i OrdinaryPixelsOfFour(__m256d p) noexcept
{
    const __m128i t = _mm256_cvttpd_epi32(p);
    const __m256d fraction = _mm256_sub_pd(p, _mm256_cvtepi32_pd(t));
    return _mm_add_epi32(t, _mm256_cvttpd_epi32(_mm256_add_pd(fraction, fraction)));
}
#endif
