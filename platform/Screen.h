#pragma once
// The screens, in the system's order, from one replaceable provider. The default
// provider reads Qt; tests install a fixed list. There is always at least one
// screen: with none to report, a 1024 × 768 screen of depth 32 stands in.
#include "Types.h"

#include <memory>
#include <vector>

class ScreenInfo {
public:
    ScreenInfo() = default;
    ScreenInfo(Integer left, Integer top, Integer width, Integer height, Integer availableLeft, Integer availableTop,
               Integer availableWidth, Integer availableHeight, Integer depth) noexcept
        : left_(left), top_(top), width_(width), height_(height), availableLeft_(availableLeft),
          availableTop_(availableTop), availableWidth_(availableWidth), availableHeight_(availableHeight),
          depth_(depth)
    {
    }

    // The whole screen in global pixels.
    Integer Left() const noexcept { return left_; }
    Integer Top() const noexcept { return top_; }
    Integer Width() const noexcept { return width_; }
    Integer Height() const noexcept { return height_; }
    // The part not taken by the system's bars and docks.
    Integer AvailableLeft() const noexcept { return availableLeft_; }
    Integer AvailableTop() const noexcept { return availableTop_; }
    Integer AvailableWidth() const noexcept { return availableWidth_; }
    Integer AvailableHeight() const noexcept { return availableHeight_; }
    Integer Depth() const noexcept { return depth_; }

private:
    Integer left_ = 0;
    Integer top_ = 0;
    Integer width_ = 1024;
    Integer height_ = 768;
    Integer availableLeft_ = 0;
    Integer availableTop_ = 0;
    Integer availableWidth_ = 1024;
    Integer availableHeight_ = 768;
    Integer depth_ = 32;
};

class ScreenProvider {
public:
    virtual ~ScreenProvider() = default;
    virtual std::vector<ScreenInfo> Screens() = 0;
};

// Replaces the provider; returns the previous one. A nil provider restores the default.
std::shared_ptr<ScreenProvider> SetScreenProvider(std::shared_ptr<ScreenProvider> provider);

Integer ScreenCount();
// Screen i, from 0 to ScreenCount() − 1; any other index raises OutOfBoundsException.
ScreenInfo Screen(Integer index);
