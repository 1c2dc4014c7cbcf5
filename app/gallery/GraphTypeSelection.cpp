// The Graph page's choice of demonstration: every change of GraphTypePopupMenu
// puts the chart's shared settings back to one starting state, runs the builder
// named by the popup's text and lists the new curves in the Curve and Data
// pages' popups. The little arrows beside it step through the rows, wrapping at
// both ends.
#include "app/mainwindow/OrvexWindow.h"

#include "chart/curves/cCurve.h"
#include "chart/text/cAxis.h"
#include "chart/text/cText.h"

#include "platform/BackgroundTask.h"
#include "platform/Numeric.h"
#include "platform/Text.h"

namespace {

using Builder = void (OrvexWindow::*)();

struct Demonstration {
    const char* text;
    Builder build;
};

// Tested in this order, first match. Three texts are offered by no row of the
// popup; their builders are complete all the same.
const Demonstration kDemonstrations[] = {
    {"Simple", &OrvexWindow::ShowSimpleGraph},
    {"Box With Errors", &OrvexWindow::ShowBoxWithErrorsGraph},
    {"Complex", &OrvexWindow::ShowComplexGraph},
    {"Sharemarket", &OrvexWindow::ShowSharemarketGraph},
    {"Qu'ill Silly", &OrvexWindow::ShowSillyGraph},
    {"AB Reversal Graph", &OrvexWindow::ShowABGraph},
    {"ABA Reversal Graph", &OrvexWindow::ShowABAGraph},
    {"Bubbles", &OrvexWindow::ShowBubblesGraph},
    {"Bar Graph", &OrvexWindow::ShowSimpleBarGraph},
    {"Bar Graph Stacked", &OrvexWindow::ShowSimpleStackedBarGraph},
    {"Bar Graph Grouped", &OrvexWindow::ShowSimpleBarGraph2},
    {"Horizontal bar Graph", &OrvexWindow::ShowSimpleBarGraphHorizontal},
    {"Pumpin'", &OrvexWindow::ShowPumpin},
    {"Voltage Graph", &OrvexWindow::ShowVoltGraph},
    {"Polar Graph", &OrvexWindow::ShowPolarGraph},
    {"Polar Graph Australia", &OrvexWindow::ShowPolarGraph2},
    {"Radar Graph", &OrvexWindow::ShowRadarGraph},
    {"Graphic Equaliser", &OrvexWindow::ShowGraphicEqualiser},
};

Builder BuilderFor(const String& text)
{
    for (const Demonstration& d : kDemonstrations)
        if (SameText(text, QLatin1String(d.text))) return d.build;
    return nullptr;
}

}  // namespace

// Not guarded by the chart's IgnoreChange and without a catch-all: a builder
// catches its own failures, anything else goes to the framework.
void OrvexWindow::GraphTypePopupMenu_Change()
{
    cOrvex& chart = *OrvexCanvas;
    // Tick labels of "X" and "X2" are numbers again.
    chart.Xaxis->MajorTickDateFormatSpec = String();
    chart.X2Axis->MajorTickDateFormatSpec = String();
    CurvePopupMenu->DeleteAllRows();
    CurvePopupMenuTwo->DeleteAllRows();
    for (const Ref<cAxis>& axis : {chart.Xaxis, chart.Yaxis, chart.X2Axis, chart.Y2axis}) axis->NumberMajorTicks = 5;
    chart.RegionGraphInsetDistanceLeft = 60;
    chart.RegionGraphInsetDistanceTop = 60;
    chart.RegionGraphInsetDistanceRight = 60;
    chart.RegionGraphInsetDistanceBottom = 60;
    chart.ShowVerticalGrid = false;
    chart.ShowHorizontalGrid = false;

    // The title takes the row's text and is centred over the control by the
    // text's width in the window's own font (not the title's).
    const Ref<cText> title = chart.title;
    title->ChangeText(GraphTypePopupMenu->Text(), chart.Graphics());
    const Double width = Graphics()->StringWidth(title->Text);
    title->Move(toInt(Double(chart.Left()) + chart.Width() / 2.0 - width / 2.0), chart.Top());

    if (const Builder build = BuilderFor(GraphTypePopupMenu->Text())) (this->*build)();

    for (Integer i = 1; i <= chart.NumberOfCurves(); ++i) {
        const String name = chart.Curve(i)->Text;
        CurvePopupMenu->AddRow(name);
        CurvePopupMenuTwo->AddRow(name);
        BackgroundTask();
    }
    // A builder that failed before its first curve leaves the popups empty: then
    // there is no row to select.
    if (CurvePopupMenu->ListCount() > 0) CurvePopupMenu->SetListIndex(0);
    if (CurvePopupMenuTwo->ListCount() > 0) CurvePopupMenuTwo->SetListIndex(0);
}

void OrvexWindow::LittleArrows1_Up()
{
    const Integer row = GraphTypePopupMenu->ListIndex();
    GraphTypePopupMenu->SetListIndex(row == 0 ? GraphTypePopupMenu->ListCount() - 1 : row - 1);
}

void OrvexWindow::LittleArrows1_Down()
{
    const Integer row = GraphTypePopupMenu->ListIndex();
    GraphTypePopupMenu->SetListIndex(row >= GraphTypePopupMenu->ListCount() - 1 ? 0 : row + 1);
}
