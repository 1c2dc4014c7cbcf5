// The chart's pointer handling: press and drag (dragging the title, the legend
// and axis titles, stretching the zoom marquee), release (double clicks, zoom and
// zoom undo, the end of the gesture), and tracking with no button down (the node
// tip and the magnifying glass).
#include "chart/control/cOrvex.h"

#include "chart/curves/InterfaceCall.h"

#include "chart/control/NodeTip.h"
#include "chart/control/cMarchingAntsMarquee.h"
#include "chart/control/cUndoSizeChange.h"
#include "chart/curves/cCurve.h"
#include "chart/objects/cGraphObject.h"
#include "chart/objects/cNode.h"
#include "chart/text/cAxis.h"
#include "chart/text/cLegend.h"
#include "chart/text/cText.h"

#include "platform/BackgroundTask.h"
#include "platform/Environment.h"
#include "platform/Format.h"
#include "platform/Graphics.h"
#include "platform/Messages.h"
#include "platform/Numeric.h"
#include "platform/Picture.h"
#include "platform/RGBSurface.h"

#include <utility>

#if __has_include("platform/EditField.h")
#include "platform/EditField.h"
#define ORVEX_CHART_HAS_EDITFIELD 1
#endif

namespace {

// Side of the magnifier's pictures, and the glass's colours.
constexpr Integer kGlassSide = 50;
constexpr Color kGlassWhite = RGB(255, 255, 255);
constexpr Color kGlassDisc = RGB(0, 0, 255);
constexpr Color kGlassRing = RGB(0, 255, 0);
constexpr Color kGlassBlack = RGB(0, 0, 0);

Integer Distance(Integer a, Integer b) noexcept
{
    const Int64 d = Int64(a) - Int64(b);
    return SaturateInt(d < 0 ? -d : d);
}

// True when the host's in-place title editor exists and is showing.
bool EditorShowing([[maybe_unused]] const Ref<EditField>& editor)
{
#ifdef ORVEX_CHART_HAS_EDITFIELD
    return editor && editor->Visible();
#else
    return false;  // no editor class yet: a host cannot hand one over
#endif
}

// The default tip text of a node.
String DefaultTipText(const cCurve& curve, const cNode& node)
{
    const String values = "', X=" + Format(node.XValue, "-#.0") + ", Y=" + Format(node.YValue, "-#.0");
    if (curve.Text.isEmpty()) return "Node='" + node.Text + values;
    return "Curve='" + curve.Text + "', Node='" + node.Text + values;
}

// The new axis ranges for a marquee, all taken from the ranges before the zoom;
// nothing when the axes' scales or the marquee cannot give finite, non-empty ranges.
struct ZoomRanges {
    Double xMin, xMax, yMin, yMax;
};

bool ComputeZoom(const cGraphObject& m, const cGraphObject& region, const cAxis& xa, const cAxis& ya, ZoomRanges& out)
{
    const Double xScale = xa.PixelsPerUnit;
    const Double yScale = ya.PixelsPerUnit;
    if (xScale == 0.0 || yScale == 0.0 || !IsFinite(xScale) || !IsFinite(yScale)) return false;
    if (m.Width < 1 || m.Height < 1) return false;
    out.xMax = xa.MinValue + Double(Int64(m.Left) + m.Width - region.Left) / xScale;
    out.xMin = xa.MinValue + Double(Int64(m.Left) - region.Left) / xScale;
    out.yMin = ya.MaxValue - Double(Int64(m.Top) + m.Height - region.Top) / yScale;
    out.yMax = ya.MaxValue - Double(Int64(m.Top) - region.Top) / yScale;
    return IsFinite(out.xMin) && IsFinite(out.xMax) && IsFinite(out.yMin) && IsFinite(out.yMax) &&
           out.xMin != out.xMax && out.yMin != out.yMax;
}

// The node tip step of a pointer move. True when it ends the move (a node was
// hit), False when the move goes on to its closing step. hostText raises the
// chart's MouseOverNode event and gives the host's text ("" for none).
template <class HostText>
bool ShowTipForNodeUnderPointer(cOrvex& chart, Integer X, Integer Y, const HostText& hostText)
{
    if (!chart.GraphRegion) return false;
    if (!chart.GraphRegion->IsWithIn(X, Y)) {
        if (chart.TheNodeTip) chart.TheNodeTip->Hide();
        chart.ToolTipOverNode = nullptr;
        return false;
    }

    // The curve drawn last (on top) first; within a curve the lowest index.
    for (Integer i = chart.Curve.UBound(); i >= 1; --i) {
        // Held by value: the host's handler below may change the chart's curves.
        const Ref<cCurve> curve = chart.Curve(chart.CurveDrawOrder(i));
        if (!curve || !curve->Visible) continue;
        // An x-y point without a finite place is not drawn, so the pointer cannot be over it.
        const bool xy = curve->CurveType == chart.k2DCartesian;
        // Read only: looking at the points changes nothing the curve keeps.
        const Integer j = curve->FirstNodeNear(
            X, Y, [&](cNode& node) { return node.Visible && node.IsWithIn(X, Y) && (!xy || HasPlace(node)); });
        if (j > 0) {
            const Ref<cNode> node = std::as_const(curve->Node)(j);
            if (chart.ToolTipOverNode == node) return true;
            const Ref<cNode> hit = node;
            chart.ToolTipOverNode = hit;
            if (!chart.TheNodeTip) chart.TheNodeTip = New<NodeTip>();
            String text = hostText(X, Y, curve, i, hit, j);
            if (text.isEmpty()) text = DefaultTipText(*curve, *hit);
            chart.TheNodeTip->showText(text);
            chart.TheNodeTip->Refresh(true);
            return true;
        }
    }
    return false;
}

// The magnifying glass: the 50 × 50 square of the chart around the pointer, cut
// to a disc on black and drawn twice enlarged, centred on the pointer, straight
// onto the control.
void PaintMagnifyingGlass(cOrvex& chart, Integer X, Integer Y)
{
    if (!chart.MagnifyingGlass) chart.MagnifyingGlass = NewPicture(kGlassSide, kGlassSide, 32);
    if (!chart.MagnifyingGlass) return;
    chart.DrawGraph();
    // A chart larger than the largest picture has none to magnify.
    if (!chart.CachePicture) return;
    const Integer w = chart.MagnifyingGlass->Width();
    const Integer h = chart.MagnifyingGlass->Height();
    chart.MagnifyingGlass->Graphics()->DrawPicture(chart.CachePicture, 0, 0, w, h, SubSat(X, 25), SubSat(Y, 25), w, h);

    if (!chart.MagnifyingGlassMask) chart.MagnifyingGlassMask = NewPicture(kGlassSide, kGlassSide, 32);
    if (!chart.MagnifyingGlassMask) return;
    const Ref<::Graphics> maskSurface = chart.MagnifyingGlassMask->Graphics();
    ::Graphics& mask = *maskSurface;
    const Integer mw = chart.MagnifyingGlassMask->Width();
    const Integer mh = chart.MagnifyingGlassMask->Height();
    mask.SetForeColor(kGlassWhite);
    mask.FillRect(0, 0, mw, mh);
    mask.SetForeColor(kGlassDisc);
    mask.FillOval(0, 0, mw, mh);
    mask.SetPenWidth(2);
    mask.SetPenHeight(2);
    mask.SetForeColor(kGlassRing);
    mask.DrawOval(0, 0, mw, mh);
    chart.MagnifyingGlassMask->SetTransparent(0);

    // The chart copy inside the disc, black everywhere else (corners and ring).
    const Ref<RGBSurface> outSurface = chart.MagnifyingGlassMask->RGBSurface();
    const Ref<RGBSurface> inSurface = chart.MagnifyingGlass->RGBSurface();
    RGBSurface& out = *outSurface;
    const RGBSurface& in = *inSurface;
    for (Integer x = 0; x < kGlassSide; ++x) {
        for (Integer y = 0; y < kGlassSide; ++y) {
            out.SetPixel(x, y, out.Pixel(x, y) == kGlassDisc ? in.Pixel(x, y) : kGlassBlack);
            BackgroundTask();
        }
        BackgroundTask();
    }

    // Twice enlarged, centred on the pointer, straight onto the control.
    // It stays on the screen until the control is painted again (the next DrawGraph).
    chart.Graphics()->DrawPicture(chart.MagnifyingGlassMask, SubSat(X, 50), SubSat(Y, 50), 100, 100, 0, 0, w, h);
}

}  // namespace

// ---- Press ------------------------------------------------------------------

Boolean cOrvex::Event_MouseDown(Integer X, Integer Y)
{
    const InterfaceCall call;
    try {
        if (TheNodeTip) TheNodeTip->Hide();
        ToolTipOverNode = nullptr;
        InitX = X;
        InitY = Y;
        if (MouseDown.Raise(X, Y)) return true;
        lastX = X;
        lastY = Y;

#ifdef ORVEX_CHART_HAS_EDITFIELD
        // A press while the title editor shows only closes it.
        if (EditorShowing(InLineEditField)) {
            InLineEditField->SetVisible(false);
            Refresh();
            title->DrawOutline = false;
            return false;
        }
#endif

        DragGraphObject = nullptr;

        // Title, legend, then the axis titles in index order: the first hit becomes
        // the dragged object; every object tested before it loses its mark.
        const auto grab = [this](const Ref<cGraphObject>& target) {
            DragGraphObject = target;
            target->DrawOutline = true;
            DrawGraph();
            return true;
        };
        if (title && title->Visible && title->IsWithIn(X, Y)) return grab(title);
        title->DrawOutline = false;
        if (Legend && Legend->Visible && Legend->IsWithIn(X, Y)) return grab(Legend);
        Legend->DrawOutline = false;
        for (Integer i = 1; i <= Axis.UBound(); ++i) {
            const Ref<cAxis> axis = Axis(i);
            if (axis && axis->Visible && axis->AXISLabelText && axis->AXISLabelText->IsWithIn(X, Y))
                return grab(axis->AXISLabelText);
            axis->AXISLabelText->DrawOutline = false;
        }

        if (GraphRegion && GraphRegion->IsWithIn(X, Y)) DragGraphObject = New<cMarchingAntsMarquee>(X, Y, 2, 2);
        DrawGraph();
        return true;
    } catch (const OutOfBoundsException&) {
        MsgBox("Error #5. OutOfBoundsException in MouseDown");
    } catch (const NilObjectException&) {
        MsgBox("Error #6. nilObjectException in MouseDown");
    } catch (const std::exception& e) {
        DebugLog(QStringLiteral("Exception in MouseDown: ") + e.what());
    }
    return false;
}

// ---- Drag -------------------------------------------------------------------

void cOrvex::Event_MouseDrag(Integer X, Integer Y)
{
    const InterfaceCall call;
    try {
        const Integer dx = SubSat(X, lastX);
        const Integer dy = SubSat(Y, lastY);

        // A gesture that started on nothing becomes a zoom once it enters the region.
        if (!DragGraphObject && GraphRegion && GraphRegion->IsWithIn(X, Y))
            DragGraphObject = New<cMarchingAntsMarquee>(X, Y, 2, 2);

        if (const auto marquee = RefCast<cMarchingAntsMarquee>(DragGraphObject)) {
            marquee->Left = X < InitX ? X : InitX;
            marquee->Top = Y < InitY ? Y : InitY;
            marquee->Width = Distance(InitX, X);
            marquee->Height = Distance(InitY, Y);
        } else if (DragGraphObject && DragGraphObject->IsDraggable) {
            SetMouseCursor(MouseCursor::ArrowAllDirections());
            cGraphObject& o = *DragGraphObject;
            if (o.CanDragHorizontal || o.CanDragVertical) {
                const Ref<cGraphObject> dragged = DragGraphObject;
                const Integer left = o.Left, top = o.Top;
                o.Move(o.CanDragHorizontal ? AddSat(o.Left, dx) : Integer(o.Left), o.CanDragVertical ? AddSat(o.Top, dy) : Integer(o.Top));
                // Where the user puts a caption, it stays when the fonts change.
                if (dragged->Left != left) captionPlaces_.Placed(dragged, CaptionPlaces::Edge::Left);
                if (dragged->Top != top) captionPlaces_.Placed(dragged, CaptionPlaces::Edge::Top);
            }
        }

        DrawGraph();
        lastX = X;
        lastY = Y;
    } catch (const OutOfBoundsException&) {
        MsgBox("Error #5. OutOfBoundsException in MouseDrag");
    } catch (const NilObjectException&) {
        MsgBox("Error #6. nilObjectException in MouseDrag");
    } catch (const std::exception& e) {
        DebugLog(QStringLiteral("Exception in MouseDrag: ") + e.what());
    }
}

// ---- Release ----------------------------------------------------------------

void cOrvex::Event_MouseUp(Integer X, Integer Y)
{
    const InterfaceCall call;
    try {
        const Ref<cAxis> xa = Xaxis;
        const Ref<cAxis> ya = Yaxis;
        const Integer now = Ticks();

        // A release stopped by the host drops the dragged object without a redraw.
        const auto stopHere = [this] {
            if (DragGraphObject) DragGraphObject->DrawOutline = false;
            DragGraphObject = nullptr;
        };

        title->DrawOutline = title->Visible && title->IsWithIn(X, Y);
        Legend->DrawOutline = Legend->Visible && Legend->IsWithIn(X, Y);

        const bool doubleClick = Int64(now) - Int64(LastMouseUp) <= Int64(doubleClickTime) &&
                                 Distance(X, lastX) <= xDoubleClickRange && Distance(Y, lastY) <= yDoubleClickRange;

        for (Integer i = 1; i <= Axis.UBound(); ++i) {
            const Ref<cAxis> axis = Axis(i);
            if (axis && axis->Visible && axis->AXISLabelText && axis->AXISLabelText->IsWithIn(X, Y)) {
                if (doubleClick && DoubleClickAXISlabel.Raise(i, X, Y, axis)) return stopHere();
                axis->AXISLabelText->DrawOutline = true;
                break;
            }
            axis->AXISLabelText->DrawOutline = false;
        }

        if (doubleClick) {
            if (AllowNodeDoubleClick) {
                for (Integer i = 1; i <= Curve.UBound(); ++i) {
                    const Ref<cCurve> curve = Curve(i);
                    if (!curve->Visible || curve->Node.UBound() < 1) continue;
                    const Integer count = curve->NodeCount();
                    for (Integer j = 1; j <= count; ++j) {
                        const Ref<cNode> node = std::as_const(curve->Node)(j);
                        if (!node->IsWithIn(X, Y)) continue;
                        if (curve->CurveType == k2DCartesian && !HasPlace(*node)) continue;
                        if (NodeDoubleClick.Raise(i, j, X, Y, node)) return stopHere();
                        break;
                    }
                }
            }
            if (DoubleClick.Raise(X, Y)) return;
        }

        LastMouseUp = Ticks();
        lastX = X;
        lastY = Y;

        // The modifier keys as they are now, from the environment's keyboard.
        if (AsyncControlKey()) {
            if (!AsyncAltKey()) {
                if (const auto marquee = RefCast<cMarchingAntsMarquee>(DragGraphObject)) {
                    ZoomRanges r{};
                    if (ComputeZoom(*marquee, *GraphRegion, *xa, *ya, r)) {
                        AxesAutoSize(false);
                        UndoResizeBuffer.Append(New<cUndoSizeChange>(xa->MinValue, ya->MaxValue, xa->MaxValue,
                                                                     ya->MinValue));
                        xa->MaxValue = r.xMax;
                        xa->MinValue = r.xMin;
                        ya->MinValue = r.yMin;
                        ya->MaxValue = r.yMax;
                    }
                }
            } else if (UndoResizeBuffer.UBound() > 0) {
                AxesAutoSize(false);
                const Ref<cUndoSizeChange> top = UndoResizeBuffer(UndoResizeBuffer.UBound());
                xa->MaxValue = top->XMaxValue;
                xa->MinValue = top->XMinValue;
                ya->MinValue = top->YMinValue;
                ya->MaxValue = top->YMaxValue;
                UndoResizeBuffer.Remove(UndoResizeBuffer.UBound());
                if (UndoResizeBuffer.UBound() < 1) AxesAutoSize(true);
            }
            ChartResized();
        }

        // End of the gesture.
        if (DragGraphObject) DragGraphObject->DrawOutline = false;
        DragGraphObject = nullptr;
        SetMouseCursor(nullptr);
        DrawGraph();
        InitX = 0;
        InitY = 0;
    } catch (const std::exception&) {
        MsgBox("Error #6. Exception in MouseUp");
    }
}

// ---- Pointer tracking -------------------------------------------------------

void cOrvex::Event_MouseMove(Integer X, Integer Y)
{
    const InterfaceCall call;
    try {
        MouseMove.Raise(X, Y);
        if (ShowMagnifyingGlass) PaintMagnifyingGlass(*this, X, Y);
        if (EditorShowing(InLineEditField)) return;
        if (ignoreMouseMove) return;
        const auto hostText = [this](Integer x, Integer y, const Ref<cCurve>& curve, Integer position,
                                     const Ref<cNode>& node, Integer nodeIndex) {
            return MouseOverNode.Raise(x, y, curve, position, node, nodeIndex);
        };
        if (!ShowMagnifyingGlass && ShowNodeInfo && ShowTipForNodeUnderPointer(*this, X, Y, hostText)) return;
        ToolTipOverNode = nullptr;
    } catch (const std::exception&) {
        MsgBox("Exception in MouseMove");
    }
}

void cOrvex::Event_MouseExit()
{
    const InterfaceCall call;
    try {
        if (TheNodeTip && TheNodeTip->Visible()) TheNodeTip->Hide();
        ToolTipOverNode = nullptr;
        SetMouseCursor(nullptr);
        MagnifyingGlass = nullptr;
        MagnifyingGlassMask = nullptr;
        DrawGraph();
    } catch (const std::exception&) {
        MsgBox("Error #6a. An exception has occurred in MouseExit");
    }
}
