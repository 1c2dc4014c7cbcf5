// A chart call made from a nested event loop: a handler of another chart call
// under way (Resized during ChartResized, DrawLegend during DrawGraph, MouseDown
// of a real press) runs a QEventLoop or a modal QDialog, and plain Qt code in it
// (a timer's lambda, a button's click) calls a member of chart B. B's call holds
// its texts and shows them when it has finished, each distinct text once, as at
// the top level: no sink call happens while B's call is under way, so a sink may
// delete B, read fresh results or throw to the code that called B.
#include "ChartTestSupport.h"
#include "MessageTestSinks.h"

#include "chart/curves/cCurve.h"
#include "chart/objects/cGraphObject.h"
#include "chart/objects/cNode.h"
#include "chart/text/cLegend.h"

#include "platform/Graphics.h"
#include "platform/Messages.h"

#include "support/ThrowingSink.h"

#include <QDialog>
#include <QEventLoop>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace nested_loop_message_tests {

namespace {

// Chart B: an opened 400 × 300 chart whose curve "A" holds 20 points (y = i),
// and whose curve "B" holds two points, the first of them nil: every command
// that passes over the curves holds texts. Made on the heap so that a sink can
// delete it.
struct ChartB {
    ChartB()
    {
        chart->SetSize(400, 300);
        static_cast<Canvas&>(*chart).Open();
        for (Integer i = 1; i <= 20; ++i) chart->AddNode("A", Double(i), Double(i));
        chart->AddNode("B", 1.0, 1.0);
        chart->AddNode("B", 2.0, 2.0);
        a = chart->GetCurve("A");
        chart->GetCurve("B")->Node(1) = nullptr;
        chart->ChartResized();
        QApplication::processEvents();
        TestMessages().messages.clear();
        TestMessages().debugLog.clear();
        widget = chart->Widget();
    }
    ~ChartB()
    {
        if (!deleted) delete chart;
        QApplication::processEvents();
    }
    ChartB(const ChartB&) = delete;
    ChartB& operator=(const ChartB&) = delete;

    // What a sink of the host's does to B.
    void Delete()
    {
        delete chart;
        deleted = true;
    }

    cOrvex* chart = new cOrvex;
    bool deleted = false;
    Ref<cCurve> a;
    QPointer<QWidget> widget;
};

// The inner calls, and the texts each holds at the top level, in the order
// first raised.
struct InnerCall {
    const char* name;
    std::function<void(cOrvex&)> call;
    QStringList texts;
};

const QStringList kLayoutTexts{"Error. Exception in cCurve::CalcMaxMinValues",
                               "Error. Exception in cAxis::SyncWithCurve",
                               "An exception has occurred in the Orvex::DrawCartesian"};
const QStringList kDrawTexts{"An exception has occurred in the Orvex::DrawCartesian"};
const QStringList kStatsTexts{"Error. Exception", "Error. Exception in cCurve::CalcMaxMinValues"};

const InnerCall kInnerCalls[] = {
    {"B.ChartResized", [](cOrvex& b) { b.ChartResized(); }, kLayoutTexts},
    {"B.DrawGraph", [](cOrvex& b) { b.DrawGraph(); }, kDrawTexts},
    {"B's curve CalculateAllStats", [](cOrvex& b) { b.GetCurve("B")->CalculateAllStats(); }, kStatsTexts},
};

// A nested event loop, driven by a timer, in which plain Qt code runs `inner`.
enum class Loop { EventLoop, Dialog };

void RunNestedLoop(Loop kind, const std::function<void()>& inner)
{
    if (kind == Loop::EventLoop) {
        QEventLoop loop;
        QTimer::singleShot(0, &loop, [&] {
            inner();
            loop.quit();
        });
        loop.exec();
        return;
    }
    // A host's own modal dialog: a button of it, clicked by a timer, runs `inner`.
    QDialog dialog;
    auto* button = new QPushButton("Apply", &dialog);
    button->resize(80, 30);
    QObject::connect(button, &QPushButton::clicked, &dialog, [&] {
        inner();
        dialog.accept();
    });
    QTimer::singleShot(20, &dialog, [button] { QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10)); });
    dialog.exec();
}

const char* LoopName(Loop kind) { return kind == Loop::EventLoop ? "QEventLoop" : "QDialog::exec"; }

// The outer chart call whose handler runs the nested loop.
enum class Outer { ResizedOfAnother, ResizedOfB, DrawLegendOfAnother, MouseDownOfAnother };

const char* OuterName(Outer o)
{
    switch (o) {
    case Outer::ResizedOfAnother: return "Resized during another chart's ChartResized";
    case Outer::ResizedOfB: return "Resized during B's own ChartResized";
    case Outer::DrawLegendOfAnother: return "DrawLegend during another chart's DrawGraph";
    case Outer::MouseDownOfAnother: return "MouseDown of a real press on another chart";
    }
    return "";
}

// Another chart, shown, with one curve and its legend: its calls raise the
// handlers the outer cases attach.
struct OtherChart {
    OtherChart()
    {
        chart.SetSize(300, 200);
        static_cast<Canvas&>(chart).Open();
        chart.AddNode("C", 1.0, 1.0);
        chart.AddNode("C", 2.0, 3.0);
        chart.Legend->Visible = true;
        chart.Widget()->show();
        (void)QTest::qWaitForWindowExposed(chart.Widget());
        chart.ChartResized();
        QApplication::processEvents();
    }
    cOrvex chart;
};

// Runs the outer call with a handler that turns the nested loop. Returns the
// texts the outer call itself left for the sink (none but B's own layout's).
void RunOuter(Outer outer, ChartB& b, const std::function<void()>& handler)
{
    switch (outer) {
    case Outer::ResizedOfB:
        b.chart->Resized = [&] {
            b.chart->Resized = nullptr;  // once
            handler();
        };
        b.chart->ChartResized();
        return;
    default:
        break;
    }
    OtherChart other;
    switch (outer) {
    case Outer::ResizedOfAnother:
        other.chart.Resized = handler;
        other.chart.ChartResized();
        break;
    case Outer::DrawLegendOfAnother:
        other.chart.DrawLegend = [&](::Graphics&, const Ref<cLegend>&) {
            other.chart.DrawLegend = nullptr;  // once
            handler();
            return false;
        };
        other.chart.DrawGraph();
        break;
    case Outer::MouseDownOfAnother:
        other.chart.MouseDown = [&](Integer, Integer) {
            handler();
            return true;
        };
        QTest::mousePress(other.chart.Widget(), Qt::LeftButton, Qt::NoModifier, QPoint(150, 100));
        QTest::mouseRelease(other.chart.Widget(), Qt::LeftButton, Qt::NoModifier, QPoint(150, 100));
        break;
    default:
        break;
    }
    QApplication::processEvents();
}

const Outer kOuters[] = {Outer::ResizedOfAnother, Outer::ResizedOfB, Outer::DrawLegendOfAnother,
                         Outer::MouseDownOfAnother};
const Outer kOthersOnly[] = {Outer::ResizedOfAnother, Outer::DrawLegendOfAnother, Outer::MouseDownOfAnother};
const Loop kLoops[] = {Loop::EventLoop, Loop::Dialog};

// The texts the outer call leaves for the sink after B's: B's own layout's when
// the outer call is B's ChartResized.
QStringList OuterTexts(Outer outer) { return outer == Outer::ResizedOfB ? kLayoutTexts : QStringList{}; }

// Runs `body` for each outer case of `outers`, each kind of loop and each inner
// call, under a trace naming them.
template <std::size_t N, class Body>
void ForEachCase(const Outer (&outers)[N], Body body)
{
    for (const Outer outer : outers)
        for (const Loop loop : kLoops)
            for (const InnerCall& inner : kInnerCalls) {
                SCOPED_TRACE(std::string(OuterName(outer)) + ", " + LoopName(loop) + ", " + inner.name);
                body(outer, loop, inner);
            }
}

class NestedLoopMessages : public ::testing::Test {
protected:
    ScopedFakeEnvironment env;
    ScopedFakeScreens screens{{ScreenInfo(0, 0, 1024, 768, 0, 0, 1024, 768, 32)}};
};

// A recording sink gets each of the inner call's texts once, in the order first
// raised, after the inner call (B's own outer layout's texts follow when the
// outer call is B's).
TEST_F(NestedLoopMessages, ARecordingSinkGetsEachTextOnceAfterTheInnerCall)
{
    ForEachCase(kOuters, [&](Outer outer, Loop loop, const InnerCall& inner) {
        ChartB b;
        const auto sink = std::make_shared<RecordingSink>();
        const InstalledSink installed(sink);
        bool ran = false;
        QStringList shownBefore;
        RunOuter(outer, b, [&] {
            RunNestedLoop(loop, [&] {
                inner.call(*b.chart);
                ran = true;
                shownBefore = sink->messages;
            });
        });
        EXPECT_TRUE(ran);
        EXPECT_EQ(Joined(shownBefore), Joined(inner.texts)) << "shown by the end of the inner call";
        EXPECT_EQ(Joined(sink->messages), Joined(inner.texts + OuterTexts(outer)));
        EXPECT_TRUE(sink->debugLog.isEmpty()) << sink->debugLog.join("|").toStdString();
    });
}

// The default sink of a GUI program: one modal box per distinct text, one at a
// time, in the order first raised.
TEST_F(NestedLoopMessages, TheDefaultBoxAppearsOncePerDistinctTextAfterTheInnerCall)
{
    for (const Outer outer : kOuters)
        for (const Loop loop : kLoops) {
            const InnerCall& inner = kInnerCalls[0];
            SCOPED_TRACE(std::string(OuterName(outer)) + ", " + LoopName(loop) + ", " + inner.name);
            ChartB b;
            BoxAnswerer boxes;
            RunOuter(outer, b, [&] { RunNestedLoop(loop, [&] { inner.call(*b.chart); }); });
            QTest::qWait(20);
            EXPECT_FALSE(boxes.cascade);
            EXPECT_EQ(Joined(boxes.texts), Joined(inner.texts + OuterTexts(outer)));
            EXPECT_EQ(boxes.mostOpen, 1);
        }
}

// A sink that deletes B at the first text it is shown: B's call has finished
// with B by then, and every text is still shown.
TEST_F(NestedLoopMessages, ASinkThatDeletesTheChartAtItsFirstText)
{
    ForEachCase(kOthersOnly, [&](Outer outer, Loop loop, const InnerCall& inner) {
        ChartB b;
        const auto sink = std::make_shared<ActingSink>([&] { b.Delete(); });
        const InstalledSink installed(sink);
        RunOuter(outer, b, [&] { RunNestedLoop(loop, [&] { inner.call(*b.chart); }); });
        QApplication::processEvents();
        EXPECT_TRUE(b.deleted);
        EXPECT_TRUE(b.widget.isNull());
        EXPECT_EQ(Joined(sink->shown), Joined(inner.texts));
    });
}

// A curve of the host's own whose drawing throws: the drawing's catch writes
// "Exception in goDraw" to the debug log.
class FailingDrawCurve : public cCurve {
public:
    using cCurve::cCurve;
    void DrawCartesian(::Graphics&) override { throw std::runtime_error("host drawing"); }
};

// An object of the host's own, dragged by the user, whose drawing throws.
class FailingDrawObject : public cGraphObject {
public:
    FailingDrawObject() : cGraphObject(100, 100, 30, 20)
    {
        IsDraggable = true;
        CanDragHorizontal = true;
        CanDragVertical = true;
    }
    void Event_Draw(::Graphics&) override { throw std::runtime_error("host object"); }
};

// A sink whose WriteDebugLog deletes B at the first line: during a drawing
// (DrawGraph of a chart with a host curve whose DrawCartesian throws) and a drag
// step (a real press taken by the host, which drags an object of its own whose
// drawing throws, and one drag step).
TEST_F(NestedLoopMessages, ASinkWhoseDebugLogDeletesTheChartDuringADrawingAndADragStep)
{
    struct Case {
        const char* name;
        std::function<void(ChartB&)> prepare;
        std::function<void(ChartB&)> inner;
    };
    const Case cases[] = {
        {"DrawGraph with a host curve whose drawing throws",
         [](ChartB& b) {
             const Ref<FailingDrawCurve> curve = New<FailingDrawCurve>(b.chart, "Host");
             b.chart->AddCurve(curve);
             b.chart->AddNode("Host", 1.0, 1.0);
             b.chart->AddNode("Host", 2.0, 2.0);
             b.chart->GetCurve("B")->Node(1) = New<cNode>(1.0, 1.0);
         },
         [](ChartB& b) { b.chart->DrawGraph(); }},
        {"a drag step of a host object whose drawing throws",
         [](ChartB& b) {
             b.chart->GetCurve("B")->Node(1) = New<cNode>(1.0, 1.0);
             b.chart->Widget()->show();
             (void)QTest::qWaitForWindowExposed(b.chart->Widget());
             QApplication::processEvents();
             cOrvex* chart = b.chart;
             b.chart->MouseDown = [chart](Integer, Integer) {
                 chart->DragGraphObject = New<FailingDrawObject>();
                 return true;
             };
         },
         [](ChartB& b) {
             QWidget* widget = b.chart->Widget();
             QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, QPoint(110, 110));
             QTest::mouseMove(widget, QPoint(120, 115));
         }},
    };
    for (const Case& k : cases)
        for (const Loop loop : kLoops) {
            SCOPED_TRACE(std::string(k.name) + ", " + LoopName(loop));
            ChartB b;
            k.prepare(b);
            const auto sink = std::make_shared<ActingSink>([&] { b.Delete(); }, true);
            const InstalledSink installed(sink);
            OtherChart other;
            other.chart.Resized = [&] { RunNestedLoop(loop, [&] { k.inner(b); }); };
            other.chart.ChartResized();
            QApplication::processEvents();
            // The gesture's button is let go somewhere that takes no press.
            QTest::mouseRelease(other.chart.Widget(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
            EXPECT_TRUE(b.deleted);
            EXPECT_TRUE(b.widget.isNull());
            EXPECT_EQ(Joined(sink->debugLog), Joined(QStringList{"Exception in goDraw"}));
            EXPECT_TRUE(sink->shown.isEmpty()) << sink->shown.join("|").toStdString();
        }
}

// A sink that writes point 9 = 5000 through a reference the host keeps (one
// more than the curve watches) and asks for the statistics anew reads the fresh
// results, and they stay after the call.
TEST_F(NestedLoopMessages, ASinkThatWritesThroughAKeptReferenceReadsFreshResults)
{
    for (const Loop loop : kLoops)
        for (const InnerCall& inner : kInnerCalls) {
            SCOPED_TRACE(std::string(LoopName(loop)) + ", " + inner.name);
            ChartB b;
            std::vector<Ref<cNode>*> r;
            for (Integer k = 1; k <= 9; ++k) r.push_back(&b.a->Node(k));
            b.chart->ChartResized();
            TestMessages().messages.clear();
            struct Read {
                Double maxY = 0.0, sumY = 0.0;
            };
            Read inside, after;
            const Ref<cCurve> a = b.a;
            const auto sink = std::make_shared<ActingSink>([&] {
                *r[8] = New<cNode>(9.0, 5000.0);
                a->CalculateAllStats();
                inside = Read{a->MaxYValue, a->SumY};
            });
            const InstalledSink installed(sink);
            OtherChart other;
            other.chart.Resized = [&] {
                RunNestedLoop(loop, [&] {
                    inner.call(*b.chart);
                    after = Read{a->MaxYValue, a->SumY};
                });
            };
            other.chart.ChartResized();
            ASSERT_EQ(Joined(sink->shown), Joined(inner.texts));
            for (const Read& read : {inside, after}) {
                EXPECT_EQ(read.maxY, 5000.0);
                EXPECT_EQ(read.sumY, 5201.0);
            }
        }
}

// A sink that throws: its exception reaches the code that called B (the timer's
// lambda, the button's handler), thrown by the end of B's call once it has
// finished; every text of B's call is accounted for (the first given to the
// sink, all of them in the debug log), and the outer call goes on.
TEST_F(NestedLoopMessages, AThrowingSinksExceptionReachesTheCodeThatCalledTheChart)
{
    ForEachCase(kOthersOnly, [&](Outer outer, Loop loop, const InnerCall& inner) {
        ChartB b;
        const auto sink = std::make_shared<ThrowingSink>(ThrowingSink::kEveryText);
        const InstalledSink installed(sink);
        bool caught = false;
        bool outerWentOn = false;
        RunOuter(outer, b, [&] {
            RunNestedLoop(loop, [&] {
                try {
                    inner.call(*b.chart);
                } catch (const SinkFailure&) {
                    caught = true;
                }
            });
            outerWentOn = true;
        });
        EXPECT_TRUE(caught);
        EXPECT_TRUE(outerWentOn);
        EXPECT_EQ(Joined(sink->given), Joined(QStringList{inner.texts.first()}));
        EXPECT_EQ(Joined(sink->debugLog), Joined(inner.texts));
    });
}

}  // namespace

}  // namespace nested_loop_message_tests
