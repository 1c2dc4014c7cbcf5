// The two horizontal bar demonstrations. "Horizontal bar Graph": four green
// gradient bars of fruit, each named and valued at its end and named again left
// of the plot region, over a red plot-region gradient. "Pumpin'": four bars in
// their own colours over a yellow plot-region gradient, named left of the plot
// region only; it starts the timer at 20 ms so that the animation pumps the bars
// while "Animate Curve" is ticked. The plot-region gradients show only while the
// region's fill switch is on from an earlier demonstration.
#include "app/gallery/DemonstrationFrame.h"
#include "app/mainwindow/OrvexWindow.h"

#include "chart/curves/cCurve.h"
#include "chart/objects/cNode.h"
#include "chart/text/cAxis.h"

namespace {

struct Bar {
    const char* text;
    Double x, y;
    Color colour;
};

// The styling both demonstrations share: no horizontal grid, a plot-region
// gradient in the given colour, no background picture.
void StyleRegion(cOrvex& chart, Color gradient)
{
    chart.ShowHorizontalGrid = false;
    const Ref<cGraphObject> region = chart.GraphRegion;
    region->HasGradient = true;
    region->goForeColor = gradient;
    DemonstrationFrame::SetRegionPicture(*region, Ref<Picture>());
}

// Only the X axis is shown among the four, with five major and no minor ticks;
// the Y axis has no ticks.
void ShowXAxisOnly(cOrvex& chart, Boolean showY, const char* xLabel)
{
    chart.Yaxis->Visible = showY;
    chart.Y2axis->Visible = false;
    chart.Yaxis->NumberMajorTicks = 0;
    chart.Yaxis->NumberMinorTicks = 0;
    chart.Xaxis->Visible = true;
    chart.AXISChangeLabelText(QStringLiteral("X"), QString::fromUtf8(xLabel));
    chart.X2Axis->Visible = false;
    chart.Xaxis->NumberMajorTicks = 5;
    chart.Xaxis->NumberMinorTicks = 0;
}

// The bars of curve 1 get their final size 20 by 20; the chart is laid out and
// drawn once here while the curve is still Cartesian.
void SizeBars(cOrvex& chart) { chart.CurveChangeAllNodeSize(1, 20, 20); }

}  // namespace

void OrvexWindow::ShowSimpleBarGraphHorizontal()
{
    DemonstrationFrame::Run(DemonstrationFrame::kGenericFailure, [&] {
        cOrvex& chart = *OrvexCanvas;
        EmptyDemonstrationLists();
        StyleRegion(chart, RGB(255, 0, 0));
        RefillAxisPopup(true);
        chart.ClearAllNodes();

        // Each bar is a copy of the one before it in green; the first makes the
        // chart's "Untitled Curve".
        const Color green = RGB(0, 255, 0);
        const Bar bars[] = {
            {"Apples", 10, 1, green}, {"Pears", 20, 2, green}, {"Oranges", 30, 3, green}, {"Grapes", 40, 4, green}};
        for (const Bar& bar : bars) {
            chart.AddColouredNode(bar.x, bar.y, bar.colour, QString::fromUtf8(bar.text));
            chart.CurveGetLastNode(1)->HasGradient = true;
        }
        SizeBars(chart);

        const Ref<cCurve> curve = chart.Curve(chart.NumberOfCurves());
        curve->CurveType = chart.k2DColumnHorizontal;
        curve->ShowNodeLabels = true;
        curve->ShowNodeValue = true;
        curve->ShowColumnTextBelow = true;
        curve->barGraphGap = -1;  // worked out again from the plot region's height
        curve->ShowColumnTextRotationRadians = 0.0;
        curve->ShowNodeRotationRadians = 0.0;

        ShowXAxisOnly(chart, false, "Fruit");
        chart.ChartResized();
    });
}

void OrvexWindow::ShowPumpin()
{
    DemonstrationFrame::Run(DemonstrationFrame::kGenericFailure, [&] {
        cOrvex& chart = *OrvexCanvas;
        EmptyDemonstrationLists();
        StyleRegion(chart, RGB(255, 255, 0));
        RefillAxisPopup(true);
        chart.ClearAllNodes();

        // Fresh nodes, each coloured after it is added; the first makes the
        // chart's "Untitled Curve". The animation finds the bars as nodes 1 to 4
        // of curve 1.
        const Bar bars[] = {{"Guitar", 10, 1, RGB(0, 0, 255)},
                            {"Vocal", 20, 2, RGB(255, 255, 0)},
                            {"Bass", 30, 3, RGB(255, 0, 255)},
                            {"Horns", 40, 4, RGB(0, 255, 0)}};
        for (const Bar& bar : bars) {
            chart.AddNode(bar.x, bar.y, QString::fromUtf8(bar.text));
            const Ref<cNode> node = chart.CurveGetLastNode(1);
            node->HasGradient = true;
            node->goForeColor = bar.colour;
        }
        // This layout sizes "X" to the data; its minimum stays when the maximum is
        // set to 100 below.
        SizeBars(chart);

        const Ref<cCurve> curve = chart.Curve(chart.NumberOfCurves());
        curve->Text = QStringLiteral("Pumpin");
        curve->CurveType = chart.k2DColumnHorizontal;
        curve->ShowNodeLabels = false;
        curve->ShowNodeValue = false;
        curve->ShowColumnTextBelow = true;
        curve->barGraphGap = -1;

        // 100 stays the maximum until a bar passes it.
        chart.Xaxis->MaxValue = 100.0;
        chart.Xaxis->AutoSizeMax = true;
        ShowXAxisOnly(chart, true, "Pumpin");

        // The timer runs whatever "Animate Curve" shows; the ticks pump the bars
        // only while the box is ticked.
        MoveDirection = 1.0;
        WaveTimer->SetMode(2);
        WaveTimer->SetPeriod(20);
        chart.ChartResized();
    });
}
