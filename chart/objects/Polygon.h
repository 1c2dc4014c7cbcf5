#pragma once
// A closed outline of integer pixel points, stored in the flat form that the
// drawing surface's polygon calls take: element 0 holds no point, point i (from 1)
// has its x at element 2i - 1 and its y at element 2i. The outline is cyclic: the
// point after the last is the first.
//
// Every operation is virtual and the operations call one another through the
// virtual table, so a subclass's override takes effect inside them.
//
// Past the Integer range. The operations that work out new points (MoveBy, the
// two flips, Scale, Skew, Carve, and goPolygon's moves, turns and scalings) work
// them out in 64 bits and store them all at once, so that no point is cut to the
// range on its own and the outline keeps its shape:
// - a result that lies within the range is stored as it is;
// - a result that would reach past the range is moved as a whole, along each
//   axis where it would, to the nearest place within it: a polygon moved towards
//   the edge of the range stops where its far side meets the edge, and one turned
//   or scaled at the edge is pushed back by as much as it grew past it;
// - a result wider or taller than the whole range (its first and last column, or
//   row, more than 2^32 - 1 apart) has no place in it: the operation raises
//   OutOfBoundsException and leaves every point as it was.
//
// Texts: every public member holds what it raises while it runs, a host's
// override included (platform/Holds.h).
#include "platform/Array.h"
#include "platform/Messages.h"
#include "platform/Ref.h"
#include "platform/Types.h"

#include <array>

class Polygon {
public:
    Polygon();
    virtual ~Polygon() = default;
    Polygon(const Polygon& other);
    Polygon& operator=(const Polygon& other);

    // The outline; a new polygon has element 0 only (no points).
    Array<Integer> Points{0};
    // Work space of the offsetting operations: rows 1 and 2 hold one segment each as
    // x1, y1, x2, y2 in columns 1 to 4; row 0 receives an intersection in columns 1, 2.
    std::array<std::array<Double, 5>, 3> Line{};

    // Point list and bounds.
    virtual Integer NumberOfPoints();
    // The middle of the box; one that falls on a half pixel is rounded up (towards
    // the larger coordinate) wherever the box lies, so that the operations about
    // the centre (the flips, Scale, Skew, goPolygon's turn about the centre and
    // scalings) give the same shape at any place.
    virtual Integer XCenter();
    virtual Integer YCenter();
    virtual Integer RightEdge();
    virtual Integer LeftEdge();
    virtual Integer BottomEdge();
    virtual Integer TopEdge();
    virtual Double Ascent(Integer i);
    virtual void AddPoint(Integer x, Integer y);
    virtual void RemovePoint(Integer i);
    virtual void InsertPoint(Integer i, Integer x, Integer y);
    virtual Double HypoAscent(Integer i);
    virtual Ref<Polygon> Copy();

    // Cyclic walking and reordering.
    virtual Integer NextPointAfter(Integer i);
    virtual Integer PointBefore(Integer i);
    virtual void SwapPoints(Integer i, Integer j);
    virtual Integer StepPointsAway(Integer i, Integer steps);
    virtual void IterateBackward();
    virtual void IterateForward();

    // Transformations.
    virtual void MoveBy(Integer dx, Integer dy);
    virtual void FlipHorizontal();
    virtual void FlipVertical();
    virtual void Scale(Double xPercent, Double yPercent);
    // Each point is shifted by a share of its distance from the centre, rounded to
    // whole pixels on its own (a half up), so the result is the same shape wherever
    // the polygon lies.
    virtual void Skew(Double xPercent, Double yPercent);

    // Offsetting, hit testing and merging.
    virtual void Carve(Integer d);
    virtual Boolean LinesIntersect();
    virtual void ShiftLine(Integer row, Integer d);
    virtual void GetIntersection();
    virtual Boolean IsWithin(Integer x, Integer y);
    virtual void IteratePoints(Integer steps);
    virtual void FlipRange(Integer start, Integer count);
    virtual Boolean MergeWith(Ref<Polygon> other);

protected:
    // The constructors, inside the hold their public twins open.
    explicit Polygon(const ConstructionHold&);
    Polygon(const ConstructionHold&, const Polygon& other);

    // Checked access to point i (1..n); anything else raises OutOfBoundsException.
    Integer& X(Integer i);
    Integer& Y(Integer i);
    bool SamePoint(Integer i, Integer j);
};
