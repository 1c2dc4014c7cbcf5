#pragma once
// A font as a surface measures and draws with it, and the key of every memo of
// measured or drawn text. Platform-internal.
//
// The font is the one made from the surface's settings with every attribute
// those leave open (letter and word spacing, capitals, strike-out, overline,
// stretch, kerning…) taken from the application font as it is now, so that it
// says in full what a painter draws with it; `fonts` counts the changes to the
// fonts Qt knows and to the application font (FontChanges), so that a key made
// before a font was registered or removed, or the application font set, is
// never taken for one made after. Two equal keys measure and draw the same.
#include "Holds.h"
#include "Types.h"

#include <QFont>

#include <cstddef>
#include <cstdint>

struct ORVEX_SILENT("a font's key in the surface's memos") FontKey {
    QFont font;
    std::uint64_t fonts = 0;

    // The font `made` as it measures and draws now (attributes it leaves open
    // resolved against the application font).
    static FontKey Of(const QFont& made);
    // Whether this key still says how its font measures and draws.
    bool Current() const noexcept;
    bool operator==(const FontKey&) const = default;
};
struct ORVEX_SILENT("a font's key in the surface's memos") FontKeyHash {
    std::size_t operator()(const FontKey& f) const noexcept;
};

// A text in a font: what the memos of widths and of shaped texts hold theirs
// by. The text is the one measured or drawn (after TextInFont).
struct ORVEX_SILENT("a font's key in the surface's memos") FontText {
    FontKey font;
    String text;
    bool operator==(const FontText&) const = default;
};
struct ORVEX_SILENT("a font's key in the surface's memos") FontTextHash {
    std::size_t operator()(const FontText& k) const noexcept;
};

// The number of changes so far to the fonts Qt knows (a font registered or
// removed: QGuiApplication::fontDatabaseChanged) and to the application font
// (QEvent::ApplicationFontChange), counted from the first call on; it also
// moves on when another application object takes over.
std::uint64_t FontChanges();
