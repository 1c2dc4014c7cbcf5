// A curve used as a rolling window (points appended at the end, the first ones
// deleted with DeleteNode(1)) works its results out when they are first needed.
// Whatever a host does between the deletions and the next read, every result
// must be the very value a curve that works them out at each deletion gives.
#include "CurveTestSupport.h"
#include "SameResults.h"

#include <bit>
#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <utility>

namespace rolling_window_tests {

namespace {

// Works every result out at each deletion (a curve of a class of its own
// always does): the reference.
class EagerCurve : public cCurve {};

// Every result, and the marks that say which are current.
void ExpectSameState(cCurve& lazy, cCurve& eager)
{
    ExpectSameResults(lazy, eager);
    EXPECT_EQ(bool(lazy.SumsCached), bool(eager.SumsCached));
    EXPECT_EQ(lazy.autoCalculateStats, eager.autoCalculateStats);
    EXPECT_EQ(lazy.piePercentagesCalculated, eager.piePercentagesCalculated);
    EXPECT_EQ(lazy.NodeCount(), eager.NodeCount());
}

// What a host does after the deletions and before it reads a result. It gets
// the curve and a point that the curve held before the deletions and still holds.
struct Interlude {
    const char* name;
    std::function<void(cCurve&, cNode& held)> apply;
};

void PrintTo(const Interlude& i, std::ostream* os) { *os << i.name; }

class RollingWindow : public ::testing::TestWithParam<Interlude> {};

TEST_P(RollingWindow, ResultsEqualThoseWorkedOutAtEachDeletion)
{
    for (unsigned seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const Ref<cCurve> lazy = New<cCurve>();
        const Ref<cCurve> eager = New<EagerCurve>();
        // Visible: the extremes are worked out only for a visible curve.
        lazy->Visible = true;
        eager->Visible = true;
        std::mt19937 rng(seed);
        std::uniform_real_distribution<Double> noise(-50.0, 50.0);
        Integer next = 0;
        const auto append = [&](cCurve& c, Double x, Double y, Double limit) {
            const Ref<cNode> node = NodeAt(x, y);
            node->YErrorUpperLimit = limit;
            c.AddNode(node);
        };
        const auto step = [&] {
            const Double x = 1e6 + Double(next), y = 3e8 + noise(rng), limit = noise(rng) + 50.0;
            append(*lazy, x, y, limit);
            append(*eager, x, y, limit);
            ++next;
        };
        for (int i = 0; i < 200; ++i) step();
        // A point the curves keep through the deletions below.
        const Ref<cNode> lazyHeld = std::as_const(lazy->Node)(150);
        const Ref<cNode> eagerHeld = std::as_const(eager->Node)(150);
        for (int k = 0; k < 60; ++k) {
            step();
            lazy->DeleteNode(1);
            eager->DeleteNode(1);
        }
        GetParam().apply(*lazy, *lazyHeld);
        GetParam().apply(*eager, *eagerHeld);
        ExpectSameState(*lazy, *eager);
        // And once more after another round, now that the results were read.
        for (int k = 0; k < 5; ++k) {
            step();
            lazy->DeleteNode(1);
            eager->DeleteNode(1);
        }
        ExpectSameState(*lazy, *eager);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Interludes, RollingWindow,
    ::testing::Values(
        Interlude{"nothing", [](cCurve&, cNode&) {}},
        Interlude{"a held point's Y written", [](cCurve&, cNode& p) { p.YValue = 9e8; }},
        Interlude{"a held point's X made not a number",
                  [](cCurve&, cNode& p) { p.XValue = std::numeric_limits<Double>::quiet_NaN(); }},
        Interlude{"a held point's error limit written", [](cCurve&, cNode& p) { p.YErrorUpperLimit = 1e9; }},
        Interlude{"error bars switched on", [](cCurve& c, cNode&) { c.NodesShowErrorBars = true; }},
        Interlude{"error bars switched on, then a point added",
                  [](cCurve& c, cNode&) {
                      c.NodesShowErrorBars = true;
                      c.AddNode(NodeAt(5e6, 1.0));
                  }},
        Interlude{"hidden", [](cCurve& c, cNode&) { c.Visible = false; }},
        Interlude{"automatic statistics off, then a point added",
                  [](cCurve& c, cNode&) {
                      c.autoCalculateStats = false;
                      c.AddNode(NodeAt(-7.0, 4e8));
                  }},
        Interlude{"a point added", [](cCurve& c, cNode&) { c.AddNode(NodeAt(-7.0, 4e8)); }},
        Interlude{"the held point added again", [](cCurve& c, cNode& p) {
                      c.AddNode(std::as_const(c.Node)(c.NodeCount() - 3));
                      (void)p;
                  }},
        Interlude{"an element replaced directly", [](cCurve& c, cNode&) { c.Node(2) = NodeAt(-1e9, -1e9); }},
        Interlude{"the first element removed directly", [](cCurve& c, cNode&) { c.Node.Remove(1); }},
        Interlude{"a nil element appended directly", [](cCurve& c, cNode&) { c.Node.Append(nullptr); }},
        Interlude{"exchanged", [](cCurve& c, cNode&) { c.Swap(1, 7); }},
        Interlude{"sorted descending", [](cCurve& c, cNode&) { c.SortNumeric(1, c.NodeCount(), -1); }},
        Interlude{"a result written", [](cCurve& c, cNode&) { c.SumX = 5.0; }},
        Interlude{"sums marked stale", [](cCurve& c, cNode&) { c.SumsCached = false; }},
        Interlude{"cleared", [](cCurve& c, cNode&) { c.ClearAllNodes(); }}),
    [](const ::testing::TestParamInfo<Interlude>& info) {
        std::string name = info.param.name;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

// A series along time: X never falls, so the least X leaves with point 1 at
// every deletion and is found again among the next points. Repeated X (the
// last point holding the least one holds it), then a falling and a missing X
// (no longer a series along time) must still give a full pass's extremes.
TEST(RollingWindow, TheLeastXOfASeriesAlongTimeFollowsEachDeletion)
{
    const Ref<cCurve> lazy = New<cCurve>();
    const Ref<cCurve> eager = New<EagerCurve>();
    lazy->Visible = true;
    eager->Visible = true;
    Integer next = 0;
    const auto add = [&](Double x) {
        const Double y = Double((next * 37) % 101);
        lazy->AddNode(NodeAt(x, y));
        eager->AddNode(NodeAt(x, y));
        ++next;
    };
    for (int i = 0; i < 90; ++i) add(Double(i / 3));
    for (int k = 0; k < 40; ++k) {
        SCOPED_TRACE("deletion " + std::to_string(k));
        if (k == 20) add(-5.0);
        else if (k == 30) add(std::numeric_limits<Double>::quiet_NaN());
        else add(Double((90 + k) / 3));
        lazy->DeleteNode(1);
        eager->DeleteNode(1);
        ExpectSameState(*lazy, *eager);
    }
}

// Points without a finite X or Y leave the extremes as the last computation
// left them (and an empty curve its means): a window whose finite points all
// leave must still end with the results of the last computation that had some.
TEST(RollingWindow, AWindowThatLosesItsFiniteValuesKeepsWhatTheLastComputationLeft)
{
    const Double nan = std::numeric_limits<Double>::quiet_NaN();
    const Double inf = std::numeric_limits<Double>::infinity();
    const std::pair<Double, Double> incoming[] = {{1.0, nan}, {inf, 2.0}, {nan, nan}};
    for (const auto& [inX, inY] : incoming) {
        for (const int drop : {60, 61}) {  // also past the last point
            SCOPED_TRACE(std::to_string(inX) + "," + std::to_string(inY) + " drop " + std::to_string(drop));
            const Ref<cCurve> lazy = New<cCurve>();
            const Ref<cCurve> eager = New<EagerCurve>();
            for (cCurve* c : {lazy.Raw(), eager.Raw()}) {
                c->Visible = true;
                for (int i = 0; i < 50; ++i) c->AddNode(NodeAt(i, 100 - i));
                for (int k = 0; k < drop; ++k) {
                    if (k < 10) c->AddNode(NodeAt(inX, inY));
                    c->DeleteNode(1);
                }
            }
            ExpectSameState(*lazy, *eager);
        }
    }
}

TEST(RollingWindow, DeletingTheFirstPointKeepsTheOtherPointObjectsInOrder)
{
    const Ref<cCurve> c = New<cCurve>();
    c->Visible = true;
    for (int i = 0; i < 300; ++i) c->AddNode(NodeAt(i, i));
    const Ref<cNode> last = std::as_const(c->Node)(300);
    for (int k = 0; k < 250; ++k) c->DeleteNode(1);
    ASSERT_EQ(c->NodeCount(), 50);
    for (Integer i = 1; i <= 50; ++i) EXPECT_EQ(std::as_const(c->Node)(i)->XValue, Double(249 + i));
    EXPECT_EQ(std::as_const(c->Node)(50), last);
    EXPECT_EQ(c->MinXValue, 250.0);
    EXPECT_EQ(Integer(c->MaxXNodePos), 50);
}

TEST(RollingWindow, ADeletedPointNoLongerReachesTheCurveUnlessItIsStillHeld)
{
    const Ref<cCurve> c = New<cCurve>();
    for (int i = 0; i < 10; ++i) c->AddNode(NodeAt(i, i));
    const Ref<cNode> first = std::as_const(c->Node)(1);
    // The second point is also added a second time: it stays the curve's.
    const Ref<cNode> second = std::as_const(c->Node)(2);
    c->AddNode(second);
    c->DeleteNode(1);
    c->DeleteNode(1);
    EXPECT_EQ(first->CurveLink, nullptr);
    EXPECT_NE(second->CurveLink, nullptr);
    const Double sum = c->SumY;
    first->YValue = 1000.0;
    EXPECT_TRUE(c->SumsCached);
    EXPECT_EQ(c->SumY, sum);
    second->YValue = 1000.0;
    EXPECT_FALSE(c->SumsCached);
}

// A host's rolling window that writes one point's Y at each step (through
// Node(i)), appends a point by value and deletes the first, reading nothing:
// each step reads the same number of points whatever the window's size, and
// the results read at the end are those of a fresh computation.

struct RollingWriteRun {
    std::uint64_t visited = 0;
    Double sumY = 0.0, freshSumY = 0.0, maxY = 0.0, freshMaxY = 0.0;
};

RollingWriteRun RunRollingWrite(Integer n, Integer steps)
{
    const String name = QStringLiteral("Data");
    cOrvex chart;
    const auto y = [](Integer k) { return Double((k * 7919) % 1000); };
    const Ref<cCurve> curve = OpenWithPoints(chart, name, n, y);
    Integer next = n;
    const auto step = [&] {
        curve->Node(curve->NodeCount() / 2)->YValue = Double(next % 3);
        chart.AddNode(name, Double(next), y(next));
        ++next;
        curve->DeleteNode(1);
    };
    // The first steps do what is done once (the points kept as values are made).
    for (int k = 0; k < 3; ++k) step();
    RollingWriteRun run;
    const std::uint64_t before = curve->PointsVisited();
    for (Integer k = 0; k < steps; ++k) step();
    run.visited = curve->PointsVisited() - before;
    run.sumY = curve->SumY;
    run.maxY = curve->MaxYValue;
    curve->SumsCached = false;
    curve->CalculateAllStats();
    const Ref<cCurve> fresh = New<cCurve>();
    fresh->Visible = true;
    for (Integer i = 1; i <= curve->NodeCount(); ++i)
        fresh->AddNode(NodeAt(std::as_const(curve->Node)(i)->XValue, std::as_const(curve->Node)(i)->YValue));
    fresh->CalculateAllStats();
    run.freshSumY = fresh->SumY;
    run.freshMaxY = fresh->MaxYValue;
    return run;
}

TEST(RollingWindow, AWriteAppendRemoveStepReadsAsManyPointsAtEverySize)
{
    constexpr Integer steps = 50;
    const RollingWriteRun small = RunRollingWrite(1000, steps);
    const RollingWriteRun large = RunRollingWrite(10000, steps);
    EXPECT_EQ(small.visited, large.visited);
    EXPECT_LT(large.visited, std::uint64_t(20 * steps));
    for (const RollingWriteRun* run : {&small, &large}) {
        EXPECT_EQ(run->sumY, run->freshSumY);
        EXPECT_EQ(run->maxY, run->freshMaxY);
    }
}

// A rolling window whose points someone else still holds when they leave
// (the host keeps a handle of each, or another curve holds each too): each
// step (an append, DeleteNode(1), the oldest handle dropped) reads the same
// number of points whatever the window's size, as a window by value does.
enum class HeldBy { Nobody, TheHost, AnotherCurve };

std::uint64_t VisitedByARollingWindow(Integer n, Integer steps, HeldBy heldBy)
{
    const String name = QStringLiteral("Data");
    cOrvex chart;
    const auto y = [](Integer k) { return Double((k * 7919) % 1000); };
    const Ref<cCurve> curve = OpenWithPoints(chart, name, n, y);
    const Integer index = chart.GetCurveIndexFromCurveName(name);
    const Ref<cCurve> other = New<cCurve>();
    std::deque<Ref<cNode>> handles;
    if (heldBy != HeldBy::Nobody) {
        const Array<Ref<cNode>>& nodes = curve->Node;
        for (Integer i = 1; i <= n; ++i) {
            if (heldBy == HeldBy::TheHost) handles.push_back(nodes(i));
            if (heldBy == HeldBy::AnotherCurve) other->AddNode(nodes(i));
        }
    }
    Integer next = n;
    const auto step = [&] {
        if (heldBy == HeldBy::Nobody) {
            chart.AddNode(name, Double(next), y(next));
        } else {
            const Ref<cNode> node = NodeAt(Double(next), y(next));
            chart.AddNode(index, node);
            if (heldBy == HeldBy::TheHost) handles.push_back(node);
            if (heldBy == HeldBy::AnotherCurve) other->AddNode(node);
        }
        ++next;
        curve->DeleteNode(1);
        if (heldBy == HeldBy::TheHost) handles.pop_front();
        if (heldBy == HeldBy::AnotherCurve) other->DeleteNode(1);
    };
    for (int k = 0; k < 3; ++k) step();
    const std::uint64_t before = curve->PointsVisited();
    for (Integer k = 0; k < steps; ++k) step();
    const std::uint64_t visited = curve->PointsVisited() - before;
    EXPECT_EQ(curve->NodeCount(), n);
    return visited;
}

TEST(RollingWindow, PointsHeldElsewhereLeaveForTheCostOfPointsNobodyHolds)
{
    constexpr Integer steps = 50;
    for (const auto& [heldBy, name] : {std::pair(HeldBy::Nobody, "nobody"), std::pair(HeldBy::TheHost, "the host"),
                                       std::pair(HeldBy::AnotherCurve, "another curve")}) {
        SCOPED_TRACE(std::string("held by ") + name);
        const std::uint64_t small = VisitedByARollingWindow(1000, steps, heldBy);
        const std::uint64_t large = VisitedByARollingWindow(10000, steps, heldBy);
        EXPECT_EQ(small, large);
        EXPECT_LT(large, std::uint64_t(20 * steps));
    }
}

}  // namespace

}  // namespace rolling_window_tests
