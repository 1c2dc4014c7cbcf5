#pragma once
// A look at a curve's point collection: which point objects it holds, in which
// order, as an order-sensitive fingerprint of their handles, and the
// collection's count of writes then. While the count is unchanged nobody can
// have changed the collection, so everything worked out from it still stands
// for it without reading a handle.
//
// | holds                              | stale when                         | made fresh by                         |
// |------------------------------------|------------------------------------|---------------------------------------|
// | the fingerprint and count of the   | the collection handed out or       | Take (a pass over the handles, only   |
// | handles, the collection's writes   | changed by anyone but the curve    | when the writes moved or after        |
// | at the look                        | (its writes move on), or Forget    | Forget); the curve's own append,      |
// |                                    |                                    | removal of point 1 and                |
// |                                    |                                    | making of points carry it (Appended,  |
// |                                    |                                    | DroppedFront, Made)                   |
//
// The points not made yet (the collection's unmade elements) count as nil
// handles, which add nothing to the sums.
#include "chart/objects/cNode.h"

#include "platform/Array.h"
#include "platform/Ref.h"
#include "platform/Types.h"

#include <cstdint>

class CollectionLook {
public:
    using Nodes = Array<Ref<cNode>>;

    std::uint64_t Fingerprint() const noexcept { return fingerprint_; }
    // The look stands for the collection (nothing else changed it since).
    bool Current(const Nodes& nodes) const noexcept;

    // What a new look found.
    struct Found {
        // It looked at the handles (the writes had moved on).
        bool looked = false;
        // The points seen last time are no longer the same ones, in the same
        // order (appends alone change nothing).
        bool changed = false;
        // A made element is nil.
        bool nil = false;
    };
    // Looks at every handle (of the made elements) unless nothing was handed
    // out since the last look.
    Found Take(const Nodes& nodes) noexcept;
    // The curve's own append of `node` (nil: one not made yet), removal of
    // point 1 (`node`) from `before` points, and the making of point `index`
    // of `count` (as `node`), carried into the look without reading the
    // collection.
    void Appended(const Nodes& nodes, const cNode* node) noexcept;
    void DroppedFront(const Nodes& nodes, const cNode* node, Integer before) noexcept;
    void Made(const cNode* node, Integer index, Integer count) noexcept;
    // The collection changed in a way the curve followed itself (its writes
    // moved on, nothing else).
    void Followed(const Nodes& nodes) noexcept { writes_ = nodes.Writes(); }
    // Something may have changed the collection without moving its writes on
    // (a reference kept and written later): the next Take looks at every
    // handle, and tells what changed since this look.
    void Forget() noexcept { valid_ = false; }

private:
    bool valid_ = false;
    Integer count_ = 0;
    std::uint64_t fingerprint_ = 0;
    std::uint64_t writes_ = 0;
    // The two running sums the fingerprint is made of: the sum of the mixed
    // handles, and the sum of those sums along the collection.
    std::uint64_t sum_ = 0, sumOfSums_ = 0;
    void Stamp(const Nodes& nodes) noexcept;
};
