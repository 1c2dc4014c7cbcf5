// The "Bar Graph Stacked" demonstration: two red column curves at the same four
// X positions, the first with negative values and month captions below its
// columns, the second drawn over it. No row of the graph-type popup offers it.
#include "app/gallery/DemonstrationFrame.h"
#include "app/mainwindow/OrvexWindow.h"

#include "chart/curves/cCurve.h"
#include "chart/objects/cNode.h"
#include "chart/text/cAxis.h"

namespace {

struct Month {
    const char* text;
    Double x, y;
};

const Month kMonths[] = {{"Jan", 1, -1}, {"Feb", 2, -2}, {"Mar", 3, -3}, {"Apr", 4, -4}};
const Double kSecondValues[] = {3, 5, 2, 9};

}  // namespace

void OrvexWindow::ShowSimpleStackedBarGraph()
{
    DemonstrationFrame::Run(DemonstrationFrame::kGenericFailure, [&] {
        cOrvex& chart = *OrvexCanvas;
        EmptyDemonstrationLists();
        chart.ShowHorizontalGrid = false;
        const Ref<cGraphObject> region = chart.GraphRegion;
        region->HasGradient = true;
        DemonstrationFrame::SetRegionPicture(*region, Ref<Picture>());
        RefillAxisPopup(true);
        chart.ClearAllNodes();

        // The first point makes the chart's red "Untitled Curve".
        for (const Month& m : kMonths) chart.AddNode(m.x, m.y, QString::fromUtf8(m.text));
        chart.AXISChangeLabelText(QStringLiteral("Y"), QStringLiteral("Y"));
        chart.AXISChangeLabelText(QStringLiteral("X"), QStringLiteral("X"));
        const Ref<cCurve> months = chart.Curve(chart.NumberOfCurves());
        months->CurveType = chart.k2DColumn;
        months->ShowColumnTextBelow = true;
        months->barGraphGap = -1;
        chart.Xaxis->NumberMajorTicks = 0;
        chart.Xaxis->NumberMinorTicks = 0;
        chart.Y2axis->Visible = false;

        const Ref<cCurve> second = New<cCurve>(&chart, QStringLiteral("Second Curve"), RGB(255, 0, 0));
        for (Integer i = 0; i < 4; ++i) second->AddNode(New<cNode>(Double(i + 1), kSecondValues[i]));
        second->CurveType = chart.k2DColumn;
        chart.AddCurve(second);
        chart.ChartResized();
    });
}
