#include "MenuBar.h"

#include "Application.h"
#include "Text.h"
#include "UnhandledException.h"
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
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::ShortcutOverride) CallFromFramework([this] { bar_->UpdateEnabling(); });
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
    if (shortcutWatch_ && qApp) qApp->removeEventFilter(shortcutWatch_.get());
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

void MenuBar::Choose(MenuItem& item)
{
    CallFromFramework([&] {
        if (const Ref<Window> front = FrontWindow())
            if (front->Handlers().Has(item.Name) && front->Handlers().Run(item.Name)) return;
        if (const Ref<Application> app = CurrentApplication())
            if (app->Handlers().Has(item.Name) && app->Handlers().Run(item.Name)) return;
        if (item.ItemRole() == MenuItem::Role::Quit) QuitApplication();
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
            QObject::connect(help_.get(), &QMenu::aboutToShow, [this] { MenuAboutToShow(); });
            for (MenuItem* item : about) help_->addAction(item->Action());
        }
        bar->addMenu(help_.get());
    }
#endif
    return bar;
}
