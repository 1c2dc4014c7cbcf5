#pragma once
// A fixed list of screens for the duration of a test.
#include "platform/Screen.h"

class FakeScreens : public ScreenProvider {
public:
    std::vector<ScreenInfo> Screens() override { return screens; }
    std::vector<ScreenInfo> screens;
};

// Installs a FakeScreens holding the given screens; the previous provider comes
// back when the guard goes.
class ScopedFakeScreens {
public:
    explicit ScopedFakeScreens(std::vector<ScreenInfo> screens)
        : fake_(std::make_shared<FakeScreens>()), old_((fake_->screens = std::move(screens), SetScreenProvider(fake_)))
    {
    }
    ~ScopedFakeScreens() { SetScreenProvider(old_); }
    FakeScreens* operator->() const { return fake_.get(); }

private:
    std::shared_ptr<FakeScreens> fake_;
    std::shared_ptr<ScreenProvider> old_;
};
