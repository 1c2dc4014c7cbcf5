#pragma once
// Time, keyboard modifiers and the pointer come from one replaceable provider.
// The default reads Qt; tests install their own to inject keys and time.
#include "Types.h"

#include <memory>

class EnvironmentProvider {
public:
    virtual ~EnvironmentProvider() = default;
    virtual Int64 Microseconds() = 0;         // monotonic
    virtual Integer DoubleClickTime() = 0;    // in ticks (1/60 s)
    virtual bool ControlKey() = 0;            // the physical Control key on every platform
    virtual bool AltKey() = 0;
    virtual bool ShiftKey() = 0;
    virtual Integer PointerX() = 0;           // global pixels
    virtual Integer PointerY() = 0;
    // The current local date and time as a Date's TotalSeconds (seconds since
    // 1904-01-01 00:00:00), to the second. The default reads the system clock.
    virtual Double CurrentTotalSeconds();
};

std::shared_ptr<EnvironmentProvider> SetEnvironmentProvider(std::shared_ptr<EnvironmentProvider> provider);
EnvironmentProvider& Environment();

// Convenience wrappers in the framework's words.
Int64 Microseconds();
Integer Ticks();  // 1/60 s since start, wrapping never (saturates)
Integer DoubleClickTime();
bool AsyncControlKey();
bool AsyncAltKey();
bool AsyncShiftKey();
Integer PointerX();
Integer PointerY();
