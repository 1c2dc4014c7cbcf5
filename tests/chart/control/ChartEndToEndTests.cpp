// A chart built only through the interface, as a host builds one: a Cartesian
// curve, a column curve and a pie, then ChartResized. The rendered cache picture
// is probed where the plot region, the axes, the title, the legend, the nodes,
// the bar and the pie slices must be, computed from the axes' ranges.
#include "ChartFixture.h"

#include "chart/objects/cGraphObject.h"
#include "chart/text/cLegend.h"
#include "chart/text/cText.h"
#include "platform/Numeric.h"
#include "platform/RGBSurface.h"
#include "support/Pixels.h"

namespace chart_end_to_end_tests {

namespace {

const Color kGrey = RGB(230, 230, 230);
const Color kWhite = RGB(255, 255, 255);
const Color kLineColour = RGB(0, 0, 200);
const Color kNodeColour = RGB(200, 0, 0);
const Color kBarColour = RGB(0, 150, 0);
const Color kSliceA = RGB(250, 150, 0);
const Color kSliceB = RGB(120, 0, 160);

class ChartEndToEndTest : public ChartTest {
protected:
    void SetUp() override
    {
        ChartTest::SetUp();
        chart.BackGroundColour = kGrey;

        // Curve 1: Cartesian, red 9 × 9 squares joined by a blue line.
        chart.AddColouredNode("Line", 0.0, 0.0, kNodeColour);
        chart.AddNode("Line", 10.0, 6.0);
        chart.AddNode("Line", 20.0, 10.0);
        chart.CurveColour("Line", kLineColour);
        chart.CurveChangeShapeAllNodes(1, "square", nullptr);
        chart.CurveChangeAllNodeSize(1, 9, 9);

        // Curve 2: one green column, 20 pixels wide.
        chart.AddCurve("Columns");
        chart.Curve(2)->CurveType = chart.k2DColumn;
        chart.AddColouredNode("Columns", 10.0, 2.0, kBarColour);
        chart.CurveChangeAllNodeSize(2, 20, 20);

        // Curve 3: a pie of two equal slices in the top right corner.
        chart.AddCurve("Pie");
        const Ref<cCurve> pie = chart.GetCurve("Pie");
        pie->CurveType = chart.k2DPie;
        pie->PieCentreX = 470;
        pie->PieCentreY = 110;
        pie->PieScale = 0.2;
        pie->PieShowPercentages = false;
        chart.AddColouredNode("Pie", 1.0, 1.0, kSliceA);
        chart.AddColouredNode("Pie", 2.0, 1.0, kSliceB);

        chart.TitleChange("Sales by month");
        chart.title->Visible = true;
        chart.Legend->Visible = true;

        chart.ChartResized();
        picture = chart.CachePicture;
        ASSERT_TRUE(picture);
    }

    Color PixelAt(Integer x, Integer y) { return picture->RGBSurface()->Pixel(x, y); }

    // Where a value lands, from the axes' ranges and scales.
    Integer PixelX(Double x)
    {
        return chart.GraphRegion->Left + toInt((x - chart.Xaxis->MinValue) * chart.Xaxis->PixelsPerUnit);
    }
    Integer PixelY(Double y)
    {
        return chart.GraphRegion->Top + toInt((chart.Yaxis->MaxValue - y) * chart.Yaxis->PixelsPerUnit);
    }

    Ref<::Picture> picture;
};

TEST_F(ChartEndToEndTest, PlotRegionAndAxesStandOnTheInsets)
{
    const Ref<cGraphObject> r = chart.GraphRegion;
    EXPECT_EQ(r->Left, 50);
    EXPECT_EQ(r->Top, 50);
    EXPECT_EQ(r->Width, 500);
    EXPECT_EQ(r->Height, 300);
    EXPECT_EQ(chart.CentreX, 300);
    EXPECT_EQ(chart.CentreY, 200);
    EXPECT_EQ(picture->Width(), 600);
    EXPECT_EQ(picture->Height(), 400);

    EXPECT_EQ(PixelAt(20, 200), kGrey);          // outside the region
    EXPECT_EQ(PixelAt(r->Left + 3, r->Top + 3), kWhite);  // inside it
    EXPECT_EQ(PixelAt(r->Left, r->Top + r->Height / 3), chart.Yaxis->AxisColour);
    EXPECT_EQ(PixelAt(r->Left + r->Width / 3, r->Top + r->Height), chart.Xaxis->AxisColour);

    // Every curve widened the shared axes to take in its data.
    EXPECT_LE(chart.Xaxis->MinValue, 0.0);
    EXPECT_GE(chart.Xaxis->MaxValue, 20.0);
    EXPECT_LE(chart.Yaxis->MinValue, 0.0);
    EXPECT_GE(chart.Yaxis->MaxValue, 10.0);
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join(" | ").toStdString();
}

TEST_F(ChartEndToEndTest, CartesianNodesSitAtTheirValues)
{
    const Ref<cCurve> line = chart.Curve(1);
    const struct {
        Double x, y;
    } points[] = {{0, 0}, {10, 6}, {20, 10}};
    for (Integer i = 1; i <= 3; ++i) {
        const Integer px = PixelX(points[i - 1].x);
        const Integer py = PixelY(points[i - 1].y);
        EXPECT_EQ(line->Node(i)->Left, px) << i;
        EXPECT_EQ(line->Node(i)->Top, py) << i;
        EXPECT_EQ(PixelAt(px, py), kNodeColour) << i;
        EXPECT_EQ(PixelAt(px + 3, py - 3), kNodeColour) << i;  // inside the 9 × 9 square
    }
    // The join line runs between the first two nodes, in the curve's colour.
    EXPECT_GT(CountColor(picture, kLineColour, PixelX(2), PixelY(6), PixelX(8) - PixelX(2), PixelY(0) - PixelY(6)), 0);
}

TEST_F(ChartEndToEndTest, ColumnStandsCentredFromItsValueToTheRegionBottom)
{
    const Ref<cGraphObject> r = chart.GraphRegion;
    const Integer left = r->Left + (r->Width - 20) / 2;
    const Integer top = PixelY(2.0);
    EXPECT_EQ(PixelAt(left + 10, top + 2), kBarColour);
    EXPECT_EQ(PixelAt(left + 1, r->Top + r->Height - 2), kBarColour);
    EXPECT_EQ(PixelAt(left + 18, (top + r->Top + r->Height) / 2), kBarColour);
    EXPECT_NE(PixelAt(left + 10, top - 3), kBarColour);
    EXPECT_NE(PixelAt(left - 2, r->Top + r->Height - 2), kBarColour);
    EXPECT_NE(PixelAt(left + 21, r->Top + r->Height - 2), kBarColour);
}

TEST_F(ChartEndToEndTest, PieSlicesTurnClockwiseFromThreeOClock)
{
    // Radius 30 (0.2 of the region's smaller side, halved): the first slice covers
    // the lower half, the second the upper half.
    EXPECT_EQ(PixelAt(470, 110 + 15), kSliceA);
    EXPECT_EQ(PixelAt(470 - 15, 110 + 5), kSliceA);
    EXPECT_EQ(PixelAt(470, 110 - 15), kSliceB);
    EXPECT_EQ(PixelAt(470 + 15, 110 - 5), kSliceB);
    EXPECT_NE(PixelAt(470, 110 + 35), kSliceA);
}

TEST_F(ChartEndToEndTest, TitleAndLegendAreDrawn)
{
    const Ref<cText> t = chart.title;
    const Integer w = chart.ReturnStringWidth("Sales by month");
    EXPECT_EQ(t->Left, chart.GraphRegion->Left + chart.GraphRegion->Width / 2 - w / 2);
    EXPECT_GT(t->Width, 0);
    EXPECT_GT(CountInk(picture, t->Left, t->Top, t->Width, t->Height, kGrey), 0);
    EXPECT_EQ(CountInk(picture, t->Left - 30, t->Top, 20, t->Height, kGrey), 0);

    // One row per visible curve: the legend has grown to three rows.
    const Ref<cLegend> legend = chart.Legend;
    EXPECT_GE(legend->Height, 3 * 8);
    EXPECT_GT(CountInk(picture, legend->Left, legend->Top, legend->Width, legend->Height), 0);
    EXPECT_GT(CountColor(picture, kSliceA, legend->Left, legend->Top, legend->Width, legend->Height) +
                  CountColor(picture, kLineColour, legend->Left, legend->Top, legend->Width, legend->Height) +
                  CountColor(picture, kNodeColour, legend->Left, legend->Top, legend->Width, legend->Height),
              0);
}

}  // namespace

}  // namespace chart_end_to_end_tests
