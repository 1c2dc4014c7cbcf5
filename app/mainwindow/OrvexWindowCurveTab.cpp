// Loading the Curve page from the curve that CurvePopupMenu names, and the
// node-size slider. The page keeps no curve of its own: both handlers find the
// curve afresh by the popup's text.
#include "app/mainwindow/LoadingGuard.h"
#include "app/mainwindow/OrvexWindow.h"

#include "chart/control/InterfaceGuards.h"
#include "chart/curves/cCurve.h"

#include "platform/Text.h"

#include <utility>

namespace {

// The test reads the curve's Text, not its CurveType code; LoadCurvePage uses the answer only to
// enable or disable the pie controls.
Boolean IsPie(const String& name) { return SameText(name, QStringLiteral("Pie")); }

}  // namespace

// With no row selected the page is cleared. A text that names no curve leaves the page as it
// stood.
void OrvexWindow::CurvePopupMenu_Change()
{
    if (OrvexCanvas->IgnoreChange) return;
    if (CurvePopupMenu->ListIndex() == -1) {
        ClearCurvePage();
        return;
    }
    const Integer index = OrvexCanvas->GetCurveIndexFromCurveName(CurvePopupMenu->Text());
    if (index < 0) return;
    // A failure ends the loading at the failing step; what was loaded stays, and
    // the guard is cleared on the way out whatever the failure.
    InterfaceGuards::BoundsAndNil([&] { LoadCurvePage(index); });
}

// The index must come from the popup's current text: some handlers raised by the values set here
// look the curve up again by that text and store into whatever it names.
void OrvexWindow::LoadCurvePage(Integer index)
{
    // These are switched on before anything is read from the curve, so they stay enabled even if a
    // later step fails.
    for (Control* c : {static_cast<Control*>(Slider1.Raw()), static_cast<Control*>(PatternPopUp.Raw()),
                       static_cast<Control*>(CurveTypePopupMenu.Raw()), static_cast<Control*>(PopupMenu1.Raw()),
                       static_cast<Control*>(NodeColourCanvas.Raw()), static_cast<Control*>(CurveColourCanvas.Raw())})
        c->SetEnabled(true);

    // Must be in place before the first value is set. Without it Slider1_ValueChanged would act on
    // the loaded number: with nodes 10 and 32 wide, loading 10 from the first would resize both to
    // 10.
    const LoadingGuard loading(*OrvexCanvas);
    const Ref<cCurve> curve = OrvexCanvas->Curve(index);
    // Node 1 stands for the whole curve, whatever sizes the others have. The const view only reads
    // the array instead of asking for it to write.
    Slider1->SetValue(std::as_const(curve->Node)(1)->Width);
    ShowErrorBarsCheckBox->SetValue(curve->NodesShowErrorBars);
    VisibleCheckBox->SetValue(curve->Visible);
    LineBestFitCheckBox->SetValue(curve->ShowLineBestFit);
    LineBestFitCheckBox->SetEnabled(true);
    // Neither popup shows the loaded curve's own setting; both start with no row chosen. The guard
    // keeps CurveTypePopupMenu_Change from taking this as a choice.
    PatternPopUp->SetListIndex(-1);
    CurveTypePopupMenu->SetListIndex(-1);
    ShowErrorBarsCheckBox->SetEnabled(true);
    VisibleCheckBox->SetEnabled(true);
    qSortPushButton->SetEnabled(true);
    AddPtBtn->SetEnabled(true);
    DelPtBtn->SetEnabled(AddPtBtn->Enabled());
    FillCheckBox->SetEnabled(true);
    FillCheckBox->SetValue(curve->FillAreaUnderCurve);
    DepthEditField->SetEnabled(true);
    // The field's handler turns this text back into a number and stores it in the curve, even
    // under the guard.
    DepthEditField->SetText(Str(curve->DepthOffSet));
    DepthLittleArrows->SetEnabled(true);
    TiltScaleEditField->SetEnabled(true);
    TiltScaleEditField->SetText(Str(curve->PieTiltScale));
    TiltLittleArrows->SetEnabled(true);
    LittleArrowsOrder->SetEnabled(true);
    // Only the enabling depends on this; the pie values are loaded for every curve.
    const Boolean pie = IsPie(curve->Text);
    PieShowLabelsCheckBox->SetEnabled(pie);
    PieShowLabelsCheckBox->SetValue(curve->ShowNodeLabels);
    PieShowPercLabelsCheckBox->SetEnabled(pie);
    PieShowPercLabelsCheckBox->SetValue(curve->PieShowPercentages);
    PieScalePopupMenu->SetEnabled(pie);
    // The row is sought by its tag, not its caption: a PieScale of 0.75 belongs to the row reading
    // "75%".
    PieScalePopupMenu->SelectRowtag(Str(curve->PieScale));
    // Comes last, so a failure in the statistics leaves the controls above already loaded.
    CalcStats(OrvexCanvas->GetCurveIndexFromCurveName(CurvePopupMenu->Text()));
}

// No curve selected: the page is emptied and switched off; the values stay.
void OrvexWindow::ClearCurvePage()
{
    StatsListBox->DeleteAllRows();
    StatsListBox->SetEnabled(false);
    for (Control* c : {static_cast<Control*>(Slider1.Raw()), static_cast<Control*>(PatternPopUp.Raw()),
                       static_cast<Control*>(CurveTypePopupMenu.Raw()), static_cast<Control*>(PopupMenu1.Raw()),
                       static_cast<Control*>(NodeColourCanvas.Raw()), static_cast<Control*>(CurveColourCanvas.Raw()),
                       static_cast<Control*>(ShowErrorBarsCheckBox.Raw()), static_cast<Control*>(VisibleCheckBox.Raw()),
                       static_cast<Control*>(qSortPushButton.Raw()), static_cast<Control*>(AddPtBtn.Raw())})
        c->SetEnabled(false);
    // Has to follow the loop that disables AddPtBtn; placed earlier, it would copy the button's
    // old state.
    DelPtBtn->SetEnabled(AddPtBtn->Enabled());
    for (Control* c : {static_cast<Control*>(FillCheckBox.Raw()), static_cast<Control*>(LineBestFitCheckBox.Raw()),
                       static_cast<Control*>(LittleArrowsOrder.Raw()), static_cast<Control*>(DepthEditField.Raw()),
                       static_cast<Control*>(DepthLittleArrows.Raw()), static_cast<Control*>(TiltScaleEditField.Raw()),
                       static_cast<Control*>(TiltLittleArrows.Raw()), static_cast<Control*>(PieShowLabelsCheckBox.Raw())})
        c->SetEnabled(false);
}

void OrvexWindow::Slider1_ValueChanged()
{
    if (OrvexCanvas->IgnoreChange) return;
    InterfaceGuards::BoundsAndNil([&] {
        const Integer index = OrvexCanvas->GetCurveIndexFromCurveName(CurvePopupMenu->Text());
        // One slider number serves for both dimensions, so 12 asks for 12 by 12.
        OrvexCanvas->CurveChangeAllNodeSize(index, Slider1->Value(), Slider1->Value());
    });
}
