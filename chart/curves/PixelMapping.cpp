// Mapping data values onto pixels (PixelMapping.h).
#include "chart/curves/PixelMapping.h"
#include "chart/curves/PixelRounding.h"
#include "chart/curves/VectorWidths.h"

#include "platform/Numeric.h"
#include "platform/VectorUnits.h"

#include <limits>

Double ScaleFor(Integer pixels, Double high, Double low) noexcept
{
    if (!IsFinite(high) || !IsFinite(low) || high == low) return 0.0;
    const Double range = high - low;
    const Double scale = IsFinite(range) ? Double(pixels) / range : (Double(pixels) * 0.5) / (high * 0.5 - low * 0.5);
    return IsFinite(scale) ? scale : 0.0;
}

Integer PixelAt(Integer origin, Double offset) noexcept
{
    if (offset == 0.0 || offset != offset) return origin;
    const Double p = Double(origin) + offset;
    if (!IsFinite(p)) return p > 0 ? std::numeric_limits<Integer>::max() : std::numeric_limits<Integer>::min();
    return toInt(p);
}

namespace {

#if defined(ORVEX_AVX2)
// MapOnto's ordinary loop four values at a time, on processors with AVX2 (the
// same operations on each value, so the same pixels); returns how many values
// it mapped and sets `outside` when one of them is not ordinary.
__attribute__((target("avx2"))) Integer MapFourAtATime(const Double* values, Integer n, Double from, Double scale,
                                                       bool reversed, Double o, Integer* pixels, bool& outside) noexcept
{
    const __m256d vo = _mm256_set1_pd(o), vfrom = _mm256_set1_pd(from), vscale = _mm256_set1_pd(scale);
    const __m256d low = _mm256_set1_pd(-2147483648.0), high = _mm256_set1_pd(2147483647.0);
    int out = 0;
    Integer k = 0;
    for (; k + 4 <= n; k += 4) {
        const __m256d v = _mm256_loadu_pd(values + k);
        const __m256d d = reversed ? _mm256_sub_pd(vfrom, v) : _mm256_sub_pd(v, vfrom);
        const __m256d p = _mm256_add_pd(vo, _mm256_mul_pd(d, vscale));
        const __m256d ordinary = _mm256_and_pd(_mm256_cmp_pd(p, low, _CMP_GT_OQ), _mm256_cmp_pd(p, high, _CMP_LT_OQ));
        out |= _mm256_movemask_pd(ordinary) ^ 15;
        // (0 stands in for a value that is not ordinary.)
        const __m256d q = _mm256_and_pd(p, ordinary);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + k), OrdinaryPixelsOfFour(q));
    }
    outside = out != 0;
    return k;
}
#endif

}  // namespace

void MapOnto(const Double* values, Integer n, Double from, Double scale, bool reversed, Integer origin,
             Integer* pixels, VectorLanes lanes) noexcept
{
    SettleVectorUnits();
    const Double o = Double(origin);
    bool unusual = false;
    Integer k = 0;
#if defined(ORVEX_AVX2)
    if (FourLanes(lanes)) k = MapFourAtATime(values, n, from, scale, reversed, o, pixels, unusual);
#endif
#if defined(__SSE2__)
    // Two values at a time, step for step the loop below.
    if (TwoLanes(lanes)) {
        const __m128d vo = _mm_set1_pd(o), vfrom = _mm_set1_pd(from), vscale = _mm_set1_pd(scale);
        const __m128d low = _mm_set1_pd(-2147483648.0), high = _mm_set1_pd(2147483647.0);
        int outside = 0;
        for (; k + 2 <= n; k += 2) {
            const __m128d v = _mm_loadu_pd(values + k);
            const __m128d d = reversed ? _mm_sub_pd(vfrom, v) : _mm_sub_pd(v, vfrom);
            const __m128d p = _mm_add_pd(vo, _mm_mul_pd(d, vscale));
            const __m128d ordinary = _mm_and_pd(_mm_cmpgt_pd(p, low), _mm_cmplt_pd(p, high));
            outside |= _mm_movemask_pd(ordinary) ^ 3;
            // (0 stands in for a value that is not ordinary.)
            const __m128d q = _mm_and_pd(p, ordinary);
            _mm_storel_epi64(reinterpret_cast<__m128i*>(pixels + k), OrdinaryPixelsOfTwo(q));
        }
        unusual = unusual || outside != 0;
    }
#else
    (void)lanes;
#endif
    for (; k < n; ++k) {
        const Double d = reversed ? from - values[k] : values[k] - from;
        const Double p = o + d * scale;
        const bool ordinary = p > -2147483648.0 && p < 2147483647.0;
        // toInt's rounding of an ordinary p; 0 stands in for the others.
        pixels[k] = OrdinaryPixel(ordinary ? p : 0.0);
        unusual |= !ordinary;
    }
    if (!unusual) return;
    for (k = 0; k < n; ++k) {
        const Double d = reversed ? from - values[k] : values[k] - from;
        const Double p = o + d * scale;
        if (!(p > -2147483648.0 && p < 2147483647.0))
            pixels[k] = reversed ? PixelAt(origin, ScaledDifference(from, values[k], scale))
                                 : PixelAt(origin, ScaledDifference(values[k], from, scale));
    }
}
