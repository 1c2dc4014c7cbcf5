// The markers' pass over a run of the drawing copy's entries (MarkersPass.h),
// at every width, against the pass one entry at a time: each entry whose code
// paints something, whose range mark is set and whose place lies within the
// region has its own drawing added, or its shape drawn as DrawStyled draws it,
// in order. Long runs that the widest lanes take eight at a time, broken at
// every place by an entry of another style, out of the ranges or on, just
// inside or just outside an edge of the region; batches past the largest; a
// region reaching past the Integer range; an empty region.
#include "EveryWidth.h"

#include "chart/curves/CartesianDrawList.h"
#include "chart/curves/MarkersPass.h"
#include "chart/curves/PointMirror.h"

#include "platform/Graphics.h"
#include "platform/Picture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace markers_pass_tests {

namespace {

constexpr Integer kMost = std::numeric_limits<Integer>::max();
constexpr Integer kLeast = std::numeric_limits<Integer>::min();
constexpr std::uint32_t kStyle = PointMirror::kFirstStyle;

struct Entries {
    std::vector<Integer> lefts, tops;
    std::vector<std::uint32_t> codes;
};

// Runs of entries of the first style within the ranges and the region, each
// entry now and then something else: another style, its own drawing (shown or
// not), no marker (where one would show), out of the ranges, or a place at,
// just inside or just outside an edge of the region or far off it; now and
// then a burst of such entries; flags that do not matter here among them.
Entries EntriesIn(const MarkFrame& f, std::size_t n, std::uint32_t seed)
{
    std::mt19937 rng(seed);
    Entries e;
    const auto within = [&rng](Int64 low, Int64 high) {
        return Integer(low + Int64(rng() % std::uint64_t(std::min<Int64>(high - low, 300) + 1)));
    };
    std::size_t burst = 0;
    for (std::size_t k = 0; k < n; ++k) {
        Integer left = within(f.low, f.high), top = within(f.top, f.foot);
        std::uint32_t code = kStyle | PointMirror::kInRange;
        if (rng() % 4 == 0) code |= rng() % 2 ? PointMirror::kOwnMove : PointMirror::kUnread;
        if (burst == 0 && rng() % 150 == 0) burst = 1 + rng() % 12;
        if (burst > 0 || rng() % 24 == 0) {
            burst -= burst > 0 ? 1 : 0;
            const Integer edgesX[] = {Integer(f.low), Integer(f.low - 1), Integer(std::min<Int64>(f.high, kMost)),
                                      Integer(std::min<Int64>(f.high + 1, kMost)), Integer(f.low + 1), kLeast, kMost};
            const Integer edgesY[] = {Integer(f.top), Integer(f.top - 1), Integer(std::min<Int64>(f.foot, kMost)),
                                      Integer(std::min<Int64>(f.foot + 1, kMost)), Integer(f.top + 1), kLeast, kMost};
            switch (rng() % 9) {
            case 0: code = (kStyle + 1) | PointMirror::kInRange; break;
            case 1: code = PointMirror::kOwnDrawing | PointMirror::kInRange; break;
            case 2: code = PointMirror::kNothing | PointMirror::kInRange; break;
            case 3: code = kStyle; break;
            case 4: code = kStyle | PointMirror::kGap; break;
            case 5: left = edgesX[rng() % 7]; break;
            case 6: code = PointMirror::kOwnDrawing; break;
            case 7:
                code = PointMirror::kOwnDrawing | PointMirror::kInRange;
                top = edgesY[rng() % 7];
                break;
            default: top = edgesY[rng() % 7]; break;
            }
        }
        e.lefts.push_back(left);
        e.tops.push_back(top);
        e.codes.push_back(code);
    }
    return e;
}

// The pass one entry at a time.
void OneAtATime(const MarkFrame& f, const std::vector<PlainMarkers::Style>& styles, std::size_t first,
                const Entries& e, PlainMarkers& decide, MarkerSteps& steps)
{
    for (std::size_t k = 0; k < e.codes.size(); ++k) {
        const std::uint32_t code = e.codes[k] & ~PointMirror::kFlags;
        const bool shows = (e.codes[k] & PointMirror::kInRange) && f.low <= e.lefts[k] && e.lefts[k] <= f.high &&
                           f.top <= e.tops[k] && e.tops[k] <= f.foot;
        if (code == PointMirror::kNothing || !shows) continue;
        if (code == PointMirror::kOwnDrawing) {
            steps.AddPoint(Integer(first + k) + 1);
            decide.Forget();
        } else {
            decide.DrawStyled(styles[code - kStyle], e.lefts[k], e.tops[k]);
        }
    }
}

void RecordInto(PlainMarkers& decide, MarkerSteps& steps)
{
    decide.RecordTo([&steps](const PlainMarkers::Style& style, const Integer* corners, std::size_t count) {
        steps.AddPaints(style, corners, count);
    });
}

TEST(MarkersPass, EveryWidthTakesWhatOneEntryAtATimeTakes)
{
    struct Frame {
        const char* name;
        MarkFrame frame, places;
    };
    const MarkFrame surface{10, 410, 5, 205};
    const Frame frames[] = {
        {"a region on the surface", surface, surface},
        {"a region of one column", {40, 40, 5, 205}, {40, 40, 5, 205}},
        {"a region past the Integer range", {100, Int64(1) << 40, -50, Int64(1) << 33},
         {100, Int64(1) << 40, -50, Int64(1) << 33}},
        {"a region at the Integer range's least", {kLeast, kLeast + 100, kLeast, kLeast + 50},
         {kLeast, kLeast + 100, kLeast, kLeast + 50}},
        // (As after a pan: every point off the region, or most.)
        {"places off the region", {1000, 1400, 5, 205}, surface},
        {"places mostly off the region", {400, 800, 5, 205}, surface}};
    const Ref<Picture> picture = NewPicture(420, 220, 32);
    Graphics& g = *picture->Graphics();
    const std::vector<PlainMarkers::Style> styles = {
        {PlainMarkers::Kind::Rect, false, 3, 3, 1, RGB(0, 0, 255)},
        {PlainMarkers::Kind::Oval, true, 5, 4, 1, RGB(0, 160, 0)}};
    std::size_t shapes = 0;
    for (const Frame& frame : frames)
        for (const std::size_t n : {std::size_t(0), std::size_t(7), std::size_t(8), std::size_t(9), std::size_t(63),
                                    std::size_t(1023), std::size_t(1030), std::size_t(3000)})
            for (const std::uint32_t seed : {1u, 2u, 3u}) {
                const Entries e = EntriesIn(frame.places, n, seed + std::uint32_t(n));
                // A long first batch is past the largest: the pass hands it on in parts.
                const std::size_t first = seed * 17;
                PlainMarkers oneDecide(g, false);
                MarkerSteps want;
                RecordInto(oneDecide, want);
                OneAtATime(frame.frame, styles, first, e, oneDecide, want);
                shapes += want.Count();
                for (const VectorLanes lanes : kEveryWidth) {
                    SCOPED_TRACE(std::string(frame.name) + ", " + std::to_string(n) + " entries, seed " +
                                 std::to_string(seed) + LanesName(lanes));
                    PlainMarkers decide(g, false);
                    MarkerSteps got;
                    RecordInto(decide, got);
                    MarkEntries(frame.frame, styles, first, n, e.lefts.data(), e.tops.data(), e.codes.data(), decide,
                                got, lanes);
                    EXPECT_EQ(got.Count(), want.Count());
                    EXPECT_TRUE(got == want);
                }
            }
    EXPECT_GT(shapes, 1000u);
}

// A region with no room holds no place: nothing is drawn.
TEST(MarkersPass, AnEmptyRegionTakesNothing)
{
    const Ref<Picture> picture = NewPicture(100, 100, 32);
    Graphics& g = *picture->Graphics();
    const std::vector<PlainMarkers::Style> styles = {{PlainMarkers::Kind::Rect, false, 3, 3, 1, RGB(0, 0, 255)}};
    const Entries e = EntriesIn({10, 90, 10, 90}, 40, 5);
    for (const MarkFrame f : {MarkFrame{50, 49, 10, 90}, MarkFrame{10, 90, 50, 49}})
        for (const VectorLanes lanes : kEveryWidth) {
            PlainMarkers decide(g, false);
            MarkerSteps got;
            RecordInto(decide, got);
            MarkEntries(f, styles, 0, 40, e.lefts.data(), e.tops.data(), e.codes.data(), decide, got, lanes);
            EXPECT_EQ(got.Count(), 0u) << LanesName(lanes);
        }
}

}  // namespace

}  // namespace markers_pass_tests
