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
#include <map>
#include <memory>

class QPainter;

class ORVEX_SILENT("the surface's memo of laid-out texts") TextLayouts {
public:
    // The longest text kept shaped.
    static constexpr qsizetype kLongestKept = 256;
    // What one shaped text of `length` characters owns on the heap at most,
    // besides its text (the layout, its engine, glyphs and line; its font is
    // the one of its number here): measured by a test.
    static constexpr std::size_t ShapedBytes(qsizetype length) noexcept { return 1280 + 40 * std::size_t(length); }
    // A shaped text holds its font, and Qt keeps a font's engine (its face,
    // the glyphs drawn) while anything holds it: what one font the kept texts
    // share holds on the heap at most while they are kept (its object, Qt's
    // engine of it, the glyphs of a chart's labels), measured by a test. The
    // font is let go with the last text kept in it.
    static constexpr std::size_t kFontBytes = std::size_t(32) << 10;
    // The bytes the shaped texts and their fonts may hold (a layout labels up
    // to a few thousand ticks, one a pixel along each axis, some 1,800 bytes
    // each, and a budget below what one layout draws would shape them all
    // again at every layout; a drawing in a few hundred fonts keeps its texts
    // in all of them), and the texts seen once (a number each).
    static constexpr std::size_t kKeptBudget = std::size_t(8) * 1024 * 1024;
    static constexpr std::size_t kSeenBudget = std::size_t(256) * 1024;

    TextLayouts() = default;
    // (Its kept texts tell it when they go.)
    TextLayouts(const TextLayouts&) = delete;
    TextLayouts& operator=(const TextLayouts&) = delete;

    // Draws `text` in `font` with its left end at `at.x()` and its baseline at
    // `at.y()`, exactly as painter.drawText(at, text) does with the painter's
    // font set to font.key.font, from the kept shaping; false, drawing
    // nothing, when the text is not kept (the caller draws it itself).
    bool Draw(QPainter& painter, const NumberedFont& font, const String& text, QPointF at);
    std::size_t Kept() const noexcept { return kept_.Held(); }
    // The fonts the kept texts are in.
    std::size_t Fonts() const noexcept { return fonts_.size(); }
    std::size_t Bytes() const noexcept { return kept_.Bytes() + seen_.Bytes(); }
    // A redraw begins (Memo.h).
    void NewRound() noexcept
    {
        kept_.NewRound();
        seen_.NewRound();
    }

private:
    // A font texts are kept shaped in: the one font object they are laid out
    // in, and how many of them are kept.
    struct KeptFont {
        QFont font;
        std::size_t texts = 0;
    };
    using FontTable = std::map<std::uint64_t, KeptFont>;
    // A text kept shaped, counted in its font while it is kept: the texts
    // of one font share its object (and so Qt's engine of it).
    class Shaped {
    public:
        Shaped(FontTable& fonts, const NumberedFont& font) : fonts_(fonts), font_(fonts.try_emplace(font.number).first)
        {
            if (font_->second.texts++ == 0) font_->second.font = font.key.font;
        }
        ~Shaped()
        {
            if (--font_->second.texts == 0) fonts_.erase(font_);
        }
        Shaped(const Shaped&) = delete;
        Shaped& operator=(const Shaped&) = delete;
        const QFont& Font() const noexcept { return font_->second.font; }

        QTextLayout layout;
        double ascent = 0.0;

    private:
        FontTable& fonts_;
        FontTable::iterator font_;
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
    // The fonts the kept texts hold, as the memo counts them.
    struct FontsHeld {
        const FontTable* fonts = nullptr;
        std::size_t Alone(const std::unique_ptr<Shaped>&) const noexcept { return kFontBytes; }
        std::size_t Held() const noexcept { return fonts->size() * kFontBytes; }
    };
    struct NumberHash {
        std::size_t operator()(std::uint64_t n) const noexcept { return std::size_t(n); }
    };
    // The fonts texts are kept in, each by its number (before the memo: its
    // texts let go of them as they go).
    FontTable fonts_;
    // Invariant: each layout kept holds its key's text in its key's font on one
    // line, left to right, as drawText lays it out; the font says in full how
    // it draws (FontKey.h). A text is kept on its second drawing: `seen_` holds
    // the texts drawn once (by the caller), each by its key's hash, so that a
    // text drawn only once is shaped once (two texts of one hash only make
    // the second one kept at its first drawing).
    Memo<std::uint64_t, Nothing, NumberHash, SeenBytes, kSeenBudget> seen_;
    Memo<FontText, std::unique_ptr<Shaped>, FontTextHash, ShapedBytesOf, kKeptBudget, 256, FontsHeld> kept_{
        FontsHeld{&fonts_}};
};
