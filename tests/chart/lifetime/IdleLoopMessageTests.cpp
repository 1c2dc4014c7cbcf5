// A loop that has not turned is one that will not: until the application's
// event loop first turns (exec(), processEvents, a modal box, QTest::qWait),
// and again once it has returned until it turns again, the texts of the
// chart's work outside a call and of a paint reach the sink where that work
// ends, as without an application object; from the loop's next turn on they
// are handed to it. Each case makes its own application object, whose loop
// has never turned, so this program has its own entry point.
#include "MessageTestSinks.h"
#include "TimelineSinks.h"

#include "chart/control/cOrvex.h"
#include "chart/curves/cCurve.h"
#include "chart/objects/cNode.h"

#include "platform/Canvas.h"
#include "platform/Graphics.h"
#include "platform/Messages.h"

#include "support/HostChart.h"
#include "support/ThrowingSink.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEventLoop>
#include <QImage>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {

// An application object of the case's own: its loop has never turned.
struct FreshApplication {
    int argc = 1;
    char name[32] = "test_chart_lifetime";
    char* argv[2] = {name, nullptr};
    std::unique_ptr<QApplication> app = std::make_unique<QApplication>(argc, argv);
};

// The host's chart, on the heap for a sink to delete, with its points: curve
// "H" (a RaisingCurve, support/HostChart.h) of 10 points (x = i, y = 2i), laid out, then DeleteNode(1): its statistics are owed. The
// host keeps points 1 to 5; writing all five works the statistics out (the
// first four keep them owed, the fifth settles them).
struct PointsHost {
    PointsHost()
    {
        chart->SetSize(400, 300);
        static_cast<Canvas&>(*chart).Open();
        chart->AddCurve(New<RaisingCurve>(chart, "H"));
        for (Integer i = 1; i <= 10; ++i) chart->AddNode("H", Double(i), 2.0 * i);
        chart->ChartResized();
        curve = chart->GetCurve("H").Raw();
        curve->DeleteNode(1);
        for (Integer k = 1; k <= 5; ++k) points.push_back(std::as_const(curve->Node)(k));
    }
    ~PointsHost()
    {
        if (!deleted) delete chart;
    }
    PointsHost(const PointsHost&) = delete;
    PointsHost& operator=(const PointsHost&) = delete;

    void Delete()
    {
        delete chart;
        deleted = true;
    }
    // What the reading sink reads: the curve's sum as it stands (a read that
    // works nothing out), its count of points and the first point's value.
    QString Read() const
    {
        return QString("SumY=%1 count=%2 Y1=%3")
            .arg(curve->SumY.Stored())
            .arg(std::as_const(curve->Node).Count())
            .arg(Double(points.front()->YValue));
    }
    // Writes the kept points, each step into the timeline.
    void WritePoints(Timeline& timeline)
    {
        for (std::size_t k = 0; k < points.size(); ++k) {
            points[k]->YValue = 101.0;
            timeline.Add(QString("wrote %1").arg(k + 1));
        }
    }

    cOrvex* chart = new cOrvex;
    cCurve* curve = nullptr;
    std::vector<Ref<cNode>> points;
    bool deleted = false;
};

// Before the loop has ever turned, five writes of points whose curve owes its
// statistics: the texts reach the sink where the fifth write's work ends,
// before that write has returned, with each sink (the reading one sees the
// values written and the statistics worked out; the deleting one deletes the
// chart, and the host's kept points live on). Nothing is left for the loop.
TEST(IdleLoopMessages, WorksTextsBeforeTheLoopFirstTurnsReachTheSinkWhereTheWorkEnds)
{
    for (const SinkKind kind : kSinkKinds) {
        SCOPED_TRACE(SinkName(kind));
        FreshApplication program;
        Timeline timeline;
        {
            PointsHost h;
            const ScopedTimelineSink sink(
                kind, timeline, [&] { h.Delete(); }, [&] { timeline.Add("read: " + h.Read()); });
            h.WritePoints(timeline);
            QApplication::processEvents();
            timeline.Add("events processed");
            EXPECT_EQ(sink.Removed(), kind == SinkKind::Deleting);
        }
        QStringList expected{"wrote 1", "wrote 2", "wrote 3", "wrote 4", "show: box H"};
        if (kind == SinkKind::Reading) expected.append("read: SumY=108 count=10 Y1=101");
        expected.append("log: sums H");
        if (kind == SinkKind::Reading) expected.append("read: SumY=108 count=10 Y1=101");
        expected.append({"wrote 5", "events processed"});
        EXPECT_EQ(Joined(timeline.Events()), Joined(expected));
    }
}

// Before the loop has ever turned, a call of the collection's own
// (Node.Remove) whose work settles the owed statistics: the texts reach the
// sink as the call ends, the element already gone (the reading sink counts
// one element less), and a sink that deletes the chart there leaves the call
// nothing to touch (the sanitizers).
TEST(IdleLoopMessages, TheCollectionsOwnCallsTextsComeOnceTheCallHasEnded)
{
    for (const SinkKind kind : kSinkKinds) {
        SCOPED_TRACE(SinkName(kind));
        FreshApplication program;
        Timeline timeline;
        {
            PointsHost h;
            const ScopedTimelineSink sink(
                kind, timeline, [&] { h.Delete(); }, [&] { timeline.Add("read: " + h.Read()); });
            h.curve->Node.Remove(3);
            timeline.Add("removed");
            QApplication::processEvents();
            timeline.Add("events processed");
            EXPECT_EQ(sink.Removed(), kind == SinkKind::Deleting);
        }
        QStringList expected{"show: box H"};
        if (kind == SinkKind::Reading) expected.append("read: SumY=108 count=9 Y1=4");
        expected.append("log: sums H");
        if (kind == SinkKind::Reading) expected.append("read: SumY=108 count=9 Y1=4");
        expected.append({"removed", "events processed"});
        EXPECT_EQ(Joined(timeline.Events()), Joined(expected));
    }
}

// A sink that fails at the first message, before the loop has turned: nothing
// is thrown into the host's write; the text and the line after it go to the
// debug log, once.
TEST(IdleLoopMessages, AFailingSinkThrowsNothingIntoTheWrite)
{
    FreshApplication program;
    PointsHost h;
    const auto sink = std::make_shared<ThrowingSink>(1);
    const InstalledSink installed(sink);
    for (const Ref<cNode>& point : h.points) EXPECT_NO_THROW(point->YValue = 101.0);
    EXPECT_EQ(Joined(sink->given), Joined({"box H"}));
    EXPECT_EQ(Joined(sink->debugLog), Joined({"box H", "sums H"}));
    QApplication::processEvents();
    EXPECT_EQ(Joined(sink->given), Joined({"box H"}));
    EXPECT_EQ(Joined(sink->debugLog), Joined({"box H", "sums H"}));
}

// What the host does with its loop before the writes, and where the writes'
// texts then go: where the work ends while the loop has not turned since the
// application object was made or since its loop returned; to the loop (shown
// at the next processEvents) once it has turned.
TEST(IdleLoopMessages, TheLoopsFirstTurnHandsTextsToItAgain)
{
    struct Case {
        const char* name;
        std::function<void()> turn;
        bool inPlace;
    };
    const auto runAndQuit = [] {
        QTimer::singleShot(0, qApp, [] { QCoreApplication::quit(); });
        QApplication::exec();
    };
    const Case cases[] = {
        {"nothing", [] {}, true},
        {"processEvents", [] { QApplication::processEvents(); }, false},
        {"QTest::qWait", [] { QTest::qWait(1); }, false},
        {"a QEventLoop turned and quit",
         [] {
             QEventLoop loop;
             QTimer::singleShot(0, &loop, &QEventLoop::quit);
             loop.exec();
         },
         false},
        {"the application's loop run and returned", runAndQuit, true},
        {"the application's loop returned, then processEvents",
         [&] {
             runAndQuit();
             QApplication::processEvents();
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshApplication program;
        PointsHost h;
        Timeline timeline;
        const ScopedTimelineSink sink(SinkKind::Recording, timeline, nullptr, nullptr);
        c.turn();
        timeline.Add("turned");
        h.WritePoints(timeline);
        QApplication::processEvents();
        timeline.Add("events processed");
        const QStringList expected =
            c.inPlace ? QStringList{"turned", "wrote 1", "wrote 2", "wrote 3", "wrote 4", "show: box H", "log: sums H",
                                    "wrote 5", "events processed"}
                      : QStringList{"turned", "wrote 1", "wrote 2", "wrote 3", "wrote 4", "wrote 5", "show: box H",
                                    "log: sums H", "events processed"};
        EXPECT_EQ(Joined(timeline.Events()), Joined(expected));
    }
}

// The default sink, before the loop has turned: the writes' message is its
// modal box, shown where the work ends (the box turns the loop), its line goes
// to Qt's log; from then on the loop turns, and a later work's box waits for
// it.
TEST(IdleLoopMessages, TheDefaultSinksBoxTurnsTheLoop)
{
    FreshApplication program;
    PointsHost h;
    PointsHost later;
    const BoxAnswerer boxes;
    for (const Ref<cNode>& point : h.points) point->YValue = 101.0;
    EXPECT_EQ(boxes.texts, QStringList{"box H"});
    for (const Ref<cNode>& point : later.points) point->YValue = 101.0;
    EXPECT_EQ(boxes.texts, QStringList{"box H"}) << "waits for the loop";
    QApplication::processEvents();
    EXPECT_EQ(boxes.texts, QStringList({"box H", "box H"}));
}

// A canvas whose paint raises a message and a debug-log line.
class RaisingPaintCanvas : public Canvas {
public:
    explicit RaisingPaintCanvas(Timeline& timeline) : timeline_(timeline) {}
    void Event_Paint(::Graphics&) override
    {
        timeline_.Add("painting");
        MsgBox("Error. nilObjectException");
        DebugLog("Exception in Paint");
    }

private:
    Timeline& timeline_;
};

// A paint before the loop has turned (the host asks for a fresh picture and
// renders the widget into an image): its texts reach the sink as the paint
// ends, before the render returns; a paint once the loop has turned leaves
// them for the loop.
TEST(IdleLoopMessages, APaintsTextsBeforeTheLoopFirstTurnsReachTheSinkAsThePaintEnds)
{
    FreshApplication program;
    Timeline timeline;
    const ScopedTimelineSink sink(SinkKind::Reading, timeline, nullptr, [&] { timeline.Add("read"); });
    RaisingPaintCanvas canvas(timeline);
    canvas.SetSize(300, 200);
    canvas.Open();
    QImage picture(300, 200, QImage::Format_ARGB32);
    canvas.Refresh();
    canvas.Widget()->render(&picture);
    timeline.Add("rendered");
    QApplication::processEvents();
    timeline.Add("events processed");
    canvas.Refresh();
    canvas.Widget()->render(&picture);
    timeline.Add("rendered");
    QApplication::processEvents();
    timeline.Add("events processed");
    const QStringList texts{"show: Error. nilObjectException", "read", "log: Exception in Paint", "read"};
    EXPECT_EQ(Joined(timeline.Events()),
              Joined(QStringList{"painting"} + texts + QStringList{"rendered", "events processed", "painting", "rendered"} +
                     texts + QStringList{"events processed"}));
}

}  // namespace
