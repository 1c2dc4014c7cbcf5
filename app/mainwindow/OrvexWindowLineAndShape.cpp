// The Curve page's "Line:" and "Node:" popups and "Show Errors": how the points
// of the curve that CurvePopupMenu names are joined, marked and given error bars.
#include "app/mainwindow/OrvexWindow.h"

#include "chart/control/InterfaceGuards.h"
#include "chart/curves/cCurve.h"
#include "chart/objects/MarkerShapes.h"

#include "platform/Messages.h"
#include "platform/Text.h"

#include <array>

namespace {

constexpr const char* kDontJoin = "DontJoin";

struct LineRow {
    const char* text;
    const char* pattern;  // "1" ink, anything else a gap; empty: solid
};

const std::array<LineRow, 5> kLineRows{{
    {"No Line", kDontJoin},
    {"Simple Straight Line", ""},
    {"Small Dashed Line", "10"},
    {"Large Dashed Line", "11110000"},
    {"Small Dot Long Dash Line", "111110001000"},
}};

// The first two are drawn shapes, named on the node; the others are outlines,
// made new for each choice (NewMarkerShape knows them by these names).
const std::array<const char*, 10> kShapeRows{{"square", "circle", "diamond", "triangle", "Arrow", "Star", "Cross",
                                              "xCross", "linkedBoxes", "nonconvex_four_Point_star"}};
constexpr std::size_t kDrawnShapes = 2;

}  // namespace

void OrvexWindow::PatternPopUp_Open()
{
    for (const LineRow& row : kLineRows) {
        PatternPopUp->AddRow(row.text);
        PatternPopUp->SetRowTag(PatternPopUp->ListCount() - 1, String(row.pattern));
    }
}

void OrvexWindow::PatternPopUp_Change()
{
    if (OrvexCanvas->IgnoreChange) return;
    const Integer row = PatternPopUp->ListIndex();
    if (row == -1 || CurvePopupMenu->ListIndex() == -1) return;
    // A name that no curve has gives index -1, reported as out of bounds.
    InterfaceGuards::BoundsAndNil([&] {
        const Ref<cCurve> curve = OrvexCanvas->Curve(OrvexCanvas->GetCurveIndexFromCurveName(CurvePopupMenu->Text()));
        const String pattern = PatternPopUp->RowTag(row);
        curve->Join = !SameText(pattern, kDontJoin);
        curve->LinePattern = pattern;
        OrvexCanvas->DrawGraph();
    });
}

void OrvexWindow::PopupMenu1_Open()
{
    for (const char* text : kShapeRows) PopupMenu1->AddRow(text);
}

// Each of the two chart operations lays the chart out and redraws it; an index
// that names no curve is ignored by both.
void OrvexWindow::PopupMenu1_Change()
{
    if (OrvexCanvas->IgnoreChange) return;
    if (PopupMenu1->ListIndex() == -1 || CurvePopupMenu->ListIndex() == -1) return;
    const Integer index = OrvexCanvas->GetCurveIndexFromCurveName(CurvePopupMenu->Text());
    const String shape = PopupMenu1->Text();
    std::size_t row = 0;
    while (row < kShapeRows.size() && !SameText(shape, kShapeRows[row])) ++row;
    if (row < kDrawnShapes)
        OrvexCanvas->CurveChangeShapeAllNodes(index, shape, nullptr);
    else if (row < kShapeRows.size())
        OrvexCanvas->CurveChangeShapeAllNodes(index, String(), NewMarkerShape(kShapeRows[row]));
    else
        MsgBox(QStringLiteral("Unknown Node type"));
    OrvexCanvas->CurveChangeAllNodeSize(index, Slider1->Value(), Slider1->Value());
}

// Not guarded: loading the page applies the curve's own setting again.
void OrvexWindow::ShowErrorBarsCheckBox_Action()
{
    const String name = CurvePopupMenu->Text();
    if (name.isEmpty()) return;
    OrvexCanvas->CurveShowErrorBars(OrvexCanvas->GetCurveIndexFromCurveName(name), ShowErrorBarsCheckBox->Value());
}
