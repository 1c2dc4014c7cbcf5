/*
 * Keeps the first hold of a point as the link in the point itself and only further holds as counts
 * here, so Went takes from the count first and removes the link once no entry is left.
 */
#include "chart/curves/HeldPoints.h"

#include <exception>
#include <iterator>

HeldPoints::More* HeldPoints::Find(const Ref<cNode>& point) noexcept
{
    if (more_.empty()) return nullptr;
    const auto at = more_.find(point.Raw());
    if (at == more_.end()) return nullptr;
    const std::shared_ptr<cNode>& h = point.Shared();
    const std::weak_ptr<cNode>& w = at->second.owner;
    // Neither owner ordered before the other means one shared control block: the same point, not
    // merely the same address.
    if (!h.owner_before(w) && !w.owner_before(h)) return &at->second;
    // Another point that lived at the same address, gone.
    more_.erase(at);
    return nullptr;
}

bool HeldPoints::Came(const Ref<cNode>& point, const NodeCurveLinkRef& link) noexcept
{
    if (!point) return true;
    if (!point->CurveLink.ReportsTo(link.get())) {
        // (Held by no element: anything kept at its address was another's.)
        if (!more_.empty()) more_.erase(point.Raw());
        return point->CurveLink.Add(link);
    }
    if (More* m = Find(point)) {
        ++m->count;
        return true;
    }
    try {
        // The second hold starts at 1, since the link stands for the first.
        more_.emplace(point.Raw(), More{point.Shared(), 1});
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

void HeldPoints::Went(const Ref<cNode>& point, const NodeCurveLink* link) noexcept
{
    if (!point) return;
    if (More* m = Find(point)) {
        // With three holds the count is 2: two departures erase the entry, the third reaches
        // Remove.
        if (--m->count == 0) more_.erase(point.Raw());
        return;
    }
    point->CurveLink.Remove(link);
}

void HeldPoints::DropGone() noexcept
{
    for (auto at = more_.begin(); at != more_.end();)
        at = at->second.owner.expired() ? more_.erase(at) : std::next(at);
}
