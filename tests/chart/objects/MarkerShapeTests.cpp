// The marker polygon (placing, copying, turning, sizing), the eight marker
// shapes, the shape made from a name, and filled markers on a picture.
#include "PolygonTestHelpers.h"

#include "chart/objects/MarkerShapes.h"
#include "chart/objects/goPolygon.h"
#include "platform/BackgroundTask.h"
#include "platform/Color.h"
#include "platform/Exceptions.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "platform/RGBSurface.h"
#include "support/RecordingSink.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <typeindex>
#include <typeinfo>

namespace marker_shape_tests {

using ::testing::ElementsAre;

namespace {

// ---------------------------------------------------------------- the eight shapes

struct ShapeCase {
    const char* name;
    // Builds a fresh shape on each call, so a test that moves or extends its shape leaves the
    // table and the other tests alone.
    std::function<Ref<goPolygon>()> make;
    std::type_index type;
    PointList points;
    int left, right, top, bottom;
    // True where the outline ends on the point it started from. The other outlines leave the
    // closing edge to be implied.
    bool repeatsFirst;
};

// S cannot be deduced from the arguments, so each row names it. It supplies both the factory and
// the expected type, which therefore cannot disagree.
template <class S>
ShapeCase Shape(const char* name, PointList points, int left, int right, int top, int bottom, bool repeatsFirst)
{
    return {name, [] { return Ref<goPolygon>(New<S>()); }, typeid(S), std::move(points), left, right, top, bottom,
            repeatsFirst};
}

const ShapeCase kShapes[] = {
    Shape<Arrow>("Arrow", {{10, 0}, {20, 7}, {20, 10}, {15, 10}, {15, 20}, {5, 20}, {5, 10}, {0, 10}, {0, 7}}, 0, 20,
                 0, 20, false),
    Shape<Cross>("Cross",
                 {{0, 0}, {0, -15}, {2, -15}, {2, 0}, {15, 0}, {15, 2}, {2, 2}, {2, 15}, {0, 15}, {0, 2}, {-15, 2},
                  {-15, 0}, {0, 0}},
                 -15, 15, -15, 15, true),
    Shape<Diamond>("Diamond", {{3, 0}, {6, 3}, {3, 6}, {0, 3}}, 0, 6, 0, 6, false),
    Shape<linkedBoxes>("linkedBoxes",
                       {{0, 0},     {20, 20},   {20, 40},   {40, 40},   {40, 20},   {20, 20},   {1, 1},
                        {-20, 20},  {-20, 40},  {-40, 40},  {-40, 20},  {-20, 20},  {-1, 1},    {-20, -20},
                        {-20, -40}, {-40, -40}, {-40, -20}, {-20, -20}, {1, -1},    {20, -20},  {20, -40},
                        {40, -40},  {40, -20},  {20, -20},  {0, 0}},
                       -40, 40, -40, 40, true),
    Shape<nonconvex_four_Point_star>("nonconvex_four_Point_star",
                                     {{-10, 0}, {10, 0}, {0, 20}, {-10, 0}, {-30, -10}, {-10, -20}, {-10, -20},
                                      {0, -40}, {10, -20}, {10, -20}, {30, -10}, {10, 0}, {-10, 0}, {-10, -20},
                                      {10, 0}, {-10, -20}, {10, -20}, {10, 0}},
                                     -30, 30, -40, 20, false),
    Shape<Star>("Star", {{0, 0}, {30, 0}, {7, 12}, {15, -7}, {24, 12}, {0, 0}}, 0, 30, -7, 12, true),
    Shape<Triangle>("Triangle", {{3, 0}, {6, 6}, {0, 6}}, 0, 6, 0, 6, false),
    Shape<xCross>("xCross",
                  {{0, 0}, {15, -15}, {17, -13}, {0, 0}, {17, 13}, {15, 15}, {0, 0}, {-15, 15}, {-17, 13}, {0, 0},
                   {-17, -13}, {-15, -15}, {0, 0}},
                  -17, 17, -15, 15, true),
};

// Runs each TEST_P below once for every row of kShapes.
class MarkerShape : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(MarkerShape, LaysDownItsPointsInOrder)
{
    const auto& c = GetParam();
    auto shape = c.make();
    // goPolygon has virtual methods, so typeid of the dereferenced object gives the class that was
    // really made, not the static goPolygon.
    EXPECT_EQ(std::type_index(typeid(*shape.Raw())), c.type);
    // The array opens with a 0 that belongs to no point. NumberOfPoints does not count it, and a
    // polygon without points still has it.
    EXPECT_EQ(shape->Points(0), 0);
    EXPECT_EQ(shape->NumberOfPoints(), int(c.points.size()));
    EXPECT_EQ(PointsOf(*shape), c.points);
    EXPECT_EQ(c.points.front() == c.points.back(), c.repeatsFirst);
}

TEST_P(MarkerShape, BoundingBox)
{
    const auto& c = GetParam();
    auto shape = c.make();
    // The edges are the extreme coordinates themselves, not one past them: Arrow runs from x 0 to
    // x 20, so its RightEdge is 20.
    EXPECT_EQ(shape->LeftEdge(), c.left);
    EXPECT_EQ(shape->RightEdge(), c.right);
    EXPECT_EQ(shape->TopEdge(), c.top);
    EXPECT_EQ(shape->BottomEdge(), c.bottom);
}

TEST_P(MarkerShape, ClonePolyIsAnIndependentPlainGoPolygon)
{
    const auto& c = GetParam();
    auto shape = c.make();
    Ref<goPolygon> clone = shape->ClonePoly();
    ASSERT_FALSE(clone.IsNil());
    // The clone drops the derived class: cloning a Diamond gives exactly a goPolygon, with the
    // same points.
    EXPECT_EQ(typeid(*clone.Raw()), typeid(goPolygon));
    // Compares the whole arrays, the leading 0 included.
    EXPECT_EQ(clone->Points, shape->Points);
    // Changes the clone both in place and in length. If it shared its array with the shape, the
    // check below would see moved points or an extra one.
    clone->MoveTo(100, 100);
    clone->AddPoint(1, 1);
    EXPECT_EQ(PointsOf(*shape), c.points);
}

TEST_P(MarkerShape, MadeFromItsNameInAnyLetterCase)
{
    const auto& c = GetParam();
    const String name = QString::fromLatin1(c.name);
    for (const String& spelling : {name, name.toLower(), name.toUpper()}) {
        Ref<goPolygon> shape = NewMarkerShape(spelling);
        ASSERT_FALSE(shape.IsNil()) << spelling.toStdString();
        EXPECT_EQ(std::type_index(typeid(*shape.Raw())), c.type);
        EXPECT_EQ(PointsOf(*shape), c.points);
    }
}

// The row's name becomes part of the test name, where GoogleTest accepts only letters, digits and
// underscores, so a new row's name must keep to these.
INSTANTIATE_TEST_SUITE_P(Shapes, MarkerShape, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MarkerShapes, EachNewShapeHasItsOwnPoints)
{
    auto first = New<Diamond>();
    auto second = New<Diamond>();
    first->MoveBy(5, 5);
    EXPECT_EQ(PointsOf(*second), (PointList{{3, 0}, {6, 3}, {3, 6}, {0, 3}}));
}

TEST(MarkerShapes, NamesOfNoPolygonShapeGiveNil)
{
    // A name has to match as a whole: "Diamonds" is not taken for Diamond. The base class's own
    // name and the empty string give nil too.
    for (const char* name : {"circle", "square", "ring", "", "Diamonds", "goPolygon"})
        EXPECT_TRUE(NewMarkerShape(QString::fromLatin1(name)).IsNil()) << name;
}

// ---------------------------------------------------------------- goPolygon

TEST(goPolygon, MoveToPutsTheBoxCornerAtThePoint)
{
    Arrow arrow;
    arrow.MoveTo(100, 50);
    EXPECT_EQ(PointsOf(arrow), (PointList{{110, 50}, {120, 57}, {120, 60}, {115, 60}, {115, 70}, {105, 70},
                                          {105, 60}, {100, 60}, {100, 57}}));
    Cross cross;  // a box that starts at negative coordinates
    // The box runs from -15 to 15 both ways, so every point shifts by 15 and the right edge goes
    // from 15 to 30.
    cross.MoveTo(0, 0);
    EXPECT_EQ(cross.LeftEdge(), 0);
    EXPECT_EQ(cross.TopEdge(), 0);
    EXPECT_EQ(cross.RightEdge(), 30);
}

// A node far off the chart moves its marker to the edge of the Integer range and
// back at every layout: the marker keeps its shape, so each layout draws the same.
TEST(goPolygon, MoveToTheEdgeOfTheRangeAndBackKeepsTheShape)
{
    constexpr Integer kMax = std::numeric_limits<Integer>::max();
    constexpr Integer kMin = std::numeric_limits<Integer>::min();
    Arrow arrow;
    // The arrow is 20 wide, so with its left edge at kMax its right side would overflow. The shift
    // is cut short for the box as a whole, leaving the left edge at kMax - 20. Limiting each point
    // by itself would flatten the shape against the edge.
    arrow.MoveTo(kMax, kMin);
    EXPECT_EQ(arrow.LeftEdge(), kMax - 20);
    EXPECT_EQ(arrow.RightEdge(), kMax);
    EXPECT_EQ(arrow.TopEdge(), kMin);
    EXPECT_EQ(arrow.BottomEdge(), kMin + 20);
    // The way from one end of the range to the other is longer than an Integer can hold, so the
    // shift itself must be worked out in a wider type.
    arrow.MoveTo(kMin, kMax);
    EXPECT_EQ(arrow.LeftEdge(), kMin);
    EXPECT_EQ(arrow.BottomEdge(), kMax);
    arrow.MoveTo(100, 50);
    EXPECT_EQ(PointsOf(arrow), (PointList{{110, 50}, {120, 57}, {120, 60}, {115, 60}, {115, 70}, {105, 70},
                                          {105, 60}, {100, 60}, {100, 57}}));
    // A box as long as the whole range fits only where it is.
    Ref<goPolygon> widest = MakePolygon<goPolygon>({{kMin, 0}, {kMax, 10}});
    // There is no room to shift in x, so x stays as it is, while y still moves from 0 to 5. The
    // two directions are limited separately.
    widest->MoveTo(5, 5);
    EXPECT_EQ(PointsOf(*widest), (PointList{{kMin, 5}, {kMax, 15}}));
}

TEST(goPolygon, ReturnDisplacedPolygonLeavesTheOriginal)
{
    Triangle triangle;
    Ref<goPolygon> moved = triangle.ReturnDisplacedPolygon(5, -5);
    ASSERT_FALSE(moved.IsNil());
    EXPECT_EQ(typeid(*moved.Raw()), typeid(goPolygon));
    EXPECT_EQ(PointsOf(*moved), (PointList{{8, -5}, {11, 1}, {5, 1}}));
    EXPECT_EQ(moved->Points(0), 0);
    EXPECT_EQ(PointsOf(triangle), (PointList{{3, 0}, {6, 6}, {0, 6}}));
}

TEST(goPolygon, ClonePolyHasAFreshWorkArray)
{
    Diamond diamond;
    // Marks one cell of the work array. The clone must start from zeros instead of copying it.
    diamond.Line[2][3] = 9.0;
    EXPECT_EQ(diamond.ClonePoly()->Line[2][3], 0.0);
}

TEST(goPolygon, RotateAroundAPoint)
{
    Arrow arrow;
    // The tip (10, 0) lies 10 above the pivot. With y growing downwards a positive quarter turn is
    // clockwise on the screen, which puts the tip 10 to the right, at (20, 10).
    arrow.RotateAround(10, 10, 90);
    EXPECT_EQ(PointsOf(arrow).front(), (std::pair{20, 10}));
}

TEST(goPolygon, RotateAroundCentreTurnsClockwiseAndKeepsTheCentre)
{
    Arrow arrow;
    // A quarter turn takes an offset (x, y) from the centre to (-y, x). The second point (20, 7)
    // is (10, -3) from (10, 10), becomes (3, 10) and lands on (13, 20).
    arrow.RotateAroundCentre(90);
    EXPECT_EQ(PointsOf(arrow), (PointList{{20, 10}, {13, 20}, {10, 20}, {10, 15}, {0, 15}, {0, 5}, {10, 5},
                                          {10, 0}, {13, 0}}));
    EXPECT_EQ(arrow.XCenter(), 10);
    EXPECT_EQ(arrow.YCenter(), 10);
}

TEST(goPolygon, RotateAroundCentreByAnOddAngleKeepsTheCentre)
{
    // The star is lopsided, so the box of its turned points need not be centred on the pivot, and
    // rounding to pixels can shift it further. The centre must hold all the same. 1e6 degrees is
    // 2777 whole turns and 280 degrees.
    for (Double degrees : {45.0, -30.0, 200.0, 1e6}) {
        Star star;
        const Integer cx = star.XCenter();
        const Integer cy = star.YCenter();
        star.RotateAroundCentre(degrees);
        EXPECT_EQ(star.XCenter(), cx) << degrees;
        EXPECT_EQ(star.YCenter(), cy) << degrees;
    }
}

TEST(goPolygon, ZeroTurnAboutTheCentreTouchesNoPoint)
{
    Arrow arrow;
    // Going through the points raises this count, so an unchanged count shows that the zero turn
    // returned before reaching them.
    const auto before = BackgroundTaskCount();
    arrow.RotateAroundCentre(0);
    EXPECT_EQ(BackgroundTaskCount(), before);

    arrow.RotateAround(3, 4, 0);  // goes through every point and lands on the same pixels
    // The arrow has nine points and each adds at least one to the count. RotateAround has no early
    // return for a zero angle.
    EXPECT_GE(BackgroundTaskCount() - before, 9u);
    EXPECT_EQ(PointsOf(arrow), PointsOf(*New<Arrow>()));
}

TEST(goPolygon, TurningFarPointsStaysOnThem)
{
    // The points lie 2 * far = 2147483650 apart, more than a 32-bit int holds, and a
    // single-precision float could not hold far exactly. The turn has to use wider arithmetic to
    // give back the same coordinates.
    const int far = 1073741825;
    auto p = MakePolygon<goPolygon>({{far, 0}, {-far, 0}, {0, far}, {0, -far}});
    p->RotateAround(0, 0, 0);
    EXPECT_EQ(PointsOf(*p), (PointList{{far, 0}, {-far, 0}, {0, far}, {0, -far}}));
}

// A point whose turned offset is a half in exact arithmetic lands on the same
// pixel of its centre wherever the centre lies, though the turn leaves the offset
// a hair below the half (sin 30° * 1 = 0.49999999999999994).
TEST(goPolygon, TurningRoundsAHalfUpWhereverTheCentreLies)
{
    constexpr Integer kMax = std::numeric_limits<Integer>::max();
    constexpr Integer kMin = std::numeric_limits<Integer>::min();
    // Adding the centre before rounding would make the result depend on it: 100 +
    // 0.49999999999999994 is stored as 100.5 and rounds up, while the same offset about 0 rounds
    // down. The last centre brings the points close to both ends of the range.
    for (const auto& [cx, cy] : PointList{{0, 0}, {100, 100}, {-100, -100}, {kMax - 10, kMin + 10}}) {
        auto p = MakePolygon<goPolygon>({{cx + 1, cy}, {cx + 3, cy}, {cx, cy - 3}});
        p->RotateAround(cx, cy, 30);
        // At 30 degrees the offset (1, 0) becomes (0.87, 0.5), so (1, 1). (3, 0) becomes (2.6,
        // 1.5), so (3, 2). (0, -3) becomes (1.5, -2.6), so (2, -3).
        EXPECT_EQ(PointsOf(*p), (PointList{{cx + 1, cy + 1}, {cx + 3, cy + 2}, {cx + 2, cy - 3}})) << cx;
    }
}

TEST(goPolygon, AngleThatIsNoNumberTurnsNothing)
{
    // The sine and cosine of either value are NaN, and converting NaN to an integer is undefined
    // in C++, so both turns must leave the points untouched.
    for (Double degrees : {std::numeric_limits<Double>::quiet_NaN(), std::numeric_limits<Double>::infinity()}) {
        Arrow arrow;
        arrow.RotateAroundCentre(degrees);
        arrow.RotateAround(0, 0, degrees);
        EXPECT_EQ(PointsOf(arrow), PointsOf(*New<Arrow>()));
    }
}

TEST(goPolygon, ResizeScalesByWholePercentages)
{
    Diamond diamond;
    // The box is 6 wide and high, so 12 / 6 * 100 = 200 percent, applied about the centre (3, 3).
    // The top point (3, 0) goes from 3 above the centre to 6 above it, at (3, -3). Resizing
    // therefore moves the left and top edges as well.
    diamond.Resize(12, 12);
    EXPECT_EQ(PointsOf(diamond), (PointList{{3, -3}, {9, 3}, {3, 9}, {-3, 3}}));

    Arrow arrow;  // 10 / 20 * 100 = 50 percent, 30 / 20 * 100 = 150 percent
    arrow.Resize(10, 30);
    EXPECT_EQ(arrow.RightEdge() - arrow.LeftEdge(), 10);
    EXPECT_EQ(arrow.BottomEdge() - arrow.TopEdge(), 30);
}

TEST(goPolygon, ResizeOfAFlatBoxScalesOnlyTheOtherWay)
{
    auto vertical = MakePolygon<goPolygon>({{5, 0}, {5, 10}, {5, 4}});
    // The width is 0, so no percentage can be formed from it and x stays at 5. The height grows
    // from 10 to 20, 200 percent about y = 5: 0 goes to -5, 10 to 15 and 4 to 3.
    vertical->Resize(30, 20);
    EXPECT_EQ(PointsOf(*vertical), (PointList{{5, -5}, {5, 15}, {5, 3}}));

    auto horizontal = MakePolygon<goPolygon>({{0, 7}, {10, 7}});
    // 4 / 10 * 100 = 40 percent about x = 5 brings the ends from 0 and 10 to 3 and 7. The flat
    // height ignores the 40 asked for.
    horizontal->Resize(4, 40);
    EXPECT_EQ(PointsOf(*horizontal), (PointList{{3, 7}, {7, 7}}));

    // Flat both ways, so neither direction scales.
    auto dot = MakePolygon<goPolygon>({{2, 2}, {2, 2}});
    dot->Resize(10, 10);
    EXPECT_EQ(PointsOf(*dot), (PointList{{2, 2}, {2, 2}}));
}

TEST(goPolygon, ScaleByFactor)
{
    Triangle triangle;
    // Scales about the box centre (3, 3), as Resize does: (6, 6) is 3 away each way and goes to
    // (9, 9).
    triangle.ScaleByFactor(2);
    EXPECT_EQ(PointsOf(triangle), (PointList{{3, -3}, {9, 9}, {-3, 9}}));
}

TEST(goPolygon, OperationsOnNoPointOrOnePoint)
{
    // The same calls run on an empty polygon and on a single point, where the box has no extent
    // and there is nothing to turn or scale.
    for (const PointList& points : {PointList{}, PointList{{4, 7}}}) {
        auto p = MakePolygon<goPolygon>(points);
        p->MoveTo(1, 2);
        p->MoveTo(p->LeftEdge(), p->TopEdge());
        p->RotateAroundCentre(90);
        p->Resize(50, 50);
        p->ScaleByFactor(3);
        if (points.empty()) {
            // Only the leading 0 is left: no operation added a point, and the copies keep the same
            // layout.
            EXPECT_THAT(p->Points.Vector(), ElementsAre(0));
            EXPECT_THAT(p->ClonePoly()->Points.Vector(), ElementsAre(0));
            EXPECT_THAT(p->ReturnDisplacedPolygon(3, 3)->Points.Vector(), ElementsAre(0));
        } else {
            // Only the first MoveTo has an effect. Turning and scaling a point about itself leaves
            // it in place.
            EXPECT_EQ(PointsOf(*p), (PointList{{1, 2}}));
        }
    }
    // The empty cases are handled without an exception, since a caught one would have shown a
    // message.
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

// A marker whose bounds fail, to reach the operations' own failure handling.
class BrokenMarker : public goPolygon {
public:
    // The flags start off so that the points can be added first. A test then switches on one kind
    // of failure at a time.
    bool failEdges = false;
    bool failCount = false;
    Integer TopEdge() override
    {
        // Each override throws its own exception type, so a caller that lets it through shows
        // which one it met first.
        if (failEdges) throw OutOfBoundsException();
        return goPolygon::TopEdge();
    }
    Integer XCenter() override
    {
        if (failEdges) throw NilObjectException();
        return goPolygon::XCenter();
    }
    Integer NumberOfPoints() override
    {
        if (failCount) throw RuntimeException();
        return goPolygon::NumberOfPoints();
    }
};

TEST(goPolygon, FailuresShowTheirMessages)
{
    BrokenMarker marker;
    marker.AddPoint(1, 1);
    marker.AddPoint(5, 5);
    marker.failEdges = true;
    // MoveTo and RotateAroundCentre catch the failure themselves and show a message, each with its
    // own wording.
    EXPECT_NO_THROW(marker.MoveTo(10, 10));
    EXPECT_NO_THROW(marker.RotateAroundCentre(90));
    // The exception type is the one from TopEdge, so Resize asks for the top edge before XCenter
    // could throw its NilObjectException.
    EXPECT_THROW(marker.Resize(10, 10), OutOfBoundsException);  // Resize catches nothing
    marker.failEdges = false;
    marker.failCount = true;
    // A failure while counting the points gives nil, not a half-filled polygon.
    EXPECT_TRUE(marker.ReturnDisplacedPolygon(1, 1).IsNil());
    // Three messages for four failed calls, in call order: MoveTo, RotateAroundCentre,
    // ReturnDisplacedPolygon. Resize adds none.
    EXPECT_THAT(TestMessages().messages,
                ElementsAre("Error. ObjectException", "Error: Exception", "Error. ObjectException"));
    marker.failCount = false;
    // None of the failed calls left a point changed.
    EXPECT_EQ(PointsOf(marker), (PointList{{1, 1}, {5, 5}}));
}

// ---------------------------------------------------------------- drawn markers

Color PixelAt(const Ref<Picture>& picture, int x, int y) { return picture->RGBSurface()->Pixel(x, y); }

TEST(MarkerDrawing, FilledDiamondCoversItsInsideOnly)
{
    auto picture = NewPicture(60, 60, 32);
    ASSERT_FALSE(picture.IsNil());
    // The reference keeps the clone alive after the temporary Diamond is gone.
    Ref<goPolygon> diamond = New<Diamond>()->ClonePoly();
    // Resizing comes first because it scales about the centre and so shifts the left and top
    // edges. MoveTo then sets the corner for good.
    diamond->Resize(40, 40);
    diamond->MoveTo(10, 10);
    ASSERT_EQ(diamond->LeftEdge(), 10);
    ASSERT_EQ(diamond->RightEdge(), 50);
    auto g = picture->Graphics();
    g->SetForeColor(RGB(255, 0, 0));
    g->FillPolygon(diamond->Points);

    const Color red = RGB(255, 0, 0);
    // The filled diamond is centred on (30, 30) and reaches 20 each way, so a pixel is inside
    // while its x and y distances add up to less than 20. (14, 30) gives 16, while (13, 13) gives
    // 34.
    EXPECT_EQ(PixelAt(picture, 30, 30), red);   // centre
    EXPECT_EQ(PixelAt(picture, 14, 30), red);   // near the left corner
    EXPECT_EQ(PixelAt(picture, 30, 46), red);   // near the bottom corner
    EXPECT_EQ(PixelAt(picture, 13, 13), Colors::White);  // box corner, outside the diamond
    EXPECT_EQ(PixelAt(picture, 47, 47), Colors::White);
    EXPECT_EQ(PixelAt(picture, 5, 30), Colors::White);
}

TEST(MarkerDrawing, FilledStarLeavesItsCentreOpenLikeTheHitTest)
{
    auto picture = NewPicture(50, 40, 32);
    ASSERT_FALSE(picture.IsNil());
    Star star;
    // The box starts at (0, -7), so the points shift by (10, 17).
    star.MoveTo(10, 10);  // points (10,17) (40,17) (17,29) (25,10) (34,29)
    auto g = picture->Graphics();
    g->SetForeColor(Colors::Black);
    g->FillPolygon(star.Points);

    struct Probe {
        int x, y;
        bool ink;
    };
    // The outline crosses itself and goes round the middle twice. Under the even-odd rule that
    // counts as outside, so (25, 21) stays blank while the tips are inked. IsWithin must follow
    // the same rule, or a click would hit where nothing is drawn.
    for (const Probe& probe : {Probe{25, 13, true}, Probe{13, 18, true}, Probe{32, 18, true}, Probe{25, 21, false},
                               Probe{25, 35, false}, Probe{5, 5, false}}) {
        EXPECT_EQ(PixelAt(picture, probe.x, probe.y) == Colors::Black, probe.ink) << probe.x << "," << probe.y;
        EXPECT_EQ(star.IsWithin(probe.x, probe.y), probe.ink) << probe.x << "," << probe.y;
    }
}

TEST(MarkerDrawing, OutlinedTriangleInksItsEdgesOnly)
{
    auto picture = NewPicture(50, 50, 32);
    ASSERT_FALSE(picture.IsNil());
    Triangle triangle;
    // Scales the 6 × 6 box to 30 × 30 about its centre, so the corner has to be set afterwards.
    triangle.ScaleByFactor(5);
    triangle.MoveTo(10, 10);  // (25,10) (40,40) (10,40)
    auto g = picture->Graphics();
    g->SetForeColor(Colors::Black);
    g->DrawPolygon(triangle.Points);

    EXPECT_EQ(PixelAt(picture, 10, 40), Colors::Black);
    // The middle of the base, which shows that the line between the corners is drawn and not just
    // its ends.
    EXPECT_EQ(PixelAt(picture, 25, 40), Colors::Black);
    EXPECT_EQ(PixelAt(picture, 25, 10), Colors::Black);
    // Well inside the triangle, where a filled one would be black.
    EXPECT_EQ(PixelAt(picture, 25, 30), Colors::White);
    EXPECT_EQ(PixelAt(picture, 25, 45), Colors::White);
}

}  // namespace

}  // namespace marker_shape_tests
