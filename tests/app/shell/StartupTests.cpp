// Start-up: the order of its steps, the About item through the real menu bar,
// and the whole start-up function that main calls, run on the offscreen platform.
#include "ShellFixture.h"

#include "app/shell/AboutOrvexDialog.h"
#include "app/shell/App.h"
#include "app/shell/FileTypes.h"
#include "app/shell/Menu.h"
#include "app/mainwindow/OrvexWindow.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

namespace startup_tests {

namespace {

// The action of the bar's menus (or their entries) with this text.
QAction* BarAction(Window& window, const QString& text)
{
    auto* bar = window.Widget()->findChild<QMenuBar*>();
    if (!bar) return nullptr;
    for (QAction* top : bar->actions()) {
        if (top->text() == text) return top;
        if (top->menu())
            for (QAction* entry : top->menu()->actions())
                if (entry->text() == text) return entry;
    }
    return nullptr;
}

}  // namespace

using StartupTest = ShellFixture;

TEST_F(StartupTest, StepsRunInOrderAndShareOneMenuBar)
{
    EXPECT_TRUE(App().IsNil());
    InitFileTypes();
    EXPECT_EQ(pSpecialAny()->Name, "special/any");
    EXPECT_EQ(pSpecialAny()->MacType, "????");
    NewAppInstance();
    ASSERT_FALSE(App().IsNil());
    EXPECT_EQ(App()->MenuBar.Raw(), Menu().Raw());
    ApplicationAddMenuHandlers();
    EXPECT_TRUE(App()->Handlers().Has("AppleOrvex"));
    MakeDefaultView();
    const Ref<Window> first = FindOpenWindow("OrvexWindow.OrvexWindow");
    ASSERT_FALSE(first.IsNil());
    EXPECT_EQ(first->MenuBar().Raw(), App()->MenuBar.Raw());
    EXPECT_EQ(first->Title(), "Orvex By Odo Fenwarl, Brenlow");
    // Enabling through the application object is seen through the window's bar.
    AppleOrvex()->SetEnabled(false);
    first->MenuBar()->UpdateEnabling();
    EXPECT_TRUE(first->MenuBar()->FindItem("AppleOrvex")->Enabled());

    ReleaseModuleCaches();
    EXPECT_TRUE(App().IsNil());
    EXPECT_TRUE(pSpecialAny().IsNil());
    EXPECT_EQ(OpenWindowCount(), 0);
}

TEST_F(StartupTest, AboutReturnsTrueAfterTheDialogClosed)
{
    NewAppInstance();
    bool openDuringRun = false;
    modal->script = [&](Window& w) { openDuringRun = !w.IsClosed() && w.ClassName() == "AboutOrvexDialog.AboutOrvexDialog"; };
    EXPECT_TRUE(App()->AppleOrvex_Action());
    EXPECT_TRUE(openDuringRun);
    EXPECT_TRUE(FindOpenWindow("AboutOrvexDialog.AboutOrvexDialog").IsNil());
}

TEST_F(StartupTest, EnableMenuItemsWithoutTheAboutItemRaisesNilObject)
{
    NewAppInstance();
    App()->MenuBar = New<MenuBar>();
    EXPECT_THROW(App()->Event_EnableMenuItems(), NilObjectException);
    App()->MenuBar = nullptr;
    EXPECT_THROW(AppleOrvex(), NilObjectException);
}

// The program as a user meets it: start-up runs, the About item is chosen through
// the menu bar's action, the dialog shows the badge and both links and closes on
// OK, then Quit ends the loop with status 0.
TEST_F(StartupTest, RealStartUpShowsAboutThroughTheMenuBarAndQuits)
{
    bool sawDialog = false;
    modal->script = [&](Window& w) {
        auto& about = dynamic_cast<class AboutOrvexDialog&>(w);
        sawDialog = true;
        EXPECT_FALSE(about.Canvas4->Backdrop.IsNil());
        EXPECT_EQ(about.Canvas4->Backdrop->Transparent(), 1);
        EXPECT_EQ(about.Canvas1->Text, about.Addresses.MakerMailAddress);
        EXPECT_EQ(about.Canvas2->Text, about.Addresses.MakerWebAddress);
        QTest::mouseClick(about.OKButton->Widget(), Qt::LeftButton);
        EXPECT_TRUE(about.IsClosed());
    };
    bool quitFound = false;
    QTimer::singleShot(0, [&] {
        const Ref<Window> window = FindOpenWindow("OrvexWindow.OrvexWindow");
        ASSERT_FALSE(window.IsNil());
        QAction* about = BarAction(*window, "About Orvex");
        ASSERT_NE(about, nullptr);
        window->MenuBar()->UpdateEnabling();
        EXPECT_TRUE(about->isEnabled());
        about->trigger();
        QAction* quit = BarAction(*window, "Quit");
        quitFound = quit != nullptr;
        if (quit) quit->trigger();
        else QCoreApplication::exit(3);
    });
    EXPECT_EQ(Main(), 0);
    EXPECT_TRUE(sawDialog);
    EXPECT_TRUE(quitFound);
    EXPECT_TRUE(TestMessages().messages.isEmpty()) << TestMessages().messages.join("|").toStdString();
    EXPECT_TRUE(App().IsNil());
}

// A missing badge: the dialog's opening fails, the framework reports it, and the
// event loop goes on.
TEST_F(StartupTest, AboutWithAMissingBadgeIsReportedAndTheLoopGoesOn)
{
    resources->pictures.erase(169);
    NewAppInstance();
    ApplicationAddMenuHandlers();
    MakeDefaultView();
    QAction* about = BarAction(*FindOpenWindow("OrvexWindow.OrvexWindow"), "About Orvex");
    ASSERT_NE(about, nullptr);
    about->trigger();
    ASSERT_EQ(TestMessages().messages.size(), 1);
    EXPECT_EQ(TestMessages().messages[0], "Unhandled exception: NilObjectException");
    EXPECT_TRUE(FindOpenWindow("AboutOrvexDialog.AboutOrvexDialog").IsNil());
}

// A failure while the first window is made: reported with a message box, the
// event loop never runs, the caches are released and the status is not 0.
TEST_F(StartupTest, FailureWhileTheFirstWindowIsMadeIsReportedAndEndsStartUp)
{
    class FailingStartWindow : public Window {
    public:
        void Layout() override { SetMenuBar(Menu()); }
        void Event_Open() override { throw OutOfBoundsException(); }
    };
    bool loopRan = false;
    QTimer::singleShot(0, [&] {
        loopRan = true;
        QCoreApplication::exit(0);
    });
    SetDefaultViewMaker([] { ImplicitInstance<FailingStartWindow>("FailingStartWindow.FailingStartWindow"); });
    const int status = Main();
    SetDefaultViewMaker(nullptr);
    EXPECT_FALSE(loopRan);
    QCoreApplication::processEvents();  // the pending tick, outside any loop of Main
    EXPECT_NE(status, 0);
    EXPECT_EQ(TestMessages().messages, QStringList({"Unhandled exception: OutOfBoundsException"}));
    EXPECT_TRUE(App().IsNil());
    EXPECT_EQ(OpenWindowCount(), 0);
    EXPECT_TRUE(FindOpenWindow("FailingStartWindow.FailingStartWindow").IsNil());
}

}  // namespace startup_tests
