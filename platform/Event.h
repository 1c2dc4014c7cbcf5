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
// A handler may detach or replace itself, or any other event, while it runs:
// the running handler stays alive until it returns, and the handler attached
// when it returns serves the next raise.
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

template <class Owner, class Signature>
class Event;

template <class Owner, class Result, class... Args>
class Event<Owner, Result(Args...)> {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // Attaches the handler in place of any earlier one; nullptr detaches.
    template <class Handler>
        requires std::is_constructible_v<std::function<Result(Args...)>, Handler&&>
    Event& operator=(Handler&& handler)
    {
        Function f(std::forward<Handler>(handler));
        handler_ = f ? std::make_shared<const Function>(std::move(f)) : nullptr;
        return *this;
    }

    // True while a handler is attached.
    explicit operator bool() const noexcept { return static_cast<bool>(handler_); }

private:
    friend Owner;

    using Function = std::function<Result(Args...)>;

    // Holds the handler for the length of the call, so that an assignment made
    // while it runs cannot destroy it under its own feet.
    Result Raise(Args... args) const
    {
        const std::shared_ptr<const Function> running = handler_;
        if (!running) return Result();
        return (*running)(std::forward<Args>(args)...);
    }

    // Nil while no handler is attached; never an empty function.
    std::shared_ptr<const Function> handler_;
};
