// Every public member of every object a host holds besides the chart: the
// curve, its point collection, the point, the axis, the legend, the caption,
// the styled text and its runs, the separator, the graph object, the polygon,
// and the field blocks the point and the graph object derive from. Each row calls its member through a
// plain pointer or the host's handle on a chart whose curves owe their
// statistics (a curve's next work raises a message and a debug-log line),
// with arguments that reach the member's own text where it has one, once
// with a recording sink and once with a sink that deletes the chart at its
// first text: the two timelines are equal, every text comes after the member
// has finished (at its end, or from the loop as a curve's work), none twice,
// and nothing of the chart is touched after the sink ran (the sanitizers).
// The table is checked against the headers (a member added later fails until
// it has a row). (The drawing members' rows are here too; the drawing table
// in the control tests checks its own rows, not the headers.)
// The rows are kept by layer (ObjectMemberRows.h) and gathered here, where
// every check reads them together.
#include "ObjectMemberRows.h"

#include "chart/control/TimelineSinks.h"

#include "support/DeclaredMembers.h"
#include "support/HostChart.h"
#include "support/HostStepRun.h"
#include "support/ThrowingSink.h"

#include "platform/Exceptions.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QRegularExpression>

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace every_object_member_tests {

using namespace object_members;

namespace {

// Each layer's rows, as its file keeps them.
std::vector<const RowTable*> Layers()
{
    return {&CurveAndPointRows(), &GraphObjectRows(), &TextRows(), &CollectionRows()};
}

// The rows of every layer, by "class::member" as declared.
const RowTable& Rows()
{
    static const RowTable rows = [] {
        RowTable all;
        for (const RowTable* layer : Layers()) all.insert(layer->begin(), layer->end());
        return all;
    }();
    return rows;
}

// The classes whose public members the table covers: every object a host
// holds besides the chart, and the field blocks and base they derive from.
const std::vector<std::string> kClasses = TableClasses(MemberTable::Objects);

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
    // (A member's rows are in one layer only: gathered, none is lost.)
    std::size_t kept = 0;
    for (const RowTable* layer : Layers()) kept += layer->size();
    EXPECT_EQ(Rows().size(), kept);
}

// Runs `step` on the host's chart with the sink of `kind` (what the step
// threw, if anything, written as "threw").
HostStepTimeline RunStep(const Step& step, SinkKind kind)
{
    return RunHostStep<Host>(kind, {.step = step, .thrown = ThrownStep::Written});
}

// Each row, with a recording sink and with one that deletes the chart at
// its first text: the same timeline, every text after the member has
// finished with the chart, none twice.
TEST(EveryObjectMember, TextsReachTheSinkOnceTheMemberHasFinishedAndTheSinkMayDeleteTheChart)
{
    for (const auto& [name, steps] : Rows()) {
        for (std::size_t k = 0; k < steps.size(); ++k) {
            SCOPED_TRACE(name + " #" + std::to_string(k + 1));
            const QStringList recorded = RunStep(steps[k], SinkKind::Recording).events;
            const QStringList texts = recorded.filter(QRegularExpression("^(show|log): "));
            const qsizetype end = std::max(recorded.indexOf("returned"), recorded.indexOf("threw"));
            ASSERT_GE(end, 0);
            // The texts come together: all at the member's end (before the
            // step goes on) or all from the loop after it.
            EXPECT_EQ(Joined(recorded), Joined(TextsTogether(recorded, texts, recorded[end])));
            QStringList distinct = texts;
            EXPECT_EQ(distinct.removeDuplicates(), 0);
            const auto [deleting, removed] = RunStep(steps[k], SinkKind::Deleting);
            EXPECT_EQ(Joined(deleting), Joined(recorded));
            EXPECT_EQ(removed, !texts.isEmpty());
        }
    }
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
            const InstalledSink scoped(sink);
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

}  // namespace every_object_member_tests
