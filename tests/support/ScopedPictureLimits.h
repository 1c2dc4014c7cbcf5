#pragma once
// Lowers the largest picture the platform makes for the duration of a test, so
// that the cases past the largest picture run at small sizes; the previous
// limits come back when the guard goes.
#include "platform/Picture.h"

class ScopedPictureLimits {
public:
    explicit ScopedPictureLimits(Int64 maxPixels, Integer maxSide = PictureLimits{}.maxSide)
        : old_(SetPictureLimits({maxSide, maxPixels}))
    {
    }
    ~ScopedPictureLimits() { SetPictureLimits(old_); }
    ScopedPictureLimits(const ScopedPictureLimits&) = delete;
    ScopedPictureLimits& operator=(const ScopedPictureLimits&) = delete;

private:
    PictureLimits old_;
};
