#pragma once
// The link between a curve and its points. The curve's points share it; a point's
// watched fields report their writes through it to the curve, so that the
// curve's kept sums, extremes, pixel places and drawing lists are never used for
// points that changed since they were worked out.
#include "chart/objects/CountedHandle.h"
#include "chart/objects/WatchedField.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <utility>

class cCurve;
class cNode;
struct GraphObjectFields;
struct NodeFields;

// One per curve, shared by the curve and its points. The curve clears `curve`
// when it goes, so a point that outlives its curve tells nobody.
struct NodeCurveLink {
    cCurve* curve = nullptr;
    // The curve's last mapping placed its points in its own copy only: a point's
    // Left and Top are written when one of them is first read or written
    // (NodePlacesDue).
    bool placesDue = false;
    // How many hold the link (the curve and its points).
    std::atomic<std::uint32_t> holders{0};
};

// A shared handle of a curve link: one pointer, the count kept in the link.
using NodeCurveLinkRef = CountedHandle<NodeCurveLink>;

inline NodeCurveLinkRef MakeNodeCurveLink() { return NodeCurveLinkRef::Make(); }

// Called when a field of one of the curve's points changed; `block` is the field
// block of that point. Defined with the curve.
void NodeFieldChanged(cCurve& curve, FieldEffect effect, const GraphObjectFields& block) noexcept;
void NodeFieldChanged(cCurve& curve, FieldEffect effect, const NodeFields& block) noexcept;
// Writes the places of the curve's last mapping into its points.
void NodePlacesDue(cCurve& curve) noexcept;
// Called just before a data value or error limit of one of the curve's points
// (`node`) changes. Defined with the curve.
void NodeValueWriting(cCurve& curve, const cNode& node) noexcept;

// The link of the curve a graph object is a point of (nil for any other object);
// the object's writes are reported through it. It belongs to its object: a copy
// of an object starts without one, and assigning one object to another keeps the
// target's.
class CurveLinkSlot {
public:
    CurveLinkSlot() noexcept = default;
    CurveLinkSlot(const CurveLinkSlot&) noexcept {}
    CurveLinkSlot& operator=(const CurveLinkSlot&) noexcept { return *this; }
    CurveLinkSlot& operator=(const NodeCurveLinkRef& link) noexcept
    {
        link_ = link;
        return *this;
    }

    NodeCurveLink* get() const noexcept { return link_.get(); }
    NodeCurveLink* operator->() const noexcept { return link_.get(); }
    explicit operator bool() const noexcept { return static_cast<bool>(link_); }
    void reset() noexcept { link_.reset(); }
    friend bool operator==(const CurveLinkSlot& a, std::nullptr_t) noexcept { return a.get() == nullptr; }

    // The curve the object reports to, or nil.
    cCurve* Curve() const noexcept { return link_ ? link_->curve : nullptr; }
    // Before the object's place is read or written: the place its curve's last
    // mapping gave it is written first.
    void PlaceDue() const noexcept
    {
        if (link_ && link_->placesDue && link_->curve) NodePlacesDue(*link_->curve);
    }

private:
    NodeCurveLinkRef link_;
};
