// The chart table's rows of the programming interface, the lookups and the
// fields (ChartMemberRows.h).
#include "ChartMemberRows.h"

#include "chart/control/cUndoSizeChange.h"
#include "chart/objects/goPolygon.h"
#include "chart/text/cCurveSeparator.h"
#include "chart/text/cLegend.h"

#include "platform/Date.h"
#include "platform/Graphics.h"

#include <cmath>

namespace chart_members {

// Builds a table that pairs a member name of cOrvex with a step to run on a Host and the list of
// outcomes belonging to that step. Nothing is run here: the steps are stored as callables and act
// on h.chart only when a Host is passed to them. Many steps first damage the chart, by way of
// NilCurve, NilAxis, Nil or a cleared field, and then make one call, so the damage has to come
// before the call. An empty list stands for a step with no outcome to list. The rows run from the
// interface calls through the lookups to plain field access.
std::vector<Row> InterfaceRows()
{
    // Builds a field row with an empty outcome list, so field("title", ...) becomes the name
    // "cOrvex::title" with nothing listed. The prefix is made a std::string first because two C
    // strings cannot be joined with +. A field whose access had an outcome to list would need its
    // row written out in full.
    const auto field = [](const char* name, Step step) { return Row{std::string("cOrvex::") + name, step, {}}; };
    // A name may head several rows, one for an overload or a way of failing, so it is no unique
    // key: AddNode alone has eleven. In the rows that add a node, index 1 or "H" goes with the
    // outcomes of H, a call that names no curve goes with those of K, and index 99 goes with
    // kNoCurve. A nil Date on curve 1 still lists H's box and sums besides kNil, while a nil node
    // lists just its message.
    return {
        // ---- The programming interface
        {"cOrvex::AddNode", [](Host& h) { h.chart->AddNode(99, New<cNode>(1.0, 2.0)); }, {kNoCurve}},
        {"cOrvex::AddNode",
         [](Host& h) { h.chart->AddNode(1, Ref<cNode>()); },
         {"show: Orvex could not add the last Node as it was nil"}},
        {"cOrvex::AddNode", [](Host& h) { h.chart->AddNode(11.0, 22.0); }, {kBoxK, kSumsK}},
        {"cOrvex::AddNode", [](Host& h) { h.chart->AddNode(99, 1.0, 2.0); }, {kNoCurve}},
        {"cOrvex::AddNode", [](Host& h) { h.chart->AddNode(1, 11.0, 22.0); }, owedH},
        {"cOrvex::AddNode", [](Host& h) { h.chart->AddNode("H", 11.0, 22.0); }, owedH},
        {"cOrvex::AddNode", [](Host& h) { h.chart->AddNode(11.0, 22.0, "t"); }, {kBoxK, kSumsK}},
        {"cOrvex::AddNode", [](Host& h) { h.chart->AddNode(22.0); }, {kBoxK, kSumsK}},
        {"cOrvex::AddNode", [](Host& h) { h.chart->AddNode(1, Ref<Date>(), 2.0); }, {kBoxH, kSumsH, kNil}},
        {"cOrvex::AddNode", [](Host& h) { h.chart->AddNode(99, New<Date>(2024, 1, 2), 2.0); }, {kNoCurve}},
        {"cOrvex::AddNode", [](Host& h) { h.chart->AddNode(New<Date>(2024, 1, 2), 2.0); }, {kBoxK, kSumsK}},
        {"cOrvex::AddColouredNode", [](Host& h) { h.chart->AddColouredNode(11.0, 22.0, RGB(1, 2, 3)); },
         {kBoxK, kSumsK}},
        {"cOrvex::AddColouredNode",
         [](Host& h) { h.chart->AddColouredNode(1, 11.0, 22.0, RGB(1, 2, 3)); }, owedH},
        {"cOrvex::AddColouredNode",
         [](Host& h) { h.chart->AddColouredNode("H", 11.0, 22.0, RGB(1, 2, 3)); }, owedH},
        {"cOrvex::AddColouredNode",
         [](Host& h) { h.chart->AddColouredNode(11.0, 22.0, RGB(1, 2, 3), "t"); }, {kBoxK, kSumsK}},
        {"cOrvex::AddCurve",
         [](Host& h) {
             // The same preparation makes the lookup rows further down list kNil. Here the list is
             // empty, so adding a curve by name is expected to succeed even after NilCurve.
             h.NilCurve();
             h.chart->AddCurve("New");
         },
         {}},
        {"cOrvex::AddCurve", [](Host& h) { h.chart->AddCurve(New<RaisingCurve>(h.chart, "N")); }, {}},
        {"cOrvex::AddDefaultNode", [](Host& h) { h.chart->AddDefaultNode("H", 1.0, 2.0); }, owedH},
        {"cOrvex::AddAxis",
         [](Host& h) {
             // As with AddCurve, the damage comes first and the list stays empty: appending an
             // axis must not depend on the state of the axes already there.
             h.NilAxis();
             h.chart->AddAxis(New<cAxis>(h.chart));
         },
         {}},
        {"cOrvex::AddCurveSeparator",
         [](Host& h) { h.chart->AddCurveSeparator(h.chart->GetCurve("H"), h.chart->GetCurve("K")); }, {}},
        {"cOrvex::NodeCloneLast", [](Host& h) { h.chart->NodeCloneLast(1); }, owedH},
        {"cOrvex::ChartResized", [](Host& h) { h.chart->ChartResized(); }, owedHK},
        {"cOrvex::DrawGraph", [](Host& h) { h.chart->DrawGraph(); }, owedHK},
        {"cOrvex::DrawGraph", [](Host& h) { h.chart->DrawGraph(true); }, owedHK},
        {"cOrvex::Copy", [](Host& h) { h.chart->Copy(); }, owedHK},
        {"cOrvex::PositionAxes",
         [](Host& h) {
             // PositionAxes takes its coordinates from the plot region, so removing the region
             // makes it fail.
             h.chart->GraphRegion = nullptr;
             // Ratios of 1.0 ask for no scaling, which leaves the missing region as the one cause
             // of the message.
             h.chart->PositionAxes(1.0, 1.0);
         },
         {"show: Error. Exception in PositionAxes"}},
        {"cOrvex::TitleChange",
         [](Host& h) {
             // The region is removed before the title changes because the failure wanted here lies
             // in the centring that follows the change of text.
             h.chart->GraphRegion = nullptr;
             // Centring is part of TitleChange only while this flag is set. With false the text
             // would change without the region being used, and the listed message would not
             // appear.
             h.chart->TitleKeepCentred = true;
             // The listed message names TitleCentre, not TitleChange: the failure is reported by
             // the inner call, and the row fixes that wording.
             h.chart->TitleChange("T");
         },
         {"show: Error. Exception in TitleCentre"}},
        {"cOrvex::TitleCentre",
         [](Host& h) {
             // Same damage and same message as in the TitleChange row, this time reached directly.
             // A missing region is reported, whereas a missing title makes TitleCentre return
             // without a message, as the layout tests check.
             h.chart->GraphRegion = nullptr;
             h.chart->TitleCentre();
         },
         {"show: Error. Exception in TitleCentre"}},
        {"cOrvex::AxesAutoSize",
         [](Host& h) {
             // The outcome is kThrewNil and not kNil because AxesAutoSize has no message of its
             // own for an empty axis entry: the NilObjectException leaves the call and reaches the
             // caller.
             h.NilAxis();
             h.chart->AxesAutoSize(true);
         },
         {kThrewNil}},
        {"cOrvex::SetRange", [](Host& h) { h.chart->SetRange(-1, 1 << 30); }, {}},
        {"cOrvex::SetConstants", [](Host& h) { h.chart->SetConstants(); }, {}},
        {"cOrvex::ReturnStringWidth", [](Host& h) { h.chart->ReturnStringWidth("Wide"); }, {}},
        {"cOrvex::removeINFnNAN", [](Host& h) { h.chart->removeINFnNAN(std::nan("")); }, {}},
        {"cOrvex::CalcDoubleClickTimeOrvex", [](Host& h) { h.chart->CalcDoubleClickTimeOrvex(); }, {}},
        {"cOrvex::CalcDoubleClickTimeOrvex",
         [](Host& h) {
             // The provider must be a named local so that it lives until the step returns. An
             // unnamed temporary would be destroyed at the end of its own statement, before the
             // call below is made.
             const ScopedProvider failing(std::make_shared<FailingEnvironment>());
             // The row above makes the same call without the failing provider and lists nothing,
             // so the two rows together separate the normal way from the reported failure.
             h.chart->CalcDoubleClickTimeOrvex();
         },
         {"show: An exception Error has occured in CalcDoubleClickTimeOrvex"}},
        {"cOrvex::ClearAllNodes",
         [](Host& h) {
             // The list holds the box and sums of both curves as well as kNil. The work on H and K
             // is thus expected despite the damaged axes, and a change that failed before reaching
             // the curves would break this row.
             h.NilAxis();
             h.chart->ClearAllNodes();
         },
         {kBoxH, kSumsH, kBoxK, kSumsK, kNil}},
        {"cOrvex::DeleteAllNodes",
         [](Host& h) {
             // Kept in step with the ClearAllNodes row: same preparation and same five outcomes,
             // so a change to one of the two calls that the other does not share shows up here.
             h.NilAxis();
             h.chart->DeleteAllNodes();
         },
         {kBoxH, kSumsH, kBoxK, kSumsK, kNil}},
        {"cOrvex::ClearAllVisibleNodes", [](Host& h) { h.chart->ClearAllVisibleNodes(); }, owedHK},
        {"cOrvex::CurveClearAllNodes", [](Host& h) { h.chart->CurveClearAllNodes(1); }, owedHK},
        {"cOrvex::CurveClearAllNodes", [](Host& h) { h.chart->CurveClearAllNodes("H"); }, owedHK},
        {"cOrvex::CurveCopyToClipboard", [](Host& h) { Nil(h).CurveCopyToClipboard("nope"); }, {kNil}},
        {"cOrvex::CurveCopyToClipboard", [](Host& h) { Nil(h).CurveCopyToClipboard(3); }, {kNil}},
        {"cOrvex::CurveCopyAllToClipboard", [](Host& h) { h.chart->CurveCopyAllToClipboard(false); }, owedHK},
        {"cOrvex::CurveChangeAllNodeSize", [](Host& h) { h.chart->CurveChangeAllNodeSize(1, 7, 7); }, owedHK},
        {"cOrvex::CurveChangeShapeAllNodes",
         [](Host& h) { h.chart->CurveChangeShapeAllNodes(1, "square", Ref<goPolygon>()); }, owedHK},
        {"cOrvex::CurveShowErrorBars", [](Host& h) { h.chart->CurveShowErrorBars(1, true); }, owedHK},
        {"cOrvex::CurveFillAreaUnderLine", [](Host& h) { Nil(h).CurveFillAreaUnderLine("nope", true); }, {kNil}},
        {"cOrvex::CurveFillAreaUnderLine", [](Host& h) { Nil(h).CurveFillAreaUnderLine(3, true); }, {kNil}},
        {"cOrvex::CurveSetVisible", [](Host& h) { Nil(h).CurveSetVisible("nope", false); }, {kNil}},
        {"cOrvex::CurveSetVisible", [](Host& h) { Nil(h).CurveSetVisible(3, false); }, {kNil}},
        {"cOrvex::CurveShowLineBestFit", [](Host& h) { Nil(h).CurveShowLineBestFit("nope", true); }, {kNil}},
        {"cOrvex::CurveShowLineBestFit", [](Host& h) { Nil(h).CurveShowLineBestFit(3, true); }, {kNil}},
        {"cOrvex::CurveChangeTextSizeAllNodes", [](Host& h) { h.chart->CurveChangeTextSizeAllNodes(1, 9); },
         owedHK},
        {"cOrvex::CurveChangeTextFontAllNodes", [](Host& h) { h.chart->CurveChangeTextFontAllNodes(1, "Sans"); },
         owedHK},
        {"cOrvex::CurveChangeAllNodePenSize", [](Host& h) { h.chart->CurveChangeAllNodePenSize(1, 2); }, owedHK},
        {"cOrvex::CurveChangeHasShadowAllNodes", [](Host& h) { h.chart->CurveChangeHasShadowAllNodes(1, true); },
         owedHK},
        {"cOrvex::CurveColour", [](Host& h) { Nil(h).CurveColour("nope", RGB(1, 2, 3)); }, {kNil}},
        {"cOrvex::CurveChangeColourAllNodes", [](Host& h) { h.chart->CurveChangeColourAllNodes("H", RGB(1, 2, 3)); },
         owedHK},
        {"cOrvex::HideAllCurves",
         [](Host& h) {
             // Only kNil is listed, with no entries for H or K, in contrast to the calls listed
             // with owedHK. The preparation has to precede the call, or there would be no nil
             // failure to record.
             h.NilCurve();
             h.chart->HideAllCurves();
         },
         {kNil}},
        {"cOrvex::HideAllCurvesExcept", [](Host& h) { Nil(h).HideAllCurvesExcept("nope"); }, {kNil}},
        {"cOrvex::NodeChangeTitle", [](Host& h) { h.chart->NodeChangeTitle("t", 0, 1); }, {kNil}},
        {"cOrvex::NodeChangeTitle", [](Host& h) { Nil(h).NodeChangeTitle("t", 2, 3); }, {kNil}},
        {"cOrvex::CurveChangeComment", [](Host& h) { Nil(h).CurveChangeComment("nope", "c"); }, {kNil}},
        {"cOrvex::CurveAppendComment", [](Host& h) { Nil(h).CurveAppendComment("nope", "c"); }, {kNil}},
        {"cOrvex::CurveGetComment", [](Host& h) { Nil(h).CurveGetComment("nope"); }, {kNil}},
        {"cOrvex::CurveGetComment", [](Host& h) { Nil(h).CurveGetComment(3); }, {kNil}},
        {"cOrvex::CurveCalcSums", [](Host& h) { h.chart->CurveCalcSums("H"); }, owedH},
        {"cOrvex::CurveSort", [](Host& h) { h.chart->CurveSort(1, true); }, owedHK},
        {"cOrvex::CurveSort", [](Host& h) { h.chart->CurveSort("H", true); }, owedHK},
        {"cOrvex::CurveNodeCount", [](Host& h) { Nil(h).CurveNodeCount(3); }, {kNil}},
        {"cOrvex::CurveNodeCount", [](Host& h) { Nil(h).CurveNodeCount("nope"); }, {kNil}},
        {"cOrvex::CurveGetLastNode", [](Host& h) { Nil(h).CurveGetLastNode("nope"); }, {kNil}},
        {"cOrvex::CurveGetLastNode", [](Host& h) { Nil(h).CurveGetLastNode(3); }, {kNil}},
        {"cOrvex::GetNode", [](Host& h) { Nil(h).GetNode("nope", 2); }, {kNil}},
        {"cOrvex::GetNode", [](Host& h) { Nil(h).GetNode(3, 2); }, {"show: An exception has occurred in Orvex "}},
        {"cOrvex::AXISSetHairLine",
         [](Host& h) {
             // First of a run of calls that take an axis by name after NilAxis. They list kNil,
             // not kThrewNil, so the failure is expected to be dealt with inside the call and not
             // to reach the step.
             h.NilAxis();
             h.chart->AXISSetHairLine("W", true, 1.0);
         },
         {kNil}},
        {"cOrvex::AXISMajorTickFormat",
         [](Host& h) {
             // The format string plays no part in the outcome: the row is about the axis lookup
             // failing before a format can matter.
             h.NilAxis();
             h.chart->AXISMajorTickFormat("W", "#");
         },
         {kNil}},
        {"cOrvex::AXISSetColour",
         [](Host& h) {
             h.NilAxis();
             h.chart->AXISSetColour("W", RGB(1, 2, 3));
         },
         {kNil}},
        {"cOrvex::AXISChangeLabelText",
         [](Host& h) {
             h.NilAxis();
             h.chart->AXISChangeLabelText("W", "t");
         },
         {kNil}},
        {"cOrvex::AXISSetMajorTickStrings",
         [](Host& h) {
             // The damage is done before the texts are built, but the order of these two does not
             // matter. What matters is that both come before the call.
             h.NilAxis();
             // Two real texts are passed so that the nil failure can come from the axes and not
             // from an empty array.
             Array<String> texts;
             texts.Append("a");
             texts.Append("b");
             h.chart->AXISSetMajorTickStrings("W", texts);
         },
         {kNil}},
        {"cOrvex::AXISSetVisible",
         [](Host& h) {
             // Asks for true, the value that would show an axis, yet no redraw outcome is listed:
             // the call is expected to fail before it gets that far.
             h.NilAxis();
             h.chart->AXISSetVisible("W", true);
         },
         {kNil}},
        {"cOrvex::AxisIsVisible",
         [](Host& h) {
             // The returned value is dropped. A query has to report the nil failure in the same
             // way as the setters around it.
             h.NilAxis();
             h.chart->AxisIsVisible("W");
         },
         {kNil}},
        {"cOrvex::AXISGetText",
         [](Host& h) {
             // This call takes the axis by index and lists kThrewNil, where the calls by name list
             // kNil: here the exception reaches the caller, so a host has to be ready to catch it.
             h.NilAxis();
             h.chart->AXISGetText(6);
         },
         {kThrewNil}},
        {"cOrvex::AxisCloneSettingsFrom",
         [](Host& h) { h.chart->AxisCloneSettingsFrom(h.chart->Yaxis, h.chart->Xaxis); }, {}},
        {"cOrvex::FIreLegendDrawEvent",
         [](Host& h) {
             // The handler captures the host by reference and stays installed on the chart after
             // the step returns, so it must not be called once that Host is gone.
             h.chart->DrawLegend = [&h](::Graphics&, const Ref<cLegend>&) {
                 // Runs host code from inside the event, so the row covers what a handler causes
                 // and not just the raising of the event.
                 ShowingCall(h);
                 // The handler must return a value on its way out, as the event expects an answer
                 // from the host; true is the answer given here.
                 return true;
             };
             // Raises the event directly, with the host's surface and the chart's own legend, so
             // the handler runs without a full repaint. It must follow the assignment above, or no
             // handler would be there to call.
             h.chart->FIreLegendDrawEvent(h.Surface(), h.chart->Legend);
         },
         owedH},

        // ---- The lookups
        {"cOrvex::NumberOfCurves", [](Host& h) { h.chart->NumberOfCurves(); }, {}},
        {"cOrvex::NumberOfAxes", [](Host& h) { h.chart->NumberOfAxes(); }, {}},
        {"cOrvex::GetCurveIndexFromCurveName",
         [](Host& h) {
             // The lookups need the damage as well as the name "nope": the row lists kNil, so a
             // missing name alone is not the case under test.
             h.NilCurve();
             h.chart->GetCurveIndexFromCurveName("nope");
         },
         {kNil}},
        {"cOrvex::GetCurve",
         [](Host& h) {
             // GetCurve lists the same outcome as the index lookup above, so the two ways of
             // finding a curve by name are held to the same handling of a nil failure.
             h.NilCurve();
             h.chart->GetCurve("nope");
         },
         {kNil}},
        {"cOrvex::GetAxisIndexFromAxisName",
         [](Host& h) {
             // The axis lookups repeat the pattern of the curve lookups with NilAxis. The two
             // preparations are not interchangeable, since these calls search the axes.
             h.NilAxis();
             h.chart->GetAxisIndexFromAxisName("nope");
         },
         {kNil}},
        {"cOrvex::GetAXIS",
         [](Host& h) {
             // Lists kNil like GetAxisIndexFromAxisName, so callers of either lookup meet the same
             // behaviour.
             h.NilAxis();
             h.chart->GetAXIS("nope");
         },
         {kNil}},

        // ---- The fields: read and written as a host does
        field("Curve", [](Host& h) { h.chart->Curve(1)->Text = "H2"; }),
        field("title", [](Host& h) { h.chart->title->Visible = true; }),
        field("Axis", [](Host& h) { h.chart->Axis(1)->Visible = true; }),
        field("InLineEditField", [](Host& h) { h.chart->InLineEditField = nullptr; }),
        field("BackGroundColour", [](Host& h) { h.chart->BackGroundColour = RGB(1, 2, 3); }),
        field("GraphRegion", [](Host& h) { h.chart->GraphRegion->Visible = true; }),
        field("RegionGraphInsetDistanceLeft", [](Host& h) { h.chart->RegionGraphInsetDistanceLeft = -5; }),
        field("LastMouseUp", [](Host& h) { h.chart->LastMouseUp = 1; }),
        field("lastX", [](Host& h) { h.chart->lastX = 1; }),
        field("lastY", [](Host& h) { h.chart->lastY = 1; }),
        field("yDoubleClickRange", [](Host& h) { h.chart->yDoubleClickRange = -1; }),
        field("xDoubleClickRange", [](Host& h) { h.chart->xDoubleClickRange = -1; }),
        field("Stats", [](Host& h) { h.chart->Stats = nullptr; }),
        field("Legend", [](Host& h) { h.chart->Legend->Visible = true; }),
        field("IgnoreChange", [](Host& h) { h.chart->IgnoreChange = true; }),
        field("DragGraphObject", [](Host& h) { h.chart->DragGraphObject = h.chart->title; }),
        field("BevelledOutline", [](Host& h) { h.chart->BevelledOutline = false; }),
        field("ShowNodeInfo", [](Host& h) { h.chart->ShowNodeInfo = false; }),
        field("RegionGraphInsetDistanceRight", [](Host& h) { h.chart->RegionGraphInsetDistanceRight = -5; }),
        field("RegionGraphInsetDistanceTop", [](Host& h) { h.chart->RegionGraphInsetDistanceTop = -5; }),
        field("RegionGraphInsetDistanceBottom", [](Host& h) { h.chart->RegionGraphInsetDistanceBottom = -5; }),
        field("AllowNodeDoubleClick", [](Host& h) { h.chart->AllowNodeDoubleClick = false; }),
        field("ShowHorizontalGrid", [](Host& h) { h.chart->ShowHorizontalGrid = true; }),
        field("ShowVerticalGrid", [](Host& h) { h.chart->ShowVerticalGrid = true; }),
        field("UndoResizeBuffer", [](Host& h) { (void)h.chart->UndoResizeBuffer.UBound(); }),
        field("GraphName", [](Host& h) { h.chart->GraphName = "g"; }),
        field("TitleKeepCentred", [](Host& h) { h.chart->TitleKeepCentred = false; }),
        field("CurveDrawOrder", [](Host& h) { h.chart->CurveDrawOrder(1) = 2; }),
        field("k2DCartesian", [](Host& h) { h.chart->k2DCartesian = 9; }),
        field("k2DPie", [](Host& h) { h.chart->k2DPie = 9; }),
        field("k2DColumn", [](Host& h) { h.chart->k2DColumn = 9; }),
        field("GraphType", [](Host& h) { h.chart->GraphType = 9; }),
        field("TheNodeTip", [](Host& h) { h.chart->TheNodeTip = nullptr; }),
        field("doubleClickTime", [](Host& h) { h.chart->doubleClickTime = -1; }),
        field("ToolTipOverNode", [](Host& h) { h.chart->ToolTipOverNode = nullptr; }),
        field("OrvexScreenNumber", [](Host& h) { h.chart->OrvexScreenNumber = 3; }),
        field("InitX", [](Host& h) { h.chart->InitX = -1; }),
        field("InitY", [](Host& h) { h.chart->InitY = -1; }),
        field("CentreX", [](Host& h) { h.chart->CentreX = -1; }),
        field("CentreY", [](Host& h) { h.chart->CentreY = -1; }),
        field("CachePicture", [](Host& h) { h.chart->CachePicture = nullptr; }),
        field("k3DColumn", [](Host& h) { h.chart->k3DColumn = 9; }),
        field("DrawCrossHair", [](Host& h) { h.chart->DrawCrossHair = true; }),
        field("k2DColumnHorizontal", [](Host& h) { h.chart->k2DColumnHorizontal = 9; }),
        field("DrawOutlineColour", [](Host& h) { h.chart->DrawOutlineColour = RGB(1, 2, 3); }),
        field("DrawOutline", [](Host& h) { h.chart->DrawOutline = true; }),
        field("k2DPolar", [](Host& h) { h.chart->k2DPolar = 9; }),
        field("ignoreMouseMove", [](Host& h) { h.chart->ignoreMouseMove = true; }),
        field("Xaxis", [](Host& h) { h.chart->Xaxis->Visible = false; }),
        field("Yaxis", [](Host& h) { h.chart->Yaxis->Visible = false; }),
        field("X2Axis", [](Host& h) { h.chart->X2Axis = nullptr; }),
        field("Y2axis", [](Host& h) { h.chart->Y2axis = nullptr; }),
        field("Z", [](Host& h) { h.chart->Z = h.chart->Xaxis; }),
        field("CurveSeparator", [](Host& h) { (void)h.chart->CurveSeparator.UBound(); }),
        field("MagnifyingGlass", [](Host& h) { h.chart->MagnifyingGlass = nullptr; }),
        field("MagnifyingGlassMask", [](Host& h) { h.chart->MagnifyingGlassMask = nullptr; }),
        field("ShowMagnifyingGlass", [](Host& h) { h.chart->ShowMagnifyingGlass = true; }),
        field("LayOutWhenResized", [](Host& h) { h.chart->LayOutWhenResized = true; }),
    };
}

}  // namespace chart_members
