#include "chart/text/cCurveSeparator.h"

#include "chart/control/cOrvex.h"
#include "chart/curves/cCurve.h"
#include "chart/objects/DotLine.h"
#include "chart/objects/cNode.h"
#include "chart/text/cAxis.h"

#include "platform/Graphics.h"
#include "platform/Messages.h"
#include "platform/Numeric.h"

#include <utility>

namespace {

// The curve's data point at index, or nil when the index names no data point:
// index 0 means the curve has none (element 0 is its template node, not a point).
// An index beyond the list raises OutOfBoundsException.
Ref<cNode> DataPointAt(cCurve& curve, Integer index)
{
    if (index == 0) return nullptr;
    return std::as_const(curve.Node)(index);
}

// Midway between two pixel positions, halved as a Double.
Integer Midway(Integer a, Integer b) { return toInt(double(a) + (double(b) - double(a)) / 2.0); }

}  // namespace

void cCurveSeparator::Event_Draw(Graphics& g)
{
    // (The curves' results it reads hold their texts until it has finished.)
    const MessageBatch held;
    if (VerticalAngle == 0) {
        const Ref<cNode> a = DataPointAt(*Curve1, Curve1->MaxXNodePos);
        const Ref<cNode> b = DataPointAt(*Curve2, Curve2->MinXNodePos);
        if (!a || !b) return;
        const cAxis& axis = *Curve1->VerticalAxis;
        Top = axis.Top;
        Height = axis.Height;
        Left = Midway(a->Left, b->Left);
        if (Left < BaseOX->GraphRegion->Left) return;
        Width = 1;
    } else if (VerticalAngle == 90) {
        const Ref<cNode> a = DataPointAt(*Curve1, Curve1->MinYNodePos);
        const Ref<cNode> b = DataPointAt(*Curve2, Curve2->MaxYNodePos);
        if (!a || !b) return;
        const cAxis& axis = *Curve1->HorizontalAxis;
        Left = axis.Left;
        Width = axis.Width;
        Top = Midway(a->Top, b->Top);
        if (Top < BaseOX->GraphRegion->Top) return;
    }

    goForeColor = RGB(0, 0, 0);
    g.SetForeColor(RGB(0, 0, 0));

    if (OutLinePatternString.isEmpty())
        g.FillRect(Left, Top, Width, Height);
    else
        DotLine(g, Left, Top, AddSat(Left, Width), AddSat(Top, Height), OutLinePatternString);

    if (Text.isEmpty()) return;
    const double w = g.StringWidth(Text);
    const Integer y = SubSat(Top, g.TextHeight());
    if (VerticalAngle == 0)
        g.DrawString(Text, toInt((double(Left) + Width / 2.0) - w / 2.0), y);
    else if (VerticalAngle == 90)
        g.DrawString(Text, toInt((double(Left) + Width) - w - 5.0), y);
}

void cCurveSeparator::Destructor()
{
    const OutsideWork work;
    Curve1.Reset();
    Curve2.Reset();
    cGraphObject::Destructor();
}
