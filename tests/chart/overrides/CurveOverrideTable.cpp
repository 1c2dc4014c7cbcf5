// The curve's public members that call a member a host may override, on the
// host's curve "H" (its own class, its overrides all raising) in the host's
// chart, and the plain writes and reads of its points that run the curve's
// work: OverrideRows.h says what each row asserts.
#include "chart/overrides/OverrideRows.h"

namespace {

#define S OVERRIDE_STEP

const std::vector<OverrideRow>& Rows()
{
    static const std::vector<OverrideRow> rows{
        {.caller = "cCurve::AddCopyOfLast(Double, Double, Integer)", .step = S(h.curve->AddCopyOfLast(11.0, 22.0, 0)),
         .texts = {"cCurve::TakesFastPaths()", "cCurve::NodeCount()", "cCurve::CloneLastNode()", "cCurve::AddNode(const Ref<cNode> &)", "cCurve::CalculateAllStats()", "cCurve::LinearRegression()", "cCurve::CalcSums()", "cCurve::Correlation()", "cCurve::StandardDeviations()", "cCurve::CalcSumsWeighted()", "cCurve::CalcMaxMinValues()"}},
        {.caller = "cCurve::AddNode(const Ref<cNode> &)", .step = S(h.curve->cCurve::AddNode(New<cNode>(11.0, 22.0))),
         .texts = {"cCurve::NodeCount()", "cCurve::CalculateAllStats()", "cCurve::LinearRegression()", "cCurve::CalcSums()", "cCurve::Correlation()", "cCurve::StandardDeviations()", "cCurve::CalcSumsWeighted()", "cCurve::CalcMaxMinValues()"}},
        {.caller = "cCurve::CalcMaxMinValues()", .step = S(h.curve->cCurve::CalcMaxMinValues())},
        {.caller = "cCurve::CalcSums()", .step = S(h.curve->cCurve::CalcSums())},
        {.caller = "cCurve::CalculateAllStats()", .step = S(h.curve->cCurve::CalculateAllStats()),
         .texts = {"cCurve::LinearRegression()", "cCurve::NodeCount()", "cCurve::Correlation()", "cCurve::StandardDeviations()", "cCurve::CalcSumsWeighted()", "cCurve::CalcMaxMinValues()"}},
        {.caller = "cCurve::ChangeShapeAllNodes(const String &, const Ref<goPolygon> &)",
         .step = S(h.curve->cCurve::ChangeShapeAllNodes("polygon", h.polygon)),
         .texts = {"cCurve::NodeCount()", "goPolygon::ClonePoly()", "cNode::Move(Integer, Integer)"}},
        {.caller = "cCurve::ChangeSizeAllNodes(Integer, Integer)", .step = S(h.curve->cCurve::ChangeSizeAllNodes(7, 7)),
         .texts = {"cCurve::NodeCount()", "goPolygon::Resize(Double, Double)", "Polygon::NumberOfPoints()", "Polygon::RightEdge()", "Polygon::LeftEdge()", "Polygon::BottomEdge()", "Polygon::TopEdge()", "Polygon::Scale(Double, Double)", "Polygon::XCenter()", "Polygon::YCenter()"}},
        {.caller = "cCurve::ClearAllNodes()", .step = S(h.curve->cCurve::ClearAllNodes()),
         .texts = {"cNode::Close()", "cGraphObject::goInit()"}},
        {.caller = "cCurve::CloneLastNode()", .step = S(h.curve->cCurve::CloneLastNode()),
         .texts = {"cCurve::NodeCount()"}},
        {.caller = "cCurve::Correlation()", .step = S(h.curve->cCurve::Correlation()),
         .texts = {"cCurve::NodeCount()"}},
        {.caller = "cCurve::DeleteNode(Integer)", .step = S(h.curve->cCurve::DeleteNode(2)),
         .texts = {"cCurve::NodeCount()", "cCurve::TakesFastPaths()"}},
        {.caller = "cCurve::DrawCartesian(Graphics &)", .step = S(h.curve->cCurve::DrawCartesian(h.Surface())),
         .texts = {"cNode::IsPlain()", "cGraphObject::goDraw(Graphics *)", "cNode::Event_Draw(Graphics &)", "Polygon::NumberOfPoints()"}},
        {.caller = "cCurve::DrawColumn2D(Graphics &)", .step = S(h.curve->cCurve::DrawColumn2D(h.Surface())),
         .texts = {"cNode::Move(Integer, Integer)", "Polygon::NumberOfPoints()", "Polygon::RightEdge()", "Polygon::LeftEdge()", "Polygon::BottomEdge()", "Polygon::TopEdge()", "goPolygon::MoveTo(Integer, Integer)"}},
        {.caller = "cCurve::DrawColumn2DHorizontal(Graphics &)",
         .step = S(h.curve->cCurve::DrawColumn2DHorizontal(h.Surface())),
         .texts = {"cNode::Move(Integer, Integer)", "Polygon::NumberOfPoints()", "Polygon::RightEdge()", "Polygon::LeftEdge()", "Polygon::BottomEdge()", "Polygon::TopEdge()", "goPolygon::MoveTo(Integer, Integer)"}},
        {.caller = "cCurve::DrawPie(Graphics &)", .step = S(h.curve->cCurve::DrawPie(h.Surface())),
         .texts = {"cCurve::NodeCount()"}},
        {.caller = "cCurve::DrawPolar(Graphics &)", .step = S(h.curve->cCurve::DrawPolar(h.Surface())),
         .texts = {"cCurve::NodeCount()", "cNode::Move(Integer, Integer)", "Polygon::NumberOfPoints()", "Polygon::RightEdge()", "Polygon::LeftEdge()", "Polygon::BottomEdge()", "Polygon::TopEdge()", "goPolygon::MoveTo(Integer, Integer)", "cGraphObject::goDraw(Graphics *)", "cNode::Event_Draw(Graphics &)"}},
        {.caller = "cCurve::Event_Draw(Graphics &)", .step = S(h.curve->cCurve::Event_Draw(h.Surface())),
         .texts = {"cCurve::DrawCartesian(Graphics &)", "cNode::IsPlain()", "cGraphObject::goDraw(Graphics *)", "cNode::Event_Draw(Graphics &)", "Polygon::NumberOfPoints()"}},
        {.caller = "cCurve::FirstNodeNear(Integer, Integer, const std::function<bool (cNode &)> &)",
         .step = S(h.curve->FirstNodeNear(0, 0, [](cNode&) { return true; })),
         .texts = {"cCurve::NodeCount()"}},
        {.caller = "cCurve::GetLastNode()", .step = S(h.curve->GetLastNode()),
         .texts = {"cCurve::NodeCount()"}},
        {.caller = "cCurve::LinearRegression()", .step = S(h.curve->cCurve::LinearRegression()),
         .texts = {"cCurve::NodeCount()"}},
        {.caller = "cCurve::NormalDistribution(Double)", .step = S(h.curve->NormalDistribution(3.0)),
         .texts = {"cCurve::StandardDeviations()", "cCurve::NodeCount()"}},
        {.caller = "cCurve::Sort()", .step = S(h.curve->cCurve::Sort()),
         .texts = {"cCurve::NodeCount()"}},
        {.caller = "cCurve::SortNumeric(Integer, Integer, Integer)", .step = S(h.curve->SortNumeric(1, 10, -1))},
        {.caller = "cCurve::StandardDeviations()", .step = S(h.curve->cCurve::StandardDeviations()),
         .texts = {"cCurve::NodeCount()"}},
        {.caller = "cCurve::Swap(Integer, Integer)", .step = S(h.curve->Swap(1, 2))},
        {.caller = "cCurve::SyncWithAxis()", .step = S(h.curve->cCurve::SyncWithAxis()),
         .texts = {"cCurve::CalcMaxMinValues()", "cCurve::NodeCount()"}},
        {.caller = "cCurve::tTest(Boolean, Double)", .step = S(h.curve->tTest(true, 0.0)),
         .texts = {"cCurve::StandardDeviations()", "cCurve::NodeCount()"}},
        // The curve's collection of points, and the plain writes and reads.
        {.caller = "Array::Append(T)", .step = S(h.curve->Node.Append(New<cNode>(11.0, 22.0))),
         .texts = {"cCurve::LinearRegression()", "cCurve::NodeCount()", "cCurve::CalcSums()", "cCurve::Correlation()", "cCurve::StandardDeviations()", "cCurve::CalcSumsWeighted()", "cCurve::CalcMaxMinValues()"}, .fromLoop = true, .prepare = S(h.curve->DeleteNode(2))},
        {.caller = "Array::AppendUnmade()", .step = S(h.curve->Node.AppendUnmade()),
         .texts = {"cCurve::LinearRegression()", "cCurve::NodeCount()", "cCurve::CalcSums()", "cCurve::Correlation()", "cCurve::StandardDeviations()", "cCurve::CalcSumsWeighted()", "cCurve::CalcMaxMinValues()"}, .fromLoop = true, .prepare = S(h.curve->DeleteNode(2))},
        {.caller = "Array::At(Integer)", .step = S(h.curve->Node.At(3)), .prepare = S(h.curve->DeleteNode(2))},
        {.caller = "Array::Insert(Integer, T)", .step = S(h.curve->Node.Insert(2, New<cNode>(11.0, 22.0))),
         .texts = {"cCurve::LinearRegression()", "cCurve::NodeCount()", "cCurve::CalcSums()", "cCurve::Correlation()", "cCurve::StandardDeviations()", "cCurve::CalcSumsWeighted()", "cCurve::CalcMaxMinValues()"}, .fromLoop = true, .prepare = S(h.curve->DeleteNode(2))},
        {.caller = "Array::Vector()", .step = S(h.curve->Node.Vector()),
         .texts = {"cCurve::LinearRegression()", "cCurve::NodeCount()", "cCurve::CalcSums()", "cCurve::Correlation()", "cCurve::StandardDeviations()", "cCurve::CalcSumsWeighted()", "cCurve::CalcMaxMinValues()"}, .fromLoop = true, .prepare = S(h.curve->DeleteNode(2))},
        {.caller = "Array::begin()", .step = S(h.curve->Node.begin()),
         .texts = {"cCurve::LinearRegression()", "cCurve::NodeCount()", "cCurve::CalcSums()", "cCurve::Correlation()", "cCurve::StandardDeviations()", "cCurve::CalcSumsWeighted()", "cCurve::CalcMaxMinValues()"}, .fromLoop = true, .prepare = S(h.curve->DeleteNode(2))},
        {.caller = "Array::end()", .step = S(h.curve->Node.end()),
         .texts = {"cCurve::LinearRegression()", "cCurve::NodeCount()", "cCurve::CalcSums()", "cCurve::Correlation()", "cCurve::StandardDeviations()", "cCurve::CalcSumsWeighted()", "cCurve::CalcMaxMinValues()"}, .fromLoop = true, .prepare = S(h.curve->DeleteNode(2))},
        {.caller = "Array::Watch(ArrayWatcher *)", .step = S(h.curve->Node.Watch(nullptr)),
         .texts = {"cCurve::LinearRegression()", "cCurve::NodeCount()", "cCurve::CalcSums()", "cCurve::Correlation()", "cCurve::StandardDeviations()", "cCurve::CalcSumsWeighted()", "cCurve::CalcMaxMinValues()"}, .fromLoop = true, .prepare = S(h.curve->DeleteNode(2))},
        {.caller = "NodeFields::FieldWriting(NodeFields &)", .step = S(std::as_const(h.curve->Node)(3)->YValue = 7.0),
         .texts = {"cCurve::TakesFastPaths()"}, .fromLoop = true, .prepare = S(h.curve->DeleteNode(2))},
        {.caller = "CurveResult::operator type-parameter-0-0()",
         .step = S(Double sum = h.curve->SumY; (void)sum),
         .texts = {"cCurve::LinearRegression()", "cCurve::NodeCount()", "cCurve::CalcSums()", "cCurve::Correlation()", "cCurve::StandardDeviations()", "cCurve::CalcSumsWeighted()"}, .fromLoop = true, .prepare = S(h.curve->DeleteNode(2))},
    };
    return rows;
}

TEST(CurveOverrides, EveryOverrideATextComesOnceTheCurvesMemberHasFinishedAndTheSinkMayDeleteTheChart)
{
    RunOverrideRows(Rows());
}

}  // namespace
