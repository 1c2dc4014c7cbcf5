// The curve's node collection: appending, deleting, clearing, copying the last
// point, clearing highlights and sorting by X.
#include "chart/curves/cCurve.h"

#include "platform/BackgroundTask.h"
#include "platform/Messages.h"
#include "platform/Numeric.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>
#include <vector>

void cCurve::AddNode(const Ref<cNode>& node)
{
    try {
        if (!node) {
            MsgBox(QStringLiteral("Curve '") + Text +
                   QStringLiteral("' did not add the last Node as the Node supplied was nil"));
            return;
        }
        if (!node->BaseOX) node->BaseOX = BaseOX;
        if (Node.UBound() < 0) Node.Redim(0);
        Node.Append(node);
        Adopt(*node);
        SumsCached = false;
        barGraphGap = -1;
        // The kept sums and extremes continue over the new point, so this costs
        // constant time per point while nothing else changed.
        if (autoCalculateStats) CalculateAllStats();
        piePercentagesCalculated = false;
    } catch (const std::exception&) {
        MsgBox(QStringLiteral("Error. ObjectException"));
    }
}

void cCurve::DeleteNode(Integer index)
{
    try {
        if (index < 1 || index > NodeCount()) return;
        const Ref<cNode> removed = Node(index);
        Node.Remove(index);
        if (removed && Node.IndexOf(removed, 1) < 0) Release(*removed);
        ValuesChanged();
        SumsCached = false;
        piePercentagesCalculated = false;
        barGraphGap = -1;
        CalculateAllStats();
    } catch (const std::exception&) {
        MsgBox(QStringLiteral("Error. Exception"));
    }
}

void cCurve::ClearAllNodes()
{
    try {
        // Closing empties the points (their values become 0), so the sums and the
        // pie percentages no longer describe the curve; the other results keep
        // their values until they are computed again.
        ValuesChanged();
        SumsCached = false;
        piePercentagesCalculated = false;
        for (Integer i = 0; i <= Node.UBound(); ++i) {
            Ref<cNode>& element = Node(i);
            if (element) {
                Release(*element);
                element->Close();
            }
            element = nullptr;
            BackgroundTask();
        }
        Node.Redim(0);
    } catch (const std::exception&) {
        MsgBox(QStringLiteral("Error. Exception"));
    }
}

Ref<cNode> cCurve::CloneLastNode()
{
    try {
        const Integer n = NodeCount();
        if (n > 0 && Node(n)) return Node(n)->Clone();
        if (n == 0 && Node.UBound() == 0 && Node(0)) return Node(0)->Clone();
        return New<cNode>(String(), 0.0, 0.0, 5, 5, QStringLiteral("circle"), Ref<goPolygon>(), RGB(0, 0, 0),
                          Ref<Picture>(), false);
    } catch (const std::exception&) {
        MsgBox(QStringLiteral("Error. Exception"));
    }
    return nullptr;
}

Ref<cNode> cCurve::GetLastNode()
{
    try {
        const Integer n = NodeCount();
        if (n > 0 && Node(n)) return Node(n);
    } catch (const std::exception&) {
        MsgBox(QStringLiteral("Error. Exception"));
    }
    return nullptr;
}

void cCurve::ClearHighLight()
{
    try {
        for (Integer i = 1; i <= Node.UBound(); ++i) {
            Node(i)->Highlight = false;
            BackgroundTask();
        }
    } catch (const std::exception&) {
        MsgBox(QStringLiteral("Error. Exception"));
    }
}

void cCurve::Sort()
{
    const Integer n = NodeCount();
    if (n < 1) return;
    SortNumeric(1, n, 1);
}

void cCurve::SortNumeric(Integer first, Integer last, Integer direction)
{
    // A partition sort (Hoare's scheme, middle pivot) on XValue. Each range is one
    // partition step; the two ranges it leaves are handled depth first, in the
    // order lo0 … hi, then lo … hi0, from a stack of its own, so that no input can
    // exhaust the call stack. A failure ends the step of its range only.
    struct Range {
        Integer first, last;
    };
    std::vector<Range> pending{{first, last}};
    while (!pending.empty()) {
        const Range r = pending.back();
        pending.pop_back();
        try {
            Integer lo = direction == 1 ? r.first : r.last;
            Integer hi = direction == 1 ? r.last : r.first;
            const Integer lo0 = lo;
            const Integer hi0 = hi;
            const Double pivot = Node(toInt(std::ceil((Double(lo) + Double(hi)) / 2.0)))->XValue;
            while (direction * lo <= direction * hi) {
                while (Node(lo)->XValue < pivot) lo += direction;
                while (pivot < Node(hi)->XValue) hi -= direction;
                if (direction * lo <= direction * hi) {
                    Swap(lo, hi);
                    lo += direction;
                    hi -= direction;
                }
            }
            // Pushed in reverse, so that lo0 … hi is handled first.
            if (direction * lo < direction * hi0) pending.push_back({std::min(lo, hi0), std::max(lo, hi0)});
            if (direction * lo0 < direction * hi) pending.push_back({std::min(lo0, hi), std::max(lo0, hi)});
        } catch (const std::exception&) {
            MsgBox(QStringLiteral("An exception has occurred in cCurve::SortNumeric"));
        }
    }
}

void cCurve::Swap(Integer a, Integer b)
{
    // The point objects change places; a point held elsewhere stays the curve's.
    try {
        Ref<cNode>& first = Node(a);
        Ref<cNode>& second = Node(b);
        if (a == b) return;
        std::swap(first, second);
        ValuesChanged();
    } catch (const std::exception&) {
        MsgBox(QStringLiteral("An exception has occurred in cCurve::swap"));
    }
}
