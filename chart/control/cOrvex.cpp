// The chart control's creation, opening and painting, and the small operations
// the opening relies on: graph-type codes, the double-click interval, text width,
// axis lookups and visibility, and the legend relay.
#include "chart/control/cOrvex.h"

#include "chart/curves/InterfaceCall.h"
#include "chart/curves/cCurve.h"
#include "chart/objects/cGraphObject.h"
#include "chart/objects/cNode.h"
#include "chart/text/cAxis.h"
#include "chart/text/cCurveSeparator.h"
#include "chart/text/cLegend.h"
#include "chart/text/cText.h"

#include "platform/BackgroundTask.h"
#include "platform/Environment.h"
#include "platform/Exceptions.h"
#include "platform/FontsVersion.h"
#include "platform/Graphics.h"
#include "platform/Messages.h"
#include "platform/Numeric.h"
#include "platform/Text.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

namespace {

constexpr Color kBlack = RGB(0, 0, 0);
constexpr Color kWhite = RGB(255, 255, 255);
constexpr Color kRed = RGB(255, 0, 0);
constexpr Color kBlue = RGB(0, 0, 255);

}  // namespace

cOrvex::cOrvex() : cOrvex(ConstructionHold()) {}

cOrvex::cOrvex(const ConstructionHold&)
{
    Curve.Append(nullptr);
    Axis.Append(nullptr);
    UndoResizeBuffer.Append(nullptr);
    CurveDrawOrder.Append(0);
    CurveSeparator.Append(nullptr);
    // A plain plot region exists from creation, so that the parts drawn against the
    // chart never meet a missing region; the opening makes the chart's own.
    GraphRegion = New<cGraphObject>(0, 0, 0, 0);
    GraphRegion->HasBackgroundColor = true;
    GraphRegion->goForeColor = kWhite;
}

cOrvex::~cOrvex()
{
    // Whatever still refers to the chart (an object the host keeps, a point
    // another chart's curve holds now) reads it as nil from here on, while
    // its curves and axes go. Nothing else is written: an object the chart
    // holds that belongs to another chart (one added there last, or whose
    // BaseOX the host wrote) keeps it.
    EndLife();
}

// ---- Opening ------------------------------------------------------------------

void cOrvex::Event_Open()
{
    const InterfaceCall call;
    try {
        const Integer W = Width();
        // The captions made below are measured under the fonts as they are now.
        captionFonts_ = FontsVersion();
        ShowMagnifyingGlass = false;
        SetConstants();
        GraphType = k2DCartesian;
        doubleClickTime = CalcDoubleClickTimeOrvex();
        CachePicture = nullptr;
        TitleKeepCentred = true;
        xDoubleClickRange = 5;
        yDoubleClickRange = 5;
        IgnoreChange = false;
        DrawOutline = false;
        DrawOutlineColour = kBlack;
        BevelledOutline = true;
        BackGroundColour = kWhite;

        GraphRegion = New<cGraphObject>(0, 0, 0, 0);
        GraphRegion->HasBackgroundColor = true;
        GraphRegion->goForeColor = kWhite;
        InLineEditField = nullptr;

        RegionGraphInsetDistanceLeft = 50;
        RegionGraphInsetDistanceTop = 50;
        RegionGraphInsetDistanceRight = 50;
        RegionGraphInsetDistanceBottom = 50;
        ShowVerticalGrid = false;
        ShowHorizontalGrid = false;
        PlaceGraphRegion();

        // The four named axes, each appended as soon as it is made.
        struct AxisSpec {
            const char* name;
            Boolean vertical;
            const char* placement;
            Integer width, height;
            Color titleColour;
        };
        static const AxisSpec named[] = {
            {"X", false, "below", 0, 26, kBlue},
            {"Y", true, "left", 1, 0, kRed},
            {"X2", false, "above", 0, 1, kRed},
            {"Y2", true, "right", 1, 0, kBlue},
        };
        for (const AxisSpec& s : named)
            AddAxis(New<cAxis>(this, s.vertical, s.name, s.placement, 0, 0, s.width, s.height, 5, 2, kBlack,
                               s.titleColour, nullptr));

        AXISSetVisible("X", true);
        AXISSetVisible("X2", false);
        AXISSetVisible("Y", true);
        AXISSetVisible("Y2", false);
        Xaxis = GetAXIS("X");
        Yaxis = GetAXIS("Y");
        Y2axis = GetAXIS("Y2");
        X2Axis = GetAXIS("X2");
        Y2axis->AXISTextPlacement = "right";
        X2Axis->AXISTextPlacement = "above";

        // The fifth axis is reached only by its name.
        AddAxis(New<cAxis>(this, true, "Z", "left", 0, 0, 1, 0, 5, 2, kBlack, kBlue, nullptr));
        AXISSetVisible("Z", false);

        ShowNodeInfo = true;
        AllowNodeDoubleClick = true;

        title = New<cText>();
        title->Move(0, 10);
        TitleCentre();
        title->IsDraggable = true;
        title->Visible = false;

        Legend = New<cLegend>(this);
        Legend->DrawOutline = false;
        Legend->Move(SubSat(W / 2, 58), AddSat(GraphRegion->Top, GraphRegion->Height / 2));
        Legend->IsDraggable = true;
        Legend->Visible = false;

        // First placement of the named axes and their titles, from the region as
        // the default insets give it; the host's Open handler sees this placement.
        {
            const cGraphObject& gr = *GraphRegion;
            const Integer bottom = AddSat(gr.Top, gr.Height);
            const Integer right = AddSat(gr.Left, gr.Width);
            const Integer middleX = AddSat(gr.Left, gr.Width / 2);
            const Integer middleY = AddSat(gr.Top, gr.Height / 2);

            Axis(GetAxisIndexFromAxisName("X"))->Position(gr.Left, bottom, gr.Width, 26);
            Axis(GetAxisIndexFromAxisName("X"))->AXISLabelText->Move(middleX, AddSat(bottom, 22));

            // The side captions stand above the middle by their texts' widths.
            const auto besideTheMiddle = [&](const Ref<cText>& label, Integer left) {
                CaptionPlaces::SurfaceText measured = CaptionPlaces::SurfaceText::Of(*Graphics(), label->Text);
                label->Move(left, SubSat(middleY, ReturnStringWidth(measured.text)));
                captionPlaces_.FromSurfaceWidth(label, CaptionPlaces::Edge::Top, middleY, 1, std::move(measured),
                                                label->Top);
            };

            Axis(GetAxisIndexFromAxisName("Y"))->Position(gr.Left, gr.Top, 1, gr.Height);
            besideTheMiddle(Axis(GetAxisIndexFromAxisName("Y"))->AXISLabelText, SubSat(gr.Left, 40));

            Axis(GetAxisIndexFromAxisName("X2"))->Position(AddSat(gr.Left, 1), gr.Top, gr.Width, 1);
            Axis(GetAxisIndexFromAxisName("X2"))->AXISLabelText->Move(middleX, SubSat(gr.Top, 26));

            Axis(GetAxisIndexFromAxisName("Y2"))->Position(right, gr.Top, 1, gr.Height);
            besideTheMiddle(Axis(GetAxisIndexFromAxisName("Y2"))->AXISLabelText, AddSat(right, 32));
        }

        for (Integer i = 1; i <= Axis.UBound(); ++i) {
            Axis(i)->AutoSizeMax = true;
            Axis(i)->AutoSizeMin = true;
            BackgroundTask();
        }

        Open.Raise();

        FinalLayout();
    } catch (const OutOfBoundsException&) {
        MsgBox("Error. OutOfBoundsException when opening");
    } catch (const NilObjectException&) {
        MsgBox("Error. nilObjectException when opening");
    }
}

void cOrvex::PlaceGraphRegion()
{
    const Integer w = SubSat(SubSat(Width(), RegionGraphInsetDistanceLeft), RegionGraphInsetDistanceRight);
    const Integer h = SubSat(SubSat(Height(), RegionGraphInsetDistanceTop), RegionGraphInsetDistanceBottom);
    GraphRegion->Position(RegionGraphInsetDistanceLeft, RegionGraphInsetDistanceTop, w, h);
}

// The end of the opening: everything the host's Open handler changed is taken in.
void cOrvex::FinalLayout()
{
    PlaceGraphRegion();
    PositionAxes(1.0, 1.0);
    for (Integer i = 1; i <= NumberOfCurves(); ++i) {
        Curve(i)->SyncWithAxis();
        BackgroundTask();
    }
    TitleCentre();
    Legend->Move(SubSat(Width() / 2, 58), AddSat(GraphRegion->Top, GraphRegion->Height / 2));
}

// ---- Painting -----------------------------------------------------------------

void cOrvex::Event_Paint(::Graphics& g)
{
    // Messages raised anywhere in this paint are shown once, after it.
    const InterfaceCall call;
    if (!Visible()) return;
    try {
        Paint.Raise(g);
    } catch (const std::exception&) {
        MsgBox("Error. An exception has occurred.");
        return;
    }
    DrawGraph();
}

// ---- Constants, settings and lookups ------------------------------------------

void cOrvex::SetConstants()
{
    const InterfaceCall call;
    k2DCartesian = 1;
    k2DPie = 2;
    k2DColumn = 3;
    k3DColumn = 4;
    k2DColumnHorizontal = 5;
    k2DPolar = 6;
}

Integer cOrvex::CalcDoubleClickTimeOrvex()
{
    const InterfaceCall call;
    try {
        return DoubleClickTime();
    } catch (const std::exception&) {
        MsgBox("An exception Error has occured in CalcDoubleClickTimeOrvex");
        return 0;
    }
}

void cOrvex::SetRange(Integer xRange, Integer yRange)
{
    const InterfaceCall call;
    xDoubleClickRange = xRange;
    yDoubleClickRange = yRange;
}

Integer cOrvex::ReturnStringWidth(const String& text)
{
    const InterfaceCall call;
    return toInt(Graphics()->StringWidth(text));
}

Double cOrvex::removeINFnNAN(Double value)
{
    const InterfaceCall call;
    // Not-a-number and both infinities, whatever their sign, become 0.
    return std::isfinite(value) ? value : 0.0;
}

Integer cOrvex::NumberOfCurves() { return std::max<Integer>(Curve.UBound(), 0); }

Integer cOrvex::NumberOfAxes() { return std::max<Integer>(Axis.UBound(), 0); }

Integer cOrvex::GetAxisIndexFromAxisName(const String& name)
{
    const InterfaceCall call;
    Integer result = -1;
    try {
        for (Integer i = 1; i <= Axis.UBound(); ++i) {
            if (SameText(Axis(i)->Text, name)) {
                result = i;
                break;
            }
        }
    } catch (const OutOfBoundsException&) {
        MsgBox("Error. OutOfBoundsException");
    } catch (const NilObjectException&) {
        MsgBox("Error. nilObjectException");
    }
    return result;
}

Ref<cAxis> cOrvex::GetAXIS(const String& name)
{
    const InterfaceCall call;
    MemberAnswer<Ref<cAxis>> result;
    try {
        const Integer i = GetAxisIndexFromAxisName(name);
        if (i != -1) result.value = Axis(i);
    } catch (const OutOfBoundsException&) {
        MsgBox("Error. OutOfBoundsException");
    } catch (const NilObjectException&) {
        MsgBox("Error. nilObjectException");
    }
    return result.Give();
}

void cOrvex::AXISSetVisible(const String& name, Boolean visible)
{
    const InterfaceCall call;
    try {
        const Integer i = GetAxisIndexFromAxisName(name);
        if (i != -1) Axis(i)->Visible = visible;
    } catch (const OutOfBoundsException&) {
        MsgBox("Error. OutOfBoundsException");
    } catch (const NilObjectException&) {
        MsgBox("Error. nilObjectException");
    }
}

void cOrvex::AddAxis(const Ref<cAxis>& axis)
{
    const InterfaceCall call;
    try {
        if (!axis.IsNil()) Axis.Append(axis);
    } catch (const std::exception&) {
        MsgBox("An exception has occurred in Orvex ");
    }
}

Boolean cOrvex::FIreLegendDrawEvent(::Graphics& g, const Ref<cLegend>& legend)
{
    const InterfaceCall call;
    if (!DrawLegend) return false;
    // (The host's handler may write through references it keeps to points.)
    const CommandTurns::HostCode host(turns_);
    return DrawLegend.Raise(g, legend);
}
