// The "Voltage Graph" demonstration: "Volts" in red on the left axis and "Amps"
// in blue on the right axis over one X axis of hours, each vertical axis in its
// curve's colour, under the title "Two Axes Graph". It only clears the chart:
// the statistics list and the axis popup keep what they held.
#include "app/gallery/DemonstrationFrame.h"
#include "app/mainwindow/OrvexWindow.h"

#include "chart/curves/cCurve.h"
#include "chart/objects/cNode.h"
#include "chart/text/cAxis.h"
#include "chart/text/cText.h"

#include "platform/Numeric.h"

namespace {

struct Point {
    Double x, y;
};

const Point kVolts[] = {{2, 5}, {20, 10}, {22, 15}, {25, 40}, {50, 80}};
const Point kAmps[] = {{15, 0}, {20, 100}, {30, 200}, {40, 300}, {60, 400}};

}  // namespace

void OrvexWindow::ShowVoltGraph()
{
    DemonstrationFrame::Run(DemonstrationFrame::kGenericFailure, [&] {
        cOrvex& chart = *OrvexCanvas;
        chart.ClearAllNodes();

        const Ref<cCurve> volts = New<cCurve>(&chart, QStringLiteral("Volts"), RGB(255, 0, 0));
        const Ref<cCurve> amps = New<cCurve>(&chart, QStringLiteral("Amps"), RGB(0, 0, 255));
        chart.AddCurve(volts);
        chart.AddCurve(amps);
        const Integer voltsIndex = chart.GetCurveIndexFromCurveName(QStringLiteral("Volts"));
        const Integer ampsIndex = chart.GetCurveIndexFromCurveName(QStringLiteral("Amps"));

        chart.BackGroundColour = RGB(0xBA, 0xDA, 0xDC);
        const Ref<cGraphObject> region = chart.GraphRegion;
        region->BackGroundPicture = Ref<Picture>();
        chart.RegionGraphInsetDistanceLeft = 60;
        chart.RegionGraphInsetDistanceTop = 60;
        chart.RegionGraphInsetDistanceRight = 60;
        chart.RegionGraphInsetDistanceBottom = 60;
        region->goForeColor = RGB(0xDA, 0xC4, 0x8F);
        region->HasGradient = true;
        region->DrawOutlineColour = RGB(0, 0, 0);
        region->DrawOutline = false;
        chart.Curve(chart.NumberOfCurves())->Join = true;

        // Centred by the text's width on the control's own surface, on a point
        // the control's Left to the right of the middle of the chart, as the
        // popup places its titles.
        const Ref<cText> title = chart.title;
        chart.TitleChange(QStringLiteral("Two Axes Graph"));
        title->TextUnderLine = false;
        title->TextFont = QStringLiteral("Times");
        title->TextSize = 14;
        const Double left =
            (Double(OrvexCanvas->Left()) + OrvexCanvas->Width() / 2.0) - chart.ReturnStringWidth(title->Text) / 2.0;
        title->Move(toInt(left), title->Top);
        chart.ShowNodeInfo = true;
        title->Visible = true;

        chart.AXISChangeLabelText(QStringLiteral("X"), QStringLiteral("Hours"));
        chart.AXISMajorTickFormat(QStringLiteral("Y"), QStringLiteral("-#.0"));
        chart.AXISChangeLabelText(QStringLiteral("Y"), QStringLiteral("Volts"));
        chart.Xaxis->AxisColour = RGB(0, 0, 0);
        chart.Xaxis->AXISLabelText->TextColour = RGB(0, 0, 0);
        chart.Xaxis->AXISLabelText->RefreshText(chart.Graphics());
        // The axis line only: the Y label keeps its colour.
        chart.AXISSetColour(QStringLiteral("Y"), volts->goForeColor);
        chart.Xaxis->Visible = true;
        chart.AXISMajorTickFormat(QStringLiteral("Y2"), QStringLiteral("-#.0"));

        amps->VerticalAxis = chart.Y2axis;
        amps->VerticalAxis->Visible = true;
        amps->VerticalAxis->MaxValue = 0.1;
        amps->VerticalAxis->AutoSizeMax = true;
        chart.AXISChangeLabelText(QStringLiteral("Y2"), QStringLiteral("Amps"));

        // Each point a copy of its curve's last one, captioned with its ordinal.
        for (const Point& p : kVolts) chart.AddColouredNode(voltsIndex, p.x, p.y, volts->goForeColor);
        for (const Point& p : kAmps) chart.AddColouredNode(ampsIndex, p.x, p.y, amps->goForeColor);

        chart.Yaxis->Visible = true;
        chart.Y2axis->Visible = true;
        chart.X2Axis->Visible = false;
        chart.Y2axis->AxisColour = amps->goForeColor;
        chart.Y2axis->AXISLabelText->TextColour = amps->goForeColor;
        chart.Y2axis->AXISLabelText->RefreshText(chart.Graphics());
        chart.Y2axis->AXISTextPlacement = QStringLiteral("right");
        chart.ChartResized();
    });
}
