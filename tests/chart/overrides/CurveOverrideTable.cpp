// The curve's public members that call a member a host may override, on the
// host's curve "H" (its own class, its overrides all raising) in the host's
// chart, and the plain writes and reads of its points that run the curve's
// work: OverrideRows.h says what each row asserts.
#include "chart/overrides/OverrideRows.h"

namespace curve_override_table {

namespace {

// The alias is used both for the named preparations just below and inside the rows. What it yields
// can be stored in a constant and called with h, which is how one preparation builds on another:
// kLazyOwedLimitWritten runs kLazyOwed(h) and then writes the limit. Such a call happens when the
// preparation runs, not when the constant is set up. Braced lists with commas, as in
// Array<Ref<cNode>>{nullptr, New<cNode>(1.0, 2.0)}, reach OVERRIDE_STEP in pieces, since braces do
// not shield commas from the preprocessor.
#define S OVERRIDE_STEP

// The host's curve answering as one of a class of its own (TakesFastPaths
// False): the general ways taken, the statistics worked out at each append.
const auto kGeneralWays = S(h.curve->fastPaths = false);

// The curve's results owed by a removal, then a point of the host's class
// that says it is plain, the chart drawn (its copy of the points made), and
// two points added by value after that point (not made yet: copies of it,
// made by its Clone when the collection is next read or written).
const auto kLazyOwed = S(const auto node = New<OverridingNode>(11.0, 22.0); node->plain = true;
                         h.curve->DeleteNode(2); h.curve->cCurve::AddNode(node);
                         h.chart->DrawGraph(); h.curve->AddCopyOfLast(12.0, 24.0, 0);
                         h.curve->AddCopyOfLast(13.0, 26.0, 0));

// As kLazyOwed, then an error limit of a point the host holds written: its
// values are kept to be put back when the results owed are worked out, and
// the points not made yet stay so (a limit's write makes none).
const auto kLazyOwedLimitWritten = S(kLazyOwed(h); h.node->YErrorUpperLimit = 30.0);

// As kLazyOwed, the curve showing its error bars from the start.
const auto kLazyOwedWithErrorBars = S(h.curve->NodesShowErrorBars = true; kLazyOwed(h));

// The named preparations are shared by many rows, so a change to one shifts several lists at once.
// The order inside kLazyOwed counts. The host's point is marked plain before it is added, and the
// chart is drawn before the points (12, 24) and (13, 26) are added by value. The AddCopyOfLast
// rows show the effect: as the first copy after a drawing, the call also lists NodeCount, Clone,
// CloneLastNode and IsPlain, while after kLazyOwed, with two copies already waiting, the same call
// lists TakesFastPaths alone.
const std::vector<OverrideRow>& Rows()
{
    // Most steps naming cCurve:: call the curve's own body, not the host's override, so a member's
    // own text appears only if the work calls it again. CalcSums() on an untouched curve lists
    // nothing; after kLazyOwed it lists LinearRegression, CalcSums and the rest, because the owed
    // results are worked out first through the overridable members. Those results come in two
    // parts: reading SumY runs the sums and regression without CalcMaxMinValues, reading MaxYValue
    // runs CalcMaxMinValues alone. Event_Draw's list is the chosen drawing member's text followed
    // by that member's own list, so the paired rows must change together.
    static const std::vector<OverrideRow> rows{
        {.caller = "cCurve::AddCopyOfLast(Double, Double, Integer)", .step = S(h.curve->AddCopyOfLast(11.0, 22.0, 0)),
         .texts = {"cCurve::TakesFastPaths()", "cCurve::NodeCount()", "cCurve::CloneLastNode()", "cCurve::AddNode(const Ref<cNode> &)"}},
        {.caller = "cCurve::AddCopyOfLast(Double, Double, Integer)", .step = S(h.curve->AddCopyOfLast(11.0, 22.0, 0)),
         .texts = {"cCurve::TakesFastPaths()", "cCurve::NodeCount()", "cCurve::CloneLastNode()", "cCurve::AddNode(const Ref<cNode> &)", "cCurve::CalculateAllStats()", "cCurve::LinearRegression()", "cCurve::CalcSums()", "cCurve::Correlation()", "cCurve::StandardDeviations()", "cCurve::CalcSumsWeighted()", "cCurve::CalcMaxMinValues()"}, .prepare = kGeneralWays},
        {.caller = "cCurve::AddNode(const Ref<cNode> &)", .step = S(h.curve->cCurve::AddNode(New<cNode>(11.0, 22.0))),
         .texts = {"cCurve::NodeCount()", "cCurve::TakesFastPaths()"}},
        {.caller = "cCurve::AddNode(const Ref<cNode> &)", .step = S(h.curve->cCurve::AddNode(New<cNode>(11.0, 22.0))),
         .texts = {"cCurve::NodeCount()", "cCurve::TakesFastPaths()", "cCurve::CalculateAllStats()", "cCurve::LinearRegression()", "cCurve::CalcSums()", "cCurve::Correlation()", "cCurve::StandardDeviations()", "cCurve::CalcSumsWeighted()", "cCurve::CalcMaxMinValues()"}, .prepare = kGeneralWays},
        {.caller = "cCurve::CalcMaxMinValues()", .step = S(h.curve->cCurve::CalcMaxMinValues())},
        {.caller = "cCurve::CalcSums()", .step = S(h.curve->cCurve::CalcSums())},
        {.caller = "cCurve::CalculateAllStats()", .step = S(h.curve->cCurve::CalculateAllStats()),
         .texts = {"cCurve::LinearRegression()", "cCurve::NodeCount()", "cCurve::Correlation()", "cCurve::StandardDeviations()", "cCurve::CalcSumsWeighted()", "cCurve::CalcMaxMinValues()"}},
        {.caller = "cCurve::ChangeAllNodePenSize(Integer)", .step = S(h.curve->cCurve::ChangeAllNodePenSize(3)),
         .texts = {"cCurve::NodeCount()"}},
        {.caller = "cCurve::ChangeColourAllNodes(Color)", .step = S(h.curve->cCurve::ChangeColourAllNodes(Color(0xff))),
         .texts = {"cCurve::NodeCount()"}},
        {.caller = "cCurve::ChangeHasShadowAllNodes(Boolean)", .step = S(h.curve->cCurve::ChangeHasShadowAllNodes(true)),
         .texts = {"cCurve::NodeCount()"}},
        {.caller = "cCurve::ChangeShapeAllNodes(const String &, const Ref<goPolygon> &)",
         .step = S(h.curve->cCurve::ChangeShapeAllNodes("polygon", h.polygon)),
         .texts = {"cCurve::NodeCount()", "goPolygon::ClonePoly()", "cNode::Move(Integer, Integer)"}},
        {.caller = "cCurve::ChangeSizeAllNodes(Integer, Integer)", .step = S(h.curve->cCurve::ChangeSizeAllNodes(7, 7)),
         .texts = {"cCurve::NodeCount()", "goPolygon::Resize(Double, Double)", "Polygon::NumberOfPoints()", "Polygon::RightEdge()", "Polygon::LeftEdge()", "Polygon::BottomEdge()", "Polygon::TopEdge()", "Polygon::Scale(Double, Double)", "Polygon::XCenter()", "Polygon::YCenter()"}},
        {.caller = "cCurve::ChangeTextFontAllNodes(const String &)",
         .step = S(h.curve->cCurve::ChangeTextFontAllNodes("Serif")),
         .texts = {"cCurve::NodeCount()"}},
        {.caller = "cCurve::ChangeTextSizeAllNodes(Integer)", .step = S(h.curve->cCurve::ChangeTextSizeAllNodes(14)),
         .texts = {"cCurve::NodeCount()"}},
        {.caller = "cCurve::ClearAllNodes()", .step = S(h.curve->cCurve::ClearAllNodes()),
         .texts = {"cNode::Close()", "cGraphObject::goInit()"}},
        {.caller = "cCurve::ClearHighLight()", .step = S(h.curve->cCurve::ClearHighLight()),
         .texts = {"cCurve::NodeCount()"}},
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
        {.caller = "cCurve::ShowErrors()", .step = S(h.curve->cCurve::ShowErrors()),
         .texts = {"cCurve::NodeCount()"}},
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
        // With points the curve has not made yet (copies of the host's point,
        // added by value) and its results owed: the work that makes them and
        // works the results out runs the host's overrides.
        {.caller = "Array::Append(T)", .step = S(h.curve->Node.Append(New<cNode>(14.0, 28.0))),
         .texts = {"cNode::Clone()", "cCurve::LinearRegression()", "cCurve::CalcSums()", "cCurve::NodeCount()", "cCurve::Correlation()", "cCurve::StandardDeviations()", "cCurve::CalcSumsWeighted()", "cCurve::CalcMaxMinValues()"}, .fromLoop = true, .prepare = kLazyOwed},
        {.caller = "Array::AppendUnmade()", .step = S(h.curve->Node.AppendUnmade()),
         .texts = {"cNode::Clone()", "cCurve::LinearRegression()", "cCurve::CalcSums()", "cCurve::NodeCount()", "cCurve::Correlation()", "cCurve::StandardDeviations()", "cCurve::CalcSumsWeighted()", "cCurve::CalcMaxMinValues()"}, .fromLoop = true, .prepare = kLazyOwed},
        {.caller = "Array::At(Integer)", .step = S(h.curve->Node.At(3)),
         .texts = {"cNode::Clone()"}, .fromLoop = true, .prepare = kLazyOwed},
        {.caller = "Array::At(Integer)", .step = S(std::as_const(h.curve->Node).At(3)),
         .texts = {"cNode::Clone()"}, .fromLoop = true, .prepare = kLazyOwed},
        {.caller = "Array::Data()", .step = S(std::as_const(h.curve->Node).Data()),
         .texts = {"cNode::Clone()"}, .fromLoop = true, .prepare = kLazyOwed},
        {.caller = "Array::IndexOf(const T &, Integer)", .step = S(h.curve->Node.IndexOf(h.node, 0)),
         .texts = {"cNode::Clone()"}, .fromLoop = true,
         .prepare = kLazyOwed},
        {.caller = "Array::Insert(Integer, T)", .step = S(h.curve->Node.Insert(2, New<cNode>(14.0, 28.0))),
         .texts = {"cNode::Clone()", "cCurve::LinearRegression()", "cCurve::CalcSums()", "cCurve::NodeCount()", "cCurve::Correlation()", "cCurve::StandardDeviations()", "cCurve::CalcSumsWeighted()", "cCurve::CalcMaxMinValues()"}, .fromLoop = true,
         .prepare = kLazyOwed},
        {.caller = "Array::Vector()", .step = S(h.curve->Node.Vector()),
         .texts = {"cNode::Clone()", "cCurve::LinearRegression()", "cCurve::CalcSums()", "cCurve::NodeCount()", "cCurve::Correlation()", "cCurve::StandardDeviations()", "cCurve::CalcSumsWeighted()", "cCurve::CalcMaxMinValues()"}, .fromLoop = true, .prepare = kLazyOwed},
        {.caller = "Array::begin()", .step = S(h.curve->Node.begin()),
         .texts = {"cNode::Clone()", "cCurve::LinearRegression()", "cCurve::CalcSums()", "cCurve::NodeCount()", "cCurve::Correlation()", "cCurve::StandardDeviations()", "cCurve::CalcSumsWeighted()", "cCurve::CalcMaxMinValues()"}, .fromLoop = true, .prepare = kLazyOwed},
        {.caller = "Array::end()", .step = S(h.curve->Node.end()),
         .texts = {"cNode::Clone()", "cCurve::LinearRegression()", "cCurve::CalcSums()", "cCurve::NodeCount()", "cCurve::Correlation()", "cCurve::StandardDeviations()", "cCurve::CalcSumsWeighted()", "cCurve::CalcMaxMinValues()"}, .fromLoop = true, .prepare = kLazyOwed},
        {.caller = "Array::Watch(ArrayWatcher *)", .step = S(h.curve->Node.Watch(nullptr)),
         .texts = {"cNode::Clone()", "cCurve::LinearRegression()", "cCurve::CalcSums()", "cCurve::NodeCount()", "cCurve::Correlation()", "cCurve::StandardDeviations()", "cCurve::CalcSumsWeighted()", "cCurve::CalcMaxMinValues()"}, .fromLoop = true, .prepare = kLazyOwed},
        {.caller = "Array::operator=(const Array<T> &)",
         .step = S(const Array<Ref<cNode>> other{nullptr, New<cNode>(1.0, 2.0)}; h.curve->Node = other)},
        {.caller = "Array::operator=(Array<T> &&)",
         .step = S(h.curve->Node = Array<Ref<cNode>>{nullptr, New<cNode>(1.0, 2.0)})},
        {.caller = "NodeFields::FieldWriting(NodeFields &)", .step = S(std::as_const(h.curve->Node)(3)->YValue = 7.0),
         .texts = {"cNode::Clone()", "cCurve::TakesFastPaths()"}, .fromLoop = true,
         .prepare = kLazyOwed},
        {.caller = "NodeFields::FieldWritten(NodeFields &, FieldEffect)",
         .step = S(std::as_const(h.curve->Node)(3)->Highlight = true),
         .texts = {"cNode::Clone()"}, .fromLoop = true, .prepare = kLazyOwed},
        {.caller = "GraphObjectFields::FieldWritten(GraphObjectFields &, FieldEffect)",
         .step = S(std::as_const(h.curve->Node)(3)->HasShadow = true),
         .texts = {"cNode::Clone()"}, .fromLoop = true, .prepare = kLazyOwed},
        {.caller = "CurveLinkSlot::PlaceDue()", .step = S(Integer left = std::as_const(h.curve->Node)(3)->Left; (void)left),
         .texts = {"cNode::Clone()"}, .fromLoop = true,
         .prepare = kLazyOwed},
        {.caller = "CurveResult::operator type-parameter-0-0()",
         .step = S(Double most = h.curve->MaxYValue; (void)most),
         .texts = {"cCurve::CalcMaxMinValues()"}, .fromLoop = true, .prepare = kLazyOwed},
        {.caller = "cCurve::AddCopyOfLast(Double, Double, Integer)", .step = S(h.curve->AddCopyOfLast(14.0, 28.0, 0)),
         .texts = {"cCurve::TakesFastPaths()"},
         .prepare = kLazyOwed},
        // The results owed worked out after a limit was written while points
        // are not made yet: they are worked out from the copy of the values,
        // which holds every point's, and no point is made (a read of either
        // part).
        {.caller = "CurveResult::operator type-parameter-0-0()",
         .step = S(Double sum = h.curve->SumY; (void)sum),
         .texts = {"cCurve::LinearRegression()", "cCurve::CalcSums()", "cCurve::NodeCount()", "cCurve::Correlation()", "cCurve::StandardDeviations()", "cCurve::CalcSumsWeighted()"}, .fromLoop = true, .prepare = kLazyOwedLimitWritten},
        {.caller = "CurveResult::operator type-parameter-0-0()",
         .step = S(Double most = h.curve->MaxYValue; (void)most),
         .texts = {"cCurve::CalcMaxMinValues()"}, .fromLoop = true, .prepare = kLazyOwedLimitWritten},
        {.caller = "cCurve::AddNode(const Ref<cNode> &)", .step = S(h.curve->cCurve::AddNode(New<cNode>(14.0, 28.0))),
         .texts = {"cNode::Clone()", "cCurve::NodeCount()", "cCurve::TakesFastPaths()"},
         .prepare = kLazyOwed},
        {.caller = "cCurve::CalcMaxMinValues()", .step = S(h.curve->cCurve::CalcMaxMinValues()),
         .texts = {"cCurve::CalcMaxMinValues()"}, .prepare = kLazyOwed},
        {.caller = "cCurve::CalcSums()", .step = S(h.curve->cCurve::CalcSums()),
         .texts = {"cCurve::LinearRegression()", "cCurve::CalcSums()", "cCurve::NodeCount()", "cCurve::Correlation()", "cCurve::StandardDeviations()", "cCurve::CalcSumsWeighted()"}, .prepare = kLazyOwed},
        {.caller = "cCurve::ClearAllNodes()", .step = S(h.curve->cCurve::ClearAllNodes()),
         .texts = {"cCurve::LinearRegression()", "cCurve::CalcSums()", "cCurve::NodeCount()", "cCurve::Correlation()", "cCurve::StandardDeviations()", "cCurve::CalcSumsWeighted()", "cCurve::CalcMaxMinValues()", "cNode::Close()", "cGraphObject::goInit()"}, .prepare = kLazyOwed},
        {.caller = "cCurve::CloneLastNode()", .step = S(h.curve->cCurve::CloneLastNode()),
         .texts = {"cCurve::NodeCount()", "cNode::Clone()"}, .prepare = kLazyOwed},
        {.caller = "cCurve::Correlation()", .step = S(h.curve->cCurve::Correlation()),
         .texts = {"cCurve::LinearRegression()", "cCurve::CalcSums()", "cCurve::NodeCount()", "cCurve::Correlation()", "cCurve::StandardDeviations()", "cCurve::CalcSumsWeighted()"}, .prepare = kLazyOwed},
        {.caller = "cCurve::LinearRegression()", .step = S(h.curve->cCurve::LinearRegression()),
         .texts = {"cCurve::LinearRegression()", "cCurve::CalcSums()", "cCurve::NodeCount()", "cCurve::Correlation()", "cCurve::StandardDeviations()", "cCurve::CalcSumsWeighted()"}, .prepare = kLazyOwed},
        {.caller = "cCurve::StandardDeviations()", .step = S(h.curve->cCurve::StandardDeviations()),
         .texts = {"cCurve::LinearRegression()", "cCurve::CalcSums()", "cCurve::NodeCount()", "cCurve::Correlation()", "cCurve::StandardDeviations()", "cCurve::CalcSumsWeighted()"},
         .prepare = kLazyOwed},
        {.caller = "cCurve::tTest(Boolean, Double)", .step = S(h.curve->tTest(true, 0.0)),
         .texts = {"cCurve::LinearRegression()", "cCurve::CalcSums()", "cCurve::NodeCount()", "cCurve::Correlation()", "cCurve::StandardDeviations()", "cCurve::CalcSumsWeighted()"}, .prepare = kLazyOwed},
        {.caller = "cCurve::DeleteNode(Integer)", .step = S(h.curve->cCurve::DeleteNode(2)),
         .texts = {"cCurve::NodeCount()", "cNode::Clone()", "cCurve::TakesFastPaths()"}, .prepare = kLazyOwed},
        {.caller = "cCurve::DrawCartesian(Graphics &)", .step = S(h.curve->cCurve::DrawCartesian(h.Surface())),
         .texts = {"cNode::IsPlain()", "cNode::Clone()", "cGraphObject::goDraw(Graphics *)", "cNode::Event_Draw(Graphics &)", "Polygon::NumberOfPoints()"},
         .prepare = kLazyOwed},
        {.caller = "cCurve::FirstNodeNear(Integer, Integer, const std::function<bool (cNode &)> &)",
         .step = S(h.curve->FirstNodeNear(0, 0, [](cNode&) { return true; })),
         .texts = {"cCurve::NodeCount()", "cNode::Clone()"}, .prepare = kLazyOwed},
        {.caller = "cCurve::SortNumeric(Integer, Integer, Integer)", .step = S(h.curve->SortNumeric(1, 10, -1)),
         .texts = {"cNode::Clone()", "cCurve::LinearRegression()", "cCurve::CalcSums()", "cCurve::NodeCount()", "cCurve::Correlation()", "cCurve::StandardDeviations()", "cCurve::CalcSumsWeighted()", "cCurve::CalcMaxMinValues()"},
         .prepare = kLazyOwed},
        {.caller = "cCurve::Swap(Integer, Integer)", .step = S(h.curve->Swap(1, 2)),
         .texts = {"cNode::Clone()", "cCurve::LinearRegression()", "cCurve::CalcSums()", "cCurve::NodeCount()", "cCurve::Correlation()", "cCurve::StandardDeviations()", "cCurve::CalcSumsWeighted()", "cCurve::CalcMaxMinValues()"}, .prepare = kLazyOwed},
        {.caller = "cCurve::SyncWithAxis()", .step = S(h.curve->cCurve::SyncWithAxis()),
         .texts = {"cCurve::CalcMaxMinValues()", "cCurve::NodeCount()", "cNode::Move(Integer, Integer)", "Polygon::NumberOfPoints()", "Polygon::RightEdge()", "Polygon::LeftEdge()", "Polygon::BottomEdge()", "Polygon::TopEdge()", "goPolygon::MoveTo(Integer, Integer)"}, .prepare = kLazyOwed},
        {.caller = "cCurve::AddCopyOfLast(Double, Double, Integer)", .step = S(h.curve->AddCopyOfLast(14.0, 28.0, 0)),
         .texts = {"cCurve::TakesFastPaths()", "cCurve::NodeCount()", "cNode::Clone()", "cCurve::CloneLastNode()", "cNode::IsPlain()"},
         .prepare = S(const auto node = New<OverridingNode>(11.0, 22.0); node->plain = true;
                      h.curve->cCurve::AddNode(node); h.chart->DrawGraph())},
        // Drawn as the chart's other kinds of curve.
        {.caller = "cCurve::Event_Draw(Graphics &)", .step = S(h.curve->cCurve::Event_Draw(h.Surface())),
         .texts = {"cCurve::DrawPie(Graphics &)", "cCurve::NodeCount()"},
         .prepare = S(h.curve->CurveType = h.chart->k2DPie)},
        {.caller = "cCurve::Event_Draw(Graphics &)", .step = S(h.curve->cCurve::Event_Draw(h.Surface())),
         .texts = {"cCurve::DrawPolar(Graphics &)", "cCurve::NodeCount()", "cNode::Move(Integer, Integer)", "Polygon::NumberOfPoints()", "Polygon::RightEdge()", "Polygon::LeftEdge()", "Polygon::BottomEdge()", "Polygon::TopEdge()", "goPolygon::MoveTo(Integer, Integer)", "cGraphObject::goDraw(Graphics *)", "cNode::Event_Draw(Graphics &)"},
         .prepare = S(h.curve->CurveType = h.chart->k2DPolar)},
        {.caller = "cCurve::Event_Draw(Graphics &)", .step = S(h.curve->cCurve::Event_Draw(h.Surface())),
         .texts = {"cCurve::DrawColumn2D(Graphics &)", "cNode::Move(Integer, Integer)", "Polygon::NumberOfPoints()", "Polygon::RightEdge()", "Polygon::LeftEdge()", "Polygon::BottomEdge()", "Polygon::TopEdge()", "goPolygon::MoveTo(Integer, Integer)"},
         .prepare = S(h.curve->CurveType = h.chart->k2DColumn)},
        {.caller = "cCurve::Event_Draw(Graphics &)", .step = S(h.curve->cCurve::Event_Draw(h.Surface())),
         .texts = {"cCurve::DrawColumn2DHorizontal(Graphics &)", "cNode::Move(Integer, Integer)", "Polygon::NumberOfPoints()", "Polygon::RightEdge()", "Polygon::LeftEdge()", "Polygon::BottomEdge()", "Polygon::TopEdge()", "goPolygon::MoveTo(Integer, Integer)"},
         .prepare = S(h.curve->CurveType = h.chart->k2DColumnHorizontal)},
        {.caller = "cCurve::DrawPie(Graphics &)", .step = S(h.curve->cCurve::DrawPie(h.Surface())),
         .texts = {"cCurve::NodeCount()", "cCurve::LinearRegression()", "cCurve::CalcSums()", "cCurve::Correlation()", "cCurve::StandardDeviations()", "cCurve::CalcSumsWeighted()"},
         .prepare = S(h.curve->CurveType = h.chart->k2DPie; h.curve->DeleteNode(2))},
        {.caller = "cCurve::DrawPolar(Graphics &)", .step = S(h.curve->cCurve::DrawPolar(h.Surface())),
         .texts = {"cCurve::NodeCount()", "cNode::Move(Integer, Integer)", "Polygon::NumberOfPoints()", "Polygon::RightEdge()", "Polygon::LeftEdge()", "Polygon::BottomEdge()", "Polygon::TopEdge()", "goPolygon::MoveTo(Integer, Integer)", "cGraphObject::goDraw(Graphics *)", "cNode::Event_Draw(Graphics &)"},
         .prepare = S(h.curve->CurveType = h.chart->k2DPolar)},
        {.caller = "cCurve::DrawColumn2D(Graphics &)", .step = S(h.curve->cCurve::DrawColumn2D(h.Surface())),
         .texts = {"cNode::Move(Integer, Integer)", "Polygon::NumberOfPoints()", "Polygon::RightEdge()", "Polygon::LeftEdge()", "Polygon::BottomEdge()", "Polygon::TopEdge()", "goPolygon::MoveTo(Integer, Integer)"},
         .prepare = S(h.curve->CurveType = h.chart->k2DColumn; h.curve->HasGradient = true)},
        {.caller = "cCurve::DrawColumn2DHorizontal(Graphics &)",
         .step = S(h.curve->cCurve::DrawColumn2DHorizontal(h.Surface())),
         .texts = {"cNode::Move(Integer, Integer)", "Polygon::NumberOfPoints()", "Polygon::RightEdge()", "Polygon::LeftEdge()", "Polygon::BottomEdge()", "Polygon::TopEdge()", "goPolygon::MoveTo(Integer, Integer)"},
         .prepare = S(h.curve->CurveType = h.chart->k2DColumnHorizontal; h.curve->HasGradient = true)},
        {.caller = "cCurve::DrawColumn2D(Graphics &)", .step = S(h.curve->cCurve::DrawColumn2D(h.Surface())),
         .texts = {"cNode::Move(Integer, Integer)", "Polygon::NumberOfPoints()", "Polygon::RightEdge()", "Polygon::LeftEdge()", "Polygon::BottomEdge()", "Polygon::TopEdge()", "goPolygon::MoveTo(Integer, Integer)", "cGraphObject::DrawBackGroundGradient(Graphics &, const String &, Integer)"},
         .prepare = S(h.curve->CurveType = h.chart->k2DColumn; h.node->HasGradient = true)},
        {.caller = "cCurve::DrawColumn2DHorizontal(Graphics &)",
         .step = S(h.curve->cCurve::DrawColumn2DHorizontal(h.Surface())),
         .texts = {"cNode::Move(Integer, Integer)", "Polygon::NumberOfPoints()", "Polygon::RightEdge()", "Polygon::LeftEdge()", "Polygon::BottomEdge()", "Polygon::TopEdge()", "goPolygon::MoveTo(Integer, Integer)", "cGraphObject::DrawBackGroundGradient(Graphics &, const String &, Integer)"},
         .prepare = S(h.curve->CurveType = h.chart->k2DColumnHorizontal; h.node->HasGradient = true)},
        {.caller = "cCurve::DrawPolar(Graphics &)", .step = S(h.curve->cCurve::DrawPolar(h.Surface())),
         .texts = {"cCurve::NodeCount()", "cGraphObject::Position(Integer, Integer, Integer, Integer)", "cAxis::CentreAxisText()", "cGraphObject::goDraw(Graphics *)", "cAxis::Event_Draw(Graphics &)"},
         .prepare = S(h.curve->CurveType = h.chart->k2DPolar; h.curve->ShowPolarAxis = true; h.curve->PolarAxis = h.other)},
        {.caller = "cCurve::ChangeSizeAllNodes(Integer, Integer)", .step = S(h.curve->cCurve::ChangeSizeAllNodes(7, 7)),
         .texts = {"cCurve::NodeCount()", "goPolygon::Resize(Double, Double)", "Polygon::NumberOfPoints()", "Polygon::RightEdge()", "Polygon::LeftEdge()", "Polygon::BottomEdge()", "Polygon::TopEdge()", "Polygon::Scale(Double, Double)", "Polygon::XCenter()", "Polygon::YCenter()", "cGraphObject::resized(Integer, Integer)"},
         .prepare = S(h.curve->cCurve::AddNode(New<OverridingNode>(11.0, 22.0)))},
        {.caller = "cCurve::DrawCartesian(Graphics &)", .step = S(h.curve->cCurve::DrawCartesian(h.Surface())),
         .texts = {"cNode::IsPlain()", "cGraphObject::goDraw(Graphics *)", "cNode::Event_Draw(Graphics &)", "Polygon::NumberOfPoints()", "cOrvex::removeINFnNAN(Double)"},
         .prepare = S(h.curve->ShowLineBestFit = true)},
        // The results owed, then the error bars shown: they cannot stay owed
        // across a removal, and are worked out as it happens.
        {.caller = "cCurve::DeleteNode(Integer)", .step = S(h.curve->cCurve::DeleteNode(2)),
         .texts = {"cCurve::NodeCount()", "cNode::Clone()", "cCurve::TakesFastPaths()", "cCurve::LinearRegression()", "cCurve::CalcSums()", "cCurve::Correlation()", "cCurve::StandardDeviations()", "cCurve::CalcSumsWeighted()", "cCurve::CalcMaxMinValues()", "cCurve::CalculateAllStats()"}, .prepare = S(kLazyOwed(h); h.curve->NodesShowErrorBars = true)},
        // Eight elements taken (the most the curve watches one by one): the
        // ninth is a hand-out of the whole collection, the results owed
        // worked out.
        {.caller = "Array::At(Integer)", .step = S(h.curve->Node.At(9)),
         .texts = {"cCurve::LinearRegression()", "cCurve::CalcSums()", "cCurve::NodeCount()", "cCurve::Correlation()", "cCurve::StandardDeviations()", "cCurve::CalcSumsWeighted()", "cCurve::CalcMaxMinValues()"}, .fromLoop = true, .prepare = S(kLazyOwed(h); for (Integer i = 1; i <= 8; ++i) h.curve->Node.At(i))},
        // A value written while the results owed cannot be put back (their
        // extremes read the error limits): they are worked out first.
        {.caller = "NodeFields::FieldWriting(NodeFields &)", .step = S(std::as_const(h.curve->Node)(3)->YValue = 7.0),
         .texts = {"cNode::Clone()", "cCurve::TakesFastPaths()", "cCurve::LinearRegression()", "cCurve::CalcSums()", "cCurve::NodeCount()", "cCurve::Correlation()", "cCurve::StandardDeviations()", "cCurve::CalcSumsWeighted()", "cCurve::CalcMaxMinValues()"}, .fromLoop = true, .prepare = kLazyOwedWithErrorBars},
        // Points still to be made while the error bars are shown: the
        // extremes read each point's limits, those not made yet the limits
        // of the point they copy, without making them.
        {.caller = "cCurve::CalcMaxMinValues()", .step = S(h.curve->cCurve::CalcMaxMinValues()),
         .texts = {"cCurve::CalcMaxMinValues()"}, .prepare = kLazyOwedWithErrorBars},
        {.caller = "cCurve::SyncWithAxis()", .step = S(h.curve->cCurve::SyncWithAxis()),
         .texts = {"cCurve::CalcMaxMinValues()", "cCurve::NodeCount()", "cNode::Move(Integer, Integer)", "Polygon::NumberOfPoints()", "Polygon::RightEdge()", "Polygon::LeftEdge()", "Polygon::BottomEdge()", "Polygon::TopEdge()", "goPolygon::MoveTo(Integer, Integer)"}, .prepare = kLazyOwedWithErrorBars},
        {.caller = "cCurve::ClearAllNodes()", .step = S(h.curve->cCurve::ClearAllNodes()),
         .texts = {"cCurve::LinearRegression()", "cCurve::CalcSums()", "cCurve::NodeCount()", "cCurve::Correlation()", "cCurve::StandardDeviations()", "cCurve::CalcSumsWeighted()", "cCurve::CalcMaxMinValues()", "cNode::Close()", "cGraphObject::goInit()"}, .prepare = kLazyOwedWithErrorBars},
        // A pie's mapping moves every point as an object: those not made yet
        // are made first.
        {.caller = "cCurve::SyncWithAxis()", .step = S(h.curve->cCurve::SyncWithAxis()),
         .texts = {"cCurve::CalcMaxMinValues()", "cCurve::NodeCount()", "cNode::Clone()", "cNode::Move(Integer, Integer)"},
         .prepare = S(kLazyOwed(h); h.curve->CurveType = h.chart->k2DPie)},
        // The axis's range changed: every place falls due, written when the
        // curve is drawn or a point's place is read.
        {.caller = "cCurve::DrawCartesian(Graphics &)", .step = S(h.curve->cCurve::DrawCartesian(h.Surface())),
         .texts = {"cCurve::NodeCount()", "cNode::IsPlain()", "cGraphObject::goDraw(Graphics *)", "cNode::Event_Draw(Graphics &)", "Polygon::NumberOfPoints()"}, .prepare = S(h.chart->Xaxis->MaxValue = 50.0; h.curve->SyncWithAxis())},
        {.caller = "CurveLinkSlot::PlaceDue()", .step = S(Integer left = std::as_const(h.curve->Node)(3)->Left; (void)left),
         .texts = {"cCurve::NodeCount()"}, .fromLoop = true, .prepare = S(h.chart->Xaxis->MaxValue = 50.0; h.curve->SyncWithAxis())},
        // The collection's elements handed out (the curve keeps each
        // element's point): a new collection is taken in again.
        {.caller = "Array::operator=(const Array<T> &)",
         .step = S(const Array<Ref<cNode>> other{nullptr, New<cNode>(1.0, 2.0)}; h.curve->Node = other),
         .texts = {"cCurve::NodeCount()"}, .fromLoop = true, .prepare = S(h.curve->Node.begin())},
        {.caller = "Array::operator=(Array<T> &&)",
         .step = S(h.curve->Node = Array<Ref<cNode>>{nullptr, New<cNode>(1.0, 2.0)}),
         .texts = {"cCurve::NodeCount()"}, .fromLoop = true, .prepare = S(h.curve->Node.begin())},
        // An element taken and another point put in its slot since: a
        // point's field written then finds it, a hand-out of the collection
        // (the points made and placed, the results owed worked out).
        {.caller = "NodeFields::FieldWritten(NodeFields &, FieldEffect)",
         .step = S(std::as_const(h.curve->Node)(4)->Highlight = true),
         .texts = {"cCurve::LinearRegression()", "cCurve::NodeCount()", "cCurve::CalcSums()", "cCurve::Correlation()", "cCurve::StandardDeviations()", "cCurve::CalcSumsWeighted()", "cCurve::CalcMaxMinValues()"}, .fromLoop = true, .prepare = S(kLazyOwed(h); h.curve->Node.At(3) = New<cNode>(30.0, 60.0))},
        {.caller = "GraphObjectFields::FieldWritten(GraphObjectFields &, FieldEffect)",
         .step = S(std::as_const(h.curve->Node)(4)->HasShadow = true),
         .texts = {"cCurve::LinearRegression()", "cCurve::NodeCount()", "cCurve::CalcSums()", "cCurve::Correlation()", "cCurve::StandardDeviations()", "cCurve::CalcSumsWeighted()", "cCurve::CalcMaxMinValues()"}, .fromLoop = true, .prepare = S(kLazyOwed(h); h.curve->Node.At(3) = New<cNode>(30.0, 60.0))},
    };
    // When adding a row, note that the steps reading SumY, MaxYValue or Left store into a Double
    // or an Integer on purpose: the conversion to the plain type is what triggers the work, and
    // auto could copy the field's own type without it. Steps writing a point's field go through
    // std::as_const(h.curve->Node)(3), so that the collection is only read and the field's write
    // is what the row observes; a non-const access would count as taking the element. Rows that
    // leave texts out, such as the plain Swap and SortNumeric, expect an empty list.
    return rows;
}

// Covers the whole table in one test, so the same member is met in several states: DeleteNode, for
// example, on a curve as it stands, with results owed, and with results owed and error bars shown,
// where the list grows by the statistics and CalculateAllStats. When the curve's work is reordered
// or made lazier, these lists are where the change shows, and the rows sharing a preparation
// usually need the same edit.
TEST(CurveOverrides, EveryOverrideATextComesOnceTheCurvesMemberHasFinishedAndTheSinkMayDeleteTheChart)
{
    // Rows() is called from the test's body, after this file's constants have been initialized.
    // That matters because the first call copies kGeneralWays, kLazyOwed and the others into the
    // rows; a table built during static initialization ahead of them would copy constants not yet
    // set up.
    RunOverrideRows(Rows());
}

// Uses the identical rows, so each preparation and step also has to work when the sink throws
// instead of returning. Because the table is const and its steps work on the host passed as h, it
// does not matter to the table which of the two tests runs first, or whether only one is selected.
TEST(CurveOverrides, AThrowingSinksExceptionLeavesNothingAnsweredToNobody) { RunOverrideRowsWithAThrowingSink(Rows()); }

}  // namespace

}  // namespace curve_override_table
