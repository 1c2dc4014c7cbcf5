#pragma once
// The curve's watch over its point collection: what it knows of the elements
// anyone but the curve may write, and the one look the curve takes before it
// relies on its points (See).
//
// A host may take elements for writing (Node(i)), keep the references and
// write through them at any time until they are invalidated (see cCurve::Node).
// The curve is told of each hand-out (platform/ArrayWatcher.h) and watches:
// - the first few elements taken one at a time: each slot with the point it
//   held when last looked at, looked at again before the curve relies on its
//   points or a result is read (CheckWatched): cheap, as a host mostly writes
//   a field of the point, which reports itself;
// - past them, or with the elements handed out as a whole (iterators, the
//   collection's vector), the references are loose: the look keeps which
//   point each element held, by identity (CollectionLook.h), and compares
//   every element with it once a turn of the chart (CommandTurns.h), until
//   an append invalidates the references (never, once the vector was taken).
// A change made through the collection's own calls (Node.Append, …) is told
// as it happens, before it is made, with the elements it takes out, and the
// elements it brings in once they are in. The collection's own call holds
// what that work raises until the call is over (its WatchedCall,
// platform/ArrayWatcher.h), so no sink runs inside it: what it held goes to
// the event loop, or, where no loop will take it (no application object, or
// before the application's loop has first turned or after it has returned:
// platform/Messages.h, rule 2), to the sink as the call ends.
//
// Points that come and go. The point of every element (1 …; element 0 holds
// the template, none of the curve's points) reports its writes to the curve,
// and a point that no element holds any more reports to it no more, whichever
// way it came or went, as soon as the curve knows. Every way tells the one
// record of the points held (HeldPoints.h, through PointStore::Enter and LetGo),
// each element's change once: the curve's own appends, removal and clearing,
// and a change made through the collection's own calls, at once (the
// collection tells which elements go and which come: ElementsLeaving,
// ElementsEntered; a look that keeps each element's point then takes them as
// they are, Retake); an element replaced through a watched reference, at the
// check of the watched slots (against the point the look last saw there,
// while it keeps them, and the look takes the new one); one replaced,
// removed, appended or cut off through a loose reference, a kept iterator or
// the kept vector, or by anyone once the host took the collection from the
// curve (Unwatched), at the next look (which is taken before any of the
// point's places is read or written while places are due). Until then a
// point that left may still report its writes: they mark the curve's sums
// stale and log its place, which the look then drops (nothing is owed while
// references are loose, and a look that finds a change restarts the log);
// one that came reports nothing yet (the look finds it). Without room to
// keep what it finds, the curve takes a new link for its elements
// (Relink), which none of the points that left holds.
//
// Who looks. Everything that relies on what the curve keeps from its points
// (its sums, extremes and owed results, the mirror and the kept drawing, the
// places due, the mapping stamp) takes the look first, once a turn while
// references are loose: a layout (SyncWithAxis), every drawing (DrawCartesian,
// DrawColumn2D, DrawColumn2DHorizontal, DrawPolar, and DrawPie through its
// sums), a statistic (CalcSums, CalcMaxMinValues and all that call them), the
// settings of every point (WritePoints), a removal, a reordering, a clearing,
// the last point (GetLastNode, CloneLastNode), the pointer's search and its
// tip, and a point's place read or written (NodePlacesDue, through the
// point). The look is also where points that left through loose references
// are found. Needing no look: the door and a result read, which check the
// watched elements only (results are owed only while no reference is loose,
// since a hand-out that makes them loose settles what is owed first: the
// watched elements are all that anyone else may have written; settling then
// reads every point as it is); NodeCount, which reads the count; and reads of
// the collection itself by the chart or the host (the clipboard's text, Node
// read through a const reference), which take the elements as they stand and
// keep nothing.
//
// | holds                                 | stale when                         | made fresh by                        |
// |---------------------------------------|------------------------------------|--------------------------------------|
// | watched: the slots of elements taken  | (a slot's reference may be written | CheckWatched, before the curve       |
// | for writing one at a time, each with  | at any time until an append or a   | relies on its points and before a    |
// | the point it held when last looked at | clearing invalidates it)           | result is read: unchanged, the look  |
// |                                       |                                    | stands again; replaced, the points   |
// |                                       |                                    | held then stand in the slots again   |
// |                                       |                                    | while the door works out what was    |
// |                                       |                                    | due from them                        |
// | loose: references to unwatched        | (any element may be written at any | See: every element compared with the |
// | elements may be out (looseElements,   | time)                              | point it held, once a turn; an       |
// | until invalidated; vectorHeld, for    |                                    | append before it invalidates them    |
// | the collection's life)                |                                    | (ReferencesInvalidated)              |
// | the look (CollectionLook.h)           | see there                          | see there                            |
// | lookIn, lookTurn: the turn (and its   | the turn ends                      | See while loose                      |
// | token, held) of the last loose look   |                                    |                                      |
//
// What the curve may keep while references are loose: nothing owed (a point
// may go nil at any time); places left due (PointMapping.h) go to the points
// the look last saw in the elements, which the mapping placed: the first look
// that finds an element changed writes them into those points before it
// takes the change (and without every element's point kept, for want of
// memory, the mapping writes every place at once; an element whose point
// could not be kept after the mapping, one appended since, has no place due).
#include "chart/curves/CollectionLook.h"
#include "chart/curves/CommandTurns.h"

#include "platform/Array.h"
#include "platform/ArrayWatcher.h"
#include "platform/Holds.h"
#include "platform/Ref.h"
#include "platform/Types.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

class cCurve;
class cNode;

class ORVEX_PRIVATE_PART("the curve's watch on its collection, called only inside the curve's holds and the collection's") PointWatch : private ArrayWatcher {
public:
    explicit PointWatch(cCurve& curve) noexcept : curve_(curve) {}
    PointWatch(const PointWatch&) = delete;
    PointWatch& operator=(const PointWatch&) = delete;

    // Watches the curve's collection from now on (or none, for nil).
    void Watch(Array<Ref<cNode>>* nodes) noexcept;

    // The one look before the curve relies on what it keeps from its points
    // (see "Who looks" above): the watched elements, and every element while
    // references are loose (once a turn). What it finds changed goes through
    // the curve's door (the sums are stale and everything kept from the
    // points starts again), the points it finds come in are entered and
    // those it finds gone are let go of.
    void See() noexcept;
    // The watched elements only: for the door and a result read, which need
    // to know only that the elements it watches still hold their points (see
    // "Who looks"). (Inline: with none watched, as nearly always, it costs a
    // test, and the door asks at every change.)
    void CheckWatched() noexcept
    {
        if (watchedCount_ > 0) CheckWatchedSlots();
    }

    // References to elements the curve does not watch may be out.
    bool Loose() const noexcept { return looseElements_ || vectorHeld_; }
    // Elements are watched: set while any is, for the curve's results, which
    // look at the watched elements before they are read (CurveResult.h).
    const bool* Watching() const noexcept { return &watching_; }

    // The look at the collection, which the curve's own changes carry
    // (CollectionLook.h).
    CollectionLook& Look() noexcept { return look_; }
    const CollectionLook& Look() const noexcept { return look_; }

    // While held, the collection's changes are the curve's own (it tells the
    // door itself): the watcher lets them pass.
    class OwnChange {
    public:
        explicit OwnChange(PointWatch& w) noexcept : w_(w), was_(w.own_) { w_.own_ = true; }
        ~OwnChange() { w_.own_ = was_; }
        OwnChange(const OwnChange&) = delete;
        OwnChange& operator=(const OwnChange&) = delete;

    private:
        PointWatch& w_;
        bool was_;
    };

    // After the curve's own change moved points between slots (a removal, a
    // reordering): the watched slots take the points they hold now; a slot
    // no longer an element's is not watched any more.
    void Restamp() noexcept;
    // The references handed out are invalidated (an append, the elements
    // moved): what was written through them is looked at first (every
    // element while they are loose), then nothing is watched any more and,
    // unless the collection's vector is out, the references are no longer
    // loose.
    void ReferencesInvalidated() noexcept;
    // The collection was cleared by the curve: the references are
    // invalidated (the collection's vector, if handed out, stays with the
    // host, empty).
    void Cleared() noexcept;
    // Every point the curve may still hold a link on lets go (its end).
    void LeaveAll() noexcept;
    // Runs f(point) for every point the watch still knows besides the
    // elements: those the watched slots held at their last look, and those
    // the look kept for each element (points that may have left since).
    template <class F>
    void ForEachKnown(F f) const
    {
        for (std::size_t k = 0; k < watchedCount_; ++k)
            if (watched_[k].point) f(*watched_[k].point);
        look_.ForEachKept(look_.KeptCount(), [&](Integer, cNode& point) { f(point); });
    }

private:
    // ---- What the collection tells (ArrayWatcher) ----
    void ElementsRead() noexcept override;
    void ElementHandedOut(Integer i) noexcept override;
    void ElementsChanging() noexcept override;
    void ElementsLeaving(Integer first, Integer last) noexcept override;
    void ElementsEntered(Integer first, Integer last) noexcept override;
    void ElementsChanged() noexcept override;
    void ElementsHandedOut() noexcept override;
    void VectorHandedOut() noexcept override;
    void ElementsMoving() noexcept override;
    void Unwatched() noexcept override;

    // Runs f(handle) for each point of elements first … last that is one of
    // the curve's: of elements 1 … (element 0 holds the template) and, for a
    // range from 0, of the element after it, which a removal at 0 moves into
    // element 0 and an insertion at 0 moves out of it.
    template <class F>
    void EachPointOf(Integer first, Integer last, F f) const;

    // References to elements may be loose from now on: the look keeps each
    // element's point, if it does not already.
    void StartLoose() noexcept;
    // After a change the collection told element by element: a look that
    // keeps each element's point takes them as they are now.
    void Retake() noexcept;
    // While references are loose: every element was looked at in this turn.
    bool LookStands() noexcept;
    // The curve lost track of which points hold its link: nothing kept is
    // trusted, and the elements take a new link.
    void SeeLost() noexcept;
    // The curve takes a new link, which none of the points that left holds,
    // and gives it to every element, counting them anew (the record of the
    // points held, HeldPoints.h). Without room for a new link it stays lost.
    void Relink() noexcept;
    // The slot is one of an element (made) of the collection as it stands.
    bool SlotLive(const Ref<cNode>* slot) const noexcept;
    // CheckWatched with elements watched.
    void CheckWatchedSlots() noexcept;
    // Some element not made is no point still to be made: it reads nil (the
    // curve gave it up for want of memory, or the host appended it unmade),
    // which the look, reading the elements made, does not see.
    bool UnmadeNil() const noexcept;

    // One watched slot, with the point it held when last looked at, held
    // alive: while what was due from the points is worked out, it stands in
    // the slot again, whatever the host did with it.
    //
    // `slot` is the address of the element in the collection's storage, the
    // very place the host's reference refers to. It stays an address inside
    // that storage for as long as it is watched, since the storage is given
    // back or grown only by an append (the free places at the front too), and
    // every append forgets the slots first (ReferencesInvalidated); removals
    // and the curve's own reordering move elements within the storage (the
    // curve restamps the slots after), a read of the collection as a vector
    // and room reserved move them after telling the curve (ElementsMoving,
    // which forgets the slots), and no point is made into the collection
    // while slots are watched (a hand-out makes the points not made yet
    // first, and only an append adds new ones). Even so an element may have
    // left the front, so a slot is compared as a number against the
    // elements' range (SlotLive) before it is read.
    struct Watched {
        const Ref<cNode>* slot = nullptr;
        Ref<cNode> point;
    };
    static constexpr std::size_t kWatched = 8;
    // False when the list is full (a slot already watched is not added again).
    bool AddWatched(const Ref<cNode>* slot, bool lookCurrent) noexcept;
    void DropWatched(std::size_t k) noexcept;
    void ForgetWatched() noexcept;

    cCurve& curve_;
    Array<Ref<cNode>>* nodes_ = nullptr;
    // The collection tells this watch (till the host sets another owner).
    bool attached_ = false;
    CollectionLook look_;
    std::array<Watched, kWatched> watched_;
    std::size_t watchedCount_ = 0;
    bool watching_ = false;
    // The look stood for the collection when the watched slots were last
    // looked at.
    bool watchedLookCurrent_ = false;
    bool looseElements_ = false;
    bool vectorHeld_ = false;
    std::shared_ptr<const char> lookIn_;
    std::uint64_t lookTurn_ = 0;
    bool own_ = false;
};
