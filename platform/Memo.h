#pragma once
// A bounded memo: values made from their keys, held by key, within a budget of
// bytes. What every memo of the platform's text drawing and the chart's tick
// labels shares: a look-up first (a value held is returned), then the maker.
// Platform-internal.
//
// What it holds is what was asked for lately. The entries are in two
// generations: the recent one (held or found since the last turn) and the
// older one (those of the turn before); an entry found in the older one moves
// into the recent one. Its user tells it when a new round of asking begins (a
// redraw: NewRound), and it then turns, letting the older generation go and
// making the recent one the older, if it was looked in at least MinLooks
// times since the last turn (looks that found their entry in the recent
// generation not counted). So a redraw finds everything the redraw before it
// asked for, however much that is, and an entry no longer asked for (a tick
// label that scrolled away) is let go after two turns: at least MinLooks
// looks and two redraws later.
//
// Every entry of a generation came in by a look that counted, so the memo
// holds at most 2 · (MinLooks − 1 + what one round asks for) entries. The
// default, 256, keeps what comes back a few dozen redraws later: a panned
// axis whose tick spacing is 20 steps of the pan draws each label again
// every 20 redraws, each redraw asking for some 6 labels not drawn by the
// one before; with a turn at every redraw each of them was measured and
// shaped anew every time (a redraw of a 10^4-point line pan cost 7 % more).
//
// A new entry that would take it past its budget lets the older generation go
// first, and then, if the recent one alone is full, everything: it never holds
// more than Budget bytes, and a redraw that asks for no more than the budget
// holds finds all of it at the next redraw. An entry larger than the whole
// budget (what an empty memo could hold) is not held, and nothing held is let
// go for it.
//
// The bytes of an entry are the memo's own (kEntryBytes: the node and the
// allocator's overhead) plus what `EntryBytes(key, value)` counts of the
// memory the key and value own (a text's characters, a shaped layout), and
// each bucket of the tables; each user states an upper bound and a test
// measures it.
//
// Values may keep something alive together (the font object the shaped texts
// of one font share): `Shared` counts it (Held: the bytes kept alive by the
// values held and by the one being held; Alone: what one value keeps alive
// with nothing else held), and the budget covers it too. NoShared counts none.
//
// Invariant (the user's to keep, each memo states how): a key holds everything
// its maker reads, so a value held is what making it again from its key gives.
#include "Holds.h"

#include <algorithm>
#include <cstddef>
#include <unordered_map>
#include <utility>

// What the values of most memos keep alive together: nothing.
struct ORVEX_SILENT("counts nothing") NoShared {
    template <class Value>
    std::size_t Alone(const Value&) const noexcept
    {
        return 0;
    }
    std::size_t Held() const noexcept { return 0; }
};

template <class Key, class Value, class Hash, class EntryBytes, std::size_t Budget, std::size_t MinLooks = 256,
          class Shared = NoShared>
class ORVEX_SILENT("values kept by key: what it makes is its caller's own code") Memo {
    using Map = std::unordered_map<Key, Value, Hash>;

public:
    Memo() = default;
    explicit Memo(Shared shared) : shared_(std::move(shared)) {}

    static constexpr std::size_t kBudget = Budget;
    // The allocator's block for one node (the link, the key and value, the
    // hash code) with its header, rounded up to its 16-byte granule; and a
    // bucket of a table.
    static constexpr std::size_t kEntryBytes =
        (sizeof(void*) + sizeof(std::pair<const Key, Value>) + sizeof(std::size_t) + sizeof(std::size_t) + 15) / 16 * 16;
    static constexpr std::size_t kBucketBytes = sizeof(void*);
    static_assert(kEntryBytes + 64 * kBucketBytes < Budget);

    // The value held under `key`, or nil.
    Value* Find(const Key& key)
    {
        if (const auto found = recent_.find(key); found != recent_.end()) return &found->second;
        ++looks_;
        const auto found = older_.find(key);
        if (found == older_.end()) return nullptr;
        const std::size_t bytes = BytesOf(found->first, found->second);
        auto node = older_.extract(found);
        olderBytes_ -= bytes;
        recentBytes_ += bytes;
        return &recent_.insert(std::move(node)).position->second;
    }
    // Holds `value` under `key` (whose value is not held) and returns it, or
    // nil when it is larger than the whole budget.
    Value* Hold(const Key& key, Value value)
    {
        const std::size_t bytes = BytesOf(key, value) + kBucketsPerEntry * kBucketBytes;
        // Held entries and the buckets the recent generation may grow to.
        const auto fits = [&] {
            return recentBytes_ + olderBytes_ + BucketsAtMost(recent_, Held()) +
                       kBucketBytes * older_.bucket_count() + shared_.Held() + bytes <=
                   Budget;
        };
        // What fits() would count with nothing held: an entry that would not
        // fit even then is not held, and nothing is let go for it.
        if (BucketsAtMost(Map(), 0) + kBucketBytes * Map().bucket_count() + shared_.Alone(value) + bytes > Budget)
            return nullptr;
        if (!fits()) {
            older_ = Map();
            olderBytes_ = 0;
        }
        if (!fits()) Clear();  // (then it fits: the test above)
        Value& held = recent_.emplace(key, std::move(value)).first->second;
        recentBytes_ += BytesOf(key, held);
        return &held;
    }
    // The value held under `key`, or `make()`'s, then held.
    template <class Make>
    Value HeldOrMade(const Key& key, Make&& make)
    {
        if (const Value* held = Find(key)) return *held;
        Value made = make();
        Hold(key, made);
        return made;
    }
    // A new round of asking begins.
    void NewRound() noexcept
    {
        if (looks_ >= MinLooks) Turn();
    }
    std::size_t Held() const noexcept { return recent_.size() + older_.size(); }
    // The bytes held: the entries', the tables' buckets and what the values
    // keep alive together.
    std::size_t Bytes() const noexcept
    {
        return recentBytes_ + olderBytes_ + kBucketBytes * (recent_.bucket_count() + older_.bucket_count()) +
               shared_.Held();
    }
    void Clear() noexcept
    {
        recent_ = Map();
        older_ = Map();
        recentBytes_ = olderBytes_ = looks_ = 0;
    }

private:
    static std::size_t BytesOf(const Key& key, const Value& value) { return kEntryBytes + EntryBytes{}(key, value); }
    // A table holding n entries has at most this many buckets per entry, and
    // a few more (it grows them twofold, to a prime).
    static constexpr std::size_t kBucketsPerEntry = 3;
    // The bytes of a table's buckets once it holds `entries` (the recent
    // generation takes in those found in the older one, and grows).
    static std::size_t BucketsAtMost(const Map& map, std::size_t entries) noexcept
    {
        return kBucketBytes * std::max(map.bucket_count(), kBucketsPerEntry * entries + 16);
    }
    void Turn() noexcept
    {
        older_ = std::move(recent_);
        recent_ = Map();
        olderBytes_ = recentBytes_;
        recentBytes_ = 0;
        looks_ = 0;
    }

    // (Before the tables: the values that go with them may tell it so.)
    [[no_unique_address]] Shared shared_;
    Map recent_;
    Map older_;
    std::size_t recentBytes_ = 0;
    std::size_t olderBytes_ = 0;
    std::size_t looks_ = 0;  // since the last turn, not counting those found in the recent generation
};
