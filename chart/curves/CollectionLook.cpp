#include "chart/curves/CollectionLook.h"

#include <algorithm>
#include <cstdint>

namespace {

Integer PointCount(const Array<Ref<cNode>>& nodes) noexcept { return std::max<Integer>(nodes.UBound(), 0); }

}  // namespace

CollectionLook::Found CollectionLook::Take(const Nodes& nodes, void (*beforeChange)(void*),
                                           void (*entered)(void*, const Ref<cNode>&), void* context) noexcept
{
    Found found;
    // Nothing was handed out for writing since the last look: the same points.
    if (Current(nodes)) return found;
    const Integer n = PointCount(nodes);
    found.looked = true;
    const Ref<cNode>* v = nodes.RawData();
    // (The points not made yet count as nil, and are not missing.)
    const Integer made = std::min<Integer>(n, nodes.Made() - 1);
    bool nil = false;
    if (kept_ && lost_) {
        // Points could not be kept (no memory): they are taken anew, and
        // anything may have changed (what is due to the points kept goes to
        // them first).
        if (beforeChange) beforeChange(context);
        Keep(nodes);
        found.changed = true;
        // (Which points left is not known either.)
        found.lostGone = true;
        found.nil = nil_;
        return found;
    }
    if (kept_) {
        // Each element against the point it held when last looked at; what
        // changed is taken, so the next look compares with it, the point it
        // holds now came in, and the point it held is listed as one that may
        // have left (one that is gone is held by no element any more).
        const auto left = [&](const Seen& s) noexcept {
            if (found.lostGone || !s.point) return;
            try {
                if (Ref<cNode> point = s.Alive()) found.gone.push_back(std::move(point));
            } catch (...) {
                found.lostGone = true;
            }
        };
        const auto came = [&](const Ref<cNode>& handle) {
            if (entered && handle) entered(context, handle);
        };
        const Integer seen = SeenCount();
        const Integer both = std::min(seen, n);
        static const Ref<cNode> kNone;
        for (Integer i = 1; i <= both; ++i) {
            const Ref<cNode>& handle = i <= made ? v[std::size_t(i)] : kNone;
            nil |= i <= made && !handle;
            Seen& s = SeenAt(i);
            if (!s.Holds(handle)) {
                if (!found.changed && beforeChange) beforeChange(context);
                found.changed = true;
                left(s);
                s.Take(handle);
                came(handle);
            }
        }
        if (seen > n) {
            if (!found.changed && beforeChange) beforeChange(context);
            found.changed = true;
            for (Integer i = n + 1; i <= seen; ++i) left(SeenAt(i));
            seen_.resize(head_ + std::size_t(n));
        }
        for (Integer i = seen + 1; i <= n; ++i) {
            const bool isMade = i <= made;
            nil |= isMade && !v[std::size_t(i)];
            Seen s;
            if (isMade) s.Take(v[std::size_t(i)]);
            try {
                seen_.push_back(std::move(s));
            } catch (...) {
                // No room to keep them: the next look takes them all anew.
                lost_ = true;
                found.changed = true;
                break;
            }
            found.appended = true;
            if (isMade) came(v[std::size_t(i)]);
        }
    } else {
        for (Integer i = 1; i <= made; ++i) nil |= !v[std::size_t(i)];
        // Without the kept points every change of the collection was told as
        // it came: the curve's own, and anyone else's at the door before it
        // was made (a hand-out that leaves references loose keeps the points,
        // above). What is left to tell is whether a point is missing, and
        // that points went from the end since the last look.
        found.changed = valid_ && count_ > n;
    }
    found.nil = nil;
    nil_ = nil;
    Stamp(nodes);
    return found;
}

void CollectionLook::Keep(const Nodes& nodes) noexcept
{
    Release();
    kept_ = true;
    const Integer n = PointCount(nodes);
    const Integer made = std::min<Integer>(n, nodes.Made() - 1);
    const Ref<cNode>* v = nodes.RawData();
    bool nil = false;
    try {
        seen_.resize(std::size_t(n));
    } catch (...) {
        // No room: the next look takes them anew, finding everything changed.
        lost_ = true;
        return;
    }
    lost_ = false;
    for (Integer i = 1; i <= made; ++i) {
        SeenAt(i).Take(v[std::size_t(i)]);
        nil |= !v[std::size_t(i)];
    }
    nil_ = nil;
    Stamp(nodes);
}

void CollectionLook::Retake(const Nodes& nodes) noexcept
{
    if (!kept_) return;
    const Integer n = PointCount(nodes);
    try {
        seen_.resize(head_ + std::size_t(n));
    } catch (...) {
        // No room: the next look takes them anew, finding everything changed.
        lost_ = true;
        return;
    }
    const Integer made = std::min<Integer>(n, nodes.Made() - 1);
    const Ref<cNode>* v = nodes.RawData();
    bool nil = false;
    for (Integer i = 1; i <= n; ++i) {
        Seen& s = SeenAt(i);
        if (i > made) {
            s = Seen{};
            continue;
        }
        if (!s.Holds(v[std::size_t(i)])) s.Take(v[std::size_t(i)]);
        nil |= !v[std::size_t(i)];
    }
    if (lost_) return;
    nil_ = nil;
    Stamp(nodes);
}

void CollectionLook::Release() noexcept
{
    kept_ = false;
    lost_ = false;
    // (The memory goes too: a curve that had references loose once does not
    // keep 24 bytes a point for ever.)
    std::vector<Seen>().swap(seen_);
    head_ = 0;
}

void CollectionLook::OwnAppend(const Ref<cNode>& node) noexcept
{
    if (!kept_ || lost_) return;
    Seen s;
    s.Take(node);
    // A full vector whose free places at the front are as many as its points
    // gives them back instead of growing.
    if (seen_.size() == seen_.capacity() && head_ >= seen_.size() - head_) {
        seen_.erase(seen_.begin(), seen_.begin() + std::ptrdiff_t(head_));
        head_ = 0;
    }
    try {
        seen_.push_back(std::move(s));
    } catch (...) {
        lost_ = true;
    }
}

void CollectionLook::OwnRemoval(Integer index) noexcept
{
    if (!kept_ || lost_ || index < 1 || index > SeenCount()) return;
    if (index == 1) {
        seen_[head_] = Seen{};
        ++head_;
        return;
    }
    seen_.erase(seen_.begin() + std::ptrdiff_t(head_ + std::size_t(index - 1)));
}

void CollectionLook::Restamp(const Nodes& nodes, Integer first, Integer last) noexcept
{
    if (!kept_ || lost_) return;
    const Ref<cNode>* v = nodes.RawData();
    const Integer made = nodes.Made() - 1;
    for (Integer i = std::max<Integer>(first, 1); i <= std::min({last, SeenCount(), made}); ++i) {
        Seen& s = SeenAt(i);
        if (!s.Holds(v[std::size_t(i)])) s.Take(v[std::size_t(i)]);
    }
}

void CollectionLook::OwnClearing() noexcept
{
    if (!kept_) return;
    seen_.clear();
    head_ = 0;
}
