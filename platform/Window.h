#pragma once
// A window of the framework on a Qt top-level widget.
//
// Construction, run by the implicit-instance accessor (ImplicitInstance): Layout
// (the window's properties), CreateControls (the controls in creation order),
// AddMenuHandlers, the controls' Open in creation order, then Event_Open. A
// document window (Frame 0) is then shown; a modal dialog (Frame 1) waits for
// ShowModal, which returns when it has closed.
//
// Controls are placed in window coordinates (below the window's menu bar). When
// the window changes size, each control's lock flags anchor it: a locked edge
// keeps its distance to the same edge of the window, a control locked on two
// opposite edges stretches, one locked on neither keeps its place.
//
// The window asks the system not to be made smaller than its minimum size. Made
// smaller all the same (a window manager that does not keep to the request, a
// screen too small for it), its content keeps the minimum size, the controls keep
// their places in it, and scroll bars bring every part of it into view.
//
// The framework keeps the list of open windows: an implicit instance is found
// there by its class name. A closed window leaves the list at once. It is
// destroyed from the event loop once no handler raised from Qt is running (one
// may be closing its own window, then show a box, whose loop must not take the
// window from under it), or by ReleaseWindows called outside every handler.
#include "Control.h"
#include "Graphics.h"
#include "LifeToken.h"
#include "MenuHandlers.h"
#include "Ref.h"
#include "Types.h"

#include <memory>
#include <vector>

class MenuBar;
class QWidget;
class WindowWidget;

class Window {
public:
    enum FrameKind : Integer { kDocument = 0, kMovableModal = 1 };

    Window();
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Runs the construction sequence once (see above).
    void Construct();

    // The steps and events a window class overrides.
    virtual void Layout() {}
    virtual void CreateControls() {}
    virtual void AddMenuHandlers() {}
    virtual void Event_Open() {}
    virtual void Event_Resized() {}
    virtual void Event_EnableMenuItems() {}
    virtual void Event_Close() {}
    // A press of the pointer on the window's own background, outside every
    // control (window coordinates). The result is the handler's; the press goes
    // nowhere else either way.
    virtual Boolean Event_MouseDown(Integer /*x*/, Integer /*y*/) { return false; }

    String ClassName() const { return className_; }
    void SetClassName(const String& name) { className_ = name; }

    String Title() const;
    void SetTitle(const String& title);
    Integer Frame() const noexcept { return frame_; }
    void SetFrame(Integer frame) noexcept { frame_ = frame; }
    Boolean Resizeable() const noexcept { return resizeable_; }
    void SetResizeable(Boolean on);

    // Place on the screen (global pixels) and size of the window's content: the
    // room below the menu bar, never less than the minimum size (see above).
    Integer Left() const;
    Integer Top() const;
    Integer Width() const noexcept { return width_; }
    Integer Height() const noexcept { return height_; }
    void SetSize(Integer width, Integer height);
    // The smallest content: the window is not made smaller by the system's
    // dragging or by SetSize, and scrolls its content when it is all the same.
    void SetMinimumSize(Integer width, Integer height);
    void SetMaximumSize(Integer width, Integer height);

    Ref<::MenuBar> MenuBar() const { return menuBar_; }
    void SetMenuBar(const Ref<::MenuBar>& bar);

    // Adds a control under its name; parent is the control whose Qt widget holds
    // it (nil: the window itself). The control's place stays in window coordinates.
    template <class C>
    Ref<C> AddControl(const String& name, const Ref<C>& control, Control* parent = nullptr)
    {
        AddControlBase(name, Ref<Control>(control), parent);
        return control;
    }
    // The control with this name (letter case ignored); nil when none.
    Ref<Control> ControlNamed(const String& name) const;
    Integer ControlCount() const noexcept { return Integer(controls_.size()); }

    void Show();
    void ShowModal();
    void Close();
    Boolean IsClosed() const noexcept { return closed_; }

    // A drawing surface in the window's font, for measuring text. It is not of the
    // window's size: a window may be larger than the largest picture.
    Ref<::Graphics> Graphics();

    // Binds the handler to the menu item's name (MenuHandlers.h: a running handler
    // may bind its own item again, and others).
    void AddMenuHandler(const String& itemName, MenuHandler handler)
    {
        handlers_.Add(itemName, std::move(handler));
    }
    const MenuHandlers& Handlers() const noexcept { return handlers_; }

    // Platform-internal.
    QWidget* Widget() const;
    QWidget* ContentWidget() const;
    void ControlPlaced(Control& control);
    void ContentResized(Integer width, Integer height);
    void Closed();
    void PressButton(bool defaultButton);
    void BackgroundPressed(Integer x, Integer y);

private:
    struct Placed {
        Ref<Control> control;
        Integer left, top, width, height;  // the place the anchoring starts from
        Integer windowWidth, windowHeight;
    };
    void AddControlBase(const String& name, const Ref<Control>& control, Control* parent);
    // Places the controls by their lock flags; False when the window is gone
    // afterwards (placing a canvas raises its Resized handler).
    bool Anchor();

    LifeToken life_;  // for the framework's own code that raises the window's handlers
    WindowWidget* widget_;
    Ref<::MenuBar> menuBar_;
    std::vector<Placed> controls_;
    MenuHandlers handlers_;
    String className_;
    Integer frame_ = kDocument;
    Integer width_ = 300;
    Integer height_ = 300;
    Boolean resizeable_ = true;
    bool constructed_ = false;
    bool controlsOpen_ = false;
    bool anchoring_ = false;
    bool closed_ = false;
};

// ---- The framework's list of windows ------------------------------------------

// The open window registered under the class name (letter case ignored); nil when none.
Ref<Window> FindOpenWindow(const String& className);
void RegisterWindow(const Ref<Window>& window);
// The active window, else the most recently opened one; nil when none is open.
Ref<Window> FrontWindow();
Integer OpenWindowCount();
// Closes every window and drops the list (the end of the program). Called while
// a handler raised from Qt runs, it leaves the closed windows to the event loop.
void ReleaseWindows();

// The window class's implicit-instance accessor: the open window of that class,
// or a new one, constructed.
template <class W>
Ref<W> ImplicitInstance(const String& className)
{
    if (const Ref<W> open = RefCast<W>(FindOpenWindow(className))) return open;
    const Ref<W> created = New<W>();
    created->SetClassName(className);
    RegisterWindow(created);
    try {
        created->Construct();
    } catch (...) {
        created->Close();
        throw;
    }
    return created;
}

// ---- Modal windows: a service that tests replace ---------------------------------

class ModalService {
public:
    virtual ~ModalService() = default;
    // Shows the window modally and returns when it has closed.
    virtual void RunModal(Window& window) = 0;
};

// Replaces the service; returns the previous one. A nil service restores Qt's.
std::shared_ptr<ModalService> SetModalService(std::shared_ptr<ModalService> service);
ModalService& ModalWindows();
