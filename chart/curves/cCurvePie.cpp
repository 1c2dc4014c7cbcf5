// The curve drawn as a pie: one slice per node, clockwise from 3 o'clock, each
// taking the magnitude of its value's share of the angle totalRadians. The slice
// polygons are kept in the nodes (their hit test then covers the slice) and reused
// until the curve is mapped onto its axes again.
#include "chart/control/cOrvex.h"
#include "chart/curves/cCurve.h"

#include "platform/BackgroundTask.h"
#include "platform/Format.h"
#include "platform/Graphics.h"
#include "platform/Numeric.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

const Color kBlack = RGB(0, 0, 0);
constexpr double kFullTurn = 2.0 * std::numbers::pi;

// The arc of a slice is sampled on one grid of angles shared by all slices, so
// that neighbouring slices meet on the same arc points. The grid step is one
// pixel of arc on the rim: the number of points follows the slice's angle and the
// pie's size, never the size of the values.
struct ArcGrid {
    double step;  // radians between arc points, signed like the angles

    // The grid for a pie of radius r whose angles have the given direction.
    static ArcGrid For(Integer r, double direction)
    {
        const double perPixel = 1.0 / double(std::max<Integer>(r, 1));
        return {direction < 0.0 ? -perPixel : perPixel};
    }
};

// Appends the slice from the start angle over the extent (both finite, extent of
// the angles' direction) to the polygon: the arc points on the grid that lie in
// the slice, the first of them rounded to the nearest grid point.
void AppendArc(goPolygon& slice, const ArcGrid& grid, Integer cx, Integer cy, Integer r, double start, double extent)
{
    const double first = std::round(start / grid.step);
    const double last = (start + extent) / grid.step;
    if (!(first <= last)) return;
    const Int64 count = Int64(std::floor(last - first)) + 1;
    for (Int64 j = 0; j < count; ++j) {
        const double a = (first + double(j)) * grid.step;
        slice.AddPoint(toInt(cx + std::cos(a) * r), toInt(cy + std::sin(a) * r));
    }
}

// The node's label beside its slice, on a circle 1.1 times the radius at the
// slice's middle angle: ending at that point on the left half of the pie,
// starting there on the right half.
void DrawPieLabel(Graphics& g, const cNode& node, Boolean showPercentage, Integer cx, Integer cy, Integer r,
                  Double middle)
{
    g.SetTextFont(node.TextFont);
    g.SetTextSize(node.TextSize);
    Integer x = toInt(cx + std::cos(middle) * r * 1.1);
    const Integer y = toInt(cy + std::sin(middle) * r * 1.1 + g.TextHeight() / 3.0);
    String text = node.Text;
    if (x < cx) {
        if (showPercentage) text = node.Text + " - " + Format(node.piePercentage, "#") + "%";
        x = toInt(x - g.StringWidth(text));
    } else if (showPercentage) {
        text = Format(node.piePercentage, "#") + "% - " + node.Text;
    }
    g.DrawString(text, x, y, 0, false);
}

}  // namespace

void cCurve::DrawPie(Graphics& g)
{
    cOrvex& chart = *BaseOX;
    const cGraphObject& region = *chart.GraphRegion;
    const Integer cx = PieCentreX >= 0 ? PieCentreX : chart.CentreX;
    const Integer cy = PieCentreY >= 0 ? PieCentreY : chart.CentreY;
    const Integer d = toInt(std::min(double(region.Width), double(region.Height)) * PieScale);
    const Integer r = toInt(d / 2.0);

    const Integer n = NodeCount();
    if (n <= 0) return;

    // The total is SumY: stale sums are brought up to date first (which makes the
    // percentages stale too), so the pie never shares out an old total.
    if (!SumsCached) CalcSums();
    if (!piePercentagesCalculated) {
        pieYTotal = SumY;
        for (Integer i = 1; i <= n; ++i) {
            const Ref<cNode>& node = Node(i);
            if (node) node->piePercentage = std::abs(node->YValue / pieYTotal) * 100.0;
        }
        piePercentagesCalculated = true;
    }

    // Nothing to share out: no slice, label or circle. A total that is not a
    // finite number cannot be shared out either.
    if (pieYTotal == 0.0 || !IsFinite(pieYTotal)) return;
    const double turnPerUnit = totalRadians / pieYTotal;
    if (!IsFinite(turnPerUnit)) return;
    const ArcGrid grid = ArcGrid::For(r, turnPerUnit);

    g.SetPenWidth(1);
    g.SetPenHeight(1);
    double cum = 0.0;
    for (Integer i = 1; i <= n; ++i) {
        const Ref<cNode>& ref = Node(i);
        if (!ref) break;
        cNode& node = *ref;
        node.Shape = "pie";
        g.SetTextFont(node.TextFont);
        g.SetTextSize(node.TextSize);

        // The slice's angles. A slice of more than one turn is a whole disc: its
        // arc is one turn long, so the point count stays bounded whatever the values.
        const double magnitude = std::abs(node.YValue);
        const double start = cum * turnPerUnit;
        double extent = magnitude * turnPerUnit;
        if (std::abs(extent) > kFullTurn) extent = std::copysign(kFullTurn, extent);
        const bool placeable = IsFinite(start) && IsFinite(extent);

        double dx = 0.0, dy = 0.0;
        if (i != n && placeable) {
            dx = std::cos(start + extent) * r;
            dy = std::sin(start + extent) * r;
        }
        const Integer endX = toInt(cx + dx);
        const Integer endY = toInt(cy + dy);

        if (!node.thePolygon) {
            Ref<goPolygon> slice = New<goPolygon>();
            slice->AddPoint(cx, cy);
            if (placeable) AppendArc(*slice, grid, cx, cy, r, start, extent);
            slice->AddPoint(endX, endY);
            node.thePolygon = slice;
        }
        g.SetForeColor(node.goForeColor);
        g.FillPolygon(node.thePolygon->Points);

        g.SetPenWidth(1);
        g.SetPenHeight(1);
        g.SetForeColor(kBlack);
        if (drawSliceOutLines) g.DrawLine(cx, cy, endX, endY);

        if (ShowNodeLabels && placeable) DrawPieLabel(g, node, PieShowPercentages, cx, cy, r, start + extent / 2.0);

        cum += magnitude;
        BackgroundTask();
    }

    if (PieDrawOutlineCircle) {
        g.SetForeColor(goForeColor);
        g.DrawOval(SubSat(cx, r), SubSat(cy, r), d, d);
        g.SetForeColor(kBlack);
    }

    for (Integer i = 1; i <= n; ++i) {
        const Ref<cNode>& node = Node(i);
        if (!node) break;
        if (node->Highlight) {
            g.SetForeColor(kBlack);
            g.SetPenWidth(2);
            g.SetPenHeight(2);
            g.DrawPolygon(node->thePolygon->Points);
        }
        BackgroundTask();
    }
}
