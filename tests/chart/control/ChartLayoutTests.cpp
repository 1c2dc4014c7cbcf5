// The chart's layout: the plot region from the control's size and insets, the
// named axes on its edges, proportional moves of the title, legend and axis titles,
// every curve mapped again in passes, the events, the redraw and the failures.
#include "chart/control/cOrvex.h"

#include "chart/curves/cCurve.h"
#include "chart/objects/cNode.h"
#include "chart/text/cAxis.h"
#include "chart/text/cLegend.h"
#include "chart/text/cText.h"

#include "support/FakeEnvironment.h"
#include "support/FakeScreens.h"
#include "support/RecordingSink.h"

#include "platform/Numeric.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace chart_layout_tests {

namespace {

// Checks how ChartResized and the calls around it lay a chart out: region, axes, titles, legend,
// curves, events and redraw. A test changes the size, the insets or an object of an opened chart,
// runs the layout, and compares positions with values worked out from the old and new region.
// RecordingCurve writes the order of curve mappings to a log owned by the test. Failure tests
// damage the chart after opening it and read the shared message list. The chart has to be sized
// before it is opened, because opening gives it the region from which later ratios are taken.
constexpr Integer W = 600;
// With the default insets of 50 on each side, 600 × 400 gives a region of 500 × 300, the starting
// point for the ratios in the tests below.
constexpr Integer H = 400;

// Calls Open through a Canvas reference, so the name is looked up in Canvas and not in cOrvex.
// Call it after SetSize.
void OpenChart(cOrvex& chart) { static_cast<Canvas&>(chart).Open(); }

// A curve that records each mapping it is asked for.
class RecordingCurve : public cCurve {
public:
    // The log is borrowed, not owned, and may be shared by several curves so that their calls
    // appear in one sequence. It must outlive the last mapping of the curve.
    RecordingCurve(cOrvex* chart, const String& name, std::vector<String>* log)
        : cCurve(chart, name, RGB(0, 0, 0)), log_(log)
    {
    }
    void SyncWithAxis() override
    {
        // Logged before the base call, so a mapping that fails part-way would still be recorded.
        log_->push_back(Text);
        cCurve::SyncWithAxis();
    }

private:
    std::vector<String>* log_;
};

class ChartLayoutTest : public ::testing::Test {
protected:
    // Each test starts from its own opened chart, with no curves added here.
    void SetUp() override
    {
        chart.SetSize(W, H);
        OpenChart(chart);
    }

    // Appends a curve as the chart's interface does: index and drawing order.
    template <class C = cCurve, class... Args>
    Ref<C> AppendCurve(Args&&... args)
    {
        // The curve gets a plain pointer to the fixture's chart, followed by whatever arguments
        // its own constructor takes.
        Ref<C> c = New<C>(&chart, std::forward<Args>(args)...);
        chart.Curve.Append(c);
        // Read after the append, so UBound is the index of this curve. Read before, it would be
        // that of the curve added previously.
        c->idx = chart.Curve.UBound();
        // A curve belongs in both arrays: Curve holds it and CurveDrawOrder holds its index, here
        // at the end of the order.
        chart.CurveDrawOrder.Append(c->idx);
        return c;
    }

    // Members are built in this order and destroyed in reverse, so both fakes are in place before
    // the chart is made and until it is gone.
    ScopedFakeEnvironment env;
    ScopedFakeScreens screens{{ScreenInfo(0, 0, 1024, 768, 0, 0, 1024, 768, 32)}};
    cOrvex chart;
};

TEST_F(ChartLayoutTest, RegionCentreAndNamedAxesFollowTheControlSize)
{
    chart.SetSize(700, 500);
    chart.ChartResized();
    const cGraphObject& gr = *chart.GraphRegion;
    EXPECT_EQ(gr.Left, 50);
    EXPECT_EQ(gr.Top, 50);
    // 700 less the two insets of 50 is 600; the height is 500 − 100 = 400 in the same way.
    EXPECT_EQ(gr.Width, 600);
    EXPECT_EQ(gr.Height, 400);
    EXPECT_EQ(chart.CentreX, 350);
    EXPECT_EQ(chart.CentreY, 250);

    const cAxis& x = *chart.Axis(1);
    EXPECT_EQ(x.Left, 50);
    // The X axis lies on the bottom edge of the region: 50 + 400 = 450. Its title sits 22 below
    // that, at 472.
    EXPECT_EQ(x.Top, 450);
    EXPECT_EQ(x.Width, 600);
    EXPECT_EQ(x.Height, 26);
    EXPECT_EQ(x.AXISLabelText->Top, 472);
    const cAxis& y = *chart.Axis(2);
    EXPECT_EQ(y.Left, 50);
    EXPECT_EQ(y.Top, 50);
    EXPECT_EQ(y.Width, 1);
    EXPECT_EQ(y.Height, 400);
    EXPECT_EQ(y.AXISLabelText->Left, 10);  // never moved sideways by the layout
    // Centred on the height of the region: its top edge, plus half of 400, less half the height of
    // the title.
    EXPECT_EQ(y.AXISLabelText->Top, 50 + 200 - y.AXISLabelText->Height / 2);
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

TEST_F(ChartLayoutTest, GrowingTheControlMovesVisibleTitleLegendAndXTitleInProportion)
{
    chart.title->Visible = true;
    chart.Legend->Visible = true;
    chart.title->Move(120, 10);
    chart.Legend->Move(300, 180);
    // Read before the layout, which moves this title.
    const Integer xTitleLeft = chart.Axis(1)->AXISLabelText->Left;
    const Integer oldWidth = chart.GraphRegion->Width;  // 500

    chart.SetSize(W + 100, H);
    chart.ChartResized();

    // 600 / 500 = 1.2, so the title goes from 120 to 144 and the legend from 300 to 360. Without
    // the cast, integer division would give 1 and hide the movement.
    const Double ratio = Double(oldWidth + 100) / oldWidth;
    EXPECT_EQ(chart.GraphRegion->Width, oldWidth + 100);
    EXPECT_EQ(chart.title->Left, toInt(120 * ratio));
    EXPECT_EQ(chart.title->Top, 10);
    EXPECT_EQ(chart.Legend->Left, toInt(300 * ratio));
    EXPECT_EQ(chart.Legend->Top, 180);  // height ratio 1
    EXPECT_EQ(chart.Axis(1)->AXISLabelText->Left, toInt(xTitleLeft * ratio));
}

TEST_F(ChartLayoutTest, HiddenTitleAndLegendKeepTheirPlaces)
{
    chart.title->Move(120, 10);
    chart.Legend->Move(300, 180);
    // The region grows from 500 to 1100 wide, a ratio of 2.2. A visible title would move from 120
    // to 264, so staying at 120 is clearly told apart.
    chart.SetSize(W * 2, H * 2);
    chart.ChartResized();
    EXPECT_EQ(chart.title->Left, 120);
    EXPECT_EQ(chart.Legend->Left, 300);
    EXPECT_EQ(chart.Legend->Top, 180);
}

TEST_F(ChartLayoutTest, ChangedInsetsMoveTheRegionAndGiveTheRegionsRatios)
{
    chart.Legend->Visible = true;
    chart.Legend->Move(200, 200);
    chart.RegionGraphInsetDistanceLeft = 100;  // region width 500 → 450
    chart.RegionGraphInsetDistanceTop = 25;    // region height 300 → 325
    // The control keeps its size here, so the scaling can come only from the change of the region.
    chart.ChartResized();
    EXPECT_EQ(chart.GraphRegion->Left, 100);
    EXPECT_EQ(chart.GraphRegion->Top, 25);
    EXPECT_EQ(chart.GraphRegion->Width, 450);
    EXPECT_EQ(chart.GraphRegion->Height, 325);
    // 200 × 450 / 500 = 180. The height gives 200 × 325 / 300, about 216.67 before toInt; the
    // 200.0 keeps the division from being done in integers.
    EXPECT_EQ(chart.Legend->Left, toInt(200.0 * 450 / 500));
    EXPECT_EQ(chart.Legend->Top, toInt(200.0 * 325 / 300));
    EXPECT_EQ(chart.Axis(1)->Left, 100);
    EXPECT_EQ(chart.Axis(1)->Top, 25 + 325);
}

// An old region of zero width or height gives a ratio of 1: nothing is scaled by
// an infinite or undefined ratio.
TEST_F(ChartLayoutTest, ZeroSizedOldRegionLeavesTitleLegendAndLabelsInPlace)
{
    cOrvex small;
    small.SetSize(100, 100);  // region 0 × 0
    OpenChart(small);
    // Asserted, not just expected: with any other old region the ratio would be an ordinary one
    // and the rest would prove nothing.
    ASSERT_EQ(small.GraphRegion->Width, 0);
    ASSERT_EQ(small.GraphRegion->Height, 0);
    small.title->Visible = true;
    small.Legend->Visible = true;
    small.title->Move(40, 10);
    small.Legend->Move(30, 60);
    const Integer xTitleLeft = small.Axis(1)->AXISLabelText->Left;

    small.SetSize(500, 300);
    small.ChartResized();
    EXPECT_EQ(small.GraphRegion->Width, 400);
    EXPECT_EQ(small.GraphRegion->Height, 200);
    EXPECT_EQ(small.title->Left, 40);
    EXPECT_EQ(small.Legend->Left, 30);
    EXPECT_EQ(small.Legend->Top, 60);
    EXPECT_EQ(small.Axis(1)->AXISLabelText->Left, xTitleLeft);
    // The vertical place of the X title is set from the region's bottom edge plus 22, not scaled,
    // so it does change: 272.
    EXPECT_EQ(small.Axis(1)->AXISLabelText->Top, 50 + 200 + 22);
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

TEST_F(ChartLayoutTest, ControlSmallerThanItsInsetsGivesANegativeRegionAndGoesOn)
{
    int resized = 0;
    chart.Resized = [&] { ++resized; };
    chart.SetSize(80, 60);
    chart.ChartResized();
    // 80 − 100 = −20 and 60 − 100 = −40. The size is not clamped to zero, so code that reads the
    // region must cope with negative sizes.
    EXPECT_EQ(chart.GraphRegion->Width, -20);
    EXPECT_EQ(chart.GraphRegion->Height, -40);
    EXPECT_EQ(chart.CentreX, 40);
    EXPECT_EQ(chart.CentreY, 30);
    EXPECT_EQ(resized, 1);
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

TEST_F(ChartLayoutTest, EventsInOrderThenRedrawWithTheFlagSetThroughout)
{
    std::vector<std::string> order;
    // Starts false, so it can end up true only if the handler ran while the flag was set.
    Boolean flagInResized = false;
    chart.Resized = [&] {
        order.push_back("Resized");
        flagInResized = chart.ignoreMouseMove;
        EXPECT_TRUE(chart.CachePicture.IsNil());  // not yet drawn
    };
    chart.UpdateMajorTickFormatSpec = [&] { order.push_back("UpdateMajorTickFormatSpec"); };
    chart.ChartResized();
    EXPECT_EQ(order, (std::vector<std::string>{"Resized", "UpdateMajorTickFormatSpec"}));
    EXPECT_TRUE(flagInResized);
    EXPECT_FALSE(chart.ignoreMouseMove);
    ASSERT_FALSE(chart.CachePicture.IsNil());
    // The picture covers the whole control, 600 wide, not just the 500 of the region.
    EXPECT_EQ(chart.CachePicture->Width(), W);
}

TEST_F(ChartLayoutTest, EveryCurveIsMappedOncePerAxisInIndexOrder)
{
    std::vector<String> log;
    AppendCurve<RecordingCurve>("A", &log);
    AppendCurve<RecordingCurve>("B", &log);
    chart.ChartResized();
    std::vector<String> expected;
    // Five passes over two curves give A, B, A, B and so on, ten entries. Mapping A five times
    // before B would fail, and that order matters because a later curve can widen the axes for an
    // earlier one.
    for (int pass = 0; pass < 5; ++pass) {
        expected.push_back("A");
        expected.push_back("B");
    }
    EXPECT_EQ(log, expected);
}

TEST_F(ChartLayoutTest, EarlierCurvesEndUpMappedAgainstRangesWidenedByLaterOnes)
{
    const Ref<cCurve> a = AppendCurve("A", RGB(255, 0, 0));
    const Ref<cCurve> b = AppendCurve("B", RGB(0, 255, 0));
    const Ref<cCurve> c = AppendCurve("C", RGB(0, 0, 255));
    a->AddNode(New<cNode>(1.0, 1.0));
    a->AddNode(New<cNode>(2.0, 2.0));
    b->AddNode(New<cNode>(3.0, 4.0));
    // The last curve holds the extreme values, so A and B have already been mapped once when the
    // ranges grow. Without further passes their nodes would keep places from the narrower ranges.
    c->AddNode(New<cNode>(50.0, 90.0));
    c->AddNode(New<cNode>(-20.0, -30.0));
    chart.ChartResized();

    const cAxis& x = *chart.Xaxis;
    const cAxis& y = *chart.Yaxis;
    // Confirms that the ranges really were widened, since otherwise the comparison below would not
    // test the repeated mapping.
    ASSERT_GE(x.MaxValue, 50.0);
    ASSERT_LE(x.MinValue, -20.0);
    const cGraphObject& gr = *chart.GraphRegion;
    for (const Ref<cCurve>& curve : {a, b, c})
        for (Integer i = 1; i <= curve->NodeCount(); ++i) {
            const cNode& n = *curve->Node(i);
            // Were the range exactly −20 to 50 over 500 pixels, a unit would be about 7.14 pixels,
            // and x = 1 would lie at 50 + 21 × 7.14 = 200. Y is measured down from the maximum
            // because pixels grow downwards. One pixel of tolerance allows for the conversion to
            // integers.
            EXPECT_NEAR(n.Left, gr.Left + (n.XValue - x.MinValue) * x.PixelsPerUnit, 1.0) << curve->Text.toStdString();
            EXPECT_NEAR(n.Top, gr.Top + (y.MaxValue - n.YValue) * y.PixelsPerUnit, 1.0) << curve->Text.toStdString();
        }
}

TEST_F(ChartLayoutTest, WithNoCurvesBothEventsAreRaisedAndTheChartRedrawn)
{
    int events = 0;
    chart.Resized = [&] { ++events; };
    chart.UpdateMajorTickFormatSpec = [&] { ++events; };
    chart.ChartResized();
    EXPECT_EQ(events, 2);
    EXPECT_FALSE(chart.CachePicture.IsNil());
}

// A failure ends the layout with its message; the flag is cleared on every way
// out, the events not yet raised are not raised and nothing is redrawn.
TEST_F(ChartLayoutTest, FailureShowsItsMessageAndClearsTheFlag)
{
    // Pairs a way of damaging an opened chart with the one message the layout must show for it.
    struct Case {
        const char* label;
        std::function<void(cOrvex&)> breakIt;
        const char* message;
    };
    const Case cases[] = {
        {"empty curve entry", [](cOrvex& c) { c.Curve.Append(nullptr); }, "Error. nilObjectException"},
        {"no title", [](cOrvex& c) { c.title = nullptr; }, "Error. nilObjectException"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The message list is shared between cases, so it is emptied before each one.
        TestMessages().messages.clear();
        // A new chart for each case keeps the damage of one from causing the failure of the next.
        cOrvex other;
        other.SetSize(W, H);
        OpenChart(other);
        int resized = 0;
        other.Resized = [&] { ++resized; };
        c.breakIt(other);
        other.ChartResized();
        // Compares the whole list, so a second message would fail the test as well.
        EXPECT_EQ(TestMessages().messages, QStringList{c.message});
        EXPECT_EQ(resized, 0);
        EXPECT_FALSE(other.ignoreMouseMove);
        EXPECT_TRUE(other.CachePicture.IsNil());
    }
}

TEST_F(ChartLayoutTest, HostFailureInResizedIsReportedByTheLayout)
{
    // The exception starts in host code but is caught by ChartResized, which shows its type name.
    // It does not travel on to whoever resized the chart.
    chart.Resized = [] { throw OutOfBoundsException(); };
    chart.ChartResized();
    EXPECT_EQ(TestMessages().messages, QStringList{"Error. OutOfBoundsException"});
    EXPECT_FALSE(chart.ignoreMouseMove);
}

// ---- PositionAxes ------------------------------------------------------------------

TEST_F(ChartLayoutTest, PositionAxesPlacesOnlyVisibleAxesFoundByName)
{
    cAxis& x2 = *chart.Axis(3);
    x2.Position(1, 2, 3, 4);
    chart.Axis(1)->Text = "Horizontal";  // renamed: no longer placed
    chart.Axis(1)->Position(5, 6, 7, 8);
    // The region is placed by hand, so the axis positions below can come only from PositionAxes
    // and not from a full layout.
    chart.GraphRegion->Position(20, 30, 200, 100);
    chart.PositionAxes(1.0, 1.0);
    EXPECT_EQ(x2.Left, 1);  // hidden
    EXPECT_EQ(chart.Axis(1)->Left, 5);
    EXPECT_EQ(chart.Axis(2)->Left, 20);
    EXPECT_EQ(chart.Axis(2)->Height, 100);

    chart.AXISSetVisible("X2", true);
    chart.PositionAxes(2.0, 1.0);
    // One pixel to the right of the region's left edge at 20. The horizontal ratio of 2.0 does not
    // affect the axis box, whose width stays that of the region, 200.
    EXPECT_EQ(x2.Left, 21);
    EXPECT_EQ(x2.Top, 30);
    EXPECT_EQ(x2.Width, 200);
    EXPECT_EQ(x2.Height, 1);
    EXPECT_EQ(x2.AXISLabelText->Top, 4);
}

TEST_F(ChartLayoutTest, PositionAxesFailureKeepsWhatWasPlaced)
{
    // The missing title stops the work in the middle of the second axis. What was already placed
    // is not put back, so a failure leaves a partly updated chart.
    chart.Axis(2)->AXISLabelText = nullptr;
    chart.GraphRegion->Position(20, 30, 200, 100);
    chart.PositionAxes(1.0, 1.0);
    EXPECT_EQ(TestMessages().messages, QStringList{"Error. Exception in PositionAxes"});
    EXPECT_EQ(chart.Axis(1)->Left, 20);     // placed before the failure
    EXPECT_EQ(chart.Axis(2)->Left, 20);     // its box was set before its title failed
}

// ---- Title and auto-sizing -----------------------------------------------------------

TEST_F(ChartLayoutTest, TitleCentreUsesTheSurfaceWidthOfTheText)
{
    chart.GraphRegion->Position(50, 50, 483, 300);
    chart.title->Text = "A chart title";
    // Measured by the chart and not written as a number, because the width depends on the font in
    // use.
    const Integer w = chart.ReturnStringWidth("A chart title");
    chart.TitleCentre();
    // Half of the odd width 483 is 241 in integer division, so the middle lies at 50 + 241 = 291.
    EXPECT_EQ(chart.title->Left, 50 + 241 - w / 2);
    EXPECT_EQ(chart.title->Top, 10);
}

TEST_F(ChartLayoutTest, TitleChangeMeasuresAndCentresOnlyWhenKeptCentred)
{
    chart.TitleChange("Quarterly results");
    EXPECT_EQ(chart.title->Text, "Quarterly results");
    EXPECT_GT(chart.title->Width, 0);
    // The region is 500 wide here, so its middle is 50 + 250 = 300, and half the measured text
    // width is taken off.
    EXPECT_EQ(chart.title->Left, 50 + 250 - chart.ReturnStringWidth("Quarterly results") / 2);

    chart.TitleKeepCentred = false;
    chart.title->Move(7, 10);
    chart.TitleChange("Another, longer title");
    EXPECT_EQ(chart.title->Text, "Another, longer title");
    EXPECT_EQ(chart.title->Left, 7);

    // Both calls accept a missing title without a message, while ChartResized reports one as an
    // error.
    chart.title = nullptr;
    chart.TitleChange("x");
    chart.TitleCentre();
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

TEST_F(ChartLayoutTest, AxesAutoSizeSwitchesEveryAxisAndLetsAnEmptyEntryFail)
{
    chart.AxesAutoSize(false);
    for (Integer i = 1; i <= chart.NumberOfAxes(); ++i) {
        EXPECT_FALSE(chart.Axis(i)->AutoSizeMax);
        EXPECT_FALSE(chart.Axis(i)->AutoSizeMin);
    }
    // The empty entry goes last, so the axes before it are switched before the failure.
    chart.Axis.Append(nullptr);
    // Unlike the layout calls, this one lets the exception out to the caller. The first axis keeps
    // its new setting, as the next line checks.
    EXPECT_THROW(chart.AxesAutoSize(true), NilObjectException);
    EXPECT_TRUE(chart.Axis(1)->AutoSizeMax);
}

}  // namespace

}  // namespace chart_layout_tests
