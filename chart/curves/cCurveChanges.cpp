// The one door through which every change of the curve's points passes
// (PointsChange.h): what each part that keeps something worked out from the
// points does before and after each change. The changes come from the curve's
// own operations, from its point collection (ArrayWatcher) and from the
// points' watched fields (NodeCurveLink.h).
#include "chart/curves/cCurve.h"

#include "chart/curves/PointMirror.h"

#include "chart/control/cOrvex.h"

#include "platform/Numeric.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <utility>

using Kind = PointsChange::Kind;

void cCurve::PointsChanging(PointsChange& c) noexcept
{
    // The curve's own removal or reordering relies on its points as they
    // are: while references are loose, what was written through them is
    // taken first (a command pays one look), so the kept points follow the
    // change exactly.
    if (points_.Loose() && (c.kind == Kind::Removed || c.kind == Kind::Reordered))
        CheckNodeStore();
    else
        CheckHandedOut();
    switch (c.kind) {
    case Kind::Appended:
        // An append may move the collection's storage: the references handed
        // out are invalidated (cCurve::Node), and nothing is watched after
        // what was written through them is seen.
        ReferencesInvalidated();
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
        c.lookFollows = points_.look.Current(Node);
        c.mirror = MirrorToFollow();
        return;
    case Kind::Removed:
        Removing(c);
        return;
    case Kind::ValueWritten:
    case Kind::LimitWritten:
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
        return;
    case Kind::Reordered:
        // The points change places: each is made first and takes its place,
        // and what was owed (from the old order) is worked out. A look that
        // keeps each element's point follows the new order.
        Materialise();
        PlacesDue();
        SettleResults();
        c.lookFollows = points_.look.Kept() && points_.look.Current(Node);
        return;
    case Kind::Cleared:
        // (The points not made yet are held by nobody: they are dropped, not made.)
        SettleResults();
        points_.ForgetHandedOut();
        points_.lazy.Clear();
        PlacesDue();
        MovedOn();
        return;
    case Kind::PointLeft:
        PlacesDue();
        return;
    case Kind::Written:
    case Kind::Looked:
        return;
    }
}

void cCurve::PointsChanged(const PointsChange& c) noexcept
{
    CheckHandedOut();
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
        if (c.lookFollows) points_.look.Carried(Node);
        // (While the look keeps each element's point, every append is an
        // object's: references are loose, so nothing is owed or kept as values.)
        points_.look.OwnAppend(c.point);
        if (c.mirror) {
            try {
                // Its place as it stands (read before the point reports to
                // this curve, so no other place falls due); its marker is
                // read by the next drawing.
                if (c.point) {
                    const cNode& node = *c.point;
                    c.mirror->AppendUnread(node.Left, node.Top, PointMirror::FlagsOf(node));
                } else {
                    c.mirror->AppendUnread(c.left, c.top, IsFinite(c.x) && IsFinite(c.y) ? 0u : PointMirror::kGap);
                }
                c.mirror->count = NodeCount();
            } catch (const std::exception&) {
                mapping_.mirror.reset();
            }
        }
        if (c.point) Adopt(*c.point);
        return;
    case Kind::Removed:
        if (c.unmade) points_.lazy.DropFront();
        if (DenseValues* values = points_.values.For(NodeCount() + 1))
            values->Remove(c.index);
        else
            points_.values.Drop();
        // A point held by nobody but the change is not in the collection
        // again; else it is looked for.
        if (c.point && (c.point.Shared().use_count() == 1 || Node.IndexOf(c.point, 1) < 0)) Release(*c.point);
        MovedOn();
        points_.look.OwnRemoval(c.index);
        if (c.lookFollows) points_.look.Carried(Node);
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
        return;
    case Kind::Looked:
        // Every point was looked at: whether one is missing is known again
        // (while references to unwatched elements are out, one may go nil at
        // any time).
        points_.mayHoldNil = c.nil || points_.Loose();
        if (c.changed) MovedOn();
        return;
    case Kind::Reordered:
        // The same points in another order: their finite counts and whether
        // one is missing stay; the copy of their values and everything kept
        // in their order go. The kept points take the new order.
        points_.values.Drop();
        if (c.exchange) {
            points_.look.Restamp(Node, c.first, c.first);
            points_.look.Restamp(Node, c.last, c.last);
        } else {
            points_.look.Restamp(Node, c.first, c.last);
        }
        if (c.lookFollows) points_.look.Carried(Node);
        MovedOn();
        return;
    case Kind::Cleared:
        // The references are invalidated; the collection's vector, if handed
        // out, stays (empty) with the host.
        points_.look.OwnClearing();
        points_.looseElements = false;
        if (!points_.vectorHeld) points_.look.Release();
        points_.mayHoldNil = points_.Loose();
        points_.finite = FiniteCounts{true, 0, 0};
        points_.values.Drop();
        return;
    case Kind::PointLeft:
        MovedOn();
        // Its writes no longer reach this curve: the copy of the values goes
        // (after the points not made yet have taken theirs from it).
        Materialise();
        points_.values.Drop();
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
    if (points_.lazy.Count() > 0 && !c.mirror) Materialise();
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
    c.lookFollows = (front || points_.look.Kept()) && points_.look.Current(Node);
    if (!front) c.mirror = nullptr;
    c.placesFollow = mapping_.DueWith(c.mirror);
    // The leaving point takes the place due to it; without the mirror
    // following, every point does.
    Integer left = 0, top = 0;
    if (c.point && c.placesFollow && mapping_.PlaceDueTo(1, left, top)) {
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
    if (c.extremesKept) StoreFold();
}

bool cCurve::OweAcrossWrite(const cNode* who) noexcept
{
    if (!results_.Owed()) return true;
    // Only X and Y are put back: the owed extremes must not read the error
    // limits.
    if (!who || !TakesFastPaths() || (results_.extremes.owed && results_.extremes.errorBars)) return false;
    return results_.Remember(who, who->XValue, who->YValue);
}

void cCurve::MovedOn() noexcept
{
    ++points_.revision;
    // The written points are known one by one only while the points stay the same.
    edits_.Restart();
}

// ---- The collection's watcher ------------------------------------------------------

void cCurve::ChangedAsAWhole() noexcept
{
    PointsChange c(Kind::HandedOut);
    PointsChanging(c);
    PointsChanged(c);
}

void cCurve::ElementsChanging() noexcept
{
    // The curve's own changes tell the parts through the door themselves.
    if (points_.Own()) return;
    // Anyone else's change made through the collection's own calls (an
    // append, a removal, an insertion, …): it invalidates every reference
    // (what was written through them is looked at first), may touch any
    // element, and is told now, as it happens: the sums are stale and
    // everything kept from the points starts again, whatever the host writes
    // of them afterwards.
    ReferencesInvalidated();
    ChangedAsAWhole();
    MovedOn();
    PointReplaced();
}

void cCurve::ElementsHandedOut() noexcept
{
    if (points_.Own()) return;
    ChangedAsAWhole();
    // Whoever took the elements may keep what it took (an iterator, an
    // element past the few watched) and write through it later.
    points_.ForgetHandedOut();
    StartLoose();
}

void cCurve::VectorHandedOut() noexcept
{
    if (points_.Own()) return;
    ElementsHandedOut();
    points_.vectorHeld = true;
}

void cCurve::StartLoose() noexcept
{
    points_.looseElements = true;
    // From here each element is compared with the point it holds now, all of
    // which the curve has seen (anyone else's change or hand-out comes to the
    // door first, and the watched elements were looked at there). A look
    // kept already goes on: what was written since is still to be seen.
    if (!points_.look.Kept()) points_.look.Keep(Node);
}

void cCurve::ElementHandedOut(Integer i) noexcept
{
    if (points_.Own()) return;
    // The points not made yet are made first (this may be one of them).
    Materialise();
    // The element's slot is watched with the point it holds, and looked at
    // again when the curve next relies on its points (a host mostly writes a
    // field of the point, which reports itself). An element still not made (a
    // failure made it nil) or one past the few watched is a hand-out of the
    // whole collection.
    if (i < Node.Made() && points_.AddHandedOut(Node.RawData() + i, points_.look.Current(Node))) return;
    ElementsHandedOut();
}

void cCurve::CheckHandedOut() noexcept
{
    const std::size_t count = points_.HandedOutCount();
    if (count == 0) return;
    PointStore::HandedOut* handed = points_.HandedOutSlots();
    Ref<cNode>* v = Node.RawData();
    // A slot no longer among the elements' (the element left the front) is
    // not watched any more: nothing written there reaches the points.
    bool same = true;
    for (std::size_t k = count; k-- > 0;) {
        if (!SlotLive(handed[k].slot)) {
            points_.DropHandedOut(k);
            continue;
        }
        same = same && *handed[k].slot == handed[k].point;
    }
    if (same) {
        // Nothing but these hand-outs moved the collection's writes on.
        if (points_.HandedOutLookCurrent()) points_.look.Followed(Node);
        points_.SetHandedOutLookCurrent(points_.look.Current(Node));
        return;
    }
    // An element was replaced: the collection was handed out as a whole, and
    // changed. What was due before (owed results, places) is that of the
    // points it held then, which stand in the collection again while it is
    // worked out.
    std::size_t watched = 0;
    std::array<PointStore::HandedOut, PointStore::kHandedOut> taken = points_.TakeHandedOut(watched);
    std::array<Ref<cNode>, PointStore::kHandedOut> now;
    for (std::size_t k = 0; k < watched; ++k) {
        Ref<cNode>& slot = v[taken[k].slot - v];
        now[k] = std::move(slot);
        slot = taken[k].point;
    }
    PointsChange c(Kind::HandedOut);
    PointsChanging(c);
    for (std::size_t k = 0; k < watched; ++k) v[taken[k].slot - v] = std::move(now[k]);
    PointsChanged(c);
    MovedOn();
    PointReplaced();
    // The slots stay watched, with the points they hold now.
    const bool lookCurrent = points_.look.Current(Node);
    for (std::size_t k = 0; k < watched; ++k)
        if (SlotLive(taken[k].slot)) points_.AddHandedOut(taken[k].slot, lookCurrent);
}

bool cCurve::SlotLive(const Ref<cNode>* slot) const noexcept
{
    // (Compared as numbers: the slot may lie in storage given back.)
    const auto p = reinterpret_cast<std::uintptr_t>(slot);
    const auto first = reinterpret_cast<std::uintptr_t>(Node.RawData());
    return p >= first && p < first + std::uintptr_t(Node.Made()) * sizeof(Ref<cNode>);
}

void cCurve::RestampHandedOut() noexcept
{
    for (std::size_t k = points_.HandedOutCount(); k-- > 0;) {
        PointStore::HandedOut& h = points_.HandedOutSlots()[k];
        if (SlotLive(h.slot))
            h.point = *h.slot;
        else
            points_.DropHandedOut(k);
    }
    points_.SetHandedOutLookCurrent(points_.look.Current(Node));
}

void cCurve::ElementsRead() noexcept { Materialise(); }

void cCurve::ElementsMoving() noexcept { ReferencesInvalidated(); }

void cCurve::ReferencesInvalidated() noexcept
{
    if (points_.Loose())
        CheckNodeStore();
    else
        CheckHandedOut();
    points_.ForgetHandedOut();
    if (!points_.looseElements) return;
    points_.looseElements = false;
    if (points_.vectorHeld) return;
    // Nothing can be written behind the curve's back any more: the look
    // stops keeping each element's point, and whether a point is missing is
    // what the look just found (so appends and removals go back to constant
    // work).
    points_.look.Release();
    points_.mayHoldNil = points_.look.FoundNil();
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

bool cCurve::LooseLookStands() noexcept
{
    CommandTurns& turns = Turns();
    // (The token is held: turns made where a deleted chart's lived, or
    // another chart's, are never these.)
    return turns.InCommand() && points_.looseLookIn && points_.looseLookIn == turns.Token() &&
           points_.looseLookTurn == turns.Turn();
}

void cCurve::CheckNodeStore() noexcept
{
    CheckHandedOut();
    // References to elements the curve does not watch may have been written
    // through since the last look: every handle is looked at again, once a
    // turn (within a turn the host wrote nothing).
    const bool loose = points_.Loose();
    if (loose && !LooseLookStands()) points_.look.Forget();
    const CollectionLook::Found found = points_.look.Take(Node);
    if (loose) {
        CommandTurns& turns = Turns();
        points_.looseLookIn = turns.Token();
        points_.looseLookTurn = turns.Turn();
    }
    if (!found.looked) return;
    points_.Visit(NodeCount());
    if ((found.changed || found.appended) && loose) {
        // A point replaced, removed or appended behind the curve's back: as a
        // hand-out of the whole collection (nothing is owed while references
        // are loose), and the sums are stale.
        ChangedAsAWhole();
        PointReplaced();
    }
    PointsChange c(Kind::Looked);
    c.changed = found.changed;
    c.nil = found.nil;
    PointsChanged(c);
}

// ---- The points' fields ------------------------------------------------------------

// Only points report (their blocks are attached to a curve's link in cNode's
// constructors), so a reporting block is always part of a cNode.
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
    PointsChange c(Kind::ValueWritten);
    c.who = &node;
    curve.PointsChanging(c);
}

void NodePlacesDue(cCurve& curve) noexcept { curve.PlacesDue(); }

void cCurve::FieldChanged(FieldEffect effect, const cNode* who) noexcept
{
    PointsChange c(effect == FieldEffect::Sums       ? Kind::ValueWritten
                   : effect == FieldEffect::Extremes ? Kind::LimitWritten
                                                     : Kind::Written);
    c.effect = effect;
    c.who = who;
    PointsChanged(c);
}

void cCurve::Adopt(cNode& node) noexcept
{
    if (node.CurveLink.get() == points_.link.get()) return;
    // A point taken from another curve no longer reports to that one: what it
    // kept of the point cannot be trusted any more.
    if (cCurve* other = node.CurveLink.Curve()) {
        PointsChange c(Kind::PointLeft);
        other->PointsChanging(c);
        other->PointsChanged(c);
    }
    node.CurveLink = points_.link;
}

void cCurve::Release(cNode& node) noexcept
{
    if (node.CurveLink.get() == points_.link.get()) node.CurveLink.reset();
}

// ---- The places due ------------------------------------------------------------------

void cCurve::PlacesDue() noexcept
{
    CheckHandedOut();
    if (!mapping_.Due()) return;
    const auto [m, count] = mapping_.TakeDue();
    if (!m) return;
    // The points not made yet are made first, so that they too take the
    // places due to them.
    Materialise();
    const Ref<cNode>* nodes = Node.RawData();
    const Integer n = std::min({count, Integer(m->Size()), Node.Made() - 1, NodeCount()});
    points_.Visit(n);
    for (Integer i = 1; i <= n; ++i) {
        cNode* node = nodes[std::size_t(i)].Raw();
        const std::size_t k = std::size_t(i - 1);
        if (!node || (m->Code()[k] & PointMirror::kOwnMove)) continue;
        // Reported when the mapping worked them out.
        node->Left.SetQuietly(m->Left()[k]);
        node->Top.SetQuietly(m->Top()[k]);
    }
}
