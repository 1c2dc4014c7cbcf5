// One point held by two curves (and a curve that holds it twice): every curve
// that holds it sees what is written to it, whichever read it last; a point
// moved from one curve to another reports to the one that holds it; one
// curve's clearing leaves the other's results true. Each result against a
// fresh curve of the same values, bit for bit, and the pie against a fresh
// chart, pixel for pixel.
#include "CurveScene.h"
#include "CurveValues.h"
#include "SameResults.h"

#include "support/RecordingSink.h"

#include "platform/Canvas.h"

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace shared_point_tests {

namespace {

using namespace curvetest;

// A chart of 400 × 300 with curves "A" (20 points (i, i)) and "B" (10 points
// (i, 100 + i)), appended by value.
void OpenChart(cOrvex& chart, const Values& a, const Values& b)
{
    chart.SetSize(400, 300);
    static_cast<Canvas&>(chart).Open();
    for (const auto& [name, values] : {std::pair{QStringLiteral("A"), &a}, std::pair{QStringLiteral("B"), &b}}) {
        chart.AddCurve(name);
        chart.GetCurve(name)->MaxNodes = -1.0;
        for (const auto& [x, y] : *values) chart.AddNode(name, x, y);
    }
}

// The curve's results, asked for, against a fresh curve of the values it
// should hold.
void ExpectFresh(cCurve& curve, const Values& values)
{
    ASSERT_EQ(ValuesOf(curve), values);
    curve.CalculateAllStats();
    cOrvex fresh;
    OpenChart(fresh, values, {});
    cCurve& other = *fresh.GetCurve("A");
    other.SumsCached = false;
    other.CalculateAllStats();
    ExpectSameResults(curve, other);
}

// A point P = (9, 9) like A's put into A's element 9 through the ninth of
// nine kept references, and appended to B as point 11; both computed, then
// the curve `last` reads P last (a setting of every point, which reads each
// point and writes through it).
enum class Last { A, B };

struct Shared {
    cOrvex chart;
    cCurve* a = nullptr;
    cCurve* b = nullptr;
    std::vector<Ref<cNode>*> refs;
    Ref<cNode> p;
    Values av = Range(20, 0.0), bv = Range(10, 100.0);

    explicit Shared(Last last = Last::A)
    {
        OpenChart(chart, av, bv);
        a = chart.GetCurve("A").Raw();
        b = chart.GetCurve("B").Raw();
        for (Integer i = 1; i <= 9; ++i) refs.push_back(&a->Node(i));
        p = a->CloneLastNode();
        p->XValue = 9.0;
        p->YValue = 9.0;
        *refs[8] = p;
        b->AddNode(p);
        bv.emplace_back(9.0, 9.0);
        chart.ChartResized();
        a->CalculateAllStats();
        b->CalculateAllStats();
        (last == Last::A ? a : b)->ClearHighLight();
    }
    void WriteY(Double y)
    {
        av[8].second = y;
        bv[10].second = y;
    }
};

struct Write {
    const char* name;
    std::function<void(Shared&)> run;
};

const Write kWrites[] = {
    {"through_As_reference", [](Shared& s) { (*s.refs[8])->YValue = 5000.0; }},
    {"through_Bs_reference", [](Shared& s) { s.b->Node(11)->YValue = 5000.0; }},
    {"through_the_hosts_own_handle", [](Shared& s) { s.p->YValue = 5000.0; }},
};

struct Case {
    const Write* write;
    Last last;
    bool aFirst;
};

std::string NameOf(const Case& c)
{
    return std::string(c.write->name) + (c.last == Last::A ? "_A_read_it_last" : "_B_read_it_last") +
           (c.aFirst ? "_A_computed_first" : "_B_computed_first");
}

void PrintTo(const Case& c, std::ostream* os) { *os << NameOf(c); }

class SharedPointWrites : public ::testing::TestWithParam<Case> {};

TEST_P(SharedPointWrites, ReachEveryCurveThatHoldsThePoint)
{
    Shared s(GetParam().last);
    ASSERT_TRUE(s.a->SumsCached);
    ASSERT_TRUE(s.b->SumsCached);
    GetParam().write->run(s);
    s.WriteY(5000.0);
    EXPECT_FALSE(s.a->SumsCached);
    EXPECT_FALSE(s.b->SumsCached);
    if (GetParam().aFirst) {
        ExpectFresh(*s.a, s.av);
        ExpectFresh(*s.b, s.bv);
    } else {
        ExpectFresh(*s.b, s.bv);
        ExpectFresh(*s.a, s.av);
    }
    EXPECT_EQ(Double(s.a->SumY), 5201.0);
    EXPECT_EQ(Double(s.b->SumY), 6055.0);
    // And a second write, after both read it.
    s.p->YValue = -1.0;
    s.WriteY(-1.0);
    ExpectFresh(*s.b, s.bv);
    ExpectFresh(*s.a, s.av);
}

std::vector<Case> AllCases()
{
    std::vector<Case> cases;
    for (const Write& w : kWrites)
        for (const Last last : {Last::A, Last::B})
            for (const bool aFirst : {true, false}) cases.push_back({&w, last, aFirst});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Rows, SharedPointWrites, ::testing::ValuesIn(AllCases()),
                         [](const auto& info) { return NameOf(info.param); });

TEST(SharedPoint, MovedFromOneCurveToAnotherReportsToTheOneThatHoldsIt)
{
    Shared s(Last::A);
    s.a->DeleteNode(9);
    s.av.erase(s.av.begin() + 8);
    s.p->YValue = 5000.0;
    s.bv[10].second = 5000.0;
    ExpectFresh(*s.b, s.bv);
    EXPECT_EQ(Double(s.b->SumY), 6055.0);
    ExpectFresh(*s.a, s.av);
}

TEST(SharedPoint, OneCurvesClearingLeavesTheOthersResultsTrue)
{
    Shared s(Last::A);
    s.a->ClearAllNodes();
    // The point is closed with the rest of A's: its values are 0 now.
    s.bv[10] = {0.0, 0.0};
    ExpectFresh(*s.b, s.bv);
    EXPECT_EQ(Double(s.b->SumX), 55.0);
    EXPECT_EQ(Double(s.b->SumY), 1055.0);
}

TEST(SharedPoint, HeldTwiceByOneCurveAndOnceByAnother)
{
    Shared s;
    // A holds it in elements 9 and 3 now.
    *s.refs[2] = s.p;
    s.av[2] = {9.0, 9.0};
    s.chart.ChartResized();
    s.p->XValue = 40.0;
    s.av[2].first = s.av[8].first = 40.0;
    s.bv[10].first = 40.0;
    ExpectFresh(*s.a, s.av);
    ExpectFresh(*s.b, s.bv);
}

// The chart's axes stand still (CurveScene.h).
void FixAxes(cOrvex& chart) { curvetest::FixAxes(chart, -100.0, 6000.0); }

// B drawn as a pie shares out its own SumY: after the write, the slices are
// those of a fresh chart of the same values.
TEST(SharedPoint, ThePieOfTheOtherCurveSharesOutFreshSums)
{
    Shared s(Last::A);
    // (A point drawn by a pie takes the slice's shape, which A's drawing would
    // then draw: A is hidden, so that only the slices are compared.)
    s.b->CurveType = s.chart.k2DPie;
    s.a->Visible = false;
    FixAxes(s.chart);
    s.chart.ChartResized();
    // (The layout read every point of B: A reads P last again.)
    s.a->ClearHighLight();
    s.p->YValue = 5000.0;
    s.WriteY(5000.0);
    s.chart.ChartResized();

    // The fresh chart holds one point in both curves too.
    cOrvex fresh;
    Values bv = s.bv;
    bv.pop_back();
    OpenChart(fresh, s.av, bv);
    cCurve& fa = *fresh.GetCurve("A");
    const Ref<cNode> p = fa.CloneLastNode();
    p->XValue = 9.0;
    p->YValue = 5000.0;
    fa.Node(9) = p;
    fresh.GetCurve("B")->AddNode(p);
    fresh.GetCurve("B")->CurveType = fresh.k2DPie;
    fa.Visible = false;
    FixAxes(fresh);
    fresh.ChartResized();
    const Difference d = FirstDifference(s.chart.CachePicture, fresh.CachePicture);
    EXPECT_FALSE(d.Found()) << "first difference at " << d.x << "," << d.y;
    EXPECT_EQ(s.b->pieYTotal, 6055.0);
}

// Both curves lay the point out, each against its own axes: the point stands
// where the last of them put it (B, laid out after A), as when every place is
// written at once, whichever curve took the point in first.
TEST(SharedPoint, StandsWhereTheLastLayoutOfEitherCurvePutIt)
{
    cOrvex chart;
    OpenChart(chart, Range(20, 0.0), Range(10, 100.0));
    cCurve& a = *chart.GetCurve("A");
    cCurve& b = *chart.GetCurve("B");
    FixAxes(chart);
    for (const char* name : {"X2", "Y2"}) {
        cAxis& axis = *chart.GetAXIS(name);
        axis.AutoSizeMin = false;
        axis.AutoSizeMax = false;
        axis.MinValue = -50.0;
        axis.MaxValue = 500.0;
    }
    b.HorizontalAxis = chart.GetAXIS("X2");
    b.VerticalAxis = chart.GetAXIS("Y2");
    // B takes the point in first, then A (through a kept reference).
    const Ref<cNode> p = b.CloneLastNode();
    p->XValue = 9.0;
    p->YValue = 9.0;
    b.AddNode(p);
    a.Node(9) = p;
    a.ClearHighLight();
    chart.ChartResized();
    chart.DrawGraph();
    chart.SetSize(300, 200);
    chart.ChartResized();
    const cGraphObject& region = *chart.GraphRegion;
    const cAxis& h = *b.HorizontalAxis;
    const cAxis& v = *b.VerticalAxis;
    EXPECT_EQ(Integer(p->Left), toInt(region.Left + (9.0 - h.MinValue) * h.PixelsPerUnit));
    EXPECT_EQ(Integer(p->Top), toInt(region.Top + (v.MaxValue - 9.0) * v.PixelsPerUnit));
    // A's other points stand where A's axes put them.
    const cNode& first = *std::as_const(a.Node)(1);
    const cAxis& x = *chart.Xaxis;
    EXPECT_EQ(Integer(first.Left), toInt(region.Left + (1.0 - x.MinValue) * x.PixelsPerUnit));
}

// While another curve holds one of A's points too, A's layout writes every
// place at once (the later layout's place stands); once that curve ends,
// A's layout leaves the places due again, as an unshared curve's does: the
// first read of a place writes them all. So too when the point had already
// left the other curve through a reference it kept, unseen by it.
class OtherCurveEnds : public ::testing::TestWithParam<bool> {};

TEST_P(OtherCurveEnds, ALayoutLeavesThePlacesDueAgain)
{
    const bool leftUnseen = GetParam();
    cOrvex chart;
    OpenChart(chart, Range(200), {});
    FixAxes(chart);
    cCurve& a = *chart.GetCurve("A");
    chart.ChartResized();
    chart.DrawGraph();
    const Ref<cNode> first = std::as_const(a.Node)(1);
    Ref<cCurve> other = New<cCurve>();
    for (Integer i = 1; i <= 10; ++i) other->AddNode(New<cNode>(Double(i), Double(i)));
    other->Node(5) = std::as_const(a.Node)(100);
    other->CalculateAllStats();
    if (leftUnseen) {
        // Nine references kept, then the point replaced through one of them.
        std::vector<Ref<cNode>*> r;
        for (Integer i = 1; i <= 9; ++i) r.push_back(&other->Node(i));
        other->CalculateAllStats();
        *r[4] = New<cNode>(5.0, 5.0);
    }
    Integer width = 400;
    // Points read when the first place is read after a layout at another size.
    const auto readAtTheFirstPlace = [&] {
        chart.SetSize(++width, 300);
        chart.ChartResized();
        const std::uint64_t before = a.PointsVisited();
        (void)Integer(first->Left);
        return a.PointsVisited() - before;
    };
    EXPECT_EQ(readAtTheFirstPlace(), 0u);
    other = nullptr;
    EXPECT_EQ(readAtTheFirstPlace(), 200u);
    EXPECT_EQ(readAtTheFirstPlace(), 200u);
}

INSTANTIATE_TEST_SUITE_P(SharedPoint, OtherCurveEnds, ::testing::Values(false, true),
                         [](const auto& info) {
                             return std::string(info.param ? "after_it_left_unseen" : "holding_it");
                         });

}  // namespace

// A point of one chart's curve also held by another chart's curve, which then
// takes a point by value (kept as values until its collection is read); the
// shared point's error limits written through the first chart. The second
// chart's layout works out what its curve owes with the written point's old
// values put back: the point taken by value keeps its values (they were once
// lost with the copy the owed work dropped).
TEST(SharedPoint, OwedWorkOnAnotherChartKeepsThePointsTakenByValue)
{
    cOrvex first;
    first.SetSize(200, 160);
    static_cast<Canvas&>(first).Open();
    first.AddCurve(QStringLiteral("A"));
    first.AddNode(QStringLiteral("A"), 17.0, -18.0);
    cOrvex second;
    second.SetSize(200, 150);
    static_cast<Canvas&>(second).Open();
    second.AddCurve(QStringLiteral("A"));
    const Ref<cNode> p = std::as_const(first.Curve(1)->Node)(1);
    second.AddNode(1, p);
    p->BaseOX = &first;
    second.ChartResized();
    first.DrawGraph();
    second.AddNode(1, 0.5, 2.5);
    first.Curve(1)->Node(1)->XErrorUpperLimit = -20.0;
    first.Curve(1)->Node(1)->XErrorLowerLimit = -20.0;
    second.ChartResized();
    cCurve& curve = *second.Curve(1);
    EXPECT_EQ(ValuesOf(curve), (Values{{17.0, -18.0}, {0.5, 2.5}}));
    ExpectFresh(curve, {{17.0, -18.0}, {0.5, 2.5}});
}

}  // namespace shared_point_tests
