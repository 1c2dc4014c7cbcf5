#include "Control.h"

#include "Fonts.h"
#include "Messages.h"
#include "QtCall.h"
#include "Window.h"

#include <QWidget>

#include <algorithm>

Control::Control() : Control(ConstructionHold()) {}

Control::Control(const ConstructionHold&) {}

Control::~Control() { life_.End(); }

bool Control::ReleaseWidget(QWidget* widget) noexcept
{
    life_.End();
    return DisposeQtObject(widget);
}

Integer Control::Left() const
{
    const MessageBatch held;
    return left_;
}
Integer Control::Top() const
{
    const MessageBatch held;
    return top_;
}
Integer Control::Width() const
{
    const MessageBatch held;
    return width_;
}
Integer Control::Height() const
{
    const MessageBatch held;
    return height_;
}

void Control::SetBounds(Integer left, Integer top, Integer width, Integer height)
{
    // The control's own handling of the size (a canvas's Event_Resized) may
    // report texts: they are given once this call is done with the control.
    const MessageBatch messages;
    left_ = left;
    top_ = top;
    width_ = std::max<Integer>(width, 0);
    height_ = std::max<Integer>(height, 0);
    const Watch<Control> self(this, life_);
    if (QWidget* w = Widget()) {
        // Qt places a widget in its parent's coordinates; ours are the window's.
        const Control* parent = parent_.Get();
        const Integer originX = parent ? parent->Left() : 0;
        const Integer originY = parent ? parent->Top() : 0;
        // A shown widget is resized at once, and a canvas runs its Event_Resized.
        w->setGeometry(left - originX, top - originY, width_, height_);
        if (!self) return;
    }
    BoundsChanged();
    if (self && window_) window_->ControlPlaced(*this);
}

void Control::SetVisible(Boolean visible)
{
    const MessageBatch held;
    visible_ = visible;
    ApplyVisibility();
}

void Control::SetShownByPanel(Boolean shown)
{
    const MessageBatch held;
    shownByPanel_ = shown;
    ApplyVisibility();
}

void Control::ApplyVisibility()
{
    QWidget* w = Widget();
    if (w && w->parentWidget()) w->setVisible(Visible() && shownByPanel_);
}

void Control::SetEnabled(Boolean enabled)
{
    const MessageBatch held;
    enabled_ = enabled;
    if (QWidget* w = Widget()) w->setEnabled(enabled);
}

void Control::OpenControl()
{
    const MessageBatch messages;
    if (opened_) return;
    opened_ = true;
    Event_Open();
}

void Control::AttachTo(Window* window, Control* parent)
{
    const MessageBatch held;
    window_ = window;
    parent_ = parent ? Watch<Control>(parent, parent->Life()) : Watch<Control>();
    if (QWidget* w = Widget()) {
        QWidget* host = parent ? parent->Widget() : (window ? window->ContentWidget() : nullptr);
        w->setParent(host);
        // A control whose font was not chosen shows the small system font.
        if (!w->testAttribute(Qt::WA_SetFont)) w->setFont(MakeControlFont(String(), 0));
        w->setEnabled(enabled_);
        const Integer originX = parent ? parent->Left() : 0;
        const Integer originY = parent ? parent->Top() : 0;
        w->setGeometry(left_ - originX, top_ - originY, width_, height_);
        ApplyVisibility();
    }
}
