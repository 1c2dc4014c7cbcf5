// The Data page: the points of the curve that CurvePopupMenuTwo names, a row
// each, edited in place and written straight back into the points.
//
// The list does not hold the rows' texts: it keeps the points taken at the fill
// (PointListRows) and formats a row when it is shown, so a curve of any length
// fills at once. Each row stays tied to its own point: an edit lands on the point
// the row shows, never on "the point whose number the row has now". When the
// listed curve's points change, PointsOfCurveChanged fills the list again (or
// only draws it again when the curve still holds the same points).
#include "app/mainwindow/OrvexWindow.h"
#include "app/mainwindow/PointListRows.h"

#include "chart/curves/cCurve.h"
#include "chart/objects/cNode.h"

#include "platform/Environment.h"
#include "platform/Messages.h"
#include "platform/Text.h"

#include <exception>
#include <utility>

namespace {

constexpr Integer kTab = 9;
constexpr Integer kBackspace = 8;
constexpr Integer kFirstArrow = 28;
constexpr Integer kLastArrow = 31;

}  // namespace

void OrvexWindow::AllDataPointsListBox_Open()
{
    if (OrvexCanvas->IgnoreChange) return;
    // "Num" is editable so that an edit can be refused with a message; "Y-" is
    // edited like the other error limits.
    for (Integer column = 0; column < PointListRows::kColumns; ++column)
        AllDataPointsListBox->SetColumnType(column, Listbox::kEditable);
}

void OrvexWindow::CurvePopupMenuTwo_Change()
{
    if (OrvexCanvas->IgnoreChange) return;
    try {
        AllDataPointsListBox->DeleteAllRows();
        if (CurvePopupMenuTwo->ListIndex() == -1) return;
        const Ref<cCurve> curve = OrvexCanvas->GetCurve(CurvePopupMenuTwo->Text());
        if (curve.IsNil()) return;
        ListPoints(curve);
    } catch (const std::exception&) {
        MsgBox(QStringLiteral("Error. An Exception occurred"));
    }
}

std::shared_ptr<const PointListRows> OrvexWindow::ListedPoints() const
{
    return std::dynamic_pointer_cast<const PointListRows>(AllDataPointsListBox->RowSource());
}

void OrvexWindow::ListPoints(const Ref<cCurve>& curve)
{
    // A curve that has left the chart lists nothing.
    if (curve.IsNil() || std::as_const(OrvexCanvas->Curve).IndexOf(curve, 1) < 1) {
        AllDataPointsListBox->DeleteAllRows();
        return;
    }
    AllDataPointsListBox->SetRowSource(std::make_shared<const PointListRows>(curve));
}

void OrvexWindow::PointsOfCurveChanged(Integer curveIndex)
{
    const std::shared_ptr<const PointListRows> rows = ListedPoints();
    if (!rows) return;
    const Array<Ref<cCurve>>& curves = std::as_const(OrvexCanvas->Curve);
    if (curveIndex < 1 || !curves.InRange(curveIndex) || curves(curveIndex).Raw() != rows->Curve().Raw()) return;
    // The same points in the same order: the rows are still theirs and show their
    // values when drawn; other points: the rows are made afresh.
    if (rows->MatchesCurve()) AllDataPointsListBox->RowSourceChanged();
    else ListPoints(rows->Curve());
}

Boolean OrvexWindow::AllDataPointsListBox_CellKeyDown(Integer row, Integer column, const String& key)
{
    try {
        Listbox& list = *AllDataPointsListBox;
        const Integer code = Asc(key);
        if (code == kTab) {
            // Tab runs on to the "Text" cell of the next row, Shift-Tab back to the
            // "Text" cell of the row above; at either end the editor stays.
            if (!AsyncShiftKey()) {
                if (column < list.ColumnCount() - 1) list.EditCell(row, column + 1);
                else if (row + 1 < list.ListCount()) list.EditCell(row + 1, PointListRows::kText);
            } else {
                if (column > PointListRows::kText) list.EditCell(row, column - 1);
                else if (row > 0) list.EditCell(row - 1, PointListRows::kText);
            }
            return true;
        }
        if (code == kBackspace || (code >= kFirstArrow && code <= kLastArrow)) return false;
        if (column <= PointListRows::kText) return false;
        // The numeric columns take digits, one "." and one "-" (anywhere), judged by
        // the cell's text as the list holds it.
        if (code >= '0' && code <= '9') return false;
        if (code == '.') return InStr(list.Cell(row, column), QStringLiteral(".")) > 0;
        if (code == '-') return InStr(list.Cell(row, column), QStringLiteral("-")) > 0;
        return true;
    } catch (const std::exception&) {
        MsgBox(QStringLiteral("exception in CellKeyDown"));
        return false;
    }
}

void OrvexWindow::AllDataPointsListBox_CellAction(Integer row, Integer column)
{
    try {
        if (OrvexCanvas->IgnoreChange) return;
        if (AllDataPointsListBox->ListIndex() == -1 || row == -1) return;
        if (CurvePopupMenuTwo->ListIndex() == -1) return;
        const std::shared_ptr<const PointListRows> rows = ListedPoints();
        if (!rows) return;
        const Ref<cNode> node = rows->NodeOfRow(row);
        if (node.IsNil()) {
            // The row's point has left the curve since the fill: the edit is not
            // written anywhere, and the list shows the curve as it is now.
            if (row < rows->RowCount() && !rows->MatchesCurve()) ListPoints(rows->Curve());
            return;
        }
        if (column == PointListRows::kNum) {
            MsgBox(QStringLiteral("You can't change this yet"));
            // The row keeps the number of its own point.
            AllDataPointsListBox->SetCell(row, column, rows->CellText(row, column));
            return;
        }
        PointListRows::Write(*node, column, AllDataPointsListBox->Cell(row, column));
        OrvexCanvas->ChartResized();
    } catch (const std::exception&) {
        MsgBox(QStringLiteral("Error. An Exception occurred ;-("));
    }
}
