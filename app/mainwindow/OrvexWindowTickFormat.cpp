// The Axis page's tick-label format controls: the pattern field, the popup of
// ready-made patterns that fills it, and "Show Quarters". Each handler finds the
// axis afresh by the text of AxisPopupMenu; none keeps an axis of its own.
#include "app/mainwindow/OrvexWindow.h"

#include "chart/text/cAxis.h"

#include <array>

namespace {

struct Preset {
    const char* label;
    const char* pattern;
    bool separatorAfter;
};

// The ready-made patterns in popup order, grouped by separators: decimal
// places, significant figures, percent, dollars, marks, yen and pounds.
const std::array<Preset, 23> kPresets{{
    {"Full Precision (Decimal)", "-########.#########", false},
    {"Zero Decimal Figures", "-########0", false},
    {"One Decimal Figure", "-########0.0", false},
    {"Two Decimal Figures", "-########0.00", false},
    {"Three Decimal Figures", "-########0.000", false},
    {"Four Decimal Figures", "-########0.0000", true},
    {"One Significant Figure (Scientific)", "-0E+", false},
    {"Two Significant Figures", "-0.0E+", false},
    {"Three Significant Figures", "-0.00E+", false},
    {"Four Significant Figures", "-0.000E+", false},
    {"Five Significant Figures", "-0.0000E+", true},
    {"Zero Decimal Figures (Percent)", "########0%;(########0%)", false},
    {"One Decimal Figure", "########0.0%;(########0.0%)", false},
    {"Two Decimal Figures", "########0.00%;(########0.00%)", false},
    {"Three Decimal Figures", "########0.000%;(########0.000%)", false},
    {"Four Decimal Figures", "########0.0000%;(########0.0000%)", true},
    {"Dollars No Cents (Currency)", "\\$########0;(\\$########0)", false},
    {"Dollars With Cents", "\\$########0.00;(\\$########0.00)", true},
    {"Deutsch Mark No pfenning (Currency)", "\\D\\M########0;(\\D\\M########0)", false},
    {"Deutsch Mark with pfenning", "\\D\\M########0.00;(\\D\\M########0.00)", true},
    {"Yen (Currency)", "########0\\ \\\u00A5;(########0\\ \\\u00A5)", true},
    {"Pound Sterling (Currency)", "\\\u00A3########0;(\\\u00A3########0)", false},
    {"Pound Sterling with Pence", "\\\u00A3########0.00;(\\\u00A3########0.00)", false},
}};

}  // namespace

void OrvexWindow::MajorTickFormatSpecPopupMenu_Open()
{
    PopupMenu& popup = *MajorTickFormatSpecPopupMenu;
    for (const Preset& preset : kPresets) {
        popup.AddRow(String::fromUtf8(preset.label));
        popup.SetRowTag(popup.ListCount() - 1, String::fromUtf8(preset.pattern));
        if (preset.separatorAfter) popup.AddSeparator();
    }
}

// A preset only fills the field; the field's own handler stores and repaints.
void OrvexWindow::MajorTickFormatSpecPopupMenu_Change()
{
    if (OrvexCanvas->IgnoreChange) return;
    const Integer row = MajorTickFormatSpecPopupMenu->ListIndex();
    if (row < 0) return;
    MajorTickFormatSpec->SetText(MajorTickFormatSpecPopupMenu->RowTag(row));
}

// Every keystroke stores the whole text, unchecked (an empty pattern included).
void OrvexWindow::MajorTickFormatSpec_TextChange()
{
    if (OrvexCanvas->IgnoreChange) return;
    if (AxisPopupMenu->ListIndex() == -1) return;
    const Ref<cAxis> axis = OrvexCanvas->GetAXIS(AxisPopupMenu->Text());
    if (axis.IsNil()) return;
    axis->MajorTickFormatSpec = MajorTickFormatSpec->Text();
    OrvexCanvas->DrawGraph();
}

// Ticked: "Q1" to "Q4" over three intervals. Unticked: no texts and ten
// intervals, whatever count the axis had. Texts are shared with any axis that
// took its settings from this one.
void OrvexWindow::NumericAxisTicksCheckBox_Action()
{
    const String name = AxisPopupMenu->Text();
    if (NumericAxisTicksCheckBox->Value()) {
        OrvexCanvas->AXISSetMajorTickStrings(name, Array<String>{"Q1", "Q2", "Q3", "Q4"});
    } else {
        OrvexCanvas->AXISSetMajorTickStrings(name, Array<String>{});
        const Ref<cAxis> axis = OrvexCanvas->GetAXIS(name);
        if (!axis.IsNil()) axis->NumberMajorTicks = 10;
    }
    OrvexCanvas->ChartResized();
}
