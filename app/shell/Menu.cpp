/*
 * Builds the menu bar and keeps the one shared instance. The constructor runs Untitled1 and
 * Untitled2, which append each top-level menu first and then find it again by name to add its
 * entries. Names therefore matter more than captions: a menu's name must match in MakeItem and in
 * the MenuNamed calls that follow, or building the bar raises NilObjectException.
 */
#include "app/shell/Menu.h"

#include "platform/Exceptions.h"

namespace {

Ref<class Menu>& SharedMenu()
{
    static Ref<class Menu> menu;
    return menu;
}

// One item: created, then Name, AutoEnable, Text and (unless it is a separator)
// its shortcut, in that order.
template <class Item = MenuItem>
Ref<MenuItem> MakeItem(const char* name, bool autoEnable, const char* text, const char* shortcut)
{
    const Ref<MenuItem> item = New<Item>();
    if (item.IsNil()) throw NilObjectException();
    item->Name = QString::fromLatin1(name);
    item->AutoEnable = autoEnable;
    item->SetText(QString::fromLatin1(text));
    // Only a null pointer skips this call, as the separator does; entries without a shortcut pass
    // "" and still go through it.
    if (shortcut) item->SetKeyboardShortcut(QString::fromLatin1(shortcut));
    return item;
}

// The bar's menu of that name, looked up anew for each item.
Ref<MenuItem> MenuNamed(const MenuBar& bar, const char* name)
{
    const Ref<MenuItem> menu = bar.Child(QString::fromLatin1(name));
    if (menu.IsNil()) throw NilObjectException();
    return menu;
}

}  // namespace

Menu::Menu()
{
    Untitled1();
    Untitled2();
}

void Menu::Untitled1()
{
    Append(MakeItem("UntitledMenu2", false, "File", ""));
    MenuNamed(*this, "UntitledMenu2")->Append(MakeItem("FilePrint", false, "Print", "Cmd+P"));
    // The one entry with AutoEnable on; the rest of the bar is created with it off.
    MenuNamed(*this, "UntitledMenu2")->Append(MakeItem<QuitMenuItem>("FileQuit", true, "Quit", "Cmd+Q"));
}

void Menu::Untitled2()
{
    Append(MakeItem("UntitledMenu0", false, "Edit", ""));
    MenuNamed(*this, "UntitledMenu0")->Append(MakeItem("EditUndo", false, "Undo", "Cmd+Z"));
    MenuNamed(*this, "UntitledMenu0")->Append(MakeItem("UntitledMenu1", false, "-", nullptr));
    MenuNamed(*this, "UntitledMenu0")->Append(MakeItem("EditCut", false, "Cut", "Cmd+X"));
    MenuNamed(*this, "UntitledMenu0")->Append(MakeItem("EditCopy", false, "Copy Graph", "Cmd+C"));
    MenuNamed(*this, "UntitledMenu0")->Append(MakeItem("EditPaste", false, "Paste", "Cmd+V"));
    MenuNamed(*this, "UntitledMenu0")->Append(MakeItem("EditClear", false, "Clear", ""));
    // AppleOrvex() in App.cpp finds the item by this name, so both must change together.
    // App::Event_EnableMenuItems enables it, as AutoEnable is off.
    MenuNamed(*this, "UntitledMenu0")->Append(MakeItem<AppleMenuItem>("AppleOrvex", false, "About Orvex", ""));
}

Ref<class Menu> Menu()
{
    auto& shared = SharedMenu();
    if (shared.IsNil()) shared = New<class Menu>();
    return shared;
}

void ReleaseMenu() { SharedMenu().Reset(); }
