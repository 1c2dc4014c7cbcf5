// The drawing members a host may call itself (an element's goDraw, the
// legend's drawing, an axis's drawing) hold what their parts report until they
// have finished with the chart: a curve's drawing that works owed statistics
// out, a legend row that clones a curve's last point, an axis that reports a
// bad placement. Each runs with a recording sink, a sink that deletes the
// chart at its first text, a sink that reads the chart and a throwing sink,
// and the timeline is compared whole. And once the application's loop has
// returned for good, the texts of work outside a call reach the sink where the
// work ends, not a loop that will not turn again.
#include "TimelineSinks.h"

#include "chart/control/cOrvex.h"
#include "chart/curves/cCurve.h"
#include "chart/objects/cNode.h"
#include "chart/text/cAxis.h"
#include "chart/text/cCurveSeparator.h"
#include "chart/text/cLegend.h"
#include "chart/text/cText.h"

#include "platform/Graphics.h"
#include "platform/Messages.h"
#include "platform/Picture.h"

#include "support/HostChart.h"
#include "support/HostStepRun.h"
#include "support/ThrowingSink.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include <functional>
#include <memory>
#include <utility>

namespace held_drawing_tests {

namespace {

// What the reading sink reads: the first curve's sum as it stands (a read
// that works nothing out) and its count of points.
QString Read(const HostChart& h)
{
    return QString("SumY=%1 count=%2")
        .arg(h.curves.front()->SumY.Stored())
        .arg(std::as_const(h.curves.front()->Node).Count());
}

// One row: the chart's curves, the host's step, and the texts it shows (in
// order) once the step has returned.
struct Row {
    const char* name;
    std::initializer_list<const char*> curves;
    std::function<void(HostChart&)> step;
    QStringList texts;
};

const Row kRows[] = {
    {"a curve's goDraw, its statistics owed", {"H"},
     [](HostChart& h) { h.curves.front()->goDraw(h.Surface()); }, {"show: box H", "log: sums H"}},
    {"a curve's Event_Draw, its statistics owed", {"H"},
     [](HostChart& h) { h.curves.front()->Event_Draw(h.Surface()); }, {"show: box H", "log: sums H"}},
    {"a separator's goDraw between two curves owing statistics", {"H", "K"},
     [](HostChart& h) {
         cCurveSeparator* separator =
             h.chart->AddCurveSeparator(h.chart->GetCurve("H"), h.chart->GetCurve("K")).Raw();
         separator->goDraw(h.Surface());
     },
     {"show: box H", "log: sums H", "show: box K", "log: sums K"}},
    {"the title's goDraw", {"H"},
     [](HostChart& h) {
         cText* title = h.chart->title.Raw();
         title->Visible = true;
         title->goDraw(h.Surface());
     },
     {}},
    {"an axis's goDraw, its placement unknown", {"H"},
     [](HostChart& h) {
         cAxis* axis = h.chart->Xaxis.Raw();
         axis->AXISTextPlacement = "middle";
         axis->goDraw(h.Surface());
     },
     {"show: Unknown AXIS TextPlacement style"}},
    {"an axis's Event_Draw, its placement unknown", {"H"},
     [](HostChart& h) {
         cAxis* axis = h.chart->Xaxis.Raw();
         axis->AXISTextPlacement = "middle";
         axis->Event_Draw(h.Surface());
     },
     {"show: Unknown AXIS TextPlacement style"}},
    {"the legend's Event_TextDraw, two curves owing statistics", {"H", "K"},
     [](HostChart& h) { h.chart->Legend.Raw()->Event_TextDraw(h.Surface()); },
     {"show: box H", "log: sums H", "show: box K", "log: sums K"}},
    {"the legend's goDraw, two curves owing statistics", {"H", "K"},
     [](HostChart& h) {
         cLegend* legend = h.chart->Legend.Raw();
         legend->Visible = true;
         legend->goDraw(h.Surface());
     },
     {"show: box H", "log: sums H", "show: box K", "log: sums K"}},
};

// Each row with each sink of the timeline: the texts come after the step has
// returned (the step's "returned" is written after them: they reach the sink
// as the member the host called ends), each once, in order, and the deleting
// sink's deletion leaves nothing for the member to touch.
TEST(HeldDrawing, WhatTheDrawingReportsReachesTheSinkOnceTheMemberHasFinished)
{
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.name);
        for (const SinkKind kind : kSinkKinds) {
            SCOPED_TRACE(SinkName(kind));
            HostChart h(row.curves);
            const HostStepTimeline run = RunHostStep(h, kind, {.step = row.step, .read = Read});
            EXPECT_EQ(run.removed, kind == SinkKind::Deleting && !row.texts.isEmpty());
            QStringList expected;
            for (const QString& text : row.texts) {
                expected.append(text);
                if (kind == SinkKind::Reading) expected.append("read: " + Read(h));
            }
            expected.append({"returned", "events processed"});
            EXPECT_EQ(Joined(run.events), Joined(expected));
        }
    }
}

// A sink that fails at the first message: its exception reaches the host's
// call of the member once the member has finished; that text and every one
// after it go to the debug log, and the chart is whole.
TEST(HeldDrawing, AThrowingSinksExceptionReachesTheHostAfterTheMember)
{
    for (const Row& row : kRows) {
        if (row.texts.isEmpty()) continue;
        SCOPED_TRACE(row.name);
        HostChart h(row.curves);
        const auto sink = std::make_shared<ThrowingSink>(1);
        const InstalledSink installed(sink);
        EXPECT_THROW(row.step(h), SinkFailure);
        const QStringList logged = GivenTexts(row.texts);
        EXPECT_EQ(Joined(sink->given), Joined({logged.front()}));
        EXPECT_EQ(Joined(sink->debugLog), Joined(logged));
        EXPECT_EQ(std::as_const(h.curves.front()->Node).Count(), 10);
    }
}

// Runs the application's own loop until it returns.
void RunAndQuitTheLoop()
{
    QTimer::singleShot(0, qApp, [] { QCoreApplication::quit(); });
    QApplication::exec();
}

// Once the application's loop has returned (the host's `return app.exec()`
// done, its application object kept), five writes of points whose curve owes
// its statistics: the work's texts reach the sink where the write's work ends,
// with each sink (the reading one sees the statistics worked out), and none
// is left for a loop. A loop that turns again (the host's processEvents)
// takes the work's texts again.
TEST(HeldDrawing, AfterTheApplicationsLoopHasReturnedWorksTextsReachTheSinkWhereTheWorkEnds)
{
    for (const SinkKind kind : kSinkKinds) {
        SCOPED_TRACE(SinkName(kind));
        HostChart h({"H"});
        std::vector<Ref<cNode>> points;
        for (Integer k = 1; k <= 5; ++k) points.push_back(std::as_const(h.curves.front()->Node)(k));
        Timeline timeline;
        {
            const ScopedTimelineSink sink(
                kind, timeline, [&] { h.Delete(); }, [&] { timeline.Add("read: " + Read(h)); });
            RunAndQuitTheLoop();
            for (std::size_t k = 0; k < points.size(); ++k) {
                points[k]->YValue = 101.0;
                timeline.Add(QString("wrote %1").arg(k + 1));
            }
            QApplication::processEvents();
            timeline.Add("events processed");
        }
        // (The first write finds element 4 replaced and works the statistics
        // out; the sink then sees the point written.)
        QStringList expected{"show: box H"};
        if (kind == SinkKind::Reading) expected.append("read: SumY=108 count=10");
        expected.append("log: sums H");
        if (kind == SinkKind::Reading) expected.append("read: SumY=108 count=10");
        expected.append({"wrote 1", "wrote 2", "wrote 3", "wrote 4", "wrote 5", "events processed"});
        EXPECT_EQ(Joined(timeline.Events()), Joined(expected));
    }
    // A sink that fails at the first message: nothing is thrown into the
    // host's write; the text and the line after it go to the debug log.
    {
        HostChart h({"H"});
        std::vector<Ref<cNode>> points;
        for (Integer k = 1; k <= 5; ++k) points.push_back(std::as_const(h.curves.front()->Node)(k));
        const auto sink = std::make_shared<ThrowingSink>(1);
        const InstalledSink installed(sink);
        RunAndQuitTheLoop();
        for (const Ref<cNode>& point : points) EXPECT_NO_THROW(point->YValue = 101.0);
        EXPECT_EQ(Joined(sink->given), Joined({"box H"}));
        EXPECT_EQ(Joined(sink->debugLog), Joined({"box H", "sums H"}));
        QApplication::processEvents();
        EXPECT_EQ(Joined(sink->debugLog), Joined({"box H", "sums H"}));
    }
    // The loop turned again: the work's texts wait for it once more.
    HostChart h({"H"});
    const Ref<cNode> point = std::as_const(h.curves.front()->Node)(1);
    Timeline timeline;
    {
        const ScopedTimelineSink sink(SinkKind::Recording, timeline, nullptr, nullptr);
        point->YValue = 101.0;
        timeline.Add("wrote");
        QApplication::processEvents();
        timeline.Add("events processed");
    }
    EXPECT_EQ(Joined(timeline.Events()), Joined({"wrote", "show: box H", "log: sums H", "events processed"}));
}

}  // namespace

}  // namespace held_drawing_tests
