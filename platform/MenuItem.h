#pragma once
// One item of the menu model: a menu (an item with children) or a command. Items
// are found by name; a menu update enables or disables them; a chosen item goes
// to the handler installed under its name (see MenuBar).
//
// The text "-" makes a separator, shown as a line only. Shortcut texts in the framework's form
// ("Cmd+P") become the platform's standard keys (Ctrl+P on Linux and Windows).
#include "LifeToken.h"
#include "Ref.h"
#include "Types.h"

#include <QKeySequence>
#include <QList>

#include <memory>
#include <vector>

class MenuBar;
class QAction;
class QMenu;

class MenuItem {
public:
    enum class Role { Plain, Quit, About };

    MenuItem();
    virtual ~MenuItem();
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    virtual Role ItemRole() const noexcept { return Role::Plain; }

    String Name;
    // Enabled at every menu update without a handler's help.
    Boolean AutoEnable = true;

    String Text() const { return text_; }
    void SetText(const String& text);
    String KeyboardShortcut() const { return shortcut_; }
    void SetKeyboardShortcut(const String& shortcut);
    Boolean Enabled() const noexcept { return enabled_; }
    void SetEnabled(Boolean enabled);

    // Children, counted from 0.
    void Append(const Ref<MenuItem>& item);
    Integer Count() const noexcept { return Integer(children_.size()); }
    Ref<MenuItem> Item(Integer index) const;  // OutOfBoundsException outside 0…Count−1
    // The direct child with this name (letter case ignored); nil when none.
    Ref<MenuItem> Child(const String& name) const;
    // This item or the first item of its subtree with this name; nil when none.
    Ref<MenuItem> FindItem(const String& name) const;

    // Platform-internal.
    QAction* Action() const noexcept { return action_; }
    QMenu* Menu() const noexcept { return menu_.get(); }
    // The bar the item belongs to; the bar clears it when it goes.
    MenuBar* Bar() const noexcept { return bar_; }
    void SetBar(MenuBar* bar);
    // Shortcut texts of the framework as Qt key sequences.
    static QList<QKeySequence> KeysFor(const String& shortcut);

private:
    LifeToken life_;
    String text_;
    String shortcut_;
    Boolean enabled_ = true;
    QAction* action_;
    std::unique_ptr<QMenu> menu_;
    std::vector<Ref<MenuItem>> children_;
    MenuBar* bar_ = nullptr;
};

// The framework's quit item: handled by the framework, which ends the event loop.
class QuitMenuItem : public MenuItem {
public:
    Role ItemRole() const noexcept override { return Role::Quit; }
};

// The application-menu item (About): shown in the application menu, or, where the
// platform has none, in a "Help" menu at the end of the bar.
class AppleMenuItem : public MenuItem {
public:
    Role ItemRole() const noexcept override { return Role::About; }
};
