#pragma once
// The widths of one-line texts as a surface measures them, remembered by font
// and text, and the height of a line in each font. Laying a chart out again
// measures the same tick labels, captions and names in the same fonts, and
// shaping a text, which is what measuring it costs, is the larger part of a
// layout; a line's height costs making the font's metrics. Platform-internal.
#include "HeapBytes.h"
#include "Holds.h"
#include "Memo.h"
#include "SurfaceFonts.h"
#include "Types.h"

#include <cstddef>
#include <cstdint>

class ORVEX_SILENT("the surface's memo of text widths") TextWidths {
public:
    // The bytes each memo may hold: the widths about 8,000 short texts (a
    // layout labels up to a few thousand ticks), the lines a few hundred fonts.
    static constexpr std::size_t kWidthsBudget = std::size_t(1) << 20;
    static constexpr std::size_t kLinesBudget = std::size_t(32) << 10;

    // The width of `text` (as drawn: after TextInFont) in `font`: the one held,
    // or measured in that font, then held.
    double Width(const NumberedFont& font, const String& text);
    std::size_t Held() const noexcept { return widths_.Held(); }

    // A line's ascent and descent in `font`: those held, or measured, then held.
    struct Line {
        Integer ascent = 0;
        Integer descent = 0;
    };
    Line LineOf(const NumberedFont& font);
    std::size_t LinesHeld() const noexcept { return lines_.Held(); }

    std::size_t Bytes() const noexcept { return widths_.Bytes() + lines_.Bytes(); }
    // A redraw begins (Memo.h).
    void NewRound() noexcept
    {
        widths_.NewRound();
        lines_.NewRound();
    }

private:
    struct WidthBytes {
        std::size_t operator()(const FontText& k, double) const noexcept { return TextBytes(k.text); }
    };
    struct LineBytes {
        std::size_t operator()(std::uint64_t, const Line&) const noexcept { return 0; }
    };
    struct NumberHash {
        std::size_t operator()(std::uint64_t n) const noexcept { return std::size_t(n); }
    };
    // Invariant: each width held is what QFontMetricsF of its key's font gives
    // its key's text, and each line what QFontMetrics of its key's font gives:
    // the makers read nothing but the font the key's number stands for, which
    // says in full how the font measures (FontKey.h, SurfaceFonts.h). A font
    // made before the fonts changed is never numbered again after, so what is
    // held under its number is no longer asked for.
    Memo<FontText, double, FontTextHash, WidthBytes, kWidthsBudget> widths_;
    Memo<std::uint64_t, Line, NumberHash, LineBytes, kLinesBudget> lines_;
};
