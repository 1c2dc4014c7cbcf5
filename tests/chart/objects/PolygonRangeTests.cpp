// Operations that work out new points, done at the edges of the Integer range:
// the outline keeps the shape the same operation gives anywhere else, and lies as
// near to where that operation would put it as the range allows; a result that
// cannot lie within the range at all is refused and changes nothing.
#include "PolygonTestHelpers.h"

#include "chart/objects/MarkerShapes.h"
#include "chart/objects/goPolygon.h"
#include "platform/Exceptions.h"
#include "support/RecordingSink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <ostream>
#include <string>

namespace polygon_range_tests {

namespace {

constexpr Integer kMax = std::numeric_limits<Integer>::max();
constexpr Integer kMin = std::numeric_limits<Integer>::min();

// The points as seen from the box's top-left corner: the shape, wherever it lies.
PointList ShapeOf(Polygon& p)
{
    const Integer left = p.LeftEdge();
    const Integer top = p.TopEdge();
    PointList shape;
    for (const auto& [x, y] : PointsOf(p)) shape.emplace_back(x - left, y - top);
    return shape;
}

// An outline whose box is odd both ways (13 by 11), so that its centre falls on a
// half pixel, and whose points lie at no special angle from it.
Ref<goPolygon> OddTriangle() { return MakePolygon<goPolygon>({{0, 0}, {13, 4}, {5, 11}}); }

struct EdgeCase {
    const char* name;
    std::function<Ref<goPolygon>()> make;
    std::function<void(goPolygon&)> apply;
};
void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.name; }

// A corner of the range the box is moved to first (MoveTo stops there).
struct Corner {
    const char* name;
    Integer x, y;
};

class AtTheEdgeOfTheRange : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(AtTheEdgeOfTheRange, KeepsTheShapeItHasInView)
{
    const EdgeCase& c = GetParam();
    Ref<goPolygon> inView = c.make();
    inView->MoveTo(1000, 2000);
    c.apply(*inView);
    const Int64 movedLeft = Int64(inView->LeftEdge()) - 1000;
    const Int64 movedTop = Int64(inView->TopEdge()) - 2000;
    const Int64 width = Int64(inView->RightEdge()) - inView->LeftEdge();
    const Int64 height = Int64(inView->BottomEdge()) - inView->TopEdge();

    for (const Corner& corner : {Corner{"right, bottom", kMax, kMax}, Corner{"left, top", kMin, kMin},
                                 Corner{"right, top", kMax, kMin}, Corner{"left, bottom", kMin, kMax}}) {
        SCOPED_TRACE(corner.name);
        Ref<goPolygon> p = c.make();
        p->MoveTo(corner.x, corner.y);
        const Int64 left = p->LeftEdge();
        const Int64 top = p->TopEdge();
        c.apply(*p);
        EXPECT_EQ(ShapeOf(*p), ShapeOf(*inView));
        // Where the operation puts the box, moved into the range.
        EXPECT_EQ(p->LeftEdge(), std::clamp<Int64>(left + movedLeft, kMin, kMax - width));
        EXPECT_EQ(p->TopEdge(), std::clamp<Int64>(top + movedTop, kMin, kMax - height));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Operations, AtTheEdgeOfTheRange,
    ::testing::Values(
        EdgeCase{"Scale", OddTriangle, [](goPolygon& p) { p.Scale(250, 170); }},
        EdgeCase{"ScaleMirrored", OddTriangle, [](goPolygon& p) { p.Scale(-130, 90); }},
        EdgeCase{"Resize", [] { return Ref<goPolygon>(New<Triangle>()); }, [](goPolygon& p) { p.Resize(12, 20); }},
        EdgeCase{"ScaleByFactor", OddTriangle, [](goPolygon& p) { p.ScaleByFactor(2.5); }},
        EdgeCase{"FlipHorizontal", OddTriangle, [](goPolygon& p) { p.FlipHorizontal(); }},
        EdgeCase{"FlipVertical", OddTriangle, [](goPolygon& p) { p.FlipVertical(); }},
        EdgeCase{"Skew", [] { return Ref<goPolygon>(New<Star>()); }, [](goPolygon& p) { p.Skew(30, -20); }},
        EdgeCase{"CarveOutwards", OddTriangle, [](goPolygon& p) { p.Carve(4); }},
        EdgeCase{"TurnRight", [] { return Ref<goPolygon>(New<Arrow>()); }, [](goPolygon& p) { p.RotateAroundCentre(90); }},
        EdgeCase{"TurnLeft", OddTriangle, [](goPolygon& p) { p.RotateAroundCentre(270); }},
        EdgeCase{"TurnByAnEighth", [] { return Ref<goPolygon>(New<Arrow>()); },
                 [](goPolygon& p) { p.RotateAroundCentre(45); }},
        EdgeCase{"TurnTwiceByAnEighth", [] { return Ref<goPolygon>(New<Arrow>()); },
                 [](goPolygon& p) {
                     p.RotateAroundCentre(45);
                     p.RotateAroundCentre(45);
                 }},
        EdgeCase{"TurnBySixtyDegrees", OddTriangle, [](goPolygon& p) { p.RotateAroundCentre(60); }},
        EdgeCase{"TurnAboutACorner", OddTriangle,
                 [](goPolygon& p) { p.RotateAround(p.LeftEdge(), p.TopEdge(), 100); }}),
    [](const auto& info) { return std::string(info.param.name); });

// A host's own moves by as much as the range holds, either way: the polygon stops
// where its far side meets the edge, its shape kept.
TEST(PolygonRange, MovesPastTheRangeStopWhereTheWholeBoxFits)
{
    Ref<goPolygon> star = New<Star>();  // box 0 … 30 by -7 … 12
    const PointList shape = ShapeOf(*star);
    star->MoveBy(kMax, kMin);
    EXPECT_EQ(ShapeOf(*star), shape);
    EXPECT_EQ(star->RightEdge(), kMax);
    EXPECT_EQ(star->TopEdge(), kMin);
    star->MoveBy(kMin, kMax);
    star->MoveBy(kMin, kMax);
    EXPECT_EQ(ShapeOf(*star), shape);
    EXPECT_EQ(star->LeftEdge(), kMin);
    EXPECT_EQ(star->BottomEdge(), kMax);

    const Ref<goPolygon> star2 = New<Star>();
    for (const auto& [dx, dy] : PointList{{kMax, kMax}, {kMin, kMin}, {kMax, kMin}}) {
        const Ref<goPolygon> moved = star2->ReturnDisplacedPolygon(dx, dy);
        ASSERT_FALSE(moved.IsNil());
        EXPECT_EQ(ShapeOf(*moved), shape);
        EXPECT_EQ(dx > 0 ? moved->RightEdge() : moved->LeftEdge(), dx);
        EXPECT_EQ(dy > 0 ? moved->BottomEdge() : moved->TopEdge(), dy);
    }
    EXPECT_EQ(PointsOf(*star2), PointsOf(*New<Star>()));
}

// A result wider or taller than the whole range has no place in it: the operation
// raises OutOfBoundsException and every point stays where it was.
TEST(PolygonRange, AResultLongerThanTheRangeIsRefused)
{
    struct Refused {
        const char* name;
        PointList points;
        std::function<void(goPolygon&)> apply;
    };
    const Refused cases[] = {
        {"ScaleHuge", {{0, 0}, {10, 0}}, [](goPolygon& p) { p.Scale(1e300, 100); }},
        {"ScaleInfinite", {{0, 0}, {10, 5}}, [](goPolygon& p) { p.Scale(100, std::numeric_limits<Double>::infinity()); }},
        {"ScaleByFactor", {{0, 0}, {0, 10}}, [](goPolygon& p) { p.ScaleByFactor(5e8); }},
        {"Skew", {{0, 0}, {10, 1}}, [](goPolygon& p) { p.Skew(1e12, 0); }},
        {"TurnTheWholeRange", {{kMin, kMin}, {kMax, kMax}}, [](goPolygon& p) { p.RotateAround(0, 0, 45); }},
        {"CarveAroundTheRange", {{kMin, kMin}, {kMax, kMin}, {kMax, kMax}, {kMin, kMax}},
         [](goPolygon& p) { p.Carve(3); }},
    };
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.name);
        Ref<goPolygon> p = MakePolygon<goPolygon>(c.points);
        EXPECT_THROW(c.apply(*p), OutOfBoundsException);
        EXPECT_EQ(PointsOf(*p), c.points);
    }
}

// A turn about the centre that would make the outline wider than the range is
// refused with the operation's own message; nothing moves.
TEST(PolygonRange, ATurnAboutTheCentreThatCannotFitShowsItsMessage)
{
    TestMessages().messages.clear();
    Ref<goPolygon> p = MakePolygon<goPolygon>({{kMin, kMin}, {kMax, kMax}});
    p->RotateAroundCentre(45);
    EXPECT_EQ(PointsOf(*p), (PointList{{kMin, kMin}, {kMax, kMax}}));
    EXPECT_EQ(TestMessages().messages, QStringList{"Error: Exception"});
    TestMessages().messages.clear();
}

}  // namespace

}  // namespace polygon_range_tests
