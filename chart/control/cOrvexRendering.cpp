// The chart's rendering: the whole chart drawn from the model into the cached
// picture, which is then copied onto the control in one piece; and the chart
// picture put on the clipboard.
#include "chart/control/cOrvex.h"

#include "chart/curves/InterfaceCall.h"
#include "chart/curves/cCurve.h"
#include "chart/objects/RotateModules.h"
#include "chart/objects/cGraphObject.h"
#include "chart/text/cAxis.h"
#include "chart/text/cCurveSeparator.h"
#include "chart/text/cLegend.h"
#include "chart/text/cText.h"

#include "platform/BackgroundTask.h"
#include "platform/Clipboard.h"
#include "platform/Graphics.h"
#include "platform/Messages.h"
#include "platform/Picture.h"
#include "platform/Screen.h"
#include "platform/SystemColors.h"

#include <exception>

namespace {

// The top-left corner of the window that holds a control, in global pixels, as
// the screen lookup wants it.
struct WindowCorner {
    Integer left;
    Integer top;
    Integer Left() const noexcept { return left; }
    Integer Top() const noexcept { return top; }
    const WindowCorner* operator->() const noexcept { return this; }
    explicit operator bool() const noexcept { return true; }
};

}  // namespace

void cOrvex::DrawGraph()
{
    // Messages raised by the parts while they draw are shown once, afterwards.
    const InterfaceCall call(turns_);
    MouseMoveGuard guard(ignoreMouseMove);
    try {
        MeasureCaptionsAgain();
        RenderChart();
    } catch (const std::exception&) {
        MsgBox("Exception in DrawGraph");
    }
}

void cOrvex::DrawGraph(Boolean /*unused*/)
{
    const InterfaceCall call;
    DrawGraph();
}

void cOrvex::RenderChart()
{
    const Integer W = Width();
    const Integer H = Height();

    if (CachePicture.IsNil() || CachePicture->Height() != H || CachePicture->Width() != W) {
        CachePicture = nullptr;
        const WindowCorner window{GlobalX(0) - Left(), GlobalY(0) - Top()};
        CachePicture = NewPicture(W, H, Screen(OrvexGetWindowScreenNumber(window)).Depth());
    }
    if (CachePicture.IsNil()) return;

    const Ref<::Graphics> surface = CachePicture->Graphics();
    ::Graphics& c = *surface;

    c.SetForeColor(BackGroundColour);
    c.FillRect(0, 0, W, H);

    if (DrawOutline) {
        c.SetPenWidth(1);
        c.SetPenHeight(1);
        c.SetForeColor(DrawOutlineColour);
        c.DrawRect(0, 0, W, H);
    }

    if (BevelledOutline) {
        c.SetPenWidth(2);
        c.SetPenHeight(2);
        c.SetForeColor(LightTingeColor());
        c.DrawLine(1, 1, W - 3, 1);
        c.SetForeColor(LightTingeColor());
        c.DrawLine(1, 1, 1, H - 4);
        c.SetForeColor(DarkTingeColor());
        c.DrawLine(W - 3, 2, W - 3, H - 3);
        c.SetForeColor(DarkTingeColor());
        c.DrawLine(2, H - 3, W - 4, H - 3);
    }

    c.SetPenWidth(1);
    c.SetPenHeight(1);

    if (GraphRegion.IsNil()) return;
    GraphRegion->goDraw(c);

    const Integer curves = Curve.UBound();
    for (Integer i = 1; i <= curves; ++i) {
        const Ref<cCurve> curve = Curve(CurveDrawOrder(i));
        if (!curve.IsNil() && curve->Visible) curve->goDraw(c);
        BackgroundTask();
    }

    for (Integer i = 1; i <= CurveSeparator.UBound(); ++i) {
        const Ref<cCurveSeparator> separator = CurveSeparator(i);
        if (!separator.IsNil() && separator->Visible) separator->goDraw(c);
    }

    for (Integer i = 1; i <= Axis.UBound(); ++i)
        if (Axis(i)->Visible) Axis(i)->goDraw(c);

    if (!title.IsNil() && title->Visible) title->goDraw(c);
    if (!Legend.IsNil() && Legend->Visible) Legend->goDraw(c);
    if (!DragGraphObject.IsNil()) DragGraphObject->goDraw(c);

    // Drawn on the control's own surface, the picture reaches the screen as it is
    // (outside a paint the canvas shows it without painting again).
    Graphics()->DrawPicture(CachePicture, 0, 0);
}

void cOrvex::Copy()
{
    const InterfaceCall call;
    try {
        ClipboardService& clipboard = Clipboard();
        DrawGraph();
        if (CachePicture.IsNil()) {
            MsgBox("No picture is available!");
            return;
        }
        clipboard.SetPicture(CachePicture);
        // The picture now belongs to the clipboard: the next rendering makes a new one.
        CachePicture = nullptr;
    } catch (const std::exception&) {
        MsgBox("Exception Error has occurred");
    }
}
