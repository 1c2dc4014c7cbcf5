#pragma once
// The pixel of an ordinary pixel value p (the origin plus a scaled
// difference, strictly within the range of an Integer): toInt's rounding,
// half away from zero, from its whole part and its fraction. One value at a
// time, and, where ORVEX_AVX2 is defined, four (for functions compiled for
// AVX2): the same pixel either way. MapOnto and the markers' one pass
// (ShownPlaces) both round with these.
#include "chart/curves/VectorWidths.h"

#include "platform/Types.h"

inline Integer OrdinaryPixel(Double p) noexcept
{
    const Integer t = static_cast<Integer>(p);
    const Double fraction = p - Double(t);
    return t + Integer(fraction >= 0.5) - Integer(fraction <= -0.5);
}

#if defined(ORVEX_AVX2)
// The fraction (exact: p less its whole part) doubled (exact too) and cut to
// a whole number is +1 where the fraction is at least one half, −1 where it
// is at most minus one half, else 0; the sum stays within the Integer range
// (an ordinary p lies strictly between its ends), exactly. A lane that is not
// ordinary gives a pixel that is not to be used.
__attribute__((target("avx2"))) inline __m128i OrdinaryPixelsOfFour(__m256d p) noexcept
{
    const __m128i t = _mm256_cvttpd_epi32(p);
    const __m256d fraction = _mm256_sub_pd(p, _mm256_cvtepi32_pd(t));
    return _mm_add_epi32(t, _mm256_cvttpd_epi32(_mm256_add_pd(fraction, fraction)));
}
#endif
