#pragma once
// The data values of a point (its X and Y and its four error limits) as tracked
// Doubles. A point that belongs to a curve carries the curve's link; writing one
// of these values tells the curve, so that its cached sums, extremes and mapping
// are never used for values that have changed since they were computed.
//
// A NodeValue reads and converts like a Double. A copy of one (auto v =
// node->XValue) is a plain detached value that tells nobody.
#include "platform/Types.h"

#include <bit>
#include <cstdint>
#include <memory>

class cCurve;

// One per curve, shared by the curve and its points. The curve clears `curve`
// when it goes, so a point that outlives its curve tells nobody.
struct NodeCurveLink {
    cCurve* curve = nullptr;
};
using NodeCurveLinkRef = std::shared_ptr<NodeCurveLink>;

// Called when a linked point's X or Y changed (affectsSums) or one of its error
// limits changed. Defined with the curve.
void NodeValueChanged(cCurve& curve, bool affectsSums) noexcept;

template <bool AffectsSums>
class TrackedNodeValue {
public:
    TrackedNodeValue(const NodeCurveLinkRef& link, Double v = 0.0) noexcept : link_(&link), v_(v) {}
    // A copy holds the value only; it belongs to no point.
    TrackedNodeValue(const TrackedNodeValue& other) noexcept : v_(other.v_) {}

    TrackedNodeValue& operator=(const TrackedNodeValue& other) noexcept { return *this = other.v_; }
    TrackedNodeValue& operator=(Double v) noexcept
    {
        // Only a change of the stored bits is a change (a NaN written over the same
        // NaN is none; -0.0 over 0.0 is one, since it can change a sum's sign).
        if (std::bit_cast<std::uint64_t>(v) != std::bit_cast<std::uint64_t>(v_)) {
            v_ = v;
            if (link_ && *link_ && (*link_)->curve) NodeValueChanged(*(*link_)->curve, AffectsSums);
        }
        return *this;
    }
    operator Double() const noexcept { return v_; }
    Double Value() const noexcept { return v_; }

    TrackedNodeValue& operator+=(Double d) noexcept { return *this = v_ + d; }
    TrackedNodeValue& operator-=(Double d) noexcept { return *this = v_ - d; }
    TrackedNodeValue& operator*=(Double d) noexcept { return *this = v_ * d; }
    TrackedNodeValue& operator/=(Double d) noexcept { return *this = v_ / d; }
    TrackedNodeValue& operator++() noexcept { return *this = v_ + 1.0; }
    TrackedNodeValue& operator--() noexcept { return *this = v_ - 1.0; }
    Double operator++(int) noexcept { const Double old = v_; *this = v_ + 1.0; return old; }
    Double operator--(int) noexcept { const Double old = v_; *this = v_ - 1.0; return old; }

private:
    const NodeCurveLinkRef* link_ = nullptr;
    Double v_ = 0.0;
};

// X and Y: a change makes the curve's sums, extremes and mapping stale.
using NodeValue = TrackedNodeValue<true>;
// Error limits: a change makes the curve's extremes and mapping stale.
using NodeLimit = TrackedNodeValue<false>;
