// The chart's events hold their host's handlers as every handler store does
// (support/HandlerProbes.h): a raise runs the attached handler itself, never a
// copy, so a counting handler reads 1, 2, 3 and a copy-counting one is never
// copied; a handler may detach, replace or re-attach its own event, or clear
// every event of the chart, while it runs: it finishes on its own state
// (AddressSanitizer watches the read) and the handler attached when it returns
// serves the next raise. Each event is raised the way a person or the host raises
// it. A handler that wants the chart gone posts the deletion to the event loop.
#include "ChartTestSupport.h"

#include "support/HandlerProbes.h"

#include "chart/curves/cCurve.h"
#include "chart/objects/cNode.h"
#include "chart/text/cAxis.h"
#include "chart/text/cLegend.h"
#include "chart/text/cText.h"

#include "platform/Graphics.h"
#include "platform/Picture.h"

#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace event_handler_tests {

namespace {

class EventHandlerTest : public TwoPointChartFixture {
protected:
    // Every event but Open (raised once, by the opening), as the host and a
    // person raise it.
    std::vector<StoreCase> Events()
    {
        return {
            Store("Resized", [this]() -> auto& { return chart->Resized; }, [this] { chart->ChartResized(); }),
            Store("UpdateMajorTickFormatSpec", [this]() -> auto& { return chart->UpdateMajorTickFormatSpec; },
                  [this] { chart->ChartResized(); }),
            Store("Paint", [this]() -> auto& { return chart->Paint; },
                  [this] {
                      chart->Refresh();
                      QApplication::processEvents();
                  }),
            Store("MouseMove", [this]() -> auto& { return chart->MouseMove; },
                  [this] {
                      Hover(200, 150);
                      Hover(210, 150);
                  }),
            Store("MouseDown", [this]() -> auto& { return chart->MouseDown; },
                  [this] {
                      env->AdvanceTicks(1000);
                      Press(120, 100);
                      Release(120, 100);
                  }),
            Store("MouseOverNode", [this]() -> auto& { return chart->MouseOverNode; },
                  [this] {
                      Hover(5, 5);
                      Hover(node->Left, node->Top);
                  }),
            Store("DoubleClick", [this]() -> auto& { return chart->DoubleClick; }, [this] { DoubleClickAt(300, 80); }),
            Store("NodeDoubleClick", [this]() -> auto& { return chart->NodeDoubleClick; },
                  [this] { DoubleClickAt(node->Left, node->Top); }),
            Store("DoubleClickAXISlabel", [this]() -> auto& { return chart->DoubleClickAXISlabel; },
                  [this] {
                      const cText& label = *chart->Xaxis->AXISLabelText;
                      DoubleClickAt(label.Left + label.Width / 2, label.Top + label.Height / 2);
                  }),
            Store("DrawLegend", [this]() -> auto& { return chart->DrawLegend; },
                  [this] {
                      const Ref<Picture> p = NewPicture(50, 50, 32);
                      chart->FIreLegendDrawEvent(*p->Graphics(), chart->Legend);
                  }),
        };
    }
};

TEST_F(EventHandlerTest, AHandlerKeepsItsStateFromRaiseToRaise)
{
    for (const StoreCase& event : Events()) CheckAHandlerKeepsItsState(event);
    EXPECT_TRUE(TestMessages().messages.isEmpty()) << TestMessages().messages.join("|").toStdString();
}

TEST_F(EventHandlerTest, ARaiseCopiesNoHandler)
{
    for (const StoreCase& event : Events()) CheckARaiseCopiesNoHandler(event);
}

TEST_F(EventHandlerTest, AHandlerMayChangeItsOwnEventOrEveryEventWhileItRuns)
{
    std::vector<StoreCase> events = Events();
    // Open, never raised here, is cleared with the others.
    events.push_back(Store("Open", [this]() -> auto& { return chart->Open; }, [] {}));
    for (std::size_t i = 0; i + 1 < events.size(); ++i) CheckAHandlerMayChangeItsStore(events[i], events);
    EXPECT_TRUE(TestMessages().messages.isEmpty()) << TestMessages().messages.join("|").toStdString();
}

// A handler must not delete the chart that raised it; posted to the event loop,
// the deletion runs once the chart is done with the event.
class PostedDeletionTest : public EventHandlerTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(PostedDeletionTest, AHandlerPostsTheDeletionOfItsChartToTheEventLoop)
{
    const std::vector<StoreCase> events = Events();
    const auto event = std::find_if(events.begin(), events.end(), [](const StoreCase& e) { return e.name == GetParam(); });
    ASSERT_NE(event, events.end());
    const QPointer<QWidget> shown = widget();
    int raised = 0;
    event->attachAction([this, &raised] {
        if (++raised == 1) QTimer::singleShot(0, [this] { chart.reset(); });
    });
    event->raise();
    ASSERT_GE(raised, 1) << "the event was not raised";
    QTest::qWait(10);
    EXPECT_EQ(chart, nullptr);
    EXPECT_TRUE(shown.isNull());
}

INSTANTIATE_TEST_SUITE_P(Events, PostedDeletionTest, ::testing::Values("Resized", "Paint", "MouseMove"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// Open is raised once, when the chart opens.
TEST(EventHandlerOpenTest, TheOpenHandlerIsNotCopiedAndMayChangeItselfWhileTheChartOpens)
{
    {
        cOrvex fresh;
        ProbeLog log;
        fresh.Open = CopyCountingHandler<void>(&log);
        log.copies = 0;
        fresh.SetSize(300, 200);
        fresh.OpenControl();
        EXPECT_EQ(log.runs, 1);
        EXPECT_EQ(log.copies, 0);
    }
    for (const Turn turn : {Turn::Detach, Turn::Replace, Turn::Reattach}) {
        SCOPED_TRACE(NameOf(turn));
        cOrvex fresh;
        HandlerRuns runs;
        AttachSelfChanging<void>(fresh.Open, turn, runs);
        fresh.SetSize(300, 200);
        fresh.OpenControl();
        EXPECT_TRUE(RunsAsExpected(turn, runs, 0));
        EXPECT_EQ(static_cast<bool>(fresh.Open), turn != Turn::Detach);
        EXPECT_EQ(fresh.NumberOfAxes(), 5);
    }
}

}  // namespace

}  // namespace event_handler_tests
