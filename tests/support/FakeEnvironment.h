/*
 * Answers the environment's queries from plain public fields, which a test sets through the
 * guard's -> or *. The microsecond counter and the wall clock are separate, so advancing ticks
 * leaves `now` as it was.
 */
#pragma once
// An environment whose time, modifier keys and pointer are set by the test.
#include "platform/Date.h"
#include "platform/Environment.h"

class FakeEnvironment : public EnvironmentProvider {
public:
    Int64 Microseconds() override { return micros; }
    Integer DoubleClickTime() override { return doubleClickTicks; }
    bool ControlKey() override { return control; }
    bool AltKey() override { return alt; }
    bool ShiftKey() override { return shift; }
    Integer PointerX() override { return pointerX; }
    Integer PointerY() override { return pointerY; }
    Double CurrentTotalSeconds() override { return now; }

    // A tick is a sixtieth of a second: 30 ticks add 500000. The division drops the remainder, so
    // one tick adds 16666 and sixty single steps add 999960.
    void AdvanceTicks(Integer ticks) { micros += Int64(ticks) * 1000000 / 60; }

    Int64 micros = 0;
    Integer doubleClickTicks = 30;
    bool control = false;
    bool alt = false;
    bool shift = false;
    Integer pointerX = 0;
    Integer pointerY = 0;
    // The fixed clock: 15 March 2024, 10:30:00.
    Double now = Date(2024, 3, 15, 10, 30, 0).TotalSeconds();
};

// Installs a FakeEnvironment for the lifetime of the guard.
class ScopedFakeEnvironment {
public:
    ScopedFakeEnvironment() : fake_(std::make_shared<FakeEnvironment>()), old_(SetEnvironmentProvider(fake_)) {}
    ~ScopedFakeEnvironment() { SetEnvironmentProvider(old_); }
    FakeEnvironment* operator->() const { return fake_.get(); }
    FakeEnvironment& operator*() const { return *fake_; }

private:
    // Declared before old_ because members are initialised in this order, and old_'s initialiser
    // passes fake_ on.
    std::shared_ptr<FakeEnvironment> fake_;
    std::shared_ptr<EnvironmentProvider> old_;
};
