// The markers' pass over a run of the drawing copy's entries (MarkersPass.h).
#include "chart/curves/MarkersPass.h"
#include "chart/curves/PointMirror.h"
#include "chart/curves/VectorWidths.h"

#include <algorithm>
#include <cassert>
#include <limits>

namespace {

// The entries from 0 of a run that a markers' pass takes for its batch (their
// code less the flags that do not matter is `wanted`, their place within the
// region's columns low + [0, columns] and rows top + [0, rows]), eight at a
// time while all eight are taken, at most `room`: their places are copied to
// toLefts and toTops, and their count returned (a multiple of eight; 0 on a
// processor without AVX2, or with `lanes` narrower than the widest). Each
// entry is taken exactly as the pass's own test takes it.
#if defined(ORVEX_AVX2)
__attribute__((target("avx2"))) std::size_t TakenEightsWide(const Integer* lefts, const Integer* tops,
                                                            const std::uint32_t* codes, std::size_t room,
                                                            std::uint32_t matters, std::uint32_t wanted,
                                                            std::int32_t low, std::uint32_t columns, std::int32_t top,
                                                            std::uint32_t rows, Integer* toLefts,
                                                            Integer* toTops) noexcept
{
    const __m256i vMatters = _mm256_set1_epi32(std::int32_t(matters)), vWanted = _mm256_set1_epi32(std::int32_t(wanted));
    const __m256i vLow = _mm256_set1_epi32(low), vTop = _mm256_set1_epi32(top);
    const __m256i vColumns = _mm256_set1_epi32(std::int32_t(columns)), vRows = _mm256_set1_epi32(std::int32_t(rows));
    std::size_t k = 0;
    for (; k + 8 <= room; k += 8) {
        const __m256i c = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(codes + k));
        const __m256i l = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(lefts + k));
        const __m256i t = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(tops + k));
        // An offset from the corner is at most the side, unsigned, exactly
        // when its unsigned minimum with the side is itself. (Both in 32
        // bits: the caller has checked that the region's values fit.)
        const __m256i dl = _mm256_sub_epi32(l, vLow), dt = _mm256_sub_epi32(t, vTop);
        const __m256i take =
            _mm256_and_si256(_mm256_cmpeq_epi32(_mm256_and_si256(c, vMatters), vWanted),
                             _mm256_and_si256(_mm256_cmpeq_epi32(_mm256_min_epu32(dl, vColumns), dl),
                                              _mm256_cmpeq_epi32(_mm256_min_epu32(dt, vRows), dt)));
        if (_mm256_movemask_epi8(take) != -1) break;
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(toLefts + k), l);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(toTops + k), t);
    }
    return k;
}
#endif

std::size_t TakenEights(const Integer* lefts, const Integer* tops, const std::uint32_t* codes, std::size_t room,
                        std::uint32_t matters, std::uint32_t wanted, Int64 low, std::uint64_t columns, Int64 top,
                        std::uint64_t rows, Integer* toLefts, Integer* toTops, VectorLanes lanes) noexcept
{
#if defined(ORVEX_AVX2)
    // The offsets from the corner are worked out in 32 bits. The corner is an
    // Integer (the plot region's); the far sides are cut to the largest
    // Integer, which changes no Integer place's test. An Integer place less
    // the corner, taken unsigned in 32 bits, is then at most the side exactly
    // when the place lies between them.
    constexpr Int64 kMost = std::numeric_limits<Integer>::max();
    assert(low >= std::numeric_limits<Integer>::min() && low <= kMost && top >= std::numeric_limits<Integer>::min() &&
           top <= kMost);
    const std::uint64_t narrowColumns = std::min<std::uint64_t>(columns, std::uint64_t(kMost - low));
    const std::uint64_t narrowRows = std::min<std::uint64_t>(rows, std::uint64_t(kMost - top));
    if (room >= 8 && FourLanes(lanes))
        return TakenEightsWide(lefts, tops, codes, room, matters, wanted, std::int32_t(low),
                               std::uint32_t(narrowColumns), std::int32_t(top), std::uint32_t(narrowRows), toLefts,
                               toTops);
#else
    (void)lefts, (void)tops, (void)codes, (void)room, (void)matters, (void)wanted, (void)low, (void)columns,
        (void)top, (void)rows, (void)toLefts, (void)toTops, (void)lanes;
#endif
    return 0;
}

}  // namespace

void MarkEntries(const MarkFrame& frame, const std::vector<PlainMarkers::Style>& styles, std::size_t first,
                 std::size_t count, const Integer* lefts, const Integer* tops, const std::uint32_t* codes,
                 PlainMarkers& decide, MarkerSteps& steps, VectorLanes lanes)
{
    // A place lies within the region when its offsets from the region's
    // corner are at most its width and height (unsigned: a place before the
    // corner has a huge one). A region with no room holds no place.
    if (frame.high < frame.low || frame.foot < frame.top) return;
    const std::uint64_t columns = std::uint64_t(frame.high - frame.low), rows = std::uint64_t(frame.foot - frame.top);
    const Int64 low = frame.low, top = frame.top;
    // (Every place gathered lies within it.)
    const PlainMarkers::Within region{frame.low, frame.high, frame.top, frame.foot};
    constexpr std::uint32_t kFlags = PointMirror::kFlags, kNothing = PointMirror::kNothing;
    // Whether the entry's marker shows, if it has one: its values within the
    // ranges, its place within the region. (Worked out whole, without
    // branches: the loop below runs it for every point.)
    const auto shows = [&](std::size_t k) {
        return ((codes[k] & PointMirror::kInRange) != 0) & (std::uint64_t(Int64(lefts[k]) - low) <= columns) &
               (std::uint64_t(Int64(tops[k]) - top) <= rows);
    };
    Integer batchLefts[PointMirror::kRun], batchTops[PointMirror::kRun];
    std::size_t k = 0;
    while (k < count) {
        // The entries that show nothing (all of them once a pan has moved
        // the points off the region) are passed over in a loop of their own.
        while (k < count && !(((codes[k] & ~kFlags) != kNothing) & shows(k))) ++k;
        if (k == count) break;
        const std::uint32_t code = codes[k] & ~kFlags;
        if (code == PointMirror::kOwnDrawing) {
            steps.AddPoint(Integer(first + k) + 1);
            decide.Forget();
            ++k;
            continue;
        }
        // The run of this style: up to the next entry that shows another
        // marker (or its own drawing).
        const PlainMarkers::Style& style = styles[code - PointMirror::kFirstStyle];
        // An entry of this style within the ranges: its code less the flags
        // that do not matter here.
        constexpr std::uint32_t kMatters = ~kFlags | PointMirror::kInRange;
        const std::uint32_t wanted = code | PointMirror::kInRange;
        std::size_t gathered = 0;
        for (; k < count; ++k) {
            // Eight entries at a time while all are taken (as the steps
            // below take each); then one step.
            const std::size_t eights =
                TakenEights(lefts + k, tops + k, codes + k, std::min(count - k, PointMirror::kRun - gathered),
                            kMatters, wanted, low, columns, top, rows, batchLefts + gathered, batchTops + gathered,
                            lanes);
            k += eights;
            gathered += eights;
            if (gathered == PointMirror::kRun) {
                decide.DrawStyledMany(style, batchLefts, batchTops, gathered, &region);
                gathered = 0;
            }
            if (k == count) break;
            const Integer left = lefts[k], topEdge = tops[k];
            const bool take = ((codes[k] & kMatters) == wanted) & (std::uint64_t(Int64(left) - low) <= columns) &
                              (std::uint64_t(Int64(topEdge) - top) <= rows);
            batchLefts[gathered] = left;
            batchTops[gathered] = topEdge;
            if (!take && (codes[k] & ~kFlags) != kNothing && shows(k)) break;
            gathered += take ? 1 : 0;
            if (gathered == PointMirror::kRun) {
                decide.DrawStyledMany(style, batchLefts, batchTops, gathered, &region);
                gathered = 0;
            }
        }
        decide.DrawStyledMany(style, batchLefts, batchTops, gathered, &region);
    }
}

