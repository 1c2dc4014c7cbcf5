// The curve's node collection: appending, deleting, clearing, copying the last
// point, clearing highlights and sorting by X.
#include "chart/curves/cCurve.h"
#include "chart/curves/InterfaceCall.h"
#include "chart/curves/PointMirror.h"

#include "platform/BackgroundTask.h"
#include "platform/Exceptions.h"
#include "platform/Messages.h"
#include "platform/Numeric.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>
#include <utility>
#include <vector>

void cCurve::AddNode(const Ref<cNode>& node)
{
    const InterfaceCall call(Turns());
    try {
        if (!node) {
            MsgBox(QStringLiteral("Curve '") + Text +
                   QStringLiteral("' did not add the last Node as the Node supplied was nil"));
            return;
        }
        node->BaseOX = ChartOfAdded(node->BaseOX);
        PointsChange change(PointsChange::Kind::Appended);
        change.point = node;
        change.x = node->XValue;
        change.y = node->YValue;
        PointsChanging(change);
        {
            PointWatch::OwnChange own(watch_);
            if (Node.UBound() < 0) Node.Redim(0);
            Node.Append(node);
        }
        PointsChanged(change);
        SumsCached.Stored() = false;
        barGraphGap = -1;
        // The statistics fall due where an append by value's would
        // (AddCopyOfLast): worked out when first read, or before what they
        // depend on changes, from the kept passes, they are exactly what
        // working them out now would give, and many points pay one pass.
        if (autoCalculateStats && TakesFastPaths() && !points_.mayHoldNil &&
            CanOwe(std::max<Integer>(Node.UBound(), 0), points_.finite))
            OweResults();
        else
            StatsAfterAppend();
        piePercentagesCalculated = false;
    } catch (const std::exception&) {
        MsgBox(QStringLiteral("Error. ObjectException"));
    }
}

void cCurve::StatsAfterAppend()
{
    // The kept sums and extremes continue over the new point, so this costs
    // constant time per point while nothing else changed. Owed results stay
    // owed: worked out later they are those of all points, the new one
    // included, exactly as this computation would give them.
    if (!autoCalculateStats) return;
    if (!results_.Owed()) {
        CalculateAllStats();
    } else if (!results_.extremes.owed) {
        CalcMaxMinValues();
    } else if (!results_.sums.owed) {
        LinearRegression();
        Correlation();
        StandardDeviations();
        CalcSumsWeighted();
    }
}

void cCurve::DeleteNode(Integer index)
{
    const InterfaceCall call(Turns());
    try {
        const Integer n = NodeCount();
        if (index < 1 || index > n) return;
        // (The first point of a rolling window by value: RestampAfterFirstRemoved.)
        const bool repeating = index == 1 && points_.appended.Stands(Node.Writes(), Node.UBound(), points_.lazy.Count(),
                                                                     points_.revision, edits_.Edits());
        // The removal relies on the points as they are (what was written
        // through references kept since is taken first), so that everything
        // kept follows it exactly.
        watch_.See();
        PointsChange change(PointsChange::Kind::Removed);
        change.index = index;
        change.before = n;
        PointsChanging(change);
        {
            // The first points go without moving the others (Array::Remove).
            PointWatch::OwnChange own(watch_);
            Node.Remove(index);
        }
        watch_.Restamp();
        PointsChanged(change);
        SumsCached.Stored() = false;
        piePercentagesCalculated = false;
        barGraphGap = -1;
        // The statistics fall due when they can: worked out when first read
        // (or before what they depend on changes), so that removing many
        // points costs one pass. Extremes moved down at once are not owed.
        if (change.owe) {
            const bool extremesOwed = results_.extremes.owed;
            OweResults();
            if (change.extremesKept) results_.extremes.owed = extremesOwed;
        } else {
            CalculateAllStats();
        }
        if (repeating) RestampAfterFirstRemoved(change);
    } catch (const std::exception&) {
        MsgBox(QStringLiteral("Error. Exception"));
    }
}

void cCurve::ClearAllNodes()
{
    const InterfaceCall call(Turns());
    try {
        // Closing empties the points (their values become 0), so the sums and the
        // pie percentages no longer describe the curve; the other results keep
        // their values until they are computed again. (What was written through
        // references kept since is taken first: a point that left is the
        // host's, and is not closed.)
        watch_.See();
        PointsChange change(PointsChange::Kind::Cleared);
        PointsChanging(change);
        SumsCached = false;
        piePercentagesCalculated = false;
        {
            PointWatch::OwnChange own(watch_);
            points_.Visit(Node.UBound());
            // (The elements not made yet hold no point: they go unmade, as
            // the collection is cut back, which needs no memory.)
            for (Integer i = 0; i <= Node.UBound(); ++i) {
                if (i < Node.Made()) {
                    Ref<cNode>& element = Node.RawData()[i];
                    if (element) {
                        element->CurveLink.Remove(points_.link.get());
                        element->Close();
                    }
                    element = nullptr;
                }
                BackgroundTask();
            }
            Node.Redim(0);
        }
        PointsChanged(change);
    } catch (const std::exception&) {
        MsgBox(QStringLiteral("Error. Exception"));
    }
}

template <class Use>
decltype(auto) cCurve::WithPlaceOf(Integer i, Use use)
{
    watch_.See();
    if (!mapping_.Due() || !mapping_.DueFrom() || i < 1 || i > NodeCount()) return use();
    cNode* node = std::as_const(Node)(i).Raw();
    if (!node) return use();
    // A point appended after the mapping has no place due: it stands where it is.
    if (i <= mapping_.DueCount() && std::size_t(i - 1) >= mapping_.DueFrom()->Size()) return use();
    Integer left = 0, top = 0;
    if (mapping_.PlaceDueTo(i, left, top, points_.values.XOrNil(), points_.values.YOrNil())) {
        node->Left.SetQuietly(left);
        node->Top.SetQuietly(top);
    }
    PointMapping::HoldBack held(mapping_);
    return use();
}

Integer cCurve::FirstNodeNear(Integer x, Integer y, const std::function<bool(cNode&)>& accept)
{
    const InterfaceCall call(Turns());
    // What was written through references kept since is seen first: the
    // drawing's copy of the points stands for them only if nothing was.
    watch_.See();
    const Integer n = NodeCount();
    // The drawing's copy of the points, when it stands for every point as it
    // is (no place or display field written since) and every point is a plain
    // one (no polygon, no class of its own): it holds each point's place, due
    // or already written, and the largest box side among the points.
    const PointMirror* m = CurrentMirror();
    if (m && (m->editsAt != edits_.Edits() || m->Size() != std::size_t(n))) m = nullptr;
    if (m && mapping_.Due() && mapping_.DueFrom() != m) m = nullptr;
    // Without it, every point is looked at where it stands. (Checked access: a
    // point's own hit test might change the collection.)
    const auto everyPoint = [&]() -> Integer {
        PlacesDue();
        const Array<Ref<cNode>>& points = Node;
        for (Integer i = 1; i <= n; ++i)
            if (const Ref<cNode>& node = points(i); node && accept(*node)) return i;
        return 0;
    };
    points_.Visit(n);
    if (!m) return everyPoint();
    // A point's box reaches no farther from its place than its larger side, so
    // only the points that near (x, y) are looked at, and those appended since
    // the copy last read the markers. Each takes the place due to it just
    // before; the others' places stay due (and all still count as due after).
    // A point with a polygon or of a class of its own before the first hit
    // sends the look back to every point.
    const Ref<cNode>* nodes = std::as_const(Node).Data();
    // (The mirror's tail is worked out from the values, a run at a time.)
    const Double* xs = points_.values.XOrNil();
    const Double* ys = points_.values.YOrNil();
    const Int64 reach = m->extent;
    const Integer due = mapping_.Due() ? std::min(mapping_.DueCount(), n) : 0;
    std::optional<PointMapping::HoldBack> held;
    if (due > 0) held.emplace(mapping_);
    Integer found = 0;
    bool ownMove = false;
    m->Runs(0, xs, ys, [&](std::size_t first, std::size_t count, const Integer* lefts, const Integer* tops,
                           const std::uint32_t* codes) {
        for (std::size_t j = 0; j < count; ++j) {
            const Integer k = Integer(first + j);
            if (k >= n) return false;
            if (codes[j] & PointMirror::kOwnMove) {
                ownMove = true;
                return false;
            }
            if (!(codes[j] & PointMirror::kUnread)) {
                const Int64 dx = Int64(x) - lefts[j];
                const Int64 dy = Int64(y) - tops[j];
                if (dx > reach || -dx > reach || dy > reach || -dy > reach) continue;
            }
            cNode* node = nodes[std::size_t(k) + 1].Raw();
            if (!node) continue;
            if (k < due) {
                node->Left.SetQuietly(lefts[j]);
                node->Top.SetQuietly(tops[j]);
            }
            if (accept(*node)) {
                found = k + 1;
                return false;
            }
        }
        return true;
    });
    if (ownMove) {
        held.reset();
        return everyPoint();
    }
    return found;
}

bool cCurve::CanOwe(Integer count, const FiniteCounts& counts) const noexcept
{
    // The settings the owed results stand for must be today's, and the points
    // must give every result anew (see PointStore::finite).
    return points_.finite.known && results_.CanOwe(count, counts, Visible, NodesShowErrorBars);
}

Ref<cNode> cCurve::CloneLastNode()
{
    const InterfaceCall call(Turns());
    try {
        const Integer n = NodeCount();
        if (n > 0 && points_.lazy.Count() > 0) return CopyOfLastLazy();
        const Array<Ref<cNode>>& nodes = Node;
        // The copy reads only this point's place: the others stay due (the
        // legend copies the last point at every redraw).
        if (n > 0 && nodes(n)) return WithPlaceOf(n, [&] { return nodes(n)->Clone(); });
        if (n == 0 && nodes.UBound() == 0 && nodes(0)) return nodes(0)->Clone();
        return New<cNode>(String(), 0.0, 0.0, 5, 5, QStringLiteral("circle"), Ref<goPolygon>(), RGB(0, 0, 0),
                          Ref<Picture>(), false);
    } catch (const std::exception&) {
        MsgBox(QStringLiteral("Error. Exception"));
    }
    return nullptr;
}

Ref<cNode> cCurve::GetLastNode()
{
    const InterfaceCall call(Turns());
    try {
        watch_.See();
        const Integer n = NodeCount();
        if (n > 0 && std::as_const(Node)(n)) return std::as_const(Node)(n);
    } catch (const std::exception&) {
        MsgBox(QStringLiteral("Error. Exception"));
    }
    return nullptr;
}

void cCurve::Sort()
{
    const InterfaceCall call(Turns());
    const Integer n = NodeCount();
    if (n < 1) return;
    SortNumeric(1, n, 1);
}

void cCurve::SortNumeric(Integer first, Integer last, Integer direction)
{
    const InterfaceCall call(Turns());
    // The points first … last are ordered by XValue, ascending along the index for
    // direction 1 and descending for -1; points with equal X values keep their
    // order, and points whose X value is not a number follow all the others, in
    // their order. The keys are read first, so a nil point or an index outside the
    // collection is reported before any point has moved. The point objects change
    // places (as Swap exchanges them): a point held elsewhere stays the curve's.
    try {
        if (first > last) return;
        watch_.See();
        // An index outside the collection fails as reading that point would.
        if (first < 0 || last > Node.UBound()) throw OutOfBoundsException();
        struct Key {
            Double x;
            Integer index;
        };
        std::vector<Key> keys;
        keys.reserve(std::size_t(last - first) + 1);
        points_.Visit(last - first + 1);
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
        // The points change places in their slots (what was owed is worked
        // out first); a reference to element i still refers to element i.
        PointsChange change(PointsChange::Kind::Reordered);
        change.first = first + Integer(k);
        change.last = last;
        PointsChanging(change);
        {
            PointWatch::OwnChange own(watch_);
            const auto v = Node.begin();
            for (std::size_t j = k; j < keys.size(); ++j) moved.push_back(std::move(v[keys[j].index]));
            for (std::size_t j = k; j < keys.size(); ++j) v[first + Integer(j)] = std::move(moved[j - k]);
        }
        watch_.Restamp();
        PointsChanged(change);
    } catch (const std::exception&) {
        MsgBox(QStringLiteral("An exception has occurred in cCurve::SortNumeric"));
    }
}

void cCurve::Swap(Integer a, Integer b)
{
    const InterfaceCall call(Turns());
    // The point objects change places in their slots, as Sort moves them (what
    // was owed is worked out first); a point held elsewhere stays the curve's.
    // The curve's own change: it hands nothing out for writing.
    try {
        watch_.See();
        const Array<Ref<cNode>>& nodes = Node;
        (void)nodes(a);  // (out of range: the failure; the points not made yet are made)
        (void)nodes(b);
        if (a == b) return;
        PointsChange change(PointsChange::Kind::Reordered);
        change.first = a;
        change.last = b;
        change.exchange = true;
        PointsChanging(change);
        {
            PointWatch::OwnChange own(watch_);
            std::swap(Node(a), Node(b));
        }
        watch_.Restamp();
        PointsChanged(change);
    } catch (const std::exception&) {
        MsgBox(QStringLiteral("An exception has occurred in cCurve::swap"));
    }
}
