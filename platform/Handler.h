#pragma once
// Holds and runs the one handler (a function, lambda or functor) attached to an
// event. Every place that keeps a handler for later keeps it in a Handler: the
// controls' events, the timer's action, the menu handlers, and, behind an
// owner-only raise, Event<Owner, Signature> (Event.h).
//
//     button.Action = [n = 0]() mutable { ++n; };  // attach: the store now holds it
//     button.Action = nullptr;                     // detach
//     if (button.Action) ...                       // attached?
//     button.Action();                             // raise
//
// The handler is made once, when it is attached, and lives on the heap under a
// reference count: a raise takes one more reference for the length of the call
// and copies nothing, so a handler keeps its own state from one raise to the
// next, and a raise costs the same whatever the handler holds.
//
// Because the raise holds its own reference, the running handler may detach,
// replace or re-attach itself, or any other handler, while it runs: it finishes
// on its own state, and the handler attached when it returns serves the next
// raise. The raise reads the store only before the call, so the store may be gone
// by the time the handler returns; whether a handler may destroy the object that
// raised it is that object's to say (its header says so).
//
// Raising an empty store does nothing and gives the result type's neutral value
// (False, "", 0). An empty std::function or a null function pointer attaches
// nothing. A store is moved, never copied: two stores never share one handler's
// state by accident.
#include "Holds.h"
#include "Messages.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

template <class Signature>
class Handler;

template <class Result, class... Args>
class ORVEX_SILENT("a handler's store: of a host's code it runs its handler only, inside the raise's hold")
    Handler<Result(Args...)> {
public:
    Handler() noexcept = default;
    Handler(std::nullptr_t) noexcept {}
    // Attaches f (moved or copied in once).
    template <class F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, Handler> && !std::is_null_pointer_v<std::remove_cvref_t<F>> &&
                 std::is_constructible_v<std::decay_t<F>, F &&> && std::is_invocable_r_v<Result, std::decay_t<F>&, Args...>)
    Handler(F&& f) : body_(Make(std::forward<F>(f)))
    {
    }
    Handler(Handler&&) noexcept = default;
    Handler& operator=(Handler&&) noexcept = default;
    Handler(const Handler&) = delete;
    Handler& operator=(const Handler&) = delete;

    // Replaces the attached handler. The one replaced is destroyed once no raise
    // runs it any more; the store already holds the new one by then.
    template <class F>
        requires std::is_constructible_v<Handler, F &&>
    Handler& operator=(F&& f)
    {
        Handler attached(std::forward<F>(f));
        body_ = std::move(attached.body_);
        return *this;
    }
    Handler& operator=(std::nullptr_t) noexcept
    {
        body_.reset();
        return *this;
    }

    // True while a handler is attached.
    explicit operator bool() const noexcept { return static_cast<bool>(body_); }

    // Runs the attached handler; without one, the neutral result.
    Result operator()(Args... args) const
    {
        const MessageBatch held;
        const std::shared_ptr<Body> running = body_;  // the store is not read again
        if (!running) return Result();
        return running->Call(std::forward<Args>(args)...);
    }

private:
    struct Body {
        virtual ~Body() = default;
        virtual Result Call(Args... args) = 0;
    };
    template <class F>
    struct Holder final : Body {
        template <class G>
        explicit Holder(G&& g) : f(std::forward<G>(g))
        {
        }
        Result Call(Args... args) override
        {
            if constexpr (std::is_void_v<Result>) std::invoke(f, std::forward<Args>(args)...);
            else return std::invoke(f, std::forward<Args>(args)...);
        }
        F f;
    };

    template <class T>
    struct IsStdFunction : std::false_type {};
    template <class S>
    struct IsStdFunction<std::function<S>> : std::true_type {};

    // Nil for an empty std::function or a null function pointer.
    template <class F>
    static std::shared_ptr<Body> Make(F&& f)
    {
        using Stored = std::decay_t<F>;
        if constexpr (std::is_pointer_v<Stored> || std::is_member_pointer_v<Stored> || IsStdFunction<Stored>::value) {
            if (!f) return nullptr;
        }
        return std::make_shared<Holder<Stored>>(std::forward<F>(f));
    }

    // Nil while no handler is attached.
    std::shared_ptr<Body> body_;
};
