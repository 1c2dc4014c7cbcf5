// Point list, bounds, cyclic walking and the affine transformations of Polygon.
#include "Polygon.h"
#include "WidePoints.h"

#include "platform/BackgroundTask.h"
#include "platform/Exceptions.h"
#include "platform/Numeric.h"

#include <algorithm>
#include <utility>

namespace {

// a + f * (v - a), the difference taken without overflow and the product rounded
// to whole pixels: the one formula of every scaling about a centre.
Int64 ScaleAbout(Integer centre, Integer v, Double factor)
{
    const Double offset = factor * Double(Int64(v) - Int64(centre));
    return centre + toInt64(offset);
}

// One bound of the outline: `pick` (the larger or the smaller) folded over the
// coordinate `coord(i)` of points 1 to n; 0 when there are no points.
template <class Coord, class Pick>
Integer EdgeOf(Integer n, Coord coord, Pick pick)
{
    if (n < 1) return 0;
    Integer edge = coord(1);
    for (Integer i = 2; i <= n; ++i) {
        BackgroundTask();
        edge = pick(edge, coord(i));
    }
    return edge;
}

Integer Larger(Integer a, Integer b) { return std::max(a, b); }
Integer Smaller(Integer a, Integer b) { return std::min(a, b); }

}  // namespace

Polygon::Polygon() : Polygon(ConstructionHold()) {}

Polygon::Polygon(const Polygon& other) : Polygon(ConstructionHold(), other) {}

Polygon::Polygon(const ConstructionHold&) {}

Polygon::Polygon(const ConstructionHold&, const Polygon& other) : Points(other.Points), Line(other.Line) {}

Polygon& Polygon::operator=(const Polygon& other)
{
    const MessageBatch held;
    Points = other.Points;
    Line = other.Line;
    return *this;
}

Integer& Polygon::X(Integer i)
{
    if (i < 1 || 2 * Int64(i) > Points.UBound()) throw OutOfBoundsException();
    return Points.At(2 * i - 1);
}

Integer& Polygon::Y(Integer i)
{
    if (i < 1 || 2 * Int64(i) > Points.UBound()) throw OutOfBoundsException();
    return Points.At(2 * i);
}

bool Polygon::SamePoint(Integer i, Integer j)
{
    return X(i) == X(j) && Y(i) == Y(j);
}

Integer Polygon::NumberOfPoints()
{
    const MessageBatch held;
    // An emptied list (upper bound -1) has no points, like a new one.
    return std::max<Integer>(0, DivInt(Points.UBound(), 2));
}

Integer Polygon::RightEdge()
{
    const MessageBatch held;
    return EdgeOf(NumberOfPoints(), [this](Integer i) { return X(i); }, Larger);
}

Integer Polygon::LeftEdge()
{
    const MessageBatch held;
    return EdgeOf(NumberOfPoints(), [this](Integer i) { return X(i); }, Smaller);
}

Integer Polygon::BottomEdge()
{
    const MessageBatch held;
    return EdgeOf(NumberOfPoints(), [this](Integer i) { return Y(i); }, Larger);
}

Integer Polygon::TopEdge()
{
    const MessageBatch held;
    return EdgeOf(NumberOfPoints(), [this](Integer i) { return Y(i); }, Smaller);
}

// A middle on a half pixel is rounded up, towards the larger coordinate, wherever
// the box lies (the shift floors): an operation about the centre then gives the
// same shape at any place, left of the origin as right of it.
Integer Polygon::XCenter()
{
    const MessageBatch held;
    const Int64 left = LeftEdge();
    const Int64 right = RightEdge();
    return Integer((left + right + 1) >> 1);
}

Integer Polygon::YCenter()
{
    const MessageBatch held;
    const Int64 top = TopEdge();
    const Int64 bottom = BottomEdge();
    return Integer((top + bottom + 1) >> 1);
}

Integer Polygon::NextPointAfter(Integer i)
{
    const MessageBatch held;
    const Integer n = NumberOfPoints();
    return Int64(i) + 1 > n ? 1 : i + 1;
}

Integer Polygon::PointBefore(Integer i)
{
    const MessageBatch held;
    const Integer n = NumberOfPoints();
    return Int64(i) - 1 < 1 ? n : i - 1;
}

Integer Polygon::StepPointsAway(Integer i, Integer steps)
{
    const MessageBatch held;
    const Integer n = NumberOfPoints();
    if (i < 1 || i > n) return 1;
    const Int64 s = Int64(i) + steps;
    Int64 m = s % n;  // remainder with the sign of s
    if (m < 1) m += n;
    return Integer(m);
}

Double Polygon::Ascent(Integer i)
{
    const MessageBatch held;
    const Integer j = NextPointAfter(i);
    const Int64 dy = Int64(Y(j)) - Y(i);
    if (X(j) == X(i)) return Double(dy * 100000);  // a vertical edge
    return Double(dy) / Double(Int64(X(j)) - X(i));
}

Double Polygon::HypoAscent(Integer i)
{
    const MessageBatch held;
    if (NumberOfPoints() < 3) return 0.0;
    const Integer b = PointBefore(i);
    const Integer a = NextPointAfter(i);
    const Int64 dy = Int64(Y(a)) - Y(b);
    if (X(a) == X(b)) return Double(dy * 1000);  // a vertical line
    return Double(dy) / Double(Int64(X(a)) - X(b));
}

void Polygon::AddPoint(Integer x, Integer y)
{
    const MessageBatch held;
    // A holder may have written the list directly; appending always starts at a
    // point boundary so that x and y land at 2n + 1 and 2n + 2.
    const Integer aligned = 2 * NumberOfPoints();
    if (Points.UBound() != aligned) Points.Redim(aligned);
    Points.Append(x);
    Points.Append(y);
}

void Polygon::RemovePoint(Integer i)
{
    const MessageBatch held;
    // Indexes below 1 are ignored like 0: there is no such point.
    if (i < 1 || i > NumberOfPoints()) return;
    Points.Remove(2 * i - 1);
    Points.Remove(2 * i - 1);
}

void Polygon::InsertPoint(Integer i, Integer x, Integer y)
{
    const MessageBatch held;
    if (i < 1) return;
    if (i > NumberOfPoints()) {
        AddPoint(x, y);
        return;
    }
    Points.Insert(2 * i - 1, y);
    Points.Insert(2 * i - 1, x);
}

Ref<Polygon> Polygon::Copy()
{
    const MessageBatch held;
    MemberAnswer<Ref<Polygon>> answer;
    Ref<Polygon>& copy = answer.value;
    copy = New<Polygon>();
    const Integer u = std::max<Integer>(0, Points.UBound());
    copy->Points.Redim(u);
    for (Integer e = 1; e <= u; ++e) copy->Points(e) = Points(e);
    return answer.Give();
}

void Polygon::SwapPoints(Integer i, Integer j)
{
    const MessageBatch held;
    const Integer n = NumberOfPoints();
    if (n < 2 || i < 1 || i > n || j < 1 || j > n) return;
    std::swap(X(i), X(j));
    std::swap(Y(i), Y(j));
}

void Polygon::IterateBackward()
{
    const MessageBatch held;
    // Without points there is nothing to rotate.
    const Integer n = NumberOfPoints();
    if (n < 1) return;
    const Integer savedX = X(n);
    const Integer savedY = Y(n);
    for (Integer i = n; i >= 2; --i) {
        BackgroundTask();
        const Integer from = PointBefore(i);
        X(i) = X(from);
        Y(i) = Y(from);
    }
    X(1) = savedX;
    Y(1) = savedY;
}

void Polygon::IterateForward()
{
    const MessageBatch held;
    const Integer n = NumberOfPoints();
    if (n < 1) return;
    const Integer savedX = X(1);
    const Integer savedY = Y(1);
    for (Integer i = 1; i <= n - 1; ++i) {
        BackgroundTask();
        const Integer from = NextPointAfter(i);
        X(i) = X(from);
        Y(i) = Y(from);
    }
    X(n) = savedX;
    Y(n) = savedY;
}

void Polygon::MoveBy(Integer dx, Integer dy)
{
    const MessageBatch held;
    StorePoints(Points, NumberOfPoints(), [&](Integer i) { return WidePoint{Int64(X(i)) + dx, Int64(Y(i)) + dy}; });
}

void Polygon::FlipHorizontal()
{
    const MessageBatch held;
    const Integer n = NumberOfPoints();
    if (n <= 1) return;
    const Int64 c = XCenter();
    StorePoints(Points, n, [&](Integer i) { return WidePoint{2 * c - X(i), Y(i)}; });
}

void Polygon::FlipVertical()
{
    const MessageBatch held;
    const Integer n = NumberOfPoints();
    if (n <= 1) return;
    const Int64 c = YCenter();
    StorePoints(Points, n, [&](Integer i) { return WidePoint{X(i), 2 * c - Y(i)}; });
}

void Polygon::Scale(Double xPercent, Double yPercent)
{
    const MessageBatch held;
    const Integer n = NumberOfPoints();
    if (n <= 1) return;
    const Integer cx = XCenter();
    const Integer cy = YCenter();
    const Double fx = xPercent / 100.0;
    const Double fy = yPercent / 100.0;
    StorePoints(Points, n, [&](Integer i) { return WidePoint{ScaleAbout(cx, X(i), fx), ScaleAbout(cy, Y(i), fy)}; });
}

void Polygon::Skew(Double xPercent, Double yPercent)
{
    const MessageBatch held;
    const Integer n = NumberOfPoints();
    if (n <= 1) return;
    const Int64 cx = XCenter();
    const Int64 cy = YCenter();
    const Int64 right = RightEdge();
    const Int64 left = LeftEdge();
    const Int64 bottom = BottomEdge();
    const Int64 top = TopEdge();
    const Int64 w = right - left;
    const Int64 h = bottom - top;
    // A flat outline has nothing to shear along its zero extent: when h is 0 every
    // point lies on the centre row, so x stays; likewise y when w is 0.
    const Double kx = h == 0 ? 0.0 : ((xPercent * Double(w)) * 2.0) / Double(h * 100);
    const Double ky = w == 0 ? 0.0 : ((yPercent * Double(h)) * 2.0) / Double(w * 100);
    StorePoints(Points, n, [&](Integer i) {
        const Int64 x = X(i);
        const Int64 y = Y(i);
        return WidePoint{x + WholeOffset(Double(cy - y) * kx), y + WholeOffset(Double(cx - x) * ky)};
    });
}
