#pragma once
// A bounded memo: values made from their keys, held by key, at most `Most` of
// them. What every memo of the platform's text drawing and the chart's tick
// labels shares: a look-up first (a value held is returned, however full the
// memo is), then the maker, and a full memo starts afresh only when a new value
// is to be held. Platform-internal.
//
// Invariant (the user's to keep, each memo states how): a key holds everything
// its maker reads, so a value held is what making it again from its key gives.
#include "Holds.h"

#include <cstddef>
#include <unordered_map>
#include <utility>

template <class Key, class Value, class Hash, std::size_t Most>
class ORVEX_SILENT("values kept by key: what it makes is its caller's own code") Memo {
    static_assert(Most > 0);

public:
    static constexpr std::size_t kMostHeld = Most;

    // The value held under `key`, or nil.
    Value* Find(const Key& key)
    {
        const auto found = held_.find(key);
        return found == held_.end() ? nullptr : &found->second;
    }
    // Holds `value` under `key` (whose value is not held), starting afresh when full.
    Value& Hold(const Key& key, Value value)
    {
        if (held_.size() >= Most) held_.clear();
        return held_.emplace(key, std::move(value)).first->second;
    }
    // The value held under `key`, or `make()`'s, then held.
    template <class Make>
    const Value& HeldOrMade(const Key& key, Make&& make)
    {
        if (const Value* held = Find(key)) return *held;
        return Hold(key, make());
    }
    std::size_t Held() const noexcept { return held_.size(); }
    void Clear() noexcept { held_.clear(); }

private:
    std::unordered_map<Key, Value, Hash> held_;
};
