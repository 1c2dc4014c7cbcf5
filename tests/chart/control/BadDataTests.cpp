// Data a hostile host may hand the chart: values that are not finite numbers,
// finite values at the ends of the Double range, axis ends that are not numbers.
// None of them may collapse the axes, overflow a scale or draw a point or a join
// line where no value puts it.
#include "ChartFixture.h"

#include "support/Pixels.h"

#include "chart/objects/cGraphObject.h"

#include "platform/Numeric.h"
#include "platform/RGBSurface.h"

#include <limits>
#include <ostream>

namespace bad_data_tests {

namespace {

constexpr Double kNaN = std::numeric_limits<Double>::quiet_NaN();
constexpr Double kInf = std::numeric_limits<Double>::infinity();
constexpr Double kBig = 1e308;

void ExpectFiniteAxis(const cAxis& a, const char* name)
{
    EXPECT_TRUE(IsFinite(a.MinValue)) << name << " min " << a.MinValue;
    EXPECT_TRUE(IsFinite(a.MaxValue)) << name << " max " << a.MaxValue;
    EXPECT_LT(a.MinValue, a.MaxValue) << name;
    EXPECT_TRUE(IsFinite(a.PixelsPerUnit) && a.PixelsPerUnit > 0.0) << name << " scale " << a.PixelsPerUnit;
}

// ---- Axes and mapping -----------------------------------------------------------------

// A curve whose first point (or first value) is not finite, followed by finite
// points 1 … 200 on the line y = x: the axes still take in the finite data and the
// finite points spread over the plot region.
struct LeadingValueCase {
    const char* name;
    Double x, y;
};
void PrintTo(const LeadingValueCase& c, std::ostream* os) { *os << c.name; }


class LeadingNonFinite : public ChartTest, public ::testing::WithParamInterface<LeadingValueCase> {};

TEST_P(LeadingNonFinite, NeverDecidesTheAxes)
{
    const LeadingValueCase& c = GetParam();
    chart.AddCurve("Data");
    chart.AddNode(1, c.x, c.y);
    constexpr Integer kPoints = 200;
    for (Integer i = 1; i <= kPoints; ++i) chart.AddNode(1, Double(i), Double(i));
    chart.ChartResized();

    ExpectFiniteAxis(*chart.Xaxis, "X");
    ExpectFiniteAxis(*chart.Yaxis, "Y");
    EXPECT_LT(chart.Xaxis->MinValue, 1.0);
    EXPECT_GT(chart.Xaxis->MaxValue, Double(kPoints));
    EXPECT_LT(chart.Yaxis->MinValue, 1.0);
    EXPECT_GT(chart.Yaxis->MaxValue, Double(kPoints));

    const Ref<cCurve> curve = chart.Curve(1);
    EXPECT_EQ(curve->MinXNodePos, 2);
    EXPECT_EQ(curve->MaxXNodePos, kPoints + 1);
    EXPECT_EQ(curve->MinXValue, 1.0);
    EXPECT_EQ(curve->MaxXValue, Double(kPoints));
    EXPECT_EQ(curve->MaxYValue, Double(kPoints));

    // The finite points lie inside the region, the first left of and below the last.
    const cGraphObject& r = *chart.GraphRegion;
    const cNode& first = *curve->Node(2);
    const cNode& last = *curve->Node(kPoints + 1);
    EXPECT_GT(Integer(first.Left), Integer(r.Left));
    EXPECT_LT(Integer(last.Left), r.Left + r.Width);
    EXPECT_GT(last.Left - first.Left, r.Width / 2);
    EXPECT_GT(first.Top - last.Top, r.Height / 2);
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join("; ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(BadData, LeadingNonFinite,
                         ::testing::Values(LeadingValueCase{"NaNX", kNaN, 0.0}, LeadingValueCase{"InfX", kInf, 0.0},
                                           LeadingValueCase{"MinusInfX", -kInf, 0.0},
                                           LeadingValueCase{"NaNY", 5.0, kNaN}, LeadingValueCase{"InfY", 5.0, kInf},
                                           LeadingValueCase{"NaNBoth", kNaN, kNaN}),
                         [](const auto& info) { return std::string(info.param.name); });

// Finite values spread over the whole Double range: finite ends, margins and
// scales, and points that keep their order on the screen.
struct ExtremeRangeCase {
    const char* name;
    Double low, high;
};
void PrintTo(const ExtremeRangeCase& c, std::ostream* os) { *os << c.name; }


class ExtremeFiniteRange : public ChartTest, public ::testing::WithParamInterface<ExtremeRangeCase> {};

TEST_P(ExtremeFiniteRange, GivesFiniteEndsAndScales)
{
    const ExtremeRangeCase& c = GetParam();
    chart.AddCurve("Data");
    constexpr Integer kPoints = 9;
    for (Integer i = 0; i < kPoints; ++i) {
        const Double t = Double(i) / (kPoints - 1);
        const Double v = c.low * (1.0 - t) + c.high * t;  // no overflow: each term is finite
        chart.AddNode(1, v, v);
    }
    chart.ChartResized();
    ExpectFiniteAxis(*chart.Xaxis, "X");
    ExpectFiniteAxis(*chart.Yaxis, "Y");
    EXPECT_LE(chart.Xaxis->MinValue, c.low);
    EXPECT_GE(chart.Xaxis->MaxValue, c.high);

    // Every point inside the region, each one right of and above the one before.
    const Ref<cCurve> curve = chart.Curve(1);
    const cGraphObject& r = *chart.GraphRegion;
    for (Integer i = 1; i <= kPoints; ++i) {
        const cNode& n = *curve->Node(i);
        EXPECT_GE(Integer(n.Left), Integer(r.Left)) << i;
        EXPECT_LE(Integer(n.Left), r.Left + r.Width) << i;
        EXPECT_GE(Integer(n.Top), Integer(r.Top)) << i;
        EXPECT_LE(Integer(n.Top), r.Top + r.Height) << i;
        if (i > 1) {
            EXPECT_GT(n.Left, curve->Node(i - 1)->Left) << i;
            EXPECT_LT(n.Top, curve->Node(i - 1)->Top) << i;
        }
    }
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join("; ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(BadData, ExtremeFiniteRange,
                         ::testing::Values(ExtremeRangeCase{"WholeRange", -kBig, kBig},
                                           ExtremeRangeCase{"LargestDoubles", std::numeric_limits<Double>::lowest(),
                                                            std::numeric_limits<Double>::max()},
                                           ExtremeRangeCase{"PositiveHuge", 1e307, 1.7e308},
                                           ExtremeRangeCase{"DatesAsSeconds", 3.8e9, 3.8e9 + 86400.0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Axis ends set to values that are not finite numbers count as unset once
// auto-sizing is back on: the next layout brings them back to the data.
struct AxisEndCase {
    const char* name;
    Double min, max;
};
void PrintTo(const AxisEndCase& c, std::ostream* os) { *os << c.name; }


class NonFiniteAxisEnds : public ChartTest, public ::testing::WithParamInterface<AxisEndCase> {};

TEST_P(NonFiniteAxisEnds, ComeBackToTheDataWhenAutoSized)
{
    const AxisEndCase& c = GetParam();
    CurveWith("Data", {{10, 100}, {20, 200}, {30, 300}});
    chart.ChartResized();
    for (cAxis* a : {chart.Xaxis.Raw(), chart.Yaxis.Raw()}) {
        a->AutoSizeMin = false;
        a->AutoSizeMax = false;
        a->MinValue = c.min;
        a->MaxValue = c.max;
    }
    chart.ChartResized();  // drawn with the bad ends: nothing may fail
    chart.AxesAutoSize(true);
    chart.ChartResized();

    ExpectFiniteAxis(*chart.Xaxis, "X");
    ExpectFiniteAxis(*chart.Yaxis, "Y");
    EXPECT_NEAR(chart.Xaxis->MinValue, 8.0, 1e-9);
    EXPECT_NEAR(chart.Xaxis->MaxValue, 32.0, 1e-9);
    EXPECT_NEAR(chart.Yaxis->MinValue, 80.0, 1e-9);
    EXPECT_NEAR(chart.Yaxis->MaxValue, 320.0, 1e-9);
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join("; ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(BadData, NonFiniteAxisEnds,
                         ::testing::Values(AxisEndCase{"NaN", kNaN, kNaN}, AxisEndCase{"Infinities", -kInf, kInf},
                                           AxisEndCase{"InfinitiesReversed", kInf, -kInf},
                                           AxisEndCase{"NaNAndInf", kNaN, kInf}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Drawing --------------------------------------------------------------------------

// A joined curve with one point whose value is not finite: the point is not drawn
// and the join line has a gap where it stands, on the first drawing and on the
// repeated ones (the kept drawing and its copy of the points' places), also after
// a zoom maps the points anew.
class NonFinitePointInJoin : public ChartTest, public ::testing::WithParamInterface<LeadingValueCase> {
protected:
    static constexpr Color kCurve = RGB(200, 0, 0);

    // Curve-coloured pixels in a box, on the chart's current picture.
    Integer CurveInk(Integer x, Integer y, Integer w, Integer h)
    {
        return CountColor(chart.CachePicture, kCurve, x, y, w, h);
    }
};

TEST_P(NonFinitePointInJoin, LeavesAGapAndNoMarker)
{
    const LeadingValueCase& c = GetParam();
    // Points 1, 2 and 4, 5 are joined; point 3 is the bad one between them.
    CurveWith("Data", {{0, 0}, {1, 1}, {c.x, c.y}, {3, 3}, {4, 4}});
    chart.CurveColour("Data", kCurve);
    const Ref<cCurve> curve = chart.Curve(1);
    for (Integer i = 1; i <= curve->NodeCount(); ++i) curve->Node(i)->Visible = false;  // the join alone
    curve->Node(3)->Visible = true;  // the bad point's marker would show if it were drawn
    chart.ChartResized();

    const auto check = [&](const char* when) {
        const cGraphObject& r = *chart.GraphRegion;
        const cNode& p2 = *curve->Node(2);
        const cNode& p4 = *curve->Node(4);
        // Ink on the segments 1–2 and 4–5 …
        EXPECT_GT(CurveInk(curve->Node(1)->Left - 2, p2.Top - 2, p2.Left - curve->Node(1)->Left + 4,
                           curve->Node(1)->Top - p2.Top + 4),
                  0)
            << when;
        EXPECT_GT(CurveInk(p4.Left - 2, curve->Node(5)->Top - 2, curve->Node(5)->Left - p4.Left + 4,
                           p4.Top - curve->Node(5)->Top + 4),
                  0)
            << when;
        // … none between points 2 and 4 (the gap) and none along the region's
        // edges, where a point without a place would have pulled the line.
        EXPECT_EQ(CurveInk(p2.Left + 3, p4.Top + 3, p4.Left - p2.Left - 6, p2.Top - p4.Top - 6), 0) << when;
        EXPECT_EQ(CurveInk(r.Left - 2, r.Top - 2, r.Width + 4, 4), 0) << when;
        EXPECT_EQ(CurveInk(r.Left - 2, r.Top + r.Height - 2, r.Width + 4, 4), 0) << when;
        EXPECT_EQ(CurveInk(r.Left - 2, r.Top - 2, 4, r.Height + 4), 0) << when;
        EXPECT_EQ(CurveInk(r.Left + r.Width - 2, r.Top - 2, 4, r.Height + 4), 0) << when;
    };
    check("first drawing");
    chart.DrawGraph();
    check("kept drawing");
    // A zoom (new ranges, every point mapped anew) keeps the gap.
    chart.Xaxis->AutoSizeMin = chart.Xaxis->AutoSizeMax = false;
    chart.Xaxis->MinValue = -1.0;
    chart.Xaxis->MaxValue = 6.0;
    chart.ChartResized();
    check("after a zoom");
    chart.Xaxis->MinValue = -2.0;
    chart.ChartResized();
    check("after a second zoom");
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join("; ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(BadData, NonFinitePointInJoin,
                         ::testing::Values(LeadingValueCase{"NaNY", 2.0, kNaN}, LeadingValueCase{"InfY", 2.0, kInf},
                                           LeadingValueCase{"MinusInfY", 2.0, -kInf},
                                           LeadingValueCase{"NaNX", kNaN, 2.0}, LeadingValueCase{"InfX", kInf, 2.0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Column curves: a value that is not finite has no bar.
TEST_F(ChartTest, ColumnWithoutAFiniteValueHasNoBar)
{
    constexpr Color kBars = RGB(0, 0, 200);
    CurveWith("Bars", {{1, 5}, {2, kNaN}, {3, 5}});
    chart.CurveChangeColourAllNodes("Bars", kBars);
    const Ref<cCurve> curve = chart.Curve(1);
    curve->CurveType = chart.k2DColumn;
    chart.ChartResized();
    const cNode& bad = *curve->Node(2);
    EXPECT_EQ(Integer(bad.Height), 0);
    const cGraphObject& r = *chart.GraphRegion;
    // The bars beside it are drawn; its own column of the region shows no bar colour.
    EXPECT_GT(CountColor(chart.CachePicture, kBars, curve->Node(1)->Left, r.Top, curve->Node(1)->Width, r.Height), 0);
    EXPECT_EQ(CountColor(chart.CachePicture, kBars, bad.Left + 1, r.Top, bad.Width - 2, r.Height), 0);
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join("; ").toStdString();
}

}  // namespace

}  // namespace bad_data_tests
