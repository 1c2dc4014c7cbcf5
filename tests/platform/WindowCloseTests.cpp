// A handler raised from Qt closes its own window, then shows a box whose loop
// turns: the window, the control and its widget stay until the outermost handler
// has returned, however deeply handlers nest, and then go from the event loop.
// Every event Qt raises in a control (support/ControlRaises.h), and the window's
// Return key pushing its default button; a sink that turns the loop, and the
// framework's own modal box.
#include "support/ControlRaises.h"
#include "support/LoopTurningSinks.h"

#include "platform/PushButton.h"
#include "platform/Timer.h"
#include "platform/Window.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QTest>

#include <memory>
#include <string>

namespace window_close_tests {

namespace {

// What the handler found after its box.
struct AfterTheBox {
    int handlerRuns = 0;
    bool windowThere = false;
    bool controlThere = false;
    bool widgetThere = false;
};

// A registered, shown window holding only the control that `raise` makes; its
// handler closes the window and shows a box. The test keeps nothing of the window
// but weak references.
AfterTheBox CloseTheWindowFromAHandler(const ControlRaise& raise)
{
    AfterTheBox seen;
    std::weak_ptr<Window> window;
    std::weak_ptr<Control> control;
    QPointer<QWidget> widget;
    {
        const Ref<Window> w = New<Window>();
        w->SetSize(400, 300);
        RegisterWindow(w);
        window = w.Shared();
        const Ref<Control> c = w->AddControl("Control", Ref<Control>(std::shared_ptr<Control>(raise.make([&] {
            if (++seen.handlerRuns > 1) return;
            if (const auto open = window.lock()) open->Close();
            ShowBoxNow("Closed");
            seen.windowThere = !window.expired();
            seen.controlThere = !control.expired();
            seen.widgetThere = !widget.isNull();
        }))));
        c->SetBounds(10, 10, 200, 100);
        control = c.Shared();
        widget = c->Widget();
        w->Show();
    }
    raise.raise(*control.lock());
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.expired(); }, 2000)) << "the closed window stays";
    EXPECT_TRUE(control.expired());
    EXPECT_TRUE(widget.isNull());
    return seen;
}

// The window's Return key pushes its default button, whose handler closes the
// window.
ControlRaise DefaultButtonByReturn()
{
    return {"Window's Return key, default button",
            [](std::function<void()> h) {
                auto* b = new PushButton;
                b->Default = true;
                b->Action = std::move(h);
                return static_cast<Control*>(b);
            },
            [](Control& c) { QTest::keyClick(c.Widget()->window(), Qt::Key_Return); }};
}

void CheckEveryControl(const std::function<int()>& boxesShown)
{
    std::vector<ControlRaise> raises = ControlRaises();
    raises.push_back(DefaultButtonByReturn());
    for (const ControlRaise& raise : raises) {
        SCOPED_TRACE(raise.event);
        const int boxesBefore = boxesShown();
        const AfterTheBox seen = CloseTheWindowFromAHandler(raise);
        ASSERT_EQ(seen.handlerRuns, 1) << "the event was not raised";
        EXPECT_EQ(boxesShown(), boxesBefore + 1);
        EXPECT_TRUE(seen.windowThere);
        EXPECT_TRUE(seen.controlThere);
        EXPECT_TRUE(seen.widgetThere);
    }
    EXPECT_EQ(OpenWindowCount(), 0);
}

}  // namespace

TEST(WindowCloseTest, AWindowClosedByAHandlerStaysUntilTheHandlerHasReturned)
{
    const ScopedSink<LoopTurningSink> sink;
    CheckEveryControl([&sink] { return int(sink->messages.size()); });
}

TEST(WindowCloseTest, AWindowClosedByAHandlerStaysUntilTheHandlerHasReturnedUnderTheRealBox)
{
    const RealMessageBoxes boxes;
    CheckEveryControl([&boxes] { return boxes.answered; });
}

// A button's handler shows a box; in its loop a timer's action closes the window
// and shows a box of its own. The window stays until the button's handler, the
// outermost, has returned: not when the timer's handler returns, nor when the
// loop of the outer box turns again after that.
TEST(WindowCloseTest, AWindowClosedByANestedHandlerStaysUntilTheOutermostHasReturned)
{
    for (const bool realBox : {false, true}) {
        SCOPED_TRACE(realBox ? "the real box" : "a sink that turns the loop");
        std::unique_ptr<ScopedSink<LoopTurningSink>> sink;
        std::unique_ptr<RealMessageBoxes> boxes;
        if (realBox) boxes = std::make_unique<RealMessageBoxes>();
        else sink = std::make_unique<ScopedSink<LoopTurningSink>>();

        std::weak_ptr<Window> window;
        QPointer<QWidget> buttonWidget;
        Timer timer;
        bool timerRan = false, innerSawWindow = false, outerSawWindow = false, outerSawButton = false;
        timer.Action = [&] {
            timerRan = true;
            if (const auto open = window.lock()) open->Close();
            ShowBoxNow("Inner");
            innerSawWindow = !window.expired();
        };
        {
            const Ref<Window> w = New<Window>();
            RegisterWindow(w);
            window = w.Shared();
            const Ref<PushButton> button = w->AddControl("Button", New<PushButton>());
            button->SetBounds(10, 10, 80, 22);
            button->Action = [&] {
                timer.SetPeriod(1);
                timer.SetMode(1);
                ShowBoxNow("Outer");
                // Should the box have ended before the tick, a longer one.
                timerRan = timerRan || QTest::qWaitFor([&] { return timerRan; }, 2000);
                outerSawWindow = !window.expired();
                outerSawButton = !buttonWidget.isNull();
            };
            buttonWidget = button->Widget();
            w->Show();
        }
        QTest::mouseClick(buttonWidget, Qt::LeftButton);
        EXPECT_TRUE(timerRan);
        EXPECT_TRUE(innerSawWindow);
        EXPECT_TRUE(outerSawWindow);
        EXPECT_TRUE(outerSawButton);
        EXPECT_TRUE(QTest::qWaitFor([&] { return window.expired(); }, 2000)) << "the closed window stays";
        EXPECT_TRUE(buttonWidget.isNull());
    }
}

}  // namespace window_close_tests
