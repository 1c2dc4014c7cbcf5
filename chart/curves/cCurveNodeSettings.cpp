// Settings given to every data point of a curve at once: size, colour, marker
// shape, error-bar display, text size and font, pen size and shadow. The template
// point in element 0 keeps its own settings.
#include "chart/curves/cCurve.h"
#include "chart/curves/InterfaceCall.h"

#include "chart/control/cOrvex.h"
#include "chart/objects/RotateModules.h"

#include "platform/BackgroundTask.h"
#include "platform/Messages.h"
#include "platform/Numeric.h"

#include <exception>

namespace {

void ShowFailure()
{
    MsgBox(QStringLiteral("Error. Exception"));
}

}  // namespace

void cCurve::ChangeSizeAllNodes(Integer width, Integer height)
{
    const InterfaceCall call(Turns());
    try {
        // Resized polygons and pictures are centred again by the next mapping.
        NodePositionsChanged();
        for (Integer i = 1; i <= Node.UBound(); ++i) {
            cNode& node = *Node(i);
            if (node.thePolygon) {
                goPolygon& polygon = *node.thePolygon;
                polygon.Resize(Double(width), Double(height));
                node.Height = SubSat(polygon.BottomEdge(), polygon.TopEdge());
                node.Width = SubSat(polygon.RightEdge(), polygon.LeftEdge());
            } else if (CurveType == BaseOX->k2DColumn) {
                // On a column curve the height is the bar's length, set by the drawing.
                node.resized(width, node.Height);
            } else if (node.NodePict) {
                // The picture keeps its proportions: scaled by the width asked for.
                // A point without a width gives no usable factor and is left alone.
                const Double factor = Double(width) / Double(node.Width);
                if (!IsFinite(factor)) continue;
                const Ref<Picture> scaled = ScalePicture(node.NodePict, factor);
                if (!scaled) continue;  // no picture can be made at that size
                node.NodePict = scaled;
                node.Height = scaled->Height();
                node.Width = scaled->Width();
            } else {
                node.resized(width, height);
            }
        }
    } catch (const std::exception&) {
        ShowFailure();
    }
}

void cCurve::ChangeColourAllNodes(Color colour)
{
    const InterfaceCall call(Turns());
    try {
        for (Integer i = 1; i <= Node.UBound(); ++i) Node(i)->goForeColor = colour;
    } catch (const std::exception&) {
        ShowFailure();
    }
}

void cCurve::ChangeShapeAllNodes(const String& shape, const Ref<goPolygon>& polygon)
{
    const InterfaceCall call(Turns());
    try {
        if (shape.isEmpty() && !polygon) return;
        NodePositionsChanged();
        if (!polygon) {
            for (Integer i = 1; i <= Node.UBound(); ++i) {
                cNode& node = *Node(i);
                node.thePolygon = nullptr;
                node.Shape = shape;
            }
            return;
        }
        for (Integer i = 1; i <= Node.UBound(); ++i) {
            cNode& node = *Node(i);
            node.NodePict = nullptr;
            // A copy for each point; the polygon given is never stored.
            node.thePolygon = polygon->ClonePoly();
            if (node.thePolygon) node.Move(node.Left, node.Top);
        }
    } catch (const std::exception&) {
        ShowFailure();
    }
}

void cCurve::ShowErrors()
{
    const InterfaceCall call(Turns());
    try {
        for (Integer i = 1; i <= Node.UBound(); ++i) {
            Node(i)->ShowErrorBars = NodesShowErrorBars;
            BackgroundTask();
        }
    } catch (const std::exception&) {
        ShowFailure();
    }
}

void cCurve::ChangeTextSizeAllNodes(Integer size)
{
    const InterfaceCall call(Turns());
    try {
        for (Integer i = 1; i <= Node.UBound(); ++i) Node(i)->TextSize = size;
    } catch (const std::exception&) {
        ShowFailure();
    }
}

void cCurve::ChangeTextFontAllNodes(const String& font)
{
    const InterfaceCall call(Turns());
    try {
        for (Integer i = 1; i <= Node.UBound(); ++i) Node(i)->TextFont = font;
    } catch (const std::exception&) {
        ShowFailure();
    }
}

void cCurve::ChangeAllNodePenSize(Integer size)
{
    const InterfaceCall call(Turns());
    try {
        for (Integer i = 1; i <= Node.UBound(); ++i)
            if (const Ref<cNode>& node = Node(i)) node->PenSize = size;
    } catch (const std::exception&) {
        ShowFailure();
    }
}

void cCurve::ChangeHasShadowAllNodes(Boolean flag)
{
    const InterfaceCall call(Turns());
    try {
        for (Integer i = 1; i <= Node.UBound(); ++i)
            if (const Ref<cNode>& node = Node(i)) node->HasShadow = flag;
    } catch (const std::exception&) {
        ShowFailure();
    }
}
