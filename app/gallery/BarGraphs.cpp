// The "Bar Graph" and "Bar Graph Grouped" demonstrations: four month columns
// rising or hanging from a zero line, and three curves of columns side by side
// in six categories, on a value axis fixed from 0 to 60 with a grid and a legend
// that the window draws itself.
#include "app/gallery/DemonstrationFrame.h"
#include "app/mainwindow/OrvexWindow.h"

#include "chart/curves/cCurve.h"
#include "chart/objects/cNode.h"
#include "chart/text/cAxis.h"
#include "chart/text/cLegend.h"

#include "platform/BackgroundTask.h"
#include "platform/Text.h"

namespace {

constexpr Double kColumnTextTilt = -0.39269908169872414;  // minus pi/8

struct Month {
    Double x, y;
    const char* text;
};
const Month kMonths[] = {{1, -1, "Jan"}, {2, 6, "Feb"}, {3, -3, "Mar"}, {4, -2, "Apr"}};

const char* const kCategories[] = {"Caucasian", "African", "Hispanic", "Asian", "Native American", "Other"};

struct Platform {
    const char* name;
    Color colour;
    Boolean textBelow;
    Integer offset;
    Double values[6];
};
const Platform kPlatforms[] = {
    {"Mac", RGB(0x99, 0x99, 0xFE), false, 0, {50, 22, 27, 2, 4, 1}},
    {"Windows", RGB(0xFD, 0x00, 0x02), true, 15, {48, 10, 21, 5, 5, 2}},
    {"Linux", RGB(0xFF, 0xFF, 0xC0), false, 30, {38, 46, 12, 8, 2, 2}},
};

}  // namespace

// The chart's automatic curve "Untitled Curve" (&cFF0000) takes the four months
// as new black points, each made 20 wide.
void OrvexWindow::ShowSimpleBarGraph()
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

        Ref<cCurve> curve;
        for (const Month& m : kMonths) {
            chart.AddNode(m.x, m.y, QString::fromUtf8(m.text));
            if (curve.IsNil()) curve = chart.Curve(chart.NumberOfCurves());
            curve->GetLastNode()->Width = 20;
        }
        chart.AXISChangeLabelText(QStringLiteral("Y"), QStringLiteral("Y"));
        chart.AXISChangeLabelText(QStringLiteral("X"), QStringLiteral("X"));
        chart.Yaxis->MajorTickFormatSpec = QStringLiteral("-#0.00");

        curve->UseInflectionPlaneY = true;
        curve->DrawInflectionPlaneY = true;
        curve->CurveType = chart.k2DColumn;
        curve->ShowColumnTextBelow = true;
        curve->barGraphGap = -1;

        chart.Xaxis->NumberMajorTicks = 0;
        chart.Xaxis->NumberMinorTicks = 0;
        chart.Y2axis->Visible = false;
        chart.ChartResized();
    });
}

// Each curve is added before its nodes, so the chart's last curve is the one
// that AddColouredNode fills. The columns of a category stand side by side
// through the curves' offsets of 0, 15 and 30 pixels.
void OrvexWindow::ShowSimpleBarGraph2()
{
    DemonstrationFrame::Run(DemonstrationFrame::kGenericFailure, [&] {
        cOrvex& chart = *OrvexCanvas;
        EmptyDemonstrationLists();
        const Ref<cGraphObject> region = chart.GraphRegion;
        region->HasGradient = false;
        DemonstrationFrame::SetRegionPicture(*region, Ref<Picture>());
        RefillAxisPopup(true);
        chart.ClearAllNodes();

        Ref<cCurve> curves[3];
        for (int c = 0; c < 3; ++c)
            curves[c] = New<cCurve>(&chart, QString::fromUtf8(kPlatforms[c].name), kPlatforms[c].colour);

        for (int c = 0; c < 3; ++c) {
            const Platform& p = kPlatforms[c];
            const Ref<cCurve>& curve = curves[c];
            chart.AddCurve(curve);
            for (int k = 0; k < 6; ++k) {
                chart.AddColouredNode(Double(k + 1), p.values[k], p.colour, QString::fromUtf8(kCategories[k]));
                const Ref<cNode> node = curve->GetLastNode();
                node->DrawOutline = true;
                node->DrawOutlineColour = RGB(0, 0, 0);
                BackgroundTask();
            }
            curve->CurveType = chart.k2DColumn;
            curve->ShowNodeLabels = false;
            curve->ShowNodeValue = false;
            curve->ShowColumnTextBelow = p.textBelow;
            curve->barGraphGap = -1;
            curve->BarGraphOffset = p.offset;
            curve->ChangeSizeAllNodes(15, 15);
            if (c == 1) {
                curve->ShowColumnTextRotationRadians = kColumnTextTilt;
                curve->ShowNodeRotationRadians = 0;
            }
        }

        chart.AXISChangeLabelText(QStringLiteral("Y"), QStringLiteral("CPUs"));
        chart.AXISChangeLabelText(QStringLiteral("X"), QStringLiteral("Ethnicity"));
        const Ref<cAxis> x = chart.Xaxis;
        x->Visible = true;
        x->NumberMajorTicks = 0;
        x->NumberMinorTicks = 0;
        x->MinValue = 0;
        x->AutoSizeMin = false;
        const Ref<cAxis> y = chart.Yaxis;
        y->Visible = true;
        y->NumberMajorTicks = 6;
        y->NumberMinorTicks = 0;
        y->MaxValue = 60;
        y->MinValue = 0;
        y->AutoSizeMin = false;
        y->AutoSizeMax = false;
        chart.Legend->Visible = true;
        chart.Y2axis->Visible = false;
        chart.ShowHorizontalGrid = true;
        chart.BackGroundColour = RGB(0xFF, 0xFF, 0xFF);
        region->HasGradient = false;
        region->goForeColor = RGB(0xCC, 0xCC, 0xCC);
        chart.ChartResized();
    });
}
