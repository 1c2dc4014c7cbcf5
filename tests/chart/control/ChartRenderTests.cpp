// Rendering the chart into its cached picture: background, frame, bevel, plot
// region, the drawing order of the parts, the reuse of the cache, the copy onto
// the control; the chart picture on the clipboard; painting and its failures.
#include "chart/control/cOrvex.h"

#include "chart/curves/cCurve.h"
#include "chart/objects/cNode.h"
#include "chart/text/cAxis.h"
#include "chart/text/cLegend.h"
#include "chart/text/cText.h"

#include "support/FakeEnvironment.h"
#include "support/FakeScreens.h"
#include "support/Pixels.h"
#include "support/RecordingSink.h"

#include "platform/Clipboard.h"
#include "platform/RGBSurface.h"
#include "platform/SystemColors.h"

#include <gtest/gtest.h>

#include <QPalette>
#include <QWidget>

namespace chart_render_tests {

namespace {

constexpr Integer W = 300;
constexpr Integer H = 200;
constexpr Color kBackground = RGB(10, 200, 10);
constexpr Color kRegion = RGB(255, 255, 0);
constexpr Color kRed = RGB(255, 0, 0);
constexpr Color kBlue = RGB(0, 0, 255);
constexpr Color kBlack = RGB(0, 0, 0);

void OpenChart(cOrvex& chart) { static_cast<Canvas&>(chart).Open(); }

Color PixelOf(const Ref<Picture>& p, Integer x, Integer y) { return p->RGBSurface()->Pixel(x, y); }

// The colour of the control where nothing was copied onto it: its window's background.
Color Untouched(const cOrvex& chart)
{
    const QColor c = chart.Widget()->palette().color(QPalette::Window);
    return RGB(c.red(), c.green(), c.blue());
}

class ChartRenderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        chart.SetSize(W, H);
        OpenChart(chart);
        chart.BackGroundColour = kBackground;
        chart.GraphRegion->goForeColor = kRegion;
    }

    // A visible curve with one large square node at the region's centre.
    Ref<cCurve> CurveWithBigNode(const String& name, Color colour)
    {
        Ref<cCurve> c = New<cCurve>(&chart, name, colour);
        chart.Curve.Append(c);
        c->idx = chart.Curve.UBound();
        chart.CurveDrawOrder.Append(c->idx);
        c->AddNode(New<cNode>("", 0.0, 0.0, 20, 20, "square", nullptr, colour, nullptr, false));
        c->AddNode(New<cNode>("", 10.0, 10.0, 20, 20, "square", nullptr, colour, nullptr, false));
        return c;
    }

    ScopedFakeEnvironment env;
    ScopedFakeScreens screens{{ScreenInfo(0, 0, 1024, 768, 0, 0, 1024, 768, 32)}};
    cOrvex chart;
};

TEST_F(ChartRenderTest, BackgroundRegionAndBevel)
{
    chart.DrawGraph();
    const Ref<Picture> p = chart.CachePicture;
    ASSERT_FALSE(p.IsNil());
    EXPECT_EQ(p->Width(), W);
    EXPECT_EQ(p->Height(), H);
    EXPECT_EQ(p->Depth(), 32);

    EXPECT_EQ(PixelOf(p, 20, 20), kBackground);
    EXPECT_EQ(PixelOf(p, 0, 0), kBackground);
    EXPECT_EQ(PixelOf(p, W - 1, H - 1), kBackground);
    // The plot region is filled in its own colour.
    EXPECT_EQ(PixelOf(p, W / 2, H / 2), kRegion);
    EXPECT_EQ(PixelOf(p, 60, 60), kRegion);
    // A 2-pixel light bevel on the top and left edges, a dark one on the right and bottom.
    for (Integer row : {1, 2}) EXPECT_EQ(PixelOf(p, W / 2, row), LightTingeColor());
    for (Integer col : {1, 2}) EXPECT_EQ(PixelOf(p, col, H / 2), LightTingeColor());
    for (Integer col : {W - 3, W - 2}) EXPECT_EQ(PixelOf(p, col, H / 2), DarkTingeColor());
    for (Integer row : {H - 3, H - 2}) EXPECT_EQ(PixelOf(p, W / 2, row), DarkTingeColor());
    // The "Y" axis line on the region's left edge.
    EXPECT_EQ(PixelOf(p, 50, H / 2), kBlack);
    EXPECT_FALSE(chart.ignoreMouseMove);
}

TEST_F(ChartRenderTest, FrameWithoutBevelAndNeitherWhenBothAreOff)
{
    chart.BevelledOutline = false;
    chart.DrawOutline = true;
    chart.DrawOutlineColour = kRed;
    chart.DrawGraph();
    Ref<Picture> p = chart.CachePicture;
    for (auto [x, y] : {std::pair{0, H / 2}, {W - 1, H / 2}, {W / 2, 0}, {W / 2, H - 1}})
        EXPECT_EQ(PixelOf(p, x, y), kRed) << x << "," << y;
    EXPECT_EQ(PixelOf(p, 1, H / 2), kBackground);

    // With neither, the control's edges show the background colour only.
    chart.DrawOutline = false;
    chart.DrawGraph();
    p = chart.CachePicture;
    EXPECT_EQ(CountColor(p, kBackground, 0, 0, W, 3), W * 3);
    EXPECT_EQ(CountColor(p, kBackground, 0, H - 3, W, 3), W * 3);
    EXPECT_EQ(CountColor(p, kBackground, 0, 0, 3, H), 3 * H);
    EXPECT_EQ(CountColor(p, kBackground, W - 3, 0, 3, H), 3 * H);
}

TEST_F(ChartRenderTest, CacheIsReusedAtTheSameSizeAndMadeAnewWhenTheSizeChanges)
{
    chart.DrawGraph();
    // (Kept, so that a new picture cannot take the first one's address.)
    const Ref<Picture> first = chart.CachePicture;
    chart.DrawGraph();
    EXPECT_EQ(chart.CachePicture.Raw(), first.Raw());
    chart.SetSize(W, H + 1);
    chart.DrawGraph();
    EXPECT_NE(chart.CachePicture.Raw(), first.Raw());
    EXPECT_EQ(chart.CachePicture->Height(), H + 1);
}

TEST_F(ChartRenderTest, PictureIsCopiedOntoTheControl)
{
    chart.DrawGraph();
    const Ref<Picture> shown = chart.BackingPicture();
    EXPECT_EQ(PixelOf(shown, 20, 20), kBackground);
    EXPECT_EQ(PixelOf(shown, W / 2, H / 2), kRegion);
}

TEST_F(ChartRenderTest, HiddenPartsAreNotDrawn)
{
    constexpr Color kPlum = RGB(200, 0, 100);  // no other part uses it
    const Ref<cCurve> curve = CurveWithBigNode("A", kPlum);
    chart.ChartResized();
    EXPECT_GT(CountColor(chart.CachePicture, kPlum, 0, 0, W, H), 100);

    curve->Visible = false;
    chart.DrawGraph();
    EXPECT_EQ(CountColor(chart.CachePicture, kPlum, 0, 0, W, H), 0);

    // A hidden axis draws neither its line nor its title.
    const Integer top = chart.GraphRegion->Top;
    EXPECT_EQ(PixelOf(chart.CachePicture, W / 2, top), kRegion);
    chart.AXISSetVisible("X2", true);
    chart.ChartResized();
    EXPECT_EQ(PixelOf(chart.CachePicture, W / 2, top), kBlack);
}

TEST_F(ChartRenderTest, DrawingOrderDecidesWhichCurveIsOnTop)
{
    CurveWithBigNode("A", kRed);
    CurveWithBigNode("B", kBlue);
    chart.ChartResized();
    const cNode& n = *chart.Curve(1)->Node(1);
    EXPECT_EQ(PixelOf(chart.CachePicture, n.Left, n.Top), kBlue);

    std::swap(chart.CurveDrawOrder(1), chart.CurveDrawOrder(2));
    chart.DrawGraph();
    EXPECT_EQ(PixelOf(chart.CachePicture, n.Left, n.Top), kRed);
}

TEST_F(ChartRenderTest, DraggedObjectIsDrawnLastOverEverything)
{
    chart.Legend->Visible = true;
    Ref<cGraphObject> dragged = New<cGraphObject>(100, 80, 30, 20);
    dragged->HasBackgroundColor = true;
    dragged->goForeColor = kBlue;
    chart.DragGraphObject = dragged;
    chart.DrawGraph();
    EXPECT_EQ(CountColor(chart.CachePicture, kBlue, 100, 80, 30, 20), 30 * 20);
}

TEST_F(ChartRenderTest, ZeroWidthControlRendersNothingQuietly)
{
    chart.SetSize(0, H);
    chart.DrawGraph();
    EXPECT_TRUE(chart.CachePicture.IsNil());
    EXPECT_FALSE(chart.ignoreMouseMove);
    EXPECT_TRUE(TestMessages().messages.isEmpty());

    chart.Copy();
    EXPECT_EQ(TestMessages().messages, QStringList{"No picture is available!"});
    EXPECT_TRUE(Clipboard().Picture().IsNil());
}

TEST_F(ChartRenderTest, RenderingWithoutPlotRegionEndsQuietly)
{
    chart.GraphRegion = nullptr;
    chart.DrawGraph();
    ASSERT_FALSE(chart.CachePicture.IsNil());
    EXPECT_EQ(PixelOf(chart.CachePicture, W / 2, H / 2), kBackground);
    EXPECT_EQ(PixelOf(chart.BackingPicture(), W / 2, H / 2), Untouched(chart));  // not copied
    EXPECT_TRUE(TestMessages().messages.isEmpty());
    EXPECT_FALSE(chart.ignoreMouseMove);
}

TEST_F(ChartRenderTest, FailureShowsOneMessageClearsTheFlagAndCopiesNothing)
{
    CurveWithBigNode("A", kRed);
    chart.CurveDrawOrder(1) = 5;  // no such curve
    chart.DrawGraph();
    EXPECT_EQ(TestMessages().messages, QStringList{"Exception in DrawGraph"});
    EXPECT_FALSE(chart.ignoreMouseMove);
    ASSERT_FALSE(chart.CachePicture.IsNil());
    EXPECT_EQ(PixelOf(chart.CachePicture, 20, 20), kBackground);  // drawn before the failure
    EXPECT_EQ(PixelOf(chart.BackingPicture(), 20, 20), Untouched(chart));
}

// ---- The chart picture on the clipboard --------------------------------------------

TEST_F(ChartRenderTest, CopyPutsTheWholeChartOnTheClipboardAndDropsTheCache)
{
    chart.Copy();
    const Ref<Picture> first = Clipboard().Picture();
    ASSERT_FALSE(first.IsNil());
    EXPECT_TRUE(chart.CachePicture.IsNil());
    EXPECT_EQ(first->Width(), W);
    EXPECT_EQ(first->Height(), H);
    EXPECT_EQ(PixelOf(first, W / 2, H / 2), kRegion);
    EXPECT_EQ(PixelOf(first, W / 2, 1), LightTingeColor());

    // Later drawing never alters the picture on the clipboard.
    chart.GraphRegion->goForeColor = kBlue;
    chart.DrawGraph();
    EXPECT_EQ(PixelOf(first, W / 2, H / 2), kRegion);

    chart.Copy();
    const Ref<Picture> second = Clipboard().Picture();
    ASSERT_FALSE(second.IsNil());
    EXPECT_NE(second.Raw(), first.Raw());
    EXPECT_EQ(PixelOf(second, W / 2, H / 2), kBlue);
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

// ---- Painting ---------------------------------------------------------------------

TEST_F(ChartRenderTest, PaintRaisesTheHostsPaintThenRenders)
{
    Boolean cacheWhenHostPainted = true;
    ::Graphics* given = nullptr;
    chart.Paint = [&](::Graphics& g) {
        given = &g;
        cacheWhenHostPainted = !chart.CachePicture.IsNil();
    };
    const Ref<Picture> surface = NewPicture(W, H, 32);
    chart.Event_Paint(*surface->Graphics());
    EXPECT_NE(given, nullptr);
    EXPECT_FALSE(cacheWhenHostPainted);
    ASSERT_FALSE(chart.CachePicture.IsNil());
    EXPECT_EQ(PixelOf(chart.BackingPicture(), W / 2, H / 2), kRegion);
    // The chart never draws into the surface of the event.
    EXPECT_EQ(CountInk(surface), 0);
}

TEST_F(ChartRenderTest, HiddenControlIsNeitherPaintedNorRendered)
{
    int paints = 0;
    chart.Paint = [&](::Graphics&) { ++paints; };
    chart.SetVisible(false);
    chart.Event_Paint(*chart.Graphics());
    EXPECT_EQ(paints, 0);
    EXPECT_TRUE(chart.CachePicture.IsNil());

    chart.SetVisible(true);
    chart.PaintNow();
    EXPECT_EQ(paints, 1);
    EXPECT_FALSE(chart.CachePicture.IsNil());
}

TEST_F(ChartRenderTest, FailingHostPaintEndsThePaintWithoutRendering)
{
    chart.Paint = [](::Graphics&) { throw NilObjectException(); };
    chart.PaintNow();
    EXPECT_EQ(TestMessages().messages, QStringList{"Error. An exception has occurred."});
    EXPECT_TRUE(chart.CachePicture.IsNil());
}

// A part that fails each time it is drawn reports its failure once, after the
// paint, not as a cascade of boxes during it.
TEST_F(ChartRenderTest, FailureWhilePaintingIsShownOnceAfterThePaint)
{
    int legendDraws = 0;
    int messagesDuringPaint = 0;
    chart.Legend->Visible = true;
    chart.DragGraphObject = chart.Legend;  // drawn a second time, on top
    chart.DrawLegend = [&](::Graphics&, const Ref<cLegend>&) -> Boolean {
        ++legendDraws;
        messagesDuringPaint += TestMessages().messages.size();
        throw OutOfBoundsException();
    };
    chart.PaintNow();
    chart.DragGraphObject = nullptr;
    EXPECT_EQ(legendDraws, 2);
    EXPECT_EQ(messagesDuringPaint, 0);
    EXPECT_EQ(TestMessages().messages, QStringList{"An exception has occurred"});
    EXPECT_FALSE(chart.ignoreMouseMove);
}

}  // namespace

}  // namespace chart_render_tests
