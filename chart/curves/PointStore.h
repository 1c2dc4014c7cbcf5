#pragma once
// What a curve knows of its points besides the point objects in its Node
// collection: their values in dense form, the points appended by value whose
// objects are not made yet, a look at the collection that tells whether
// anyone but the curve changed it, and what is known of the values (how many
// are finite, whether an element may be nil). The curve's passes read this
// instead of a million point objects.
//
// | holds                                  | stale when                           | made fresh by                         |
// |----------------------------------------|--------------------------------------|---------------------------------------|
// | values: X and Y of every point         | see DenseValues.h                    | see DenseValues.h                     |
// | lazy: the points appended by value and | never: their values are in `values`, | made (cCurve::Materialise) before     |
// | not made yet, the collection's last    | which holds every point's while any  | anyone but the curve reads, changes   |
// | lazy.Count() elements (its unmade      | is not made                          | or takes the collection for writing,  |
// | ones); their titles and places         |                                      | and before the values are dropped     |
// | look: which objects the collection     | see CollectionLook.h                 | see CollectionLook.h                  |
// | holds                                  |                                      |                                       |
// | finite: how many X and Y are finite    | a value written; the collection      | appends and removals keep it; the     |
// | (`known` while they are counted)       | handed out                           | extremes' pass over every point       |
// | mayHoldNil: an element may be nil      | (set) the collection handed out      | the look's pass over the handles;     |
// |                                        |                                      | clearing                              |
// | revision: counts changes of the points | (a count: everything kept from the   | —                                     |
// | other than appends                     | points names the revision it holds)  |                                       |
// | visited: points the curve's passes     | (a count)                            | —                                     |
// | read (in any form)                     |                                      |                                       |
// | handed out: elements taken for writing | —                                    | looked at again before the curve next |
// | one at a time since, with the point    |                                      | relies on its points (cCurve::        |
// | each held then                         |                                      | CheckHandedOut): unchanged, the look  |
// |                                        |                                      | stands again; replaced, the points    |
// |                                        |                                      | held then are put back while what was |
// |                                        |                                      | due from them is worked out           |
#include "chart/curves/CollectionLook.h"
#include "chart/curves/DenseValues.h"
#include "chart/curves/KeptResults.h"
#include "chart/curves/LazyPoints.h"
#include "chart/objects/NodeCurveLink.h"

#include "platform/Ref.h"
#include "platform/Types.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

class PointStore {
public:
    PointStore() = default;
    PointStore(const PointStore&) = delete;
    PointStore& operator=(const PointStore&) = delete;

    DenseValues values;
    LazyPoints lazy;
    CollectionLook look;
    FiniteCounts finite;
    bool mayHoldNil = false;
    std::uint64_t revision = 0;
    // The link the curve's points share: their writes reach the curve through
    // it, and its curve is cleared when the curve goes.
    NodeCurveLinkRef link = MakeNodeCurveLink();

    // Points read by the curve's passes, added once per pass: what a test or
    // benchmark counts to tell constant work from a pass over every point.
    std::uint64_t Visited() const noexcept { return visited_; }
    void Visit(Integer points) noexcept { visited_ += std::uint64_t(points > 0 ? points : 0); }

    // While held, the collection changes are the curve's own (it tells the
    // parts itself): the collection's watcher does less.
    bool Own() const noexcept { return own_; }
    class OwnChange {
    public:
        explicit OwnChange(PointStore& s) noexcept : s_(s), was_(s.own_) { s_.own_ = true; }
        ~OwnChange() { s_.own_ = was_; }
        OwnChange(const OwnChange&) = delete;
        OwnChange& operator=(const OwnChange&) = delete;

    private:
        PointStore& s_;
        bool was_;
    };
    // While the points not made yet are being made (making them reads the
    // collection, which would make them again).
    bool making = false;

    // The elements taken for writing one at a time (Node(i)) since the curve
    // last looked at them: a host usually writes a field of the point it
    // took, which reports itself, and replaces the element only rarely, so
    // the points are looked at again only when the curve next relies on them.
    struct HandedOut {
        Integer index = 0;
        Ref<cNode> point;
    };
    static constexpr std::size_t kHandedOut = 8;
    std::size_t HandedOutCount() const noexcept { return handedOutCount_; }
    // False when the list is full.
    bool AddHandedOut(Integer index, const Ref<cNode>& point, bool lookCurrent) noexcept
    {
        if (handedOutCount_ == kHandedOut) return false;
        if (handedOutCount_ == 0) handedOutLookCurrent_ = lookCurrent;
        handedOut_[handedOutCount_++] = HandedOut{index, point};
        return true;
    }
    // The look stood for the collection when the first of them was taken.
    bool HandedOutLookCurrent() const noexcept { return handedOutLookCurrent_; }
    // Takes the list (it is empty afterwards).
    std::array<HandedOut, kHandedOut> TakeHandedOut(std::size_t& count) noexcept
    {
        count = handedOutCount_;
        handedOutCount_ = 0;
        return std::move(handedOut_);
    }

private:
    std::uint64_t visited_ = 0;
    bool own_ = false;
    std::array<HandedOut, kHandedOut> handedOut_;
    std::size_t handedOutCount_ = 0;
    bool handedOutLookCurrent_ = false;
};
