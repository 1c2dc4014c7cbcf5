#pragma once
// Texts a surface draws again, shaped once. A layout draws its tick labels and
// captions again at every redraw, and QPainter::drawText shapes a text anew each
// time; a text kept shaped (a QTextLayout on one line) draws the same pixels
// for half the work. Only what is proved to draw the same is kept: texts of
// printable ASCII (no control characters, one direction), on a painter that is
// not turned or scaled nor laid out right to left, drawn at least twice. Platform-internal.
#include "FontKey.h"
#include "Holds.h"
#include "Memo.h"
#include "Types.h"

#include <QPointF>
#include <QTextLayout>

#include <cstddef>
#include <memory>

class QPainter;

class ORVEX_SILENT("the surface's memo of laid-out texts") TextLayouts {
public:
    // At most this many shaped texts are kept (a few kilobytes each), and this
    // many texts seen once remembered; either full starts afresh. A layout draws
    // up to a few thousand tick labels (one a pixel along each axis), and a
    // bound below what one layout draws would start afresh at every layout.
    static constexpr std::size_t kMostKept = 4096;
    static constexpr std::size_t kMostSeen = 16384;

    // Draws `text` in `font` with its left end at `at.x()` and its baseline at
    // `at.y()`, exactly as painter.drawText(at, text) does with the painter's
    // font set to font.font, from the kept shaping; false, drawing nothing,
    // when the text is not kept (the caller draws it itself).
    bool Draw(QPainter& painter, const FontKey& font, const String& text, QPointF at);
    std::size_t Kept() const noexcept { return kept_.Held(); }

private:
    struct Shaped {
        QTextLayout layout;
        double ascent = 0.0;
    };
    struct Nothing {};
    // Invariant: each layout kept holds its key's text in its key's font on one
    // line, left to right, as drawText lays it out; the font says in full how
    // it draws (FontKey.h). A text is kept on its second drawing: `seen_` holds
    // the texts drawn once (by the caller), so that a text drawn only once is
    // shaped once.
    Memo<FontText, Nothing, FontTextHash, kMostSeen> seen_;
    Memo<FontText, std::unique_ptr<Shaped>, FontTextHash, kMostKept> kept_;
};
