#pragma once
// The fonts a surface measures and draws with, each with a number of its own:
// what the surface's memos of widths, lines, shaped texts and text pictures
// hold theirs by, in place of the font itself. Platform-internal.
//
// Equal keys (FontKey.h: the font Qt resolves) get the same number while the
// key is held here; a number is never given to another key, so a memo entry
// held under a number is one measured or drawn in that number's font. A key
// let go and met again gets a new number (what was held under the old one is
// then only let go in its memo's time).
//
// The keys held here are copies of their own, never drawn or measured with:
// Qt keeps a font's engine (its face and glyphs, some 16 KB and more) while a
// font that drew holds it, and a number keeps none.
#include "FontKey.h"
#include "HeapBytes.h"
#include "Holds.h"
#include "Memo.h"

#include <cstddef>
#include <cstdint>

struct NumberedFont {
    FontKey key;
    std::uint64_t number = 0;
};

class ORVEX_SILENT("the surface's numbers for the fonts it measures and draws with") SurfaceFonts {
public:
    // What one FontKey owns on the heap at most (its font's private data, its
    // families and substitutes), measured by a test.
    static constexpr std::size_t kFontKeyBytes = 768;
    // The bytes the numbers may hold (about a hundred fonts).
    static constexpr std::size_t kBudget = std::size_t(128) << 10;

    // `key` with its number on this surface.
    NumberedFont Numbered(const FontKey& key);
    std::size_t Held() const noexcept { return numbers_.Held(); }
    std::size_t Bytes() const noexcept { return numbers_.Bytes(); }
    // A redraw begins (Memo.h).
    void NewRound() noexcept { numbers_.NewRound(); }

private:
    struct KeyBytes {
        std::size_t operator()(const FontKey&, std::uint64_t) const noexcept { return kFontKeyBytes; }
    };
    // Invariant: each number held was given to its key alone.
    Memo<FontKey, std::uint64_t, FontKeyHash, KeyBytes, kBudget> numbers_;
    std::uint64_t next_ = 0;
};
