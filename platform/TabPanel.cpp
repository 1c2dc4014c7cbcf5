#include "TabPanel.h"

#include "UnhandledException.h"

#include <QSignalBlocker>
#include <QTabWidget>
#include <QWidget>

#include <algorithm>

TabPanel::TabPanel() : tabs_(new QTabWidget())
{
    QObject::connect(tabs_, &QTabWidget::currentChanged, tabs_, [this] {
        CallFromFramework([this] {
            ShowPage();
            Change();
        });
    });
}

TabPanel::~TabPanel() { delete tabs_.data(); }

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
    ShowPage();
    Change();  // a failure of the handler reaches the code that chose the page
}

void TabPanel::AddToPage(Control& control, Integer page)
{
    control.TabPanelIndex = page;
    if (std::find(members_.begin(), members_.end(), &control) == members_.end()) members_.push_back(&control);
    control.SetShownByPanel(page == Value());
    if (QWidget* w = control.Widget()) w->raise();  // above the panel's frame
}

void TabPanel::ShowPage()
{
    for (Control* c : members_) c->SetShownByPanel(c->TabPanelIndex == Value());
}

QWidget* TabPanel::Widget() const { return tabs_.data(); }
