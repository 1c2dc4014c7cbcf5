// The chart's layout: the plot region from the control's size and insets, the
// named axes on its edges, every curve mapped again, title and legend kept in
// proportion; laid out again on a change of size when the host asks for it; and
// the title's centring.
#include "chart/control/cOrvex.h"

#include "chart/curves/InterfaceCall.h"
#include "chart/curves/cCurve.h"
#include "chart/objects/cGraphObject.h"
#include "chart/text/cAxis.h"
#include "chart/text/cLegend.h"
#include "chart/text/cText.h"

#include "platform/BackgroundTask.h"
#include "platform/Exceptions.h"
#include "platform/FontsVersion.h"
#include "platform/Graphics.h"
#include "platform/Messages.h"
#include "platform/Numeric.h"
#include "platform/Text.h"

#include <exception>
#include <utility>

namespace {

// New size over old size; an old size of zero gives 1, so that nothing is
// scaled by an infinite or undefined ratio.
Double SizeRatio(Integer newSize, Integer oldSize) noexcept
{
    return oldSize == 0 ? 1.0 : Double(newSize) / Double(oldSize);
}

// Keeps a surface's text settings (what its widths are measured in) and puts
// them back when it goes.
class SurfaceTextGuard {
public:
    explicit SurfaceTextGuard(::Graphics& g) : g_(g), kept_(CaptionPlaces::SurfaceText::Of(g, String())) {}
    ~SurfaceTextGuard()
    {
        try {
            kept_.SetOn(g_);
        } catch (...) {
            // Restoring copies a font name; nothing may escape a destructor.
        }
    }
    SurfaceTextGuard(const SurfaceTextGuard&) = delete;
    SurfaceTextGuard& operator=(const SurfaceTextGuard&) = delete;

private:
    ::Graphics& g_;
    const CaptionPlaces::SurfaceText kept_;
};

// Captions (axis titles and the chart's title) whose turned or styled picture
// could not be made when they were set, while no picture could be made, are
// rendered now: the axes are then placed around them as on a fresh chart.
void RenderOwedCaptions(cOrvex& chart)
{
    // The control's surface is asked for only when a caption needs it: every
    // layout passes here, and asking is not free.
    Ref<::Graphics> g;
    const auto render = [&](cText& caption) {
        if (!caption.OwesPicture()) return;
        if (g.IsNil()) g = chart.Graphics();
        caption.RenderOwedPicture(g.Raw());
    };
    for (Integer i = 1; i <= chart.Axis.UBound(); ++i) {
        const Ref<cAxis>& axis = chart.Axis(i);
        if (axis && axis->AXISLabelText) render(*axis->AXISLabelText);
    }
    if (chart.title) render(*chart.title);
}

}  // namespace

void cOrvex::Event_Resized()
{
    const InterfaceCall call;
    // Before the opening there is nothing to lay out: the opening lays the chart
    // out at the size the control has then.
    if (LayOutWhenResized && IsOpen()) ChartResized();
}

void cOrvex::ChartResized()
{
    // A failure met by every curve or axis the layout visits (a nil point, say)
    // is shown once for the layout, not once per pass, when it is done.
    const InterfaceCall call(turns_);
    MouseMoveGuard guard(ignoreMouseMove);
    try {
        cGraphObject& region = *GraphRegion;
        const Integer oldWidth = region.Width;
        const Integer oldHeight = region.Height;
        region.Width = SubSat(SubSat(Width(), RegionGraphInsetDistanceLeft), RegionGraphInsetDistanceRight);
        region.Height = SubSat(SubSat(Height(), RegionGraphInsetDistanceTop), RegionGraphInsetDistanceBottom);
        region.Move(RegionGraphInsetDistanceLeft, RegionGraphInsetDistanceTop);
        const Integer newWidth = region.Width;
        const Integer newHeight = region.Height;
        CentreX = toInt(Double(region.Left) + Double(region.Width) / 2.0);
        CentreY = toInt(Double(region.Top) + Double(region.Height) / 2.0);

        RenderOwedCaptions(*this);
        PositionAxes(SizeRatio(newWidth, oldWidth), SizeRatio(newHeight, oldHeight));

        // One pass over every curve per axis: curves share axes, so from the second
        // pass on every curve is mapped against the ranges that all curves have
        // widened. A curve whose data and axes did not change since its last mapping
        // answers a repeated pass cheaply.
        const Integer axes = NumberOfAxes();
        for (Integer a = 1; a <= axes; ++a) {
            const Integer curves = NumberOfCurves();
            for (Integer c = 1; c <= curves; ++c) {
                Curve(c)->SyncWithAxis();
                BackgroundTask();
            }
            BackgroundTask();
        }

        if (title->Visible) {
            const Integer before = title->Left;
            title->Move(CaptionPlaces::ScaledPlace(before, newWidth, oldWidth), title->Top);
            captionPlaces_.Scaled(title, before, title->Left, newWidth, oldWidth);
        }
        if (Legend->Visible)
            Legend->Move(CaptionPlaces::ScaledPlace(Legend->Left, newWidth, oldWidth),
                         CaptionPlaces::ScaledPlace(Legend->Top, newHeight, oldHeight));

        // (The host's handlers may write through references it keeps to points.)
        if (Resized) {
            const CommandTurns::HostCode host(turns_);
            Resized.Raise();
        }
        if (UpdateMajorTickFormatSpec) {
            const CommandTurns::HostCode host(turns_);
            UpdateMajorTickFormatSpec.Raise();
        }
        DrawGraph();
    } catch (const OutOfBoundsException&) {
        MsgBox("Error. OutOfBoundsException");
    } catch (const NilObjectException&) {
        MsgBox("Error. nilObjectException");
    }
}

void cOrvex::PositionAxes(Double widthRatio, Double heightRatio)
{
    const InterfaceCall call;
    (void)heightRatio;  // the "Y" title is centred on its axis whatever the ratio
    try {
        enum Edge { Below, Left, Above, Right };
        static const struct {
            const char* name;
            Edge edge;
        } axes[] = {{"X", Below}, {"Y", Left}, {"X2", Above}, {"Y2", Right}};
        for (const auto& a : axes) {
            if (!AxisIsVisible(a.name)) continue;
            const Ref<cAxis> axis = Axis(GetAxisIndexFromAxisName(a.name));
            cGraphObject& r = *GraphRegion;
            const Integer bottom = AddSat(r.Top, r.Height);
            const Integer right = AddSat(r.Left, r.Width);
            if (a.edge == Below) {
                axis->Position(r.Left, bottom, r.Width, 26);
                cText& label = *axis->AXISLabelText;
                label.Move(toInt(Double(label.Left) * widthRatio), AddSat(bottom, 22));
            } else if (a.edge == Left) {
                axis->Position(r.Left, r.Top, 1, r.Height);
                const Ref<cText> label = axis->AXISLabelText;
                const Integer middle = AddSat(axis->Top, axis->Height / 2);
                const cText::Measurement measured = label->LastMeasurement();
                label->Move(label->Left, SubSat(middle, label->Height / 2));
                captionPlaces_.FromHeight(label, middle, measured, label->Top);
            } else if (a.edge == Above) {
                axis->Position(AddSat(r.Left, 1), r.Top, r.Width, 1);
                cText& label = *axis->AXISLabelText;
                label.Move(toInt(Double(label.Left) * widthRatio), SubSat(r.Top, 26));
            } else {
                axis->Position(right, r.Top, 1, r.Height);
                const Ref<cText> label = axis->AXISLabelText;
                label->Move(AddSat(right, 32), AddSat(r.Top, r.Height / 2));
                captionPlaces_.Placed(label, CaptionPlaces::Edge::Top);
            }
        }
    } catch (const std::exception&) {
        MsgBox("Error. Exception in PositionAxes");
    }
}

void cOrvex::MeasureCaptionsAgain()
{
    const std::uint64_t fonts = FontsVersion();
    if (fonts == captionFonts_) return;
    captionFonts_ = fonts;
    const Ref<::Graphics> g = Graphics();
    const auto surfaceWidth = [this](const CaptionPlaces::SurfaceText& measured) {
        const Ref<::Graphics> surface = Graphics();
        const SurfaceTextGuard keep(*surface);
        measured.SetOn(*surface);
        return ReturnStringWidth(measured.text);
    };
    const auto again = [&](const Ref<cText>& caption) {
        caption->MeasureAgain(g.Raw());
        captionPlaces_.PlaceAgain(caption, surfaceWidth, *g);
    };
    for (Integer i = 1; i <= Axis.UBound(); ++i) {
        const Ref<cAxis>& axis = Axis(i);
        if (axis && axis->AXISLabelText) again(Ref<cText>(axis->AXISLabelText));  // (a nil axis: the drawing reports it)
    }
    if (title) again(Ref<cText>(title));
}

void cOrvex::TitleCentre()
{
    const InterfaceCall call;
    try {
        if (title.IsNil()) return;
        const Ref<cText> centred = title;
        CaptionPlaces::SurfaceText measured = CaptionPlaces::SurfaceText::Of(*Graphics(), centred->Text);
        const Integer w = ReturnStringWidth(measured.text);
        const Integer middle = AddSat(GraphRegion->Left, GraphRegion->Width / 2);
        centred->Move(SubSat(middle, w / 2), centred->Top);
        captionPlaces_.FromSurfaceWidth(centred, CaptionPlaces::Edge::Left, middle, 2, std::move(measured),
                                        centred->Left);
    } catch (const std::exception&) {
        MsgBox("Error. Exception in TitleCentre");
    }
}

void cOrvex::TitleChange(const String& text)
{
    const InterfaceCall call;
    try {
        if (title.IsNil()) return;
        title->ChangeText(text, Graphics());
        if (TitleKeepCentred) TitleCentre();
    } catch (const std::exception&) {
        MsgBox("Error. Exception in TitleChange");
    }
}

void cOrvex::AxesAutoSize(Boolean on)
{
    const InterfaceCall call;
    for (Integer i = 1; i <= Axis.UBound(); ++i) {
        Axis(i)->AutoSizeMax = on;
        Axis(i)->AutoSizeMin = on;
    }
}
