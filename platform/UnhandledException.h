#pragma once
// The boundary between Qt and our handlers. Qt must never see one of our
// exceptions: every place where Qt calls into our code (event overrides, signal
// slots, timer ticks, menu actions) runs the handler through CallFromFramework,
// which reports what the handler lets through and lets the event loop go on.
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
// Returns False when the handler failed.
template <class Handler>
bool CallFromFramework(Handler&& handler) noexcept
{
    try {
        std::forward<Handler>(handler)();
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
