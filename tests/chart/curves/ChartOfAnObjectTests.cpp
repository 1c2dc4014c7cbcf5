// Which chart an object reads (BaseOX) when charts are deleted: a chart's end
// ends its own links only. A point belongs to the chart whose curve added it
// last (a point appended by value to the chart that appended it, whenever its
// object is made); an object whose BaseOX the host wrote keeps what it wrote;
// an object whose chart is gone reads nil. Each chart that lives on draws
// what a fresh chart of the same points, belonging to the same charts, draws.
#include "CurveScene.h"

#include "chart/text/cCurveSeparator.h"
#include "chart/text/cLegend.h"

#include "platform/Canvas.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace chart_of_an_object_tests {

namespace {

using namespace curvetest;

const String kName = QStringLiteral("A");

// A chart of 200 × 150 whose curve kName holds (1, 1) … (n, n), appended by
// value, its axes standing still, its plot in the given colour.
void OpenChart(cOrvex& chart, Color plot, Integer n = 4)
{
    chart.SetSize(200, 150);
    static_cast<Canvas&>(chart).Open();
    chart.AddCurve(kName);
    chart.GetCurve(kName)->MaxNodes = -1.0;
    FixAxes(chart, -5.0, 50.0);
    chart.GraphRegion->goForeColor = plot;
    for (Integer i = 1; i <= n; ++i) chart.AddNode(kName, Double(i), Double(i));
}

// The point drawn as a filled ring (its inside in its chart's plot colour).
void MakeRing(cNode& p)
{
    p.Shape = QStringLiteral("ring");
    p.Width = p.Height = 15;
}

// A point as a fresh chart is to hold it: its values, whether it is a ring,
// and the chart it belongs to (nil: none).
struct Held {
    Double x, y;
    bool ring;
    const cOrvex* chart;
};

// What the curve kName of the chart holds, as Held.
std::vector<Held> HeldBy(cOrvex& chart)
{
    std::vector<Held> held;
    const cCurve& curve = *chart.GetCurve(kName);
    const Array<Ref<cNode>>& nodes = curve.Node;
    for (Integer i = 1; i <= nodes.UBound(); ++i) {
        const cNode& p = *nodes(i);
        held.push_back({p.XValue, p.YValue, p.Shape == QStringLiteral("ring"), p.BaseOX.Raw()});
    }
    return held;
}

// The chart's picture against a fresh chart of its size and plot colour
// holding the same points, each belonging to the same chart as the chart's
// own (the fresh chart for the chart itself).
void ExpectFreshPicture(cOrvex& chart, const std::vector<Held>& held)
{
    cOrvex fresh;
    OpenChart(fresh, chart.GraphRegion->goForeColor, 0);
    for (const Held& h : held) fresh.AddNode(kName, h.x, h.y);
    const Array<Ref<cNode>>& nodes = fresh.GetCurve(kName)->Node;
    for (std::size_t i = 0; i < held.size(); ++i) {
        cNode& p = *nodes(Integer(i) + 1);
        if (held[i].ring) MakeRing(p);
        if (held[i].chart == &chart) continue;
        if (held[i].chart)
            p.BaseOX = const_cast<cOrvex*>(held[i].chart);
        else
            p.BaseOX.Reset();
    }
    chart.ChartResized();
    fresh.ChartResized();
    const Difference d = FirstDifference(chart.CachePicture, fresh.CachePicture);
    EXPECT_FALSE(d.Found()) << "first difference at " << d.x << "," << d.y;
}

const Color kPlotX = RGB(255, 255, 255);
const Color kPlotY = RGB(255, 255, 170);
const Color kPlotZ = RGB(190, 220, 255);

// ---- The chart's end touches only its own ------------------------------------------

// Charts X and Y. P, a point of X's curve, is added to Y's curve too (Y
// added it last); Q is put into X's curve with BaseOX written to Y by the
// host; X's second curve, its axis "X2" and a separator have their BaseOX
// written to Y by the host. X is deleted: those read Y, X's own objects nil.
TEST(ChartOfAnObject, AChartsEndLeavesWhatBelongsToAnotherChart)
{
    std::optional<cOrvex> x;
    x.emplace();
    OpenChart(*x, kPlotX);
    cOrvex y;
    OpenChart(y, kPlotY);
    const Ref<cCurve> a = x->GetCurve(kName);
    const Ref<cNode> p = std::as_const(a->Node)(3);
    const Ref<cNode> own = std::as_const(a->Node)(1);
    y.GetCurve(kName)->AddNode(p);
    const Ref<cNode> q = New<cNode>(7.0, 7.0);
    q->BaseOX = &y;
    a->Node.Append(q);
    x->AddCurve(QStringLiteral("B"));
    const Ref<cCurve> b = x->GetCurve(QStringLiteral("B"));
    b->BaseOX = &y;
    const Ref<cAxis> axis = x->GetAXIS(QStringLiteral("X2"));
    axis->BaseOX = &y;
    const Ref<cCurveSeparator> separator = x->AddCurveSeparator(a, b);
    separator->BaseOX = &y;
    const Ref<cAxis> ownAxis = x->Xaxis;
    const Ref<cLegend> legend = x->Legend;
    ASSERT_EQ(p->BaseOX.Raw(), &y);
    ASSERT_EQ(own->BaseOX.Raw(), &*x);
    x->ChartResized();

    x.reset();
    EXPECT_EQ(p->BaseOX.Raw(), &y);
    EXPECT_EQ(q->BaseOX.Raw(), &y);
    EXPECT_EQ(b->BaseOX.Raw(), &y);
    EXPECT_EQ(axis->BaseOX.Raw(), &y);
    EXPECT_EQ(separator->BaseOX.Raw(), &y);
    EXPECT_EQ(own->BaseOX.Raw(), nullptr);
    EXPECT_EQ(a->BaseOX.Raw(), nullptr);
    EXPECT_EQ(ownAxis->BaseOX.Raw(), nullptr);
    EXPECT_EQ(legend->BaseOX.Raw(), nullptr);
    ExpectFreshPicture(y, HeldBy(y));
}

// The same P, a filled ring that Y draws: Y's picture is a fresh Y's, the
// ring's inside Y's plot colour, before X is deleted and after.
TEST(ChartOfAnObject, ARingAddedLastByAnotherChartDrawsWithItAfterTheFirstIsDeleted)
{
    std::optional<cOrvex> x;
    x.emplace();
    OpenChart(*x, kPlotX);
    cOrvex y;
    OpenChart(y, kPlotY);
    const Ref<cNode> p = std::as_const(x->GetCurve(kName)->Node)(3);
    MakeRing(*p);
    y.GetCurve(kName)->AddNode(p);
    x->ChartResized();
    {
        SCOPED_TRACE("before X goes");
        ExpectFreshPicture(y, HeldBy(y));
        EXPECT_EQ(At(y.CachePicture, p->Left, p->Top), kPlotY);
    }
    x.reset();
    EXPECT_EQ(p->BaseOX.Raw(), &y);
    SCOPED_TRACE("after X went");
    ExpectFreshPicture(y, HeldBy(y));
    EXPECT_EQ(At(y.CachePicture, p->Left, p->Top), kPlotY);
}

// ---- Points appended by value --------------------------------------------------------

// Points appended by value to a curve of X, which the host then moves to Y
// (in place of Y's own) without reading them; read later, they are X's (nil
// once X is gone), whenever their objects are made, and so is a copy of the
// last one; a point Y appends afterwards is Y's. Y draws what a fresh chart
// of those points does.
struct ByValueRow {
    const char* name;
    // X is deleted before the points are first read.
    bool deleteFirst;
};

void PrintTo(const ByValueRow& r, std::ostream* os) { *os << r.name; }

class AppendedByValue : public ::testing::TestWithParam<ByValueRow> {};

TEST_P(AppendedByValue, BelongsToTheChartThatAppendedIt)
{
    std::optional<cOrvex> x;
    x.emplace();
    OpenChart(*x, kPlotX, 0);
    cOrvex y;
    OpenChart(y, kPlotY, 0);
    const Ref<cCurve> c = x->GetCurve(kName);
    for (Integer i = 1; i <= 3; ++i) x->AddNode(kName, Double(i), Double(i));
    // Out of X's collections, into Y's in place of its own: the curve is Y's.
    x->Curve.Redim(0);
    x->CurveDrawOrder.Redim(0);
    y.Curve.Redim(0);
    y.CurveDrawOrder.Redim(0);
    y.AddCurve(c);
    c->BaseOX = &y;
    // The first by value again, so that the points are appended as values too.
    y.AddNode(c->idx, 4.0, 4.0);
    if (GetParam().deleteFirst) x.reset();
    const cOrvex* const appender = x ? &*x : nullptr;
    const Ref<cNode> copy = c->CloneLastNode();
    EXPECT_EQ(copy->BaseOX.Raw(), &y) << "the copy of point 4";
    const Array<Ref<cNode>>& nodes = c->Node;
    for (Integer i = 1; i <= 3; ++i) EXPECT_EQ(nodes(i)->BaseOX.Raw(), appender) << "point " << i;
    EXPECT_EQ(nodes(4)->BaseOX.Raw(), &y);
    ExpectFreshPicture(y, HeldBy(y));
    x.reset();
    for (Integer i = 1; i <= 3; ++i) EXPECT_EQ(nodes(i)->BaseOX.Raw(), nullptr) << "point " << i;
    EXPECT_EQ(nodes(4)->BaseOX.Raw(), &y);
    ExpectFreshPicture(y, HeldBy(y));
}

INSTANTIATE_TEST_SUITE_P(Rows, AppendedByValue,
                         ::testing::Values(ByValueRow{"read_while_X_lives", false},
                                           ByValueRow{"read_after_X_went", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A copy of the last point appended by value (as CloneLastNode makes it
// while the points are not made yet) is of that point's chart.
TEST(ChartOfAnObject, ACopyOfAPointNotMadeYetIsOfItsChart)
{
    cOrvex x;
    OpenChart(x, kPlotX, 0);
    cOrvex y;
    OpenChart(y, kPlotY, 0);
    const Ref<cCurve> c = x.GetCurve(kName);
    x.AddNode(kName, 1.0, 1.0);
    x.AddNode(kName, 2.0, 2.0);
    c->BaseOX = &y;
    EXPECT_EQ(c->CloneLastNode()->BaseOX.Raw(), &x);
    EXPECT_EQ(std::as_const(c->Node)(2)->BaseOX.Raw(), &x);
}

// ---- Three charts deleted in every order ----------------------------------------------

// Charts X, Y, Z, each with points of its own. Rings shared among them: P, a
// point X appended, added to Y's curve too (Y's); Q, added by Z and then by
// X (X's); R, added by Y, its BaseOX then written to Z by the host (Z's).
// After each deletion every point reads its chart, or nil once that chart is
// gone, and every chart left draws what a fresh chart of its points does.
class ThreeCharts : public ::testing::TestWithParam<std::array<int, 3>> {};

TEST_P(ThreeCharts, EachPointReadsTheChartItBelongsToAfterEachDeletion)
{
    std::array<std::optional<cOrvex>, 3> charts;
    const std::array<Color, 3> plots{kPlotX, kPlotY, kPlotZ};
    std::array<const cOrvex*, 3> address{};
    for (int k = 0; k < 3; ++k) {
        charts[k].emplace();
        OpenChart(*charts[k], plots[k]);
        address[k] = &*charts[k];
    }
    const auto curve = [&](int k) { return charts[k]->GetCurve(kName); };
    // Every point with the chart it belongs to.
    std::vector<std::pair<Ref<cNode>, int>> points;
    for (int k = 0; k < 3; ++k) {
        const Array<Ref<cNode>>& nodes = curve(k)->Node;
        for (Integer i = 1; i <= nodes.UBound(); ++i) points.emplace_back(nodes(i), k);
    }
    const Ref<cNode> p = std::as_const(curve(0)->Node)(2);
    MakeRing(*p);
    curve(1)->AddNode(p);
    const Ref<cNode> q = New<cNode>(3.0, 7.0);
    MakeRing(*q);
    charts[2]->AddNode(1, q);
    curve(0)->AddNode(q);
    const Ref<cNode> r = New<cNode>(6.0, 6.0);
    MakeRing(*r);
    curve(1)->AddNode(r);
    r->BaseOX = &*charts[2];
    for (auto& [point, k] : points)
        if (point == p) k = 1;
    points.emplace_back(q, 0);
    points.emplace_back(r, 2);
    for (int k = 0; k < 3; ++k) charts[k]->ChartResized();

    for (const int gone : GetParam()) {
        SCOPED_TRACE("chart " + std::to_string(gone) + " deleted");
        charts[gone].reset();
        for (std::size_t i = 0; i < points.size(); ++i) {
            const int k = points[i].second;
            EXPECT_EQ(points[i].first->BaseOX.Raw(), charts[k] ? address[k] : nullptr) << "point " << i;
        }
        for (int k = 0; k < 3; ++k) {
            if (!charts[k]) continue;
            SCOPED_TRACE("chart " + std::to_string(k) + "'s picture");
            ExpectFreshPicture(*charts[k], HeldBy(*charts[k]));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryOrder, ThreeCharts,
                         ::testing::Values(std::array{0, 1, 2}, std::array{0, 2, 1}, std::array{1, 0, 2},
                                           std::array{1, 2, 0}, std::array{2, 0, 1}, std::array{2, 1, 0}),
                         [](const auto& info) {
                             std::string name = "deleted";
                             for (const int k : info.param) {
                                 name += '_';
                                 name += char('X' + k);
                             }
                             return name;
                         });

}  // namespace

}  // namespace chart_of_an_object_tests
