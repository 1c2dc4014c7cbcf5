#pragma once
// The widths of one-line texts as a surface measures them, remembered by font
// and text, and the height of a line in each font. Laying a chart out again
// measures the same tick labels, captions and names in the same fonts, and
// shaping a text, which is what measuring it costs, is the larger part of a
// layout; a line's height costs making the font's metrics. Platform-internal.
#include "FontKey.h"
#include "Holds.h"
#include "Memo.h"
#include "Types.h"

#include <cstddef>

class ORVEX_SILENT("the surface's memo of text widths") TextWidths {
public:
    // At most this many widths, and this many lines, are held.
    static constexpr std::size_t kMostHeld = 4096;

    // The width of `text` (as drawn: after TextInFont) in `font`: the one held,
    // or measured in that font, then held.
    double Width(const FontKey& font, const String& text);
    std::size_t Held() const noexcept { return widths_.Held(); }

    // A line's ascent and descent in `font`: those held, or measured, then held.
    struct Line {
        Integer ascent = 0;
        Integer descent = 0;
    };
    Line LineOf(const FontKey& font);
    std::size_t LinesHeld() const noexcept { return lines_.Held(); }

private:
    // Invariant: each width held is what QFontMetricsF of its key's font gives
    // its key's text, and each line what QFontMetrics of its key's font gives:
    // the makers read nothing but the key, which says in full how the font
    // measures (FontKey.h). A key made before the fonts changed is never made
    // again after, so what it holds is no longer asked for.
    Memo<FontText, double, FontTextHash, kMostHeld> widths_;
    Memo<FontKey, Line, FontKeyHash, kMostHeld> lines_;
};
