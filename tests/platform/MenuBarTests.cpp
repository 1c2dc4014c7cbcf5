// A menu handler may let go of the menu bar it was chosen from: the window and
// the application object share one bar, held nowhere else, and the window's
// handler of the chosen item unbinds the application object's handlers, replaces
// both bars by nil and returns False (the dispatch would go on to the
// application object) or True. The item is chosen as a user does, with clicks on
// the real Qt menus: on the bar's title, then on the item in the menu that opens,
// or on an item that sits on the bar itself.
#include "support/RecordingSink.h"

#include "platform/Application.h"
#include "platform/MenuBar.h"
#include "platform/MenuItem.h"
#include "platform/Window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>

#include <memory>
#include <string>

namespace menu_bar_tests {

namespace {

// A click on the action where the widget (a menu bar or a menu) shows it.
template <class W>
void ClickOn(W* widget, QAction* action)
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->actionGeometry(action).center());
}

}  // namespace

TEST(MenuBarTest, AHandlerMayLetGoOfTheBarItWasChosenFrom)
{
    for (const bool onTheBar : {false, true}) {
        for (const Boolean handled : {false, true}) {
            SCOPED_TRACE(std::string(onTheBar ? "an item on the bar" : "an item of a menu") +
                         (handled ? ", the handler returns True" : ", the handler returns False"));
            const Ref<Application> app = New<Application>();
            RegisterApplication(app);
            const Ref<Window> window = New<Window>();
            window->SetSize(300, 200);
            RegisterWindow(window);
            window->Show();

            std::weak_ptr<MenuBar> shared;
            QPointer<QMenuBar> shownBar;
            QPointer<QMenu> fileMenu;
            QPointer<QAction> fileTitle, drop;
            {
                const Ref<MenuBar> bar = New<MenuBar>();
                const Ref<MenuItem> file = New<MenuItem>();
                file->Name = "FileMenu";
                file->SetText("File");
                const Ref<MenuItem> dropItem = New<MenuItem>();
                dropItem->Name = "Drop";
                dropItem->SetText("Drop");
                if (onTheBar) {
                    bar->Append(dropItem);
                } else {
                    file->Append(dropItem);
                    bar->Append(file);
                }
                window->SetMenuBar(bar);
                app->MenuBar = bar;
                shared = bar.Shared();
                fileMenu = file->Menu();
                fileTitle = file->Action();
                drop = dropItem->Action();
            }
            shownBar = window->Widget()->findChild<QMenuBar*>();
            ASSERT_TRUE(shownBar);

            int appRuns = 0, windowRuns = 0;
            bool barGoneInTheHandler = false;
            app->AddMenuHandler("Drop", [&appRuns] {
                ++appRuns;
                return true;
            });
            Window* const w = window.Raw();
            window->AddMenuHandler("Drop", [&, w, handled] {
                ++windowRuns;
                app->AddMenuHandler("Drop", nullptr);
                w->SetMenuBar(nullptr);
                app->MenuBar = nullptr;
                barGoneInTheHandler = shared.expired();
                return handled;
            });

            if (onTheBar) {
                ClickOn(shownBar.data(), drop.data());
            } else {
                ClickOn(shownBar.data(), fileTitle.data());
                ASSERT_TRUE(QTest::qWaitForWindowExposed(fileMenu.data()));
                ClickOn(fileMenu.data(), drop.data());
            }
            EXPECT_EQ(windowRuns, 1);
            EXPECT_EQ(appRuns, 0);
            EXPECT_TRUE(barGoneInTheHandler);
            EXPECT_TRUE(window->MenuBar().IsNil());
            // The Qt menus the choice ran from go once it is done.
            QTest::qWait(10);
            EXPECT_TRUE(shownBar.isNull());
            EXPECT_TRUE(fileMenu.isNull());
            EXPECT_TRUE(drop.isNull());
            EXPECT_EQ(OpenWindowCount(), 1);  // no quit, no close
            ReleaseWindows();
            RegisterApplication(nullptr);
        }
    }
    EXPECT_TRUE(TestMessages().messages.isEmpty()) << TestMessages().messages.join("|").toStdString();
}

}  // namespace menu_bar_tests
