#pragma once
// The link between a curve and its points. The curve's points share it; a point's
// watched fields report their writes through it to the curve, so that the
// curve's kept sums, extremes, pixel places and drawing lists are never used for
// points that changed since they were worked out.
#include "chart/objects/WatchedField.h"

#include <memory>

class cCurve;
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
};
using NodeCurveLinkRef = std::shared_ptr<NodeCurveLink>;

// Called when a field of one of the curve's points changed; `block` is the field
// block of that point. Defined with the curve.
void NodeFieldChanged(cCurve& curve, FieldEffect effect, const GraphObjectFields& block) noexcept;
void NodeFieldChanged(cCurve& curve, FieldEffect effect, const NodeFields& block) noexcept;
// Writes the places of the curve's last mapping into its points.
void NodePlacesDue(cCurve& curve) noexcept;
// Called just before a data value or error limit of one of the curve's points
// changes. Defined with the curve.
void NodeValueWriting(cCurve& curve) noexcept;

// Where a graph object's field block reports its writes: the link of the point
// the block belongs to, or nothing. It belongs to its object: a copy of an object
// starts without one, and assigning one object to another keeps the target's.
class FieldWatch {
public:
    FieldWatch() = default;
    FieldWatch(const FieldWatch&) noexcept {}
    FieldWatch& operator=(const FieldWatch&) noexcept { return *this; }

    void Attach(const NodeCurveLinkRef* link) noexcept { link_ = link; }
    void Report(FieldEffect effect, const GraphObjectFields& block) const noexcept
    {
        if (link_ && *link_ && (*link_)->curve) NodeFieldChanged(*(*link_)->curve, effect, block);
    }
    // Before the object's place is read or written: the place its curve's last
    // mapping gave it is written first.
    void PlaceDue() const noexcept
    {
        if (link_ && *link_ && (*link_)->placesDue && (*link_)->curve) NodePlacesDue(*(*link_)->curve);
    }

private:
    const NodeCurveLinkRef* link_ = nullptr;
};
