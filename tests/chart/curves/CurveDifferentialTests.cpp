// A curve changed every way a host can change its points, against a plain
// model (a vector of points, some nil): after each step the curve's sums,
// statistics, extremes and the chart's picture must be what a fresh chart
// holding the same points gives. The points change through the curve's own
// operations, the chart's appends by value, writes of values through
// Node(i), elements replaced (or made nil) through Node(i), and references
// to elements kept across another operation and written afterwards, as the
// contract beside cCurve::Node allows.
#include "CurveScene.h"
#include "SameResults.h"

#include "support/RecordingSink.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace curvetest;

const String kName = QStringLiteral("Data");

// A point of the model: its values, or nil.
using ModelPoint = std::optional<std::pair<Double, Double>>;
using Model = std::vector<ModelPoint>;

// A chart of one curve whose axes stand still (auto-sized axes only grow, so
// a chart's picture would depend on the points it held before).
void OpenChart(cOrvex& chart)
{
    chart.SetSize(220, 160);
    static_cast<Canvas&>(chart).Open();
    chart.AddCurve(kName);
    for (cAxis* axis : {chart.Xaxis.Raw(), chart.Yaxis.Raw()}) {
        axis->AutoSizeMin = false;
        axis->AutoSizeMax = false;
        axis->MinValue = -10.0;
        axis->MaxValue = 110.0;
    }
    chart.GetCurve(kName)->MaxNodes = -1.0;
}

// A point that looks like the ones the chart appends by value.
Ref<cNode> PointLike(cCurve& curve, Double x, Double y)
{
    Ref<cNode> node = curve.CloneLastNode();
    node->XValue = x;
    node->YValue = y;
    return node;
}

// References to elements 1 … count, kept (past 8, more than the curve
// watches).
std::vector<Ref<cNode>*> KeptReferences(cCurve& curve, Integer count)
{
    std::vector<Ref<cNode>*> r;
    for (Integer i = 1; i <= count; ++i) r.push_back(&curve.Node(i));
    return r;
}

// A fresh chart holding the model's points: appended by value, the nil ones
// then made nil.
void Fresh(cOrvex& chart, const Model& model)
{
    OpenChart(chart);
    for (const ModelPoint& p : model) chart.AddNode(kName, p ? p->first : 0.0, p ? p->second : 0.0);
    const Ref<cCurve> curve = chart.GetCurve(kName);
    for (std::size_t i = 0; i < model.size(); ++i)
        if (!model[i]) curve->Node(Integer(i) + 1) = nullptr;
}

bool HasNil(const Model& model)
{
    return std::any_of(model.begin(), model.end(), [](const ModelPoint& p) { return !p; });
}

// The model's points, as the curve holds them.
void ExpectPoints(cCurve& curve, const Model& model)
{
    ASSERT_EQ(curve.NodeCount(), Integer(model.size()));
    const Array<Ref<cNode>>& nodes = curve.Node;
    for (std::size_t i = 0; i < model.size(); ++i) {
        const Ref<cNode>& node = nodes(Integer(i) + 1);
        ASSERT_EQ(bool(node), bool(model[i])) << "point " << i + 1;
        if (!node) continue;
        ASSERT_EQ(Double(node->XValue), model[i]->first) << "point " << i + 1;
        ASSERT_EQ(Double(node->YValue), model[i]->second) << "point " << i + 1;
    }
}

// The chart after its results are asked for (CalculateAllStats) and a
// layout, against a fresh chart of the model's points. Every change of the
// points marks the sums stale, so they are worked out anew without a word
// from the host, but for a change of order alone: a sort keeps them (they
// hold the same points), so after one the host asks for them anew
// (`reordered`: SumsCached False first), as they may differ from a fresh
// computation's in the last bits. Nil points are reported, each text once per
// command.
void ExpectEachTextOnce(const std::function<void()>& command)
{
    TestMessages().messages.clear();
    command();
    QStringList shown = TestMessages().messages;
    EXPECT_EQ(shown.removeDuplicates(), 0) << TestMessages().messages.join("|").toStdString();
}

void ExpectFresh(cOrvex& chart, const Model& model, bool reordered = false)
{
    const Ref<cCurve> curve = chart.GetCurve(kName);
    ExpectPoints(*curve, model);
    ExpectEachTextOnce([&] {
        if (reordered) curve->SumsCached = false;
        curve->CalculateAllStats();
    });
    ExpectEachTextOnce([&] { chart.ChartResized(); });
    cOrvex fresh;
    Fresh(fresh, model);
    const Ref<cCurve> other = fresh.GetCurve(kName);
    other->SumsCached = false;
    other->CalculateAllStats();
    fresh.ChartResized();
    TestMessages().messages.clear();
    // (Without points the results other than the plain sums keep what the
    // last computation left.)
    const bool nil = HasNil(model);
    // A pass that meets a nil point stops there: the other results keep what
    // the last complete pass left, which depends on the points held before.
    ExpectSameResults(*curve, *other, !nil && !model.empty());
    // With a nil point the points after it keep the places they had.
    if (nil) return;
    const Difference d = FirstDifference(chart.CachePicture, fresh.CachePicture);
    EXPECT_FALSE(d.Found()) << "first difference at " << d.x << "," << d.y;
}

// One random run: a curve and its model, `steps` random operations.
class RandomRun {
public:
    explicit RandomRun(unsigned seed) : rng_(seed) { OpenChart(chart_); }

    void Step()
    {
        cCurve& c = *chart_.GetCurve(kName);
        const Integer n = Integer(model_.size());
        switch (Pick(16)) {
        case 0: {  // a point object appended
            const Double x = Value(), y = Value();
            c.AddNode(PointLike(c, x, y));
            model_.push_back(std::pair(x, y));
            break;
        }
        case 1:
        case 2: {  // appended by value through the chart
            const Double x = Value(), y = Value();
            chart_.AddNode(kName, x, y);
            model_.push_back(std::pair(x, y));
            break;
        }
        case 3: {  // appended by value through the curve
            const Double x = Value(), y = Value();
            c.AddCopyOfLast(x, y, n + 1);
            model_.push_back(std::pair(x, y));
            break;
        }
        case 4:  // the first, the last, one in the middle, one out of range
            Delete(c, std::vector<Integer>{1, n, n / 2 + 1, Pick(2) ? 0 : n + 1}[std::size_t(Pick(4))]);
            break;
        case 5:
            if (Pick(4) == 0) {
                c.ClearAllNodes();
                model_.clear();
            } else {
                Delete(c, 1);
            }
            break;
        case 6:
            Sort(c);
            break;
        case 7:
            if (n >= 1) Swap(c, 1 + Pick(n), 1 + Pick(n));
            break;
        case 8:
        case 9:  // a value written through Node(i)
            if (const Integer i = 1 + Pick(std::max<Integer>(n, 1)); i <= n && model_[std::size_t(i - 1)])
                WriteValue(c.Node(i), i);
            break;
        case 10:  // an element replaced, or made nil, through Node(i)
            if (n >= 1) {
                const Integer i = 1 + Pick(n);
                Assign(c, c.Node(i), i);
            }
            break;
        case 11:
        case 12:
            KeptReference(c);
            break;
        case 13:
            c.SumsCached = false;
            break;
        case 14:
            chart_.ChartResized();
            break;
        case 15:
            ManyKeptReferences(c);
            break;
        }
    }

    void Check()
    {
        ExpectFresh(chart_, model_, reordered_);
        reordered_ = false;
    }

private:
    Integer Pick(Integer k) { return Integer(rng_() % std::uint32_t(k)); }
    Double Value() { return Double(Pick(101)); }

    void Delete(cCurve& c, Integer i)
    {
        c.DeleteNode(i);
        if (i >= 1 && i <= Integer(model_.size())) model_.erase(model_.begin() + (i - 1));
    }

    void Sort(cCurve& c)
    {
        c.Sort();
        reordered_ = true;
        // A nil point stops the sort before anything moves.
        if (!HasNil(model_))
            std::stable_sort(model_.begin(), model_.end(), [](const ModelPoint& a, const ModelPoint& b) {
                return a->first < b->first;
            });
    }

    void Swap(cCurve& c, Integer a, Integer b)
    {
        c.Swap(a, b);
        reordered_ = true;
        std::swap(model_[std::size_t(a - 1)], model_[std::size_t(b - 1)]);
    }

    // Writes X or Y of the point the reference holds (the model's point i).
    void WriteValue(Ref<cNode>& r, Integer i)
    {
        ModelPoint& p = model_[std::size_t(i - 1)];
        const Double v = Value();
        if (Pick(2)) {
            r->XValue = v;
            p->first = v;
        } else {
            r->YValue = v;
            p->second = v;
        }
    }

    // Stores another point, or nil (now and then), in the slot of point i.
    void Assign(cCurve& c, Ref<cNode>& r, Integer i)
    {
        if (i < 1) return;
        ModelPoint& p = model_[std::size_t(i - 1)];
        if (Pick(5) == 0) {
            r = nullptr;
            p.reset();
            return;
        }
        const Double x = Value(), y = Value();
        r = PointLike(c, x, y);
        p = std::pair(x, y);
    }

    // A reference to point i kept across an operation that keeps it valid,
    // then written through (a value, or the element itself); the point it
    // then refers to is the contract's.
    void KeptReference(cCurve& c)
    {
        const Integer n = Integer(model_.size());
        if (n < 1) return;
        Integer i = 1 + Pick(n);
        Ref<cNode>& r = c.Node(i);
        if (Pick(3) == 0 && r) WriteValue(r, i);  // written before as well
        switch (Pick(7)) {
        case 0:
            // The first point goes; the others keep their slots.
            if (i < 2) return;
            Delete(c, 1);
            --i;
            break;
        case 1: chart_.ChartResized(); break;
        case 2: c.CalculateAllStats(); break;
        case 3: c.SumsCached = false; break;
        case 4: Swap(c, 1 + Pick(n), 1 + Pick(n)); break;
        case 5: Sort(c); break;
        case 6: (void)c.Node(1 + Pick(n)); break;
        }
        if (Pick(2) && r && model_[std::size_t(i - 1)])
            WriteValue(r, i);
        else
            Assign(c, r, i);
    }

    // More references than the curve watches, kept across a layout or a
    // computation of the statistics (or not), then written through (a value, another point, nil), and now and
    // then an append before the curve next works anything out.
    void ManyKeptReferences(cCurve& c)
    {
        const Integer n = Integer(model_.size());
        if (n < 1) return;
        std::vector<std::pair<Ref<cNode>*, Integer>> refs;
        for (int k = 0, count = 9 + Pick(4); k < count; ++k) {
            const Integer i = 1 + Pick(n);
            refs.emplace_back(&c.Node(i), i);
        }
        switch (Pick(3)) {
        case 0: chart_.ChartResized(); break;
        case 1: c.CalculateAllStats(); break;
        }
        // Points put into elements only (a value written anywhere makes the
        // curve work everything out anew), values written only, or both.
        const Integer mode = Pick(3);
        for (const auto& [r, i] : refs) {
            if (mode != 0 && (mode == 1 || Pick(2)) && *r && model_[std::size_t(i - 1)])
                WriteValue(*r, i);
            else if (mode != 1)
                Assign(c, *r, i);
        }
        if (Pick(2)) {
            const Double x = Value(), y = Value();
            switch (Pick(3)) {
            case 0: c.AddNode(PointLike(c, x, y)); break;
            case 1: chart_.AddNode(kName, x, y); break;
            case 2: c.AddCopyOfLast(x, y, n + 1); break;
            }
            model_.push_back(std::pair(x, y));
        }
    }

    std::mt19937 rng_;
    cOrvex chart_;
    Model model_;
    // The points changed order since the last check.
    bool reordered_ = false;
};

// The seeds run here; a longer local run takes more (the fault this guards
// against showed once in some 45,000 comparisons): ORVEX_DIFFERENTIAL_SEEDS
// sets their number.
constexpr unsigned kSeeds = 6;
constexpr int kSteps = 40;

unsigned Seeds()
{
    const QByteArray wanted = qgetenv("ORVEX_DIFFERENTIAL_SEEDS");
    bool ok = false;
    const unsigned n = wanted.toUInt(&ok);
    return ok && n > 0 ? n : kSeeds;
}

TEST(CurveDifferential, EveryStepGivesWhatAFreshChartOfTheSamePointsGives)
{
    const unsigned seeds = Seeds();
    for (unsigned seed = 1; seed <= seeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        RandomRun run(seed);
        for (int k = 0; k < 25; ++k) run.Step();
        for (int step = 0; step < kSteps; ++step) {
            SCOPED_TRACE("step " + std::to_string(step));
            run.Step();
            run.Check();
            if (::testing::Test::HasFailure()) return;
        }
    }
}

// Cases that hosts met, each against a fresh chart.
struct Row {
    const char* name;
    // Does to a chart of the points (1, 1) … (20, 20) what the row did, and
    // to the model what it should have done.
    std::function<void(cOrvex&, cCurve&, Model&)> apply;
};

void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

class CurveDifferentialRows : public ::testing::TestWithParam<Row> {};

TEST_P(CurveDifferentialRows, GiveWhatAFreshChartGives)
{
    cOrvex chart;
    OpenChart(chart);
    Model model;
    for (Integer i = 1; i <= 20; ++i) {
        chart.AddNode(kName, Double(i), Double(i));
        model.push_back(std::pair(Double(i), Double(i)));
    }
    cCurve& c = *chart.GetCurve(kName);
    chart.ChartResized();
    c.CalculateAllStats();
    GetParam().apply(chart, c, model);
    ExpectFresh(chart, model);
}

INSTANTIATE_TEST_SUITE_P(
    HostRows, CurveDifferentialRows,
    ::testing::Values(
        Row{"replaced_then_sums_asked_anew",
            [](cOrvex&, cCurve& c, Model& m) {
                c.Node(5) = PointLike(c, 100.0, 1000.0);
                c.SumsCached = false;
                c.CalculateAllStats();
                EXPECT_EQ(Double(c.SumX), 305.0);
                m[4] = std::pair(100.0, 1000.0);
            }},
        Row{"replaced_through_a_reference_kept_across_DeleteNode_1",
            [](cOrvex&, cCurve& c, Model& m) {
                Ref<cNode>& r = c.Node(5);
                c.DeleteNode(1);
                r = PointLike(c, 100.0, 1000.0);
                c.CalculateAllStats();
                EXPECT_EQ(Double(c.MaxXValue), 100.0);
                m.erase(m.begin());
                m[3] = std::pair(100.0, 1000.0);
                // And after the next removal.
                c.DeleteNode(1);
                m.erase(m.begin());
            }},
        Row{"replaced_through_a_reference_kept_across_a_layout",
            [](cOrvex& chart, cCurve& c, Model& m) {
                Ref<cNode>& r = c.Node(5);
                chart.ChartResized();
                r = PointLike(c, 100.0, 1000.0);
                c.CalculateAllStats();
                EXPECT_EQ(Double(c.MaxXValue), 100.0);
                m[4] = std::pair(100.0, 1000.0);
            }},
        Row{"written_then_made_nil_through_a_kept_reference",
            [](cOrvex&, cCurve& c, Model& m) {
                Ref<cNode>& r = c.Node(5);
                r->YValue = 7.0;
                r = nullptr;
                c.CalculateAllStats();
                m[4].reset();
            }},
        Row{"made_nil_then_drawn_as_every_graph_type",
            [](cOrvex& chart, cCurve& c, Model& m) {
                c.Node(5) = nullptr;
                m[4].reset();
                for (const Integer type : {chart.k2DCartesian, chart.k2DPie, chart.k2DColumn, chart.k2DColumnHorizontal,
                                           chart.k2DPolar}) {
                    c.CurveType = type;
                    chart.ChartResized();
                }
                c.CurveType = chart.k2DCartesian;
            }},
        Row{"nine_kept_references_one_replaced_then_an_append",
            [](cOrvex& chart, cCurve& c, Model& m) {
                // One reference more than the curve watches.
                const std::vector<Ref<cNode>*> r = KeptReferences(c, 9);
                c.CalculateAllStats();
                *r[8] = PointLike(c, 9.0, 5000.0);
                chart.AddNode(kName, 21.0, 0.0);
                c.SumsCached = false;
                c.CalculateAllStats();
                EXPECT_EQ(Double(c.MaxYValue), 5000.0);
                EXPECT_EQ(Integer(c.MaxYNodePos), 9);
                EXPECT_EQ(Double(c.SumY), 5201.0);
                m[8] = std::pair(9.0, 5000.0);
                m.push_back(std::pair(21.0, 0.0));
            }},
        Row{"nine_kept_references_one_made_nil_then_an_append",
            [](cOrvex& chart, cCurve& c, Model& m) {
                const std::vector<Ref<cNode>*> r = KeptReferences(c, 9);
                c.CalculateAllStats();
                *r[8] = nullptr;
                chart.AddNode(kName, 21.0, 0.0);
                TestMessages().messages.clear();
                c.CalculateAllStats();
                EXPECT_FALSE(TestMessages().messages.isEmpty());
                m[8].reset();
                m.push_back(std::pair(21.0, 0.0));
            }},
        Row{"nine_kept_references_one_written_then_an_append",
            [](cOrvex&, cCurve& c, Model& m) {
                const std::vector<Ref<cNode>*> r = KeptReferences(c, 9);
                (*r[3])->YValue = -40.0;
                *r[6] = PointLike(c, 7.0, 300.0);
                c.AddNode(PointLike(c, 21.0, 21.0));
                m[3]->second = -40.0;
                m[6] = std::pair(7.0, 300.0);
                m.push_back(std::pair(21.0, 21.0));
            }},
        Row{"ten_kept_references_across_a_layout_all_replaced_then_a_point_appended",
            [](cOrvex& chart, cCurve& c, Model& m) {
                const std::vector<Ref<cNode>*> r = KeptReferences(c, 10);
                chart.ChartResized();
                for (Integer i = 1; i <= 10; ++i) {
                    *r[std::size_t(i - 1)] = PointLike(c, Double(i), 50.0 + Double(i));
                    m[std::size_t(i - 1)] = std::pair(Double(i), 50.0 + Double(i));
                }
                c.AddNode(PointLike(c, 21.0, 21.0));
                m.push_back(std::pair(21.0, 21.0));
            }},
        Row{"replaced_then_one_CalculateAllStats",
            [](cOrvex&, cCurve& c, Model& m) {
                c.Node(4) = PointLike(c, 1004.0, 4.0);
                c.CalculateAllStats();
                EXPECT_EQ(Double(c.MaxXValue), 1004.0);
                EXPECT_EQ(Double(c.SumX), 1210.0);
                EXPECT_EQ(Double(c.MeanX), 60.5);
                m[3] = std::pair(1004.0, 4.0);
            }},
        Row{"replaced_marks_the_sums_stale_at_once",
            [](cOrvex&, cCurve& c, Model& m) {
                ASSERT_TRUE(c.SumsCached);
                c.Node(4) = PointLike(c, 1004.0, 4.0);
                EXPECT_FALSE(c.SumsCached);
                m[3] = std::pair(1004.0, 4.0);
            }},
        Row{"read_as_a_vector_while_an_element_is_watched_and_results_are_owed",
            [](cOrvex&, cCurve& c, Model& m) {
                (void)c.Node(15);
                c.DeleteNode(1);
                c.DeleteNode(1);
                m.erase(m.begin(), m.begin() + 2);
                // The elements move to the vector's start.
                EXPECT_EQ(std::as_const(c.Node).Vector().size(), m.size() + 1);
                (void)Double(c.SumX);
            }},
        Row{"room_reserved_while_an_element_is_watched_and_results_are_owed",
            [](cOrvex&, cCurve& c, Model& m) {
                (void)c.Node(15);
                c.DeleteNode(1);
                m.erase(m.begin());
                c.Node.Reserve(4096);
                (void)Double(c.SumX);
            }},
        Row{"made_nil_after_a_removal_left_the_results_owed",
            [](cOrvex&, cCurve& c, Model& m) {
                c.DeleteNode(1);
                m.erase(m.begin());
                Ref<cNode>& r = c.Node(10);
                r = nullptr;
                m[9].reset();
                c.DeleteNode(1);
                m.erase(m.begin());
            }}),
    [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

}  // namespace
