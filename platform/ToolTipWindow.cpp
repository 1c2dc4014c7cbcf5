/*
 * Shows a tip by drawing on a backing picture and copying that to a Qt widget. A paint event calls
 * PaintNow, which clears the backing and runs Event_Paint, and then draws the picture. The window
 * and the widget point at each other, and whichever goes first clears the other's pointer, hence
 * the null checks. Changes of size all pass through SetSize, which keeps them within the limits.
 */
#include "ToolTipWindow.h"

#include "QtCall.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>

// The Qt side: a tool-tip kind of top-level window that shows the backing picture.
class ToolTipWidget : public QWidget {
public:
    explicit ToolTipWidget(ToolTipWindow* owner)
        : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), owner_(owner)
    {
        setAttribute(Qt::WA_ShowWithoutActivating);
        // Qt does not clear the widget before a paint: the backing, as large as the window, covers
        // it.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFocusPolicy(Qt::NoFocus);
    }
    ~ToolTipWidget() override
    {
        if (owner_) owner_->widget_ = nullptr;
    }
    void Detach() { owner_ = nullptr; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const QtCall call({this});
        if (owner_) CallFromFramework([this] { owner_->PaintNow(); });
        // Event_Paint may have let go of the window, which then left this widget.
        if (!owner_ || owner_->backing_.IsNil()) return;
        QPainter painter(this);
        painter.drawImage(0, 0, owner_->backing_->Image());
    }

private:
    ToolTipWindow* owner_;
};

ToolTipWindow::ToolTipWindow() : widget_(new ToolTipWidget(this)) { ApplyGeometry(); }

ToolTipWindow::~ToolTipWindow()
{
    if (widget_) {
        widget_->Detach();
        DisposeQtObject(widget_);  // later when it is painting
    }
}

void ToolTipWindow::Move(Integer left, Integer top)
{
    left_ = left;
    top_ = top;
    ApplyGeometry();
}

void ToolTipWindow::SetSize(Integer width, Integer height)
{
    const Integer w = std::clamp(width, minWidth_, maxWidth_);
    const Integer h = std::clamp(height, minHeight_, maxHeight_);
    // The next drawing makes a picture of the new size. If Event_Paint itself resizes the window,
    // that paint finds no backing and copies nothing.
    if (w != width_ || h != height_) backing_.Reset();
    width_ = w;
    height_ = h;
    ApplyGeometry();
}

void ToolTipWindow::SetBounds(Integer left, Integer top, Integer width, Integer height)
{
    // Stored before SetSize, whose ApplyGeometry then moves and sizes the widget in one step.
    left_ = left;
    top_ = top;
    SetSize(width, height);
}

void ToolTipWindow::SetMinimumSize(Integer width, Integer height)
{
    // With a maximum of 200, a minimum of 300 becomes 200.
    minWidth_ = std::clamp<Integer>(width, 1, maxWidth_);
    minHeight_ = std::clamp<Integer>(height, 1, maxHeight_);
    SetSize(width_, height_);
}

void ToolTipWindow::SetMaximumSize(Integer width, Integer height)
{
    maxWidth_ = std::clamp<Integer>(width, 1, 32000);
    maxHeight_ = std::clamp<Integer>(height, 1, 32000);
    // Lowers the minimum along with the maximum, since std::clamp in SetSize needs its low bound
    // no higher than its high one: a minimum of 150 under a new maximum of 100 becomes 100.
    minWidth_ = std::min(minWidth_, maxWidth_);
    minHeight_ = std::min(minHeight_, maxHeight_);
    SetSize(width_, height_);
}

void ToolTipWindow::SetBackColor(Color color)
{
    backColor_ = color;
    Refresh();
}

void ToolTipWindow::SetTitle(const String& title)
{
    title_ = title;
    if (widget_) widget_->setWindowTitle(title);
}

void ToolTipWindow::SetVisible(Boolean visible)
{
    visible_ = visible;
    if (!widget_) return;
    if (visible) {
        ApplyGeometry();
        widget_->show();
    } else {
        widget_->hide();
    }
}

void ToolTipWindow::Refresh(Boolean)
{
    // Only queues a paint; several calls before the event loop turns end in one.
    if (widget_) widget_->update();
}

void ToolTipWindow::PaintNow()
{
    auto g = Graphics();
    const Color ink = g->ForeColor();
    g->SetForeColor(backColor_);
    g->FillRect(0, 0, width_, height_);
    g->SetForeColor(ink);
    // Comes last because it may delete this window: no member is touched after it.
    Event_Paint(*g);
}

void ToolTipWindow::EnsureBacking()
{
    if (backing_.IsNil() || backing_->Width() != width_ || backing_->Height() != height_)
        backing_ = NewPicture(width_, height_, 32);
}

Ref<::Graphics> ToolTipWindow::Graphics()
{
    EnsureBacking();
    return backing_->Graphics();
}

Ref<Picture> ToolTipWindow::BackingPicture()
{
    EnsureBacking();
    return backing_;
}

QWidget* ToolTipWindow::Widget() const { return widget_; }

void ToolTipWindow::ApplyGeometry()
{
    if (widget_) widget_->setGeometry(left_, top_, width_, height_);
}
