// The curve's data extremes and its mapping onto its axes: auto-sized axes grow
// to the data, the axes' scales follow the chart's plot region, and every point
// moves to the pixel position of its value.
#include "chart/curves/cCurve.h"

#include "chart/curves/PointMirror.h"

#include "chart/control/cOrvex.h"
#include "chart/text/cAxis.h"

#include "platform/BackgroundTask.h"
#include "platform/Messages.h"
#include "platform/Numeric.h"

#include <cmath>
#include <cstdint>
#include <exception>
#include <utility>
#include <limits>
#include <vector>

namespace {

// Pixels per data unit for a side of `pixels` showing `range`; 0 for an empty
// range, and for a range or result that is not a finite number.
Double ScaleFor(Integer pixels, Double range) noexcept
{
    if (range == 0.0 || !IsFinite(range)) return 0.0;
    const Double scale = Double(pixels) / range;
    return IsFinite(scale) ? scale : 0.0;
}

// The pixel at `offset` from `origin`. No offset (also one that is not a number,
// such as an infinite value on an empty range) is the origin itself; an
// infinite offset is the farthest pixel on its side.
Integer PixelAt(Integer origin, Double offset) noexcept
{
    if (offset == 0.0 || offset != offset) return origin;
    const Double p = Double(origin) + offset;
    if (!IsFinite(p)) return p > 0 ? std::numeric_limits<Integer>::max() : std::numeric_limits<Integer>::min();
    return toInt(p);
}

// Moves an auto-sized axis end to a new value; a value that is not a finite
// number leaves the end where it is.
void SetAxisEnd(Double& end, Double value) noexcept
{
    if (IsFinite(value)) end = value;
}

}  // namespace

bool cCurve::ExtremesCurrent(Integer n) const noexcept
{
    return extremes_.valid && extremes_.revision == revision_ && extremes_.errorBars == NodesShowErrorBars &&
           extremes_.upTo >= 1 && extremes_.upTo <= n;
}

void cCurve::CalcMaxMinValues()
{
    try {
        if (!Visible) return;
        const Integer n = Node.UBound();
        if (n < 1) {
            MaxXNodePos = 0;
            MinXNodePos = 0;
            MaxYNodePos = 0;
            MinYNodePos = 0;
            return;
        }
        const bool bars = NodesShowErrorBars;

        // The two passes are folds over the points seeded from point 1. The state
        // they reached is kept, so while the points before upTo are unchanged the
        // passes continue after them and give exactly the full passes' results.
        Integer start = 1;
        const bool resume = ExtremesCurrent(n);
        if (resume) start = extremes_.upTo + 1;
        extremes_.valid = false;

        // X pass. Without error bars the tests are non-strict (the last of equal
        // values wins); with them strict (the first wins). The minimum's seed is
        // one above point 1's X.
        if (resume) {
            MaxXValue = extremes_.maxX;
            MinXValue = extremes_.minX;
            MaxXNodePos = extremes_.maxXPos;
            MinXNodePos = extremes_.minXPos;
        } else {
            const Double x1 = std::as_const(Node)(1)->XValue;
            MaxXValue = x1;
            MinXValue = x1 + 1.0;
            MaxXNodePos = 1;
            MinXNodePos = 1;
        }
        for (Integer i = start; i <= n; ++i) {
            cNode& node = *std::as_const(Node)(i);
            Adopt(node);
            const Double x = node.XValue;
            if (!bars) {
                if (MaxXValue <= x) {
                    MaxXValue = x;
                    MaxXNodePos = i;
                }
                if (x <= MinXValue) {
                    MinXValue = x;
                    MinXNodePos = i;
                }
            } else {
                const Double upper = x + node.XErrorUpperLimit;
                const Double lower = x - node.XErrorLowerLimit;
                if (MaxXValue < upper) {
                    MaxXValue = upper;
                    MaxXNodePos = i;
                }
                if (lower < MinXValue) {
                    MinXValue = lower;
                    MinXNodePos = i;
                }
            }
        }

        // Y pass: strict tests (the first of equal values wins).
        if (resume) {
            MaxYValue = extremes_.maxY;
            MinYValue = extremes_.minY;
            MaxYNodePos = extremes_.maxYPos;
            MinYNodePos = extremes_.minYPos;
        } else {
            const Double y1 = std::as_const(Node)(1)->YValue;
            MaxYValue = y1;
            MinYValue = y1;
            MaxYNodePos = 1;
            MinYNodePos = 1;
        }
        for (Integer i = start; i <= n; ++i) {
            const cNode& node = *std::as_const(Node)(i);
            const Double y = node.YValue;
            const Double upper = bars ? y + node.YErrorUpperLimit : y;
            const Double lower = bars ? y - node.YErrorLowerLimit : y;
            if (MaxYValue < upper) {
                MaxYValue = upper;
                MaxYNodePos = i;
            }
            if (lower < MinYValue) {
                MinYValue = lower;
                MinYNodePos = i;
            }
        }

        extremes_ = ExtremesFold{true,      revision_,   n,           bars,        MaxXValue,  MinXValue,
                                 MaxYValue, MinYValue,   MaxXNodePos, MinXNodePos, MaxYNodePos, MinYNodePos};
        piePercentagesCalculated = false;
    } catch (const std::exception&) {
        MsgBox(QStringLiteral("Error. Exception in cCurve::CalcMaxMinValues"));
    }
}

void cCurve::SyncWithAxis()
{
    if (!Visible || !BaseOX || !HorizontalAxis || !VerticalAxis) return;
    try {
        // Once per mapping, not per appended point: this reads every point's handle.
        CheckNodeStore();
        CalcMaxMinValues();
        cOrvex& chart = *BaseOX;
        cAxis& h = *HorizontalAxis;
        cAxis& v = *VerticalAxis;
        const Double k = AutoSizeAxisBufferRatio;

        // Auto-sized ends move out to the data with a margin of (k − 1) × the
        // range; an end standing at exactly 0 counts as unset and always moves.
        const Double bx = std::abs(MaxXValue - MinXValue) * (k - 1.0);
        if (h.AutoSizeMin && (MinXValue < h.MinValue || h.MinValue == 0.0)) SetAxisEnd(h.MinValue, MinXValue - bx);
        if (h.AutoSizeMax && (h.MaxValue < MaxXValue || h.MaxValue == 0.0)) SetAxisEnd(h.MaxValue, MaxXValue + bx);
        const Double by = std::abs(MaxYValue - MinYValue) * (k - 1.0);
        if (v.AutoSizeMin && (MinYValue < v.MinValue || v.MinValue == 0.0)) SetAxisEnd(v.MinValue, MinYValue - by);
        if (v.AutoSizeMax && (v.MaxValue < MaxYValue || v.MaxValue == 0.0)) SetAxisEnd(v.MaxValue, MaxYValue + by);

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
        v.PixelsPerUnit = ScaleFor(region.Height, v.MaxValue - v.MinValue);
        h.PixelsPerUnit = ScaleFor(region.Width, h.MaxValue - h.MinValue);
        PolarAxis->PixelsPerUnit = ScaleFor(PolarAxis->Height, PolarAxis->MaxValue - PolarAxis->MinValue);

        // The points. When nothing that places them has changed since the last
        // pass (values, points, the two ranges and scales, the region's corner),
        // and nothing has moved them since (their places are watched fields), they
        // already stand where this pass would put them.
        const Integer n = NodeCount();
        const bool pie = CurveType == chart.k2DPie;
        const auto mapX = [&](const cNode& node) { return PixelAt(region.Left, (node.XValue - h.MinValue) * h.PixelsPerUnit); };
        const auto mapY = [&](const cNode& node) { return PixelAt(region.Top, (v.MaxValue - node.YValue) * v.PixelsPerUnit); };
        const MappingStamp now{true,       revision_,       placeEdits_, n,
                               pie,        h.MinValue,      h.PixelsPerUnit, v.MaxValue,
                               v.PixelsPerUnit, region.Left, region.Top};
        if (!(mapping_ == now)) {
            MappingStamp placesAside = mapping_;
            placesAside.edits = now.edits;
            std::vector<const cNode*> written;
            if (!pie && placesAside == now && EditedSince(mappingEditsAt_, written)) {
                // Only some points were moved or restyled since the last pass:
                // those are put back; the others stand where it put them.
                for (const cNode* p : written) {
                    cNode& node = const_cast<cNode&>(*p);
                    node.Move(mapX(node), mapY(node));
                }
            } else {
                mapping_.valid = false;
                // The x-y drawing's copy of the points' places and range marks
                // follows the moves, when it stands for these points as they are.
                PointMirror* m = pie ? nullptr : CurrentMirror();
                if (m && m->editsAt != edits_) m = nullptr;
                const Double hMax = h.MaxValue, vMin = v.MinValue;
                // Every point may move: the log of single writes would only
                // overflow. It starts again after the pass, however it ends.
                struct LogPause {
                    cCurve& c;
                    explicit LogPause(cCurve& curve) : c(curve) { c.editLogPaused_ = true; }
                    ~LogPause()
                    {
                        c.editLogPaused_ = false;
                        c.editLog_.clear();
                        c.editLogBase_ = c.edits_;
                    }
                } pause(*this);
                for (Integer i = 1; i <= n; ++i) {
                    cNode& node = *std::as_const(Node)(i);
                    // A pie point's polygon is its slice, built anew by the next pie drawing.
                    if (pie) node.thePolygon = nullptr;
                    node.Move(mapX(node), mapY(node));
                    if (m) {
                        const std::size_t k = std::size_t(i - 1);
                        m->left[k] = node.Left;
                        m->top[k] = node.Top;
                        std::uint32_t& code = m->code[k];
                        if ((code & ~PointMirror::kInRange) != PointMirror::kNothing) {
                            const bool inRange = vMin <= node.YValue && node.YValue <= v.MaxValue &&
                                                 h.MinValue <= node.XValue && node.XValue <= hMax;
                            code = (code & ~PointMirror::kInRange) | (inRange ? PointMirror::kInRange : 0u);
                        }
                    }
                    BackgroundTask();
                }
                if (m) {
                    m->editsAt = edits_;
                    m->hMin = h.MinValue;
                    m->hMax = h.MaxValue;
                    m->vMin = v.MinValue;
                    m->vMax = v.MaxValue;
                }
            }
            mapping_ = now;
            // The moves above are this pass's own.
            mapping_.edits = placeEdits_;
            mappingEditsAt_ = edits_;
        }

        piePercentagesCalculated = false;
        barGraphGap = -1;
    } catch (const std::exception&) {
        MsgBox(QStringLiteral("Error. Exception in cAxis::SyncWithCurve"));
    }
}
