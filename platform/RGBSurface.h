#pragma once
// Exact pixel access to a picture. Reads outside the picture give white; writes
// outside it are ignored.
#include "Color.h"
#include "Types.h"

#include <memory>

class PixelStore;

class RGBSurface {
public:
    explicit RGBSurface(std::shared_ptr<PixelStore> store) noexcept;

    Color Pixel(Integer x, Integer y) const;
    void SetPixel(Integer x, Integer y, Color color);
    // Every pixel of `source` written here turned by `quarters` quarter turns
    // clockwise (1, 2 or 3): source pixel (x, y) of a w × h source goes to
    // (h − 1 − y, x), (w − 1 − x, h − 1 − y) or (y, w − 1 − x). `source` may be
    // this surface itself: its pixels are read as they were before the turn.
    // Pixels that fall outside this surface are not written.
    void CopyTurned(const RGBSurface& source, int quarters);

private:
    std::shared_ptr<PixelStore> store_;
};
