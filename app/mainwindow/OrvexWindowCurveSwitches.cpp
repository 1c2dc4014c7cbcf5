// The selected curve's colours and display switches: the node and curve colour
// swatches and the "Visible", "Fill Area Under Curve" and "Show Line Best Fit
// Trend" boxes. Each finds the curve afresh by CurvePopupMenu's text and acts
// through the chart's by-name operations.
//
// The loading guard: the curve swatch does nothing while it is set; the node
// swatch ignores it; the three boxes store their value whatever it holds (the
// loader's ticks write the curve's own values back) and only skip the redraw.
#include "app/mainwindow/OrvexWindow.h"

#include "chart/control/InterfaceGuards.h"

namespace {

// The three boxes' one behaviour: the value is stored under the popup's name
// (when it has one) by `store`; then, unless the inspector is loading, a new
// layout (`layout`) or a repaint.
template <class Store>
void SwitchCurve(cOrvex& chart, const String& name, Store store, Boolean layout)
{
    if (!name.isEmpty()) store(name);
    if (chart.IgnoreChange) return;
    if (layout)
        chart.ChartResized();
    else
        chart.DrawGraph();
}

}  // namespace

void OrvexWindow::NodeColourCanvas_changed(Color colour)
{
    InterfaceGuards::BoundsAndNil([&] {
        const String name = CurvePopupMenu->Text();
        if (OrvexCanvas->GetCurveIndexFromCurveName(name) == -1) return;
        // The operation redraws once itself; the second redraw is the handler's own.
        OrvexCanvas->CurveChangeColourAllNodes(name, colour);
        OrvexCanvas->DrawGraph();
    });
}

void OrvexWindow::CurveColourCanvas_changed(Color colour)
{
    InterfaceGuards::BoundsAndNil([&] {
        if (OrvexCanvas->IgnoreChange) return;
        const String name = CurvePopupMenu->Text();
        if (OrvexCanvas->GetCurveIndexFromCurveName(name) == -1) return;
        OrvexCanvas->CurveColour(name, colour);
        OrvexCanvas->DrawGraph();
    });
}

// Hiding or showing a curve changes what the axes size themselves to: a new layout.
void OrvexWindow::VisibleCheckBox_Action()
{
    const Boolean value = VisibleCheckBox->Value();
    SwitchCurve(*OrvexCanvas, CurvePopupMenu->Text(), [&](const String& name) { OrvexCanvas->CurveSetVisible(name, value); },
                true);
}

void OrvexWindow::FillCheckBox_Action()
{
    const Boolean value = FillCheckBox->Value();
    SwitchCurve(*OrvexCanvas, CurvePopupMenu->Text(),
                [&](const String& name) { OrvexCanvas->CurveFillAreaUnderLine(name, value); }, false);
}

// The chart keeps the flag of a hidden curve as it was.
void OrvexWindow::LineBestFitCheckBox_Action()
{
    const Boolean value = LineBestFitCheckBox->Value();
    SwitchCurve(*OrvexCanvas, CurvePopupMenu->Text(),
                [&](const String& name) { OrvexCanvas->CurveShowLineBestFit(name, value); }, false);
}
