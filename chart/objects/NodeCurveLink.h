#pragma once
// The link between a curve and its points. The curve's points share it; a point's
// watched fields report their writes through it to the curve, so that the
// curve's kept sums, extremes, pixel places and drawing lists are never used for
// points that changed since they were worked out. A point held by more than one
// curve holds each one's link and reports to every one of them.
#include "chart/objects/CountedHandle.h"
#include "chart/objects/WatchedField.h"
#include "platform/Holds.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <new>
#include <utility>
#include <vector>

class cCurve;
class cNode;
struct GraphObjectFields;
struct NodeFields;

// One per curve, shared by the curve and its points. The curve clears `curve`
// when it goes, so a point that outlives its curve tells nobody.
struct ORVEX_SILENT("the curves a point reports to") NodeCurveLink {
    cCurve* curve = nullptr;
    // The curve's last mapping placed its points in its own copy only: a point's
    // Left and Top are written when one of them is first read or written
    // (NodePlacesDue).
    bool placesDue = false;
    // How many of the points that hold this link hold another curve's too
    // (CurveLinkSlot keeps it as links come and go). While any does, another
    // curve may place it: the curve's mapping writes every place at once (so
    // that the last mapping of the point is the one it holds). Once the other
    // curves let go, the curve's layouts cost what an unshared curve's cost.
    std::size_t sharedPoints = 0;
    bool Shared() const noexcept { return sharedPoints > 0; }
    // The curve lost track of which points hold this link (no memory: a point
    // could not take it, or the points that left could not be listed): an
    // element may not report its writes, a point that left may. The curve
    // trusts nothing it keeps from its points, and at its next look takes a
    // new link (PointWatch::Relink).
    bool lost = false;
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

// The links of the curves a graph object is a point of (none for any other
// object); the object's writes are reported through each. They belong to
// their object: a copy of an object starts without any, and assigning one
// object to another keeps the target's.
//
// One pointer: a link (the usual case, a point of one curve), or, tagged in
// its lowest bit, a list of two or more, owned (a point of several curves).
// Every link it holds counts the point as shared while it holds another link
// besides (NodeCurveLink::sharedPoints): the counts follow every Add, Remove
// and the object's end.
class ORVEX_HELD_BY_WORK("the curves a point reports to: told at every write of a watched field") CurveLinkSlot {
public:
    CurveLinkSlot() noexcept = default;
    CurveLinkSlot(const CurveLinkSlot&) noexcept {}
    CurveLinkSlot& operator=(const CurveLinkSlot&) noexcept { return *this; }
    ~CurveLinkSlot() { Clear(); }

    // The object reports to no curve.
    bool Empty() const noexcept { return bits_ == 0; }
    friend bool operator==(const CurveLinkSlot& a, std::nullptr_t) noexcept { return a.Empty(); }

    // The object reports to the curve of this link.
    bool ReportsTo(const NodeCurveLink* link) const noexcept
    {
        if (!IsList()) return reinterpret_cast<const NodeCurveLink*>(bits_) == link;
        for (const NodeCurveLinkRef& l : List()->all)
            if (l.get() == link) return true;
        return false;
    }

    // The object reports to the curve of `link` too from now on. False when
    // there was no memory to keep it (nothing changed then).
    bool Add(const NodeCurveLinkRef& link) noexcept
    {
        if (!link || ReportsTo(link.get())) return true;
        // Links of curves that are gone report to nobody: they go first.
        DropGone();
        if (Empty()) {
            NodeCurveLinkRef held = link;
            bits_ = reinterpret_cast<std::uintptr_t>(held.Detach());
            return true;
        }
        if (!IsList()) {
            Links* list = new (std::nothrow) Links;
            if (!list) return false;
            try {
                list->all.reserve(2);
            } catch (...) {
                delete list;
                return false;
            }
            NodeCurveLinkRef one = NodeCurveLinkRef::Attach(reinterpret_cast<NodeCurveLink*>(bits_));
            // Two links now: each counts the point as shared.
            ++one->sharedPoints;
            ++link->sharedPoints;
            list->all.push_back(std::move(one));
            list->all.push_back(link);  // (reserved: cannot fail)
            bits_ = reinterpret_cast<std::uintptr_t>(list) | kListBit;
            return true;
        }
        try {
            List()->all.push_back(link);
        } catch (...) {
            return false;
        }
        ++link->sharedPoints;
        return true;
    }

    // The object no longer reports to the curve of `link`.
    void Remove(const NodeCurveLink* link) noexcept
    {
        if (!IsList()) {
            if (reinterpret_cast<const NodeCurveLink*>(bits_) == link) Clear();
            return;
        }
        std::vector<NodeCurveLinkRef>& all = List()->all;
        for (std::size_t k = 0; k < all.size(); ++k)
            if (all[k].get() == link) {
                RemoveAt(k);
                return;
            }
    }

    // Runs f(curve) for each curve the object reports to, as they stand when
    // it starts (a call may add or remove links: every curve held then whose
    // link is still held is called once).
    template <class F>
    void ForEachCurve(F&& f) const
    {
        if (IsList()) [[unlikely]] {
            Each([&](NodeCurveLink& link) {
                if (link.curve) f(*link.curve);
            });
            return;
        }
        if (const auto* link = reinterpret_cast<const NodeCurveLink*>(bits_); link && link->curve) f(*link->curve);
    }

    // Before the object's place is read or written: the place each of its
    // curves' last mapping gave it is written first.
    void PlaceDue() const noexcept
    {
        if (!IsList()) {
            const auto* link = reinterpret_cast<const NodeCurveLink*>(bits_);
            if (link && link->placesDue && link->curve) NodePlacesDue(*link->curve);
            return;
        }
        Each([](NodeCurveLink& link) {
            if (link.placesDue && link.curve) NodePlacesDue(*link.curve);
        });
    }

private:
    struct Links {
        std::vector<NodeCurveLinkRef> all;
    };
    static constexpr std::uintptr_t kListBit = 1;
    static_assert(alignof(NodeCurveLink) > 1 && alignof(Links) > 1, "the lowest bit tags the list");

    bool IsList() const noexcept { return (bits_ & kListBit) != 0; }
    Links* List() const noexcept { return reinterpret_cast<Links*>(bits_ & ~kListBit); }

    // Runs f(link) for the list's links as they stand now, each held, skipping
    // one that a call before it took out of the list.
    // (Out of line: a point of several curves is rare, and a write of any
    // point's field inlines the walk.)
    template <class F>
    [[gnu::noinline]] void Each(F&& f) const
    {
        constexpr std::size_t kFew = 8;
        std::array<NodeCurveLinkRef, kFew> few;
        std::vector<NodeCurveLinkRef> many;
        std::size_t count = 0;
        {
            const std::vector<NodeCurveLinkRef>& all = List()->all;
            count = all.size();
            if (count <= kFew) {
                std::copy(all.begin(), all.end(), few.begin());
            } else {
                try {
                    many = all;
                } catch (...) {
                    // No room for the copy: each link by its place, as it
                    // stands at each step.
                    for (std::size_t k = 0; IsList() && k < List()->all.size(); ++k) {
                        const NodeCurveLinkRef link = List()->all[k];
                        f(*link);
                    }
                    return;
                }
            }
        }
        const NodeCurveLinkRef* links = count <= kFew ? few.data() : many.data();
        for (std::size_t k = 0; k < count; ++k)
            if (ReportsTo(links[k].get())) f(*links[k]);
    }

    // Takes link k out of the list, with the shared counts; one link left is
    // held as one again.
    void RemoveAt(std::size_t k) noexcept
    {
        std::vector<NodeCurveLinkRef>& all = List()->all;
        NodeCurveLinkRef gone = std::move(all[k]);
        all.erase(all.begin() + std::ptrdiff_t(k));
        --gone->sharedPoints;
        if (all.size() > 1) return;
        // One left: it holds the point alone now.
        NodeCurveLinkRef last = std::move(all.front());
        --last->sharedPoints;
        delete List();
        bits_ = reinterpret_cast<std::uintptr_t>(last.Detach());
    }

    // Drops the links of curves that are gone.
    void DropGone() noexcept
    {
        if (!IsList()) {
            if (const auto* one = reinterpret_cast<const NodeCurveLink*>(bits_); one && !one->curve) Clear();
            return;
        }
        for (std::size_t k = List()->all.size(); IsList() && k-- > 0;)
            if (!List()->all[k]->curve) RemoveAt(k);
        if (!IsList()) DropGone();
    }

    void Clear() noexcept
    {
        if (IsList()) {
            for (const NodeCurveLinkRef& l : List()->all) --l->sharedPoints;
            delete List();
        } else {
            NodeCurveLinkRef::Attach(reinterpret_cast<NodeCurveLink*>(bits_));
        }
        bits_ = 0;
    }

    std::uintptr_t bits_ = 0;
};
