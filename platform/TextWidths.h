#pragma once
// The widths of one-line texts as a surface measures them, remembered by font
// and text, and the height of a line in each font. Laying a chart out again
// measures the same tick labels, captions and names in the same fonts, and
// shaping a text, which is what measuring it costs, is the larger part of a
// layout; a line's height costs making the font. Platform-internal.
#include "Types.h"

#include <cstddef>
#include <unordered_map>

// A font as a surface makes it from a name, a text size and a style
// (MakeFont's arguments; the smoothing is the surface's own and never changes).
struct FontKey {
    String name;
    Integer size = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const FontKey&) const = default;
};
// The hash of a font key, which the memos keyed by font combine with theirs.
struct FontKeyHash {
    std::size_t operator()(const FontKey& f) const noexcept;
};
// A text in a font: what the memos of widths and of shaped texts hold theirs by.
struct FontText {
    FontKey font;
    String text;
    bool operator==(const FontText&) const = default;
};
struct FontTextHash {
    std::size_t operator()(const FontText& k) const noexcept;
};

class TextWidths {
public:
    // At most this many widths are held; the next one measured starts afresh.
    static constexpr std::size_t kMostHeld = 4096;

    // The width of `text` in the font `font` names: the one held, or
    // `measure()` (which measures it in that font), then held.
    template <class Measure>
    double Width(const FontKey& font, const String& text, Measure&& measure)
    {
        return HeldOrMeasured(widths_, FontText{font, text}, measure);
    }
    std::size_t Held() const noexcept { return widths_.size(); }

    // A line's ascent and descent in the font `font` names: those held, or
    // `measure()`'s, then held (at most kMostHeld fonts, as for the widths).
    struct Line {
        Integer ascent = 0;
        Integer descent = 0;
    };
    template <class Measure>
    Line LineOf(const FontKey& font, Measure&& measure)
    {
        return HeldOrMeasured(lines_, font, measure);
    }
    std::size_t LinesHeld() const noexcept { return lines_.size(); }

private:
    // The value `held` has under `key`, or `measure()`'s, then held there (a
    // full map starts afresh).
    template <class Map, class Measure>
    static typename Map::mapped_type HeldOrMeasured(Map& held, const typename Map::key_type& key, Measure& measure)
    {
        if (const auto found = held.find(key); found != held.end()) return found->second;
        const typename Map::mapped_type value = measure();
        if (held.size() >= kMostHeld) held.clear();
        held.emplace(key, value);
        return value;
    }
    // Invariant: each width held is what measuring its text in its font gave,
    // which is what measuring it again gives: a font is made the same way from
    // the same key every time, and the fonts a name can find are those Qt knew
    // when the program started or was given before it drew (the program and the
    // tests register theirs first; a font registered while widths are held
    // could change which font a name finds).
    std::unordered_map<FontText, double, FontTextHash> widths_;
    // Likewise each line held is what measuring a line in its font gave.
    std::unordered_map<FontKey, Line, FontKeyHash> lines_;
};
