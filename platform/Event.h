#pragma once
// An event that a control declares for its host: the host attaches one handler
// to the control instance by assignment, and only the control (Owner) raises it.
// The host cannot call the event as if it were an operation: it has no call
// operator, so `control.Open()` on an event named Open does not compile.
//
//     chart.DoubleClick = [](Integer x, Integer y) { return x > 10; };  // attach
//     chart.DoubleClick = nullptr;                                      // detach
//     if (chart.DoubleClick) ...                                        // attached?
//
// Raising an event that has no handler does nothing and gives the result type's
// neutral value: False for a Boolean event, "" for a String event.
//
// The handler is held and run by a Handler (Handler.h): a raise never copies it,
// so it keeps its own state from raise to raise, and it may detach or replace
// itself, or any other event, while it runs: the running handler finishes on its
// own state, and the handler attached when it returns serves the next raise.
// Whether a handler may destroy the owner that raised it is the owner's to say.
#include "Handler.h"
#include "Holds.h"

#include <type_traits>
#include <utility>

template <class Owner, class Signature>
class Event;

template <class Owner, class Result, class... Args>
class ORVEX_SILENT("an event's store: only its owner raises it, inside the owner's hold") Event<Owner, Result(Args...)> {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // Attaches the handler in place of any earlier one; nullptr detaches.
    template <class F>
        requires std::is_assignable_v<Handler<Result(Args...)>&, F &&>
    Event& operator=(F&& handler)
    {
        handler_ = std::forward<F>(handler);
        return *this;
    }

    // True while a handler is attached.
    explicit operator bool() const noexcept { return static_cast<bool>(handler_); }

private:
    friend Owner;

    Result Raise(Args... args) const { return handler_(std::forward<Args>(args)...); }

    Handler<Result(Args...)> handler_;
};
