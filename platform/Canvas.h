#pragma once
// A canvas control: a rectangle of the window that draws itself and receives the
// pointer. It keeps its own backing picture; drawing "onto the control" draws
// there, and the control shows it at the next paint.
//
// Events are virtual Event_ methods. When Event_MouseDown returns False, the drag
// steps and the release of that press are not delivered. The second press of a
// double-click arrives as an ordinary press: the control detects double-clicks
// itself.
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

    // Raises Event_Open once; the window that holds the control calls it when it opens.
    void Open() { OpenControl(); }

    Integer Width() const override { return width_; }
    Integer Height() const override { return height_; }
    void SetSize(Integer width, Integer height);

    // The picture drawn behind the control's own drawing (nil: none).
    Ref<Picture> Backdrop;
    // The pointer shown over the control; nil shows the arrow.
    Ref<::MouseCursor> MouseCursor() const { return cursor_; }
    void SetMouseCursor(const Ref<::MouseCursor>& cursor);

    // The control's own drawing surface (its backing picture, the control's size).
    // A control larger than the largest picture has no backing picture (nil) and
    // paints nothing; its surface then only measures text (NewMeasuringSurface).
    Ref<::Graphics> Graphics();
    Ref<Picture> BackingPicture();
    // Asks for a paint (Event_Paint follows from the event loop).
    void Refresh();
    // Paints now, as the event loop would: Event_Paint on the backing surface, then shown.
    void PaintNow();

    // Converts control coordinates to global (screen) coordinates.
    Integer GlobalX(Integer x) const;
    Integer GlobalY(Integer y) const;

    // The Qt widget behind the control, for the window that places it.
    QWidget* Widget() const override;

    // Events.
    virtual void Event_Paint(::Graphics& /*g*/) {}
    virtual Boolean Event_MouseDown(Integer /*x*/, Integer /*y*/) { return false; }
    virtual void Event_MouseDrag(Integer /*x*/, Integer /*y*/) {}
    virtual void Event_MouseUp(Integer /*x*/, Integer /*y*/) {}
    virtual void Event_MouseMove(Integer /*x*/, Integer /*y*/) {}
    virtual void Event_MouseEnter() {}
    virtual void Event_MouseExit() {}
    virtual void Event_Resized() {}

protected:
    void BoundsChanged() override { WidgetResized(Control::Width(), Control::Height()); }

private:
    friend class CanvasWidget;
    void WidgetResized(Integer width, Integer height);
    void EnsureBacking();
    // The backdrop, then Event_Paint, on the backing picture.
    void PaintBackdropAndEvent();

    CanvasWidget* widget_ = nullptr;
    Ref<Picture> backing_;
    Integer width_ = 0;
    Integer height_ = 0;
    Ref<::MouseCursor> cursor_;
    bool pressTaken_ = false;
};
