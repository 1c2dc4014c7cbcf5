// A host that touches one point of a rolling window between appends (takes it
// for writing, writes its colour, moves it): each step must cost what it costs
// on a curve that only grows, not a pass over every point, and the chart must
// show what a chart of a class of its own shows, which appends every point as
// an object and takes none of the fast paths.
#include "chart/control/cOrvex.h"

#include "chart/curves/cCurve.h"
#include "chart/objects/cNode.h"

#include "platform/RGBSurface.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace rolling_write_tests {

namespace {

// A chart and a curve of classes of their own: every point is appended as an
// object, and the statistics are worked out at each append and deletion.
class PlainPathChart : public cOrvex {};
class PlainPathCurve : public cCurve {
public:
    using cCurve::cCurve;
};

const String kName = QStringLiteral("Data");

// What the host does to point i after each append.
struct Touch {
    const char* name;
    std::function<void(cCurve&, Integer i, Integer step)> apply;
};

void PrintTo(const Touch& t, std::ostream* os) { *os << t.name; }

std::vector<Touch> Touches()
{
    return {
        {"taken_for_writing", [](cCurve& c, Integer i, Integer) { (void)c.Node(i); }},
        {"colour_written",
         [](cCurve& c, Integer i, Integer step) { c.Node(i)->goForeColor = step % 2 ? RGB(0, 0, 200) : RGB(0, 0, 0); }},
        {"moved", [](cCurve& c, Integer i, Integer step) { c.Node(i)->Left = c.Node(i)->Left + (step % 2 ? 3 : -3); }},
    };
}

// A drawn chart with one line of n points added by value; `rolling`: a
// window of n points (each append deletes point 1).
void Build(cOrvex& chart, Integer n, bool rolling)
{
    chart.SetSize(400, 300);
    static_cast<Canvas&>(chart).Open();
    if (dynamic_cast<PlainPathChart*>(&chart))
        chart.AddCurve(New<PlainPathCurve>(&chart, kName, RGB(0, 0, 0)));
    else
        chart.AddCurve(kName);
    const Ref<cCurve> curve = chart.GetCurve(kName);
    for (Integer i = 0; i < n; ++i) chart.AddNode(kName, Double(i), 50.0 + 40.0 * std::sin(Double(i) / 50.0));
    if (rolling) curve->MaxNodes = Double(n);
    chart.ChartResized();
}

// One step: a point appended (the window deletes point 1), then the touch.
void Step(cOrvex& chart, const Touch& touch, Integer step, Integer n)
{
    const Integer x = n + step;
    chart.AddNode(kName, Double(x), 50.0 + 40.0 * std::sin(Double(x) / 50.0));
    const Ref<cCurve> curve = chart.GetCurve(kName);
    touch.apply(*curve, curve->NodeCount() / 2, step);
}

// The points read by the curve's passes over `steps` steps, after a few
// that do what is done once: the first touch makes the points kept as values
// and writes the places due, and the first write of a point's place or
// colour has the next append make the drawing's copy of the points anew.
std::uint64_t VisitedBySteps(const Touch& touch, bool rolling, Integer n, Integer steps)
{
    constexpr Integer kFirst = 3;
    cOrvex chart;
    Build(chart, n, rolling);
    for (Integer k = 0; k < kFirst; ++k) Step(chart, touch, k, n);
    const Ref<cCurve> curve = chart.GetCurve(kName);
    const std::uint64_t before = curve->PointsVisited();
    for (Integer k = kFirst; k < kFirst + steps; ++k) Step(chart, touch, k, n);
    return curve->PointsVisited() - before;
}

class RollingWrite : public ::testing::TestWithParam<Touch> {};

TEST_P(RollingWrite, AStepAfterDeleteNodeReadsAboutWhatItReadsWithoutTheRemoval)
{
    constexpr Integer n = 20000;
    constexpr Integer steps = 300;
    const std::uint64_t growing = VisitedBySteps(GetParam(), false, n, steps);
    const std::uint64_t rolling = VisitedBySteps(GetParam(), true, n, steps);
    // Constant work per step: all the steps together read far fewer points
    // than one pass over the window, and a few more per step than the
    // growing curve's steps.
    EXPECT_LT(rolling, std::uint64_t(n / 10)) << "growing: " << growing;
    EXPECT_LE(rolling, growing + std::uint64_t(4 * steps)) << "growing: " << growing;
}

TEST_P(RollingWrite, TheChartShowsWhatAChartThatAppendsObjectsShows)
{
    constexpr Integer n = 600;
    cOrvex fast;
    PlainPathChart plain;
    for (cOrvex* chart : {static_cast<cOrvex*>(&fast), static_cast<cOrvex*>(&plain)}) Build(*chart, n, true);
    for (Integer k = 0; k < 40; ++k) {
        for (cOrvex* chart : {static_cast<cOrvex*>(&fast), static_cast<cOrvex*>(&plain)}) {
            Step(*chart, GetParam(), k, n);
            if (k % 7 == 3) chart->ChartResized();
        }
    }
    for (cOrvex* chart : {static_cast<cOrvex*>(&fast), static_cast<cOrvex*>(&plain)}) chart->ChartResized();
    const Ref<RGBSurface> a = fast.CachePicture->RGBSurface(), b = plain.CachePicture->RGBSurface();
    for (Integer y = 0; y < fast.CachePicture->Height(); ++y)
        for (Integer x = 0; x < fast.CachePicture->Width(); ++x)
            ASSERT_TRUE(a->Pixel(x, y) == b->Pixel(x, y)) << "first difference at " << x << "," << y;
    cCurve& p = *fast.GetCurve(kName);
    cCurve& q = *plain.GetCurve(kName);
    ASSERT_EQ(p.NodeCount(), q.NodeCount());
    for (const auto& [name, values] : std::vector<std::pair<const char*, std::pair<Double, Double>>>{
             {"SumY", {p.SumY, q.SumY}},
             {"Slope", {p.Slope, q.Slope}},
             {"sdY", {p.sdY, q.sdY}},
             {"MinXValue", {p.MinXValue, q.MinXValue}},
             {"MaxYValue", {p.MaxYValue, q.MaxYValue}}})
        EXPECT_EQ(std::bit_cast<std::uint64_t>(values.first), std::bit_cast<std::uint64_t>(values.second)) << name;
    for (Integer i = 1; i <= p.NodeCount(); i += 37) {
        EXPECT_EQ(Integer(p.Node(i)->Left), Integer(q.Node(i)->Left)) << "point " << i;
        EXPECT_EQ(Integer(p.Node(i)->Top), Integer(q.Node(i)->Top)) << "point " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Touches, RollingWrite, ::testing::ValuesIn(Touches()),
                         [](const ::testing::TestParamInfo<Touch>& info) { return std::string(info.param.name); });

// An element replaced through the point collection after the first points
// were deleted (their statistics still owed) leaves the results those of the
// points the curve held when it deleted them; worked out again after the next
// look, they take the new point in.
TEST(RollingWriteReplaced, OwedResultsAreThoseOfThePointsHeldAtTheRemoval)
{
    cOrvex fast;
    PlainPathChart plain;
    std::vector<Double> seen[2];
    int which = 0;
    for (cOrvex* chart : {static_cast<cOrvex*>(&fast), static_cast<cOrvex*>(&plain)}) {
        Build(*chart, 200, true);
        const Ref<cCurve> curve = chart->GetCurve(kName);
        for (Integer k = 0; k < 30; ++k) chart->AddNode(kName, Double(200 + k), Double(k % 5));
        Ref<cNode>& slot = curve->Node(10);
        slot = New<cNode>(1e6, -1e6);
        seen[which].push_back(curve->SumX);
        seen[which].push_back(curve->MinYValue);
        chart->ChartResized();
        curve->CalculateAllStats();
        seen[which].push_back(curve->SumX);
        seen[which].push_back(curve->MinYValue);
        ++which;
    }
    ASSERT_EQ(seen[0].size(), seen[1].size());
    for (std::size_t k = 0; k < seen[0].size(); ++k)
        EXPECT_EQ(std::bit_cast<std::uint64_t>(seen[0][k]), std::bit_cast<std::uint64_t>(seen[1][k])) << k;
    // Worked out again after the look, the extremes take the new point in.
    EXPECT_EQ(seen[0][3], -1e6);
}

}  // namespace

}  // namespace rolling_write_tests
