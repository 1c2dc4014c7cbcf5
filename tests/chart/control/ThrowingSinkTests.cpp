// A message sink that throws, met by the chart's commands that hold their
// messages (a layout, a recomputation of the statistics, a rendering) and by a
// paint that Qt asks for: the exception reaches the caller of the command, the
// held texts are shown or left in the debug log, and the program goes on.
#include "chart/control/cOrvex.h"

#include "chart/curves/cCurve.h"
#include "chart/objects/cNode.h"

#include "support/FakeEnvironment.h"
#include "support/FakeScreens.h"
#include "support/RecordingSink.h"
#include "support/ThrowingSink.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <functional>
#include <memory>

namespace throwing_sink_tests {

namespace {

struct HostFailure {};

// An opened chart whose one curve holds a nil point: every pass over the curve
// (a mapping, a statistic, a drawing) meets it and reports it.
class ChartWithNilPoint {
public:
    ChartWithNilPoint()
    {
        chart.SetSize(400, 300);
        static_cast<Canvas&>(chart).Open();
        for (Double x = 1.0; x <= 4.0; x += 1.0) chart.AddNode("a", x, x * x);
        chart.GetCurve("a")->Node(2) = nullptr;
    }

    ScopedFakeEnvironment env;
    ScopedFakeScreens screens{{ScreenInfo(0, 0, 1024, 768, 0, 0, 1024, 768, 32)}};
    cOrvex chart;
};

struct CommandCase {
    const char* name;
    std::function<void(cOrvex&)> command;
};

const CommandCase kCommands[] = {
    {"ChartResized", [](cOrvex& c) { c.ChartResized(); }},
    {"CalculateAllStats", [](cOrvex& c) { c.GetCurve("a")->CalculateAllStats(); }},
    {"DrawGraph", [](cOrvex& c) { c.DrawGraph(); }},
};

// The sink fails on the first text: its exception leaves the command, and every
// text the command held (those a recording sink is shown, in the same order) is
// in the debug log, the one that failed included.
TEST(ThrowingSinkChart, TheSinksExceptionReachesTheCallerAndTheHeldTextsAreLogged)
{
    for (const CommandCase& c : kCommands) {
        SCOPED_TRACE(c.name);
        QStringList shown;
        {
            ChartWithNilPoint recorded;
            TestMessages().messages.clear();
            c.command(recorded.chart);
            shown = TestMessages().messages;
        }
        ASSERT_FALSE(shown.isEmpty()) << "the nil point is reported";

        ChartWithNilPoint failing;
        const auto sink = std::make_shared<ThrowingSink>(1);
        const InstalledSink installed(sink);
        EXPECT_THROW(c.command(failing.chart), SinkFailure);
        EXPECT_EQ(sink->given, QStringList{shown.first()}) << "the sink is not asked again once it failed";
        EXPECT_EQ(sink->debugLog, shown);

        // The chart goes on: the next command shows its texts again.
        sink->debugLog.clear();
        c.command(failing.chart);
        EXPECT_EQ(sink->shown, shown);
        EXPECT_TRUE(sink->debugLog.isEmpty());
    }
}

// A command that ends by another exception (here the host's Resized handler
// throws) while it holds texts: that exception reaches the caller. A working sink
// is shown the held texts as before; a failing one leaves them in the debug log.
TEST(ThrowingSinkChart, ACommandEndedByAnotherExceptionStillAccountsForItsTexts)
{
    QStringList shown;
    {
        ChartWithNilPoint recorded;
        recorded.chart.Resized = [] { throw HostFailure(); };
        TestMessages().messages.clear();
        EXPECT_THROW(recorded.chart.ChartResized(), HostFailure);
        shown = TestMessages().messages;
    }
    ASSERT_FALSE(shown.isEmpty());

    ChartWithNilPoint failing;
    failing.chart.Resized = [] { throw HostFailure(); };
    const auto sink = std::make_shared<ThrowingSink>(ThrowingSink::kEveryText);
    const InstalledSink installed(sink);
    EXPECT_THROW(failing.chart.ChartResized(), HostFailure);
    EXPECT_EQ(sink->given, QStringList{shown.first()});
    EXPECT_EQ(sink->debugLog, shown);
}

// A paint that Qt asks for (the widget shown and repainted) with a sink that
// fails on every text: the paint's texts, shown from the event loop after the
// paint, are in the debug log; nothing is thrown into the paint, and the
// program goes on.
TEST(ThrowingSinkChart, APaintAskedForByQtWithAFailingSinkEndsNothing)
{
    ChartWithNilPoint failing;
    QWidget* widget = failing.chart.Widget();
    widget->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(widget));
    QApplication::processEvents();

    const auto sink = std::make_shared<ThrowingSink>(ThrowingSink::kEveryText);
    const InstalledSink installed(sink);
    failing.chart.Refresh();
    widget->repaint();
    QApplication::processEvents();

    ASSERT_FALSE(sink->given.isEmpty()) << "the paint met the nil point";
    EXPECT_TRUE(sink->shown.isEmpty());
    EXPECT_EQ(sink->debugLog.first(), sink->given.first());
    EXPECT_FALSE(sink->debugLog.contains("Unhandled exception: SinkFailure")) << sink->debugLog.join("|").toStdString();
    // Every text the sink was given left a trace.
    for (const String& text : sink->given) EXPECT_TRUE(sink->Traced(text)) << text.toStdString();
}

}  // namespace

}  // namespace throwing_sink_tests
