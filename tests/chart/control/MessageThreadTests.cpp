// Messages raised where the chart's own rules reach their edges: on a thread
// other than the application's, and while an exception unwinds the stack.
#include "ChartTestSupport.h"
#include "MessageTestSinks.h"
#include "TimelineSinks.h"

#include "chart/curves/cCurve.h"
#include "chart/objects/cNode.h"
#include "chart/text/cAxis.h"

#include "platform/Messages.h"

#include "support/ThrowingSink.h"

#include <QEventLoop>
#include <QTimer>

#include <cstdlib>
#include <memory>
#include <thread>

namespace message_thread_tests {

namespace {

const QStringList kLayoutTexts{"Error. Exception in cCurve::CalcMaxMinValues",
                               "Error. Exception in cAxis::SyncWithCurve",
                               "An exception has occurred in the Orvex::DrawCartesian"};
const QStringList kDrawTexts{"An exception has occurred in the Orvex::DrawCartesian"};

// The program's first batch is opened on a worker thread (a std::thread): its
// texts are handed to the application's thread and shown there from the event
// loop, never on the worker; then the application's thread works as documented:
// a paint's texts after the paint, a layout's after the layout, and a call made
// from a nested loop in a handler of another chart's call shows its texts when
// it has finished. Returns whether all of that held.
bool WorkerFirstThenTheApplicationsThread()
{
    const ScopedFakeEnvironment env;
    const ScopedFakeScreens screens{{ScreenInfo(0, 0, 1024, 768, 0, 0, 1024, 768, 32)}};
    RecordingSink& sink = TestMessages();
    bool ok = true;
    const auto check = [&](bool held, const char* what) {
        if (!held) std::fprintf(stderr, "failed: %s (shown: %s | logged: %s)\n", what,
                                qPrintable(sink.messages.join("|")), qPrintable(sink.debugLog.join("|")));
        ok = ok && held;
    };

    std::thread worker([] {
        const MessageBatch call;
        MsgBox("Text from a worker");
        DebugLog("Line from a worker");
        MsgBox("Text from a worker");
    });
    worker.join();
    check(sink.messages.isEmpty() && sink.debugLog.isEmpty(), "nothing reaches the sink on the worker");
    QApplication::processEvents();
    check(sink.messages == QStringList{"Text from a worker"}, "the worker's text, once, on the application's thread");
    check(sink.debugLog == QStringList{"Line from a worker"}, "the worker's debug-log line");

    {
        cOrvex chart;
        chart.SetSize(400, 300);
        static_cast<Canvas&>(chart).Open();
        chart.AddNode("A", 1.0, 1.0);
        chart.AddNode("A", 2.0, 2.0);
        chart.GetCurve("A")->Node(1) = nullptr;
        chart.Widget()->show();
        (void)QTest::qWaitForWindowExposed(chart.Widget());
        QApplication::processEvents();

        sink.messages.clear();
        chart.Refresh();
        chart.Widget()->repaint();
        check(sink.messages.isEmpty(), "nothing shown inside the paint");
        QApplication::processEvents();
        check(sink.messages == kDrawTexts, "the paint's texts after it");

        sink.messages.clear();
        chart.ChartResized();
        check(sink.messages == kLayoutTexts, "the layout's texts after it");

        sink.messages.clear();
        cOrvex other;
        other.SetSize(300, 200);
        static_cast<Canvas&>(other).Open();
        QStringList byTheInnerCallsEnd;
        other.Resized = [&] {
            QEventLoop loop;
            QTimer::singleShot(0, &loop, [&] {
                chart.ChartResized();
                byTheInnerCallsEnd = sink.messages;
                loop.quit();
            });
            loop.exec();
        };
        other.ChartResized();
        check(byTheInnerCallsEnd == kLayoutTexts, "the nested loop's call shows its texts when it has finished");
        check(sink.messages == kLayoutTexts, "each once");
    }
    QApplication::processEvents();
    return ok;
}

TEST(MessagesOnAnotherThread, TheFirstBatchOnAWorkerThreadChangesNothingOnTheApplicationsThread)
{
    // In a process of its own, so that the worker's batch is the program's first.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::_Exit(WorkerFirstThenTheApplicationsThread() ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

// A batch or a text on a worker while the application's thread holds texts of
// its own: the worker's go to the application's thread, after what it holds.
TEST(MessagesOnAnotherThread, AWorkersTextsWaitForTheApplicationsThreadsCall)
{
    RecordingSink& sink = TestMessages();
    {
        const MessageBatch call;
        MsgBox("Text of the call");
        std::thread worker([] {
            MsgBox("Text from a worker");
            const MessageBatch batch;
            MsgBox("Held on a worker");
        });
        worker.join();
        EXPECT_TRUE(sink.messages.isEmpty());
    }
    EXPECT_EQ(Joined(sink.messages), "Text of the call");
    QApplication::processEvents();
    EXPECT_EQ(Joined(sink.messages), "Text of the call | Text from a worker | Held on a worker");
}

// A host object of a worker thread's own that raises texts as it is destroyed.
// Made before the thread's first batch, it is destroyed after the thread's own
// message state (thread_local objects go in the reverse order of their making).
struct RaisesAtTheThreadsEnd {
    RaisesAtTheThreadsEnd() = default;
    RaisesAtTheThreadsEnd(const RaisesAtTheThreadsEnd&) = delete;
    RaisesAtTheThreadsEnd& operator=(const RaisesAtTheThreadsEnd&) = delete;
    ~RaisesAtTheThreadsEnd()
    {
        MsgBox("Text at the thread's end");
        DebugLog("Line at the thread's end");
        MsgBox("Text at the thread's end");
        const MessageBatch batch;
        MsgBox("Held at the thread's end");
        MsgBox("Text at the thread's end");
        DebugLog("Line at the thread's end");
    }
};

// The texts of a host's thread_local destructors follow the thread rule to the
// thread's end: none reaches the sink on the worker; they are handed to the
// application's thread, held and de-duplicated with what the worker raised
// before, and shown from its loop, where a sink may delete a chart or read
// through references the host keeps.
TEST(MessagesOnAnotherThread, TextsOfAHostsThreadLocalDestructorsAreHandedToTheApplicationsThread)
{
    for (const SinkKind kind : kSinkKinds) {
        SCOPED_TRACE(SinkName(kind));
        auto* chart = new cOrvex;
        chart->AddNode("A", 1.0, 2.0);
        const Ref<cNode> kept = chart->GetNode("A", 1);
        bool deleted = false;
        Timeline timeline;
        {
            const ScopedTimelineSink sink(
                kind, timeline,
                [&] {
                    // (Only where the chart lives: the worker deletes nothing.)
                    if (QThread::currentThread() != QApplication::instance()->thread()) return;
                    delete chart;
                    deleted = true;
                },
                [&] { timeline.Add(QString("read: Y=%1").arg(Double(kept->YValue))); });
            std::thread worker([] {
                static thread_local RaisesAtTheThreadsEnd host;
                const MessageBatch first;
                MsgBox("Text from a worker");
                MsgBox("Text at the thread's end");
            });
            worker.join();
            timeline.Add("joined");
            QApplication::processEvents();
            timeline.Add("events processed");
        }
        QStringList expected{"joined"};
        for (const char* text : {"show: Text from a worker", "show: Text at the thread's end",
                                 "log: Line at the thread's end", "show: Held at the thread's end"}) {
            expected.append(text);
            if (kind == SinkKind::Reading) expected.append("read: Y=2");
        }
        expected.append("events processed");
        EXPECT_EQ(Joined(timeline.Events()), Joined(expected));
        EXPECT_EQ(deleted, kind == SinkKind::Deleting);
        if (!deleted) delete chart;
    }
}

struct HostFailure {};

// A lookup over a nil entry made from a host's destructor while an exception
// unwinds, with a sink that throws: nothing ends the program; the text the sink
// failed to show goes to the debug log and the host's exception goes on.
TEST(TextsWhileAnExceptionUnwinds, ALookupInADestructorWritesTheDebugLog)
{
    struct Lookup {
        const char* name;
        std::function<void(cOrvex&)> makeNil;
        std::function<void(cOrvex&)> lookup;
    };
    const Lookup lookups[] = {
        {"GetAxisIndexFromAxisName over a nil axis", [](cOrvex& c) { c.Axis(3) = nullptr; },
         [](cOrvex& c) { (void)c.GetAxisIndexFromAxisName("NoSuchAxis"); }},
        {"GetCurve over a nil curve", [](cOrvex& c) { c.Curve(1) = nullptr; },
         [](cOrvex& c) { (void)c.GetCurve("NoSuchCurve"); }},
    };
    for (const Lookup& k : lookups) {
        SCOPED_TRACE(k.name);
        cOrvex chart;
        chart.SetSize(400, 300);
        static_cast<Canvas&>(chart).Open();
        chart.AddNode("A", 1.0, 1.0);
        k.makeNil(chart);

        // The text the lookup shows when nothing unwinds.
        TestMessages().messages.clear();
        k.lookup(chart);
        const QStringList texts = TestMessages().messages;
        ASSERT_EQ(texts.size(), 1);

        const auto sink = std::make_shared<ThrowingSink>(ThrowingSink::kEveryText);
        const InstalledSink installed(sink);
        struct LooksUpWhenDestroyed {
            const Lookup& k;
            cOrvex& chart;
            ~LooksUpWhenDestroyed() { k.lookup(chart); }
        };
        const auto unwind = [&] {
            const LooksUpWhenDestroyed host{k, chart};
            throw HostFailure();
        };
        EXPECT_THROW(unwind(), HostFailure);
        EXPECT_EQ(Joined(sink->given), Joined(texts));
        EXPECT_EQ(Joined(sink->debugLog), Joined(texts));

        // Nothing unwinding: the sink's exception reaches the lookup's caller.
        sink->debugLog.clear();
        EXPECT_THROW(k.lookup(chart), SinkFailure);
        EXPECT_EQ(Joined(sink->debugLog), Joined(texts));
    }
}

}  // namespace

}  // namespace message_thread_tests
