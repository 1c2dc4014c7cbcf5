// One record of which points a curve's elements hold, and how many times:
// however many channels see a point come or go (the curve's own calls, the
// collection's own calls, a watched slot, a kept iterator, the kept vector,
// the look), it comes and goes once. A point held by an element reports to
// its curve, and only then; the results, the places and the picture are a
// fresh chart's of the same points; letting go costs what it costs for
// points nobody else holds once no point is held twice.
#include "CurveScene.h"
#include "CurveValues.h"
#include "SameResults.h"

#include "platform/Canvas.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace held_point_record_tests {

namespace {

using namespace curvetest;

const String kName = QStringLiteral("A");

void OpenChart(cOrvex& chart, const Values& values, Integer width = 240, Integer height = 180)
{
    chart.SetSize(width, height);
    static_cast<Canvas&>(chart).Open();
    chart.AddCurve(kName);
    chart.GetCurve(kName)->MaxNodes = -1.0;
    FixAxes(chart, -5.0, 120.0);
    for (const auto& [x, y] : values) chart.AddNode(kName, x, y);
}

// The values of the points the model says the curve holds.
Values ValuesOfModel(const std::vector<Ref<cNode>>& model)
{
    Values v;
    for (const Ref<cNode>& p : model) v.emplace_back(p->XValue, p->YValue);
    return v;
}

// Curve A of the chart holds exactly the model's points (by identity); its
// results, sums exact, and its picture are a fresh chart's of their values.
void ExpectFresh(cOrvex& chart, const std::vector<Ref<cNode>>& model)
{
    cCurve& curve = *chart.GetCurve(kName);
    const Array<Ref<cNode>>& nodes = curve.Node;
    ASSERT_EQ(curve.NodeCount(), Integer(model.size()));
    for (Integer i = 1; i <= curve.NodeCount(); ++i)
        ASSERT_EQ(nodes(i).Raw(), model[std::size_t(i - 1)].Raw()) << "element " << i;
    const Values values = ValuesOfModel(model);
    cOrvex fresh;
    OpenChart(fresh, values, chart.Width(), chart.Height());
    // (A second curve, not drawn, stands in the legend: the fresh chart has
    // one of the same name and points.)
    if (const Ref<cCurve> b = chart.GetCurve("B")) {
        fresh.AddCurve("B");
        const Ref<cCurve> theirs = fresh.GetCurve("B");
        theirs->Visible = b->Visible;
        const Array<Ref<cNode>>& bNodes = b->Node;
        for (Integer i = 1; i <= b->NodeCount(); ++i) theirs->AddNode(New<cNode>(bNodes(i)->XValue, bNodes(i)->YValue));
    }
    cCurve& other = *fresh.GetCurve(kName);
    other.CurveType = curve.CurveType;
    curve.CalculateAllStats();
    other.CalculateAllStats();
    Double sumY = 0.0;
    for (const auto& v : values) sumY += v.second;
    EXPECT_EQ(Double(curve.SumY), sumY);
    ExpectSameResults(curve, other, !values.empty());
    chart.ChartResized();
    fresh.ChartResized();
    const Difference d = FirstDifference(chart.CachePicture, fresh.CachePicture);
    EXPECT_FALSE(d.Found()) << "first difference at " << d.x << "," << d.y;
}

// Each point reports to exactly the curves whose elements (1 …) hold it.
void ExpectReports(const std::vector<cCurve*>& curves, const std::vector<Ref<cNode>>& points)
{
    std::map<const cNode*, std::set<const cCurve*>> holders;
    for (cCurve* c : curves) {
        const Array<Ref<cNode>>& nodes = c->Node;
        for (Integer i = 1; i <= nodes.UBound(); ++i)
            if (nodes(i)) holders[nodes(i).Raw()].insert(c);
    }
    for (const Ref<cNode>& p : points) {
        std::set<const cCurve*> reports;
        p->CurveLink.ForEachCurve([&](cCurve& c) { reports.insert(&c); });
        EXPECT_EQ(reports, holders[p.Raw()]) << "the curves (" << Double(p->XValue) << ", " << Double(p->YValue)
                                             << ") reports to";
    }
}

// ---- The rows ---------------------------------------------------------------

// Curve A of 5 points (i, i); P = (6, 6) appended by AddNode (element 6),
// then pushed onto the kept vector (element 7: P held twice), then element
// 7 taken out one way; the statistics computed and P written.
struct SecondHoldingOut {
    const char* name;
    // Takes element 7 out; Q is a point to put in its place where the way
    // replaces. Returns the points A should hold after.
    std::function<void(cCurve&, const Ref<cNode>& q, std::vector<Ref<cNode>>& model)> out;
};

const SecondHoldingOut kSecondOut[] = {
    {"the_collections_Remove",
     [](cCurve& a, const Ref<cNode>&, std::vector<Ref<cNode>>& m) {
         a.Node.Remove(7);
         m.pop_back();
     }},
    {"a_watched_reference",
     [](cCurve& a, const Ref<cNode>& q, std::vector<Ref<cNode>>& m) {
         a.Node(7) = q;
         m.back() = q;
     }},
    {"the_collections_Redim",
     [](cCurve& a, const Ref<cNode>&, std::vector<Ref<cNode>>& m) {
         a.Node.Redim(6);
         m.pop_back();
     }},
    {"an_assignment_of_a_copy_without_the_last",
     [](cCurve& a, const Ref<cNode>&, std::vector<Ref<cNode>>& m) {
         Array<Ref<cNode>> copy = std::as_const(a.Node);
         copy.Redim(6);
         a.Node = copy;
         m.pop_back();
     }},
    {"the_curves_DeleteNode",
     [](cCurve& a, const Ref<cNode>&, std::vector<Ref<cNode>>& m) {
         a.DeleteNode(7);
         m.pop_back();
     }},
};

// Drawn as every graph type.
enum class Drawn { Cartesian, Pie, Columns, HorizontalColumns, Polar };

Integer CodeOf(const cOrvex& chart, Drawn d)
{
    switch (d) {
    case Drawn::Pie: return chart.k2DPie;
    case Drawn::Columns: return chart.k2DColumn;
    case Drawn::HorizontalColumns: return chart.k2DColumnHorizontal;
    case Drawn::Polar: return chart.k2DPolar;
    default: return chart.k2DCartesian;
    }
}

struct SecondOutCase {
    const SecondHoldingOut* out;
    Drawn drawn;
};

std::string NameOf(const SecondOutCase& c);
void PrintTo(const SecondOutCase& c, std::ostream* os) { *os << NameOf(c); }

class PointHeldTwiceThroughTheVector : public ::testing::TestWithParam<SecondOutCase> {};

TEST_P(PointHeldTwiceThroughTheVector, StillReportsAfterOneHoldingGoes)
{
    cOrvex chart;
    OpenChart(chart, Range(5));
    cCurve& a = *chart.GetCurve(kName);
    a.CurveType = CodeOf(chart, GetParam().drawn);
    std::vector<Ref<cNode>> model;
    for (Integer i = 1; i <= 5; ++i) model.push_back(std::as_const(a.Node)(i));
    const Ref<cNode> p = a.CloneLastNode();
    p->XValue = 6.0;
    p->YValue = 6.0;
    const Ref<cNode> q = a.CloneLastNode();
    q->XValue = 7.0;
    q->YValue = 7.0;
    a.AddNode(p);
    a.Node.Vector().push_back(p);
    model.push_back(p);
    model.push_back(p);
    GetParam().out->out(a, q, model);
    a.CalculateAllStats();
    ASSERT_TRUE(a.SumsCached);
    p->YValue = 106.0;
    EXPECT_FALSE(a.SumsCached);
    Double sum = 0.0;
    for (const Ref<cNode>& m : model) sum += m->YValue;
    a.CalculateAllStats();
    EXPECT_EQ(Double(a.SumY), sum);
    ExpectReports({&a}, {p, q});
    ExpectFresh(chart, model);
    // And once more, after the results were read.
    p->YValue = 50.0;
    EXPECT_FALSE(a.SumsCached);
    ExpectFresh(chart, model);
}

std::vector<SecondOutCase> SecondOutCases()
{
    std::vector<SecondOutCase> cases;
    for (const SecondHoldingOut& out : kSecondOut)
        for (const Drawn d : {Drawn::Cartesian, Drawn::Pie, Drawn::Columns, Drawn::HorizontalColumns, Drawn::Polar})
            cases.push_back({&out, d});
    return cases;
}

std::string NameOf(const SecondOutCase& c)
{
    static const char* const kDrawn[] = {"cartesian", "pie", "columns", "horizontal_columns", "polar"};
    return std::string(c.out->name) + "_" + kDrawn[int(c.drawn)];
}

INSTANTIATE_TEST_SUITE_P(Rows, PointHeldTwiceThroughTheVector, ::testing::ValuesIn(SecondOutCases()),
                         [](const auto& info) { return NameOf(info.param); });

// The curve's results, bit for bit, against a fresh curve of its points' values.
void ExpectFreshResults(cCurve& curve)
{
    const Ref<cCurve> fresh = New<cCurve>();
    fresh->Visible = curve.Visible;
    const Array<Ref<cNode>>& nodes = curve.Node;
    for (Integer i = 1; i <= curve.NodeCount(); ++i) fresh->AddNode(New<cNode>(nodes(i)->XValue, nodes(i)->YValue));
    curve.CalculateAllStats();
    fresh->CalculateAllStats();
    ExpectSameResults(curve, *fresh);
}

// A curve of 200 points (by value) whose elements were written through a
// kept iterator (element 4 a new point) and a watched reference (element 1
// a new point, or none written for comparison), then an append that ends
// the loose references: a removal afterwards reads what one reads when no
// point is held twice.
std::uint64_t VisitedByARemoval(bool watchedWrite, bool keptVector)
{
    cOrvex chart;
    OpenChart(chart, Range(200));
    cCurve& a = *chart.GetCurve(kName);
    chart.ChartResized();
    std::vector<Ref<cNode>> model;
    if (keptVector) {
        std::vector<Ref<cNode>>& v = a.Node.Vector();
        v.insert(v.begin() + 4, New<cNode>(4.5, 4.5));
    } else {
        const auto it = a.Node.begin();
        it[4] = New<cNode>(4.0, 40.0);
    }
    if (watchedWrite) a.Node(1) = New<cNode>(1.0, 10.0);
    a.CalculateAllStats();
    a.AddNode(New<cNode>(201.0, 201.0));
    a.CalculateAllStats();
    const std::uint64_t before = a.PointsVisited();
    a.DeleteNode(1);
    const std::uint64_t visited = a.PointsVisited() - before;
    // The points the curve holds, each reporting to it once.
    const Array<Ref<cNode>>& nodes = a.Node;
    std::vector<Ref<cNode>> points;
    for (Integer i = 1; i <= a.NodeCount(); ++i) points.push_back(nodes(i));
    ExpectReports({&a}, points);
    ExpectFreshResults(a);
    return visited;
}

TEST(HeldPointRecordRows, AWatchedWriteAfterAKeptIteratorsCostsARemovalNothing)
{
    EXPECT_EQ(VisitedByARemoval(true, false), 0u);
    EXPECT_EQ(VisitedByARemoval(false, false), 0u);
}

TEST(HeldPointRecordRows, AWatchedWriteAfterTheKeptVectorsInsertCostsARemovalOneLook)
{
    // (The kept vector keeps the references loose: a removal looks at every
    // element once and works the statistics out at once, the sums and the
    // extremes: 3 × 201 points and the one removed.)
    EXPECT_EQ(VisitedByARemoval(true, true), VisitedByARemoval(false, true));
    EXPECT_EQ(VisitedByARemoval(true, true), 604u);
}

// A by-value window of 2,000 points: element 500 replaced through a watched
// reference (or only taken, for comparison), one point appended by AddNode,
// then the rolling window (append by value, DeleteNode(1), a redraw every
// 100 steps): the watched write leaves no pass a removal behind.
std::uint64_t VisitedByTheWindow(bool write)
{
    cOrvex chart;
    OpenChart(chart, {});
    cCurve& w = *chart.GetCurve(kName);
    for (Integer i = 1; i <= 2000; ++i) chart.AddNode(kName, Double(i % 100), Double(i % 97));
    chart.ChartResized();
    Ref<cNode>& r = w.Node(500);
    if (write) r = New<cNode>(5.0, 5.0);
    w.AddNode(New<cNode>(6.0, 6.0));
    chart.ChartResized();
    const std::uint64_t before = w.PointsVisited();
    for (Integer k = 0; k < 300; ++k) {
        chart.AddNode(kName, Double(k % 100), Double(k % 89));
        w.DeleteNode(1);
        if (k % 100 == 99) chart.ChartResized();
    }
    const std::uint64_t visited = w.PointsVisited() - before;
    ExpectFreshResults(w);
    return visited;
}

TEST(HeldPointRecordRows, AWatchedWriteLeavesTheByValueWindowsRemovalsConstant)
{
    const std::uint64_t written = VisitedByTheWindow(true);
    EXPECT_EQ(written, VisitedByTheWindow(false));
    // A few passes a redraw, none a removal (300 removals, 2,001 points).
    EXPECT_LT(written, 300u * 2001u / 10u);
}

}  // namespace

namespace {

// ---- Every way in × every way out × how the point is held --------------------------

// Chart 1 with curves A (10 points (i, i)) and B (3 points), chart 2 with
// curve A (3 points); P = (50, 50) put into chart 1's A one way, once or
// twice, or once with B or chart 2's A holding it too; then one element of
// A that holds P taken out one way (Q = (60, 60) put in its place where the
// way replaces). The model holds what each curve's elements hold.
enum class Held { Once, Twice, ByTwoCurves, ByTwoCharts };

struct Table {
    cOrvex chart, second;
    cCurve* a = nullptr;
    cCurve* b = nullptr;
    cCurve* c = nullptr;
    std::vector<Ref<cNode>> model, bModel, cModel;
    Ref<cNode> p, q;

    Table()
    {
        OpenChart(chart, Range(10));
        // (B is not drawn: the picture is A's against a fresh chart's.)
        chart.AddCurve("B");
        b = chart.GetCurve("B").Raw();
        b->Visible = false;
        for (Integer i = 1; i <= 3; ++i) b->AddNode(New<cNode>(Double(i), 80.0));
        a = chart.GetCurve(kName).Raw();
        // Like A's points, which are copies of its last.
        p = a->CloneLastNode();
        p->XValue = 50.0;
        p->YValue = 50.0;
        q = a->CloneLastNode();
        q->XValue = 60.0;
        q->YValue = 60.0;
        OpenChart(second, Range(3));
        c = second.GetCurve(kName).Raw();
        for (Integer i = 1; i <= 10; ++i) model.push_back(std::as_const(a->Node)(i));
        for (Integer i = 1; i <= 3; ++i) bModel.push_back(std::as_const(b->Node)(i));
        for (Integer i = 1; i <= 3; ++i) cModel.push_back(std::as_const(c->Node)(i));
        chart.ChartResized();
        a->CalculateAllStats();
    }
    // The first element of A that holds P (0: none).
    Integer FirstOfP() const
    {
        for (std::size_t k = 0; k < model.size(); ++k)
            if (model[k] == p) return Integer(k + 1);
        return 0;
    }
};

// A way in puts P into A's element `at` (a way that replaces) or at the end
// (a way that appends), the model with it.
struct TableWayIn {
    const char* name;
    std::function<void(Table&, Integer at)> in;
};

void ReplaceIn(Table& t, Integer at) { t.model[std::size_t(at - 1)] = t.p; }

const TableWayIn kTableIn[] = {
    {"AddNode",
     [](Table& t, Integer) {
         t.a->AddNode(t.p);
         t.model.push_back(t.p);
     }},
    {"the_charts_AddNode",
     [](Table& t, Integer) {
         t.chart.AddNode(t.chart.GetCurveIndexFromCurveName(kName), t.p);
         t.model.push_back(t.p);
     }},
    {"Append",
     [](Table& t, Integer) {
         t.a->Node.Append(t.p);
         t.model.push_back(t.p);
     }},
    {"Insert",
     [](Table& t, Integer at) {
         t.a->Node.Insert(at, t.p);
         t.model.insert(t.model.begin() + (at - 1), t.p);
     }},
    {"a_copy_assigned",
     [](Table& t, Integer at) {
         Array<Ref<cNode>> copy = std::as_const(t.a->Node);
         copy(at) = t.p;
         t.a->Node = copy;
         ReplaceIn(t, at);
     }},
    {"a_watched_reference",
     [](Table& t, Integer at) {
         Ref<cNode>& r = t.a->Node(at);
         t.a->CalculateAllStats();
         r = t.p;
         ReplaceIn(t, at);
     }},
    {"the_ninth_kept_reference",
     [](Table& t, Integer at) {
         for (Integer j = 1, taken = 0; taken < 8; ++j)
             if (j != at) {
                 (void)t.a->Node(j);
                 ++taken;
             }
         Ref<cNode>& r = t.a->Node(at);
         t.a->CalculateAllStats();
         r = t.p;
         ReplaceIn(t, at);
     }},
    {"a_kept_iterator",
     [](Table& t, Integer at) {
         const auto it = t.a->Node.begin();
         t.a->CalculateAllStats();
         it[at] = t.p;
         ReplaceIn(t, at);
     }},
    {"the_kept_vectors_element",
     [](Table& t, Integer at) {
         std::vector<Ref<cNode>>& v = t.a->Node.Vector();
         t.a->CalculateAllStats();
         v[std::size_t(at)] = t.p;
         ReplaceIn(t, at);
     }},
    {"the_kept_vectors_push_back",
     [](Table& t, Integer) {
         t.a->Node.Vector().push_back(t.p);
         t.model.push_back(t.p);
     }},
    {"Append_once_the_host_set_no_owner",
     [](Table& t, Integer) {
         t.a->Node.Watch(nullptr);
         t.a->Node.Append(t.p);
         t.model.push_back(t.p);
     }},
};

// A way out takes A's element `at` out (Q in its place where the way
// replaces), the model with it.
struct TableWayOut {
    const char* name;
    std::function<void(Table&, Integer at)> out;
};

void Erase(Table& t, Integer at) { t.model.erase(t.model.begin() + (at - 1)); }
void ReplaceOut(Table& t, Integer at) { t.model[std::size_t(at - 1)] = t.q; }

const TableWayOut kTableOut[] = {
    {"DeleteNode",
     [](Table& t, Integer at) {
         t.a->DeleteNode(at);
         Erase(t, at);
     }},
    {"Remove",
     [](Table& t, Integer at) {
         t.a->Node.Remove(at);
         Erase(t, at);
     }},
    {"Redim",
     [](Table& t, Integer at) {
         t.a->Node.Redim(at - 1);
         t.model.resize(std::size_t(at - 1));
     }},
    {"a_copy_assigned",
     [](Table& t, Integer at) {
         Array<Ref<cNode>> copy = std::as_const(t.a->Node);
         copy(at) = t.q;
         t.a->Node = copy;
         ReplaceOut(t, at);
     }},
    {"a_watched_reference",
     [](Table& t, Integer at) {
         Ref<cNode>& r = t.a->Node(at);
         t.a->CalculateAllStats();
         r = t.q;
         ReplaceOut(t, at);
     }},
    {"a_kept_iterator",
     [](Table& t, Integer at) {
         const auto it = t.a->Node.begin();
         t.a->CalculateAllStats();
         it[at] = t.q;
         ReplaceOut(t, at);
     }},
    {"the_kept_vectors_element",
     [](Table& t, Integer at) {
         std::vector<Ref<cNode>>& v = t.a->Node.Vector();
         t.a->CalculateAllStats();
         v[std::size_t(at)] = t.q;
         ReplaceOut(t, at);
     }},
    {"the_kept_vectors_erase",
     [](Table& t, Integer at) {
         std::vector<Ref<cNode>>& v = t.a->Node.Vector();
         v.erase(v.begin() + at);
         Erase(t, at);
     }},
    {"Remove_once_the_host_set_no_owner",
     [](Table& t, Integer at) {
         t.a->Node.Watch(nullptr);
         t.a->Node.Remove(at);
         Erase(t, at);
     }},
    {"ClearAllNodes",
     [](Table& t, Integer) {
         t.a->ClearAllNodes();
         t.model.clear();
     }},
};

struct TableCase {
    const TableWayIn* in;
    const TableWayOut* out;
    Held held;
};

std::string NameOf(const TableCase& c)
{
    static const char* const kHeld[] = {"held_once", "held_twice", "held_by_two_curves", "held_by_two_charts"};
    return std::string(c.in->name) + "_" + c.out->name + "_" + kHeld[int(c.held)];
}

void PrintTo(const TableCase& c, std::ostream* os) { *os << NameOf(c); }

class HeldPointTable : public ::testing::TestWithParam<TableCase> {};

TEST_P(HeldPointTable, ThePointReportsToTheCurvesThatHoldIt)
{
    const TableCase& tc = GetParam();
    Table t;
    tc.in->in(t, 3);
    if (tc.held == Held::Twice) tc.in->in(t, 8);
    if (tc.held == Held::ByTwoCurves) {
        t.b->AddNode(t.p);
        t.bModel.push_back(t.p);
    }
    if (tc.held == Held::ByTwoCharts) {
        t.c->AddNode(t.p);
        t.cModel.push_back(t.p);
    }
    const Integer at = t.FirstOfP();
    ASSERT_GT(at, 0);
    tc.out->out(t, at);
    for (cCurve* curve : {t.a, t.b, t.c}) curve->CalculateAllStats();
    const std::vector<cCurve*> curves{t.a, t.b, t.c};
    ExpectReports(curves, {t.p, t.q});
    // A write of P marks exactly the curves whose elements hold it (the
    // others keep what they had: a curve without points has no sums).
    const bool cached[] = {t.a->SumsCached, t.b->SumsCached, t.c->SumsCached};
    t.p->YValue = 70.0;
    const auto holds = [&](const std::vector<Ref<cNode>>& m) {
        return std::find(m.begin(), m.end(), t.p) != m.end();
    };
    EXPECT_EQ(bool(t.a->SumsCached), !holds(t.model) && cached[0]);
    EXPECT_EQ(bool(t.b->SumsCached), !holds(t.bModel) && cached[1]);
    EXPECT_EQ(bool(t.c->SumsCached), !holds(t.cModel) && cached[2]);
    if (!t.model.empty()) {
        EXPECT_TRUE(cached[0]);
    }
    ExpectFresh(t.chart, t.model);
    ExpectReports(curves, {t.p, t.q});
    // B and chart 2's curve against fresh curves of their points.
    for (const auto& [curve, m] : {std::pair{t.b, &t.bModel}, std::pair{t.c, &t.cModel}}) {
        const Ref<cCurve> fresh = New<cCurve>();
        for (const Ref<cNode>& point : *m) fresh->AddNode(New<cNode>(point->XValue, point->YValue));
        curve->CalculateAllStats();
        fresh->CalculateAllStats();
        EXPECT_EQ(Double(curve->SumY), Double(fresh->SumY));
        EXPECT_EQ(Double(curve->SumX), Double(fresh->SumX));
    }
}

std::vector<TableCase> TableCases()
{
    std::vector<TableCase> cases;
    for (const TableWayIn& in : kTableIn)
        for (const TableWayOut& out : kTableOut)
            for (const Held held : {Held::Once, Held::Twice, Held::ByTwoCurves, Held::ByTwoCharts})
                cases.push_back({&in, &out, held});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryWay, HeldPointTable, ::testing::ValuesIn(TableCases()),
                         [](const auto& info) { return NameOf(info.param); });

}  // namespace

}  // namespace held_point_record_tests
