#include "Graphics.h"

#include "Fonts.h"
#include "Numeric.h"
#include "PixelStore.h"
#include "StampCover.h"

#include <QPainter>
#include <QPolygonF>
#include <QRect>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

// Coordinates up to this far from the origin go to Qt unchanged; beyond it Qt's
// fixed-point rasteriser could overflow, so geometry is cut to the surface first.
constexpr Int64 kSafeCoordinate = Int64(1) << 22;

// Wide pens up to this perimeter are drawn as the exact union of the pen box at
// every point of the 1-pixel line; wider ones as the filled hull of the two end
// boxes.
constexpr Int64 kExactPenPerimeter = 32;

QColor ToQColor(Color color) { return QColor::fromRgb(QRgb(0xFF000000u | color.Value())); }

bool Safe(Int64 v) { return v >= -kSafeCoordinate && v <= kSafeCoordinate; }

// Cuts the segment to the rectangle (Liang–Barsky). False when nothing is left.
bool ClipSegment(double& x1, double& y1, double& x2, double& y2, double left, double top, double right,
                 double bottom)
{
    double t0 = 0.0, t1 = 1.0;
    const double dx = x2 - x1, dy = y2 - y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - left, right - x1, y1 - top, bottom - y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0) return false;
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0.0) t0 = std::max(t0, r);
        else t1 = std::min(t1, r);
        if (t0 > t1) return false;
    }
    const double nx1 = x1 + t0 * dx, ny1 = y1 + t0 * dy;
    x2 = x1 + t1 * dx;
    y2 = y1 + t1 * dy;
    x1 = nx1;
    y1 = ny1;
    return true;
}

// Cuts a polygon to a rectangle (Sutherland–Hodgman). Inside the rectangle the
// odd-even parity of every point is kept, so the fill there is unchanged.
QPolygonF ClipPolygon(const QPolygonF& polygon, double left, double top, double right, double bottom)
{
    QPolygonF current = polygon;
    for (int edge = 0; edge < 4 && !current.isEmpty(); ++edge) {
        auto inside = [&](const QPointF& p) {
            switch (edge) {
            case 0: return p.x() >= left;
            case 1: return p.x() <= right;
            case 2: return p.y() >= top;
            default: return p.y() <= bottom;
            }
        };
        auto cross = [&](const QPointF& a, const QPointF& b) {
            const double bound = edge == 0 ? left : edge == 1 ? right : edge == 2 ? top : bottom;
            const double t = edge < 2 ? (bound - a.x()) / (b.x() - a.x()) : (bound - a.y()) / (b.y() - a.y());
            return QPointF(a.x() + t * (b.x() - a.x()), a.y() + t * (b.y() - a.y()));
        };
        QPolygonF next;
        for (qsizetype i = 0; i < current.size(); ++i) {
            const QPointF& a = current[i];
            const QPointF& b = current[(i + 1) % current.size()];
            if (inside(a)) {
                next.append(a);
                if (!inside(b)) next.append(cross(a, b));
            } else if (inside(b)) {
                next.append(cross(a, b));
            }
        }
        current = std::move(next);
    }
    return current;
}

// The columns of row k (0 at the top of the box) whose pixel centres lie inside
// the ellipse inscribed in a box of w × h, as offsets from the box's left edge.
// Computed from the distance to the centre, so every oval is exactly symmetric.
bool OvalSpan(Int64 w, Int64 h, Int64 k, Int64& left, Int64& right)
{
    const double halfH = double(h) / 2.0;
    const double dy = (double(k) + 0.5 - halfH) / halfH;
    const double t = 1.0 - dy * dy;
    if (t < 0.0) return false;
    const double halfSpan = double(w) / 2.0 * std::sqrt(t);
    left = Int64(std::max(0.0, std::ceil(double(w) / 2.0 - halfSpan - 0.5)));
    right = w - 1 - left;
    return left <= right;
}

// The boxes a shape of w × h draws with a pen of pw × ph, as offsets from the
// top-left corner of its box, each given to box(dx, dy, bw, bh); the rows of an
// oval before `firstRow` and from `lastRow` on are left out (they lie off the
// surface). The one account of each shape's pixels, for one shape and for many.
template <class Box>
void ShapeBoxes(Graphics::Shape shape, Int64 w, Int64 h, Int64 pw, Int64 ph, Int64 firstRow, Int64 lastRow, Box box)
{
    using Shape = Graphics::Shape;
    if (w <= 0 || h <= 0) return;
    const bool outlined = shape == Shape::OutlinedOval || shape == Shape::OutlinedRect;
    if (outlined && (pw <= 0 || ph <= 0)) return;
    // A pen as wide as half the box fills it.
    const bool filled = !outlined || 2 * pw >= w || 2 * ph >= h;
    if (shape == Shape::FilledRect || shape == Shape::OutlinedRect) {
        if (filled) {
            box(0, 0, w, h);
            return;
        }
        box(0, 0, w, ph);
        box(0, h - ph, w, ph);
        box(0, ph, pw, h - 2 * ph);
        box(w - pw, ph, pw, h - 2 * ph);
        return;
    }
    const Int64 first = std::max<Int64>(0, firstRow);
    const Int64 last = std::min<Int64>(h, lastRow);
    for (Int64 k = first; k < last; ++k) {
        Int64 left = 0, right = 0;
        if (!OvalSpan(w, h, k, left, right)) continue;
        if (filled) {
            box(left, k, right - left + 1, 1);
            continue;
        }
        // A pixel of the oval is inside the outline when the pixels pw to its
        // left and right and ph above and below it are in the oval too; the
        // rest is the pen. (Columns of an oval are unbroken, so the rows
        // between need no look.)
        Int64 innerLeft = left + pw, innerRight = right - pw;
        Int64 aboveLeft = 0, aboveRight = 0, belowLeft = 0, belowRight = 0;
        if (k - ph >= 0 && k + ph < h && OvalSpan(w, h, k - ph, aboveLeft, aboveRight) &&
            OvalSpan(w, h, k + ph, belowLeft, belowRight)) {
            innerLeft = std::max({innerLeft, aboveLeft, belowLeft});
            innerRight = std::min({innerRight, aboveRight, belowRight});
        } else {
            innerRight = innerLeft - 1;  // the top and bottom rows are all pen
        }
        if (innerLeft > innerRight) {
            box(left, k, right - left + 1, 1);
        } else {
            box(left, k, innerLeft - left, 1);
            box(innerRight + 1, k, right - innerRight, 1);
        }
    }
}

// Polygon points from element 1 on; an unpaired last element is ignored.
std::vector<QPoint> PolygonPoints(const Array<Integer>& points)
{
    std::vector<QPoint> result;
    const Integer count = points.UBound() >= 2 ? points.UBound() / 2 : 0;
    result.reserve(std::size_t(count));
    for (Integer k = 1; k <= count; ++k) result.emplace_back(points(2 * k - 1), points(2 * k));
    return result;
}

}  // namespace

Graphics::Graphics(std::shared_ptr<PixelStore> store) : store_(std::move(store))
{
    if (!store_) throw NilObjectException();
}

Graphics::~Graphics() = default;

Ref<Graphics> NewMeasuringSurface()
{
    // Made directly, not through NewPicture, so that it exists whatever the
    // largest picture is.
    QImage pixel(1, 1, QImage::Format_RGB32);
    pixel.fill(0xFFFFFFFFu);
    return Ref<Graphics>(std::make_shared<Graphics>(std::make_shared<PixelStore>(std::move(pixel), 32)));
}

Integer Graphics::Width() const noexcept { return store_->Width(); }
Integer Graphics::Height() const noexcept { return store_->Height(); }

void Graphics::SetForeColor(Color color) noexcept
{
    if (color == foreColor_) return;
    foreColor_ = color;
    colorApplied_ = false;
}

void Graphics::SetTextFont(const String& name)
{
    if (name == textFont_) return;  // the font built for the current setting stays valid
    textFont_ = name;
    FontChanged();
}

void Graphics::SetTextSize(Integer size) noexcept
{
    if (size == textSize_) return;
    textSize_ = size;
    FontChanged();
}

void Graphics::SetBold(Boolean on) noexcept
{
    if (on == bold_) return;
    bold_ = on;
    FontChanged();
}

void Graphics::SetItalic(Boolean on) noexcept
{
    if (on == italic_) return;
    italic_ = on;
    FontChanged();
}

void Graphics::SetUnderline(Boolean on) noexcept
{
    if (on == underline_) return;
    underline_ = on;
    FontChanged();
}

void Graphics::FontChanged() noexcept
{
    font_.reset();
    fontApplied_ = false;
}

const NumberedFont& Graphics::CurrentFont()
{
    if (font_ && !font_->key.Current()) FontChanged();
    if (!font_) font_ = FontOf(textFont_, textSize_, bold_, italic_, underline_);
    return *font_;
}

NumberedFont Graphics::FontOf(const String& name, Integer size, bool bold, bool italic, bool underline)
{
    return fonts_.Numbered(FontKey::Of(MakeFont(name, size, bold, italic, underline, !store_->Bilevel())));
}

QPainter& Graphics::Painter(Mode mode)
{
    QPainter& painter = store_->Painter();
    if (session_ != store_->Session()) {  // a new painter: it knows nothing yet
        session_ = store_->Session();
        mode_ = Mode::Any;
        fontApplied_ = false;
    }
    if (mode != Mode::Any && (mode != mode_ || !colorApplied_)) {
        if (mode == Mode::Line) {
            painter.setPen(QPen(ToQColor(foreColor_), 0));  // cosmetic 1-pixel pen, square ends
            painter.setBrush(Qt::NoBrush);
        } else {
            painter.setPen(Qt::NoPen);
            painter.setBrush(ToQColor(foreColor_));
        }
        mode_ = mode;
        colorApplied_ = true;
    }
    return painter;
}

void Graphics::ApplyFont(QPainter& painter)
{
    const NumberedFont& font = CurrentFont();  // (which tells whether the font changed)
    if (fontApplied_) return;
    painter.setFont(font.key.font);
    fontApplied_ = true;
}

QRect Graphics::OnSurface(Int64 x, Int64 y, Int64 width, Int64 height) const
{
    if (width <= 0 || height <= 0) return {};
    const Int64 left = std::max<Int64>(x, 0);
    const Int64 top = std::max<Int64>(y, 0);
    const Int64 right = std::min<Int64>(x + width, Width());
    const Int64 bottom = std::min<Int64>(y + height, Height());
    if (left >= right || top >= bottom) return {};
    return QRect(int(left), int(top), int(right - left), int(bottom - top));
}

void Graphics::FillBox(Int64 x, Int64 y, Int64 width, Int64 height)
{
    const QRect box = OnSurface(x, y, width, height);
    if (box.isEmpty()) return;
    if (box.width() == Width() && box.height() == Height()) NewDrawing();
    Painter(Mode::Any).fillRect(box, ToQColor(foreColor_));
}

void Graphics::NewDrawing() noexcept
{
    fonts_.NewRound();
    widths_.NewRound();
    layouts_.NewRound();
    pictures_.NewRound();
}

void Graphics::FillBoxes(const std::vector<QRect>& boxes)
{
    // Below this many boxes the painter's own fill is as quick. Pictures hold
    // 32-bit pixels, which the direct writes rely on.
    constexpr std::size_t kDirectFill = 64;
    if (boxes.size() < kDirectFill || store_->Image().format() != QImage::Format_RGB32) {
        const QColor ink = ToQColor(foreColor_);
        for (const QRect& box : boxes) Painter(Mode::Any).fillRect(box, ink);
        return;
    }
    QImage& image = store_->ImageForWriting();
    const QRgb ink = ToQColor(foreColor_).rgb();
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    for (const QRect& box : boxes)
        for (int y = box.top(); y <= box.bottom(); ++y) {
            QRgb* row = reinterpret_cast<QRgb*>(bits + stride * y);
            std::fill(row + box.left(), row + box.left() + box.width(), ink);
        }
}

void Graphics::FillArea(const QPolygonF& polygon)
{
    if (polygon.size() < 3) return;
    const bool safe = std::all_of(polygon.begin(), polygon.end(), [](const QPointF& p) {
        return std::abs(p.x()) <= double(kSafeCoordinate) && std::abs(p.y()) <= double(kSafeCoordinate);
    });
    const QPolygonF cut = safe ? polygon : ClipPolygon(polygon, -2.0, -2.0, Width() + 2.0, Height() + 2.0);
    if (cut.size() < 3) return;
    Painter(Mode::Fill).drawPolygon(cut, Qt::OddEvenFill);
}

// A line of the current pen between two points that may lie anywhere.
void Graphics::StrokeLine(Int64 x1, Int64 y1, Int64 x2, Int64 y2, std::vector<QLine>* batch)
{
    const Int64 pw = penWidth_, ph = penHeight_;
    if (pw <= 0 || ph <= 0) return;
    if (x1 == x2 || y1 == y2) {  // upright lines and dots are boxes, exactly
        FillBox(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) + pw, std::abs(y2 - y1) + ph);
        return;
    }
    if (!Safe(x1) || !Safe(y1) || !Safe(x2) || !Safe(y2)) {
        double ax = double(x1), ay = double(y1), bx = double(x2), by = double(y2);
        const double margin = 2.0 + double(std::max(pw, ph));
        if (!ClipSegment(ax, ay, bx, by, -margin, -margin, Width() + margin, Height() + margin)) return;
        x1 = toInt(ax);
        y1 = toInt(ay);
        x2 = toInt(bx);
        y2 = toInt(by);
    }
    if (pw == 1 && ph == 1) {
        if (batch)
            batch->emplace_back(int(x1), int(y1), int(x2), int(y2));
        else
            Painter(Mode::Line).drawLine(int(x1), int(y1), int(x2), int(y2));
        return;
    }
    if (2 * (pw + ph) <= kExactPenPerimeter) {
        // The pen box at every point of the line is the 1-pixel line moved to every
        // point of the box's border, plus the box at one end (a point of the union
        // that is inside a box has a border point between it and an end box).
        for (Int64 dy = 0; dy < ph; ++dy)
            for (Int64 dx = 0; dx < pw; ++dx)
                if (dy == 0 || dy == ph - 1 || dx == 0 || dx == pw - 1) {
                    if (batch)
                        batch->emplace_back(int(x1 + dx), int(y1 + dy), int(x2 + dx), int(y2 + dy));
                    else
                        Painter(Mode::Line).drawLine(int(x1 + dx), int(y1 + dy), int(x2 + dx), int(y2 + dy));
                }
        FillBox(x1, y1, pw, ph);
        return;
    }
    // A wide pen: the hull of the pen boxes at both ends, a hexagon.
    const bool down = (x2 > x1) == (y2 > y1);
    const double ax = double(std::min(x1, x2)), bx = double(std::max(x1, x2));
    const double ay = double(x1 < x2 ? y1 : y2), by = double(x1 < x2 ? y2 : y1);
    const double w = double(pw), h = double(ph);
    QPolygonF hull;
    if (down)
        hull << QPointF(ax, ay) << QPointF(ax + w, ay) << QPointF(bx + w, by) << QPointF(bx + w, by + h)
             << QPointF(bx, by + h) << QPointF(ax, ay + h);
    else
        hull << QPointF(ax, ay) << QPointF(bx, by) << QPointF(bx + w, by) << QPointF(bx + w, by + h)
             << QPointF(ax + w, ay + h) << QPointF(ax, ay + h);
    FillArea(hull);
}

void Graphics::DrawLine(Integer x1, Integer y1, Integer x2, Integer y2) { StrokeLine(x1, y1, x2, y2); }

void Graphics::DrawLines(const Array<Integer>& segments)
{
    // (The array may be a host's, whose watcher it calls as it is read: its
    // texts are this call's, given once the drawing is over.)
    const MessageBatch held;
    if (penWidth_ <= 0 || penHeight_ <= 0) return;
    const Integer count = segments.UBound() >= 4 ? segments.UBound() / 4 : 0;
    if (count == 0) return;
    // Every piece is drawn in the one opaque colour, so the order in which the
    // pieces reach the surface does not change a pixel: boxes go at once and the
    // slanted 1-pixel lines are handed to the painter together.
    // Upright segments are boxes; a chain of them in one column (or one row), as a
    // dense curve gives, is one box: the union of overlapping or touching boxes of
    // the same column and width is exactly their covered span.
    std::vector<QLine> lines;
    lines.reserve(std::size_t(count));
    const Int64 pw = penWidth_, ph = penHeight_;
    struct Box {
        Int64 x, y, w, h;
    } pending{0, 0, 0, 0};
    bool havePending = false;
    // The merged boxes, cut to the surface (those off it are dropped).
    std::vector<QRect> boxes;
    const auto keepBox = [&](const Box& b) {
        const QRect box = OnSurface(b.x, b.y, b.w, b.h);
        if (!box.isEmpty()) boxes.push_back(box);
    };
    const auto addBox = [&](Int64 x, Int64 y, Int64 w, Int64 h) {
        if (havePending) {
            Box& p = pending;
            if (p.x == x && p.w == w && y <= p.y + p.h && p.y <= y + h) {
                const Int64 bottom = std::max(p.y + p.h, y + h);
                p.y = std::min(p.y, y);
                p.h = bottom - p.y;
                return;
            }
            if (p.y == y && p.h == h && x <= p.x + p.w && p.x <= x + w) {
                const Int64 right = std::max(p.x + p.w, x + w);
                p.x = std::min(p.x, x);
                p.w = right - p.x;
                return;
            }
            keepBox(p);
        }
        pending = Box{x, y, w, h};
        havePending = true;
    };
    const std::vector<Integer>& v = segments.Vector();
    for (Integer k = 1; k <= count; ++k) {
        const std::size_t i = std::size_t(4 * k - 3);
        const Int64 x1 = v[i], y1 = v[i + 1], x2 = v[i + 2], y2 = v[i + 3];
        if (x1 == x2 || y1 == y2)
            addBox(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) + pw, std::abs(y2 - y1) + ph);
        else
            StrokeLine(x1, y1, x2, y2, &lines);
    }
    if (havePending) keepBox(pending);
    FillBoxes(boxes);
    if (!lines.empty()) Painter(Mode::Line).drawLines(lines.data(), int(lines.size()));
}

void Graphics::FillRect(Integer x, Integer y, Integer width, Integer height) { FillBox(x, y, width, height); }

void Graphics::DrawRect(Integer x, Integer y, Integer width, Integer height)
{
    DrawShapeAt(Shape::OutlinedRect, x, y, width, height);
}

void Graphics::FillOval(Integer x, Integer y, Integer width, Integer height)
{
    DrawShapeAt(Shape::FilledOval, x, y, width, height);
}

void Graphics::DrawOval(Integer x, Integer y, Integer width, Integer height)
{
    DrawShapeAt(Shape::OutlinedOval, x, y, width, height);
}

void Graphics::DrawShapeAt(Shape shape, Integer x, Integer y, Integer width, Integer height)
{
    const Int64 x0 = x, y0 = y;
    ShapeBoxes(shape, width, height, penWidth_, penHeight_, -y0, Int64(Height()) - y0,
               [&](Int64 dx, Int64 dy, Int64 w, Int64 h) { FillBox(x0 + dx, y0 + dy, w, h); });
}

void Graphics::DrawShapes(Shape shape, Integer width, Integer height, const Integer* corners, std::size_t count)
{
    // Below this many shapes, or for large ones, each is drawn on its own.
    // Pictures hold 32-bit pixels, which the direct writes rely on.
    constexpr std::size_t kDirectShapes = 16;
    constexpr Integer kLargestStamp = 256;
    if (count < kDirectShapes || width > kLargestStamp || height > kLargestStamp || !store_->Rgb32()) {
        for (std::size_t k = 0; k < count; ++k) DrawShapeAt(shape, corners[2 * k], corners[2 * k + 1], width, height);
        return;
    }
    // The shape's boxes once (a stamp), then each placed and cut to the
    // surface: for an opaque colour, exactly what filling them one by one gives
    // (each copy in turn, or the union of all of them at once: StampCover.h).
    std::vector<StampBox> stamp;
    ShapeBoxes(shape, width, height, penWidth_, penHeight_, 0, height,
               [&stamp](Int64 dx, Int64 dy, Int64 w, Int64 h) { stamp.push_back(StampBox{dx, dy, w, h}); });
    if (stamp.empty()) return;
    QImage& image = store_->ImageForWriting();
    const QRgb ink = ToQColor(foreColor_).rgb();
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const Int64 surfaceWidth = Width(), surfaceHeight = Height();
    if (StampCoverCost(stamp.data(), stamp.size(), width, height, count, surfaceWidth, surfaceHeight) <
        StampEachCost(stamp.data(), stamp.size(), count)) {
        PaintStampCover(stamp.data(), stamp.size(), width, height, corners, count, reinterpret_cast<QRgb*>(bits),
                        stride / qsizetype(sizeof(QRgb)), surfaceWidth, surfaceHeight, ink);
        return;
    }
    for (std::size_t k = 0; k < count; ++k) {
        const Int64 x = corners[2 * k], y = corners[2 * k + 1];
        for (const StampBox& b : stamp) {
            const Int64 left = std::max<Int64>(x + b.dx, 0), right = std::min<Int64>(x + b.dx + b.w, surfaceWidth);
            const Int64 top = std::max<Int64>(y + b.dy, 0), bottom = std::min<Int64>(y + b.dy + b.h, surfaceHeight);
            for (Int64 row = top; row < bottom; ++row) {
                QRgb* line = reinterpret_cast<QRgb*>(bits + stride * row);
                for (Int64 column = left; column < right; ++column) line[column] = ink;
            }
        }
    }
}

void Graphics::DrawPolygon(const Array<Integer>& points)
{
    const MessageBatch held;  // (as DrawLines)
    const std::vector<QPoint> p = PolygonPoints(points);
    if (p.empty()) return;
    if (p.size() == 1) {
        StrokeLine(p[0].x(), p[0].y(), p[0].x(), p[0].y());
        return;
    }
    if (p.size() == 2) {  // closing it would draw the same line back
        StrokeLine(p[0].x(), p[0].y(), p[1].x(), p[1].y());
        return;
    }
    for (std::size_t i = 0; i < p.size(); ++i) {
        const QPoint& a = p[i];
        const QPoint& b = p[(i + 1) % p.size()];
        StrokeLine(a.x(), a.y(), b.x(), b.y());
    }
}

void Graphics::FillPolygon(const Array<Integer>& points)
{
    const MessageBatch held;  // (as DrawLines)
    const std::vector<QPoint> p = PolygonPoints(points);
    if (p.size() < 3) return;
    QPolygonF polygon;
    polygon.reserve(qsizetype(p.size()));
    for (const QPoint& point : p) polygon << QPointF(point);
    FillArea(polygon);
}

void Graphics::DrawString(const String& text, Integer x, Integer y)
{
    if (text.isEmpty() || !Safe(x) || !Safe(y)) return;
    QPainter& painter = Painter(Mode::Line);
    ApplyFont(painter);
    const String shown = TextInFont(textFont_, text);
    if (!layouts_.Draw(painter, CurrentFont(), shown, QPointF(x, y)))
        painter.drawText(QPointF(x, y), shown);
}

void Graphics::DrawString(const String& text, Integer x, Integer y, Integer wrapWidth, Boolean condense)
{
    if (wrapWidth > 0 || condense) throw UnsupportedOperationException();
    DrawString(text, x, y);
}

Double Graphics::StringWidth(const String& text)
{
    return widths_.Width(CurrentFont(), TextInFont(textFont_, text));
}

TextWidths::Line Graphics::LineMetrics()
{
    return widths_.LineOf(CurrentFont());
}

Integer Graphics::TextHeight()
{
    const TextWidths::Line line = LineMetrics();
    return line.ascent + line.descent;
}

Integer Graphics::TextAscent() { return LineMetrics().ascent; }

void Graphics::DrawPicture(const Ref<Picture>& picture, Integer x, Integer y)
{
    if (!picture) return;
    DrawPicture(picture, x, y, picture->Width(), picture->Height(), 0, 0, picture->Width(), picture->Height());
}

void Graphics::DrawPicture(const Ref<Picture>& picture, Integer x, Integer y, Integer destWidth, Integer destHeight,
                           Integer sourceX, Integer sourceY, Integer sourceWidth, Integer sourceHeight)
{
    if (!picture) return;
    if (sourceWidth == kSourceSizeNotGiven) sourceWidth = destWidth;
    if (sourceHeight == kSourceSizeNotGiven) sourceHeight = destHeight;
    if (destWidth <= 0 || destHeight <= 0 || sourceWidth <= 0 || sourceHeight <= 0) return;

    // A shallow copy: if the picture is this surface's own, drawing detaches the
    // surface's pixels and the copy keeps the source as it was.
    PixelStore& source = *picture->Store();
    const QImage image = picture->Transparent() == 1 ? source.WhiteAsTransparent() : source.Image();

    const Int64 dx = x, dy = y, dw = destWidth, dh = destHeight;
    const Int64 sx = sourceX, sy = sourceY, sw = sourceWidth, sh = sourceHeight;
    if (sw == dw && sh == dh) {
        // Unscaled: cut the source to the picture, then the destination to the surface.
        const Int64 sx0 = std::max<Int64>(sx, 0), sy0 = std::max<Int64>(sy, 0);
        const Int64 sx1 = std::min<Int64>(sx + sw, image.width()), sy1 = std::min<Int64>(sy + sh, image.height());
        if (sx0 >= sx1 || sy0 >= sy1) return;
        const Int64 tx = dx + (sx0 - sx), ty = dy + (sy0 - sy);
        const Int64 cx0 = std::max<Int64>(tx, 0), cy0 = std::max<Int64>(ty, 0);
        const Int64 cx1 = std::min<Int64>(tx + (sx1 - sx0), Width()), cy1 = std::min<Int64>(ty + (sy1 - sy0), Height());
        if (cx0 >= cx1 || cy0 >= cy1) return;
        Painter(Mode::Any).drawImage(QPoint(int(cx0), int(cy0)), image,
                                     QRect(int(sx0 + (cx0 - tx)), int(sy0 + (cy0 - ty)), int(cx1 - cx0), int(cy1 - cy0)));
        return;
    }
    // Stretched: cut the destination to the surface and the source with it; Qt
    // cuts a source reaching past the picture and samples the nearest pixel.
    const Int64 cx0 = std::max<Int64>(dx, 0), cy0 = std::max<Int64>(dy, 0);
    const Int64 cx1 = std::min<Int64>(dx + dw, Width()), cy1 = std::min<Int64>(dy + dh, Height());
    if (cx0 >= cx1 || cy0 >= cy1) return;
    const double scaleX = double(sw) / double(dw), scaleY = double(sh) / double(dh);
    const QRectF target(double(cx0), double(cy0), double(cx1 - cx0), double(cy1 - cy0));
    const QRectF from(double(sx) + double(cx0 - dx) * scaleX, double(sy) + double(cy0 - dy) * scaleY,
                      double(cx1 - cx0) * scaleX, double(cy1 - cy0) * scaleY);
    Painter(Mode::Any).drawImage(target, image, from);
}

void Graphics::DrawObject(const StringShape& shape, Integer x, Integer y)
{
    if (shape.Text.isEmpty() || !Safe(x) || !Safe(y)) return;
    const NumberedFont& font = ShapeFont(shape.TextFont, toInt(shape.TextSize));
    const String text = TextInFont(shape.TextFont, shape.Text);
    const double width = widths_.Width(font, text);
    const double turn = IsFinite(shape.Rotation) ? std::fmod(shape.Rotation, 2.0 * std::numbers::pi) : 0.0;
    QPainter& painter = Painter(Mode::Any);
    // The painter is placed, turned, and given the shape's pen and font, then
    // placed back; the pen and font are the surface's own again at its next
    // drawing that needs them (cheaper than saving and restoring the whole
    // painter, which this surface alone draws with).
    const QTransform placed = painter.transform();
    painter.translate(x, y);
    painter.rotate(turn * 180.0 / std::numbers::pi);  // y grows downwards: positive turns clockwise
    painter.setPen(QPen(ToQColor(shape.FillColor), 0));
    painter.setFont(font.key.font);
    colorApplied_ = false;
    fontApplied_ = false;
    const QPointF at(-width / 2.0, 0.0);
    if (!layouts_.Draw(painter, font, text, at)) painter.drawText(at, text);
    painter.setTransform(placed);
}

const NumberedFont& Graphics::ShapeFont(const String& name, Integer size)
{
    if (!shapeFont_ || shapeFont_->name != name || shapeFont_->size != size || !shapeFont_->font.key.Current())
        shapeFont_.emplace(ShapeFontOf{name, size, FontOf(name, size, false, false, false)});
    return shapeFont_->font;
}

Color Graphics::Pixel(Integer x, Integer y)
{
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) return Colors::White;
    return Color(store_->Image().pixel(x, y));
}

void Graphics::SetPixel(Integer x, Integer y, Color color)
{
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) return;
    Painter(Mode::Any).fillRect(QRect(x, y, 1, 1), ToQColor(color));
}
