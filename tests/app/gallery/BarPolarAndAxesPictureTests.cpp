// The rendered picture of the horizontal bar, column, polar and Cartesian
// demonstrations of this group, probed at places computed from the model: bars
// at their boxes with their gradients, the plot region between them, columns
// and the background between them, the polar disc, fill and cross lines, the
// aircraft and map pictures, picture nodes, the two-axes circles and axis lines.
#include "GalleryFixture.h"

#include "platform/Numeric.h"

#include <algorithm>
#include <cmath>

namespace bar_polar_and_axes_picture_tests {

namespace {

using BarPolarAndAxesPictureTest = GalleryFixture;

// A bar's gradient: the green channel runs from 0 on the bar's bottom line up
// by the steepness over the height; red and blue are the node's.
Color BarGradientAt(const cNode& n, Integer y)
{
    const Integer i = n.Top + n.Height - y;
    const Integer green = std::clamp(toInt(double(n.SteepnessFactor) / n.Height * i), 0, 255);
    const Color colour = n.goForeColor;
    return RGB(colour.Red(), green, colour.Blue());
}

struct Polar {
    Integer cx, cy, r;
};

Polar PolarPlace(const cOrvex& chart)
{
    const cGraphObject& region = *chart.GraphRegion;
    return {chart.CentreX, chart.CentreY, toInt(std::min<Integer>(region.Width, region.Height) / 2.0)};
}

}  // namespace

// Bars run right from the plot region's left edge, as long as their values on
// "X", in their own gradients; between them the region shows its red gradient
// after "Complex" switched the fill on, and the chart's background right after
// start-up, when it is off.
TEST_F(BarPolarAndAxesPictureTest, HorizontalBarsAndThePlotRegionBetweenThem)
{
    Open();
    for (const char* before : {"Sharemarket", "Complex"}) {
        for (const char* row : {"Horizontal bar Graph", "Pumpin'"}) {
            SCOPED_TRACE(std::string(before) + " then " + row);
            Choose(before);
            Choose(row);
            cOrvex& chart = Chart();
            const cGraphObject& region = *chart.GraphRegion;
            const cCurve& c = *chart.Curve(1);
            for (Integer i = 1; i <= 4; ++i) {
                SCOPED_TRACE(i);
                const cNode& n = *c.Node(i);
                EXPECT_EQ(n.Left, region.Left);
                EXPECT_EQ(n.Width, toInt(n.XValue * chart.Xaxis->PixelsPerUnit));
                const Integer y = n.Top + n.Height / 2;
                EXPECT_EQ(Pixel(n.Left + n.Width / 2, y), BarGradientAt(n, y));
                EXPECT_EQ(Pixel(n.Left + n.Width - 1, y), BarGradientAt(n, y));
                // Half-way to the next bar's slot, inside the region.
                const Color between = Pixel(region.Left + 20, n.Top + n.Height + (c.barGraphGap - n.Height) / 2);
                if (QString(before) == "Complex") {
                    // The region's gradient runs in the red channel of its colour.
                    const Color gradient = region.goForeColor;
                    EXPECT_EQ(between.Green(), gradient.Green());
                    EXPECT_EQ(between.Blue(), gradient.Blue());
                    EXPECT_NE(between, chart.BackGroundColour);
                } else {
                    EXPECT_EQ(between, chart.BackGroundColour);
                }
            }
        }
    }
}

// Columns stand from their values on the plot region's bottom in their nodes'
// colour (black here), as wide as their nodes; beside them the unfilled region
// shows the chart's background.
TEST_F(BarPolarAndAxesPictureTest, ColumnsOfTheEqualiserAndTheStackedBars)
{
    Open();
    for (const bool stacked : {false, true}) {
        SCOPED_TRACE(stacked ? "Bar Graph Stacked" : "Graphic Equaliser");
        if (stacked) {
            Choose("Qu'ill Silly");  // the region's fill switched off
            window->ShowSimpleStackedBarGraph();
        } else {
            window->ShowGraphicEqualiser();
        }
        cOrvex& chart = Chart();
        const cGraphObject& region = *chart.GraphRegion;
        cCurve& c = *chart.Curve(chart.NumberOfCurves());
        Integer probed = 0;
        for (Integer i = 1; i <= c.NodeCount(); ++i) {
            const cNode& n = *c.Node(i);
            SCOPED_TRACE(i);
            EXPECT_EQ(n.Top + n.Height, region.Top + region.Height);
            EXPECT_NEAR(n.Top, region.Top + (chart.Yaxis->MaxValue - n.YValue) * chart.Yaxis->PixelsPerUnit, 1.0);
            if (n.Height < 4) continue;
            const Integer y = n.Top + n.Height / 2;
            EXPECT_EQ(Pixel(n.Left, y), RGB(0, 0, 0));
            EXPECT_EQ(Pixel(n.Left + n.Width - 1, y), RGB(0, 0, 0));
            EXPECT_EQ(Pixel(n.Left + c.barGraphGap / 2, y), chart.BackGroundColour);
            ++probed;
        }
        EXPECT_GE(probed, stacked ? 4 : 30);
    }
}

// "Polar Graph": the pale disc outside the rose, the blue fill along a petal,
// the chart's background outside the disc. "Radar Graph": blue cross lines over
// the black disc and the aircraft pictures at their nodes. "Polar Graph
// Australia": no disc, the green outline filled around the centre and the map
// at the plot region's top-left corner.
TEST_F(BarPolarAndAxesPictureTest, PolarDiscFillCrossLinesAndPictures)
{
    // Aircraft without white, so that they show whole.
    for (Integer number : {178, 179}) {
        const Ref<Picture> p = NewPicture(20, 30, 32);
        p->Graphics()->SetForeColor(RGB(255, 128, 0));
        p->Graphics()->FillRect(0, 0, 20, 30);
        resources->pictures[number] = p;
    }
    Open();

    Choose("Polar Graph");
    {
        const cOrvex& chart = Chart();
        const Polar p = PolarPlace(chart);
        const cCurve& c = *chart.Curve(1);
        // The rose reaches 2 of the polar axis's maximum; 0.62 of the radius lies
        // outside it and between the rings at a half and three quarters.
        EXPECT_LT(2.0 / c.PolarAxis->MaxValue, 0.55);
        const Integer d = toInt(0.62 * p.r / std::sqrt(2.0));
        for (const auto& [sx, sy] : {std::pair{1, 1}, {1, -1}, {-1, 1}, {-1, -1}})
            EXPECT_EQ(Pixel(p.cx + sx * d, p.cy + sy * d), RGB(0xDE, 0xDE, 0x8C));
        const Integer along = toInt(1.0 / c.PolarAxis->MaxValue * p.r);
        EXPECT_EQ(Pixel(p.cx, p.cy - along), RGB(0, 0, 255));
        EXPECT_EQ(Pixel(p.cx + along, p.cy), RGB(0, 0, 255));
        EXPECT_EQ(Pixel(p.cx + p.r + 30, p.cy + p.r - 5), RGB(0xF0, 0xD4, 0xAA));
        // Node 1, at angle 0, straight above the centre at radius 2.
        EXPECT_EQ(c.Node(1)->Left, p.cx);
        EXPECT_EQ(c.Node(1)->Top, toInt(p.cy - 2.0 / c.PolarAxis->MaxValue * p.r));
    }

    window->AnimateWaveCheckBox->SetValue(false);
    Choose("Radar Graph");
    {
        const cOrvex& chart = Chart();
        const Polar p = PolarPlace(chart);
        const Integer off = toInt(0.6 * p.r);
        EXPECT_EQ(Pixel(p.cx, p.cy + off), RGB(0, 0, 255));
        EXPECT_EQ(Pixel(p.cx - off, p.cy), RGB(0, 0, 255));
        EXPECT_EQ(Pixel(p.cx + off, p.cy + off / 2), RGB(0, 0, 0));
        const cCurve& c = *chart.Curve(1);
        // The third aircraft, with the largest X, straight above the centre.
        EXPECT_EQ(c.Node(3)->Left, p.cx);
        for (Integer i = 1; i <= 3; ++i) {
            SCOPED_TRACE(i);
            const cNode& n = *c.Node(i);
            EXPECT_EQ(Pixel(n.Left - n.Width / 2 + 1, n.Top - n.Height / 2 + 1), RGB(255, 128, 0));
            EXPECT_EQ(Pixel(n.Left - n.Width / 2 + 18, n.Top - n.Height / 2 + 28), RGB(255, 128, 0));
        }
    }

    window->ShowPolarGraph2();
    {
        const cOrvex& chart = Chart();
        const cGraphObject& region = *chart.GraphRegion;
        const Polar p = PolarPlace(chart);
        const cCurve& c = *chart.Curve(1);
        EXPECT_EQ(Pixel(p.cx, p.cy), RGB(0x42, 0xFF, 0x00));
        // Every radius lies below 9 of the axis's maximum: beyond it no disc.
        EXPECT_LT(9.0 / c.PolarAxis->MaxValue, 0.6);
        EXPECT_EQ(Pixel(p.cx + toInt(0.8 * p.r), p.cy + toInt(0.3 * p.r)), RGB(0xF0, 0xD4, 0xAA));
        EXPECT_EQ(Pixel(region.Left + 1, region.Top + 1), RGB(0, 0, 0));
        EXPECT_EQ(Pixel(region.Left + 10, region.Top + 20), RGB(255, 255, 255));
    }
    EXPECT_TRUE(TestMessages().messages.isEmpty()) << TestMessages().messages.join("|").toStdString();
}

// "Qu'ill Silly": each picture drawn centred on its node (the black corner of
// the test's pictures). "Voltage Graph": red and blue circles at the nodes, the
// Y axis line red and the Y2 axis line blue.
TEST_F(BarPolarAndAxesPictureTest, PictureNodesAndTheTwoAxesCircles)
{
    Open();
    Choose("Qu'ill Silly");
    {
        const cCurve& c = *Chart().Curve(1);
        for (Integer i = 2; i <= 8; ++i) {
            SCOPED_TRACE(i);
            const cNode& n = *c.Node(i);
            EXPECT_EQ(Pixel(n.Left - n.Width / 2 + 1, n.Top - n.Height / 2 + 1), RGB(0, 0, 0));
            EXPECT_EQ(Pixel(n.Left - n.Width / 2 + 10, n.Top - n.Height / 2 + 20), RGB(255, 255, 255));
        }
    }
    Choose("Voltage Graph");
    {
        const cOrvex& chart = Chart();
        for (Integer k = 1; k <= 2; ++k) {
            const cCurve& c = *chart.Curve(k);
            for (Integer i = 1; i <= 5; ++i) {
                SCOPED_TRACE(c.Text.toStdString() + " " + std::to_string(i));
                const cNode& n = *c.Node(i);
                EXPECT_EQ(Pixel(n.Left, n.Top), c.goForeColor);
                EXPECT_EQ(Pixel(n.Left + 1, n.Top - 1), c.goForeColor);
            }
        }
        const cAxis& y = *chart.Yaxis;
        const cAxis& y2 = *chart.Y2axis;
        EXPECT_EQ(Pixel(y.Left, y.Top + y.Height / 3), RGB(255, 0, 0));
        EXPECT_EQ(Pixel(y2.Left, y2.Top + y2.Height / 3), RGB(0, 0, 255));
        EXPECT_GT(y2.Left, y.Left);
    }
    EXPECT_TRUE(TestMessages().messages.isEmpty()) << TestMessages().messages.join("|").toStdString();
}

}  // namespace bar_polar_and_axes_picture_tests
