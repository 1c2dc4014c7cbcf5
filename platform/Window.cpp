#include "Window.h"

#include "MenuBar.h"
#include "Numeric.h"
#include "Picture.h"
#include "QtCall.h"
#include "Text.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

// The area below the menu bar that holds the controls. A press that lands on it
// directly is a press on the window's background; one that a control (a label,
// the tab panel's page) left unhandled and Qt passed up to here is not.
class ContentWidget : public QWidget {
public:
    ContentWidget(QWidget* parent, Window* owner) : QWidget(parent), owner_(owner) {}
    void Detach() { owner_ = nullptr; }

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        e->accept();
        const QPoint at = e->position().toPoint();
        if (!owner_ || childAt(at)) return;
        const QtCall call({this});
        CallFromFramework([&] { owner_->BackgroundPressed(at.x(), at.y()); });
    }

private:
    Window* owner_;
};

// The scroll area that holds a window's content. The keyboard's Tab brings the
// control it reaches into view; a control hidden while it has the focus (the
// page of a tab panel going) passes the focus on without moving the view.
class ContentArea : public QScrollArea {
public:
    explicit ContentArea(QWidget* parent) : QScrollArea(parent) {}

protected:
    bool focusNextPrevChild(bool next) override
    {
        const QWidget* from = QApplication::focusWidget();
        if (from && !from->isVisible()) return QWidget::focusNextPrevChild(next);
        return QScrollArea::focusNextPrevChild(next);
    }
};

// The Qt side of a window: a dialog-capable top-level widget holding the menu bar
// and, below it, the content in which the controls are placed. The content lies
// in a scroll area: it is as large as the room below the bar, but never smaller
// than the window's minimum, so that when the window is made smaller all the same
// (a window manager that does not keep to the minimum, a screen too small for it)
// every control can still be scrolled to.
class WindowWidget : public QDialog {
public:
    explicit WindowWidget(Window* owner)
        : QDialog(nullptr, Qt::Window), owner_(owner), area_(new ContentArea(this)),
          content_(new ContentWidget(nullptr, owner))
    {
        setAttribute(Qt::WA_DeleteOnClose, false);
        area_->setFrameShape(QFrame::NoFrame);
        area_->setFocusPolicy(Qt::NoFocus);  // the controls keep the window's focus chain to themselves
        area_->setWidget(content_);
    }
    void Detach()
    {
        owner_ = nullptr;
        content_->Detach();
    }
    QWidget* Content() const { return content_; }
    void SetBar(QMenuBar* bar)
    {
        // The old bar may be running the choice whose handler replaced it.
        DisposeQtObject(bar_.data());
        bar_ = bar;
        Arrange();
    }
    int BarHeight() const { return bar_ ? bar_->sizeHint().height() : 0; }
    // The content's smallest size; the window asks for it and the bar's height.
    void SetContentMinimum(QSize minimum)
    {
        contentMinimum_ = minimum;
        Arrange();
    }
    // The window keeps its present size.
    void Fix()
    {
        fixed_ = true;
        setFixedSize(size());
    }
    // The bar, the scroll area and the content in the window's size, and the
    // window's minimum for the bar as it is now (unless its size is fixed).
    void Arrange()
    {
        const int top = BarHeight();
        if (!fixed_) setMinimumSize(contentMinimum_.width(), std::min(contentMinimum_.height() + top, QWIDGETSIZE_MAX));
        if (bar_) bar_->setGeometry(0, 0, width(), top);
        const QSize room(width(), std::max(0, height() - top));
        area_->setGeometry(0, top, room.width(), room.height());
        content_->resize(ContentSize(room));
    }

protected:
    // Each handler of the window may let go of it: the window then leaves this
    // widget (Detach), which a running call keeps until it has returned.
    void resizeEvent(QResizeEvent*) override
    {
        Arrange();
        const QtCall call({this});
        if (owner_) CallFromFramework([this] { owner_->ContentResized(content_->width(), content_->height()); });
    }
    void closeEvent(QCloseEvent* e) override
    {
        const QtCall call({this});
        if (owner_) CallFromFramework([this] { owner_->Closed(); });
        QDialog::closeEvent(e);
    }
    void keyPressEvent(QKeyEvent* e) override
    {
        const int key = e->key();
        if (owner_ && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape)) {
            const QtCall call({this});
            CallFromFramework([&] { owner_->PressButton(key != Qt::Key_Escape); });
            return;
        }
        QWidget::keyPressEvent(e);  // not the dialog's: Escape must not close a document window
    }
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::WindowActivate && owner_ && owner_->MenuBar()) {
            const QtCall call({this});
            CallFromFramework([this] { owner_->MenuBar()->UpdateEnabling(); });
        }
        return QDialog::event(e);
    }

private:
    // The content's size in the room below the bar: the room less the scroll
    // bars that the minimum makes necessary, grown to the minimum.
    QSize ContentSize(QSize room) const
    {
        const bool across = room.width() < contentMinimum_.width();
        const bool down =
            room.height() - (across ? area_->horizontalScrollBar()->sizeHint().height() : 0) < contentMinimum_.height();
        const QSize view(room.width() - (down ? area_->verticalScrollBar()->sizeHint().width() : 0),
                         room.height() - (across ? area_->horizontalScrollBar()->sizeHint().height() : 0));
        return view.expandedTo(contentMinimum_);
    }

    Window* owner_;
    QScrollArea* area_;
    ContentWidget* content_;
    QPointer<QMenuBar> bar_;
    QSize contentMinimum_{0, 0};
    bool fixed_ = false;
};

namespace {

struct WindowList {
    std::vector<Ref<Window>> open;     // in the order opened
    std::vector<Ref<Window>> closing;  // closed, destroyed once no handler raised from Qt runs
};

WindowList& Windows()
{
    static WindowList list;
    return list;
}

void DropClosedWindows()
{
    auto doomed = std::move(Windows().closing);
    Windows().closing.clear();
    doomed.clear();
}

void DropClosedWindowsLater()
{
    if (QCoreApplication::instance()) PostAfterQtCalls(DropClosedWindows);
}

class QtModalService : public ModalService {
public:
    void RunModal(Window& window) override
    {
        auto* dialog = static_cast<QDialog*>(window.Widget());
        if (!dialog || window.IsClosed()) return;
        dialog->setWindowModality(Qt::ApplicationModal);
        dialog->exec();
    }
};

std::shared_ptr<ModalService>& CurrentModal()
{
    static std::shared_ptr<ModalService> service = std::make_shared<QtModalService>();
    return service;
}

}  // namespace

Window::Window() : widget_(new WindowWidget(this))
{
    widget_->resize(width_, height_);
    widget_->Arrange();
}

Window::~Window()
{
    life_.End();
    for (auto& placed : controls_) placed.control->DetachFromWindow();
    widget_->Detach();
    // A window held by the program alone may go while Qt is in one of its events.
    DisposeQtObject(widget_);
}

void Window::Construct()
{
    if (constructed_) return;
    constructed_ = true;
    Layout();
    CreateControls();
    AddMenuHandlers();
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        const Ref<Control> control = controls_[i].control;  // an Open handler may add controls
        control->OpenControl();
    }
    controlsOpen_ = true;
    Event_Open();
    if (frame_ == kDocument && !closed_) Show();
}

String Window::Title() const { return widget_->windowTitle(); }
void Window::SetTitle(const String& title) { widget_->setWindowTitle(title); }

void Window::SetResizeable(Boolean on)
{
    resizeable_ = on;
    widget_->setSizeGripEnabled(false);
    if (!on) widget_->Fix();
}

Integer Window::Left() const { return widget_->x(); }
Integer Window::Top() const { return widget_->y(); }

void Window::SetSize(Integer width, Integer height)
{
    widget_->resize(std::max<Integer>(width, 1), std::max<Integer>(height, 1) + widget_->BarHeight());
    widget_->Arrange();
    ContentResized(widget_->Content()->width(), widget_->Content()->height());
}

void Window::SetMinimumSize(Integer width, Integer height)
{
    widget_->SetContentMinimum(
        QSize(std::clamp<Integer>(width, 0, QWIDGETSIZE_MAX), std::clamp<Integer>(height, 0, QWIDGETSIZE_MAX)));
    ContentResized(widget_->Content()->width(), widget_->Content()->height());
}

void Window::SetMaximumSize(Integer width, Integer height)
{
    widget_->setMaximumSize(std::clamp<Integer>(width, 1, QWIDGETSIZE_MAX),
                            std::clamp<Integer>(height + widget_->BarHeight(), 1, QWIDGETSIZE_MAX));
}

void Window::SetMenuBar(const Ref<::MenuBar>& bar)
{
    const Integer w = width_, h = height_;
    menuBar_ = bar;
    widget_->SetBar(bar ? bar->Render(widget_) : nullptr);
    SetSize(w, h);  // the content keeps its size below the bar
}

void Window::AddControlBase(const String& name, const Ref<Control>& control, Control* parent)
{
    if (control.IsNil()) throw NilObjectException();
    control->Name = name;
    controls_.push_back({control, control->Left(), control->Top(), control->Width(), control->Height(), width_,
                         height_});
    control->AttachTo(this, parent);
}

Ref<Control> Window::ControlNamed(const String& name) const
{
    for (const auto& placed : controls_)
        if (SameText(placed.control->Name, name)) return placed.control;
    return nullptr;
}

void Window::ControlPlaced(Control& control)
{
    if (anchoring_) return;
    for (auto& placed : controls_)
        if (placed.control.Raw() == &control)
            placed = {placed.control, control.Left(), control.Top(), control.Width(), control.Height(), width_,
                      height_};
}

void Window::ContentResized(Integer width, Integer height)
{
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    if (!Anchor()) return;
    // The window's own handler may rely on its controls: not while it is built.
    if (controlsOpen_) Event_Resized();
}

bool Window::Anchor()
{
    const Watch<Window> self(this, life_);
    anchoring_ = true;
    struct EndAnchoring {
        const Watch<Window>& window;
        ~EndAnchoring()
        {
            if (Window* w = window.Get()) w->anchoring_ = false;
        }
    } end{self};
    // By index, on a copy: a handler raised by the placing may add controls.
    for (std::size_t i = 0; self && i < controls_.size(); ++i) {
        const Placed p = controls_[i];
        const Int64 dw = Int64(width_) - p.windowWidth;
        const Int64 dh = Int64(height_) - p.windowHeight;
        const Control& c = *p.control;
        Int64 left = p.left, top = p.top, width = p.width, height = p.height;
        if (c.LockRight) {
            if (c.LockLeft) width += dw;
            else left += dw;
        }
        if (c.LockBottom) {
            if (c.LockTop) height += dh;
            else top += dh;
        }
        p.control->SetBounds(SaturateInt(left), SaturateInt(top), SaturateInt(std::max<Int64>(width, 0)),
                             SaturateInt(std::max<Int64>(height, 0)));
    }
    return static_cast<bool>(self);
}

void Window::Show()
{
    if (closed_) return;
    widget_->show();
}

void Window::ShowModal()
{
    if (closed_) return;
    ModalWindows().RunModal(*this);
}

void Window::Close()
{
    const Watch<Window> self(this, life_);
    Closed();
    if (self) widget_->hide();  // also ends a modal run
}

void Window::Closed()
{
    if (closed_) return;
    closed_ = true;
    // Event_Close may let go of a window that the program holds alone: after it,
    // `this` is only compared.
    Event_Close();
    auto& list = Windows();
    const auto it = std::find_if(list.open.begin(), list.open.end(), [this](const Ref<Window>& w) { return w.Raw() == this; });
    if (it == list.open.end()) return;
    list.closing.push_back(*it);
    list.open.erase(it);
    DropClosedWindowsLater();
}

void Window::PressButton(bool defaultButton)
{
    for (const auto& placed : controls_) {
        Control& c = *placed.control;
        if (!c.Visible() || !c.Enabled()) continue;
        if (defaultButton ? c.IsDefaultButton() : c.IsCancelButton()) {
            c.Push();
            return;
        }
    }
}

void Window::BackgroundPressed(Integer x, Integer y)
{
    if (constructed_ && !closed_) Event_MouseDown(x, y);
}

Ref<::Graphics> Window::Graphics() { return NewMeasuringSurface(); }

QWidget* Window::Widget() const { return widget_; }
QWidget* Window::ContentWidget() const { return widget_->Content(); }

Ref<Window> FindOpenWindow(const String& className)
{
    for (const auto& w : Windows().open)
        if (SameText(w->ClassName(), className)) return w;
    return nullptr;
}

void RegisterWindow(const Ref<Window>& window)
{
    if (window.IsNil()) throw NilObjectException();
    Windows().open.push_back(window);
}

Ref<Window> FrontWindow()
{
    const auto& open = Windows().open;
    if (QWidget* active = QApplication::activeWindow())
        for (const auto& w : open)
            if (w->Widget() == active) return w;
    return open.empty() ? Ref<Window>() : open.back();
}

Integer OpenWindowCount() { return Integer(Windows().open.size()); }

void ReleaseWindows()
{
    auto open = Windows().open;
    for (const auto& w : open) w->Close();
    Windows().open.clear();
    if (QtCallRunning()) DropClosedWindowsLater();
    else DropClosedWindows();
}

std::shared_ptr<ModalService> SetModalService(std::shared_ptr<ModalService> service)
{
    auto old = CurrentModal();
    CurrentModal() = service ? std::move(service) : std::make_shared<QtModalService>();
    return old;
}

ModalService& ModalWindows() { return *CurrentModal(); }
