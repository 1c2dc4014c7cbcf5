// The data point's life cycle: its two constructors, copying, emptying and release.
// Drawing, hit testing, moving and turning are in cNodeDrawing.cpp.
#include "chart/objects/cNode.h"

#include "platform/Messages.h"
#include "platform/Numeric.h"

#include <exception>

cNode::cNode(const String& text, Double x, Double y, Integer width, Integer height, const String& shape,
             Ref<goPolygon> polygon, Color colour, Ref<Picture> picture, Boolean transparent)
{
    watch_.Attach(&CurveLink);
    try {
        goInit();
        Text = text;
        XValue = x;
        YValue = y;
        ErrorBarCapWidth = -1;
        Shape = shape;
        goForeColor = colour;
        NodePict = picture;
        Width = width;
        Height = height;
        Highlight = false;
        Transparent = transparent;
        if (picture) {
            Width = picture->Width();
            Height = picture->Height();
            picture->SetTransparent(1);
        }
        thePolygon = std::move(polygon);
        if (thePolygon) {
            // The size asked for, not a picture's: a polygon overrides the picture's size.
            thePolygon->Resize(Double(width), Double(height));
            Height = SaturateInt(Int64(thePolygon->BottomEdge()) - thePolygon->TopEdge());
            Width = SaturateInt(Int64(thePolygon->RightEdge()) - thePolygon->LeftEdge());
        }
        ShowErrorBars = false;
        XErrorLowerLimit = 0.0;
        YErrorLowerLimit = 0.0;
        XErrorUpperLimit = 0.0;
        YErrorUpperLimit = 0.0;
        piePercentage = 0.0;
    } catch (const std::exception&) {
        MsgBox(QStringLiteral("Error. ObjectException in cNode constructor"));
    }
}

cNode::cNode(Double x, Double y)
{
    watch_.Attach(&CurveLink);
    try {
        goInit();
        Text = String();
        XValue = x;
        YValue = y;
        ErrorBarCapWidth = -1;
        Shape = QStringLiteral("Circle");
        goForeColor = RGB(0, 0, 0);
        NodePict.Reset();
        Width = 2;
        Height = 2;
        Highlight = false;
        Transparent = false;
        thePolygon.Reset();
        ShowErrorBars = false;
        XErrorLowerLimit = 0.0;
        YErrorLowerLimit = 0.0;
        XErrorUpperLimit = 0.0;
        YErrorUpperLimit = 0.0;
        piePercentage = 0.0;
    } catch (const std::exception&) {
        MsgBox(QStringLiteral("Error. ObjectException in cNode constructor"));
    }
}

Ref<cNode> cNode::Clone()
{
    try {
        // The copy gets a polygon of its own, copied before the constructor sizes it:
        // copying must never change this point's marker (the legend copies points on
        // every redraw).
        Ref<goPolygon> polygon;
        if (thePolygon) polygon = thePolygon->ClonePoly();
        // The constructor makes a picture transparent; the picture is shared, so its
        // mode is put back as this point had it.
        const Integer pictureMode = NodePict ? NodePict->Transparent() : 0;

        Ref<cNode> copy = New<cNode>(Text, XValue, YValue, Width, Height, Shape, polygon, goForeColor, NodePict,
                                     Transparent);
        if (NodePict) NodePict->SetTransparent(pictureMode);

        copy->IsDraggable = IsDraggable;
        copy->goForeColor = goForeColor;
        copy->HasBackgroundColor = HasBackgroundColor;
        copy->HasGradient = HasGradient;
        copy->DrawOutline = DrawOutline;
        copy->DrawOutlineColour = DrawOutlineColour;
        copy->OutLinePatternString = OutLinePatternString;
        copy->Visible = Visible;
        copy->DebugMode = DebugMode;
        copy->CanDragVertical = CanDragVertical;
        copy->CanDragHorizontal = CanDragHorizontal;
        copy->IsResizeable = IsResizeable;
        copy->ScaleBackGroundPicture = ScaleBackGroundPicture;
        copy->BackGroundPicture = BackGroundPicture;
        copy->VerticalAngle = VerticalAngle;
        copy->TextFont = TextFont;
        copy->TextSize = TextSize;
        copy->SteepnessFactor = SteepnessFactor;
        copy->Left = Left;
        copy->Top = Top;
        copy->Height = Height;
        copy->Width = Width;
        copy->PenSize = PenSize;
        copy->BaseOX = BaseOX;
        copy->Shape = Shape;
        copy->Transparent = Transparent;
        copy->DateX = DateX;
        copy->ErrorBarCapWidth = ErrorBarCapWidth;
        copy->Highlight = Highlight;
        copy->piePercentage = piePercentage;
        copy->ShowErrorBars = ShowErrorBars;
        copy->ZValue = ZValue;
        copy->XErrorLowerLimit = XErrorLowerLimit;
        copy->YErrorLowerLimit = YErrorLowerLimit;
        copy->XErrorUpperLimit = XErrorUpperLimit;
        copy->YErrorUpperLimit = YErrorUpperLimit;
        // The copied polygon and picture carry this point's turn.
        copy->markerAngle_ = markerAngle_;
        return copy;
    } catch (const std::exception&) {
        MsgBox(QStringLiteral("Error. ObjectException"));
        return nullptr;
    }
}

void cNode::Close()
{
    try {
        goInit();
        BackGroundPicture.Reset();
        Text = String();
        XValue = 0.0;
        YValue = 0.0;
        ErrorBarCapWidth = -1;
        Shape = String();
        NodePict.Reset();
        Width = 0;
        Height = 0;
        Highlight = false;
        Transparent = true;
        thePolygon.Reset();
        markerAngle_ = 0;
        ShowErrorBars = false;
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
    thePolygon.Reset();
    BaseOX.Reset();
    cGraphObject::Destructor();
}
