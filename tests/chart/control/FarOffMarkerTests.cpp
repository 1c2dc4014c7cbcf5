// Marker polygons of points far off the chart, as far as the edge of the Integer
// range: turned there, copied by the legend there, or handed over by a host who
// moved or turned them there, they keep their shape, so the chart draws what it
// draws when the same steps are done in view. Each case draws two charts and
// compares them pixel for pixel.
#include "support/Pixels.h"
#include "support/RecordingSink.h"

#include "chart/control/cOrvex.h"
#include "chart/curves/cCurve.h"
#include "chart/objects/MarkerShapes.h"
#include "chart/objects/cNode.h"
#include "chart/text/cAxis.h"
#include "chart/text/cLegend.h"

#include "platform/RGBSurface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace far_off_marker_tests {

namespace {

constexpr Integer kMax = std::numeric_limits<Integer>::max();
constexpr Integer kMin = std::numeric_limits<Integer>::min();

Integer DifferingPixels(const Ref<Picture>& a, const Ref<Picture>& b)
{
    Integer differ = 0;
    for (Integer y = 0; y < a->Height(); ++y)
        for (Integer x = 0; x < a->Width(); ++x)
            differ += !(a->RGBSurface()->Pixel(x, y) == b->RGBSurface()->Pixel(x, y));
    return differ;
}

// An opened chart whose axes hold 0 … 5 both ways, with one curve of four
// unjoined points (1, 1) … (4, 4) whose markers are `marker`, sized
// width × height, and the legend shown beside them.
std::unique_ptr<cOrvex> ChartOfMarkers(const Ref<goPolygon>& marker, Integer width, Integer height)
{
    auto chart = std::make_unique<cOrvex>();
    chart->SetSize(300, 220);
    static_cast<Canvas&>(*chart).Open();
    chart->AddCurve("Markers");
    for (Integer i = 1; i <= 4; ++i) chart->AddNode(1, Double(i), Double(i));
    chart->Curve(1)->Join = false;
    chart->AxesAutoSize(false);
    for (cAxis* axis : {chart->Xaxis.Raw(), chart->Yaxis.Raw()}) {
        axis->MinValue = 0.0;
        axis->MaxValue = 5.0;
    }
    chart->Legend->Visible = true;
    chart->CurveChangeShapeAllNodes(1, "", marker);
    if (width > 0) chart->CurveChangeAllNodeSize(1, width, height);
    chart->ChartResized();
    return chart;
}

Ref<goPolygon> NewTriangle() { return New<Triangle>(); }
Ref<goPolygon> NewArrow() { return New<Arrow>(); }

// Sets point i's place (x, y) and lays the chart out.
void PlaceAt(cOrvex& chart, Integer i, Double x, Double y)
{
    const Ref<cNode> point = chart.GetNode(1, i);
    point->XValue = x;
    point->YValue = y;
    chart.ChartResized();
}

void ExpectSamePictures(cOrvex& expected, cOrvex& actual)
{
    ASSERT_TRUE(expected.CachePicture && actual.CachePicture);
    EXPECT_EQ(DifferingPixels(expected.CachePicture, actual.CachePicture), 0);
    EXPECT_TRUE(TestMessages().messages.isEmpty()) << TestMessages().messages.join("; ").toStdString();
    TestMessages().messages.clear();
}

// ---------------------------------------------------------------- turned far off

// A place for a point that puts its marker's right edge a few pixels short of
// the edge of the Integer range: the box fits until the turn widens it.
constexpr Double kJustInside = std::numeric_limits<Double>::quiet_NaN();

Double JustInsideTheRange(cOrvex& chart)
{
    return chart.Xaxis->MinValue + Double(kMax - 6 - chart.GraphRegion->Left) / chart.Xaxis->PixelsPerUnit;
}

Integer MarkerRightEdge(cOrvex& chart, Integer i)
{
    const Ref<goPolygon> marker = chart.GetNode(1, i)->thePolygon;
    return marker->RightEdge();
}

struct TurnCase {
    const char* name;
    Ref<goPolygon> (*marker)();
    Double farX, farY;             // where the points go while they turn (kJustInside: see there)
    std::vector<Integer> turns;    // cNode::Rotate, in order
    bool everyPoint;               // all four points go, or only the second
};
void PrintTo(const TurnCase& c, std::ostream* os) { *os << c.name; }

class TurnedFarOff : public ::testing::TestWithParam<TurnCase> {};

// Points turned while they lie far off the chart and then brought back are drawn
// as the same points turned in view.
TEST_P(TurnedFarOff, DrawsAsTheSameTurnInView)
{
    const TurnCase& c = GetParam();
    const auto turn = [&](cOrvex& chart) {
        for (Integer i = 1; i <= 4; ++i) {
            if (!c.everyPoint && i != 2) continue;
            for (const Integer degrees : c.turns) chart.GetNode(1, i)->Rotate(degrees);
        }
    };
    std::unique_ptr<cOrvex> inView = ChartOfMarkers(c.marker(), 12, 20);
    turn(*inView);
    inView->ChartResized();

    std::unique_ptr<cOrvex> farOff = ChartOfMarkers(c.marker(), 12, 20);
    const Double farX = std::isnan(c.farX) ? JustInsideTheRange(*farOff) : c.farX;
    for (Integer i = 1; i <= 4; ++i)
        if (c.everyPoint || i == 2) PlaceAt(*farOff, i, farX, c.farY);
    // (Just inside, the marker fits with a few pixels to spare until it turns.)
    const bool justInside = std::isnan(c.farX);
    if (justInside) {
        EXPECT_LT(MarkerRightEdge(*farOff, 2), kMax);
    }
    turn(*farOff);
    if (justInside) {
        EXPECT_EQ(MarkerRightEdge(*farOff, 2), kMax);
    }
    for (Integer i = 1; i <= 4; ++i)
        if (c.everyPoint || i == 2) PlaceAt(*farOff, i, Double(i), Double(i));
    ExpectSamePictures(*inView, *farOff);
}

INSTANTIATE_TEST_SUITE_P(
    Markers, TurnedFarOff,
    ::testing::Values(TurnCase{"RightQuarterTurn", NewTriangle, 1e15, 2, {90}, false},
                      TurnCase{"LeftThreeQuarterTurn", NewTriangle, -1e15, 2, {270}, false},
                      TurnCase{"JustInsideTheRange", NewTriangle, kJustInside, 2, {90}, false},
                      TurnCase{"ArrowEighthTurn", NewArrow, 1e15, 2, {45}, false},
                      TurnCase{"ArrowEighthTurnsLeft", NewArrow, -1e15, -1e15, {45, 45}, false},
                      TurnCase{"FourQuarterTurns", NewTriangle, 1e15, 2, {90, 90, 90, 90}, false},
                      TurnCase{"BelowByThirtyDegrees", NewTriangle, 2, -1e15, {30}, false},
                      TurnCase{"EveryPoint", NewTriangle, 1e15, 1e15, {90}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- the legend's copy

struct LegendCase {
    const char* name;
    Ref<goPolygon> (*marker)();
    Integer width, height, turn;
    Double farX, farY, nearX, nearY;  // the last point far off, or just off the chart
};
void PrintTo(const LegendCase& c, std::ostream* os) { *os << c.name; }

class LegendOfAFarPoint : public ::testing::TestWithParam<LegendCase> {};

// The legend copies the last point's marker at every redraw: with that point far
// off the chart, resized and turned there, the copy is the one made with the point
// just off the chart.
TEST_P(LegendOfAFarPoint, DrawsTheMarkerOfAPointJustOffTheChart)
{
    const LegendCase& c = GetParam();
    const auto build = [&](Double x, Double y) {
        std::unique_ptr<cOrvex> chart = ChartOfMarkers(c.marker(), 0, 0);
        PlaceAt(*chart, 4, x, y);
        chart->CurveChangeAllNodeSize(1, c.width, c.height);
        chart->GetNode(1, 4)->Rotate(c.turn);
        chart->ChartResized();
        return chart;
    };
    std::unique_ptr<cOrvex> near = build(c.nearX, c.nearY);
    std::unique_ptr<cOrvex> far = build(c.farX, c.farY);
    ExpectSamePictures(*near, *far);
}

INSTANTIATE_TEST_SUITE_P(
    Markers, LegendOfAFarPoint,
    ::testing::Values(LegendCase{"TallTurnedBelow", NewTriangle, 10, 40, 90, 2, -1e15, 2, -5},
                      LegendCase{"WideRight", NewTriangle, 40, 10, 0, 1e15, 2, 11, 2},
                      LegendCase{"ArrowEighthTurnRight", NewArrow, 40, 40, 45, 1e15, 2, 11, 2},
                      LegendCase{"TallTurnedLeft", NewArrow, 10, 40, 90, -1e15, 2, -6, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- a host's own polygon

struct HostCase {
    const char* name;
    std::function<Ref<goPolygon>()> inView;  // the polygon as the host could have made it in view
    std::function<Ref<goPolygon>()> atEdge;  // the same steps taken at or past the edge of the range
};
void PrintTo(const HostCase& c, std::ostream* os) { *os << c.name; }

class HostPolygonPastTheRange : public ::testing::TestWithParam<HostCase> {};

// A polygon a host moved past the range, or turned at its edge, before handing it
// to CurveChangeShapeAllNodes draws as one made in view.
TEST_P(HostPolygonPastTheRange, DrawsAsOneMadeInView)
{
    const HostCase& c = GetParam();
    std::unique_ptr<cOrvex> expected = ChartOfMarkers(c.inView(), 0, 0);
    std::unique_ptr<cOrvex> actual = ChartOfMarkers(c.atEdge(), 0, 0);
    ExpectSamePictures(*expected, *actual);
}

Ref<goPolygon> TurnedArrow(Integer x, Integer y)
{
    Ref<goPolygon> arrow = NewArrow();
    arrow->MoveTo(x, y);
    arrow->RotateAroundCentre(30);
    return arrow;
}

INSTANTIATE_TEST_SUITE_P(
    Markers, HostPolygonPastTheRange,
    ::testing::Values(HostCase{"MoveBy", NewArrow,
                               [] {
                                   Ref<goPolygon> arrow = NewArrow();
                                   arrow->MoveBy(kMax, kMax);
                                   return arrow;
                               }},
                      HostCase{"ReturnDisplacedPolygon", NewArrow,
                               [] { return NewArrow()->ReturnDisplacedPolygon(kMax, kMin); }},
                      HostCase{"ReturnDisplacedPolygonBack", NewArrow,
                               [] { return NewArrow()->ReturnDisplacedPolygon(kMin, kMax); }},
                      HostCase{"TurnedAtTheEdge", [] { return TurnedArrow(100, 100); },
                               [] { return TurnedArrow(kMax, kMax); }},
                      HostCase{"TurnedAtTheOtherEdge", [] { return TurnedArrow(100, 100); },
                               [] { return TurnedArrow(kMin, kMin); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace far_off_marker_tests
