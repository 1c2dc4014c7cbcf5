// Settings given to every data point of a curve at once: size, colour, marker
// shape, error-bar display, text size and font, pen size, shadow and highlight. The template
// point in element 0 keeps its own settings.
//
// Each setting writes through the points (WritePoints): the collection is read,
// not handed out for writing, so no reference to an element is taken and none
// becomes loose; each point reports the fields written to the curve, as a
// host's write of them does.
#include "chart/curves/cCurve.h"
#include "chart/curves/InterfaceCall.h"

#include "chart/control/cOrvex.h"
#include "chart/objects/RotateModules.h"

#include "platform/BackgroundTask.h"
#include "platform/Messages.h"
#include "platform/Numeric.h"

#include <algorithm>
#include <exception>

namespace {

void ShowFailure()
{
    MsgBox(QStringLiteral("Error. Exception"));
}

}  // namespace

template <class Write>
void cCurve::WritePoints(Write write)
{
    // The points as they are (what was written through references kept since,
    // points that left among it, is taken first). Const access: the points
    // not made yet are made, and nothing is handed out for writing.
    watch_.See();
    const Array<Ref<cNode>>& nodes = Node;
    const Integer n = NodeCount();
    points_.Visit(n);
    for (Integer i = 1; i <= std::min(n, nodes.UBound()); ++i) {
        write(nodes(i));
    }
}

void cCurve::ChangeSizeAllNodes(Integer width, Integer height)
{
    const InterfaceCall call(Turns());
    try {
        // Resized polygons and pictures are centred again by the next mapping.
        NodePositionsChanged();
        WritePoints([&](const Ref<cNode>& point) {
            cNode& node = *point;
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
                if (!IsFinite(factor)) return;
                const Ref<Picture> scaled = ScalePicture(node.NodePict, factor);
                if (!scaled) return;  // no picture can be made at that size
                node.NodePict = scaled;
                node.Height = scaled->Height();
                node.Width = scaled->Width();
            } else {
                node.resized(width, height);
            }
        });
    } catch (const std::exception&) {
        ShowFailure();
    }
}

void cCurve::ChangeColourAllNodes(Color colour)
{
    const InterfaceCall call(Turns());
    try {
        WritePoints([&](const Ref<cNode>& node) { node->goForeColor = colour; });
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
            WritePoints([&](const Ref<cNode>& point) {
                cNode& node = *point;
                node.thePolygon = nullptr;
                node.Shape = shape;
            });
            return;
        }
        WritePoints([&](const Ref<cNode>& point) {
            cNode& node = *point;
            node.NodePict = nullptr;
            // A copy for each point; the polygon given is never stored.
            node.thePolygon = polygon->ClonePoly();
            if (node.thePolygon) node.Move(node.Left, node.Top);
        });
    } catch (const std::exception&) {
        ShowFailure();
    }
}

void cCurve::ShowErrors()
{
    const InterfaceCall call(Turns());
    try {
        WritePoints([&](const Ref<cNode>& node) {
            node->ShowErrorBars = NodesShowErrorBars;
            BackgroundTask();
        });
    } catch (const std::exception&) {
        ShowFailure();
    }
}

void cCurve::ChangeTextSizeAllNodes(Integer size)
{
    const InterfaceCall call(Turns());
    try {
        WritePoints([&](const Ref<cNode>& node) { node->TextSize = size; });
    } catch (const std::exception&) {
        ShowFailure();
    }
}

void cCurve::ChangeTextFontAllNodes(const String& font)
{
    const InterfaceCall call(Turns());
    try {
        WritePoints([&](const Ref<cNode>& node) { node->TextFont = font; });
    } catch (const std::exception&) {
        ShowFailure();
    }
}

void cCurve::ChangeAllNodePenSize(Integer size)
{
    const InterfaceCall call(Turns());
    try {
        // (Nil elements are stepped over.)
        WritePoints([&](const Ref<cNode>& node) {
            if (node) node->PenSize = size;
        });
    } catch (const std::exception&) {
        ShowFailure();
    }
}

void cCurve::ChangeHasShadowAllNodes(Boolean flag)
{
    const InterfaceCall call(Turns());
    try {
        WritePoints([&](const Ref<cNode>& node) {
            if (node) node->HasShadow = flag;
        });
    } catch (const std::exception&) {
        ShowFailure();
    }
}

void cCurve::ClearHighLight()
{
    const InterfaceCall call(Turns());
    try {
        WritePoints([](const Ref<cNode>& node) {
            node->Highlight = false;
            BackgroundTask();
        });
    } catch (const std::exception&) {
        MsgBox(QStringLiteral("Error. Exception"));
    }
}
