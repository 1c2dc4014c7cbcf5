// Texts of a chart call made once the application is quitting: after quit() or
// exit() and before the application's loop has returned, in that loop or in a
// nested one. Qt ends every loop begun then at once, so the default sink's box
// could not be seen there: its texts are shown when a box can be (as the
// application is about to quit), as a paint's are. A sink of the host's that
// needs no loop is given them when the call has finished, as at any time.
#include "MessageTestSinks.h"
#include "TimelineSinks.h"

#include "chart/control/cOrvex.h"
#include "chart/curves/cCurve.h"
#include "chart/objects/cNode.h"

#include "support/FakeEnvironment.h"
#include "support/FakeScreens.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <functional>

namespace quitting_message_tests {

namespace {

const QStringList kLayoutTexts{"Error. Exception in cCurve::CalcMaxMinValues",
                               "Error. Exception in cAxis::SyncWithCurve",
                               "An exception has occurred in the Orvex::DrawCartesian"};

// How the application's loop is ended before the chart call: status is what
// QApplication::exec answers.
struct Ending {
    const char* name;
    // Ends the loop, then makes `call` (in a nested loop for the last).
    std::function<void(const std::function<void()>& call)> run;
    int status;
};

const Ending kEndings[] = {
    {"quit()",
     [](const std::function<void()>& call) {
         QCoreApplication::quit();
         call();
     },
     0},
    {"exit(3)",
     [](const std::function<void()>& call) {
         QCoreApplication::exit(3);
         call();
     },
     3},
    {"quit() in a nested loop, the call made there",
     [](const std::function<void()>& call) {
         QEventLoop loop;
         QTimer::singleShot(0, &loop, [&] {
             QCoreApplication::quit();
             call();
         });
         loop.exec();
     },
     0},
};

// An opened, shown chart on the heap (for a sink to delete) whose curve "A"
// holds two points, the first nil: a layout holds kLayoutTexts. Curve "B" holds
// a point the host keeps a reference to.
struct NilPointChart {
    NilPointChart()
    {
        chart->SetSize(400, 300);
        static_cast<Canvas&>(*chart).Open();
        chart->AddNode("A", 1.0, 1.0);
        chart->AddNode("A", 2.0, 2.0);
        chart->GetCurve("A")->Node(1) = nullptr;
        chart->AddNode("B", 1.0, 4.0);
        kept = chart->GetNode("B", 1);
        chart->Widget()->show();
        (void)QTest::qWaitForWindowExposed(chart->Widget());
        QApplication::processEvents();
    }
    ~NilPointChart()
    {
        if (!deleted) delete chart;
        QApplication::processEvents();
    }
    NilPointChart(const NilPointChart&) = delete;
    NilPointChart& operator=(const NilPointChart&) = delete;

    cOrvex* chart = new cOrvex;
    Ref<cNode> kept;
    bool deleted = false;
};

// The default sink: the layout's boxes were not seen while the application
// quit; they are shown, one at a time, each once, before its loop has returned
// (as it is about to quit), and none opens during the call. A sink of the
// host's is given the texts when the call has finished, as at any time: the
// deleting sink deletes the chart there, the reading sink reads a kept point.
TEST(TextsWhileTheApplicationQuits, AreShownWhereABoxCanBeOrGivenWhenTheCallHasFinished)
{
    const ScopedFakeEnvironment env;
    const ScopedFakeScreens screens{{ScreenInfo(0, 0, 1024, 768, 0, 0, 1024, 768, 32)}};
    for (const Ending& ending : kEndings) {
        SCOPED_TRACE(ending.name);
        {
            SCOPED_TRACE("the default sink");
            NilPointChart c;
            BoxAnswerer boxes;
            int answeredByTheCallsEnd = -1;
            QTimer::singleShot(0, [&] {
                ending.run([&] {
                    c.chart->ChartResized();
                    answeredByTheCallsEnd = boxes.answered;
                });
            });
            EXPECT_EQ(QApplication::exec(), ending.status);
            EXPECT_EQ(answeredByTheCallsEnd, 0);
            EXPECT_EQ(Joined(boxes.texts), Joined(kLayoutTexts));
            EXPECT_EQ(boxes.mostOpen, 1);
            QApplication::processEvents();
            EXPECT_EQ(Joined(boxes.texts), Joined(kLayoutTexts)) << "each once";
        }
        for (const SinkKind kind : kSinkKinds) {
            SCOPED_TRACE(SinkName(kind));
            NilPointChart c;
            Timeline timeline;
            {
                const ScopedTimelineSink sink(
                    kind, timeline,
                    [&] {
                        delete c.chart;
                        c.deleted = true;
                    },
                    [&] { timeline.Add(QString("read: Y=%1").arg(Double(c.kept->YValue))); });
                QTimer::singleShot(0, [&] {
                    ending.run([&] {
                        c.chart->ChartResized();
                        timeline.Add("call ended");
                    });
                });
                EXPECT_EQ(QApplication::exec(), ending.status);
                timeline.Add("loop returned");
            }
            QStringList expected;
            for (const QString& text : kLayoutTexts) {
                expected.append("show: " + text);
                if (kind == SinkKind::Reading) expected.append("read: Y=4");
            }
            expected << "call ended"
                     << "loop returned";
            EXPECT_EQ(Joined(timeline.Events()), Joined(expected));
            EXPECT_EQ(c.deleted, kind == SinkKind::Deleting);
        }
    }
}

}  // namespace

}  // namespace quitting_message_tests
