#pragma once
// The common part of every control a window places: its name, its place in
// window coordinates (also when its Qt parent is another control, such as an
// editor inside a canvas), its lock flags, visibility, enabling and opening.
//
// A control is created, added to its window (Window::AddControl) and given its
// place; the window then opens its controls in creation order (Event_Open runs
// once), and last opens itself.
//
// A control's events to its window are Handler members (Handler.h), attached by
// assignment (`button->Action = [this] { ... };`, nullptr detaches) and raised by
// the control; a raise runs the attached handler itself, never a copy, and the
// handler may detach or replace itself or any other handler while it runs.
//
// A handler must not destroy the control that raised it: the control, and the Qt
// widget whose signal led to the raise, go on with their work when the handler
// returns. To be rid of a control from its own handler, post the deletion to the
// event loop, e.g. `QTimer::singleShot(0, [c] { delete c; });`, and return
// without turning the loop after that (no modal box: its loop would run the
// deletion inside the handler). Closing the control's window is fine: a closed
// window is destroyed when the event loop next turns.
#include "Handler.h"
#include "Ref.h"
#include "Types.h"

class QWidget;
class Window;

class Control {
public:
    Control() = default;
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    // The name the window knows the control by.
    String Name;
    // Lock flags: a locked edge keeps its distance to the same edge of the window
    // when the window is resized.
    Boolean LockLeft = false;
    Boolean LockTop = false;
    Boolean LockRight = false;
    Boolean LockBottom = false;
    // The page of the window's tab panel that shows the control; -1 for none
    // (always shown).
    Integer TabPanelIndex = -1;

    // Place in window coordinates.
    virtual Integer Left() const;
    virtual Integer Top() const;
    virtual Integer Width() const;
    virtual Integer Height() const;
    virtual void SetBounds(Integer left, Integer top, Integer width, Integer height);

    virtual Boolean Visible() const { return visible_; }
    virtual void SetVisible(Boolean visible);
    Boolean Enabled() const { return enabled_; }
    void SetEnabled(Boolean enabled);

    // Runs Event_Open once; the window calls it when it opens its controls.
    void OpenControl();
    bool IsOpen() const noexcept { return opened_; }
    virtual void Event_Open() {}

    // Push buttons answer the window's Return key (the default button) and Escape
    // key (the cancel button).
    virtual Boolean IsDefaultButton() const { return false; }
    virtual Boolean IsCancelButton() const { return false; }
    virtual void Push() {}

    // The window that holds the control (nil before it is added).
    Window* ParentWindow() const noexcept { return window_; }
    // The Qt widget behind the control. A window places it itself; a host that
    // puts the control into a Qt layout of its own adds it there
    // (layout->addWidget(chart.Widget())), and the layout's resizing then reaches
    // the control. The control makes the widget and deletes it when the control
    // goes, taking it out of its layout; should Qt delete it first (its parent
    // widget going before the control), the control lives on without one: Widget()
    // is then nil and the control shows nothing. A host sets the place, size and
    // visibility through the control or its layout, not by deleting the widget.
    virtual QWidget* Widget() const = 0;

    // Platform-internal: called by the window and its tab panel.
    void AttachTo(Window* window, Control* parent);
    void DetachFromWindow() noexcept { window_ = nullptr; parent_ = nullptr; }
    void SetShownByPanel(Boolean shown);

protected:
    // The control's size changed through SetBounds.
    virtual void BoundsChanged() {}
    void ApplyVisibility();

private:
    Window* window_ = nullptr;
    Control* parent_ = nullptr;
    Integer left_ = 0;
    Integer top_ = 0;
    Integer width_ = 0;
    Integer height_ = 0;
    Boolean visible_ = true;
    Boolean enabled_ = true;
    Boolean shownByPanel_ = true;
    bool opened_ = false;
};
