// Polygon: point list editing, bounds, cyclic walking and the transformations.
#include "PolygonTestHelpers.h"

#include "chart/objects/goPolygon.h"
#include "platform/BackgroundTask.h"
#include "platform/Exceptions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <typeinfo>

namespace polygon_tests {

using ::testing::ElementsAre;

namespace {

// Pins down how a polygon edits its point list, measures its box, walks its points in a circle and
// transforms them. Points are numbered from 1 in a flat list whose element 0 is a placeholder, so
// point i has its x at 2i - 1 and its y at 2i. The checks read either that raw list, where the
// layout matters, or the pairs rebuilt by PointsOf. Parameterised suites hold index and arithmetic
// cases, and several of them use the two Integer limits to catch sums or doubled indices that
// would overflow.
constexpr Integer kMax = std::numeric_limits<Integer>::max();
constexpr Integer kMin = std::numeric_limits<Integer>::min();

// Even an empty polygon holds element 0, so the upper bound is 0 rather than -1. The edges and
// centres must answer 0 although there is no point to measure.
TEST(Polygon, NewPolygonHasNoPointsAndZeroBounds)
{
    Polygon p;
    EXPECT_EQ(p.Points.UBound(), 0);
    EXPECT_EQ(p.Points(0), 0);
    EXPECT_EQ(p.NumberOfPoints(), 0);
    EXPECT_EQ(p.LeftEdge(), 0);
    EXPECT_EQ(p.RightEdge(), 0);
    EXPECT_EQ(p.TopEdge(), 0);
    EXPECT_EQ(p.BottomEdge(), 0);
    EXPECT_EQ(p.XCenter(), 0);
    EXPECT_EQ(p.YCenter(), 0);
    for (const auto& row : p.Line)
        for (Double cell : row) EXPECT_EQ(cell, 0.0);
}

TEST(Polygon, AddPointAppendsXThenY)
{
    Polygon p;
    p.AddPoint(3, 4);
    EXPECT_THAT(p.Points.Vector(), ElementsAre(0, 3, 4));
    EXPECT_EQ(p.NumberOfPoints(), 1);
}

// The list is a public member, so a caller can leave it in a shape that AddPoint never produces.
// The count then takes whole pairs only, and the next AddPoint must restore the layout before it
// appends, or x and y would change places for every later point.
TEST(Polygon, AddPointRealignsAListWrittenDirectly)
{
    Polygon emptied;
    emptied.Points = Array<Integer>();  // a holder dropped element 0 too
    EXPECT_EQ(emptied.NumberOfPoints(), 0);
    emptied.AddPoint(5, 6);
    EXPECT_THAT(emptied.Points.Vector(), ElementsAre(0, 5, 6));

    Polygon odd;
    // The upper bound 3 gives one whole point, (1, 2). The stray 3 is dropped, so the new point
    // lands on elements 3 and 4 instead of 4 and 5.
    odd.Points = Array<Integer>{0, 1, 2, 3};  // a dangling half point
    EXPECT_EQ(odd.NumberOfPoints(), 1);
    odd.AddPoint(5, 6);
    EXPECT_THAT(odd.Points.Vector(), ElementsAre(0, 1, 2, 5, 6));
}

TEST(Polygon, EdgesAndCentres)
{
    auto p = MakePolygon({{4, -3}, {-6, 8}, {10, 2}});
    EXPECT_EQ(p->LeftEdge(), -6);
    EXPECT_EQ(p->RightEdge(), 10);
    EXPECT_EQ(p->TopEdge(), -3);
    EXPECT_EQ(p->BottomEdge(), 8);
    EXPECT_EQ(p->XCenter(), 2);
    EXPECT_EQ(p->YCenter(), 3);  // 2.5 rounds up

    // Left of and above the origin a half rounds up too: the centre lies the same
    // way in its box wherever the box is.
    auto q = MakePolygon({{-8, -20}, {-3, -7}});
    EXPECT_EQ(q->XCenter(), -5);   // -5.5
    EXPECT_EQ(q->YCenter(), -13);  // -13.5
}

// Adding the two x values in 32 bits would overflow. The mean of kMax and kMax - 2 is still kMax -
// 1, so the sum needs a wider type or another route.
TEST(Polygon, CentreOfExtremeCoordinatesDoesNotOverflow)
{
    auto p = MakePolygon({{kMax, kMax}, {kMax - 2, kMax - 4}});
    EXPECT_EQ(p->XCenter(), kMax - 1);
    EXPECT_EQ(p->YCenter(), kMax - 2);
}

// The centre has to come from the virtual edge methods, not straight from the points: the only
// point lies at 0, yet (100 + 200) / 2 gives 150.
TEST(Polygon, CentreUsesOverriddenEdges)
{
    struct Shifted : Polygon {
        Integer LeftEdge() override { return 100; }
        Integer RightEdge() override { return 200; }
    };
    Shifted p;
    p.AddPoint(0, 0);
    EXPECT_EQ(p.XCenter(), 150);
}

// The index is a point number counted from 1, not an element index; expected is the whole outline
// afterwards.
struct InsertCase {
    Integer index;
    PointList expected;
};

class PolygonInsertPoint : public ::testing::TestWithParam<InsertCase> {};

TEST_P(PolygonInsertPoint, OnThreePoints)
{
    auto p = MakePolygon({{0, 0}, {10, 0}, {10, 10}});
    p->InsertPoint(GetParam().index, 9, 9);
    EXPECT_EQ(PointsOf(*p), GetParam().expected);
    // An even upper bound means that element 0 is followed by whole pairs, which PointsOf alone
    // would not show because it ignores a trailing half point.
    EXPECT_EQ(p->Points.UBound() % 2, 0);
}

// Indices 1 to 3 put the new point before the one that had that number. Anything past the end, 4
// or 99, appends, while anything below 1 is ignored. kMin must be turned away before it is doubled
// into an element index, since that product overflows.
INSTANTIATE_TEST_SUITE_P(Cases, PolygonInsertPoint,
                         ::testing::Values(InsertCase{1, {{9, 9}, {0, 0}, {10, 0}, {10, 10}}},
                                           InsertCase{2, {{0, 0}, {9, 9}, {10, 0}, {10, 10}}},
                                           InsertCase{3, {{0, 0}, {10, 0}, {9, 9}, {10, 10}}},
                                           InsertCase{4, {{0, 0}, {10, 0}, {10, 10}, {9, 9}}},
                                           InsertCase{99, {{0, 0}, {10, 0}, {10, 10}, {9, 9}}},
                                           InsertCase{0, {{0, 0}, {10, 0}, {10, 10}}},
                                           InsertCase{-1, {{0, 0}, {10, 0}, {10, 10}}},
                                           InsertCase{kMin, {{0, 0}, {10, 0}, {10, 10}}}));

struct RemoveCase {
    Integer index;
    PointList expected;
};

class PolygonRemovePoint : public ::testing::TestWithParam<RemoveCase> {};

TEST_P(PolygonRemovePoint, OnThreePoints)
{
    auto p = MakePolygon({{0, 0}, {10, 0}, {10, 10}});
    p->RemovePoint(GetParam().index);
    EXPECT_EQ(PointsOf(*p), GetParam().expected);
    EXPECT_EQ(p->Points.UBound() % 2, 0);
}

// Removal is stricter than insertion: an index past the end is ignored rather than pulled back to
// the last point, so 4 leaves all three points. kMax would overflow if it were doubled before the
// range check.
INSTANTIATE_TEST_SUITE_P(Cases, PolygonRemovePoint,
                         ::testing::Values(RemoveCase{1, {{10, 0}, {10, 10}}},
                                           RemoveCase{2, {{0, 0}, {10, 10}}},
                                           RemoveCase{3, {{0, 0}, {10, 0}}},
                                           RemoveCase{0, {{0, 0}, {10, 0}, {10, 10}}},
                                           RemoveCase{4, {{0, 0}, {10, 0}, {10, 10}}},
                                           RemoveCase{-2, {{0, 0}, {10, 0}, {10, 10}}},
                                           RemoveCase{kMax, {{0, 0}, {10, 0}, {10, 10}}}));

TEST(Polygon, InsertIntoEmptyAppends)
{
    Polygon p;
    p.InsertPoint(1, 7, 8);
    EXPECT_THAT(p.Points.Vector(), ElementsAre(0, 7, 8));
}

// Shared by the Ascent and HypoAscent suites, which read the index differently: as the start of an
// edge in the first, as the point between two neighbours in the second.
struct SlopeCase {
    PointList points;
    Integer index;
    Double expected;
};

class PolygonAscent : public ::testing::TestWithParam<SlopeCase> {};

TEST_P(PolygonAscent, Slope)
{
    auto p = MakePolygon(GetParam().points);
    EXPECT_DOUBLE_EQ(p->Ascent(GetParam().index), GetParam().expected);
}

// The slope runs from point i to the next one, and the last point leads back to the first. A
// vertical edge has no finite slope, so its height times 100000 stands in: from (0, 1) back to (0,
// 0) that is -1 * 100000. A lone point is its own neighbour and gives 0.
INSTANTIATE_TEST_SUITE_P(Cases, PolygonAscent,
                         ::testing::Values(SlopeCase{{{0, 0}, {0, 1}}, 1, 100000.0},
                                           SlopeCase{{{0, 0}, {0, 1}}, 2, -100000.0},
                                           SlopeCase{{{0, 0}, {4, 2}}, 1, 0.5},
                                           SlopeCase{{{3, 3}}, 1, 0.0},
                                           // an extreme vertical edge: the product does not overflow
                                           SlopeCase{{{0, kMin}, {0, kMax}}, 1, 4294967295.0 * 100000}));

// Ascent does not wrap its index, though the end of its edge does wrap. With two points only 1 and
// 2 are accepted, and an empty polygon accepts none.
TEST(Polygon, AscentOutsideThePointsRaises)
{
    auto p = MakePolygon({{0, 0}, {4, 2}});
    EXPECT_THROW(p->Ascent(0), OutOfBoundsException);
    EXPECT_THROW(p->Ascent(3), OutOfBoundsException);
    Polygon empty;
    EXPECT_THROW(empty.Ascent(1), OutOfBoundsException);
}

class PolygonHypoAscent : public ::testing::TestWithParam<SlopeCase> {};

TEST_P(PolygonHypoAscent, Slope)
{
    auto p = MakePolygon(GetParam().points);
    EXPECT_DOUBLE_EQ(p->HypoAscent(GetParam().index), GetParam().expected);
}

// The slope skips point i and joins its two neighbours: for index 2 of the last outline, (0, 0) to
// (8, 2) gives 2 / 8 = 0.25. Here a vertical line counts as its height times 1000, not 100000 as
// in Ascent. With two points both neighbours are the same point, so the result is 0.
INSTANTIATE_TEST_SUITE_P(Cases, PolygonHypoAscent,
                         ::testing::Values(SlopeCase{{{0, 0}, {5, 5}, {0, 1}}, 2, 1000.0},
                                           SlopeCase{{{0, 0}, {5, 5}}, 1, 0.0},
                                           SlopeCase{{{0, 0}, {4, 8}, {8, 2}}, 2, 0.25},
                                           // 0 and n + 1 both give the slope from point n to point 1
                                           SlopeCase{{{0, 0}, {4, 8}, {8, 2}}, 0, 0.25},
                                           SlopeCase{{{0, 0}, {4, 8}, {8, 2}}, 4, 0.25}));

// One place beyond either end is tolerated, unlike in Ascent; two places raise.
TEST(Polygon, HypoAscentFarOutsideRaises)
{
    auto p = MakePolygon({{0, 0}, {4, 8}, {8, 2}});
    EXPECT_THROW(p->HypoAscent(-1), OutOfBoundsException);
    EXPECT_THROW(p->HypoAscent(5), OutOfBoundsException);
}

TEST(Polygon, CyclicNeighbours)
{
    auto p = MakePolygon(Numbered(5));
    EXPECT_EQ(p->NextPointAfter(5), 1);
    EXPECT_EQ(p->NextPointAfter(2), 3);
    EXPECT_EQ(p->PointBefore(1), 5);
    EXPECT_EQ(p->PointBefore(3), 2);
    // An index beyond the ends wraps as the end point itself would. Adding 1 to kMax or taking 1
    // from kMin before comparing would overflow.
    EXPECT_EQ(p->NextPointAfter(kMax), 1);
    EXPECT_EQ(p->PointBefore(kMin), 5);
}

struct StepCase {
    Integer start;
    Integer steps;
    Integer expected;
};

class PolygonStepPointsAway : public ::testing::TestWithParam<StepCase> {};

TEST_P(PolygonStepPointsAway, OnFivePoints)
{
    auto p = MakePolygon(Numbered(5));
    EXPECT_EQ(p->StepPointsAway(GetParam().start, GetParam().steps), GetParam().expected);
}

// Steps wrap either way: from 1, -7 steps is -7 modulo 5 = 3 places on, so point 4. A start
// outside 1 to 5 gives point 1 whatever the steps, as 0 and 6 show. From 5, kMax steps must not
// overflow: 4 + 2147483647 leaves 1 modulo 5, hence point 2.
INSTANTIATE_TEST_SUITE_P(Cases, PolygonStepPointsAway,
                         ::testing::Values(StepCase{3, 7, 5}, StepCase{1, -1, 5}, StepCase{1, -7, 4},
                                           StepCase{2, 0, 2}, StepCase{5, 5, 5}, StepCase{0, 3, 1},
                                           StepCase{6, 3, 1}, StepCase{5, kMax, 2}, StepCase{1, kMin, 3}));

TEST(Polygon, SwapPointsExchangesOnlyValidPairs)
{
    auto p = MakePolygon(Numbered(3));
    p->SwapPoints(1, 3);
    EXPECT_EQ(PointsOf(*p), (PointList{{3, 30}, {2, 20}, {1, 10}}));
    // A pair with either index out of range, or with both the same, must leave the list alone
    // without raising.
    for (auto [i, j] : {std::pair{0, 1}, {1, 4}, {2, 2}, {-1, 2}}) p->SwapPoints(i, j);
    EXPECT_EQ(PointsOf(*p), (PointList{{3, 30}, {2, 20}, {1, 10}}));

    auto single = MakePolygon({{1, 1}});
    single->SwapPoints(1, 1);
    EXPECT_EQ(PointsOf(*single), (PointList{{1, 1}}));
}

// Backward brings the last point to the front and forward sends the first to the back, so the
// closed outline stays the same and only its numbering shifts.
TEST(Polygon, IterateRotatesTheOrderByOnePlace)
{
    auto p = MakePolygon(Numbered(3));
    p->IterateBackward();
    EXPECT_EQ(PointsOf(*p), (PointList{{3, 30}, {1, 10}, {2, 20}}));
    // Starts from a fresh order, because a forward step after the backward one would merely undo
    // it.
    p = MakePolygon(Numbered(3));
    p->IterateForward();
    EXPECT_EQ(PointsOf(*p), (PointList{{2, 20}, {3, 30}, {1, 10}}));
}

TEST(Polygon, IterateOnOnePointOrNoneChangesNothing)
{
    auto single = MakePolygon({{4, 5}});
    single->IterateBackward();
    single->IterateForward();
    EXPECT_EQ(PointsOf(*single), (PointList{{4, 5}}));

    Polygon empty;
    EXPECT_NO_THROW(empty.IterateBackward());
    EXPECT_NO_THROW(empty.IterateForward());
    EXPECT_THAT(empty.Points.Vector(), ElementsAre(0));
}

// The box has room for only 1 to the right and 1 upwards, so the move (3, -4) becomes (1, -1) for
// both points. Limiting each coordinate separately would move the first point further than the
// second and distort the outline.
TEST(Polygon, MoveByPastTheRangeStopsWhereTheWholeBoxFits)
{
    auto p = MakePolygon({{1, 2}, {kMax - 1, kMin + 1}});
    p->MoveBy(3, -4);
    EXPECT_EQ(PointsOf(*p), (PointList{{2, 1}, {kMax, kMin}}));
}

// apply is a plain function pointer, so the lambdas in the table cannot capture anything.
struct TransformCase {
    const char* name;
    void (*apply)(Polygon&);
    PointList input;
    PointList expected;
};

class PolygonTransform : public ::testing::TestWithParam<TransformCase> {};

TEST_P(PolygonTransform, Points)
{
    auto p = MakePolygon(GetParam().input);
    GetParam().apply(*p);
    EXPECT_EQ(PointsOf(*p), GetParam().expected);
}

// Scaling takes percentages about the centre: for the square, 200 and 40 turn a distance of -5
// into -10 and -2, so (0, 0) becomes (-5, 3). A flip mirrors about the rounded centre: a width of
// 5 has its centre at 2.5, taken as 3, so x becomes 6 - x and the box lands one pixel to the
// right. In the extreme flip the centre -0.5 rounds to 0, which would put kMin at 2147483648, so
// the result lies one lower to fit.
const TransformCase kTransformCases[] = {
    {"Scale200by40", [](Polygon& p) { p.Scale(200, 40); }, kSquare, {{-5, 3}, {15, 3}, {15, 7}, {-5, 7}}},
    {"Scale100", [](Polygon& p) { p.Scale(100, 100); }, kSquare, kSquare},
    {"ScaleOnePoint", [](Polygon& p) { p.Scale(300, 300); }, {{4, 4}}, {{4, 4}}},
    {"SkewX", [](Polygon& p) { p.Skew(10, 0); }, kSquare, {{1, 0}, {11, 0}, {9, 10}, {-1, 10}}},
    {"SkewY", [](Polygon& p) { p.Skew(0, 10); }, kSquare, {{0, 1}, {10, -1}, {10, 9}, {0, 11}}},
    {"SkewOnePoint", [](Polygon& p) { p.Skew(10, 10); }, {{4, 4}}, {{4, 4}}},
    // flat outlines: nothing to shear along the zero extent, no division by zero
    {"SkewZeroHeight", [](Polygon& p) { p.Skew(10, 10); }, {{0, 5}, {10, 5}, {4, 5}}, {{0, 5}, {10, 5}, {4, 5}}},
    {"SkewZeroWidth", [](Polygon& p) { p.Skew(10, 10); }, {{5, 0}, {5, 10}}, {{5, 0}, {5, 10}}},
    {"SkewZeroWidthX", [](Polygon& p) { p.Skew(50, 0); }, {{5, 0}, {5, 10}}, {{5, 0}, {5, 10}}},
    {"SkewAllEqual", [](Polygon& p) { p.Skew(0, 0); }, {{2, 2}, {2, 2}}, {{2, 2}, {2, 2}}},
    {"FlipHorizontal", [](Polygon& p) { p.FlipHorizontal(); }, {{0, 0}, {10, 0}, {10, 10}},
     {{10, 0}, {0, 0}, {0, 10}}},
    {"FlipHorizontalOddWidth", [](Polygon& p) { p.FlipHorizontal(); }, {{0, 0}, {5, 0}}, {{6, 0}, {1, 0}}},
    {"FlipHorizontalOnePoint", [](Polygon& p) { p.FlipHorizontal(); }, {{3, 7}}, {{3, 7}}},
    {"FlipVertical", [](Polygon& p) { p.FlipVertical(); }, {{0, 0}, {10, 0}, {10, 10}},
     {{0, 10}, {10, 10}, {10, 0}}},
    // the whole range mirrored about a centre half a pixel off lands on itself
    {"FlipVerticalExtreme", [](Polygon& p) { p.FlipVertical(); }, {{0, kMin}, {0, kMax}}, {{0, kMax}, {0, kMin}}},
};

INSTANTIATE_TEST_SUITE_P(Cases, PolygonTransform, ::testing::ValuesIn(kTransformCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Polygon, CopyIsAnIndependentPlainPolygon)
{
    auto marker = MakePolygon<goPolygon>({{1, 2}, {3, 4}, {5, 6}});
    // Gives the source a non-zero cell, so that the zero expected in the copy proves that Line is
    // not carried over.
    marker->Line[1][1] = 42.0;
    Ref<Polygon> copy = marker->Copy();
    // Compares the dynamic type: copying a goPolygon yields a plain Polygon, not another
    // goPolygon.
    EXPECT_EQ(typeid(*copy.Raw()), typeid(Polygon));
    EXPECT_EQ(copy->Points, marker->Points);
    EXPECT_EQ(copy->Line[1][1], 0.0);
    // Changes both the coordinates and the length of the copy, so a list shared with the source
    // would show up in either way.
    copy->MoveBy(10, 10);
    copy->AddPoint(0, 0);
    EXPECT_EQ(PointsOf(*marker), (PointList{{1, 2}, {3, 4}, {5, 6}}));

    Polygon empty;
    EXPECT_THAT(empty.Copy()->Points.Vector(), ElementsAre(0));
}

TEST(Polygon, LoopsCallTheBackgroundTaskHook)
{
    auto p = MakePolygon(Numbered(5));
    // The counter is running, so only the difference counts. The bound is a minimum, one call per
    // point, which leaves room for other loops that MoveBy may run.
    const auto before = BackgroundTaskCount();
    p->MoveBy(1, 1);
    EXPECT_GE(BackgroundTaskCount() - before, 5u);
}

}  // namespace

}  // namespace polygon_tests
