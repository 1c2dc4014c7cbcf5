// The timer-driven animation. While "Animate Curve" is ticked every tick moves
// the data of the demonstration on show, lays the chart out again and has the
// Data page's list follow the moved curve; for a
// demonstration without animation it switches the timer off and unticks the box.
// The timer never runs a tick inside another one, so a message box shown during
// a tick (whose loop lets the timer fire) cannot re-enter this handler.
#include "app/gallery/ComplexSignal.h"
#include "app/mainwindow/OrvexWindow.h"

#include "chart/curves/cCurve.h"
#include "chart/objects/cNode.h"

#include "platform/BackgroundTask.h"
#include "platform/Numeric.h"
#include "platform/Random.h"
#include "platform/Text.h"

#include <cmath>
#include <utility>

namespace {

// Points of the signal run 1 to 201, then 2 to 201 over and over.
constexpr Integer kLastSignalPoint = 200;
// Nodes that the radar and Pumpin' motions move.
constexpr Integer kRadarNodes = 3;
constexpr Integer kPumpinBars = 4;

Boolean Is(const String& shown, const char* text) { return SameText(shown, QLatin1String(text)); }

// The centre moves first and is tested afterwards, against the plot region's
// Left and Width (not its right edge), so it passes a bound by one pixel.
void Bounce(Integer& centre, Integer& step, Integer low, Integer high)
{
    centre = AddSat(centre, step);
    if (centre > high || centre < low) step = SubSat(0, step);
}

}  // namespace

void OrvexWindow::WaveTimer_Action()
{
    if (!AnimateWaveCheckBox->Value()) return;
    const String shown = GraphTypePopupMenu->Text();
    const Boolean hasCurves = OrvexCanvas->NumberOfCurves() > 0;
    if (Is(shown, "Complex")) AnimateComplex();
    else if (Is(shown, "Radar Graph")) AnimateRadar();
    else if (Is(shown, "Pumpin'") && hasCurves) AnimatePumpin();
    else if (Is(shown, "Graphic Equaliser") && hasCurves) AnimateGraphicEqualiser();
    else StopAnimation();
}

void OrvexWindow::StopAnimation()
{
    WaveTimer->SetMode(0);
    AnimateWaveCheckBox->SetValue(false);
}

// The signal gains its next point and loses its first; every pie centre drifts
// and bounces between bounds taken from the plot region.
void OrvexWindow::AnimateComplex()
{
    cOrvex& chart = *OrvexCanvas;
    const Integer index = chart.GetCurveIndexFromCurveName(QStringLiteral("Decaying Signal"));
    if (index > 0) {
        LastComplexNodeNumber = AddSat(LastComplexNodeNumber, 1);
        const Integer n = LastComplexNodeNumber;
        chart.AddNode(index, ComplexSignal::Point(n, Str(n)));
        chart.Curve(index)->DeleteNode(1);
        chart.ChartResized();
        PointsOfCurveChanged(index);
        if (LastComplexNodeNumber > kLastSignalPoint) LastComplexNodeNumber = 1;
    }
    const Ref<cGraphObject> region = chart.GraphRegion;
    for (Integer i = 1; i <= chart.NumberOfCurves(); ++i) {
        const Ref<cCurve> curve = chart.Curve(i);
        if (curve->CurveType == chart.k2DPie) {
            Integer x = curve->PieCentreX, y = curve->PieCentreY;
            Bounce(x, dirHoriz, region->Left, region->Width);
            curve->PieCentreX = x;
            Bounce(y, dirVertical, region->Top, region->Height);
            curve->PieCentreY = y;
        }
        BackgroundTask();
    }
    chart.ChartResized();
}

// The first curve's first three nodes move together; the turn is decided on the
// extremes of the previous layout. A curve left with fewer nodes (the Curve page
// can delete them while the animation runs) ends the animation.
void OrvexWindow::AnimateRadar()
{
    cOrvex& chart = *OrvexCanvas;
    if (chart.NumberOfCurves() < 1) return;
    const Ref<cCurve> curve = chart.Curve(1);
    if (curve->NodeCount() < kRadarNodes) {
        StopAnimation();
        return;
    }
    if (curve->MaxXValue > 50.0) MoveDirection = -MoveDirection;
    else if (curve->MaxXValue < 2.0) MoveDirection = 1.0;
    for (Integer k = 1; k <= kRadarNodes; ++k) {
        const Ref<cNode> node = std::as_const(curve->Node)(k);
        node->XValue = std::abs(node->XValue + MoveDirection);
        node->YValue = Double(node->XValue);
    }
    chart.ChartResized();
    PointsOfCurveChanged(1);
}

// Bars 1 and 3 grow while bars 2 and 4 shrink, and the other way round after a
// turn; the turn is decided on the current values. Fewer than four bars end the
// animation.
void OrvexWindow::AnimatePumpin()
{
    cOrvex& chart = *OrvexCanvas;
    const Ref<cCurve> curve = chart.Curve(1);
    if (curve->NodeCount() < kPumpinBars) {
        StopAnimation();
        return;
    }
    curve->CalcMaxMinValues();
    if (curve->MaxXValue > 70.0) MoveDirection = -MoveDirection;
    else if (curve->MaxXValue < 15.0) MoveDirection = 1.0;
    for (Integer k = 1; k <= kPumpinBars; ++k) {
        const Ref<cNode> node = std::as_const(curve->Node)(k);
        const Double step = k % 2 == 1 ? MoveDirection : -MoveDirection;
        node->XValue = std::abs(node->XValue + step);
        node->YValue = Double(node->XValue);
    }
    chart.ChartResized();
    PointsOfCurveChanged(1);
}

// Every column takes a random height up to the tallest of the previous layout.
void OrvexWindow::AnimateGraphicEqualiser()
{
    cOrvex& chart = *OrvexCanvas;
    const Ref<cCurve> curve = chart.GetCurve(QStringLiteral("Graphic Equaliser"));
    if (curve.IsNil()) {
        WaveTimer->SetMode(0);
        return;
    }
    for (Integer i = 1; i <= curve->NodeCount(); ++i) {
        std::as_const(curve->Node)(i)->YValue = curve->MaxYValue * Rnd();
        BackgroundTask();
    }
    chart.ChartResized();
    PointsOfCurveChanged(chart.GetCurveIndexFromCurveName(QStringLiteral("Graphic Equaliser")));
}
