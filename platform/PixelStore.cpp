/*
 * Switches between drawing through one long-lived painter and direct access to the pixels, which
 * ends that painter first. One counter grows with each new painter; another also grows with each
 * writable access, and tells when the cached see-through copy is out of date.
 */
#include "PixelStore.h"

PixelStore::PixelStore(QImage image, Integer depth)
    : image_(std::move(image)), width_(image_.width()), height_(image_.height()), depth_(depth)
{
}

PixelStore::~PixelStore() { Flush(); }

QPainter& PixelStore::Painter()
{
    if (!painter_) {
        auto painter = std::make_unique<QPainter>();
        painter->begin(&image_);
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter->setRenderHint(QPainter::TextAntialiasing, !Bilevel());
        painter_ = std::move(painter);
        ++session_;
        // One step per painter is enough: whoever reads the pixels ends the painter, so later
        // drawing begins another and counts again.
        ++version_;
    }
    return *painter_;
}

void PixelStore::Flush()
{
    if (painter_) {
        painter_->end();
        painter_.reset();
    }
}

const QImage& PixelStore::Image()
{
    Flush();
    return image_;
}

QImage& PixelStore::ImageForWriting()
{
    Flush();
    ++version_;
    return image_;
}

const QImage& PixelStore::WhiteAsTransparent()
{
    Flush();
    if (maskedVersion_ != version_) {
        QImage masked(image_.size(), QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < image_.height(); ++y) {
            const QRgb* src = reinterpret_cast<const QRgb*>(image_.constScanLine(y));
            QRgb* dst = reinterpret_cast<QRgb*>(masked.scanLine(y));
            for (int x = 0; x < image_.width(); ++x) {
                // The top byte is no part of the colour in RGB32, so it is dropped before the
                // comparison.
                const QRgb rgb = src[x] & 0xFFFFFFu;
                dst[x] = rgb == 0xFFFFFFu ? 0u : (0xFF000000u | rgb);
            }
        }
        masked_ = std::move(masked);
        maskedVersion_ = version_;
    }
    return masked_;
}
