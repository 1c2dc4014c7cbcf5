/*
 * Builds the Qt cursor behind a pointer shape in the constructor, either from a picture's pixels
 * or from a system shape. The two system shapes are made at the first request and then shared by
 * every later caller.
 */
#include "MouseCursor.h"

#include <QImage>
#include <QPixmap>

#include <algorithm>

MouseCursor::MouseCursor(const Ref<Picture>& picture, Integer hotX, Integer hotY)
{
    if (picture.IsNil()) return;
    // The inner max keeps clamp's upper bound from falling below its lower one. In a picture 16
    // wide, a hot spot of 20 becomes 15.
    hotX_ = std::clamp<Integer>(hotX, 0, std::max<Integer>(picture->Width() - 1, 0));
    hotY_ = std::clamp<Integer>(hotY, 0, std::max<Integer>(picture->Height() - 1, 0));
    QImage image = picture->Image().convertToFormat(QImage::Format_ARGB32);
    if (picture->Transparent() == 1) {
        // White is the see-through colour of a transparent picture.
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x)
                if ((line[x] & 0xFFFFFFu) == 0xFFFFFFu) line[x] = 0;
        }
    }
    cursor_ = QCursor(QPixmap::fromImage(image), hotX_, hotY_);
}

Ref<MouseCursor> MouseCursor::Arrow()
{
    static const Ref<MouseCursor> arrow(std::shared_ptr<MouseCursor>(new MouseCursor(Qt::ArrowCursor)));
    return arrow;
}

Ref<MouseCursor> MouseCursor::ArrowAllDirections()
{
    static const Ref<MouseCursor> fourWay(std::shared_ptr<MouseCursor>(new MouseCursor(Qt::SizeAllCursor)));
    return fourWay;
}
