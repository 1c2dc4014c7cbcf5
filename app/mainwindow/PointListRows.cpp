/*
 * Keeps references to a curve's points as they stood at the fill, and formats cells from those
 * live points when asked. Rows count from 0 and the curve's points from 1, so row r is nodes_[r]
 * and was point r + 1. An edit takes two steps: NodeOfRow checks that the point is still in the
 * curve, then Write changes it without any check of its own.
 */
#include "app/mainwindow/PointListRows.h"

#include "chart/curves/cCurve.h"
#include "chart/objects/cNode.h"

#include "platform/BackgroundTask.h"
#include "platform/Text.h"

#include <utility>

PointListRows::PointListRows(const Ref<cCurve>& curve) : curve_(curve)
{
    cCurve& c = *curve;
    for (Integer i = 1; i <= c.NodeCount(); ++i) {
        nodes_.push_back(std::as_const(c.Node)(i));
        BackgroundTask();
    }
}

String PointListRows::CellText(Integer row, Integer column) const noexcept
{
    // Tested before the "Num" column, so a row outside the list shows nothing even there: with 3
    // points, rows 0 to 2 pass and row 3 gives an empty text.
    if (row < 0 || row >= RowCount()) return String();
    if (column == kNum) return Str(row + 1);
    const cNode* node = nodes_[size_t(row)].Raw();
    if (!node) return String();
    switch (column) {
    case kText: return node->Text;
    case kX: return Str(Double(node->XValue));
    case kXPlus: return Str(Double(node->XErrorUpperLimit));
    case kXMinus: return Str(Double(node->XErrorLowerLimit));
    case kY: return Str(Double(node->YValue));
    case kYPlus: return Str(Double(node->YErrorUpperLimit));
    case kYMinus: return Str(Double(node->YErrorLowerLimit));
    default: return String();
    }
}

Ref<cNode> PointListRows::NodeOfRow(Integer row) const
{
    if (row < 0 || row >= RowCount() || curve_.IsNil()) return Ref<cNode>();
    const Ref<cNode>& node = nodes_[size_t(row)];
    if (node.IsNil()) return Ref<cNode>();
    const Array<Ref<cNode>>& now = std::as_const(curve_->Node);
    // Usually still at its own number; else anywhere in the curve.
    if (row + 1 <= now.UBound() && now(row + 1).Raw() == node.Raw()) return node;
    // The search starts at 1 because element 0 is not one of the curve's points. If points 2 and 3
    // have changed places, row 1 misses at number 2 and is found here at 3.
    return now.IndexOf(node, 1) >= 1 ? node : Ref<cNode>();
}

bool PointListRows::MatchesCurve() const
{
    if (curve_.IsNil()) return false;
    const Array<Ref<cNode>>& now = std::as_const(curve_->Node);
    // Comparing the counts first also keeps now(i) within the array in the loop below.
    if (now.UBound() != RowCount()) return false;
    for (Integer i = 1; i <= RowCount(); ++i)
        if (now(i).Raw() != nodes_[size_t(i - 1)].Raw()) return false;
    return true;
}

void PointListRows::Write(cNode& node, Integer column, const String& text)
{
    switch (column) {
    case kText: node.Text = text; break;
    case kX: node.XValue = Val(text); break;
    case kXPlus: node.XErrorUpperLimit = Val(text); break;
    case kXMinus: node.XErrorLowerLimit = Val(text); break;
    case kY: node.YValue = Val(text); break;
    case kYPlus: node.YErrorUpperLimit = Val(text); break;
    case kYMinus: node.YErrorLowerLimit = Val(text); break;
    default: break;
    }
}
