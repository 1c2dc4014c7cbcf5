#pragma once
// What a curve's x-y drawing painted for its join line and its points, kept so
// that redrawing unchanged points repeats the same paints without reading every
// point again: with a million points a redraw then costs the paints, not the
// points.
//
// The list is exact, not an approximation: it holds the join segments the
// drawing handed to the surface (upright runs merged into the one segment that
// covers the same pixels) and, in drawing order, each plain marker shape it
// painted and each point whose own drawing it ran. Repeating it paints the same
// pixels. It is used only while its key, everything it was worked out from, is
// unchanged; the points report every write of the fields it depends on.
#include "chart/curves/PlainMarkers.h"

#include "platform/Array.h"
#include "platform/Holds.h"
#include "platform/Types.h"

#include <cstdint>
#include <vector>

class Graphics;

// Everything a kept drawing was worked out from besides the points' own fields.
struct ORVEX_PRIVATE_PART("a part of the curve's drawing, called only inside the curve's holds") CartesianDrawKey {
    std::uint64_t revision = 0;
    std::uint64_t edits = 0;
    Integer count = 0;
    Integer regionLeft = 0, regionTop = 0, regionWidth = 0, regionHeight = 0;
    Double hMin = 0.0, hMax = 0.0, vMin = 0.0, vMax = 0.0;
    Integer joinWidth = 0;
    bool join = false;
    String linePattern;
    Integer surfaceWidth = 0, surfaceHeight = 0;
    // Values that are not numbers never match: such a drawing is never repeated.
    bool operator==(const CartesianDrawKey&) const = default;
};

// The join line's segments in drawing order.
class ORVEX_PRIVATE_PART("a part of the curve's drawing, called only inside the curve's holds") JoinSegments {
public:
    // merge: upright segments that continue one another in one column (or one
    // row) are kept as the one segment that covers the same pixels; only right
    // for a solid line, whose pixels do not depend on where a segment starts.
    explicit JoinSegments(bool merge);
    // Inline: a million points add a segment each, and most of them only extend
    // the last one.
    void Add(Integer x1, Integer y1, Integer x2, Integer y2)
    {
        if (pending_) {
            if (merge_ && Extends(x1, y1, x2, y2)) return;
            Flush();
        }
        last_[0] = x1;
        last_[1] = y1;
        last_[2] = x2;
        last_[3] = y2;
        pending_ = true;
    }
    // Draws them with the surface's colour and pen: solid in one batch, else each
    // with the pattern.
    void Draw(Graphics& g, const String& pattern);
    Integer Count() const noexcept;

private:
    // Extends the last segment along its column or row to cover the new one when
    // it continues it there: the union of two overlapping upright pieces of one
    // column is the piece from the lowest to the highest end, pixel for pixel.
    bool Extends(Integer x1, Integer y1, Integer x2, Integer y2) noexcept
    {
        Integer& a1 = last_[0];
        Integer& b1 = last_[1];
        Integer& a2 = last_[2];
        Integer& b2 = last_[3];
        // Extends the last segment's span [e1, e2] along its line to cover the
        // new one's [n1, n2] when they overlap.
        const auto extend = [](Integer& e1, Integer& e2, Integer n1, Integer n2) {
            const Integer low = e1 < e2 ? e1 : e2, high = e1 < e2 ? e2 : e1;
            const Integer newLow = n1 < n2 ? n1 : n2, newHigh = n1 < n2 ? n2 : n1;
            if (newHigh < low || high < newLow) return false;
            e1 = low < newLow ? low : newLow;
            e2 = high < newHigh ? newHigh : high;
            return true;
        };
        if (x1 == x2 && a1 == a2 && x1 == a1 && extend(b1, b2, y1, y2)) return true;
        if (y1 == y2 && b1 == b2 && y1 == b1 && extend(a1, a2, x1, x2)) return true;
        return false;
    }
    // Moves the last segment into the batch.
    void Flush();

    bool merge_;
    // Four ends per segment from element 1 on, as the surface's batch takes them;
    // the last segment, while it may still grow, is in last_ (pending_).
    Array<Integer> ends_;
    Integer last_[4] = {0, 0, 0, 0};
    bool pending_ = false;
};

// The point steps of the drawing, in order.
class ORVEX_PRIVATE_PART("a part of the curve's drawing, called only inside the curve's holds") MarkerSteps {
public:
    // Plain marker shapes of one style, painted as PlainMarkers paints them,
    // the corner of shape k at elements 2k and 2k + 1 of `corners`.
    void AddPaints(const PlainMarkers::Style& style, const Integer* corners, std::size_t count);
    // A point whose whole turn of the drawing is run again (its own drawing, its
    // error bars).
    void AddPoint(Integer index);
    // The steps: each shape painted and each point.
    std::size_t Count() const noexcept { return corners_.size() / 2 + points_; }
    // The same steps in the same order (the same shapes at the same corners,
    // the same points).
    bool operator==(const MarkerSteps&) const = default;

    // Runs the steps: paints the shapes and calls pointTurn for each point
    // step. The shapes of a run of steps in one style are painted together
    // (PlainMarkers::PaintMany): in one opaque colour, the order in which
    // they reach the surface changes no pixel.
    template <class PointTurn>
    void Replay(Graphics& g, PointTurn pointTurn) const
    {
        const Integer* corners = corners_.data();
        for (const Step& s : steps_) {
            if (s.code & kPointBit) {
                pointTurn(Integer(s.code & ~kPointBit));
                continue;
            }
            PlainMarkers::PaintMany(g, styles_[s.code], corners, s.count);
            corners += 2 * s.count;
        }
    }

private:
    static constexpr std::uint32_t kPointBit = 0x80000000u;
    // A point (its index with kPointBit), or the next `count` shapes of
    // corners_ in the style with index `code` (consecutive shapes of one
    // style are one step).
    struct Step {
        std::uint32_t code = 0;
        std::uint32_t count = 0;
        bool operator==(const Step&) const = default;
    };
    std::vector<Step> steps_;
    // The shapes' corners, two Integers each, in drawing order.
    std::vector<Integer> corners_;
    std::vector<PlainMarkers::Style> styles_;
    std::size_t points_ = 0;
};

struct ORVEX_PRIVATE_PART("a part of the curve's drawing, called only inside the curve's holds") CartesianDrawList {
    CartesianDrawKey key;
    // The join's pen and colour were set (there were two points to join, even if
    // every segment was left out).
    bool joinPen = false;
    JoinSegments join{true};
    MarkerSteps markers;
};
