// The Axis page's visibility box and label controls: "Visible", "Label
// Movement", "Plain text Label" and "Use Styled Text". Each acts on the axis
// that AxisPopupMenu names, found afresh; with no axis chosen each does nothing.
#include "app/mainwindow/OrvexWindow.h"

#include "chart/text/cAxis.h"
#include "chart/text/cText.h"

#include "platform/Text.h"

namespace {

const char* const kMovementRows[] = {"Stationary", "Horizontal Plane Only", "Vertical Plane Only", "Unrestricted"};

}  // namespace

void OrvexWindow::AXISVisibleCheckBox_Action()
{
    cOrvex& chart = *OrvexCanvas;
    if (chart.IgnoreChange) return;
    const String name = AxisPopupMenu->Text();
    if (name.isEmpty()) return;
    chart.AXISSetVisible(name, AXISVisibleCheckBox->Value());
    NumericAxisTicksCheckBox->SetEnabled(ShowQuartersApplies(name));
    chart.ChartResized();
}

void OrvexWindow::LabelMovementPopupMenu_Open()
{
    for (const char* row : kMovementRows) LabelMovementPopupMenu->AddRow(QString::fromLatin1(row));
}

// Sets the label's drag flags for the chosen mode; "Stationary" switches dragging
// off and leaves the two directions as they were.
void OrvexWindow::LabelMovementPopupMenu_Change()
{
    cOrvex& chart = *OrvexCanvas;
    if (chart.IgnoreChange) return;
    if (LabelMovementPopupMenu->ListIndex() == -1) return;
    const Ref<cAxis> axis = SelectedAxis();
    if (axis.IsNil()) return;
    const Ref<cText> label = axis->AXISLabelText;
    const String mode = LabelMovementPopupMenu->Text();
    if (SameText(mode, QString::fromLatin1(kMovementRows[0]))) {
        label->IsDraggable = false;
    } else if (SameText(mode, QString::fromLatin1(kMovementRows[1]))) {
        label->IsDraggable = true;
        label->CanDragHorizontal = true;
        label->CanDragVertical = false;
    } else if (SameText(mode, QString::fromLatin1(kMovementRows[2]))) {
        label->IsDraggable = true;
        label->CanDragHorizontal = false;
        label->CanDragVertical = true;
    } else if (SameText(mode, QString::fromLatin1(kMovementRows[3]))) {
        label->IsDraggable = true;
        label->CanDragHorizontal = true;
        label->CanDragVertical = true;
    }
    chart.DrawGraph();
}

// Every keystroke gives the label the field's text (dropping any styled runs)
// and repaints; the label keeps its place.
void OrvexWindow::LabelEditField_TextChange()
{
    cOrvex& chart = *OrvexCanvas;
    if (chart.IgnoreChange) return;
    if (SelectedAxis().IsNil()) return;
    chart.AXISChangeLabelText(AxisPopupMenu->Text(), LabelEditField->Text());
    chart.DrawGraph();
}

// Draws the label from its styled runs. The button's enabled state is set only
// when the page is loaded, so the runs may be gone by the time it is clicked (a
// new plain text removes them); drawing no runs would blank the label, so then
// the label keeps the text it shows.
void OrvexWindow::StyledTextPushButton_Action()
{
    const Ref<cAxis> axis = SelectedAxis();
    if (axis.IsNil()) return;
    const Ref<cText> label = axis->AXISLabelText;
    if (label->StyledText.IsNil() || label->StyledText->NumberOfStyles() <= 0) return;
    label->RenderStyledText();
    OrvexCanvas->DrawGraph();
}
