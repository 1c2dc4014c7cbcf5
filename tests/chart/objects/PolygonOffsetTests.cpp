// Polygon: hit testing, the segment helpers, offsetting, cyclic reordering and merging.
#include "PolygonTestHelpers.h"

#include "platform/Exceptions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace polygon_offset_tests {

using ::testing::ElementsAre;

namespace {

// ---------------------------------------------------------------- IsWithin

struct HitCase {
    int x;
    int y;
    bool inside;
};

class PolygonIsWithinSquare : public ::testing::TestWithParam<HitCase> {};

TEST_P(PolygonIsWithinSquare, LeftAndTopEdgesCountAsInside)
{
    // The cases treat the square as running from 0 up to but not including 10 on both axes, so 0
    // and 9 are inside while 10 and -1 are not.
    auto p = MakePolygon(kSquare);
    EXPECT_EQ(p->IsWithin(GetParam().x, GetParam().y), GetParam().inside);
}

INSTANTIATE_TEST_SUITE_P(Cases, PolygonIsWithinSquare,
                         ::testing::Values(HitCase{5, 5, true}, HitCase{0, 5, true}, HitCase{5, 0, true},
                                           HitCase{0, 0, true}, HitCase{9, 9, true}, HitCase{10, 5, false},
                                           HitCase{5, 10, false}, HitCase{10, 10, false},
                                           HitCase{-1, 5, false}, HitCase{5, -1, false}));

// One point is not enough even when the tested position is that very point, so a degenerate marker
// never reports a hit.
TEST(PolygonIsWithin, FewerThanTwoPointsContainNothing)
{
    Polygon empty;
    EXPECT_FALSE(empty.IsWithin(0, 0));
    EXPECT_FALSE(MakePolygon({{3, 3}})->IsWithin(3, 3));
}

TEST(PolygonIsWithin, EvenOddRuleLeavesTheDoublyCoveredCentreOut)
{
    // A five-pointed star drawn as one crossing stroke: the tips are inside, the
    // central pentagon (covered twice) is not.
    auto star = MakePolygon({{0, 0}, {30, 0}, {7, 12}, {15, -7}, {24, 12}, {0, 0}});
    // Counting the edges crossed to the right of each position gives the expected answers. At (15,
    // -4) only the edge from (15, -7) to (24, 12) lies to the right, at x of about 16.4: one
    // crossing, inside. At (15, 3) two edges do, at about 19.7 and 24.25: an even count, outside.
    EXPECT_TRUE(star->IsWithin(15, -4));
    EXPECT_TRUE(star->IsWithin(3, 1));
    EXPECT_FALSE(star->IsWithin(15, 3));
    EXPECT_FALSE(star->IsWithin(15, 20));
}

// The side of this square, kMax - kMin, does not fit in an Integer, so the edge arithmetic has to
// be done in a wider type. The point (kMax, 0) lies on the right edge and is outside by the same
// rule as x = 10 in the small square.
TEST(PolygonIsWithin, ExtremeCoordinatesDoNotOverflow)
{
    constexpr Integer kMax = std::numeric_limits<Integer>::max();
    constexpr Integer kMin = std::numeric_limits<Integer>::min();
    auto p = MakePolygon({{kMin, kMin}, {kMax, kMin}, {kMax, kMax}, {kMin, kMax}});
    EXPECT_TRUE(p->IsWithin(0, 0));
    EXPECT_FALSE(p->IsWithin(kMax, 0));
}

// ---------------------------------------------------------------- segment helpers

void SetSegment(Polygon& p, int row, Double x1, Double y1, Double x2, Double y2)
{
    // Columns 1 to 4 of a row hold x1, y1, x2, y2. Column 0 is written back as it was, so the
    // helper changes nothing but the segment.
    p.Line[std::size_t(row)] = {p.Line[std::size_t(row)][0], x1, y1, x2, y2};
}

struct ShiftCase {
    std::array<Double, 4> segment;
    int d;
    std::array<Double, 4> expected;
};

class PolygonShiftLine : public ::testing::TestWithParam<ShiftCase> {};

TEST_P(PolygonShiftLine, MovesToTheLeftOfTheDirectionForPositiveDistances)
{
    // Both segment rows are tried, because ShiftLine takes the row as an argument and must move
    // that row in place.
    for (int row : {1, 2}) {
        Polygon p;
        const auto& s = GetParam().segment;
        SetSegment(p, row, s[0], s[1], s[2], s[3]);
        p.ShiftLine(row, GetParam().d);
        for (int c = 0; c < 4; ++c) EXPECT_NEAR(p.Line[row][c + 1], GetParam().expected[c], 1e-9) << c;
    }
}

// The shift is d times (dy, -dx) / length, with y growing downwards. For (0, 0) to (3, 4) the
// length is 5, so d = 5 adds (4, -3) to both ends and gives (4, -3) to (7, 1). Reversing the
// segment or negating d moves it to the other side.
INSTANTIATE_TEST_SUITE_P(Cases, PolygonShiftLine,
                         ::testing::Values(ShiftCase{{0, 0, 10, 0}, 5, {0, -5, 10, -5}},
                                           ShiftCase{{0, 0, 0, 10}, 5, {5, 0, 5, 10}},
                                           ShiftCase{{0, 10, 0, 0}, 5, {-5, 10, -5, 0}},
                                           ShiftCase{{10, 0, 0, 0}, 5, {10, 5, 0, 5}},
                                           ShiftCase{{0, 0, 3, 4}, 5, {4, -3, 7, 1}},
                                           ShiftCase{{0, 0, 10, 0}, -5, {0, 5, 10, 5}},
                                           // no length, no direction: it stays
                                           ShiftCase{{4, 4, 4, 4}, 5, {4, 4, 4, 4}}));

// The work array has rows 0 to 2, so 3 and -1 are the nearest indexes beyond its two ends.
TEST(PolygonShiftLine, RowOutsideTheWorkArrayRaises)
{
    Polygon p;
    EXPECT_THROW(p.ShiftLine(3, 1), OutOfBoundsException);
    EXPECT_THROW(p.ShiftLine(-1, 1), OutOfBoundsException);
}

struct CrossCase {
    const char* name;
    // The first four numbers go to row 1 of the work array and the last four to row 2, each as x1,
    // y1, x2, y2.
    std::array<Double, 8> segments;
    bool crossing;
};

class PolygonLinesIntersect : public ::testing::TestWithParam<CrossCase> {};

TEST_P(PolygonLinesIntersect, StrictlyInsideBothSegments)
{
    Polygon p;
    const auto& s = GetParam().segments;
    SetSegment(p, 1, s[0], s[1], s[2], s[3]);
    SetSegment(p, 2, s[4], s[5], s[6], s[7]);
    EXPECT_EQ(p.LinesIntersect(), GetParam().crossing);
}

// A crossing counts only if it lies strictly between the ends of both segments. In TouchingMidway
// the second segment starts on the first at (5, 0), which is its own end, so the answer is false.
// LinesMeetBeyond would cross at (20, 0), past the first segment's end at x = 10.
INSTANTIATE_TEST_SUITE_P(Cases, PolygonLinesIntersect,
                         ::testing::Values(CrossCase{"Crossing", {0, 0, 10, 10, 0, 10, 10, 0}, true},
                                           CrossCase{"SharedEndPoint", {0, 0, 10, 0, 10, 0, 10, 10}, false},
                                           CrossCase{"TouchingMidway", {0, 0, 10, 0, 5, 0, 5, 10}, false},
                                           CrossCase{"Parallel", {0, 0, 10, 0, 0, 5, 10, 5}, false},
                                           CrossCase{"Collinear", {0, 0, 10, 0, 5, 0, 15, 0}, false},
                                           CrossCase{"LinesMeetBeyond", {0, 0, 10, 0, 20, -5, 20, 5}, false},
                                           CrossCase{"Degenerate", {3, 3, 3, 3, 0, 0, 10, 10}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// These are the LinesMeetBeyond segments, for which LinesIntersect answers false. GetIntersection
// ignores the segments' ends and still writes (20, 0) into columns 1 and 2 of row 0, so the two
// methods answer different questions.
TEST(PolygonGetIntersection, WritesTheCrossingOfTheInfiniteLines)
{
    Polygon p;
    SetSegment(p, 1, 0, 0, 10, 0);
    SetSegment(p, 2, 20, -5, 20, 5);
    p.GetIntersection();
    EXPECT_DOUBLE_EQ(p.Line[0][1], 20.0);
    EXPECT_DOUBLE_EQ(p.Line[0][2], 0.0);
}

TEST(PolygonGetIntersection, ParallelLinesGiveNoNumber)
{
    Polygon p;
    SetSegment(p, 1, 0, 0, 10, 0);
    SetSegment(p, 2, 0, 5, 10, 5);
    p.GetIntersection();
    // NaN compares unequal even to itself, so an equality check could not confirm this result.
    EXPECT_TRUE(std::isnan(p.Line[0][1]));
    EXPECT_TRUE(std::isnan(p.Line[0][2]));
}

// ---------------------------------------------------------------- Carve

struct CarveCase {
    const char* name;
    PointList input;
    int d;
    PointList expected;
};

class PolygonCarve : public ::testing::TestWithParam<CarveCase> {};

TEST_P(PolygonCarve, OffsetOutline)
{
    auto p = MakePolygon(GetParam().input);
    p->Carve(GetParam().d);
    EXPECT_EQ(PointsOf(*p), GetParam().expected);
    // Slot 0 of Points is not a coordinate and stays 0. The coordinates follow in x, y pairs from
    // slot 1, so the upper bound is twice the number of points and must be even.
    EXPECT_EQ(p->Points(0), 0);
    EXPECT_EQ(p->Points.UBound() % 2, 0);
}

// Each corner of the square gives two points, because edges moved outwards no longer cross: the
// corner (10, 0) becomes (10, -2), the end of the first edge, and (12, 0), the start of the next.
// Corners are handled from point 2 round to point 1, and the end of the last second segment is
// then added, which repeats (10, -2). That makes 4 × 2 + 1 = 9 points.
const PointList kSquareOut2{{10, -2}, {12, 0}, {12, 10}, {10, 12}, {0, 12}, {-2, 10}, {-2, 0}, {0, -2}, {10, -2}};

// Edges moved inwards do cross, so each corner gives one point. With d = -2 the first two edges
// run along y = 2 and x = 8 and meet at (8, 2). The closing point is still the raw end of the
// moved first edge, (10, 2), not a corner. The sign depends on the winding: a positive distance
// grows kSquare but shrinks the same square listed the other way round.
const CarveCase kCarveCases[] = {
    {"SquareOutwards", kSquare, 2, kSquareOut2},
    {"SquareInwards", kSquare, -2, {{8, 2}, {8, 8}, {2, 8}, {2, 2}, {10, 2}}},
    {"CounterClockwiseInwards", {{0, 0}, {0, 10}, {10, 10}, {10, 0}}, 2, {{2, 8}, {8, 8}, {8, 2}, {2, 2}, {2, 10}}},
    // unmoved edges meet at their end points, which is no crossing: two points a corner
    {"ZeroDistance", kSquare, 0, {{10, 0}, {10, 0}, {10, 10}, {10, 10}, {0, 10}, {0, 10}, {0, 0}, {0, 0}, {10, 0}}},
    // repeated points make edges of no length, which are passed over
    {"RepeatedPoint", {{0, 0}, {10, 0}, {10, 0}, {10, 10}, {0, 10}}, 2, kSquareOut2},
    {"RepeatedFirstPoint", {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}, 2, kSquareOut2},
    {"OnePoint", {{3, 4}}, 2, {{3, 4}}},
    {"AllEqual", {{3, 4}, {3, 4}, {3, 4}}, 2, {{3, 4}, {3, 4}, {3, 4}}},
    {"TwoPointsGiveABand", {{0, 0}, {10, 0}}, 2, {{10, -2}, {10, 2}, {0, 2}, {0, -2}, {10, -2}}},
};

INSTANTIATE_TEST_SUITE_P(Cases, PolygonCarve, ::testing::ValuesIn(kCarveCases),
                         [](const auto& info) { return std::string(info.param.name); });

// With no corners to visit, the closing point is still added, taken from columns 3 and 4 of row 2.
// An untouched work array gives (0, 0); a filled one gives its values rounded to the nearest whole
// number, 7.4 to 7 and -8.6 to -9.
TEST(PolygonCarve, EmptyPolygonGetsTheEndOfTheLastSecondSegment)
{
    Polygon never;
    never.Carve(5);
    EXPECT_THAT(never.Points.Vector(), ElementsAre(0, 0, 0));

    Polygon used;
    SetSegment(used, 2, 1, 2, 7.4, -8.6);
    used.Carve(5);
    EXPECT_THAT(used.Points.Vector(), ElementsAre(0, 7, -9));
}

// Row 1 holds the moved edge that enters the last corner and row 2 the one that leaves it. The end
// of row 2, (10, -2), is the point that closes the outline in kSquareOut2.
TEST(PolygonCarve, LeavesTheLastCornerInTheWorkArray)
{
    auto p = MakePolygon(kSquare);
    p->Carve(2);
    // the corner at point 1: edge 4 -> 1 and edge 1 -> 2, both moved outwards
    EXPECT_NEAR(p->Line[1][1], -2.0, 1e-9);
    EXPECT_NEAR(p->Line[1][2], 10.0, 1e-9);
    EXPECT_NEAR(p->Line[2][3], 10.0, 1e-9);
    EXPECT_NEAR(p->Line[2][4], -2.0, 1e-9);
}

// ---------------------------------------------------------------- IteratePoints

struct IterateCase {
    int count;
    int steps;
    std::vector<int> order;  // which original point stands at each place
};

// Place numbers count from 1, hence the k - 1. The order {3, 1, 2} therefore means that the third
// original point now stands first.
PointList Reordered(const std::vector<int>& order)
{
    const PointList original = Numbered(int(order.size()));
    PointList result;
    for (int k : order) result.push_back(original[std::size_t(k - 1)]);
    return result;
}

class PolygonIteratePoints : public ::testing::TestWithParam<IterateCase> {};

TEST_P(PolygonIteratePoints, MovesEveryPointAlongTheList)
{
    auto p = MakePolygon(Numbered(GetParam().count));
    p->IteratePoints(GetParam().steps);
    EXPECT_EQ(PointsOf(*p), Reordered(GetParam().order));
}

// One positive step brings the last point to the front; a negative one sends the first point to
// the end. Only the remainder by the point count matters: 6 steps over 3 points change nothing,
// and the largest Integer leaves remainder 1, so it must match a single step.
INSTANTIATE_TEST_SUITE_P(Cases, PolygonIteratePoints,
                         ::testing::Values(IterateCase{3, 1, {3, 1, 2}}, IterateCase{3, -1, {2, 3, 1}},
                                           IterateCase{3, 0, {1, 2, 3}}, IterateCase{3, 6, {1, 2, 3}},
                                           IterateCase{3, -3, {1, 2, 3}}, IterateCase{4, 2, {3, 4, 1, 2}},
                                           IterateCase{1, 2, {1}},
                                           IterateCase{3, std::numeric_limits<Integer>::max(), {3, 1, 2}}));

// There is no point count to take a remainder by here, so the empty list needs its own way out.
TEST(PolygonIteratePoints, EmptyPolygonStaysEmpty)
{
    Polygon p;
    p.IteratePoints(1);
    EXPECT_THAT(p.Points.Vector(), ElementsAre(0));
}

// ---------------------------------------------------------------- FlipRange

struct FlipCase {
    int start;
    int count;
    std::vector<int> order;
};

class PolygonFlipRange : public ::testing::TestWithParam<FlipCase> {};

// The range runs from start to start + count inclusive and wraps past the last point. Start 4 with
// count 2 covers points 4, 5 and 1, so 4 and 1 change places and 5 stays. Counts below 2, negative
// ones included, leave the list alone.
TEST_P(PolygonFlipRange, ReversesCountPlusOnePoints)
{
    auto p = MakePolygon(Numbered(5));
    p->FlipRange(GetParam().start, GetParam().count);
    EXPECT_EQ(PointsOf(*p), Reordered(GetParam().order));
}

INSTANTIATE_TEST_SUITE_P(Cases, PolygonFlipRange,
                         ::testing::Values(FlipCase{2, 2, {1, 4, 3, 2, 5}}, FlipCase{4, 2, {4, 2, 3, 1, 5}},
                                           FlipCase{1, 1, {1, 2, 3, 4, 5}}, FlipCase{1, 0, {1, 2, 3, 4, 5}},
                                           FlipCase{3, -4, {1, 2, 3, 4, 5}},
                                           // odd counts: the middle pair is exchanged once, not back again
                                           FlipCase{1, 3, {4, 3, 2, 1, 5}}, FlipCase{2, 3, {1, 5, 4, 3, 2}},
                                           FlipCase{4, 3, {5, 4, 3, 2, 1}}, FlipCase{1, 4, {5, 4, 3, 2, 1}}));

// The exchanges exactly as described: count / 2 + 1 of them, walking inwards.
PointList FlipByHand(PointList points, int start, long long count)
{
    const long long n = static_cast<long long>(points.size());
    // Maps a place counted from 1, however far outside the list, to a vector index. With n = 5,
    // place 6 gives 0 and place 0 gives 4; the added n is needed because % keeps the sign of a
    // negative left side.
    auto index = [n](long long i) { return ((i - 1) % n + n) % n; };
    long long a = start;
    long long b = start + count;
    for (long long k = 0; k <= count / 2; ++k, ++a, --b) std::swap(points[index(a)], points[index(b)]);
    return points;
}

TEST(PolygonFlipRange, AgreesWithTheExchangesForCountsThatWrapAround)
{
    for (int n : {3, 5, 6}) {
        for (int start = 1; start <= n; ++start) {
            // Counts start at 2 because FlipByHand would exchange a pair for count 1, where
            // FlipRange does nothing. Going up to 4n covers ranges that pass over the whole list
            // several times.
            for (int count = 2; count <= 4 * n; ++count) {
                auto p = MakePolygon(Numbered(n));
                p->FlipRange(start, count);
                EXPECT_EQ(PointsOf(*p), FlipByHand(Numbered(n), start, count))
                    << "n " << n << " start " << start << " count " << count;
            }
        }
    }
}

TEST(PolygonFlipRange, HugeCountEndsAtOnce)
{
    constexpr Integer kMax = std::numeric_limits<Integer>::max();
    auto p = MakePolygon(Numbered(5));
    p->FlipRange(2, kMax);
    // Every 2n in the count repeats the same exchanges.
    EXPECT_EQ(PointsOf(*p), FlipByHand(Numbered(5), 2, kMax % 10 + 10));
}

// Valid starts are 1 to the number of points. The check has to come before the first exchange,
// since the list must be unchanged afterwards; in an empty polygon even start 1 is out of range.
TEST(PolygonFlipRange, StartOutsideThePointsRaisesAndChangesNothing)
{
    for (int start : {0, 6, -1}) {
        auto p = MakePolygon(Numbered(5));
        EXPECT_THROW(p->FlipRange(start, 2), OutOfBoundsException) << start;
        EXPECT_EQ(PointsOf(*p), Numbered(5));
    }
    Polygon empty;
    EXPECT_THROW(empty.FlipRange(1, 2), OutOfBoundsException);
}

// ---------------------------------------------------------------- MergeWith

const PointList kRightSquare{{10, 0}, {20, 0}, {20, 10}, {10, 10}};
// Meets kSquare only in the corner (10, 10), but fills the notch of the L shape, where it shares
// two edges.
const PointList kCornerSquare{{10, 10}, {20, 10}, {20, 20}, {10, 20}};

struct MergeCase {
    const char* name;
    PointList self;
    PointList other;
    bool merged;
    // Read only when merged is true; a refused merge is compared with self instead, so those cases
    // leave it empty.
    PointList expected;
};

class PolygonMergeWith : public ::testing::TestWithParam<MergeCase> {};

TEST_P(PolygonMergeWith, JoinsAlongASharedEdge)
{
    auto self = MakePolygon(GetParam().self);
    auto other = MakePolygon(GetParam().other);
    EXPECT_EQ(self->MergeWith(other), GetParam().merged);
    EXPECT_EQ(PointsOf(*self), GetParam().merged ? GetParam().expected : GetParam().self);
    EXPECT_EQ(PointsOf(*other), GetParam().other);
}

// A shared edge must run in opposite directions in the two outlines. kSquare goes (10, 0) to (10,
// 10) and kRightSquare closes from (10, 10) to (10, 0), so they join; SameDirection lists the
// right square the other way round and is refused. Where two edges are shared, joining along one
// leaves the other as a spike, such as (10, 20), (10, 10), (10, 20), which must be cut back to a
// single (10, 20).
const MergeCase kMergeCases[] = {
    {"SquaresSideBySide", kSquare, kRightSquare, true, {{0, 0}, {10, 0}, {20, 0}, {20, 10}, {10, 10}, {0, 10}}},
    {"LShapeAndSquare",
     {{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}},
     kCornerSquare,
     true,
     {{0, 0}, {20, 0}, {20, 10}, {20, 20}, {10, 20}, {0, 20}}},
    // the spike left by the second shared edge spans the end of the list
    {"SpikeBeforeFirstPoint",
     {{10, 20}, {0, 20}, {0, 0}, {20, 0}, {20, 10}, {10, 10}},
     kCornerSquare,
     true,
     {{10, 20}, {0, 20}, {0, 0}, {20, 0}, {20, 10}, {20, 20}}},
    {"SpikeAroundFirstPoint",
     {{10, 10}, {10, 20}, {0, 20}, {0, 0}, {20, 0}, {20, 10}},
     kCornerSquare,
     true,
     {{20, 10}, {20, 20}, {10, 20}, {0, 20}, {0, 0}, {20, 0}}},
    {"Triangle", kSquare, {{10, 0}, {15, 5}, {10, 10}}, true, {{0, 0}, {10, 0}, {15, 5}, {10, 10}, {0, 10}}},
    {"OtherHasTwoPoints", kSquare, {{10, 10}, {10, 0}}, false, {}},
    {"SelfHasTwoPoints", {{10, 10}, {10, 0}}, kRightSquare, false, {}},
    {"SharedCornerOnly", kSquare, kCornerSquare, false, {}},
    {"SameDirection", kSquare, {{10, 10}, {20, 10}, {20, 0}, {10, 0}}, false, {}},
    // joined with its own reverse the outline cancels down to a flat remainder
    {"OwnReverse", kSquare, {{0, 10}, {10, 10}, {10, 0}, {0, 0}}, true, {{10, 10}, {10, 0}}},
};

INSTANTIATE_TEST_SUITE_P(Cases, PolygonMergeWith, ::testing::ValuesIn(kMergeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The exception must come before any change to the polygon's own points.
TEST(PolygonMergeWith, NilOtherRaises)
{
    auto p = MakePolygon(kSquare);
    EXPECT_THROW(p->MergeWith(nullptr), NilObjectException);
    EXPECT_EQ(PointsOf(*p), kSquare);
}

TEST(PolygonMergeWith, WithItselfStaysWithinTheList)
{
    // An outline with a spike shares an edge with itself, run the other way.
    auto p = MakePolygon({{0, 0}, {10, 0}, {20, 0}, {10, 0}, {10, 10}});
    // Both arguments are one object, so the list being read is also the list being rewritten. The
    // exact outcome is left open; what is required is whole coordinate pairs that stay within the
    // box of the original points, 0 to 20 by 0 to 10.
    EXPECT_NO_THROW(p->MergeWith(p));
    EXPECT_EQ(p->Points.UBound() % 2, 0);
    for (const auto& [x, y] : PointsOf(*p)) {
        EXPECT_TRUE(x >= 0 && x <= 20 && y >= 0 && y <= 10) << x << "," << y;
    }
}

// Every edge here has no length and matches every other, so the merge succeeds and the cancelling
// could use up the whole outline. It has to stop at one point rather than leave an empty polygon.
TEST(PolygonMergeWith, AllEqualPointsKeepOnePoint)
{
    auto p = MakePolygon({{1, 1}, {1, 1}, {1, 1}});
    auto q = MakePolygon({{1, 1}, {1, 1}, {1, 1}});
    EXPECT_TRUE(p->MergeWith(q));
    EXPECT_EQ(PointsOf(*p), (PointList{{1, 1}}));
}

}  // namespace

}  // namespace polygon_offset_tests
