// The reversal graphs: a series observed in phases, each phase a curve of its
// own, with a vertical separator at each change of phase. "AB Reversal Graph"
// has a baseline and an intervention and a hidden third curve "Overall" holding
// copies of both; "ABA Reversal Graph" has a baseline and two interventions.
#include "app/gallery/DemonstrationFrame.h"
#include "app/mainwindow/OrvexWindow.h"

#include "chart/curves/cCurve.h"
#include "chart/objects/cNode.h"
#include "chart/text/cAxis.h"
#include "chart/text/cCurveSeparator.h"

#include "platform/BackgroundTask.h"

#include <vector>
#include <utility>

namespace {

struct Point {
    Double x, y;
};
const std::vector<Point> kBaseLine = {{89, 100}, {90, 98}, {91, 102}, {92, 99}};
const std::vector<Point> kIntervention = {{95, 96}, {96, 95},  {97, 94.5}, {98, 96},
                                                    {99, 93}, {100, 92}, {101, 89},  {102, 84}};
const std::vector<Point> kIntervention2 = {{105, 74.5}, {106, 76}, {107, 72},
                                                     {108, 75},   {109, 76}, {110, 75}};

// A curve of new black 2 by 2 circles at the given points, in its colour, its
// best-fit line in that colour too; not yet in the chart.
Ref<cCurve> PhaseCurve(cOrvex& chart, const char* name, const std::vector<Point>& points, Color colour)
{
    const Ref<cCurve> curve = New<cCurve>(&chart, QString::fromUtf8(name));
    for (const Point& p : points) {
        curve->AddNode(New<cNode>(p.x, p.y));
        BackgroundTask();
    }
    curve->goForeColor = colour;
    curve->LinearRegressionLineColour = Color(curve->goForeColor);
    return curve;
}

// Appends the curve at the given position of the chart's list, sorts it, turns
// its best-fit line off and, when asked, sizes its nodes (a layout and redraw).
void AddPhase(cOrvex& chart, const Ref<cCurve>& curve, Integer index, Integer nodeSize)
{
    chart.AddCurve(curve);
    chart.CurveSort(index, true);
    chart.CurveShowLineBestFit(index, false);
    if (nodeSize > 0) chart.CurveChangeAllNodeSize(index, nodeSize, nodeSize);
}

// White, without grid, gradient or picture.
void StyleWhite(cOrvex& chart)
{
    chart.ShowHorizontalGrid = false;
    const Ref<cGraphObject> region = chart.GraphRegion;
    region->HasGradient = false;
    chart.BackGroundColour = RGB(0xFF, 0xFF, 0xFF);
    region->goForeColor = RGB(0xFF, 0xFF, 0xFF);
    DemonstrationFrame::SetRegionPicture(*region, Ref<Picture>());
}

// Set after the last curve was made (making a curve resets "X" and "Y" to 0);
// both ends stay auto-sized, so data beyond them moves them.
void ShowRanges(cOrvex& chart, Double yMin, Double yMax)
{
    chart.Y2axis->Visible = false;
    chart.X2Axis->Visible = false;
    const Ref<cAxis> x = chart.Xaxis;
    x->Visible = true;
    x->AutoSizeMax = true;
    x->AutoSizeMin = true;
    x->MaxValue = 105;
    x->MinValue = 85;
    const Ref<cAxis> y = chart.Yaxis;
    y->Visible = true;
    y->AutoSizeMax = true;
    y->AutoSizeMin = true;
    y->MaxValue = yMax;
    y->MinValue = yMin;
}

}  // namespace

void OrvexWindow::ShowABGraph()
{
    DemonstrationFrame::Run(DemonstrationFrame::kGenericFailure, [&] {
        cOrvex& chart = *OrvexCanvas;
        EmptyDemonstrationLists();
        StyleWhite(chart);
        RefillAxisPopup(true);
        chart.ClearAllNodes();

        // The baseline's markers are 18 by 18 rings, pen 6, in the curve's colour.
        const Ref<cCurve> c1 = PhaseCurve(chart, "BaseLine", kBaseLine, RGB(0x8C, 0x46, 0x4A));
        c1->JoinLineWidth = 4;
        c1->ShowCurveLabel = true;
        c1->ChangeAllNodePenSize(6);
        c1->ChangeShapeAllNodes(QStringLiteral("ring"), Ref<goPolygon>());
        c1->ChangeColourAllNodes(c1->goForeColor);
        c1->ChangeHasShadowAllNodes(true);
        AddPhase(chart, c1, 1, 18);

        const Ref<cCurve> c2 = PhaseCurve(chart, "Intervention", kIntervention, RGB(0, 0, 0xFF));
        c2->ShowCurveLabel = true;
        AddPhase(chart, c2, 2, 10);

        chart.AddCurveSeparator(c1, c2);

        // Hidden copies of both phases' points, taken after the sorts.
        const Ref<cCurve> c3 = New<cCurve>(&chart, QStringLiteral("Overall"));
        c3->Join = false;
        for (const Ref<cCurve>& phase : {c1, c2}) {
            for (Integer i = 1; i <= phase->NodeCount(); ++i) {
                c3->AddNode(New<cNode>(Double(std::as_const(phase->Node)(i)->XValue), Double(std::as_const(phase->Node)(i)->YValue)));
                std::as_const(c3->Node)(c3->NodeCount())->Visible = false;
                BackgroundTask();
            }
        }
        c3->goForeColor = RGB(0, 0, 0);
        c3->LinearRegressionLineColour = Color(c3->goForeColor);
        AddPhase(chart, c3, 3, 0);

        ShowRanges(chart, 80, 110);
        chart.ChartResized();
    });
}

void OrvexWindow::ShowABAGraph()
{
    DemonstrationFrame::Run(DemonstrationFrame::kGenericFailure, [&] {
        cOrvex& chart = *OrvexCanvas;
        EmptyDemonstrationLists();
        StyleWhite(chart);
        RefillAxisPopup(true);
        chart.ClearAllNodes();

        const Ref<cCurve> c1 = PhaseCurve(chart, "BaseLine", kBaseLine, RGB(0xFF, 0, 0));
        c1->ShowCurveLabel = true;
        AddPhase(chart, c1, 1, 10);

        const Ref<cCurve> c2 = PhaseCurve(chart, "Intervention", kIntervention, RGB(0, 0, 0xFF));
        c2->ShowCurveLabel = true;
        AddPhase(chart, c2, 2, 10);

        const Ref<cCurveSeparator> s1 = chart.AddCurveSeparator(c1, c2);
        s1->Text = QStringLiteral("Addition of Xanax");
        s1->VerticalAngle = 0;

        const Ref<cCurve> c3 = PhaseCurve(chart, "Intervention 2", kIntervention2, RGB(0, 0xFF, 0xFF));
        c3->ShowCurveLabel = true;
        AddPhase(chart, c3, 3, 10);

        const Ref<cCurveSeparator> s2 = chart.AddCurveSeparator(c2, c3);
        s2->Text = QStringLiteral("Addition of Lithium");

        ShowRanges(chart, 60, 120);
        chart.ChartResized();
    });
}
