// The Curve page's statistics list: fifteen figures of the chosen curve, a
// caption and a value a row, recomputed by the curve each time the list is
// filled.
#include "app/mainwindow/OrvexWindow.h"

#include "chart/curves/cCurve.h"

#include "platform/Messages.h"
#include "platform/Text.h"

#include <exception>
#include <utility>

namespace {

// An extreme and the position of the point that holds it: "3 (# 2)".
String Extreme(Double value, Integer position)
{
    return Str(value) + QStringLiteral(" (# ") + Str(position) + QStringLiteral(")");
}

}  // namespace

void OrvexWindow::StatsListBox_Open() { StatsListBox->SetColumnAlignmentOffset(1, 8); }

void OrvexWindow::CalcStats(Integer curveIndex)
{
    try {
        // Element 0 holds no curve, so it fails here, before the list is emptied.
        const Ref<cCurve> curve = std::as_const(OrvexCanvas->Curve)(curveIndex);
        cCurve& c = *curve;
        c.CalculateAllStats();
        c.tTest(false, 0.0);
        StatsListBox->DeleteAllRows();
        if (c.NodeCount() < 1) return;
        StatsListBox->SetEnabled(true);
        const std::pair<const char*, String> rows[] = {
            {"Name", c.Text},
            {"Number of Nodes", Str(c.NodeCount())},
            {"Maximium X Value", Extreme(c.MaxXValue, c.MaxXNodePos)},
            {"Minimum X Value", Extreme(c.MinXValue, c.MinXNodePos)},
            {"Maximium Y Value", Extreme(c.MaxYValue, c.MaxYNodePos)},
            {"Minimum Y Value", Extreme(c.MinYValue, c.MinYNodePos)},
            {"Sum of X", Str(c.SumX)},
            {"Sum of Y", Str(c.SumY)},
            {"Mean of X", Str(c.MeanX)},
            {"Mean of Y", Str(c.MeanY)},
            {"tTEST", Str(c.t)},
            {"Correlation", Str(c.corr)},
            {"Slope", Str(c.Slope)},
            {"Intercept", Str(c.Intercept)},
            {"Regression Coefficient", Str(c.RegCoeff)},
        };
        for (const auto& [caption, value] : rows) {
            StatsListBox->AddRow(QString::fromLatin1(caption));
            StatsListBox->SetCell(StatsListBox->LastIndex(), 1, value);
        }
    } catch (const std::exception&) {
        MsgBox(QStringLiteral("Error. An exception has occurred"));
    }
}
