// Axes whose ends are set by hand so far apart that their difference overflows
// (1e308 to −1e308, the largest Doubles, a span just over the largest Double),
// and one that overflows nothing (1e308 to 1e307): points at a quarter, a half
// and three quarters of the range are mapped, and drawn, a quarter, a half and
// three quarters across and up the plot region, as on any other range, on the
// first layout and on a later one that maps the kept copy of the points.
#include "CurveTestSupport.h"

#include "support/Pixels.h"

#include "platform/Numeric.h"

#include <limits>
#include <ostream>
#include <string>

namespace far_apart_axis_ends_tests {

namespace {

const Color kMarker = RGB(220, 0, 0);

struct FarApartCase {
    const char* name;
    Double low, high;
};
void PrintTo(const FarApartCase& c, std::ostream* os) { *os << c.name; }

class FarApartAxisEnds : public CurveChartTest, public ::testing::WithParamInterface<FarApartCase> {};

TEST_P(FarApartAxisEnds, SpreadPointsOverThePlotRegion)
{
    const FarApartCase& c = GetParam();
    chart.AddCurve("Data");
    const Ref<cCurve> curve = chart.GetCurve("Data");
    curve->Join = false;
    constexpr Integer kPoints = 5;
    for (Integer k = 0; k < kPoints; ++k) {
        const Double t = Double(k) / (kPoints - 1);
        const Double v = c.low * (1.0 - t) + c.high * t;  // no overflow: each term is finite
        chart.AddNode("Data", v, v);
    }
    curve->ChangeColourAllNodes(kMarker);
    for (const Ref<cAxis>& axis : {chart.Xaxis, chart.Yaxis}) {
        axis->AutoSizeMin = axis->AutoSizeMax = false;
        axis->MinValue = c.low;
        axis->MaxValue = c.high;
    }

    for (const auto& [width, height] : {std::pair{600, 400}, {500, 300}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        chart.SetSize(width, height);
        chart.ChartResized();
        const cGraphObject& r = *chart.GraphRegion;
        EXPECT_TRUE(IsFinite(chart.Xaxis->PixelsPerUnit) && chart.Xaxis->PixelsPerUnit > 0.0);
        EXPECT_TRUE(IsFinite(chart.Yaxis->PixelsPerUnit) && chart.Yaxis->PixelsPerUnit > 0.0);
        for (Integer k = 0; k < kPoints; ++k) {
            SCOPED_TRACE(k);
            const cNode& n = *curve->Node(k + 1);
            const Integer left = r.Left + toInt(r.Width * Double(k) / (kPoints - 1));
            const Integer top = r.Top + toInt(r.Height * Double(kPoints - 1 - k) / (kPoints - 1));
            EXPECT_NEAR(n.Left, left, 1);
            EXPECT_NEAR(n.Top, top, 1);
            // Its marker is drawn there.
            EXPECT_GT(CountColor(chart.CachePicture, kMarker, left - 2, top - 2, 5, 5), 0);
        }
    }
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join("; ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    FarApart, FarApartAxisEnds,
    ::testing::Values(FarApartCase{"Huge", -1e308, 1e308},
                      FarApartCase{"LargestDoubles", std::numeric_limits<Double>::lowest(),
                                   std::numeric_limits<Double>::max()},
                      FarApartCase{"SpanJustOverTheLargest", -8e307, 1e308},
                      FarApartCase{"PositiveOnly", 1e307, 1e308}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace far_apart_axis_ends_tests
