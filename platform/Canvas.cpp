#include "Canvas.h"

#include "Messages.h"
#include "QtCall.h"
#include "UnhandledException.h"

#include <QMouseEvent>
#include <QResizeEvent>

#include <algorithm>
#include <utility>

#include <QPainter>
#include <QPalette>
#include <QWidget>

// The Qt side of a canvas: forwards paint, size and pointer events to its Canvas.
// Every event is a call from Qt (QtCall.h) that uses the widget, and every handler
// runs inside the framework's boundary: an exception it lets through is reported
// and never reaches Qt, and the messages it raises are shown when it has returned
// (a paint's from the event loop after the paint). A message box turns the event
// loop, which may delete the canvas: its widget then outlives the event (the
// canvas disposes of it), and a handler reads owner_ again after every call out,
// which the canvas's going clears.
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
    bool event(QEvent* e) override
    {
        const QtCall call({this});
        return QWidget::event(e);
    }
    void paintEvent(QPaintEvent*) override
    {
        if (!owner_) return;
        if (owner_->paintOwed_ && owner_->Visible()) {
            owner_->paintOwed_ = false;
            CallFromFramework([&] { owner_->PaintBackdropAndEvent(); }, MessageBatch::End::Later);
        }
        if (!owner_ || owner_->backing_.IsNil()) return;
        QPainter painter(this);
        painter.drawImage(0, 0, owner_->backing_->Image());
    }
    void resizeEvent(QResizeEvent* e) override
    {
        if (owner_) CallFromFramework([&] { owner_->WidgetResized(e->size().width(), e->size().height()); });
    }
    void showEvent(QShowEvent*) override
    {
        // Hidden, the control was not painted: what it shows may be out of date.
        if (owner_) owner_->paintOwed_ = true;
    }
    void mousePressEvent(QMouseEvent* e) override { Press(e); }
    void mouseDoubleClickEvent(QMouseEvent* e) override { Press(e); }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        if (!owner_) return;
        const QPoint p = e->position().toPoint();
        CallFromFramework([&] {
            if (e->buttons() != Qt::NoButton) {
                if (owner_->pressTaken_) owner_->Event_MouseDrag(p.x(), p.y());
            } else {
                owner_->Event_MouseMove(p.x(), p.y());
            }
        });
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (!owner_) return;
        const QPoint p = e->position().toPoint();
        const bool taken = owner_->pressTaken_;
        owner_->pressTaken_ = false;
        if (taken) CallFromFramework([&] { owner_->Event_MouseUp(p.x(), p.y()); });
    }
    void enterEvent(QEnterEvent*) override
    {
        if (owner_) CallFromFramework([&] { owner_->Event_MouseEnter(); });
    }
    void leaveEvent(QEvent*) override
    {
        if (owner_) CallFromFramework([&] { owner_->Event_MouseExit(); });
    }

private:
    void Press(QMouseEvent* e)
    {
        if (!owner_) return;
        const QPoint p = e->position().toPoint();
        owner_->pressTaken_ = false;
        CallFromFramework([&] {
            const Boolean taken = owner_->Event_MouseDown(p.x(), p.y());
            if (owner_) owner_->pressTaken_ = taken;
        });
    }

    Canvas* owner_;
};

Canvas::Canvas() : Canvas(ConstructionHold()) {}

Canvas::Canvas(const ConstructionHold& held) : Control(held), widget_(new CanvasWidget(this)) {}

Canvas::~Canvas()
{
    if (!widget_) return;
    widget_->Detach();
    // A canvas deleted from inside one of its widget's events (a message box
    // shown at the end of a handler turns the loop, which may run a deletion
    // posted earlier) leaves its widget, detached and hidden, to go once Qt is
    // done with the event.
    CanvasWidget* widget = std::exchange(widget_, nullptr);
    ReleaseWidget(widget);
}

void Canvas::Open()
{
    const MessageBatch messages;
    OpenControl();
}

void Canvas::SetSize(Integer width, Integer height)
{
    const MessageBatch messages;
    // resizeEvent follows only for shown widgets; SetBounds reports the size at once.
    SetBounds(Left(), Top(), width, height);
}

void Canvas::SetMouseCursor(const Ref<::MouseCursor>& cursor)
{
    const MessageBatch held;
    cursor_ = cursor;
    if (!widget_) return;
    if (cursor.IsNil()) widget_->unsetCursor();
    else widget_->setCursor(cursor->Cursor());
}

void Canvas::PaintBackdropAndEvent()
{
    struct InPaint {
        bool& flag;
        explicit InPaint(bool& f) : flag(f) { flag = true; }
        ~InPaint() { flag = false; }
    } inPaint(inPaint_);
    auto g = Graphics();
    if (!Backdrop.IsNil()) g->DrawPicture(Backdrop, 0, 0);
    Event_Paint(*g);
}

void Canvas::WidgetResized(Integer width, Integer height)
{
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    backing_.Reset();
    paintOwed_ = true;
    Event_Resized();
}

void Canvas::ShowBacking()
{
    if (widget_) widget_->update();
}


void Canvas::EnsureBacking()
{
    if (!backing_.IsNil() && backing_->Width() == width_ && backing_->Height() == height_) return;
    backing_ = NewPicture(std::max<Integer>(width_, 1), std::max<Integer>(height_, 1), 32);
    // What the canvas has not painted shows the window's background beneath it, as
    // a control drawn straight onto its window would (a link label draws only its
    // text). A canvas without a widget keeps the new picture's white.
    if (!widget_ || backing_.IsNil()) return;
    const QColor window = widget_->palette().color(QPalette::Window);
    const Ref<::Graphics> g = backing_->Graphics();
    g->SetForeColor(RGB(window.red(), window.green(), window.blue()));
    g->FillRect(0, 0, backing_->Width(), backing_->Height());
}

Ref<::Graphics> Canvas::Graphics()
{
    const MessageBatch held;
    EnsureBacking();
    // A control larger than the largest picture has no backing: text still
    // measures, and what is drawn shows nowhere.
    if (backing_.IsNil()) return NewMeasuringSurface();
    if (!inPaint_) ShowBacking();
    return backing_->Graphics();
}

Ref<Picture> Canvas::BackingPicture()
{
    const MessageBatch held;
    EnsureBacking();
    return backing_;
}

void Canvas::Refresh()
{
    const MessageBatch held;
    paintOwed_ = true;
    if (widget_) widget_->update();
}

void Canvas::PaintNow()
{
    // The paint's messages are shown when it has finished with the canvas.
    const MessageBatch messages;
    if (!Visible()) return;
    paintOwed_ = false;
    PaintBackdropAndEvent();
    ShowBacking();
}

Integer Canvas::GlobalX(Integer x) const
{
    const MessageBatch held;
    return widget_ ? widget_->mapToGlobal(QPoint(x, 0)).x() : x;
}
Integer Canvas::GlobalY(Integer y) const
{
    const MessageBatch held;
    return widget_ ? widget_->mapToGlobal(QPoint(0, y)).y() : y;
}

QWidget* Canvas::Widget() const
{
    const MessageBatch held;
    return widget_;
}
