#pragma once
// The rows of the Data page's point list: the points of one curve as they were
// when the list was filled (the point objects themselves, in the curve's order
// at that moment), each row formatted from its point when the list shows it.
//
// A row stays tied to its point: an edit is written to the point the row shows,
// whatever happened to the curve's order since, and a point that has left the
// curve takes no edit.
#include "platform/ListboxRowSource.h"
#include "platform/Ref.h"

#include <vector>

class cCurve;
class cNode;

class PointListRows : public ListboxRowSource {
public:
    // The columns: "Num", "Text", "X", "X+", "X-", "Y", "Y+", "Y-".
    enum Column : Integer { kNum, kText, kX, kXPlus, kXMinus, kY, kYPlus, kYMinus, kColumns };

    // Takes the curve's points 1…NodeCount (counted again before each point, as
    // the fill reads them), calling the background-task hook once per point.
    explicit PointListRows(const Ref<cCurve>& curve);

    Integer RowCount() const override { return Integer(nodes_.size()); }
    // "Num" is the row's point's number at the fill; a nil point shows only it.
    String CellText(Integer row, Integer column) const noexcept override;

    const Ref<cCurve>& Curve() const noexcept { return curve_; }
    // The row's point when it is still one of the listed curve's points; nil for a
    // row outside the list, a nil point, or a point the curve no longer holds.
    Ref<cNode> NodeOfRow(Integer row) const;
    // The curve still holds exactly the listed points, in the listed order.
    bool MatchesCurve() const;
    // Writes a cell's text into the point's field of that column (the label as
    // it stands, the numbers through Val); "Num" writes nothing.
    static void Write(cNode& node, Integer column, const String& text);

private:
    Ref<cCurve> curve_;
    std::vector<Ref<cNode>> nodes_;
};
