// Finding curves, nodes and axis facts by name and by number. Names are compared
// without regard to letter case; the first match wins; a miss gives -1, nil,
// False or "" without a message.
#include "chart/control/InterfaceGuards.h"
#include "chart/control/cOrvex.h"

#include "chart/curves/InterfaceCall.h"
#include "chart/curves/cCurve.h"
#include "chart/objects/cNode.h"
#include "chart/text/cAxis.h"
#include "platform/Text.h"

#include <optional>
#include <utility>

using namespace InterfaceGuards;

Integer cOrvex::GetCurveIndexFromCurveName(const String& name)
{
    const InterfaceCall call;
    Integer result = -1;
    BoundsAndNil([&] {
        // The answer found before, while the curves' names stand (CurveNames.h).
        if (const std::optional<Integer> known = curveNames_.Find(Curve, name)) {
            result = *known;
            return;
        }
        for (Integer i = 1; i <= Curve.UBound(); ++i) {
            // (The text as it stands is the usual match, and makes no String.)
            const CompactText& text = Curve(i)->Text;
            if (text.Equals(name) || SameText(text, name)) {
                result = i;
                break;
            }
        }
        curveNames_.Keep(Curve, name, result);
    });
    return result;
}

Ref<cCurve> cOrvex::GetCurve(const String& name)
{
    const InterfaceCall call;
    MemberAnswer<Ref<cCurve>> result;
    BoundsAndNil([&] {
        const Integer i = GetCurveIndexFromCurveName(name);
        if (i != -1) result.value = Curve(i);
    });
    return result.Give();
}

Integer cOrvex::CurveNodeCount(Integer curveIndex)
{
    const InterfaceCall call;
    // A failure (a nil curve entry) leaves the count at 0, as the other counts.
    Integer result = 0;
    BoundsAndNil([&] {
        if (curveIndex < 1 || curveIndex > NumberOfCurves()) {
            result = -1;
            return;
        }
        result = Curve(curveIndex)->NodeCount();
    });
    return result;
}

Integer cOrvex::CurveNodeCount(const String& name)
{
    const InterfaceCall call;
    Integer result = 0;
    BoundsAndNil([&] { result = CurveNodeCount(GetCurveIndexFromCurveName(name)); });
    return result;
}

Ref<cNode> cOrvex::CurveGetLastNode(Integer curveIndex)
{
    const InterfaceCall call;
    MemberAnswer<Ref<cNode>> result;
    BoundsAndNil([&] {
        if (curveIndex < 1 || curveIndex > NumberOfCurves()) return;
        const Ref<cCurve> curve = Curve(curveIndex);
        // With no nodes this is element 0: the template node, or nil.
        result.value = std::as_const(curve->Node)(curve->NodeCount());
    });
    return result.Give();
}

Ref<cNode> cOrvex::CurveGetLastNode(const String& name)
{
    const InterfaceCall call;
    if (name.isEmpty()) return nullptr;
    MemberAnswer<Ref<cNode>> result;
    BoundsAndNil([&] { result.value = CurveGetLastNode(GetCurveIndexFromCurveName(name)); });
    return result.Give();
}

Ref<cNode> cOrvex::GetNode(const String& curveName, Integer nodeIndex)
{
    const InterfaceCall call;
    MemberAnswer<Ref<cNode>> result;
    Any([&] { result.value = GetNode(GetCurveIndexFromCurveName(curveName), nodeIndex); }, kOrvexException);
    return result.Give();
}

Ref<cNode> cOrvex::GetNode(Integer curveIndex, Integer nodeIndex)
{
    const InterfaceCall call;
    MemberAnswer<Ref<cNode>> result;
    Any(
        [&] {
            if (curveIndex < 1 || curveIndex > NumberOfCurves()) return;
            const Ref<cCurve> curve = Curve(curveIndex);
            if (nodeIndex < 0 || nodeIndex > curve->NodeCount()) return;
            result.value = std::as_const(curve->Node)(nodeIndex);
        },
        kOrvexException);
    return result.Give();
}

Boolean cOrvex::AxisIsVisible(const String& name)
{
    const InterfaceCall call;
    Boolean result = false;
    BoundsAndNil([&] {
        const Integer i = GetAxisIndexFromAxisName(name);
        if (i != -1) result = Axis(i)->Visible;
    });
    return result;
}

String cOrvex::AXISGetText(Integer axisIndex)
{
    const InterfaceCall call;
    if (axisIndex < 1 || axisIndex > NumberOfAxes()) return String();
    return Axis(axisIndex)->Text;
}
