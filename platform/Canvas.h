#pragma once
// A canvas control: a rectangle of the window that draws itself and receives the
// pointer. It keeps its own backing picture; drawing "onto the control" draws
// there, and the control shows it at the next paint.
//
// Events are virtual Event_ methods. When Event_MouseDown returns False, the drag
// steps and the release of that press are not delivered. The second press of a
// double-click arrives as an ordinary press: the control detects double-clicks
// itself.
#include "Graphics.h"
#include "Picture.h"
#include "Ref.h"
#include "Types.h"

class QWidget;
class CanvasWidget;

class Canvas {
public:
    Canvas();
    virtual ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // Raises Open once; the window that holds the control calls it when it opens.
    void Open();
    bool IsOpen() const noexcept { return opened_; }

    Integer Width() const noexcept { return width_; }
    Integer Height() const noexcept { return height_; }
    Integer Left() const noexcept;
    Integer Top() const noexcept;
    // Moves and sizes the control within its window.
    void SetBounds(Integer left, Integer top, Integer width, Integer height);
    void SetSize(Integer width, Integer height);

    Boolean Visible() const noexcept { return visible_; }
    void SetVisible(Boolean visible);

    // The control's own drawing surface (its backing picture, the control's size).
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
    QWidget* Widget() const;

    // Events.
    virtual void Event_Open() {}
    virtual void Event_Paint(::Graphics& /*g*/) {}
    virtual Boolean Event_MouseDown(Integer /*x*/, Integer /*y*/) { return false; }
    virtual void Event_MouseDrag(Integer /*x*/, Integer /*y*/) {}
    virtual void Event_MouseUp(Integer /*x*/, Integer /*y*/) {}
    virtual void Event_MouseMove(Integer /*x*/, Integer /*y*/) {}
    virtual void Event_MouseEnter() {}
    virtual void Event_MouseExit() {}
    virtual void Event_Resized() {}

private:
    friend class CanvasWidget;
    void WidgetResized(Integer width, Integer height);
    void EnsureBacking();

    CanvasWidget* widget_ = nullptr;
    Ref<Picture> backing_;
    Integer width_ = 0;
    Integer height_ = 0;
    Boolean visible_ = true;
    bool opened_ = false;
    bool pressTaken_ = false;
};
