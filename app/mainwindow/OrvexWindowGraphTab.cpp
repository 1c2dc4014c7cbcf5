// The Graph page's display switches. Seven boxes are loaded from the chart when
// the window opens (under the loading guard, so that the action they raise
// stores the value back without a redraw) and write one chart setting when
// clicked; "Animate Curve" and "Magnifying Glass" only write.
#include "app/mainwindow/LoadingGuard.h"
#include "app/mainwindow/OrvexWindow.h"

#include "chart/text/cLegend.h"
#include "chart/text/cText.h"

namespace {

// Loads a box under the guard.
void Load(cOrvex& chart, CheckBox& box, Boolean value)
{
    const LoadingGuard loading(chart);
    box.SetValue(value);
}

}  // namespace

void OrvexWindow::ShowNodeInfoCheckBox_Open() { Load(*OrvexCanvas, *ShowNodeInfoCheckBox, OrvexCanvas->ShowNodeInfo); }

void OrvexWindow::ShowNodeInfoCheckBox_Action()
{
    OrvexCanvas->ShowNodeInfo = ShowNodeInfoCheckBox->Value();
    if (!OrvexCanvas->IgnoreChange) OrvexCanvas->DrawGraph();
}

void OrvexWindow::CheckBox1_Open()
{
    const Ref<cLegend>& legend = OrvexCanvas->Legend;
    Load(*OrvexCanvas, *CheckBox1, !legend.IsNil() && legend->Visible);
}

void OrvexWindow::CheckBox1_Action()
{
    const Ref<cLegend> legend = OrvexCanvas->Legend;
    if (legend.IsNil()) return;
    legend->TextColour = RGB(255, 0, 0);
    legend->Visible = CheckBox1->Value();
    if (!OrvexCanvas->IgnoreChange) OrvexCanvas->DrawGraph();
}

void OrvexWindow::CheckBox2_Open()
{
    const Ref<cText>& title = OrvexCanvas->title;
    Load(*OrvexCanvas, *CheckBox2, !title.IsNil() && title->Visible);
}

void OrvexWindow::CheckBox2_Action()
{
    const Ref<cText> title = OrvexCanvas->title;
    if (title.IsNil()) return;
    title->Visible = CheckBox2->Value();
    if (!OrvexCanvas->IgnoreChange) OrvexCanvas->DrawGraph();
}

void OrvexWindow::CheckBox3_Open() { Load(*OrvexCanvas, *CheckBox3, OrvexCanvas->DrawCrossHair); }

void OrvexWindow::CheckBox3_Action()
{
    OrvexCanvas->DrawCrossHair = CheckBox3->Value();
    if (!OrvexCanvas->IgnoreChange) OrvexCanvas->DrawGraph();
}

void OrvexWindow::CheckBox4_Open() { Load(*OrvexCanvas, *CheckBox4, OrvexCanvas->ShowHorizontalGrid); }

void OrvexWindow::CheckBox4_Action()
{
    OrvexCanvas->ShowHorizontalGrid = CheckBox4->Value();
    if (!OrvexCanvas->IgnoreChange) OrvexCanvas->DrawGraph();
}

void OrvexWindow::CheckBox5_Open() { Load(*OrvexCanvas, *CheckBox5, OrvexCanvas->ShowVerticalGrid); }

void OrvexWindow::CheckBox5_Action()
{
    OrvexCanvas->ShowVerticalGrid = CheckBox5->Value();
    if (!OrvexCanvas->IgnoreChange) OrvexCanvas->DrawGraph();
}

void OrvexWindow::CheckBox6_Open()
{
    // "Y2" is not asked once "X2" is hidden.
    const Boolean both = OrvexCanvas->AxisIsVisible(QStringLiteral("X2")) && OrvexCanvas->AxisIsVisible(QStringLiteral("Y2"));
    Load(*OrvexCanvas, *CheckBox6, both);
}

void OrvexWindow::CheckBox6_Action()
{
    OrvexCanvas->AXISSetVisible(QStringLiteral("X2"), CheckBox6->Value());
    OrvexCanvas->AXISSetVisible(QStringLiteral("Y2"), CheckBox6->Value());
    if (!OrvexCanvas->IgnoreChange) OrvexCanvas->ChartResized();
}

void OrvexWindow::AnimateWaveCheckBox_Action() { WaveTimer->SetMode(AnimateWaveCheckBox->Value() ? 2 : 0); }

void OrvexWindow::MagnifyingGlassCheckBox_Action() { OrvexCanvas->ShowMagnifyingGlass = MagnifyingGlassCheckBox->Value(); }
