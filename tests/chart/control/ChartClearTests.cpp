// Clearing: the whole chart (ClearAllNodes) keeps its axes, title, settings and
// zoom undo records; clearing single curves keeps the curves.
#include "ChartFixture.h"

#include "chart/control/cUndoSizeChange.h"
#include "chart/text/cCurveSeparator.h"
#include "chart/text/cText.h"

#include "platform/Canvas.h"
#include "platform/Exceptions.h"

#include "support/Pixels.h"

namespace chart_clear_tests {

namespace {

// Fills charts, clears them in different ways and checks what is gone, what stays and how often
// the chart repainted. The fixture's draws and layouts counters carry the last part, so
// ResetCounts has to run after the filling and just before the call under test. ClearAllNodes
// removes the curves themselves without repainting, whereas the other clearing calls empty the
// curves, keep them in the chart and repaint once if something was cleared.
const Color kGreen = RGB(0, 160, 0);

using ChartClearTest = ChartTest;

TEST_F(ChartClearTest, ClearAllNodesEmptiesCurvesOrderAndSeparatorsOnly)
{
    const Ref<cCurve> a = CurveWith("A", {{1, 1}, {2, 2}});
    const Ref<cCurve> b = CurveWith("B", {{3, 3}});
    chart.AddCurveSeparator(a, b);
    chart.AddDefaultNode("A", 0.0, 0.0);
    // References taken before the clearing show what happens to nodes that the host still holds
    // when the chart lets go of them.
    const Ref<cNode> held = a->Node(1);
    const Ref<cNode> heldTemplate = a->Node(0);
    chart.ChartResized();

    // Autosizing is off beforehand, so the flags found on afterwards were set by the clearing. The
    // X limits get values of their own to show that the clearing leaves them alone.
    chart.AxesAutoSize(false);
    chart.Xaxis->MinValue = -3;
    chart.Xaxis->MaxValue = 30;
    chart.AXISSetVisible("Y2", true);
    chart.title->Text = "kept";
    chart.UndoResizeBuffer.Append(New<cUndoSizeChange>(1, 2, 3, 4));
    // Together with the counters this shows that clearing does not paint: the picture must be the
    // very same object afterwards, not just an equal one.
    const Ref<::Picture> cache = chart.CachePicture;
    ResetCounts();

    chart.ClearAllNodes();

    EXPECT_EQ(chart.NumberOfCurves(), 0);
    EXPECT_EQ(chart.Curve.UBound(), 0);
    EXPECT_EQ(chart.CurveDrawOrder.UBound(), 0);
    EXPECT_EQ(chart.CurveSeparator.UBound(), 0);
    EXPECT_EQ(chart.NumberOfAxes(), 5);
    for (Integer i = 1; i <= 5; ++i) {
        EXPECT_TRUE(chart.Axis(i)->AutoSizeMax) << i;
        EXPECT_TRUE(chart.Axis(i)->AutoSizeMin) << i;
    }
    EXPECT_EQ(chart.Xaxis->MinValue, -3);
    EXPECT_EQ(chart.Xaxis->MaxValue, 30);
    EXPECT_TRUE(chart.AxisIsVisible("Y2"));
    EXPECT_EQ(chart.title->Text, "kept");
    EXPECT_EQ(chart.UndoResizeBuffer.UBound(), 1);
    EXPECT_EQ(chart.CachePicture.Raw(), cache.Raw());
    EXPECT_EQ(chart.draws + chart.layouts, 0);

    // What the host still holds is emptied, not left as it was.
    EXPECT_EQ(a->NodeCount(), 0);
    EXPECT_EQ(held->Text, "");
    EXPECT_EQ(held->XValue, 0.0);
    EXPECT_EQ(held->Width, 0);
    EXPECT_EQ(heldTemplate->Text, "");
    EXPECT_EQ(chart.GetCurve("A").Raw(), nullptr);
    // With no curve 1 the answer is -1, which keeps a missing curve apart from an empty one, whose
    // count is 0.
    EXPECT_EQ(chart.CurveNodeCount(1), -1);
    EXPECT_TRUE(Messages().isEmpty());

    // A new curve starts again at index 1.
    chart.AddNode(5.0, 5.0);
    EXPECT_EQ(chart.Curve(1)->idx, 1);
    EXPECT_EQ(chart.CurveDrawOrder.UBound(), 1);
}

// The first pass meets a chart that never had a curve, the later ones a chart already cleared. The
// flags are switched off in every pass, otherwise only the first would prove anything.
TEST_F(ChartClearTest, ClearAllNodesOnAnEmptyChartAndTwiceOnlySetsTheFlags)
{
    for (int pass = 0; pass < 3; ++pass) {
        chart.AxesAutoSize(false);
        chart.ClearAllNodes();
        for (Integer i = 1; i <= chart.NumberOfAxes(); ++i) EXPECT_TRUE(chart.Axis(i)->AutoSizeMax) << pass;
        EXPECT_EQ(chart.Curve.UBound(), 0);
        EXPECT_EQ(chart.CurveDrawOrder.UBound(), 0);
    }
    chart.DeleteAllNodes();
    EXPECT_EQ(chart.Curve.UBound(), 0);
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(ChartClearTest, ClearAllNodesPassesOverANilCurveEntry)
{
    CurveWith("A", {{1, 1}});
    // The nil entry gets its own number in the draw order, so the two arrays still match and the
    // nil curve is the only thing out of the ordinary.
    chart.Curve.Append(nullptr);
    chart.CurveDrawOrder.Append(2);
    chart.AxesAutoSize(false);
    chart.ClearAllNodes();
    EXPECT_EQ(chart.Curve.UBound(), 0);
    EXPECT_TRUE(chart.Xaxis->AutoSizeMax);
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(ChartClearTest, ClearAllVisibleNodesClearsVisibleCurvesAndRepaintsOnce)
{
    const Ref<cCurve> a = CurveWith("A", {{1, 1}});
    const Ref<cCurve> hidden = CurveWith("H", {{1, 1}, {2, 2}});
    const Ref<cCurve> c = CurveWith("C", {{1, 1}});
    hidden->Visible = false;
    ResetCounts();
    chart.ClearAllVisibleNodes();
    EXPECT_EQ(a->NodeCount(), 0);
    EXPECT_EQ(c->NodeCount(), 0);
    EXPECT_EQ(hidden->NodeCount(), 2);
    EXPECT_EQ(chart.draws, 1);
    EXPECT_EQ(chart.layouts, 0);
    EXPECT_EQ(chart.NumberOfCurves(), 3);

    // The two cleared curves are hidden as well, so no visible curve is left. The call then has
    // nothing to do and must not repaint.
    a->Visible = false;
    c->Visible = false;
    ResetCounts();
    chart.ClearAllVisibleNodes();
    EXPECT_EQ(hidden->NodeCount(), 2);
    EXPECT_EQ(chart.draws, 0);
    EXPECT_TRUE(Messages().isEmpty());
}

// Many visible curves: one repaint, and the same curves, nodes and picture as
// clearing them one by one with CurveClearAllNodes (one repaint each) leaves.
TEST_F(ChartClearTest, ClearingManyVisibleCurvesRepaintsOnceWithTheSameResult)
{
    constexpr Integer kCurves = 60;
    // The reference chart. The two pictures are compared pixel by pixel at the end, so it must
    // have the same size as the fixture's chart.
    cOrvex oneByOne;
    oneByOne.SetSize(600, 400);
    // No window opens this chart, so the test does it. The cast is needed because the chart has a
    // member of its own called Open, which holds the host's handler and hides the method of
    // Canvas.
    static_cast<Canvas&>(oneByOne).Open();
    // Both charts get the same content from one loop. The cast gives the two pointers one type,
    // which the braced list needs.
    for (cOrvex* target : {static_cast<cOrvex*>(&chart), &oneByOne}) {
        for (Integer i = 1; i <= kCurves; ++i) {
            target->AddCurve(QStringLiteral("C%1").arg(i));
            for (Integer p = 1; p <= 4; ++p) target->AddNode(i, Double(p), Double(i % 9 + p));
            // Every third curve is hidden and keeps its nodes.
            if (i % 3 == 0) target->Curve(i)->Visible = false;
        }
        target->ChartResized();
    }
    ResetCounts();

    chart.ClearAllVisibleNodes();
    // Of the 60 curves 20 are hidden, so this loop clears 40 one at a time, with a repaint for
    // each, against the single repaint counted for the other chart.
    for (Integer i = 1; i <= kCurves; ++i)
        if (oneByOne.Curve(i)->Visible) oneByOne.CurveClearAllNodes(i);

    EXPECT_EQ(chart.draws, 1);
    EXPECT_EQ(chart.layouts, 0);
    ASSERT_EQ(chart.NumberOfCurves(), kCurves);
    for (Integer i = 1; i <= kCurves; ++i) {
        EXPECT_EQ(chart.Curve(i)->NodeCount(), i % 3 == 0 ? 4 : 0) << i;
        EXPECT_EQ(chart.Curve(i)->NodeCount(), oneByOne.Curve(i)->NodeCount()) << i;
        EXPECT_EQ(chart.Curve(i)->Visible, oneByOne.Curve(i)->Visible) << i;
        EXPECT_EQ(chart.CurveDrawOrder(i), oneByOne.CurveDrawOrder(i)) << i;
    }
    ASSERT_TRUE(chart.CachePicture);
    ASSERT_TRUE(oneByOne.CachePicture);
    EXPECT_TRUE(SamePixels(chart.CachePicture, oneByOne.CachePicture));
    EXPECT_TRUE(Messages().isEmpty());
}

// A curve whose clearing fails shows CurveClearAllNodes' text; the curves after
// it are cleared and the chart is repainted once. When it is the only visible
// curve nothing was cleared, and nothing is repainted.
TEST_F(ChartClearTest, ClearAllVisibleNodesReportsAFailingCurveAndGoesOn)
{
    // Throws before anything is removed, so a curve of this class still has its nodes after a
    // failed clearing.
    class FailingCurve : public cCurve {
    public:
        using cCurve::cCurve;
        void ClearAllNodes() override { throw OutOfBoundsException(); }
    };
    // The failing curve stands between two ordinary ones. Curve C is empty afterwards only if the
    // loop goes on past the exception.
    const Ref<cCurve> a = CurveWith("A", {{1, 1}});
    chart.AddCurve(New<FailingCurve>(&chart, QStringLiteral("F")));
    const Ref<cCurve> failing = chart.Curve(2);
    chart.AddNode(2, 1.0, 1.0);
    const Ref<cCurve> c = CurveWith("C", {{1, 1}});
    ResetCounts();

    chart.ClearAllVisibleNodes();
    EXPECT_EQ(Messages(), QStringList{"Error. ObjectException"});
    EXPECT_EQ(a->NodeCount(), 0);
    EXPECT_EQ(failing->NodeCount(), 1);
    EXPECT_EQ(c->NodeCount(), 0);
    EXPECT_EQ(chart.draws, 1);

    // Now the failing curve is the only visible one. The message comes again, but as nothing was
    // cleared there must be no repaint.
    a->Visible = false;
    c->Visible = false;
    ResetCounts();
    TestMessages().messages.clear();
    chart.ClearAllVisibleNodes();
    EXPECT_EQ(Messages(), QStringList{"Error. ObjectException"});
    EXPECT_EQ(chart.draws, 0);
}

// Clearing by number or name takes away the nodes and the template, while name, colour, type and
// place in the draw order stay. The misses come first, while the curve still has nodes that a
// wrong hit would remove.
TEST_F(ChartClearTest, CurveClearAllNodesKeepsTheCurveAndForgetsItsTemplate)
{
    CurveWith("First", {{9, 9}});
    const Ref<cCurve> curve = CurveWith("Data", {{1, 1}, {2, 2}});
    curve->goForeColor = kGreen;
    curve->CurveType = chart.k2DColumn;
    chart.AddDefaultNode("Data", 0.0, 0.0);
    // A width other than the default 5 makes it visible later whether the template survived: the
    // next node would then be 12 wide.
    chart.Curve(2)->Node(0)->Width = 12;
    ResetCounts();

    const struct {
        const char* what;
        std::function<void()> call;
    } misses[] = {
        {"0", [&] { chart.CurveClearAllNodes(0); }},
        {"n + 1", [&] { chart.CurveClearAllNodes(3); }},
        {"missing name", [&] { chart.CurveClearAllNodes("nothing"); }},
    };
    for (const auto& m : misses) {
        m.call();
        EXPECT_EQ(curve->NodeCount(), 2) << m.what;
        EXPECT_EQ(chart.draws, 0) << m.what;
    }

    chart.CurveClearAllNodes("data");
    EXPECT_EQ(curve->NodeCount(), 0);
    EXPECT_EQ(chart.draws, 1);
    EXPECT_EQ(curve->Text, "Data");
    EXPECT_EQ(curve->goForeColor, kGreen);
    EXPECT_EQ(curve->CurveType, chart.k2DColumn);
    EXPECT_EQ(chart.CurveDrawOrder(2), 2);
    EXPECT_EQ(chart.Curve(1)->NodeCount(), 1);

    // No template is left: the next node is the curve's default black circle.
    chart.AddNode("Data", 4.0, 5.0);
    // Neither the template's width of 12 nor the curve's green is taken over: the node starts from
    // the plain default.
    EXPECT_EQ(curve->Node(1)->Width, 5);
    EXPECT_EQ(curve->Node(1)->goForeColor, RGB(0, 0, 0));
    EXPECT_TRUE(Messages().isEmpty());
}

}  // namespace

}  // namespace chart_clear_tests
