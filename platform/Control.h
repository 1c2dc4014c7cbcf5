#pragma once
// The common part of every control of the platform layer, the chart (cOrvex)
// among them: its Qt widget, its size and place, visibility, enabling and
// opening (Event_Open runs once).
//
// A host puts the control's widget (Widget()) into a Qt layout of its own, which
// sizes and places it, and opens the control with OpenControl() once the layout
// has given it its size (chart/control/cOrvex.h shows the steps). The members
// for placing a control by name in a window (the name, the lock flags, the
// tab-panel page, the button members, ParentWindow and the platform-internal
// ones) play no part in a host's layout: a host leaves them alone.
//
// A control's events to its window are Handler members (Handler.h), attached by
// assignment (`button->Action = [this] { ... };`, nullptr detaches) and raised by
// the control; a raise runs the attached handler itself, never a copy, and the
// handler may detach or replace itself or any other handler while it runs.
//
// A handler must not delete the control that raised it: the control, and the Qt
// widget whose signal led to the raise, go on with the event when the handler
// returns. To be rid of a control from its own handler, post the deletion to the
// event loop, e.g. `QTimer::singleShot(0, [c] { delete c; });`. A loop turned
// before the event is done (a modal box shown by the handler, or by the framework
// after it) runs the deletion early: the control goes then and the framework
// touches it no more; its widget, hidden, goes once the outermost handler has
// returned. After such a box, the handler itself checks that the control is still
// there before it touches it. Closing the control's window is fine: a closed
// window is destroyed once the outermost handler has returned, whatever loops
// turned inside it.
//
// Texts: every public member holds what it raises while it runs, a host's
// override included (platform/Holds.h).
#include "Handler.h"
#include "LifeToken.h"
#include "Messages.h"
#include "Ref.h"
#include "Types.h"

class QWidget;
class Window;

class Control {
public:
    Control();
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    // The name a window finds the control by; nothing of the chart reads it.
    String Name;
    // Lock flags: which edges keep their distance to the window's edges when a
    // window that places the control itself is resized; a host's layout ignores
    // them.
    Boolean LockLeft = false;
    Boolean LockTop = false;
    Boolean LockRight = false;
    Boolean LockBottom = false;
    // The tab-panel page that shows the control; -1, none: always shown. A host
    // leaves it at -1.
    Integer TabPanelIndex = -1;

    // Place and size. A canvas's (the chart's) Width and Height follow its
    // widget's size as the host's layout sets it; Left and Top are those last
    // given to SetBounds (0 and 0 unless the host set them), not where the
    // layout put the widget.
    virtual Integer Left() const;
    virtual Integer Top() const;
    virtual Integer Width() const;
    virtual Integer Height() const;
    // A new size reaches the control's own handling of it (a canvas's
    // Event_Resized) at once; what that reports is held until the call has
    // finished with the control.
    virtual void SetBounds(Integer left, Integer top, Integer width, Integer height);

    virtual Boolean Visible() const
    {
        const MessageBatch held;
        return visible_;
    }
    virtual void SetVisible(Boolean visible);
    Boolean Enabled() const
    {
        const MessageBatch held;
        return enabled_;
    }
    void SetEnabled(Boolean enabled);

    // Runs Event_Open once (later calls do nothing): a host calls it after its
    // layout has given the control its size. What the control's Event_Open
    // reports is held until the opening has finished.
    void OpenControl();
    bool IsOpen() const noexcept
    {
        const OutsideWork work;
        return opened_;
    }
    virtual void Event_Open()
    {
        const MessageBatch held;
    }

    // For push buttons, which answer a window's Return key (the default button)
    // and Escape key (the cancel button); the chart answers False and ignores Push.
    virtual Boolean IsDefaultButton() const
    {
        const MessageBatch held;
        return false;
    }
    virtual Boolean IsCancelButton() const
    {
        const MessageBatch held;
        return false;
    }
    virtual void Push()
    {
        const MessageBatch held;
    }

    // Nil for a control in a host's layout; a host leaves it alone.
    Window* ParentWindow() const noexcept
    {
        const OutsideWork work;
        return window_;
    }
    // The Qt widget behind the control. A host that puts the control into a
    // Qt layout of its own adds it there
    // (layout->addWidget(chart.Widget())), and the layout's resizing then reaches
    // the control. The control makes the widget and deletes it when the control
    // goes, taking it out of its layout (a widget in the middle of one of its
    // events is hidden, and deleted once that is done); should Qt delete it first
    // (its parent widget going before the control), the control lives on without
    // one: Widget() is then nil and the control shows nothing. A host sets the place, size and
    // visibility through the control or its layout, not by deleting the widget.
    virtual QWidget* Widget() const = 0;

    // Platform-internal: a host never calls these.
    void AttachTo(Window* window, Control* parent);
    void DetachFromWindow() noexcept
    {
        const OutsideWork work;
        window_ = nullptr;
        parent_ = {};
    }
    void SetShownByPanel(Boolean shown);
    // Ends when the control goes: what refers to the control without owning it
    // (a tab panel, its widget's calls from Qt) holds a Watch on it.
    const LifeToken& Life() const noexcept
    {
        const OutsideWork work;
        return life_;
    }

protected:
    // The constructor, inside the hold its public twin opens.
    explicit Control(const ConstructionHold&);

    // The control's size changed through SetBounds.
    virtual void BoundsChanged() {}
    // For a control kind's destructor that takes down parts others may still
    // refer to: the control counts as gone from here on (every Watch of it,
    // and every BackRef, reads nil), before its own members go.
    void EndLife() noexcept { life_.End(); }
    void ApplyVisibility();
    // For a control kind's destructor, first of all: the control's life ends
    // (its widget's signals reach it no more), then the widget is deleted now,
    // or, while Qt is in the middle of one of its events, hidden and deleted once
    // that is done. Returns True when the deletion was put off.
    bool ReleaseWidget(QWidget* widget) noexcept;

private:
    LifeToken life_;
    Window* window_ = nullptr;  // cleared by the window when it goes
    Watch<Control> parent_;
    Integer left_ = 0;
    Integer top_ = 0;
    Integer width_ = 0;
    Integer height_ = 0;
    Boolean visible_ = true;
    Boolean enabled_ = true;
    Boolean shownByPanel_ = true;
    bool opened_ = false;
};
