// The data point's marker: drawing, hit testing, moving and turning.
#include "chart/control/cOrvex.h"
#include "chart/objects/RotateModules.h"
#include "chart/objects/cNode.h"

#include "platform/Graphics.h"
#include "platform/Messages.h"
#include "platform/Numeric.h"
#include "platform/Text.h"

#include <exception>

namespace {

// The marker's box: top-left corner half the size up and left of the centre.
struct MarkerBox {
    Integer x;
    Integer y;
};

MarkerBox BoxOf(const cNode& node)
{
    return {toInt(Double(node.Left) - Double(node.Width) / 2.0), toInt(Double(node.Top) - Double(node.Height) / 2.0)};
}

// Where Move puts the left (or top) edge of a marker polygon's box `extent` long
// for a point at `centre`: the box's middle, a half rounded down, one pixel left
// of (or above) the point, wherever the point lies.
Integer MarkerBoxStart(Int64 centre, Int64 extent)
{
    return SaturateInt(centre - 1 - extent / 2);
}

// A turn in degrees brought into 0…359.
Integer NormalisedTurn(Int64 degrees)
{
    const Int64 turn = degrees % 360;
    return Integer(turn < 0 ? turn + 360 : turn);
}

}  // namespace

void cNode::Event_Draw(Graphics& g)
{
    const MessageBatch held;
    try {
        g.SetForeColor(goForeColor);
        g.SetPenHeight(PenSize);
        g.SetPenWidth(PenSize);
        const MarkerBox box = BoxOf(*this);

        if (NodePict) {
            // The mode belongs to the picture, which other points may share: each
            // point sets it as it wants it right before drawing.
            NodePict->SetTransparent(Transparent ? 1 : 0);
            g.DrawPicture(NodePict, box.x, box.y);
        } else if (thePolygon) {
            // A polygon without points has nothing to draw.
            if (thePolygon->NumberOfPoints() >= 1) {
                if (Transparent)
                    g.DrawPolygon(thePolygon->Points);
                else
                    g.FillPolygon(thePolygon->Points);
            }
        } else if (SameText(Shape, QStringLiteral("circle"))) {
            if (Transparent)
                g.DrawOval(box.x, box.y, Width, Height);
            else
                g.FillOval(box.x, box.y, Width, Height);
        } else if (SameText(Shape, QStringLiteral("ring"))) {
            // A filled ring hides what lies inside its rim in the plot region's
            // colour; an outlined one is just the rim.
            if (!Transparent && BaseOX && BaseOX->GraphRegion) {
                g.SetForeColor(BaseOX->GraphRegion->goForeColor);
                const Integer inset = PenSize;
                const Integer ix = toInt(Double(Left) - Double(Width) / 2.0 + Double(inset));
                const Integer iy = toInt(Double(Top) - Double(Height) / 2.0 + Double(inset));
                // A pen of half the size or more leaves no inside: the surface draws
                // nothing for a size of 0 or less.
                g.FillOval(ix, iy, SaturateInt(Int64(Width) - 2 * Int64(inset)),
                           SaturateInt(Int64(Height) - 2 * Int64(inset)));
            }
            g.SetForeColor(goForeColor);
            g.DrawOval(box.x, box.y, Width, Height);
        } else if (SameText(Shape, QStringLiteral("square"))) {
            if (Transparent)
                g.DrawRect(box.x, box.y, Width, Height);
            else
                g.FillRect(box.x, box.y, Width, Height);
        }
        // Any other shape name draws no marker.

        if (Highlight) {
            g.SetForeColor(DrawOutlineColour);
            g.DrawOval(box.x, box.y, Width, Height);
        }
    } catch (const std::exception&) {
        // Points are drawn in loops inside the chart's paint; the message is queued
        // there and shown once after the paint.
        MsgBox(QStringLiteral("Error. ObjectException in cNode draw"));
    }
}

Boolean cNode::IsWithIn(Integer x, Integer y)
{
    const MessageBatch held;
    try {
        if (thePolygon) return thePolygon->IsWithin(x, y);
        if (SameText(Shape, QStringLiteral("bar"))) {
            // The column's box starts at (Left, Top); both edges count as inside.
            return Left <= x && Int64(x) <= Int64(Left) + Width && Top <= y && Int64(y) <= Int64(Top) + Height;
        }
        const Double halfWidth = Double(Width) / 2.0;
        const Double halfHeight = Double(Height) / 2.0;
        return Double(Left) - halfWidth <= x && x <= Double(Left) + halfWidth && Double(Top) - halfHeight <= y &&
               y <= Double(Top) + halfHeight;
    } catch (const std::exception&) {
        MsgBox(QStringLiteral("Error. ObjectException"));
        return false;
    }
}

void cNode::Move(Integer x, Integer y)
{
    const MessageBatch held;
    try {
        if (thePolygon) {
            const Int64 w = Int64(thePolygon->RightEdge()) - thePolygon->LeftEdge();
            const Int64 h = Int64(thePolygon->BottomEdge()) - thePolygon->TopEdge();
            // The polygon's box is centred one pixel up and left of the point's centre.
            thePolygon->MoveTo(MarkerBoxStart(x, w), MarkerBoxStart(y, h));
        }
        Left = x;
        Top = y;
    } catch (const std::exception&) {
        MsgBox(QStringLiteral("Error. ObjectException"));
    }
}

void cNode::Rotate(Integer degrees)
{
    const MessageBatch held;
    VerticalAngle = AddSat(VerticalAngle, degrees);
    RotateNode();
}

void cNode::Rotate()
{
    const MessageBatch held;
    VerticalAngle = AddSat(VerticalAngle, 90);
    RotateNode();
}

void cNode::RotateNode()
{
    const MessageBatch held;
    if (VerticalAngle > 359) VerticalAngle -= 360;

    // Only the part of the turn the marker does not carry yet is applied, so the
    // marker always stands at VerticalAngle however often it is turned.
    const Integer missing = NormalisedTurn(Int64(VerticalAngle) - MarkerAngle());
    if (thePolygon) {
        // The turned polygon stands where Move puts a box of its new size for the
        // point the old box was placed for. A layout moves only the points whose
        // places changed: so the marker stands on the same pixels whether or not
        // its point is moved again after the turn.
        goPolygon& polygon = *thePolygon;
        try {
            const Int64 left = polygon.LeftEdge();
            const Int64 top = polygon.TopEdge();
            const Int64 x = left + 1 + (Int64(polygon.RightEdge()) - left) / 2;
            const Int64 y = top + 1 + (Int64(polygon.BottomEdge()) - top) / 2;
            polygon.RotateAroundCentre(Double(missing));
            polygon.MoveTo(MarkerBoxStart(x, Int64(polygon.RightEdge()) - polygon.LeftEdge()),
                           MarkerBoxStart(y, Int64(polygon.BottomEdge()) - polygon.TopEdge()));
        } catch (const std::exception&) {
            // A polygon whose bounds fail: the turn's own message.
            MsgBox(QStringLiteral("Error: Exception"));
        }
        SetMarkerAngle(NormalisedTurn(VerticalAngle));
    } else if (NodePict) {
        // A picture turns by quarter turns only. Any other angle keeps the picture as
        // it is (never a blank one), and a turn that cannot be made changes nothing.
        if (missing % 90 != 0) return;
        if (missing != 0) {
            Ref<Picture> turned = ::RotatePicture(NodePict, missing);
            if (!turned || turned == NodePict) return;
            NodePict = std::move(turned);
        }
        SetMarkerAngle(NormalisedTurn(VerticalAngle));
    }
    // A point with neither polygon nor picture only changes its VerticalAngle.
}

void cNode::SetMarkerAngle(Integer angle)
{
    if (markerLook_.Get().markerAngle != angle) markerLook_.Own().markerAngle = angle;
}
