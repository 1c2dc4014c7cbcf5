#pragma once
// What the owner of an Array learns of it (Array::Watch).
//
// An owner that keeps results worked out from an array's elements (sums over
// them, copies of them in another form) is told just before the elements can
// change, while they are still as they were, and just before they are read.
// It may also keep elements at the end of the array that it has not made yet
// (Array::AppendUnmade): they count, and the owner makes them (MakeUnmade)
// when it is told that the elements are about to be read or written; until
// then reading the count costs nothing.
//
// The owner's own changes of the array run these calls too: it tells them
// apart itself.
//
// Texts: every member holds what it raises while it runs (platform/Holds.h);
// the array's member that calls it holds them until it is over.
#include "Messages.h"
#include "Types.h"

class ArrayWatcher {
public:
    // Before the elements are read (not their count).
    virtual void ElementsRead() noexcept = 0;
    // Before element i alone is handed out for writing: the caller may store
    // another element there, or change the one it holds.
    virtual void ElementHandedOut(Integer i) noexcept = 0;
    // Before a change of the elements made by one of the array's own calls
    // (an append, an insertion, a removal, a new size, clearing, assignment):
    // references to elements are invalidated, as a vector's may be.
    virtual void ElementsChanging() noexcept = 0;
    // Before the elements are handed out for writing as a whole (iterators):
    // whatever is written through them may come at any time until they are
    // invalidated. By default, as a change.
    virtual void ElementsHandedOut() noexcept
    {
        const OutsideWork work;
        ElementsChanging();
    }
    // Before the vector that holds the elements is handed out for writing: a
    // reference to it stays valid for the array's life (appends, removals and
    // clearing included), so whatever is written through it may come at any
    // time from then on. By default, as a hand-out of the elements.
    virtual void VectorHandedOut() noexcept
    {
        const OutsideWork work;
        ElementsHandedOut();
    }
    // Elements first … last (indexes of the array as it stands) are about to
    // go from the array by one of its own calls (a removal, after which the
    // elements after them are as many places lower; a smaller size, clearing,
    // assignment, its elements taken by another array), told right after
    // ElementsChanging while they are still in place, by a call that then
    // cannot fail; ElementsChanged follows once the call is over.
    virtual void ElementsLeaving(Integer first, Integer last) noexcept
    {
        const OutsideWork work;
        (void)first;
        (void)last;
    }
    // Elements first … last (indexes of the array as it now stands) came into
    // the array by one of its own calls (an append; an insertion, after which
    // the elements after them are as many places higher; an assignment),
    // told once they are in place (before ElementsChanged, for a call that
    // tells it).
    virtual void ElementsEntered(Integer first, Integer last) noexcept
    {
        const OutsideWork work;
        (void)first;
        (void)last;
    }
    virtual void ElementsChanged() noexcept
    {
        const OutsideWork work;
    }
    // Before the elements move to other places without changing (a read of
    // the array as a vector gives the free places at its front back, room
    // reserved moves them to new storage): references to elements are
    // invalidated, as by a change.
    virtual void ElementsMoving() noexcept
    {
        const OutsideWork work;
    }
    // The array tells this owner nothing more: another owner (or none) was
    // set in its place (Array::Watch). From now on its elements may change,
    // be read and be written without a word.
    virtual void Unwatched() noexcept
    {
        const OutsideWork work;
    }

protected:
    ArrayWatcher() = default;
    ArrayWatcher(const ArrayWatcher&) = default;
    ArrayWatcher& operator=(const ArrayWatcher&) = default;
    ~ArrayWatcher() = default;
};

// The hold of one of an array's own calls (Holds.h): a piece of work outside
// a call (Messages.h, OutsideWork) while the array, or the one it reads or
// takes from, has an owner: the owner's calls are the only code of the chart
// an array runs, so what they raise waits until the array's call is over.
class WatchedCall {
public:
    explicit WatchedCall(const ArrayWatcher* owner, const ArrayWatcher* other = nullptr) noexcept
        : work_(owner != nullptr || other != nullptr)
    {
    }
    WatchedCall(const WatchedCall&) = delete;
    WatchedCall& operator=(const WatchedCall&) = delete;

private:
    OutsideWork work_;
};
