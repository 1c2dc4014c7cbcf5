// The extremes of many values and their holders (ValueSpan.h).
#include "chart/curves/ValueSpan.h"
#include "chart/curves/VectorWidths.h"

#include "platform/Numeric.h"
#include "platform/VectorUnits.h"

#include <algorithm>
#include <limits>

namespace {

constexpr Double kInfinity = std::numeric_limits<Double>::infinity();

// The values are taken a block at a time: a block's extremes are found many
// values at a time, and its holders are looked for only in the block whose
// extreme is the greatest (least).
constexpr Integer kBlock = 1024;

// The greatest and least finite values of values[0 … n − 1] and how many are
// finite (extremes of ±infinity when none is).
struct FiniteSpan {
    Double max = -kInfinity;
    Double min = kInfinity;
    Integer count = 0;
};

// Any values: each value tested, the ones that are not finite masked out;
// two at a time where `two`, then one at a time.
FiniteSpan MaskedSpan(const Double* values, Integer n, bool two) noexcept
{
    FiniteSpan span;
    Integer k = 0;
#if defined(__SSE2__)
    if (two) {
        const __m128d zero = _mm_setzero_pd();
        const __m128d low = _mm_set1_pd(-kInfinity);
        const __m128d high = _mm_set1_pd(kInfinity);
        __m128d mx = low, mn = high;
        Integer count = 0;
        for (; k + 2 <= n; k += 2) {
            const __m128d v = _mm_loadu_pd(values + k);
            // v − v is 0 for a finite value and not a number otherwise.
            const __m128d finite = _mm_cmpeq_pd(_mm_sub_pd(v, v), zero);
            const int bits = _mm_movemask_pd(finite);
            count += (bits & 1) + (bits >> 1);
            mx = _mm_max_pd(mx, _mm_or_pd(_mm_and_pd(finite, v), _mm_andnot_pd(finite, low)));
            mn = _mm_min_pd(mn, _mm_or_pd(_mm_and_pd(finite, v), _mm_andnot_pd(finite, high)));
        }
        alignas(16) Double a[2], b[2];
        _mm_store_pd(a, mx);
        _mm_store_pd(b, mn);
        span.max = std::max(a[0], a[1]);
        span.min = std::min(b[0], b[1]);
        span.count = count;
    }
#else
    (void)two;
#endif
    for (; k < n; ++k) {
        const Double v = values[k];
        if (!IsFinite(v)) continue;
        ++span.count;
        if (span.max < v) span.max = v;
        if (v < span.min) span.min = v;
    }
    return span;
}

// The extremes of values[0 … n − 1] when every one is a finite number: False,
// with max and min undecided, when one is not. (No value is tested on its own:
// v − v is +0, all bits clear, for a finite value and not a number otherwise,
// so the bits of all of them together are clear exactly when all are finite.
// A rounding mode that makes it −0 only sends the block to the masked pass.)
// Two values a lane where `two`, then one at a time.
bool AllFiniteSpanTwo(const Double* values, Integer n, bool two, Double& max, Double& min) noexcept
{
    Integer k = 0;
    bool finite = true;
    max = -kInfinity;
    min = kInfinity;
#if defined(__SSE2__)
    if (two) {
        __m128d mx0 = _mm_set1_pd(-kInfinity), mx1 = mx0;
        __m128d mn0 = _mm_set1_pd(kInfinity), mn1 = mn0;
        __m128d bits = _mm_setzero_pd();
        for (; k + 4 <= n; k += 4) {
            const __m128d a = _mm_loadu_pd(values + k), b = _mm_loadu_pd(values + k + 2);
            bits = _mm_or_pd(bits, _mm_or_pd(_mm_sub_pd(a, a), _mm_sub_pd(b, b)));
            mx0 = _mm_max_pd(mx0, a);
            mx1 = _mm_max_pd(mx1, b);
            mn0 = _mm_min_pd(mn0, a);
            mn1 = _mm_min_pd(mn1, b);
        }
        const __m128i clear = _mm_cmpeq_epi8(_mm_castpd_si128(bits), _mm_setzero_si128());
        finite = _mm_movemask_epi8(clear) == 0xFFFF;
        alignas(16) Double a[2], b[2];
        _mm_store_pd(a, _mm_max_pd(mx0, mx1));
        _mm_store_pd(b, _mm_min_pd(mn0, mn1));
        max = std::max(a[0], a[1]);
        min = std::min(b[0], b[1]);
    }
#else
    (void)two;
#endif
    for (; k < n; ++k) {
        const Double v = values[k];
        finite = finite && IsFinite(v);
        if (max < v) max = v;
        if (v < min) min = v;
    }
    return finite;
}

#if defined(ORVEX_AVX2)
// AllFiniteSpanTwo four values a lane, on processors with AVX2.
__attribute__((target("avx2"))) bool AllFiniteSpanFour(const Double* values, Integer n, Double& max,
                                                       Double& min) noexcept
{
    Integer k = 0;
    __m256d mx0 = _mm256_set1_pd(-kInfinity), mx1 = mx0;
    __m256d mn0 = _mm256_set1_pd(kInfinity), mn1 = mn0;
    __m256d bits = _mm256_setzero_pd();
    for (; k + 8 <= n; k += 8) {
        const __m256d a = _mm256_loadu_pd(values + k), b = _mm256_loadu_pd(values + k + 4);
        bits = _mm256_or_pd(bits, _mm256_or_pd(_mm256_sub_pd(a, a), _mm256_sub_pd(b, b)));
        mx0 = _mm256_max_pd(mx0, a);
        mx1 = _mm256_max_pd(mx1, b);
        mn0 = _mm256_min_pd(mn0, a);
        mn1 = _mm256_min_pd(mn1, b);
    }
    const __m256i whole = _mm256_castpd_si256(bits);
    bool finite = _mm256_testz_si256(whole, whole) != 0;
    alignas(32) Double a[4], b[4];
    _mm256_store_pd(a, _mm256_max_pd(mx0, mx1));
    _mm256_store_pd(b, _mm256_min_pd(mn0, mn1));
    max = std::max(std::max(a[0], a[1]), std::max(a[2], a[3]));
    min = std::min(std::min(b[0], b[1]), std::min(b[2], b[3]));
    for (; k < n; ++k) {
        const Double v = values[k];
        finite = finite && IsFinite(v);
        if (max < v) max = v;
        if (v < min) min = v;
    }
    return finite;
}
#endif

// The first (last) k with values[k] == target; −1 when there is none. Two
// at a time where `two`, then one at a time.
Integer FirstEqual(const Double* values, Integer n, Double target, bool two) noexcept
{
    Integer k = 0;
#if defined(__SSE2__)
    const __m128d t = _mm_set1_pd(target);
    if (two)
        for (; k + 2 <= n; k += 2)
            if (const int bits = _mm_movemask_pd(_mm_cmpeq_pd(_mm_loadu_pd(values + k), t)))
                return k + ((bits & 1) ? 0 : 1);
#else
    (void)two;
#endif
    for (; k < n; ++k)
        if (values[k] == target) return k;
    return -1;
}

Integer LastEqual(const Double* values, Integer n, Double target, bool two) noexcept
{
    Integer k = n;
#if defined(__SSE2__)
    const __m128d t = _mm_set1_pd(target);
    if (two)
        for (; k - 2 >= 0; k -= 2)
            if (const int bits = _mm_movemask_pd(_mm_cmpeq_pd(_mm_loadu_pd(values + k - 2), t)))
                return k - 2 + ((bits & 2) ? 1 : 0);
#else
    (void)two;
#endif
    while (--k >= 0)
        if (values[k] == target) return k;
    return -1;
}

}  // namespace

HeldSpan SpanOfValues(const Double* values, Integer n, SpanTies ties, VectorLanes lanes) noexcept
{
    SettleVectorUnits();
    HeldSpan result;
    if (n <= 0) return result;
    const bool four = FourLanes(lanes), two = TwoLanes(lanes);
    const Integer blocks = (n + kBlock - 1) / kBlock;
    // The extremes so far and the first (last) block whose own extreme equals
    // each: a fold over the blocks with the values' rule for ties.
    const bool last = ties == SpanTies::Last;
    Double max = -kInfinity, min = kInfinity;
    Integer maxBlock = -1, minBlock = -1;
    for (Integer b = 0; b < blocks; ++b) {
        const Double* const first = values + b * kBlock;
        const Integer size = std::min(kBlock, n - b * kBlock);
        Double high = -kInfinity, low = kInfinity;
        Integer count = size;
#if defined(ORVEX_AVX2)
        const bool allFinite =
            four ? AllFiniteSpanFour(first, size, high, low) : AllFiniteSpanTwo(first, size, two, high, low);
#else
        (void)four;
        const bool allFinite = AllFiniteSpanTwo(first, size, two, high, low);
#endif
        if (!allFinite) {
            const FiniteSpan span = MaskedSpan(first, size, two);
            high = span.max;
            low = span.min;
            count = span.count;
        }
        if (count == 0) continue;
        result.count += count;
        if (maxBlock < 0 || (last ? max <= high : max < high)) {
            max = high;
            maxBlock = b;
        }
        if (minBlock < 0 || (last ? low <= min : low < min)) {
            min = low;
            minBlock = b;
        }
    }
    if (result.count == 0) return result;
    // The holder of an extreme is the first (last) value equal to it in its block.
    const auto holder = [&](Integer b, Double target) {
        const Double* const first = values + b * kBlock;
        const Integer size = std::min(kBlock, n - b * kBlock);
        return b * kBlock + (last ? LastEqual : FirstEqual)(first, size, target, two);
    };
    result.maxAt = holder(maxBlock, max);
    result.minAt = holder(minBlock, min);
    result.max = values[result.maxAt];
    result.min = values[result.minAt];
    return result;
}

HeldSpan SpanOfAscending(const Double* values, Integer n, SpanTies ties) noexcept
{
    HeldSpan result;
    if (n <= 0) return result;
    result.count = n;
    // The values equal to the first are a run at the start, those equal to
    // the last a run at the end.
    if (ties == SpanTies::First) {
        result.minAt = 0;
        Integer k = n - 1;
        while (k > 0 && values[k - 1] == values[n - 1]) --k;
        result.maxAt = k;
    } else {
        result.maxAt = n - 1;
        Integer k = 0;
        while (k + 1 < n && values[k + 1] == values[0]) ++k;
        result.minAt = k;
    }
    result.max = values[result.maxAt];
    result.min = values[result.minAt];
    return result;
}
