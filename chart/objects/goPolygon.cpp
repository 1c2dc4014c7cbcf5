// goPolygon: placing, copying, turning and sizing a marker polygon.
#include "goPolygon.h"
#include "WidePoints.h"

#include "platform/Messages.h"
#include "platform/Numeric.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace {

constexpr Double kPi = 3.141592653589793;

}  // namespace

goPolygon::goPolygon() : goPolygon(ConstructionHold()) {}

goPolygon::goPolygon(const ConstructionHold& held) : Polygon(held) {}

void goPolygon::MoveTo(Integer x, Integer y)
{
    const MessageBatch held;
    try {
        // A box that would reach past the Integer range stops where its far side
        // meets the edge (StorePoints): a point drawn far off the chart has its
        // marker moved out and back at every layout, and it keeps its shape. A
        // box's edges are Integers, so it always fits somewhere.
        const Int64 top = TopEdge();
        const Int64 left = LeftEdge();
        StorePoints(Points, NumberOfPoints(),
                    [&](Integer i) { return WidePoint{X(i) - left + x, Y(i) - top + y}; });
    } catch (const std::exception&) {
        MsgBox("Error. ObjectException");
    }
}

Ref<goPolygon> goPolygon::ReturnDisplacedPolygon(Integer dx, Integer dy)
{
    const MessageBatch held;
    try {
        const Integer n = NumberOfPoints();
        MemberAnswer<Ref<goPolygon>> answer;
        Ref<goPolygon>& moved = answer.value;
        moved = New<goPolygon>();
        moved->Points.Redim(2 * n);
        // Moved as MoveBy moves: the copy stops where it still fits the range.
        StorePoints(moved->Points, n, [&](Integer i) { return WidePoint{Int64(X(i)) + dx, Int64(Y(i)) + dy}; });
        return answer.Give();
    } catch (const std::exception&) {
        MsgBox("Error. ObjectException");
        return nullptr;
    }
}

Ref<goPolygon> goPolygon::ClonePoly()
{
    const MessageBatch held;
    try {
        MemberAnswer<Ref<goPolygon>> answer;
        Ref<goPolygon>& clone = answer.value;
        clone = New<goPolygon>();
        clone->Points = Points;
        // The copy keeps the slot for element 0 even if a holder emptied the list.
        if (clone->Points.UBound() < 0) clone->Points.Redim(0);
        return answer.Give();
    } catch (const std::exception&) {
        MsgBox("Error. ObjectException");
        return nullptr;
    }
}

void goPolygon::TurnPoints(Integer cx, Integer cy, Double radians)
{
    // Worked out on offsets from the centre and rounded there (WholeOffset), not
    // where the points lie: a turn far off gives the shape it gives in view.
    StorePoints(Points, NumberOfPoints(), [&](Integer i) {
        const Double dx = Double(Int64(X(i)) - cx);
        const Double dy = Double(Int64(Y(i)) - cy);
        const Double r = std::sqrt(std::pow(dx, 2) + std::pow(dy, 2));
        if (!(r > 0.0)) return WidePoint{X(i), Y(i)};  // the point lies on the centre
        // The cosine is kept within [-1, 1]: for large offsets dx / r may round past it.
        Double a = std::acos(std::clamp(dx / r, -1.0, 1.0));
        if (dy < 0.0) a = -a;
        a = a + radians;
        return WidePoint{cx + WholeOffset(r * std::cos(a)), cy + WholeOffset(r * std::sin(a))};
    });
}

void goPolygon::RotateAroundCentre(Double degrees)
{
    const MessageBatch held;
    if (degrees == 0) return;
    try {
        // An angle that is no number (or infinite) names no turn.
        if (!IsFinite(degrees)) return;
        const Integer cx = XCenter();
        const Integer cy = YCenter();
        TurnPoints(cx, cy, degrees * kPi / 180);
        const Int64 newX = XCenter();
        const Int64 newY = YCenter();
        MoveBy(SaturateInt(cx - newX), SaturateInt(cy - newY));
    } catch (const std::exception&) {
        MsgBox("Error: Exception");
    }
}

void goPolygon::RotateAround(Integer cx, Integer cy, Double degrees)
{
    const MessageBatch held;
    const Double radians = degrees * kPi / 180;
    if (!IsFinite(radians)) return;
    TurnPoints(cx, cy, radians);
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
    StorePoints(Points, n, [&](Integer i) {
        return WidePoint{cx + toInt64(factor * Double(X(i) - cx)), cy + toInt64(factor * Double(Y(i) - cy))};
    });
}
