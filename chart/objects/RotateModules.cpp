#include "RotateModules.h"

#include "platform/BackgroundTask.h"
#include "platform/Numeric.h"
#include "platform/RGBSurface.h"
#include "platform/Screen.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The text turn's own degrees-per-radian factor (slightly above 180/π).
constexpr double kTextTurnDegreesPerRadian = 57.32;
// Left margin of a turned text, in pixels.
constexpr Integer kTurnedTextLeft = 4;

Integer FirstScreenDepth() { return Screen(0).Depth(); }

// Pixel access to the picture: its own pixel surface, or that of a copy drawn from
// it into `copy` (which the caller keeps alive while reading). Raises
// NilObjectException when the copy cannot be made.
Ref<RGBSurface> ReadablePixels(const Ref<Picture>& p, Ref<Picture>& copy)
{
    Ref<RGBSurface> pixels = p->RGBSurface();
    if (pixels) return pixels;
    copy = NewPicture(p->Width(), p->Height(), FirstScreenDepth());
    copy->Graphics()->DrawPicture(p, 0, 0);
    return copy->RGBSurface();
}

// The two surfaces of a pixel copy from a picture into a new result picture,
// which is made transparent first. `copy` keeps a drawn copy of the source alive
// while `source` is read. A nil surface means the pixels cannot be copied.
struct PixelCopy {
    Ref<Picture> copy;
    Ref<RGBSurface> source;
    Ref<RGBSurface> target;
};

PixelCopy BeginPixelCopy(const Ref<Picture>& p, const Ref<Picture>& result)
{
    PixelCopy pixels;
    result->SetTransparent(1);
    pixels.source = ReadablePixels(p, pixels.copy);
    pixels.target = result->RGBSurface();
    return pixels;
}

}  // namespace

Ref<Picture> RotateString(const String& text, Integer k, Integer angle, Color ink, const String& fontName,
                          Integer fontSize, Graphics& g, Boolean transparent, Color background)
{
    try {
        g.SetTextFont(fontName);
        g.SetTextSize(fontSize);
        const Integer textWidth = toInt(g.StringWidth(text));
        const Integer textHeight = g.TextHeight();

        // The text, unturned, in pure ink on white.
        Ref<Picture> scratch = NewPicture(textWidth, textHeight, 2);
        Ref<Graphics> scratchGraphics = scratch->Graphics();
        scratchGraphics->SetTextFont(fontName);
        scratchGraphics->SetTextSize(fontSize);
        scratchGraphics->DrawString(text, 0, g.TextAscent());
        const Integer w = scratch->Width();
        const Integer h = scratch->Height();

        // Each ink run (x·k, y·k) is turned about the origin and shifted by 4 in x
        // and W·k in y, which puts a text turned by −90 degrees 4 pixels from the
        // left, reading upwards, its far end k pixels below the top. For every
        // other angle the turned text box is moved to that same place, so the
        // whole text is always inside the picture.
        const double a = double(angle) / kTextTurnDegreesPerRadian;
        const double c = std::cos(a);
        const double s = std::sin(a);
        const double scale = double(k);
        const double yOffset = double(w) * scale;
        auto turnedX = [&](double x, double y) { return toInt(x * c - y * s + double(kTurnedTextLeft)); };
        auto turnedY = [&](double x, double y) { return toInt(x * s + y * c + yOffset); };

        const double farX = double(w - 1) * scale;
        const double farY = double(h - 1) * scale;
        const double cornersX[4] = {0.0, farX, 0.0, farX};
        const double cornersY[4] = {0.0, 0.0, farY, farY};
        Int64 minX = 0, maxX = 0, minY = 0, maxY = 0;
        for (int i = 0; i < 4; ++i) {
            const Int64 tx = turnedX(cornersX[i], cornersY[i]);
            const Int64 ty = turnedY(cornersX[i], cornersY[i]);
            minX = i == 0 ? tx : std::min(minX, tx);
            maxX = i == 0 ? tx : std::max(maxX, tx);
            minY = i == 0 ? ty : std::min(minY, ty);
            maxY = i == 0 ? ty : std::max(maxY, ty);
        }
        const Int64 shiftX = Int64(kTurnedTextLeft) - minX;
        const Int64 shiftY = Int64(k) - minY;
        // The pen hangs k pixels right of and below each point.
        const Integer resultWidth = SaturateInt(maxX - minX + kTurnedTextLeft + k);
        const Integer resultHeight = SaturateInt(maxY - minY + Int64(k) * 2);

        Ref<Picture> result = k > 0 ? NewPicture(resultWidth, resultHeight, 2) : Ref<Picture>();
        result->SetTransparent(0);
        if (transparent) result->SetTransparent(1);
        Ref<Graphics> out = result->Graphics();
        out->SetForeColor(background);
        out->FillRect(0, 0, result->Width(), result->Height());
        out->SetPenWidth(k);
        out->SetPenHeight(k);
        out->SetForeColor(ink);

        // Runs are vertical stretches of ink, found column by column, top to
        // bottom, and drawn as one line each with the k × k pen.
        Array<Integer> line = Array<Integer>::WithUBound(4);
        auto drawRun = [&](Integer x, Integer yStart, Integer yEnd) {
            const double x1 = double(x) * scale;
            const double y1 = double(yStart) * scale;
            const double y2 = double(yEnd) * scale;
            line(1) = SaturateInt(turnedX(x1, y1) + shiftX);
            line(2) = SaturateInt(turnedY(x1, y1) + shiftY);
            line(3) = SaturateInt(turnedX(x1, y2) + shiftX);
            line(4) = SaturateInt(turnedY(x1, y2) + shiftY);
            out->DrawPolygon(line);
            BackgroundTask();
        };

        Ref<RGBSurface> pixels = scratch->RGBSurface();
        for (Integer x = 0; x < w; ++x) {
            bool inRun = false;
            Integer runStart = 0;
            for (Integer y = 0; y < h; ++y) {
                const bool isInk = !(pixels->Pixel(x, y) == Colors::White);
                if (isInk && !inRun) {
                    runStart = y;
                    inRun = true;
                } else if (!isInk && inRun) {
                    drawRun(x, runStart, y - 1);
                    inRun = false;
                }
                BackgroundTask();
            }
            if (inRun) drawRun(x, runStart, h - 1);
            BackgroundTask();
        }
        return result;
    } catch (const std::exception&) {
        MsgBox(QStringLiteral("Error. ObjectException in RotateString"));
        return nullptr;
    }
}

Ref<Picture> RotatePicture(Ref<Picture> p, Integer angle)
{
    if (!p) return nullptr;
    try {
        // Only multiples of 90 degrees can be turned pixel for pixel; a whole turn
        // and anything else leave the picture as it is.
        if (ModInt(angle, 90) != 0) return p;
        const Integer quarter = ModInt(ModInt(angle, 360) + 360, 360) / 90;
        if (quarter == 0) return p;
        const Integer w = p->Width();
        const Integer h = p->Height();
        Ref<Picture> result = quarter == 2 ? NewPicture(w, h, FirstScreenDepth()) : NewPicture(h, w, FirstScreenDepth());
        if (!result) return p;
        const PixelCopy pixels = BeginPixelCopy(p, result);
        if (!pixels.source || !pixels.target) return p;
        pixels.target->CopyTurned(*pixels.source, quarter);
        return result;
    } catch (const std::exception&) {
        MsgBox(QStringLiteral("Error. ObjectException in RotatePicture"));
        return p;
    }
}

Ref<Picture> ReturnPictFromScientificNotation(const String& m, const String& e, Graphics& g)
{
    try {
        const String times = QStringLiteral(" x 10");
        const Integer lineHeight = g.TextHeight();
        Ref<Picture> result = e.isEmpty()
                                  ? NewPicture(toInt(g.StringWidth(m)), lineHeight, FirstScreenDepth())
                                  : NewPicture(toInt(g.StringWidth(m + times + e)), MulSat(2, lineHeight),
                                               FirstScreenDepth());
        if (!result) return nullptr;
        Ref<Graphics> out = result->Graphics();
        out->SetForeColor(g.ForeColor());
        out->SetTextFont(g.TextFont());
        out->SetTextSize(g.TextSize());
        result->SetTransparent(1);

        const Integer baseline = result->Height() - 3;
        out->DrawString(m, 0, baseline);
        if (!e.isEmpty()) {
            out->DrawString(times, toInt(g.StringWidth(m)), baseline);
            out->DrawString(e, toInt(g.StringWidth(m + times)), SubSat(baseline, lineHeight));
        }
        return result;
    } catch (const std::exception&) {
        return nullptr;
    }
}

Ref<Picture> ScalePicture(Ref<Picture> p, Double f)
{
    if (!p) return nullptr;
    try {
        const Integer w = p->Width();
        const Integer h = p->Height();
        // Nothing to scale, or a factor that would make nothing of it.
        if (w <= 0 || h <= 0 || f == 0.0) return nullptr;

        Ref<Picture> result = NewPicture(toInt(double(w) * f), toInt(double(h) * f), FirstScreenDepth());
        if (!result) return p;
        const PixelCopy pixels = BeginPixelCopy(p, result);
        if (!pixels.source || !pixels.target) return p;
        const Ref<RGBSurface>& source = pixels.source;
        const Ref<RGBSurface>& target = pixels.target;

        // Nearest neighbour: result pixel (x, y) is source pixel
        // (Floor(x · (1 / f)), Floor(y · (1 / f))); the source columns are worked
        // out once per column, not once per pixel.
        const double step = 1.0 / f;
        auto sourceIndex = [step](Integer i, Integer limit) {
            return std::clamp<Integer>(toInt(std::floor(double(i) * step)), 0, limit - 1);
        };
        const Integer newWidth = result->Width();
        const Integer newHeight = result->Height();
        std::vector<Integer> sourceColumn(static_cast<std::size_t>(newWidth));
        for (Integer x = 0; x < newWidth; ++x) sourceColumn[std::size_t(x)] = sourceIndex(x, w);

        for (Integer y = 0; y < newHeight; ++y) {
            const Integer sy = sourceIndex(y, h);
            for (Integer x = 0; x < newWidth; ++x) {
                const Color pixel = source->Pixel(sourceColumn[std::size_t(x)], sy);
                if (!(pixel == Colors::White)) target->SetPixel(x, y, pixel);
            }
        }
        return result;
    } catch (const std::exception&) {
        MsgBox(QStringLiteral("Error in Scaleit Win32"));
        return nullptr;
    }
}

namespace RotateModulesDetail {

Integer ScreenNumberAt(Integer left, Integer top)
{
    // The count is read again before each screen, as screens may come and go.
    for (Integer i = 0; i <= ScreenCount() - 1; ++i) {
        const ScreenInfo s = Screen(i);
        const bool holdsTop = s.Top() <= top && Int64(top) <= Int64(s.Top()) + s.Height();
        const bool holdsLeft = s.Left() <= left && Int64(left) <= Int64(s.Left()) + s.Width();
        BackgroundTask();
        if (holdsTop && holdsLeft) return i;
    }
    return 0;
}

}  // namespace RotateModulesDetail
