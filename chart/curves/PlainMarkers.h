#pragma once
// Fast drawing of the common data-point marker inside a curve's drawing loop.
//
// A point is drawn here when its own drawing (goDraw with cNode's Event_Draw) is
// no more than one shape in one colour: a plain point (cNode::IsPlain) without
// background, background or shadow picture, outline, debug mode, highlight,
// picture or polygon, whose shape is a filled or outlined circle or square, an
// outlined ring, or no known shape. Such a point is drawn here with the same
// surface calls and leaves the surface in the same state (its pen size set, the
// colour as it was), without the general drawing's per-point overhead.
//
// Skipping repeats: a shape's pixels depend only on its kind, box and pen, so
// when a point would paint exactly the pixels of a shape already painted in the
// same colour, and nothing has been painted since in any other colour, those
// pixels already hold that colour and the point is skipped. The caller says when
// something else is drawn (Forget). The picture is the same, pixel for pixel, as
// the one the general drawing gives.
#include "chart/curves/VectorLanes.h"
#include "chart/objects/cNode.h"

#include "platform/Color.h"
#include "platform/Holds.h"
#include "platform/Types.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

class Graphics;

class ORVEX_PRIVATE_PART("the curve's plain markers, drawn only inside the curve's holds") PlainMarkers {
public:
    enum class Kind : std::uint8_t { None, Oval, Rect, Ring };
    // Everything but the place that decides a shape's pixels.
    struct Style {
        Kind kind = Kind::None;
        bool outline = false;
        Integer width = 0, height = 0, pen = 0;
        Color colour;
        bool operator==(const Style&) const = default;
    };

    // paint: False decides and records only (RecordTo), painting nothing and
    // leaving the surface as it is. lanes: how many places at a time a batch
    // looks for repeats (every width leaves out the same ones).
    explicit PlainMarkers(Graphics& g, bool paint = true, VectorLanes lanes = VectorLanes::Widest);

    // What Draw makes of a point: nothing painted (invisible, or no known shape),
    // a shape of `style`, or not plain (its own drawing is needed).
    enum class Class : std::uint8_t { Nothing, Shape, General };
    Class Classify(const cNode& node, Style& style);
    // Draws a shape of the style centred on (left, top) as Draw draws a plain
    // point's, skipping it when it would repaint pixels already holding its
    // colour. (Leaves the pen as it was: Draw sets the point's pen first.)
    void DrawStyled(const Style& style, Integer left, Integer top) { DrawStyledMany(style, &left, &top, 1); }
    // The columns [left, right] and rows [top, bottom] that every place given
    // to a DrawStyledMany lies within.
    struct Within {
        Int64 left = 0, right = 0, top = 0, bottom = 0;
    };
    // DrawStyled for each place in turn (lefts[k], tops[k]), the style
    // compared and the shapes handed on once for all of them: a pass over
    // many points of one style costs a few steps a point. `within`, when
    // given, bounds every place (the caller has checked each): when it keeps
    // every corner on the surface, the corners are the places moved by one
    // offset, and no place is checked again.
    void DrawStyledMany(const Style& style, const Integer* lefts, const Integer* tops, std::size_t count,
                        const Within* within = nullptr);

    // The top-left corner of a shape `side` pixels wide (or high) centred on
    // `place`: place − side / 2 rounded half away from zero, saturated to the
    // range of an Integer (toInt's rule), worked out in whole numbers.
    static Integer CornerOf(Integer place, Integer side) noexcept { return Saturated(TwiceToCorner(2 * Int64(place) - side)); }

    // Every shape painted from now on is also handed to `record` (nothing when
    // empty), so that the same paints can be repeated with PaintMany: the
    // shapes of one style a call, the corner of shape k at elements 2k and
    // 2k + 1 of `corners`.
    using Record = std::function<void(const Style& style, const Integer* corners, std::size_t count)>;
    void RecordTo(Record record) { record_ = std::move(record); }
    // Paints a shape as Draw paints it: the pen set to the style's, the colour
    // kept.
    static void Paint(Graphics& g, const Style& style, Integer x, Integer y);
    // Paints `count` shapes of the style as Paint paints each, the corner of
    // shape k at elements 2k and 2k + 1 of `corners`: the shape's pixels are
    // worked out once and stamped at each corner (Graphics::DrawShapes).
    static void PaintMany(Graphics& g, const Style& style, const Integer* corners, std::size_t count);

    // Draws the point as its goDraw would and returns True when the point is
    // plain; returns False, having drawn nothing and changed nothing, otherwise.
    bool Draw(const cNode& node);
    // Something other than a plain marker is about to be drawn: no earlier shape
    // can be relied on any more.
    void Forget() noexcept;

private:
    // The corner from twice its exact value `twice` (a whole number): halved,
    // a half rounded away from zero. (An arithmetic shift halves rounding
    // down, which is right for an even `twice` and for a negative odd one; a
    // positive odd one is one short.)
    static Int64 TwiceToCorner(Int64 twice) noexcept { return (twice + Int64(twice > 0)) >> 1; }
    static Integer Saturated(Int64 c) noexcept
    {
        constexpr Int64 kHigh = std::numeric_limits<Integer>::max(), kLow = std::numeric_limits<Integer>::min();
        return Integer(c > kHigh ? kHigh : (c < kLow ? kLow : c));
    }

    Kind KindOf(const String& shape);

    Graphics& g_;
    Integer surfaceWidth_;
    Integer surfaceHeight_;
    // The last shape name classified, recognised by its shared text.
    const void* shapeData_ = nullptr;
    qsizetype shapeSize_ = -1;
    Kind shapeKind_ = Kind::None;
    // Box corners painted under `style_` since the last Forget: one bit per
    // surface pixel (32 a word), and the words that hold set bits, for a
    // cheap reset.
    bool haveStyle_ = false;
    Style style_;
    std::vector<std::uint32_t> seen_;
    std::vector<std::uint32_t> touched_;
    // The corners of the shapes one DrawStyledMany paints: two Integers a
    // shape, so at most 8 bytes for each place of the largest call (the
    // curve's drawing gives at most PointMirror::kRun a call: 8 KiB); kept
    // from call to call.
    std::vector<Integer> corners_;
    Record record_;
    bool paint_ = true;
    VectorLanes lanes_ = VectorLanes::Widest;
};
