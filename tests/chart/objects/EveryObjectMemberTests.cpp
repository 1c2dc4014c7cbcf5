// Every public member of every object a host holds besides the chart: the
// curve, the point, the axis, the legend, the caption, the styled text and its
// runs, the separator, the graph object, the polygon, and the field blocks the
// point and the graph object derive from. Each row calls its member through a
// plain pointer or the host's handle on a chart whose curves owe their
// statistics (a curve's next work raises a message and a debug-log line),
// with arguments that reach the member's own text where it has one, once
// with a recording sink and once with a sink that deletes the chart at its
// first text: the two timelines are equal, every text comes after the member
// has finished (at its end, or from the loop as a curve's work), none twice,
// and nothing of the chart is touched after the sink ran (the sanitizers).
// The table is checked against the headers (a member added later fails until
// it has a row), and against what each declaration says: a row that shows a
// text is a member declared "Shows texts", and every member so declared has
// a row that shows one. (The drawing members' rows are here too; the
// drawing table in the control tests checks its own rows, not the headers.)
#include "chart/control/TimelineSinks.h"

#include "support/DeclaredMembers.h"
#include "support/HostChart.h"
#include "support/HostStepRun.h"
#include "support/ThrowingSink.h"

#include "chart/control/cOrvex.h"
#include "chart/curves/cCurve.h"
#include "chart/objects/cNode.h"
#include "chart/objects/goPolygon.h"
#include "chart/text/cAxis.h"
#include "chart/text/cCurveSeparator.h"
#include "chart/text/cLegend.h"
#include "chart/text/cStyleRun.h"
#include "chart/text/cStyledText.h"
#include "chart/text/cText.h"

#include "platform/Date.h"
#include "platform/Exceptions.h"
#include "platform/Graphics.h"
#include "platform/Messages.h"
#include "platform/Picture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QRegularExpression>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// A styled text of the host's own that reports its clearing, and every
// picture it is asked for after the first, which it cannot make.
class ReportingStyledText : public cStyledText {
public:
    void ClearTextStyle() override
    {
        MsgBox("cleared");
        cStyledText::ClearTextStyle();
    }
    Ref<Picture> ReturnStyleTextPicture(Integer, Integer, Integer, Integer) override
    {
        if (asked++ > 0) MsgBox("no picture");
        return nullptr;
    }

private:
    int asked = 0;
};

// The host's chart (two curves, H and K, owing their statistics), with a
// separator between them, the legend and the title visible, and points 2 and
// 3 of H kept (point 3 drawn as a picture, given before the statistics were
// owed by a replaced element). Beside it, objects of the host's own that belong to no chart: a
// triangle, a styled text with one run, a run.
struct Host : HostChart {
    Host() : HostChart({"H", "K"}, [](HostChart& c) { std::as_const(c.curves[0]->Node)(3)->NodePict = NewPicture(20, 10, 32); })
    {
        h = curves[0];
        point = std::as_const(h->Node)(2);
        pictured = std::as_const(h->Node)(3);
        separator = chart->AddCurveSeparator(chart->GetCurve("H"), chart->GetCurve("K")).Raw();
        chart->Legend->Visible = true;
        chart->title->Visible = true;
        for (const auto& [x, y] : {std::pair{10, 10}, {30, 10}, {20, 30}}) triangle->AddPoint(x, y);
        styled->AddString("ab");
    }

    cNode& P() { return *point; }
    cAxis& X() { return *chart->Xaxis; }
    cLegend& Legend() { return *chart->Legend; }
    cText& Title() { return *chart->title; }

    cCurve* h = nullptr;
    cCurveSeparator* separator = nullptr;
    Ref<cNode> point, pictured;
    Ref<goPolygon> triangle = New<goPolygon>();
    Ref<cStyledText> styled = New<cStyledText>();
    cStyleRun run;
};

using Step = std::function<void(Host&)>;
#define STEP(...) []([[maybe_unused]] Host& h) { __VA_ARGS__; }

// A style run the styled text cannot copy from (a nil run at its end).
void NilRunAtEnd(Host& h) { h.styled->StyleArray.Append(nullptr); }

// The rows, by "class::member" as declared.
const std::map<std::string, std::vector<Step>>& Rows()
{
    static const std::map<std::string, std::vector<Step>> rows{
        // ---- cGraphObject, on a curve's point, a curve, the title and the separator
        {"cGraphObject::cGraphObject", {STEP(cGraphObject o), STEP(cGraphObject o(1, 2, 3, 4))}},
        {"cGraphObject::~cGraphObject", {STEP(delete new cGraphObject(1, 2, 3, 4))}},
        {"cGraphObject::IsWithIn",
         {STEP((void)h.P().cGraphObject::IsWithIn(0, 0)), STEP((void)h.Title().IsWithIn(0, 0))}},
        {"cGraphObject::Move", {STEP(h.P().cGraphObject::Move(5, 7)), STEP(h.Title().Move(5, 7))}},
        {"cGraphObject::goDraw",
         {STEP(h.h->goDraw(&h.Surface())), STEP(h.h->goDraw(h.Surface())), STEP(h.h->goDraw(h.picture->Graphics())),
          STEP(h.X().goDraw(h.Surface())), STEP(h.Legend().goDraw(h.Surface())), STEP(h.Title().goDraw(h.Surface())),
          STEP(h.separator->goDraw(h.Surface())), STEP(h.P().goDraw(h.Surface())),
          STEP(h.P().goDraw(static_cast<Graphics*>(nullptr)))}},
        {"cGraphObject::resized", {STEP(h.P().resized(3, 4)), STEP(h.Title().resized(3, 4))}},
        {"cGraphObject::Position", {STEP(h.P().Position(1, 2, 3, 4)), STEP(h.Title().Position(1, 2, 3, 4))}},
        {"cGraphObject::goInit", {STEP(h.P().goInit()), STEP(h.Title().goInit())}},
        {"cGraphObject::DrawBackGroundGradient",
         {STEP(h.P().DrawBackGroundGradient(h.Surface(), "down", 1)),
          STEP(h.h->DrawBackGroundGradient(h.Surface(), "sideways", 1))}},
        {"cGraphObject::RotatePicture",
         {STEP((void)h.P().RotatePicture(h.picture)), STEP((void)h.Title().RotatePicture(nullptr))}},
        {"cGraphObject::Destructor", {STEP(h.P().cGraphObject::Destructor()), STEP(h.separator->cGraphObject::Destructor())}},
        {"cGraphObject::DrawShadow", {STEP(h.h->DrawShadow(h.Surface()))}},
        {"cGraphObject::Event_Draw", {STEP(h.h->cGraphObject::Event_Draw(h.Surface()))}},
        {"cGraphObject::Text", {STEP(h.P().Text = "t"), STEP(h.h->Text = "renamed")}},

        // ---- The graph object's field block, on a curve's point and on the title
        {"GraphObjectFields::Top", {STEP(h.P().Top = 9), STEP((void)Integer(h.P().Top)), STEP(h.Title().Top = 9)}},
        {"GraphObjectFields::Left", {STEP(h.P().Left = 9), STEP((void)Integer(h.P().Left)), STEP(h.Title().Left = 9)}},
        {"GraphObjectFields::Width", {STEP(h.P().Width = 3), STEP(h.Title().Width = 3)}},
        {"GraphObjectFields::Height", {STEP(h.P().Height = 3)}},
        {"GraphObjectFields::goForeColor", {STEP(h.P().goForeColor = RGB(1, 2, 3))}},
        {"GraphObjectFields::Visible", {STEP(h.P().Visible = false), STEP(h.h->Visible = false)}},
        {"GraphObjectFields::HasBackgroundColor", {STEP(h.P().HasBackgroundColor = true)}},
        {"GraphObjectFields::HasShadow", {STEP(h.P().HasShadow = true)}},
        {"GraphObjectFields::DebugMode", {STEP(h.P().DebugMode = true)}},
        {"GraphObjectFields::DrawOutline", {STEP(h.P().DrawOutline = true)}},
        {"GraphObjectFields::BackGroundPicture", {STEP(h.P().BackGroundPicture = h.picture)}},
        {"GraphObjectFields::DrawOutlineColour", {STEP(h.P().DrawOutlineColour = RGB(1, 2, 3))}},
        {"GraphObjectFields::TextSize", {STEP(h.P().TextSize = 21)}},
        {"GraphObjectFields::VerticalAngle", {STEP(h.P().VerticalAngle = 21)}},
        {"GraphObjectFields::SteepnessFactor", {STEP(h.P().SteepnessFactor = 21)}},
        {"GraphObjectFields::ShadowColor", {STEP(h.P().ShadowColor = RGB(1, 2, 3))}},
        {"GraphObjectFields::ShadowDistance", {STEP(h.P().ShadowDistance = 21)}},
        {"GraphObjectFields::HasGradient", {STEP(h.P().HasGradient = true)}},
        {"GraphObjectFields::IsDraggable", {STEP(h.P().IsDraggable = true)}},
        {"GraphObjectFields::CanDragVertical", {STEP(h.P().CanDragVertical = false)}},
        {"GraphObjectFields::CanDragHorizontal", {STEP(h.P().CanDragHorizontal = false)}},
        {"GraphObjectFields::IsResizeable", {STEP(h.P().IsResizeable = false)}},
        {"GraphObjectFields::ScaleBackGroundPicture", {STEP(h.P().ScaleBackGroundPicture = true)}},
        {"GraphObjectFields::TextFont", {STEP(h.P().TextFont = "Serif")}},
        {"GraphObjectFields::ShadowPicture", {STEP(h.P().ShadowPicture = h.picture)}},
        {"GraphObjectFields::BaseOX", {STEP(h.P().BaseOX = nullptr), STEP((void)h.h->BaseOX.IsNil())}},
        {"GraphObjectFields::OutLinePatternString", {STEP(h.P().OutLinePatternString = "1100")}},
        {"GraphObjectFields::ShadowOpacity", {STEP(h.P().ShadowOpacity = 0.25)}},
        {"GraphObjectFields::ShadowAngle", {STEP(h.P().ShadowAngle = 0.25)}},
        {"GraphObjectFields::ShadowSoftness", {STEP(h.P().ShadowSoftness = 0.25)}},
        {"GraphObjectFields::FieldOffset", {STEP((void)GraphObjectFields::FieldOffset<GraphObjectFields::kLeft>())}},
        {"GraphObjectFields::FieldWritten",
         {STEP(GraphObjectFields::FieldWritten(h.P(), FieldEffect::Drawing))}},
        {"GraphObjectFields::FieldReading", {STEP(GraphObjectFields::FieldReading(h.P()))}},
        {"GraphObjectFields::LookStore", {STEP((void)h.P().cGraphObject::LookStore().TextSize)}},
        {"GraphObjectFields::LookHolder", {STEP((void)h.P().cGraphObject::LookHolder().Get().TextSize)}},
        {"GraphObjectFields::CurveLink", {STEP((void)h.P().CurveLink.Empty())}},
        {"GraphObjectFields::objectLook_", {STEP((void)h.P().objectLook_.Get().TextSize)}},

        // ---- cNode and its field block
        {"cNode::cNode",
         {STEP(cNode p(1.0, 2.0)),
          STEP(cNode p("t", 1.0, 2.0, 5, 5, "square", h.triangle, RGB(1, 2, 3), h.picture, true))}},
        {"cNode::IsWithIn", {STEP((void)h.P().IsWithIn(0, 0))}},
        {"cNode::Move", {STEP(h.P().Move(5, 7))}},
        {"cNode::Destructor", {STEP(h.P().Destructor())}},
        {"cNode::Event_Draw", {STEP(h.P().Event_Draw(h.Surface()))}},
        {"cNode::Clone", {STEP((void)h.P().Clone())}},
        {"cNode::Rotate", {STEP(h.P().Rotate(90)), STEP(h.pictured->Rotate(90)), STEP(h.pictured->Rotate())}},
        {"cNode::RotateNode", {STEP(h.P().RotateNode()), STEP(h.pictured->VerticalAngle = 90; h.pictured->RotateNode())}},
        {"cNode::Close", {STEP(h.P().Close())}},
        {"cNode::IsPlain", {STEP((void)h.P().IsPlain())}},
        {"NodeFields::XValue", {STEP(h.P().XValue = 2.5), STEP((void)Double(h.P().XValue))}},
        {"NodeFields::YValue", {STEP(h.P().YValue = 4.5)}},
        {"NodeFields::Highlight", {STEP(h.P().Highlight = true)}},
        {"NodeFields::PenSize", {STEP(h.P().PenSize = 3)}},
        {"NodeFields::Transparent", {STEP(h.P().Transparent = true)}},
        {"NodeFields::ShowErrorBars", {STEP(h.P().ShowErrorBars = true)}},
        {"NodeFields::Shape", {STEP(h.P().Shape = "square")}},
        {"NodeFields::thePolygon", {STEP(h.P().thePolygon = h.triangle)}},
        {"NodeFields::NodePict", {STEP(h.P().NodePict = h.picture)}},
        {"NodeFields::ErrorBarCapWidth", {STEP(h.P().ErrorBarCapWidth = 3)}},
        {"NodeFields::XErrorLowerLimit", {STEP(h.P().XErrorLowerLimit = 0.5)}},
        {"NodeFields::YErrorUpperLimit", {STEP(h.P().YErrorUpperLimit = 0.5)}},
        {"NodeFields::XErrorUpperLimit", {STEP(h.P().XErrorUpperLimit = 0.5)}},
        {"NodeFields::YErrorLowerLimit", {STEP(h.P().YErrorLowerLimit = 0.5)}},
        {"NodeFields::DateX", {STEP(h.P().DateX = New<Date>(2000, 1, 1))}},
        {"NodeFields::ZValue", {STEP(h.P().ZValue = 0.5)}},
        {"NodeFields::ZError", {STEP(h.P().ZError = 0.5)}},
        {"NodeFields::piePercentage", {STEP(h.P().piePercentage = 0.5)}},
        {"NodeFields::yErrorInverseSquare", {STEP(h.P().yErrorInverseSquare = 0.5)}},
        {"NodeFields::yValueWeighted", {STEP(h.P().yValueWeighted = 0.5)}},
        {"NodeFields::XvalueWeighted", {STEP(h.P().XvalueWeighted = 0.5)}},
        {"NodeFields::xWeightedDistance", {STEP(h.P().xWeightedDistance = 0.5)}},
        {"NodeFields::xScaledDistance", {STEP(h.P().xScaledDistance = 0.5)}},
        {"NodeFields::FieldOffset", {STEP((void)NodeFields::FieldOffset<NodeFields::kY>())}},
        {"NodeFields::FieldWritten", {STEP(NodeFields::FieldWritten(h.P(), FieldEffect::Sums))}},
        {"NodeFields::FieldWriting", {STEP(NodeFields::FieldWriting(h.P()))}},
        {"NodeFields::RareStore", {STEP((void)h.P().RareStore())}},
        {"NodeFields::MakeRareStore", {STEP(h.P().MakeRareStore().ZValue = 1.0)}},
        {"NodeFields::LookStore", {STEP((void)h.P().NodeFields::LookStore().PenSize)}},
        {"NodeFields::LookHolder", {STEP((void)h.P().NodeFields::LookHolder().Get().PenSize)}},
        {"NodeFields::markerLook_", {STEP((void)h.P().markerLook_.Get().PenSize)}},
        {"NodeFields::rare_", {STEP((void)h.P().rare_.Get())}},

        // ---- cCurve: its operations (each on the curve that owes its statistics)
        {"cCurve::cCurve",
         {STEP(cCurve c), STEP(New<cCurve>(h.chart, "N")), STEP(New<cCurve>(h.chart, "N", RGB(1, 2, 3))),
          STEP(New<cCurve>(nullptr, "N"))}},
        {"cCurve::~cCurve", {STEP(New<cCurve>(h.chart, "N")->AddNode(New<cNode>(1.0, 1.0)))}},
        {"cCurve::Event_Draw", {STEP(h.h->Event_Draw(h.Surface()))}},
        {"cCurve::NodeCount", {STEP((void)h.h->NodeCount())}},
        {"cCurve::ChangeSizeAllNodes", {STEP(h.h->ChangeSizeAllNodes(4, 4))}},
        {"cCurve::CalcMaxMinValues", {STEP(h.h->CalcMaxMinValues())}},
        {"cCurve::AddNode", {STEP(h.h->AddNode(New<cNode>(1.0, 1.0))), STEP(h.h->AddNode(nullptr))}},
        {"cCurve::ChangeColourAllNodes", {STEP(h.h->ChangeColourAllNodes(RGB(1, 2, 3)))}},
        {"cCurve::LinearRegression", {STEP(h.h->LinearRegression())}},
        {"cCurve::StandardDeviations", {STEP(h.h->StandardDeviations())}},
        {"cCurve::NormalDistribution", {STEP((void)h.h->NormalDistribution(1.0))}},
        {"cCurve::Correlation", {STEP(h.h->Correlation())}},
        {"cCurve::tTest", {STEP(h.h->tTest(true, 0.0))}},
        {"cCurve::ChangeShapeAllNodes",
         {STEP(h.h->ChangeShapeAllNodes("square", nullptr)), STEP(h.h->ChangeShapeAllNodes("", h.triangle))}},
        {"cCurve::ShowErrors", {STEP(h.h->ShowErrors())}},
        {"cCurve::CloneLastNode", {STEP((void)h.h->CloneLastNode())}},
        {"cCurve::ClearAllNodes", {STEP(h.h->ClearAllNodes())}},
        {"cCurve::DeleteNode", {STEP(h.h->DeleteNode(3)), STEP(h.h->DeleteNode(99))}},
        {"cCurve::CalculateAllStats", {STEP(h.h->CalculateAllStats())}},
        {"cCurve::DrawColumn2D", {STEP(h.h->DrawColumn2D(h.Surface()))}},
        {"cCurve::DrawCartesian", {STEP(h.h->DrawCartesian(h.Surface()))}},
        {"cCurve::Swap", {STEP(h.h->Swap(2, 3)), STEP(h.h->Swap(0, 99))}},
        {"cCurve::ClearHighLight", {STEP(h.h->ClearHighLight())}},
        {"cCurve::GetLastNode", {STEP((void)h.h->GetLastNode())}},
        {"cCurve::ChangeTextSizeAllNodes", {STEP(h.h->ChangeTextSizeAllNodes(12))}},
        {"cCurve::ChangeTextFontAllNodes", {STEP(h.h->ChangeTextFontAllNodes("Serif"))}},
        {"cCurve::SyncWithAxis", {STEP(h.h->SyncWithAxis())}},
        {"cCurve::DrawColumn2DHorizontal", {STEP(h.h->DrawColumn2DHorizontal(h.Surface()))}},
        {"cCurve::DrawPie", {STEP(h.h->DrawPie(h.Surface()))}},
        {"cCurve::DrawPolar", {STEP(h.h->DrawPolar(h.Surface()))}},
        {"cCurve::Sort", {STEP(h.h->Sort())}},
        {"cCurve::CalcSumsWeighted", {STEP(h.h->cCurve::CalcSumsWeighted())}},
        {"cCurve::CalcSums", {STEP(h.h->CalcSums())}},
        {"cCurve::Lowess", {STEP((void)h.h->Lowess(3))}},
        {"cCurve::ChangeAllNodePenSize", {STEP(h.h->ChangeAllNodePenSize(2))}},
        {"cCurve::ChangeHasShadowAllNodes", {STEP(h.h->ChangeHasShadowAllNodes(true))}},
        {"cCurve::AddCopyOfLast", {STEP((void)h.h->AddCopyOfLast(11.0, 22.0, 11))}},
        {"cCurve::ForgetChart", {STEP(h.h->ForgetChart())}},
        {"cCurve::FirstNodeNear",
         {STEP((void)h.h->FirstNodeNear(h.P().Left, h.P().Top, [](cNode&) { return true; }))}},
        {"cCurve::PointsVisited", {STEP((void)h.h->PointsVisited())}},
        {"cCurve::SortNumeric", {STEP(h.h->SortNumeric(1, 9, -1)), STEP(h.h->SortNumeric(0, 99, 1))}},
        {"cCurve::Destructor", {STEP(h.h->Destructor())}},
        {"cCurve::NodePositionsChanged", {STEP(h.h->NodePositionsChanged())}},

        // ---- cCurve: the collection and the results (their owed statistics
        // worked out), then the plain fields
        {"cCurve::Node", {STEP(h.h->Node.Append(New<cNode>(11.0, 22.0))), STEP((void)std::as_const(h.h->Node).Count())}},
        {"cCurve::MaxXValue", {STEP((void)Double(h.h->MaxXValue))}},
        {"cCurve::MinXValue", {STEP((void)Double(h.h->MinXValue))}},
        {"cCurve::MinYNodePos", {STEP((void)Integer(h.h->MinYNodePos))}},
        {"cCurve::MaxYValue", {STEP((void)Double(h.h->MaxYValue))}},
        {"cCurve::MinYValue", {STEP((void)Double(h.h->MinYValue))}},
        {"cCurve::MaxXNodePos", {STEP((void)Integer(h.h->MaxXNodePos))}},
        {"cCurve::MaxYNodePos", {STEP((void)Integer(h.h->MaxYNodePos))}},
        {"cCurve::MinXNodePos", {STEP((void)Integer(h.h->MinXNodePos))}},
        {"cCurve::Slope", {STEP((void)Double(h.h->Slope))}},
        {"cCurve::Intercept", {STEP((void)Double(h.h->Intercept))}},
        {"cCurve::RegCoeff", {STEP((void)Double(h.h->RegCoeff))}},
        {"cCurve::SumX", {STEP((void)Double(h.h->SumX))}},
        {"cCurve::SumY", {STEP(h.h->SumY = 7.0)}},
        {"cCurve::SumXY", {STEP((void)Double(h.h->SumXY))}},
        {"cCurve::SumXX", {STEP((void)Double(h.h->SumXX))}},
        {"cCurve::SumYY", {STEP((void)Double(h.h->SumYY))}},
        {"cCurve::sdX", {STEP((void)Double(h.h->sdX))}},
        {"cCurve::MeanX", {STEP((void)Double(h.h->MeanX))}},
        {"cCurve::corr", {STEP((void)Double(h.h->corr))}},
        {"cCurve::MeanY", {STEP((void)Double(h.h->MeanY))}},
        {"cCurve::sdY", {STEP((void)Double(h.h->sdY))}},
        {"cCurve::SumsCached", {STEP((void)Boolean(h.h->SumsCached))}},
        {"cCurve::sumx2", {STEP((void)Double(h.h->sumx2))}},
        {"cCurve::sumY2", {STEP((void)Double(h.h->sumY2))}},
        {"cCurve::Join", {STEP(h.h->Join = false)}},
        {"cCurve::LinePattern", {STEP(h.h->LinePattern = "1100")}},
        {"cCurve::NodesShowErrorBars", {STEP(h.h->NodesShowErrorBars = true)}},
        {"cCurve::MaxNodes", {STEP(h.h->MaxNodes = 5.0)}},
        {"cCurve::FillAreaUnderCurve", {STEP(h.h->FillAreaUnderCurve = true)}},
        {"cCurve::Comment", {STEP(h.h->Comment = "c")}},
        {"cCurve::ShowLineBestFit", {STEP(h.h->ShowLineBestFit = true)}},
        {"cCurve::ShowNodeLabels", {STEP(h.h->ShowNodeLabels = true)}},
        {"cCurve::DepthOffSet", {STEP(h.h->DepthOffSet = 3)}},
        {"cCurve::CurveType", {STEP(h.h->CurveType = 99)}},
        {"cCurve::JoinLineWidth", {STEP(h.h->JoinLineWidth = 3)}},
        {"cCurve::PieScale", {STEP(h.h->PieScale = 0.5)}},
        {"cCurve::totalRadians", {STEP(h.h->totalRadians = 0.5)}},
        {"cCurve::PieTiltScale", {STEP(h.h->PieTiltScale = 0.5)}},
        {"cCurve::PieStartArcAngle", {STEP(h.h->PieStartArcAngle = 0.5)}},
        {"cCurve::PieShowPercentages", {STEP(h.h->PieShowPercentages = true)}},
        {"cCurve::autoCalculateStats", {STEP(h.h->autoCalculateStats = false)}},
        {"cCurve::pieYTotal", {STEP(h.h->pieYTotal = 0.5)}},
        {"cCurve::PiePercentageBelow", {STEP(h.h->PiePercentageBelow = true)}},
        {"cCurve::piePercentagesCalculated", {STEP(h.h->piePercentagesCalculated = true)}},
        {"cCurve::drawSliceOutLines", {STEP(h.h->drawSliceOutLines = true)}},
        {"cCurve::idx", {STEP(h.h->idx = 7)}},
        {"cCurve::PieDrawOutlineCircle", {STEP(h.h->PieDrawOutlineCircle = true)}},
        {"cCurve::PieCentreX", {STEP(h.h->PieCentreX = 7)}},
        {"cCurve::PieCentreY", {STEP(h.h->PieCentreY = 7)}},
        {"cCurve::ShowColumnTextBelow", {STEP(h.h->ShowColumnTextBelow = true)}},
        {"cCurve::VerticalAxis", {STEP(h.h->VerticalAxis = nullptr)}},
        {"cCurve::HorizontalAxis", {STEP(h.h->HorizontalAxis = nullptr)}},
        {"cCurve::barGraphGap", {STEP(h.h->barGraphGap = 7)}},
        {"cCurve::ShowNodeValue", {STEP(h.h->ShowNodeValue = true)}},
        {"cCurve::BarGraphOffset", {STEP(h.h->BarGraphOffset = 7)}},
        {"cCurve::ShowColumnTextRotationRadians", {STEP(h.h->ShowColumnTextRotationRadians = 0.5)}},
        {"cCurve::ShowNodeRotationRadians", {STEP(h.h->ShowNodeRotationRadians = 0.5)}},
        {"cCurve::diameter", {STEP(h.h->diameter = 0.5)}},
        {"cCurve::ShowPolarAxis", {STEP(h.h->ShowPolarAxis = true)}},
        {"cCurve::PolarAxis", {STEP(h.h->PolarAxis = nullptr)}},
        {"cCurve::AutoSizeAxisBufferRatio", {STEP(h.h->AutoSizeAxisBufferRatio = 0.5)}},
        {"cCurve::LinearRegressionLineColour", {STEP(h.h->LinearRegressionLineColour = RGB(1, 2, 3))}},
        {"cCurve::t", {STEP(h.h->t = 0.5)}},
        {"cCurve::ShowCurveLabel", {STEP(h.h->ShowCurveLabel = true)}},
        {"cCurve::UseInflectionPlaneY", {STEP(h.h->UseInflectionPlaneY = true)}},
        {"cCurve::DrawInflectionPlaneY", {STEP(h.h->DrawInflectionPlaneY = true)}},
        {"cCurve::SumYErrorInverseSquare", {STEP(h.h->SumYErrorInverseSquare = 0.5)}},
        {"cCurve::XAverageWeighted", {STEP(h.h->XAverageWeighted = 0.5)}},
        {"cCurve::YAverageWeighted", {STEP(h.h->YAverageWeighted = 0.5)}},
        {"cCurve::SumXvalueWeighted", {STEP(h.h->SumXvalueWeighted = 0.5)}},
        {"cCurve::SumYvalueWeighted", {STEP(h.h->SumYvalueWeighted = 0.5)}},
        {"cCurve::AverageXvalueWeighted", {STEP(h.h->AverageXvalueWeighted = 0.5)}},
        {"cCurve::AverageYvalueWeighted", {STEP(h.h->AverageYvalueWeighted = 5)}},
        {"cCurve::WeightedIntercept", {STEP(h.h->WeightedIntercept = 0.5)}},
        {"cCurve::WeightedSlope", {STEP(h.h->WeightedSlope = 0.5)}},
        {"cCurve::WeightedStandardError", {STEP(h.h->WeightedStandardError = 0.5)}},
        {"cCurve::WeightedSlopeUncertainty", {STEP(h.h->WeightedSlopeUncertainty = 0.5)}},
        {"cCurve::WeightedInterceptUncertainty", {STEP(h.h->WeightedInterceptUncertainty = 0.5)}},
        {"cCurve::WeightedR2coefficient", {STEP(h.h->WeightedR2coefficient = 0.5)}},
        {"cCurve::UseWeightedData", {STEP(h.h->UseWeightedData = true)}},

        // ---- cAxis (the chart's X axis; an unknown placement where it is read)
        {"cAxis::cAxis",
         {STEP(New<cAxis>(h.chart)),
          STEP(New<cAxis>(h.chart, true, "T", "middle", 0, 0, 50, 50, 2, 0, RGB(0, 0, 0), RGB(0, 0, 0), nullptr)),
          STEP(New<cAxis>(nullptr))}},
        {"cAxis::CentreAxisText", {STEP(h.X().CentreAxisText())}},
        {"cAxis::CloneSettings", {STEP(h.X().CloneSettings(h.chart->Yaxis)), STEP(h.X().CloneSettings(nullptr))}},
        {"cAxis::Reset", {STEP(h.X().Reset())}},
        {"cAxis::Destructor", {STEP(h.X().Destructor())}},
        {"cAxis::ReturnFormatDate",
         {STEP((void)h.X().ReturnFormatDate(New<Date>(2000, 1, 2), "Hour:Min")),
          STEP((void)h.X().ReturnFormatDate(nullptr, "unknown"))}},
        {"cAxis::Event_Draw",
         {STEP(h.X().Event_Draw(h.Surface())), STEP(h.X().AXISTextPlacement = "middle"; h.X().Event_Draw(h.Surface()))}},
        {"cAxis::TickTextsHeld", {STEP((void)h.X().TickTextsHeld())}},
        {"cAxis::NumberMajorTicks", {STEP(h.X().NumberMajorTicks = 3)}},
        {"cAxis::NumberMinorTicks", {STEP(h.X().NumberMinorTicks = 3)}},
        {"cAxis::Angle", {STEP(h.X().Angle = 3)}},
        {"cAxis::AxisColour", {STEP(h.X().AxisColour = RGB(1, 2, 3))}},
        {"cAxis::AXISTextPlacement", {STEP(h.X().AXISTextPlacement = "middle")}},
        {"cAxis::AXISLabelText", {STEP(h.X().AXISLabelText = nullptr)}},
        {"cAxis::vertical", {STEP(h.X().vertical = true)}},
        {"cAxis::AutoSizeMax", {STEP(h.X().AutoSizeMax = false)}},
        {"cAxis::AXISPict", {STEP(h.X().AXISPict = h.picture)}},
        {"cAxis::MajorTickFormatSpec", {STEP(h.X().MajorTickFormatSpec = "#.#")}},
        {"cAxis::ShowHairLine", {STEP(h.X().ShowHairLine = true)}},
        {"cAxis::HairLineValue", {STEP(h.X().HairLineValue = 3)}},
        {"cAxis::ShowTicks", {STEP(h.X().ShowTicks = false)}},
        {"cAxis::MaxValue", {STEP(h.X().MaxValue = 3)}},
        {"cAxis::MinValue", {STEP(h.X().MinValue = 3)}},
        {"cAxis::AutoSizeMin", {STEP(h.X().AutoSizeMin = false)}},
        {"cAxis::MajorTickDateFormatSpec", {STEP(h.X().MajorTickDateFormatSpec = "short")}},
        {"cAxis::MajorTickStrings", {STEP(h.X().MajorTickStrings = nullptr)}},
        {"cAxis::PixelsPerUnit", {STEP(h.X().PixelsPerUnit = 3)}},
        {"cAxis::MajorTickRotationRadians", {STEP(h.X().MajorTickRotationRadians = 0.5)}},

        // ---- cText (the title), cLegend
        {"cText::cText", {STEP(New<cText>())}},
        {"cText::Event_Draw", {STEP(h.Title().Event_Draw(h.Surface())), STEP(h.Legend().cText::Event_Draw(h.Surface()))}},
        {"cText::ChangeText",
         {STEP(h.Title().ChangeText("T", &h.Surface())), STEP(h.Title().ChangeText("T", h.Surface())),
          STEP(h.Title().ChangeText("T", h.picture->Graphics())),
          STEP(h.Title().ChangeText("T", static_cast<Graphics*>(nullptr))),
          STEP(h.Title().StyledText = New<ReportingStyledText>(); h.Title().ChangeText("T", &h.Surface()))}},
        {"cText::RenderStyledText", {STEP(h.Title().RenderStyledText()), STEP(h.Title().StyledText = h.styled; NilRunAtEnd(h); h.Title().RenderStyledText())}},
        {"cText::RenderOwedPicture",
         {STEP(h.Title().RenderOwedPicture(&h.Surface())),
          STEP(h.Title().StyledText = New<ReportingStyledText>(); h.Title().RenderStyledText();
               h.Title().RenderOwedPicture(&h.Surface()))}},
        {"cText::OwesPicture", {STEP((void)h.Title().OwesPicture())}},
        {"cText::RefreshText",
         {STEP(h.Title().RefreshText(&h.Surface())), STEP(h.Title().RefreshText(h.Surface())),
          STEP(h.Title().RefreshText(h.picture->Graphics())),
          STEP(h.Title().StyledText = New<ReportingStyledText>(); h.Title().RefreshText(&h.Surface()))}},
        {"cText::Destructor", {STEP(h.Title().Destructor())}},
        {"cText::Event_TextDraw", {STEP(h.Title().Event_TextDraw(h.Surface()))}},
        {"cText::TextPlacement", {STEP(h.Title().TextPlacement = "x")}},
        {"cText::TextColour", {STEP(h.Title().TextColour = RGB(1, 2, 3))}},
        {"cText::centreTextHorizontally", {STEP(h.Title().centreTextHorizontally = false)}},
        {"cText::centreTextVertically", {STEP(h.Title().centreTextVertically = false)}},
        {"cText::TextUnderLine", {STEP(h.Title().TextUnderLine = true)}},
        {"cText::TextPict", {STEP(h.Title().TextPict = h.picture)}},
        {"cText::TextAngle", {STEP(h.Title().TextAngle = 270)}},
        {"cText::TextBold", {STEP(h.Title().TextBold = true)}},
        {"cText::StyledText", {STEP(h.Title().StyledText = nullptr)}},
        {"cLegend::cLegend", {STEP(New<cLegend>(h.chart)), STEP(New<cLegend>(nullptr))}},
        {"cLegend::Event_TextDraw", {STEP(h.Legend().Event_TextDraw(h.Surface()))}},
        {"cLegend::Event_Open", {STEP(h.Legend().Event_Open())}},
        {"cLegend::ShowNode", {STEP(h.Legend().ShowNode = false)}},

        // ---- cCurveSeparator
        {"cCurveSeparator::Event_Draw", {STEP(h.separator->Event_Draw(h.Surface()))}},
        {"cCurveSeparator::Destructor", {STEP(h.separator->Destructor())}},
        {"cCurveSeparator::Curve1", {STEP(h.separator->Curve1 = nullptr)}},
        {"cCurveSeparator::Curve2", {STEP(h.separator->Curve2 = nullptr)}},

        // ---- cStyledText (the host's, with a nil run at its end where a row
        // copies the last run), cStyleRun
        {"cStyledText::cStyledText", {STEP(cStyledText s)}},
        {"cStyledText::~cStyledText", {STEP(delete new cStyledText)}},
        {"cStyledText::ReturnStyleTextPicture",
         {STEP((void)h.styled->ReturnStyleTextPicture(100, 100, 32, 0)),
          STEP(NilRunAtEnd(h); (void)h.styled->ReturnStyleTextPicture(100, 100, 32, 0))}},
        {"cStyledText::ClearTextStyle", {STEP(h.styled->ClearTextStyle())}},
        {"cStyledText::CopyPrevStyle", {STEP((void)h.styled->CopyPrevStyle()), STEP(NilRunAtEnd(h); (void)h.styled->CopyPrevStyle())}},
        {"cStyledText::AddString", {STEP(h.styled->AddString("c")), STEP(NilRunAtEnd(h); h.styled->AddString("c"))}},
        {"cStyledText::AddStyle", {STEP(h.styled->AddStyle(New<cStyleRun>())), STEP(h.styled->AddStyle(nullptr))}},
        {"cStyledText::AddSubString",
         {STEP(h.styled->AddSubString("c")), STEP(NilRunAtEnd(h); h.styled->AddSubString("c")),
          STEP(NilRunAtEnd(h); h.styled->AddSubString("Serif", "c"))}},
        {"cStyledText::AddSuperString",
         {STEP(h.styled->AddSuperString("c")), STEP(NilRunAtEnd(h); h.styled->AddSuperString("c")),
          STEP(NilRunAtEnd(h); h.styled->AddSuperString("Serif", "c"))}},
        {"cStyledText::NumberOfStyles", {STEP((void)h.styled->NumberOfStyles())}},
        {"cStyledText::Destructor", {STEP(h.styled->Destructor())}},
        {"cStyledText::StyleArray", {STEP(h.styled->StyleArray.Append(New<cStyleRun>()))}},
        {"cStyleRun::cStyleRun", {STEP(cStyleRun r)}},
        {"cStyleRun::~cStyleRun", {STEP(delete new cStyleRun)}},
        {"cStyleRun::Bold", {STEP(h.run.Bold = true)}},
        {"cStyleRun::Underline", {STEP(h.run.Underline = true)}},
        {"cStyleRun::TextFont", {STEP(h.run.TextFont = "Serif")}},
        {"cStyleRun::TextSize", {STEP(h.run.TextSize = 3)}},
        {"cStyleRun::TextColour", {STEP(h.run.TextColour = RGB(1, 2, 3))}},
        {"cStyleRun::Text", {STEP(h.run.Text = "t")}},
        {"cStyleRun::Italic", {STEP(h.run.Italic = true)}},
        {"cStyleRun::Superscript", {STEP(h.run.Superscript = true)}},
        {"cStyleRun::Subscript", {STEP(h.run.Subscript = true)}},
        {"cStyleRun::SuperscriptTextSize", {STEP(h.run.SuperscriptTextSize = 3)}},
        {"cStyleRun::SuperscriptTextFont", {STEP(h.run.SuperscriptTextFont = "Serif")}},
        {"cStyleRun::SubScriptOffset", {STEP(h.run.SubScriptOffset = 3)}},
        {"cStyleRun::SuperScriptOffset", {STEP(h.run.SuperScriptOffset = 3)}},
        {"cStyleRun::SubscriptTextFont", {STEP(h.run.SubscriptTextFont = "Serif")}},
        {"cStyleRun::SubscriptTextSize", {STEP(h.run.SubscriptTextSize = 3)}},

        // ---- goPolygon (the host's triangle; an index past its points where
        // a member takes one) and the Polygon it derives from
        {"goPolygon::MoveTo", {STEP(h.triangle->MoveTo(5, 5))}},
        {"goPolygon::ReturnDisplacedPolygon", {STEP((void)h.triangle->ReturnDisplacedPolygon(5, 5))}},
        {"goPolygon::ClonePoly", {STEP((void)h.triangle->ClonePoly())}},
        {"goPolygon::RotateAroundCentre", {STEP(h.triangle->RotateAroundCentre(45.0))}},
        {"goPolygon::RotateAround", {STEP(h.triangle->RotateAround(0, 0, 45.0))}},
        {"goPolygon::Resize", {STEP(h.triangle->Resize(50.0, 50.0))}},
        {"goPolygon::ScaleByFactor", {STEP(h.triangle->ScaleByFactor(2.0))}},
        {"Polygon::Polygon", {STEP(Polygon p), STEP(Polygon p(*h.triangle))}},
        {"Polygon::~Polygon", {STEP(delete new Polygon)}},
        {"Polygon::operator=", {STEP(Polygon p; p = *h.triangle)}},
        {"Polygon::Points", {STEP(h.triangle->Points.Append(4))}},
        {"Polygon::Line", {STEP(h.triangle->Line[1][1] = 2.0)}},
        {"Polygon::NumberOfPoints", {STEP((void)h.triangle->NumberOfPoints())}},
        {"Polygon::XCenter", {STEP((void)h.triangle->XCenter())}},
        {"Polygon::YCenter", {STEP((void)h.triangle->YCenter())}},
        {"Polygon::RightEdge", {STEP((void)h.triangle->RightEdge())}},
        {"Polygon::LeftEdge", {STEP((void)h.triangle->LeftEdge())}},
        {"Polygon::BottomEdge", {STEP((void)h.triangle->BottomEdge())}},
        {"Polygon::TopEdge", {STEP((void)h.triangle->TopEdge())}},
        {"Polygon::Ascent", {STEP((void)h.triangle->Ascent(1)), STEP((void)h.triangle->Ascent(99))}},
        {"Polygon::AddPoint", {STEP(h.triangle->AddPoint(1, 1))}},
        {"Polygon::RemovePoint", {STEP(h.triangle->RemovePoint(1)), STEP(h.triangle->RemovePoint(99))}},
        {"Polygon::InsertPoint", {STEP(h.triangle->InsertPoint(1, 2, 2)), STEP(h.triangle->InsertPoint(99, 2, 2))}},
        {"Polygon::HypoAscent", {STEP((void)h.triangle->HypoAscent(1)), STEP((void)h.triangle->HypoAscent(99))}},
        {"Polygon::Copy", {STEP((void)h.triangle->Copy())}},
        {"Polygon::NextPointAfter", {STEP((void)h.triangle->NextPointAfter(3))}},
        {"Polygon::PointBefore", {STEP((void)h.triangle->PointBefore(1))}},
        {"Polygon::SwapPoints", {STEP(h.triangle->SwapPoints(1, 2)), STEP(h.triangle->SwapPoints(1, 99))}},
        {"Polygon::StepPointsAway", {STEP((void)h.triangle->StepPointsAway(1, 5))}},
        {"Polygon::IterateBackward", {STEP(h.triangle->IterateBackward())}},
        {"Polygon::IterateForward", {STEP(h.triangle->IterateForward())}},
        {"Polygon::MoveBy", {STEP(h.triangle->MoveBy(3, 3))}},
        {"Polygon::FlipHorizontal", {STEP(h.triangle->FlipHorizontal())}},
        {"Polygon::FlipVertical", {STEP(h.triangle->FlipVertical())}},
        {"Polygon::Scale", {STEP(h.triangle->Scale(50.0, 50.0))}},
        {"Polygon::Skew", {STEP(h.triangle->Skew(10.0, 10.0))}},
        {"Polygon::Carve", {STEP(h.triangle->Carve(2))}},
        {"Polygon::LinesIntersect", {STEP((void)h.triangle->LinesIntersect())}},
        {"Polygon::ShiftLine", {STEP(h.triangle->ShiftLine(1, 2)), STEP(h.triangle->ShiftLine(99, 2))}},
        {"Polygon::GetIntersection", {STEP(h.triangle->GetIntersection())}},
        {"Polygon::IsWithin", {STEP((void)h.triangle->IsWithin(20, 15))}},
        {"Polygon::IteratePoints", {STEP(h.triangle->IteratePoints(2))}},
        {"Polygon::FlipRange", {STEP(h.triangle->FlipRange(1, 2)), STEP(h.triangle->FlipRange(1, 99))}},
        {"Polygon::MergeWith", {STEP((void)h.triangle->MergeWith(h.triangle->Copy())), STEP((void)h.triangle->MergeWith(nullptr))}},
    };
    return rows;
}

// The classes whose public members the table covers: every object a host
// holds besides the chart, and the field blocks and base they derive from.
const std::vector<std::string> kClasses{"cCurve",   "cNode",       "NodeFields",      "GraphObjectFields",
                                        "cGraphObject", "cAxis",   "cLegend",         "cText",
                                        "cStyledText",  "cStyleRun", "cCurveSeparator", "goPolygon",
                                        "Polygon"};

TEST(EveryObjectMember, TheTableHasARowForEachPublicMemberTheHeadersDeclare)
{
    const std::map<std::string, DeclaredMember> declared = DeclaredPublicMembers(kClasses);
    std::set<std::string> names, rows;
    for (const auto& [name, what] : declared) names.insert(name);
    for (const auto& [name, steps] : Rows()) rows.insert(name);
    std::set<std::string> missing, unknown;
    std::set_difference(names.begin(), names.end(), rows.begin(), rows.end(), std::inserter(missing, missing.end()));
    std::set_difference(rows.begin(), rows.end(), names.begin(), names.end(), std::inserter(unknown, unknown.end()));
    EXPECT_TRUE(missing.empty()) << "members without a row: " << NameList(missing);
    EXPECT_TRUE(unknown.empty()) << "rows naming no declared member: " << NameList(unknown);
    // (Every class asked for is declared: its members are there.)
    for (const std::string& c : kClasses) {
        const auto found = std::find_if(names.begin(), names.end(), [&](const std::string& n) { return n.rfind(c + "::", 0) == 0; });
        EXPECT_NE(found, names.end()) << c;
    }
}

// Runs `step` on the host's chart with the sink of `kind` (what the step
// threw, if anything, written as "threw").
HostStepTimeline RunStep(const Step& step, SinkKind kind)
{
    return RunHostStep<Host>(kind, {.step = step, .thrown = ThrownStep::Written});
}

// Each row, with a recording sink and with one that deletes the chart at
// its first text: the same timeline, every text after the member has
// finished with the chart, none twice; a row that shows a text is a member
// declared "Shows texts", and each member so declared has a row that shows one.
TEST(EveryObjectMember, TextsReachTheSinkOnceTheMemberHasFinishedAndTheSinkMayDeleteTheChart)
{
    const std::map<std::string, DeclaredMember> declared = DeclaredPublicMembers(kClasses);
    std::set<std::string> showing;
    for (const auto& [name, steps] : Rows()) {
        for (std::size_t k = 0; k < steps.size(); ++k) {
            SCOPED_TRACE(name + " #" + std::to_string(k + 1));
            const QStringList recorded = RunStep(steps[k], SinkKind::Recording).events;
            const QStringList texts = recorded.filter(QRegularExpression("^(show|log): "));
            const qsizetype end = std::max(recorded.indexOf("returned"), recorded.indexOf("threw"));
            ASSERT_GE(end, 0);
            // The texts come together: all at the member's end (before the
            // step goes on) or all from the loop after it.
            const bool before = !texts.isEmpty() && recorded.indexOf(texts.front()) < end;
            QStringList expected = texts;
            if (before)
                expected.append({recorded[end], "events processed"});
            else {
                expected.prepend(recorded[end]);
                expected.append("events processed");
            }
            EXPECT_EQ(Joined(recorded), Joined(expected));
            QStringList distinct = texts;
            EXPECT_EQ(distinct.removeDuplicates(), 0);
            const auto [deleting, removed] = RunStep(steps[k], SinkKind::Deleting);
            EXPECT_EQ(Joined(deleting), Joined(recorded));
            EXPECT_EQ(removed, !texts.isEmpty());
            if (!texts.isEmpty()) showing.insert(name);
            const auto d = declared.find(name);
            if (d != declared.end() && !texts.isEmpty()) {
                EXPECT_TRUE(d->second.showsTexts) << name << " shows " << Joined(texts)
                                                  << " but its declaration does not say \"Shows texts\"";
            }
        }
    }
    std::set<std::string> silent;
    for (const auto& [name, what] : declared)
        if (what.showsTexts && !showing.count(name)) silent.insert(name);
    EXPECT_TRUE(silent.empty()) << "declared \"Shows texts\", but no row shows one: " << NameList(silent);
}

}  // namespace

// A sink that throws at the first text, on rows whose hold gives its texts
// at once: the exception reaches the host's step once the member has done
// all it does (what it leaves is read after the catch), the sink having been
// given the first text only.
TEST(EveryObjectMember, AThrowingSinksExceptionReachesTheHostOnceTheMemberHasFinished)
{
    struct Case {
        const char* name;
        Step step;
        QString given;
        std::function<QString(Host&)> left;
        QString leftExpected;
    };
    const std::vector<Case> cases{
        {"cNode::Move", STEP(h.P().Move(5, 7)), "box H",
         [](Host& h) { return QString("at %1,%2").arg(Integer(h.P().Left)).arg(Integer(h.P().Top)); }, "at 5,7"},
        {"cCurve::CalcSums", STEP(h.h->CalcSums()), "box H",
         [](Host& h) {
             return QString("SumX=%1 cached=%2").arg(Double(h.h->SumX)).arg(Boolean(h.h->SumsCached) ? "yes" : "no");
         },
         "SumX=54 cached=yes"},
        {"cText::RenderStyledText",
         STEP(h.Title().StyledText = h.styled; NilRunAtEnd(h); h.Title().RenderStyledText()),
         "Error.  Exception in CopyPrevStyle",
         [](Host& h) { return QString("owes %1").arg(h.Title().OwesPicture() ? "yes" : "no"); }, "owes yes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Host h;
        const auto sink = std::make_shared<ThrowingSink>(1);
        bool caught = false;
        {
            const ScopedSink scoped(sink);
            try {
                c.step(h);
            } catch (const SinkFailure&) {
                caught = true;
            }
        }
        EXPECT_TRUE(caught);
        EXPECT_EQ(sink->given.join(" | ").toStdString(), c.given.toStdString());
        EXPECT_EQ(c.left(h).toStdString(), c.leftExpected.toStdString());
    }
}
