// The curve drawn as a pie: one slice per node, clockwise from 3 o'clock, each
// taking the magnitude of its value's share of the angle totalRadians. The slice
// polygons are kept in the nodes (their hit test then covers the slice) and reused
// until the curve is mapped onto its axes again. A slice polygon holds only the
// arc points that can reach the picture (PieSlice.h), so a pie far larger than the
// picture costs about what a pie that fits costs.
#include "chart/control/cOrvex.h"
#include "chart/curves/PieSlice.h"
#include "chart/curves/cCurve.h"
#include "chart/curves/InterfaceCall.h"

#include "platform/BackgroundTask.h"
#include "platform/Format.h"
#include "platform/Graphics.h"
#include "platform/Numeric.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>

namespace {

const Color kBlack = RGB(0, 0, 0);
constexpr double kFullTurn = 2.0 * std::numbers::pi;
// Grid indices up to this size are exact in a Double, with room for one turn of
// the largest radius (2^30 pixels) added to them.
constexpr double kLargestGridIndex = 0x1p50;

// How the pie's values are shared out. A value that is not a finite number has
// no share (its node gets no slice, as an x-y drawing leaves a gap there). The
// finite values are taken as they are unless their total, or the turn per unit
// of value, overflows: then each is scaled by the same power of two (exact for
// all but values too small to change a pixel), so that the largest magnitude
// lies between 1 and 2 and neither can overflow; the shares stay as they were.
struct PieUnits {
    int exponent = 0;          // each value is scaled by 2^exponent
    double total = 0.0;        // the total to share out, scaled alike
    double turnPerUnit = 0.0;  // radians per scaled unit of value

    double Scaled(double value) const { return exponent == 0 ? value : std::ldexp(value, exponent); }
    // The node's share in percent, as a magnitude; none for a value that is no
    // finite number.
    double Percentage(double value) const { return IsFinite(value) ? std::abs(Scaled(value) / total) * 100.0 : 0.0; }

    // The signed sum of the finite values, in node order (the curve's SumY when
    // every value is finite); infinite when it overflows.
    static double FiniteTotal(const cCurve& curve, Integer n)
    {
        double total = 0.0;
        for (Integer i = 1; i <= n; ++i)
            if (const cNode* node = std::as_const(curve.Node)(i).Raw(); node && IsFinite(node->YValue))
                total += node->YValue;
        return total;
    }

    // The units for a total (the curve's pieYTotal) and an angle to share out.
    static PieUnits Of(const cCurve& curve, Integer n, double total, double turn)
    {
        PieUnits units{0, total, turn / total};
        if (total == 0.0 || (IsFinite(total) && IsFinite(units.turnPerUnit))) return units;
        double largest = 0.0;
        for (Integer i = 1; i <= n; ++i)
            if (const cNode* node = std::as_const(curve.Node)(i).Raw(); node && IsFinite(node->YValue))
                largest = std::max(largest, std::abs(double(node->YValue)));
        if (largest == 0.0) return units;
        units.exponent = -std::ilogb(largest);
        if (IsFinite(total)) {
            units.total = std::ldexp(total, units.exponent);
        } else {
            units.total = 0.0;
            for (Integer i = 1; i <= n; ++i)
                if (const cNode* node = std::as_const(curve.Node)(i).Raw(); node && IsFinite(node->YValue))
                    units.total += units.Scaled(node->YValue);
        }
        units.turnPerUnit = turn / units.total;
        return units;
    }
};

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
    const InterfaceCall call(Turns());
    cOrvex& chart = *BaseOX;
    const cGraphObject& region = *chart.GraphRegion;
    const Integer cx = PieCentreX >= 0 ? PieCentreX : chart.CentreX;
    const Integer cy = PieCentreY >= 0 ? PieCentreY : chart.CentreY;
    const Integer d = toInt(std::min(double(region.Width), double(region.Height)) * PieScale);
    const Integer r = toInt(d / 2.0);

    const Integer n = NodeCount();
    if (n <= 0) return;

    // The total is SumY: stale sums are brought up to date first (which makes the
    // percentages stale too), so the pie never shares out an old total. When a
    // value is not a finite number (so neither is SumY), the total is that of the
    // finite values, which alone get slices.
    if (SumsStaleAfterLook()) CalcSums();
    // Worked out once per drawing (scaled values take passes over the points).
    std::optional<PieUnits> units;
    if (!piePercentagesCalculated) {
        pieYTotal = IsFinite(SumY) ? SumY.Value() : PieUnits::FiniteTotal(*this, n);
        units = PieUnits::Of(*this, n, pieYTotal, totalRadians);
        for (Integer i = 1; i <= n; ++i) {
            const Ref<cNode>& node = std::as_const(Node)(i);
            if (node) node->piePercentage = units->Percentage(node->YValue);
        }
        piePercentagesCalculated = true;
    }

    // Nothing to share out: no slice, label or circle; nor when the turn per unit
    // overflows even with the values scaled (a total cancelled down to almost
    // nothing by values of both signs, or an angle that is no finite number).
    if (pieYTotal == 0.0 || pieYTotal != pieYTotal) return;
    if (!units) units = PieUnits::Of(*this, n, pieYTotal, totalRadians);
    const double turnPerUnit = units->turnPerUnit;
    if (units->total == 0.0 || !IsFinite(turnPerUnit)) return;
    const double step = PieSlicePolygon::GridStep(r, turnPerUnit);
    // Where the slice polygons must be exact: the picture and a margin.
    const PieWindow window = PieWindow::AroundSurface(g.Width(), g.Height());

    g.SetPenWidth(1);
    g.SetPenHeight(1);
    double cum = 0.0;
    for (Integer i = 1; i <= n; ++i) {
        const Ref<cNode>& ref = std::as_const(Node)(i);
        if (!ref) break;
        cNode& node = *ref;
        node.Shape = "pie";
        g.SetTextFont(node.TextFont);
        g.SetTextSize(node.TextSize);

        // The slice's angles. A slice of more than one turn is a whole disc: its
        // arc is one turn long, so the point count stays bounded whatever the values.
        const bool hasSlice = IsFinite(node.YValue);
        const double magnitude = hasSlice ? std::abs(units->Scaled(node.YValue)) : 0.0;
        double start = cum * turnPerUnit;
        double extent = magnitude * turnPerUnit;
        if (std::abs(extent) > kFullTurn) extent = std::copysign(kFullTurn, extent);
        // A start angle so large that the grid of arc points can no longer tell its
        // points apart (many turns: values of both signs whose sum is small beside
        // them, or a huge totalRadians) is taken modulo a turn, so that the grid
        // stays exact and its point count bounded.
        if (std::abs(start / step) > kLargestGridIndex) start = std::remainder(start, kFullTurn);
        const bool placeable = hasSlice && IsFinite(start) && IsFinite(extent);

        double dx = 0.0, dy = 0.0;
        if (i != n && placeable) {
            dx = std::cos(start + extent) * r;
            dy = std::sin(start + extent) * r;
        }
        const Integer endX = toInt(cx + dx);
        const Integer endY = toInt(cy + dy);

        if (!node.thePolygon) {
            PieSlicePolygon::Geometry geometry;
            geometry.cx = cx;
            geometry.cy = cy;
            geometry.r = r;
            geometry.step = step;
            geometry.hasArc = placeable;
            geometry.start = start;
            geometry.extent = extent;
            geometry.endX = endX;
            geometry.endY = endY;
            node.thePolygon = New<PieSlicePolygon>(geometry, window);
        } else if (const Ref<PieSlicePolygon> kept = RefCast<PieSlicePolygon>(node.thePolygon.Value())) {
            // A slice kept from an earlier draw into a smaller picture.
            kept->Cover(window);
        }
        // A value that is no finite number gets no slice: nothing is drawn, and
        // its polygon (the centre twice) covers nothing.
        if (hasSlice) {
            g.SetForeColor(node.goForeColor);
            g.FillPolygon(node.thePolygon->Points);

            g.SetPenWidth(1);
            g.SetPenHeight(1);
            g.SetForeColor(kBlack);
            if (drawSliceOutLines) g.DrawLine(cx, cy, endX, endY);

            if (ShowNodeLabels && placeable)
                DrawPieLabel(g, node, PieShowPercentages, cx, cy, r, start + extent / 2.0);

            cum += magnitude;
        }
        BackgroundTask();
    }

    if (PieDrawOutlineCircle) {
        g.SetForeColor(goForeColor);
        g.DrawOval(SubSat(cx, r), SubSat(cy, r), d, d);
        g.SetForeColor(kBlack);
    }

    for (Integer i = 1; i <= n; ++i) {
        const Ref<cNode>& node = std::as_const(Node)(i);
        if (!node) break;
        if (node->Highlight && IsFinite(node->YValue)) {
            g.SetForeColor(kBlack);
            g.SetPenWidth(2);
            g.SetPenHeight(2);
            g.DrawPolygon(node->thePolygon->Points);
        }
        BackgroundTask();
    }
}
