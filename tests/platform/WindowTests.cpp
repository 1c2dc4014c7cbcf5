// Windows and the framework boundary: the open order, anchoring by lock flags,
// the Return/Escape buttons, placement inside a canvas, and exceptions that never
// reach Qt.
#include "platform/Canvas.h"
#include "platform/EditField.h"
#include "platform/MenuBar.h"
#include "platform/MenuItem.h"
#include "platform/PushButton.h"
#include "platform/Timer.h"
#include "platform/Window.h"

#include "support/RecordingSink.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

namespace window_tests {

namespace {

class OrderWindow : public Window {
public:
    void Layout() override { log << "Layout"; SetSize(200, 100); }
    void CreateControls() override
    {
        log << "CreateControls";
        for (const char* name : {"A", "B"}) {
            const Ref<PushButton> b = AddControl(name, New<PushButton>());
            b->Open = [this, name] { log << QString("Open ") + name; };
        }
    }
    void AddMenuHandlers() override { log << "AddMenuHandlers"; }
    void Event_Open() override { log << "Event_Open"; }
    QStringList log;
};

class FailingWindow : public Window {
public:
    void Event_Open() override { throw OutOfBoundsException(); }
};

}  // namespace

TEST(WindowTest, ConstructionRunsInTheFrameworksOrderAndTheInstanceIsShared)
{
    const Ref<OrderWindow> w = ImplicitInstance<OrderWindow>("OrderWindow.OrderWindow");
    EXPECT_EQ(w->log, QStringList({"Layout", "CreateControls", "AddMenuHandlers", "Open A", "Open B", "Event_Open"}));
    EXPECT_EQ(ImplicitInstance<OrderWindow>("OrderWindow.OrderWindow").Raw(), w.Raw());
    w->Close();
    EXPECT_NE(ImplicitInstance<OrderWindow>("OrderWindow.OrderWindow").Raw(), w.Raw());
    ReleaseWindows();
    EXPECT_EQ(OpenWindowCount(), 0);
}

TEST(WindowTest, FailedConstructionLeavesNoWindowOpen)
{
    EXPECT_THROW(ImplicitInstance<FailingWindow>("FailingWindow.FailingWindow"), OutOfBoundsException);
    EXPECT_TRUE(FindOpenWindow("FailingWindow.FailingWindow").IsNil());
    QApplication::processEvents();
}

TEST(WindowTest, LockFlagsAnchorControlsWhenTheWindowResizes)
{
    struct Case { bool l, t, r, b; Integer left, top, width, height; };
    const Case cases[] = {
        {false, false, false, false, 10, 20, 30, 40},
        {true, true, false, false, 10, 20, 30, 40},
        {false, false, true, true, 60, 50, 30, 40},
        {true, true, true, true, 10, 20, 80, 70},
        {true, false, true, false, 10, 20, 80, 40},
    };
    for (const Case& c : cases) {
        const Ref<Window> w = New<Window>();
        w->SetSize(200, 100);
        const Ref<PushButton> b = w->AddControl("B", New<PushButton>());
        b->SetBounds(10, 20, 30, 40);
        b->LockLeft = c.l; b->LockTop = c.t; b->LockRight = c.r; b->LockBottom = c.b;
        w->SetSize(250, 130);
        EXPECT_EQ(b->Left(), c.left);
        EXPECT_EQ(b->Top(), c.top);
        EXPECT_EQ(b->Width(), c.width);
        EXPECT_EQ(b->Height(), c.height);
        EXPECT_EQ(b->Widget()->geometry(), QRect(c.left, c.top, c.width, c.height));
    }
}

// Placing the controls after a change of the window's size runs a stretched
// canvas's Event_Resized, which adds controls to the window: the placing goes
// on over the controls as they are then.
TEST(WindowTest, ControlsAddedWhileTheWindowPlacesItsControlsAreNoFault)
{
    class Growing : public Canvas {
    public:
        Window* window = nullptr;
        void Event_Resized() override
        {
            for (int i = 0; i < 20; ++i) window->AddControl("More", New<PushButton>());
        }
    };
    const Ref<Window> w = New<Window>();
    w->SetSize(200, 100);
    const Ref<Growing> canvas = w->AddControl("Canvas", New<Growing>());
    canvas->window = w.Raw();
    canvas->LockLeft = canvas->LockRight = true;
    canvas->SetBounds(0, 0, 100, 50);
    ASSERT_EQ(w->ControlCount(), 21);
    w->SetSize(300, 100);
    EXPECT_EQ(canvas->Width(), 200);
    EXPECT_EQ(w->ControlCount(), 41);
}

TEST(WindowTest, ReturnPushesTheDefaultButtonAndEscapeTheCancelButton)
{
    const Ref<Window> w = New<Window>();
    const Ref<PushButton> ok = w->AddControl("OK", New<PushButton>());
    const Ref<PushButton> cancel = w->AddControl("Cancel", New<PushButton>());
    ok->Default = true;
    cancel->Cancel = true;
    QStringList pushed;
    ok->Action = [&] { pushed << "OK"; };
    cancel->Action = [&] { pushed << "Cancel"; };
    w->Show();
    QTest::keyClick(w->Widget(), Qt::Key_Return);
    QTest::keyClick(w->Widget(), Qt::Key_Escape);
    EXPECT_EQ(pushed, QStringList({"OK", "Cancel"}));
    EXPECT_FALSE(w->IsClosed());
    w->Close();
}

// The minimum size: the window is not made smaller through the framework or Qt;
// made smaller by the system all the same, its content keeps the minimum, the
// controls their places in it, and the scroll bars reach every part of it.
TEST(WindowTest, AWindowMadeSmallerThanItsMinimumScrollsItsContent)
{
    const Ref<Window> w = New<Window>();
    w->SetSize(300, 150);
    const Ref<PushButton> corner = w->AddControl("Corner", New<PushButton>());
    corner->SetBounds(240, 120, 50, 20);
    corner->LockRight = corner->LockBottom = true;
    const Ref<EditField> field = w->AddControl("Field", New<EditField>());
    field->SetBounds(10, 10, 80, 20);
    QWidget* top = w->Widget();
    auto* area = top->findChild<QScrollArea*>();
    ASSERT_NE(area, nullptr);

    // A minimum above the window's size grows it, and the controls follow, also
    // before the window is shown.
    w->SetMinimumSize(350, 160);
    EXPECT_EQ(QSize(w->Width(), w->Height()), QSize(350, 160));
    EXPECT_EQ(QRect(corner->Left(), corner->Top(), corner->Width(), corner->Height()), QRect(290, 130, 50, 20));
    // A menu bar given afterwards: the window's minimum holds the bar too.
    const Ref<MenuBar> menus = New<MenuBar>();
    const Ref<MenuItem> file = New<MenuItem>();
    file->SetText("File");
    menus->Append(file);
    w->SetMenuBar(menus);
    const int bar = top->height() - w->Height();
    ASSERT_GT(bar, 0);
    EXPECT_EQ(top->minimumSize(), QSize(350, 160 + bar));
    w->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(top));
    // Neither the framework nor Qt makes it smaller.
    w->SetSize(100, 50);
    EXPECT_EQ(QSize(w->Width(), w->Height()), QSize(350, 160));
    top->resize(120, 60);
    EXPECT_EQ(QSize(w->Width(), w->Height()), QSize(350, 160));
    // The content lies where it did without the scroll area: right below the bar.
    EXPECT_EQ(corner->Widget()->mapTo(top, QPoint(0, 0)), QPoint(290, 130 + bar));

    struct Case {
        const char* what;
        QSize room;     // below the bar, as the system makes it
        QSize content;  // what the controls are placed in
        bool across, down;
    };
    const int barWidth = area->verticalScrollBar()->sizeHint().width();
    const int barHeight = area->horizontalScrollBar()->sizeHint().height();
    const Case cases[] = {
        {"smaller both ways", {200, 100}, {350, 160}, true, true},
        {"narrower: the horizontal bar takes from the height", {200, 400}, {350, 400 - barHeight}, true, false},
        {"lower: the vertical bar takes from the width", {500, 120}, {500 - barWidth, 160}, false, true},
        {"larger: the room, no bar", {600, 300}, {600, 300}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        top->windowHandle()->resize(c.room.width(), c.room.height() + bar);
        for (int i = 0; i < 3; ++i) QApplication::processEvents();  // the bars are shown by posted events
        ASSERT_EQ(top->size(), c.room + QSize(0, bar));
        EXPECT_EQ(QSize(w->Width(), w->Height()), c.content);
        EXPECT_EQ(w->ContentWidget()->size(), c.content);
        const QPoint cornerAt(c.content.width() - 60, c.content.height() - 30);
        EXPECT_EQ(QPoint(corner->Left(), corner->Top()), cornerAt);
        EXPECT_EQ(area->horizontalScrollBar()->isVisible(), c.across);
        EXPECT_EQ(area->verticalScrollBar()->isVisible(), c.down);
        // Scrolled to, the far corner's button comes into view.
        area->ensureWidgetVisible(corner->Widget(), 0, 0);
        const QRect shown(corner->Widget()->mapTo(area->viewport(), QPoint(0, 0)), corner->Widget()->size());
        EXPECT_TRUE(area->viewport()->rect().contains(shown)) << shown.x() << ", " << shown.y();
        area->horizontalScrollBar()->setValue(0);
        area->verticalScrollBar()->setValue(0);
    }

    // Made small again: the keyboard's Tab brings the far corner's button into
    // view; a press on the content's background leaves the focus where it is; a
    // control hidden with the focus passes it on, and the view stays.
    top->windowHandle()->resize(200, 100 + bar);
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    top->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(top));
    field->Widget()->setFocus();
    ASSERT_TRUE(field->Widget()->hasFocus());
    QTest::keyClick(field->Widget(), Qt::Key_Tab);
    ASSERT_TRUE(corner->Widget()->hasFocus());
    const QRect cornerSeen(corner->Widget()->mapTo(area->viewport(), QPoint(0, 0)), corner->Widget()->size());
    EXPECT_TRUE(area->viewport()->rect().contains(cornerSeen));
    area->horizontalScrollBar()->setValue(0);
    area->verticalScrollBar()->setValue(0);
    field->Widget()->setFocus();
    QTest::mouseClick(w->ContentWidget(), Qt::LeftButton, {}, QPoint(150, 60));
    EXPECT_TRUE(field->Widget()->hasFocus());
    field->SetVisible(false);
    EXPECT_TRUE(corner->Widget()->hasFocus());
    EXPECT_EQ(area->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(area->verticalScrollBar()->value(), 0);
    w->Close();
}

// A window that is not resizeable keeps its size, a minimum and a menu bar given
// afterwards notwithstanding.
TEST(WindowTest, AWindowThatIsNotResizeableKeepsItsSize)
{
    const Ref<Window> w = New<Window>();
    w->SetSize(300, 150);
    w->SetResizeable(false);
    QWidget* top = w->Widget();
    const QSize fixed = top->size();
    w->SetMinimumSize(64, 64);
    const Ref<MenuBar> menus = New<MenuBar>();
    const Ref<MenuItem> file = New<MenuItem>();
    file->SetText("File");
    menus->Append(file);
    w->SetMenuBar(menus);
    EXPECT_EQ(top->minimumSize(), fixed);
    EXPECT_EQ(top->maximumSize(), fixed);
    top->resize(100, 100);
    EXPECT_EQ(top->size(), fixed);
}

// A control whose Qt parent is a canvas is still placed in window coordinates.
TEST(WindowTest, EditorInsideACanvasIsPlacedInWindowCoordinates)
{
    const Ref<Window> w = New<Window>();
    const Ref<Canvas> canvas = w->AddControl("Chart", New<Canvas>());
    canvas->SetBounds(40, 30, 200, 100);
    const Ref<EditField> editor = w->AddControl("Title", New<EditField>(), canvas.Raw());
    editor->SetBounds(50, 45, 80, 20);
    EXPECT_EQ(editor->Widget()->parentWidget(), canvas->Widget());
    EXPECT_EQ(editor->Widget()->geometry(), QRect(10, 15, 80, 20));
    EXPECT_EQ(editor->Left(), 50);
}

// Exceptions from handlers that Qt calls are reported and the loop goes on.
TEST(WindowTest, HandlerExceptionsNeverReachQt)
{
    const Ref<Window> w = New<Window>();
    const Ref<PushButton> b = w->AddControl("B", New<PushButton>());
    b->Action = [] { throw NilObjectException(); };
    b->SetBounds(0, 60, 40, 20);
    w->Show();
    QTest::mouseClick(b->Widget(), Qt::LeftButton);

    class Throwing : public Canvas {
    public:
        Boolean Event_MouseDown(Integer, Integer) override { throw OutOfBoundsException(); }
    };
    const Ref<Throwing> canvas = w->AddControl("C", New<Throwing>());
    canvas->SetBounds(0, 0, 50, 50);
    QTest::mousePress(canvas->Widget(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));

    Timer timer;
    timer.Action = [] { throw std::runtime_error("tick"); };
    timer.Tick();
    EXPECT_EQ(TestMessages().messages, QStringList({"Unhandled exception: NilObjectException",
                                                    "Unhandled exception: OutOfBoundsException",
                                                    "Unhandled exception: tick"}));
}

// Changing a running timer's period restarts it; a one-tick timer turns off.
TEST(TimerTest, ModesAndPeriod)
{
    Timer timer;
    int ticks = 0;
    timer.Action = [&] { ++ticks; };
    timer.SetPeriod(5);
    timer.SetMode(1);
    EXPECT_TRUE(timer.Running());
    QTRY_COMPARE_WITH_TIMEOUT(ticks, 1, 2000);
    EXPECT_EQ(timer.Mode(), 0);
    timer.SetMode(2);
    QTRY_VERIFY_WITH_TIMEOUT(ticks >= 3, 2000);
    timer.SetMode(0);
    EXPECT_FALSE(timer.Running());
}

}  // namespace window_tests
