/*
 * Sets up, copies and resets the state that drawing and layout read later. Both public
 * constructors run the held one, which fills in the axis, gives it a title and measures that title
 * on the chart's surface. CloneSettings and Reset put a fresh title in place of the old one, so a
 * reference kept to the old title no longer reaches the axis. CentreAxisText works from the
 * title's size, so it belongs after the title's text has been set.
 */
#include "chart/text/cAxis.h"

#include "chart/control/cOrvex.h"
#include "chart/text/cText.h"

#include "platform/Graphics.h"
#include "platform/Messages.h"
#include "platform/Numeric.h"
#include "platform/Text.h"

namespace {

constexpr Color kBlack = RGB(0, 0, 0);

}  // namespace

// The temporary hold lives until the delegated constructor returns, so it spans the whole
// construction.
cAxis::cAxis(cOrvex* chart, Boolean vertical, const String& text, const String& placement, Integer left, Integer top,
             Integer width, Integer height, Integer majorTicks, Integer minorTicks, Color axisColour,
             Color titleColour, const Ref<Picture>& picture)
    : cAxis(ConstructionHold(), chart, vertical, text, placement, left, top, width, height, majorTicks, minorTicks,
            axisColour, titleColour, picture)
{
}

cAxis::cAxis(const ConstructionHold& held, cOrvex* chart, Boolean vertical, const String& text,
             const String& placement, Integer left, Integer top, Integer width, Integer height, Integer majorTicks,
             Integer minorTicks, Color axisColour, Color titleColour, const Ref<Picture>& picture)
    : cGraphObject(held)
{
    goInit();
    BaseOX = chart;
    Height = height;
    Width = width;
    Left = left;
    Top = top;
    MajorTickFormatSpec = "-#";
    ShowTicks = true;
    NumberMajorTicks = majorTicks;
    NumberMinorTicks = minorTicks;
    Angle = 90;
    AxisColour = axisColour;
    Text = text;

    AXISLabelText = New<cText>();
    AXISLabelText->IsDraggable = true;
    AXISLabelText->TextColour = titleColour;
    AXISTextPlacement = placement;
    AXISPict = picture;
    ShowHairLine = false;
    HairLineValue = 0;

    // First place of the title; the chart moves it again at every layout.
    if (SameText(AXISTextPlacement, "left")) {
        // With Left at 50 the title starts at 30. The saturating helpers stop at the Integer
        // limits, so a box near the edge cannot wrap the title round to the far side.
        AXISLabelText->Left = SubSat(Left, 20);
        AXISLabelText->Top = Top;
        AXISLabelText->TextAngle = 270;
    } else if (SameText(AXISTextPlacement, "right")) {
        AXISLabelText->Left = AddSat(Left, 20);
        AXISLabelText->Top = Top;
        AXISLabelText->TextAngle = 270;
    } else if (SameText(AXISTextPlacement, "below")) {
        AXISLabelText->Left = Left;
        AXISLabelText->Top = AddSat(Top, Height);
    } else if (SameText(AXISTextPlacement, "above")) {
        AXISLabelText->Left = Left;
        AXISLabelText->Top = Top;
    } else {
        MsgBox("Unknown TextPlacement style");
    }

    // Measured on the chart's own surface; a nil chart raises NilObjectException here.
    AXISLabelText->ChangeText(text, BaseOX->Graphics());

    // The parameter hides the member of the same name; without this-> it would be assigned to
    // itself and the axis would stay horizontal.
    this->vertical = vertical;
    AXISLabelText->CanDragVertical = true;
    AXISLabelText->CanDragHorizontal = true;
    // Equal ends are an empty range: a hairline needs a value strictly between them, so none is
    // drawn until a range is written.
    MaxValue = 0;
    MinValue = 0;
    AutoSizeMax = true;
    AutoSizeMin = true;
}

// The title is measured here as well, so this form needs a chart too. With the box at 0, "left"
// puts the title at -20.
cAxis::cAxis(cOrvex* chart)
    : cAxis(ConstructionHold(), chart, false, "Untitled", "left", 0, 0, 0, 0, 2, 0, kBlack, kBlack, nullptr)
{
}

void cAxis::CentreAxisText()
{
    const MessageBatch held;
    if (AXISLabelText.IsNil()) return;
    cText& title = *AXISLabelText;
    if (vertical) {
        // Worked in doubles so that Top plus Height cannot overflow an Integer. With Top 10,
        // Height 200 and a title 40 high, y is 110 - 20 = 90.
        const double y = (double(Top) + double(Height) / 2.0) - double(title.Height) / 2.0;
        title.Move(title.Left, toInt(y));
    } else {
        const double x = (double(Left) + double(Width) / 2.0) - double(title.Width) / 2.0;
        title.Move(toInt(x), title.Top);
    }
}

void cAxis::CloneSettings(const Ref<cAxis>& source)
{
    const MessageBatch held;
    if (source.IsNil()) return;
    const cAxis& from = *source;

    Angle = from.Angle;
    MajorTickRotationRadians = from.MajorTickRotationRadians;
    MajorTickDateFormatSpec = from.MajorTickDateFormatSpec;
    MajorTickFormatSpec = from.MajorTickFormatSpec;
    MajorTickStrings = from.MajorTickStrings;  // the same list: both axes show its texts
    MaxValue = from.MaxValue;
    MinValue = from.MinValue;
    PixelsPerUnit = from.PixelsPerUnit;
    BaseOX = from.BaseOX;
    ShowTicks = from.ShowTicks;
    NumberMajorTicks = from.NumberMajorTicks;
    NumberMinorTicks = from.NumberMinorTicks;
    AxisColour = from.AxisColour;

    // Read the source's title before replacing ours: the source may be this axis.
    const Ref<cText> sourceTitle = from.AXISLabelText;
    const Ref<cText> title = New<cText>();
    title->IsDraggable = sourceTitle->IsDraggable;
    title->TextColour = sourceTitle->TextColour;
    // When the source is this axis, this drops its hold on the old title; sourceTitle keeps that
    // one alive for the drag permissions read below.
    AXISLabelText = title;

    AXISTextPlacement = from.AXISTextPlacement;
    AXISPict = from.AXISPict;
    ShowHairLine = from.ShowHairLine;
    HairLineValue = from.HairLineValue;

    title->Top = from.Top;
    title->Left = from.Left;

    vertical = from.vertical;
    title->CanDragVertical = sourceTitle->CanDragVertical;
    title->CanDragHorizontal = sourceTitle->CanDragHorizontal;
    AutoSizeMax = from.AutoSizeMax;
    AutoSizeMin = from.AutoSizeMin;
}

void cAxis::Reset()
{
    const MessageBatch held;
    goInit();
    Angle = 90;
    MajorTickRotationRadians = 0;
    MajorTickDateFormatSpec = "";
    MajorTickFormatSpec = "";
    // A list of its own: emptying a list shared through CloneSettings would take
    // the texts of the other axis too.
    MajorTickStrings = New<Array<String>>();
    PixelsPerUnit = 0;
    MajorTickFormatSpec = "-#";
    ShowTicks = true;
    NumberMajorTicks = 2;
    NumberMinorTicks = 0;
    AxisColour = RGB(0, 0, 0);
    Text = "Untitled";

    // Unlike in the constructors, no text is set and no surface is asked for, so this step does
    // not need a chart.
    const Ref<cText> title = New<cText>();
    title->IsDraggable = true;
    title->TextColour = RGB(0, 0, 0);
    AXISLabelText = title;

    AXISTextPlacement = "left";
    AXISPict = nullptr;
    ShowHairLine = false;
    HairLineValue = 0;
    title->CanDragVertical = true;
    title->CanDragHorizontal = true;
    MaxValue = 0;
    MinValue = 0;
    AutoSizeMax = true;
    AutoSizeMin = true;
}

void cAxis::Destructor()
{
    const OutsideWork work;
    // With the title gone, CentreAxisText returns at once and drawing stops after the line and
    // hairline.
    AXISLabelText = nullptr;
    cGraphObject::Destructor();
}
