#pragma once
// An environment whose time, modifier keys and pointer are set by the test.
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

    void AdvanceTicks(Integer ticks) { micros += Int64(ticks) * 1000000 / 60; }

    Int64 micros = 0;
    Integer doubleClickTicks = 30;
    bool control = false;
    bool alt = false;
    bool shift = false;
    Integer pointerX = 0;
    Integer pointerY = 0;
};

// Installs a FakeEnvironment for the lifetime of the guard.
class ScopedFakeEnvironment {
public:
    ScopedFakeEnvironment() : fake_(std::make_shared<FakeEnvironment>()), old_(SetEnvironmentProvider(fake_)) {}
    ~ScopedFakeEnvironment() { SetEnvironmentProvider(old_); }
    FakeEnvironment* operator->() const { return fake_.get(); }
    FakeEnvironment& operator*() const { return *fake_; }

private:
    std::shared_ptr<FakeEnvironment> fake_;
    std::shared_ptr<EnvironmentProvider> old_;
};
