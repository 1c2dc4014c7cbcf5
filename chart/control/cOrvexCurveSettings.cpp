// Settings of one curve, or of every node of one curve, addressed by curve index
// or name; curve visibility, comments, sums and sorting. An index outside the
// curves or a name not found does nothing, silently, and does not redraw.
// Changes of node geometry re-lay the chart out (ChartResized); error bars, node
// colours and sorting only repaint (DrawGraph); plain flags leave the redraw to
// the host.
#include "chart/control/InterfaceGuards.h"
#include "chart/control/cOrvex.h"

#include "chart/curves/InterfaceCall.h"
#include "chart/curves/cCurve.h"
#include "chart/objects/cNode.h"
#include "chart/objects/goPolygon.h"

#include <utility>

using namespace InterfaceGuards;

namespace {

// Setters and readers that work on one curve, or on its nodes, by index or by name. Each method
// runs its work as a lambda inside a guard, so a return in the lambda leaves only that step.
// Indexes count from 1: with three curves, 1 to 3 pass this test, while 0 and 4 do not. Names go
// through GetCurveIndexFromCurveName, whose answer for a miss is -1. That value either fails this
// range test or is tested for directly, so a miss never reaches Curve().
bool ValidCurve(Integer index, Integer count) { return index >= 1 && index <= count; }

}  // namespace

void cOrvex::CurveChangeAllNodeSize(Integer curveIndex, Integer width, Integer height)
{
    const InterfaceCall call;
    BoundsAndNil([&] {
        if (!ValidCurve(curveIndex, NumberOfCurves())) return;
        Curve(curveIndex)->ChangeSizeAllNodes(width, height);
        // Must follow the change, so that the layout maps the curves with the new node sizes. It
        // ends in DrawGraph, so no separate repaint is needed, and it raises the host's Resized
        // event although the control may have kept its size. With a region 400 wide before and
        // after, the width ratio is 1 and the captions keep their places.
        ChartResized();
    });
}

void cOrvex::CurveChangeShapeAllNodes(Integer curveIndex, const String& shape, const Ref<goPolygon>& polygon)
{
    const InterfaceCall call;
    Any(
        [&] {
            if (!ValidCurve(curveIndex, NumberOfCurves())) return;
            // Either argument alone is enough: an empty shape with a polygon goes on, and so does
            // a shape name with a nil polygon. Only when both are missing does the call end,
            // before any layout.
            if (shape.isEmpty() && !polygon) return;
            Curve(curveIndex)->ChangeShapeAllNodes(shape, polygon);
            ChartResized();
        },
        kObjectException);
}

void cOrvex::CurveShowErrorBars(Integer curveIndex, Boolean show)
{
    const InterfaceCall call;
    BoundsAndNil([&] {
        if (!ValidCurve(curveIndex, NumberOfCurves())) return;
        const Ref<cCurve> curve = Curve(curveIndex);
        // Stored before ShowErrors, which is called for hiding as well as showing and gets no
        // argument to tell it which.
        curve->NodesShowErrorBars = show;
        curve->ShowErrors();
        DrawGraph();
    });
}

void cOrvex::CurveFillAreaUnderLine(Integer curveIndex, Boolean fill)
{
    const InterfaceCall call;
    BoundsAndNil([&] {
        if (ValidCurve(curveIndex, NumberOfCurves())) Curve(curveIndex)->FillAreaUnderCurve = fill;
    });
}

void cOrvex::CurveFillAreaUnderLine(const String& name, Boolean fill)
{
    const InterfaceCall call;
    // A miss passes -1 on, which the overload by index refuses.
    BoundsAndNil([&] { CurveFillAreaUnderLine(GetCurveIndexFromCurveName(name), fill); });
}

// Visible affects more than drawing: node tips and node double clicks skip a hidden curve too.
void cOrvex::CurveSetVisible(Integer curveIndex, Boolean visible)
{
    const InterfaceCall call;
    BoundsAndNil([&] {
        if (ValidCurve(curveIndex, NumberOfCurves())) Curve(curveIndex)->Visible = visible;
    });
}

void cOrvex::CurveSetVisible(const String& name, Boolean visible)
{
    const InterfaceCall call;
    BoundsAndNil([&] { CurveSetVisible(GetCurveIndexFromCurveName(name), visible); });
}

void cOrvex::CurveShowLineBestFit(Integer curveIndex, Boolean show)
{
    const InterfaceCall call;
    BoundsAndNil([&] {
        if (!ValidCurve(curveIndex, NumberOfCurves())) return;
        const Ref<cCurve> curve = Curve(curveIndex);
        // A hidden curve keeps its old setting, for switching off as well as on. After
        // HideAllCurves, a call with show False changes nothing, so make the curve visible first.
        if (curve->Visible) curve->ShowLineBestFit = show;
    });
}

void cOrvex::CurveShowLineBestFit(const String& name, Boolean show)
{
    const InterfaceCall call;
    BoundsAndNil([&] { CurveShowLineBestFit(GetCurveIndexFromCurveName(name), show); });
}

void cOrvex::CurveChangeTextSizeAllNodes(Integer curveIndex, Integer size)
{
    const InterfaceCall call;
    Any(
        [&] {
            // Zero is accepted; a negative size ends the call before the nodes or the layout are
            // touched.
            if (!ValidCurve(curveIndex, NumberOfCurves()) || size < 0) return;
            Curve(curveIndex)->ChangeTextSizeAllNodes(size);
            ChartResized();
        },
        kObjectException);
}

void cOrvex::CurveChangeTextFontAllNodes(Integer curveIndex, const String& font)
{
    const InterfaceCall call;
    Any(
        [&] {
            if (!ValidCurve(curveIndex, NumberOfCurves()) || font.isEmpty()) return;
            Curve(curveIndex)->ChangeTextFontAllNodes(font);
            ChartResized();
        },
        kObjectException);
}

void cOrvex::CurveChangeAllNodePenSize(Integer curveIndex, Integer penSize)
{
    const InterfaceCall call;
    BoundsAndNil([&] {
        if (!ValidCurve(curveIndex, NumberOfCurves())) return;
        Curve(curveIndex)->ChangeAllNodePenSize(penSize);
        ChartResized();
    });
}

void cOrvex::CurveChangeHasShadowAllNodes(Integer curveIndex, Boolean hasShadow)
{
    const InterfaceCall call;
    Any(
        [&] {
            if (!ValidCurve(curveIndex, NumberOfCurves())) return;
            Curve(curveIndex)->ChangeHasShadowAllNodes(hasShadow);
            ChartResized();
        },
        kObjectException);
}

void cOrvex::CurveColour(const String& name, Color colour)
{
    const InterfaceCall call;
    Any(
        [&] {
            const Integer i = GetCurveIndexFromCurveName(name);
            // Testing for -1 is enough here, because the finder gives either that or an index from
            // 1 to the last curve.
            if (i != -1) Curve(i)->goForeColor = colour;
        },
        kObjectException);
}

void cOrvex::CurveChangeColourAllNodes(const String& name, Color colour)
{
    const InterfaceCall call;
    BoundsAndNil([&] {
        const Integer i = GetCurveIndexFromCurveName(name);
        if (i != -1) Curve(i)->ChangeColourAllNodes(colour);
        DrawGraph();
    });
}

void cOrvex::HideAllCurves()
{
    const InterfaceCall call;
    BoundsAndNil([&] {
        for (Integer i = 1; i <= NumberOfCurves(); ++i) Curve(i)->Visible = false;
    });
}

void cOrvex::HideAllCurvesExcept(const String& name)
{
    const InterfaceCall call;
    BoundsAndNil([&] {
        // Hiding comes first, or the named curve would be hidden again. With curves A, B and C,
        // the name "b" hides all three, then shows curve 2. An unknown name leaves them all
        // hidden.
        HideAllCurves();
        const Integer i = GetCurveIndexFromCurveName(name);
        if (i != -1) Curve(i)->Visible = true;
    });
}

void cOrvex::NodeChangeTitle(const String& title, Integer nodeIndex, Integer curveIndex)
{
    const InterfaceCall call;
    BoundsAndNil([&] {
        if (!ValidCurve(curveIndex, NumberOfCurves())) return;
        const Ref<cCurve> curve = Curve(curveIndex);
        // Both ends are allowed: a curve with 3 nodes takes 0 to 3.
        if (nodeIndex < 0 || nodeIndex > curve->NodeCount()) return;
        // Node 0 is the template node; a curve without one reports the nil node.
        // (Read, not taken for writing: the point reports its title itself.)
        std::as_const(curve->Node)(nodeIndex)->Text = title;
    });
}

void cOrvex::CurveChangeComment(const String& name, const String& comment)
{
    const InterfaceCall call;
    Any(
        [&] {
            const Integer i = GetCurveIndexFromCurveName(name);
            if (i != -1) Curve(i)->Comment = comment;
        },
        kObjectException);
}

void cOrvex::CurveAppendComment(const String& name, const String& text)
{
    const InterfaceCall call;
    BoundsAndNil([&] {
        const Integer i = GetCurveIndexFromCurveName(name);
        // Joined with no separator: "ab" followed by "cd" gives "abcd". A caller who wants a space
        // or a new line puts it in the text.
        if (i != -1) Curve(i)->Comment += text;
    });
}

String cOrvex::CurveGetComment(Integer curveIndex)
{
    const InterfaceCall call;
    MemberAnswer<String> result;
    BoundsAndNil([&] {
        if (ValidCurve(curveIndex, NumberOfCurves())) result.value = Curve(curveIndex)->Comment;
    });
    return result.Give();
}

String cOrvex::CurveGetComment(const String& name)
{
    const InterfaceCall call;
    // An empty name is answered without a search, so a curve with an empty name can be read only
    // by its index.
    if (name.isEmpty()) return String();
    MemberAnswer<String> result;
    BoundsAndNil([&] { result.value = CurveGetComment(GetCurveIndexFromCurveName(name)); });
    return result.Give();
}

void cOrvex::CurveCalcSums(const String& name)
{
    const InterfaceCall call;
    BoundsAndNil([&] {
        const Integer i = GetCurveIndexFromCurveName(name);
        if (i != -1) Curve(i)->CalcSums();
    });
}

void cOrvex::CurveSort(Integer curveIndex, Boolean /*flag: the order is always ascending*/)
{
    const InterfaceCall call;
    Any(
        [&] {
            if (!ValidCurve(curveIndex, NumberOfCurves())) return;
            const Ref<cCurve> curve = Curve(curveIndex);
            // A nil entry within the range ends quietly here, before its idx is read.
            if (!curve) return;
            // The sort exchanges nodes only; the curve keeps its index in the chart.
            const Integer keptIdx = curve->idx;
            curve->Sort();
            // Put back before the repaint: a curve whose idx was 3 is drawn with idx 3, whatever
            // the sort left there.
            curve->idx = keptIdx;
            DrawGraph();
        },
        kOrvexException);
}

void cOrvex::CurveSort(const String& name, Boolean flag)
{
    const InterfaceCall call;
    // The flag is only handed on; the overload by index ignores it, so True and False sort alike.
    Any([&] { CurveSort(GetCurveIndexFromCurveName(name), flag); }, kOrvexException);
}
