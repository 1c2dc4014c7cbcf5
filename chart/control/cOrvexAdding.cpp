// Growing the model: curves, curve separators, and data points (nodes) added to a
// curve given by number, by name (made when missing) or left out (the last curve,
// "Untitled Curve" when there is none). Nothing here lays out or redraws.
//
// Every node-adding member except AddNode(x, y, title) and AddDefaultNode ends in
// AddNode(curve number, node), which applies the curve's MaxNodes rolling window;
// on a chart that adds points by value (AddsPointsByValue), AddNode(curve
// number, x, y) has the curve append the copy itself and applies the same window.
//
// A million points loaded one by one by name or by number take a short way on
// a chart and a curve of exactly these classes, which run none of the host's
// code: the curve found by name (CurveNames.h) repeats its last append by
// value (cCurve::RepeatAppend), without the calls the members make on the
// general way (each of which would hold its texts and find the curve again).
#include "chart/control/InterfaceGuards.h"
#include "chart/control/cOrvex.h"

#include "chart/curves/InterfaceCall.h"
#include "chart/curves/RepeatAppend.h"
#include "chart/curves/cCurve.h"
#include "chart/objects/cNode.h"
#include "chart/objects/OwnClass.h"
#include "chart/text/cCurveSeparator.h"
#include "platform/Date.h"
#include "platform/Numeric.h"
#include "platform/Text.h"

#include <algorithm>
#include <optional>
#include <utility>

using namespace InterfaceGuards;

namespace {

constexpr const char* kCurveMissing = "Could not add Node to curve as the specified curve was not present";
constexpr const char* kCopyEmpty = "Orvex could not add the last Node as it was empty";
constexpr const char* kUntitled = "Untitled Curve";

bool ValidCurve(Integer index, Integer count) { return count >= 1 && index >= 1 && index <= count; }

// A copy of the numbered curve's last node, to be filled in and added; nil after
// telling the user when there is no such curve or nothing to copy.
Ref<cNode> CopyOfLastNode(cOrvex& chart, Integer curveIndex)
{
    if (!ValidCurve(curveIndex, chart.NumberOfCurves())) {
        MsgBox(kCurveMissing);
        return nullptr;
    }
    const Ref<cNode> node = chart.NodeCloneLast(curveIndex);
    if (!node) MsgBox(kCopyEmpty);
    return node;
}

}  // namespace

// ---- Curves and separators --------------------------------------------------

void cOrvex::AddCurve(const Ref<cCurve>& curve)
{
    const InterfaceCall call;
    Any(
        [&] {
            if (!curve) return;
            Curve.Append(curve);
            curve->idx = Curve.UBound();
            CurveDrawOrder.Append(curve->idx);
        },
        kObjectException);
}

void cOrvex::AddCurve(const String& name)
{
    const InterfaceCall call;
    Any([&] { AddCurve(New<cCurve>(this, name, RGB(0, 0, 0))); }, kObjectException);
}

Ref<cCurveSeparator> cOrvex::AddCurveSeparator(const Ref<cCurve>& first, const Ref<cCurve>& second)
{
    const InterfaceCall call;
    if (!first || !second) return nullptr;
    MemberAnswer<Ref<cCurveSeparator>> answer;
    Ref<cCurveSeparator>& separator = answer.value;
    separator = New<cCurveSeparator>(0, 1, 2, 1);
    separator->Curve1 = first;
    separator->Curve2 = second;
    separator->BaseOX = this;
    CurveSeparator.Append(separator);
    return answer.Give();
}

// ---- Node by object, and the rolling window ----------------------------------

void cOrvex::AddNode(Integer curveIndex, const Ref<cNode>& node)
{
    const InterfaceCall call;
    BoundsAndNil([&] {
        if (!ValidCurve(curveIndex, NumberOfCurves())) {
            MsgBox(kCurveMissing);
            return;
        }
        if (!node) {
            MsgBox("Orvex could not add the last Node as it was nil");
            return;
        }
        const Ref<cCurve> curve = Curve(curveIndex);
        curve->AddNode(node);
        // One node out for one node in: a curve lowered below its count keeps it.
        if (curve->MaxNodes != -1.0 && Double(curve->NodeCount()) > curve->MaxNodes) curve->DeleteNode(1);
    });
}

Ref<cNode> cOrvex::NodeCloneLast(Integer curveIndex)
{
    const InterfaceCall call;
    return Curve(curveIndex)->CloneLastNode();
}

bool cOrvex::AddsPointsByValue() const noexcept { return OfOwnClass<cOrvex>(*this); }

// (Inlined into both callers: an append by value is a few stores, and a call
// between them costs a tenth of it.)
[[gnu::always_inline]] inline bool cOrvex::RepeatAppendTo(Integer curveIndex, Double x, Double y) noexcept
{
    // (NumberOfCurves, AddsPointsByValue and the curve's NodeCount and
    // DeleteNode are this class's own: the chart's and the curve's.)
    if (curveIndex < 1 || curveIndex >= Curve.Made()) return false;
    cCurve* const curve = Curve.RawData()[curveIndex].Raw();
    if (!curve || !OfOwnClass<cCurve>(*curve)) return false;
    if (!curve->RepeatAppend(x, y, AddSat(std::max<Integer>(curve->Node.UBound(), 0), 1))) return false;
    // The rolling window, as AddNode(curve, x, y) keeps it.
    if (curve->MaxNodes != -1.0 && Double(curve->NodeCount()) > curve->MaxNodes) curve->DeleteNode(1);
    return true;
}

// ---- Nodes by value on a numbered curve --------------------------------------

void cOrvex::AddNode(Integer curveIndex, Double x, Double y)
{
    const InterfaceCall call;
    if (OfOwnClass<cOrvex>(*this) && RepeatAppendTo(curveIndex, x, y)) return;
    BoundsAndNil([&] {
        if (AddsPointsByValue() && ValidCurve(curveIndex, NumberOfCurves())) {
            // The curve appends the copy itself (making its object only when
            // someone reads the points), then the rolling window as below.
            const Ref<cCurve> curve = Curve(curveIndex);
            if (!curve->AddCopyOfLast(x, y, AddSat(curve->NodeCount(), 1))) {
                MsgBox(kCopyEmpty);
                return;
            }
            if (curve->MaxNodes != -1.0 && Double(curve->NodeCount()) > curve->MaxNodes) curve->DeleteNode(1);
            return;
        }
        // A chart of a class of its own may do more in AddNode(curve, node)
        // (AddsPointsByValue).
        const Ref<cNode> node = CopyOfLastNode(*this, curveIndex);
        if (!node) return;
        node->XValue = x;
        node->YValue = y;
        node->Text = Str(AddSat(Curve(curveIndex)->NodeCount(), 1));
        AddNode(curveIndex, node);
    });
}

void cOrvex::AddColouredNode(Integer curveIndex, Double x, Double y, Color colour)
{
    const InterfaceCall call;
    BoundsAndNil([&] {
        if (!ValidCurve(curveIndex, NumberOfCurves())) return;
        const Ref<cNode> node = NodeCloneLast(curveIndex);
        if (!node) return;
        node->XValue = x;
        node->YValue = y;
        node->Text = Str(AddSat(Curve(curveIndex)->NodeCount(), 1));
        node->goForeColor = colour;
        AddNode(curveIndex, node);
    });
}

void cOrvex::AddNode(Integer curveIndex, const Ref<Date>& date, Double y)
{
    const InterfaceCall call;
    BoundsAndNil([&] {
        const Ref<cNode> node = CopyOfLastNode(*this, curveIndex);
        if (!node) return;
        // A nil date fails here, before the node is added.
        node->XValue = date->TotalSeconds();
        node->DateX = date;
        node->YValue = y;
        node->Text = date->LongDate();
        AddNode(curveIndex, node);
    });
}

// ---- Nodes on the last curve -------------------------------------------------

namespace {

// The index of the last curve, after appending "Untitled Curve" in the given
// colour when the chart has none (or its last entry is nil).
Integer LastCurveOrUntitled(cOrvex& chart, Color colour)
{
    const Integer count = chart.NumberOfCurves();
    if (count < 1 || !chart.Curve(count)) chart.AddCurve(New<cCurve>(&chart, kUntitled, colour));
    return chart.NumberOfCurves();
}

}  // namespace

void cOrvex::AddNode(Double x, Double y)
{
    const InterfaceCall call;
    BoundsAndNil([&] { AddNode(LastCurveOrUntitled(*this, RGB(255, 0, 0)), x, y); });
}

void cOrvex::AddNode(Double y)
{
    const InterfaceCall call;
    BoundsAndNil([&] {
        const Integer i = LastCurveOrUntitled(*this, RGB(255, 0, 0));
        // Numbered on from the curve's count: X = the number the node will have.
        AddNode(i, Double(Curve(i)->NodeCount()) + 1.0, y);
    });
}

void cOrvex::AddNode(const Ref<Date>& date, Double y)
{
    const InterfaceCall call;
    if (!date) return;
    BoundsAndNil([&] { AddNode(LastCurveOrUntitled(*this, RGB(255, 0, 0)), date, y); });
}

void cOrvex::AddNode(Double x, Double y, const String& title)
{
    const InterfaceCall call;
    BoundsAndNil([&] {
        const Integer i = LastCurveOrUntitled(*this, RGB(255, 0, 0));
        const Ref<cCurve> curve = Curve(i);
        // A plain new node, appended directly: no copy, no rolling window.
        curve->AddNode(New<cNode>(x, y));
        // Addressed by its index in Curve, which a sort of the curve cannot change.
        NodeChangeTitle(title, curve->NodeCount(), i);
    });
}

void cOrvex::AddColouredNode(Double x, Double y, Color colour)
{
    const InterfaceCall call;
    BoundsAndNil([&] { AddColouredNode(LastCurveOrUntitled(*this, RGB(0, 0, 0)), x, y, colour); });
}

void cOrvex::AddColouredNode(Double x, Double y, Color colour, const String& title)
{
    const InterfaceCall call;
    BoundsAndNil([&] {
        const Integer i = LastCurveOrUntitled(*this, RGB(0, 0, 0));
        const Ref<cCurve> curve = Curve(i);
        const Ref<cNode> lastBefore = curve->NodeCount() >= 1 ? std::as_const(curve->Node)(curve->NodeCount()) : nullptr;
        AddColouredNode(i, x, y, colour);
        // Titles the node just added, which is now the last one. When the rolling
        // window removed it at once (MaxNodes 0) there is no new node to title, and
        // neither an older node nor the template node takes the title.
        const Integer after = curve->NodeCount();
        if (after >= 1 && !(std::as_const(curve->Node)(after) == lastBefore)) NodeChangeTitle(title, after, i);
    });
}

// ---- Nodes on a named curve --------------------------------------------------

namespace {

// The index of the first curve of that name, after appending a black curve of
// that name when none has it; -1 when it is still not found.
Integer NamedCurve(cOrvex& chart, const String& name)
{
    Integer i = chart.GetCurveIndexFromCurveName(name);
    if (i == -1) {
        chart.AddCurve(New<cCurve>(&chart, name, RGB(0, 0, 0)));
        i = chart.GetCurveIndexFromCurveName(name);
    }
    return i;
}

}  // namespace

void cOrvex::AddNode(const String& curveName, Double x, Double y)
{
    const InterfaceCall call;
    // The curve known by its name (while the names stand), on a chart whose
    // GetCurveIndexFromCurveName and AddNode(curve, x, y) are this class's.
    if (OfOwnClass<cOrvex>(*this)) {
        const std::optional<Integer> known = curveNames_.Find(Curve, curveName);
        if (known && RepeatAppendTo(*known, x, y)) return;
    }
    BoundsAndNil([&] {
        const Integer i = NamedCurve(*this, curveName);
        if (i != -1) AddNode(i, x, y);
    });
}

void cOrvex::AddColouredNode(const String& curveName, Double x, Double y, Color colour)
{
    const InterfaceCall call;
    Any(
        [&] {
            const Integer i = NamedCurve(*this, curveName);
            if (i != -1) AddColouredNode(i, x, y, colour);
        },
        kObjectException);
}

void cOrvex::AddDefaultNode(const String& curveName, Double x, Double y)
{
    const InterfaceCall call;
    BoundsAndNil([&] {
        const Integer i = NamedCurve(*this, curveName);
        if (i == -1) {
            MsgBox("Error adding default Node");
            return;
        }
        const Ref<cNode> node = NodeCloneLast(i);
        if (!node) {
            MsgBox("Error adding default Node");
            return;
        }
        node->XValue = x;
        node->YValue = y;
        node->Text = QStringLiteral("default");
        // The template lives in element 0: not counted, not drawn, no window.
        Array<Ref<cNode>>& nodes = Curve(i)->Node;
        if (nodes.IsEmpty()) nodes.Append(node);
        else nodes(0) = node;
    });
}
