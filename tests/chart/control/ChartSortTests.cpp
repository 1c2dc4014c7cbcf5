// CurveSort on a drawn chart: the repaint that follows shows the sorted curve,
// not what the curve kept from its drawing before the sort.
#include "ChartFixture.h"

#include "platform/Canvas.h"

#include "support/Pixels.h"

#include <limits>
#include <vector>

namespace chart_sort_tests {

namespace {

using ChartSortTest = ChartTest;

using XY = std::pair<Double, Double>;

// Sorts a curve on a chart that is already drawn and compares the repaint with a second chart
// built from sorted points. Build takes both charts through the same steps, so their pictures
// should differ only by the order of the points. The second test leaves pictures aside and checks
// where nodes without a usable x value end up.
void Build(cOrvex& target, const std::vector<XY>& points)
{
    target.AddCurve(QStringLiteral("Data"));
    target.Curve(1)->Join = true;
    for (const auto& [x, y] : points) target.AddNode(1, x, y);
    target.ChartResized();
}

TEST_F(ChartSortTest, CurveSortRepaintsTheSortedCurveOnce)
{
    const std::vector<XY> unsorted{{4, 1}, {1, 8}, {3, 2}, {0, 5}, {2, 9}, {5, 0}};
    std::vector<XY> sorted = unsorted;
    // Pairs compare by x first, and no x repeats here, so y never decides.
    std::sort(sorted.begin(), sorted.end());

    Build(chart, unsorted);
    cOrvex expected;
    expected.SetSize(600, 400);
    static_cast<Canvas&>(expected).Open();
    Build(expected, sorted);
    // Without this difference, the comparison after the sort would pass even if the old picture
    // had been kept.
    ASSERT_FALSE(SamePixels(chart.CachePicture, expected.CachePicture));  // the joins differ
    ResetCounts();

    chart.CurveSort(1, true);
    EXPECT_EQ(chart.draws, 1);
    EXPECT_EQ(chart.layouts, 0);
    std::vector<XY> now;
    for (Integer i = 1; i <= chart.Curve(1)->NodeCount(); ++i)
        now.emplace_back(chart.Curve(1)->Node(i)->XValue, chart.Curve(1)->Node(i)->YValue);
    EXPECT_EQ(now, sorted);
    EXPECT_TRUE(SamePixels(chart.CachePicture, expected.CachePicture));
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(ChartSortTest, CurveSortPutsNotANumberLastWithoutAMessage)
{
    const Double nan = std::numeric_limits<Double>::quiet_NaN();
    chart.AddCurve(QStringLiteral("Data"));
    // NaN compares false with every number, so a plain less-than gives a sort no consistent order.
    for (Double x : {3.0, nan, 1.0, 2.0, nan, 0.0}) chart.AddNode(1, x, 1.0);
    const Ref<cCurve> curve = chart.Curve(1);
    const Ref<cNode> firstNaN = curve->Node(2);
    const Ref<cNode> secondNaN = curve->Node(5);
    ResetCounts();

    chart.CurveSort("Data", false);
    EXPECT_EQ(chart.draws, 1);
    for (Integer i = 1; i <= 4; ++i) EXPECT_EQ(curve->Node(i)->XValue, Double(i - 1)) << i;
    // NaN does not equal itself, so the nodes are compared instead of their values. This also
    // shows that the two keep their order.
    EXPECT_EQ(curve->Node(5), firstNaN);
    EXPECT_EQ(curve->Node(6), secondNaN);
    EXPECT_TRUE(Messages().isEmpty());
}

}  // namespace

}  // namespace chart_sort_tests
