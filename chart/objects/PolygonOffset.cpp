// Polygon: the offset outline (Carve) and its segment helpers working in Line,
// the even-odd hit test, cyclic reordering and the merge along a shared edge.
#include "Polygon.h"
#include "WidePoints.h"

#include "platform/BackgroundTask.h"
#include "platform/Exceptions.h"
#include "platform/Numeric.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace {

// The lines through segments 1 and 2 of a work array: the common denominator and
// the parameter of the crossing along each segment (u on segment 1, v on segment 2).
struct Crossing {
    Double d = 0.0;
    Double u = 0.0;
    Double v = 0.0;
};

Crossing CrossingOf(const std::array<std::array<Double, 5>, 3>& line)
{
    const Double x1 = line[1][1], y1 = line[1][2], x2 = line[1][3], y2 = line[1][4];
    const Double x3 = line[2][1], y3 = line[2][2], x4 = line[2][3], y4 = line[2][4];
    Crossing c;
    c.d = (x2 - x1) * (y4 - y3) - (y2 - y1) * (x4 - x3);
    if (c.d == 0.0) return c;  // parallel lines: no crossing
    c.u = ((y1 - y3) * (x4 - x3) - (x1 - x3) * (y4 - y3)) / c.d;
    c.v = ((y1 - y3) * (x2 - x1) - (x1 - x3) * (y2 - y1)) / c.d;
    return c;
}

}  // namespace

void Polygon::ShiftLine(Integer row, Integer d)
{
    const MessageBatch held;
    if (row < 0 || row > 2) throw OutOfBoundsException();
    auto& s = Line[std::size_t(row)];
    const Double dx = s[3] - s[1];
    const Double dy = s[4] - s[2];
    const Double length = std::sqrt(dx * dx + dy * dy);
    // A segment without length has no direction and so no side to move to.
    if (!(length > 0.0) || !IsFinite(length)) return;
    const Double a = std::acos(std::clamp(dx / length, -1.0, 1.0)) - 1.570796326795;
    Double ox = std::cos(a) * Double(d);
    const Double oy = std::sin(a) * Double(d);
    if (dy < 0) ox = ox * -1.0;
    s[1] += ox;
    s[3] += ox;
    s[2] += oy;
    s[4] += oy;
}

void Polygon::GetIntersection()
{
    const MessageBatch held;
    const Crossing c = CrossingOf(Line);
    if (c.d == 0.0) {
        // Parallel lines meet nowhere.
        Line[0][1] = std::numeric_limits<Double>::quiet_NaN();
        Line[0][2] = std::numeric_limits<Double>::quiet_NaN();
        return;
    }
    const Double x1 = Line[1][1], y1 = Line[1][2], x2 = Line[1][3], y2 = Line[1][4];
    Line[0][1] = x1 + (c.u * x2 - c.u * x1);
    Line[0][2] = y1 + (c.u * y2 - c.u * y1);
}

Boolean Polygon::LinesIntersect()
{
    const MessageBatch held;
    const Crossing c = CrossingOf(Line);
    if (c.d == 0.0) return false;
    return c.u > 0.0 && c.u < 1.0 && c.v > 0.0 && c.v < 1.0;
}

void Polygon::Carve(Integer d)
{
    const MessageBatch held;
    const Integer n = NumberOfPoints();
    // The corners as worked out, stored all at once at the end (StorePoints).
    std::vector<WidePoint> corners;
    corners.reserve(std::size_t(2 * Int64(n) + 1));
    bool anyCorner = false;
    for (Integer i = 1; i <= n; ++i) {
        BackgroundTask();
        // Repeated points make edges of no length, which have no side to move to:
        // each corner is made from the neighbouring points that differ from it.
        const Integer j = NextPointAfter(i);
        if (SamePoint(i, j)) continue;
        Integer k = NextPointAfter(j);
        for (Integer step = 0; step < n && SamePoint(j, k); ++step) k = NextPointAfter(k);

        Line[1] = {Line[1][0], Double(X(i)), Double(Y(i)), Double(X(j)), Double(Y(j))};
        Line[2] = {Line[2][0], Double(X(j)), Double(Y(j)), Double(X(k)), Double(Y(k))};
        ShiftLine(1, d);
        ShiftLine(2, d);
        GetIntersection();
        if (LinesIntersect()) {
            corners.push_back({toInt64(Line[0][1]), toInt64(Line[0][2])});
        } else {
            corners.push_back({toInt64(Line[1][3]), toInt64(Line[1][4])});
            corners.push_back({toInt64(Line[2][1]), toInt64(Line[2][2])});
        }
        anyCorner = true;
    }
    // Points that all coincide have no edge to offset; they stay as they are.
    if (n > 0 && !anyCorner) return;
    corners.push_back({toInt64(Line[2][3]), toInt64(Line[2][4])});
    const Integer count = Integer(corners.size());
    Array<Integer> carved = Array<Integer>::WithUBound(2 * count);
    StorePoints(carved, count, [&](Integer i) { return corners[std::size_t(i - 1)]; });
    Points = std::move(carved);
}

Boolean Polygon::IsWithin(Integer x, Integer y)
{
    const MessageBatch held;
    const Integer n = NumberOfPoints();
    if (n < 2) return false;
    bool inside = false;
    for (Integer i = 1; i <= n; ++i) {
        BackgroundTask();
        const Integer j = NextPointAfter(i);
        const Integer yi = Y(i);
        const Integer yj = Y(j);
        if ((yi <= y && y < yj) || (yj <= y && y < yi)) {
            const Integer xi = X(i);
            const Double c = (Double(Int64(X(j)) - xi) * Double(Int64(y) - yi)) / Double(Int64(yj) - yi) + Double(xi);
            if (Double(x) < c) inside = !inside;
        }
    }
    return inside;
}

void Polygon::IteratePoints(Integer steps)
{
    const MessageBatch held;
    const Integer n = NumberOfPoints();
    if (n < 2) return;
    Array<Integer> moved = Array<Integer>::WithUBound(2 * n);
    for (Integer i = 1; i <= n; ++i) {
        BackgroundTask();
        const Integer p = StepPointsAway(i, steps);
        moved(2 * p - 1) = X(i);
        moved(2 * p) = Y(i);
    }
    for (Integer e = 1; e <= 2 * n; ++e) Points(e) = moved(e);
}

void Polygon::FlipRange(Integer start, Integer count)
{
    const MessageBatch held;
    if (count < 2) return;
    const Integer n = NumberOfPoints();
    if (start < 1 || start > n) throw OutOfBoundsException();
    // Reversing count + 1 points takes count / 2 + 1 exchanges with the fraction
    // dropped (the last one, for an even count, exchanges the middle point with
    // itself); one more would swap the middle pair back.
    Int64 exchanges = Int64(count) / 2 + 1;
    // All exchanges mirror about the same axis, so any n in a row exchange every
    // pair twice and leave the points as they were: only the remainder counts.
    exchanges %= n;
    Integer a = start;
    Integer b = StepPointsAway(start, count);
    for (Int64 k = 0; k < exchanges; ++k) {
        BackgroundTask();
        std::swap(X(a), X(b));
        std::swap(Y(a), Y(b));
        a = NextPointAfter(a);
        b = PointBefore(b);
    }
}

Boolean Polygon::MergeWith(Ref<Polygon> other)
{
    const MessageBatch held;
    Polygon& o = *other;
    const Integer n = NumberOfPoints();
    const Integer m = o.NumberOfPoints();
    if (n < 3 || m < 3) return false;

    // The first edge of this outline that the other runs the opposite way.
    Integer a = 0;
    Integer b = 0;
    for (Integer i = 1; i <= n && a == 0; ++i) {
        for (Integer j = 1; j <= m; ++j) {
            BackgroundTask();
            if (X(i) != o.X(j) || Y(i) != o.Y(j)) continue;
            const Integer next = NextPointAfter(i);
            const Integer before = o.PointBefore(j);
            if (X(next) == o.X(before) && Y(next) == o.Y(before)) {
                a = next;
                b = before;
                break;
            }
        }
    }
    if (a == 0) return false;

    // Read the other outline before inserting, so that merging a polygon with
    // itself reads it as it was.
    std::vector<std::pair<Integer, Integer>> run;
    run.reserve(std::size_t(m));
    for (Integer t = 1; t <= m; ++t) {
        BackgroundTask();
        run.emplace_back(o.X(b), o.Y(b));
        b = o.PointBefore(b);
    }
    for (const auto& [x, y] : run) {
        BackgroundTask();
        InsertPoint(a, x, y);
    }

    // The two junctions of the shared edge leave repeated neighbours. A single
    // remaining point is its own neighbour and stays.
    Integer i = 1;
    Integer c = NumberOfPoints();
    while (i <= c && c > 1) {
        BackgroundTask();
        const Integer k = NextPointAfter(i);
        if (SamePoint(i, k)) {
            RemovePoint(k);
            c = NumberOfPoints();
        } else {
            ++i;
        }
    }

    // Further shared edges leave spikes: the outline runs out to p and straight
    // back. Both points go wherever they stand in the list (a spike may span its
    // end), and i keeps naming the same point.
    i = 1;
    c = NumberOfPoints();
    while (c > 0 && NumberOfPoints() >= 3) {
        BackgroundTask();
        const Integer p = PointBefore(i);
        const Integer q = PointBefore(p);
        if (SamePoint(i, q)) {
            RemovePoint(std::max(p, q));
            RemovePoint(std::min(p, q));
            i -= Integer(p < i) + Integer(q < i);
        } else {
            i = NextPointAfter(i);
            --c;
        }
    }
    return true;
}
