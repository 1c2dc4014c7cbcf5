#pragma once
// Turned text, turned and scaled pictures, the picture of a number in scientific
// notation, and the screen that holds a window. The functions keep no state and
// never change a picture they are given: they make new pictures, or hand the
// given one back where they say so.
#include "platform/Color.h"
#include "platform/Graphics.h"
#include "platform/Messages.h"
#include "platform/Picture.h"
#include "platform/Ref.h"
#include "platform/Types.h"

#include <exception>

// The text drawn in the ink colour on the background colour, turned by angle
// degrees and magnified k times (k is also the pen size). The turned text is placed
// 4 pixels from the left edge and k pixels from the top, in a picture just large
// enough to hold the whole turned text box; at −90 (and 270) it reads upwards with
// its start at the bottom. g is used for measuring and keeps the font name and size
// set on it. Nil, after a message, when the picture cannot be made.
Ref<Picture> RotateString(const String& text, Integer k, Integer angle, Color ink, const String& fontName,
                          Integer fontSize, Graphics& g, Boolean transparent, Color background);

// The picture turned by a multiple of 90 degrees (any multiple, negative ones
// too): 90 turns it a quarter clockwise on the screen, 270 (−90) a quarter
// counter-clockwise, so that its top edge becomes the left edge and reads upwards,
// and 180 a half turn. The result is a new transparent picture. A nil picture
// gives nil; a whole turn, an angle that is no multiple of 90, or a turn that
// cannot be made gives the given picture itself, unchanged.
Ref<Picture> RotatePicture(Ref<Picture> p, Integer angle);

// A transparent picture of the mantissa, and, with an exponent, of "m x 10" with
// the exponent raised one text line, in g's colour, font and size; the baseline
// lies 3 pixels above the bottom. Nil when it cannot be made (no message).
Ref<Picture> ReturnPictFromScientificNotation(const String& m, const String& e, Graphics& g);

// The picture scaled by f, nearest neighbour, as a new transparent picture of
// Round(W·f) × Round(H·f). A nil or empty picture, or a zero factor, gives nil; a
// size that cannot be made gives the given picture itself.
Ref<Picture> ScalePicture(Ref<Picture> p, Double f);

namespace RotateModulesDetail {
// The index of the first screen whose area, edges included, holds the point; 0
// when none does.
Integer ScreenNumberAt(Integer left, Integer top);
}  // namespace RotateModulesDetail

// The index, counted from 0, of the first screen that holds the window's top-left
// corner; 0 when no screen does, when the window is nil, or after a failure. The
// window is any nil-testable handle to an object with Left() and Top().
template <class WindowHandle>
Integer OrvexGetWindowScreenNumber(const WindowHandle& w)
{
    try {
        if (!w) return 0;
        return RotateModulesDetail::ScreenNumberAt(w->Left(), w->Top());
    } catch (const std::exception&) {
        MsgBox(QStringLiteral("An exception has occurred in OrvexGetWindowScreenNumber"));
        return 0;
    }
}
