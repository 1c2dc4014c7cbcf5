#include "MenuItem.h"

#include "MenuBar.h"
#include "QtCall.h"
#include "Text.h"

#include <QAction>
#include <QMenu>

MenuItem::MenuItem() : action_(new QAction())
{
    QObject::connect(action_, &QAction::triggered, action_, [self = Watch<MenuItem>(this, life_)] {
        if (MenuItem* item = self.Get())
            if (MenuBar* bar = item->bar_) bar->Choose(*item);
    });
}

MenuItem::~MenuItem()
{
    life_.End();
    // The action may sit in menus that live on; deleting it takes it out of them.
    // The action, or the item's menu, may be the one a choice is running from (its
    // handler let go of the bar): it is then deleted once the choice is done.
    DisposeQtObject(menu_.release());
    DisposeQtObject(action_);
}

void MenuItem::SetText(const String& text)
{
    text_ = text;
    // A separator is a line only: styles show a separator action's text beside
    // its line, so its action carries none (Text() still gives "-").
    const bool separator = text == QLatin1String("-");
    action_->setSeparator(separator);
    action_->setText(separator ? String() : text);
    if (menu_) menu_->setTitle(text);
}

void MenuItem::SetKeyboardShortcut(const String& shortcut)
{
    shortcut_ = shortcut;
    action_->setShortcuts(KeysFor(shortcut));
}

void MenuItem::SetEnabled(Boolean enabled)
{
    enabled_ = enabled;
    action_->setEnabled(enabled);
}

void MenuItem::Append(const Ref<MenuItem>& item)
{
    if (item.IsNil()) throw NilObjectException();
    if (!menu_) {
        menu_ = std::make_unique<QMenu>();
        menu_->setTitle(text_);
        action_->setMenu(menu_.get());
        QObject::connect(menu_.get(), &QMenu::aboutToShow, menu_.get(),
                         [menu = menu_.get(), self = Watch<MenuItem>(this, life_)] {
                             const QtCall call({menu});
                             if (MenuItem* item = self.Get())
                                 if (MenuBar* bar = item->bar_) bar->MenuAboutToShow();
                         });
    }
    children_.push_back(item);
    item->SetBar(bar_);
#ifdef Q_OS_MACOS
    menu_->addAction(item->Action());
    if (item->ItemRole() == Role::About) item->Action()->setMenuRole(QAction::AboutRole);
    if (item->ItemRole() == Role::Quit) item->Action()->setMenuRole(QAction::QuitRole);
#else
    // Without an application menu the About item goes to the bar's Help menu.
    item->Action()->setMenuRole(QAction::NoRole);
    if (item->ItemRole() != Role::About) menu_->addAction(item->Action());
#endif
}

Ref<MenuItem> MenuItem::Item(Integer index) const
{
    if (index < 0 || index >= Count()) throw OutOfBoundsException();
    return children_[std::size_t(index)];
}

Ref<MenuItem> MenuItem::Child(const String& name) const
{
    for (const auto& child : children_)
        if (SameText(child->Name, name)) return child;
    return nullptr;
}

Ref<MenuItem> MenuItem::FindItem(const String& name) const
{
    for (const auto& child : children_) {
        if (SameText(child->Name, name)) return child;
        if (auto found = child->FindItem(name)) return found;
    }
    return nullptr;
}

void MenuItem::SetBar(MenuBar* bar)
{
    bar_ = bar;
    for (const auto& child : children_) child->SetBar(bar);
}

QList<QKeySequence> MenuItem::KeysFor(const String& shortcut)
{
    const String s = shortcut.trimmed();
    if (s.isEmpty()) return {};
    struct Standard {
        const char* text;
        QKeySequence::StandardKey key;
    };
    static constexpr Standard standards[] = {
        {"Cmd+P", QKeySequence::Print}, {"Cmd+Q", QKeySequence::Quit},  {"Cmd+Z", QKeySequence::Undo},
        {"Cmd+X", QKeySequence::Cut},   {"Cmd+C", QKeySequence::Copy},  {"Cmd+V", QKeySequence::Paste},
        {"Cmd+A", QKeySequence::SelectAll}, {"Cmd+S", QKeySequence::Save}, {"Cmd+O", QKeySequence::Open},
    };
    for (const auto& st : standards)
        if (SameText(s, QLatin1String(st.text))) {
            // The platform's first binding only: Ctrl+Q stays the one Quit key.
            const auto keys = QKeySequence::keyBindings(st.key);
            if (!keys.isEmpty()) return {keys.first()};
        }
    // Any other "Cmd+key": Ctrl on every platform (Qt maps it to Command on macOS).
    String portable = s;
    portable.replace(QLatin1String("Cmd+"), QLatin1String("Ctrl+"), Qt::CaseInsensitive);
    const QKeySequence seq = QKeySequence::fromString(portable, QKeySequence::PortableText);
    if (seq.isEmpty()) return {};
    return {seq};
}
