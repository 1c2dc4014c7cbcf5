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

private:
    std::shared_ptr<PixelStore> store_;
};
