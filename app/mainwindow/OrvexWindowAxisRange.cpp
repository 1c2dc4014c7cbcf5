// The Axis page's range and tick controls: the Max and Min fields with their
// arrows and AutoSize boxes, the number of major ticks and the hair line. Each
// handler finds the chosen axis afresh by AxisPopupMenu's text and does nothing
// while no axis is chosen or the loading guard is set (the arrows excepted: they
// only rewrite their field, whose own handler then decides).
#include "app/mainwindow/LoadingGuard.h"
#include "app/mainwindow/OrvexWindow.h"

#include "chart/text/cAxis.h"

#include "platform/Numeric.h"
#include "platform/Text.h"

// Typing in a range field fixes that end: its auto-sizing goes off (the box is
// unticked under the guard, so its own handler lays nothing out with the old
// value), then the typed number is stored as it stands and the chart laid out.
// A number beyond the Double range (pasted "1e999") is stored as the largest
// finite Double of its sign: an axis end is always a finite number.
void OrvexWindow::StoreRangeEnd(Boolean isMax)
{
    cOrvex& chart = *OrvexCanvas;
    if (chart.IgnoreChange) return;
    const Ref<cAxis> axis = SelectedAxis();
    if (axis.IsNil()) return;
    {
        const LoadingGuard untick(chart);
        (isMax ? axis->AutoSizeMax : axis->AutoSizeMin) = false;
        (isMax ? AXISMaxAutoSizeCheckBox : AXISMinAutoSizeCheckBox)->SetValue(false);
    }
    const Ref<cAxis> again = SelectedAxis();
    if (again.IsNil()) return;
    (isMax ? again->MaxValue : again->MinValue) = ClampToFinite(Val((isMax ? AXISMax : AXISMin)->Text()));
    chart.ChartResized();
}

void OrvexWindow::AXISMax_TextChange() { StoreRangeEnd(true); }
void OrvexWindow::AXISMin_TextChange() { StoreRangeEnd(false); }

// An arrow multiplies the field's number by its factor, starting from 3 when the
// field reads 0; each text it writes raises the field's own handler. A product
// beyond the Double range stops at the largest finite Double of its sign, so
// the field never shows "INF" (which reads as 0 and would start again from 3).
void OrvexWindow::StepRangeField(EditField& field, Double factor)
{
    if (Val(field.Text()) == 0.0) field.SetText(QStringLiteral("3"));
    field.SetText(Str(ClampToFinite(Val(field.Text()) * factor)));
}

void OrvexWindow::AXISMaxLittleArrows_Up() { StepRangeField(*AXISMax, 1.1); }
void OrvexWindow::AXISMaxLittleArrows_Down() { StepRangeField(*AXISMax, 0.9); }
void OrvexWindow::AXISMinLittleArrows_Up() { StepRangeField(*AXISMin, 1.1); }
void OrvexWindow::AXISMinLittleArrows_Down() { StepRangeField(*AXISMin, 0.9); }

void OrvexWindow::AXISMaxAutoSizeCheckBox_Action()
{
    cOrvex& chart = *OrvexCanvas;
    if (chart.IgnoreChange) return;
    const Ref<cAxis> axis = SelectedAxis();
    if (axis.IsNil()) return;
    axis->AutoSizeMax = AXISMaxAutoSizeCheckBox->Value();
    chart.ChartResized();
}

void OrvexWindow::AXISMinAutoSizeCheckBox_Action()
{
    cOrvex& chart = *OrvexCanvas;
    if (chart.IgnoreChange) return;
    const Ref<cAxis> axis = SelectedAxis();
    if (axis.IsNil()) return;
    axis->AutoSizeMin = AXISMinAutoSizeCheckBox->Value();
    chart.ChartResized();
}

// Any count is stored as typed, 0 and negative ones too; the axis draws no ticks
// below 1 and at most one per pixel of its length.
void OrvexWindow::NumberMajorTickEditfield_TextChange()
{
    cOrvex& chart = *OrvexCanvas;
    if (chart.IgnoreChange) return;
    const Ref<cAxis> axis = SelectedAxis();
    if (axis.IsNil()) return;
    axis->NumberMajorTicks = toInt(Val(NumberMajorTickEditfield->Text()));
    chart.ChartResized();
}

// An empty field turns the hair line off; any text puts it at its number.
void OrvexWindow::HairLineEditField_TextChange()
{
    cOrvex& chart = *OrvexCanvas;
    if (chart.IgnoreChange) return;
    if (SelectedAxis().IsNil()) return;
    const String name = AxisPopupMenu->Text();
    const String text = HairLineEditField->Text();
    if (text.isEmpty())
        chart.AXISSetHairLine(name, false, 0.0);
    else
        chart.AXISSetHairLine(name, true, Val(text));
    chart.DrawGraph();
}
