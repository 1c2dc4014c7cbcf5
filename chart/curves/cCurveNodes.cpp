// The curve's node collection: appending, deleting, clearing, copying the last
// point, clearing highlights and sorting by X.
#include "chart/curves/cCurve.h"

#include "platform/BackgroundTask.h"
#include "platform/Exceptions.h"
#include "platform/Messages.h"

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
    // The points first … last are ordered by XValue, ascending along the index for
    // direction 1 and descending for -1; points with equal X values keep their
    // order, and points whose X value is not a number follow all the others, in
    // their order. The keys are read first, so a nil point or an index outside the
    // collection is reported before any point has moved. The point objects change
    // places (as Swap exchanges them): a point held elsewhere stays the curve's.
    try {
        if (first > last) return;
        // An index outside the collection fails as reading that point would.
        if (first < 0 || last > Node.UBound()) throw OutOfBoundsException();
        struct Key {
            Double x;
            Integer index;
        };
        std::vector<Key> keys;
        keys.reserve(std::size_t(last - first) + 1);
        const Array<Ref<cNode>>& nodes = Node;
        for (Integer i = first; i <= last; ++i) {
            keys.push_back({nodes(i)->XValue, i});
            BackgroundTask();
        }
        const auto finite = std::stable_partition(keys.begin(), keys.end(),
                                                  [](const Key& k) { return !std::isnan(k.x); });
        // The index breaks ties, so the order is the stable one whatever the sort.
        if (direction < 0) {
            std::sort(keys.begin(), finite, [](const Key& a, const Key& b) {
                return b.x < a.x || (!(a.x < b.x) && a.index < b.index);
            });
        } else {
            std::sort(keys.begin(), finite, [](const Key& a, const Key& b) {
                return a.x < b.x || (!(b.x < a.x) && a.index < b.index);
            });
        }
        std::size_t k = 0;
        while (k < keys.size() && keys[k].index == first + Integer(k)) ++k;
        if (k == keys.size()) return;  // already in order: nothing moves, the kept results stay
        // The points from the first one out of place on are a permutation of
        // themselves: taken out, then put back in their new order. Nothing can fail
        // after the reservation, so a failure leaves the points as they were.
        std::vector<Ref<cNode>> moved;
        moved.reserve(keys.size() - k);
        std::vector<Ref<cNode>>& v = Node.Vector();
        for (std::size_t j = k; j < keys.size(); ++j) moved.push_back(std::move(v[std::size_t(keys[j].index)]));
        for (std::size_t j = k; j < keys.size(); ++j) v[std::size_t(first) + j] = std::move(moved[j - k]);
        // As for an exchange: every kept computation (sums, extremes, mapping,
        // drawing) starts again from the new order.
        ValuesChanged();
    } catch (const std::exception&) {
        MsgBox(QStringLiteral("An exception has occurred in cCurve::SortNumeric"));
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
