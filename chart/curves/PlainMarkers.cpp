#include "chart/curves/PlainMarkers.h"
#include "chart/curves/VectorWidths.h"

#include "platform/Graphics.h"
#include "platform/Numeric.h"
#include "platform/Text.h"

#include <algorithm>
#include <cassert>

PlainMarkers::PlainMarkers(Graphics& g, bool paint, VectorLanes lanes)
    : g_(g), surfaceWidth_(g.Width()), surfaceHeight_(g.Height()), paint_(paint), lanes_(lanes)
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

namespace {

#if defined(ORVEX_AVX2)
// From place k on, eight places at a time while every one of the eight has
// its bit set already (bit = top × stride + left + move, worked out in 32
// bits: the caller has checked that every such bit lies below 2^32); returns
// the place it stopped at, the first of eight that hold a bit not set (or
// fewer than eight left).
__attribute__((target("avx2"))) std::size_t SeenEightsWide(const Integer* lefts, const Integer* tops,
                                                           std::size_t k, std::size_t count, std::uint32_t stride,
                                                           std::uint32_t move, const std::uint32_t* seen) noexcept
{
    const __m256i vStride = _mm256_set1_epi32(std::int32_t(stride)), vMove = _mm256_set1_epi32(std::int32_t(move));
    const __m256i low5 = _mm256_set1_epi32(31), one = _mm256_set1_epi32(1);
    for (; k + 8 <= count; k += 8) {
        const __m256i l = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(lefts + k));
        const __m256i t = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(tops + k));
        const __m256i bit = _mm256_add_epi32(_mm256_add_epi32(_mm256_mullo_epi32(t, vStride), l), vMove);
        // (The word of a bit below 2^32 is below 2^27: a valid index.)
        const __m256i words =
            _mm256_i32gather_epi32(reinterpret_cast<const int*>(seen), _mm256_srli_epi32(bit, 5), 4);
        const __m256i held = _mm256_srlv_epi32(words, _mm256_and_si256(bit, low5));
        // Every lane's lowest bit set.
        if (!_mm256_testc_si256(held, one)) break;
    }
    return k;
}
#endif

std::size_t SeenEights(const Integer* lefts, const Integer* tops, std::size_t k, std::size_t count,
                       std::uint32_t stride, std::uint32_t move, const std::uint32_t* seen) noexcept
{
#if defined(ORVEX_AVX2)
    return SeenEightsWide(lefts, tops, k, count, stride, move, seen);
#else
    (void)lefts, (void)tops, (void)count, (void)stride, (void)move, (void)seen;
    return k;
#endif
}

}  // namespace

void PlainMarkers::DrawStyledMany(const Style& style, const Integer* lefts, const Integer* tops, std::size_t count,
                                  const Within* within)
{
    if (count == 0) return;
    if (!(haveStyle_ && style == style_)) {
        Forget();
        style_ = style;
        haveStyle_ = true;
    }
    // A corner on the surface is remembered (one bit a pixel); a shape whose
    // corner was seen under this style would paint the same pixels in the
    // same colour again, and is left out. Corners off the surface are not
    // remembered: such shapes are simply drawn. (The corners are worked out
    // in 64 bits, where they cannot overflow: one on the surface is an
    // Integer as it is, one off it is saturated as CornerOf saturates.)
    const std::uint64_t width = std::uint64_t(std::max<Integer>(surfaceWidth_, 0));
    const std::uint64_t height = std::uint64_t(std::max<Integer>(surfaceHeight_, 0));
    if (seen_.empty() && width > 0 && height > 0) seen_.assign(std::size_t((width * height + 31) / 32), 0);
    std::uint32_t* const seen = seen_.data();
    // Marks a corner's bit seen; False when it already was.
    const auto firstSeen = [seen, this](std::uint64_t bit) {
        std::uint32_t& word = seen[bit / 32];
        const std::uint32_t mask = std::uint32_t(1) << (bit % 32);
        if (word & mask) return false;
        if (word == 0) touched_.push_back(std::uint32_t(bit / 32));
        word |= mask;
        return true;
    };
    corners_.resize(2 * count);
    Integer* const out = corners_.data();
    const Int64 sideX = style.width, sideY = style.height;
    std::size_t painted = 0;
    // A corner is place − side / 2 rounded half away from zero: where twice
    // that, 2 × place − side, is 0 or more, the place moved by (1 − side) / 2
    // rounded down (where it is −1, the corner is −1, not that). When the
    // bounds give every place such a corner, and put every corner on the
    // surface (the corners grow with the places), the bit of a place is its
    // row times the surface's width plus its column, moved by one offset.
    const Int64 moveX = (1 - sideX) >> 1, moveY = (1 - sideY) >> 1;
    if (within && 2 * within->left - sideX >= 0 && 2 * within->top - sideY >= 0 &&
        within->right + moveX < Int64(width) && within->bottom + moveY < Int64(height)) {
        const Int64 move = moveY * Int64(width) + moveX;
        const Int64 stride = Int64(width);
        // Where most places repeat a corner seen (a dense scatter), eight
        // places whose corners were all seen are left out in a few steps
        // (SeenEights); the others are taken one at a time. A run of eight
        // with a corner not seen is taken one at a time, and so are the
        // places after it, more of them each time the next eight also hold
        // one (at most kMostOneByOne; a sparse scatter then pays little for
        // trying). The bits are worked out in 32 bits there: every one lies
        // below the surface's width times its height.
        constexpr std::size_t kMostOneByOne = 64;
        const bool eights = width * height <= (std::uint64_t(1) << 32) && FourLanes(lanes_);
        std::size_t oneByOne = 8;
        for (std::size_t k = 0; k < count;) {
            std::size_t stop = count;
            if (eights) {
                const std::size_t from = k;
                k = SeenEights(lefts, tops, k, count, std::uint32_t(stride), std::uint32_t(move), seen);
                if (k > from) oneByOne = 8;
                stop = std::min(count, k + oneByOne);
                oneByOne = std::min(2 * oneByOne, kMostOneByOne);
            }
            for (; k < stop; ++k) {
                // (The caller's word: its bounds hold every place.)
                assert(within->left <= lefts[k] && lefts[k] <= within->right && within->top <= tops[k] &&
                       tops[k] <= within->bottom);
                if (!firstSeen(std::uint64_t(Int64(tops[k]) * stride + Int64(lefts[k]) + move))) continue;
                out[2 * painted] = Integer(lefts[k] + moveX);
                out[2 * painted + 1] = Integer(tops[k] + moveY);
                ++painted;
            }
        }
        count = 0;
    }
    for (std::size_t k = 0; k < count; ++k) {
        const Int64 x = TwiceToCorner(2 * Int64(lefts[k]) - sideX);
        const Int64 y = TwiceToCorner(2 * Int64(tops[k]) - sideY);
        // (Unsigned: a negative corner is off the surface too.)
        if (std::uint64_t(x) < width && std::uint64_t(y) < height) [[likely]] {
            if (!firstSeen(std::uint64_t(y) * width + std::uint64_t(x))) continue;
            out[2 * painted] = Integer(x);
            out[2 * painted + 1] = Integer(y);
        } else {
            out[2 * painted] = Saturated(x);
            out[2 * painted + 1] = Saturated(y);
        }
        ++painted;
    }
    if (painted == 0) return;
    if (paint_) PaintMany(g_, style, out, painted);
    if (record_) record_(style, out, painted);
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
