// The curve's mapping onto its axes: auto-sized axes grow to the data, the
// axes' scales follow the chart's plot region, and every point moves to the
// pixel position of its value.
#include "chart/curves/cCurve.h"
#include "chart/curves/InterfaceCall.h"

#include "chart/curves/PixelMapping.h"
#include "chart/curves/PointMirror.h"

#include "chart/control/cOrvex.h"
#include "chart/text/cAxis.h"

#include "platform/BackgroundTask.h"
#include "platform/Messages.h"
#include "platform/Numeric.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <utility>
#include <vector>

namespace {

// The auto-size margin: (k − 1) × the data's range, computed so that a range
// wider than the largest Double still gives its finite margin.
Double MarginFor(Double high, Double low, Double k) noexcept
{
    const Double range = high - low;
    if (IsFinite(range) || !IsFinite(high) || !IsFinite(low)) return std::abs(range) * (k - 1.0);
    return std::abs(high * 0.5 - low * 0.5) * ((k - 1.0) * 2.0);
}

// An auto-sized end moves out to the data when the data pass it or when it is
// unset: exactly 0, or not a finite number (an end set to NaN or an infinity
// would otherwise never come back to the data).
bool EndUnset(Double end) noexcept { return end == 0.0 || !IsFinite(end); }

// Moves an auto-sized axis end to a new value. A value that overflowed goes to
// the largest finite Double of its side; one that is not a number (a margin
// factor that is not one) leaves the end where it is.
void SetAxisEnd(Double& end, Double value) noexcept
{
    value = ClampToFinite(value);
    if (IsFinite(value)) end = value;
}

}  // namespace

// Starts on a cache line: its pass over the points runs at every layout, and
// how fast the processor takes the loop in depends on where it lies in its
// lines; left where the linker puts it, code elsewhere that grew or shrank
// moved it, and a pan of 10^6 points took up to 12 % longer.
[[gnu::aligned(64)]] void cCurve::SyncWithAxis()
{
    const InterfaceCall call(Turns());
    if (!Visible || !BaseOX || !HorizontalAxis || !VerticalAxis) return;
    try {
        // Once per mapping, not per appended point: this reads every point's handle.
        watch_.See();
        CalcMaxMinValues();
        cOrvex& chart = *BaseOX;
        cAxis& h = *HorizontalAxis;
        cAxis& v = *VerticalAxis;
        const Double k = AutoSizeAxisBufferRatio;

        // Auto-sized ends move out to the data with a margin of (k − 1) × the
        // range; an end standing at exactly 0 counts as unset and always moves.
        const Double bx = MarginFor(MaxXValue, MinXValue, k);
        if (h.AutoSizeMin && (MinXValue < h.MinValue || EndUnset(h.MinValue))) SetAxisEnd(h.MinValue, MinXValue - bx);
        if (h.AutoSizeMax && (h.MaxValue < MaxXValue || EndUnset(h.MaxValue))) SetAxisEnd(h.MaxValue, MaxXValue + bx);
        const Double by = MarginFor(MaxYValue, MinYValue, k);
        if (v.AutoSizeMin && (MinYValue < v.MinValue || EndUnset(v.MinValue))) SetAxisEnd(v.MinValue, MinYValue - by);
        if (v.AutoSizeMax && (v.MaxValue < MaxYValue || EndUnset(v.MaxValue))) SetAxisEnd(v.MaxValue, MaxYValue + by);

        // The polar axis takes k times each extreme's magnitude as its margin.
        if (PolarAxis) {
            cAxis& p = *PolarAxis;
            if (p.AutoSizeMin) SetAxisEnd(p.MinValue, MinYValue - std::abs(MinYValue * k));
            if (p.AutoSizeMax) SetAxisEnd(p.MaxValue, MaxYValue + std::abs(MaxYValue * k));
        }

        // Scales: the vertical axis spans the region's height, the horizontal one
        // its width, whatever the axes' own orientation.
        v.PixelsPerUnit = 0.0;
        h.PixelsPerUnit = 0.0;
        PolarAxis->PixelsPerUnit = 0.0;
        const cGraphObject& region = *chart.GraphRegion;
        v.PixelsPerUnit = ScaleFor(region.Height, v.MaxValue, v.MinValue);
        h.PixelsPerUnit = ScaleFor(region.Width, h.MaxValue, h.MinValue);
        PolarAxis->PixelsPerUnit = ScaleFor(PolarAxis->Height, PolarAxis->MaxValue, PolarAxis->MinValue);

        // The points. When nothing that places them has changed since the last
        // pass (values, points, the two ranges and scales, the region's corner),
        // and nothing has moved them since (their places are watched fields), they
        // already stand where this pass would put them.
        const Integer n = NodeCount();
        const bool pie = CurveType == chart.k2DPie;
        const auto mapX = [&](const cNode& node) {
            return PixelAt(region.Left, ScaledDifference(node.XValue, h.MinValue, h.PixelsPerUnit));
        };
        const auto mapY = [&](const cNode& node) {
            return PixelAt(region.Top, ScaledDifference(v.MaxValue, node.YValue, v.PixelsPerUnit));
        };
        const MappingStamp now{true,       points_.revision,       edits_.PlaceEdits(), n,
                               pie,        h.MinValue,      h.PixelsPerUnit, v.MaxValue,
                               v.PixelsPerUnit, region.Left, region.Top};
        if (!(mapping_.stamp == now)) {
            MappingStamp placesAside = mapping_.stamp;
            placesAside.edits = now.edits;
            std::vector<const cNode*> written;
            if (!pie && placesAside == now && edits_.Since(mapping_.stampEdits, written)) {
                // Only some points were moved or restyled since the last pass:
                // those are put back; the others stand where it put them.
                points_.Visit(Integer(written.size()));
                for (const cNode* p : written) {
                    cNode& node = const_cast<cNode&>(*p);
                    node.Move(mapX(node), mapY(node));
                }
            } else {
                mapping_.Invalidate();
                points_.Visit(n);
                // The x-y drawing's copy of the points' places and range marks
                // follows the moves, when it stands for these points as they are.
                PointMirror* m = pie ? nullptr : CurrentMirror();
                if (m && m->editsAt != edits_.Edits()) m = nullptr;
                const Double hMax = h.MaxValue, vMin = v.MinValue;
                // Every point may move: the log of single writes would only
                // overflow. It starts again after the pass, however it ends.
                struct LogPause {
                    EditLog& log;
                    explicit LogPause(EditLog& l) noexcept : log(l) { log.Pause(); }
                    ~LogPause() { log.Resume(); }
                } pause(edits_);
                // (Read only for a point whose Move does more, which the
                // points not made yet never are.)
                const Ref<cNode>* handles = Node.RawData();
                // The values come from the curve's copy while it holds them (a
                // point's own Move could write one, which drops the copy).
                const bool copied = !pie && points_.values.For(n);
                // Places are left due only while the curve knows which point
                // each element held at this mapping (its look keeps every one
                // while references are loose), so that each goes to the point
                // it is worked out for, and while no point is another curve's
                // too (which may place it later).
                if (m && copied && (!watch_.Loose() || watch_.Look().KeepsEveryPoint()) && !points_.link->Shared()) {
                    // The mirror stands for these points and the copy holds their
                    // values: the places are worked out there, and written into
                    // the points when one is first read or written (PlacesDue).
                    // A point whose Move does more is moved at once.
                    points_.link->placesDue = false;
                    // A tail an earlier mapping placed is mapped again (a pan, a
                    // zoom, a frame of a stream): these points are redrawn, and
                    // working the tail out at each drawing would cost every
                    // redraw more than storing it once. It is stored here, its
                    // places and range marks left to the mapping below, which
                    // writes the place of every stored entry past those mapped
                    // with the same scale (the tail's lie past them) and a
                    // range mark wherever a marker is. A first picture keeps
                    // it unstored. (Without room, it stays a tail.)
                    if (m->TailMappedBefore()) {
                        try {
                            m->StoreForMapping(points_.values.X(), points_.values.Y());
                        } catch (const std::exception&) {
                        }
                    }
                    // Everything the loop reads, in locals (the points are not read).
                    const Double* xs = points_.values.X();
                    const Double* ys = points_.values.Y();
                    Integer* lefts = m->Left();
                    Integer* tops = m->Top();
                    std::uint32_t* codes = m->Code();
                    const Integer regionLeft = region.Left, regionTop = region.Top;
                    const Double hMin = h.MinValue, hScale = h.PixelsPerUnit;
                    const Double vMax = v.MaxValue, vScale = v.PixelsPerUnit;
                    // Whether some point's Move does more, and whether some point
                    // paints something.
                    // (The points appended since the last drawing come last; their
                    // markers are read, and their range marks worked out, by
                    // the next drawing.) The mirror's tail (PointMirror.h) is
                    // copies of one point that moves itself no further.
                    const Integer stored = Integer(m->Stored());
                    const Integer read = n - Integer(std::min<std::size_t>(m->unread, std::size_t(n)));
                    const Integer storedRead = std::min(read, stored);
                    std::uint32_t anyCode = 0, anyRead = 0;
                    for (Integer k = 0; k < storedRead; ++k) anyRead |= codes[k];
                    anyCode = anyRead;
                    for (Integer k = storedRead; k < stored; ++k) anyCode |= codes[k];
                    if (std::uint32_t tailBase = 0; m->TailReadBase(tailBase)) anyCode |= tailBase;
                    if (m->TailUnread()) anyCode |= PointMirror::kOwnDrawing | PointMirror::kUnread;
                    if (xs && ys && !(anyCode & PointMirror::kOwnMove)) {
                        // No point is moved by its own Move: the places are worked
                        // out in one pass without branches over the copy, and the
                        // rare ones off the ordinary (a value or a pixel beyond the
                        // range of an Integer, a difference that overflows) again
                        // with the full rule.
                        // Entries already mapped with the same scale (all but the
                        // points appended since, when only the other axis moved)
                        // are left as they are.
                        // The stored entries' places are worked out here; the
                        // tail's are its values on these scales, worked out by
                        // whoever reads them.
                        const auto map = [stored](PointMirror::Mapped& mapped, const Double* values, Double from,
                                                  Double scale, bool reversed, Integer origin, Integer* pixels) {
                            const Integer done =
                                mapped.Same(from, scale, origin)
                                    ? Integer(std::min<std::size_t>(mapped.upTo, std::size_t(stored)))
                                    : 0;
                            MapOnto(values + done, stored - done, from, scale, reversed, origin, pixels + done);
                            mapped = PointMirror::Mapped{true, from, scale, origin, std::size_t(stored)};
                        };
                        map(m->leftsMapped, xs, hMin, hScale, false, regionLeft, lefts);
                        map(m->topsMapped, ys, vMax, vScale, true, regionTop, tops);
                        m->TailMapped(hMin, hScale, regionLeft, vMax, vScale, regionTop);
                        if ((anyRead & ~PointMirror::kFlags) != PointMirror::kNothing) {
                            // Some point paints something: its range mark follows
                            // its values (the tail's follow from its values).
                            for (Integer k = 0; k < storedRead; ++k) {
                                const std::uint32_t code = codes[k];
                                if ((code & ~PointMirror::kFlags) == PointMirror::kNothing) continue;
                                const Double x = xs[k], y = ys[k];
                                const bool inRange = !(code & PointMirror::kGap) && vMin <= y && y <= vMax &&
                                                     hMin <= x && x <= hMax;
                                codes[k] = (code & ~PointMirror::kInRange) | (inRange ? PointMirror::kInRange : 0u);
                            }
                        }
                        BackgroundTasks(std::uint64_t(n));
                    } else {
                        // Every entry is placed on its own.
                        m->Store(xs, ys);
                        lefts = m->Left();
                        tops = m->Top();
                        codes = m->Code();
                        m->PlacesRewritten();
                        for (Integer i = 1; i <= n; ++i) {
                            const std::size_t k = std::size_t(i - 1);
                            const Double x = xs ? xs[k] : Double(handles[std::size_t(i)]->XValue);
                            const Double y = ys ? ys[k] : Double(handles[std::size_t(i)]->YValue);
                            const Integer left = PixelAt(regionLeft, ScaledDifference(x, hMin, hScale));
                            const Integer top = PixelAt(regionTop, ScaledDifference(vMax, y, vScale));
                            std::uint32_t code = codes[k];
                            if (code & PointMirror::kOwnMove) {
                                cNode& node = *handles[std::size_t(i)];
                                node.Move(left, top);
                                lefts[k] = node.Left;
                                tops[k] = node.Top;
                                // A Move that wrote a value dropped the copy
                                // (and made the points not made yet: the
                                // handles may have moved).
                                if (!points_.values.Valid()) xs = ys = nullptr;
                                handles = Node.RawData();
                            } else {
                                lefts[k] = left;
                                tops[k] = top;
                            }
                            if ((code & ~PointMirror::kFlags) != PointMirror::kNothing) {
                                const bool inRange = !(code & PointMirror::kGap) && vMin <= y && y <= vMax && hMin <= x &&
                                                     x <= hMax;
                                codes[k] = (code & ~PointMirror::kInRange) | (inRange ? PointMirror::kInRange : 0u);
                            }
                            BackgroundTask();
                        }
                    }
                    mapping_.SetDue(mapping_.mirror, n);
                    // The points' places changed (as the moves would have told).
                    edits_.PlacesMoved();
                } else {
                    // Every point is moved as an object: the ones not made yet
                    // are made (and the mirror's tail stored, each entry placed
                    // on its own).
                    if (m) m->Store(points_.values.X(), points_.values.Y());
                    Materialise();
                    handles = Node.RawData();
                    // Without a copy of the values, this pass makes one: it reads
                    // every point's values anyway. It holds only while every point
                    // tells this curve of its writes.
                    bool copying = !copied && !pie;
                    if (copying) copying = points_.values.Refill(n);
                    const NodeCurveLink* ours = points_.link.get();
                    if (m) m->PlacesRewritten();
                    for (Integer i = 1; i <= n; ++i) {
                        if (i + 8 <= n) {
                            if (const cNode* ahead = handles[std::size_t(i + 8)].Raw()) {
                                __builtin_prefetch(&ahead->Left);
                                if (!copied) __builtin_prefetch(&ahead->XValue);
                            }
                        }
                        cNode& node = *std::as_const(Node)(i);
                        const bool fromCopy = copied && points_.values.Valid();
                        const Double x = fromCopy ? points_.values.X()[i - 1] : Double(node.XValue);
                        const Double y = fromCopy ? points_.values.Y()[i - 1] : Double(node.YValue);
                        // (A Move that wrote a value dropped the copy being made.)
                        copying = copying && points_.values.Count() == n && node.CurveLink.ReportsTo(ours);
                        if (copying) points_.values.Set(i - 1, x, y);
                        // A pie point's polygon is its slice, built anew by the next pie drawing.
                        if (pie) node.thePolygon = nullptr;
                        node.Move(PixelAt(region.Left, ScaledDifference(x, h.MinValue, h.PixelsPerUnit)),
                                  PixelAt(region.Top, ScaledDifference(v.MaxValue, y, v.PixelsPerUnit)));
                        if (m) {
                            const std::size_t k = std::size_t(i - 1);
                            m->Left()[k] = node.Left;
                            m->Top()[k] = node.Top;
                            std::uint32_t& code = m->Code()[k];
                            if ((code & ~PointMirror::kFlags) != PointMirror::kNothing) {
                                const bool inRange = !(code & PointMirror::kGap) && vMin <= y && y <= v.MaxValue &&
                                                     h.MinValue <= x && x <= hMax;
                                code = (code & ~PointMirror::kInRange) | (inRange ? PointMirror::kInRange : 0u);
                            }
                        }
                        BackgroundTask();
                    }
                    // A copy this pass read from stays (a Move that wrote a value
                    // dropped it); one it made holds if every point was copied.
                    if (!copied) {
                        if (copying && points_.values.Count() == n)
                            points_.values.Keep();
                        else
                            points_.values.Drop();
                    }
                }
                if (m) {
                    m->editsAt = edits_.Edits();
                    m->markRanges = PointMirror::Ranges::Of(h, v);
                }
            }
            mapping_.stamp = now;
            // The moves above are this pass's own.
            mapping_.stamp.edits = edits_.PlaceEdits();
            mapping_.stampEdits = edits_.Edits();
        }

        piePercentagesCalculated = false;
        barGraphGap = -1;
    } catch (const std::exception&) {
        MsgBox(QStringLiteral("Error. Exception in cAxis::SyncWithCurve"));
    }
}
