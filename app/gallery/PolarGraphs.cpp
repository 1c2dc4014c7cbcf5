// The three polar demonstrations, each one curve drawn around the plot region's
// centre with the axes hidden and node tips on. "Polar Graph": the filled rose
// r = 0.5 + 1.5 cos 4θ with its polar axis on a pale disc. "Radar Graph": three
// aircraft pictures on a black disc with cross lines, moved by the animation.
// "Polar Graph Australia": a filled outline of random radii over the map
// picture, without a disc (no row of the graph-type popup offers it).
//
// All three clear the chart at once and refill the axis popup only after the
// curve and the title are built. The title is placed from the plot region of the
// layout before the builder's own, and measured in the font it had before.
#include "app/gallery/DemonstrationFrame.h"
#include "app/mainwindow/OrvexWindow.h"
#include "app/shell/ResourceAccessors.h"

#include "chart/curves/cCurve.h"
#include "chart/objects/cNode.h"
#include "chart/text/cAxis.h"
#include "chart/text/cText.h"

#include "platform/BackgroundTask.h"
#include "platform/Numeric.h"
#include "platform/Random.h"

#include <cmath>

namespace {

constexpr Double kPi = 3.141592653589793;
constexpr Double kFullTurn = 6.283185307179586;
// The angle step of the two 210-point curves.
constexpr Double kAngleStep = 0.03;

const Color kSand = RGB(0xF0, 0xD4, 0xAA);
const Color kPaleDisc = RGB(0xDE, 0xDE, 0x8C);

// Background, insets (left, then 25 on the other three sides) and the plot
// region's settings; the region itself is never filled as a rectangle, its
// colour fills the polar disc.
void StyleChart(cOrvex& chart, Color background, Integer leftInset, Color disc, const Ref<Picture>& picture)
{
    const Ref<cGraphObject> region = chart.GraphRegion;
    region->HasBackgroundColor = false;
    chart.BackGroundColour = background;
    chart.RegionGraphInsetDistanceLeft = leftInset;
    chart.RegionGraphInsetDistanceTop = 25;
    chart.RegionGraphInsetDistanceRight = 25;
    chart.RegionGraphInsetDistanceBottom = 25;
    region->goForeColor = disc;
    region->HasGradient = false;
    DemonstrationFrame::SetRegionPicture(*region, picture);
}

// The curve, added to the chart, with automatic statistics off while its nodes
// are added.
Ref<cCurve> AddPolarCurve(cOrvex& chart, const char* name, Color colour)
{
    const Ref<cCurve> curve = New<cCurve>(&chart, QString::fromUtf8(name), colour);
    chart.AddCurve(curve);
    curve->autoCalculateStats = false;
    return curve;
}

// Nodes at angles 0, 0.03, ... up to a full turn (210 of them: the sum never
// reaches 2π exactly), each a copy of the curve's last node.
template <class Radius>
void AddTurn(cOrvex& chart, Radius radius)
{
    for (Double theta = 0.0; theta <= kFullTurn; theta += kAngleStep) {
        chart.AddNode(theta, radius(theta));
        BackgroundTask();
    }
}

// An underlined title set in the previous font, placed below the plot region's
// lower left corner, then given its own font.
void TitleBelowRegion(cOrvex& chart, const char* text)
{
    const Ref<cText> title = chart.title;
    const Ref<cGraphObject> region = chart.GraphRegion;
    title->TextUnderLine = true;
    title->ChangeText(QString::fromUtf8(text), chart.Graphics());
    title->Move(SubSat(region->Left, 10), AddSat(region->Top, region->Height));
    title->TextFont = QStringLiteral("Times");
    title->TextSize = 12;
}

// The four axes hidden and both grids set; the disc draws the grids as its cross
// lines.
void HideAxes(cOrvex& chart, Boolean grids)
{
    for (const Ref<cAxis>& axis : {chart.Xaxis, chart.X2Axis, chart.Yaxis, chart.Y2axis}) axis->Visible = false;
    chart.ShowHorizontalGrid = grids;
    chart.ShowVerticalGrid = grids;
}

void ShowPolarAxis(cCurve& curve)
{
    curve.PolarAxis->AXISLabelText->Text = curve.Text;
    curve.PolarAxis->MajorTickFormatSpec = QStringLiteral("-#0.00");
    curve.ShowPolarAxis = true;
}

}  // namespace

void OrvexWindow::ShowPolarGraph()
{
    DemonstrationFrame::Run(DemonstrationFrame::kGenericFailure, [&] {
        WaveTimer->SetMode(0);
        cOrvex& chart = *OrvexCanvas;
        EmptyDemonstrationLists();
        chart.ClearAllNodes();
        StyleChart(chart, kSand, 60, kPaleDisc, Ref<Picture>());

        const Ref<cCurve> curve = AddPolarCurve(chart, "Polar Fun", RGB(0, 0, 255));
        curve->Join = false;
        // Negative radii are kept: such a point lies opposite its angle.
        AddTurn(chart, [](Double theta) { return 0.5 + 1.5 * std::cos(4 * theta); });
        curve->CurveType = chart.k2DPolar;
        curve->FillAreaUnderCurve = true;
        curve->CalculateAllStats();

        TitleBelowRegion(chart, "Polar Graph of 0.5 + 1.5 * cos (4*i)");
        chart.ShowNodeInfo = true;
        AxisPopupMenu->DeleteAllRows();
        RefillAxisPopup(true);
        HideAxes(chart, false);
        chart.title->Visible = true;
        ShowPolarAxis(*curve);
        chart.ChartResized();
    });
}

void OrvexWindow::ShowRadarGraph()
{
    DemonstrationFrame::Run(DemonstrationFrame::kGenericFailure, [&] {
        cOrvex& chart = *OrvexCanvas;
        EmptyDemonstrationLists();
        chart.ClearAllNodes();
        StyleChart(chart, RGB(0, 0, 0), 25, RGB(0, 0, 0), Ref<Picture>());

        const Ref<cCurve> curve = AddPolarCurve(chart, "Attack aircraft", RGB(0, 0, 255));
        curve->Join = false;
        // The first aircraft sets the look; the other two are copies of the one
        // before them and get only their own picture.
        chart.AddNode(0.73 * kPi, 0.5);
        const Ref<cNode> first = curve->GetLastNode();
        first->Width = 10;
        first->Height = 10;
        first->goForeColor = RGB(255, 0, 0);
        first->Transparent = true;
        first->NodePict = plane();
        chart.AddNode(0.98 * kPi, 1.1);
        curve->GetLastNode()->NodePict = blueplane();
        chart.AddNode(1.51 * kPi, 2.4);
        curve->GetLastNode()->NodePict = blueplane();

        curve->CurveType = chart.k2DPolar;
        curve->FillAreaUnderCurve = false;
        curve->CalculateAllStats();
        curve->ShowPolarAxis = false;

        // Placed near the region's upper left corner, then shifted left by half
        // the text's width on the control's own surface (not in the title's font).
        const Ref<cText> title = chart.title;
        const Ref<cGraphObject> region = chart.GraphRegion;
        title->TextUnderLine = true;
        title->ChangeText(QStringLiteral("Radar"), chart.Graphics());
        title->Move(AddSat(region->Left, 10), AddSat(region->Top, 10));
        title->TextFont = QStringLiteral("Times");
        title->TextSize = 14;
        title->Move(toInt(title->Left - chart.ReturnStringWidth(title->Text) / 2.0), title->Top);

        chart.ShowNodeInfo = true;
        AxisPopupMenu->DeleteAllRows();
        RefillAxisPopup(true);
        HideAxes(chart, true);
        chart.ChartResized();

        if (AnimateWaveCheckBox->Value()) {
            MoveDirection = 0.95;
            WaveTimer->SetPeriod(100);
            WaveTimer->SetMode(2);
        } else {
            WaveTimer->SetMode(0);
        }
    });
}

void OrvexWindow::ShowPolarGraph2()
{
    DemonstrationFrame::Run(DemonstrationFrame::kGenericFailure, [&] {
        WaveTimer->SetMode(0);
        cOrvex& chart = *OrvexCanvas;
        EmptyDemonstrationLists();
        chart.ClearAllNodes();
        StyleChart(chart, kSand, 60, kPaleDisc, australiamap());

        const Ref<cCurve> curve = AddPolarCurve(chart, "Australia", RGB(0x42, 0xFF, 0x00));
        // Every radius from 4 up to but not including 9: the first random number
        // is added to 4, the second is multiplied by 4.
        AddTurn(chart, [](Double) {
            const Double base = 4.0 + Rnd();
            return base + 4.0 * Rnd();
        });
        curve->Join = true;
        curve->PieDrawOutlineCircle = false;  // no disc: the map stays visible
        curve->ChangeSizeAllNodes(1, 1);
        curve->CurveType = chart.k2DPolar;
        curve->FillAreaUnderCurve = true;
        curve->CalculateAllStats();

        TitleBelowRegion(chart, "Australia");
        chart.ShowNodeInfo = true;
        AxisPopupMenu->DeleteAllRows();
        RefillAxisPopup(true);
        HideAxes(chart, false);
        chart.title->Visible = true;
        ShowPolarAxis(*curve);
        chart.ChartResized();
    });
}
