#pragma once
// Where a curve's points stand on the screen, kept apart from the point
// objects: the dense copy of their places and marker kinds (PointMirror), the
// places the last mapping worked out that the point objects do not hold yet,
// and what that mapping mapped from.
//
// | holds                                | stale when                           | made fresh by                           |
// |--------------------------------------|--------------------------------------|-----------------------------------------|
// | mirror: places, marker kinds and     | the points change (points revision   | the x-y drawing's pass over the points; |
// | range marks of points 1 … count, as  | or count differ: every change but an | the mapping moves its places; the       |
// | of `editsAt` writes of places and    | append moves the revision, anyone    | curve's own append and removal of       |
// | display fields                       | else's once a look finds it, which   | point 1 carry it; a restart from the    |
// |                                      | comes before the mirror is used);    | points (not often: MayRestart)          |
// |                                      | places or display fields written     |                                         |
// |                                      | since (the edit log brings it up to  |                                         |
// |                                      | date)                                |                                         |
// | places due: points 1 … placesCount   | never wrong: each is written into the| the mapping pass (Due); written into    |
// | stand, in `placesFrom`, where the    | point the mapping placed (the watched| the points by the curve's PlacesDue     |
// | last mapping put them; their objects | elements stand in their slots again  | (TakeDue), or one at a time             |
// | do not hold it yet (link.placesDue)  | while the door writes them; while    |                                         |
// |                                      | references are loose, into the points|                                         |
// |                                      | the look kept, and a look that finds |                                         |
// |                                      | a change writes them first); none is |                                         |
// |                                      | left due while a point is another    |                                         |
// |                                      | curve's; any read or write of a      |                                         |
// |                                      | point's place (after the curve's     |                                         |
// |                                      | look) and any change of the          |                                         |
// |                                      | collection writes them first         |                                         |
// | stamp: what the last mapping pass    | anything in it differs               | the mapping pass                        |
// | mapped from                          |                                      |                                         |
#include "chart/curves/PointMirror.h"
#include "chart/objects/NodeCurveLink.h"

#include "platform/Holds.h"
#include "platform/Types.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>

// What the last pass over the points of SyncWithAxis mapped from; when all of
// it is unchanged the points already stand where that pass would put them.
struct ORVEX_SILENT("the curve's mapping of its points onto the axes") MappingStamp {
    bool valid = false;
    std::uint64_t revision = 0;
    std::uint64_t edits = 0;
    Integer count = 0;
    bool pie = false;
    Double hMin = 0.0, hPixelsPerUnit = 0.0, vMax = 0.0, vPixelsPerUnit = 0.0;
    Integer regionLeft = 0, regionTop = 0;
    bool operator==(const MappingStamp&) const = default;
};

class ORVEX_SILENT("the curve's mapping of its points onto the axes") PointMapping {
public:
    // (The curve's link, as the curve holds it: the curve may take another.)
    explicit PointMapping(const NodeCurveLinkRef& link) noexcept : link_(link) {}
    PointMapping(const PointMapping&) = delete;
    PointMapping& operator=(const PointMapping&) = delete;

    // ---- The mirror ----
    std::shared_ptr<PointMirror> mirror;
    // The mirror as it stands for these points (their places and display
    // fields may have been written since), or nil.
    PointMirror* Current(std::uint64_t revision, Integer count) const noexcept
    {
        PointMirror* m = mirror.get();
        if (!m || m->revision != revision || m->count != count) return nullptr;
        return m;
    }
    // The mirror, when it stands for the points as they are, with every write
    // of a place or display field, and can follow the curve's own append or
    // removal of point 1 (the look at the collection must be current too).
    PointMirror* ToFollow(std::uint64_t revision, Integer count, std::uint64_t edits) const noexcept
    {
        PointMirror* m = Current(revision, count);
        if (!m || m->editsAt != edits || m->Size() != std::size_t(std::max<Integer>(m->count, 0))) return nullptr;
        return m;
    }
    // A mirror made anew from the points reads every point: only at twice
    // the count of the last restart (or for a few points), so that appends
    // that each undo it (a host styling every new point) cost constant time
    // per point.
    bool MayRestart(Integer n) noexcept
    {
        if (n > 64 && n / 2 < restartedAt_) return false;
        restartedAt_ = n;
        return true;
    }

    // ---- The places due ----
    bool Due() const noexcept { return link_->placesDue; }
    const PointMirror* DueFrom() const noexcept { return placesFrom_.get(); }
    Integer DueCount() const noexcept { return placesCount_; }
    // The mapping put points 1 … count at the mirror's places without
    // writing them into the points.
    void SetDue(std::shared_ptr<PointMirror> from, Integer count) noexcept
    {
        placesFrom_ = std::move(from);
        placesCount_ = count;
        link_->placesDue = true;
    }
    // The places still due and how many, to be written into the points now.
    std::pair<std::shared_ptr<PointMirror>, Integer> TakeDue() noexcept
    {
        link_->placesDue = false;
        return {std::move(placesFrom_), placesCount_};
    }
    // Point i's place due, when one is (the point does not move itself);
    // `xs`, `ys`: the values of every point (the mirror's tail is worked out
    // from them).
    bool PlaceDueTo(Integer i, Integer& left, Integer& top, const Double* xs, const Double* ys) const noexcept
    {
        if (!link_->placesDue || !placesFrom_ || i < 1 || i > placesCount_) return false;
        const std::size_t k = std::size_t(i - 1);
        const PointMirror& m = *placesFrom_;
        if (k >= m.Size() || (k >= m.Stored() && !xs)) return false;
        if (m.CodeAt(k, xs, ys) & PointMirror::kOwnMove) return false;
        left = m.LeftAt(k, xs);
        top = m.TopAt(k, ys);
        return true;
    }
    // The mirror the places due are worked out in, or nil.
    PointMirror* DueMirror() const noexcept { return link_->placesDue ? placesFrom_.get() : nullptr; }
    // The places due come from the mirror `m` follows with the points.
    bool DueWith(const PointMirror* m) const noexcept
    {
        return link_->placesDue && placesFrom_ && placesFrom_.get() == m;
    }
    // Point 1 left, and the mirror of the places due followed.
    void DueDroppedFront() noexcept
    {
        if (placesCount_ > 0) --placesCount_;
    }
    // While held, reading or writing a point's place writes no place due to
    // the points (one point's own is written by whoever holds it); they are
    // all due again afterwards.
    class HoldBack {
    public:
        explicit HoldBack(PointMapping& m) noexcept : link_(m.link_) { link_->placesDue = false; }
        ~HoldBack() { link_->placesDue = true; }
        HoldBack(const HoldBack&) = delete;
        HoldBack& operator=(const HoldBack&) = delete;

    private:
        const NodeCurveLinkRef& link_;
    };
    // ---- The last mapping pass ----
    MappingStamp stamp;
    // The count of place and display writes when that pass stood for every point.
    std::uint64_t stampEdits = 0;
    // The next mapping maps every point again.
    void Invalidate() noexcept { stamp.valid = false; }

private:
    const NodeCurveLinkRef& link_;
    std::shared_ptr<PointMirror> placesFrom_;
    Integer placesCount_ = 0;
    Integer restartedAt_ = 0;
};
