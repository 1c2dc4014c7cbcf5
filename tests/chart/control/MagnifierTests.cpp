// The magnifying glass: the chart around the pointer, twice enlarged on a black
// square, drawn straight onto the control at each move while it is switched on.
#include "ChartTestSupport.h"

#include "chart/objects/cGraphObject.h"

#include "platform/RGBSurface.h"

#include "support/ShownPixels.h"

#include <algorithm>
#include <string>
#include <vector>

namespace magnifier_tests {

namespace {

class MagnifierTest : public ChartFixture {
protected:
    void SetUp() override
    {
        ChartFixture::SetUp();
        // Something to see: a red plot region on a white control, with its black
        // outline.
        chart->GraphRegion->goForeColor = RGB(255, 0, 0);
        chart->GraphRegion->DrawOutline = true;
        chart->ShowMagnifyingGlass = true;
        chart->DrawGraph();
        ResetCounts();
    }
    Color ControlPixel(Integer x, Integer y) const { return chart->BackingPicture()->RGBSurface()->Pixel(x, y); }
    Color ChartPixel(Integer x, Integer y) const { return chart->CachePicture->RGBSurface()->Pixel(x, y); }
};

TEST_F(MagnifierTest, CentreShowsTheChartPixelUnderThePointer)
{
    // On the region's top-left corner: white, black outline and red all in view.
    const Integer X = 52, Y = 53;
    Hover(X, Y);
    ASSERT_FALSE(chart->MagnifyingGlass.IsNil());
    EXPECT_EQ(chart->MagnifyingGlass->Width(), 50);
    EXPECT_EQ(chart->MagnifyingGlassMask->Height(), 50);
    EXPECT_EQ(chart->drawGraphCalls, 1);

    EXPECT_EQ(ControlPixel(X, Y), ChartPixel(X, Y));
    // Inside the disc every pixel shows the chart pixel at half the distance from
    // the pointer: control (X − 50 + i, Y − 50 + j) ← chart (X − 25 + i / 2, Y − 25 + j / 2).
    int compared = 0;
    std::vector<Color> seen;
    for (Integer j = 20; j <= 80; j += 3)
        for (Integer i = 20; i <= 80; i += 3) {
            const Color expected = ChartPixel(X - 25 + i / 2, Y - 25 + j / 2);
            ASSERT_EQ(ControlPixel(X - 50 + i, Y - 50 + j), expected) << i << "," << j;
            if (std::find(seen.begin(), seen.end(), expected) == seen.end()) seen.push_back(expected);
            ++compared;
        }
    EXPECT_GT(compared, 400);
    EXPECT_GE(seen.size(), 3u);  // white, black and red were all compared

    // Black corners and ring; the glass covers exactly 100 × 100.
    EXPECT_EQ(ControlPixel(X - 50, Y - 50), Colors::Black);
    EXPECT_EQ(ControlPixel(X + 49, Y + 49), Colors::Black);
    EXPECT_EQ(ControlPixel(X - 50, Y), Colors::Black);  // the ring on the left
    EXPECT_EQ(ControlPixel(X + 50, Y + 50), ChartPixel(X + 50, Y + 50));
    EXPECT_NE(ControlPixel(X - 51, Y - 51), Colors::Black);
}

// What the widget itself shows: the glass stays on the screen while the event loop
// runs its repaints, and goes with the next rendering of the chart.
TEST_F(MagnifierTest, TheWidgetShowsTheGlassCentredOnThePointerUntilItLeaves)
{
    const Integer X = 52, Y = 53;  // the region's corner: white, black and red in view
    Hover(X, Y);
    QTest::qWait(20);
    QImage shown = Shown(widget());
    EXPECT_EQ(chart->drawGraphCalls, 1);  // the repaint rendered nothing again

    // The black square of 100 × 100 around the pointer, its corners and its ring.
    for (const auto& [x, y] : {std::pair{X - 50, Y - 50}, {X + 49, Y - 50}, {X - 50, Y + 49}, {X + 49, Y + 49},
                               {X - 50, Y}, {X, Y + 49}})
        EXPECT_EQ(ShownPixel(shown, x, y), Colors::Black) << x << "," << y;
    EXPECT_EQ(ShownPixel(shown, X + 50, Y + 50), ChartPixel(X + 50, Y + 50));
    // The disc: the chart twice enlarged, the point under the pointer still under it.
    EXPECT_EQ(ShownPixel(shown, X, Y), ChartPixel(X, Y));
    std::vector<Color> seen;
    for (Integer j = 20; j <= 80; j += 4)
        for (Integer i = 20; i <= 80; i += 4) {
            const Color expected = ChartPixel(X - 25 + i / 2, Y - 25 + j / 2);
            ASSERT_EQ(ShownPixel(shown, X - 50 + i, Y - 50 + j), expected) << i << "," << j;
            if (std::find(seen.begin(), seen.end(), expected) == seen.end()) seen.push_back(expected);
        }
    EXPECT_GE(seen.size(), 3u);

    Leave();
    shown = Shown(widget());
    for (const auto& [x, y] : {std::pair{X - 50, Y - 50}, {X + 49, Y + 49}, {X - 50, Y}})
        EXPECT_EQ(ShownPixel(shown, x, y), ChartPixel(x, y)) << x << "," << y;
    EXPECT_EQ(ShownPixel(shown, X + 30, Y + 30), RGB(255, 0, 0));  // the red region, not enlarged
}

// The program's own refresh paints the chart anew, and with it goes the glass.
TEST_F(MagnifierTest, TheProgramsRefreshPaintsTheGlassAway)
{
    Hover(200, 150);
    EXPECT_EQ(ShownPixel(Shown(widget()), 150, 100), Colors::Black);
    chart->Refresh();
    const QImage shown = Shown(widget());
    EXPECT_EQ(chart->drawGraphCalls, 2);
    EXPECT_EQ(ShownPixel(shown, 150, 100), ChartPixel(150, 100));
    EXPECT_EQ(ShownPixel(shown, 200, 150), RGB(255, 0, 0));
}

TEST_F(MagnifierTest, EveryMoveRedrawsAndTheExitWipesIt)
{
    Hover(200, 150);
    const Ref<Picture> glass = chart->MagnifyingGlass;
    Hover(210, 150);
    EXPECT_EQ(chart->MagnifyingGlass, glass);  // made once, reused
    EXPECT_EQ(chart->drawGraphCalls, 2);
    EXPECT_EQ(ControlPixel(160, 100), Colors::Black);  // new glass's corner
    EXPECT_EQ(ControlPixel(150, 100), ChartPixel(150, 100));  // the old one is gone

    Leave();
    EXPECT_TRUE(chart->MagnifyingGlass.IsNil());
    EXPECT_TRUE(chart->MagnifyingGlassMask.IsNil());
    EXPECT_EQ(chart->drawGraphCalls, 3);
    EXPECT_EQ(ControlPixel(160, 100), ChartPixel(160, 100));
}

TEST_F(MagnifierTest, HostHearsTheMoveBeforeTheGlassIsDrawn)
{
    std::vector<int> drawsSeen;
    chart->MouseMove = [&](Integer, Integer) { drawsSeen.push_back(chart->drawGraphCalls); };
    Hover(100, 100);
    Hover(101, 100);
    EXPECT_EQ(drawsSeen, (std::vector<int>{0, 1}));
}

TEST_F(MagnifierTest, SwitchedOffItDrawsNothing)
{
    chart->ShowMagnifyingGlass = false;
    Hover(200, 150);
    EXPECT_TRUE(chart->MagnifyingGlass.IsNil());
    EXPECT_EQ(chart->drawGraphCalls, 0);
    EXPECT_EQ(ControlPixel(150, 100), ChartPixel(150, 100));
}

}  // namespace

}  // namespace magnifier_tests
