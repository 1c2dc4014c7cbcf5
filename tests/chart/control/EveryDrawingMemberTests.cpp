// Every public drawing member of every element the chart's headers declare (a
// member taking the surface whose name says it draws, in cGraphObject and
// every class derived from it), called by the host through a plain pointer on
// a chart whose two curves owe their statistics, with a recording sink and
// with a sink that deletes the chart at its first text. Each text reaches the
// sink once the member has returned, the deleting sink gets the same texts in
// the same order, and nothing of the chart is touched after it (the
// sanitizers). (The table over every public member of the objects a host
// holds, EveryObjectMemberTests, checks these members against the headers,
// with the rest of each class's members.)
#include "TimelineSinks.h"

#include "chart/control/cMarchingAntsMarquee.h"
#include "chart/control/cOrvex.h"
#include "chart/curves/cCurve.h"
#include "chart/objects/cNode.h"
#include "chart/text/cAxis.h"
#include "chart/text/cCurveSeparator.h"
#include "chart/text/cLegend.h"
#include "chart/text/cText.h"

#include "platform/Graphics.h"
#include "platform/Messages.h"
#include "platform/Picture.h"

#include "support/HostChart.h"
#include "support/HostStepRun.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QRegularExpression>

#include <functional>
#include <map>
#include <utility>

namespace every_drawing_member_tests {

namespace {

// The host's chart (HostChart.h) with curves H and K, a separator between
// them, the legend and the title visible, the X axis's placement unknown, a
// point of H kept and a marquee of the host's own.
struct DrawingChart : HostChart {
    DrawingChart() : HostChart({"H", "K"})
    {
        h = curves.front();
        point = std::as_const(h->Node)(2);
        separator = chart->AddCurveSeparator(chart->GetCurve("H"), chart->GetCurve("K")).Raw();
        chart->Legend->Visible = true;
        chart->title->Visible = true;
        chart->Xaxis->AXISTextPlacement = "middle";
    }

    cCurve* h = nullptr;
    cCurveSeparator* separator = nullptr;
    Ref<cNode> point;
    cMarchingAntsMarquee marquee{10, 10, 50, 40};
};

using Step = std::function<void(DrawingChart&)>;

// The rows, by "class::member" as declared (each overload of goDraw among them).
const std::map<std::string, std::vector<Step>>& Rows()
{
    static const std::map<std::string, std::vector<Step>> rows{
        {"cGraphObject::goDraw",
         {[](DrawingChart& h) { h.h->goDraw(&h.Surface()); }, [](DrawingChart& h) { h.h->goDraw(h.Surface()); },
          [](DrawingChart& h) { h.h->goDraw(h.picture->Graphics()); },
          [](DrawingChart& h) { h.chart->Xaxis.Raw()->goDraw(h.Surface()); },
          [](DrawingChart& h) { h.chart->Legend.Raw()->goDraw(h.Surface()); },
          [](DrawingChart& h) { h.chart->title.Raw()->goDraw(h.Surface()); },
          [](DrawingChart& h) { h.separator->goDraw(h.Surface()); }, [](DrawingChart& h) { h.point->goDraw(h.Surface()); },
          [](DrawingChart& h) { h.marquee.goDraw(h.Surface()); }}},
        {"cGraphObject::DrawBackGroundGradient",
         {[](DrawingChart& h) { h.h->DrawBackGroundGradient(h.Surface(), "down", 1); }}},
        {"cGraphObject::DrawShadow", {[](DrawingChart& h) { h.h->DrawShadow(h.Surface()); }}},
        {"cGraphObject::Event_Draw", {[](DrawingChart& h) { h.h->cGraphObject::Event_Draw(h.Surface()); }}},
        {"cCurve::Event_Draw", {[](DrawingChart& h) { h.h->Event_Draw(h.Surface()); }}},
        {"cCurve::DrawCartesian", {[](DrawingChart& h) { h.h->DrawCartesian(h.Surface()); }}},
        {"cCurve::DrawColumn2D", {[](DrawingChart& h) { h.h->DrawColumn2D(h.Surface()); }}},
        {"cCurve::DrawColumn2DHorizontal", {[](DrawingChart& h) { h.h->DrawColumn2DHorizontal(h.Surface()); }}},
        {"cCurve::DrawPie", {[](DrawingChart& h) { h.h->DrawPie(h.Surface()); }}},
        {"cCurve::DrawPolar", {[](DrawingChart& h) { h.h->DrawPolar(h.Surface()); }}},
        {"cNode::Event_Draw", {[](DrawingChart& h) { h.point->Event_Draw(h.Surface()); }}},
        {"cText::Event_Draw", {[](DrawingChart& h) { h.chart->title.Raw()->Event_Draw(h.Surface()); }}},
        {"cText::Event_TextDraw", {[](DrawingChart& h) { h.chart->title.Raw()->Event_TextDraw(h.Surface()); }}},
        {"cLegend::Event_TextDraw", {[](DrawingChart& h) { h.chart->Legend.Raw()->Event_TextDraw(h.Surface()); }}},
        {"cAxis::Event_Draw", {[](DrawingChart& h) { h.chart->Xaxis.Raw()->Event_Draw(h.Surface()); }}},
        {"cCurveSeparator::Event_Draw", {[](DrawingChart& h) { h.separator->Event_Draw(h.Surface()); }}},
        {"cMarchingAntsMarquee::Event_Draw", {[](DrawingChart& h) { h.marquee.Event_Draw(h.Surface()); }}},
    };
    return rows;
}

// Runs `step` on the host's chart with the sink of `kind`.
HostStepTimeline RunStep(const Step& step, SinkKind kind) { return RunHostStep<DrawingChart>(kind, {.step = step}); }

// Each row: with a recording sink the texts come after the member has
// returned (a curve point's drawing is its curve's work: from the loop, after
// the step), none twice; with the deleting sink the same timeline, the chart
// deleted at the first text.
TEST(EveryDrawingMember, TextsReachTheSinkOnceTheMemberHasReturnedAndTheSinkMayDeleteTheChart)
{
    int raising = 0;
    for (const auto& [name, steps] : Rows()) {
        for (std::size_t k = 0; k < steps.size(); ++k) {
            SCOPED_TRACE(name + " #" + std::to_string(k + 1));
            const QStringList recorded = RunStep(steps[k], SinkKind::Recording).events;
            const QStringList texts = recorded.filter(QRegularExpression("^(show|log): "));
            const qsizetype returned = recorded.indexOf("returned");
            ASSERT_GE(returned, 0);
            // The texts come together: all before the return (the member's own
            // hold) or all after it (a point's work, shown from the loop).
            EXPECT_EQ(Joined(recorded), Joined(TextsTogether(recorded, texts, "returned")));
            QStringList distinct = texts;
            EXPECT_EQ(distinct.removeDuplicates(), 0);
            const auto [deleting, removed] = RunStep(steps[k], SinkKind::Deleting);
            EXPECT_EQ(Joined(deleting), Joined(recorded));
            EXPECT_EQ(removed, !texts.isEmpty());
            if (!texts.isEmpty()) ++raising;
        }
    }
    // (Most rows draw what works the owed statistics out, or report the axis's
    // unknown placement.)
    EXPECT_GE(raising, 10);
}

}  // namespace

}  // namespace every_drawing_member_tests
