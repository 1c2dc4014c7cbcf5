// What survives from one demonstration to the next among "Simple", "Box With
// Errors", "Bubbles", "Bar Graph", "Bar Graph Grouped" and the reversal graphs
// (the pairs their Parts name), chosen through the graph-type popup; and the zoom
// undo records, which a change of demonstration keeps, so that an undo restores
// the ranges of the demonstration that was zoomed.
#include "GalleryFixture.h"

#include "chart/text/cLegend.h"

#include "platform/Numeric.h"

#include <QTest>

#include <functional>

namespace simple_bars_reversals_carry_over_tests {

namespace {

constexpr Double kTilt = -0.39269908169872414;  // minus pi/8
const Color kWhite = RGB(0xFF, 0xFF, 0xFF);
const Color kGrey = RGB(0xCC, 0xCC, 0xCC);

struct Ranges {
    Double xMin, xMax, yMin, yMax;
};

class SimpleBarsReversalsCarryOverTest : public GalleryFixture {
protected:
    Ranges Now() const
    {
        const cOrvex& chart = Chart();
        return {chart.Xaxis->MinValue, chart.Xaxis->MaxValue, chart.Yaxis->MinValue, chart.Yaxis->MaxValue};
    }
    void ExpectRanges(const Ranges& want, Double tolerance = 1e-9) const
    {
        const Ranges now = Now();
        EXPECT_NEAR(now.xMin, want.xMin, tolerance);
        EXPECT_NEAR(now.xMax, want.xMax, tolerance);
        EXPECT_NEAR(now.yMin, want.yMin, tolerance);
        EXPECT_NEAR(now.yMax, want.yMax, tolerance);
    }
    bool AllAxesAutoSize(bool on) const
    {
        const cOrvex& chart = Chart();
        for (Integer i = 1; i <= chart.Axis.UBound(); ++i)
            if (chart.Axis(i)->AutoSizeMin != on || chart.Axis(i)->AutoSizeMax != on) return false;
        return true;
    }
    QWidget* ChartWidget() const { return Chart().Widget(); }
    // A marquee from (x0, y0) to (x1, y1) released with Control held, as a user
    // zooms; well after the last release, so it is no double click.
    void Zoom(Integer x0, Integer y0, Integer x1, Integer y1)
    {
        env->AdvanceTicks(100);
        QTest::mousePress(ChartWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(x0, y0));
        QTest::mouseMove(ChartWidget(), QPoint(x1, y1));
        env->control = true;
        QTest::mouseRelease(ChartWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(x1, y1));
        env->control = false;
    }
    // A click in the plot region released with Control and Alt held.
    void Undo()
    {
        env->AdvanceTicks(100);
        const cGraphObject& region = *Chart().GraphRegion;
        const QPoint at(region.Left + region.Width / 2, region.Top + region.Height / 2);
        QTest::mousePress(ChartWidget(), Qt::LeftButton, Qt::NoModifier, at);
        env->control = env->alt = true;
        QTest::mouseRelease(ChartWidget(), Qt::LeftButton, Qt::NoModifier, at);
        env->control = env->alt = false;
    }
    // The ranges a marquee from (x0, y0) to (x1, y1) zooms to, from the ranges
    // and scales shown now.
    Ranges ZoomedTo(Integer x0, Integer y0, Integer x1, Integer y1) const
    {
        const cOrvex& chart = Chart();
        const cGraphObject& region = *chart.GraphRegion;
        const cAxis& x = *chart.Xaxis;
        const cAxis& y = *chart.Yaxis;
        return {x.MinValue + (std::min(x0, x1) - region.Left) / x.PixelsPerUnit,
                x.MinValue + (std::max(x0, x1) - region.Left) / x.PixelsPerUnit,
                y.MaxValue - (std::max(y0, y1) - region.Top) / y.PixelsPerUnit,
                y.MaxValue - (std::min(y0, y1) - region.Top) / y.PixelsPerUnit};
    }
};

struct Pair {
    const char* first;
    const char* second;
    const char* what;
    std::function<void(cOrvex&)> check;
};

}  // namespace

// Each pair: the first demonstration, then the second, and what the second shows
// of the first because it does not set it itself.
TEST_F(SimpleBarsReversalsCarryOverTest, SettingsThatTheNextDemonstrationDoesNotSetStay)
{
    const Pair pairs[] = {
        {"Sharemarket", "Simple", "the share market's axis labels and whole-number Y labels",
         [](cOrvex& c) {
             EXPECT_EQ(c.Yaxis->AXISLabelText->Text, "Closing Price");
             EXPECT_EQ(c.Xaxis->AXISLabelText->Text, "Days");
             EXPECT_EQ(c.Yaxis->MajorTickFormatSpec, "#0");
         }},
        {"Simple", "Bubbles", "the turned X labels; the X label from before; its own Y label",
         [](cOrvex& c) {
             EXPECT_EQ(c.Xaxis->MajorTickRotationRadians, kTilt);
             EXPECT_EQ(c.Xaxis->AXISLabelText->Text, "Days");
             EXPECT_EQ(c.Yaxis->AXISLabelText->Text, "Bubbles");
         }},
        {"Simple", "AB Reversal Graph", "the turned X labels",
         [](cOrvex& c) { EXPECT_EQ(c.Xaxis->MajorTickRotationRadians, kTilt); }},
        {"Box With Errors", "Simple", "the X format, but not the fixed X maximum",
         [](cOrvex& c) {
             EXPECT_EQ(c.Xaxis->MajorTickFormatSpec, "-#.0");
             EXPECT_TRUE(c.Xaxis->AutoSizeMax);
             EXPECT_EQ(c.Xaxis->MaxValue, 5.5);
         }},
        {"Bar Graph", "Bar Graph Grouped", "the Y labels with two decimals",
         [](cOrvex& c) { EXPECT_EQ(c.Yaxis->MajorTickFormatSpec, "-#0.00"); }},
        {"Bar Graph Grouped", "Bar Graph", "the grey region colour (the gradient's colour) and white background",
         [](cOrvex& c) {
             EXPECT_EQ(c.GraphRegion->goForeColor, kGrey);
             EXPECT_TRUE(c.GraphRegion->HasGradient);
             EXPECT_EQ(c.BackGroundColour, kWhite);
             EXPECT_TRUE(c.Xaxis->Visible);
             EXPECT_TRUE(c.Yaxis->Visible);
             EXPECT_EQ(c.Yaxis->NumberMinorTicks, 0);
         }},
        {"Bar Graph Grouped", "AB Reversal Graph", "the axis labels, the Y minor ticks and the visible legend",
         [](cOrvex& c) {
             EXPECT_EQ(c.Yaxis->AXISLabelText->Text, "CPUs");
             EXPECT_EQ(c.Xaxis->AXISLabelText->Text, "Ethnicity");
             EXPECT_EQ(c.Yaxis->NumberMinorTicks, 0);
             EXPECT_TRUE(c.Legend->Visible);
             EXPECT_EQ(c.Legend->Width, 120);
         }},
        {"Bar Graph Grouped", "Bubbles", "the X label", [](cOrvex& c) {
             EXPECT_EQ(c.Xaxis->AXISLabelText->Text, "Ethnicity");
             EXPECT_EQ(c.Yaxis->AXISLabelText->Text, "Bubbles");
         }},
        {"Complex", "Box With Errors", "the chart's background, the region's colour and its fill",
         [](cOrvex& c) {
             EXPECT_EQ(c.BackGroundColour, RGB(0xF0, 0xD4, 0xAA));
             EXPECT_EQ(c.GraphRegion->goForeColor, RGB(0xDE, 0xDE, 0x8C));
             EXPECT_TRUE(c.GraphRegion->HasBackgroundColor);
             EXPECT_TRUE(c.GraphRegion->HasGradient);
             EXPECT_TRUE(c.GraphRegion->BackGroundPicture.IsNil());
         }},
        {"Bubbles", "Simple", "the region's fill switched off", [](cOrvex& c) {
             EXPECT_FALSE(c.GraphRegion->HasBackgroundColor);
             EXPECT_TRUE(c.GraphRegion->HasGradient);
         }},
        {"ABA Reversal Graph", "Bar Graph", "the X axis shown, the chart white",
         [](cOrvex& c) {
             EXPECT_TRUE(c.Xaxis->Visible);
             EXPECT_FALSE(c.X2Axis->Visible);
             EXPECT_EQ(c.BackGroundColour, kWhite);
         }},
    };
    Open();
    for (const Pair& p : pairs) {
        SCOPED_TRACE(std::string(p.first) + " then " + p.second + ": " + p.what);
        Choose(p.first);
        Choose(p.second);
        p.check(Chart());
    }
    EXPECT_TRUE(TestMessages().messages.isEmpty()) << TestMessages().messages.join("|").toStdString();
}

// The pictures of three of these pairs: the chart's colour behind "Box With
// Errors" after "Complex", no gradient in "Simple" after "Bubbles", and the grey
// of "Bar Graph Grouped" under the gradient of "Bar Graph" after "Complex".
TEST_F(SimpleBarsReversalsCarryOverTest, WhatStaysShowsInThePicture)
{
    Open();
    const auto pixel = [this](Integer x, Integer y) { return Pixel(x, y); };
    Choose("Complex");
    Choose("Box With Errors");
    const cGraphObject& region = *Chart().GraphRegion;
    EXPECT_EQ(pixel(3, 3), RGB(0xF0, 0xD4, 0xAA));
    EXPECT_NE(pixel(region.Left + 3, region.Top + 3), pixel(region.Left + 3, region.Top + region.Height - 3));

    Choose("Bubbles");
    Choose("Simple");
    // White everywhere in the region's corners: no fill, no gradient.
    for (const auto& [x, y] : {std::pair{region.Left + 3, region.Top + 3}, {region.Left + 3, region.Top + region.Height - 3},
                               {region.Left + region.Width - 3, region.Top + 3}})
        EXPECT_EQ(pixel(x, y), kWhite) << x << "," << y;

    Choose("Complex");
    Choose("Bar Graph Grouped");
    Choose("Bar Graph");
    // The gradient now runs from the grey that "Bar Graph Grouped" left.
    const Color top = pixel(region.Left + 3, region.Top + 3);
    const Color bottom = pixel(region.Left + 3, region.Top + region.Height - 3);
    EXPECT_NE(top, bottom);
    EXPECT_NE(top, kWhite);
    EXPECT_EQ(pixel(3, 3), kWhite);
}

// Two zooms of "ABA Reversal Graph", then "AB Reversal Graph": its own ranges, and
// both undo records kept. The first undo gives the ranges of the first zoom; the
// second those that "ABA Reversal Graph" showed, with every axis auto-sized again
// (the AB data lies inside them, so they stay).
TEST_F(SimpleBarsReversalsCarryOverTest, ZoomUndoRecordsSurviveAChangeOfDemonstration)
{
    Open();
    const Integer recordsBefore = Chart().UndoResizeBuffer.UBound();
    Choose("ABA Reversal Graph");
    const Ranges original{85, 110.5, 60, 120};
    ExpectRanges(original);
    const cGraphObject& region = *Chart().GraphRegion;

    const Integer ax = region.Left + 40, ay = region.Top + 30, bx = region.Left + 300, by = region.Top + 200;
    const Ranges first = ZoomedTo(ax, ay, bx, by);
    Zoom(ax, ay, bx, by);
    ExpectRanges(first);
    EXPECT_EQ(Chart().UndoResizeBuffer.UBound(), recordsBefore + 1);
    EXPECT_TRUE(AllAxesAutoSize(false));

    const Integer cx = region.Left + 100, cy = region.Top + 50, dx = region.Left + 20, dy = region.Top + 150;
    const Ranges second = ZoomedTo(cx, cy, dx, dy);
    Zoom(cx, cy, dx, dy);
    ExpectRanges(second);
    EXPECT_EQ(Chart().UndoResizeBuffer.UBound(), recordsBefore + 2);

    Choose("AB Reversal Graph");
    ExpectRanges({85, 105, 80, 110});
    EXPECT_TRUE(AllAxesAutoSize(true));
    EXPECT_EQ(Chart().UndoResizeBuffer.UBound(), recordsBefore + 2);

    Undo();
    ExpectRanges(first);
    EXPECT_EQ(Chart().UndoResizeBuffer.UBound(), recordsBefore + 1);
    EXPECT_TRUE(AllAxesAutoSize(false));
    // The AB points are laid out on the restored ranges.
    const cNode& n = *Chart().Curve(2)->Node(1);
    EXPECT_NEAR(n.Left, region.Left + (n.XValue - first.xMin) * Chart().Xaxis->PixelsPerUnit, 1);

    Undo();
    ExpectRanges(original);
    EXPECT_EQ(Chart().UndoResizeBuffer.UBound(), recordsBefore);
    EXPECT_TRUE(AllAxesAutoSize(true));
    EXPECT_EQ(Chart().NumberOfCurves(), 3);
    EXPECT_EQ(Chart().Curve(1)->Text, "BaseLine");
    EXPECT_EQ(Chart().Curve(3)->Text, "Overall");
    EXPECT_TRUE(TestMessages().messages.isEmpty()) << TestMessages().messages.join("|").toStdString();
}

}  // namespace simple_bars_reversals_carry_over_tests
