// The "Complex" demonstration: a decaying oscillating signal as unjoined red
// circles, a ten-slice pie with labels and error limits centred at a fixed pixel
// place, and a growth curve drawn as pictures; a gradient plot region with a
// badge over it, an underlined title that can be edited in place and a styled
// Y axis label. It always ends with its animation running.
#include "app/gallery/ComplexSignal.h"
#include "app/gallery/DemonstrationFrame.h"
#include "app/mainwindow/OrvexWindow.h"
#include "app/shell/ResourceAccessors.h"

#include "chart/curves/cCurve.h"
#include "chart/objects/cNode.h"
#include "chart/text/cAxis.h"
#include "chart/text/cStyleRun.h"
#include "chart/text/cStyledText.h"
#include "chart/text/cText.h"

#include "platform/BackgroundTask.h"
#include "platform/Numeric.h"
#include "platform/Text.h"

#include <utility>

namespace {

// Adds a curve and hands it back for its settings; the curve added last is the
// one that Curve(NumberOfCurves) names.
Ref<cCurve> AddLastCurve(cOrvex& chart, const char* name, Color colour)
{
    chart.AddCurve(New<cCurve>(&chart, QString::fromUtf8(name), colour));
    return chart.Curve(chart.NumberOfCurves());
}

void AddSignal(cOrvex& chart)
{
    const Ref<cCurve> curve = AddLastCurve(chart, "Decaying Signal", RGB(0, 255, 255));
    curve->autoCalculateStats = false;
    curve->Join = false;
    for (Integer i = 0; i <= 200; i += 3) {
        const Integer index = chart.NumberOfCurves();
        chart.AddNode(index, ComplexSignal::Point(i, Str(i + 1)));
        BackgroundTask();
    }
    curve->CalculateAllStats();
    curve->FillAreaUnderCurve = true;
}

// Channel values above 255 are clamped by the colour.
Color SliceColour(Integer i)
{
    const Double share = 255.0 / i;
    return RGB(toInt(share * 20), toInt(share * 5), toInt(share));
}

void AddPie(cOrvex& chart)
{
    const Ref<cCurve> curve = AddLastCurve(chart, "Pie", RGB(0, 0, 255));
    curve->autoCalculateStats = false;
    curve->CurveType = chart.k2DPie;
    curve->ShowNodeLabels = true;
    curve->Join = true;
    for (Integer i = 1; i <= 10; ++i) {
        chart.AddNode(chart.NumberOfCurves(),
                      New<cNode>(QStringLiteral("Node ") + Str(i), 1000.0 * i, 10.0 * i + 20, 25, 25, String(),
                                 Ref<goPolygon>(), SliceColour(i), Ref<Picture>(), false));
        BackgroundTask();
    }
    curve->PieCentreX = 400;
    curve->PieCentreY = 130;
    curve->PiePercentageBelow = false;
    curve->CalculateAllStats();
    curve->NodesShowErrorBars = true;
    curve->ShowErrors();
    // Set after the statistics, so they do not widen the curve's extremes yet.
    for (Integer i = 1; i <= curve->NodeCount(); ++i) {
        const Ref<cNode> node = std::as_const(curve->Node)(i);
        node->XErrorUpperLimit = 0.05 * node->XValue;
        node->XErrorLowerLimit = 0.15 * node->XValue;
        node->YErrorUpperLimit = 0.1 * node->YValue;
        node->YErrorLowerLimit = 0.1 * node->YValue;
        BackgroundTask();
    }
}

void AddGrowth(cOrvex& chart)
{
    const Ref<cCurve> curve = AddLastCurve(chart, "Growth curve", RGB(255, 0, 0));
    curve->autoCalculateStats = false;
    curve->Join = true;
    for (Integer i = 0; i <= 8; ++i) {
        // The picture gives the node its size in place of the 5 by 5 asked for.
        chart.AddNode(chart.NumberOfCurves(),
                      New<cNode>(Str(i + 1), 500.0 * i + 80, (i * i + 50) + 0.13 * i, 5, 5, QStringLiteral("square"),
                                 Ref<goPolygon>(), RGB(0, 0x19, 0), PersonSmall2(), false));
        BackgroundTask();
    }
    curve->CalculateAllStats();
}

// "Y" with a subscript beta, " x 10" with a superscript "-3", " (km.s" with a
// superscript "-1" and a closing parenthesis. Each run starts as a copy of the
// one before it, so a setting stays until a later run changes it.
void StyleYLabel(cText& label)
{
    const Ref<cStyledText> styled = label.StyledText;
    Ref<cStyleRun> run = New<cStyleRun>();
    run->Text = QStringLiteral("Y");
    run->TextSize = 10;
    run->TextColour = label.TextColour;
    run->TextFont = QStringLiteral("System");
    styled->AddStyle(run);

    const auto next = [&](const char* text, auto change) {
        run = styled->CopyPrevStyle();
        run->Text = QString::fromUtf8(text);
        change(*run);
        styled->AddStyle(run);
    };
    next("b", [](cStyleRun& r) {
        r.Subscript = true;
        r.SubscriptTextFont = QStringLiteral("Symbol");  // b shows as beta
        r.SubscriptTextSize = 10;
    });
    next(" x 10", [](cStyleRun& r) { r.Subscript = false; });
    next("-3", [](cStyleRun& r) {
        r.Superscript = true;
        r.SuperscriptTextSize = 9;
    });
    next(" (km.s", [](cStyleRun& r) { r.Superscript = false; });
    next("-1", [](cStyleRun& r) { r.Superscript = true; });
    next(")", [](cStyleRun& r) { r.Superscript = false; });
    label.RenderStyledText();
}

}  // namespace

void OrvexWindow::ShowComplexGraph()
{
    DemonstrationFrame::Run(DemonstrationFrame::kGenericFailure, [&] {
        if (AnimateWaveCheckBox->Value()) {
            WaveTimer->SetPeriod(100);
            WaveTimer->SetMode(2);
        } else {
            WaveTimer->SetMode(0);
        }
        cOrvex& chart = *OrvexCanvas;
        EmptyDemonstrationLists();
        chart.ClearAllNodes();

        const Ref<cGraphObject> region = chart.GraphRegion;
        chart.ShowHorizontalGrid = false;
        region->HasBackgroundColor = true;
        chart.BackGroundColour = RGB(0xF0, 0xD4, 0xAA);
        chart.RegionGraphInsetDistanceLeft = 60;
        chart.RegionGraphInsetDistanceTop = 60;
        chart.RegionGraphInsetDistanceRight = 60;
        chart.RegionGraphInsetDistanceBottom = 60;
        region->goForeColor = RGB(0xDE, 0xDE, 0x8C);
        region->HasGradient = true;
        DemonstrationFrame::SetRegionPicture(*region, ToolBadge());

        AddSignal(chart);
        chart.AXISMajorTickFormat(QStringLiteral("Y"), QStringLiteral("-#.0"));
        chart.Y2axis->Visible = false;
        AddPie(chart);
        AddGrowth(chart);

        // The title's Left is shifted from where the popup centred the row text, by
        // half the new text's width on the control's own surface.
        const Ref<cText> title = chart.title;
        title->TextUnderLine = true;
        title->ChangeText(QStringLiteral("Orvex"), chart.Graphics());
        title->TextFont = QStringLiteral("Times");
        title->TextSize = 14;
        title->Move(toInt(title->Left - chart.ReturnStringWidth(title->Text) / 2.0), title->Top);

        chart.InLineEditField = EditField1;
        chart.ShowNodeInfo = true;

        AxisPopupMenu->DeleteAllRows();
        RefillAxisPopup(true);
        chart.Xaxis->Visible = true;
        chart.X2Axis->Visible = false;
        chart.Yaxis->Visible = true;
        chart.Y2axis->Visible = false;

        // Styled once: while the label keeps its runs they are not added again.
        const Ref<cText> label = chart.Yaxis->AXISLabelText;
        if (!label->StyledText.IsNil() && label->StyledText->NumberOfStyles() < 1) StyleYLabel(*label);

        MagnifyingGlassCheckBox->SetValue(false);
        AnimateWaveCheckBox->SetValue(true);
        chart.ChartResized();
    });
}
