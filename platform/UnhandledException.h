#pragma once
// The boundary between Qt and our handlers. Qt must never see one of our
// exceptions: every place where Qt calls into our code (event overrides, signal
// slots, timer ticks, menu actions) runs the handler through CallFromFramework,
// which reports what the handler lets through and lets the event loop go on.
//
// The messages raised while the handler runs are held and shown when it has
// returned (Messages.h): code that goes on after CallFromFramework must
// re-check that what it touches is alive, since a message box turns the
// event loop, which may run anything.
#include "Messages.h"
#include "Types.h"

#include <exception>
#include <utility>

// The class name of the exception held by e ("NilObjectException",
// "OutOfBoundsException", ...; a foreign exception gives its own text).
String ExceptionName(const std::exception_ptr& e);

// The framework's report of an exception that no handler caught: a message box
// naming the exception (in the debug log when the sink fails to show it).
void ReportUnhandledException(const std::exception_ptr& e);

// Runs the handler; an exception it lets through is reported and swallowed.
// The messages it raises, the report among them, are shown when it has
// returned (`held`: Later for a paint, whose texts are shown from the event
// loop after it); nothing is thrown from here (a NothrowMessages scope): a
// sink's exception leaves the texts in the debug log. Returns False when the
// handler failed.
template <class Run>
bool CallFromFramework(Run&& run, MessageBatch::End held = MessageBatch::End::Show) noexcept
{
    // (Declared first: the scope outlives the batch, whose end it covers.)
    const NothrowMessages boundary;
    const MessageBatch messages(held);
    try {
        std::forward<Run>(run)();
        return true;
    } catch (...) {
        try {
            ReportUnhandledException(std::current_exception());
        } catch (...) {
            // The report itself failed (no memory for its text, say); the loop
            // still goes on.
        }
        return false;
    }
}
