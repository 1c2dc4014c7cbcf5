#pragma once
// A small floating window for tips: frameless, on top, never taking the focus
// from the window under it, hidden when created. It keeps its own backing picture
// in its background colour; Event_Paint draws on it and the window shows it.
//
// Geometry is in global (screen) pixels and is what was last set, whether the
// window is shown or not. Sizes are kept within the minimum and maximum size.
//
// Event_Paint runs inside the framework's boundary: what it lets through is
// reported. It may delete the window; the Qt window that is painting goes once
// the paint is done.
#include "Color.h"
#include "Graphics.h"
#include "Picture.h"
#include "Ref.h"
#include "Types.h"

class QWidget;
class ToolTipWidget;

class ToolTipWindow {
public:
    ToolTipWindow();
    virtual ~ToolTipWindow();
    ToolTipWindow(const ToolTipWindow&) = delete;
    ToolTipWindow& operator=(const ToolTipWindow&) = delete;

    Integer Left() const noexcept { return left_; }
    Integer Top() const noexcept { return top_; }
    Integer Width() const noexcept { return width_; }
    Integer Height() const noexcept { return height_; }
    void Move(Integer left, Integer top);
    void SetSize(Integer width, Integer height);
    void SetBounds(Integer left, Integer top, Integer width, Integer height);
    // Limits for SetSize; a minimum above the maximum is raised to it.
    void SetMinimumSize(Integer width, Integer height);
    void SetMaximumSize(Integer width, Integer height);

    Color BackColor() const noexcept { return backColor_; }
    void SetBackColor(Color color);
    String Title() const { return title_; }
    void SetTitle(const String& title);

    Boolean Visible() const noexcept { return visible_; }
    void SetVisible(Boolean visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    // Asks for a paint; the window's picture is drawn again from its background
    // (eraseBackground is accepted for the framework's signature: the backing is
    // always cleared before Event_Paint).
    void Refresh(Boolean eraseBackground = true);
    // Paints now, as the event loop would: background, then Event_Paint.
    void PaintNow();

    // The window's own drawing surface, the window's size. A new surface (with
    // default settings) follows every change of size.
    Ref<::Graphics> Graphics();
    Ref<Picture> BackingPicture();

    // The Qt window behind it (tests and the platform only).
    QWidget* Widget() const;

    virtual void Event_Paint(::Graphics& /*g*/) {}

private:
    friend class ToolTipWidget;
    void EnsureBacking();
    void ApplyGeometry();

    ToolTipWidget* widget_ = nullptr;
    Ref<Picture> backing_;
    Integer left_ = 0;
    Integer top_ = 0;
    Integer width_ = 100;
    Integer height_ = 15;
    Integer minWidth_ = 1;
    Integer minHeight_ = 1;
    Integer maxWidth_ = 32000;
    Integer maxHeight_ = 32000;
    Color backColor_ = Colors::White;
    String title_;
    Boolean visible_ = false;
};
