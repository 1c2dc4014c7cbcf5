// The "Simple", "Box With Errors" and "Bubbles" demonstrations: six points on
// y = x in the chart's automatic curve, four tall black boxes below zero with
// error bars of fixed length, and ten large circles of random colours at random
// heights.
#include "app/gallery/DemonstrationFrame.h"
#include "app/mainwindow/OrvexWindow.h"

#include "chart/curves/cCurve.h"
#include "chart/objects/cNode.h"
#include "chart/text/cAxis.h"

#include "platform/BackgroundTask.h"
#include "platform/Numeric.h"
#include "platform/Random.h"
#include "platform/Text.h"

namespace {

constexpr Double kTickLabelTilt = -0.39269908169872414;  // minus pi/8

// "X" and "Y" shown, "Y2" and "X2" hidden, in this order.
void ShowBottomAndLeftAxes(cOrvex& chart)
{
    chart.Xaxis->Visible = true;
    chart.Yaxis->Visible = true;
    chart.Y2axis->Visible = false;
    chart.X2Axis->Visible = false;
}


}  // namespace

// The chart makes the curve "Untitled Curve" (&cFF0000) on the first AddNode; each
// point is a copy of the curve's last one (first a black 5 by 5 circle), numbered
// by its place in the curve.
void OrvexWindow::ShowSimpleGraph()
{
    DemonstrationFrame::Run(DemonstrationFrame::kGenericFailure, [&] {
        cOrvex& chart = *OrvexCanvas;
        EmptyDemonstrationLists();
        const Ref<cGraphObject> region = chart.GraphRegion;
        chart.ShowHorizontalGrid = false;
        region->HasGradient = true;
        chart.BackGroundColour = RGB(0xFF, 0xFF, 0xFF);
        region->goForeColor = RGB(0xFF, 0xFF, 0xFF);
        DemonstrationFrame::SetRegionPicture(*region, Ref<Picture>());
        RefillAxisPopup(true);
        chart.ClearAllNodes();

        for (Integer i = 0; i <= 5; ++i) {
            chart.AddNode(Double(i), Double(i));
            BackgroundTask();
        }
        ShowBottomAndLeftAxes(chart);
        chart.Xaxis->MajorTickRotationRadians = kTickLabelTilt;
        chart.ChartResized();
    });
}

// The curve reaches the chart only after its four nodes are made. The X maximum
// is fixed at 5; the minimum still auto-sizes.
void OrvexWindow::ShowBoxWithErrorsGraph()
{
    DemonstrationFrame::Run(DemonstrationFrame::kGenericFailure, [&] {
        cOrvex& chart = *OrvexCanvas;
        EmptyDemonstrationLists();
        const Ref<cGraphObject> region = chart.GraphRegion;
        chart.ShowHorizontalGrid = false;
        region->HasGradient = true;
        DemonstrationFrame::SetRegionPicture(*region, Ref<Picture>());
        RefillAxisPopup(true);
        chart.ClearAllNodes();

        const Ref<cCurve> curve = New<cCurve>(&chart, QStringLiteral("Box With Errors"), RGB(0xFF, 0, 0));
        for (Integer i = 1; i <= 4; ++i) {
            const Ref<cNode> node = New<cNode>(Str(i), Double(i), Double(-i), 5, 16, QStringLiteral("Square"),
                                               Ref<goPolygon>(), RGB(0, 0, 0), Ref<Picture>(), false);
            node->XErrorLowerLimit = 0.0;
            node->XErrorUpperLimit = 0.0;
            node->YErrorLowerLimit = 0.5;
            node->YErrorUpperLimit = Double(node->YErrorLowerLimit);
            node->ShowErrorBars = true;
            node->ErrorBarCapWidth = 5;
            curve->AddNode(node);
            BackgroundTask();
        }
        curve->NodesShowErrorBars = true;
        curve->ShowErrors();
        chart.AddCurve(curve);

        chart.AXISChangeLabelText(QStringLiteral("Y"), QStringLiteral("Y"));
        chart.AXISChangeLabelText(QStringLiteral("X"), QStringLiteral("X"));
        const Ref<cAxis> x = chart.Xaxis;
        x->AutoSizeMax = false;
        x->MinValue = 0;
        x->MaxValue = 5;
        x->MajorTickFormatSpec = QStringLiteral("-#.0");
        ShowBottomAndLeftAxes(chart);
        chart.ChartResized();
    });
}

// Four random numbers per point, in this order: the height, then red, green and
// blue. The plot region is not filled.
void OrvexWindow::ShowBubblesGraph()
{
    DemonstrationFrame::Run("Error. An exception has occurred in ShowBubblesGraph", [&] {
        cOrvex& chart = *OrvexCanvas;
        EmptyDemonstrationLists();
        const Ref<cGraphObject> region = chart.GraphRegion;
        DemonstrationFrame::SetRegionPicture(*region, Ref<Picture>());
        region->HasBackgroundColor = false;
        chart.BackGroundColour = RGB(0xFF, 0xFF, 0xFF);
        chart.ShowHorizontalGrid = false;
        RefillAxisPopup(true);
        chart.ClearAllNodes();

        const Ref<cCurve> curve = New<cCurve>(&chart, QStringLiteral("Bubbles"), RGB(0, 0xFF, 0));
        for (Integer i = 1; i <= 10; ++i) {
            const Double height = Rnd();
            const Double red = Rnd();
            const Double green = Rnd();
            const Double blue = Rnd();
            const Color colour = RGB(toInt(255 * red), toInt(255 * green), toInt(255 * blue));
            curve->AddNode(New<cNode>(Str(i), Double(i), i * height, 25, 25, QStringLiteral("circle"),
                                      Ref<goPolygon>(), colour, Ref<Picture>(), false));
            BackgroundTask();
        }
        chart.AddCurve(curve);

        chart.AXISChangeLabelText(QStringLiteral("Y"), QStringLiteral("Bubbles"));
        chart.AxesAutoSize(true);
        ShowBottomAndLeftAxes(chart);
        chart.CurveSort(1, true);
        chart.ChartResized();
    });
}
