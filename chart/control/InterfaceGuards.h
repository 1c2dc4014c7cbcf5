#pragma once
// The two failure handlers of the chart's programming interface: the members
// that add points, clear, find, change settings and copy text run their work
// inside one of them. The control's own members (opening, layout, rendering,
// the mouse), whose handlers answer a value or write a debug-log line, catch
// by hand under the same rule: a failure shows the operation's fixed text and
// the operation returns normally with whatever it had done so far.
#include "platform/Exceptions.h"
#include "platform/Messages.h"

#include <exception>
#include <utility>

namespace InterfaceGuards {

inline constexpr const char* kOutOfBounds = "Error. OutOfBoundsException";
inline constexpr const char* kNilObject = "Error. nilObjectException";
inline constexpr const char* kObjectException = "Error. ObjectException";
inline constexpr const char* kOrvexException = "An exception has occurred in Orvex ";

// An out-of-bounds failure shows outOfBoundsText, a nil-object failure nilText;
// any other failure passes on to the caller.
template <class Body>
void BoundsAndNil(Body&& body, const char* outOfBoundsText = kOutOfBounds, const char* nilText = kNilObject)
{
    try {
        std::forward<Body>(body)();
    } catch (const OutOfBoundsException&) {
        MsgBox(outOfBoundsText);
    } catch (const NilObjectException&) {
        MsgBox(nilText);
    }
}

// Every failure shows the one text.
template <class Body>
void Any(Body&& body, const char* text)
{
    try {
        std::forward<Body>(body)();
    } catch (const std::exception&) {
        MsgBox(text);
    }
}

}  // namespace InterfaceGuards
