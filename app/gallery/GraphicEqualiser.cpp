// The "Graphic Equaliser" demonstration: forty black columns of random height
// (column i lower than i) on a light grey chart without a filled plot region,
// measured against fixed Y and Y2 axes from 0 to 41. No row of the graph-type
// popup offers it; the animation's equaliser branch relies on the curve's name.
#include "app/gallery/DemonstrationFrame.h"
#include "app/mainwindow/OrvexWindow.h"

#include "chart/curves/cCurve.h"
#include "chart/objects/cNode.h"
#include "chart/text/cAxis.h"

#include "platform/BackgroundTask.h"
#include "platform/Random.h"

namespace {

constexpr Integer kColumns = 40;

}  // namespace

void OrvexWindow::ShowGraphicEqualiser()
{
    DemonstrationFrame::Run(DemonstrationFrame::kGenericFailure, [&] {
        cOrvex& chart = *OrvexCanvas;
        EmptyDemonstrationLists();
        // The region is not filled, so its gradient switch shows only in later
        // demonstrations that switch the fill on.
        const Ref<cGraphObject> region = chart.GraphRegion;
        chart.ShowHorizontalGrid = false;
        region->HasGradient = true;
        region->BackGroundPicture = Ref<Picture>();
        region->HasBackgroundColor = false;
        chart.BackGroundColour = RGB(0xDE, 0xDE, 0xDE);
        region->ScaleBackGroundPicture = false;
        RefillAxisPopup(true);
        chart.ClearAllNodes();

        chart.AddCurve(QStringLiteral("Graphic Equaliser"));
        for (Integer i = 1; i <= kColumns; ++i) {
            const Ref<cNode> node = New<cNode>(Double(i), i * Rnd());
            node->goForeColor = RGB(0, 0, 0);
            chart.AddNode(1, node);
            BackgroundTask();
        }
        chart.AXISChangeLabelText(QStringLiteral("Y"), QStringLiteral("Y"));
        chart.AXISChangeLabelText(QStringLiteral("Y2"), QStringLiteral("Y"));
        chart.AXISChangeLabelText(QStringLiteral("X2"), QStringLiteral("X"));
        chart.AXISChangeLabelText(QStringLiteral("X"), QStringLiteral("X"));

        const Ref<cCurve> curve = chart.Curve(chart.NumberOfCurves());
        curve->CurveType = chart.k2DColumn;
        curve->ShowColumnTextBelow = false;
        curve->barGraphGap = -1;

        // Both vertical axes fixed from 0 to one more than the number of columns.
        for (const Ref<cAxis>& axis : {chart.Yaxis, chart.Y2axis}) {
            axis->AutoSizeMax = false;
            axis->AutoSizeMin = false;
        }
        for (const Ref<cAxis>& axis : {chart.Yaxis, chart.Y2axis}) {
            axis->MaxValue = kColumns + 1;
            axis->MinValue = 0;
        }
        chart.Xaxis->Visible = true;
        chart.X2Axis->Visible = false;
        chart.Yaxis->Visible = true;
        chart.Y2axis->Visible = true;
        chart.Xaxis->NumberMajorTicks = 0;
        chart.Xaxis->NumberMinorTicks = 0;
        chart.ChartResized();
    });
}
