#pragma once
// A canvas control: a rectangle of the window that draws itself and receives the
// pointer. It keeps its own backing picture, which is what the control shows.
//
// Drawing "onto the control" (Graphics()) draws into that picture. Outside
// Event_Paint the drawing reaches the screen as drawn, without Event_Paint running
// again: it stays there until the control is painted anew. Event_Paint runs at the
// paint that follows the program's Refresh(), and when the system needs the
// control painted anew: its first showing, a new size, being shown again after it
// was hidden. Any other repaint of the widget (the window system's, a grab) shows
// the picture as it stands.
//
// Events are virtual Event_ methods. When Event_MouseDown returns False, the drag
// steps and the release of that press are not delivered. The second press of a
// double-click arrives as an ordinary press: the control detects double-clicks
// itself.
//
// Texts: every public member holds what it raises while it runs, a host's
// override included (platform/Holds.h).
#include "Control.h"
#include "Graphics.h"
#include "MouseCursor.h"
#include "Picture.h"
#include "Ref.h"
#include "Types.h"

class QWidget;
class CanvasWidget;

class Canvas : public Control {
public:
    Canvas();
    ~Canvas() override;

    // Raises Event_Open once, as Control::OpenControl does (the chart's own Open
    // is its event: a host opens the chart with OpenControl()). Holds what the
    // control's override reports until the opening has finished.
    void Open();

    Integer Width() const override
    {
        const MessageBatch held;
        return width_;
    }
    Integer Height() const override
    {
        const MessageBatch held;
        return height_;
    }
    // Sets the size as SetBounds does, keeping the place; Event_Resized runs at
    // once, and what it reports is held until the call has finished.
    void SetSize(Integer width, Integer height);

    // The picture drawn behind the control's own drawing (nil: none).
    Ref<Picture> Backdrop;
    // The pointer shown over the control; nil shows the arrow.
    Ref<::MouseCursor> MouseCursor() const
    {
        const MessageBatch held;
        return cursor_;
    }
    void SetMouseCursor(const Ref<::MouseCursor>& cursor);

    // The control's own drawing surface (its backing picture, the control's size).
    // Outside Event_Paint, what is drawn on it is shown from the event loop as drawn.
    // A control larger than the largest picture has no backing picture (nil) and
    // paints nothing; its surface then only measures text (NewMeasuringSurface).
    Ref<::Graphics> Graphics();
    Ref<Picture> BackingPicture();
    // Asks for a paint: Event_Paint follows from the event loop, then the result is shown.
    void Refresh();
    // Paints now, as the event loop would: Event_Paint on the backing surface, then shown.
    // What the control's Event_Paint reports is held until the paint has finished.
    void PaintNow();

    // Converts control coordinates to global (screen) coordinates.
    Integer GlobalX(Integer x) const;
    Integer GlobalY(Integer y) const;

    // The Qt widget behind the control, owned by it (see Control::Widget), for a
    // host's own layout.
    QWidget* Widget() const override;

    // Events.
    virtual void Event_Paint(::Graphics& /*g*/)
    {
        const MessageBatch held;
    }
    virtual Boolean Event_MouseDown(Integer /*x*/, Integer /*y*/)
    {
        const MessageBatch held;
        return false;
    }
    virtual void Event_MouseDrag(Integer /*x*/, Integer /*y*/)
    {
        const MessageBatch held;
    }
    virtual void Event_MouseUp(Integer /*x*/, Integer /*y*/)
    {
        const MessageBatch held;
    }
    virtual void Event_MouseMove(Integer /*x*/, Integer /*y*/)
    {
        const MessageBatch held;
    }
    virtual void Event_MouseEnter()
    {
        const MessageBatch held;
    }
    virtual void Event_MouseExit()
    {
        const MessageBatch held;
    }
    virtual void Event_Resized()
    {
        const MessageBatch held;
    }

protected:
    // The constructor, inside the hold its public twin opens.
    explicit Canvas(const ConstructionHold&);

    void BoundsChanged() override { WidgetResized(Control::Width(), Control::Height()); }

private:
    friend class CanvasWidget;
    void WidgetResized(Integer width, Integer height);
    void EnsureBacking();
    // The backdrop, then Event_Paint, on the backing picture.
    void PaintBackdropAndEvent();
    // Has the widget show the backing picture again (no Event_Paint).
    void ShowBacking();

    CanvasWidget* widget_ = nullptr;
    Ref<Picture> backing_;
    // Event_Paint is owed at the widget's next paint (Refresh, first showing, new
    // size, shown again); cleared when that paint runs it.
    bool paintOwed_ = true;
    // True while Event_Paint runs: its drawing is shown by the paint itself.
    bool inPaint_ = false;
    Integer width_ = 0;
    Integer height_ = 0;
    Ref<::MouseCursor> cursor_;
    bool pressTaken_ = false;
};
