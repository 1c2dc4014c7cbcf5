// goPolygon: placing, copying, turning and sizing a marker polygon.
#include "goPolygon.h"

#include "platform/BackgroundTask.h"
#include "platform/Messages.h"
#include "platform/Numeric.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

namespace {

constexpr Double kPi = 3.141592653589793;

// Where a box `extent` long may start, as near `wanted` as the Integer range lets
// its far side be: a move that would push points past the range stops at its edge
// instead of flattening them against it, which would lose the shape for good
// (a point drawn far off the chart is moved out and back at every layout). The
// box's edges are Integers, so it is never longer than the range and always fits.
Int64 FittedStart(Int64 wanted, Int64 extent)
{
    return std::clamp(wanted, Int64(std::numeric_limits<Integer>::min()),
                      Int64(std::numeric_limits<Integer>::max()) - extent);
}

}  // namespace

goPolygon::goPolygon() : goPolygon(ConstructionHold()) {}

goPolygon::goPolygon(const ConstructionHold& held) : Polygon(held) {}

void goPolygon::MoveTo(Integer x, Integer y)
{
    const MessageBatch held;
    try {
        const Int64 top = TopEdge();
        const Int64 left = LeftEdge();
        const Int64 toLeft = FittedStart(x, Int64(RightEdge()) - left);
        const Int64 toTop = FittedStart(y, Int64(BottomEdge()) - top);
        const Integer n = NumberOfPoints();
        for (Integer i = 1; i <= n; ++i) {
            BackgroundTask();
            X(i) = SaturateInt(X(i) - left + toLeft);
            Y(i) = SaturateInt(Y(i) - top + toTop);
        }
    } catch (const std::exception&) {
        MsgBox("Error. ObjectException");
    }
}

Ref<goPolygon> goPolygon::ReturnDisplacedPolygon(Integer dx, Integer dy)
{
    const MessageBatch held;
    try {
        const Integer n = NumberOfPoints();
        auto moved = New<goPolygon>();
        moved->Points.Redim(2 * n);
        for (Integer i = 1; i <= n; ++i) {
            BackgroundTask();
            moved->Points(2 * i - 1) = AddSat(X(i), dx);
            moved->Points(2 * i) = AddSat(Y(i), dy);
        }
        return moved;
    } catch (const std::exception&) {
        MsgBox("Error. ObjectException");
        return nullptr;
    }
}

Ref<goPolygon> goPolygon::ClonePoly()
{
    const MessageBatch held;
    try {
        auto clone = New<goPolygon>();
        clone->Points = Points;
        // The copy keeps the slot for element 0 even if a holder emptied the list.
        if (clone->Points.UBound() < 0) clone->Points.Redim(0);
        return clone;
    } catch (const std::exception&) {
        MsgBox("Error. ObjectException");
        return nullptr;
    }
}

void goPolygon::TurnPoints(Double cx, Double cy, Double radians)
{
    const Integer n = NumberOfPoints();
    for (Integer i = 1; i <= n; ++i) {
        BackgroundTask();
        const Double dx = Double(X(i)) - cx;
        const Double dy = Double(Y(i)) - cy;
        const Double r = std::sqrt(std::pow(dx, 2) + std::pow(dy, 2));
        if (!(r > 0.0)) continue;  // the point lies on the centre
        // The cosine is kept within [-1, 1]: for large offsets dx / r may round past it.
        Double a = std::acos(std::clamp(dx / r, -1.0, 1.0));
        if (Double(Y(i)) < cy) a = -a;
        a = a + radians;
        X(i) = toInt(cx + r * std::cos(a));
        Y(i) = toInt(cy + r * std::sin(a));
    }
}

void goPolygon::RotateAroundCentre(Double degrees)
{
    const MessageBatch held;
    if (degrees == 0) return;
    try {
        // An angle that is no number (or infinite) names no turn.
        if (!IsFinite(degrees)) return;
        const Double cx = XCenter();
        const Double cy = YCenter();
        TurnPoints(cx, cy, degrees * kPi / 180);
        const Int64 newX = XCenter();
        const Int64 newY = YCenter();
        MoveBy(SaturateInt(Int64(cx) - newX), SaturateInt(Int64(cy) - newY));
    } catch (const std::exception&) {
        MsgBox("Error: Exception");
    }
}

void goPolygon::RotateAround(Integer cx, Integer cy, Double degrees)
{
    const MessageBatch held;
    const Double radians = degrees * kPi / 180;
    if (!IsFinite(radians)) return;
    TurnPoints(Double(cx), Double(cy), radians);
}

void goPolygon::Resize(Double width, Double height)
{
    const MessageBatch held;
    const Int64 bw = Int64(RightEdge()) - LeftEdge();
    const Int64 bh = Int64(BottomEdge()) - TopEdge();
    // A box without width (or height) has every point on its centre line, which no
    // percentage moves; 100 stands for it instead of a division by zero.
    const Integer px = bw == 0 ? 100 : toInt(width / Double(bw) * 100);
    const Integer py = bh == 0 ? 100 : toInt(height / Double(bh) * 100);
    Scale(px, py);
}

void goPolygon::ScaleByFactor(Double factor)
{
    const MessageBatch held;
    const Integer n = NumberOfPoints();
    if (n < 2) return;
    const Int64 cx = XCenter();
    const Int64 cy = YCenter();
    for (Integer i = 1; i <= n; ++i) {
        BackgroundTask();
        X(i) = SaturateInt(cx + toInt(factor * Double(X(i) - cx)));
        Y(i) = SaturateInt(cy + toInt(factor * Double(Y(i) - cy)));
    }
}
