// The "Order:" arrows: the selected curve one place later (drawn over its
// neighbour) or earlier (drawn behind it) in the chart's CurveDrawOrder. The
// curve list, the popups and the legend keep their order. The arrows ignore the
// loading guard.
#include "app/mainwindow/OrvexWindow.h"

#include "chart/control/InterfaceGuards.h"

namespace {

// Swaps the curve that `name` selects with its neighbour `step` places on (+1 or
// -1) when that neighbour exists. False when the order and the curve list are
// out of step: then nothing is to be repainted either.
Boolean MoveInDrawOrder(cOrvex& chart, const String& name, Integer step)
{
    Array<Integer>& order = chart.CurveDrawOrder;
    const Integer n = chart.NumberOfCurves();
    if (order.UBound() != n) return false;
    const Integer c = chart.GetCurveIndexFromCurveName(name);
    Integer p = -1;
    for (Integer k = 1; k <= order.UBound(); ++k)
        if (order(k) == c) {
            p = k;
            break;
        }
    const Boolean movable = step > 0 ? (p >= 1 && p < n) : (p > 1 && p <= n);
    if (movable) {
        const Integer t = order(p + step);
        order(p + step) = c;
        order(p) = t;
    }
    return true;
}

}  // namespace

void OrvexWindow::LittleArrowsOrder_Up()
{
    InterfaceGuards::BoundsAndNil([&] {
        if (MoveInDrawOrder(*OrvexCanvas, CurvePopupMenu->Text(), +1)) OrvexCanvas->DrawGraph();
    });
}

void OrvexWindow::LittleArrowsOrder_Down()
{
    InterfaceGuards::BoundsAndNil([&] {
        if (MoveInDrawOrder(*OrvexCanvas, CurvePopupMenu->Text(), -1)) OrvexCanvas->DrawGraph();
    });
}
