#pragma once
// The polygon a data point uses as its marker: a Polygon that can be placed,
// copied, turned and sized. A host makes a marker of its own by laying down the
// points of a new goPolygon (AddPoint) and handing it to
// cOrvex::CurveChangeShapeAllNodes, which gives every point of the curve a copy
// centred on the point.
//
// Texts: every public member holds what it raises while it runs, a host's
// override included (platform/Holds.h).
#include "Polygon.h"

//
// Like Polygon's, these operations keep the outline's shape at the edge of the
// Integer range (Polygon.h): a move stops where the box's far side meets the edge,
// a turn or scaling there is pushed back into the range, and a result wider or
// taller than the whole range is refused.
class goPolygon : public Polygon {
public:
    goPolygon();

    // Moves the polygon so that its bounding box's top-left corner is (x, y), or as
    // near as the range allows. Never refused: a box always fits.
    virtual void MoveTo(Integer x, Integer y);
    // A new plain goPolygon holding this polygon's points moved by (dx, dy), or as
    // far as the range allows (as MoveBy moves).
    virtual Ref<goPolygon> ReturnDisplacedPolygon(Integer dx, Integer dy);
    // A new plain goPolygon with an exact copy of the point list.
    virtual Ref<goPolygon> ClonePoly();
    // Turns the polygon about its bounding-box centre, which stays where it was (or
    // as near as the range allows). A turn that would make the outline wider or
    // taller than the range changes nothing and shows "Error: Exception".
    virtual void RotateAroundCentre(Double degrees);
    // Turns the polygon about (cx, cy); a positive angle turns clockwise on screen.
    // Each point is turned as an offset from (cx, cy) and rounded to whole pixels
    // there, so that the turned shape is the same wherever the polygon and its
    // centre lie.
    // Raises OutOfBoundsException, changing nothing, for a result wider or taller
    // than the range.
    virtual void RotateAround(Integer cx, Integer cy, Double degrees);
    // Scales about the centre so that the box becomes about width by height. Raises
    // OutOfBoundsException, changing nothing, for a result wider or taller than the
    // range (which no size within the Integer range gives).
    virtual void Resize(Double width, Double height);
    // Scales about the centre by a plain factor. Raises OutOfBoundsException,
    // changing nothing, for a result wider or taller than the range.
    virtual void ScaleByFactor(Double factor);

protected:
    // The constructor, inside the hold its public twin opens.
    explicit goPolygon(const ConstructionHold&);

private:
    void TurnPoints(Integer cx, Integer cy, Double radians);
};
