// "Add Pt", "Del Pt" and "qSort": the selected curve's points extended by one
// extrapolated from the last, cut by the last, or put in ascending order of X.
// Each finds the curve afresh by CurvePopupMenu and ends with a new layout; none
// tests the loading guard or changes any control's enabled state.
#include "app/mainwindow/OrvexWindow.h"

#include "chart/control/InterfaceGuards.h"
#include "chart/curves/cCurve.h"
#include "chart/objects/cNode.h"

#include <utility>

namespace {

// The next point is the last one scaled by this, in X and in Y.
constexpr Double kExtrapolation = 1.1;
// Where a curve without points starts again.
constexpr Double kFirstX = 75.0;
constexpr Double kFirstY = 100.0;

}  // namespace

void OrvexWindow::AddPtBtn_Action()
{
    InterfaceGuards::Any(
        [&] {
            const String name = CurvePopupMenu->Text();
            if (name.isEmpty()) return;
            const Integer index = OrvexCanvas->GetCurveIndexFromCurveName(name);
            const Ref<cCurve> curve = OrvexCanvas->Curve(index);
            const Integer count = curve->NodeCount();
            if (count > 0) {
                const Ref<cNode> last = std::as_const(curve->Node)(count);
                OrvexCanvas->AddNode(index, last->XValue * kExtrapolation, last->YValue * kExtrapolation);
            } else {
                OrvexCanvas->AddNode(name, kFirstX, kFirstY);
            }
            CalcStats(index);
            OrvexCanvas->ChartResized();
            PointsOfCurveChanged(index);
        },
        "An exception has occurred");
}

void OrvexWindow::DelPtBtn_Action()
{
    if (CurvePopupMenu->ListIndex() == -1) return;
    const Integer index = OrvexCanvas->GetCurveIndexFromCurveName(CurvePopupMenu->Text());
    const Ref<cCurve> curve = OrvexCanvas->Curve(index);
    if (curve.IsNil()) return;
    // The curve ignores a position outside its points: an empty curve stays as it is.
    curve->DeleteNode(curve->NodeCount());
    CalcStats(index);
    OrvexCanvas->ChartResized();
    PointsOfCurveChanged(index);
}

// The sort repaints by itself; the layout that follows draws a second time.
void OrvexWindow::qSortPushButton_Action()
{
    if (CurvePopupMenu->ListIndex() == -1) return;
    const Integer index = OrvexCanvas->GetCurveIndexFromCurveName(CurvePopupMenu->Text());
    OrvexCanvas->CurveSort(index, true);
    OrvexCanvas->ChartResized();
    // The Data page lists the points in their new order.
    PointsOfCurveChanged(index);
}
