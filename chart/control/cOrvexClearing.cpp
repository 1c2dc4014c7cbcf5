// Removing data: the whole chart's curves (ClearAllNodes) or the nodes of single
// curves. Axes, title, legend, display settings and zoom undo records stay.
#include "chart/control/InterfaceGuards.h"
#include "chart/control/cOrvex.h"

#include "chart/curves/InterfaceCall.h"
#include "chart/curves/cCurve.h"
#include "chart/text/cAxis.h"
#include "chart/text/cCurveSeparator.h"

using namespace InterfaceGuards;

void cOrvex::ClearAllNodes()
{
    const InterfaceCall call;
    BoundsAndNil([&] {
        // Every curve's nodes are reset and released first, so that a curve the
        // host still holds is left empty. A nil entry has nothing to clear.
        for (Integer i = 1; i <= NumberOfCurves(); ++i) {
            const Ref<cCurve> curve = Curve(i);
            if (curve) curve->ClearAllNodes();
        }
        Curve.Redim(0);
        CurveDrawOrder.Redim(0);
        CurveSeparator.Redim(0);
        // The next layout grows every axis to the new graph's data.
        for (Integer i = 1; i <= NumberOfAxes(); ++i) {
            const Ref<cAxis> axis = Axis(i);
            axis->AutoSizeMax = true;
            axis->AutoSizeMin = true;
        }
    });
}

void cOrvex::DeleteAllNodes()
{
    const InterfaceCall call;
    ClearAllNodes();
}

void cOrvex::ClearAllVisibleNodes()
{
    const InterfaceCall call;
    BoundsAndNil([&] {
        // Every visible curve is cleared as CurveClearAllNodes clears it (a failure
        // shows that operation's text and the next curve follows), but the chart
        // is repainted once, at the end, when at least one curve was cleared, not
        // after each curve: with many curves the repaints, each of every curve,
        // were nearly all the cost. The final picture is the same.
        bool cleared = false;
        for (Integer i = 1; i <= NumberOfCurves(); ++i) {
            const Ref<cCurve> curve = Curve(i);
            if (!curve || !curve->Visible) continue;
            Any(
                [&] {
                    curve->ClearAllNodes();
                    cleared = true;
                },
                kObjectException);
        }
        if (cleared) DrawGraph();
    });
}

void cOrvex::CurveClearAllNodes(Integer curveIndex)
{
    const InterfaceCall call;
    Any(
        [&] {
            if (curveIndex < 1 || curveIndex > NumberOfCurves()) return;
            Curve(curveIndex)->ClearAllNodes();
            DrawGraph();
        },
        kObjectException);
}

void cOrvex::CurveClearAllNodes(const String& name)
{
    const InterfaceCall call;
    Any([&] { CurveClearAllNodes(GetCurveIndexFromCurveName(name)); }, kObjectException);
}
