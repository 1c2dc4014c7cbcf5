#pragma once
// A look at a curve's point collection: the collection's count of writes and
// of points when the curve last looked at it, which tell cheaply that nobody
// changed it since (everything worked out from it then still stands for it),
// whether a point was missing (nil) then and, while references to elements
// that the curve does not watch may be out (PointWatch::Loose), what each
// element held: which point, by identity, element by element.
//
// | holds                              | stale when                         | made fresh by                         |
// |------------------------------------|------------------------------------|---------------------------------------|
// | the count of writes and of points  | the collection handed out or       | Take (a pass over the handles, only   |
// | at the look; whether one was nil   | changed by anyone but the curve    | when the writes moved or after        |
// |                                    | (its writes move on), or Forget    | Forget); the curve's own append,      |
// |                                    |                                    | removal and reordering carry it       |
// |                                    |                                    | (Carried), a hand-out found unchanged |
// |                                    |                                    | too (Followed)                        |
// | while kept (Keep … Release): each  | a point put into an element        | Take compares every element with it   |
// | element's point, by identity (its  | through a reference the host keeps | and takes what changed; the curve's   |
// | address and, held alive, the       | (a write the collection cannot     | own changes carry it (OwnAppend,      |
// | ownership of its handle)           | count)                             | OwnRemoval, Restamp, OwnClearing)     |
//
// Identity, exactly. A point is recognised by its address together with the
// ownership of the handle that holds it, and the look keeps that ownership
// alive (a weak handle): a point deleted and another made at its address is
// another point, since its handle cannot share the ownership the look still
// holds. So every exchange, replacement and nil put into an element is seen,
// whatever the order and whatever the addresses; nothing is summed.
//
// The points not made yet (the collection's unmade elements) count as nil
// handles; none are made while the look is kept (a hand-out makes them first,
// and a curve whose references are loose adds every point as an object).
#include "chart/objects/cNode.h"

#include "platform/Array.h"
#include "platform/Holds.h"
#include "platform/Ref.h"
#include "platform/Types.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

class ORVEX_PRIVATE_PART("the curve's look at its collection, called only inside the curve's holds") CollectionLook {
public:
    using Nodes = Array<Ref<cNode>>;

    // The look stands for the collection (nothing else changed it since).
    bool Current(const Nodes& nodes) const noexcept
    {
        return valid_ && writes_ == nodes.Writes() && count_ == std::max<Integer>(nodes.UBound(), 0);
    }
    // A made element was nil at the last look.
    bool FoundNil() const noexcept { return nil_; }

    // What a new look found.
    struct Found {
        // It looked at the handles (the writes had moved on).
        bool looked = false;
        // While kept: an element holds another point than when last looked
        // at, or points went from the end.
        bool changed = false;
        // While kept: points were added at the end since.
        bool appended = false;
        // A made element is nil.
        bool nil = false;
        // While kept: the points the elements found changed held at the last
        // look, one entry for each element, which may have left the
        // collection (those still alive); and whether some could not be
        // listed (no memory).
        std::vector<Ref<cNode>> gone;
        bool lostGone = false;
    };
    // Looks at every handle (of the made elements) unless nothing was handed
    // out since the last look. While kept, `beforeChange(context)` (when
    // given) runs at the first element found changed, before the look takes
    // anything: every kept point is then still the one the element held at
    // the last look (ForEachKept). It must not take a look itself. Each point
    // the look finds in an element that held another (or none), or in one
    // appended since, is given to `entered(context, point)` as it is found.
    Found Take(const Nodes& nodes, void (*beforeChange)(void*) = nullptr,
               void (*entered)(void*, const Ref<cNode>&) = nullptr,
               void* context = nullptr) noexcept;
    // The curve's own change (an append; a removal of point 1, or any change
    // while kept, the kept points following it), carried into a look that
    // stood for the collection before it, without reading the collection.
    void Carried(const Nodes& nodes) noexcept { Stamp(nodes); }
    // The collection changed in a way the curve followed itself (its writes
    // moved on, nothing else).
    void Followed(const Nodes& nodes) noexcept { writes_ = nodes.Writes(); }
    // Something may have changed the collection without moving its writes on
    // (a reference kept and written later): the next Take looks at every
    // handle, and tells what changed since this look.
    void Forget() noexcept { valid_ = false; }

    // ---- Each element's point, while references to elements may be loose ----
    bool Kept() const noexcept { return kept_; }
    // Kept, every element's point (none was lost for want of memory).
    bool KeepsEveryPoint() const noexcept { return kept_ && !lost_; }
    // How many elements' points are kept.
    Integer KeptCount() const noexcept { return kept_ ? SeenCount() : 0; }
    // Runs f(i, point) for elements 1 … n, each with the point it held at the
    // last look, while that point is alive (the same point: the look holds
    // its ownership, so no other point can be at its address). Every entry
    // the look holds is right; after a failure to keep one (no memory) the
    // elements past the last entry kept have none, and are left out.
    template <class F>
    void ForEachKept(Integer n, F f) const
    {
        if (!kept_) return;
        for (Integer i = 1; i <= std::min(n, SeenCount()); ++i) {
            const Seen& s = seen_[head_ + std::size_t(i - 1)];
            if (const std::shared_ptr<cNode> point = s.owner.lock(); point && point.get() == s.point) f(i, *point);
        }
    }
    // While kept: whether the look keeps element i's point, and which it is
    // (nil for none, or one gone).
    bool KeptAt(Integer i, Ref<cNode>& point) const noexcept
    {
        if (!kept_ || lost_ || i < 1 || i > SeenCount()) return false;
        point = seen_[head_ + std::size_t(i - 1)].Alive();
        return true;
    }
    // Starts keeping each element's point, as the collection holds them now
    // (the curve has seen them all): a pass over the elements.
    void Keep(const Nodes& nodes) noexcept;
    // While kept: takes every element's point as the collection holds it
    // now (after a change told element by element), keeping the memory.
    void Retake(const Nodes& nodes) noexcept;
    // Stops keeping them (the references are invalidated).
    void Release() noexcept;
    // The curve's own changes, carried into the kept points (nothing while
    // not kept), each made after a look took what had changed: `node`
    // appended; point `index` removed; elements first … last take the points
    // they hold now (a reordering); every point removed.
    void OwnAppend(const Ref<cNode>& node) noexcept;
    void OwnRemoval(Integer index) noexcept;
    void Restamp(const Nodes& nodes, Integer first, Integer last) noexcept;
    void OwnClearing() noexcept;

private:
    // One element's point: its address, and the ownership of its handle, held
    // (weakly) so that no other handle can come to share it.
    struct Seen {
        const cNode* point = nullptr;
        std::weak_ptr<cNode> owner;
        // The point, while it is alive.
        Ref<cNode> Alive() const noexcept
        {
            std::shared_ptr<cNode> p = owner.lock();
            return p && p.get() == point ? Ref<cNode>(std::move(p)) : Ref<cNode>();
        }
        bool Holds(const Ref<cNode>& handle) const noexcept
        {
            const std::shared_ptr<cNode>& h = handle.Shared();
            return h.get() == point && !h.owner_before(owner) && !owner.owner_before(h);
        }
        void Take(const Ref<cNode>& handle) noexcept
        {
            point = handle.Raw();
            owner = handle.Shared();
        }
    };
    // Element i (from 1) is seen_[head_ + i - 1]; the curve's removals of its
    // first point move head_ on (given back when the front is half the vector).
    Seen& SeenAt(Integer i) noexcept { return seen_[head_ + std::size_t(i - 1)]; }
    Integer SeenCount() const noexcept { return Integer(seen_.size() - head_); }
    void Stamp(const Nodes& nodes) noexcept
    {
        valid_ = true;
        count_ = std::max<Integer>(nodes.UBound(), 0);
        writes_ = nodes.Writes();
    }

    bool valid_ = false;
    Integer count_ = 0;
    std::uint64_t writes_ = 0;
    bool nil_ = false;
    bool kept_ = false;
    // Kept, but some points could not be (no memory): the next look takes
    // them all anew and counts everything as changed.
    bool lost_ = false;
    std::vector<Seen> seen_;
    std::size_t head_ = 0;
};
