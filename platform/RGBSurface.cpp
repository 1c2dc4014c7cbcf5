#include "RGBSurface.h"

#include "PixelStore.h"

RGBSurface::RGBSurface(std::shared_ptr<PixelStore> store) noexcept : store_(std::move(store)) {}

Color RGBSurface::Pixel(Integer x, Integer y) const
{
    if (x < 0 || y < 0 || x >= store_->Width() || y >= store_->Height()) return Colors::White;
    return Color(store_->Image().pixel(x, y));
}

void RGBSurface::SetPixel(Integer x, Integer y, Color color)
{
    if (x < 0 || y < 0 || x >= store_->Width() || y >= store_->Height()) return;
    store_->ImageForWriting().setPixel(x, y, 0xFF000000u | color.Value());
}
