#pragma once
// Texts a surface draws again, shaped once. A layout draws its tick labels and
// captions again at every redraw, and QPainter::drawText shapes a text anew each
// time; a text kept shaped (a QTextLayout on one line) draws the same pixels
// for half the work. Only what is proved to draw the same is kept: texts of
// printable ASCII (no control characters, one direction), on a painter that is
// not turned or scaled nor laid out right to left, drawn at least twice. Platform-internal.
#include "HeapBytes.h"
#include "Holds.h"
#include "Memo.h"
#include "SurfaceFonts.h"
#include "Types.h"

#include <QPointF>
#include <QTextLayout>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class QPainter;

class ORVEX_SILENT("the surface's memo of laid-out texts") TextLayouts {
public:
    // The longest text kept shaped.
    static constexpr qsizetype kLongestKept = 256;
    // What one shaped text of `length` characters owns on the heap at most,
    // besides its text (the layout, its engine, glyphs and line; its font is
    // the one of its number here): measured by a test.
    static constexpr std::size_t ShapedBytes(qsizetype length) noexcept { return 1280 + 40 * std::size_t(length); }
    // The bytes the shaped texts and their fonts may hold (a layout labels up
    // to a few thousand ticks, one a pixel along each axis, some 1,800 bytes
    // each, and a budget below what one layout draws would shape them all
    // again at every layout), and the texts seen once (a number each).
    static constexpr std::size_t kKeptBudget = std::size_t(8) * 1024 * 1024;
    static constexpr std::size_t kSeenBudget = std::size_t(256) * 1024;
    // A shaped text holds its font, and Qt keeps a font's engine (its face
    // and the glyphs drawn, some 16 KB for a few dozen small glyphs) while
    // anything holds it: texts are kept shaped in at most this many fonts
    // (one font object for each, shared by its texts) since the memo last
    // started afresh, which it does to keep a text in one more.
    static constexpr std::size_t kMostFonts = 32;

    // Draws `text` in `font` with its left end at `at.x()` and its baseline at
    // `at.y()`, exactly as painter.drawText(at, text) does with the painter's
    // font set to font.key.font, from the kept shaping; false, drawing
    // nothing, when the text is not kept (the caller draws it itself).
    bool Draw(QPainter& painter, const NumberedFont& font, const String& text, QPointF at);
    std::size_t Kept() const noexcept { return kept_.Held(); }
    std::size_t Fonts() const noexcept { return fonts_.size(); }
    std::size_t Bytes() const noexcept
    {
        return kept_.Bytes() + seen_.Bytes() + fonts_.capacity() * sizeof(KeptFont) +
               fonts_.size() * SurfaceFonts::kFontKeyBytes;
    }
    // A redraw begins (Memo.h).
    void NewRound() noexcept
    {
        kept_.NewRound();
        seen_.NewRound();
    }

private:
    struct Shaped {
        QTextLayout layout;
        double ascent = 0.0;
    };
    struct Nothing {};
    struct SeenBytes {
        std::size_t operator()(std::uint64_t, Nothing) const noexcept { return 0; }
    };
    struct ShapedBytesOf {
        std::size_t operator()(const FontText& k, const std::unique_ptr<Shaped>&) const noexcept
        {
            return TextBytes(k.text) + BlockBytes(sizeof(Shaped)) + ShapedBytes(k.text.size());
        }
    };
    struct NumberHash {
        std::size_t operator()(std::uint64_t n) const noexcept { return std::size_t(n); }
    };
    // Invariant: each layout kept holds its key's text in its key's font on one
    // line, left to right, as drawText lays it out; the font says in full how
    // it draws (FontKey.h). A text is kept on its second drawing: `seen_` holds
    // the texts drawn once (by the caller), each by its key's hash, so that a
    // text drawn only once is shaped once (two texts of one hash only make
    // the second one kept at its first drawing).
    Memo<std::uint64_t, Nothing, NumberHash, SeenBytes, kSeenBudget> seen_;
    Memo<FontText, std::unique_ptr<Shaped>, FontTextHash, ShapedBytesOf, kKeptBudget> kept_;
    // The fonts texts were kept in since kept_ started afresh (a superset of
    // those it holds texts in), each by its number: the font object its texts
    // are laid out in.
    struct KeptFont {
        std::uint64_t number = 0;
        QFont font;
    };
    std::vector<KeptFont> fonts_;
};
