#pragma once
// A pair of small arrow buttons, one above the other: Up and Down when pushed.
#include "Control.h"

#include <QPointer>

#include <QToolButton>
class QWidget;

class LittleArrows : public Control {
public:
    LittleArrows();
    ~LittleArrows() override;

    Handler<void()> Open;
    Handler<void()> Up;
    Handler<void()> Down;
    void Event_Open() override { Open(); }

    // The two buttons (tests push them).
    QToolButton* UpButton() const { return up_; }
    QToolButton* DownButton() const { return down_; }

    QWidget* Widget() const override;

protected:
    void BoundsChanged() override;

private:
    QPointer<QWidget> box_;
    QPointer<QToolButton> up_;
    QPointer<QToolButton> down_;
};
