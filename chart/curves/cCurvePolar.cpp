// The curve drawn as a polar (radar) plot: each node at the angle of its XValue
// (a full turn for MaxXValue, clockwise from 12 o'clock) and at the distance of its
// YValue (the polar axis's MaxValue on the rim), with an optional polar grid, the
// polar axis beside the disc and a fill through the points.
#include "chart/control/cOrvex.h"
#include "chart/curves/cCurve.h"
#include "chart/curves/InterfaceCall.h"
#include "chart/text/cAxis.h"
#include "chart/text/cText.h"

#include "platform/BackgroundTask.h"
#include "platform/Graphics.h"
#include "platform/Messages.h"
#include "platform/Numeric.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kHalfPi = 1.5707963267948966;
const Color kRingColour = RGB(236, 236, 236);

// The pixel position of a node, or False when it has none: an angle or a distance
// that is not a finite number (a MaxXValue or a polar MaxValue of 0, a value that
// is not a number) cannot be placed, and such a node is neither moved nor drawn.
bool PolarPosition(const cNode& node, Integer cx, Integer cy, Integer r, Double maxX, Double maxRadius, Integer& x,
                   Integer& y)
{
    const double t = node.XValue / maxX * 2.0 * kPi;
    const double q = node.YValue / maxRadius * r;
    if (!IsFinite(t) || !IsFinite(q)) return false;
    const double px = cx + q * std::cos(t - kHalfPi);
    const double py = cy + q * std::sin(t - kHalfPi);
    if (!IsFinite(px) || !IsFinite(py)) return false;
    x = toInt(px);
    y = toInt(py);
    return true;
}

// The degree labels 0, 90, 180 and 270, each number at size 10 followed by a
// small raised "o" at size 9, in the surface's current colour.
void DrawDegreeLabels(Graphics& g, Integer cx, Integer cy, Integer r)
{
    const auto text = [&g](const char* s, Integer size, Int64 x, Int64 y) {
        g.SetTextSize(size);
        g.DrawString(s, SaturateInt(x), SaturateInt(y), 0, false);
    };
    const Int64 X = cx, Y = cy, R = r;
    text("0", 10, X - 3, Y - R - 10);
    text("o", 9, X + 4, Y - R - 9 - 6);
    text("270", 10, X - R - 25, Y + 5);
    text("o", 9, X - R - 7, Y - 1);
    g.SetTextSize(10);
    text("180", 10, X - 8, Y + R + g.TextAscent() + 7);
    g.SetTextSize(9);
    text("o", 9, X + 12, Y + R + g.TextAscent() + 4);
    text("90", 10, X + R + 8, Y + 5);
    text("o", 9, X + R + 20, Y + 1);
}

}  // namespace

void cCurve::DrawPolar(Graphics& g)
{
    const InterfaceCall call(Turns());
    // (What was written through references kept since is taken first.)
    watch_.See();
    try {
        cOrvex& chart = *BaseOX;
        const cGraphObject& region = *chart.GraphRegion;
        const Integer cx = PieCentreX >= 0 ? PieCentreX : chart.CentreX;
        const Integer cy = PieCentreY >= 0 ? PieCentreY : chart.CentreY;
        diameter = std::min(double(region.Width), double(region.Height));
        const Integer r = toInt(diameter / 2.0);
        const Integer D = toInt(diameter);

        const Integer n = NodeCount();
        if (n <= 0) return;

        g.SetPenWidth(1);
        g.SetPenHeight(1);
        g.SetTextFont("System");
        g.SetTextSize(10);

        if (ShowPolarAxis && PolarAxis) {
            cAxis& axis = *PolarAxis;
            axis.Position(SubSat(SubSat(cx, r), 40), SubSat(cy, r), 1, r);
            axis.vertical = true;
            axis.AXISLabelText->ChangeText(Text, g);
            axis.CentreAxisText();
            axis.goDraw(g);
        }

        if (PieDrawOutlineCircle) {
            const Integer left = SubSat(cx, r), top = SubSat(cy, r);
            g.SetForeColor(region.goForeColor);
            g.FillOval(left, top, D, D);
            g.SetForeColor(goForeColor);
            g.DrawOval(left, top, D, D);
            const Int64 X = cx, Y = cy, R = r;
            if (chart.ShowVerticalGrid)
                g.DrawLine(cx, SaturateInt(Y - R - 5), cx, SaturateInt(Y + R + 6));
            if (chart.ShowHorizontalGrid)
                g.DrawLine(SaturateInt(X - R - 4), cy, SaturateInt(X + R + 6), cy);
            DrawDegreeLabels(g, cx, cy, r);
            for (Integer p = 25; p <= 99; p += 25) {
                const double f = p / 100.0;
                const Integer size = toInt(diameter * f);
                g.SetForeColor(kRingColour);
                g.DrawOval(toInt((cx + 2) - diameter * f / 2.0), toInt((cy + 2) - diameter * f / 2.0), size, size);
                g.SetForeColor(goForeColor);
            }
        }

        const double maxX = MaxXValue;
        const double maxRadius = PolarAxis->MaxValue;
        goPolygon fill;
        fill.Points.Reserve(AddSat(MulSat(2, n), 1));
        for (Integer i = 1; i <= n; ++i) {
            const Ref<cNode>& ref = std::as_const(Node)(i);
            if (!ref) break;
            cNode& node = *ref;
            node.Shape = "Pie";
            g.SetTextFont(node.TextFont);
            g.SetTextSize(node.TextSize);
            g.SetForeColor(node.goForeColor);
            Integer x = 0, y = 0;
            if (PolarPosition(node, cx, cy, r, maxX, maxRadius, x, y)) {
                node.Move(x, y);
                fill.AddPoint(node.Left, node.Top);
            }
            BackgroundTask();
        }

        if (FillAreaUnderCurve) {
            g.SetForeColor(goForeColor);
            g.FillPolygon(fill.Points);
        }

        for (Integer i = 1; i <= n; ++i) {
            cNode& node = *std::as_const(Node)(i);
            Integer x = 0, y = 0;
            if (PolarPosition(node, cx, cy, r, maxX, maxRadius, x, y)) node.goDraw(g);
            BackgroundTask();
        }
    } catch (const std::exception&) {
        MsgBox("Exception error in DrawPolar");
    }
}
