#pragma once
// An off-screen picture: a block of 32-bit pixels that starts white, with its
// drawing surface (Graphics) on those pixels. A host draws on it through
// Graphics(), reads a pixel with Graphics()->Pixel(x, y) and saves it with
// SavePicturePNG (platform/PictureFile.h).
// Pictures are shared objects: every holder of a picture sees the same pixels and
// the same Transparent mode.
#include "Holds.h"
#include "Ref.h"
#include "Types.h"

#include <memory>

class Graphics;
class PixelStore;
class QImage;
class RGBSurface;

class ORVEX_SILENT("pixels, drawn and read through Qt") Picture {
public:
    // Use NewPicture; this constructor expects a valid store.
    explicit Picture(std::shared_ptr<PixelStore> store);

    Integer Width() const noexcept;
    Integer Height() const noexcept;
    // The depth asked for at creation. A depth of 2 or less means pure ink: drawing
    // on such a picture never smooths, not even text.
    Integer Depth() const noexcept;

    // 1: exact white pixels are not drawn when this picture is drawn; any other
    // value draws it opaque. Read back as set.
    Integer Transparent() const noexcept { return transparent_; }
    void SetTransparent(Integer mode) noexcept { transparent_ = mode; }

    // The picture's one drawing surface: the same object on every call, so its
    // settings persist. It keeps the pixels alive even if the picture goes first.
    Ref<::Graphics> Graphics();
    // The platform's own pixel access, for the chart's drawing; a host leaves it
    // alone and reads pixels through Graphics()->Pixel.
    Ref<::RGBSurface> RGBSurface();

    // Platform-internal: the finished pixels (any drawing in progress is flushed)
    // and the shared store behind them.
    const QImage& Image() const;
    const std::shared_ptr<PixelStore>& Store() const noexcept { return store_; }

private:
    std::shared_ptr<PixelStore> store_;
    std::shared_ptr<::Graphics> graphics_;
    Integer transparent_ = 0;
};

// The largest picture the platform makes: no side longer than maxSide and no more
// than maxPixels pixels in all. Larger requests give nil instead of exhausting
// memory. One setting for the process; tests lower it so that the cases past the
// largest picture run at small sizes.
struct PictureLimits {
    Integer maxSide = 32768;
    Int64 maxPixels = Int64(1) << 26;
};
PictureLimits CurrentPictureLimits() noexcept;
// Replaces the limits (negative values count as 0); returns the previous ones.
PictureLimits SetPictureLimits(PictureLimits limits) noexcept;
// The longest a picture may be along one side when the other side is `across`
// pixels: 0 when no picture that wide can be made.
Integer LargestPictureLength(Integer across) noexcept;

// A new white picture, or nil when width or height is ≤ 0, beyond the limits, the
// depth is ≤ 0, or the memory cannot be had.
Ref<Picture> NewPicture(Integer width, Integer height, Integer depth);

// A new picture with the same size, depth, pixels and Transparent mode as
// `source`; the two share their pixels until either is drawn on.
Ref<Picture> PictureCopy(const Picture& source);

// Platform-internal: a depth-32 picture holding a copy of an image (resources,
// clipboard). Transparent parts of the image become white. Nil for a null image.
Ref<Picture> PictureFromImage(const QImage& image);
