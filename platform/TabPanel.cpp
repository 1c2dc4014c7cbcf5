#include "TabPanel.h"

#include "QtCall.h"

#include <QSignalBlocker>
#include <QTabWidget>
#include <QWidget>

#include <algorithm>

TabPanel::TabPanel() : tabs_(new QTabWidget())
{
    QObject::connect(tabs_, &QTabWidget::currentChanged, tabs_,
                     [tabs = tabs_.data(), self = Watch<TabPanel>(this, Life())] {
                         RaiseFromQt(tabs, self, [](TabPanel& panel) {
                             if (panel.ShowPage()) panel.Change();
                         });
                     });
}

TabPanel::~TabPanel() { ReleaseWidget(tabs_.data()); }

void TabPanel::AddPage(const String& caption)
{
    if (!tabs_) return;
    {
        // The first page becomes the selected one: building the panel is no change of page.
        const QSignalBlocker quiet(tabs_.data());
        tabs_->addTab(new QWidget(), caption);
    }
    ShowPage();
}

Integer TabPanel::PageCount() const { return tabs_ ? tabs_->count() : 0; }
Integer TabPanel::Value() const { return tabs_ ? tabs_->currentIndex() : -1; }

void TabPanel::SetValue(Integer page)
{
    if (page < 0 || page >= PageCount()) throw OutOfBoundsException();
    if (page == Value()) return;
    {
        const QSignalBlocker quiet(tabs_.data());
        tabs_->setCurrentIndex(page);
    }
    if (ShowPage()) Change();  // a failure of the handler reaches the code that chose the page
}

void TabPanel::AddToPage(Control& control, Integer page)
{
    control.TabPanelIndex = page;
    if (std::none_of(members_.begin(), members_.end(), [&control](const Watch<Control>& m) { return m.Get() == &control; }))
        members_.emplace_back(&control, control.Life());
    const Watch<Control> placed(&control, control.Life());
    control.SetShownByPanel(page == Value());
    if (!placed) return;
    if (QWidget* w = control.Widget()) w->raise();  // above the panel's frame
}

bool TabPanel::ShowPage()
{
    const Watch<TabPanel> self(this, Life());
    // By index: a handler run meanwhile may put more controls on the pages.
    for (std::size_t i = 0; self && i < members_.size(); ++i)
        if (Control* c = members_[i].Get()) c->SetShownByPanel(c->TabPanelIndex == Value());
    if (!self) return false;
    std::erase_if(members_, [](const Watch<Control>& m) { return !m; });
    return true;
}

QWidget* TabPanel::Widget() const { return tabs_.data(); }
