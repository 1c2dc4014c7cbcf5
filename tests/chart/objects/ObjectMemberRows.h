#pragma once
// The table of every public member of the objects a host holds besides the
// chart (EveryObjectMemberTests.cpp): the host's chart and objects each row
// runs on, and the rows, by "class::member" as declared, kept by layer in
// files of their own (CurveAndPointMemberRows.cpp, GraphObjectMemberRows.cpp,
// TextMemberRows.cpp, CollectionMemberRows.cpp) and gathered by the table.
#include "support/HostChart.h"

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

#include "platform/Graphics.h"
#include "platform/Messages.h"
#include "platform/Picture.h"

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace object_members {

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
inline void NilRunAtEnd(Host& h) { h.styled->StyleArray.Append(nullptr); }

// The rows of one layer: "class::member" → its steps.
using RowTable = std::map<std::string, std::vector<Step>>;

// The curve and the point, with the point's field block.
const RowTable& CurveAndPointRows();
// The graph object and its field block, the polygon and its base.
const RowTable& GraphObjectRows();
// The axis, the text and the legend, the separator, the styled text and its runs.
const RowTable& TextRows();
// The array: a curve's point collection and arrays without an owner.
const RowTable& CollectionRows();

}  // namespace object_members
