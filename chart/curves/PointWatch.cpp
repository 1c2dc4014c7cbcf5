// The curve's watch over its point collection (PointWatch.h): what the
// collection tells it, the watched elements, the loose references and the one
// look before the curve relies on its points. What it finds changed goes
// through the curve's door (PointsChange.h).
#include "chart/curves/PointWatch.h"

#include "chart/curves/cCurve.h"

#include "platform/Messages.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <new>
#include <utility>

using Kind = PointsChange::Kind;

void PointWatch::Watch(Array<Ref<cNode>>* nodes) noexcept
{
    // (Not the collection's owner any more when the host set another.)
    if (nodes_ && attached_) {
        attached_ = false;
        nodes_->Watch(nullptr);
    }
    nodes_ = nodes;
    attached_ = nodes_ != nullptr;
    if (nodes_) nodes_->Watch(this);
}

// ---- What the collection tells ------------------------------------------------------
// Each call that has work is a piece of the curve's work outside a call
// (platform/Messages.h), inside the collection's own call, which holds what it
// raises until that call is over (WatchedCall, platform/ArrayWatcher.h).

void PointWatch::ElementsRead() noexcept
{
    // (A read has work only while points are still to be made: every drawing
    // reads the elements one by one.)
    if (curve_.points_.lazy.Count() == 0) return;
    const OutsideWork work;
    curve_.Materialise();
}

void PointWatch::ElementHandedOut(Integer i) noexcept
{
    const OutsideWork work;
    if (own_) return;
    // The points not made yet are made first (this may be one of them).
    curve_.Materialise();
    // The element's slot is watched with the point it holds, and looked at
    // again when the curve next relies on its points (a host mostly writes a
    // field of the point, which reports itself). An element still not made (a
    // failure made it nil) or one past the few watched is a hand-out of the
    // whole collection.
    if (i < nodes_->Made() && AddWatched(nodes_->RawData() + i, look_.Current(*nodes_))) return;
    ElementsHandedOut();
}

void PointWatch::ElementsChanging() noexcept
{
    const OutsideWork work;
    // The curve's own changes tell the door themselves.
    if (own_) return;
    // Anyone else's change made through the collection's own calls (an
    // append, a removal, an insertion, …): it invalidates every reference
    // (what was written through them is looked at first), may touch any
    // element, and is told now, as it happens: the elements hold other points
    // from now on, whatever the host writes of the sums afterwards.
    ReferencesInvalidated();
    PointsChange c(Kind::HandedOut);
    c.replaced = true;
    curve_.PointsChanging(c);
    curve_.PointsChanged(c);
}

// (Indexes of the array as it stands.)
template <class F>
void PointWatch::EachPointOf(Integer first, Integer last, F f) const
{
    const Ref<cNode>* v = nodes_->RawData();
    const Integer made = nodes_->Made();
    for (Integer i = std::max<Integer>(first, 1); i <= std::min(last, made - 1); ++i)
        if (v[i]) f(v[i]);
    if (first == 0 && last + 1 < made && v[last + 1]) f(v[last + 1]);
}

void PointWatch::ElementsLeaving(Integer first, Integer last) noexcept
{
    const OutsideWork work;
    if (own_) return;
    // (ElementsChanging came first: every point is made, whatever was due
    // from the points, places and results, is worked out while they are
    // still in place, and the door restarted what names them.) Each lets go
    // unless another element still holds it; one that comes back in with
    // the same change takes the link again.
    EachPointOf(first, last, [this](const Ref<cNode>& p) { curve_.points_.LetGo(p); });
}

void PointWatch::ElementsEntered(Integer first, Integer last) noexcept
{
    if (own_) return;
    EachPointOf(first, last, [this](const Ref<cNode>& p) { curve_.points_.Enter(p); });
    // The change was told point by point: a look that keeps each element's
    // point (the vector is out) takes the elements as they are now, so that
    // it never finds the same change again.
    Retake();
}

void PointWatch::ElementsChanged() noexcept
{
    const OutsideWork work;
    if (own_) return;
    Retake();
}

void PointWatch::Retake() noexcept
{
    if (!look_.Kept()) return;
    curve_.points_.Visit(curve_.NodeCount());
    look_.Retake(*nodes_);
}

void PointWatch::ElementsHandedOut() noexcept
{
    const OutsideWork work;
    if (own_) return;
    PointsChange c(Kind::HandedOut);
    curve_.PointsChanging(c);
    curve_.PointsChanged(c);
    // Whoever took the elements may keep what it took (an iterator, an
    // element past the few watched) and write through it later.
    ForgetWatched();
    StartLoose();
}

void PointWatch::VectorHandedOut() noexcept
{
    const OutsideWork work;
    if (own_) return;
    ElementsHandedOut();
    vectorHeld_ = true;
}

void PointWatch::Unwatched() noexcept
{
    // (The curve's own letting go tells it nothing.)
    if (!attached_) return;
    attached_ = false;
    // The host set another owner, or none: the collection tells the curve
    // nothing from now on, so anything may be done to it at any time, as
    // through its vector handed out for the collection's life (the points not
    // made yet are made now: nobody would make them later).
    ElementsHandedOut();
    vectorHeld_ = true;
}

void PointWatch::ElementsMoving() noexcept
{
    const OutsideWork work;
    ReferencesInvalidated();
}

void PointWatch::StartLoose() noexcept
{
    looseElements_ = true;
    // From here each element is compared with the point it holds now, all of
    // which the curve has seen (anyone else's hand-out comes to the door
    // first, and the watched elements were looked at there). A look kept
    // already goes on: what was written since is still to be seen.
    if (!look_.Kept()) look_.Keep(*nodes_);
}

void PointWatch::ReferencesInvalidated() noexcept
{
    if (Loose())
        See();
    else
        CheckWatched();
    ForgetWatched();
    if (!looseElements_) return;
    looseElements_ = false;
    if (vectorHeld_) return;
    // Nothing can be written behind the curve's back any more: the look
    // stops keeping each element's point, and whether a point is missing is
    // what the look just found (so appends and removals go back to constant
    // work).
    look_.Release();
    curve_.points_.mayHoldNil = look_.FoundNil() || UnmadeNil();
}

bool PointWatch::UnmadeNil() const noexcept
{
    // (The points still to be made are the last elements not made.)
    return nodes_->Count() - nodes_->Made() > curve_.points_.lazy.Count();
}

void PointWatch::Cleared() noexcept
{
    ForgetWatched();
    look_.OwnClearing();
    looseElements_ = false;
    if (!vectorHeld_) look_.Release();
}

// ---- The watched elements -------------------------------------------------------------

bool PointWatch::AddWatched(const Ref<cNode>* slot, bool lookCurrent) noexcept
{
    for (std::size_t k = 0; k < watchedCount_; ++k)
        if (watched_[k].slot == slot) return true;
    if (watchedCount_ == kWatched) return false;
    if (watchedCount_ == 0) watchedLookCurrent_ = lookCurrent;
    watched_[watchedCount_++] = Watched{slot, *slot};
    watching_ = true;
    return true;
}

void PointWatch::DropWatched(std::size_t k) noexcept
{
    watched_[k] = std::move(watched_[--watchedCount_]);
    watched_[watchedCount_] = Watched{};
    watching_ = watchedCount_ > 0;
}

void PointWatch::ForgetWatched() noexcept
{
    while (watchedCount_ > 0) watched_[--watchedCount_] = Watched{};
    watching_ = false;
}

bool PointWatch::SlotLive(const Ref<cNode>* slot) const noexcept
{
    // (Compared as numbers: the slot may lie in storage given back.)
    const auto p = reinterpret_cast<std::uintptr_t>(slot);
    const auto first = reinterpret_cast<std::uintptr_t>(nodes_->RawData());
    return p >= first && p < first + std::uintptr_t(nodes_->Made()) * sizeof(Ref<cNode>);
}

void PointWatch::CheckWatchedSlots() noexcept
{
    const std::size_t count = watchedCount_;
    Ref<cNode>* v = nodes_->RawData();
    // A slot no longer among the elements' (the element left the front) is
    // not watched any more: nothing written there reaches the points.
    bool same = true;
    for (std::size_t k = count; k-- > 0;) {
        if (!SlotLive(watched_[k].slot)) {
            DropWatched(k);
            continue;
        }
        same = same && *watched_[k].slot == watched_[k].point;
    }
    if (same) {
        // Nothing but these hand-outs moved the collection's writes on.
        if (watchedLookCurrent_) look_.Followed(*nodes_);
        watchedLookCurrent_ = look_.Current(*nodes_);
        return;
    }
    // An element was replaced: the collection was handed out as a whole, and
    // the elements hold other points. What was due before (owed results,
    // places) is that of the points they held then, which stand in the
    // collection again while the door works it out.
    const std::size_t watched = watchedCount_;
    std::array<Watched, kWatched> taken = std::move(watched_);
    watchedCount_ = 0;
    watching_ = false;
    std::array<Ref<cNode>, kWatched> now;
    std::array<bool, kWatched> replaced{};
    for (std::size_t k = 0; k < watched; ++k) {
        Ref<cNode>& slot = v[taken[k].slot - v];
        replaced[k] = !(slot == taken[k].point);
        now[k] = std::move(slot);
        slot = taken[k].point;
    }
    PointsChange c(Kind::HandedOut);
    c.replaced = true;
    curve_.PointsChanging(c);
    for (std::size_t k = 0; k < watched; ++k) v[taken[k].slot - v] = std::move(now[k]);
    curve_.PointsChanged(c);
    // A look the door took saw the points put back, not those the slots hold
    // now: the next look takes the elements again (once), and finds whether
    // one is nil, so that what the curve may owe is not given up for good.
    look_.Forget();
    // The slots stay watched, with the points they hold now.
    const bool lookCurrent = look_.Current(*nodes_);
    for (std::size_t k = 0; k < watched; ++k)
        if (SlotLive(taken[k].slot)) AddWatched(taken[k].slot, lookCurrent);
    // The points put into the replaced slots came in; those the elements
    // held when last seen left, unless an element still holds them. (Slot 0
    // holds the template, none of the curve's points.) While the look keeps
    // each element's point, the one last seen is the look's (the slot may
    // have been handed out after a write the look has not seen), and the
    // look takes the new one; an element it has not seen yet it finds
    // itself. So each change is told once.
    for (std::size_t k = 0; k < watched; ++k) {
        if (!replaced[k] || taken[k].slot == v) continue;
        const Integer i = Integer(taken[k].slot - v);
        Ref<cNode> was = taken[k].point;
        if (look_.Kept() && !look_.KeptAt(i, was)) continue;
        curve_.points_.Enter(v[i]);
        curve_.points_.LetGo(was);
        look_.Restamp(*nodes_, i, i);
    }
}

void PointWatch::Restamp() noexcept
{
    for (std::size_t k = watchedCount_; k-- > 0;) {
        if (SlotLive(watched_[k].slot))
            watched_[k].point = *watched_[k].slot;
        else
            DropWatched(k);
    }
    watchedLookCurrent_ = look_.Current(*nodes_);
}

// ---- The look -----------------------------------------------------------------------

bool PointWatch::LookStands() noexcept
{
    CommandTurns& turns = curve_.Turns();
    // (The token is held: turns made where a deleted chart's lived, or
    // another chart's, are never these.)
    return turns.InCommand() && lookIn_ && lookIn_ == turns.Token() && lookTurn_ == turns.Turn();
}

void PointWatch::See() noexcept
{
    CheckWatched();
    // References to elements the curve does not watch may have been written
    // through since the last look: every handle is looked at again, once a
    // turn (within a turn the host wrote nothing).
    const bool loose = Loose();
    if (loose && !LookStands()) look_.Forget();
    // Places still due stand for the points the look last saw in the
    // elements (the ones the mapping placed): at the first element found
    // changed they are written into those points, before the look takes
    // what changed.
    const auto placesDue = [](void* watch) { static_cast<PointWatch*>(watch)->curve_.WritePlacesDue(); };
    // The points found in elements that held others came in.
    const auto entered = [](void* watch, const Ref<cNode>& point) {
        static_cast<PointWatch*>(watch)->curve_.points_.Enter(point);
    };
    CollectionLook::Found found =
        look_.Take(*nodes_, loose && curve_.mapping_.Due() ? +placesDue : nullptr, +entered, this);
    if (loose) {
        CommandTurns& turns = curve_.Turns();
        lookIn_ = turns.Token();
        lookTurn_ = turns.Turn();
    }
    if (found.looked) {
        curve_.points_.Visit(curve_.NodeCount());
        if ((found.changed || found.appended) && loose) {
            // A point replaced, removed or appended behind the curve's back:
            // as a hand-out of the whole collection that put other points into
            // it (nothing is owed while references are loose, and no place is
            // due).
            PointsChange c(Kind::HandedOut);
            c.replaced = found.changed;
            c.appended = found.appended;
            curve_.PointsChanging(c);
            curve_.PointsChanged(c);
        }
        PointsChange c(Kind::Looked);
        c.changed = found.changed;
        c.nil = found.nil;
        curve_.PointsChanged(c);
        // The points the elements held at the last look and hold no more
        // left, unless an element still holds them; those that are gone are
        // held by none. Without the whole list (no memory), the curve takes
        // a new link below.
        if (found.lostGone) {
            curve_.points_.link->lost = true;
        } else {
            for (const Ref<cNode>& p : found.gone) curve_.points_.LetGo(p);
            if (found.changed) curve_.points_.held.DropGone();
        }
    }
    if (curve_.points_.link->lost) SeeLost();
}

void PointWatch::SeeLost() noexcept
{
    // The curve lost track of which points hold its link (no memory): a point
    // that left may still hold it, an element may not, and either may have
    // been written unseen. As if every element held another point, and the
    // elements take a new link.
    PointsChange c(Kind::HandedOut);
    c.replaced = true;
    curve_.PointsChanging(c);
    curve_.PointsChanged(c);
    Relink();
}

// ---- The curve's link -------------------------------------------------------------------

void PointWatch::LeaveAll() noexcept
{
    // (Every link at once: the curve's end.)
    const NodeCurveLink* link = curve_.points_.link.get();
    const auto leave = [link](cNode& node) { node.CurveLink.Remove(link); };
    const Ref<cNode>* v = curve_.Node.RawData();
    for (Integer i = 0; i < curve_.Node.Made(); ++i)
        if (cNode* node = v[std::size_t(i)].Raw()) leave(*node);
    ForEachKnown(leave);
    curve_.points_.held.Cleared();
}

void PointWatch::Relink() noexcept
{
    PointStore& points = curve_.points_;
    NodeCurveLinkRef fresh;
    try {
        fresh = MakeNodeCurveLink();
    } catch (const std::bad_alloc&) {
        points.link->lost = true;
        return;
    }
    // The old link reports to nobody from now on: the points that still hold
    // it (those that left, until they take another link or end) tell the
    // curve nothing.
    NodeCurveLink& old = *points.link;
    fresh->curve = &curve_;
    fresh->placesDue = old.placesDue;
    old.curve = nullptr;
    old.placesDue = false;
    points.link = std::move(fresh);
    points.held.Cleared();
    const Ref<cNode>* v = curve_.Node.RawData();
    const Integer made = curve_.Node.Made();
    points.Visit(made - 1);
    for (Integer i = 1; i < made; ++i) points.Enter(v[std::size_t(i)]);
}
