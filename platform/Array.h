#pragma once
// The framework's array: UBound() is the last index (-1 when empty), access is
// checked and raises OutOfBoundsException, Redim keeps the elements it can.
//
// Writes() counts the times the array was changed or handed out for writing
// (non-const element access, its vector or iterators), so that an owner that
// keeps results worked out from the elements can tell cheaply that nobody can
// have changed them: while the count is unchanged, they are the same elements.
// Such an owner can also be told just before the elements are read, handed out
// for writing or changed, while they are still as they were, and keep
// elements at the end that it makes only when they are first asked for
// (ArrayWatcher.h).
//
// Removing an element near the front moves only the elements before it: the
// elements live in a vector from a movable start, so a collection that drops its
// first elements one by one (a rolling window) pays constant time per removal.
//
// References to elements (what At hands out) are invalidated as a vector's
// are, with one difference: removing an element in the front half moves the
// elements before it, not the ones after it, so these keep their places (and
// a reference to one of them still refers to that element, now one index
// lower). The free places at the front are given back only when an append
// would otherwise make the vector larger, which may move every element, and
// when the array is read or handed out as a vector (Vector()), which moves
// the elements within the same storage; Reserve may move them too.
//
// Texts: an array runs no code of the chart but its owner's calls; every
// public member of an array that has an owner and may call it holds what they
// raise until the member is over (WatchedCall, ArrayWatcher.h). A new array
// has none; its counts and its storage (RawData) call nobody and hold
// nothing (a million appends read them several times each).
#include "ArrayWatcher.h"
#include "Exceptions.h"
#include "Holds.h"
#include "Types.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

template <class T>
class Array {
public:
    // (A new array has no owner: it runs no code of the chart.)
    ORVEX_SILENT("a new array has no owner") Array() = default;
    ORVEX_SILENT("a new array has no owner") Array(std::initializer_list<T> items) : v_(items) {}
    ORVEX_SILENT("a new array has no owner") explicit Array(std::vector<T> items) : v_(std::move(items)) {}
    // A copy holds the elements only (no owner).
    Array(const Array& other) : Array(WatchedCall(other.watcher_), other) {}
    Array(Array&& other) noexcept : Array(WatchedCall(other.watcher_), std::move(other)) {}
    // Assignment changes the elements: the count goes on from this array's own,
    // and each array keeps its own owner.
    Array& operator=(const Array& other)
    {
        const WatchedCall call(watcher_, other.watcher_);
        if (this == &other) return *this;
        // (Copied first: a failure changes nothing and tells nothing.)
        std::vector<T> items(other.begin(), other.end());
        const Leaving leaving(*this, 0, Count() - 1);
        ++writes_;
        v_ = std::move(items);
        head_ = 0;
        unmade_ = 0;
        Entered(0, Count() - 1);
        return *this;
    }
    // The other array's elements still unmade (its owner could not make them
    // for want of memory) come unmade into an array without an owner; one
    // with an owner takes them filled in, which may want memory: without it,
    // std::bad_alloc and both arrays as they were.
    Array& operator=(Array&& other)
    {
        const WatchedCall call(watcher_, other.watcher_);
        if (this == &other) return *this;
        const Leaving leaving(*this, 0, Count() - 1);
        const Leaving taken(other, 0, other.Count() - 1);
        if (watcher_ || vectorOut_) other.FillUnmade();
        unmade_ = std::exchange(other.unmade_, 0);
        ++writes_;
        ++other.writes_;
        v_ = std::move(other.v_);
        head_ = other.head_;
        other.v_.clear();
        other.head_ = 0;
        // (This array's vector handed out keeps element i at index i.)
        if (vectorOut_) Compact();
        Entered(0, Count() - 1);
        return *this;
    }

    ORVEX_SILENT("a count of the array's own") std::uint64_t Writes() const noexcept
    {
        return writes_;
    }
    // The owner told of reads and writes (nil for none); it outlives its
    // watching. The owner it replaces is told that it watches no more.
    void Watch(ArrayWatcher* watcher) noexcept
    {
        const WatchedCall call(watcher_);
        ArrayWatcher* const was = std::exchange(watcher_, watcher);
        if (was && was != watcher) was->Unwatched();
    }

    // Makes an array whose last index is ubound (-1 for an empty one).
    ORVEX_SILENT("a new array has no owner") static Array WithUBound(Integer ubound)
    {
        Array a;
        a.Redim(ubound);
        return a;
    }

    ORVEX_SILENT("a count of the array's own") Integer UBound() const noexcept
    {
        return Count() - 1;
    }
    ORVEX_SILENT("a count of the array's own") Integer Count() const noexcept
    {
        return Integer(v_.size() - head_ + unmade_);
    }
    ORVEX_SILENT("a count of the array's own") bool IsEmpty() const noexcept
    {
        return Count() == 0;
    }

    // Elements at the end that the owner has not made yet. They count, and the
    // owner's calls, which run before any element is read or written, are its
    // moment to make them (MakeUnmade); any still unmade after them read as
    // T(). Appending one tells the owner of a change and counts a write.
    void AppendUnmade()
    {
        const WatchedCall call(watcher_);
        BeforeWrite();
        ++writes_;
        ++unmade_;
    }
    // The same as the owner's own work: the owner is not told (it knows);
    // the write is counted.
    ORVEX_SILENT("the owner's own append, counted: a million appends by value each make one")
    void AppendUnmadeByOwner() noexcept
    {
        ++writes_;
        ++unmade_;
    }
    // The first unmade element becomes `item` (the owner's own work: the owner
    // is not called and no write is counted).
    void MakeUnmade(T item)
    {
        const WatchedCall call(watcher_);
        MakeRoom();
        v_.push_back(std::move(item));
        --unmade_;
    }
    // The elements made, which RawData holds: the first Made() of Count().
    ORVEX_SILENT("a count of the array's own") Integer Made() const noexcept
    {
        return Integer(v_.size() - head_);
    }

    // (Element access is a bounds test and an index where the array has no
    // owner: always inline, whatever else the caller holds.)
    [[gnu::always_inline]] T& operator()(Integer i)
    {
        const WatchedCall call(watcher_);
        return At(i);
    }
    [[gnu::always_inline]] const T& operator()(Integer i) const
    {
        const WatchedCall call(watcher_);
        return At(i);
    }
    [[gnu::always_inline]] T& operator[](Integer i)
    {
        const WatchedCall call(watcher_);
        return At(i);
    }
    [[gnu::always_inline]] const T& operator[](Integer i) const
    {
        const WatchedCall call(watcher_);
        return At(i);
    }
    [[gnu::always_inline]] T& At(Integer i)
    {
        const WatchedCall call(watcher_);
        if (i < 0 || i >= Count()) OutOfBounds();
        if (watcher_) [[unlikely]]
            return HandOut(i);
        FillUnmade();
        ++writes_;
        return v_[head_ + std::size_t(i)];
    }
    [[gnu::always_inline]] const T& At(Integer i) const
    {
        const WatchedCall call(watcher_);
        if (i < 0 || i >= Count()) OutOfBounds();
        BeforeRead();
        FillUnmade();
        return v_[head_ + std::size_t(i)];
    }
    ORVEX_SILENT("a count of the array's own") bool InRange(Integer i) const noexcept
    {
        return i >= 0 && i < Count();
    }
    // The elements in order, Count() of them, for reading. Making the
    // elements still unmade may want memory: without it, std::bad_alloc, the
    // array as it was. (So may begin(), end() and Vector(), for the same
    // reason.)
    const T* Data() const
    {
        const WatchedCall call(watcher_);
        BeforeRead();
        FillUnmade();
        return v_.data() + head_;
    }
    // The elements made (Made() of them) without calling the owner and
    // without counting a write: the owner's call, which keeps its own account
    // of what it reads and writes. Everything is left to the caller: what it
    // writes through it (an element replaced, made nil) is told to nobody and
    // counted nowhere, so an owner's results worked out from the elements no
    // longer stand for them, and its elements not made yet are not here.
    ORVEX_SILENT("the array's own storage, the owner not called") const T* RawData() const noexcept
    {
        return v_.data() + head_;
    }
    ORVEX_SILENT("the array's own storage, the owner not called") T* RawData() noexcept
    {
        return v_.data() + head_;
    }

    void Append(T item)
    {
        const WatchedCall call(watcher_);
        BeforeWrite();
        FillUnmade();
        ++writes_;
        MakeRoom();
        v_.push_back(std::move(item));
        Entered(Count() - 1, Count() - 1);
    }
    void Insert(Integer i, T item)
    {
        const WatchedCall call(watcher_);
        if (i < 0 || i > Count()) OutOfBounds();
        BeforeWrite();
        FillUnmade();
        ++writes_;
        v_.insert(v_.begin() + std::ptrdiff_t(head_) + i, std::move(item));
        Entered(i, i);
    }
    // Removes element i; the elements before it move up one place when they are
    // not more than the ones after it (always for element 1 of two or more). An
    // element still unmade after the owner's call goes as one of the unmade
    // (they are alike until made).
    void Remove(Integer i)
    {
        const WatchedCall call(watcher_);
        if (i < 0 || i >= Count()) OutOfBounds();
        const Leaving leaving(*this, i, i);
        ++writes_;
        if (i >= Made()) {
            --unmade_;
            return;
        }
        const auto first = v_.begin() + std::ptrdiff_t(head_);
        if (i <= Count() / 2 && !vectorOut_) {
            std::move_backward(first, first + i, first + i + 1);
            *first = T();
            ++head_;
        } else {
            v_.erase(first + i);
        }
    }
    // New last index; -1 empties the array. Negative values below -1 are refused.
    // Cutting back needs no memory: the elements cut off that were not made
    // yet go unmade.
    void Redim(Integer ubound)
    {
        const WatchedCall call(watcher_);
        if (ubound < -1) OutOfBounds();
        const Leaving leaving(*this, ubound + 1, Count() - 1);
        ++writes_;
        if (ubound < Count()) {
            // (Those still unmade within the new bound stay so.)
            unmade_ = std::size_t(std::max<Integer>(ubound + 1 - Made(), 0));
            v_.resize(head_ + std::size_t(std::min(ubound + 1, Made())));
            return;
        }
        FillUnmade();
        v_.resize(head_ + std::size_t(ubound + 1));
    }
    void Clear() noexcept
    {
        const WatchedCall call(watcher_);
        const Leaving leaving(*this, 0, Count() - 1);
        ++writes_;
        v_.clear();
        head_ = 0;
        unmade_ = 0;
    }
    // Room for n elements; moves the elements to new storage when it must
    // grow (the owner is told first, as for a read as a vector).
    void Reserve(Integer n)
    {
        const WatchedCall call(watcher_);
        if (n <= 0 || head_ + std::size_t(n) <= v_.capacity()) return;
        if (watcher_ && !v_.empty()) watcher_->ElementsMoving();
        v_.reserve(head_ + std::size_t(n));
    }

    Integer IndexOf(const T& item, Integer start = 0) const
    {
        const WatchedCall call(watcher_);
        BeforeRead();
        FillUnmade();
        for (Integer i = std::max<Integer>(start, 0); i < Count(); ++i)
            if (v_[head_ + std::size_t(i)] == item) return i;
        return -1;
    }

    auto begin()
    {
        const WatchedCall call(watcher_);
        if (watcher_) watcher_->ElementsHandedOut();
        FillUnmade();
        ++writes_;
        return v_.begin() + std::ptrdiff_t(head_);
    }
    auto end()
    {
        const WatchedCall call(watcher_);
        if (watcher_) watcher_->ElementsHandedOut();
        FillUnmade();
        ++writes_;
        return v_.end();
    }
    auto begin() const
    {
        const WatchedCall call(watcher_);
        BeforeRead();
        FillUnmade();
        return v_.begin() + std::ptrdiff_t(head_);
    }
    auto end() const
    {
        const WatchedCall call(watcher_);
        BeforeRead();
        FillUnmade();
        return v_.end();
    }
    // The elements as a vector (element i at index i). A reference to it stays
    // valid for the array's life, and element i stays at index i from then
    // on: removing an element near the front moves the ones after it, as a
    // vector's erase does.
    std::vector<T>& Vector()
    {
        const WatchedCall call(watcher_);
        if (watcher_) watcher_->VectorHandedOut();
        FillUnmade();
        ++writes_;
        Compact();
        vectorOut_ = true;
        return v_;
    }
    const std::vector<T>& Vector() const
    {
        const WatchedCall call(watcher_);
        BeforeRead();
        FillUnmade();
        if (head_ > 0 && watcher_) watcher_->ElementsMoving();
        Compact();
        return v_;
    }

    friend bool operator==(const Array& a, const Array& b)
    {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    // The copy and the move, inside the hold of the array they read.
    Array(const WatchedCall&, const Array& other) : v_(other.Elements()) {}
    Array(const WatchedCall&, Array&& other) noexcept
    {
        // (The other array's elements all go from it; any still unmade come
        // unmade, as T() to be filled in: this array has no owner.)
        const Leaving leaving(other, 0, other.Count() - 1);
        unmade_ = std::exchange(other.unmade_, 0);
        v_ = std::move(other.v_);
        head_ = other.head_;
        other.v_.clear();
        other.head_ = 0;
        ++other.writes_;
    }

    // Element i taken for writing from an array with an owner (At). (Out of
    // line: element access of an array without an owner stays as small, and
    // as readily inlined, as ever.)
    [[gnu::noinline]] T& HandOut(Integer i)
    {
        watcher_->ElementHandedOut(i);
        FillUnmade();
        ++writes_;
        return v_[head_ + std::size_t(i)];
    }
    // Raises OutOfBoundsException (out of line, for the same reason).
    [[noreturn, gnu::noinline, gnu::cold]] static void OutOfBounds() { throw OutOfBoundsException(); }
    // A copy of the elements, for a copy of the array.
    std::vector<T> Elements() const
    {
        BeforeRead();
        FillUnmade();
        return std::vector<T>(v_.begin() + std::ptrdiff_t(head_), v_.end());
    }

    // A change by one of the array's own calls in which elements first …
    // last (none when last < first) may go: the owner is told before it
    // (ElementsChanging, ElementsLeaving) and after it (ElementsChanged), once
    // the change is over, however it ends.
    class Leaving {
    public:
        Leaving(Array& a, Integer first, Integer last) noexcept
        {
            a.BeforeWrite();
            if (a.watcher_ && first <= last) [[unlikely]]
                told_ = Tell(a.watcher_, first, last);
        }
        ~Leaving()
        {
            if (told_) [[unlikely]]
                Changed(told_);
        }
        Leaving(const Leaving&) = delete;
        Leaving& operator=(const Leaving&) = delete;

    private:
        // (Out of line: an array without an owner pays the tests alone.)
        [[gnu::noinline]] static ArrayWatcher* Tell(ArrayWatcher* w, Integer first, Integer last) noexcept
        {
            w->ElementsLeaving(first, last);
            return w;
        }
        [[gnu::noinline]] static void Changed(ArrayWatcher* w) noexcept { w->ElementsChanged(); }

        ArrayWatcher* told_ = nullptr;
    };

    void BeforeWrite() noexcept
    {
        if (watcher_) watcher_->ElementsChanging();
    }
    // Elements first … last came in (told to the owner).
    void Entered(Integer first, Integer last) noexcept
    {
        if (watcher_ && first <= last) [[unlikely]]
            TellEntered(watcher_, first, last);
    }
    // (Out of line, as Leaving's.)
    [[gnu::noinline]] static void TellEntered(ArrayWatcher* w, Integer first, Integer last) noexcept
    {
        w->ElementsEntered(first, last);
    }
    void BeforeRead() const noexcept
    {
        if (watcher_) watcher_->ElementsRead();
    }
    // The elements the owner did not make read as T().
    void FillUnmade() const
    {
        if (unmade_ == 0) return;
        v_.resize(v_.size() + unmade_);
        unmade_ = 0;
    }
    // Before an append: a full vector whose free places at the front are as
    // many as its elements moves them to its start instead of growing, so the
    // free places never outnumber the elements for long.
    void MakeRoom() const noexcept
    {
        if (head_ > 0 && v_.size() == v_.capacity() && head_ >= v_.size() - head_) Compact();
    }
    // Moves the elements to the vector's start (the same elements: no write).
    void Compact() const noexcept
    {
        if (head_ == 0) return;
        v_.erase(v_.begin(), v_.begin() + std::ptrdiff_t(head_));
        head_ = 0;
    }

    // (Mutable: reading the elements as a vector moves them to its start, which
    // leaves them as they are.)
    mutable std::vector<T> v_;
    // Index in v_ of element 0; the places before it are empty.
    mutable std::size_t head_ = 0;
    // Elements counted after v_'s, not made yet.
    mutable std::size_t unmade_ = 0;
    std::uint64_t writes_ = 0;
    // The vector was handed out for writing: element i stays at index i.
    bool vectorOut_ = false;
    // Each array keeps its own owner: copies and moves leave it as it is.
    ArrayWatcher* watcher_ = nullptr;
};
