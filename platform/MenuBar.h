#pragma once
// The menu model's bar: menus in order, lookups by name through the whole tree,
// the menu update (enabling) and the dispatch of a chosen item to the handler
// installed under its name. One bar may be shown by several windows: each window
// renders it onto its own Qt menu bar, sharing the items' actions.
//
// Qt has no "enable the menu items" moment: the update runs when a menu is about
// to show, when a window is activated and before a key shortcut is matched.
//
// A handler may let go of the bar while it runs (a window's and the application
// object's bar replaced by nil): the dispatch reads nothing of the bar or the
// item after a handler, and the Qt menus the choice runs from go once it is done.
#include "LifeToken.h"
#include "MenuItem.h"
#include "Ref.h"
#include "Types.h"

#include <memory>
#include <vector>

class QMenu;
class QMenuBar;
class QObject;
class QWidget;

class MenuBar {
public:
    MenuBar();
    virtual ~MenuBar();
    MenuBar(const MenuBar&) = delete;
    MenuBar& operator=(const MenuBar&) = delete;

    void Append(const Ref<MenuItem>& menu);
    Integer Count() const noexcept { return Integer(menus_.size()); }
    Ref<MenuItem> Item(Integer index) const;  // OutOfBoundsException outside 0…Count−1
    // The menu of the bar with this name; nil when none.
    Ref<MenuItem> Child(const String& name) const;
    // The first item of the whole tree with this name; nil when none.
    Ref<MenuItem> FindItem(const String& name) const;

    // The menu update: every command item is enabled when its AutoEnable is True
    // and disabled otherwise, then the application object's and the front
    // window's EnableMenuItems run.
    void UpdateEnabling();
    // An item was chosen: the front window's handler of its name, else the
    // application object's; the quit item, when no handler took it, ends the loop.
    void Choose(const MenuItem& item);

    // Platform-internal: a Qt menu bar showing this bar's menus, owned by parent.
    QMenuBar* Render(QWidget* parent);
    void MenuAboutToShow();

private:
    void CollectAbout(const MenuItem& menu, std::vector<MenuItem*>& out) const;

    LifeToken life_;
    std::vector<Ref<MenuItem>> menus_;
    std::unique_ptr<QMenu> help_;
    std::unique_ptr<QObject> shortcutWatch_;
};
