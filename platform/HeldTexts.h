#pragma once
// Platform-internal (Messages.cpp): texts waiting for the sink, each distinct
// one once, in the order first added. A text is a message (ShowMessage) or a
// debug-log line (WriteDebugLog); a message and a line of the same words are
// two texts.
//
// Invariant: `seen_` holds exactly the entries of `order_`, so a text is
// looked up in constant time however many are held (a call that raises 10^5
// distinct texts holds them in linear time).
#include "Types.h"

#include <cstddef>
#include <unordered_set>
#include <vector>

struct HeldText {
    bool log = false;  // a debug-log line, not a message
    String text;

    bool operator==(const HeldText& other) const { return log == other.log && text == other.text; }
};

class HeldTexts {
public:
    // Adds the text unless it is held already; True when added.
    bool Add(const HeldText& text);
    bool Add(bool log, const String& text) { return Add(HeldText{log, text}); }
    // Adds every text of `other` not held already, in its order.
    void AddAll(const HeldTexts& other);

    bool Empty() const noexcept { return order_.empty(); }
    std::size_t Size() const noexcept { return order_.size(); }
    const HeldText& At(std::size_t i) const { return order_[i]; }
    const std::vector<HeldText>& Texts() const noexcept { return order_; }
    void Clear() noexcept;

private:
    struct Hash {
        std::size_t operator()(const HeldText& t) const noexcept;
    };
    std::vector<HeldText> order_;
    std::unordered_set<HeldText, Hash> seen_;
};
