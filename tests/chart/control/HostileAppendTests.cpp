// A host that adds points every way the chart takes them, by names it renames
// and reorders, with rolling windows lowered and raised between appends,
// values that are not finite, points read in the middle of a stream: a chart
// of the chart's own class (which keeps points added by value as values and
// repeats its last append's stores, finding the curve by its kept answer) and
// a chart of a class of its own (every point appended as an object, each
// question by name compared anew) given the same random steps must hold the
// same curves and points, answer every name as a comparison with every curve
// in turn does, and show the same results, messages and pictures.
#include "chart/control/cOrvex.h"

#include "chart/curves/cCurve.h"
#include "chart/objects/cNode.h"
#include "chart/text/cAxis.h"

#include "platform/RGBSurface.h"
#include "platform/Text.h"

#include "support/RecordingSink.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace hostile_append_tests {

namespace {

// Appends every point as an object (its class is not the chart's own).
class EagerChart : public cOrvex {};

bool Same(Double a, Double b) { return std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b)); }

// The names the host adds by and renames to: two that differ only in letter
// case, a long one (a text on the heap), an empty one.
const String kNames[] = {QStringLiteral("Data"), QStringLiteral("DATA"), QStringLiteral("Other"),
                         QStringLiteral("A name too long to be held in place"), String()};
constexpr Integer kNameCount = Integer(sizeof kNames / sizeof kNames[0]);

class RandomHost {
public:
    explicit RandomHost(unsigned seed) : seed_(seed)
    {
        for (cOrvex* chart : Both()) {
            chart->SetSize(240, 160);
            static_cast<Canvas&>(*chart).Open();
        }
    }

    // Step `index` of the run (each step draws from its own generator, so that
    // a run with some steps left out takes the same others).
    void Step(unsigned index)
    {
        rng_.seed(seed_ * 7919u + index * 2u);
        const Integer curves = lazy_.NumberOfCurves();
        const String& name = kNames[Pick(kNameCount)];
        const Double x = Value(), y = Value();
        const Integer kind = Pick(34);
        if (std::getenv("ORVEX_HOSTILE_TRACE"))
            std::fprintf(stderr, "step %d name %d x %g y %g\n", int(kind), int(&name - kNames), x, y);
        switch (kind) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 4:
        case 5: Each([&](cOrvex& c) { c.AddNode(name, x, y); }); break;
        case 6: {  // a run by one name, as a stream comes
            const Integer n = 2 + Pick(12);
            std::vector<std::pair<Double, Double>> run;
            for (Integer k = 0; k < n; ++k) run.emplace_back(Value(), Value());
            Each([&](cOrvex& c) {
                for (const auto& [a, b] : run) c.AddNode(name, a, b);
            });
            break;
        }
        case 7:
        case 8: {
            const Integer i = Pick(curves + 2);
            Each([&](cOrvex& c) { c.AddNode(i, x, y); });
            break;
        }
        case 9: Each([&](cOrvex& c) { c.AddNode(y); }); break;
        case 10: Each([&](cOrvex& c) { c.AddNode(x, y); }); break;
        case 11: Each([&](cOrvex& c) { c.AddColouredNode(name, x, y, RGB(0, 0, 200)); }); break;
        case 12: Each([&](cOrvex& c) { c.AddDefaultNode(name, x, y); }); break;
        case 13: Each([&](cOrvex& c) { c.AddNode(x, y, QStringLiteral("titled")); }); break;
        case 14: Each([&](cOrvex& c) { c.AddColouredNode(x, y, RGB(200, 0, 0), QStringLiteral("coloured")); }); break;
        case 15: {  // the rolling window lowered or raised between appends
            const Double windows[] = {-1.0, 0.0, 1.0, 2.0, 5.0, 40.0};
            const Double w = windows[Pick(6)];
            EachCurve([&](cCurve& c) { c.MaxNodes = w; });
            break;
        }
        case 16: {
            const Integer k = Pick(4);
            EachCurve([&](cCurve& c) {
                const Integer n = c.NodeCount();
                c.DeleteNode(std::vector<Integer>{1, n, n / 2 + 1, 1}[std::size_t(k)]);
            });
            break;
        }
        case 17: EachCurve([&](cCurve& c) { c.ClearAllNodes(); }); break;
        case 18: EachCurve([&](cCurve& c) { c.Sort(); }); break;
        case 19: {  // a point read through the collection in the middle of a stream
            const Integer k = Pick(3);
            EachCurve([&](cCurve& c) {
                const Integer n = c.NodeCount();
                if (n >= 1) (void)std::as_const(c.Node)(k == 0 ? 1 : k == 1 ? n : (n + 1) / 2);
            });
            break;
        }
        case 20: {  // a value written through the collection
            const Integer k = Pick(2);
            EachCurve([&](cCurve& c) {
                const Integer n = c.NodeCount();
                if (n >= 1) std::as_const(c.Node)(k == 0 ? n : 1)->YValue = y;
            });
            break;
        }
        case 21: Each([&](cOrvex& c) { c.ChartResized(); }); break;
        case 22: {  // a result read
            EachCurve([&](cCurve& c) { (void)Double(c.SumY); });
            break;
        }
        case 23:
        case 24: {  // a curve renamed
            if (curves < 1) break;
            const Integer i = 1 + Pick(curves);
            Each([&](cOrvex& c) { std::as_const(c.Curve)(i)->Text = name; });
            break;
        }
        case 25: {  // two curves exchanged in the collection
            if (curves < 2) break;
            const Integer i = 1 + Pick(curves), j = 1 + Pick(curves);
            Each([&](cOrvex& c) { std::swap(c.Curve(i), c.Curve(j)); });
            break;
        }
        case 26: {  // the first curve taken out of the collection
            if (curves < 2) break;
            Each([&](cOrvex& c) {
                c.Curve.Remove(1);
                c.CurveDrawOrder.Redim(0);
                for (Integer k = 1; k <= c.NumberOfCurves(); ++k) {
                    c.Curve(k)->idx = k;
                    c.CurveDrawOrder.Append(k);
                }
            });
            break;
        }
        case 27: EachCurve([&](cCurve& c) { c.autoCalculateStats = !c.autoCalculateStats; }); break;
        case 28: EachCurve([&](cCurve& c) { c.Visible = !c.Visible; }); break;
        case 29: EachCurve([&](cCurve& c) { c.NodesShowErrorBars = !c.NodesShowErrorBars; }); break;
        case 30: {
            const Integer i = Pick(curves + 2);
            Each([&](cOrvex& c) { c.AddNode(i, New<cNode>(x, y)); });
            break;
        }
        case 31: {  // the last point's copy, the way the chart's appends make it
            EachCurve([&](cCurve& c) { (void)c.CloneLastNode(); });
            break;
        }
        case 32: {  // a curve added by the chart under a name it may already have
            Each([&](cOrvex& c) { c.AddCurve(name); });
            break;
        }
        case 33: {  // a curve's last point swapped with its first
            EachCurve([&](cCurve& c) {
                if (c.NodeCount() >= 2) c.Swap(1, c.NodeCount());
            });
            break;
        }
        }
    }

    // The curves, their names and counts, each name's answer; then (now and
    // then, as reading them works out what is owed) results and pictures;
    // and (rarely, as reading them makes the points) the points.
    void Check(unsigned step)
    {
        rng_.seed(seed_ * 7919u + step * 2u + 1u);
        SCOPED_TRACE("step " + std::to_string(step));
        ASSERT_EQ(lazy_.NumberOfCurves(), eager_.NumberOfCurves());
        for (Integer i = 1; i <= lazy_.NumberOfCurves(); ++i) {
            cCurve& p = Curve(lazy_, i);
            cCurve& q = Curve(eager_, i);
            ASSERT_EQ(p.Text.Value(), q.Text.Value()) << "curve " << i;
            ASSERT_EQ(p.NodeCount(), q.NodeCount()) << "curve " << i;
        }
        for (const String& name : kNames)
            for (cOrvex* chart : Both())
                ASSERT_EQ(chart->GetCurveIndexFromCurveName(name), Scan(*chart, name)) << name.toStdString();
        ASSERT_EQ(messages_[0], messages_[1]);
        const bool r = Pick(4) == 0, pic = Pick(6) == 0, pts = Pick(10) == 0;
        if (std::getenv("ORVEX_HOSTILE_TRACE"))
            std::fprintf(stderr, "check results %d picture %d points %d\n", r, pic, pts);
        if (r) ExpectSameResults();
        if (pic) ExpectSamePicture();
        if (pts) ExpectSamePoints();
    }

    void CheckAll()
    {
        ExpectSameResults();
        ExpectSamePicture();
        ExpectSamePoints();
    }

private:
    std::vector<cOrvex*> Both() { return {&lazy_, &eager_}; }
    // The step on each chart; the messages each shows.
    void Each(const std::function<void(cOrvex&)>& step)
    {
        int k = 0;
        for (cOrvex* chart : Both()) {
            TestMessages().messages.clear();
            step(*chart);
            messages_[k++] = TestMessages().messages;
        }
        TestMessages().messages.clear();
    }
    // The step on each curve of each chart.
    void EachCurve(const std::function<void(cCurve&)>& step)
    {
        Each([&](cOrvex& chart) {
            for (Integer i = 1; i <= chart.NumberOfCurves(); ++i) step(Curve(chart, i));
        });
    }
    static cCurve& Curve(cOrvex& chart, Integer i) { return *std::as_const(chart.Curve)(i); }
    static Integer Scan(cOrvex& chart, const String& name)
    {
        for (Integer i = 1; i <= chart.NumberOfCurves(); ++i)
            if (SameText(Curve(chart, i).Text, name)) return i;
        return -1;
    }

    void ExpectSameResults()
    {
        for (Integer i = 1; i <= lazy_.NumberOfCurves(); ++i) {
            SCOPED_TRACE("curve " + std::to_string(i));
            cCurve& p = Curve(lazy_, i);
            cCurve& q = Curve(eager_, i);
            const std::pair<const char*, std::pair<Double, Double>> results[] = {
                {"SumX", {p.SumX, q.SumX}},
                {"SumY", {p.SumY, q.SumY}},
                {"SumXY", {p.SumXY, q.SumXY}},
                {"sumx2", {p.sumx2, q.sumx2}},
                {"MeanX", {p.MeanX, q.MeanX}},
                {"MeanY", {p.MeanY, q.MeanY}},
                {"Slope", {p.Slope, q.Slope}},
                {"Intercept", {p.Intercept, q.Intercept}},
                {"RegCoeff", {p.RegCoeff, q.RegCoeff}},
                {"sdX", {p.sdX, q.sdX}},
                {"sdY", {p.sdY, q.sdY}},
                {"corr", {p.corr, q.corr}},
                {"MaxXValue", {p.MaxXValue, q.MaxXValue}},
                {"MinXValue", {p.MinXValue, q.MinXValue}},
                {"MaxYValue", {p.MaxYValue, q.MaxYValue}},
                {"MinYValue", {p.MinYValue, q.MinYValue}}};
            for (const auto& [what, values] : results)
                EXPECT_TRUE(Same(values.first, values.second))
                    << what << ": " << values.first << " vs " << values.second;
            EXPECT_EQ(Integer(p.MaxXNodePos), Integer(q.MaxXNodePos));
            EXPECT_EQ(Integer(p.MinXNodePos), Integer(q.MinXNodePos));
            EXPECT_EQ(Integer(p.MaxYNodePos), Integer(q.MaxYNodePos));
            EXPECT_EQ(Integer(p.MinYNodePos), Integer(q.MinYNodePos));
        }
    }

    void ExpectSamePicture()
    {
        Each([](cOrvex& chart) { chart.ChartResized(); });
        ASSERT_EQ(messages_[0], messages_[1]);
        const Ref<RGBSurface> a = lazy_.CachePicture->RGBSurface(), b = eager_.CachePicture->RGBSurface();
        for (Integer y = 0; y < lazy_.CachePicture->Height(); ++y)
            for (Integer x = 0; x < lazy_.CachePicture->Width(); ++x)
                ASSERT_TRUE(a->Pixel(x, y) == b->Pixel(x, y)) << "picture: first difference at " << x << "," << y;
    }

    void ExpectSamePoints()
    {
        for (Integer i = 1; i <= lazy_.NumberOfCurves(); ++i) {
            cCurve& p = Curve(lazy_, i);
            cCurve& q = Curve(eager_, i);
            ASSERT_EQ(p.NodeCount(), q.NodeCount());
            for (Integer k = 0; k <= p.NodeCount(); ++k) {
                SCOPED_TRACE("curve " + std::to_string(i) + " (" + p.Text.toStdString() + ", " +
                             std::to_string(p.NodeCount()) + " points), point " + std::to_string(k));
                const Ref<cNode> a = std::as_const(p.Node)(k), b = std::as_const(q.Node)(k);
                ASSERT_EQ(bool(a), bool(b));
                if (!a) continue;
                EXPECT_TRUE(Same(a->XValue, b->XValue)) << Double(a->XValue) << " vs " << Double(b->XValue);
                EXPECT_TRUE(Same(a->YValue, b->YValue)) << Double(a->YValue) << " vs " << Double(b->YValue);
                EXPECT_EQ(a->Text.Value(), b->Text.Value());
                EXPECT_EQ(Integer(a->Left), Integer(b->Left));
                EXPECT_EQ(Integer(a->Top), Integer(b->Top));
                EXPECT_TRUE(a->goForeColor == b->goForeColor);
                EXPECT_EQ(a->BaseOX.Raw() == &lazy_, b->BaseOX.Raw() == &eager_);
            }
        }
    }

    Integer Pick(Integer k) { return Integer(rng_() % std::uint32_t(k)); }
    // Mostly small whole numbers; now and then one that is not finite, or huge.
    Double Value()
    {
        switch (Pick(40)) {
        case 0: return std::numeric_limits<Double>::quiet_NaN();
        case 1: return std::numeric_limits<Double>::infinity();
        case 2: return -std::numeric_limits<Double>::infinity();
        case 3: return 1e300;
        case 4: return -0.0;
        default: return Double(Pick(101));
        }
    }

    unsigned seed_;
    std::mt19937 rng_;
    cOrvex lazy_;
    EagerChart eager_;
    QStringList messages_[2];
};

// Two charts given the same steps: one of the chart's own class, one whose
// class is its own (every point an object at once).
struct Twins {
    cOrvex lazy;
    EagerChart eager;
    Twins()
    {
        for (cOrvex* chart : {static_cast<cOrvex*>(&lazy), static_cast<cOrvex*>(&eager)}) {
            chart->SetSize(240, 160);
            static_cast<Canvas&>(*chart).Open();
            chart->AddCurve(QStringLiteral("Data"));
        }
    }
    void Each(const std::function<void(cOrvex&, cCurve&)>& step)
    {
        step(lazy, *lazy.GetCurve(QStringLiteral("Data")));
        step(eager, *eager.GetCurve(QStringLiteral("Data")));
    }
    // Every point of the two curves stands in the same place.
    void ExpectSamePlaces()
    {
        cCurve& p = *lazy.GetCurve(QStringLiteral("Data"));
        cCurve& q = *eager.GetCurve(QStringLiteral("Data"));
        ASSERT_EQ(p.NodeCount(), q.NodeCount());
        for (Integer i = 1; i <= p.NodeCount(); ++i) {
            const Ref<cNode> a = std::as_const(p.Node)(i), b = std::as_const(q.Node)(i);
            EXPECT_EQ(Integer(a->Left), Integer(b->Left)) << "point " << i;
            EXPECT_EQ(Integer(a->Top), Integer(b->Top)) << "point " << i;
        }
    }
};

// A rolling window by value with error bars shown, laid out while points
// appended since the last drawing wait as values: the window's removal of
// the first point works the owed extremes out over the points as objects
// (error bars need them). The drawing's copy of the points is also the one
// the places due come from (a value written once gave that copy up twice,
// reading it after it was freed). Every point stands where a chart of
// objects puts it, read at once, after a value written or after another
// layout.
TEST(HostileAppendsFocused, ARollingWindowWithErrorBarsThenAWriteOrALayoutPlacesEveryPointAsObjectsAre)
{
    for (int then = 0; then < 3; ++then) {
        SCOPED_TRACE(then == 0 ? "places read" : then == 1 ? "a value written" : "laid out");
        Twins t;
        t.Each([&](cOrvex& chart, cCurve& curve) {
            curve.NodesShowErrorBars = true;
            curve.MaxNodes = 4.0;
            for (int k = 1; k <= 6; ++k) chart.AddNode(QStringLiteral("Data"), Double(k), Double(k % 7));
            chart.ChartResized();
            for (int k = 7; k <= 8; ++k) chart.AddNode(QStringLiteral("Data"), Double(k), Double(k % 7));
            chart.ChartResized();
            chart.AddNode(QStringLiteral("Data"), 9.0, 4.0);
            if (then == 1) std::as_const(curve.Node)(1)->YValue = 3.0;
            if (then == 2) chart.ChartResized();
        });
        t.ExpectSamePlaces();
    }
}

// A point without a place (Y infinite) and points appended by value after it
// (standing where it stands), laid out: the places due from that layout are
// worked out from the copy of the values. With error bars shown, the removal
// of the first point works the extremes out over the points as objects
// (error bars need them), which must leave that copy as it is: every point
// then stands where a chart of objects puts it (also after another append,
// whether the points were read before).
TEST(HostileAppendsFocused, AnExtremesPassOverObjectsKeepsThePlacesDueFromALayout)
{
    for (int variant = 0; variant < 8; ++variant) {
        SCOPED_TRACE("variant " + std::to_string(variant));
        Twins t;
        t.Each([&](cOrvex& chart, cCurve& curve) {
            chart.AddNode(QStringLiteral("Data"), 92.0, 48.0);
            std::as_const(curve.Node)(1)->YValue = std::numeric_limits<Double>::infinity();
            chart.ChartResized();
            if (variant & 1)
                for (Integer i = 0; i <= curve.NodeCount(); ++i) (void)std::as_const(curve.Node)(i);
            chart.AddNode(QStringLiteral("Data"), 99.0, 16.0);
            chart.AddNode(QStringLiteral("Data"), 2.0, 75.0);
            chart.ChartResized();
            if (variant & 2) curve.NodesShowErrorBars = true;
            curve.DeleteNode(1);
            if (variant & 4) chart.AddNode(QStringLiteral("Data"), 40.0, 80.0);
            (void)Double(curve.SumY);
            (void)Double(curve.MaxYValue);
        });
        t.ExpectSamePlaces();
    }
}

constexpr unsigned kRuns = 40;
constexpr unsigned kSteps = 120;

TEST(HostileAppends, AChartOfItsOwnClassAndOneOfObjectsGiveTheSameAfterEveryStep)
{
    const char* runs = std::getenv("ORVEX_HOSTILE_RUNS");
    const char* first = std::getenv("ORVEX_HOSTILE_SEED");
    const unsigned count = runs ? unsigned(std::strtoul(runs, nullptr, 10)) : kRuns;
    const unsigned seed = first ? unsigned(std::strtoul(first, nullptr, 10)) : 1000;
    for (unsigned run = 0; run < count; ++run) {
        SCOPED_TRACE("run " + std::to_string(run) + ", seed " + std::to_string(seed + run));
        RandomHost host(seed + run);
        // (Steps left out, to narrow down a failing run: "3,7,...".)
        const char* left = std::getenv("ORVEX_HOSTILE_SKIP");
        const std::string skip = std::string(",") + (left ? left : "") + ",";
        for (unsigned step = 0; step < kSteps; ++step) {
            if (skip.find("," + std::to_string(step) + ",") != std::string::npos) continue;
            host.Step(step);
            host.Check(step);
            if (::testing::Test::HasFatalFailure() || ::testing::Test::HasNonfatalFailure()) return;
        }
        host.CheckAll();
        if (::testing::Test::HasFailure()) return;
    }
}

}  // namespace

}  // namespace hostile_append_tests
