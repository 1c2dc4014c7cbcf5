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

namespace {

// New size over old size; an old size of zero gives 1, so that nothing is
// scaled by an infinite or undefined ratio.
Double SizeRatio(Integer newSize, Integer oldSize) noexcept
{
    return oldSize == 0 ? 1.0 : Double(newSize) / Double(oldSize);
}

// position × new ÷ old, the product in whole numbers and the quotient in Double;
// the position stays where it is when the old size is zero.
Integer Scaled(Integer position, Integer newSize, Integer oldSize) noexcept
{
    if (oldSize == 0) return position;
    return toInt(Double(Int64(position) * Int64(newSize)) / Double(oldSize));
}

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

        if (title->Visible) title->Move(Scaled(title->Left, newWidth, oldWidth), title->Top);
        if (Legend->Visible)
            Legend->Move(Scaled(Legend->Left, newWidth, oldWidth), Scaled(Legend->Top, newHeight, oldHeight));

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
                cText& label = *axis->AXISLabelText;
                label.Move(label.Left, SubSat(AddSat(axis->Top, axis->Height / 2), label.Height / 2));
            } else if (a.edge == Above) {
                axis->Position(AddSat(r.Left, 1), r.Top, r.Width, 1);
                cText& label = *axis->AXISLabelText;
                label.Move(toInt(Double(label.Left) * widthRatio), SubSat(r.Top, 26));
            } else {
                axis->Position(right, r.Top, 1, r.Height);
                axis->AXISLabelText->Move(AddSat(right, 32), AddSat(r.Top, r.Height / 2));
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
    bool leftFound = false;
    for (Integer i = 1; i <= Axis.UBound(); ++i) {
        const Ref<cAxis>& axis = Axis(i);
        if (!axis) continue;  // (the drawing reports it)
        // The first axis named "Y" is the left one.
        const bool left = !leftFound && SameText(axis->Text, "Y");
        leftFound = leftFound || left;
        if (!axis->AXISLabelText) continue;
        cText& label = *axis->AXISLabelText;
        // The "Y" caption where the layout centres it on its axis (PositionAxes).
        const bool leftCaption = left && axis->Visible;
        const Integer middle = AddSat(axis->Top, axis->Height / 2);
        const bool centred = leftCaption && label.Top == SubSat(middle, label.Height / 2);
        label.MeasureAgain(g.Raw());
        if (centred) label.Move(label.Left, SubSat(middle, label.Height / 2));
    }
    if (title) {
        // Centred again only where TitleCentre last put it: a title the host
        // moved since stays where the host put it.
        const bool centred = TitleKeepCentred && titleCentredAt_ && titleCentredAt_->title.lock() == title.Shared() &&
                             title->Left == titleCentredAt_->left;
        title->MeasureAgain(g.Raw());
        if (centred) TitleCentre();
    }
}

void cOrvex::TitleCentre()
{
    const InterfaceCall call;
    try {
        if (title.IsNil()) return;
        const Integer w = ReturnStringWidth(title->Text);
        title->Move(SubSat(AddSat(GraphRegion->Left, GraphRegion->Width / 2), w / 2), title->Top);
        titleCentredAt_ = CentredTitle{title.Shared(), title->Left};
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
