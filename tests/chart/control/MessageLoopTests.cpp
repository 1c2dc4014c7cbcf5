// Messages shown after the call that held them, one box at a time. A box turns
// the event loop, which may run anything: the pointer leaving the chart the box
// covers (and the redraw that brings), a deletion of the chart posted by a
// handler, a sink of the host's that deletes the chart or writes through
// references it keeps to points. The chart shows its messages when it has
// finished with everything of its own and touches nothing of itself after.
// The default sink's real modal box is used where it matters, answered by a
// timer.
#include "ChartTestSupport.h"
#include "MessageTestSinks.h"

#include "chart/curves/cCurve.h"
#include "chart/objects/cNode.h"
#include "chart/text/cAxis.h"

#include "platform/Graphics.h"
#include "platform/Messages.h"

#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace message_loop_tests {

namespace {

// An opened, shown chart whose curve "A" holds 20 points (y = i) and a nil at
// point 5: every command that passes over the curve holds "Error. Exception"
// or a text like it.
class NilPointChartTest : public ChartFixture {
protected:
    void SetUp() override
    {
        ChartFixture::SetUp();
        for (Integer i = 1; i <= 20; ++i) chart->AddNode("A", Double(i), Double(i));
        chart->GetCurve("A")->Node(5) = nullptr;
        chart->ChartResized();
        QApplication::processEvents();
        TestMessages().messages.clear();
    }
};

TEST_F(NilPointChartTest, UnderThePointerTheDefaultBoxShowsOneAtATimeAndEnds)
{
    // The pointer rests over the plot: a box that opens makes Qt tell the chart
    // that the pointer left it, and the chart redraws, meeting the nil again.
    QTest::mouseMove(widget(), QPoint(200, 150));
    Hover(200, 150);
    BoxAnswerer boxes;
    chart->DrawGraph();
    EXPECT_FALSE(boxes.cascade);
    EXPECT_EQ(boxes.mostOpen, 1);
    EXPECT_GE(boxes.answered, 1);
    EXPECT_LE(boxes.answered, 3) << boxes.texts.join("|").toStdString();

    const int before = boxes.answered;
    chart->Refresh();
    QTest::qWait(150);
    EXPECT_FALSE(boxes.cascade);
    EXPECT_EQ(boxes.mostOpen, 1);
    EXPECT_LE(boxes.answered - before, 3) << boxes.texts.join("|").toStdString();
}

// Texts raised while a box is open wait for it and show once; a text already
// shown in the same run is not shown again.
TEST(MessageRuns, ATextRaisedWhileABoxIsOpenWaitsAndShowsOnce)
{
    QStringList shown;
    class NestingSink : public MessageSink {
    public:
        explicit NestingSink(QStringList& log) : log_(log) {}
        void ShowMessage(const String& text) override
        {
            log_.append(text);
            ++depth;
            deepest = std::max(deepest, depth);
            // What the box's event loop may bring: the same text again, another.
            if (text == "first") {
                MsgBox("first");
                MsgBox("second");
                {
                    const MessageBatch command;
                    MsgBox("third");
                    MsgBox("second");
                }
            }
            --depth;
        }
        void WriteDebugLog(const String&) override {}
        int depth = 0;
        int deepest = 0;

    private:
        QStringList& log_;
    };
    const auto sink = std::make_shared<NestingSink>(shown);
    const std::shared_ptr<MessageSink> previous = SetMessageSink(sink);
    MsgBox("first");
    SetMessageSink(previous);
    EXPECT_EQ(shown, (QStringList{"first", "second", "third"}));
    EXPECT_EQ(sink->deepest, 1);
}

// A chart of its own (for the test to delete), shown, whose curve "A" holds
// six points and a nil at point 3.
cOrvex* NewShownChartWithANilPoint()
{
    auto* chart = new cOrvex;
    chart->SetSize(300, 200);
    static_cast<Canvas&>(*chart).Open();
    chart->Widget()->show();
    for (Integer i = 1; i <= 6; ++i) chart->AddNode("A", Double(i), Double(i));
    chart->GetCurve("A")->Node(3) = nullptr;
    return chart;
}

// The deletion the events' comment advises, from Resized and from Paint, with
// the default box showing the command's message afterwards: its loop runs the
// deletion once the chart is done.
TEST(AdvisedDeletion, APostedDeletionRunsSafelyInTheLoopOfTheChartsOwnBox)
{
    const ScopedFakeEnvironment env;
    const ScopedFakeScreens screens{{ScreenInfo(0, 0, 1024, 768, 0, 0, 1024, 768, 32)}};
    struct Case {
        const char* name;
        std::function<void(cOrvex*)> attach;
        std::function<void(cOrvex*)> raise;
    };
    const Case cases[] = {
        {"Resized, ChartResized",
         [](cOrvex* c) { c->Resized = [c] { QTimer::singleShot(0, [c] { delete c; }); }; },
         [](cOrvex* c) { c->ChartResized(); }},
        {"Paint, PaintNow",
         [](cOrvex* c) { c->Paint = [c](::Graphics&) { QTimer::singleShot(0, [c] { delete c; }); }; },
         [](cOrvex* c) { c->PaintNow(); }},
        {"Paint, a paint Qt asks for",
         [](cOrvex* c) { c->Paint = [c](::Graphics&) { QTimer::singleShot(0, [c] { delete c; }); }; },
         [](cOrvex* c) {
             c->Refresh();
             c->Widget()->repaint();
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        cOrvex* const chart = NewShownChartWithANilPoint();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(chart->Widget()));
        const QPointer<QWidget> widget = chart->Widget();
        QApplication::processEvents();
        {
            BoxAnswerer boxes;
            k.attach(chart);
            k.raise(chart);
            QTest::qWait(50);
            EXPECT_GE(boxes.answered, 1);
            EXPECT_EQ(boxes.mostOpen, 1);
        }
        EXPECT_TRUE(widget.isNull()) << "the chart was not deleted";
        if (!widget.isNull()) delete chart;
    }
}

// A sink that deletes the chart at the first text it is shown: the command,
// paint or layout that held the text touches nothing of the chart afterwards.
TEST(SinkDeletesTheChart, AtTheEndOfEveryCommandThatHoldsMessages)
{
    const ScopedFakeEnvironment env;
    const ScopedFakeScreens screens{{ScreenInfo(0, 0, 1024, 768, 0, 0, 1024, 768, 32)}};
    struct Case {
        const char* name;
        std::function<void(cOrvex*)> command;
    };
    const Case cases[] = {
        {"ChartResized", [](cOrvex* c) { c->ChartResized(); }},
        {"CalculateAllStats",
         [](cOrvex* c) {
             const Ref<cCurve> a = c->GetCurve("A");
             a->CalculateAllStats();
         }},
        {"DrawGraph", [](cOrvex* c) { c->DrawGraph(); }},
        {"PaintNow", [](cOrvex* c) { c->PaintNow(); }},
        {"a paint Qt asks for",
         [](cOrvex* c) {
             c->Refresh();
             c->Widget()->repaint();
             QApplication::processEvents();
         }},
        {"a pointer move onto the chart and off", [](cOrvex* c) {
             QTest::mouseMove(c->Widget(), QPoint(150, 100));
             QEvent leave(QEvent::Leave);
             QApplication::sendEvent(c->Widget(), &leave);
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        cOrvex* const chart = NewShownChartWithANilPoint();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(chart->Widget()));
        QApplication::processEvents();
        const QPointer<QWidget> widget = chart->Widget();
        bool deleted = false;
        const auto sink = std::make_shared<ActingSink>([&] {
            delete chart;
            deleted = true;
        });
        const std::shared_ptr<MessageSink> previous = SetMessageSink(sink);
        k.command(chart);
        QTest::qWait(20);
        SetMessageSink(previous);
        EXPECT_TRUE(deleted) << sink->shown.join("|").toStdString();
        EXPECT_TRUE(widget.isNull());
        if (!deleted) delete chart;
    }
}

// A sink that writes through a reference the host keeps to a point (one more
// than the curve watches) and asks for the statistics anew reads what a fresh
// chart of the same points gives, inside the sink and after the command.
TEST(SinkWritesThroughAKeptReference, AndReadsWhatAFreshChartGives)
{
    const ScopedFakeEnvironment env;
    const ScopedFakeScreens screens{{ScreenInfo(0, 0, 1024, 768, 0, 0, 1024, 768, 32)}};
    for (const bool draw : {false, true}) {
        SCOPED_TRACE(draw ? "DrawGraph" : "ChartResized");
        cOrvex chart;
        chart.SetSize(400, 300);
        static_cast<Canvas&>(chart).Open();
        for (Integer i = 1; i <= 20; ++i) chart.AddNode("A", Double(i), Double(i));
        chart.AddNode("B", 1.0, 1.0);
        chart.AddNode("B", 2.0, 2.0);
        const Ref<cCurve> a = chart.GetCurve("A");
        chart.GetCurve("B")->Node(1) = nullptr;
        std::vector<Ref<cNode>*> r;
        for (Integer k = 1; k <= 9; ++k) r.push_back(&a->Node(k));
        chart.ChartResized();

        struct Read {
            Double maxY = 0.0, sumY = 0.0;
            Integer maxYPos = 0;
        };
        Read inside, after;
        const auto sink = std::make_shared<ActingSink>([&] {
            *r[8] = New<cNode>(9.0, 5000.0);
            a->SumsCached = false;
            a->CalculateAllStats();
            inside = Read{a->MaxYValue, a->SumY, a->MaxYNodePos};
        });
        const std::shared_ptr<MessageSink> previous = SetMessageSink(sink);
        if (draw)
            chart.DrawGraph();
        else
            chart.ChartResized();
        after = Read{a->MaxYValue, a->SumY, a->MaxYNodePos};
        SetMessageSink(previous);
        ASSERT_FALSE(sink->shown.isEmpty());
        for (const Read& read : {inside, after}) {
            EXPECT_EQ(read.maxY, 5000.0);
            EXPECT_EQ(read.sumY, 5201.0);
            EXPECT_EQ(read.maxYPos, 9);
        }
    }
}

// Every public call that meets a nil point shows each distinct text at most
// once, whatever number of passes meets it; so does every event Qt raises.
struct CallCase {
    const char* name;
    std::function<void(ChartFixture&, cOrvex&, cCurve&)> call;
};

class OncePerCallTest : public NilPointChartTest, public ::testing::WithParamInterface<CallCase> {
public:
    void Call() { GetParam().call(*this, *chart, *chart->GetCurve("A")); }
    void HoverAt(Integer x, Integer y) { Hover(x, y); }
    void PressAt(Integer x, Integer y) { Press(x, y); }
    void ReleaseAt(Integer x, Integer y) { Release(x, y); }
    void LeaveChart() { Leave(); }
};

void PrintTo(const CallCase& c, std::ostream* os) { *os << c.name; }

TEST_P(OncePerCallTest, ShowsEachDistinctTextAtMostOnce)
{
    TestMessages().messages.clear();
    Call();
    QApplication::processEvents();
    QStringList shown = TestMessages().messages;
    EXPECT_EQ(shown.removeDuplicates(), 0) << TestMessages().messages.join("|").toStdString();
}

OncePerCallTest& Fixture(ChartFixture& f) { return static_cast<OncePerCallTest&>(f); }

INSTANTIATE_TEST_SUITE_P(
    PublicCalls, OncePerCallTest,
    ::testing::Values(
        CallCase{"ChartResized", [](ChartFixture&, cOrvex& c, cCurve&) { c.ChartResized(); }},
        CallCase{"DrawGraph", [](ChartFixture&, cOrvex& c, cCurve&) { c.DrawGraph(); }},
        CallCase{"PaintNow", [](ChartFixture&, cOrvex& c, cCurve&) { c.PaintNow(); }},
        CallCase{"a_paint_Qt_asks_for",
                 [](ChartFixture&, cOrvex& c, cCurve&) {
                     c.Refresh();
                     c.Widget()->repaint();
                 }},
        CallCase{"Copy", [](ChartFixture&, cOrvex& c, cCurve&) { c.Copy(); }},
        CallCase{"CalculateAllStats", [](ChartFixture&, cOrvex&, cCurve& a) { a.CalculateAllStats(); }},
        CallCase{"tTest_paired",
                 [](ChartFixture&, cOrvex&, cCurve& a) {
                     a.SumsCached = false;
                     a.tTest(false, 0.0);
                 }},
        CallCase{"tTest_pooled",
                 [](ChartFixture&, cOrvex&, cCurve& a) {
                     a.SumsCached = false;
                     a.tTest(true, 0.0);
                 }},
        CallCase{"NormalDistribution",
                 [](ChartFixture&, cOrvex&, cCurve& a) {
                     a.SumsCached = false;
                     (void)a.NormalDistribution(2.0);
                 }},
        CallCase{"CurveCalcSums",
                 [](ChartFixture&, cOrvex& c, cCurve& a) {
                     a.SumsCached = false;
                     c.CurveCalcSums("A");
                 }},
        CallCase{"a_pie_with_error_bars_laid_out",
                 [](ChartFixture&, cOrvex& c, cCurve& a) {
                     a.CurveType = c.k2DPie;
                     a.NodesShowErrorBars = true;
                     c.ChartResized();
                 }},
        CallCase{"columns_laid_out",
                 [](ChartFixture&, cOrvex& c, cCurve& a) {
                     a.CurveType = c.k2DColumn;
                     c.ChartResized();
                 }},
        CallCase{"polar_laid_out",
                 [](ChartFixture&, cOrvex& c, cCurve& a) {
                     a.CurveType = c.k2DPolar;
                     c.ChartResized();
                 }},
        CallCase{"a_rolling_AddNode",
                 [](ChartFixture&, cOrvex& c, cCurve& a) {
                     a.MaxNodes = 20.0;
                     c.AddNode("A", 21.0, 21.0);
                 }},
        CallCase{"AddNode_by_number", [](ChartFixture&, cOrvex& c, cCurve&) { c.AddNode(1, 21.0, 21.0); }},
        CallCase{"DeleteNode_first", [](ChartFixture&, cOrvex&, cCurve& a) { a.DeleteNode(1); }},
        CallCase{"DeleteNode_middle", [](ChartFixture&, cOrvex&, cCurve& a) { a.DeleteNode(10); }},
        CallCase{"CurveSort", [](ChartFixture&, cOrvex& c, cCurve&) { c.CurveSort("A", true); }},
        CallCase{"CurveChangeColourAllNodes",
                 [](ChartFixture&, cOrvex& c, cCurve&) { c.CurveChangeColourAllNodes("A", RGB(200, 0, 0)); }},
        CallCase{"CurveShowErrorBars", [](ChartFixture&, cOrvex& c, cCurve&) { c.CurveShowErrorBars(1, true); }},
        CallCase{"CurveChangeAllNodeSize",
                 [](ChartFixture&, cOrvex& c, cCurve&) { c.CurveChangeAllNodeSize(1, 7, 7); }},
        CallCase{"CurveChangeShapeAllNodes",
                 [](ChartFixture&, cOrvex& c, cCurve&) { c.CurveChangeShapeAllNodes(1, "square", nullptr); }},
        CallCase{"CurveChangeTextSizeAllNodes",
                 [](ChartFixture&, cOrvex& c, cCurve&) { c.CurveChangeTextSizeAllNodes(1, 12); }},
        CallCase{"CurveChangeAllNodePenSize",
                 [](ChartFixture&, cOrvex& c, cCurve&) { c.CurveChangeAllNodePenSize(1, 2); }},
        CallCase{"CurveCopyAllToClipboard",
                 [](ChartFixture&, cOrvex& c, cCurve&) { c.CurveCopyAllToClipboard(false); }},
        CallCase{"a_pointer_move_and_leave",
                 [](ChartFixture& f, cOrvex&, cCurve&) {
                     Fixture(f).HoverAt(200, 150);
                     Fixture(f).LeaveChart();
                 }},
        CallCase{"a_press_on_the_plot", [](ChartFixture& f, cOrvex&, cCurve&) { Fixture(f).PressAt(200, 150); }},
        CallCase{"the_release_of_a_press_on_the_plot",
                 [](ChartFixture& f, cOrvex&, cCurve&) {
                     Fixture(f).PressAt(200, 150);
                     TestMessages().messages.clear();
                     Fixture(f).ReleaseAt(200, 150);
                 }}),
    [](const ::testing::TestParamInfo<CallCase>& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace message_loop_tests
