#pragma once
// Fonts as the framework names them. "System", "SmallSystem" and an empty name are
// the system font, DejaVu Sans (registered by the set-up script and by the tests,
// so metrics are the same on every machine); other names go through Qt's font
// matcher. Sizes are pixel sizes (72 dpi); a size of 0 or less is the default 12.
// Platform-internal.
#include "Types.h"

#include <QFont>

inline constexpr Integer kDefaultTextSize = 12;

QString FontFamilyFor(const String& name);
QFont MakeFont(const String& name, Integer pixelSize, bool bold, bool italic, bool underline, bool smooth);
