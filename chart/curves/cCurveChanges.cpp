// The one door through which every change of the curve's points passes
// (PointsChange.h), but the repeated append by value, which makes again the
// stores the door made for the append it repeats (RepeatAppend.h): what each
// part that keeps something worked out from the points does before and after
// each change. The changes come from the curve's
// own operations, from its point collection (ArrayWatcher) and from the
// points' watched fields (NodeCurveLink.h).
#include "chart/curves/cCurve.h"

#include "chart/curves/PointMirror.h"

#include "chart/control/cOrvex.h"

#include "platform/Messages.h"
#include "platform/Numeric.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <new>
#include <utility>
#include <vector>

using Kind = PointsChange::Kind;

namespace {

// The kept fold, moved down one place, as the curve's extremes.
void StoreFold(cCurve& curve, const ExtremesFold& f) noexcept
{
    curve.MaxXValue.Stored() = f.maxX;
    curve.MinXValue.Stored() = f.minX;
    curve.MaxYValue.Stored() = f.maxY;
    curve.MinYValue.Stored() = f.minY;
    curve.MaxXNodePos.Stored() = f.maxXPos;
    curve.MinXNodePos.Stored() = f.minXPos;
    curve.MaxYNodePos.Stored() = f.maxYPos;
    curve.MinYNodePos.Stored() = f.minYPos;
}

}  // namespace

// (Inline: a point's every write of a value moves on.)
inline void cCurve::MovedOn() noexcept
{
    ++points_.revision;
    // The written points are known one by one only while the points stay the same.
    edits_.Restart();
}

void cCurve::PointsChanging(PointsChange& c) noexcept
{
    // (The operations that rely on the points, the curve's own removal and
    // reordering among them, looked first: watch_.See.)
    watch_.CheckWatched();
    switch (c.kind) {
    case Kind::Appended:
        // An append may move the collection's storage: the references handed
        // out are invalidated (cCurve::Node), and nothing is watched after
        // what was written through them is seen.
        watch_.ReferencesInvalidated();
        // A point object comes after the points not made yet.
        if (c.point) Materialise();
        // Results owed from before are those of the points without it: due
        // now unless the append works them out again anyway and that
        // computation does not depend on them.
        if (results_.Owed() && (!autoCalculateStats || !CanOwe(NodeCount() + 1, points_.finite.With(c.x, c.y, 1))))
            SettleResults();
        // Still owed, they now stand for the points as they are.
        results_.ForgetWritten();
        // The look at the collection and the drawing's copy of the points
        // follow the append when they stood for the points before it.
        c.lookFollows = watch_.Look().Current(Node);
        c.mirror = MirrorToFollow();
        return;
    case Kind::Removed:
        Removing(c);
        return;
    case Kind::ValueWritten:
    case Kind::LimitWritten:
        // (The values are dropped after a value's write: what was worked out
        // from them is stored first.)
        if (c.kind == Kind::ValueWritten) StoreMirrorTails();
        points_.writing = c.who ? PointStore::Writing{c.who, c.who->XValue, c.who->YValue} : PointStore::Writing{};
        // What was due from the old values is worked out first, unless they
        // can be put back when it is (KeptResults::Remember).
        if (!OweAcrossWrite(c.who)) SettleResults();
        return;
    case Kind::HandedOut:
        // Anyone else's change may touch any element: every point is made
        // first and takes its place, and owed results are worked out.
        Materialise();
        PlacesDue();
        SettleResults();
        // (The values are dropped after it; the mirror may stay.)
        StoreMirrorTails();
        return;
    case Kind::Reordered:
        // The points change places: each is made first and takes its place,
        // and what was owed (from the old order) is worked out. A look that
        // keeps each element's point follows the new order.
        Materialise();
        PlacesDue();
        SettleResults();
        c.lookFollows = watch_.Look().Kept() && watch_.Look().Current(Node);
        return;
    case Kind::Cleared:
        // (The points not made yet are held by nobody: they are dropped, not made.)
        SettleResults();
        points_.lazy.Clear();
        PlacesDue();
        watch_.Cleared();
        MovedOn();
        return;
    case Kind::Written:
    case Kind::Looked:
        return;
    }
}

void cCurve::PointsChanged(PointsChange& c) noexcept
{
    watch_.CheckWatched();
    switch (c.kind) {
    case Kind::Appended:
        points_.finite = points_.finite.With(c.x, c.y, 1);
        // (The values of a point not made yet are appended with it.)
        if (c.point && points_.values.Valid()) {
            try {
                points_.values.Append(c.x, c.y);
            } catch (const std::exception&) {
                points_.values.Drop();
            }
        }
        if (c.lookFollows) watch_.Look().Carried(Node);
        // (While the look keeps each element's point, every append is an
        // object's: references are loose, so nothing is owed or kept as values.)
        watch_.Look().OwnAppend(c.point);
        if (c.mirror) {
            try {
                // Its place as it stands (read before the point reports to
                // this curve, so no other place falls due); its marker is
                // read by the next drawing.
                // (The values, of every point, are those of the mirror's tail.)
                const Double* xs = points_.values.XOrNil();
                const Double* ys = points_.values.YOrNil();
                bool kept = true;
                if (c.point) {
                    const cNode& node = *c.point;
                    kept = c.mirror->AppendUnread(node.Left, node.Top, PointMirror::FlagsOf(node), xs, ys);
                } else if (!c.mirror->AppendToTail(c.left, c.top)) {
                    kept = c.mirror->AppendUnread(c.left, c.top, IsFinite(c.x) && IsFinite(c.y) ? 0u : PointMirror::kGap,
                                                  xs, ys);
                }
                if (kept)
                    c.mirror->count = NodeCount();
                else
                    mapping_.mirror.reset();
            } catch (const std::exception&) {
                mapping_.mirror.reset();
            }
        }
        points_.Enter(c.point);
        return;
    case Kind::Removed:
        if (c.unmade) points_.lazy.DropFront();
        if (DenseValues* values = points_.values.For(NodeCount() + 1))
            values->Remove(c.index);
        else
            points_.values.Drop();
        // The point leaves unless another element holds it too.
        points_.LetGo(c.point);
        MovedOn();
        watch_.Look().OwnRemoval(c.index);
        if (c.lookFollows) watch_.Look().Carried(Node);
        if (c.extremesKept) results_.fold.revision = points_.revision;
        if (c.mirror) {
            c.mirror->DropFront();
            c.mirror->count = NodeCount();
            c.mirror->revision = points_.revision;
            if (c.placesFollow) mapping_.DueDroppedFront();
        }
        points_.finite = c.owe ? c.finite : FiniteCounts{false, 0, 0};
        return;
    case Kind::ValueWritten: {
        // (The points not made yet take their values from the copy first.)
        Materialise();
        // The counts of finite values stand when each value stays as finite
        // as it was (however many times the point is in the collection).
        const PointStore::Writing w = std::exchange(points_.writing, PointStore::Writing{});
        if (!c.who || w.node != c.who || IsFinite(w.x) != IsFinite(c.who->XValue) ||
            IsFinite(w.y) != IsFinite(c.who->YValue))
            points_.finite.known = false;
        points_.values.Drop();
        // (Owed results are worked out with the old values put back, and
        // leave the sums marked stale.)
        SumsCached.Stored() = false;
        piePercentagesCalculated = false;
        if (results_.WrittenCount() > 0) results_.valueWritten = true;
        MovedOn();
        return;
    }
    case Kind::LimitWritten:
        points_.writing = PointStore::Writing{};
        MovedOn();
        return;
    case Kind::Written:
        edits_.Written(c.effect, c.who);
        return;
    case Kind::HandedOut:
        points_.mayHoldNil = true;
        points_.finite.known = false;
        points_.values.Drop();
        // Other points in the elements (or more at the end): the sums are
        // stale, whatever they were, and everything kept in the points'
        // order starts again.
        if (c.replaced || c.appended) PointReplaced();
        if (c.replaced) MovedOn();
        return;
    case Kind::Looked:
        // Every point was looked at: whether one is missing is known again
        // (while references to unwatched elements are out, one may go nil at
        // any time).
        points_.mayHoldNil = c.nil || watch_.Loose();
        if (c.changed) MovedOn();
        return;
    case Kind::Reordered:
        // The same points in another order: their finite counts and whether
        // one is missing stay; the copy of their values and everything kept
        // in their order go. The kept points take the new order.
        points_.values.Drop();
        if (c.exchange) {
            watch_.Look().Restamp(Node, c.first, c.first);
            watch_.Look().Restamp(Node, c.last, c.last);
        } else {
            watch_.Look().Restamp(Node, c.first, c.last);
        }
        if (c.lookFollows) watch_.Look().Carried(Node);
        MovedOn();
        return;
    case Kind::Cleared:
        // (The references were invalidated; the collection's vector, if
        // handed out, stays, empty, with the host.)
        points_.mayHoldNil = watch_.Loose();
        points_.finite = FiniteCounts{true, 0, 0};
        points_.values.Drop();
        // No element holds a point any more.
        points_.held.Cleared();
        return;
    }
}

void cCurve::Removing(PointsChange& c) noexcept
{
    const Integer n = c.before;
    // The points not made yet stay so when the first point goes while the
    // drawing's copy of the points (and the places due with it) follows; any
    // other removal makes them first.
    c.mirror = c.index == 1 ? MirrorToFollow() : nullptr;
    if (c.mirror && mapping_.Due() && !mapping_.DueWith(c.mirror)) c.mirror = nullptr;
    if (!c.mirror) Materialise();
    c.unmade = c.index == 1 && points_.lazy.Count() == n;
    c.point = c.index < Node.Made() ? Node.RawData()[c.index] : Ref<cNode>();
    // (Its values, from the point or from where the points not made yet keep them.)
    const bool present = c.point || c.unmade;
    c.x = c.unmade ? points_.values.X()[0] : c.point ? Double(c.point->XValue) : 0.0;
    c.y = c.unmade ? points_.values.Y()[0] : c.point ? Double(c.point->YValue) : 0.0;
    // Whether the results after the removal can be owed; owed results from
    // before it are due now unless they can be left out (the computation after
    // the removal does not depend on them). A collection that may hold nil
    // points works them out at once (a failure shows then), as does a curve
    // that takes no fast paths (its own CalculateAllStats runs when it always
    // did).
    c.finite = present ? points_.finite.With(c.x, c.y, -1) : points_.finite;
    c.owe = present && !points_.mayHoldNil && TakesFastPaths() && CanOwe(n - 1, c.finite);
    if (!c.owe) SettleResults();
    // Owed after the removal, they stand for the points as they are.
    results_.ForgetWritten();

    // Removing the first point: the look at the collection, the drawing's
    // copy of the points and the places due to them follow (the others keep
    // their entries), and the extremes when none of them is the removed
    // point's. A look that keeps each element's point follows any removal.
    const bool front = c.index == 1 && present;
    c.lookFollows = (front || watch_.Look().Kept()) && watch_.Look().Current(Node);
    if (!front) c.mirror = nullptr;
    c.placesFollow = mapping_.DueWith(c.mirror);
    // The leaving point takes the place due to it; without the mirror
    // following, every point does.
    Integer left = 0, top = 0;
    if (c.point && c.placesFollow &&
        mapping_.PlaceDueTo(1, left, top, points_.values.XOrNil(), points_.values.YOrNil())) {
        c.point->Left.SetQuietly(left);
        c.point->Top.SetQuietly(top);
    }
    if (!c.mirror) PlacesDue();
    // Extremes owed since points were appended are worked out first when the
    // kept fold reaches them (a few steps): then they can follow. (An
    // invisible curve's extremes are not worked out at all.)
    if (c.owe && front && results_.extremes.owed && results_.FoldCurrent(n, points_.revision, NodesShowErrorBars))
        SettleExtremes();
    c.extremesKept = c.owe && front && Visible && !NodesShowErrorBars &&
                     results_.ShiftFront(n, points_.revision, points_.values.For(n), c.x, c.y);
    if (c.extremesKept) StoreFold(*this, results_.fold);
}

bool cCurve::OweAcrossWrite(const cNode* who) noexcept
{
    if (!results_.Owed()) return true;
    // Only X and Y are put back: the owed extremes must not read the error
    // limits.
    if (!who || !TakesFastPaths() || (results_.extremes.owed && results_.extremes.errorBars)) return false;
    return results_.Remember(who, who->XValue, who->YValue);
}

void cCurve::PointReplaced() noexcept
{
    SumsCached.Stored() = false;
    piePercentagesCalculated = false;
}

CommandTurns& cCurve::Turns() noexcept
{
    cOrvex* const chart = BaseOX.Raw();
    return chart ? chart->turns_ : points_.turns;
}

// ---- The points' fields ------------------------------------------------------------

// Where a point tells its curve (here and in FieldChanged): each is a piece of
// work outside a call (platform/Messages.h), whose texts the sink is never
// given inside the point's member. Only points report (their blocks are
// attached to a curve's link in cNode's constructors), so a reporting block is
// always part of a cNode.
void NodeFieldChanged(cCurve& curve, FieldEffect effect, const GraphObjectFields& block) noexcept
{
    curve.FieldChanged(effect, static_cast<const cNode*>(static_cast<const cGraphObject*>(&block)));
}

void NodeFieldChanged(cCurve& curve, FieldEffect effect, const NodeFields& block) noexcept
{
    curve.FieldChanged(effect, static_cast<const cNode*>(&block));
}

void NodeValueWriting(cCurve& curve, const cNode& node) noexcept
{
    const OutsideWork work;
    PointsChange c(Kind::ValueWritten);
    c.who = &node;
    curve.PointsChanging(c);
}

void NodePlacesDue(cCurve& curve) noexcept
{
    const OutsideWork work;
    // A point's place is read or written: the places due are written into
    // the points they were worked out for (the curve looks first).
    curve.watch_.See();
    curve.PlacesDue();
}

void cCurve::FieldChanged(FieldEffect effect, const cNode* who) noexcept
{
    const OutsideWork work;
    PointsChange c(effect == FieldEffect::Sums       ? Kind::ValueWritten
                   : effect == FieldEffect::Extremes ? Kind::LimitWritten
                                                     : Kind::Written);
    c.effect = effect;
    c.who = who;
    PointsChanged(c);
}

// ---- The places due ------------------------------------------------------------------

void cCurve::PlacesDue() noexcept
{
    // (The watched elements hold the points they held at the mapping, or
    // stand in their slots again while the door calls this.)
    watch_.CheckWatched();
    WritePlacesDue();
}

void cCurve::WritePlacesDue() noexcept
{
    if (!mapping_.Due()) return;
    // (Not a structured binding: the lambda below captures the mirror.)
    std::pair<std::shared_ptr<PointMirror>, Integer> due = mapping_.TakeDue();
    const std::shared_ptr<PointMirror> m = std::move(due.first);
    const Integer count = due.second;
    if (!m) return;
    // (The mirror's tail is worked out from the values, which stand while it
    // has one: StoreMirrorTails.)
    const Double* xs = points_.values.XOrNil();
    const Double* ys = points_.values.YOrNil();
    const auto write = [&m, xs, ys](Integer i, cNode& node) {
        const std::size_t k = std::size_t(i - 1);
        if (k >= m->Stored() && !xs) return;
        if (m->CodeAt(k, xs, ys) & PointMirror::kOwnMove) return;
        // Reported when the mapping worked them out.
        node.Left.SetQuietly(m->LeftAt(k, xs));
        node.Top.SetQuietly(m->TopAt(k, ys));
    };
    if (watch_.Loose()) {
        // Any element may hold another point now than the mapping placed:
        // each place goes to the point the look saw in the element then
        // (every look that finds a change writes them first), wherever that
        // point is now.
        const Integer n = std::min(count, Integer(m->Size()));
        points_.Visit(n);
        watch_.Look().ForEachKept(n, write);
        return;
    }
    // The points not made yet are made first, so that they too take the
    // places due to them.
    Materialise();
    const Ref<cNode>* nodes = Node.RawData();
    const Integer n = std::min({count, Integer(m->Size()), Node.Made() - 1, NodeCount()});
    points_.Visit(n);
    for (Integer i = 1; i <= n; ++i)
        if (cNode* node = nodes[std::size_t(i)].Raw()) write(i, *node);
}
