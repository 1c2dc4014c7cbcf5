#pragma once
// A line of text drawn by Graphics::DrawObject: centred horizontally on the point
// given, its baseline through that point, turned about it by Rotation (radians; a
// positive angle turns clockwise on the screen, as y grows downwards). The text is
// filled in FillColor; BorderColor is kept for the callers that set it, but the
// shape has no outline width, so no border is drawn.
#include "Color.h"
#include "Holds.h"
#include "Types.h"

class ORVEX_SILENT("a text's shaping, for the surface") StringShape {
public:
    String Text;
    String TextFont = QStringLiteral("System");
    Double TextSize = 12.0;  // pixels; 0 or less means the default size
    Color FillColor = Colors::Black;
    Color BorderColor = Colors::Black;
    Double Rotation = 0.0;
};
