#pragma once
// Which points a curve's elements (1 …) hold, and how many times: the one
// record that every way a point comes into an element or leaves one passes
// (the curve's own appends, removal, clearing and the making of points
// appended by value; the collection's own calls; a watched slot found
// replaced; the look that finds what was written through loose references,
// a kept iterator or the kept vector). A point held by an element reports to
// the curve (it holds the curve's link), and only then.
//
// | holds                                  | stale when                          | made fresh by                        |
// |----------------------------------------|-------------------------------------|--------------------------------------|
// | held once or more: the point holds the | (each way in and out tells it once: | Came, Went; Cleared (no element      |
// | curve's link (the point's own record,  | PointWatch.h, "Points that come and | holds any); a new link (Relink)      |
// | CurveLinkSlot)                         | go")                                | counts every element anew            |
// | more: of the points held by two or     | the same                            | the same                             |
// | more elements, how many elements hold  |                                     |                                      |
// | each beyond the first, by identity     |                                     |                                      |
// | (held weakly)                          |                                     |                                      |
//
// So a point leaves the curve exactly when the last element that held it
// lets it go, whatever other channel saw it come or go, and letting go
// costs a test while no point is held twice (one look-up of the few held
// twice otherwise): nothing passes over the elements. How many points are
// held twice is what `more` holds; no count is kept beside it. Each channel tells
// each element's change once: a change one channel takes is carried into
// the others' memory of that element (PointWatch: the look is taken again
// after the collection's own call, and follows a watched slot found
// replaced).
#include "chart/objects/cNode.h"
#include "chart/objects/NodeCurveLink.h"

#include "platform/Holds.h"
#include "platform/Ref.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

class ORVEX_SILENT("the curve's record of held points") HeldPoints {
public:
    HeldPoints() = default;
    HeldPoints(const HeldPoints&) = delete;
    HeldPoints& operator=(const HeldPoints&) = delete;

    // The point came into an element: it holds `link` from now on, or, held
    // by another element already, is held once more. False when there was
    // no room to keep that (the curve lost track: NodeCurveLink::lost).
    bool Came(const Ref<cNode>& point, const NodeCurveLinkRef& link) noexcept;
    // The point left an element: it lets go of `link` unless another
    // element still holds it.
    void Went(const Ref<cNode>& point, const NodeCurveLink* link) noexcept;
    // No element holds any point (a clearing, or before a new link counts
    // them anew).
    void Cleared() noexcept { more_.clear(); }
    // Forgets the points held twice that are gone (no element holds them:
    // each element that held one was found changed).
    void DropGone() noexcept;

private:
    struct More {
        std::weak_ptr<cNode> owner;
        std::uint64_t count = 0;
    };
    // The entry of `point`, or nil (one of a point gone at the same address
    // is dropped).
    More* Find(const Ref<cNode>& point) noexcept;

    std::unordered_map<const cNode*, More> more_;
};
