// The graph object's fields, defaults, hit test and box operations, and the small
// parts of the chart and the curve that graph objects rely on.
#include "chart/control/cOrvex.h"
#include "chart/curves/cCurve.h"
#include "chart/objects/cGraphObject.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <stdexcept>

namespace graph_object_tests {

namespace {

// The two ends of the Integer range serve to show that boxes are stored without checks and that
// the hit test does not overflow on them.
constexpr Integer kMax = std::numeric_limits<Integer>::max();
constexpr Integer kMin = std::numeric_limits<Integer>::min();

// Every display setting that creation and goInit define (the box, Text, BaseOX
// and HasShadow are checked separately).
struct Settings {
    Boolean DrawOutline;
    Color DrawOutlineColour;
    Color goForeColor;
    String OutLinePatternString;
    Boolean IsDraggable;
    Boolean Visible;
    Boolean DebugMode;
    Boolean CanDragVertical;
    Boolean CanDragHorizontal;
    Boolean IsResizeable;
    Boolean HasBackgroundColor;
    Boolean HasGradient;
    // Pictures are recorded only as present or absent. A constant table could not hold the same
    // reference as an object under test, so comparing references would tell nothing here.
    bool hasBackGroundPicture;
    Boolean ScaleBackGroundPicture;
    Integer VerticalAngle;
    Integer TextSize;
    String TextFont;
    Integer SteepnessFactor;
    Color ShadowColor;
    bool hasShadowPicture;
    Integer ShadowDistance;
    Double ShadowOpacity;
    Double ShadowAngle;
    Double ShadowSoftness;

    // Compares member by member, so one assertion covers the whole table. A display setting added
    // to the graph object is checked only once it is added here, in Capture and in both tables.
    bool operator==(const Settings&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Settings. It lets a failed comparison show both tables in readable form.
void PrintTo(const Settings& s, std::ostream* os)
{
    *os << "{outline " << s.DrawOutline << " " << s.DrawOutlineColour.Value() << ", fore " << s.goForeColor.Value()
        << ", pattern '" << s.OutLinePatternString.toStdString() << "', drag " << s.IsDraggable << s.CanDragVertical
        << s.CanDragHorizontal << ", visible " << s.Visible << ", debug " << s.DebugMode << ", resizeable "
        << s.IsResizeable << ", background " << s.HasBackgroundColor << s.HasGradient << s.hasBackGroundPicture
        << s.ScaleBackGroundPicture << ", angle " << s.VerticalAngle << ", font '" << s.TextFont.toStdString() << "' "
        << s.TextSize << ", steepness " << s.SteepnessFactor << ", shadow " << s.ShadowColor.Value() << " "
        << s.hasShadowPicture << " " << s.ShadowDistance << " " << s.ShadowOpacity << " " << s.ShadowAngle << " "
        << s.ShadowSoftness << "}";
}

// The result holds plain values, so it is a snapshot that later changes to the object do not
// reach. The values are matched to Settings by position: two neighbouring Booleans in the wrong
// order would compile and give misleading results.
Settings Capture(const cGraphObject& o)
{
    return {o.DrawOutline, o.DrawOutlineColour, o.goForeColor, o.OutLinePatternString, o.IsDraggable, o.Visible,
            o.DebugMode, o.CanDragVertical, o.CanDragHorizontal, o.IsResizeable, o.HasBackgroundColor, o.HasGradient,
            !o.BackGroundPicture.IsNil(), o.ScaleBackGroundPicture, o.VerticalAngle, o.TextSize, o.TextFont,
            o.SteepnessFactor, o.ShadowColor, !o.ShadowPicture.IsNil(), o.ShadowDistance, o.ShadowOpacity,
            o.ShadowAngle, o.ShadowSoftness};
}

// What the default constructor leaves: invisible, without font or text size, steepness 0. The
// shadow distance of 4 is worth noting, as goInit gives 5 and so the two states can be told apart
// by it.
const Settings kCreation{false, RGB(0, 0, 0), RGB(0, 0, 0), "", false, false, false, false, false, false, false,
                         false, false, false, 0, 0, "", 0, RGB(0, 0, 0), false, 4, 0.5, 0.5, 0.5};
// goInit makes the object visible and allows both drag directions and resizing, yet IsDraggable
// itself stays false. The order of values is that of the members of Settings, as above.
const Settings kAfterGoInit{false, RGB(0, 0, 0), RGB(255, 255, 255), "", false, true, false, true, true, true, false,
                            false, false, false, 0, 10, "System", 300, RGB(204, 204, 204), false, 5, 0.5, 0.5, 0.5};

// Sets every field to a value that differs from both default tables.
void Scramble(cGraphObject& o)
{
    // The owner is not set here; tests that need one assign BaseOX after this call, with a chart
    // of their own.
    o.Position(1, 2, 3, 4);
    o.DrawOutline = true;
    o.DrawOutlineColour = RGB(1, 2, 3);
    o.goForeColor = RGB(4, 5, 6);
    o.Text = "caption";
    o.OutLinePatternString = "1100";
    o.IsDraggable = true;
    // Visible, both drag directions and IsResizeable are true after goInit, so false is the value
    // that shows whether goInit really sets them again.
    o.Visible = false;
    o.DebugMode = true;
    o.CanDragVertical = false;
    o.CanDragHorizontal = false;
    o.IsResizeable = false;
    o.HasBackgroundColor = true;
    o.HasGradient = true;
    o.BackGroundPicture = NewPicture(2, 2, 32);
    o.ScaleBackGroundPicture = true;
    o.VerticalAngle = 90;
    o.TextSize = 24;
    o.TextFont = "Courier";
    o.SteepnessFactor = 7;
    o.ShadowColor = RGB(9, 9, 9);
    o.HasShadow = true;
    o.ShadowPicture = NewPicture(2, 2, 32);
    o.ShadowDistance = 11;
    o.ShadowOpacity = 0.1;
    o.ShadowAngle = 0.2;
    o.ShadowSoftness = 0.3;
}

TEST(GraphObjectDefaults, CreationValuesWithoutConstructorBox)
{
    // The default constructor does not run goInit, so such an object is neither drawn nor hit
    // until Visible is set.
    cGraphObject o;
    EXPECT_EQ(Capture(o), kCreation);
    EXPECT_EQ(o.Left, 0);
    EXPECT_EQ(o.Top, 0);
    EXPECT_EQ(o.Width, 0);
    EXPECT_EQ(o.Height, 0);
    EXPECT_EQ(o.Text, "");
    EXPECT_TRUE(o.BaseOX.IsNil());
    EXPECT_FALSE(o.HasShadow);
}

TEST(GraphObjectDefaults, ConstructorGivesBoxAndGoInitValues)
{
    // The constructor with a box applies the goInit values as well, which makes the object visible
    // at once.
    cGraphObject o(10, 20, 30, 40);
    EXPECT_EQ(Capture(o), kAfterGoInit);
    EXPECT_EQ(o.Left, 10);
    EXPECT_EQ(o.Top, 20);
    EXPECT_EQ(o.Width, 30);
    EXPECT_EQ(o.Height, 40);
    EXPECT_FALSE(o.HasShadow);
}

TEST(GraphObjectDefaults, ConstructorStoresAnyBoxUnchecked)
{
    // Negative sizes and the ends of the range are kept as given, so code that uses a box has to
    // cope with them itself.
    cGraphObject o(kMin, -5, kMax, -1);
    EXPECT_EQ(o.Left, kMin);
    EXPECT_EQ(o.Top, -5);
    EXPECT_EQ(o.Width, kMax);
    EXPECT_EQ(o.Height, -1);
}

TEST(GraphObjectDefaults, GoInitResetsSettingsButKeepsBoxTextOwnerAndShadowFlag)
{
    // The chart is declared before the object that points to it and is therefore destroyed after
    // it.
    cOrvex chart;
    cGraphObject o(0, 0, 0, 0);
    Scramble(o);
    o.BaseOX = &chart;
    o.goInit();
    EXPECT_EQ(Capture(o), kAfterGoInit);
    EXPECT_EQ(o.Left, 1);
    EXPECT_EQ(o.Top, 2);
    EXPECT_EQ(o.Width, 3);
    EXPECT_EQ(o.Height, 4);
    EXPECT_EQ(o.Text, "caption");
    EXPECT_EQ(o.BaseOX.Raw(), &chart);
    // The shadow picture is dropped but the flag stays, so the next goDraw would ask DrawShadow
    // for a new one.
    EXPECT_TRUE(o.HasShadow);
}

TEST(GraphObjectDefaults, DestructorReleasesOnlyOwnerAndBackgroundPicture)
{
    cOrvex chart;
    cGraphObject o(0, 0, 0, 0);
    Scramble(o);
    o.BaseOX = &chart;
    // The snapshot is taken before the call and changed in one place only, so any other setting
    // that Destructor touched would make the comparison fail.
    Settings expected = Capture(o);
    expected.hasBackGroundPicture = false;

    // This is an ordinary method: the object lives on and its fields can still be read. The shadow
    // picture is kept, unlike the background picture.
    o.Destructor();

    EXPECT_TRUE(o.BaseOX.IsNil());
    EXPECT_TRUE(o.BackGroundPicture.IsNil());
    EXPECT_EQ(Capture(o), expected);
    EXPECT_EQ(o.Text, "caption");
    EXPECT_TRUE(o.HasShadow);
    EXPECT_EQ(o.Left, 1);
    EXPECT_EQ(o.Height, 4);
}

// One box, one point and the answer for a visible object. The same rows also serve the invisible
// test, which ignores hit.
struct HitCase {
    Integer left, top, width, height;
    Integer x, y;
    bool hit;
};

void PrintTo(const HitCase& c, std::ostream* os)
{
    *os << "box(" << c.left << "," << c.top << "," << c.width << "," << c.height << ") at (" << c.x << "," << c.y
        << ") -> " << c.hit;
}

class HitTest : public ::testing::TestWithParam<HitCase> {};

TEST_P(HitTest, VisibleObject)
{
    const HitCase& c = GetParam();
    cGraphObject o(c.left, c.top, c.width, c.height);
    EXPECT_EQ(o.IsWithIn(c.x, c.y), c.hit);
}

// Runs through the same rows, including those a visible object answers with true, so only Visible
// can be the reason for the miss.
TEST_P(HitTest, InvisibleObjectIsNeverHit)
{
    const HitCase& c = GetParam();
    cGraphObject o(c.left, c.top, c.width, c.height);
    o.Visible = false;
    EXPECT_FALSE(o.IsWithIn(c.x, c.y));
}

// Left 10 and width 30 put the right edge at 40, top 20 and height 40 the bottom edge at 60: 40,
// 60 is hit, 41 and 61 are not. The background fill ends one pixel earlier, at 39 and 59. In the
// overflow rows kMax - 5 + 100 would wrap to a negative edge in Integer arithmetic, and x = kMax
// would be missed.
INSTANTIATE_TEST_SUITE_P(
    Boxes, HitTest,
    ::testing::Values(
        // Both edges count: a box of width W is hit on W + 1 columns.
        HitCase{10, 20, 30, 40, 10, 20, true}, HitCase{10, 20, 30, 40, 40, 60, true},
        HitCase{10, 20, 30, 40, 40, 20, true}, HitCase{10, 20, 30, 40, 25, 45, true},
        HitCase{10, 20, 30, 40, 9, 20, false}, HitCase{10, 20, 30, 40, 41, 20, false},
        HitCase{10, 20, 30, 40, 10, 19, false}, HitCase{10, 20, 30, 40, 10, 61, false},
        // An empty box is hit only at its corner.
        HitCase{5, 5, 0, 0, 5, 5, true}, HitCase{5, 5, 0, 0, 6, 5, false}, HitCase{5, 5, 0, 0, 5, 4, false},
        // A negative size is never hit.
        HitCase{10, 10, -5, 5, 10, 10, false}, HitCase{10, 10, -5, 5, 7, 12, false},
        HitCase{10, 10, 5, -5, 12, 10, false}, HitCase{10, 10, 5, -5, 12, 7, false},
        // A box that reaches past the Integer range must not wrap around.
        HitCase{kMax - 5, 0, 100, 10, kMax, 5, true}, HitCase{0, kMax - 1, 10, 10, 5, kMax, true},
        HitCase{kMax - 5, 0, 100, 10, kMax - 6, 5, false}));

TEST(GraphObjectBox, UndoRecordStyleObjectIsInvisibleEverywhere)
{
    // Made without goInit, as the zoom undo record is: only its box is set.
    cGraphObject o;
    o.Position(0, 0, 100, 100);
    // All three points lie in the box, edges included, so they miss only because Position does not
    // make the object visible.
    for (Integer p : {0, 50, 100}) EXPECT_FALSE(o.IsWithIn(p, p));
    // 4 is the creation value; 5 would mean that goInit had run.
    EXPECT_EQ(o.ShadowDistance, 4);
}

struct BoxOp {
    const char* name;
    // Takes all four numbers so that the three operations share one signature; each entry ignores
    // those its operation has no use for. The lambdas capture nothing, which is what lets them
    // convert to a plain function pointer.
    void (*apply)(cGraphObject&, Integer, Integer, Integer, Integer);
    // These two flags say which half of the box has to change; the other half must keep its
    // starting values.
    bool setsPosition;
    bool setsSize;
};

TEST(GraphObjectBox, MoveResizedPositionStoreAnyValueUnchanged)
{
    const BoxOp ops[] = {
        {"Move", [](cGraphObject& o, Integer a, Integer b, Integer, Integer) { o.Move(a, b); }, true, false},
        {"resized", [](cGraphObject& o, Integer, Integer, Integer c, Integer d) { o.resized(c, d); }, false, true},
        {"Position", [](cGraphObject& o, Integer a, Integer b, Integer c, Integer d) { o.Position(a, b, c, d); }, true,
         true},
    };
    const Integer values[][4] = {{-7, -8, -9, -10}, {kMax, kMin, kMin, kMax}, {3, 4, 0, 0}};
    for (const BoxOp& op : ops) {
        for (const auto& v : values) {
            SCOPED_TRACE(op.name);
            // A new object for each round, starting from 11 to 14. None of these numbers occurs in
            // the values table, so a field that was not written cannot pass for one that was.
            cGraphObject o(11, 12, 13, 14);
            const Settings before = Capture(o);
            op.apply(o, v[0], v[1], v[2], v[3]);
            EXPECT_EQ(o.Left, op.setsPosition ? v[0] : 11);
            EXPECT_EQ(o.Top, op.setsPosition ? v[1] : 12);
            EXPECT_EQ(o.Width, op.setsSize ? v[2] : 13);
            EXPECT_EQ(o.Height, op.setsSize ? v[3] : 14);
            // The box operations must leave the display settings alone, visibility among them.
            EXPECT_EQ(Capture(o), before);
        }
    }
}

TEST(GraphObjectBox, MovedObjectIsHitAtItsNewPlace)
{
    cGraphObject o(0, 0, 10, 10);
    o.Move(100, 200);
    // The far corner after the move is 100 + 10, 200 + 10. After resizing to 2 × 2 it is 102, 202:
    // resized keeps the top left corner, so the old far corner is now outside.
    EXPECT_TRUE(o.IsWithIn(110, 210));
    EXPECT_FALSE(o.IsWithIn(5, 5));
    o.resized(2, 2);
    EXPECT_FALSE(o.IsWithIn(110, 210));
    EXPECT_TRUE(o.IsWithIn(102, 202));
}

TEST(GraphObjectNeighbours, CurveStartsWithGoInitValuesInBlack)
{
    cCurve curve;
    EXPECT_TRUE(curve.Visible);
    // goInit gives white, so the curve puts its own colour in its place; the font and visibility
    // still come from goInit.
    EXPECT_EQ(curve.goForeColor, RGB(0, 0, 0));
    EXPECT_EQ(curve.TextFont, "System");
    EXPECT_EQ(curve.CurveType, 1);
    for (Integer pos : {curve.MaxXNodePos, curve.MinXNodePos, curve.MaxYNodePos, curve.MinYNodePos})
        EXPECT_EQ(pos, -1);
}

TEST(GraphObjectNeighbours, ChartOpensWithPlotRegionCodesAndNoCurves)
{
    cOrvex chart;
    chart.SetSize(200, 150);
    // Open is called through the Canvas base, and the plot region is looked at only after it.
    static_cast<Canvas&>(chart).Open();
    ASSERT_FALSE(chart.GraphRegion.IsNil());
    EXPECT_TRUE(chart.GraphRegion->HasBackgroundColor);
    EXPECT_EQ(chart.GraphRegion->goForeColor, RGB(255, 255, 255));
    // The region has no owner set, so code that reaches the chart through BaseOX cannot start from
    // this object.
    EXPECT_TRUE(chart.GraphRegion->BaseOX.IsNil());
    EXPECT_FALSE(chart.ShowHorizontalGrid);
    EXPECT_FALSE(chart.ShowVerticalGrid);
    // The array has a slot 0 even without curves, and that slot is nil. UBound alone therefore
    // does not tell whether a curve exists.
    EXPECT_EQ(chart.Curve.UBound(), 0);
    EXPECT_TRUE(chart.Curve(0).IsNil());
    const Integer codes[] = {chart.k2DCartesian, chart.k2DPie,    chart.k2DColumn,
                             chart.k3DColumn,    chart.k2DColumnHorizontal, chart.k2DPolar};
    // The codes are 1 to 6 in the order listed, so 0 is not the code of any of these chart types.
    for (Integer i = 0; i < 6; ++i) EXPECT_EQ(codes[i], i + 1);
}

TEST(GraphObjectNeighbours, LegendDrawEventReturnsHostAnswer)
{
    cOrvex chart;
    Ref<Picture> pic = NewPicture(4, 4, 32);
    Graphics& g = *pic->Graphics();
    // Without a handler the answer is false, and the nil legend does no harm on that path.
    EXPECT_FALSE(chart.FIreLegendDrawEvent(g, nullptr));  // no host handler

    Graphics* seen = nullptr;
    chart.DrawLegend = [&](Graphics& surface, const Ref<cLegend>&) {
        seen = &surface;
        return true;
    };
    EXPECT_TRUE(chart.FIreLegendDrawEvent(g, nullptr));
    // Comparing addresses shows that the handler draws on the caller's own surface and not on a
    // copy.
    EXPECT_EQ(seen, &g);

    // The return type is spelled out because a body that only throws would be deduced as void,
    // which does not fit a handler that returns an answer.
    chart.DrawLegend = [](Graphics&, const Ref<cLegend>&) -> Boolean { throw std::runtime_error("host failed"); };
    // The host's exception passes through to the caller, whereas goDraw catches and logs what an
    // element's own drawing throws.
    EXPECT_THROW(chart.FIreLegendDrawEvent(g, nullptr), std::runtime_error);
}

}  // namespace

}  // namespace graph_object_tests
