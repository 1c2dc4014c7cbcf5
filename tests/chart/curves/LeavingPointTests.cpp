// A point that leaves a curve, every way it can, is the host's from then on:
// the curve keeps nothing of it (no link, no owed value, no logged write, no
// place due), so a write to it afterwards costs the curve nothing and dropping
// it is safe; its own place stands, and another curve's layout places it.
// Each result against a fresh chart of the same final points.
#include "CurveScene.h"
#include "CurveValues.h"
#include "SameResults.h"

#include "support/RecordingSink.h"

#include "platform/Canvas.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace leaving_point_tests {

namespace {

using namespace curvetest;

const String kName = QStringLiteral("A");

// A chart of 400 × 300 whose curve "A" holds the values, appended by value,
// its axes standing still.
void OpenChart(cOrvex& chart, const Values& values)
{
    chart.SetSize(400, 300);
    static_cast<Canvas&>(chart).Open();
    chart.AddCurve(kName);
    chart.GetCurve(kName)->MaxNodes = -1.0;
    FixAxes(chart, -5.0, 50.0);
    for (const auto& [x, y] : values) chart.AddNode(kName, x, y);
}

// The curve's results, its places and its picture against a fresh chart of
// the values it should hold.
void ExpectFresh(cOrvex& chart, const Values& values)
{
    cCurve& curve = *chart.GetCurve(kName);
    ASSERT_EQ(ValuesOf(curve), values);
    chart.ChartResized();
    cOrvex fresh;
    OpenChart(fresh, values);
    fresh.SetSize(chart.Width(), chart.Height());
    cCurve& other = *fresh.GetCurve(kName);
    fresh.ChartResized();
    other.SumsCached = false;
    other.CalculateAllStats();
    curve.SumsCached = false;
    curve.CalculateAllStats();
    // (Without points the results but the plain sums keep what the last
    // computation left.)
    ExpectSameResults(curve, other, !values.empty());
    const Array<Ref<cNode>>& ours = curve.Node;
    const Array<Ref<cNode>>& theirs = other.Node;
    for (Integer i = 1; i <= curve.NodeCount(); ++i) {
        EXPECT_EQ(Integer(ours(i)->Left), Integer(theirs(i)->Left)) << "point " << i;
        EXPECT_EQ(Integer(ours(i)->Top), Integer(theirs(i)->Top)) << "point " << i;
    }
    const Difference d = FirstDifference(chart.CachePicture, fresh.CachePicture);
    EXPECT_FALSE(d.Found()) << "first difference at " << d.x << "," << d.y;
}

// ---- Every way out ---------------------------------------------------------------

// A chart of 10 points (i, i), laid out; point 3 (the host keeps it) taken
// out one way, the model's values with it.
struct Scene {
    cOrvex chart;
    cCurve* curve = nullptr;
    Values model = Range(10);
    Ref<cNode> left;
    // Kept across the way out where the way needs them.
    std::vector<Ref<cNode>*> refs;
    std::vector<Ref<cNode>>* vector = nullptr;

    Scene()
    {
        OpenChart(chart, model);
        curve = chart.GetCurve(kName).Raw();
        chart.ChartResized();
        left = std::as_const(curve->Node)(3);
    }
    Ref<cNode> Like(Double x, Double y)
    {
        Ref<cNode> p = curve->CloneLastNode();
        p->XValue = x;
        p->YValue = y;
        return p;
    }
};

struct WayOut {
    const char* name;
    // Takes point 3 out (before: whatever the way needs kept), and the model with it.
    std::function<void(Scene&)> before;
    std::function<void(Scene&)> out;
};

// Point 3 replaced by (3, 30) in the ways that replace.
void Replaced(Scene& s) { s.model[2] = {3.0, 30.0}; }

const WayOut kWaysOut[] = {
    {"DeleteNode", nullptr, [](Scene& s) { s.curve->DeleteNode(3); s.model.erase(s.model.begin() + 2); }},
    {"the_collections_Remove", nullptr,
     [](Scene& s) { s.curve->Node.Remove(3); s.model.erase(s.model.begin() + 2); }},
    {"the_collections_Redim", nullptr,
     [](Scene& s) {
         // Points 3 … 10 go; 3 … 10 come back as other points (of the same values but 3's).
         s.curve->Node.Redim(2);
         for (Integer i = 3; i <= 10; ++i) s.curve->Node.Append(s.Like(Double(i), i == 3 ? 30.0 : Double(i)));
         Replaced(s);
     }},
    {"the_collections_assignment", nullptr,
     [](Scene& s) {
         Array<Ref<cNode>> other = Array<Ref<cNode>>::WithUBound(0);
         const Array<Ref<cNode>>& nodes = s.curve->Node;
         for (Integer i = 1; i <= 10; ++i) other.Append(i == 3 ? s.Like(3.0, 30.0) : nodes(i));
         s.curve->Node = other;
         Replaced(s);
     }},
    {"a_watched_reference", nullptr, [](Scene& s) { s.curve->Node(3) = s.Like(3.0, 30.0); Replaced(s); }},
    {"the_ninth_of_nine_kept_references",
     [](Scene& s) {
         for (const Integer i : {1, 2, 4, 5, 6, 7, 8, 9, 3}) s.refs.push_back(&s.curve->Node(i));
     },
     [](Scene& s) { *s.refs.back() = s.Like(3.0, 30.0); Replaced(s); }},
    {"a_kept_iterator", [](Scene& s) { s.refs.push_back(&s.curve->Node.begin()[3]); },
     [](Scene& s) { *s.refs.back() = s.Like(3.0, 30.0); Replaced(s); }},
    {"the_kept_vectors_element", [](Scene& s) { s.vector = &s.curve->Node.Vector(); },
     [](Scene& s) { (*s.vector)[3] = s.Like(3.0, 30.0); Replaced(s); }},
    {"the_kept_vectors_erase", [](Scene& s) { s.vector = &s.curve->Node.Vector(); },
     [](Scene& s) { s.vector->erase(s.vector->begin() + 3); s.model.erase(s.model.begin() + 2); }},
    {"the_kept_vectors_pop_and_push", [](Scene& s) { s.vector = &s.curve->Node.Vector(); },
     [](Scene& s) {
         // The last eight go, and come back as other points (3's with another Y).
         std::vector<Ref<cNode>> back;
         for (Integer i = 10; i >= 3; --i) s.vector->pop_back();
         for (Integer i = 3; i <= 10; ++i) s.vector->push_back(s.Like(Double(i), i == 3 ? 30.0 : Double(i)));
         Replaced(s);
     }},
    {"the_kept_vectors_swap", [](Scene& s) { s.vector = &s.curve->Node.Vector(); },
     [](Scene& s) {
         std::vector<Ref<cNode>> other(s.vector->begin(), s.vector->end());
         other[3] = s.Like(3.0, 30.0);
         s.vector->swap(other);
         Replaced(s);
     }},
    {"the_kept_vectors_clear", [](Scene& s) { s.vector = &s.curve->Node.Vector(); },
     [](Scene& s) {
         s.vector->clear();
         s.vector->push_back(nullptr);
         s.model.clear();
     }},
    // The host takes the collection from the curve (it tells the curve
    // nothing from then on), then removes the point through it.
    {"the_collections_Remove_once_the_host_set_no_owner", [](Scene& s) { s.curve->Node.Watch(nullptr); },
     [](Scene& s) { s.curve->Node.Remove(3); s.model.erase(s.model.begin() + 2); }},
    // The same, a point held twice in the collection (so that a point that
    // leaves may still be held).
    {"the_collections_Remove_of_one_of_two_elements_holding_a_point",
     [](Scene& s) { s.curve->Node.Append(std::as_const(s.curve->Node)(5)); },
     [](Scene& s) {
         s.curve->Node.Remove(3);
         s.model.erase(s.model.begin() + 2);
         s.model.push_back(s.model[3]);
     }},
};

void PrintTo(const WayOut& w, std::ostream* os) { *os << w.name; }

class LeavingPoint : public ::testing::TestWithParam<WayOut> {
protected:
    void SetUp() override
    {
        if (GetParam().before) GetParam().before(s);
        s.curve->CalculateAllStats();
        GetParam().out(s);
    }
    Scene s;
};

// What was written to the point after it left (a value, while the curve owes
// its results after a removal, and its place) is nothing to the curve, and
// the host may drop it: results, places and picture are a fresh chart's.
TEST_P(LeavingPoint, WrittenWhileResultsAreOwedThenDropped)
{
    s.curve->CalculateAllStats();
    if (s.curve->NodeCount() > 0) {
        s.curve->DeleteNode(1);
        s.model.erase(s.model.begin());
    }
    s.left->XValue = 1000.0;
    s.left->YValue = -1000.0;
    s.left->Left = 7;
    s.left->Top = 9;
    EXPECT_EQ(Integer(s.left->Left), 7);
    s.left = nullptr;
    Double sum = 0.0;
    for (const auto& v : s.model) sum += v.first;
    EXPECT_EQ(Double(s.curve->SumX), sum);
    ExpectFresh(s.chart, s.model);
}

// Its own place stands across the curve's layouts, and another chart's curve
// that takes it in places it and draws it as a fresh chart does.
TEST_P(LeavingPoint, PlacedByTheHostThenTakenInByAnotherChart)
{
    // (The curve was laid out since it looked at its points: the next layout
    // finds nothing changed but the place written.)
    s.chart.ChartResized();
    s.left->Left = 7;
    s.left->Top = 9;
    s.chart.ChartResized();
    EXPECT_EQ(Integer(s.left->Left), 7);
    EXPECT_EQ(Integer(s.left->Top), 9);
    s.chart.SetSize(300, 200);
    s.chart.ChartResized();
    s.chart.SetSize(400, 300);
    s.chart.ChartResized();
    EXPECT_EQ(Integer(s.left->Left), 7);
    EXPECT_EQ(Integer(s.left->Top), 9);

    cOrvex other;
    OpenChart(other, Range(4));
    other.GetCurve(kName)->AddNode(s.left);
    Values theirs = Range(4);
    theirs.emplace_back(3.0, 3.0);
    s.left = nullptr;
    ExpectFresh(other, theirs);
    ExpectFresh(s.chart, s.model);
}

INSTANTIATE_TEST_SUITE_P(EveryWay, LeavingPoint, ::testing::ValuesIn(kWaysOut),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Every way in --------------------------------------------------------------------

// A point that comes into an element, whichever way, reports its writes to
// the curve from then on: written after the curve worked its results out, it
// makes the sums stale, and the results are a fresh chart's.
struct WayIn {
    const char* name;
    // Puts P in (before: whatever the way needs kept), the model with it.
    std::function<void(Scene&)> before;
    std::function<void(Scene&, const Ref<cNode>&)> in;
};

// P put into element 3 in place of the point there.
void InstedOfThree(Scene& s) { s.model[2] = {3.0, 30.0}; }

const WayIn kWaysIn[] = {
    {"AddNode", nullptr, [](Scene& s, const Ref<cNode>& p) { s.curve->AddNode(p); s.model.emplace_back(3.0, 30.0); }},
    {"the_charts_AddNode", nullptr,
     [](Scene& s, const Ref<cNode>& p) { s.chart.AddNode(1, p); s.model.emplace_back(3.0, 30.0); }},
    {"the_collections_Append", nullptr,
     [](Scene& s, const Ref<cNode>& p) { s.curve->Node.Append(p); s.model.emplace_back(3.0, 30.0); }},
    {"the_collections_Insert", nullptr,
     [](Scene& s, const Ref<cNode>& p) {
         s.curve->Node.Insert(3, p);
         s.model.insert(s.model.begin() + 2, {3.0, 30.0});
     }},
    {"the_collections_copy_assignment", nullptr,
     [](Scene& s, const Ref<cNode>& p) {
         Array<Ref<cNode>> other = std::as_const(s.curve->Node);
         other(3) = p;
         s.curve->Node = other;
         InstedOfThree(s);
     }},
    {"the_collections_move_assignment", nullptr,
     [](Scene& s, const Ref<cNode>& p) {
         Array<Ref<cNode>> other = std::as_const(s.curve->Node);
         other(3) = p;
         s.curve->Node = std::move(other);
         InstedOfThree(s);
     }},
    {"a_watched_reference", nullptr, [](Scene& s, const Ref<cNode>& p) { s.curve->Node(3) = p; InstedOfThree(s); }},
    {"the_ninth_of_nine_kept_references",
     [](Scene& s) {
         for (const Integer i : {1, 2, 4, 5, 6, 7, 8, 9, 3}) s.refs.push_back(&s.curve->Node(i));
     },
     [](Scene& s, const Ref<cNode>& p) { *s.refs.back() = p; InstedOfThree(s); }},
    {"a_kept_iterator", [](Scene& s) { s.refs.push_back(&s.curve->Node.begin()[3]); },
     [](Scene& s, const Ref<cNode>& p) { *s.refs.back() = p; InstedOfThree(s); }},
    {"the_kept_vectors_element", [](Scene& s) { s.vector = &s.curve->Node.Vector(); },
     [](Scene& s, const Ref<cNode>& p) { (*s.vector)[3] = p; InstedOfThree(s); }},
    {"the_kept_vectors_push_back", [](Scene& s) { s.vector = &s.curve->Node.Vector(); },
     [](Scene& s, const Ref<cNode>& p) { s.vector->push_back(p); s.model.emplace_back(3.0, 30.0); }},
    {"the_collections_Append_once_the_host_set_no_owner", [](Scene& s) { s.curve->Node.Watch(nullptr); },
     [](Scene& s, const Ref<cNode>& p) { s.curve->Node.Append(p); s.model.emplace_back(3.0, 30.0); }},
    // The template (element 0) moves into element 1 when a point is inserted
    // before it: it is one of the curve's points from then on.
    {"the_template_moved_to_element_1", nullptr,
     [](Scene& s, const Ref<cNode>& p) {
         s.curve->Node(0) = p;
         s.curve->CalculateAllStats();
         s.curve->Node.Insert(0, s.Like(500.0, 500.0));
         s.model.insert(s.model.begin(), {3.0, 30.0});
     }},
};

void PrintTo(const WayIn& w, std::ostream* os) { *os << w.name; }

class ComingPoint : public ::testing::TestWithParam<WayIn> {};

TEST_P(ComingPoint, ReportsItsWritesToTheCurve)
{
    Scene s;
    if (GetParam().before) GetParam().before(s);
    s.curve->CalculateAllStats();
    const Ref<cNode> p = s.Like(3.0, 30.0);
    GetParam().in(s, p);
    s.curve->CalculateAllStats();
    ASSERT_TRUE(s.curve->SumsCached);
    p->YValue = 300.0;
    EXPECT_FALSE(s.curve->SumsCached);
    for (auto& v : s.model)
        if (v == std::pair(3.0, 30.0)) v.second = 300.0;
    Double sum = 0.0;
    for (const auto& v : s.model) sum += v.second;
    s.curve->CalculateAllStats();
    EXPECT_EQ(Double(s.curve->SumY), sum);
    ExpectFresh(s.chart, s.model);
}

INSTANTIATE_TEST_SUITE_P(EveryWay, ComingPoint, ::testing::ValuesIn(kWaysIn),
                         [](const auto& info) { return std::string(info.param.name); });

// A point moved from element 1 into element 0 (the template) by the
// collection's Remove(0) is none of the curve's points: it reports nothing.
TEST(LeavingPointRows, APointMovedIntoTheTemplatesPlaceLetsGo)
{
    Scene s;
    const Ref<cNode> first = std::as_const(s.curve->Node)(1);
    s.curve->Node.Remove(0);
    s.model.erase(s.model.begin());
    s.curve->CalculateAllStats();
    ASSERT_TRUE(s.curve->SumsCached);
    first->YValue = 1000.0;
    EXPECT_TRUE(s.curve->SumsCached);
    EXPECT_EQ(first->CurveLink, nullptr);
    ExpectFresh(s.chart, s.model);
}

// The points appended by value and not made yet when the host takes the
// collection from the curve are made then, as the curve would have made
// them: nobody makes them later.
TEST(LeavingPointRows, PointsNotMadeYetAreMadeWhenTheHostTakesTheCollection)
{
    cOrvex chart;
    OpenChart(chart, Range(10));
    cCurve& curve = *chart.GetCurve(kName);
    curve.Node.Watch(nullptr);
    ExpectFresh(chart, Range(10));
    chart.AddNode(kName, 11.0, 11.0);
    ExpectFresh(chart, Range(11));
}

// A point held by two elements (or by one, for comparison), both replaced
// through references kept while nobody else holds the point: it is gone when
// the look finds them, and leaves nothing counted, so a removal afterwards
// reads no more points than one after a point held once.
std::uint64_t VisitedByARemovalAfterAPointWent(bool twice)
{
    Scene s;
    {
        const Ref<cNode> point = s.Like(50.0, 50.0);
        s.curve->Node(2) = point;
        if (twice) s.curve->Node(7) = point;
        s.curve->CalculateAllStats();
    }
    // (Made first: a copy of the last point looks at the points.)
    const Ref<cNode> two = s.Like(2.0, 2.0), seven = s.Like(7.0, 7.0);
    std::vector<Ref<cNode>*> r;
    for (Integer i = 1; i <= 10; ++i) r.push_back(&s.curve->Node(i));
    *r[1] = two;
    *r[6] = seven;
    s.curve->CalculateAllStats();
    // (An append ends the loose references.)
    s.curve->AddNode(s.Like(11.0, 11.0));
    const std::uint64_t before = s.curve->PointsVisited();
    s.curve->DeleteNode(1);
    return s.curve->PointsVisited() - before;
}

TEST(LeavingPointRows, APointHeldTwiceThatIsGoneLeavesNothingCounted)
{
    EXPECT_EQ(VisitedByARemovalAfterAPointWent(true), VisitedByARemovalAfterAPointWent(false));
}

// The first row exactly: the sums are those of the points held.
TEST(LeavingPointRows, RemovedDirectlyThenWrittenWhileOwedThenDropped)
{
    Scene s;
    s.curve->Node.Remove(3);
    s.curve->CalculateAllStats();
    s.curve->DeleteNode(1);
    s.left->XValue = 1000.0;
    s.left = nullptr;
    EXPECT_EQ(Double(s.curve->SumX), 51.0);
}

}  // namespace

namespace {

// A point replaced through a watched reference stands in its element again
// while the curve works out what was due from the points as they were: the
// results owed since a removal, and the place the last layout gave it. The
// point put in keeps the place the host gave it.
TEST(LeavingPointRows, AWatchedReplacementIsPutBackWhileWhatWasDueIsWorkedOut)
{
    Scene s;
    cOrvex fresh;
    OpenChart(fresh, Range(10));
    fresh.ChartResized();
    const cNode& five = *std::as_const(fresh.GetCurve(kName)->Node)(5);

    Ref<cNode>& r = s.curve->Node(5);
    s.curve->DeleteNode(1);
    const Ref<cNode> old = r;
    const Ref<cNode> other = s.Like(500.0, 5.0);
    other->Left = 77;
    other->Top = 88;
    r = other;
    // Worked out for points 2 … 10 as they were when the removal left it owed.
    EXPECT_EQ(Double(s.curve->SumX), 54.0);
    EXPECT_FALSE(s.curve->SumsCached);
    EXPECT_EQ(Integer(old->Left), Integer(five.Left));
    EXPECT_EQ(Integer(old->Top), Integer(five.Top));
    EXPECT_EQ(Integer(other->Left), 77);
    EXPECT_EQ(Integer(other->Top), 88);
    s.curve->CalculateAllStats();
    EXPECT_EQ(Double(s.curve->SumX), 549.0);
}

// A point drawn as a filled ring moved from chart X's curve to chart Y's:
// it belongs to Y from then on, so its inside takes Y's plot colour, and X's
// deletion leaves it drawing with Y.
struct MovedRing {
    const char* name;
    // X's curve B holds the point too, and lets go of it as well.
    bool shared;
};

void PrintTo(const MovedRing& m, std::ostream* os) { *os << m.name; }

class MovedBetweenCharts : public ::testing::TestWithParam<MovedRing> {};

TEST_P(MovedBetweenCharts, DrawsWithTheChartThatHoldsItAfterTheFirstIsDeleted)
{
    std::optional<cOrvex> x;
    x.emplace();
    OpenChart(*x, Range(10));
    x->GraphRegion->goForeColor = kRed;
    cCurve& a = *x->GetCurve(kName);
    const Ref<cNode> p = std::as_const(a.Node)(3);
    p->Shape = "ring";
    p->Width = p->Height = 15;
    if (GetParam().shared) {
        x->AddCurve("B");
        x->GetCurve("B")->AddNode(p);
    }
    x->ChartResized();

    cOrvex y;
    OpenChart(y, Range(4));
    y.GraphRegion->goForeColor = kGreen;
    a.DeleteNode(3);
    if (GetParam().shared) x->GetCurve("B")->DeleteNode(1);
    y.GetCurve(kName)->AddNode(p);
    EXPECT_EQ(p->BaseOX.Raw(), &y);

    // A fresh Y whose fifth point is such a ring.
    cOrvex fresh;
    OpenChart(fresh, Range(4));
    fresh.GraphRegion->goForeColor = kGreen;
    fresh.AddNode(kName, 3.0, 3.0);
    const Ref<cNode> q = std::as_const(fresh.GetCurve(kName)->Node)(5);
    q->Shape = "ring";
    q->Width = q->Height = 15;
    fresh.ChartResized();

    y.ChartResized();
    Difference d = FirstDifference(y.CachePicture, fresh.CachePicture);
    EXPECT_FALSE(d.Found()) << "before X goes: first difference at " << d.x << "," << d.y;
    // The ring's inside is Y's plot colour.
    EXPECT_EQ(At(y.CachePicture, p->Left, p->Top), kGreen);

    x.reset();
    EXPECT_EQ(p->BaseOX.Raw(), &y);
    y.ChartResized();
    d = FirstDifference(y.CachePicture, fresh.CachePicture);
    EXPECT_FALSE(d.Found()) << "after X went: first difference at " << d.x << "," << d.y;
}

INSTANTIATE_TEST_SUITE_P(Rows, MovedBetweenCharts,
                         ::testing::Values(MovedRing{"of_one_curve", false}, MovedRing{"shared_by_two_curves", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Objects that outlive their chart never reach it: a curve taken out of the
// chart before the chart goes, its points, an axis, the legend.
TEST(LeavingPointRows, ObjectsThatOutliveTheirChartReadItAsNil)
{
    std::optional<cOrvex> x;
    x.emplace();
    OpenChart(*x, Range(10));
    x->ChartResized();
    const Ref<cCurve> curve = x->GetCurve(kName);
    const Ref<cAxis> axis = x->Xaxis;
    const Ref<cNode> point = std::as_const(curve->Node)(2);
    // Out of the chart's collections, the host keeping it.
    x->Curve.Redim(0);
    x->CurveDrawOrder.Redim(0);
    x.reset();
    EXPECT_EQ(curve->BaseOX.Raw(), nullptr);
    EXPECT_EQ(point->BaseOX.Raw(), nullptr);
    EXPECT_EQ(axis->BaseOX.Raw(), nullptr);
    // The curve works on without its chart.
    curve->DeleteNode(1);
    curve->CalculateAllStats();
    EXPECT_EQ(Double(curve->SumX), 54.0);
    point->YValue = 100.0;
    EXPECT_FALSE(curve->SumsCached);
    curve->CalculateAllStats();
    EXPECT_EQ(Double(curve->SumY), 152.0);
}

}  // namespace

}  // namespace leaving_point_tests
