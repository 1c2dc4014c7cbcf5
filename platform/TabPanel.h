#pragma once
// A tab panel: a row of tabs over a framed area. The controls of a page are
// controls of the window (placed in window coordinates); the panel shows those
// of the selected page and hides the others. Change follows every change of page,
// by a click or from code. A control deleted while on a page leaves the panel.
#include "Control.h"

#include <QPointer>

#include <vector>

class QTabWidget;

class TabPanel : public Control {
public:
    TabPanel();
    ~TabPanel() override;

    void AddPage(const String& caption);
    Integer PageCount() const;
    // The selected page, from 0.
    Integer Value() const;
    void SetValue(Integer page);
    // Puts the control on the page (its TabPanelIndex); shown only with that page.
    void AddToPage(Control& control, Integer page);

    Handler<void()> Open;
    Handler<void()> Change;
    void Event_Open() override { Open(); }

    QWidget* Widget() const override;

private:
    // Shows the controls of the selected page and hides the others; False when
    // the panel is gone afterwards (hiding a control may run a handler: a cell
    // editor that loses the focus commits).
    bool ShowPage();

    QPointer<QTabWidget> tabs_;
    std::vector<Watch<Control>> members_;  // the controls put on a page
};
