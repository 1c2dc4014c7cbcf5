// Points added by value (AddNode(curve, x, y)) on a plain chart: the curve keeps
// them as values until someone reads the collection. A chart of a class of its
// own appends each as an object at once. Driven through the same steps, the two
// must show the same pictures and statistics at every step, and the same points
// whenever the points are read.
#include "chart/control/cOrvex.h"

#include "chart/curves/LazyPoints.h"
#include "chart/curves/cCurve.h"
#include "chart/objects/cNode.h"
#include "chart/text/cAxis.h"
#include "chart/text/cLegend.h"

#include "platform/RGBSurface.h"

#include <gtest/gtest.h>

#include <array>
#include <new>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace points_by_value_tests {

namespace {

// Appends every point as an object (its class is not the chart's own).
class EagerChart : public cOrvex {};

const String kName = QStringLiteral("Data");

// A chart with a picture to draw into (a drawing makes the copy of the
// points an append by value follows).
void Open(cOrvex& chart)
{
    chart.SetSize(300, 200);
    static_cast<Canvas&>(chart).Open();
}

bool Same(Double a, Double b) { return std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b)); }

struct Twins {
    cOrvex lazy;
    EagerChart eager;
    Twins(bool line)
    {
        for (cOrvex* chart : Both()) {
            chart->SetSize(300, 200);
            static_cast<Canvas&>(*chart).Open();
            chart->Legend->Visible = true;
            chart->AddCurve(kName);
            const Ref<cCurve> curve = chart->GetCurve(kName);
            curve->Join = line;
        }
    }
    std::vector<cOrvex*> Both() { return {&lazy, &eager}; }
    void Each(const std::function<void(cOrvex&, cCurve&)>& step)
    {
        for (cOrvex* chart : Both()) step(*chart, *chart->GetCurve(kName));
    }
};

// The pictures and the statistics agree (reading neither reads a point).
void ExpectSameDrawingAndResults(Twins& t, const std::string& when)
{
    SCOPED_TRACE(when);
    t.Each([](cOrvex& chart, cCurve&) { chart.ChartResized(); });
    const Ref<RGBSurface> a = t.lazy.CachePicture->RGBSurface(), b = t.eager.CachePicture->RGBSurface();
    for (Integer y = 0; y < t.lazy.CachePicture->Height(); ++y)
        for (Integer x = 0; x < t.lazy.CachePicture->Width(); ++x)
            ASSERT_TRUE(a->Pixel(x, y) == b->Pixel(x, y)) << "first difference at " << x << "," << y;
    cCurve& p = *t.lazy.GetCurve(kName);
    cCurve& q = *t.eager.GetCurve(kName);
    ASSERT_EQ(p.NodeCount(), q.NodeCount());
    const std::vector<std::pair<const char*, std::pair<Double, Double>>> results = {
        {"SumX", {p.SumX, q.SumX}},           {"SumY", {p.SumY, q.SumY}},
        {"SumXY", {p.SumXY, q.SumXY}},        {"Slope", {p.Slope, q.Slope}},
        {"Intercept", {p.Intercept, q.Intercept}}, {"RegCoeff", {p.RegCoeff, q.RegCoeff}},
        {"sdX", {p.sdX, q.sdX}},              {"sdY", {p.sdY, q.sdY}},
        {"corr", {p.corr, q.corr}},           {"MaxXValue", {p.MaxXValue, q.MaxXValue}},
        {"MinXValue", {p.MinXValue, q.MinXValue}}, {"MaxYValue", {p.MaxYValue, q.MaxYValue}},
        {"MinYValue", {p.MinYValue, q.MinYValue}}};
    for (const auto& [name, values] : results) EXPECT_TRUE(Same(values.first, values.second)) << name;
    EXPECT_EQ(Integer(p.MaxXNodePos), Integer(q.MaxXNodePos));
    EXPECT_EQ(Integer(p.MinYNodePos), Integer(q.MinYNodePos));
}

// Every point reads alike, field by field (this reads the points).
void ExpectSamePoints(Twins& t, const std::string& when)
{
    SCOPED_TRACE(when);
    cCurve& p = *t.lazy.GetCurve(kName);
    cCurve& q = *t.eager.GetCurve(kName);
    ASSERT_EQ(p.NodeCount(), q.NodeCount());
    for (Integer i = 1; i <= p.NodeCount(); ++i) {
        const Ref<cNode> a = p.Node(i), b = q.Node(i);
        ASSERT_TRUE(a && b) << "point " << i;
        SCOPED_TRACE("point " + std::to_string(i));
        EXPECT_TRUE(Same(a->XValue, b->XValue));
        EXPECT_TRUE(Same(a->YValue, b->YValue));
        EXPECT_EQ(a->Text, b->Text);
        EXPECT_EQ(Integer(a->Left), Integer(b->Left));
        EXPECT_EQ(Integer(a->Top), Integer(b->Top));
        EXPECT_EQ(Integer(a->Width), Integer(b->Width));
        EXPECT_EQ(Integer(a->Height), Integer(b->Height));
        EXPECT_EQ(a->Shape, b->Shape);
        EXPECT_TRUE(a->goForeColor == b->goForeColor);
        EXPECT_EQ(a->BaseOX.Raw() == &t.lazy, b->BaseOX.Raw() == &t.eager);
        // The point reports its writes to its curve: a value written shows in
        // the sums.
        p.CalcSums();
        const Double sum = p.SumX;
        a->XValue = a->XValue + 1000.0;
        b->XValue = b->XValue + 1000.0;
        p.CalcSums();
        q.CalcSums();
        EXPECT_FALSE(Same(Double(p.SumX), sum)) << "the curve did not see the write";
        EXPECT_TRUE(Same(Double(p.SumX), Double(q.SumX)));
        a->XValue = a->XValue - 1000.0;
        b->XValue = b->XValue - 1000.0;
        if (i > 12 && i < p.NodeCount() - 12) i += 17;  // the ends and a sample between
    }
}

struct Scenario {
    const char* name;
    bool line;
    // After which steps the points are read (and so made); -1: only at the end.
    int readAfter;
};

class PointsByValue : public ::testing::TestWithParam<Scenario> {};

TEST_P(PointsByValue, ShowWhatPointsAppendedAsObjectsShow)
{
    const Scenario& s = GetParam();
    Twins t(s.line);
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    Double nextX = 0.0;
    // n points, the same values for both charts; now and then a value that is
    // not a number, and a run of points in one place.
    const auto add = [&](int n) {
        std::vector<std::pair<Double, Double>> points;
        for (int k = 0; k < n; ++k) {
            Double y = 50.0 + 40.0 * std::sin(nextX / 7.0) + unit(rng);
            if (rng() % 53 == 0) y = std::numeric_limits<Double>::quiet_NaN();
            points.emplace_back(nextX, y);
            nextX += rng() % 11 == 0 ? 0.0 : 0.5;
        }
        t.Each([&](cOrvex& chart, cCurve&) {
            for (const auto& [x, y] : points) chart.AddNode(kName, x, y);
        });
    };
    const std::vector<std::pair<std::string, std::function<void()>>> steps = {
        {"built (the first point styled, as every later one copies it)",
         [&] {
             add(1);
             t.Each([&](cOrvex& chart, cCurve&) {
                 const Ref<cNode> first = chart.GetNode(kName, 1);
                 first->Shape = s.line ? QStringLiteral("none") : QStringLiteral("square");
                 first->Width = 5;
                 first->Height = 5;
                 first->goForeColor = RGB(0, 0, 200);
             });
             add(400);
         }},
        {"panned",
         [&] {
             t.Each([](cOrvex& chart, cCurve&) {
                 chart.Xaxis->AutoSizeMin = false;
                 chart.Xaxis->AutoSizeMax = false;
                 chart.Xaxis->MinValue = chart.Xaxis->MinValue + 13.0;
                 chart.Xaxis->MaxValue = chart.Xaxis->MaxValue + 13.0;
             });
         }},
        {"streamed", [&] {
             for (int k = 0; k < 6; ++k) {
                 add(10);
                 t.Each([](cOrvex&, cCurve& curve) {
                     for (int j = 0; j < 10; ++j) curve.DeleteNode(1);
                 });
             }
         }},
        {"rolling window", [&] {
             t.Each([](cOrvex&, cCurve& curve) { curve.MaxNodes = 300.0; });
             add(150);
         }},
        {"error bars shown", [&] {
             t.Each([](cOrvex&, cCurve& curve) { curve.NodesShowErrorBars = true; });
             add(20);
             t.Each([](cOrvex&, cCurve& curve) { curve.NodesShowErrorBars = false; });
         }},
        {"appends each after something else the curve decides its appends on", [&] {
             // Between two appends by value: a result read (the owed results
             // are worked out), the statistics switched off and on, error bars
             // switched, a layout (places due), the last point read (the
             // points made), the first point's colour written, an append
             // through the curve with a title off the run, another chart
             // named as the curve's, the curve made invisible and visible.
             const std::vector<std::function<void(cOrvex&, cCurve&)>> between = {
                 [](cOrvex&, cCurve& curve) { (void)Double(curve.SumY); },
                 [](cOrvex&, cCurve& curve) { curve.autoCalculateStats = false; },
                 [](cOrvex&, cCurve& curve) { curve.autoCalculateStats = true; },
                 [](cOrvex&, cCurve& curve) { curve.NodesShowErrorBars = !curve.NodesShowErrorBars; },
                 [](cOrvex& chart, cCurve&) { chart.ChartResized(); },
                 [](cOrvex&, cCurve& curve) { (void)curve.GetLastNode(); },
                 [](cOrvex&, cCurve& curve) { std::as_const(curve.Node)(1)->goForeColor = RGB(200, 0, 0); },
                 [&](cOrvex&, cCurve& curve) { curve.AddCopyOfLast(nextX, 30.0, 7); },
                 [](cOrvex& chart, cCurve& curve) { curve.BaseOX = curve.BaseOX ? nullptr : &chart; },
                 [](cOrvex&, cCurve& curve) { curve.Visible = !curve.Visible; },
             };
             for (std::size_t k = 0; k < 3 * between.size(); ++k) {
                 add(3);
                 t.Each([&](cOrvex& chart, cCurve& curve) { between[k % between.size()](chart, curve); });
                 // What the statistics read now (without a layout) agrees.
                 if (k % 2 == 1) {
                     add(1);
                     cCurve& p = *t.lazy.GetCurve(kName);
                     cCurve& q = *t.eager.GetCurve(kName);
                     EXPECT_TRUE(Same(p.MaxXValue, q.MaxXValue)) << k;
                     EXPECT_TRUE(Same(p.MinYValue, q.MinYValue)) << k;
                     EXPECT_TRUE(Same(p.SumY, q.SumY)) << k;
                     EXPECT_TRUE(Same(p.sdX, q.sdX)) << k;
                 }
             }
             t.Each([](cOrvex& chart, cCurve& curve) {
                 curve.autoCalculateStats = true;
                 curve.NodesShowErrorBars = false;
                 curve.Visible = true;
                 curve.BaseOX = &chart;
             });
             add(5);
         }},
        {"a point added as an object, then more by value", [&] {
             t.Each([&](cOrvex& chart, cCurve&) {
                 const Ref<cNode> node = New<cNode>(nextX, 20.0);
                 chart.AddNode(1, node);
             });
             add(30);
         }},
        {"a point in the middle deleted", [&] {
             t.Each([](cOrvex&, cCurve& curve) { curve.DeleteNode(curve.NodeCount() / 2); });
             add(5);
         }},
        {"cleared and built again", [&] {
             t.Each([](cOrvex& chart, cCurve&) { chart.CurveClearAllNodes(1); });
             add(60);
         }},
    };
    for (std::size_t k = 0; k < steps.size(); ++k) {
        steps[k].second();
        ExpectSameDrawingAndResults(t, steps[k].first);
        if (HasFatalFailure()) return;
        if (s.readAfter < 0 || std::size_t(s.readAfter) != k) continue;
        // Some points appended since the drawing stand where the point they
        // copied stood.
        add(7);
        ExpectSamePoints(t, steps[k].first);
        // A point read and written after it was made shows in the next picture.
        t.Each([](cOrvex& chart, cCurve& curve) { chart.GetNode(kName, curve.NodeCount() - 3)->Width = 15; });
        ExpectSameDrawingAndResults(t, steps[k].first + ", then a point widened");
    }
    add(7);
    ExpectSamePoints(t, "at the end");
}

INSTANTIATE_TEST_SUITE_P(Kinds, PointsByValue,
                         ::testing::Values(Scenario{"line_read_only_at_the_end", true, -1},
                                           Scenario{"scatter_read_only_at_the_end", false, -1},
                                           Scenario{"line_read_after_the_pan", true, 1},
                                           Scenario{"scatter_read_after_the_stream", false, 2},
                                           Scenario{"scatter_read_after_the_window", false, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// The copy of the last point made for the legend (every redraw) and by the
// chart's copy call is the point that reading the collection shows.
TEST(PointsByValueCopies, TheCopyOfTheLastPointIsThePointAsRead)
{
    cOrvex chart;
    chart.SetSize(300, 200);
    static_cast<Canvas&>(chart).Open();
    chart.AddCurve(kName);
    for (int k = 0; k < 50; ++k) chart.AddNode(kName, Double(k), Double(k % 7));
    chart.ChartResized();
    for (int k = 50; k < 60; ++k) chart.AddNode(kName, Double(k), Double(k % 7));
    const Ref<cNode> copy = chart.NodeCloneLast(1);
    const Ref<cNode> last = chart.GetNode(kName, 60);
    EXPECT_TRUE(Same(copy->XValue, last->XValue));
    EXPECT_TRUE(Same(copy->YValue, last->YValue));
    EXPECT_EQ(copy->Text, last->Text);
    EXPECT_EQ(copy->Text, QStringLiteral("60"));
    EXPECT_EQ(Integer(copy->Left), Integer(last->Left));
    EXPECT_EQ(Integer(copy->Top), Integer(last->Top));
    EXPECT_FALSE(copy == last);
}

// A repeated append by value (cCurve::RepeatAppend) owes the results only
// while they are owed with the settings of today: a switch of the curve's
// visibility, its error bars or its statistics between two appends works
// out what was owed with the settings before, as an append of an object does.
TEST(PointsByValueRepeats, ResultsReadAfterASwitchBetweenAppendsAreThoseOfAChartOfObjects)
{
    const std::vector<std::pair<const char*, std::function<void(cCurve&)>>> switches = {
        {"made invisible", [](cCurve& c) { c.Visible = false; }},
        {"error bars shown", [](cCurve& c) { c.NodesShowErrorBars = true; }},
        {"statistics switched off", [](cCurve& c) { c.autoCalculateStats = false; }},
    };
    // Before the switch, a result of one kind read (the sums or the extremes
    // settled, the other kind still owed) or none.
    const std::vector<std::pair<const char*, std::function<void(cCurve&)>>> reads = {
        {"nothing read", [](cCurve&) {}},
        {"a sum read", [](cCurve& c) { (void)Double(c.SumY); }},
        {"an extreme read", [](cCurve& c) { (void)Double(c.MaxYValue); }},
    };
    for (const auto& [name, change] : switches) {
        for (const auto& [readName, read] : reads) {
            SCOPED_TRACE(std::string(name) + ", " + readName);
            Twins t(false);
            t.Each([&](cOrvex& chart, cCurve& curve) {
                for (int k = 0; k < 20; ++k) chart.AddNode(kName, Double(k), Double(k % 7));
                (void)Double(curve.MaxXValue);
                for (int k = 20; k < 30; ++k) chart.AddNode(kName, Double(k), Double(k % 5) - 10.0);
                read(curve);
            });
            t.Each([&](cOrvex& chart, cCurve& curve) {
                change(curve);
                chart.AddNode(kName, 100.0, 50.0);
            });
            cCurve& p = *t.lazy.GetCurve(kName);
            cCurve& q = *t.eager.GetCurve(kName);
            EXPECT_TRUE(Same(p.MaxXValue, q.MaxXValue));
            EXPECT_TRUE(Same(p.MinYValue, q.MinYValue));
            EXPECT_TRUE(Same(p.MaxYValue, q.MaxYValue));
            EXPECT_TRUE(Same(p.SumY, q.SumY));
            EXPECT_TRUE(Same(p.Slope, q.Slope));
            EXPECT_EQ(Integer(p.MaxXNodePos), Integer(q.MaxXNodePos));
        }
    }
}

// While no X (or no Y) so far is a finite number, the results are not owed
// (each append works them out: cCurve::CanOwe), and an append by value is not
// repeated from one made then: the results read after finite values follow
// are those of a chart of objects.
TEST(PointsByValueRepeats, ResultsAfterAppendsWithoutAFiniteValueAreThoseOfAChartOfObjects)
{
    const Double nan = std::numeric_limits<Double>::quiet_NaN();
    for (const bool xFirst : {true, false}) {
        SCOPED_TRACE(xFirst ? "no finite X" : "no finite Y");
        Twins t(false);
        cCurve& p = *t.lazy.GetCurve(kName);
        cCurve& q = *t.eager.GetCurve(kName);
        const auto expectSame = [&](const char* when) {
            SCOPED_TRACE(when);
            EXPECT_TRUE(Same(p.MaxXValue, q.MaxXValue));
            EXPECT_TRUE(Same(p.MinYValue, q.MinYValue));
            EXPECT_TRUE(Same(p.SumX, q.SumX));
            EXPECT_TRUE(Same(p.SumY, q.SumY));
        };
        t.Each([&](cOrvex& chart, cCurve& curve) {
            // Results worked out for other points first.
            for (int k = 0; k < 5; ++k) chart.AddNode(kName, Double(k), Double(k));
            (void)Double(curve.SumY);
            chart.ChartResized();
            chart.CurveClearAllNodes(1);
            for (int k = 0; k < 6; ++k) chart.AddNode(kName, xFirst ? nan : Double(k), xFirst ? Double(k) : nan);
        });
        expectSame("without a finite value");
        t.Each([&](cOrvex& chart, cCurve&) {
            chart.ChartResized();
            for (int k = 0; k < 6; ++k) chart.AddNode(kName, xFirst ? nan : Double(k), xFirst ? Double(k) : nan);
            for (int k = 0; k < 6; ++k) chart.AddNode(kName, Double(-k), Double(100 + k));
        });
        EXPECT_TRUE(Same(p.MaxXValue, q.MaxXValue));
        EXPECT_TRUE(Same(p.MinXValue, q.MinXValue));
        EXPECT_TRUE(Same(p.MaxYValue, q.MaxYValue));
        EXPECT_TRUE(Same(p.MinYValue, q.MinYValue));
        EXPECT_TRUE(Same(p.SumX, q.SumX));
        EXPECT_TRUE(Same(p.SumY, q.SumY));
        EXPECT_TRUE(Same(p.Slope, q.Slope));
        EXPECT_EQ(Integer(p.MaxXNodePos), Integer(q.MaxXNodePos));
        EXPECT_EQ(Integer(p.MinYNodePos), Integer(q.MinYNodePos));
    }
}

// A rolling window by value (each new point appended, the first one
// deleted) repeats its appends' stores after each removal: pictures and
// results match a chart of objects given the same steps, through the
// removals that leave what a repeated append rests on (the only point
// going; the last finite X or Y going, after which results may not stay
// owed; results read; a layout between).
TEST(PointsByValueRepeats, ARollingWindowShowsWhatAChartOfObjectsShows)
{
    const Double nan = std::numeric_limits<Double>::quiet_NaN();
    using Values = std::vector<std::pair<Double, Double>>;
    struct Row {
        const char* name;
        Values before;  // appended, then a layout
        Values window;  // each appended after the first point is deleted
        bool layOutBetween;
        bool readBetween;
    };
    const Row rows[] = {
        {"the only point goes", {{1, 1}}, {{2, 5}, {3, 2}, {4, 9}, {5, 1}}, false, false},
        {"the last finite X goes", {{1, 1}, {nan, 2}, {nan, 3}}, {{nan, 4}, {7, 7}, {8, 1}, {9, 5}}, false, false},
        {"the last finite Y goes", {{1, 1}, {2, nan}, {3, nan}}, {{4, nan}, {6, 6}, {7, 2}, {8, 3}}, false, false},
        {"results read between", {{1, 4}, {2, 8}, {3, 1}}, {{4, 7}, {5, 2}, {6, 9}, {7, 3}}, false, true},
        {"a layout between", {{1, 4}, {2, 8}, {3, 1}}, {{4, 7}, {5, 2}, {6, 9}, {7, 3}}, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        for (const bool line : {true, false}) {
            Twins t(line);
            t.Each([&](cOrvex& chart, cCurve&) {
                for (const auto& [x, y] : row.before) chart.AddNode(kName, x, y);
                chart.ChartResized();
            });
            for (std::size_t k = 0; k < row.window.size(); ++k) {
                const auto [x, y] = row.window[k];
                t.Each([&](cOrvex& chart, cCurve& curve) {
                    curve.DeleteNode(1);
                    chart.AddNode(kName, x, y);
                    if (row.layOutBetween) chart.ChartResized();
                    if (row.readBetween) (void)Double(curve.SumY);
                });
                ExpectSameDrawingAndResults(t, "step " + std::to_string(k + 1));
            }
            // (Every point finite by then: the check writes each X.)
            ExpectSamePoints(t, "at the end");
        }
    }
}

// A point appended by value after its curve was given another chart belongs
// to that chart, as the copy AddNode appends would (cCurve::ChartOfAdded);
// the ones before it keep theirs.
TEST(PointsByValueRepeats, APointAppendedAfterTheCurveTookAnotherChartIsThatChartsOwn)
{
    cOrvex chart, other;
    Open(chart);
    chart.AddCurve(kName);
    const Ref<cCurve> curve = chart.GetCurve(kName);
    for (int k = 0; k < 10; ++k) chart.AddNode(kName, Double(k), Double(k % 7));
    chart.ChartResized();
    chart.AddNode(kName, 10.0, 0.0);
    curve->BaseOX = &other;
    chart.AddNode(kName, 11.0, 1.0);
    curve->AddCopyOfLast(12.0, 2.0, 13);
    curve->BaseOX = &chart;
    chart.AddNode(kName, 13.0, 3.0);
    ASSERT_EQ(curve->NodeCount(), 14);
    for (Integer i = 1; i <= 14; ++i)
        EXPECT_EQ(curve->Node(i)->BaseOX.Raw(), i == 12 || i == 13 ? &other : &chart) << "point " << i;
}

// A chart made where the curve's last chart was (at its very address) is
// another chart: a point appended by value after the curve took it is the new
// chart's, though both references hold the same address; the points of the
// chart that is gone read nil.
TEST(PointsByValueRepeats, APointAppendedAfterTheCurveTookAChartMadeWhereItsOldOneWasIsTheNewOnes)
{
    cOrvex chart;
    Open(chart);
    chart.AddCurve(kName);
    const Ref<cCurve> curve = chart.GetCurve(kName);
    for (int k = 0; k < 10; ++k) chart.AddNode(kName, Double(k), Double(k % 7));
    chart.ChartResized();
    alignas(cOrvex) static unsigned char place[sizeof(cOrvex)];
    cOrvex* const first = new (place) cOrvex;
    curve->BaseOX = first;
    chart.AddNode(kName, 10.0, 0.0);
    chart.AddNode(kName, 11.0, 1.0);
    first->~cOrvex();
    cOrvex* const second = new (place) cOrvex;
    ASSERT_EQ(static_cast<void*>(second), static_cast<void*>(first));
    curve->BaseOX = second;
    chart.AddNode(kName, 12.0, 2.0);
    chart.AddNode(kName, 13.0, 3.0);
    ASSERT_EQ(curve->NodeCount(), 14);
    for (Integer i = 1; i <= 14; ++i)
        EXPECT_EQ(curve->Node(i)->BaseOX.Raw(), i <= 10 ? &chart : i <= 12 ? nullptr : second) << "point " << i;
    curve->BaseOX = &chart;
    second->~cOrvex();
}

// The chart's short way for an append by value (the curve repeating its last
// one) leaves out the chart's and the curve's virtual calls: a chart or a
// curve of a class of its own has them called for every point, even when the
// curve could repeat its last append (a curve that takes its fast paths and
// appended by value through AddCopyOfLast).
class CountingChart : public cOrvex {
public:
    using cOrvex::AddNode;
    int objectsAdded = 0;
    void AddNode(Integer curveIndex, const Ref<cNode>& node) override
    {
        ++objectsAdded;
        cOrvex::AddNode(curveIndex, node);
    }
};

class CountingCurve : public cCurve {
public:
    using cCurve::cCurve;
    int counted = 0;
    Integer NodeCount() override
    {
        ++counted;
        return cCurve::NodeCount();
    }
    bool TakesFastPaths() const noexcept override { return true; }
};

TEST(PointsByValueShortWay, AChartOfItsOwnClassAddsEveryPointThroughItsOverride)
{
    CountingChart chart;
    Open(chart);
    chart.AddCurve(kName);
    const Ref<cCurve> curve = chart.GetCurve(kName);
    chart.AddNode(kName, 0.0, 1.0);
    chart.ChartResized();
    // The curve's own appends by value: the last one may be repeated.
    curve->AddCopyOfLast(1.0, 2.0, 2);
    curve->AddCopyOfLast(2.0, 3.0, 3);
    const int before = chart.objectsAdded;
    chart.AddNode(1, 3.0, 4.0);
    chart.AddNode(kName, 4.0, 5.0);
    EXPECT_EQ(chart.objectsAdded, before + 2);
    EXPECT_EQ(curve->NodeCount(), 5);
}

TEST(PointsByValueShortWay, ACurveOfItsOwnClassIsAskedItsCountForEveryPoint)
{
    cOrvex chart;
    Open(chart);
    const Ref<CountingCurve> curve = New<CountingCurve>(&chart, kName, RGB(0, 0, 0));
    chart.AddCurve(curve);
    for (int k = 0; k < 3; ++k) chart.AddNode(kName, Double(k), Double(k));
    chart.ChartResized();
    for (int k = 3; k < 5; ++k) chart.AddNode(kName, Double(k), Double(k));
    const int before = curve->counted;
    chart.AddNode(1, 5.0, 4.0);
    chart.AddNode(kName, 6.0, 5.0);
    EXPECT_GE(curve->counted, before + 2);
    EXPECT_EQ(curve->cCurve::NodeCount(), 7);
}

// A curve number out of range adds nothing, whatever the curve that is there
// could repeat.
TEST(PointsByValueShortWay, ACurveNumberOutOfRangeAddsNothing)
{
    cOrvex chart;
    Open(chart);
    chart.AddCurve(kName);
    for (int k = 0; k < 3; ++k) chart.AddNode(kName, Double(k), Double(k));
    chart.ChartResized();
    chart.AddNode(kName, 3.0, 3.0);
    for (const Integer index : {-1, 0, 2, 99}) chart.AddNode(index, 5.0, 5.0);
    EXPECT_EQ(chart.GetCurve(kName)->NodeCount(), 4);
}

// Points appended by value keep nothing in the drawing's copy of the points
// but their values (PointMirror.h, the tail): what a layout worked out for
// them must stand however the values change or go before it is read. Each
// way, the twins (points by value, points as objects) must agree on every
// point's place, read after the step, and on the next picture.
TEST(PointsByValueTail, PlacesWorkedOutByALayoutStandWhateverTheValuesDoAfterIt)
{
    const std::vector<std::pair<const char*, std::function<void(cOrvex&, cCurve&)>>> steps = {
        {"a value written through a handle kept",
         [](cOrvex& chart, cCurve&) { chart.GetNode(kName, 7)->XValue = 500.0; }},
        {"a value written, then an append by value",
         [](cOrvex& chart, cCurve&) {
             chart.GetNode(kName, 7)->YValue = -3.0;
             chart.AddNode(kName, 41.0, 2.0);
         }},
        {"an error limit written", [](cOrvex& chart, cCurve&) { chart.GetNode(kName, 9)->YErrorUpperLimit = 4.0; }},
        {"an element taken for writing", [](cOrvex&, cCurve& curve) { (void)curve.Node(12); }},
        {"the collection's vector taken", [](cOrvex&, cCurve& curve) { (void)curve.Node.Vector(); }},
        {"the first point deleted", [](cOrvex&, cCurve& curve) { curve.DeleteNode(1); }},
        {"a point in the middle deleted", [](cOrvex&, cCurve& curve) { curve.DeleteNode(20); }},
        {"a point appended as an object", [](cOrvex&, cCurve& curve) { curve.AddNode(New<cNode>(3.0, 4.0)); }},
        {"the points sorted", [](cOrvex&, cCurve& curve) { curve.Sort(); }},
        {"a point's colour written", [](cOrvex& chart, cCurve&) { chart.GetNode(kName, 5)->goForeColor = RGB(9, 9, 9); }},
        {"the statistics read with error bars shown", [](cOrvex&, cCurve& curve) {
             curve.NodesShowErrorBars = true;
             curve.CalculateAllStats();
         }},
    };
    for (const auto& [name, step] : steps) {
        for (const bool line : {true, false}) {
            // Laid out once, or twice (a wider chart, then the first size
            // again: the second mapping of the same points keeps their places).
            for (const bool twice : {false, true}) {
                SCOPED_TRACE(std::string(name) + (line ? ", line" : ", scatter") + (twice ? ", laid out twice" : ""));
                Twins t(line);
                t.Each([](cOrvex& chart, cCurve&) {
                    for (int k = 0; k < 40; ++k) chart.AddNode(kName, Double(k), Double((k * 7) % 11));
                });
                // Laid out (the places are due to the points), then more
                // appended, which stand where the last point stood.
                t.Each([](cOrvex& chart, cCurve&) { chart.ChartResized(); });
                if (twice) {
                    t.Each([](cOrvex& chart, cCurve&) {
                        const Integer width = chart.Width();
                        chart.SetSize(width + 37, chart.Height());
                        chart.ChartResized();
                        chart.SetSize(width, chart.Height());
                        chart.ChartResized();
                    });
                }
                t.Each([](cOrvex& chart, cCurve&) {
                    for (int k = 40; k < 45; ++k) chart.AddNode(kName, Double(k), Double(k % 5));
                });
                t.Each(step);
                cCurve& p = *t.lazy.GetCurve(kName);
                cCurve& q = *t.eager.GetCurve(kName);
                ASSERT_EQ(p.NodeCount(), q.NodeCount());
                for (Integer i = 1; i <= p.NodeCount(); ++i) {
                    const Ref<cNode> a = std::as_const(p.Node)(i), b = std::as_const(q.Node)(i);
                    ASSERT_TRUE(a && b);
                    EXPECT_EQ(Integer(a->Left), Integer(b->Left)) << "point " << i;
                    EXPECT_EQ(Integer(a->Top), Integer(b->Top)) << "point " << i;
                }
                ExpectSameDrawingAndResults(t, name);
            }
        }
    }
}

// The titles, places and charts kept for the points not made yet, in runs.
TEST(LazyPointsRuns, GiveEachPointItsTitlePlaceAndChart)
{
    // A point's chart: none (0), or one of two.
    struct Point {
        Integer left, top, label;
        int chart = 0;
    };
    std::array<cOrvex, 2> charts;
    const auto chartOf = [&](int k) {
        return k == 0 ? BackRef<cOrvex>() : BackRef<cOrvex>(&charts[std::size_t(k - 1)]);
    };
    const Integer big = std::numeric_limits<Integer>::max();
    const std::vector<std::pair<const char*, std::vector<Point>>> cases = {
        {"titles counting up in one place", {{1, 2, 5}, {1, 2, 6}, {1, 2, 7}, {1, 2, 8}}},
        {"one title again and again (a rolling window)", {{1, 2, 9}, {1, 2, 9}, {1, 2, 9}}},
        {"a step broken", {{1, 2, 5}, {1, 2, 6}, {1, 2, 8}, {1, 2, 10}, {1, 2, 3}}},
        {"places changing", {{1, 2, 5}, {3, 2, 6}, {3, 2, 7}, {3, 4, 8}, {1, 2, 9}}},
        {"titles at the ends of the range", {{0, 0, big - 1}, {0, 0, big}, {0, 0, -big}, {0, 0, big}}},
        {"charts changing", {{1, 2, 5, 1}, {1, 2, 6, 1}, {1, 2, 7, 2}, {1, 2, 8, 2}, {1, 2, 9, 0}, {1, 2, 10, 1}}},
    };
    for (const auto& [name, points] : cases) {
        SCOPED_TRACE(name);
        for (std::size_t dropped = 0; dropped <= points.size(); ++dropped) {
            LazyPoints lazy;
            for (const Point& p : points) lazy.Append(p.left, p.top, p.label, chartOf(p.chart));
            for (std::size_t k = 0; k < dropped; ++k) lazy.DropFront();
            ASSERT_EQ(lazy.Count(), Integer(points.size() - dropped));
            std::size_t k = dropped;
            lazy.ForEach([&](Integer label, Integer left, Integer top, const BackRef<cOrvex>& chart) {
                ASSERT_LT(k, points.size());
                EXPECT_EQ(label, points[k].label) << "point " << k;
                EXPECT_EQ(left, points[k].left) << "point " << k;
                EXPECT_EQ(top, points[k].top) << "point " << k;
                EXPECT_EQ(chart.Raw(), chartOf(points[k].chart).Raw()) << "point " << k;
                ++k;
            });
            EXPECT_EQ(k, points.size());
            if (lazy.Count() > 0) {
                EXPECT_EQ(lazy.LastLabel(), points.back().label);
                EXPECT_EQ(lazy.LastChart().Raw(), chartOf(points.back().chart).Raw());
                // The last one dropped leaves the one before it last.
                lazy.DropBack();
                if (lazy.Count() > 0) {
                    EXPECT_EQ(lazy.LastLabel(), points[points.size() - 2].label);
                    EXPECT_EQ(lazy.LastChart().Raw(), chartOf(points[points.size() - 2].chart).Raw());
                }
                // A point after the drop, with the title the one dropped would
                // have been followed by (or after it, the dropped one's own):
                // each reads as it came.
                std::vector<Point> after(points.begin() + std::ptrdiff_t(dropped), points.end() - 1);
                const Point& gone = points.back();
                const Integer nextOfGone = gone.label == big ? -big : gone.label + 1;
                for (const Integer label : {nextOfGone, gone.label}) {
                    after.push_back({gone.left, gone.top, label, gone.chart});
                    lazy.Append(gone.left, gone.top, label, chartOf(gone.chart));
                }
                std::size_t j = 0;
                lazy.ForEach([&](Integer label, Integer left, Integer top, const BackRef<cOrvex>&) {
                    ASSERT_LT(j, after.size());
                    EXPECT_EQ(std::make_tuple(label, left, top),
                              std::make_tuple(after[j].label, after[j].left, after[j].top))
                        << "point " << j << " after the drop";
                    ++j;
                });
                EXPECT_EQ(j, after.size());
            }
        }
    }
}

}  // namespace

}  // namespace points_by_value_tests
