#include "RGBSurface.h"

#include "PixelStore.h"

#include <QTransform>

#include <algorithm>
#include <cstring>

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

void RGBSurface::CopyTurned(const RGBSurface& source, int quarters)
{
    // Qt turns an image by a multiple of 90 degrees pixel for pixel (no
    // sampling); the turned pixels are made before any is written, so a
    // picture turned onto itself reads its pixels as they were.
    const QImage turned = source.store_->Image().transformed(QTransform().rotate(90.0 * quarters));
    QImage& to = store_->ImageForWriting();
    const int w = std::min(to.width(), turned.width()), h = std::min(to.height(), turned.height());
    for (int y = 0; y < h; ++y) std::memcpy(to.scanLine(y), turned.constScanLine(y), std::size_t(w) * sizeof(QRgb));
}
