/*
 * Makes pictures and controls how large they may be. A picture is a thin handle on a shared pixel
 * store: size, depth and pixels come from the store, while the Transparent mode belongs to the
 * picture itself. New pictures pass through one size check, which reads limits kept once for the
 * process; copies skip it because their source already exists.
 */
#include "Picture.h"

#include "Graphics.h"
#include "PixelStore.h"
#include "RGBSurface.h"

#include <QImage>
#include <QPainter>

#include <algorithm>

Picture::Picture(std::shared_ptr<PixelStore> store) : store_(std::move(store))
{
    if (!store_) throw NilObjectException();
}

Integer Picture::Width() const noexcept { return store_->Width(); }
Integer Picture::Height() const noexcept { return store_->Height(); }
Integer Picture::Depth() const noexcept { return store_->Depth(); }

Ref<Graphics> Picture::Graphics()
{
    // Made at the first request and then kept, so that later calls return the same surface with
    // its settings.
    if (!graphics_) graphics_ = std::make_shared<::Graphics>(store_);
    return Ref<::Graphics>(graphics_);
}

Ref<RGBSurface> Picture::RGBSurface() { return New<::RGBSurface>(store_); }

const QImage& Picture::Image() const { return store_->Image(); }

namespace {

PictureLimits& Limits() noexcept
{
    static PictureLimits limits;
    return limits;
}

bool SizeAllowed(Integer width, Integer height)
{
    // Both sides are covered: the height is tested against maxSide inside the call, the width
    // against what that height leaves.
    return width > 0 && height > 0 && width <= LargestPictureLength(height);
}

}  // namespace

PictureLimits CurrentPictureLimits() noexcept { return Limits(); }

PictureLimits SetPictureLimits(PictureLimits limits) noexcept
{
    const PictureLimits previous = Limits();
    Limits() = {std::max<Integer>(limits.maxSide, 0), std::max<Int64>(limits.maxPixels, 0)};
    return previous;
}

Integer LargestPictureLength(Integer across) noexcept
{
    const PictureLimits limits = Limits();
    if (across <= 0 || across > limits.maxSide) return 0;
    // With the default limits, 4096 across allows 67108864 / 4096 = 16384, while 1000 across would
    // allow 67108 and is cut to 32768. The test above has already ruled out a division by zero.
    return Integer(std::min<Int64>(limits.maxSide, limits.maxPixels / across));
}

Ref<Picture> NewPicture(Integer width, Integer height, Integer depth)
{
    if (!SizeAllowed(width, height) || depth <= 0) return nullptr;
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull()) return nullptr;
    // A new QImage's pixels are uninitialised, so they are filled before anyone can read them.
    image.fill(0xFFFFFFFFu);
    return New<Picture>(std::make_shared<PixelStore>(std::move(image), depth));
}

Ref<Picture> PictureCopy(const Picture& source)
{
    // QImage copies share their pixels until one of them is written.
    auto copy = New<Picture>(std::make_shared<PixelStore>(source.Image(), source.Depth()));
    // The mode is not part of the store, so it has to be carried over separately.
    copy->SetTransparent(source.Transparent());
    return copy;
}

Ref<Picture> PictureFromImage(const QImage& source)
{
    if (source.isNull()) return nullptr;
    Ref<Picture> picture = NewPicture(source.width(), source.height(), 32);
    if (!picture) return nullptr;
    QImage& pixels = picture->Store()->ImageForWriting();
    QPainter painter(&pixels);
    // Blends over the white that NewPicture left, so half-transparent black comes out as a middle
    // grey.
    painter.drawImage(0, 0, source);
    return picture;
}
