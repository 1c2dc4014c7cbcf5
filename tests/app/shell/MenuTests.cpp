// The shared menu bar: its tree, shortcuts, enabling at a menu update and where
// the About and Quit items are shown on a platform without an application menu.
#include "ShellFixture.h"

#include "app/shell/App.h"
#include "app/shell/Menu.h"
#include "app/mainwindow/OrvexWindow.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace menu_tests {

namespace {

struct ItemRow {
    const char* name;
    const char* parent;  // "" for the bar
    const char* text;
    const char* keys;    // the portable text of the key sequence; "" for none
    bool autoEnable;
    MenuItem::Role role;
};

const ItemRow kTree[] = {
    {"UntitledMenu2", "", "File", "", false, MenuItem::Role::Plain},
    {"FilePrint", "UntitledMenu2", "Print", "Ctrl+P", false, MenuItem::Role::Plain},
    {"FileQuit", "UntitledMenu2", "Quit", "Ctrl+Q", true, MenuItem::Role::Quit},
    {"UntitledMenu0", "", "Edit", "", false, MenuItem::Role::Plain},
    {"EditUndo", "UntitledMenu0", "Undo", "Ctrl+Z", false, MenuItem::Role::Plain},
    {"UntitledMenu1", "UntitledMenu0", "-", "", false, MenuItem::Role::Plain},
    {"EditCut", "UntitledMenu0", "Cut", "Ctrl+X", false, MenuItem::Role::Plain},
    {"EditCopy", "UntitledMenu0", "Copy Graph", "Ctrl+C", false, MenuItem::Role::Plain},
    {"EditPaste", "UntitledMenu0", "Paste", "Ctrl+V", false, MenuItem::Role::Plain},
    {"EditClear", "UntitledMenu0", "Clear", "", false, MenuItem::Role::Plain},
    {"AppleOrvex", "UntitledMenu0", "About Orvex", "", false, MenuItem::Role::About},
};

QStringList Texts(const QList<QAction*>& actions)
{
    QStringList out;
    for (QAction* a : actions) out << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return out;
}

}  // namespace

using MenuTest = ShellFixture;

TEST_F(MenuTest, TreeHasTheItemsInOrderWithTheirSettings)
{
    const Ref<class Menu> bar = Menu();
    ASSERT_EQ(bar->Count(), 2);
    for (const ItemRow& row : kTree) {
        SCOPED_TRACE(row.name);
        const Ref<MenuItem> item = bar->FindItem(row.name);
        ASSERT_FALSE(item.IsNil());
        EXPECT_EQ(item->Text(), row.text);
        EXPECT_EQ(item->AutoEnable, row.autoEnable);
        EXPECT_EQ(item->ItemRole(), row.role);
        EXPECT_EQ(item->Action()->shortcut().toString(QKeySequence::PortableText), row.keys);
        if (*row.parent) {
            EXPECT_FALSE(bar->Child(row.parent)->Child(row.name).IsNil());
        }
        else EXPECT_EQ(bar->Child(row.name).Raw(), item.Raw());
    }
    EXPECT_EQ(bar->Item(0)->Name, "UntitledMenu2");
    EXPECT_EQ(bar->Item(1)->Name, "UntitledMenu0");
    EXPECT_EQ(bar->Child("UntitledMenu0")->Count(), 7);
    EXPECT_TRUE(bar->FindItem("NoSuchItem").IsNil());
    EXPECT_THROW(bar->Item(2), OutOfBoundsException);
}

TEST_F(MenuTest, SecondCallReturnsTheSameBar)
{
    const Ref<class Menu> first = Menu();
    EXPECT_EQ(Menu().Raw(), first.Raw());
    EXPECT_EQ(first->Count(), 2);
}

TEST_F(MenuTest, WindowShowsFileEditAndHelpWithAboutOnlyInHelp)
{
    NewAppInstance();
    MakeDefaultView();
    auto* qbar = FindOpenWindow("OrvexWindow.OrvexWindow")->Widget()->findChild<QMenuBar*>();
    ASSERT_NE(qbar, nullptr);
    EXPECT_EQ(Texts(qbar->actions()), QStringList({"File", "Edit", "Help"}));
    const QList<QAction*> top = qbar->actions();
    EXPECT_EQ(Texts(top[0]->menu()->actions()), QStringList({"Print", "Quit"}));
    EXPECT_EQ(Texts(top[1]->menu()->actions()), QStringList({"Undo", "-", "Cut", "Copy Graph", "Paste", "Clear"}));
    EXPECT_EQ(Texts(top[2]->menu()->actions()), QStringList({"About Orvex"}));
}

// The Edit menu's separator (row 6: text "-") is a line only: its action is a
// separator without text, and the menu gives it the row of a plain separator, not
// the taller row of a separator that shows a text beside its line.
TEST_F(MenuTest, EditSeparatorShowsNoText)
{
    NewAppInstance();
    MakeDefaultView();
    auto* qbar = FindOpenWindow("OrvexWindow.OrvexWindow")->Widget()->findChild<QMenuBar*>();
    ASSERT_NE(qbar, nullptr);
    QMenu* edit = qbar->actions().at(1)->menu();
    ASSERT_NE(edit, nullptr);
    QAction* separator = edit->actions().at(1);
    EXPECT_EQ(separator, Menu()->FindItem("UntitledMenu1")->Action());
    EXPECT_TRUE(separator->isSeparator());
    EXPECT_TRUE(separator->text().isEmpty());
    EXPECT_EQ(Menu()->FindItem("UntitledMenu1")->Text(), "-");

    QMenu plain;
    plain.setFont(edit->font());
    plain.addAction(QStringLiteral("Undo"));
    plain.addSeparator();
    plain.addAction(QStringLiteral("Cut"));
    edit->ensurePolished();
    plain.ensurePolished();
    EXPECT_EQ(edit->actionGeometry(separator).height(), plain.actionGeometry(plain.actions().at(1)).height());
}

// A menu update: only Quit enables itself; the application object enables
// About; the window that handles Copy Graph and Print enables them.
TEST_F(MenuTest, MenuUpdateEnablesWhatTheHandlersEnable)
{
    NewAppInstance();
    const Ref<class Menu> bar = Menu();
    for (const ItemRow& row : kTree) bar->FindItem(row.name)->SetEnabled(true);
    bar->UpdateEnabling();
    QStringList enabled;
    for (const ItemRow& row : kTree)
        if (bar->FindItem(row.name)->Count() == 0 && bar->FindItem(row.name)->Enabled()) enabled << row.name;
    EXPECT_EQ(enabled, QStringList({"FileQuit", "AppleOrvex"}));

    class Handling : public Window {
    public:
        void Event_EnableMenuItems() override
        {
            MenuBar()->FindItem("FilePrint")->SetEnabled(true);
            MenuBar()->FindItem("EditCopy")->SetEnabled(true);
        }
    };
    const Ref<Handling> window = New<Handling>();
    window->SetMenuBar(bar);
    RegisterWindow(window);
    bar->UpdateEnabling();
    EXPECT_TRUE(bar->FindItem("FilePrint")->Enabled());
    EXPECT_TRUE(bar->FindItem("EditCopy")->Enabled());
    EXPECT_TRUE(bar->FindItem("AppleOrvex")->Enabled());
    EXPECT_FALSE(bar->FindItem("EditPaste")->Enabled());
    EXPECT_FALSE(bar->FindItem("UntitledMenu1")->Enabled());
}

// Choosing an item runs the front window's handler of its name first, then the
// application object's; a shortcut of an item no one enables does nothing.
TEST_F(MenuTest, ChosenItemGoesToTheHandlerOfItsName)
{
    NewAppInstance();
    const Ref<class Menu> bar = Menu();
    int copies = 0;
    const Ref<Window> window = New<Window>();
    window->AddMenuHandler("EditCopy", [&] {
        ++copies;
        return true;
    });
    window->SetMenuBar(bar);
    RegisterWindow(window);
    bar->UpdateEnabling();
    bar->FindItem("EditCopy")->SetEnabled(true);
    bar->FindItem("EditCopy")->Action()->trigger();
    EXPECT_EQ(copies, 1);
    bar->FindItem("EditPaste")->Action()->trigger();  // disabled: Qt does not trigger it
    EXPECT_EQ(copies, 1);
    window->Close();
}

}  // namespace menu_tests
