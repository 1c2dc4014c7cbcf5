// References to more elements than the curve watches stay loose until an
// append or a clearing invalidates them, and the host may write through any of
// them at any time: before it relies on its points, each command of the chart
// or the curve must look at every element. It looks once, not once per pass
// over the curve, and a command that finds nothing changed does no more than
// it does without loose references but for that look. (While they are loose
// the curve owes nothing, since a point may go nil at any time: a removal
// works the statistics out at once, a pass for the sums and one for the
// extremes, as a curve that takes no fast paths always does.)
#include "CurveTestSupport.h"

#include "chart/text/cLegend.h"

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace loose_reference_tests {

namespace {

const String kName = QStringLiteral("Data");

struct Command {
    const char* name;
    std::function<void(cOrvex&, cCurve&)> run;
    // Passes over every point the command makes, besides the look, while
    // references are loose and not while the elements are watched.
    int passes = 0;
};

void PrintTo(const Command& c, std::ostream* os) { *os << c.name; }

// The points visited by one run of the command (the mean of a few, each
// after the last), on a chart of n points whose first `handOuts` elements
// were taken for writing once (and nothing written).
std::uint64_t Visited(const Command& command, Integer n, Integer handOuts)
{
    cOrvex chart;
    const Ref<cCurve> curve = OpenWithPoints(chart, kName, n, [](Integer k) { return Double((k * 7919) % 1000); });
    for (Integer i = 1; i <= handOuts; ++i) (void)curve->Node(i);
    // Once, so that what is worked out after a hand-out is not counted.
    command.run(chart, *curve);
    constexpr int kRepeats = 3;
    const std::uint64_t before = curve->PointsVisited();
    for (int k = 0; k < kRepeats; ++k) command.run(chart, *curve);
    return (curve->PointsVisited() - before) / kRepeats;
}

class LooseReferences : public ::testing::TestWithParam<Command> {};

TEST_P(LooseReferences, ACommandLooksAtTheElementsAtMostOnce)
{
    for (const Integer n : {1000, 10000}) {
        SCOPED_TRACE("points " + std::to_string(n));
        // Eight are watched one by one; the ninth makes the references loose.
        const std::uint64_t watched = Visited(GetParam(), n, 8);
        const std::uint64_t loose = Visited(GetParam(), n, 9);
        EXPECT_LE(loose, watched + std::uint64_t(1 + GetParam().passes) * std::uint64_t(n));
    }
}

// A repeated layout with nothing changed: the one look, and nothing else that
// grows with the points.
TEST(LooseReferencesLayout, ARepeatedLayoutWithNothingChangedLooksOnceAndDoesConstantWorkBesides)
{
    const Command layout{"layout", [](cOrvex& chart, cCurve&) { chart.ChartResized(); }};
    for (const Integer n : {1000, 10000}) {
        SCOPED_TRACE("points " + std::to_string(n));
        EXPECT_EQ(Visited(layout, n, 8), 0u);
        EXPECT_EQ(Visited(layout, n, 9), std::uint64_t(n));
    }
}

// A handler of the host's that a layout or a drawing raises runs between two
// stretches of the command: what it writes through a loose reference is seen
// by each of its own calls, and by the rest of the command.
TEST(LooseReferencesLayout, WritesOfTheHostsHandlersInsideACommandAreSeen)
{
    cOrvex chart;
    chart.SetSize(300, 200);
    static_cast<Canvas&>(chart).Open();
    for (Integer i = 1; i <= 20; ++i) chart.AddNode(kName, Double(i), Double(i));
    cCurve& c = *chart.GetCurve(kName);
    std::vector<Ref<cNode>*> r;
    for (Integer i = 1; i <= 9; ++i) r.push_back(&c.Node(i));
    chart.ChartResized();
    Double inHandler[2] = {0.0, 0.0};
    chart.Resized = [&] {
        *r[8] = NodeAt(9.0, 5000.0);
        c.CalculateAllStats();
        inHandler[0] = c.MaxYValue;
        *r[7] = NodeAt(8.0, 6000.0);
        c.CalculateAllStats();
        inHandler[1] = c.MaxYValue;
        *r[6] = NodeAt(7.0, 7000.0);
    };
    Double inLegend = 0.0;
    chart.Legend->Visible = true;
    chart.DrawLegend = [&](::Graphics&, const Ref<cLegend>&) {
        c.CalculateAllStats();
        inLegend = c.MaxYValue;
        return false;
    };
    chart.ChartResized();
    EXPECT_EQ(inHandler[0], 5000.0);
    EXPECT_EQ(inHandler[1], 6000.0);
    EXPECT_EQ(inLegend, 7000.0);
    chart.Resized = nullptr;
    chart.DrawLegend = nullptr;
    c.CalculateAllStats();
    EXPECT_EQ(Double(c.MaxYValue), 7000.0);
    EXPECT_EQ(Double(c.SumY), 210.0 - 7.0 - 8.0 - 9.0 + 18000.0);
}

// The points a step visits, as the mean over `steps` steps.
std::uint64_t VisitsPerStep(cCurve& curve, int steps, const std::function<void()>& step)
{
    const std::uint64_t before = curve.PointsVisited();
    for (int k = 0; k < steps; ++k) step();
    return (curve.PointsVisited() - before) / std::uint64_t(steps);
}

// The references past the watched ones cost a look per command until the next
// append invalidates them; that append looks once more and ends it: a rolling
// window (the chart's append by value, its first point removed) is constant
// work again at every size, as without the references.
TEST(LooseReferencesEnd, AfterTheAppendThatInvalidatesThemARollingWindowIsConstantWork)
{
    std::vector<std::uint64_t> perStep;
    for (const Integer n : {10000, 100000}) {
        SCOPED_TRACE("points " + std::to_string(n));
        cOrvex chart;
        const Ref<cCurve> curve = OpenWithPoints(chart, kName, n, [](Integer k) { return Double(k % 97); });
        curve->MaxNodes = Double(n);
        for (Integer i = 1; i <= 9; ++i) (void)curve->Node(3 * i);
        chart.ChartResized();
        Integer next = n;
        chart.AddNode(kName, Double(next), 1.0);
        ++next;
        perStep.push_back(VisitsPerStep(*curve, 50, [&] {
            chart.AddNode(kName, Double(next), Double(next % 97));
            ++next;
        }));
        EXPECT_EQ(curve->NodeCount(), n);
        // The statistics were owed, not worked out at each step: one pass when read.
        EXPECT_LE(VisitsPerStep(*curve, 1, [&] { (void)Double(curve->SumY); }), std::uint64_t(n));
    }
    EXPECT_EQ(perStep[0], perStep[1]);
    EXPECT_LT(perStep[1], 10u);
}

// The settings of every point write through the points: no reference is
// taken, so after the redraw that shows them a layout reads no point and
// removing the first point stays constant work.
TEST(LooseReferencesEnd, TheSettingsOfEveryPointLeaveNoReferenceLoose)
{
    const std::vector<Command> setters{
        {"CurveChangeColourAllNodes", [](cOrvex& c, cCurve&) { c.CurveChangeColourAllNodes(kName, RGB(200, 0, 0)); }},
        {"CurveShowErrorBars", [](cOrvex& c, cCurve&) { c.CurveShowErrorBars(1, false); }},
        {"CurveChangeAllNodePenSize", [](cOrvex& c, cCurve&) { c.CurveChangeAllNodePenSize(1, 1); }},
        {"CurveChangeAllNodeSize", [](cOrvex& c, cCurve&) { c.CurveChangeAllNodeSize(1, 4, 4); }},
        {"CurveChangeShapeAllNodes", [](cOrvex& c, cCurve&) { c.CurveChangeShapeAllNodes(1, "square", nullptr); }},
        {"CurveChangeTextSizeAllNodes", [](cOrvex& c, cCurve&) { c.CurveChangeTextSizeAllNodes(1, 9); }},
        {"CurveChangeTextFontAllNodes", [](cOrvex& c, cCurve&) { c.CurveChangeTextFontAllNodes(1, "Arial"); }},
        {"CurveChangeHasShadowAllNodes", [](cOrvex& c, cCurve&) { c.CurveChangeHasShadowAllNodes(1, true); }},
        {"ClearHighLight", [](cOrvex&, cCurve& curve) { curve.ClearHighLight(); }},
        {"NodeChangeTitle, ten points", [](cOrvex& c, cCurve&) {
             for (Integer i = 1; i <= 10; ++i) c.NodeChangeTitle("t", i, 1);
         }},
    };
    for (const Command& setter : setters) {
        SCOPED_TRACE(setter.name);
        cOrvex chart;
        const Ref<cCurve> curve = OpenWithPoints(chart, kName, 2000, [](Integer k) { return Double(k % 50); });
        chart.ChartResized();
        setter.run(chart, *curve);
        chart.ChartResized();
        EXPECT_EQ(VisitsPerStep(*curve, 3, [&] { chart.ChartResized(); }), 0u);
        EXPECT_LT(VisitsPerStep(*curve, 3, [&] { curve->DeleteNode(1); }), 20u);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Commands, LooseReferences,
    ::testing::Values(Command{"layout", [](cOrvex& chart, cCurve&) { chart.ChartResized(); }},
                      Command{"drawing", [](cOrvex& chart, cCurve&) { chart.DrawGraph(); }},
                      Command{"statistics", [](cOrvex&, cCurve& c) { c.CalculateAllStats(); }},
                      Command{"statistics_asked_anew",
                              [](cOrvex&, cCurve& c) {
                                  c.SumsCached = false;
                                  c.CalculateAllStats();
                              }},
                      Command{"first_point_removed_then_a_result_read",
                              [](cOrvex&, cCurve& c) {
                                  c.DeleteNode(1);
                                  (void)Double(c.MaxYValue);
                              },
                              2},
                      Command{"a_middle_point_removed",
                              [](cOrvex&, cCurve& c) { c.DeleteNode(c.NodeCount() / 2); }, 2},
                      Command{"a_result_read", [](cOrvex&, cCurve& c) { (void)Double(c.SumY); }},
                      // The statistics a host asks for one by one: each a call of its own.
                      Command{"LinearRegression_sums_asked_anew",
                              [](cOrvex&, cCurve& c) {
                                  c.SumsCached = false;
                                  c.LinearRegression();
                              }},
                      Command{"Correlation_sums_asked_anew",
                              [](cOrvex&, cCurve& c) {
                                  c.SumsCached = false;
                                  c.Correlation();
                              }},
                      Command{"StandardDeviations_sums_asked_anew",
                              [](cOrvex&, cCurve& c) {
                                  c.SumsCached = false;
                                  c.StandardDeviations();
                              }},
                      Command{"tTest_pooled_sums_asked_anew",
                              [](cOrvex&, cCurve& c) {
                                  c.SumsCached = false;
                                  c.tTest(true, 0.0);
                              }},
                      Command{"tTest_paired_sums_asked_anew",
                              [](cOrvex&, cCurve& c) {
                                  c.SumsCached = false;
                                  c.tTest(false, 0.0);
                              }}),
    [](const ::testing::TestParamInfo<Command>& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace loose_reference_tests
