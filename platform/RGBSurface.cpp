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

void RGBSurface::CopyTurned(const RGBSurface& source, int quarters)
{
    // The source's pixels held (shared, not copied): should both be one
    // picture's, taking them for writing then copies them, and what is read
    // stays as it was.
    const QImage from = source.store_->Image();
    QImage& to = store_->ImageForWriting();
    uchar* const bits = to.bits();
    const qsizetype line = to.bytesPerLine();
    const int w = from.width(), h = from.height();
    for (int y = 0; y < h; ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(from.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            int tx = x, ty = y;
            switch (quarters) {
            case 1: tx = h - 1 - y; ty = x; break;
            case 2: tx = w - 1 - x; ty = h - 1 - y; break;
            case 3: tx = y; ty = w - 1 - x; break;
            default: break;
            }
            if (tx < 0 || ty < 0 || tx >= to.width() || ty >= to.height()) continue;
            reinterpret_cast<QRgb*>(bits + ty * line)[tx] = 0xFF000000u | row[x];
        }
    }
}
