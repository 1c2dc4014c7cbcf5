// A chart in a host's Qt layout when the layout gives it a new size: with
// LayOutWhenResized the chart lays itself out again at that size; without it
// (the default, as in the application's own window, which lays the chart out
// from its Event_Resized) the layout waits for the host's ChartResized. Written as
// a host would write it, with the umbrella header alone.
#include <orvex/Orvex.h>

#include "support/FakeEnvironment.h"
#include "support/FakeScreens.h"
#include "support/RecordingSink.h"
#include "support/ShownPixels.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

namespace host_resize_tests {

namespace {

constexpr Color kPlot = RGB(255, 0, 0);
constexpr Color kLine = RGB(0, 0, 255);

// A host widget whose layout holds only the chart, opened the documented way at
// 400 × 300 with a line of two points across it.
struct HostWithChart {
    QWidget host;
    cOrvex chart;
    int resized = 0;

    explicit HostWithChart(Boolean layOutWhenResized)
    {
        auto* layout = new QVBoxLayout(&host);
        layout->setContentsMargins(0, 0, 0, 0);
        chart.LayOutWhenResized = layOutWhenResized;
        chart.Resized = [this] { ++resized; };
        layout->addWidget(chart.Widget());
        host.resize(400, 300);
        host.show();
        chart.OpenControl();
        chart.GraphRegion->goForeColor = kPlot;
        chart.AddNode("Line", 0.0, 0.0);
        chart.AddNode("Line", 10.0, 10.0);
        chart.CurveColour("Line", kLine);
        chart.ChartResized();
    }

    // The host's layout gives the chart a new size, as when the user resizes the window.
    void ResizeHost(int width, int height)
    {
        host.resize(width, height);
        ASSERT_TRUE(QTest::qWaitFor([&] { return chart.Width() == width && chart.Height() == height; }));
    }
};

TEST(ChartInAHostLayoutTest, LayOutWhenResizedLaysTheChartOutAtEveryNewSizeAndIsOffByDefault)
{
    ScopedFakeEnvironment env;
    ScopedFakeScreens screens{{ScreenInfo(0, 0, 1024, 768, 0, 0, 1024, 768, 32)}};
    EXPECT_FALSE(cOrvex().LayOutWhenResized);
    for (const Boolean layOut : {true, false}) {
        SCOPED_TRACE(layOut ? "LayOutWhenResized" : "default");
        HostWithChart h(layOut);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&h.host));
        EXPECT_EQ(h.chart.GraphRegion->Width, 300);  // the default insets of 50 on every side
        const int resizedBefore = h.resized;

        h.ResizeHost(600, 400);
        // Laid out again: the plot region fills the new size less the insets, and
        // the curve's last point, near the region's right edge, lies past the old
        // region's right edge (x = 350).
        EXPECT_EQ(h.chart.GraphRegion->Width, layOut ? 500 : 300);
        EXPECT_EQ(h.chart.GraphRegion->Height, layOut ? 300 : 200);
        EXPECT_EQ(h.resized - resizedBefore, layOut ? 1 : 0);
        const Integer lastPoint = h.chart.GetNode("Line", 2)->Left;
        EXPECT_EQ(lastPoint > 350, layOut) << "the line's last point at " << lastPoint;
        const QImage shown = Shown(h.chart.Widget());
        EXPECT_EQ(ShownPixel(shown, 450, 150), layOut ? kPlot : RGB(255, 255, 255)) << "right of the old region";

        // Without it the host lays the chart out itself, and then it is the same.
        h.chart.ChartResized();
        EXPECT_EQ(h.chart.GraphRegion->Width, 500);
        EXPECT_EQ(ShownPixel(Shown(h.chart.Widget()), 450, 150), kPlot);
    }
    EXPECT_TRUE(TestMessages().messages.isEmpty()) << TestMessages().messages.join("|").toStdString();
}

// Resized before it is opened (a host sets the flag, then its layout sizes the
// widget), the chart waits: there is nothing to lay out yet, and no message.
TEST(ChartInAHostLayoutTest, LayOutWhenResizedWaitsForTheOpening)
{
    ScopedFakeEnvironment env;
    ScopedFakeScreens screens{{ScreenInfo(0, 0, 1024, 768, 0, 0, 1024, 768, 32)}};
    cOrvex chart;
    chart.LayOutWhenResized = true;
    int resized = 0;
    chart.Resized = [&] { ++resized; };
    chart.SetSize(320, 240);
    EXPECT_EQ(resized, 0);
    chart.OpenControl();
    EXPECT_EQ(chart.GraphRegion->Width, 220);
    chart.SetSize(420, 240);
    EXPECT_EQ(resized, 1);
    EXPECT_EQ(chart.GraphRegion->Width, 320);
    EXPECT_TRUE(TestMessages().messages.isEmpty()) << TestMessages().messages.join("|").toStdString();
}

}  // namespace

}  // namespace host_resize_tests
