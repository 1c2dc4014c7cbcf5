// Points appended as copies of the last point whose objects are made only when
// someone first reads the collection: appending them, making them, and where
// the last of them stands.
//
// A chart that loads or streams a million points through AddNode(curve, x, y)
// never reads most of them as objects: the statistics and the extremes work on
// the curve's copy of the values, the mapping and the x-y drawing on the
// drawing's copy of the places and markers (PointMirror). So such a point costs
// its two values and its entries in those copies until the collection is read,
// written or changed by anyone but the curve's own append and removal of the
// first point; then every one is made, as AddNode would have appended it.
#include "chart/curves/CartesianDrawList.h"
#include "chart/curves/PointMirror.h"
#include "chart/curves/RepeatAppend.h"
#include "chart/curves/cCurve.h"
#include "chart/curves/InterfaceCall.h"

#include "platform/Exceptions.h"
#include "platform/Messages.h"
#include "platform/Numeric.h"
#include "platform/Text.h"

#include <algorithm>
#include <cassert>
#include <exception>
#include <memory>
#include <new>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// The place the last of the points not made yet stands at now: the one due
// to it (the mapping's), or the one it was added at. (`last`: the
// collection's last index.)
std::pair<Integer, Integer> LastLazyPlace(const PointMapping& mapping, const PointStore& points, Integer last) noexcept
{
    last = std::max<Integer>(last, 0);
    Integer left = 0, top = 0;
    if (mapping.PlaceDueTo(last, left, top, points.values.XOrNil(), points.values.YOrNil())) return {left, top};
    return {points.lazy.LastLeft(), points.lazy.LastTop()};
}

}  // namespace

bool cCurve::AddCopyOfLast(Double x, Double y, Integer label)
{
    const InterfaceCall call(Turns());
    if (TakesFastPaths() && RepeatAppend(x, y, label)) return true;
    points_.appended.valid = false;
    // The copy made now and appended.
    const auto appendCopy = [&](const Ref<cNode>& node) {
        if (!node) return false;
        node->XValue = x;
        node->YValue = y;
        node->Text = Str(label);
        AddNode(node);
        return true;
    };
    // A curve that takes no fast paths may do more in its AddNode or CloneLastNode.
    if (!TakesFastPaths()) return appendCopy(CloneLastNode());
    try {
        PointsChange change(PointsChange::Kind::Appended);
        change.x = x;
        change.y = y;
        PointsChanging(change);
        // (NodeCount, as this class has it.)
        const Integer n = std::max<Integer>(Node.UBound(), 0);
        if (points_.lazy.Count() == 0 && !(change.mirror && points_.values.For(n)) && RestartMirror()) {
            change.mirror = MirrorToFollow();
            change.lookFollows = watch_.Look().Current(Node);
        }
        if (!change.mirror || !points_.values.For(n) || watch_.Loose()) {
            // Nothing follows the appends without reading the points, or the
            // collection's vector is with the host (whose elements must all be
            // there, and whose kept points are objects): the point is made now
            // (and the ones before it).
            Materialise();
            return appendCopy(CloneLastNode());
        }
        Ref<cNode> pattern;
        // The chart the point belongs to from now on, whenever its object is
        // made: the copy's own is the last point's.
        BackRef<cOrvex> chart;
        if (points_.lazy.Count() == 0) {
            pattern = CloneLastNode();
            if (!pattern) return false;
            // A point with a polygon, or one that is not plain, moves itself.
            if (!pattern->IsPlain() || pattern->thePolygon) return appendCopy(pattern);
            change.left = pattern->Left;
            change.top = pattern->Top;
            chart = ChartOfAdded(pattern->BaseOX);
        } else {
            std::tie(change.left, change.top) = LastLazyPlace(mapping_, points_, Node.UBound());
            chart = ChartOfAdded(points_.lazy.LastChart());
        }

        {
            PointWatch::OwnChange own(watch_);
            if (Node.UBound() < 0) Node.Redim(0);
            Node.AppendUnmade();
        }
        // The values live in the copy of all points' values, which holds them
        // while any point is not made yet.
        try {
            points_.lazy.Append(change.left, change.top, label, chart);
            try {
                points_.values.Append(x, y);
            } catch (...) {
                points_.lazy.DropBack();
                throw;
            }
        } catch (...) {
            PointWatch::OwnChange own(watch_);
            Node.Remove(Node.UBound());
            throw;
        }
        if (pattern) points_.lazy.pattern = std::move(pattern);
        PointsChanged(change);
        SumsCached.Stored() = false;
        barGraphGap = -1;
        // The statistics fall due rather than being worked out per point:
        // worked out when first read (or before what they depend on changes),
        // from the kept passes, they are exactly what working them out now
        // would give, and loading many points pays one pass.
        if (autoCalculateStats && !points_.mayHoldNil && CanOwe(n + 1, points_.finite)) {
            OweResults();
            // The next append may repeat this one's stores (RepeatAppend).
            // (A mirror that follows comes with a look that does.)
            assert(!change.mirror || change.lookFollows);
            if (change.mirror && mapping_.mirror.get() == change.mirror)
                points_.appended.Take(Node.Writes(), Node.UBound(), points_.lazy.Count(), points_.revision,
                                      edits_.Edits());
        } else {
            StatsAfterAppend();
        }
        piePercentagesCalculated = false;
    } catch (const std::exception&) {
        MsgBox(QStringLiteral("Error. ObjectException"));
    }
    return true;
}

void cCurve::MirrorAppendAfterTail(PointMirror& m, Integer count) noexcept
{
    // The point stands elsewhere than the tail's: an entry of its own, which
    // the drawing reads; without room for it the mirror is dropped (the next
    // drawing makes it anew) and so is the stamp.
    const Integer left = points_.lazy.LastLeft(), top = points_.lazy.LastTop();
    const Double x = points_.values.X()[count - 1], y = points_.values.Y()[count - 1];
    bool mirrored = false;
    try {
        mirrored = m.AppendUnread(left, top, IsFinite(x) && IsFinite(y) ? 0u : PointMirror::kGap, points_.values.X(),
                                  points_.values.Y());
    } catch (const std::exception&) {
    }
    if (mirrored) {
        m.count = count;
        points_.appended.Take(Node.Writes(), count, points_.lazy.Count(), points_.revision, edits_.Edits());
    } else {
        mapping_.mirror.reset();
        points_.appended.valid = false;
    }
}

bool cCurve::AppendStampRests(PointMirror* m) noexcept
{
    // (What AddCopyOfLast's path of points kept as values found when it took
    // the stamp, and what RepeatAppend's stores rely on.)
    const Integer n = Node.UBound();
    return m && m == MirrorToFollow() && !watch_.Loose() && !*watch_.Watching() && !watch_.Look().Kept() &&
           !points_.mayHoldNil && watch_.Look().Current(Node) && points_.values.For(n) && points_.finite.known &&
           points_.lazy.Count() > 0;
}

void cCurve::RestampAfterFirstRemoved(const PointsChange& removal) noexcept
{
    // An append by value now would go AddCopyOfLast's path of points kept as
    // values and end by taking the stamp when the removal left the results
    // owed and what the stamp rests on holds of the points as they are now.
    if (!removal.owe || !AppendStampRests(mapping_.mirror.get())) return;
    // What follows from those, as DeleteNode, the one caller, leaves the
    // curve: the mirror followed the removal (one that did not still names
    // the revision before it, which the removal moved on: no mirror would be
    // one to follow); the finite counts are those the removal could owe the
    // results with, so values of both kinds remain (the counts only grow
    // from here, as RepeatAppend assumes); and the results are owed.
    assert(removal.mirror && points_.finite.x > 0 && points_.finite.y > 0 && results_.Owed());
    points_.appended.Take(Node.Writes(), Node.UBound(), points_.lazy.Count(), points_.revision, edits_.Edits());
}

bool cCurve::RestartMirror()
{
    // Each restart reads every point: only at twice the count of the last
    // one (or for a few points), so appends that each undo the copies (a
    // host styling every new point) cost constant time per point.
    const Integer n = NodeCount();
    if (!mapping_.MayRestart(n)) return false;
    watch_.See();
    PlacesDue();
    if (points_.mayHoldNil) return false;
    // The points as if appended one by one to an empty copy: their markers
    // are read by the next drawing, their places are where they stand.
    auto m = std::make_shared<PointMirror>();
    points_.values.Drop();
    const Ref<cNode>* nodes = Node.RawData();
    for (Integer i = 1; i <= n; ++i) {
        const cNode& node = *nodes[std::size_t(i)].Raw();
        // A point that does not report its writes to this curve cannot be followed.
        if (!node.CurveLink.ReportsTo(points_.link.get())) {
            points_.values.Drop();
            return false;
        }
        m->AppendUnread(node.Left, node.Top, PointMirror::FlagsOf(node), nullptr, nullptr);
        points_.values.Append(node.XValue, node.YValue);
    }
    points_.values.Keep();
    points_.Visit(n);
    m->revision = points_.revision;
    m->count = Node.UBound();
    m->editsAt = edits_.Edits();
    mapping_.mirror = std::move(m);
    return true;
}

void cCurve::MakeLazyPoints() noexcept
{
    if (points_.making) return;
    points_.making = true;
    const Integer first = Node.Made();
    assert(points_.values.Valid() && points_.values.Count() == std::max<Integer>(Node.UBound(), 0));
    const Double* xs = points_.values.X() + (first - 1);
    const Double* ys = points_.values.Y() + (first - 1);
    Integer made = 0;
    // A copy of a point of a host's class is its own Clone, which reports a
    // failure, but nothing may leave this function: a report the sink fails
    // to show goes to the debug log.
    const NothrowMessages reports;
    try {
        const Ref<cNode> pattern = points_.lazy.pattern;
        // (Of exactly the library's class, as cNode's own IsPlain answers, the
        // copy is Clone's without its report: a point that cannot be made is
        // given up below, as an element the host made nil, which reports
        // nothing.)
        const bool own = pattern->cNode::IsPlain();
        points_.lazy.ForEach([&](Integer label, Integer left, Integer top, const BackRef<cOrvex>& chart) {
            // As AddNode would have taken it: a copy with its values, title
            // and place, of the chart it took when it was added and
            // reporting to this curve.
            const Ref<cNode> node =
                own ? Ref<cNode>(std::make_shared<cNode>(cNode::CloneOf{}, *pattern, Ref<goPolygon>())) : pattern->Clone();
            if (!node) throw NilObjectException();
            node->XValue = xs[made];
            node->YValue = ys[made];
            node->Text = Str(label);
            node->Left = left;
            node->Top = top;
            node->BaseOX = chart;
            points_.Enter(node);
            Node.MakeUnmade(node);
            ++made;
        });
    } catch (const std::exception&) {
    }
    points_.Visit(made);
    const bool all = made == points_.lazy.Count();
    // Without memory to make the rest, they are given up below, as if the
    // host had made those elements nil. Its hand-out of the elements would
    // work out what was owed first, from the points as they stood: so it is
    // worked out now, from the copy of the values, which still holds every
    // point's, and the error limits of the points made and, for the rest,
    // of the point they copy (LazyPoints::pattern).
    if (!all) SettleResults();
    points_.lazy.Clear();
    points_.making = false;
    // (What stood for the collection before stands for it now: the same
    // points, made.)
    if (all) return;
    // The collection reads them nil (it fills in the elements not made as
    // nil at its next read or write).
    try {
        if (Node.UBound() >= 0) (void)std::as_const(Node)(Node.UBound());
    } catch (const std::exception&) {
        // (Without room even for that, the collection fills them in later.)
    }
    // Nothing the curve keeps counts them any more: the copy of the values
    // goes (the drawing's copies stored from it first), the elements may hold
    // nil, whatever names the points revision is stale (MovedOn), and the
    // next look takes the elements as they are, as when the curve lost track
    // of its points for want of memory (PointWatch::SeeLost).
    StoreMirrorTails();
    points_.values.Drop();
    points_.mayHoldNil = true;
    points_.finite.known = false;
    points_.appended.valid = false;
    PointReplaced();
    ++points_.revision;
    edits_.Restart();
    points_.link->lost = true;
}

Ref<cNode> cCurve::CopyOfLastLazy()
{
    const Ref<cNode> copy = points_.lazy.pattern->Clone();
    if (!copy) return nullptr;
    copy->XValue = points_.values.X()[points_.values.Count() - 1];
    copy->YValue = points_.values.Y()[points_.values.Count() - 1];
    copy->Text = Str(points_.lazy.LastLabel());
    copy->BaseOX = points_.lazy.LastChart();
    const auto [left, top] = LastLazyPlace(mapping_, points_, Node.UBound());
    copy->Left = left;
    copy->Top = top;
    return copy;
}

void cCurve::ForgetChart() noexcept
{
    const OutsideWork work;
    // Clearing an object's BaseOX gives it a look of its own, or the one the
    // objects that looked like it took (SharedLook.h): every such look is
    // made first, so that the clearing needs no memory. Without memory for
    // them nothing is cleared. (An object of the creation look belongs to no
    // chart already.)
    Ref<cNode>* v = Node.RawData();
    std::vector<SharedLook<GraphObjectLook>> looks;
    try {
        const auto ahead = [&looks](GraphObjectFields& object) {
            object.LookHolder().Ahead<GraphObjectFields::kBaseOX>(&GraphObjectLook::BaseOX, BackRef<cOrvex>(), looks);
        };
        ahead(*this);
        for (Integer i = 0; i < Node.Made(); ++i)
            if (v[i]) ahead(*v[i].Raw());
    } catch (const std::bad_alloc&) {
        MsgBox(QStringLiteral("Error. Exception"));
        return;
    }
    BaseOX.Reset();
    points_.lazy.ForgetCharts();
    for (Integer i = 0; i < Node.Made(); ++i)
        if (v[i]) v[i].Raw()->BaseOX.Reset();
}
