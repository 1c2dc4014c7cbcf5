#include "MenuBar.h"

#include "Application.h"
#include "QtCall.h"
#include "Text.h"
#include "Window.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>

namespace {

// Runs the menu update before Qt matches a key against the shortcuts, so that a
// shortcut sees the enabling its menu would show.
class ShortcutWatch : public QObject {
public:
    explicit ShortcutWatch(MenuBar* bar) : bar_(bar) {}

protected:
    bool eventFilter(QObject* receiver, QEvent* e) override
    {
        if (e->type() == QEvent::ShortcutOverride) {
            const QtCall call({receiver});
            MenuBar* bar = bar_;  // a handler of the update may let go of the bar, and of this filter
            CallFromFramework([bar] { bar->UpdateEnabling(); });
        }
        return false;
    }

private:
    MenuBar* bar_;
};

void ResetEnabling(MenuItem& item)
{
    for (Integer i = 0; i < item.Count(); ++i) {
        const Ref<MenuItem> child = item.Item(i);
        if (child->Count() > 0) {
            child->SetEnabled(true);  // a menu title opens; its items decide
            ResetEnabling(*child);
        } else {
            child->SetEnabled(child->AutoEnable);
        }
    }
}

}  // namespace

MenuBar::MenuBar() = default;

MenuBar::~MenuBar()
{
    life_.End();
    if (shortcutWatch_ && qApp) qApp->removeEventFilter(shortcutWatch_.get());
    for (const auto& menu : menus_)
        if (menu->Bar() == this) menu->SetBar(nullptr);  // items held elsewhere live on without a bar
    DisposeQtObject(help_.release());
}

void MenuBar::Append(const Ref<MenuItem>& menu)
{
    if (menu.IsNil()) throw NilObjectException();
    menus_.push_back(menu);
    menu->SetBar(this);
}

Ref<MenuItem> MenuBar::Item(Integer index) const
{
    if (index < 0 || index >= Count()) throw OutOfBoundsException();
    return menus_[std::size_t(index)];
}

Ref<MenuItem> MenuBar::Child(const String& name) const
{
    for (const auto& menu : menus_)
        if (SameText(menu->Name, name)) return menu;
    return nullptr;
}

Ref<MenuItem> MenuBar::FindItem(const String& name) const
{
    for (const auto& menu : menus_) {
        if (SameText(menu->Name, name)) return menu;
        if (auto found = menu->FindItem(name)) return found;
    }
    return nullptr;
}

void MenuBar::UpdateEnabling()
{
    for (const auto& menu : menus_) {
        menu->SetEnabled(true);
        ResetEnabling(*menu);
    }
    if (const Ref<Application> app = CurrentApplication()) app->Event_EnableMenuItems();
    if (const Ref<Window> front = FrontWindow()) front->Event_EnableMenuItems();
}

void MenuBar::Choose(const MenuItem& item)
{
    // The Qt menus and the menu bar the item sits in are still running the choice.
    QtCall call({item.Action()});
    if (QAction* action = item.Action())
        for (QObject* shownIn : action->associatedObjects()) call.Uses(shownIn);
    // A handler may let go of this bar, and with it of the item: both are read
    // before the first one runs.
    const String name = item.Name;
    const bool quits = item.ItemRole() == MenuItem::Role::Quit;
    CallFromFramework([&name, quits] {
        if (const Ref<Window> front = FrontWindow())
            if (front->Handlers().Has(name) && front->Handlers().Run(name)) return;
        if (const Ref<Application> app = CurrentApplication())
            if (app->Handlers().Has(name) && app->Handlers().Run(name)) return;
        if (quits) QuitApplication();
    });
}

void MenuBar::MenuAboutToShow()
{
    CallFromFramework([this] { UpdateEnabling(); });
}

void MenuBar::CollectAbout(const MenuItem& menu, std::vector<MenuItem*>& out) const
{
    for (Integer i = 0; i < menu.Count(); ++i) {
        const Ref<MenuItem> child = menu.Item(i);
        if (child->ItemRole() == MenuItem::Role::About) out.push_back(child.Raw());
        CollectAbout(*child, out);
    }
}

QMenuBar* MenuBar::Render(QWidget* parent)
{
    if (!shortcutWatch_ && qApp) {
        shortcutWatch_ = std::make_unique<ShortcutWatch>(this);
        qApp->installEventFilter(shortcutWatch_.get());
    }
    auto* bar = new QMenuBar(parent);
    bar->setNativeMenuBar(false);
    for (const auto& menu : menus_)
        if (menu->Menu()) bar->addMenu(menu->Menu());
        else bar->addAction(menu->Action());
#ifndef Q_OS_MACOS
    std::vector<MenuItem*> about;
    for (const auto& menu : menus_) {
        if (menu->ItemRole() == MenuItem::Role::About) about.push_back(menu.Raw());
        CollectAbout(*menu, about);
    }
    if (!about.empty()) {
        if (!help_) {
            help_ = std::make_unique<QMenu>();
            help_->setTitle(QStringLiteral("Help"));
            QObject::connect(help_.get(), &QMenu::aboutToShow, help_.get(),
                             [help = help_.get(), self = Watch<MenuBar>(this, life_)] {
                                 const QtCall call({help});
                                 if (MenuBar* bar = self.Get()) bar->MenuAboutToShow();
                             });
            for (MenuItem* item : about) help_->addAction(item->Action());
        }
        bar->addMenu(help_.get());
    }
#endif
    return bar;
}
