// An exception a host's handler lets through is a failure of the member that
// raised the event, handled as that member handles its own failures there; any
// other passes on to the host's caller, or, in an event Qt raised, to the
// framework's report. One row per event, as the events' comment in cOrvex.h
// lists them.
#include "ChartTestSupport.h"

#include "chart/text/cAxis.h"
#include "chart/text/cLegend.h"

#include "platform/Exceptions.h"
#include "platform/Graphics.h"

#include <functional>
#include <stdexcept>
#include <string>

namespace handler_exception_tests {

namespace {

// Does not derive from std::exception, so a catch of that type misses it and there is no what() to
// quote; the reports expected below therefore say "unknown exception".
struct NotStandard {};

class HandlerExceptionTest : public TwoPointChartFixture {
protected:
    // Has the Paint event raised from within Qt's own painting, where no host call is on the stack
    // to receive an exception, unlike a direct PaintNow. repaint paints before it returns, and
    // processEvents then delivers what is still queued.
    void Paint()
    {
        chart->Refresh();
        widget()->repaint();
        QApplication::processEvents();
    }
};

TEST_F(HandlerExceptionTest, ResizedAndUpdateMajorTickFormatSpec)
{
    chart->Resized = [] { throw NilObjectException(); };
    chart->ChartResized();
    EXPECT_EQ(TestMessages().messages, QStringList{"Error. nilObjectException"});
    EXPECT_EQ(chart->drawGraphCalls, 0) << "the layout draws nothing";

    // One ChartResized call raises both events, so the first handler is removed and its message
    // cleared; the next message can then come only from the second handler.
    chart->Resized = nullptr;
    chart->UpdateMajorTickFormatSpec = [] { throw OutOfBoundsException(); };
    TestMessages().messages.clear();
    chart->ChartResized();
    EXPECT_EQ(TestMessages().messages, QStringList{"Error. OutOfBoundsException"});

    // Unlike the two exceptions above, this one is not turned into a message: it leaves
    // ChartResized and reaches the caller.
    chart->UpdateMajorTickFormatSpec = [] { throw std::runtime_error("host"); };
    EXPECT_THROW(chart->ChartResized(), std::runtime_error);
}

TEST_F(HandlerExceptionTest, PaintLeavesTheChartUnrendered)
{
    chart->Paint = [](::Graphics&) { throw NilObjectException(); };
    // Zeroed so that the count of 0 below speaks for this PaintNow alone: the throw ends the
    // painting before the graph is drawn.
    ResetCounts();
    chart->PaintNow();
    EXPECT_EQ(TestMessages().messages, QStringList{"Error. An exception has occurred."});
    EXPECT_EQ(chart->drawGraphCalls, 0);

    chart->Paint = [](::Graphics&) { throw NotStandard(); };
    EXPECT_THROW(chart->PaintNow(), NotStandard);
    // Cleared after the direct call, so the single text expected next belongs to the paint that Qt
    // delivers.
    TestMessages().messages.clear();
    Paint();
    EXPECT_EQ(TestMessages().messages, QStringList{"Unhandled exception: unknown exception"});
}

TEST_F(HandlerExceptionTest, DrawLegendLeavesTheRestOfTheChartRendered)
{
    chart->Legend->Visible = true;
    // The return type is spelled out because a body that only throws would deduce void, which an
    // event returning Boolean does not accept.
    chart->DrawLegend = [](::Graphics&, const Ref<cLegend>&) -> Boolean { throw NilObjectException(); };
    ResetCounts();
    chart->DrawGraph();
    EXPECT_EQ(TestMessages().messages, QStringList{"An exception has occurred"});
    EXPECT_EQ(chart->drawGraphCalls, 1);
}

TEST_F(HandlerExceptionTest, PointerEvents)
{
    chart->MouseDown = [](Integer, Integer) -> Boolean { throw OutOfBoundsException(); };
    Press(200, 150);
    Release(200, 150);
    EXPECT_EQ(TestMessages().messages, QStringList{"Error #5. OutOfBoundsException in MouseDown"});
    // The same event with another exception: no message is shown, and the handler's text "host"
    // goes to the debug log instead.
    chart->MouseDown = [](Integer, Integer) -> Boolean { throw std::runtime_error("host"); };
    TestMessages().messages.clear();
    Press(200, 150);
    Release(200, 150);
    EXPECT_TRUE(TestMessages().messages.isEmpty());
    EXPECT_TRUE(TestMessages().debugLog.contains("Exception in MouseDown: host"));
    // Handlers are removed before the next gesture, since a double click also presses and would
    // raise MouseDown again.
    chart->MouseDown = nullptr;

    chart->MouseMove = [](Integer, Integer) { throw NilObjectException(); };
    TestMessages().messages.clear();
    Hover(200, 150);
    EXPECT_EQ(TestMessages().messages, QStringList{"Exception in MouseMove"});
    chart->MouseMove = [](Integer, Integer) { throw NotStandard(); };
    TestMessages().messages.clear();
    Hover(210, 150);
    EXPECT_EQ(TestMessages().messages, QStringList{"Unhandled exception: unknown exception"});
    chart->MouseMove = nullptr;

    chart->DoubleClick = [](Integer, Integer) -> Boolean { throw NilObjectException(); };
    TestMessages().messages.clear();
    DoubleClickAt(300, 80);
    // The failure is reported under MouseUp, the member that raises DoubleClick, not under the
    // event's own name.
    EXPECT_EQ(TestMessages().messages, QStringList{"Error #6. Exception in MouseUp"});
}

}  // namespace

}  // namespace handler_exception_tests
