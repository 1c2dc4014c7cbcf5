#include "Canvas.h"

#include <QResizeEvent>

#include <algorithm>

#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

// The Qt side of a canvas: forwards paint, size and pointer events to its Canvas.
class CanvasWidget : public QWidget {
public:
    explicit CanvasWidget(Canvas* owner) : owner_(owner)
    {
        setMouseTracking(true);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    ~CanvasWidget() override
    {
        if (owner_) owner_->widget_ = nullptr;
    }
    void Detach() { owner_ = nullptr; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!owner_) return;
        if (owner_->visible_) {
            auto g = owner_->Graphics();
            owner_->Event_Paint(*g);
        }
        if (owner_->backing_.IsNil()) return;
        QPainter painter(this);
        painter.drawImage(0, 0, owner_->backing_->Image());
    }
    void resizeEvent(QResizeEvent* e) override
    {
        if (owner_) owner_->WidgetResized(e->size().width(), e->size().height());
    }
    void mousePressEvent(QMouseEvent* e) override { Press(e); }
    void mouseDoubleClickEvent(QMouseEvent* e) override { Press(e); }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        if (!owner_) return;
        const QPoint p = e->position().toPoint();
        if (e->buttons() != Qt::NoButton) {
            if (owner_->pressTaken_) owner_->Event_MouseDrag(p.x(), p.y());
        } else {
            owner_->Event_MouseMove(p.x(), p.y());
        }
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (!owner_) return;
        const QPoint p = e->position().toPoint();
        const bool taken = owner_->pressTaken_;
        owner_->pressTaken_ = false;
        if (taken) owner_->Event_MouseUp(p.x(), p.y());
    }
    void enterEvent(QEnterEvent*) override
    {
        if (owner_) owner_->Event_MouseEnter();
    }
    void leaveEvent(QEvent*) override
    {
        if (owner_) owner_->Event_MouseExit();
    }

private:
    void Press(QMouseEvent* e)
    {
        if (!owner_) return;
        const QPoint p = e->position().toPoint();
        owner_->pressTaken_ = owner_->Event_MouseDown(p.x(), p.y());
    }

    Canvas* owner_;
};

Canvas::Canvas() : widget_(new CanvasWidget(this)) {}

Canvas::~Canvas()
{
    if (widget_) {
        widget_->Detach();
        delete widget_;
    }
}

void Canvas::Open()
{
    if (opened_) return;
    opened_ = true;
    Event_Open();
}

Integer Canvas::Left() const noexcept { return widget_ ? widget_->x() : 0; }
Integer Canvas::Top() const noexcept { return widget_ ? widget_->y() : 0; }

void Canvas::SetBounds(Integer left, Integer top, Integer width, Integer height)
{
    if (widget_) widget_->move(left, top);
    SetSize(width, height);
}

void Canvas::SetSize(Integer width, Integer height)
{
    width = std::max<Integer>(width, 0);
    height = std::max<Integer>(height, 0);
    if (widget_) widget_->resize(width, height);  // resizeEvent follows only for shown widgets
    WidgetResized(width, height);
}

void Canvas::WidgetResized(Integer width, Integer height)
{
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    backing_.Reset();
    Event_Resized();
}

void Canvas::SetVisible(Boolean visible)
{
    visible_ = visible;
    if (widget_ && widget_->parentWidget()) widget_->setVisible(visible);
}

void Canvas::EnsureBacking()
{
    if (backing_.IsNil() || backing_->Width() != width_ || backing_->Height() != height_)
        backing_ = NewPicture(std::max<Integer>(width_, 1), std::max<Integer>(height_, 1), 32);
}

Ref<::Graphics> Canvas::Graphics()
{
    EnsureBacking();
    return backing_->Graphics();
}

Ref<Picture> Canvas::BackingPicture()
{
    EnsureBacking();
    return backing_;
}

void Canvas::Refresh()
{
    if (widget_) widget_->update();
}

void Canvas::PaintNow()
{
    if (!visible_) return;
    auto g = Graphics();
    Event_Paint(*g);
}

Integer Canvas::GlobalX(Integer x) const { return widget_ ? widget_->mapToGlobal(QPoint(x, 0)).x() : x; }
Integer Canvas::GlobalY(Integer y) const { return widget_ ? widget_->mapToGlobal(QPoint(0, y)).y() : y; }

QWidget* Canvas::Widget() const { return widget_; }
