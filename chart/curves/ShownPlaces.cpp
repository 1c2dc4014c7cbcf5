// The places of the markers that show (ShownPlaces.h).
#include "chart/curves/ShownPlaces.h"
#include "chart/curves/PixelRounding.h"
#include "chart/curves/VectorWidths.h"

#include "platform/VectorUnits.h"

#include <algorithm>
#include <array>

namespace {

#if defined(ORVEX_AVX2)
// For each set of four lanes taken (bit k: lane k), the lanes taken first, in
// order: a permutation that packs them at the front.
constexpr std::array<std::array<std::int32_t, 4>, 16> kPackTaken = [] {
    std::array<std::array<std::int32_t, 4>, 16> table{};
    for (int bits = 0; bits < 16; ++bits) {
        int at = 0;
        for (int lane = 0; lane < 4; ++lane)
            if (bits & (1 << lane)) table[std::size_t(bits)][std::size_t(at++)] = lane;
        while (at < 4) table[std::size_t(bits)][std::size_t(at++)] = 0;
    }
    return table;
}();

// Gather four points at a time; returns the entry it stopped at and the
// count gathered in `taken`. Every value within the ranges has an ordinary
// pixel (the caller has checked the ranges' ends), and only those values'
// pixels are used. The region's offsets are taken in 32 bits, unsigned, as
// the markers' pass's eight-at-a-time test takes them.
__attribute__((target("avx2"))) std::size_t GatherFours(const ShownPlaces& s, const Double* xs, const Double* ys,
                                                        std::size_t n, std::int32_t low, std::uint32_t columns,
                                                        std::int32_t top, std::uint32_t rows, Integer* lefts,
                                                        Integer* tops, std::size_t& taken) noexcept
{
    const __m256d hFrom = _mm256_set1_pd(s.hFrom), hScale = _mm256_set1_pd(s.hScale);
    const __m256d hOrigin = _mm256_set1_pd(Double(s.hOrigin));
    const __m256d vFrom = _mm256_set1_pd(s.vFrom), vScale = _mm256_set1_pd(s.vScale);
    const __m256d vOrigin = _mm256_set1_pd(Double(s.vOrigin));
    const __m256d hMin = _mm256_set1_pd(s.hMin), hMax = _mm256_set1_pd(s.hMax);
    const __m256d vMin = _mm256_set1_pd(s.vMin), vMax = _mm256_set1_pd(s.vMax);
    const __m256i lows = _mm256_setr_epi32(0, 2, 4, 6, 0, 2, 4, 6);
    const __m128i vLow = _mm_set1_epi32(low), vTop = _mm_set1_epi32(top);
    const __m128i vColumns = _mm_set1_epi32(std::int32_t(columns)), vRows = _mm_set1_epi32(std::int32_t(rows));
    std::size_t g = 0, k = 0;
    for (; k + 4 <= n; k += 4) {
        const __m256d x = _mm256_loadu_pd(xs + k), y = _mm256_loadu_pd(ys + k);
        const __m256d px = _mm256_add_pd(hOrigin, _mm256_mul_pd(_mm256_sub_pd(x, hFrom), hScale));
        const __m256d py = _mm256_add_pd(vOrigin, _mm256_mul_pd(_mm256_sub_pd(vFrom, y), vScale));
        // Within the ranges (whose ends are finite): so also finite numbers.
        const __m256d inY = _mm256_and_pd(_mm256_cmp_pd(vMin, y, _CMP_LE_OQ), _mm256_cmp_pd(y, vMax, _CMP_LE_OQ));
        const __m256d inX = _mm256_and_pd(_mm256_cmp_pd(hMin, x, _CMP_LE_OQ), _mm256_cmp_pd(x, hMax, _CMP_LE_OQ));
        const __m256d in = _mm256_and_pd(inY, inX);
        const __m128i l = OrdinaryPixelsOfFour(px), t = OrdinaryPixelsOfFour(py);
        const __m128i in32 = _mm256_castsi256_si128(_mm256_permutevar8x32_epi32(_mm256_castpd_si256(in), lows));
        const __m128i dl = _mm_sub_epi32(l, vLow), dt = _mm_sub_epi32(t, vTop);
        const __m128i take = _mm_and_si128(in32, _mm_and_si128(_mm_cmpeq_epi32(_mm_min_epu32(dl, vColumns), dl),
                                                                _mm_cmpeq_epi32(_mm_min_epu32(dt, vRows), dt)));
        const int bits = _mm_movemask_ps(_mm_castsi128_ps(take));
        const __m128i pack =
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(kPackTaken[std::size_t(bits)].data()));
        // (g <= k: the four stored fit within the n entries' room.)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(lefts + g),
                         _mm_castps_si128(_mm_permutevar_ps(_mm_castsi128_ps(l), pack)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(tops + g),
                         _mm_castps_si128(_mm_permutevar_ps(_mm_castsi128_ps(t), pack)));
        g += std::size_t(__builtin_popcount(unsigned(bits)));
    }
    taken = g;
    return k;
}
#endif

}  // namespace

std::size_t ShownPlaces::Gather(const Double* xs, const Double* ys, std::size_t n, Integer* lefts, Integer* tops,
                                VectorLanes lanes) const noexcept
{
#if defined(ORVEX_AVX2)
    if (!FourLanes(lanes)) return kCannotTell;
    SettleVectorUnits();
    // The region in 32 bits as the markers' pass narrows it: the far sides cut
    // to the largest Integer, which changes no Integer place's test.
    constexpr Int64 kMost = std::numeric_limits<Integer>::max();
    const std::uint64_t columns = std::uint64_t(high - low), rows = std::uint64_t(foot - top);
    const std::uint64_t narrowColumns = std::min<std::uint64_t>(columns, std::uint64_t(kMost - low));
    const std::uint64_t narrowRows = std::min<std::uint64_t>(rows, std::uint64_t(kMost - top));
    // The pixel of a value grows (or shrinks) with the value, step by step
    // (each rounded operation keeps the order), so those of the values
    // within the ranges lie between those of the ranges' ends: when these
    // lie well within the Integer range, every one within the ranges is an
    // ordinary pixel (and the ends are finite numbers).
    const auto well = [](Double p) { return p > -1073741824.0 && p < 1073741824.0; };
    if (!(well(Double(hOrigin) + (hMin - hFrom) * hScale) && well(Double(hOrigin) + (hMax - hFrom) * hScale) &&
          well(Double(vOrigin) + (vFrom - vMin) * vScale) && well(Double(vOrigin) + (vFrom - vMax) * vScale)))
        return kCannotTell;
    std::size_t g = 0;
    std::size_t k = GatherFours(*this, xs, ys, n, std::int32_t(low), std::uint32_t(narrowColumns), std::int32_t(top),
                                std::uint32_t(narrowRows), lefts, tops, g);
    for (; k < n; ++k) {
        const Double x = xs[k], y = ys[k];
        if (!(vMin <= y && y <= vMax && hMin <= x && x <= hMax)) continue;
        const Integer left = OrdinaryPixel(Double(hOrigin) + (x - hFrom) * hScale);
        const Integer topEdge = OrdinaryPixel(Double(vOrigin) + (vFrom - y) * vScale);
        if (std::uint64_t(Int64(left) - low) > columns || std::uint64_t(Int64(topEdge) - top) > rows) continue;
        lefts[g] = left;
        tops[g] = topEdge;
        ++g;
    }
    return g;
#else
    (void)xs, (void)ys, (void)n, (void)lefts, (void)tops, (void)lanes;
    return kCannotTell;
#endif
}
