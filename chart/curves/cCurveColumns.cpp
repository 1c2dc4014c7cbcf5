// The curve drawn as columns: vertical bars standing on the plot region's bottom
// (or on the value 0 of the vertical axis), or horizontal bars running right from
// the region's left edge. Each node becomes the box of its bar (Shape "Bar"), so
// the chart's hit test finds the bars.
#include "chart/control/cOrvex.h"
#include "chart/curves/cCurve.h"
#include "chart/curves/InterfaceCall.h"
#include "chart/text/cAxis.h"

#include "platform/BackgroundTask.h"
#include "platform/Graphics.h"
#include "platform/Numeric.h"
#include "platform/StringShape.h"
#include "platform/Text.h"

#include <cmath>
#include <utility>

namespace {

const Color kBlack = RGB(0, 0, 0);

// A bar's box with every side counted from its smaller edge: a bar whose value
// lies below its start (a negative length) covers the pixels between its start
// and its end, the same way a positive bar covers those between its start and
// its end.
struct BarBox {
    Integer x, y, w, h;
};

BarBox Normalised(const cNode& node)
{
    Int64 x = node.Left, y = node.Top, w = node.Width, h = node.Height;
    if (w < 0) {
        x += w;
        w = -w;
    }
    if (h < 0) {
        y += h;
        h = -h;
    }
    return {SaturateInt(x), SaturateInt(y), SaturateInt(w), SaturateInt(h)};
}

// Fills the bar in the node's colour, or with the node's gradient (green channel)
// running in the given direction. The gradient is drawn over the normalised box
// and the node keeps the box the drawing gave it.
void FillBar(Graphics& g, cNode& node, const char* direction)
{
    const BarBox box = Normalised(node);
    if (!node.HasGradient) {
        g.FillRect(box.x, box.y, box.w, box.h);
        return;
    }
    const Integer left = node.Left, top = node.Top, width = node.Width, height = node.Height;
    node.Left = box.x;
    node.Top = box.y;
    node.Width = box.w;
    node.Height = box.h;
    node.DrawBackGroundGradient(g, direction, 2);
    node.Left = left;
    node.Top = top;
    node.Width = width;
    node.Height = height;
}

// The outline one pixel wider and higher than the filled box, in the node's
// outline colour.
void OutlineBar(Graphics& g, const cNode& node)
{
    const BarBox box = Normalised(node);
    g.SetForeColor(node.DrawOutlineColour);
    g.DrawRect(box.x, box.y, AddSat(box.w, 1), AddSat(box.h, 1));
}

// A text angle that can be used: a turn that is not a finite number draws the
// text unturned (as the surface does) and shifts it as an unturned text.
double Turn(double radians) { return IsFinite(radians) ? radians : 0.0; }

// Vertical shift of a column's label or value (raised) and of its column text
// (lowered) by half the vertical extent of the turned text.
Integer LabelLift(double r, double w)
{
    if (r > 0.0) return toInt(-(std::sin(r) * (w / 2.0)));
    if (r < 0.0) return toInt(std::sin(r) * (w / 2.0));
    return 0;
}

Integer ColumnTextLift(double r, double w)
{
    if (r > 0.0) return toInt(std::sin(r) * (w / 2.0));
    if (r < 0.0) return toInt(-(std::sin(r) * (w / 2.0)));
    return 0;
}

// The text object's font for the node's texts, drawn in the surface's colour.
void PrepareText(StringShape& text, const cNode& node, Graphics& g)
{
    text.TextFont = node.TextFont;
    text.TextSize = node.TextSize;
    text.FillColor = g.ForeColor();
    text.BorderColor = g.ForeColor();
}

// The position of bar i (from 1) along the pitch, half a pitch in from the start.
Integer BarPosition(Integer offset, Integer start, Integer i, Integer pitch)
{
    return SaturateInt(Int64(offset) + start + Int64(i - 1) * pitch + pitch / 2);
}

}  // namespace

void cCurve::DrawColumn2D(Graphics& g)
{
    const InterfaceCall call(Turns());
    // (What was written through references kept since is taken first.)
    watch_.See();
    const Integer n = Node.UBound();
    if (n <= 0) return;
    const cGraphObject& GR = *BaseOX->GraphRegion;

    if (barGraphGap < 0)
        barGraphGap = toInt((double(GR.Width) - double(std::as_const(Node)(MaxXNodePos)->Width)) / n);

    // The bars stand on the row below that of the value 0 (base), and the zero
    // line is drawn on the row of the value 0 itself. A row that is not
    // a finite number (an axis without a usable range) gives no zero line, and
    // the bars stand on the region's bottom instead.
    bool zeroLine = false;
    Integer base = 0;
    double unitHeight = 0.0;
    if (UseInflectionPlaneY) {
        const cAxis& V = *VerticalAxis;
        const double row = GR.Top + V.MaxValue * V.PixelsPerUnit + 1.0;
        if (IsFinite(row)) {
            zeroLine = true;
            base = toInt(row);
            unitHeight = V.PixelsPerUnit;
            if (DrawInflectionPlaneY) {
                g.SetForeColor(kBlack);
                g.FillRect(GR.Left, SubSat(base, 1), GR.Width, 1);
                g.SetForeColor(goForeColor);
            }
        }
    }

    const Int64 regionBottom = Int64(GR.Top) + GR.Height;
    StringShape text;
    for (Integer i = 1; i <= n; ++i) {
        cNode& node = *std::as_const(Node)(i);
        node.Shape = "Bar";
        node.Move(BarPosition(BarGraphOffset, GR.Left, i, barGraphGap), node.Top);

        // A value that is not a finite number has no bar.
        Int64 height = IsFinite(node.YValue) ? regionBottom - node.Top : 0;
        if (height > GR.Height) height = GR.Height;
        node.Height = SaturateInt(height);
        if (node.Top < GR.Top) node.Top = GR.Top;

        g.SetForeColor(node.goForeColor);
        g.SetTextFont(node.TextFont);
        g.SetTextSize(node.TextSize);
        node.Move(node.Left, node.Top);

        if (zeroLine) {
            if (node.YValue < 0.0) node.Top = base;
            // A value that is not a finite number has no bar.
            const double h = std::abs(node.YValue) * unitHeight;
            node.Height = IsFinite(h) ? toInt(h) : 0;
        }

        FillBar(g, node, "up");
        if (node.DrawOutline) OutlineBar(g, node);
        g.SetForeColor(node.goForeColor);
        g.SetForeColor(kBlack);

        PrepareText(text, node, g);
        const Integer x = toInt(node.Left + node.Width / 2.0);
        const Int64 lowerEnd = Int64(node.Top) + node.Height + node.TextSize;
        const double aboveTop = node.Top - node.TextSize / 2.0;
        if (ShowNodeLabels || ShowNodeValue) {
            text.Text = ShowNodeLabels ? (ShowNodeValue ? node.Text + " " + Str(node.YValue) : node.Text.Value())
                                       : Str(node.YValue);
            text.Rotation = ShowNodeRotationRadians;
            const Integer lift = LabelLift(Turn(text.Rotation), g.StringWidth(text.Text));
            const bool belowBar = ShowNodeLabels && zeroLine && node.YValue < 0.0;
            const Integer y = belowBar ? SaturateInt(lowerEnd + lift) : toInt(aboveTop + lift);
            g.DrawObject(text, x, y);
        }
        if (ShowColumnTextBelow) {
            text.Text = node.Text;
            text.Rotation = ShowColumnTextRotationRadians;
            const Integer lift = ColumnTextLift(Turn(text.Rotation), g.StringWidth(text.Text));
            const Integer y = zeroLine && node.YValue > 0.0
                                  ? SaturateInt(Int64(node.Top) - node.TextSize + lift)
                                  : SaturateInt(lowerEnd + lift);
            g.DrawObject(text, x, y);
        }
        BackgroundTask();
    }
}

void cCurve::DrawColumn2DHorizontal(Graphics& g)
{
    const InterfaceCall call(Turns());
    // (What was written through references kept since is taken first.)
    watch_.See();
    const Integer n = Node.UBound();
    if (n <= 0) return;
    const cGraphObject& GR = *BaseOX->GraphRegion;

    if (barGraphGap < 0)
        barGraphGap = toInt((double(GR.Height) - double(std::as_const(Node)(MaxYNodePos)->Height)) / n);

    StringShape text;
    for (Integer i = 1; i <= n; ++i) {
        cNode& node = *std::as_const(Node)(i);
        node.Shape = "Bar";
        g.SetForeColor(node.goForeColor);
        g.SetTextFont(node.TextFont);
        g.SetTextSize(node.TextSize);

        // A value that is not a finite number has no bar.
        const double length = node.XValue * HorizontalAxis->PixelsPerUnit;
        node.Width = IsFinite(length) ? toInt(length) : 0;
        node.Move(GR.Left, BarPosition(BarGraphOffset, GR.Top, i, barGraphGap));

        FillBar(g, node, "down");
        if (node.DrawOutline) OutlineBar(g, node);
        g.SetForeColor(kBlack);

        PrepareText(text, node, g);
        const Integer y = toInt(node.Top + node.Height / 2.0);
        const Int64 barEnd = Int64(node.Left) + node.Width + 5;
        if (ShowNodeLabels || ShowNodeValue) {
            text.Text = ShowNodeLabels ? (ShowNodeValue ? node.Text + " " + Str(node.XValue) : node.Text.Value())
                                       : Str(node.XValue);
            text.Rotation = ShowNodeRotationRadians;
            const Integer shift = toInt(std::cos(Turn(text.Rotation)) * (g.StringWidth(text.Text) / 2.0));
            g.DrawObject(text, SaturateInt(barEnd + shift), y);
        }
        if (ShowColumnTextBelow) {
            text.Text = node.Text;
            text.Rotation = ShowColumnTextRotationRadians;
            const Integer shift = toInt(-(std::cos(Turn(text.Rotation)) * (g.StringWidth(text.Text) / 2.0)));
            g.DrawObject(text, SaturateInt(Int64(GR.Left) + shift - 5), y);
        }
        BackgroundTask();
    }
}
