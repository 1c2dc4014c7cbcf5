// The pictures of "Simple", "Box With Errors", "Bubbles", "Bar Graph", "Bar Graph
// Grouped", "AB Reversal Graph" and "ABA Reversal Graph", chosen through the
// graph-type popup: pixels probed at places computed from the model that the
// builder left (node centres, column boxes, error-bar ends, separator columns,
// the legend's rows), right after start-up and after "Complex", which switches
// the plot region's fill on.
#include "GalleryFixture.h"

#include "chart/text/cCurveSeparator.h"
#include "chart/text/cLegend.h"

#include "platform/Numeric.h"
#include "platform/Random.h"

#include <cmath>

namespace simple_bars_reversals_picture_tests {

namespace {

const Color kWhite = RGB(0xFF, 0xFF, 0xFF);
const Color kBlack = RGB(0, 0, 0);
const Color kGrey = RGB(0xCC, 0xCC, 0xCC);

class SimpleBarsReversalsPictureTest : public GalleryFixture {
protected:
    // Pixels of dark ink (text is drawn smoothed) in the box.
    int CountDark(Integer left, Integer top, Integer width, Integer height) const
    {
        int n = 0;
        for (Integer y = top; y < top + height; ++y)
            for (Integer x = left; x < left + width; ++x) {
                const Color c = Pixel(x, y);
                n += c.Red() + c.Green() + c.Blue() < 3 * 128;
            }
        return n;
    }
};

}  // namespace

// Six black circles on a red line, on white; every node at the pixel of its value.
TEST_F(SimpleBarsReversalsPictureTest, SimpleBlackCirclesOnARedLine)
{
    Open();
    Choose("Simple");
    const Ref<cCurve> curve = CurveNamed("Untitled Curve");
    ASSERT_FALSE(curve.IsNil());
    EXPECT_EQ(Pixel(3, 3), kWhite);
    for (Integer i = 1; i <= 6; ++i) {
        const cNode& n = *curve->Node(i);
        SCOPED_TRACE(i);
        EXPECT_NEAR(n.Left, ColumnOf(n.XValue), 1);
        EXPECT_NEAR(n.Top, RowOf(n.YValue), 1);
        EXPECT_EQ(Pixel(n.Left, n.Top), kBlack);
        EXPECT_EQ(Pixel(n.Left + 1, n.Top + 1), kBlack);
        // Just outside the 5 by 5 circle, off the line (which rises to the right).
        EXPECT_EQ(Pixel(n.Left - 4, n.Top - 4), kWhite);
        if (i < 6) {
            const cNode& m = *curve->Node(i + 1);
            EXPECT_TRUE(Near((n.Left + m.Left) / 2, (n.Top + m.Top) / 2, RGB(0xFF, 0, 0)));
        }
    }
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

// Black 5 by 16 boxes, a black bar 0.5 up and 0.5 down from each value (drawn
// one pixel left of the centre, with the join width of 1), capped 5 pixels to
// each side.
TEST_F(SimpleBarsReversalsPictureTest, BoxWithErrorsBoxesBarsAndCaps)
{
    Open();
    Choose("Box With Errors");
    const Ref<cCurve> curve = CurveNamed("Box With Errors");
    ASSERT_FALSE(curve.IsNil());
    const Double ys = Chart().Yaxis->PixelsPerUnit;
    const Integer length = toInt(0.5 * ys);
    ASSERT_GT(length, 12);  // the bar reaches beyond the box
    for (Integer i = 1; i <= 4; ++i) {
        const cNode& n = *curve->Node(i);
        SCOPED_TRACE(i);
        EXPECT_NEAR(n.Top, RowOf(n.YValue), 1);
        // The box: 5 wide, 16 high.
        EXPECT_EQ(Pixel(n.Left, n.Top), kBlack);
        EXPECT_EQ(Pixel(n.Left + 2, n.Top + 7), kBlack);
        EXPECT_EQ(Pixel(n.Left - 2, n.Top - 7), kBlack);
        EXPECT_EQ(Pixel(n.Left + 2 + 3, n.Top + 4), kWhite);
        // The bars above and below the box, and nothing beside them.
        const Integer x = n.Left - 1;
        EXPECT_EQ(Pixel(x, n.Top - 8 - 3), kBlack);
        EXPECT_EQ(Pixel(x, n.Top + 8 + 3), kBlack);
        EXPECT_EQ(Pixel(x + 3, n.Top - 8 - 3), kWhite);
        // The caps at the bars' ends, and white beyond them.
        const Integer upper = toInt(n.Top - 1 - 0.5 * ys);
        const Integer lower = toInt(n.Top + 0.5 * ys);
        EXPECT_EQ(Pixel(x - 4, upper), kBlack);
        EXPECT_EQ(Pixel(x + 4, upper), kBlack);
        EXPECT_EQ(Pixel(x + 4, lower), kBlack);
        EXPECT_EQ(Pixel(x, upper - 3), kWhite);
        EXPECT_EQ(Pixel(x + 4, lower + 3), kWhite);
    }
    // The fixed "X" maximum 5 is the plot region's right edge.
    EXPECT_EQ(ColumnOf(5.0), Region().Left + Region().Width);
}

// Ten circles 25 pixels across, each in the colour drawn for it.
TEST_F(SimpleBarsReversalsPictureTest, BubblesInTheirRandomColours)
{
    Open();
    SeedRnd(7);
    Choose("Bubbles");
    SeedRnd(7);
    const Ref<cCurve> curve = CurveNamed("Bubbles");
    ASSERT_FALSE(curve.IsNil());
    EXPECT_FALSE(Chart().GraphRegion->HasBackgroundColor);
    for (Integer i = 1; i <= 10; ++i) {
        const Double height = Rnd(), red = Rnd(), green = Rnd(), blue = Rnd();
        const Color colour = RGB(toInt(255 * red), toInt(255 * green), toInt(255 * blue));
        const cNode& n = *curve->Node(i);
        SCOPED_TRACE(i);
        EXPECT_EQ(n.YValue, i * height);
        EXPECT_NEAR(n.Top, RowOf(n.YValue), 1);
        EXPECT_EQ(n.goForeColor, colour);
        for (const auto& [dx, dy] : {std::pair{0, 0}, {10, 0}, {-10, 0}, {0, 10}, {0, -10}})
            EXPECT_EQ(Pixel(n.Left + dx, n.Top + dy), colour) << dx << "," << dy;
        // Outside the circle: the chart's white, or the green line through it.
        const Color corner = Pixel(n.Left + 11, n.Top - 11);
        EXPECT_TRUE(corner == kWhite || corner == RGB(0, 0xFF, 0));
    }
}

// Four black columns 20 wide, one per slot, hanging from or rising above a black
// zero line; the plot region unfilled after start-up.
TEST_F(SimpleBarsReversalsPictureTest, BarGraphColumnsFromTheZeroLine)
{
    Open();
    Choose("Bar Graph");
    cOrvex& chart = Chart();
    const Ref<cCurve> curve = CurveNamed("Untitled Curve");
    ASSERT_FALSE(curve.IsNil());
    const cGraphObject& region = Region();
    const Integer gap = toInt((region.Width - 20) / 4.0);
    EXPECT_EQ(curve->barGraphGap, gap);
    const cAxis& y = *chart.Yaxis;
    const Integer base = toInt(region.Top + y.MaxValue * y.PixelsPerUnit + 1);
    for (Integer i = 1; i <= 4; ++i) {
        const cNode& n = *curve->Node(i);
        SCOPED_TRACE(i);
        EXPECT_EQ(n.Shape, "Bar");
        EXPECT_EQ(n.Left, region.Left + (i - 1) * gap + gap / 2);
        EXPECT_EQ(n.Width, 20);
        EXPECT_EQ(n.Height, toInt(std::abs(n.YValue) * y.PixelsPerUnit));
        if (n.YValue < 0) {
            EXPECT_EQ(n.Top, base);
        } else {
            EXPECT_NEAR(n.Top + n.Height, base - 1, 1);
        }
        EXPECT_EQ(Pixel(n.Left + 10, n.Top + n.Height / 2), kBlack);
        EXPECT_EQ(Pixel(n.Left + 1, n.Top + 1), kBlack);
        EXPECT_EQ(Pixel(n.Left + 18, n.Top + n.Height - 2), kBlack);
        EXPECT_NE(Pixel(n.Left + 22, n.Top + n.Height / 2), kBlack);
        // The month's text, beyond the far end of the column.
        const Integer textTop = n.YValue > 0 ? n.Top - 20 : n.Top + n.Height + 2;
        EXPECT_GT(CountDark(n.Left - 5, textTop, 30, 18), 5);
    }
    // The zero line across the region between the columns, one pixel high.
    for (Integer x : {region.Left + 2, region.Left + gap, region.Left + region.Width - 3}) {
        EXPECT_EQ(Pixel(x, base - 1), kBlack) << x;
        EXPECT_NE(Pixel(x, base - 3), kBlack) << x;
        EXPECT_NE(Pixel(x, base + 1), kBlack) << x;
    }
    // No fill after start-up: the chart's own background shows in the region.
    EXPECT_FALSE(region.HasBackgroundColor);
    EXPECT_EQ(Pixel(region.Left + 5, region.Top + 5), chart.BackGroundColour);
    EXPECT_EQ(Pixel(region.Left + 5, region.Top + region.Height - 5), chart.BackGroundColour);
}

// After "Complex" the region's fill is on: "Bar Graph" shows a gradient derived
// from the region's colour, "Bar Graph Grouped" a flat grey.
TEST_F(SimpleBarsReversalsPictureTest, AfterComplexTheRegionShowsItsGradientAndThenItsGrey)
{
    Open();
    Choose("Complex");
    Choose("Bar Graph");
    const cGraphObject& region = Region();
    EXPECT_TRUE(region.HasBackgroundColor);
    EXPECT_TRUE(region.HasGradient);
    const Color top = Pixel(region.Left + 5, region.Top + 3);
    const Color bottom = Pixel(region.Left + 5, region.Top + region.Height - 3);
    EXPECT_NE(top, bottom);
    EXPECT_NE(top, Chart().BackGroundColour);
    EXPECT_NE(bottom, Chart().BackGroundColour);

    Choose("Bar Graph Grouped");
    // Clear of the columns (the first stands half a slot in) and of the grid.
    const Integer x = region.Left + 5;
    EXPECT_EQ(Pixel(x, RowOf(35)), kGrey);
    EXPECT_EQ(Pixel(x, RowOf(15)), kGrey);
    EXPECT_EQ(Pixel(region.Left + region.Width / 2, region.Top + 3), kGrey);
    EXPECT_EQ(Pixel(3, 3), kWhite);
}

// Three adjacent 15-pixel columns per category in the curves' colours, framed in
// black and standing on the region's bottom; horizontal grid lines every 10;
// the legend the window draws in the region's top-right corner, also with
// "Show Legend" unticked.
TEST_F(SimpleBarsReversalsPictureTest, BarGraphGroupedColumnsGridAndLegend)
{
    Open();
    window->CheckBox1->SetValue(false);
    Choose("Bar Graph Grouped");
    cOrvex& chart = Chart();
    const cGraphObject& region = Region();
    const Integer bottom = region.Top + region.Height;
    // No fill after start-up: white between the columns.
    EXPECT_EQ(Pixel(region.Left + 5, RowOf(35)), kWhite);
    const Integer gap = chart.Curve(1)->barGraphGap;
    for (Integer k = 1; k <= 3; ++k) EXPECT_EQ(chart.Curve(k)->barGraphGap, gap);
    EXPECT_EQ(gap, toInt((region.Width - 15) / 6.0));
    for (Integer i = 1; i <= 6; ++i) {
        const cNode& mac = *chart.Curve(1)->Node(i);
        SCOPED_TRACE(i);
        EXPECT_EQ(mac.Left, region.Left + (i - 1) * gap + gap / 2);
        for (Integer k = 1; k <= 3; ++k) {
            const cCurve& c = *chart.Curve(k);
            const cNode& n = *c.Node(i);
            SCOPED_TRACE(c.Text.toStdString());
            EXPECT_EQ(n.Left, mac.Left + 15 * (k - 1));
            EXPECT_EQ(n.Width, 15);
            EXPECT_NEAR(n.Top, RowOf(n.YValue), 1);
            EXPECT_EQ(n.Top + n.Height, bottom);
            EXPECT_EQ(Pixel(n.Left + 7, n.Top + n.Height / 2), Color(c.goForeColor));
            EXPECT_EQ(Pixel(n.Left + 7, bottom - 2), Color(c.goForeColor));
            // The black frame on the column's top.
            if (n.Height > 4) {
                EXPECT_EQ(Pixel(n.Left + 7, n.Top), kBlack);
            }
        }
        EXPECT_EQ(Pixel(mac.Left, mac.Top + mac.Height / 2), kBlack);
        // Only "Windows" writes the category, below the region under the middle column.
        EXPECT_GT(CountDark(mac.Left - 25, bottom + 2, 80, 30), 10);
    }
    // Grid lines at 10 to 50, left of the first column.
    for (Integer v = 10; v <= 50; v += 10) {
        SCOPED_TRACE(v);
        EXPECT_GT(Count(region.Left + 1, RowOf(v) - 1, 30, 3, kBlack), 3);
        EXPECT_EQ(Count(region.Left + 1, RowOf(v + 5) - 1, 30, 3, kBlack), 0);
    }

    const cLegend& legend = *chart.Legend;
    EXPECT_TRUE(legend.Visible);
    EXPECT_EQ(legend.Width, 80);
    EXPECT_EQ(legend.Height, 75);
    EXPECT_EQ(legend.Left, region.Left + region.Width - 90);
    EXPECT_EQ(legend.Top, region.Top + 10);
    EXPECT_FALSE(legend.IsDraggable);
    EXPECT_EQ(Pixel(legend.Left + 2, legend.Top + 2), kWhite);
    EXPECT_EQ(Pixel(legend.Left + 70, legend.Top + 40), kWhite);
    for (Integer k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        const Integer squareTop = legend.Top + 25 * k - 20;
        EXPECT_EQ(Pixel(legend.Left + 13, squareTop + 8), Color(chart.Curve(k)->goForeColor));
        EXPECT_EQ(Pixel(legend.Left + 5, squareTop + 8), kBlack);  // framed
        EXPECT_GT(CountDark(legend.Left + 25, squareTop, 50, 16), 5);  // the name
    }
}

// Rings on the baseline (outlined in its colour, white inside), black circles on
// the intervention, one separator line midway between the phases, and the
// legend the window draws with a row for each of the three curves.
TEST_F(SimpleBarsReversalsPictureTest, ABRingsCirclesSeparatorAndLegend)
{
    Open();
    window->CheckBox1->SetValue(false);
    Choose("AB Reversal Graph");
    cOrvex& chart = Chart();
    const cGraphObject& region = Region();
    const Color brown = RGB(0x8C, 0x46, 0x4A);
    const cCurve& base = *chart.Curve(1);
    const cCurve& intervention = *chart.Curve(2);
    for (Integer i = 1; i <= 4; ++i) {
        const cNode& n = *base.Node(i);
        SCOPED_TRACE(i);
        EXPECT_NEAR(n.Left, ColumnOf(n.XValue), 1);
        EXPECT_NEAR(n.Top, RowOf(n.YValue), 1);
        EXPECT_EQ(Pixel(n.Left, n.Top), kWhite);
        EXPECT_EQ(Pixel(n.Left - 9 + 2, n.Top), brown);
        EXPECT_EQ(Pixel(n.Left + 9 - 3, n.Top), brown);
        EXPECT_EQ(Pixel(n.Left, n.Top + 9 - 3), brown);
    }
    for (Integer i = 1; i <= 8; ++i) {
        const cNode& n = *intervention.Node(i);
        SCOPED_TRACE(i);
        EXPECT_EQ(Pixel(n.Left, n.Top), kBlack);
        EXPECT_EQ(Pixel(n.Left + 3, n.Top), kBlack);
    }
    // The separator: midway between the last baseline and the first intervention
    // point, X 93.5, one pixel wide and as tall as the "Y" axis.
    const Integer x = toInt(base.Node(4)->Left + (intervention.Node(1)->Left - base.Node(4)->Left) / 2.0);
    EXPECT_NEAR(x, ColumnOf(93.5), 1);
    const cCurveSeparator& sep = *chart.CurveSeparator(1);
    EXPECT_EQ(sep.Left, x);
    EXPECT_EQ(sep.Width, 1);
    for (Integer y : {region.Top + 3, region.Top + region.Height / 2, region.Top + region.Height - 3}) {
        EXPECT_EQ(Pixel(x, y), kBlack) << y;
        EXPECT_EQ(Pixel(x - 2, y), kWhite) << y;
        EXPECT_EQ(Pixel(x + 2, y), kWhite) << y;
    }
    // Nothing written above it: the separator has no text.
    EXPECT_EQ(CountDark(x - 40, region.Top - 40, 80, 38), 0);

    // "Show Legend" ticked: the window draws the legend for this demonstration.
    window->CheckBox1->SetValue(true);
    const cLegend& legend = *chart.Legend;
    EXPECT_TRUE(legend.Visible);
    EXPECT_EQ(legend.Width, 120);
    EXPECT_EQ(legend.Height, 75);
    EXPECT_EQ(Pixel(legend.Left + 2, legend.Top + 2), kWhite);
    const Color swatches[] = {brown, RGB(0, 0, 0xFF), kBlack};
    for (Integer k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(Pixel(legend.Left + 13, legend.Top + 25 * k - 12), swatches[k - 1]);
        EXPECT_GT(CountDark(legend.Left + 25, legend.Top + 25 * k - 20, 80, 16), 5);
    }
}

// Black circles on all three phases, two separators at X 103.5 and 93.5 with
// their texts centred one text height above the "Y" axis.
TEST_F(SimpleBarsReversalsPictureTest, ABASeparatorsWithTheirTexts)
{
    Open();
    Choose("ABA Reversal Graph");
    cOrvex& chart = Chart();
    const cGraphObject& region = Region();
    for (Integer k = 1; k <= 3; ++k) {
        cCurve& c = *chart.Curve(k);
        for (Integer i = 1; i <= c.NodeCount(); ++i) {
            const cNode& n = *c.Node(i);
            SCOPED_TRACE(c.Text.toStdString() + " " + std::to_string(i));
            EXPECT_NEAR(n.Left, ColumnOf(n.XValue), 1);
            EXPECT_NEAR(n.Top, RowOf(n.YValue), 1);
            EXPECT_EQ(Pixel(n.Left, n.Top), kBlack);
            EXPECT_EQ(Pixel(n.Left - 3, n.Top + 2), kBlack);
        }
    }
    const Double at[] = {93.5, 103.5};
    for (Integer s = 1; s <= 2; ++s) {
        const cCurveSeparator& sep = *chart.CurveSeparator(s);
        cCurve& a = *sep.Curve1;
        cCurve& b = *sep.Curve2;
        SCOPED_TRACE(sep.Text.toStdString());
        const Integer x = toInt(a.Node(a.NodeCount())->Left + (b.Node(1)->Left - a.Node(a.NodeCount())->Left) / 2.0);
        EXPECT_EQ(sep.Left, x);
        EXPECT_NEAR(x, ColumnOf(at[s - 1]), 1);
        EXPECT_EQ(sep.Top, chart.Yaxis->Top);
        EXPECT_EQ(sep.Height, chart.Yaxis->Height);
        EXPECT_EQ(Pixel(x, region.Top + region.Height / 2), kBlack);
        EXPECT_EQ(Pixel(x + 2, region.Top + region.Height / 2), kWhite);
        // The text: black ink in the band above the line's top, centred on it
        // (the two texts are farther apart than 180 pixels).
        Integer first = -1, last = -1;
        for (Integer px = x - 90; px <= x + 90; ++px)
            if (CountDark(px, sep.Top - 40, 1, 39) > 0) {
                if (first < 0) first = px;
                last = px;
            }
        ASSERT_GE(first, 0);
        EXPECT_GT(last - first, 60);
        EXPECT_NEAR((first + last) / 2.0, x, 3);
        EXPECT_EQ(CountDark(x - 3, sep.Top - 3, 7, 3), 0);  // the text ends above the line
    }
}

}  // namespace simple_bars_reversals_picture_tests
