#pragma once
// The link between a curve and its points. The curve's points share it; a point's
// watched fields report their writes through it to the curve, so that the
// curve's kept sums, extremes, pixel places and drawing lists are never used for
// points that changed since they were worked out. A point held by more than one
// curve holds each one's link and reports to every one of them.
#include "chart/objects/CountedHandle.h"
#include "chart/objects/WatchedField.h"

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
struct NodeCurveLink {
    cCurve* curve = nullptr;
    // The curve's last mapping placed its points in its own copy only: a point's
    // Left and Top are written when one of them is first read or written
    // (NodePlacesDue).
    bool placesDue = false;
    // A point of the curve is held by another curve too, which may place it:
    // the curve's mapping writes every place at once (so that the last
    // mapping of the point is the one it holds).
    bool shared = false;
    // A point could not take this link (no memory): it may not report its
    // writes, so the curve trusts nothing it keeps from its points.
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
// its lowest bit, a list of them, owned (a point of several curves).
class CurveLinkSlot {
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

    // The object reports to the curve of `link` too from now on. When another
    // live curve's link is held besides, each of them is marked shared.
    // False when there was no memory to keep it (nothing changed then).
    bool Add(const NodeCurveLinkRef& link) noexcept
    {
        if (!link || ReportsTo(link.get())) return true;
        if (!IsList()) {
            // None, or one of a curve that is gone: this one takes its place.
            const auto* one = reinterpret_cast<const NodeCurveLink*>(bits_);
            if (!one || !one->curve) {
                Clear();
                NodeCurveLinkRef held = link;
                bits_ = reinterpret_cast<std::uintptr_t>(held.Detach());
                return true;
            }
        }
        Links* list = IsList() ? List() : nullptr;
        if (!list) {
            list = new (std::nothrow) Links;
            if (!list) return false;
            try {
                list->all.reserve(2);
            } catch (...) {
                delete list;
                return false;
            }
            list->all.push_back(NodeCurveLinkRef::Attach(reinterpret_cast<NodeCurveLink*>(bits_)));
            bits_ = reinterpret_cast<std::uintptr_t>(list) | kListBit;
            // (The reservation holds the second: the push below cannot fail.)
        }
        // Links of curves that are gone report to nobody: they go.
        std::erase_if(list->all, [](const NodeCurveLinkRef& l) { return !l->curve; });
        try {
            list->all.push_back(link);
        } catch (...) {
            return false;
        }
        if (list->all.size() > 1)
            for (const NodeCurveLinkRef& l : list->all) l->shared = true;
        return true;
    }

    // The object no longer reports to the curve of `link`.
    void Remove(const NodeCurveLink* link) noexcept
    {
        if (!IsList()) {
            if (reinterpret_cast<const NodeCurveLink*>(bits_) == link) Clear();
            return;
        }
        Links* list = List();
        std::erase_if(list->all, [link](const NodeCurveLinkRef& l) { return l.get() == link; });
        if (list->all.size() > 1) return;
        // One left (or none): held as one again.
        NodeCurveLinkRef last = list->all.empty() ? NodeCurveLinkRef() : std::move(list->all.front());
        delete list;
        bits_ = reinterpret_cast<std::uintptr_t>(last.Detach());
    }

    // Runs f(curve) for each curve the object reports to. (Each link is read
    // afresh, held, before its call: a call may change the links.)
    template <class F>
    void ForEachCurve(F&& f) const
    {
        if (!IsList()) {
            if (const auto* link = reinterpret_cast<const NodeCurveLink*>(bits_); link && link->curve)
                f(*link->curve);
            return;
        }
        for (std::size_t k = 0;; ++k) {
            NodeCurveLinkRef link = At(k);
            if (!link) return;
            if (link->curve) f(*link->curve);
        }
    }

    // Whether PlaceDue writes a place: a curve of the object left places due.
    bool PlaceFallsDue() const noexcept
    {
        if (!IsList()) {
            const auto* link = reinterpret_cast<const NodeCurveLink*>(bits_);
            return link && link->placesDue && link->curve;
        }
        for (const NodeCurveLinkRef& link : List()->all)
            if (link->placesDue && link->curve) return true;
        return false;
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
        for (std::size_t k = 0;; ++k) {
            const NodeCurveLinkRef link = At(k);
            if (!link) return;
            if (link->placesDue && link->curve) NodePlacesDue(*link->curve);
        }
    }

private:
    struct Links {
        std::vector<NodeCurveLinkRef> all;
    };
    static constexpr std::uintptr_t kListBit = 1;
    static_assert(alignof(NodeCurveLink) > 1 && alignof(Links) > 1, "the lowest bit tags the list");

    bool IsList() const noexcept { return (bits_ & kListBit) != 0; }
    Links* List() const noexcept { return reinterpret_cast<Links*>(bits_ & ~kListBit); }
    // Link k, held; nil past the last.
    NodeCurveLinkRef At(std::size_t k) const noexcept
    {
        if (!IsList()) return k == 0 && bits_ ? NodeCurveLinkRef::Share(reinterpret_cast<NodeCurveLink*>(bits_)) : nullptr;
        const Links* list = List();
        return k < list->all.size() ? list->all[k] : nullptr;
    }
    void Clear() noexcept
    {
        if (IsList())
            delete List();
        else
            NodeCurveLinkRef::Attach(reinterpret_cast<NodeCurveLink*>(bits_));
        bits_ = 0;
    }

    std::uintptr_t bits_ = 0;
};
