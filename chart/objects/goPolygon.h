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

class goPolygon : public Polygon {
public:
    goPolygon();

    // Moves the polygon so that its bounding box's top-left corner is (x, y).
    virtual void MoveTo(Integer x, Integer y);
    // A new plain goPolygon holding this polygon's points moved by (dx, dy).
    virtual Ref<goPolygon> ReturnDisplacedPolygon(Integer dx, Integer dy);
    // A new plain goPolygon with an exact copy of the point list.
    virtual Ref<goPolygon> ClonePoly();
    // Turns the polygon about its bounding-box centre, which stays where it was.
    virtual void RotateAroundCentre(Double degrees);
    // Turns the polygon about (cx, cy); a positive angle turns clockwise on screen.
    virtual void RotateAround(Integer cx, Integer cy, Double degrees);
    // Scales about the centre so that the box becomes about width by height.
    virtual void Resize(Double width, Double height);
    // Scales about the centre by a plain factor.
    virtual void ScaleByFactor(Double factor);

protected:
    // The constructor, inside the hold its public twin opens.
    explicit goPolygon(const ConstructionHold&);

private:
    void TurnPoints(Double cx, Double cy, Double radians);
};
