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
// | look: whether the collection changed,  | see CollectionLook.h                 | see CollectionLook.h                  |
// | and (loose) which point each element   |                                      |                                       |
// | holds                                  |                                      |                                       |
// | finite: how many X and Y are finite    | a value written; the collection      | appends and removals keep it; the     |
// | (`known` while they are counted)       | handed out                           | extremes' pass over every point       |
// | mayHoldNil: an element may be nil      | (set) the collection handed out      | the look's pass over the handles;     |
// |                                        |                                      | clearing                              |
// | revision: counts changes of the points | (a count: everything kept from the   | —                                     |
// | other than appends                     | points names the revision it holds)  |                                       |
// | visited: points the curve's passes     | (a count)                            | —                                     |
// | read (in any form)                     |                                      |                                       |
// | handed out: the slots of elements      | (a slot's reference may be written   | looked at again before the curve next |
// | taken for writing one at a time, with  | at any time until an append or a     | relies on its points (cCurve::        |
// | the point each held when last looked   | clearing invalidates it)             | CheckHandedOut): unchanged, the look  |
// | at; loose: references to unwatched     |                                      | stands again; replaced, the points    |
// | elements may be out (looseElements,    |                                      | held then are put back while what was |
// | until they are invalidated; or the     |                                      | due from them is worked out; loose:   |
// | collection's vector, vectorHeld, for   |                                      | every element compared with the point |
// | the collection's life)                 |                                      | it held (CollectionLook, CheckNode-   |
// |                                        |                                      | Store) before a computation, once a   |
// |                                        |                                      | turn (CommandTurns.h), and before an  |
// |                                        |                                      | append forgets the references         |
#include "chart/curves/CollectionLook.h"
#include "chart/curves/CommandTurns.h"
#include "chart/curves/DenseValues.h"
#include "chart/curves/KeptResults.h"
#include "chart/curves/LazyPoints.h"
#include "chart/objects/NodeCurveLink.h"

#include "platform/Ref.h"
#include "platform/Types.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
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
    // The point whose X, Y or error limit is being written, with its X and Y
    // before: the finite counts follow a write that leaves each value as
    // finite as it was.
    struct Writing {
        const cNode* node = nullptr;
        Double x = 0.0, y = 0.0;
    };
    Writing writing;
    // While the points not made yet are being made (making them reads the
    // collection, which would make them again).
    bool making = false;

    // The elements taken for writing one at a time (Node(i)): the slot each
    // reference refers to, with the point the slot held when the curve last
    // looked. A host usually writes a field of the point it took, which
    // reports itself, and replaces the element only rarely, so the slots are
    // looked at again when the curve next relies on its points; a host may
    // keep the reference across other operations of the curve, so a slot is
    // watched until its references are invalidated (an append, a clearing,
    // see cCurve::Node) or it no longer holds an element. Past the few
    // watched, the collection counts as handed out as a whole (`loose`).
    //
    // `slot` is the address of the element in the collection's storage, the
    // very place the host's reference refers to. It stays an address inside
    // that storage for as long as it is watched, since the storage is given
    // back or grown only by an append (the free places at the front too), and
    // every append forgets the slots first (cCurve::ReferencesInvalidated);
    // removals and the curve's own reordering move elements within the
    // storage (DeleteNode and Sort take the slots' points anew after), a
    // read of the collection as a vector and room reserved move them after
    // telling the curve (ArrayWatcher::ElementsMoving, which forgets the
    // slots), and
    // no point is made into the collection while slots are watched (a
    // hand-out makes the points not made yet first, and only an append adds
    // new ones). Even so an element may have left the front, so a slot is
    // compared as a number against the elements' range (cCurve::SlotLive)
    // before it is read. `point` holds the point the slot held when last
    // looked at, alive: while the owed results are worked out it stands in
    // the slot again, whatever the host did with it.
    struct HandedOut {
        const Ref<cNode>* slot = nullptr;
        Ref<cNode> point;
    };
    static constexpr std::size_t kHandedOut = 8;
    std::size_t HandedOutCount() const noexcept { return handedOutCount_; }
    HandedOut* HandedOutSlots() noexcept { return handedOut_.data(); }
    // False when the list is full (a slot already watched is not added again).
    bool AddHandedOut(const Ref<cNode>* slot, bool lookCurrent) noexcept
    {
        for (std::size_t k = 0; k < handedOutCount_; ++k)
            if (handedOut_[k].slot == slot) return true;
        if (handedOutCount_ == kHandedOut) return false;
        if (handedOutCount_ == 0) handedOutLookCurrent_ = lookCurrent;
        handedOut_[handedOutCount_++] = HandedOut{slot, *slot};
        watching_ = true;
        return true;
    }
    // Elements are watched: set while HandedOutCount() > 0, for the curve's
    // results, which look at the watched elements before they are read (an
    // element replaced marks the sums stale at once, as a written value does).
    const bool* Watching() const noexcept { return &watching_; }
    // The look stood for the collection when the slots were last looked at.
    bool HandedOutLookCurrent() const noexcept { return handedOutLookCurrent_; }
    void SetHandedOutLookCurrent(bool current) noexcept { handedOutLookCurrent_ = current; }
    // Drops watched slot k (the last one takes its place).
    void DropHandedOut(std::size_t k) noexcept
    {
        handedOut_[k] = std::move(handedOut_[--handedOutCount_]);
        handedOut_[handedOutCount_] = HandedOut{};
        watching_ = handedOutCount_ > 0;
    }
    // Takes the list (it is empty afterwards; `loose` stays).
    std::array<HandedOut, kHandedOut> TakeHandedOut(std::size_t& count) noexcept
    {
        count = handedOutCount_;
        handedOutCount_ = 0;
        watching_ = false;
        return std::move(handedOut_);
    }
    // The watched slots are invalidated: nothing is watched any more.
    void ForgetHandedOut() noexcept
    {
        while (handedOutCount_ > 0) handedOut_[--handedOutCount_] = HandedOut{};
        watching_ = false;
    }
    // References to elements the curve does not watch may be out: more were
    // taken than it watches, or the collection's elements were handed out as
    // a whole (its iterators, a change of it made directly), until the
    // references are invalidated (an append, a clearing, the elements moved);
    // or the collection's vector itself was handed out for writing
    // (Node.Vector()), whose reference stays valid for the collection's life.
    // While either holds, the look keeps each element's point and every
    // element is compared with it before the curve relies on its points
    // (before that, an append looks too, so that what was written through
    // them is seen). Nothing is owed while they are out (a point may go nil at
    // any time: mayHoldNil stays set), so no written point is kept by the
    // results either.
    bool looseElements = false;
    bool vectorHeld = false;
    bool Loose() const noexcept { return looseElements || vectorHeld; }
    // The turn (CommandTurns.h), and whose (its token, held), in which every
    // element was last looked at while references were loose: within it the
    // look stands.
    std::shared_ptr<const char> looseLookIn;
    std::uint64_t looseLookTurn = 0;
    // The curve's own turns, while it belongs to no chart (a chart's curves
    // share their chart's).
    CommandTurns turns;

private:
    std::uint64_t visited_ = 0;
    bool own_ = false;
    std::array<HandedOut, kHandedOut> handedOut_;
    std::size_t handedOutCount_ = 0;
    bool watching_ = false;
    bool handedOutLookCurrent_ = false;
};
