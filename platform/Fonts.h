#pragma once
// Fonts as the framework names them. "System", "SmallSystem" and an empty name are
// the system font, DejaVu Sans (registered by the set-up script and by the tests,
// so metrics are the same on every machine); other names go through Qt's font
// matcher. Sizes are pixel sizes (72 dpi); a size of 0 or less is the default 12.
//
// "Symbol" is the classic symbol font: its letters are the Greek ones ("b" shows
// as β). It is drawn with DejaVu Sans's Greek glyphs, the text mapped letter for
// letter (TextInFont) wherever text is measured or drawn in it.
// Platform-internal.
#include "Types.h"

#include <QFont>

inline constexpr Integer kDefaultTextSize = 12;

QString FontFamilyFor(const String& name);
// The characters that show `text` in the font `name`: Latin letters become their
// Greek counterparts in "Symbol"; any other font leaves the text as it is.
String TextInFont(const String& name, const String& text);
QFont MakeFont(const String& name, Integer pixelSize, bool bold, bool italic, bool underline, bool smooth);
