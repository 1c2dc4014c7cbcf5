#include "chart/curves/PlainMarkers.h"

#include "platform/Graphics.h"
#include "platform/Numeric.h"
#include "platform/Text.h"

#include <algorithm>

PlainMarkers::PlainMarkers(Graphics& g, bool paint)
    : g_(g), surfaceWidth_(g.Width()), surfaceHeight_(g.Height()), paint_(paint)
{
}

PlainMarkers::Kind PlainMarkers::KindOf(const String& shape)
{
    // Points copied from one another share their shape text, so the comparison
    // of names runs once per distinct text, not once per point.
    if (shape.constData() != shapeData_ || shape.size() != shapeSize_) {
        shapeData_ = shape.constData();
        shapeSize_ = shape.size();
        if (SameText(shape, QStringLiteral("circle"))) shapeKind_ = Kind::Oval;
        else if (SameText(shape, QStringLiteral("square"))) shapeKind_ = Kind::Rect;
        else if (SameText(shape, QStringLiteral("ring"))) shapeKind_ = Kind::Ring;
        else shapeKind_ = Kind::None;
    }
    return shapeKind_;
}

// A point drawn by goDraw with nothing but its marker shape: no background, picture,
// shadow, outline, debug frame, highlight or polygon.
namespace {
bool ShapeOnly(const cNode& node) noexcept
{
    return !(node.HasBackgroundColor || node.BackGroundPicture || node.HasShadow || node.DebugMode ||
             node.DrawOutline || node.Highlight || node.NodePict || node.thePolygon);
}
}  // namespace

PlainMarkers::Class PlainMarkers::Classify(const cNode& node, Style& style)
{
    if (!node.IsPlain()) return Class::General;
    if (!node.Visible) return Class::Nothing;  // goDraw draws nothing and sets nothing
    if (!ShapeOnly(node)) return Class::General;
    Kind kind = KindOf(node.Shape);
    if (kind == Kind::Ring) {
        // Outlined, a ring is drawn as an outlined circle; filled, it also paints its
        // inside in the plot region's colour, which is not one colour.
        if (!node.Transparent) return Class::General;
        kind = Kind::Oval;
    }
    style = Style{kind, node.Transparent, node.Width, node.Height, node.PenSize, node.goForeColor};
    return kind == Kind::None ? Class::Nothing : Class::Shape;
}

bool PlainMarkers::Draw(const cNode& node)
{
    Style style;
    const Class c = Classify(node, style);
    if (c == Class::General) return false;
    if (!node.Visible) return true;
    if (paint_) {
        g_.SetPenHeight(node.PenSize);
        g_.SetPenWidth(node.PenSize);
    }
    if (c == Class::Shape) DrawStyled(style, node.Left, node.Top);
    return true;
}

void PlainMarkers::DrawStyled(const Style& style, Integer left, Integer top)
{
    const Integer x = toInt(Double(left) - Double(style.width) / 2.0);
    const Integer y = toInt(Double(top) - Double(style.height) / 2.0);
    if (haveStyle_ && style == style_) {
        if (Seen(x, y)) return;
    } else {
        Forget();
        style_ = style;
        haveStyle_ = true;
    }

    if (paint_) Paint(g_, style, x, y);
    if (record_) record_(Painted{style, x, y});
    Remember(x, y);
}

void PlainMarkers::Paint(Graphics& g, const Style& style, Integer x, Integer y)
{
    const Integer corner[2] = {x, y};
    PaintMany(g, style, corner, 1);
}

void PlainMarkers::PaintMany(Graphics& g, const Style& style, const Integer* corners, std::size_t count)
{
    g.SetPenHeight(style.pen);
    g.SetPenWidth(style.pen);
    if (style.kind == Kind::None) return;
    const Color saved = g.ForeColor();
    g.SetForeColor(style.colour);
    const Graphics::Shape shape = style.kind == Kind::Oval ? (style.outline ? Graphics::Shape::OutlinedOval
                                                                            : Graphics::Shape::FilledOval)
                                                          : (style.outline ? Graphics::Shape::OutlinedRect
                                                                           : Graphics::Shape::FilledRect);
    g.DrawShapes(shape, style.width, style.height, corners, count);
    g.SetForeColor(saved);
}

bool PlainMarkers::Seen(Integer x, Integer y) const noexcept
{
    if (x < 0 || y < 0 || x >= surfaceWidth_ || y >= surfaceHeight_ || seen_.empty()) return false;
    const std::size_t bit = std::size_t(y) * std::size_t(surfaceWidth_) + std::size_t(x);
    return (seen_[bit / 64] >> (bit % 64)) & 1u;
}

void PlainMarkers::Remember(Integer x, Integer y)
{
    // Corners off the surface are not remembered: such shapes are simply drawn.
    if (x < 0 || y < 0 || x >= surfaceWidth_ || y >= surfaceHeight_) return;
    if (seen_.empty()) seen_.assign((std::size_t(surfaceWidth_) * std::size_t(surfaceHeight_) + 63) / 64, 0);
    const std::size_t bit = std::size_t(y) * std::size_t(surfaceWidth_) + std::size_t(x);
    std::uint64_t& word = seen_[bit / 64];
    if (word == 0) touched_.push_back(std::uint32_t(bit / 64));
    word |= std::uint64_t(1) << (bit % 64);
}

void PlainMarkers::Forget() noexcept
{
    haveStyle_ = false;
    if (touched_.size() * 8 > seen_.size()) {
        std::fill(seen_.begin(), seen_.end(), 0);
    } else {
        for (const std::uint32_t word : touched_) seen_[word] = 0;
    }
    touched_.clear();
}
