// The curve's data extremes and its mapping onto its axes: auto-sized axes grow
// to the data, the axes' scales follow the chart's plot region, and every point
// moves to the pixel position of its value.
#include "chart/curves/cCurve.h"

#include "chart/curves/PointMirror.h"

#include "chart/control/cOrvex.h"
#include "chart/text/cAxis.h"

#include "platform/BackgroundTask.h"
#include "platform/Messages.h"
#include "platform/VectorUnits.h"
#include "platform/Numeric.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <utility>
#include <limits>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define ORVEX_FOUR_WIDE 1
#endif

namespace {

// Pixels per data unit for a side of `pixels` showing the range from `low` to
// `high`; 0 for an empty range, for ends that are not finite numbers and for a
// result that is not one. Ends so far apart that their difference overflows
// (−1e308 to 1e308) still give their finite scale.
Double ScaleFor(Integer pixels, Double high, Double low) noexcept
{
    if (!IsFinite(high) || !IsFinite(low) || high == low) return 0.0;
    const Double range = high - low;
    const Double scale = IsFinite(range) ? Double(pixels) / range : (Double(pixels) * 0.5) / (high * 0.5 - low * 0.5);
    return IsFinite(scale) ? scale : 0.0;
}

// The pixel at `offset` from `origin`. No offset (also one that is not a number,
// such as an infinite value on an empty range) is the origin itself; an
// infinite offset is the farthest pixel on its side.
Integer PixelAt(Integer origin, Double offset) noexcept
{
    if (offset == 0.0 || offset != offset) return origin;
    const Double p = Double(origin) + offset;
    if (!IsFinite(p)) return p > 0 ? std::numeric_limits<Integer>::max() : std::numeric_limits<Integer>::min();
    return toInt(p);
}

#if defined(ORVEX_FOUR_WIDE)
// MapOnto's ordinary loop four values at a time, on processors with AVX2 (the
// same operations on each value, so the same pixels); returns how many values
// it mapped and sets `outside` when one of them is not ordinary.
__attribute__((target("avx2"))) Integer MapFourAtATime(const Double* values, Integer n, Double from, Double scale,
                                                       bool reversed, Double o, Integer* pixels, bool& outside) noexcept
{
    const __m256d vo = _mm256_set1_pd(o), vfrom = _mm256_set1_pd(from), vscale = _mm256_set1_pd(scale);
    const __m256d low = _mm256_set1_pd(-2147483648.0), high = _mm256_set1_pd(2147483647.0);
    const __m256d half = _mm256_set1_pd(0.5), minusHalf = _mm256_set1_pd(-0.5), one = _mm256_set1_pd(1.0);
    int out = 0;
    Integer k = 0;
    for (; k + 4 <= n; k += 4) {
        const __m256d v = _mm256_loadu_pd(values + k);
        const __m256d d = reversed ? _mm256_sub_pd(vfrom, v) : _mm256_sub_pd(v, vfrom);
        const __m256d p = _mm256_add_pd(vo, _mm256_mul_pd(d, vscale));
        const __m256d ordinary = _mm256_and_pd(_mm256_cmp_pd(p, low, _CMP_GT_OQ), _mm256_cmp_pd(p, high, _CMP_LT_OQ));
        out |= _mm256_movemask_pd(ordinary) ^ 15;
        const __m256d q = _mm256_and_pd(p, ordinary);
        const __m128i t = _mm256_cvttpd_epi32(q);
        const __m256d whole = _mm256_cvtepi32_pd(t);
        const __m256d fraction = _mm256_sub_pd(q, whole);
        // +1 where the fraction is at least one half, −1 where at most minus
        // one half: the sum stays within the Integer range, exactly.
        const __m256d step = _mm256_sub_pd(_mm256_and_pd(_mm256_cmp_pd(fraction, half, _CMP_GE_OQ), one),
                                           _mm256_and_pd(_mm256_cmp_pd(fraction, minusHalf, _CMP_LE_OQ), one));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + k), _mm256_cvttpd_epi32(_mm256_add_pd(whole, step)));
    }
    outside = out != 0;
    return k;
}
#endif

// The pixels of values[0 … n − 1] from `origin` on a scale, each exactly
// PixelAt(origin, ScaledDifference(value, from, scale)) (reversed:
// ScaledDifference(from, value, scale)). The ordinary ones (a finite difference
// and a pixel within the range of an Integer) are worked out without branches, so
// the loop runs over many values at once; the others again with the full rule.
void MapOnto(const Double* values, Integer n, Double from, Double scale, bool reversed, Integer origin,
             Integer* pixels) noexcept
{
    SettleVectorUnits();
    const Double o = Double(origin);
    bool unusual = false;
    Integer k = 0;
#if defined(ORVEX_FOUR_WIDE)
    if (__builtin_cpu_supports("avx2")) k = MapFourAtATime(values, n, from, scale, reversed, o, pixels, unusual);
#endif
#if defined(__SSE2__)
    // Two values at a time, step for step the loop below.
    {
        const __m128d vo = _mm_set1_pd(o), vfrom = _mm_set1_pd(from), vscale = _mm_set1_pd(scale);
        const __m128d low = _mm_set1_pd(-2147483648.0), high = _mm_set1_pd(2147483647.0);
        const __m128d half = _mm_set1_pd(0.5), minusHalf = _mm_set1_pd(-0.5);
        int outside = 0;
        for (; k + 2 <= n; k += 2) {
            const __m128d v = _mm_loadu_pd(values + k);
            const __m128d d = reversed ? _mm_sub_pd(vfrom, v) : _mm_sub_pd(v, vfrom);
            const __m128d p = _mm_add_pd(vo, _mm_mul_pd(d, vscale));
            const __m128d ordinary = _mm_and_pd(_mm_cmpgt_pd(p, low), _mm_cmplt_pd(p, high));
            outside |= _mm_movemask_pd(ordinary) ^ 3;
            const __m128d q = _mm_and_pd(p, ordinary);
            const __m128i t = _mm_cvttpd_epi32(q);
            const __m128d fraction = _mm_sub_pd(q, _mm_cvtepi32_pd(t));
            // All ones (−1) in the low 32 bits of each half where the test holds.
            const __m128i up = _mm_shuffle_epi32(_mm_castpd_si128(_mm_cmpge_pd(fraction, half)), _MM_SHUFFLE(3, 1, 2, 0));
            const __m128i down =
                _mm_shuffle_epi32(_mm_castpd_si128(_mm_cmple_pd(fraction, minusHalf)), _MM_SHUFFLE(3, 1, 2, 0));
            _mm_storel_epi64(reinterpret_cast<__m128i*>(pixels + k), _mm_add_epi32(_mm_sub_epi32(t, up), down));
        }
        unusual = unusual || outside != 0;
    }
#endif
    for (; k < n; ++k) {
        const Double d = reversed ? from - values[k] : values[k] - from;
        const Double p = o + d * scale;
        const bool ordinary = p > -2147483648.0 && p < 2147483647.0;
        // toInt's rounding of an ordinary p; 0 stands in for the others.
        const Double q = ordinary ? p : 0.0;
        const Integer t = static_cast<Integer>(q);
        const Double fraction = q - Double(t);
        pixels[k] = t + Integer(fraction >= 0.5) - Integer(fraction <= -0.5);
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

// The greatest and least finite values of values[0 … n − 1] and how many are
// finite (extremes of ±infinity when none is).
struct FiniteSpan {
    Double max = -std::numeric_limits<Double>::infinity();
    Double min = std::numeric_limits<Double>::infinity();
    Integer count = 0;
};

FiniteSpan SpanOf(const Double* values, Integer n) noexcept
{
    SettleVectorUnits();
    FiniteSpan span;
    Integer k = 0;
#if defined(__SSE2__)
    {
        const __m128d zero = _mm_setzero_pd();
        const __m128d low = _mm_set1_pd(-std::numeric_limits<Double>::infinity());
        const __m128d high = _mm_set1_pd(std::numeric_limits<Double>::infinity());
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

// The first (last) k with values[k] == target; −1 when there is none.
Integer FirstEqual(const Double* values, Integer n, Double target) noexcept
{
    Integer k = 0;
#if defined(__SSE2__)
    const __m128d t = _mm_set1_pd(target);
    for (; k + 2 <= n; k += 2)
        if (const int bits = _mm_movemask_pd(_mm_cmpeq_pd(_mm_loadu_pd(values + k), t))) return k + ((bits & 1) ? 0 : 1);
#endif
    for (; k < n; ++k)
        if (values[k] == target) return k;
    return -1;
}

Integer LastEqual(const Double* values, Integer n, Double target) noexcept
{
    Integer k = n;
#if defined(__SSE2__)
    const __m128d t = _mm_set1_pd(target);
    for (; k - 2 >= 0; k -= 2)
        if (const int bits = _mm_movemask_pd(_mm_cmpeq_pd(_mm_loadu_pd(values + k - 2), t)))
            return k - 2 + ((bits & 2) ? 1 : 0);
#endif
    while (--k >= 0)
        if (values[k] == target) return k;
    return -1;
}

// The auto-size margin: (k − 1) × the data's range, computed so that a range
// wider than the largest Double still gives its finite margin.
Double MarginFor(Double high, Double low, Double k) noexcept
{
    const Double range = high - low;
    if (IsFinite(range) || !IsFinite(high) || !IsFinite(low)) return std::abs(range) * (k - 1.0);
    return std::abs(high * 0.5 - low * 0.5) * ((k - 1.0) * 2.0);
}

// An auto-sized end moves out to the data when the data pass it or when it is
// unset: exactly 0, or not a finite number (an end set to NaN or an infinity
// would otherwise never come back to the data).
bool EndUnset(Double end) noexcept { return end == 0.0 || !IsFinite(end); }

// Moves an auto-sized axis end to a new value. A value that overflowed goes to
// the largest finite Double of its side; one that is not a number (a margin
// factor that is not one) leaves the end where it is.
void SetAxisEnd(Double& end, Double value) noexcept
{
    value = ClampToFinite(value);
    if (IsFinite(value)) end = value;
}

}  // namespace

bool cCurve::ExtremesCurrent(Integer n) const noexcept
{
    return extremes_.valid && extremes_.revision == revision_ && extremes_.errorBars == NodesShowErrorBars &&
           extremes_.upTo >= 1 && extremes_.upTo <= n;
}

bool cCurve::ShiftExtremes(Integer n, Double removedX, Double removedY) noexcept
{
    // Without error bars each extreme is the greatest (least) finite value and
    // the last (X) or first (Y) point holding it, whatever the order of the
    // points before: a pass over points 2 … n gives what the kept fold holds,
    // one place down, unless point 1 holds an extreme. (With error bars the
    // seed's own value takes part, so the seed matters.) An invisible curve's
    // extremes are not worked out at all.
    if (!Visible || NodesShowErrorBars || extremesDebt_.owed || !ExtremesCurrent(n) || extremes_.upTo != n || n < 2)
        return false;
    ExtremesFold& f = extremes_;
    if (!f.seededX || !f.seededY) return false;
    if (f.maxXPos <= 1 || f.maxYPos <= 1 || f.minYPos <= 1) return false;
    Integer minXPos = f.minXPos - 1;
    Double minX = f.minX;
    if (f.minXPos <= 1) {
        // Point 1 holds the least X. Of finite X that never fall (a series
        // along time), the least of the rest is point 2's, held by the last
        // point with the same X (found a few steps on, or worked out later).
        if (f.minXPos != 1) return false;
        ValueCopy* copy = values_.valid && values_.Count() == n ? &values_ : nullptr;
        if (!copy || !copy->AscendingX()) return false;
        const Double* xs = copy->X();
        Integer j = 1;
        constexpr Integer kSteps = 64;
        while (j + 1 < n && xs[j + 1] == xs[1])
            if (++j > kSteps) return false;
        minX = xs[j];
        // Point j + 1 until now, one place down.
        minXPos = j;
    }
    --f.upTo;
    --f.maxXPos;
    f.minXPos = minXPos;
    f.minX = minX;
    --f.maxYPos;
    --f.minYPos;
    if (IsFinite(removedX)) --f.finiteX;
    if (IsFinite(removedY)) --f.finiteY;
    MaxXValue.Stored() = f.maxX;
    MinXValue.Stored() = f.minX;
    MaxYValue.Stored() = f.maxY;
    MinYValue.Stored() = f.minY;
    MaxXNodePos.Stored() = f.maxXPos;
    MinXNodePos.Stored() = f.minXPos;
    MaxYNodePos.Stored() = f.maxYPos;
    MinYNodePos.Stored() = f.minYPos;
    return true;
}

void cCurve::CalcMaxMinValues()
{
    try {
        // Owed extremes first (with the settings they fell due with): a pass
        // below then continues from them.
        SettleExtremes();
        if (!Visible) return;
        const Integer n = Node.UBound();
        if (n < 1) {
            MaxXNodePos = 0;
            MinXNodePos = 0;
            MaxYNodePos = 0;
            MinYNodePos = 0;
            return;
        }
        const bool bars = NodesShowErrorBars;

        // The two passes are folds over the points seeded from the first point
        // whose value is a finite number; values that are not finite (and error
        // limits that make a bound so) never decide an extreme. The state they
        // reached is kept, so while the points before upTo are unchanged the passes
        // continue after them and give exactly the full passes' results. Without
        // any finite value the extremes keep what they held and point 1 holds them.
        Integer start = 1;
        const bool resume = ExtremesCurrent(n);
        if (resume) start = extremes_.upTo + 1;
        bool seededX = resume && extremes_.seededX;
        bool seededY = resume && extremes_.seededY;
        Integer finiteX = resume ? extremes_.finiteX : 0;
        Integer finiteY = resume ? extremes_.finiteY : 0;
        extremes_.valid = false;

        if (!mayHoldNil_ && start <= n) {
            // No point is missing, so nothing can fail halfway: both passes run
            // as one over the points (each point is read once), on local copies.
            FoldBoth(start, n, bars, seededX, seededY, finiteX, finiteY);
        } else {
            // One axis's pass over points start … n, X first and then Y (a
            // missing point fails the X pass before Y is touched). X without
            // error bars takes non-strict tests (the last of equal values wins),
            // otherwise they are strict (the first wins); X's minimum is seeded
            // one above the seed point's value.
            const auto pass = [&](bool isX, bool& seeded, Integer& finite) {
                CurveResult<Double>& max = isX ? MaxXValue : MaxYValue;
                CurveResult<Double>& min = isX ? MinXValue : MinYValue;
                CurveResult<Integer>& maxPos = isX ? MaxXNodePos : MaxYNodePos;
                CurveResult<Integer>& minPos = isX ? MinXNodePos : MinYNodePos;
                if (seeded) {
                    max = isX ? extremes_.maxX : extremes_.maxY;
                    min = isX ? extremes_.minX : extremes_.minY;
                    maxPos = isX ? extremes_.maxXPos : extremes_.maxYPos;
                    minPos = isX ? extremes_.minXPos : extremes_.minYPos;
                } else {
                    maxPos = 1;
                    minPos = 1;
                }
                const bool lastWins = isX && !bars;
                for (Integer i = start; i <= n; ++i) {
                    cNode& node = *std::as_const(Node)(i);
                    if (isX) Adopt(node);
                    const Double v = isX ? node.XValue : node.YValue;
                    if (IsFinite(v)) ++finite;
                    if (!seeded) {
                        if (!IsFinite(v)) continue;
                        seeded = true;
                        max = v;
                        min = isX ? v + 1.0 : v;
                        maxPos = i;
                        minPos = i;
                    }
                    const Double upper = bars ? v + (isX ? node.XErrorUpperLimit : node.YErrorUpperLimit) : v;
                    const Double lower = bars ? v - (isX ? node.XErrorLowerLimit : node.YErrorLowerLimit) : v;
                    if (IsFinite(upper) && (lastWins ? max <= upper : max < upper)) {
                        max = upper;
                        maxPos = i;
                    }
                    if (IsFinite(lower) && (lastWins ? lower <= min : lower < min)) {
                        min = lower;
                        minPos = i;
                    }
                }
            };
            pass(true, seededX, finiteX);
            pass(false, seededY, finiteY);
        }

        extremes_ = ExtremesFold{true,        revision_,   n,           bars,        seededX,    seededY,
                                 MaxXValue,   MinXValue,   MaxYValue,   MinYValue,   MaxXNodePos, MinXNodePos,
                                 MaxYNodePos, MinYNodePos, finiteX,     finiteY};
        finite_ = FiniteCounts{true, finiteX, finiteY};
        piePercentagesCalculated = false;
    } catch (const std::exception&) {
        MsgBox(QStringLiteral("Error. Exception in cCurve::CalcMaxMinValues"));
    }
}

void cCurve::FoldBoth(Integer start, Integer n, bool bars, bool& seededX, bool& seededY, Integer& finiteX,
                      Integer& finiteY) noexcept
{
    // The X and Y passes of CalcMaxMinValues, step for step, in one loop: the
    // two folds share nothing, so interleaving them changes no result.
    SettleVectorUnits();
    Double maxX = 0.0, minX = 0.0, maxY = 0.0, minY = 0.0;
    Integer maxXPos = 1, minXPos = 1, maxYPos = 1, minYPos = 1;
    if (seededX) {
        maxX = extremes_.maxX;
        minX = extremes_.minX;
        maxXPos = extremes_.maxXPos;
        minXPos = extremes_.minXPos;
    }
    if (seededY) {
        maxY = extremes_.maxY;
        minY = extremes_.minY;
        maxYPos = extremes_.maxYPos;
        minYPos = extremes_.minYPos;
    }
    // One point's step of both folds; `node` gives the error limits.
    const auto step = [&](Integer i, Double x, Double y, const cNode* node) {
        if (IsFinite(x)) {
            ++finiteX;
            if (!seededX) {
                seededX = true;
                maxX = x;
                minX = x + 1.0;
                maxXPos = i;
                minXPos = i;
            }
        }
        if (seededX) {
            const Double upper = bars ? x + node->XErrorUpperLimit : x;
            const Double lower = bars ? x - node->XErrorLowerLimit : x;
            if (IsFinite(upper) && (bars ? maxX < upper : maxX <= upper)) {
                maxX = upper;
                maxXPos = i;
            }
            if (IsFinite(lower) && (bars ? lower < minX : lower <= minX)) {
                minX = lower;
                minXPos = i;
            }
        }
        if (IsFinite(y)) {
            ++finiteY;
            if (!seededY) {
                seededY = true;
                maxY = y;
                minY = y;
                maxYPos = i;
                minYPos = i;
            }
        }
        if (seededY) {
            const Double upper = bars ? y + node->YErrorUpperLimit : y;
            const Double lower = bars ? y - node->YErrorLowerLimit : y;
            if (IsFinite(upper) && maxY < upper) {
                maxY = upper;
                maxYPos = i;
            }
            if (IsFinite(lower) && lower < minY) {
                minY = lower;
                minYPos = i;
            }
        }
    };
    const ValueCopy* copy = Values(n);
    if (copy && !bars && start == 1 && !seededX && !seededY) {
        // A pass over all points in the copy: without error bars each extreme
        // is the greatest (least) finite value, held by the last (X) or first
        // (Y) point that has it, so the values are found first, many at a
        // time, and then the point that holds each; the value is that point's
        // own (of 0 and -0, the one the fold would keep).
        const auto axis = [n](const Double* values, bool lastHolds, Integer& finite, bool& seeded, Double& max,
                              Double& min, Integer& maxPos, Integer& minPos) {
            const FiniteSpan span = SpanOf(values, n);
            finite += span.count;
            if (span.count == 0) return;
            seeded = true;
            const auto holder = [&](Double v) { return (lastHolds ? LastEqual : FirstEqual)(values, n, v) + 1; };
            maxPos = holder(span.max);
            minPos = holder(span.min);
            max = values[maxPos - 1];
            min = values[minPos - 1];
        };
        axis(copy->X(), true, finiteX, seededX, maxX, minX, maxXPos, minXPos);
        axis(copy->Y(), false, finiteY, seededY, maxY, minY, maxYPos, minYPos);
        BackgroundTasks(std::uint64_t(n));
    } else if (copy && !bars) {
        // Every point is the curve's and its values are in the copy.
        const Double* xs = copy->X();
        const Double* ys = copy->Y();
        for (Integer i = start; i <= n; ++i) step(i, xs[i - 1], ys[i - 1], nullptr);
    } else {
        // A pass over all points makes the copy of their values (the points
        // not made yet are made first, from it).
        Materialise();
        const bool makeCopy = start == 1;
        if (makeCopy) {
            values_.Drop();
            try {
                values_.x.resize(std::size_t(n));
                values_.y.resize(std::size_t(n));
            } catch (const std::exception&) {
                values_.Drop();
            }
        }
        const bool copying = makeCopy && values_.Count() == n;
        const Ref<cNode>* nodes = std::as_const(Node).Data();
        constexpr Integer kAhead = 8;
        for (Integer i = start; i <= n; ++i) {
            if (i + kAhead <= n) __builtin_prefetch(&nodes[std::size_t(i + kAhead)].Raw()->XValue);
            cNode& node = *nodes[std::size_t(i)].Raw();
            Adopt(node);
            const Double x = node.XValue;
            const Double y = node.YValue;
            if (copying) {
                values_.x[std::size_t(i - 1)] = x;
                values_.y[std::size_t(i - 1)] = y;
            }
            step(i, x, y, &node);
        }
        values_.valid = copying;
    }
    // Without a finite value an axis's extremes keep what they held.
    if (seededX) {
        MaxXValue = maxX;
        MinXValue = minX;
    }
    MaxXNodePos = maxXPos;
    MinXNodePos = minXPos;
    if (seededY) {
        MaxYValue = maxY;
        MinYValue = minY;
    }
    MaxYNodePos = maxYPos;
    MinYNodePos = minYPos;
}

void cCurve::SyncWithAxis()
{
    if (!Visible || !BaseOX || !HorizontalAxis || !VerticalAxis) return;
    try {
        // Once per mapping, not per appended point: this reads every point's handle.
        CheckNodeStore();
        CalcMaxMinValues();
        cOrvex& chart = *BaseOX;
        cAxis& h = *HorizontalAxis;
        cAxis& v = *VerticalAxis;
        const Double k = AutoSizeAxisBufferRatio;

        // Auto-sized ends move out to the data with a margin of (k − 1) × the
        // range; an end standing at exactly 0 counts as unset and always moves.
        const Double bx = MarginFor(MaxXValue, MinXValue, k);
        if (h.AutoSizeMin && (MinXValue < h.MinValue || EndUnset(h.MinValue))) SetAxisEnd(h.MinValue, MinXValue - bx);
        if (h.AutoSizeMax && (h.MaxValue < MaxXValue || EndUnset(h.MaxValue))) SetAxisEnd(h.MaxValue, MaxXValue + bx);
        const Double by = MarginFor(MaxYValue, MinYValue, k);
        if (v.AutoSizeMin && (MinYValue < v.MinValue || EndUnset(v.MinValue))) SetAxisEnd(v.MinValue, MinYValue - by);
        if (v.AutoSizeMax && (v.MaxValue < MaxYValue || EndUnset(v.MaxValue))) SetAxisEnd(v.MaxValue, MaxYValue + by);

        // The polar axis takes k times each extreme's magnitude as its margin.
        if (PolarAxis) {
            cAxis& p = *PolarAxis;
            if (p.AutoSizeMin) SetAxisEnd(p.MinValue, MinYValue - std::abs(MinYValue * k));
            if (p.AutoSizeMax) SetAxisEnd(p.MaxValue, MaxYValue + std::abs(MaxYValue * k));
        }

        // Scales: the vertical axis spans the region's height, the horizontal one
        // its width, whatever the axes' own orientation.
        v.PixelsPerUnit = 0.0;
        h.PixelsPerUnit = 0.0;
        PolarAxis->PixelsPerUnit = 0.0;
        const cGraphObject& region = *chart.GraphRegion;
        v.PixelsPerUnit = ScaleFor(region.Height, v.MaxValue, v.MinValue);
        h.PixelsPerUnit = ScaleFor(region.Width, h.MaxValue, h.MinValue);
        PolarAxis->PixelsPerUnit = ScaleFor(PolarAxis->Height, PolarAxis->MaxValue, PolarAxis->MinValue);

        // The points. When nothing that places them has changed since the last
        // pass (values, points, the two ranges and scales, the region's corner),
        // and nothing has moved them since (their places are watched fields), they
        // already stand where this pass would put them.
        const Integer n = NodeCount();
        const bool pie = CurveType == chart.k2DPie;
        const auto mapX = [&](const cNode& node) {
            return PixelAt(region.Left, ScaledDifference(node.XValue, h.MinValue, h.PixelsPerUnit));
        };
        const auto mapY = [&](const cNode& node) {
            return PixelAt(region.Top, ScaledDifference(v.MaxValue, node.YValue, v.PixelsPerUnit));
        };
        const MappingStamp now{true,       revision_,       placeEdits_, n,
                               pie,        h.MinValue,      h.PixelsPerUnit, v.MaxValue,
                               v.PixelsPerUnit, region.Left, region.Top};
        if (!(mapping_ == now)) {
            MappingStamp placesAside = mapping_;
            placesAside.edits = now.edits;
            std::vector<const cNode*> written;
            if (!pie && placesAside == now && EditedSince(mappingEditsAt_, written)) {
                // Only some points were moved or restyled since the last pass:
                // those are put back; the others stand where it put them.
                for (const cNode* p : written) {
                    cNode& node = const_cast<cNode&>(*p);
                    node.Move(mapX(node), mapY(node));
                }
            } else {
                mapping_.valid = false;
                // The x-y drawing's copy of the points' places and range marks
                // follows the moves, when it stands for these points as they are.
                PointMirror* m = pie ? nullptr : CurrentMirror();
                if (m && m->editsAt != edits_) m = nullptr;
                const Double hMax = h.MaxValue, vMin = v.MinValue;
                // Every point may move: the log of single writes would only
                // overflow. It starts again after the pass, however it ends.
                struct LogPause {
                    cCurve& c;
                    explicit LogPause(cCurve& curve) : c(curve) { c.editLogPaused_ = true; }
                    ~LogPause()
                    {
                        c.editLogPaused_ = false;
                        c.editLog_.clear();
                        c.editLogBase_ = c.edits_;
                    }
                } pause(*this);
                // (Read only for a point whose Move does more, which the
                // points not made yet never are.)
                const Ref<cNode>* handles = Node.RawData();
                // The values come from the curve's copy while it holds them (a
                // point's own Move could write one, which drops the copy).
                const bool copied = !pie && Values(n);
                if (m && copied) {
                    // The mirror stands for these points and the copy holds their
                    // values: the places are worked out there, and written into
                    // the points when one is first read or written (PlacesDue).
                    // A point whose Move does more is moved at once.
                    link_->placesDue = false;
                    // Everything the loop reads, in locals (the points are not read).
                    const Double* xs = values_.X();
                    const Double* ys = values_.Y();
                    Integer* lefts = m->Left();
                    Integer* tops = m->Top();
                    std::uint32_t* codes = m->Code();
                    const Integer regionLeft = region.Left, regionTop = region.Top;
                    const Double hMin = h.MinValue, hScale = h.PixelsPerUnit;
                    const Double vMax = v.MaxValue, vScale = v.PixelsPerUnit;
                    // Whether some point's Move does more, and whether some point
                    // paints something.
                    // (The points appended since the last drawing come last; their
                    // markers are read, and their range marks worked out, by
                    // the next drawing.)
                    const Integer read = n - Integer(std::min<std::size_t>(m->unread, std::size_t(n)));
                    std::uint32_t anyCode = 0, anyRead = 0;
                    for (Integer k = 0; k < read; ++k) anyRead |= codes[k];
                    anyCode = anyRead;
                    for (Integer k = read; k < n; ++k) anyCode |= codes[k];
                    if (xs && ys && !(anyCode & PointMirror::kOwnMove)) {
                        // No point is moved by its own Move: the places are worked
                        // out in one pass without branches over the copy, and the
                        // rare ones off the ordinary (a value or a pixel beyond the
                        // range of an Integer, a difference that overflows) again
                        // with the full rule.
                        // Entries already mapped with the same scale (all but the
                        // points appended since, when only the other axis moved)
                        // are left as they are.
                        const auto map = [n](PointMirror::Mapped& mapped, const Double* values, Double from,
                                             Double scale, bool reversed, Integer origin, Integer* pixels) {
                            const Integer done = mapped.Same(from, scale, origin)
                                                     ? Integer(std::min<std::size_t>(mapped.upTo, std::size_t(n)))
                                                     : 0;
                            MapOnto(values + done, n - done, from, scale, reversed, origin, pixels + done);
                            mapped = PointMirror::Mapped{true, from, scale, origin, std::size_t(n)};
                        };
                        map(m->leftsMapped, xs, hMin, hScale, false, regionLeft, lefts);
                        map(m->topsMapped, ys, vMax, vScale, true, regionTop, tops);
                        if ((anyRead & ~PointMirror::kFlags) != PointMirror::kNothing) {
                            // Some point paints something: its range mark follows
                            // its values.
                            for (Integer k = 0; k < read; ++k) {
                                const std::uint32_t code = codes[k];
                                if ((code & ~PointMirror::kFlags) == PointMirror::kNothing) continue;
                                const Double x = xs[k], y = ys[k];
                                const bool inRange = !(code & PointMirror::kGap) && vMin <= y && y <= vMax &&
                                                     hMin <= x && x <= hMax;
                                codes[k] = (code & ~PointMirror::kInRange) | (inRange ? PointMirror::kInRange : 0u);
                            }
                        }
                        BackgroundTasks(std::uint64_t(n));
                    } else {
                        m->PlacesRewritten();
                        for (Integer i = 1; i <= n; ++i) {
                            const std::size_t k = std::size_t(i - 1);
                            const Double x = xs ? xs[k] : Double(handles[std::size_t(i)]->XValue);
                            const Double y = ys ? ys[k] : Double(handles[std::size_t(i)]->YValue);
                            const Integer left = PixelAt(regionLeft, ScaledDifference(x, hMin, hScale));
                            const Integer top = PixelAt(regionTop, ScaledDifference(vMax, y, vScale));
                            std::uint32_t code = codes[k];
                            if (code & PointMirror::kOwnMove) {
                                cNode& node = *handles[std::size_t(i)];
                                node.Move(left, top);
                                lefts[k] = node.Left;
                                tops[k] = node.Top;
                                // A Move that wrote a value dropped the copy
                                // (and made the points not made yet: the
                                // handles may have moved).
                                if (!values_.valid) xs = ys = nullptr;
                                handles = Node.RawData();
                            } else {
                                lefts[k] = left;
                                tops[k] = top;
                            }
                            if ((code & ~PointMirror::kFlags) != PointMirror::kNothing) {
                                const bool inRange = !(code & PointMirror::kGap) && vMin <= y && y <= vMax && hMin <= x &&
                                                     x <= hMax;
                                codes[k] = (code & ~PointMirror::kInRange) | (inRange ? PointMirror::kInRange : 0u);
                            }
                            BackgroundTask();
                        }
                    }
                    placesFrom_ = mirror_;
                    placesCount_ = n;
                    link_->placesDue = true;
                    // The points' places changed (as the moves would have told).
                    ++edits_;
                    ++placeEdits_;
                } else {
                    // Every point is moved as an object: the ones not made yet
                    // are made.
                    Materialise();
                    handles = Node.RawData();
                    // Without a copy of the values, this pass makes one: it reads
                    // every point's values anyway. It holds only while every point
                    // tells this curve of its writes.
                    bool copying = !copied && !pie;
                    if (copying) {
                        values_.Drop();
                        try {
                            values_.x.resize(std::size_t(n));
                            values_.y.resize(std::size_t(n));
                        } catch (const std::exception&) {
                            values_.Drop();
                            copying = false;
                        }
                    }
                    const NodeCurveLink* ours = link_.get();
                    if (m) m->PlacesRewritten();
                    for (Integer i = 1; i <= n; ++i) {
                        if (i + 8 <= n) {
                            if (const cNode* ahead = handles[std::size_t(i + 8)].Raw()) {
                                __builtin_prefetch(&ahead->Left);
                                if (!copied) __builtin_prefetch(&ahead->XValue);
                            }
                        }
                        cNode& node = *std::as_const(Node)(i);
                        const bool fromCopy = copied && values_.valid;
                        const Double x = fromCopy ? values_.X()[i - 1] : Double(node.XValue);
                        const Double y = fromCopy ? values_.Y()[i - 1] : Double(node.YValue);
                        // (A Move that wrote a value dropped the copy being made.)
                        copying = copying && values_.x.size() == std::size_t(n) && node.CurveLink.get() == ours;
                        if (copying) {
                            values_.x[std::size_t(i - 1)] = x;
                            values_.y[std::size_t(i - 1)] = y;
                        }
                        // A pie point's polygon is its slice, built anew by the next pie drawing.
                        if (pie) node.thePolygon = nullptr;
                        node.Move(PixelAt(region.Left, ScaledDifference(x, h.MinValue, h.PixelsPerUnit)),
                                  PixelAt(region.Top, ScaledDifference(v.MaxValue, y, v.PixelsPerUnit)));
                        if (m) {
                            const std::size_t k = std::size_t(i - 1);
                            m->Left()[k] = node.Left;
                            m->Top()[k] = node.Top;
                            std::uint32_t& code = m->Code()[k];
                            if ((code & ~PointMirror::kFlags) != PointMirror::kNothing) {
                                const bool inRange = !(code & PointMirror::kGap) && vMin <= y && y <= v.MaxValue &&
                                                     h.MinValue <= x && x <= hMax;
                                code = (code & ~PointMirror::kInRange) | (inRange ? PointMirror::kInRange : 0u);
                            }
                        }
                        BackgroundTask();
                    }
                    // A copy this pass read from stays (a Move that wrote a value
                    // dropped it); one it made holds if every point was copied.
                    if (!copied) {
                        values_.valid = copying && values_.Count() == n;
                        if (!values_.valid) values_.Drop();
                    }
                }
                if (m) {
                    m->editsAt = edits_;
                    m->hMin = h.MinValue;
                    m->hMax = h.MaxValue;
                    m->vMin = v.MinValue;
                    m->vMax = v.MaxValue;
                }
            }
            mapping_ = now;
            // The moves above are this pass's own.
            mapping_.edits = placeEdits_;
            mappingEditsAt_ = edits_;
        }

        piePercentagesCalculated = false;
        barGraphGap = -1;
    } catch (const std::exception&) {
        MsgBox(QStringLiteral("Error. Exception in cAxis::SyncWithCurve"));
    }
}
