#pragma once
// The pixels behind a picture, shared by the picture, its drawing surface and
// its pixel surface. Drawing goes through one painter that stays open between
// calls (opening a painter per call is slow); every read of the pixels closes it
// first, so that a read always sees everything drawn before it.
// Platform-internal: chart code never sees this class.
#include "Types.h"

#include <QImage>
#include <QPainter>

#include <cstdint>
#include <memory>

class PixelStore {
public:
    PixelStore(QImage image, Integer depth);
    ~PixelStore();
    PixelStore(const PixelStore&) = delete;
    PixelStore& operator=(const PixelStore&) = delete;

    Integer Width() const noexcept { return width_; }
    Integer Height() const noexcept { return height_; }
    Integer Depth() const noexcept { return depth_; }
    // Pictures of depth 2 or less hold pure ink: nothing is smoothed, not even text.
    bool Bilevel() const noexcept { return depth_ <= 2; }

    // The open painter, begun on first use. Session() changes every time a new
    // painter begins, so that a surface knows when to set its pen and font again.
    QPainter& Painter();
    std::uint64_t Session() const noexcept { return session_; }

    // The pixels are 32-bit RGB words (what painting leaves as it is).
    bool Rgb32() const noexcept { return image_.format() == QImage::Format_RGB32; }
    // Ends the painter, if one is open: the pixels are then complete.
    void Flush();
    // The pixels for reading (the painter is ended first).
    const QImage& Image();
    // The pixels for writing one by one (the painter is ended first).
    QImage& ImageForWriting();
    // A copy in which exact white is fully transparent and every other colour is
    // opaque; kept until the pixels change.
    const QImage& WhiteAsTransparent();

private:
    QImage image_;
    Integer width_;
    Integer height_;
    Integer depth_;
    std::unique_ptr<QPainter> painter_;
    std::uint64_t session_ = 0;
    std::uint64_t version_ = 0;  // grows whenever the pixels may have changed
    QImage masked_;
    std::uint64_t maskedVersion_ = ~std::uint64_t(0);
};
