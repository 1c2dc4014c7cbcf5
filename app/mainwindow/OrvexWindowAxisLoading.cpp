// Loading the Axis page from the axis that AxisPopupMenu names. The page keeps
// no axis of its own: this loader and every other handler of the page find the
// axis afresh, each time they run, by the popup's text.
#include "app/mainwindow/LoadingGuard.h"
#include "app/mainwindow/OrvexWindow.h"

#include "chart/control/InterfaceGuards.h"
#include "chart/text/cAxis.h"
#include "chart/text/cText.h"

#include "platform/Text.h"

namespace {

// "Show Quarters" applies to a visible horizontal main axis only.
Boolean QuartersApply(cOrvex& chart, const String& name)
{
    return chart.AxisIsVisible(name) && (SameText(name, QStringLiteral("X")) || SameText(name, QStringLiteral("X2")));
}

// The label movement row for a label's drag flags; -1 for a draggable label that
// may move in neither direction, which keeps the row shown before.
Integer MovementRow(const cText& label)
{
    if (!label.IsDraggable) return 0;
    if (label.CanDragHorizontal && label.CanDragVertical) return 3;
    if (label.CanDragHorizontal) return 1;
    if (label.CanDragVertical) return 2;
    return -1;
}

}  // namespace

Ref<cAxis> OrvexWindow::SelectedAxis()
{
    if (AxisPopupMenu->ListIndex() == -1) return nullptr;
    const String name = AxisPopupMenu->Text();
    if (name.isEmpty()) return nullptr;
    return OrvexCanvas->GetAXIS(name);
}

Boolean OrvexWindow::ShowQuartersApplies(const String& name) { return QuartersApply(*OrvexCanvas, name); }

void OrvexWindow::AxisPopupMenu_Change()
{
    if (OrvexCanvas->IgnoreChange) return;
    if (AxisPopupMenu->ListIndex() == -1) {
        DisableAxisPage();
        return;
    }
    const String name = AxisPopupMenu->Text();
    // A failure ends the loading at the failing step with its message; the guard
    // is cleared on the way out whatever the failure, so the page stays alive.
    InterfaceGuards::BoundsAndNil([&] { LoadAxisPage(name); });
}

void OrvexWindow::LoadAxisPage(const String& name)
{
    cOrvex& chart = *OrvexCanvas;
    const LoadingGuard loading(chart);

    AXISMax->SetEnabled(true);
    AXISMin->SetEnabled(true);
    AXISMinAutoSizeCheckBox->SetEnabled(true);
    AXISMaxAutoSizeCheckBox->SetEnabled(true);
    MajorTickFormatSpecPopupMenu->SetEnabled(true);
    MajorTickFormatSpec->SetEnabled(true);
    NumberMajorTickEditfield->SetEnabled(MajorTickFormatSpec->Enabled());
    HairLineEditField->SetEnabled(true);
    AXISMaxLittleArrows->SetEnabled(true);
    AXISMinLittleArrows->SetEnabled(true);
    AXISVisibleCheckBox->SetEnabled(true);

    // A name no axis has fails here, before any control's value is written.
    const Ref<cAxis> axis = chart.GetAXIS(name);
    const Ref<cText> label = axis->AXISLabelText;
    const Ref<cStyledText> styled = label->StyledText;
    StyledTextPushButton->SetEnabled(!styled.IsNil() && styled->NumberOfStyles() > 0);

    AXISVisibleCheckBox->SetValue(chart.AxisIsVisible(name));
    NumericAxisTicksCheckBox->SetEnabled(QuartersApply(chart, name));
    AXISMaxAutoSizeCheckBox->SetValue(axis->AutoSizeMax);
    AXISMinAutoSizeCheckBox->SetValue(axis->AutoSizeMin);
    AXISMax->SetText(Str(axis->MaxValue));
    AXISMin->SetText(Str(axis->MinValue));

    LabelMovementPopupMenu->SetEnabled(true);
    const Integer row = MovementRow(*label);
    if (row != -1) LabelMovementPopupMenu->SetListIndex(row);
    LabelEditField->SetEnabled(true);
    LabelEditField->SetText(label->Text);
}

// No axis chosen: the page is switched off; every control keeps its value.
void OrvexWindow::DisableAxisPage()
{
    AXISMax->SetEnabled(false);
    AXISMin->SetEnabled(false);
    AXISMinAutoSizeCheckBox->SetEnabled(false);
    AXISMaxAutoSizeCheckBox->SetEnabled(false);
    MajorTickFormatSpecPopupMenu->SetEnabled(false);
    MajorTickFormatSpec->SetEnabled(false);
    NumberMajorTickEditfield->SetEnabled(MajorTickFormatSpec->Enabled());
    HairLineEditField->SetEnabled(false);
    AXISMaxLittleArrows->SetEnabled(false);
    AXISMinLittleArrows->SetEnabled(false);
    AXISVisibleCheckBox->SetEnabled(false);
    LabelMovementPopupMenu->SetEnabled(false);
    LabelEditField->SetEnabled(false);
    StyledTextPushButton->SetEnabled(false);
    NumericAxisTicksCheckBox->SetEnabled(false);
}
