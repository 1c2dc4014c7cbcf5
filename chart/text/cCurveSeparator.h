#pragma once
// A line between two curves that follow each other (the phases of a study, one
// curve each): drawn midway between the facing end points of the two curves,
// across the length of the first curve's axis, with an optional caption above it.
//
// VerticalAngle 0 draws a vertical line between curves that follow each other from
// left to right, 90 a horizontal one between curves that follow each other from
// top to bottom; any other angle draws the box as it stands, without a caption.
// The box is placed anew from the curves' node positions at every drawing.
//
// Texts: every public member holds what it raises while it runs, a host's
// override included (platform/Holds.h).
#include "chart/objects/cGraphObject.h"

#include "platform/Ref.h"

class cCurve;
class Graphics;

class cCurveSeparator : public cGraphObject {
public:
    using cGraphObject::cGraphObject;

    // Places the separator from the curves and draws the line and the caption in
    // black. Ends without drawing when an end point is missing or the line would
    // lie before the plot region. Failures pass to goDraw.
    void Event_Draw(Graphics& g) override;
    // Releases the two curves, then the graph object's references.
    void Destructor() override;

    Ref<cCurve> Curve1;  // left of a vertical separator, above a horizontal one
    Ref<cCurve> Curve2;  // right of a vertical separator, below a horizontal one
};
