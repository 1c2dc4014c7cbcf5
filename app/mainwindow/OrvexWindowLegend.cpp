// The chart's legend as the main window draws it for three demonstrations: a
// white box with one 25-pixel row per curve (a 16 × 16 square in the curve's
// colour and the curve's name), outlined in black by the legend's own drawing.
#include "app/mainwindow/OrvexWindow.h"

#include "chart/curves/cCurve.h"
#include "chart/text/cLegend.h"

namespace {

constexpr Integer kRowHeight = 25;

// The white box and a row per curve, every curve of the chart in index order.
void DrawRows(::Graphics& g, cOrvex& chart, cLegend& legend, Boolean framed)
{
    g.SetForeColor(RGB(255, 255, 255));
    g.FillRect(legend.Left, legend.Top, legend.Width, legend.Height);
    for (Integer k = 1; k <= chart.NumberOfCurves(); ++k) {
        const Ref<cCurve> curve = chart.Curve(k);
        const Integer squareTop = legend.Top + kRowHeight * k - 20;
        g.SetForeColor(curve->goForeColor);
        g.FillRect(legend.Left + 5, squareTop, 16, 16);
        g.SetForeColor(RGB(0, 0, 0));
        if (framed) g.DrawRect(legend.Left + 5, squareTop, 16, 16);
        g.DrawString(curve->Text, legend.Left + 25, legend.Top + kRowHeight * k - 10);
    }
    legend.DrawOutlineColour = RGB(0, 0, 0);
    legend.DrawOutline = true;
}

}  // namespace

Boolean OrvexWindow::OrvexCanvas_DrawLegend(::Graphics& g, const Ref<cLegend>& legend)
{
    legend->Visible = CheckBox1->Value();
    const String shown = GraphTypePopupMenu->Text();
    cOrvex& chart = *OrvexCanvas;
    if (shown == QLatin1String("Complex") || shown == QLatin1String("AB Reversal Graph")) {
        legend->Visible = true;
        legend->Width = 120;
        legend->Height = kRowHeight * chart.NumberOfCurves();
        DrawRows(g, chart, *legend, false);
        return true;
    }
    if (shown == QLatin1String("Bar Graph Grouped")) {
        legend->Visible = true;
        legend->Width = 80;
        legend->Height = kRowHeight * chart.NumberOfCurves();
        const Ref<cGraphObject> region = chart.GraphRegion;
        legend->Left = region->Left + region->Width - legend->Width - 10;
        legend->Top = region->Top + 10;
        DrawRows(g, chart, *legend, true);
        legend->IsDraggable = false;
        return true;
    }
    return false;
}
