// The curve object: its constructors and release, NodeCount and the choice of
// the drawing by graph type.
#include "chart/curves/cCurve.h"
#include "chart/curves/InterfaceCall.h"

#include "chart/control/cOrvex.h"
#include "chart/objects/OwnClass.h"
#include "chart/text/cAxis.h"
#include "chart/text/cText.h"

#include "platform/Messages.h"
#include "platform/SystemColors.h"

#include <exception>
#include <numbers>

cCurve::cCurve() : cCurve(ConstructionHold(), nullptr, nullptr, nullptr) {}

cCurve::cCurve(cOrvex* chart, const String& name) : cCurve(ConstructionHold(), chart, &name, nullptr) {}

cCurve::cCurve(cOrvex* chart, const String& name, Color colour) : cCurve(ConstructionHold(), chart, &name, &colour) {}

cCurve::cCurve(const ConstructionHold& held, cOrvex* chart, const String* name, const Color* colour)
    : cGraphObject(held)
{
    if (name) {
        Build(chart, *name);
        if (colour) goForeColor = *colour;
        return;
    }
    points_.link->curve = this;
    watch_.Watch(&Node);
    results_.sums.watching = results_.extremes.watching = watch_.Watching();
    goInit();
    SetChartFreeDefaults();
    CurveType = 1;  // the Cartesian code, as the chart's SetConstants gives it
    goForeColor = RGB(0, 0, 0);
    AutoSizeAxisBufferRatio = 1.1;
    autoCalculateStats = true;
}

void cCurve::Build(cOrvex* chart, const String& name)
{
    points_.link->curve = this;
    watch_.Watch(&Node);
    results_.sums.watching = results_.extremes.watching = watch_.Watching();
    try {
        if (!chart) MsgBox(QStringLiteral("The cCurve constructor is missing a vital reference - OrvexCanvas"));
        BaseOX = chart;
        goInit();
        SetChartFreeDefaults();
        Text = name;
        cOrvex& owner = *BaseOX;
        CurveType = owner.k2DCartesian;
        goForeColor = RGB(0, 0, 0);
        pieYTotal = 0.0;
        PiePercentageBelow = false;
        piePercentagesCalculated = false;

        // Every new curve starts the chart's "Y" and "X" axes from 0 to 0; the next
        // mapping sets each auto-sized end anew from the data.
        VerticalAxis = owner.Yaxis;
        VerticalAxis->MaxValue = 0.0;
        VerticalAxis->MinValue = 0.0;
        HorizontalAxis = owner.Xaxis;
        HorizontalAxis->MaxValue = 0.0;
        HorizontalAxis->MinValue = 0.0;

        PolarAxis = New<cAxis>(chart);
        PolarAxis->vertical = true;
        PolarAxis->Text = Text;
        PolarAxis->AXISLabelText->Text = Text;
        PolarAxis->Angle = 270;
        PolarAxis->CentreAxisText();

        BarGraphOffset = 0;
        ShowColumnTextRotationRadians = 0.0;
        ShowNodeRotationRadians = 0.0;
        ShowCurveLabel = false;
        AutoSizeAxisBufferRatio = 1.1;
        autoCalculateStats = true;
    } catch (const std::exception&) {
        MsgBox(QStringLiteral("Error. Exception"));
    }
}

cCurve::~cCurve()
{
    // Points that outlive the curve stand where its last mapping put them and
    // tell nobody any more: each lets go of the curve's link (so a point it
    // shared with another curve is that curve's alone now). (The points not
    // made yet are held by nobody.)
    points_.lazy.Clear();
    PlacesDue();
    watch_.LeaveAll();
    points_.link->curve = nullptr;
    watch_.Watch(nullptr);
    cCurve::Destructor();
}

bool cCurve::TakesFastPaths() const noexcept { return OfOwnClass<cCurve>(*this); }

void cCurve::Destructor()
{
    const OutsideWork work;
    VerticalAxis = nullptr;
    HorizontalAxis = nullptr;
    cGraphObject::Destructor();
}

void cCurve::SetChartFreeDefaults()
{
    // The order of the constructor's steps: the values that a curve without a
    // chart also keeps.
    LinearRegressionLineColour = DarkBevelColor();
    MaxXValue = MinXValue = 0.0;
    MinXNodePos = MaxXNodePos = -1;
    MaxYValue = MinYValue = 0.0;
    MinYNodePos = MaxYNodePos = -1;

    PieCentreX = PieCentreY = -1;
    barGraphGap = -1;
    MaxNodes = -1.0;
    NodesShowErrorBars = false;
    FillAreaUnderCurve = false;
    Comment = String();
    Join = true;
    JoinLineWidth = 1;
    ShowLineBestFit = false;
    ShowNodeLabels = false;
    ShowColumnTextBelow = false;
    PieScale = 0.7;
    drawSliceOutLines = false;
    DepthOffSet = 9;
    PieTiltScale = 1.0;
    PieStartArcAngle = 0.0;
    PieShowPercentages = true;
    PieDrawOutlineCircle = true;
    totalRadians = 2.0 * std::numbers::pi;

    {
        PointWatch::OwnChange own(watch_);
        Node.Redim(0);
    }
    SumsCached = false;
}

Integer cCurve::NodeCount() { return std::max<Integer>(Node.UBound(), 0); }

void cCurve::Event_Draw(Graphics& g)
{
    const InterfaceCall call(Turns());
    // The chart's codes are read at each drawing, so a code changed later changes
    // the choice too. Failures pass on to goDraw, which logs them.
    const cOrvex& chart = *BaseOX;
    if (CurveType == chart.k2DCartesian) {
        DrawCartesian(g);
    } else if (CurveType == chart.k2DPie) {
        NodePositionsChanged();
        DrawPie(g);
    } else if (CurveType == chart.k2DColumn) {
        NodePositionsChanged();
        DrawColumn2D(g);
    } else if (CurveType == chart.k2DColumnHorizontal) {
        NodePositionsChanged();
        DrawColumn2DHorizontal(g);
    } else if (CurveType == chart.k2DPolar) {
        NodePositionsChanged();
        DrawPolar(g);
    }
}
