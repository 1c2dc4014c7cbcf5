// The data point's life cycle: its two constructors, copying, emptying and release.
// Drawing, hit testing, moving and turning are in cNodeDrawing.cpp.
#include "chart/objects/cNode.h"

#include "chart/objects/OwnClass.h"
#include "platform/Messages.h"
#include "platform/Numeric.h"

#include <exception>
#include <utility>

namespace {

// The marker look of a point made by position only; all such points share it.
const SharedLook<NodeLook>& CircleLook()
{
    static const SharedLook<NodeLook> circle = [] {
        NodeLook look;
        look.Shape = QStringLiteral("Circle");
        look.ErrorBarCapWidth = -1;
        return SharedLook<NodeLook>::Of(look);
    }();
    return circle;
}

// The look Close leaves with pen size `pen`; the common one is shared.
SharedLook<NodeLook> ClosedLook(Integer pen)
{
    static const SharedLook<NodeLook> closed = [] {
        NodeLook look;
        look.ErrorBarCapWidth = -1;
        look.Transparent = true;
        return SharedLook<NodeLook>::Of(look);
    }();
    if (pen == closed.Get().PenSize) return closed;
    NodeLook look = closed.Get();
    look.PenSize = pen;
    return SharedLook<NodeLook>::Of(look);
}

}  // namespace

cNode::cNode(const String& text, Double x, Double y, Integer width, Integer height, const String& shape,
             Ref<goPolygon> polygon, Color colour, Ref<Picture> picture, Boolean transparent)
    : cNode(ConstructionHold(), text, x, y, width, height, shape, std::move(polygon), colour, std::move(picture),
            transparent)
{
}

cNode::cNode(const ConstructionHold& held, const String& text, Double x, Double y, Integer width, Integer height,
             const String& shape, Ref<goPolygon> polygon, Color colour, Ref<Picture> picture, Boolean transparent)
    : cGraphObject(held)
{
    try {
        goInit();
        Text = text;
        XValue = x;
        YValue = y;
        // The marker settings in one look of this point's own.
        NodeLook look;
        look.ErrorBarCapWidth = -1;
        look.Shape = shape;
        look.NodePict = picture;
        look.Transparent = transparent;
        look.thePolygon = polygon;
        markerLook_ = SharedLook<NodeLook>::Of(look);
        goForeColor = colour;
        Width = width;
        Height = height;
        Highlight = false;
        if (picture) {
            Width = picture->Width();
            Height = picture->Height();
            picture->SetTransparent(1);
        }
        if (thePolygon) {
            // The size asked for, not a picture's: a polygon overrides the picture's size.
            thePolygon->Resize(Double(width), Double(height));
            Height = SaturateInt(Int64(thePolygon->BottomEdge()) - thePolygon->TopEdge());
            Width = SaturateInt(Int64(thePolygon->RightEdge()) - thePolygon->LeftEdge());
        }
        piePercentage = 0.0;
    } catch (const std::exception&) {
        MsgBox(QStringLiteral("Error. ObjectException in cNode constructor"));
    }
}

cNode::cNode(Double x, Double y) : cNode(ConstructionHold(), x, y) {}

cNode::cNode(const ConstructionHold& held, Double x, Double y) : cGraphObject(held)
{
    try {
        goInit();
        Text = String();
        XValue = x;
        YValue = y;
        markerLook_ = CircleLook();
        goForeColor = RGB(0, 0, 0);
        Width = 2;
        Height = 2;
        Highlight = false;
        piePercentage = 0.0;
    } catch (const std::exception&) {
        MsgBox(QStringLiteral("Error. ObjectException in cNode constructor"));
    }
}

cNode::cNode(CloneOf, const cNode& from, Ref<goPolygon> polygon)
    : cNode(ConstructionHold(), CloneOf{}, from, std::move(polygon))
{
}

cNode::cNode(const ConstructionHold& held, CloneOf, const cNode& from, Ref<goPolygon> polygon) : cGraphObject(held)
{
    goInit();
    Text = from.Text;
    XValue = from.XValue;
    YValue = from.YValue;
    // The display settings are copied, all but the shadow's, which keep goInit's:
    // a point that copies a copy shares the look with it.
    const GraphObjectLook& theirs = from.objectLook_.Get();
    if (theirs.ShadowsAtInit()) {
        objectLook_ = from.objectLook_;
    } else {
        GraphObjectLook mine = theirs;
        const GraphObjectLook init = GraphObjectLook::AtInit();
        mine.ShadowColor = init.ShadowColor;
        mine.ShadowPicture = init.ShadowPicture;
        mine.ShadowDistance = init.ShadowDistance;
        mine.ShadowOpacity = init.ShadowOpacity;
        mine.ShadowAngle = init.ShadowAngle;
        mine.ShadowSoftness = init.ShadowSoftness;
        objectLook_ = SharedLook<GraphObjectLook>::Of(mine);
    }
    // The marker look is shared, with the polygon (the turn it carries included)
    // of the copy's own when there is one.
    markerLook_ = from.markerLook_;
    if (polygon) {
        polygon->Resize(Double(from.Width), Double(from.Height));
        markerLook_.Own().thePolygon = std::move(polygon);
    }
    goForeColor = from.goForeColor;
    HasBackgroundColor = from.HasBackgroundColor;
    DrawOutline = from.DrawOutline;
    Visible = from.Visible;
    DebugMode = from.DebugMode;
    BackGroundPicture = from.BackGroundPicture;
    Left = from.Left;
    Top = from.Top;
    Height = from.Height;
    Width = from.Width;
    DateX = from.DateX;
    Highlight = from.Highlight;
    piePercentage = from.piePercentage;
    ZValue = from.ZValue;
    XErrorLowerLimit = from.XErrorLowerLimit;
    YErrorLowerLimit = from.YErrorLowerLimit;
    XErrorUpperLimit = from.XErrorUpperLimit;
    YErrorUpperLimit = from.YErrorUpperLimit;
}

Ref<cNode> cNode::Clone()
{
    const MessageBatch held;
    try {
        // The copy gets a polygon of its own: copying must never change this
        // point's marker (the legend copies points on every redraw).
        Ref<goPolygon> polygon;
        if (thePolygon) polygon = thePolygon->ClonePoly();
        return Ref<cNode>(std::make_shared<cNode>(CloneOf{}, *this, std::move(polygon)));
    } catch (const std::exception&) {
        MsgBox(QStringLiteral("Error. ObjectException"));
        return nullptr;
    }
}

bool cNode::IsPlain() const noexcept
{
    const OutsideWork work;
    return OfOwnClass<cNode>(*this);
}

void cNode::Close()
{
    const MessageBatch held;
    try {
        goInit();
        BackGroundPicture.Reset();
        Text = String();
        XValue = 0.0;
        YValue = 0.0;
        // The marker settings at once (shared by the closed points), each
        // changed watched setting reported as its own write would be.
        const NodeLook& before = markerLook_.Get();
        const int changed = int(!(before.Shape == String())) + int(before.NodePict.Raw() != nullptr) +
                            int(before.Transparent != true) + int(before.thePolygon.Raw() != nullptr) +
                            int(before.ShowErrorBars != false);
        SharedLook<NodeLook> closed = ClosedLook(before.PenSize);
        if (!(closed.Get() == before)) markerLook_ = std::move(closed);
        for (int i = 0; i < changed; ++i) NodeFields::FieldWritten(*this, FieldEffect::Drawing);
        Width = 0;
        Height = 0;
        Highlight = false;
        XErrorLowerLimit = 0.0;
        YErrorLowerLimit = 0.0;
        XErrorUpperLimit = 0.0;
        YErrorUpperLimit = 0.0;
        piePercentage = 0.0;
    } catch (const std::exception&) {
        MsgBox(QStringLiteral("Error. ObjectException in cNode destructor"));
    }
}

void cNode::Destructor()
{
    const OutsideWork work;
    thePolygon.Reset();
    BaseOX.Reset();
    cGraphObject::Destructor();
}
