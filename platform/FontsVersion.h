#pragma once
// What measured text depends on besides a surface's own settings: the
// application font (every attribute a surface's fonts leave open), the fonts
// installed and those the application registered or removed, and the font
// substitutions (a family that is not installed is drawn in its substitute).
//
// FontsVersion() is a number that changes whenever any of these has changed
// since it was last asked: whoever keeps sizes or pictures measured from
// text keeps the number they were measured under and measures again when it
// differs. It costs a look at every substitution; ask it once per layout or
// drawing, not per text.
#include <cstdint>

std::uint64_t FontsVersion();
