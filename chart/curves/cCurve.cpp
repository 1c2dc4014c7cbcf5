// The curve object: its constructors and release, NodeCount, the choice of the
// drawing by graph type, and the link through which its points report changes of
// their values.
#include "chart/curves/cCurve.h"

#include "chart/control/cOrvex.h"
#include "chart/curves/PointMirror.h"
#include "chart/text/cAxis.h"
#include "chart/text/cText.h"

#include "platform/Messages.h"
#include "platform/SystemColors.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <exception>
#include <numbers>
#include <utility>
#include <vector>

cCurve::cCurve()
{
    points_.link->curve = this;
    Node.Watch(this);
    goInit();
    SetChartFreeDefaults();
    CurveType = 1;  // the Cartesian code, as the chart's SetConstants gives it
    goForeColor = RGB(0, 0, 0);
    AutoSizeAxisBufferRatio = 1.1;
    autoCalculateStats = true;
}

cCurve::cCurve(cOrvex* chart, const String& name)
{
    points_.link->curve = this;
    Node.Watch(this);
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

cCurve::cCurve(cOrvex* chart, const String& name, Color colour) : cCurve(chart, name)
{
    goForeColor = colour;
}

cCurve::~cCurve()
{
    // Points that outlive the curve stand where its last mapping put them and
    // tell nobody any more. (The points not made yet are held by nobody.)
    points_.lazy.Clear();
    PlacesDue();
    points_.link->curve = nullptr;
    cCurve::Destructor();
}

void cCurve::Destructor()
{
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
        PointStore::OwnChange own(points_);
        Node.Redim(0);
    }
    SumsCached = false;
}

Integer cCurve::NodeCount()
{
    try {
        const Integer ub = Node.UBound();
        return ub < 0 ? 0 : ub;
    } catch (const OutOfBoundsException&) {
        MsgBox(QStringLiteral("Error. OutOfBoundsException"));
    } catch (const NilObjectException&) {
        MsgBox(QStringLiteral("Error. nilObjectException"));
    }
    return 0;
}

void cCurve::Event_Draw(Graphics& g)
{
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

// ---- The link to the points ------------------------------------------------------

// Only points report (their blocks are attached to a curve's link in cNode's
// constructors), so a reporting block is always part of a cNode.
void NodeFieldChanged(cCurve& curve, FieldEffect effect, const GraphObjectFields& block) noexcept
{
    curve.FieldChanged(effect, static_cast<const cNode*>(static_cast<const cGraphObject*>(&block)));
}

void NodeFieldChanged(cCurve& curve, FieldEffect effect, const NodeFields& block) noexcept
{
    curve.FieldChanged(effect, static_cast<const cNode*>(&block));
}

void NodeValueWriting(cCurve& curve) noexcept { curve.SettleResults(); }

void NodePlacesDue(cCurve& curve) noexcept { curve.PlacesDue(); }

void cCurve::PlacesDue() noexcept
{
    if (!mapping_.Due()) return;
    const auto [m, count] = mapping_.TakeDue();
    if (!m) return;
    // The points not made yet are made first, so that they too take the
    // places due to them.
    Materialise();
    const Ref<cNode>* nodes = Node.RawData();
    const Integer n = std::min({count, Integer(m->Size()), Node.Made() - 1, NodeCount()});
    points_.Visit(n);
    for (Integer i = 1; i <= n; ++i) {
        cNode* node = nodes[std::size_t(i)].Raw();
        const std::size_t k = std::size_t(i - 1);
        if (!node || (m->Code()[k] & PointMirror::kOwnMove)) continue;
        // Reported when the mapping worked them out.
        node->Left.SetQuietly(m->Left()[k]);
        node->Top.SetQuietly(m->Top()[k]);
    }
}

void cCurve::ElementsChanging() noexcept
{
    // Anyone else's change may touch any element: every point is made first.
    if (!points_.Own()) Materialise();
    // Whatever happens to the collection, its points first take their places
    // (unless it is the curve's own change that keeps them).
    if (!mapping_.keepDue) PlacesDue();
    if (points_.Own()) return;
    SettleResults();
    points_.mayHoldNil = true;
    points_.finite.known = false;
    points_.values.Drop();
}

void cCurve::ElementHandedOut(Integer) noexcept { ElementsChanging(); }

void cCurve::FieldChanged(FieldEffect effect, const cNode* who) noexcept
{
    switch (effect) {
    case FieldEffect::Sums:
        // (The points not made yet take their values from the copy first.)
        Materialise();
        points_.finite.known = false;
        points_.values.Drop();
        SumsCached = false;
        piePercentagesCalculated = false;
        ValuesChanged();
        return;
    case FieldEffect::Extremes:
        ValuesChanged();
        return;
    case FieldEffect::Place:
    case FieldEffect::Drawing:
        edits_.Written(effect, who);
        return;
    }
}

void cCurve::Adopt(cNode& node) noexcept
{
    if (node.CurveLink.get() == points_.link.get()) return;
    // A point taken from another curve no longer reports to that one: what it
    // kept of the point cannot be trusted any more.
    if (node.CurveLink && node.CurveLink->curve) {
        cCurve& other = *node.CurveLink->curve;
        other.PlacesDue();
        other.ValuesChanged();
        // Its writes no longer reach that curve: its copy of the values goes
        // (after its points not made yet have taken theirs from it).
        other.Materialise();
        other.points_.values.Drop();
    }
    node.CurveLink = points_.link;
}

void cCurve::Release(cNode& node) noexcept
{
    if (node.CurveLink.get() == points_.link.get()) node.CurveLink.reset();
}

void cCurve::CheckNodeStore() noexcept
{
    const CollectionLook::Found found = points_.look.Take(Node);
    if (!found.looked) return;
    points_.Visit(NodeCount());
    // Every point was looked at: whether one is missing is known again.
    points_.mayHoldNil = found.nil;
    if (found.changed) ValuesChanged();
}

void cCurve::ValuesChanged() noexcept
{
    ++points_.revision;
    // The written points are known one by one only while the points stay the same.
    edits_.Restart();
}
