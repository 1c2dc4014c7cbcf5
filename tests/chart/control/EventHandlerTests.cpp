// A host's handler may detach, replace or re-attach its own event, or clear
// every event of the chart, while it runs: the running handler finishes on its
// own state (AddressSanitizer watches the read), and the handler attached when
// it returns serves the next raise. Each of the chart's events is raised the
// way a person or the host raises it.
#include "ChartTestSupport.h"

#include "support/SelfChangingHandler.h"

#include "chart/curves/cCurve.h"
#include "chart/objects/cNode.h"
#include "chart/text/cAxis.h"
#include "chart/text/cLegend.h"
#include "chart/text/cText.h"

#include "platform/Graphics.h"
#include "platform/Picture.h"

#include <functional>

namespace {

// The result type of an event.
template <class E>
struct ResultOf;
template <class Owner, class Result, class... Args>
struct ResultOf<::Event<Owner, Result(Args...)>> {
    using type = Result;
};

void DetachEveryEvent(cOrvex& c)
{
    c.Open = nullptr;
    c.DoubleClick = nullptr;
    c.Resized = nullptr;
    c.MouseDown = nullptr;
    c.MouseOverNode = nullptr;
    c.NodeDoubleClick = nullptr;
    c.UpdateMajorTickFormatSpec = nullptr;
    c.DoubleClickAXISlabel = nullptr;
    c.Paint = nullptr;
    c.MouseMove = nullptr;
    c.DrawLegend = nullptr;
}

using SelfChangingEventsTest = TwoPointChartFixture;

// One event: how to attach the self-changing handler to it, whether it is
// attached, and how it is raised.
struct EventCase {
    const char* event;
    std::function<void(cOrvex&, Turn, HandlerRuns&, std::function<void()>)> attach;
    std::function<bool(cOrvex&)> attached;
    std::function<void()> raise;
};

template <class Pick>
EventCase Case(const char* event, Pick pick, std::function<void()> raise)
{
    using E = std::remove_reference_t<decltype(pick(std::declval<cOrvex&>()))>;
    return {event,
            [pick](cOrvex& c, Turn turn, HandlerRuns& runs, std::function<void()> alsoRun) {
                AttachSelfChanging<typename ResultOf<E>::type>(pick(c), turn, runs, std::move(alsoRun));
            },
            [pick](cOrvex& c) { return static_cast<bool>(pick(c)); }, std::move(raise)};
}

TEST_F(SelfChangingEventsTest, EachEventKeepsItsRunningHandlerAndServesTheNewOneNext)
{
    const EventCase cases[] = {
        Case("Resized", [](cOrvex& c) -> auto& { return c.Resized; }, [this] { chart->ChartResized(); }),
        Case("UpdateMajorTickFormatSpec", [](cOrvex& c) -> auto& { return c.UpdateMajorTickFormatSpec; },
             [this] { chart->ChartResized(); }),
        Case("Paint", [](cOrvex& c) -> auto& { return c.Paint; },
             [this] {
                 chart->Refresh();
                 QApplication::processEvents();
             }),
        Case("MouseMove", [](cOrvex& c) -> auto& { return c.MouseMove; },
             [this] {
                 Hover(200, 150);
                 Hover(210, 150);
             }),
        Case("MouseDown", [](cOrvex& c) -> auto& { return c.MouseDown; },
             [this] {
                 env->AdvanceTicks(1000);
                 Press(120, 100);
                 Release(120, 100);
             }),
        Case("MouseOverNode", [](cOrvex& c) -> auto& { return c.MouseOverNode; },
             [this] {
                 Hover(5, 5);
                 Hover(node->Left, node->Top);
             }),
        Case("DoubleClick", [](cOrvex& c) -> auto& { return c.DoubleClick; }, [this] { DoubleClickAt(300, 80); }),
        Case("NodeDoubleClick", [](cOrvex& c) -> auto& { return c.NodeDoubleClick; },
             [this] { DoubleClickAt(node->Left, node->Top); }),
        Case("DoubleClickAXISlabel", [](cOrvex& c) -> auto& { return c.DoubleClickAXISlabel; },
             [this] {
                 const cText& label = *chart->Xaxis->AXISLabelText;
                 DoubleClickAt(label.Left + label.Width / 2, label.Top + label.Height / 2);
             }),
        Case("DrawLegend", [](cOrvex& c) -> auto& { return c.DrawLegend; },
             [this] {
                 const Ref<Picture> p = NewPicture(50, 50, 32);
                 chart->FIreLegendDrawEvent(*p->Graphics(), chart->Legend);
             }),
    };
    for (const EventCase& c : cases) {
        for (const Turn turn : {Turn::Detach, Turn::Replace, Turn::Reattach}) {
            SCOPED_TRACE(std::string(c.event) + ": the handler " + NameOf(turn));
            HandlerRuns runs;
            c.attach(*chart, turn, runs, {});
            c.raise();
            ASSERT_GE(runs.first, 1) << "the event was not raised";
            EXPECT_EQ(c.attached(*chart), turn != Turn::Detach);
            c.raise();
            EXPECT_TRUE(RunsAsExpected(turn, runs, 1))
                << runs.first << " " << runs.second << " " << runs.stateRead;
            DetachEveryEvent(*chart);
        }
        // A handler that clears every event of the chart, its own included.
        SCOPED_TRACE(std::string(c.event) + ": the handler clears every event");
        HandlerRuns runs;
        c.attach(*chart, Turn::Replace, runs, [this] { DetachEveryEvent(*chart); });
        c.raise();
        EXPECT_EQ(runs.stateRead, 1);
        EXPECT_FALSE(c.attached(*chart));
    }
    EXPECT_TRUE(TestMessages().messages.isEmpty()) << TestMessages().messages.join("|").toStdString();
}

// Open is raised once, when the chart opens.
TEST(SelfChangingOpenEvent, TheOpenHandlerMayChangeItselfWhileTheChartOpens)
{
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
