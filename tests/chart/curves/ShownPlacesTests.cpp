// The one pass that gathers the places of the markers that show (ShownPlaces.h)
// against the passes it stands for: the values mapped onto pixels (MapOnto),
// each tested against the ranges (both values finite numbers, each within
// both ends) and its place against the region (64 bits), one value at a time.
// Every count of values up to a few fours past a whole number of them, from
// every start within a four, values past the ranges, exactly at their ends
// and just inside and outside them, pixels at halves, infinite values and
// values that are not numbers, a region narrower and wider than the mapping
// of the ranges; and the ranges whose ends take the full rule, and lanes
// narrower than AVX2's, which the pass leaves to the others. The drawing's copy hands
// its tail's runs to the pass only while its entries are all mapped and read
// and share a plain shape's style, and the region holds a pixel.
#include "CurveTestSupport.h"
#include "EveryWidth.h"

#include "chart/curves/PixelMapping.h"
#include "chart/curves/PointMirror.h"
#include "chart/curves/ShownPlaces.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace shown_places_tests {

namespace {

constexpr Double kInf = std::numeric_limits<Double>::infinity();
constexpr Double kNaN = std::numeric_limits<Double>::quiet_NaN();

struct Gathered {
    std::vector<Integer> lefts, tops;
};

// The passes the one pass stands for, one value at a time.
Gathered Expected(const ShownPlaces& s, const std::vector<Double>& xs, const std::vector<Double>& ys)
{
    const Integer n = Integer(xs.size());
    std::vector<Integer> lefts(xs.size()), tops(xs.size());
    MapOnto(xs.data(), n, s.hFrom, s.hScale, false, s.hOrigin, lefts.data(), VectorLanes::One);
    MapOnto(ys.data(), n, s.vFrom, s.vScale, true, s.vOrigin, tops.data(), VectorLanes::One);
    Gathered g;
    for (std::size_t k = 0; k < xs.size(); ++k) {
        const Double x = xs[k], y = ys[k];
        const bool in = IsFinite(x) && IsFinite(y) && s.hMin <= x && x <= s.hMax && s.vMin <= y && y <= s.vMax;
        if (in && s.low <= lefts[k] && lefts[k] <= s.high && s.top <= tops[k] && tops[k] <= s.foot) {
            g.lefts.push_back(lefts[k]);
            g.tops.push_back(tops[k]);
        }
    }
    return g;
}

// Values that sweep across the ranges (0 … 200 by 0 … 100) and past them,
// with ends, infinities and values that are not numbers among them.
void Values(std::size_t n, std::vector<Double>& xs, std::vector<Double>& ys)
{
    xs.clear();
    ys.clear();
    std::uint32_t noise = 777u;
    for (std::size_t k = 0; k < n; ++k) {
        noise = noise * 1103515245u + 12345u;
        Double x = -20.0 + Double((noise >> 8) % 24000u) / 100.0;
        Double y = -10.0 + Double((noise >> 4) % 12000u) / 100.0;
        // Quarters: pixels at halves.
        if (k % 5 == 1) x = Double(Integer(x * 4.0)) / 4.0;
        if (k % 3 == 2) y = Double(Integer(y * 4.0)) / 4.0;
        if (k % 7 == 3) x = 0.0;
        if (k % 11 == 4) y = 100.0;
        if (k % 13 == 5) x = 200.0;
        if (k % 17 == 6) y = 0.0;
        if (k % 19 == 7) x = kNaN;
        if (k % 23 == 8) y = kInf;
        if (k % 29 == 9) x = -kInf;
        if (k % 31 == 10) y = kNaN;
        // Just outside and just inside the ends.
        if (k % 37 == 11) x = Below(0.0);
        if (k % 41 == 12) y = Above(100.0);
        if (k % 43 == 13) x = Below(200.0);
        if (k % 47 == 14) y = Above(0.0);
        xs.push_back(x);
        ys.push_back(y);
    }
}

TEST(ShownPlaces, GathersWhatMappingTestingAndTakingGive)
{
    if (!HasFourLanes()) GTEST_SKIP() << "the pass leaves every run to the others without AVX2";
    struct Region {
        const char* name;
        Int64 low, high, top, foot;
    };
    // The ranges map onto columns 10 … 410 and rows 5 … 205.
    const Region regions[] = {{"the ranges' own", 10, 410, 5, 205},
                              {"narrower", 60, 300, 40, 150},
                              {"wider", -30, 500, -8, 260},
                              {"a single pixel", 110, 110, 105, 105}};
    std::vector<Double> xs, ys;
    for (const Region& region : regions) {
        std::vector<std::size_t> counts;
        for (std::size_t n = 0; n < 20; ++n) counts.push_back(n);
        for (const std::size_t n : {1021u, 1022u, 1023u, 1024u}) counts.push_back(n);
        for (const std::size_t n : counts)
            for (const std::size_t start : {0u, 1u, 2u, 3u}) {
                SCOPED_TRACE(std::string(region.name) + ", " + std::to_string(n) + " values from " +
                             std::to_string(start));
                const ShownPlaces s{0.0,   2.0,        10,          100.0,      2.0,        5,   0.0, 200.0, 0.0,
                                    100.0, region.low, region.high, region.top, region.foot};
                Values(start + n, xs, ys);
                xs.erase(xs.begin(), xs.begin() + std::ptrdiff_t(start));
                ys.erase(ys.begin(), ys.begin() + std::ptrdiff_t(start));
                const Gathered want = Expected(s, xs, ys);
                // (Unaligned: the values one past an aligned start.)
                std::vector<Double> xsFrom(n + 1), ysFrom(n + 1);
                std::copy(xs.begin(), xs.end(), xsFrom.begin() + 1);
                std::copy(ys.begin(), ys.end(), ysFrom.begin() + 1);
                std::vector<Integer> lefts(n), tops(n);
                const std::size_t count = s.Gather(xsFrom.data() + 1, ysFrom.data() + 1, n, lefts.data(), tops.data());
                ASSERT_EQ(count, want.lefts.size());
                lefts.resize(count);
                tops.resize(count);
                EXPECT_EQ(lefts, want.lefts);
                EXPECT_EQ(tops, want.tops);
                // Narrower lanes leave the run to the others.
                for (const VectorLanes lanes : {VectorLanes::Two, VectorLanes::One})
                    EXPECT_EQ(s.Gather(xs.data(), ys.data(), n, lefts.data(), tops.data(), lanes),
                              ShownPlaces::kCannotTell);
            }
    }
    // The proof that the cases decide something: some places are taken and
    // some are not in each way.
    Values(1024, xs, ys);
    const ShownPlaces narrow{0.0, 2.0, 10, 100.0, 2.0, 5, 0.0, 200.0, 0.0, 100.0, 60, 300, 40, 150};
    EXPECT_GT(Expected(narrow, xs, ys).lefts.size(), 100u);
    EXPECT_LT(Expected(narrow, xs, ys).lefts.size(), 600u);
}

TEST(ShownPlaces, LeavesRangesWhoseEndsTakeTheFullRuleToTheOthers)
{
    struct Ranges {
        const char* name;
        Double hMin, hMax, vMin, vMax, hScale;
    };
    const Ranges cases[] = {{"from minus infinity", -kInf, 200.0, 0.0, 100.0, 0.0},
                            {"to infinity", 0.0, 200.0, 0.0, kInf, 2.0},
                            {"from minus infinity, vertical", 0.0, 200.0, -kInf, 100.0, 2.0},
                            {"an end that is not a number", 0.0, kNaN, 0.0, 100.0, 2.0},
                            {"an end past the Integer range", 0.0, 2e9, 0.0, 100.0, 2.0}};
    std::vector<Double> xs, ys;
    Values(64, xs, ys);
    for (const Ranges& r : cases) {
        SCOPED_TRACE(r.name);
        const ShownPlaces s{r.hMin, r.hScale, 10, r.vMax, 2.0, 5, r.hMin, r.hMax, r.vMin, r.vMax, 10, 410, 5, 205};
        std::vector<Integer> lefts(64, 7), tops(64, 7);
        EXPECT_EQ(s.Gather(xs.data(), ys.data(), 64, lefts.data(), tops.data()), ShownPlaces::kCannotTell);
        EXPECT_EQ(lefts, std::vector<Integer>(64, 7));
    }
}

// Which way the copy's runs take: the places of the shown markers, or the
// entries' places and codes.
struct Taken {
    std::size_t shownRuns = 0, visitedRuns = 0, shownPlaces = 0;
    std::vector<Integer> visitedLefts;
};

Taken RunsOf(const PointMirror& m, const std::vector<Double>& xs, const std::vector<Double>& ys, Int64 high = 410,
             Int64 foot = 205)
{
    Taken taken;
    m.MarkerRuns(
        xs.data(), ys.data(), 10, high, 5, foot,
        [&](std::size_t, std::size_t n, const Integer* lefts, const Integer*, const std::uint32_t*) {
            ++taken.visitedRuns;
            taken.visitedLefts.insert(taken.visitedLefts.end(), lefts, lefts + n);
            return true;
        },
        [&](std::size_t, std::size_t, const PlainMarkers::Style&, const Integer*, const Integer*, std::size_t count) {
            ++taken.shownRuns;
            taken.shownPlaces += count;
        });
    return taken;
}

TEST(ShownPlaces, TheCopyHandsOnlyAMappedReadTailOfOneStyleToThePass)
{
    if (!HasFourLanes()) GTEST_SKIP() << "the pass leaves every run to the others without AVX2";
    const std::size_t n = 1500;  // two runs
    std::vector<Double> xs(n), ys(n);
    for (std::size_t k = 0; k < n; ++k) {
        xs[k] = Double(k % 200);
        ys[k] = Double(k % 100);
    }
    // Every point appended at (3, 4), then mapped as the pass is given it and
    // its markers read.
    const auto tail = [&](bool mapped, bool read, std::uint32_t base, bool style) {
        PointMirror m;
        m.markRanges = {0.0, 200.0, 0.0, 100.0};
        if (style) m.styles.push_back(PlainMarkers::Style{});
        // (Not read: the markers of the last few points only.)
        for (std::size_t k = 0; k < n - 10; ++k) EXPECT_TRUE(m.AppendToTail(3, 4));
        m.TailRead(base);
        for (std::size_t k = n - 10; k < n; ++k) EXPECT_TRUE(m.AppendToTail(3, 4));
        if (mapped) m.TailMapped(0.0, 2.0, 10, 100.0, 2.0, 5);
        if (read) m.TailRead(base);
        return m;
    };
    const Taken shown = RunsOf(tail(true, true, PointMirror::kFirstStyle, true), xs, ys);
    EXPECT_EQ(shown.shownRuns, 2u);
    EXPECT_EQ(shown.visitedRuns, 0u);
    EXPECT_EQ(shown.shownPlaces, n);
    struct Case {
        const char* name;
        bool mapped, read;
        std::uint32_t base;
        bool style;
        Int64 high, foot;
    };
    for (const Case c : {Case{"not mapped", false, true, PointMirror::kFirstStyle, true, 410, 205},
                         Case{"not read", true, false, PointMirror::kFirstStyle, true, 410, 205},
                         Case{"their own drawings", true, true, PointMirror::kOwnDrawing, true, 410, 205},
                         Case{"no marker", true, true, PointMirror::kNothing, true, 410, 205},
                         Case{"a style not in the table", true, true, PointMirror::kFirstStyle, false, 410, 205},
                         Case{"a region of no columns", true, true, PointMirror::kFirstStyle, true, 9, 205},
                         Case{"a region of no rows", true, true, PointMirror::kFirstStyle, true, 410, 4}}) {
        SCOPED_TRACE(c.name);
        const Taken taken = RunsOf(tail(c.mapped, c.read, c.base, c.style), xs, ys, c.high, c.foot);
        EXPECT_EQ(taken.shownRuns, 0u);
        EXPECT_EQ(taken.visitedRuns, 2u);
        // (Not mapped: every place the one the points were appended at.)
        if (!c.mapped) {
            EXPECT_EQ(taken.visitedLefts, std::vector<Integer>(n, 3));
        }
    }
}

}  // namespace

}  // namespace shown_places_tests
