#pragma once
// A font as a surface measures and draws with it, and the key of every memo of
// measured or drawn text. Platform-internal.
//
// A key holds what decides which face Qt resolves for the font and how it
// measures and draws, not only the font asked for:
// - `font`: the one made from the surface's settings with every attribute
//   those leave open (letter and word spacing, capitals, strike-out, overline,
//   stretch, kerning…) taken from the application font as it is now, so that
//   it says in full what a painter draws with it;
// - `substitutes`: the families Qt tries after the font's own, the
//   substitutes of each of its families (QFont::insertSubstitution) as they
//   were when the key was made; a font whose family is not installed is drawn
//   in its first installed substitute;
// - `fonts`: the count of changes to the fonts Qt knows and to the application
//   font (FontChanges), so that a key made before a font was registered or
//   removed, or the application font set, is never taken for one made after.
// Two equal keys measure and draw the same.
#include "Holds.h"
#include "Types.h"

#include <QFont>
#include <QStringList>

#include <cstddef>
#include <cstdint>

struct ORVEX_SILENT("a font's key in the surface's memos") FontKey {
    QFont font;
    QStringList substitutes;
    std::uint64_t fonts = 0;

    // The font `made` as it measures and draws now (attributes it leaves open
    // resolved against the application font, its families' substitutes as
    // they are now).
    static FontKey Of(const QFont& made);
    // Whether this key still says how its font measures and draws: no font
    // registered or removed, the application font not set, and its families'
    // substitutes unchanged since it was made. Cheap enough to ask at every
    // text a surface measures or draws.
    bool Current() const;
    // An equal key whose font shares no data with this one's (so holding it
    // keeps nothing that drawing with this one made).
    FontKey Unshared() const;
    bool operator==(const FontKey& other) const
    {
        return fonts == other.fonts && font == other.font && substitutes == other.substitutes;
    }

private:
    // The families of `font` in lower case, as Qt looks their substitutes up
    // (kept so that Current() makes no text).
    QStringList lowerFamilies_;
};
struct ORVEX_SILENT("a font's key in the surface's memos") FontKeyHash {
    std::size_t operator()(const FontKey& f) const noexcept;
};

// A text in a font: what the memos of widths and of shaped texts hold theirs
// by. The font is the number a surface gave its FontKey (SurfaceFonts.h); the
// text is the one measured or drawn (after TextInFont).
struct ORVEX_SILENT("a font's key in the surface's memos") FontText {
    std::uint64_t font = 0;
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
