// How an axis draws itself: the line or picture, the hairline, the title, then
// for each major tick its mark, its label and its grid line.
//
// Tick marks and grid lines are counted from the minimum end of the axis (the
// bottom of a "left"/"right" axis, the left end of a "below"/"above" one), tick
// labels from the maximum end; as the ticks are evenly spaced both walks meet the
// same positions, label i standing beside mark (tick count - i).
#include "chart/text/cAxis.h"

#include "chart/control/cOrvex.h"
#include "chart/objects/DotLine.h"
#include "chart/text/cText.h"

#include "platform/BackgroundTask.h"
#include "platform/Format.h"
#include "platform/Graphics.h"
#include "platform/Messages.h"
#include "platform/Numeric.h"
#include "platform/StringShape.h"
#include "platform/SystemColors.h"
#include "platform/Text.h"

#include <QHashFunctions>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>

namespace {

enum class Placement { Left, Right, Below, Above, Unknown };

Placement PlacementOf(const String& keyword)
{
    if (SameText(keyword, "left")) return Placement::Left;
    if (SameText(keyword, "right")) return Placement::Right;
    if (SameText(keyword, "below")) return Placement::Below;
    if (SameText(keyword, "above")) return Placement::Above;
    return Placement::Unknown;
}

// Integer sums of pixel coordinates, saturated instead of wrapping.
Integer Sum(Int64 a, Int64 b, Int64 c = 0) { return SaturateInt(a + b + c); }

// The hairline across the plot region at HairLineValue, strictly inside both the
// range and the region. A scale that makes the position infinite or not a number
// (an empty range) draws nothing.
void DrawHairLine(const cAxis& axis, Graphics& g)
{
    g.SetForeColor(DarkBevelColor());
    if (!(axis.MinValue < axis.HairLineValue && axis.HairLineValue < axis.MaxValue)) return;
    const cGraphObject& gr = *axis.BaseOX->GraphRegion;
    if (axis.vertical) {
        const double y = double(gr.Top) + ScaledDifference(axis.MaxValue, axis.HairLineValue, axis.PixelsPerUnit);
        if (!IsFinite(y)) return;
        const Integer yi = toInt(y);
        if (gr.Top < yi && Int64(yi) < Int64(gr.Top) + gr.Height) g.DrawLine(gr.Left, yi, Sum(gr.Left, gr.Width), yi);
    } else {
        const double x = double(gr.Left) - ScaledDifference(axis.MinValue, axis.HairLineValue, axis.PixelsPerUnit);
        if (!IsFinite(x)) return;
        const Integer xi = toInt(x);
        if (gr.Left < xi && Int64(xi) < Int64(gr.Left) + gr.Width) g.DrawLine(xi, gr.Top, xi, Sum(gr.Top, gr.Height));
    }
}

// The shift of a turned label's anchor: half its width times the sine of the
// turn, towards the axis for "left"/"right" labels, away from it for
// "below"/"above" ones when positive. No turn (or a turn that is not a number)
// gives 0.
Integer LabelOffset(double rotation, double labelWidth)
{
    double offset = 0.0;
    if (rotation > 0)
        offset = std::sin(rotation) * (labelWidth / 2.0);
    else if (rotation < 0)
        offset = -(std::sin(rotation) * (labelWidth / 2.0));
    return IsFinite(offset) ? toInt(offset) : 0;
}

// The value of tick label i (counted from the maximum end) on an axis from `max`
// down to `min` in `count` steps of `step`: max − step · i. Finite ends so far
// apart that this overflows (the step times i, or even the step itself, beyond
// the largest Double: 1e308 down to −1e308) give it worked out in halves, which
// stay finite; wherever the plain value is finite it is the one used.
double TickValue(double max, double min, double step, Integer count, Integer i)
{
    const double value = max - step * i;
    if (IsFinite(value) || !IsFinite(max) || !IsFinite(min)) return value;
    const double halfStep = (max * 0.5 - min * 0.5) / count;
    return ClampToFinite((max * 0.5 - halfStep * i) * 2.0);
}

// The ticks i in [first, last] (empty when first > last).
struct TickRange {
    Int64 first = 1;
    Int64 last = 0;
};

// The ticks 0 … count whose position origin + step · i lies within [lo, hi], with
// one tick of slack at each end for the rounding of positions.
TickRange TicksWithin(double origin, double step, double lo, double hi, Integer count)
{
    if (step == 0.0) return (lo <= origin && origin <= hi) ? TickRange{0, count} : TickRange{};
    double a = (lo - origin) / step;
    double b = (hi - origin) / step;
    if (a > b) std::swap(a, b);
    a = std::max(std::floor(a) - 1.0, 0.0);
    b = std::min(std::ceil(b) + 1.0, double(count));
    if (!(a <= b)) return {};
    return {toInt(a), toInt(b)};
}

}  // namespace

void cAxis::Event_Draw(Graphics& g)
{
    // (The title's drawing and the curves' results it reads hold their texts
    // until the whole axis is drawn.)
    const MessageBatch held;
    if (!Visible || BaseOX.IsNil()) return;
    // The labels of the drawing before this one's are held on (cAxis.h).
    tickTexts_.NewRound();

    // Made once per drawing and reused for every date label.
    Ref<Date> tickDate;
    if (!MajorTickDateFormatSpec.isEmpty()) tickDate = New<Date>();

    g.SetForeColor(AxisColour);
    if (AXISPict.IsNil()) {
        if (vertical)
            g.DrawLine(Left, Top, Left, Sum(Top, Height));
        else
            g.DrawLine(Left, Top, Sum(Left, Width), Top);
    } else {
        g.DrawPicture(AXISPict, Left, Top);
    }

    if (ShowHairLine) DrawHairLine(*this, g);

    if (AXISLabelText.IsNil()) return;
    const Ref<cText> title = AXISLabelText;
    // The title's font stays on g: the tick labels are measured in it.
    g.SetTextFont(title->TextFont);
    g.SetTextSize(title->TextSize);
    g.SetForeColor(title->TextColour);
    title->goDraw(g);

    StringShape shape;
    shape.TextFont = title->TextFont;
    shape.TextSize = double(title->TextSize);
    shape.FillColor = title->TextColour;
    shape.BorderColor = title->TextColour;
    shape.Rotation = MajorTickRotationRadians;

    if (NumberMajorTicks < 1) return;

    const Ref<Array<String>> strings = MajorTickStrings;
    const Integer stringBound = strings.IsNil() ? -1 : strings->UBound();
    Integer tickCount = stringBound >= 1 ? stringBound : NumberMajorTicks;

    const Placement placement = PlacementOf(AXISTextPlacement);
    if (placement == Placement::Unknown) {
        // Reported once per bad keyword, not at every redraw of the chart.
        if (!placementReported_ || !SameText(reportedPlacement_, AXISTextPlacement)) {
            placementReported_ = true;
            reportedPlacement_ = AXISTextPlacement;
            MsgBox("Unknown AXIS TextPlacement style");
        }
        return;
    }
    placementReported_ = false;

    const bool alongHeight = placement == Placement::Left || placement == Placement::Right;
    const Integer length = alongHeight ? Height : Width;
    // At most one tick per pixel of the axis, however large the count asked for.
    const Int64 maxTicks = std::max<Int64>(1, std::llabs(Int64(length)));
    tickCount = Integer(std::min<Int64>(tickCount, maxTicks));

    const double spacing = double(length) / double(tickCount);
    // Numeric labels appear only when the count is NumberMajorTicks (or fewer
    // when capped above), so this is the value between neighbouring labels.
    const double valueStep = DividedDifference(MaxValue, MinValue, double(tickCount));
    const double rotation = MajorTickRotationRadians;
    const bool turned = rotation > 0 || rotation < 0;

    const bool gridWanted = (placement == Placement::Left && BaseOX->ShowHorizontalGrid) ||
                            ((placement == Placement::Below || placement == Placement::Above) &&
                             BaseOX->ShowVerticalGrid);
    Ref<cGraphObject> gr;  // the plot region, read when the first grid line is due

    const double bottom = double(Top) + double(Height);
    const double rightEnd = double(Left) + double(Width);

    // Tick i puts its mark (and grid line) at one end's offset and its label at the
    // other's. An axis far longer than the surface (a plot region pushed out by
    // huge insets) would otherwise draw millions of ticks that no pixel shows, so
    // only the ticks whose mark or label lies within one surface length of the
    // surface along the axis are drawn; the time is bounded by the surface's size.
    const double extent = double(alongHeight ? g.Height() : g.Width());
    const double margin = std::max(extent, 256.0);
    const double lo = -margin;
    const double hi = extent + margin;
    TickRange marks = alongHeight ? TicksWithin(bottom, -spacing, lo, hi, tickCount)
                                  : TicksWithin(double(Left), spacing, lo, hi, tickCount);
    TickRange labels = alongHeight ? TicksWithin(double(Top), spacing, lo, hi, tickCount)
                                   : TicksWithin(rightEnd, -spacing, lo, hi, tickCount);
    if (labels.first < marks.first) std::swap(marks, labels);
    // The second range without the ticks the first one already drew, so that the
    // ticks are still drawn in their order.
    labels.first = std::max(labels.first, marks.last + 1);

    const auto drawTick = [&](Integer i) {
        const Integer yi = toInt(bottom - spacing * i);
        const Integer xi = toInt(double(Left) + spacing * i);

        if (ShowTicks) {
            g.SetForeColor(AxisColour);
            switch (placement) {
            case Placement::Left: g.DrawLine(Sum(Left, Width, -4), yi, Sum(Left, Width, -1), yi); break;
            case Placement::Right: g.DrawLine(Left, yi, Sum(Left, 4), yi); break;
            case Placement::Below: g.DrawLine(xi, Top, xi, Sum(Top, 4)); break;
            case Placement::Above: {
                const Integer xa = toInt(double(Left) + spacing * i - 1.0);
                g.DrawLine(xa, Top, xa, Sum(Top, -4));
                break;
            }
            case Placement::Unknown: break;
            }

            shape.FillColor = title->TextColour;
            shape.BorderColor = title->TextColour;
            if (i <= stringBound) {
                shape.Text = (*strings)(i);
            } else {
                const double value = TickValue(MaxValue, MinValue, valueStep, tickCount, i);
                if (tickDate.IsNil()) {
                    shape.Text = TickText(value);
                } else {
                    tickDate->SetTotalSeconds(value);
                    shape.Text = ReturnFormatDate(tickDate, MajorTickDateFormatSpec);
                }
            }

            const double labelWidth = (turned || alongHeight) ? g.StringWidth(shape.Text) : 0.0;
            const Integer offset = turned ? LabelOffset(rotation, labelWidth) : 0;
            Integer x = 0;
            Integer y = 0;
            switch (placement) {
            case Placement::Left:
                x = toInt((double(Left) - labelWidth) + offset);
                y = toInt(double(Top) + spacing * i + 4.0);
                break;
            case Placement::Right:
                x = toInt((rightEnd + labelWidth) - offset);
                y = toInt(double(Top) + spacing * i + 2.0);
                break;
            case Placement::Below:
                x = toInt(rightEnd - spacing * i);
                y = Sum(Top, title->TextSize, Int64(6) + offset);
                break;
            case Placement::Above:
                x = toInt(rightEnd - spacing * i);
                y = Sum(Top, -Int64(title->TextSize), -Int64(offset));
                break;
            case Placement::Unknown: break;
            }
            g.DrawObject(shape, x, y);
        }

        if (gridWanted) {
            if (gr.IsNil()) gr = BaseOX->GraphRegion;
            g.SetForeColor(AxisColour);
            if (placement == Placement::Left)
                DotLine(g, gr->Left, yi, Sum(gr->Left, gr->Width, -1), yi, "1100");
            else
                DotLine(g, xi, gr->Top, xi, Sum(gr->Top, gr->Height, -1), "1100");
        }

        BackgroundTask();
    };
    for (const TickRange& range : {marks, labels})
        for (Int64 i = range.first; i <= range.last; ++i) drawTick(Integer(i));
}

String cAxis::TickText(double value)
{
    const String& pattern = MajorTickFormatSpec;
    return tickTexts_.HeldOrMade({pattern, std::bit_cast<std::uint64_t>(value)},
                                 [&] { return Format(value, pattern); });
}

std::size_t cAxis::TickTextKeyHash::operator()(const TickTextKey& k) const noexcept
{
    return qHashMulti(0, k.pattern, k.bits);
}
