#pragma once
// Platform-internal: the calls that Qt makes into the framework (a widget's
// event, a signal, a timer's tick, a chosen menu item), counted for as long as
// they run, together with the Qt objects each of them is using.
//
// Such a call may raise a handler that turns the event loop (a modal box), and
// from that loop anything may run: the posted deletion of the control whose
// widget is in the middle of the event, the close of its window. What Qt goes on
// using after the handler must outlive the call, so:
//   - DisposeQtObject deletes a Qt object at once when no running call uses it
//     or anything inside it; otherwise it hides it and deletes it once no call
//     from Qt is running any more. Qt's own deferred deletion would not do: one
//     asked for inside a nested loop is carried out by that loop, while the call
//     that turned it still uses the object.
//   - PostAfterQtCalls posts work that must wait until no call is running (the
//     destruction of closed windows) to the event loop.
// The framework object behind a Qt object is found through a Watch (LifeToken.h)
// and checked again after every call out: it may be gone by then.
#include "LifeToken.h"
#include "UnhandledException.h"

#include <cstddef>
#include <functional>
#include <initializer_list>

class QObject;

class QtCall {
public:
    // The call uses these objects (nil ones are left out) until it returns.
    explicit QtCall(std::initializer_list<QObject*> inUse = {}) noexcept;
    ~QtCall();
    QtCall(const QtCall&) = delete;
    QtCall& operator=(const QtCall&) = delete;

    // The call uses this object too. (Without memory to list it, the call
    // counts every object as in use until it returns: nothing is deleted
    // under it. So a call from Qt never throws.)
    void Uses(QObject* object) noexcept;

private:
    std::size_t mark_;  // how many objects were in use before this call
    bool unlisted_ = false;  // an object could not be listed
};

// True while a call from Qt runs.
bool QtCallRunning() noexcept;

// Deletes the object now, or, when a running call from Qt uses it or an object
// inside it, hides it and deletes it once no call is running (see above).
// Returns True when the deletion was put off. Never throws (an object's
// destructor disposes of its Qt objects).
bool DisposeQtObject(QObject* object) noexcept;

// Runs the job from the event loop once no call from Qt is running, after the
// jobs posted before it. A job must not throw.
void PostAfterQtCalls(std::function<void()> job);

// A call from Qt to the object the watch holds: runs handler(object) inside the
// framework's boundary (CallFromFramework) while the call marks `inUse` as used;
// nothing when the object is gone.
template <class T, class F>
void RaiseFromQt(QObject* inUse, const Watch<T>& watch, F&& handler)
{
    const QtCall call({inUse});
    if (T* object = watch.Get()) CallFromFramework([&] { handler(*object); });
}
