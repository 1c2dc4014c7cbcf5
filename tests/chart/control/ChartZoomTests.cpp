// The rubber-band zoom and its undo stack, driven by pointer gestures with the
// Control and Alt keys injected; the marquee and undo record classes.
#include "ChartTestSupport.h"

#include "support/Pixels.h"

#include "chart/control/cMarchingAntsMarquee.h"
#include "chart/control/cUndoSizeChange.h"
#include "chart/text/cAxis.h"
#include "chart/text/cText.h"

#include "platform/RGBSurface.h"

#include <limits>

namespace chart_zoom_tests {

namespace {

struct Ranges {
    Double xMin, xMax, yMin, yMax;
    friend bool operator==(const Ranges&, const Ranges&) = default;
};

void PrintTo(const Ranges& r, std::ostream* os)
{
    *os << "X " << r.xMin << " … " << r.xMax << ", Y " << r.yMin << " … " << r.yMax;
}

// A 200 × 200 chart: the plot region is (50, 50) to (150, 150). No curves, so the
// layout after a zoom leaves the ranges and scales as the test sets them.
class ChartZoomTest : public ChartFixture {
protected:
    void SetUp() override
    {
        ChartFixture::SetUp();
        chart->SetSize(200, 200);
        chart->ChartResized();
        ASSERT_EQ(chart->GraphRegion->Left, 50);
        ASSERT_EQ(chart->GraphRegion->Top, 50);
        SetAxes({0, 10, 0, 10}, 10, 10);
        ResetCounts();
    }
    void SetAxes(Ranges r, Double xScale, Double yScale)
    {
        chart->Xaxis->MinValue = r.xMin;
        chart->Xaxis->MaxValue = r.xMax;
        chart->Yaxis->MinValue = r.yMin;
        chart->Yaxis->MaxValue = r.yMax;
        chart->Xaxis->PixelsPerUnit = xScale;
        chart->Yaxis->PixelsPerUnit = yScale;
    }
    Ranges Now() const
    {
        return {chart->Xaxis->MinValue, chart->Xaxis->MaxValue, chart->Yaxis->MinValue, chart->Yaxis->MaxValue};
    }
    // A marquee from (x0, y0) to (x1, y1) released with Control held.
    void Zoom(Integer x0, Integer y0, Integer x1, Integer y1)
    {
        env->AdvanceTicks(100);
        Press(x0, y0);
        if (x1 != x0 || y1 != y0) DragTo(x1, y1);
        env->control = true;
        Release(x1, y1);
        env->control = false;
    }
    // A click released with Control and Alt held.
    void Undo()
    {
        env->AdvanceTicks(100);
        Press(100, 100);
        env->control = env->alt = true;
        Release(100, 100);
        env->control = env->alt = false;
    }
    bool AllAxesAutoSize(bool on) const
    {
        for (Integer i = 1; i <= chart->Axis.UBound(); ++i)
            if (chart->Axis(i)->AutoSizeMin != on || chart->Axis(i)->AutoSizeMax != on) return false;
        return true;
    }
    Integer Records() const { return chart->UndoResizeBuffer.UBound(); }
};

TEST_F(ChartZoomTest, MarqueeBecomesTheNewRanges)
{
    // 50 wide, 20 right of the region's left edge; 30 high, 10 below its top.
    Zoom(70, 60, 120, 90);
    EXPECT_EQ(Now(), (Ranges{2, 7, 6, 9}));
    ASSERT_EQ(Records(), 1);
    const cUndoSizeChange& r = *chart->UndoResizeBuffer(1);
    EXPECT_EQ(r.Left, 0);
    EXPECT_EQ(r.Top, 10);
    EXPECT_EQ(r.Width, 10);
    EXPECT_EQ(r.Height, 0);
    EXPECT_TRUE(AllAxesAutoSize(false));
    EXPECT_EQ(chart->chartResizedCalls, 1);
    EXPECT_TRUE(chart->DragGraphObject.IsNil());
}

TEST_F(ChartZoomTest, OnlyXAndYChangeAndNothingIsClamped)
{
    chart->X2Axis->MinValue = -1;
    chart->X2Axis->MaxValue = 1;
    Zoom(30, 60, 80, 90);  // starts 20 pixels left of the region
    EXPECT_EQ(Now(), (Ranges{-2, 3, 6, 9}));
    EXPECT_EQ(chart->X2Axis->MinValue, -1);
    EXPECT_EQ(chart->X2Axis->MaxValue, 1);
    EXPECT_FALSE(chart->X2Axis->AutoSizeMin);
}

TEST_F(ChartZoomTest, ClickWithControlZoomsToTheTwoPixelSquare)
{
    Zoom(70, 60, 70, 60);
    const Ranges r = Now();
    EXPECT_DOUBLE_EQ(r.xMin, 2);
    EXPECT_DOUBLE_EQ(r.xMax, 2.2);
    EXPECT_DOUBLE_EQ(r.yMin, 8.8);
    EXPECT_DOUBLE_EQ(r.yMax, 9);
}

TEST_F(ChartZoomTest, UndoWalksBackThroughTheStackAndRestoresAutoSizing)
{
    Zoom(70, 60, 120, 90);  // 2 … 7, 6 … 9
    SetAxes(Now(), 20, 100.0 / 3);
    Zoom(75, 80, 100, 110);  // X 2 + 25/20 … 2 + 50/20, Y 9 − 60/(100/3) … 9 − 30/(100/3)
    const Ranges second = Now();
    EXPECT_DOUBLE_EQ(second.xMin, 3.25);
    EXPECT_DOUBLE_EQ(second.xMax, 4.5);
    EXPECT_DOUBLE_EQ(second.yMin, 7.2);
    EXPECT_DOUBLE_EQ(second.yMax, 8.1);
    ASSERT_EQ(Records(), 2);

    Undo();
    EXPECT_EQ(Now(), (Ranges{2, 7, 6, 9}));
    EXPECT_EQ(Records(), 1);
    EXPECT_TRUE(AllAxesAutoSize(false));

    Undo();
    EXPECT_EQ(Now(), (Ranges{0, 10, 0, 10}));
    EXPECT_EQ(Records(), 0);
    EXPECT_TRUE(AllAxesAutoSize(true));
    EXPECT_EQ(chart->chartResizedCalls, 4);
}

TEST_F(ChartZoomTest, UndoWithAnEmptyStackOnlyLaysOut)
{
    chart->AxesAutoSize(false);
    Undo();
    EXPECT_EQ(Now(), (Ranges{0, 10, 0, 10}));
    EXPECT_TRUE(AllAxesAutoSize(false));
    EXPECT_EQ(chart->chartResizedCalls, 1);
}

TEST_F(ChartZoomTest, UndoRestoresTheExactRanges)
{
    SetAxes({2.5, 2.7, 0.25, 0.75}, 500, 200);
    Zoom(70, 60, 120, 90);
    ASSERT_EQ(Records(), 1);
    // The record still reads as whole numbers …
    const cUndoSizeChange& r = *chart->UndoResizeBuffer(1);
    EXPECT_EQ(r.Left, 3);
    EXPECT_EQ(r.Top, 1);
    EXPECT_EQ(r.Width, 3);
    EXPECT_EQ(r.Height, 0);
    // … but the undo gives the ranges back as they were.
    Undo();
    EXPECT_EQ(Now(), (Ranges{2.5, 2.7, 0.25, 0.75}));
}

// Zooms that could only give an empty, infinite or undefined range are skipped:
// no record, no change of range or auto-sizing; the layout still runs.
struct SkippedZoomCase {
    const char* name;
    Double xScale, yScale;
    Integer x1, y1;  // the marquee runs from (70, 60) to here
};

TEST_F(ChartZoomTest, ZoomsThatCannotGiveARangeAreSkipped)
{
    const Double nan = std::numeric_limits<Double>::quiet_NaN();
    const Double inf = std::numeric_limits<Double>::infinity();
    const SkippedZoomCase cases[] = {
        {"empty X axis", 0, 10, 120, 90},       {"empty Y axis", 10, 0, 120, 90},
        {"undefined X scale", nan, 10, 120, 90}, {"infinite Y scale", 10, inf, 120, 90},
        {"flat marquee", 10, 10, 120, 60},       {"thin marquee", 10, 10, 70, 90},
        {"tiny scale", 1e-320, 10, 120, 90},
    };
    for (const SkippedZoomCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetAxes({0, 10, 0, 10}, c.xScale, c.yScale);
        chart->AxesAutoSize(true);
        ResetCounts();
        Zoom(70, 60, c.x1, c.y1);
        EXPECT_EQ(Now(), (Ranges{0, 10, 0, 10}));
        EXPECT_EQ(Records(), 0);
        EXPECT_TRUE(AllAxesAutoSize(true));
        EXPECT_EQ(chart->chartResizedCalls, 1);
    }
}

TEST_F(ChartZoomTest, ControlWithoutAMarqueeOnlyLaysOut)
{
    chart->TitleChange("Title");
    chart->title->Visible = true;
    const cText& title = *chart->title;
    Zoom(title.Left + 1, title.Top + 1, title.Left + 11, title.Top + 3);
    EXPECT_EQ(Now(), (Ranges{0, 10, 0, 10}));
    EXPECT_EQ(Records(), 0);
    EXPECT_EQ(chart->chartResizedCalls, 1);
}

TEST_F(ChartZoomTest, MarqueeWithoutControlZoomsNothing)
{
    Press(70, 60);
    DragTo(120, 90);
    Release(120, 90);
    EXPECT_EQ(Now(), (Ranges{0, 10, 0, 10}));
    EXPECT_EQ(Records(), 0);
    EXPECT_EQ(chart->chartResizedCalls, 0);
}

TEST_F(ChartZoomTest, UndoRecordsOutliveClearingTheChart)
{
    Zoom(70, 60, 120, 90);
    chart->ClearAllNodes();
    EXPECT_EQ(Records(), 1);
    SetAxes({-5, 5, -5, 5}, 10, 10);
    Undo();
    EXPECT_EQ(Now(), (Ranges{0, 10, 0, 10}));
}

TEST(MarqueeTest, DrawsItsOutlineOnlyWithoutFill)
{
    const Ref<Picture> p = NewPicture(40, 40, 32);
    p->Graphics()->SetForeColor(RGB(255, 0, 0));
    p->Graphics()->FillRect(0, 0, 40, 40);
    cMarchingAntsMarquee m(5, 6, 20, 10);
    EXPECT_TRUE(m.Visible);
    EXPECT_FALSE(m.DrawOutline);
    m.goDraw(*p->Graphics());
    EXPECT_TRUE(m.DrawOutline);
    EXPECT_EQ(m.OutLinePatternString, "1100");
    const Ref<RGBSurface> s = p->RGBSurface();
    EXPECT_EQ(s->Pixel(5, 6), Colors::Black);
    EXPECT_EQ(s->Pixel(24, 15), Colors::Black);
    EXPECT_EQ(s->Pixel(15, 6), Colors::Black);
    EXPECT_EQ(s->Pixel(15, 10), RGB(255, 0, 0));  // no fill inside
    EXPECT_EQ(s->Pixel(25, 16), RGB(255, 0, 0));

    // Without height there is nothing to draw.
    const Ref<Picture> q = NewPicture(40, 40, 32);
    cMarchingAntsMarquee flat(5, 6, 20, 0);
    flat.goDraw(*q->Graphics());
    EXPECT_EQ(CountInk(q), 0);
}

TEST(UndoRecordTest, StoresItsFourValuesAndNothingElse)
{
    const cUndoSizeChange r(-3, 12, 40, -7);
    EXPECT_EQ(r.Left, -3);
    EXPECT_EQ(r.Top, 12);
    EXPECT_EQ(r.Width, 40);
    EXPECT_EQ(r.Height, -7);
    EXPECT_EQ(r.XMinValue, -3);
    EXPECT_EQ(r.YMinValue, -7);
    // No goInit: the creation values stay.
    EXPECT_FALSE(r.Visible);
    EXPECT_TRUE(r.TextFont.isEmpty());
}

}  // namespace

}  // namespace chart_zoom_tests
