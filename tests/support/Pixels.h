#pragma once
// Pixel probes for drawing tests: draw into an offscreen Picture, then ask where
// the ink is, how many pixels have a colour, or for a small text map of a region
// to show in a failure message. The probes that read every pixel of a region read
// the picture's finished image once and each colour from it as RGBSurface::Pixel
// does (a read through the surface looks the pixels up anew for each pixel).
#include "platform/Picture.h"
#include "platform/RGBSurface.h"

#include <QImage>

#include <algorithm>
#include <string>

// The smallest box holding every pixel that is not the background colour.
struct InkBox {
    bool empty = true;
    Integer left = 0, top = 0, right = -1, bottom = -1;  // inclusive
    Integer Width() const { return empty ? 0 : right - left + 1; }
    Integer Height() const { return empty ? 0 : bottom - top + 1; }
};

// The smallest box holding every pixel whose colour `counts` accepts.
template <class Counts>
InkBox BoundsWhere(const Ref<Picture>& picture, Counts counts)
{
    InkBox box;
    const QImage& image = picture->Image();
    for (Integer y = 0; y < picture->Height(); ++y)
        for (Integer x = 0; x < picture->Width(); ++x) {
            if (!counts(Color(image.pixel(x, y)))) continue;
            if (box.empty) {
                box = {false, x, y, x, y};
                continue;
            }
            box.left = std::min(box.left, x);
            box.right = std::max(box.right, x);
            box.top = std::min(box.top, y);
            box.bottom = std::max(box.bottom, y);
        }
    return box;
}

inline InkBox InkBounds(const Ref<Picture>& picture, Color background = Colors::White)
{
    return BoundsWhere(picture, [background](Color c) { return !(c == background); });
}

// The smallest box holding every pixel of exactly one colour.
inline InkBox ColorBounds(const Ref<Picture>& picture, Color color)
{
    return BoundsWhere(picture, [color](Color c) { return c == color; });
}

// True when the pictures' images are equal: pictures hold RGB32 pixels, whose
// images are equal exactly when they have the same size and every pixel the same
// colour. One comparison, for the probes below to look pixel by pixel only where
// two pictures differ.
inline bool SameImages(const Ref<Picture>& a, const Ref<Picture>& b) { return a->Image() == b->Image(); }

// True when both pictures have the same size and the same pixels.
inline bool SamePixels(const Ref<Picture>& a, const Ref<Picture>& b)
{
    if (a->Width() != b->Width() || a->Height() != b->Height()) return false;
    if (SameImages(a, b)) return true;
    const QImage& ia = a->Image();
    const QImage& ib = b->Image();
    for (Integer y = 0; y < a->Height(); ++y)
        for (Integer x = 0; x < a->Width(); ++x)
            if (!(Color(ia.pixel(x, y)) == Color(ib.pixel(x, y)))) return false;
    return true;
}

// Pixels of exactly this colour in the rectangle (cut to the picture).
inline Integer CountColor(const Ref<Picture>& picture, Color color, Integer x, Integer y, Integer w, Integer h)
{
    const QImage& image = picture->Image();
    Integer count = 0;
    for (Integer j = std::max(y, 0); j < std::min(y + h, picture->Height()); ++j)
        for (Integer i = std::max(x, 0); i < std::min(x + w, picture->Width()); ++i)
            if (Color(image.pixel(i, j)) == color) ++count;
    return count;
}

// Pixels that are not the background colour in the rectangle.
inline Integer CountInk(const Ref<Picture>& picture, Integer x, Integer y, Integer w, Integer h,
                        Color background = Colors::White)
{
    Integer inside = std::max(0, std::min(x + w, picture->Width()) - std::max(x, 0)) *
                     std::max(0, std::min(y + h, picture->Height()) - std::max(y, 0));
    return inside - CountColor(picture, background, x, y, w, h);
}

inline Integer CountInk(const Ref<Picture>& picture, Color background = Colors::White)
{
    return CountInk(picture, 0, 0, picture->Width(), picture->Height(), background);
}

// True when every pixel is pure black or pure white.
inline bool OnlyBlackAndWhite(const Ref<Picture>& picture)
{
    const Integer all = picture->Width() * picture->Height();
    return CountColor(picture, Colors::Black, 0, 0, picture->Width(), picture->Height()) +
               CountColor(picture, Colors::White, 0, 0, picture->Width(), picture->Height()) ==
           all;
}

// A text map of a region: '.' for white, '#' for any other colour, one line per row.
inline std::string AsciiMap(const Ref<Picture>& picture, Integer x, Integer y, Integer w, Integer h)
{
    const Ref<RGBSurface> surface = picture->RGBSurface();
    std::string map = "\n";
    for (Integer j = y; j < y + h; ++j) {
        for (Integer i = x; i < x + w; ++i) map += surface->Pixel(i, j) == Colors::White ? '.' : '#';
        map += '\n';
    }
    return map;
}

inline std::string AsciiMap(const Ref<Picture>& picture)
{
    return AsciiMap(picture, 0, 0, picture->Width(), picture->Height());
}
