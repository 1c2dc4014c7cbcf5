// The plain markers' corners and repeats: a shape's corner is its centre less
// half its side rounded as toInt rounds, and a batch of places (DrawStyledMany)
// paints exactly the shapes DrawStyled paints one place at a time, also when
// the places' bounds let it move every place by one offset, looking for
// repeats at every width.
#include "EveryWidth.h"

#include "chart/curves/PlainMarkers.h"

#include "platform/Graphics.h"
#include "platform/Numeric.h"
#include "platform/Picture.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace plain_markers_tests {

namespace {

constexpr Integer kMost = std::numeric_limits<Integer>::max();
constexpr Integer kLeast = std::numeric_limits<Integer>::min();

TEST(PlainMarkerCorner, IsThePlaceLessHalfTheSideRoundedAsToIntRounds)
{
    const Integer places[] = {kLeast, kLeast + 1, kLeast + 2, -1000, -3, -2, -1, 0, 1, 2, 3, 14, 15, 16,
                              19,     20,         21,         1000,  kMost - 2, kMost - 1, kMost};
    const Integer sides[] = {kLeast, kLeast + 1, -41, -40, -5, -2, -1, 0, 1, 2, 3, 4, 5, 29, 30, 31, 39, 40, 41,
                             kMost - 1, kMost};
    for (const Integer place : places)
        for (const Integer side : sides)
            EXPECT_EQ(PlainMarkers::CornerOf(place, side), toInt(Double(place) - Double(side) / 2.0))
                << "place " << place << ", side " << side;
}

// What a run of DrawStyled or DrawStyledMany calls hands on: each shape's
// corner, in order, with its style's width.
struct Recorded {
    std::vector<Integer> shapes;
};

void RecordInto(PlainMarkers& markers, Recorded& r)
{
    markers.RecordTo([&r](const PlainMarkers::Style& style, const Integer* corners, std::size_t count) {
        for (std::size_t k = 0; k < count; ++k) {
            r.shapes.push_back(style.width);
            r.shapes.push_back(corners[2 * k]);
            r.shapes.push_back(corners[2 * k + 1]);
        }
    });
}

// Bounds of the places, each with sides about twice its distance from the
// surface's edge (a corner of −1 or 0 there), on a 60 × 40 surface.
struct Bounds {
    const char* name;
    PlainMarkers::Within within;
};

TEST(PlainMarkerBatch, PaintsWhatOnePlaceAtATimePaints)
{
    const Bounds cases[] = {
        {"inside the surface", {20, 45, 15, 30}},
        {"the whole surface", {0, 59, 0, 39}},
        {"one column on the right edge", {59, 59, 5, 35}},
        {"past every edge", {-30, 90, -30, 70}},
    };
    const Integer sides[] = {-3, 0, 1, 2, 5, 6, 9, 29, 30, 31, 39, 40, 41, 90, 119, 120, 121};
    const Ref<Picture> picture = NewPicture(60, 40, 32);
    Graphics& g = *picture->Graphics();
    for (const Bounds& bounds : cases) {
        SCOPED_TRACE(bounds.name);
        const PlainMarkers::Within& w = bounds.within;
        std::mt19937 rng(7);
        std::size_t skipped = 0;
        for (const Integer width : sides) {
            for (const Integer height : {1, 5, 30, 31, 40, 41}) {
                SCOPED_TRACE("sides " + std::to_string(width) + " x " + std::to_string(height));
                // Places on the bounds' edges and corners and within them,
                // many repeated; two styles interleaved, so that a repeat
                // after the other style is painted again.
                std::vector<Integer> lefts, tops;
                for (int k = 0; k < 400; ++k) {
                    const Int64 spanX = w.right - w.left + 1, spanY = w.bottom - w.top + 1;
                    const Int64 pick = Int64(rng() % 8);
                    lefts.push_back(Integer(pick == 0 ? w.left : pick == 1 ? w.right : w.left + Int64(rng()) % spanX));
                    tops.push_back(Integer(pick == 2 ? w.top : pick == 3 ? w.bottom : w.top + Int64(rng()) % spanY));
                }
                const PlainMarkers::Style a{PlainMarkers::Kind::Oval, false, width, height, 1, RGB(0, 0, 255)};
                PlainMarkers::Style b = a;
                b.colour = RGB(0, 160, 0);

                for (const VectorLanes lanes : kEveryWidth) {
                    PlainMarkers single(g, false), batch(g, false, lanes);
                    Recorded one, many;
                    RecordInto(single, one);
                    RecordInto(batch, many);
                    std::mt19937 counts(11);
                    for (std::size_t start = 0; start < lefts.size();) {
                        const std::size_t count = 1 + counts() % 60;
                        const std::size_t end = std::min(lefts.size(), start + count);
                        const PlainMarkers::Style& style = (start / 7) % 3 == 2 ? b : a;
                        for (std::size_t k = start; k < end; ++k) single.DrawStyled(style, lefts[k], tops[k]);
                        batch.DrawStyledMany(style, lefts.data() + start, tops.data() + start, end - start, &w);
                        start = end;
                    }
                    ASSERT_EQ(many.shapes, one.shapes) << LanesName(lanes);
                    if (lanes == VectorLanes::One) skipped += lefts.size() - one.shapes.size() / 3;
                }
            }
        }
        // Repeats were left out: the comparison is of passes that skip.
        EXPECT_GT(skipped, 0u);
    }
}

// Long runs of places (up to the drawing's largest batch, PointMirror::kRun)
// in a small window, as a dense scatter gives: most places repeat a corner
// painted before, so that most runs of eight places are all repeats and are
// left out together, and a place not seen before stands at every position
// among eight, alone or in a burst. The batch must hand on exactly the shapes
// one place at a time hands on, whatever the surface's width (the row of a
// corner's bit) and the sides (the offset from a place to its corner).
TEST(PlainMarkerBatch, DenseLongRunsPaintWhatOnePlaceAtATimePaints)
{
    struct Surface {
        Integer width, height;
    };
    for (const Surface surface : {Surface{60, 40}, Surface{61, 37}, Surface{97, 64}}) {
        const Ref<Picture> picture = NewPicture(surface.width, surface.height, 32);
        Graphics& g = *picture->Graphics();
        // A window of 14 × 9 places well inside the surface, for every side.
        const PlainMarkers::Within w{20, 33, 12, 20};
        for (const Integer side : {1, 2, 5, 6, 9}) {
            SCOPED_TRACE("surface " + std::to_string(surface.width) + " x " + std::to_string(surface.height) +
                         ", side " + std::to_string(side));
            std::mt19937 rng(unsigned(side) * 31u + unsigned(surface.width));
            std::vector<Integer> lefts, tops;
            std::vector<std::pair<Integer, Integer>> used;
            for (int k = 0; k < 6000; ++k) {
                // Now and then a place at random (often new, sometimes in a
                // burst of them), else a place used before.
                const bool fresh = used.empty() || rng() % 23 == 0 || (k % 500 >= 490);
                std::pair<Integer, Integer> place;
                if (fresh)
                    place = {w.left + Integer(rng() % 14), w.top + Integer(rng() % 9)};
                else
                    place = used[rng() % used.size()];
                used.push_back(place);
                lefts.push_back(place.first);
                tops.push_back(place.second);
            }
            const PlainMarkers::Style a{PlainMarkers::Kind::Rect, false, side, side, 1, RGB(0, 0, 255)};
            PlainMarkers::Style b = a;
            b.colour = RGB(0, 160, 0);

            for (const VectorLanes lanes : kEveryWidth) {
                PlainMarkers single(g, false), batch(g, false, lanes);
                Recorded one, many;
                RecordInto(single, one);
                RecordInto(batch, many);
                const std::size_t counts[] = {1024, 1024, 7, 8, 9, 300, 1023, 64, 1024, 17};
                std::size_t turn = 0;
                for (std::size_t start = 0; start < lefts.size(); ++turn) {
                    const std::size_t end = std::min(lefts.size(), start + counts[turn % std::size(counts)]);
                    // Another style now and then: the repeats start afresh.
                    const PlainMarkers::Style& style = turn % 7 == 6 ? b : a;
                    for (std::size_t k = start; k < end; ++k) single.DrawStyled(style, lefts[k], tops[k]);
                    batch.DrawStyledMany(style, lefts.data() + start, tops.data() + start, end - start, &w);
                    start = end;
                }
                ASSERT_EQ(many.shapes, one.shapes) << LanesName(lanes);
                // Most places were repeats: the comparison is of passes that skip.
                EXPECT_LT(one.shapes.size() / 3, lefts.size() / 4);
            }
        }
    }
}

}  // namespace

}  // namespace plain_markers_tests
