// Every public member of the chart (cOrvex: its member functions and its
// fields, the host's events among them, and those of its platform base
// classes Canvas and Control), called by the host through a plain pointer
// on a chart whose curves owe their statistics (HostChart.h), with arguments
// that reach the member's own texts where it has them (an unknown curve
// number, a nil point, a nil entry the host put into a collection). A
// host's event is set to a handler that calls a member of the chart which
// shows texts, and raised as Qt raises it (QTest input, a paint).
//
// Each row runs with a recording sink and with a sink that deletes the chart
// at its first text: the texts reach the sink once the member the host called
// has finished with the chart (before the step returns: the member's own end),
// each once, in the order asserted; the deleting sink sees the same timeline
// and the sanitizers find nothing touched after it. The rows are checked
// against the headers both ways (a member added later fails until it has a
// row).
// The rows are kept in files of their own (ChartMemberRows.h) and gathered
// here, in order, where every check reads them together.
#include "ChartMemberRows.h"
#include "TimelineSinks.h"

#include "support/DeclaredMembers.h"
#include "support/FakeScreens.h"
#include "support/HostStepRun.h"
#include "support/ThrowingSink.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace every_chart_member_tests {

using namespace chart_members;

namespace {

// Every row, in order: the chart's own members, then its base classes'.
std::vector<Row> Rows()
{
    std::vector<Row> rows;
    for (std::vector<Row> (*layer)() : {EventRows, InterfaceRows, BaseClassRows})
        for (Row& row : layer()) rows.push_back(std::move(row));
    return rows;
}

std::set<std::string> RowMembers()
{
    std::set<std::string> names;
    for (const Row& row : Rows()) names.insert(row.member);
    return names;
}

// Runs the row on the host's chart with the sink of `kind` (what the step
// threw, if anything, written as "threw " and the exception's text).
HostStepTimeline RunRow(const Row& row, SinkKind kind)
{
    return RunHostStep<Host>(kind, {.step = row.step, .prepare = row.prepare, .thrown = ThrownStep::WrittenWithWhat});
}

TEST(EveryChartMember, TheTableHasARowForEachPublicMemberTheHeadersDeclare)
{
    std::set<std::string> declared;
    for (const auto& [name, member] : DeclaredPublicMembers(TableClasses(MemberTable::Chart))) declared.insert(name);
    ASSERT_GE(declared.size(), 190U);
    std::set<std::string> missing, unknown;
    const std::set<std::string> rows = RowMembers();
    for (const std::string& name : declared)
        if (!rows.count(name)) missing.insert(name);
    for (const std::string& name : rows)
        if (!declared.count(name)) unknown.insert(name);
    EXPECT_EQ(NameList(missing), "");
    EXPECT_EQ(NameList(unknown), "");
}

// Each row: the texts asserted, before the step has returned (the member's
// end), none twice; the deleting sink's timeline the same, the chart deleted
// at the first text.
TEST(EveryChartMember, TextsReachTheSinkAtTheMembersEndAndTheSinkMayDeleteTheChart)
{
    const ScopedFakeScreens screens{{ScreenInfo(0, 0, 1024, 768, 0, 0, 1024, 768, 32)}};
    const std::vector<Row> rows = Rows();
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const Row& row = rows[k];
        SCOPED_TRACE(row.member + " (row " + std::to_string(k + 1) + ")");
        const QStringList recorded = RunRow(row, SinkKind::Recording).events;
        const bool threw = row.texts == QStringList{kThrewNil};
        const QStringList texts = threw ? QStringList() : row.texts;
        QStringList expected = row.texts;
        if (!threw) expected.append("returned");
        expected.append("events processed");
        EXPECT_EQ(Joined(recorded), Joined(expected));
        const auto [deleting, removed] = RunRow(row, SinkKind::Deleting);
        EXPECT_EQ(Joined(deleting), Joined(recorded));
        EXPECT_EQ(removed, !texts.isEmpty());
    }
}

// A sink that fails at the first message: its exception reaches the host's
// step once the member has finished; that text and each after it go to the
// debug log, and the chart is whole.
TEST(EveryChartMember, AThrowingSinksExceptionReachesTheHostsStepAfterTheMember)
{
    const std::set<std::string> members{"cOrvex::ChartResized", "cOrvex::AddNode", "cOrvex::GetCurve",
                                        "cOrvex::NodeCloneLast", "cOrvex::CurveSort"};
    int run = 0;
    for (const Row& row : Rows()) {
        if (!members.count(row.member) || row.texts.isEmpty()) continue;
        SCOPED_TRACE(row.member);
        ++run;
        Host h;
        if (row.prepare) row.prepare(h);
        const auto sink = std::make_shared<ThrowingSink>(1);
        const InstalledSink installed(sink);
        EXPECT_THROW(row.step(h), SinkFailure);
        const QStringList logged = GivenTexts(row.texts);
        EXPECT_EQ(Joined(sink->given), Joined({logged.front()}));
        EXPECT_EQ(Joined(sink->debugLog), Joined(logged));
        EXPECT_EQ(h.chart->NumberOfCurves() >= 2, true);
    }
    EXPECT_GE(run, 5);
}

}  // namespace

}  // namespace every_chart_member_tests
