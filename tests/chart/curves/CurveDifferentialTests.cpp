// A curve changed every way a host can change its points, against a plain
// model (a vector of points, some nil, each with the place it stands at while
// the model knows it): after each step each point's place, the picture drawn
// without a new layout and the pointer's nearest point at each place must be
// those of a fresh chart of the same points standing at the same places; then,
// after the curve's sums, statistics and extremes are asked for and the chart
// is laid out, those results, the places, the pointer's answers and the
// picture must be what a fresh chart holding the same points gives. The points change through the curve's own
// operations, the chart's appends by value (also through the curve's rolling
// window, lowered and raised between them), writes of values through
// Node(i), elements replaced (or made nil) through Node(i), references to
// elements kept across another operation and written afterwards, as the
// contract beside cCurve::Node allows (points exchanged through them, the
// same points held twice; a point deleted and another made at its very
// address), the collection's vector kept across appends and written through,
// the collection changed directly, the settings of every point, a point held
// by another curve too and written through it, and the curve moved to another
// chart and back (one made where a deleted chart lived, or its chart deleted
// while the host holds it); and read every way (a point's place, a drawing,
// the pointer's search, one statistic, the last point) at random moments.
//
// Points also leave the curve every way a host can take one out (DeleteNode,
// ClearAllNodes, the collection's Remove, Redim, Clear and refill, an
// assignment of another Array, the collection moved out and back, a replacement through a watched reference,
// through the ninth of nine kept references, a kept iterator or the kept
// vector, the kept vector's erase, pop_back, clear and swap with another
// vector), and the host keeps some of them for a while: it writes their
// values (while the curve owes results after a removal too) and their places,
// puts them into a second chart's curve (or back into this one), drops them.
// Each kept point must hold what the host wrote and stand where it stood
// when it left (or where the host put it), whatever the curve does since. The
// second chart is checked as the first, against a fresh chart of its points;
// points move between the two charts, are held by both for a while (until
// one lets go, its curve ends or its chart is deleted), and the second chart
// is deleted while points that left it live on in the first. Some points are
// drawn as filled rings, whose inside takes the plot colour of the chart that
// holds the point (the second chart's differs).
//
// The model knows the chart each point belongs to (the one whose curve added
// it last, or appended it by value, whenever its object is made; the one the
// host wrote; the one of the point it was copied from): after each step and
// after each deletion of a chart (the second chart while points it holds
// belong to the first; the chart that holds the curve, while some of its
// points belong to the second) every point reads that chart, or nil once it
// is gone. And every point reports its writes to exactly the curves whose
// elements hold it.
#include "CurveScene.h"
#include "SameResults.h"

#include "support/CurveIntoChart.h"
#include "support/RecordingSink.h"

#include "chart/curves/PixelMapping.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace curve_differential_tests {

namespace {

using namespace curvetest;

const String kName = QStringLiteral("Data");

// A point of the model: its values (X, Y), where it stands while the
// model knows it (`placed`): where the last layout put it, or where the point
// it was copied from stood then; whether it is drawn as a filled ring (else
// as the black circle every point starts as); and the chart it belongs to (a
// run's number of a chart, 0 for none): the chart whose curve added it last
// (or appended it by value), the one the host wrote, or the one of the point
// it was copied from.
struct ModelValues {
    ModelValues(std::pair<Double, Double> v) : first(v.first), second(v.second) {}
    Double first = 0.0, second = 0.0;
    bool placed = false;
    Integer left = 0, top = 0;
    bool ring = false;
    int chart = 0;
};
// A point of the model, or nil.
using ModelPoint = std::optional<ModelValues>;
using Model = std::vector<ModelPoint>;

// The chart's axes stand still (CurveScene.h).
void FixAxes(cOrvex& chart) { curvetest::FixAxes(chart, -10.0, 110.0); }

// A chart without curves, its axes standing still.
void OpenEmptyChart(cOrvex& chart)
{
    chart.SetSize(220, 160);
    static_cast<Canvas&>(chart).Open();
    FixAxes(chart);
}

// The same with the curve kName.
void OpenChart(cOrvex& chart)
{
    chart.SetSize(220, 160);
    static_cast<Canvas&>(chart).Open();
    chart.AddCurve(kName);
    FixAxes(chart);
    chart.GetCurve(kName)->MaxNodes = -1.0;
}

// The plot colour of the second chart of a random run (the others' is white).
const Color kOtherPlot = RGB(255, 255, 200);

// Moves the curve from one chart to another as a host does: out of the first
// chart's collections, into the other's.
void MoveCurve(const Ref<cCurve>& curve, cOrvex& from, cOrvex& to)
{
    from.Curve.Redim(0);
    from.CurveDrawOrder.Redim(0);
    PutCurveIn(curve, to);
}

// One place for a point, so that a point deleted there and another made
// after it are certain to stand at the same address. The point is a plain one
// that looks like the ones the chart appends by value (a black 5 × 5 circle).
class PointSlot {
public:
    bool Free() const { return !used_; }
    Ref<cNode> Make(cOrvex& chart, Double x, Double y)
    {
        if (used_) return nullptr;
        auto* node = new (storage_.data()) cNode(String(), x, y, 5, 5, QStringLiteral("circle"), Ref<goPolygon>(),
                                                 RGB(0, 0, 0), Ref<Picture>(), false);
        used_ = true;
        node->BaseOX = &chart;
        return Ref<cNode>(std::shared_ptr<cNode>(node, [this](cNode* gone) {
            gone->~cNode();
            used_ = false;
        }));
    }
    const void* Address() const { return storage_.data(); }

private:
    alignas(cNode) std::array<unsigned char, sizeof(cNode)> storage_{};
    bool used_ = false;
};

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

// A fresh chart of the size and plot colour of `like` holding the model's
// points: appended by value, the rings then made rings, the nil ones nil.
void Fresh(cOrvex& chart, const Model& model, const cOrvex& like)
{
    OpenChart(chart);
    chart.SetSize(like.Width(), like.Height());
    chart.GraphRegion->goForeColor = like.GraphRegion->goForeColor;
    for (const ModelPoint& p : model) chart.AddNode(kName, p ? p->first : 0.0, p ? p->second : 0.0);
    const Ref<cCurve> curve = chart.GetCurve(kName);
    for (std::size_t i = 0; i < model.size(); ++i)
        if (model[i] && model[i]->ring) std::as_const(curve->Node)(Integer(i) + 1)->Shape = QStringLiteral("ring");
    for (std::size_t i = 0; i < model.size(); ++i)
        if (!model[i]) curve->Node(Integer(i) + 1) = nullptr;
}

// The same value (a value that is not a number is the same as another).
bool SameValue(Double a, Double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

// Some point has a finite X, and some a finite Y (without, the extremes keep
// what the last computation left).
bool HasFiniteValues(const Model& model)
{
    const auto finite = [&](auto value) {
        return std::any_of(model.begin(), model.end(),
                           [&](const ModelPoint& p) { return p && std::isfinite(value(*p)); });
    };
    return finite([](const ModelValues& v) { return v.first; }) &&
           finite([](const ModelValues& v) { return v.second; });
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
        ASSERT_PRED2(SameValue, Double(node->XValue), model[i]->first) << "point " << i + 1;
        ASSERT_PRED2(SameValue, Double(node->YValue), model[i]->second) << "point " << i + 1;
    }
}

// Where a layout of the chart puts a point of these values (its axes stand
// still, the scales are the layout's).
std::pair<Integer, Integer> PlaceOf(cOrvex& chart, Double x, Double y)
{
    const cGraphObject& region = *chart.GraphRegion;
    const cAxis& h = *chart.Xaxis;
    const cAxis& v = *chart.Yaxis;
    return {PixelAt(region.Left, ScaledDifference(x, h.MinValue, h.PixelsPerUnit)),
            PixelAt(region.Top, ScaledDifference(v.MaxValue, y, v.PixelsPerUnit))};
}

// The model after a layout of the chart: every point where its values put
// it. (A layout meets a nil point and stops there: the model knows no place
// then.)
void LaidOut(Model& model, cOrvex& chart)
{
    const bool nil = HasNil(model);
    for (ModelPoint& p : model) {
        if (!p) continue;
        p->placed = !nil;
        std::tie(p->left, p->top) = PlaceOf(chart, p->first, p->second);
    }
}

// The point the pointer finds at (x, y), as the chart's tip looks for it.
Integer Nearest(cCurve& c, Integer x, Integer y)
{
    return c.FirstNodeNear(x, y, [&](cNode& node) { return node.Visible && node.IsWithIn(x, y) && HasPlace(node); });
}

// Each point where the model says it stands and, when the model knows every
// place, the picture drawn without a layout and the pointer's nearest point
// at each place, against a fresh chart of the same points at the same places.
void ExpectPlaces(cOrvex& chart, cCurve& curve, const Model& model)
{
    if (HasNil(model)) return;
    const Array<Ref<cNode>>& nodes = curve.Node;
    bool all = true;
    for (std::size_t i = 0; i < model.size(); ++i) {
        if (!model[i]->placed) {
            all = false;
            continue;
        }
        const cNode& node = *nodes(Integer(i) + 1);
        EXPECT_EQ(Integer(node.Left), model[i]->left) << "point " << i + 1;
        EXPECT_EQ(Integer(node.Top), model[i]->top) << "point " << i + 1;
    }
    if (!all) return;
    cOrvex fresh;
    Fresh(fresh, model, chart);
    fresh.ChartResized();
    const Ref<cCurve> other = fresh.GetCurve(kName);
    const Array<Ref<cNode>>& theirs = other->Node;
    for (std::size_t i = 0; i < model.size(); ++i) {
        theirs(Integer(i) + 1)->Left = model[i]->left;
        theirs(Integer(i) + 1)->Top = model[i]->top;
    }
    chart.DrawGraph();
    fresh.DrawGraph();
    const Difference d = FirstDifference(chart.CachePicture, fresh.CachePicture);
    EXPECT_FALSE(d.Found()) << "picture: first difference at " << d.x << "," << d.y;
    for (std::size_t i = 0; i < model.size(); ++i) {
        const Integer x = model[i]->left, y = model[i]->top;
        EXPECT_EQ(Nearest(curve, x, y), Nearest(*other, x, y)) << "the pointer at point " << i + 1 << "'s place";
    }
    TestMessages().messages.clear();
}

// The chart after its results are asked for (CalculateAllStats) and a
// layout, against a fresh chart of the model's points; before them, the
// places and what reads them (ExpectPlaces), and again after the layout. Every change of the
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

void ExpectFresh(cOrvex& chart, Model& model, bool reordered = false)
{
    const Ref<cCurve> curve = chart.GetCurve(kName);
    ExpectPoints(*curve, model);
    {
        SCOPED_TRACE("before a layout");
        ExpectPlaces(chart, *curve, model);
    }
    ExpectEachTextOnce([&] {
        if (reordered) curve->SumsCached = false;
        curve->CalculateAllStats();
    });
    ExpectEachTextOnce([&] { chart.ChartResized(); });
    LaidOut(model, chart);
    cOrvex fresh;
    Fresh(fresh, model, chart);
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
    ExpectSameResults(*curve, *other, !nil && !model.empty() && HasFiniteValues(model));
    // With a nil point the points after it keep the places they had.
    if (nil) return;
    const Difference d = FirstDifference(chart.CachePicture, fresh.CachePicture);
    EXPECT_FALSE(d.Found()) << "first difference at " << d.x << "," << d.y;
    SCOPED_TRACE("after the layout");
    ExpectPlaces(chart, *curve, model);
}

// A point that left a curve, kept by the host: what it holds and where it
// stands (the model's), and whether it was closed (ClearAllNodes: its marker
// is gone, so it is never put into a chart again).
struct LeftPoint {
    Ref<cNode> point;
    ModelValues v;
    bool closed = false;
};

// One random run: a curve and its model, `steps` random operations.
class RandomRun {
public:
    explicit RandomRun(unsigned seed) : rng_(seed)
    {
        OpenChart(chart_);
        curve_ = chart_.GetCurve(kName);
    }

    void Step()
    {
        cCurve& c = *curve_;
        const Integer n = Integer(model_.size());
        switch (Pick(44)) {
        case 0: {  // a point object appended
            const ModelValues v = Added(Value(), Value());
            c.AddNode(PointLike(c, v.first, v.second));
            model_.push_back(v);
            break;
        }
        case 1:
        case 2: {  // appended by value through the chart
            const ModelValues v = Added(Value(), Value());
            Home().AddNode(kName, v.first, v.second);
            model_.push_back(v);
            break;
        }
        case 3: {  // appended by value through the curve
            const ModelValues v = Added(Value(), Value());
            c.AddCopyOfLast(v.first, v.second, n + 1);
            model_.push_back(v);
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
            LayOut();
            break;
        case 15:
            ManyKeptReferences(c);
            break;
        case 16:
            ExchangeThroughKeptReferences(c);
            break;
        case 17:
            PointAtAFreedPointsAddress(c);
            break;
        case 18:
        case 19:
            ThroughTheKeptVector(c);
            break;
        case 20:
            DirectChange(c);
            break;
        case 21:
            EveryPointsSetting(c);
            break;
        case 22:
        case 23:
            MoveToTheOtherChart();
            break;
        case 24:
            SharedWithAnotherCurve(c);
            break;
        case 25:
        case 26:
            Read(c);
            break;
        case 27:
            Resize();
            break;
        case 28:
            ThroughLooseReferencesAfterALayout(c);
            break;
        case 29:
        case 30:
            TakeOut(c);
            break;
        case 31:
        case 32:
            WithALeftPoint(c);
            break;
        case 33:
            MoveBetweenCharts(c);
            break;
        case 34:
            SharedAcrossCharts(c);
            break;
        case 35:
            DeleteTheOtherChart();
            break;
        case 36:
        case 37:  // a run of points appended by value (points leave in runs too)
            for (Integer k = 0, count = 2 + Pick(7); k < count; ++k) {
                const ModelValues v = Added(Value(), Value());
                Home().AddNode(kName, v.first, v.second);
                model_.push_back(v);
            }
            break;
        case 38:
        case 39:
            HeldTwiceAcrossChannels(c);
            break;
        case 40:
        case 41:
            AppendsEachWayIn(c);
            break;
        case 42:
        case 43:
            ThroughTheRollingWindow(c);
            break;
        }
    }

    void Check()
    {
        ExpectFresh(Home(), model_, reordered_);
        reordered_ = false;
        ExpectOtherCurveFresh();
        ExpectLeftPoints();
        if (yard_ && yardChanged_) {
            SCOPED_TRACE("the second chart");
            ExpectFresh(*yard_, yardModel_);
            yardChanged_ = false;
        }
        ExpectLinks();
        ExpectCharts();
    }

private:
    // The chart laid out, and the model with it.
    void LayOut()
    {
        Home().ChartResized();
        LaidOut(model_, Home());
    }

    // The values of a point copied from the curve's last one (as PointLike
    // and the appends by value copy it): where that point stands.
    // (A ring's copy is a ring; the copy of a nil point, or of none, is a
    // new circle.)
    ModelValues Like(Double x, Double y) const
    {
        ModelValues v(std::pair(x, y));
        if (!model_.empty() && model_.back()) v.ring = model_.back()->ring;
        if (!model_.empty() && model_.back()) v.chart = model_.back()->chart;
        if (!model_.empty() && model_.back() && model_.back()->placed) {
            v.placed = true;
            v.left = model_.back()->left;
            v.top = model_.back()->top;
        }
        return v;
    }
    // The same, appended by the curve: of the chart that holds it.
    ModelValues Added(Double x, Double y) const
    {
        ModelValues v = Like(x, y);
        v.chart = HomeNumber();
        return v;
    }
    Integer Pick(Integer k) { return Integer(rng_() % std::uint32_t(k)); }
    Double Value()
    {
        switch (Pick(60)) {
        case 0: return std::numeric_limits<Double>::quiet_NaN();
        case 1: return std::numeric_limits<Double>::infinity();
        case 2: return -std::numeric_limits<Double>::infinity();
        default: return Double(Pick(101));
        }
    }

    void Delete(cCurve& c, Integer i)
    {
        c.DeleteNode(i);
        if (i >= 1 && i <= Integer(model_.size())) model_.erase(model_.begin() + (i - 1));
    }

    void Sort(cCurve& c)
    {
        // (Values that are not numbers have no order: such a curve is not
        // sorted here.)
        if (std::any_of(model_.begin(), model_.end(), [](const ModelPoint& p) { return p && std::isnan(p->first); }))
            return;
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
        const ModelValues v = Like(Value(), Value());
        r = PointLike(c, v.first, v.second);
        p = v;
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
            // The first point goes; the others keep their slots (but once the
            // collection's vector is out, where element i stays at index i:
            // then the removal invalidates the reference).
            if (i < 2 || vector_) return;
            Delete(c, 1);
            --i;
            break;
        case 1: LayOut(); break;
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
        case 0: LayOut(); break;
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
            const ModelValues v = Added(Value(), Value());
            switch (Pick(3)) {
            case 0: c.AddNode(PointLike(c, v.first, v.second)); break;
            case 1: Home().AddNode(kName, v.first, v.second); break;
            case 2: c.AddCopyOfLast(v.first, v.second, n + 1); break;
            }
            model_.push_back(v);
        }
    }

    // The chart that holds the curve now, and its number.
    cOrvex& Home() { return inSpare_ ? *spare_ : chart_; }
    int HomeNumber() const { return inSpare_ ? spareNumber_ : 1; }

    // ≥ 9 references (past the watched ones) to random elements, besides the
    // ones asked for.
    std::vector<Ref<cNode>*> LooseReferences(cCurve& c, std::initializer_list<Integer> wanted)
    {
        std::vector<Ref<cNode>*> r;
        for (const Integer i : wanted) r.push_back(&c.Node(i));
        const Integer n = Integer(model_.size());
        while (r.size() < 9 + wanted.size()) r.push_back(&c.Node(1 + Pick(n)));
        return r;
    }

    // The curve sees the points as they are: a command (or two).
    void Command(cCurve& c)
    {
        if (Pick(2))
            LayOut();
        else
            c.CalculateAllStats();
    }

    // Two pairs of points, the same two points held twice (P, Q at a, b and
    // Q, P at d, e), seen by the curve, then each pair exchanged through kept
    // references (or the kept vector): the same handles, in places whose sums
    // over the collection do not change. Checked at once; then the second
    // copies are made points of their own again, so that no point is held
    // twice between steps.
    void ExchangeThroughKeptReferences(cCurve& c)
    {
        const Integer n = Integer(model_.size());
        if (n < 4) return;
        std::vector<Integer> at{1 + Pick(n)};
        while (at.size() < 4) {
            const Integer i = 1 + Pick(n);
            if (std::find(at.begin(), at.end(), i) == at.end()) at.push_back(i);
        }
        const ModelValues pv = Like(Value(), Value()), qv = Like(Value(), Value());
        const Ref<cNode> p = PointLike(c, pv.first, pv.second), q = PointLike(c, qv.first, qv.second);
        const std::vector<Ref<cNode>*> r = LooseReferences(c, {at[0], at[1], at[2], at[3]});
        *r[0] = p;
        *r[1] = q;
        *r[2] = q;
        *r[3] = p;
        model_[std::size_t(at[0] - 1)] = pv;
        model_[std::size_t(at[1] - 1)] = qv;
        model_[std::size_t(at[2] - 1)] = qv;
        model_[std::size_t(at[3] - 1)] = pv;
        Command(c);
        if (vector_ && Pick(2)) {
            std::swap((*vector_)[std::size_t(at[0])], (*vector_)[std::size_t(at[1])]);
            std::swap((*vector_)[std::size_t(at[2])], (*vector_)[std::size_t(at[3])]);
        } else {
            std::swap(*r[0], *r[1]);
            std::swap(*r[2], *r[3]);
        }
        std::swap(model_[std::size_t(at[0] - 1)], model_[std::size_t(at[1] - 1)]);
        std::swap(model_[std::size_t(at[2] - 1)], model_[std::size_t(at[3] - 1)]);
        {
            SCOPED_TRACE("the same points exchanged");
            ExpectFresh(Home(), model_);
        }
        for (const std::size_t k : {2u, 3u}) {
            ModelPoint& m = model_[std::size_t(at[k] - 1)];
            const ModelValues v = Like(m->first, m->second);
            *r[k] = PointLike(c, v.first, v.second);
            m = v;
        }
    }

    // A point of the curve put into a second element through one channel
    // (the curve's AddNode, the collection's Append or Insert, a watched
    // reference, a kept iterator, the kept vector's element or push_back),
    // the curve looking or not, then one of the two elements taken out
    // through another (the curve's removal, the collection's Remove or an
    // assignment, a watched reference, a kept iterator, the kept vector's
    // erase), then the point written: it reports to the curve while an
    // element holds it, and only then (checked at once). Each element still
    // holding it a second time then takes a point of its own, so that no
    // point is held twice between steps.
    void HeldTwiceAcrossChannels(cCurve& c)
    {
        const Integer n = Integer(model_.size());
        if (n < 2) return;
        const Integer i = 1 + Pick(n);
        if (!model_[std::size_t(i - 1)]) return;
        const Ref<cNode> p = std::as_const(c.Node)(i);
        ModelPoint pm = model_[std::size_t(i - 1)];
        const Integer j = 1 + Pick(n);
        switch (Pick(vector_ ? 8 : 6)) {
        case 0:
            c.AddNode(p);
            // (It belongs to the chart of the curve that added it.)
            pm->chart = HomeNumber();
            model_[std::size_t(i - 1)]->chart = HomeNumber();
            model_.push_back(pm);
            break;
        case 1:
            c.Node.Append(p);
            model_.push_back(pm);
            break;
        case 2:
            c.Node.Insert(j, p);
            model_.insert(model_.begin() + (j - 1), pm);
            break;
        // (The model's point as a layout between left it.)
        case 3: {
            Ref<cNode>& r = c.Node(j);
            if (Pick(2)) Command(c);
            r = p;
            model_[std::size_t(j - 1)] = model_[std::size_t(i - 1)];
            break;
        }
        case 4:
        case 5: {
            const auto it = c.Node.begin();
            if (Pick(2)) Command(c);
            it[j] = p;
            model_[std::size_t(j - 1)] = model_[std::size_t(i - 1)];
            break;
        }
        case 6:
            (*vector_)[std::size_t(j)] = p;
            model_[std::size_t(j - 1)] = pm;
            break;
        case 7:
            vector_->push_back(p);
            model_.push_back(pm);
            break;
        }
        if (Pick(2)) Command(c);
        // One of the elements that hold the point taken out.
        std::vector<Integer> at = ElementsHolding(c, p);
        if (at.empty()) return;
        const Integer k = at[std::size_t(Pick(Integer(at.size())))];
        // (Like the last point as it stands when Q is made.)
        const Double qx = Value(), qy = Value();
        switch (Pick(vector_ ? 7 : 6)) {
        case 0:
            c.DeleteNode(k);
            model_.erase(model_.begin() + (k - 1));
            break;
        case 1:
            c.Node.Remove(k);
            model_.erase(model_.begin() + (k - 1));
            break;
        case 2: {
            Array<Ref<cNode>> copy = std::as_const(c.Node);
            model_[std::size_t(k - 1)] = Like(qx, qy);
            copy(k) = PointLike(c, qx, qy);
            c.Node = copy;
            break;
        }
        case 3: {
            Ref<cNode>& r = c.Node(k);
            if (Pick(2)) Command(c);
            const ModelValues q = Like(qx, qy);
            r = PointLike(c, qx, qy);
            model_[std::size_t(k - 1)] = q;
            break;
        }
        case 4:
        case 5: {
            const auto it = c.Node.begin();
            if (Pick(2)) Command(c);
            const ModelValues q = Like(qx, qy);
            it[k] = PointLike(c, qx, qy);
            model_[std::size_t(k - 1)] = q;
            break;
        }
        case 6:
            vector_->erase(vector_->begin() + k);
            model_.erase(model_.begin() + (k - 1));
            break;
        }
        if (Pick(2)) Command(c);
        // The point written: every element that holds it holds the value.
        const Double y = Value();
        p->YValue = y;
        at = ElementsHolding(c, p);
        for (const Integer e : at) model_[std::size_t(e - 1)]->second = y;
        {
            SCOPED_TRACE("a point held twice, one element taken out");
            ExpectFresh(Home(), model_);
            ExpectLinks();
        }
        for (std::size_t e = 1; e < at.size(); ++e) {
            ModelPoint& m = model_[std::size_t(at[e] - 1)];
            const ModelValues v = Like(m->first, m->second);
            c.Node(at[e]) = PointLike(c, v.first, v.second);
            m = v;
        }
    }

    // The elements (1 …) of the curve that hold the point.
    static std::vector<Integer> ElementsHolding(cCurve& c, const Ref<cNode>& p)
    {
        std::vector<Integer> at;
        const Array<Ref<cNode>>& nodes = c.Node;
        for (Integer e = 1; e <= c.NodeCount(); ++e)
            if (nodes(e) == p) at.push_back(e);
        return at;
    }

    // A point made in the slot put into an element through a kept reference
    // and seen by the curve; then dropped (deleted: nothing else holds it)
    // and another point made at its very address put into the same element.
    void PointAtAFreedPointsAddress(cCurve& c)
    {
        const Integer n = Integer(model_.size());
        if (n < 1 || !slot_.Free()) return;
        const Integer i = 1 + Pick(n);
        const std::vector<Ref<cNode>*> r = LooseReferences(c, {i});
        Ref<cNode>& element = *r.front();
        const Double x = Value(), y = Value();
        element = slot_.Make(Home(), x, y);
        model_[std::size_t(i - 1)] = MadeHere(x, y, *element);
        model_[std::size_t(i - 1)]->chart = HomeNumber();
        Command(c);
        // The elements handed out as a whole: the curve lets go of the few it
        // watched, so nothing but its look (which holds no point alive) knows
        // the point in the slot.
        (void)c.Node.begin();
        const void* address = element.Raw();
        ASSERT_EQ(address, slot_.Address());
        element = nullptr;
        ASSERT_TRUE(slot_.Free()) << "the point was not deleted";
        const Double x2 = Value(), y2 = Value() + 200.0;
        element = slot_.Make(Home(), x2, y2);
        ASSERT_EQ(element.Raw(), address) << "the new point is not at the old one's address";
        model_[std::size_t(i - 1)] = MadeHere(x2, y2, *element);
        model_[std::size_t(i - 1)]->chart = HomeNumber();
    }

    // The collection's vector, taken for writing once and kept from then on
    // (across appends, removals, everything): an element replaced, made nil,
    // two exchanged, a point appended through it.
    void ThroughTheKeptVector(cCurve& c)
    {
        if (!vector_) {
            if (Pick(3) != 0) return;
            vector_ = &c.Node.Vector();
        }
        std::vector<Ref<cNode>>& v = *vector_;
        const Integer n = Integer(model_.size());
        ASSERT_EQ(Integer(v.size()), n + 1) << "element i stays at index i";
        switch (Pick(4)) {
        case 0:
            if (n >= 1) {
                const Integer i = 1 + Pick(n);
                if (Pick(5) == 0) {
                    v[std::size_t(i)] = nullptr;
                    model_[std::size_t(i - 1)].reset();
                } else {
                    const ModelValues m = Like(Value(), Value());
                    v[std::size_t(i)] = PointLike(c, m.first, m.second);
                    model_[std::size_t(i - 1)] = m;
                }
            }
            break;
        case 1:
            if (n >= 2) {
                const Integer a = 1 + Pick(n), b = 1 + Pick(n);
                std::swap(v[std::size_t(a)], v[std::size_t(b)]);
                std::swap(model_[std::size_t(a - 1)], model_[std::size_t(b - 1)]);
            }
            break;
        case 2: {
            const ModelValues m = Like(Value(), Value());
            v.push_back(PointLike(c, m.first, m.second));
            model_.push_back(m);
            break;
        }
        case 3:
            // A value written through the vector's element.
            if (n >= 1) {
                const Integer i = 1 + Pick(n);
                if (v[std::size_t(i)] && model_[std::size_t(i - 1)]) WriteValue(v[std::size_t(i)], i);
            }
            break;
        }
    }

    // The collection changed through its own calls: a point appended, one
    // inserted, one removed, the size changed.
    void DirectChange(cCurve& c)
    {
        const Integer n = Integer(model_.size());
        switch (Pick(4)) {
        case 0: {
            const ModelValues m = Like(Value(), Value());
            c.Node.Append(PointLike(c, m.first, m.second));
            model_.push_back(m);
            break;
        }
        case 1: {
            const Integer i = 1 + Pick(n + 1);
            const ModelValues m = Like(Value(), Value());
            c.Node.Insert(i, PointLike(c, m.first, m.second));
            model_.insert(model_.begin() + (i - 1), m);
            break;
        }
        case 2:
            if (n >= 1) {
                const Integer i = 1 + Pick(n);
                c.Node.Remove(i);
                model_.erase(model_.begin() + (i - 1));
            }
            break;
        case 3:
            if (n >= 1) {
                c.Node.Redim(n - 1);
                model_.pop_back();
            }
            break;
        }
    }

    // A setting given to every point by the chart, to the value the points
    // hold (the picture stays that of a fresh chart): the points are written,
    // none is taken for writing.
    void EveryPointsSetting(cCurve& c)
    {
        cOrvex& chart = Home();
        const Integer index = chart.GetCurveIndexFromCurveName(kName);
        // (Three of them lay the chart out after.)
        switch (Pick(6)) {
        case 0: chart.CurveChangeColourAllNodes(kName, RGB(0, 0, 0)); break;
        case 1: chart.CurveShowErrorBars(index, false); break;
        case 2: chart.CurveChangeAllNodePenSize(index, 1); LaidOut(model_, chart); break;
        case 3: chart.CurveChangeHasShadowAllNodes(index, false); LaidOut(model_, chart); break;
        case 4: chart.CurveChangeAllNodeSize(index, 5, 5); LaidOut(model_, chart); break;
        case 5: c.ClearHighLight(); break;
        }
    }

    // The chart at another size, laid out there.
    void Resize()
    {
        Home().SetSize(Pick(2) ? 220 : 300, Pick(2) ? 160 : 210);
        LayOut();
    }

    // References past the watched ones (nine Node(i), an iterator, or the
    // kept vector when it is out) kept across a layout at another size (or
    // two), then two elements exchanged through them, or one replaced by a
    // point the host placed itself; read first (places, picture, pointer)
    // by the check that follows.
    void ThroughLooseReferencesAfterALayout(cCurve& c)
    {
        const Integer n = Integer(model_.size());
        if (n < 2) return;
        const Integer a = 1 + Pick(n), b = 1 + Pick(n);
        std::function<Ref<cNode>&(Integer)> element;
        std::vector<Ref<cNode>*> refs;
        switch (vector_ ? 2 : Pick(2)) {
        case 0:
            refs = LooseReferences(c, {a, b});
            element = [&](Integer i) -> Ref<cNode>& { return *refs[i == a ? 0 : 1]; };
            break;
        case 1: {
            const auto it = c.Node.begin();
            element = [it](Integer i) -> Ref<cNode>& { return it[i]; };
            break;
        }
        case 2:
            element = [this](Integer i) -> Ref<cNode>& { return (*vector_)[std::size_t(i)]; };
            break;
        }
        for (int k = 0, layouts = 1 + Pick(2); k < layouts; ++k) Resize();
        if (Pick(2)) {
            std::swap(element(a), element(b));
            std::swap(model_[std::size_t(a - 1)], model_[std::size_t(b - 1)]);
            return;
        }
        ModelValues v = Like(Value(), Value());
        const Ref<cNode> point = PointLike(c, v.first, v.second);
        point->Left = v.left = 77;
        point->Top = v.top = 88;
        v.placed = true;
        element(a) = point;
        model_[std::size_t(a - 1)] = v;
    }

    // ---- Ways out, and the points that left ----------------------------------------

    // The host keeps a point that left (now and then; a few at most, the
    // oldest dropped): it holds the model's values and stands where the
    // model says it stood.
    void Keep(const Ref<cNode>& point, const ModelPoint& m, bool closed = false)
    {
        if (!point || !m || Pick(3) == 0) return;
        if (left_.size() >= 6) left_.erase(left_.begin());
        left_.push_back(LeftPoint{point, *m, closed});
    }

    // Another point (now and then nil) put into element i through a
    // reference of any kind: the point it held left, and the host may keep
    // it.
    void Replace(cCurve& c, Ref<cNode>& element, Integer i)
    {
        const Ref<cNode> old = element;
        ModelPoint& p = model_[std::size_t(i - 1)];
        const ModelPoint m = p;
        if (Pick(10) == 0) {
            element = nullptr;
            p.reset();
        } else {
            const ModelValues v = Like(Value(), Value());
            element = PointLike(c, v.first, v.second);
            p = v;
        }
        Keep(old, m);
    }

    // `count` distinct points of 1 … n (as many as there are), ascending.
    std::vector<Integer> SomeOf(Integer n, Integer count)
    {
        std::vector<Integer> r;
        while (Integer(r.size()) < std::min(count, n)) {
            const Integer i = 1 + Pick(n);
            if (std::find(r.begin(), r.end(), i) == r.end()) r.push_back(i);
        }
        std::sort(r.begin(), r.end());
        return r;
    }

    // The elements (0 … n) a refill puts back: all but the points `leaving`
    // (ascending), which leave (the host may keep them); the model without
    // them.
    std::vector<Ref<cNode>> Staying(cCurve& c, const std::vector<Integer>& leaving)
    {
        const Array<Ref<cNode>>& nodes = c.Node;
        std::vector<Ref<cNode>> stay{nodes(0)};
        for (Integer k = 1; k <= Integer(model_.size()); ++k) {
            if (std::find(leaving.begin(), leaving.end(), k) != leaving.end())
                Keep(nodes(k), model_[std::size_t(k - 1)]);
            else
                stay.push_back(nodes(k));
        }
        for (auto k = leaving.rbegin(); k != leaving.rend(); ++k) model_.erase(model_.begin() + (*k - 1));
        return stay;
    }

    // A point (or a few) taken out of the curve one of the ways a host takes
    // points out; the host may keep each point that leaves.
    void TakeOut(cCurve& c)
    {
        const Integer n = Integer(model_.size());
        if (n < 1) return;
        // Now and then a nil element (a layout stops at one: the chart is
        // compared whole again once none is left).
        Integer i = 1 + Pick(n);
        if (HasNil(model_) && Pick(2))
            i = 1 + Integer(std::find(model_.begin(), model_.end(), std::nullopt) - model_.begin());
        const Array<Ref<cNode>>& nodes = c.Node;
        // (ClearAllNodes, way 13, half as often as the others; the
        // collection moved out and back, way 14, half as often as another
        // Array assigned, way 4.)
        Integer way = Pick(27) / 2;
        if (way == 4 && Pick(2)) way = 14;
        // The kept vector's ways once it is out (taken now and then).
        if (way >= 8 && way <= 12 && !vector_) {
            if (Pick(3) == 0)
                vector_ = &c.Node.Vector();
            else
                way = 5;
        }
        // Nine references to distinct elements need nine points.
        if (way == 6 && n < 9) way = 7;
        switch (way) {
        case 0: {
            const Ref<cNode> p = nodes(i);
            const ModelPoint m = model_[std::size_t(i - 1)];
            Delete(c, i);
            Keep(p, m);
            break;
        }
        case 1: {  // the collection's Remove
            const Ref<cNode> p = nodes(i);
            const ModelPoint m = model_[std::size_t(i - 1)];
            c.Node.Remove(i);
            model_.erase(model_.begin() + (i - 1));
            Keep(p, m);
            break;
        }
        case 2: {  // the collection made smaller: the last few points go
            const Integer from = std::max<Integer>(i, n - 2);
            for (Integer k = from; k <= n; ++k) Keep(nodes(k), model_[std::size_t(k - 1)]);
            c.Node.Redim(from - 1);
            model_.erase(model_.begin() + (from - 1), model_.end());
            break;
        }
        case 3: {  // the collection cleared, then refilled but for a point or two
            const std::vector<Ref<cNode>> stay = Staying(c, SomeOf(n, 1 + Pick(2)));
            c.Node.Clear();
            for (const Ref<cNode>& p : stay) c.Node.Append(p);
            break;
        }
        case 4: {  // another Array assigned: point i another, the last one gone
            Array<Ref<cNode>> other = Array<Ref<cNode>>::WithUBound(0);
            other(0) = nodes(0);
            for (Integer k = 1; k <= n; ++k) other.Append(nodes(k));
            Replace(c, other(i), i);
            if (i != n && Pick(2)) {
                Keep(other(n), model_.back());
                other.Redim(n - 1);
                model_.pop_back();
            }
            if (Pick(2))
                c.Node = other;
            else
                c.Node = std::move(other);
            break;
        }
        case 5:  // through a watched reference
            Replace(c, c.Node(i), i);
            break;
        case 6: {  // through the ninth of nine references kept across a command (or none)
            std::vector<Integer> others;
            while (others.size() < 8) {
                const Integer j = 1 + Pick(n);
                if (j != i && std::find(others.begin(), others.end(), j) == others.end()) others.push_back(j);
            }
            std::vector<Ref<cNode>*> r;
            for (const Integer j : others) r.push_back(&c.Node(j));
            r.push_back(&c.Node(i));
            if (Pick(2)) Command(c);
            Replace(c, *r.back(), i);
            break;
        }
        case 7: {  // through an iterator kept across a command (or none)
            const auto it = c.Node.begin();
            if (Pick(2)) Command(c);
            Replace(c, it[i], i);
            break;
        }
        case 8:  // through the kept vector's element
            Replace(c, (*vector_)[std::size_t(i)], i);
            break;
        case 9: {  // the kept vector's erase
            std::vector<Ref<cNode>>& v = *vector_;
            Keep(v[std::size_t(i)], model_[std::size_t(i - 1)]);
            v.erase(v.begin() + i);
            model_.erase(model_.begin() + (i - 1));
            break;
        }
        case 10: {  // the kept vector's pop_back, once or a few times
            std::vector<Ref<cNode>>& v = *vector_;
            for (Integer k = 0, count = 1 + Pick(std::min<Integer>(3, n)); k < count; ++k) {
                Keep(v.back(), model_.back());
                v.pop_back();
                model_.pop_back();
            }
            break;
        }
        case 11: {  // the kept vector cleared, then refilled but for a point or two
            const std::vector<Ref<cNode>> stay = Staying(c, SomeOf(n, 1 + Pick(2)));
            std::vector<Ref<cNode>>& v = *vector_;
            v.clear();
            for (const Ref<cNode>& p : stay) v.push_back(p);
            break;
        }
        case 12: {  // the kept vector swapped with another: point i another, the last one gone
            std::vector<Ref<cNode>>& v = *vector_;
            std::vector<Ref<cNode>> other(v.begin(), v.end());
            Replace(c, other[std::size_t(i)], i);
            if (i != n && Pick(2)) {
                Keep(other.back(), model_.back());
                other.pop_back();
                model_.pop_back();
            }
            v.swap(other);
            // (The points that left go with `other`, unless kept.)
            break;
        }
        case 14: {  // the collection moved into a new Array (every point leaves it), then moved back:
                    // point i another, the last one gone
            Array<Ref<cNode>> taken(std::move(c.Node));
            Replace(c, taken(i), i);
            if (i != n && Pick(2)) {
                Keep(taken(n), model_.back());
                taken.Redim(n - 1);
                model_.pop_back();
            }
            c.Node = std::move(taken);
            break;
        }
        case 13:  // ClearAllNodes: every point closed (its values 0) and gone
            for (Integer k = 1; k <= n; ++k) {
                ModelPoint m = model_[std::size_t(k - 1)];
                if (m) m->first = m->second = 0.0;
                Keep(nodes(k), m, true);
            }
            c.ClearAllNodes();
            model_.clear();
            break;
        }
    }

    // X or Y of a point that left, written by the host.
    void WriteLeft(LeftPoint& l)
    {
        const Double v = Value();
        if (Pick(2)) {
            l.point->XValue = v;
            l.v.first = v;
        } else {
            l.point->YValue = v;
            l.v.second = v;
        }
    }

    // A point that left, kept by the host: a value written (now and then
    // while the curve owes its results after a removal: the sum read at once
    // is that of the points the curve holds), its place written, the point
    // dropped, or put into a chart's curve.
    void WithALeftPoint(cCurve& c)
    {
        if (left_.empty()) return;
        const std::size_t k = std::size_t(Pick(Integer(left_.size())));
        LeftPoint& l = left_[k];
        switch (Pick(6)) {
        case 0:
            if (!HasNil(model_)) {
                c.CalculateAllStats();
                if (!model_.empty()) Delete(c, 1);
            }
            WriteLeft(l);
            if (!HasNil(model_)) {
                Double sum = 0.0;
                for (const ModelPoint& p : model_) sum += p->first;
                EXPECT_PRED2(SameValue, Double(c.SumX), sum)
                    << "the sum of X after a removal and a write to a point that left";
            }
            break;
        case 1:
            WriteLeft(l);
            break;
        case 2:
            l.point->Left = l.v.left = Pick(220);
            l.point->Top = l.v.top = Pick(160);
            l.v.placed = true;
            break;
        case 3:
            left_.erase(left_.begin() + std::ptrdiff_t(k));
            break;
        default:
            IntoACurve(k);
            break;
        }
    }

    // The point drawn as a filled ring from now on.
    static void MakeRing(const Ref<cNode>& p, ModelValues& v)
    {
        p->Shape = QStringLiteral("ring");
        v.ring = true;
    }

    // The point appended to the chart's curve, by the curve's AddNode or the
    // chart's: it belongs to that chart from then on.
    void AddTo(cOrvex& chart, const Ref<cNode>& p)
    {
        if (Pick(2))
            chart.GetCurve(kName)->AddNode(p);
        else
            chart.AddNode(chart.GetCurveIndexFromCurveName(kName), p);
    }

    // A kept point put into a chart's curve (the second chart's or this
    // one): it stands where it stood until that chart's next layout places
    // it; made a ring now and then (before or after). The host lets go of its
    // handle (a closed point is only dropped).
    void IntoACurve(std::size_t k)
    {
        LeftPoint l = std::move(left_[k]);
        left_.erase(left_.begin() + std::ptrdiff_t(k));
        if (l.closed) return;
        const bool ring = Pick(3) == 0, before = Pick(2);
        if (ring && before) MakeRing(l.point, l.v);
        const bool yard = Pick(2);
        AddTo(yard ? Yard() : Home(), l.point);
        l.v.chart = yard ? yardNumber_ : HomeNumber();
        if (ring && !before) MakeRing(l.point, l.v);
        (yard ? yardModel_ : model_).push_back(l.v);
    }

    // The second chart, made (where the last one deleted lived, if any) with
    // a few points of its own, laid out or not, when first wanted.
    cOrvex& Yard()
    {
        yardChanged_ = true;
        if (yard_) return *yard_;
        yard_.emplace();
        yardNumber_ = ++charts_;
        OpenChart(*yard_);
        yard_->GraphRegion->goForeColor = kOtherPlot;
        yardModel_.clear();
        for (Integer k = 0, count = Pick(4); k < count; ++k) {
            const Double x = Value(), y = Value();
            yard_->AddNode(kName, x, y);
            yardModel_.push_back(ModelValues(std::pair(x, y)));
            yardModel_.back()->chart = yardNumber_;
        }
        if (Pick(2)) {
            yard_->ChartResized();
            LaidOut(yardModel_, *yard_);
        }
        return *yard_;
    }

    // A point moved between the two charts as a host moves one: taken out of
    // one chart's curve (DeleteNode) and added to the other's, made a ring
    // now and then. After a move into this chart, the second chart is
    // deleted now and then while the point that left it lives on here.
    void MoveBetweenCharts(cCurve& c)
    {
        const bool ring = Pick(3) == 0;
        if (Pick(2)) {
            const Integer n = Integer(model_.size());
            if (n < 1) return;
            const Integer i = 1 + Pick(n);
            const Ref<cNode> p = std::as_const(c.Node)(i);
            if (!p) return;
            ModelValues v = *model_[std::size_t(i - 1)];
            Delete(c, i);
            if (ring) MakeRing(p, v);
            AddTo(Yard(), p);
            v.chart = yardNumber_;
            yardModel_.push_back(v);
            return;
        }
        if (!yard_ || yardModel_.empty()) return;
        cCurve& from = *yard_->GetCurve(kName);
        const Integer j = 1 + Pick(Integer(yardModel_.size()));
        const Ref<cNode> p = std::as_const(from.Node)(j);
        ModelValues v = *yardModel_[std::size_t(j - 1)];
        from.DeleteNode(j);
        yardModel_.erase(yardModel_.begin() + (j - 1));
        yardChanged_ = true;
        AddTo(Home(), p);
        if (ring) MakeRing(p, v);
        v.chart = HomeNumber();
        model_.push_back(v);
        if (Pick(3) == 0) DeleteTheOtherChart();
    }

    // The second chart deleted (a point of its curve kept by the host now
    // and then: it outlives its chart).
    void DeleteTheOtherChart()
    {
        if (!yard_) return;
        if (!yardModel_.empty() && Pick(2)) {
            const Integer j = 1 + Pick(Integer(yardModel_.size()));
            Keep(std::as_const(yard_->GetCurve(kName)->Node)(j), yardModel_[std::size_t(j - 1)]);
        }
        yard_.reset();
        yardModel_.clear();
        yardChanged_ = false;
        ExpectCharts();
    }

    // A point of the curve (a circle: it draws alike whichever chart it
    // belongs to) taken in by the second chart's curve too, written through
    // the host's handle and laid out in either chart while both hold it (the
    // later layout's place stands); then one lets go: the second chart's
    // curve removes it, this curve removes it (it lives on there), the second
    // chart's curve is taken out of its chart and ends (a new one takes its
    // place), or that chart is deleted. It belongs to the second chart, which
    // added it last, or (now and then) to this one, which the host writes
    // into it.
    void SharedAcrossCharts(cCurve& c)
    {
        const Integer n = Integer(model_.size());
        if (n < 1) return;
        const Integer i = 1 + Pick(n);
        if (!model_[std::size_t(i - 1)] || model_[std::size_t(i - 1)]->ring) return;
        const Ref<cNode> p = std::as_const(c.Node)(i);
        cOrvex& y = Yard();
        AddTo(y, p);
        model_[std::size_t(i - 1)]->chart = yardNumber_;
        if (Pick(2)) {
            p->BaseOX = &Home();
            model_[std::size_t(i - 1)]->chart = HomeNumber();
        }
        yardModel_.push_back(*model_[std::size_t(i - 1)]);
        ModelValues& here = *model_[std::size_t(i - 1)];
        ModelValues& there = *yardModel_.back();
        switch (Pick(3)) {
        case 0: p->XValue = here.first = there.first = Value(); break;
        case 1: p->YValue = here.second = there.second = Value(); break;
        }
        switch (Pick(3)) {
        case 0:
            LayOut();
            there.placed = here.placed;
            there.left = here.left;
            there.top = here.top;
            break;
        case 1:
            y.ChartResized();
            LaidOut(yardModel_, y);
            here.placed = there.placed;
            here.left = there.left;
            here.top = there.top;
            break;
        }
        switch (Pick(4)) {
        case 0:
            y.GetCurve(kName)->DeleteNode(Integer(yardModel_.size()));
            yardModel_.pop_back();
            break;
        case 1:
            Delete(c, i);
            break;
        case 2:
            y.Curve.Redim(0);
            y.CurveDrawOrder.Redim(0);
            yardModel_.clear();
            y.AddCurve(kName);
            FixAxes(y);
            y.GetCurve(kName)->MaxNodes = -1.0;
            break;
        case 3:
            yard_.reset();
            yardModel_.clear();
            yardChanged_ = false;
            ExpectCharts();
            break;
        }
    }

    // Each point, held by a curve or kept by the host, reports its writes to
    // exactly the curves whose elements hold it: a point that left every
    // element of a curve lets go of it, one that came into an element (any
    // way) reports to it.
    void ExpectLinks()
    {
        std::map<const cNode*, std::set<const cCurve*>> holders;
        std::vector<Ref<cNode>> points;
        const auto holdersOf = [&](const Ref<cCurve>& c) {
            if (!c) return;
            const Array<Ref<cNode>>& nodes = c->Node;
            for (Integer i = 1; i <= nodes.UBound(); ++i) {
                if (!nodes(i)) continue;
                holders[nodes(i).Raw()].insert(c.Raw());
                points.push_back(nodes(i));
            }
        };
        holdersOf(curve_);
        holdersOf(other_);
        if (yard_) holdersOf(yard_->GetCurve(kName));
        for (const LeftPoint& l : left_) points.push_back(l.point);
        for (const Ref<cNode>& p : points) {
            std::set<const cCurve*> reports;
            p->CurveLink.ForEachCurve([&](cCurve& c) { reports.insert(&c); });
            EXPECT_EQ(reports, holders[p.Raw()]) << "the curves point (" << Double(p->XValue) << ", "
                                                 << Double(p->YValue) << ") reports to";
        }
    }

    // Each point the host keeps holds what was written to it and stands where
    // it stood when it left (or where the host put it).
    void ExpectLeftPoints()
    {
        for (std::size_t k = 0; k < left_.size(); ++k) {
            const LeftPoint& l = left_[k];
            SCOPED_TRACE("kept point " + std::to_string(k));
            EXPECT_PRED2(SameValue, Double(l.point->XValue), l.v.first);
            EXPECT_PRED2(SameValue, Double(l.point->YValue), l.v.second);
            if (!l.v.placed) continue;
            EXPECT_EQ(Integer(l.point->Left), l.v.left);
            EXPECT_EQ(Integer(l.point->Top), l.v.top);
        }
    }

    // A point made by the host's own constructor: where it was made.
    static ModelValues MadeHere(Double x, Double y, const cNode& made)
    {
        ModelValues v(std::pair(x, y));
        v.placed = true;
        v.left = made.Left;
        v.top = made.Top;
        return v;
    }

    // A point of the curve held by another curve too (one of no chart, made
    // anew now and then: the one before goes, and its link with it), then
    // written: through the other curve's reference, or through the host's
    // own handle after one of the two curves read it last or the other let
    // go of it. The point stays the other curve's until that curve goes.
    void SharedWithAnotherCurve(cCurve& c)
    {
        const Integer n = Integer(model_.size());
        if (n < 1) return;
        const Integer i = 1 + Pick(n);
        if (!model_[std::size_t(i - 1)]) return;
        const Ref<cNode> p = std::as_const(c.Node)(i);
        if (!other_ || Pick(3) == 0) other_ = New<cCurve>();
        other_->AddNode(p);
        if (Pick(2)) other_->CalculateAllStats();
        const Integer k = other_->NodeCount();
        ModelPoint& m = model_[std::size_t(i - 1)];
        switch (Pick(4)) {
        case 0:
            WriteValue(other_->Node(k), i);
            break;
        case 1:
            c.ClearHighLight();
            p->YValue = Value();
            m->second = p->YValue;
            break;
        case 2:
            other_->ClearHighLight();
            p->XValue = Value();
            m->first = p->XValue;
            break;
        case 3:
            other_->DeleteNode(k);
            p->YValue = Value();
            m->second = p->YValue;
            break;
        }
    }

    // The other curve's results against a fresh curve of its points' values.
    void ExpectOtherCurveFresh()
    {
        if (!other_ || other_->NodeCount() < 1) return;
        const Ref<cCurve> fresh = New<cCurve>();
        const Array<Ref<cNode>>& nodes = other_->Node;
        Model values;
        for (Integer k = 1; k <= other_->NodeCount(); ++k) {
            fresh->AddNode(New<cNode>(Double(nodes(k)->XValue), Double(nodes(k)->YValue)));
            values.push_back(std::pair(Double(nodes(k)->XValue), Double(nodes(k)->YValue)));
        }
        other_->CalculateAllStats();
        fresh->SumsCached = false;
        fresh->CalculateAllStats();
        SCOPED_TRACE("the other curve");
        ExpectSameResults(*other_, *fresh, HasFiniteValues(values));
    }

    // The points read the ways the chart and a host read them: a point's
    // place, a drawing, the pointer's search, one statistic, the last point.
    void Read(cCurve& c)
    {
        const Integer n = Integer(model_.size());
        if (n < 1) return;
        const Integer i = 1 + Pick(n);
        const ModelPoint& m = model_[std::size_t(i - 1)];
        switch (Pick(5)) {
        case 0:
            if (m) (void)Integer(std::as_const(c.Node)(i)->Left);
            break;
        case 1:
            Home().DrawGraph();
            break;
        case 2:
            if (m && m->placed) (void)Nearest(c, m->left, m->top);
            break;
        case 3:
            c.LinearRegression();
            break;
        case 4:
            (void)c.GetLastNode();
            (void)c.CloneLastNode();
            break;
        }
    }

    // A run of appends by value, each through one of the ways in (the chart's
    // by name and by number, the curve's own), which repeat the last one's
    // stores while what it found stands; between some of them, what that
    // rests on is changed or read: a layout (the next point stands where
    // the last one was put), a result read (the owed results are worked
    // out), the statistics switched off for one append, a point read (the
    // points are made), the first point deleted (often: a rolling window,
    // after which the appends repeat their stores again), a value written.
    void AppendsEachWayIn(cCurve& c)
    {
        for (Integer k = 0, count = 3 + Pick(9); k < count; ++k) {
            const ModelValues v = Added(Value(), Value());
            const Integer n = Integer(model_.size());
            switch (Pick(3)) {
            case 0: Home().AddNode(kName, v.first, v.second); break;
            case 1: Home().AddNode(Home().GetCurveIndexFromCurveName(kName), v.first, v.second); break;
            case 2: c.AddCopyOfLast(v.first, v.second, n + 1); break;
            }
            model_.push_back(v);
            switch (Pick(12)) {
            case 0: LayOut(); break;
            case 1: (void)Double(c.SumY); break;
            case 2: {
                const bool was = c.autoCalculateStats;
                c.autoCalculateStats = false;
                const ModelValues w = Added(Value(), Value());
                Home().AddNode(kName, w.first, w.second);
                model_.push_back(w);
                c.autoCalculateStats = was;
                break;
            }
            case 3: Read(c); break;
            case 4:
            case 6:
            case 7:  // a rolling window: the first point goes as the next comes
                Delete(c, 1);
                break;
            case 5:
                if (model_.back()) {
                    Ref<cNode> last = std::as_const(c.Node)(Integer(model_.size()));
                    WriteValue(last, Integer(model_.size()));
                }
                break;
            default: break;
            }
        }
    }

    // Appends by value through the chart with the curve's rolling window
    // (MaxNodes) set for them, at the count, below it (one point goes for
    // each that comes: the count stays) or above it, and lowered or raised
    // between two appends; between some of them a layout or a point read.
    // The window taken away again after them.
    void ThroughTheRollingWindow(cCurve& c)
    {
        for (Integer k = 0, count = 2 + Pick(8); k < count; ++k) {
            const Integer n = Integer(model_.size());
            if (k == 0 || Pick(3) == 0)
                c.MaxNodes = std::vector<Double>{Double(n), Double(std::max<Integer>(n - 2, 0)), Double(n + 1),
                                                 Double(n + 3)}[std::size_t(Pick(4))];
            const ModelValues v = Added(Value(), Value());
            if (Pick(2) == 0)
                Home().AddNode(kName, v.first, v.second);
            else
                Home().AddNode(Home().GetCurveIndexFromCurveName(kName), v.first, v.second);
            model_.push_back(v);
            if (Double(model_.size()) > c.MaxNodes) model_.erase(model_.begin());
            switch (Pick(8)) {
            case 0: LayOut(); break;
            case 1: Read(c); break;
            default: break;
            }
        }
        c.MaxNodes = -1.0;
    }

    // The curve moved to the other chart (made anew, where the last one was
    // deleted, now and then), or back (or that chart deleted while the host
    // holds the curve, which then goes back).
    void MoveToTheOtherChart()
    {
        if (inSpare_) {
            if (Pick(3) == 0) {
                spare_.reset();
                ExpectCharts();
                PutCurveIn(curve_, chart_);
            } else {
                MoveCurveTo(*spare_, chart_);
            }
            inSpare_ = false;
            WrittenBy(HomeNumber());
            return;
        }
        if (!spare_ || Pick(2)) {
            // At the address of the one deleted (if any), with turns of its own
            // counted anew: a few layouts repeat its numbers.
            spare_.reset();
            ExpectCharts();
            spare_.emplace();
            spareNumber_ = ++charts_;
            OpenEmptyChart(*spare_);
            for (int k = 0, layouts = Pick(40); k < layouts; ++k) spare_->ChartResized();
        }
        MoveCurveTo(chart_, *spare_);
        inSpare_ = true;
        WrittenBy(HomeNumber());
    }

    // The curve moved from one chart to another as a host moves it
    // (MoveCurve), the curve's own chart written first: its points, read
    // then (those appended by value made now), are still of the charts they
    // were of, until the host writes the new one into each.
    void MoveCurveTo(cOrvex& from, cOrvex& to)
    {
        // (Now and then a few points appended by value just before: their
        // objects are made only when first read.)
        for (Integer k = 0, count = Pick(2) * Pick(4); k < count; ++k) {
            const ModelValues v = Added(Value(), Value());
            Home().AddNode(kName, v.first, v.second);
            model_.push_back(v);
        }
        from.Curve.Redim(0);
        from.CurveDrawOrder.Redim(0);
        curve_->BaseOX = &to;
        ExpectCharts();
        PutCurveIn(curve_, to);
    }

    // The host wrote the chart of every point of the curve (PutCurveIn).
    void WrittenBy(int chart)
    {
        for (ModelPoint& m : model_)
            if (m) m->chart = chart;
    }

    // The chart a number stands for, while it lives (nil once it is gone).
    const cOrvex* ChartNumbered(int k) const
    {
        if (k == 1) return &chart_;
        if (k != 0 && k == spareNumber_ && spare_) return &*spare_;
        if (k != 0 && k == yardNumber_ && yard_) return &*yard_;
        return nullptr;
    }

    // Each point of either chart's curve and each point the host keeps reads
    // the chart it belongs to, or nil once that chart is gone (a chart's end
    // touches only its own; a point appended by value is of the chart that
    // appended it, whenever its object is made).
    void ExpectCharts()
    {
        const auto expect = [&](const Ref<cNode>& p, const ModelValues& m, const char* where, std::size_t i) {
            EXPECT_EQ(p->BaseOX.Raw(), ChartNumbered(m.chart))
                << where << " point " << i + 1 << " (" << m.first << ", " << m.second << ") of chart " << m.chart;
        };
        const auto curvePoints = [&](const Ref<cCurve>& c, const Model& model, const char* where) {
            const Array<Ref<cNode>>& nodes = c->Node;
            ASSERT_EQ(nodes.UBound(), Integer(model.size()));
            for (std::size_t i = 0; i < model.size(); ++i)
                if (model[i]) expect(nodes(Integer(i) + 1), *model[i], where, i);
        };
        curvePoints(curve_, model_, "the curve's");
        if (yard_) curvePoints(yard_->GetCurve(kName), yardModel_, "the second chart's");
        for (std::size_t i = 0; i < left_.size(); ++i) expect(left_[i].point, left_[i].v, "a kept", i);
    }

    std::mt19937 rng_;
    // (Before the charts: the points made in it go with them.)
    PointSlot slot_;
    cOrvex chart_;
    std::optional<cOrvex> spare_;
    bool inSpare_ = false;
    // Charts made in the run (chart_ is 1), and the numbers of spare_ and
    // yard_ (numbers are never used again: one made where a deleted one lived
    // is another).
    int charts_ = 1;
    int spareNumber_ = 0;
    int yardNumber_ = 0;
    Ref<cCurve> curve_;
    // A curve of no chart that holds points of curve_ too.
    Ref<cCurve> other_;
    Model model_;
    // The collection's vector, once taken for writing.
    std::vector<Ref<cNode>>* vector_ = nullptr;
    // The points changed order since the last check.
    bool reordered_ = false;
    // The second chart (its curve kName, plot colour kOtherPlot), made when
    // first wanted, and its model; changed since its last check.
    std::optional<cOrvex> yard_;
    Model yardModel_;
    bool yardChanged_ = false;
    // The points that left a curve that the host keeps, in no chart's curve.
    std::vector<LeftPoint> left_;
};

// The seeds run here and the steps checked in each; a longer local run takes
// more (the fault this guards against showed once in some 45,000
// comparisons): ORVEX_DIFFERENTIAL_SEEDS sets the number of seeds, and
// ORVEX_DIFFERENTIAL_STEPS the steps of each (what the host keeps, the kept
// vector and the second chart last through a seed's whole run).
constexpr unsigned kSeeds = 6;
constexpr unsigned kSteps = 40;

// The number the variable sets, else `otherwise`.
unsigned FromEnvironment(const char* name, unsigned otherwise)
{
    const QByteArray wanted = qgetenv(name);
    bool ok = false;
    const unsigned n = wanted.toUInt(&ok);
    return ok && n > 0 ? n : otherwise;
}

TEST(CurveDifferential, EveryStepGivesWhatAFreshChartOfTheSamePointsGives)
{
    const unsigned seeds = FromEnvironment("ORVEX_DIFFERENTIAL_SEEDS", kSeeds);
    const unsigned steps = FromEnvironment("ORVEX_DIFFERENTIAL_STEPS", kSteps);
    for (unsigned seed = 1; seed <= seeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        RandomRun run(seed);
        for (int k = 0; k < 25; ++k) run.Step();
        for (unsigned step = 0; step < steps; ++step) {
            SCOPED_TRACE("step " + std::to_string(step));
            run.Step();
            run.Check();
            if (::testing::Test::HasFailure()) return;
        }
    }
}

// The model of the rows that hold P = (25, 5500) and Q = (−4, −400) at
// points 2, 3 and 10, 11 and exchange each pair: Q, P and P, Q there.
void ExchangedPairs(Model& m)
{
    m[1] = std::pair(-4.0, -400.0);
    m[2] = std::pair(25.0, 5500.0);
    m[9] = std::pair(25.0, 5500.0);
    m[10] = std::pair(-4.0, -400.0);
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
            }},
        // The same two points held twice, in places whose sums over the
        // collection do not change when each pair is exchanged.
        Row{"equal_pairs_exchanged_through_kept_references",
            [](cOrvex& chart, cCurve& c, Model& m) {
                const Ref<cNode> p = PointLike(c, 25.0, 5500.0), q = PointLike(c, -4.0, -400.0);
                std::vector<Ref<cNode>*> r{&c.Node(2), &c.Node(3), &c.Node(10), &c.Node(11)};
                for (Integer i = 15; i <= 19; ++i) r.push_back(&c.Node(i));
                *r[0] = p;
                *r[1] = q;
                *r[2] = q;
                *r[3] = p;
                c.CalculateAllStats();
                chart.ChartResized();
                std::swap(*r[0], *r[1]);
                std::swap(*r[2], *r[3]);
                c.CalculateAllStats();
                EXPECT_EQ(Integer(c.MaxXNodePos), 10);
                EXPECT_EQ(Integer(c.MinXNodePos), 11);
                EXPECT_EQ(Integer(c.MaxYNodePos), 3);
                EXPECT_EQ(Integer(c.MinYNodePos), 2);
                ExchangedPairs(m);
            }},
        Row{"equal_pairs_exchanged_through_the_kept_vector",
            [](cOrvex& chart, cCurve& c, Model& m) {
                const Ref<cNode> p = PointLike(c, 25.0, 5500.0), q = PointLike(c, -4.0, -400.0);
                std::vector<Ref<cNode>>& v = c.Node.Vector();
                v[2] = p;
                v[3] = q;
                v[10] = q;
                v[11] = p;
                chart.ChartResized();
                std::swap(v[2], v[3]);
                std::swap(v[10], v[11]);
                c.SumsCached = false;
                c.CalculateAllStats();
                EXPECT_EQ(Integer(c.MaxXNodePos), 10);
                EXPECT_EQ(Integer(c.MaxYNodePos), 3);
                ExchangedPairs(m);
            }},
        // A point deleted and another made at its very address, through a
        // reference past the watched ones.
        Row{"a_point_made_at_a_deleted_points_address",
            [](cOrvex& chart, cCurve& c, Model& m) {
                static PointSlot slot;
                const std::vector<Ref<cNode>*> r = KeptReferences(c, 9);
                *r[8] = slot.Make(chart, 9.0, 9.0);
                chart.ChartResized();
                c.CalculateAllStats();
                // The curve lets go of the elements it watched: nothing holds
                // the point but the element.
                (void)c.Node.begin();
                const void* address = r[8]->Raw();
                *r[8] = nullptr;
                ASSERT_TRUE(slot.Free());
                *r[8] = slot.Make(chart, 9.0, 5000.0);
                ASSERT_EQ(r[8]->Raw(), address);
                c.CalculateAllStats();
                EXPECT_EQ(Double(c.MaxYValue), 5000.0);
                EXPECT_EQ(Double(c.SumY), 5201.0);
                m[8] = std::pair(9.0, 5000.0);
                // (The chart goes before the slot: its point with it.)
                *r[8] = PointLike(c, 9.0, 5000.0);
            }},
        // The collection's vector stays usable across an append: a nil put
        // through it is reported, a point put through it is seen.
        Row{"the_kept_vector_written_after_an_append",
            [](cOrvex& chart, cCurve& c, Model& m) {
                std::vector<Ref<cNode>>& v = c.Node.Vector();
                c.AddNode(PointLike(c, 21.0, 21.0));
                m.push_back(std::pair(21.0, 21.0));
                v[21] = nullptr;
                TestMessages().messages.clear();
                chart.DrawGraph();
                EXPECT_FALSE(TestMessages().messages.isEmpty());
                v[21] = PointLike(c, 21.0, 21.0);
                v[9] = PointLike(c, 9.0, 5000.0);
                c.SumsCached = false;
                c.CalculateAllStats();
                EXPECT_EQ(Double(c.MaxYValue), 5000.0);
                EXPECT_EQ(Double(c.SumY), 5222.0);
                m[8] = std::pair(9.0, 5000.0);
            }},
        // Points appended by value drawn a second time (a pan and back: the
        // second mapping keeps their places), then written, removed and
        // appended to, each change drawn twice too.
        Row{"appended_by_value_drawn_twice_then_written_removed_and_appended_to",
            [](cOrvex& chart, cCurve& c, Model& m) {
                const auto panAndBack = [&chart] {
                    for (const Double step : {7.5, -7.5}) {
                        chart.Xaxis->MinValue = chart.Xaxis->MinValue + step;
                        chart.Xaxis->MaxValue = chart.Xaxis->MaxValue + step;
                        chart.ChartResized();
                    }
                };
                panAndBack();
                std::as_const(c.Node)(5)->YValue = 90.0;
                m[4]->second = 90.0;
                chart.ChartResized();
                panAndBack();
                c.DeleteNode(1);
                m.erase(m.begin());
                for (const Double x : {21.0, 22.0}) {
                    chart.AddNode(kName, x, 100.0 - x);
                    m.push_back(std::pair(x, 100.0 - x));
                }
                chart.ChartResized();
                panAndBack();
                chart.AddNode(kName, 23.0, 40.0);
                m.push_back(std::pair(23.0, 40.0));
                chart.ChartResized();
                chart.AddNode(kName, 24.0, 45.0);
                m.push_back(std::pair(24.0, 45.0));
                panAndBack();
                c.DeleteNode(1);
                m.erase(m.begin());
                std::as_const(c.Node)(3)->YValue = -5.0;
                m[2]->second = -5.0;
            }},
        // A point appended to the collection directly marks the sums stale,
        // as a point put into an element does: one computation gives sums and
        // extremes of the same points.
        Row{"appended_directly_then_one_CalculateAllStats",
            [](cOrvex&, cCurve& c, Model& m) {
                c.Node.Append(PointLike(c, 100.0, 1.0));
                c.CalculateAllStats();
                EXPECT_EQ(c.NodeCount(), 21);
                EXPECT_EQ(Double(c.MaxXValue), 100.0);
                EXPECT_EQ(Double(c.SumX), 310.0);
                m.push_back(std::pair(100.0, 1.0));
            }}),
    [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

// A look at every element stands for the rest of one turn of one chart: a
// chart made where a deleted one lived counts its turns anew, and the curve
// moved into it must not take its own look of the old chart for one of the
// new chart's.
TEST(CurveDifferentialCharts, ALookOfADeletedChartNeverStandsForOneMadeAtItsAddress)
{
    std::optional<cOrvex> s;
    s.emplace();
    OpenChart(*s);
    const Ref<cCurve> c = s->GetCurve(kName);
    Model m;
    for (Integer i = 1; i <= 20; ++i) {
        s->AddNode(kName, Double(i), Double(i));
        m.push_back(std::pair(Double(i), Double(i)));
    }
    const std::vector<Ref<cNode>*> r = KeptReferences(*c, 9);
    s->ChartResized();
    const cOrvex* before = &*s;
    // The curve leaves the chart before it goes (a chart lets go of its own).
    s->Curve.Redim(0);
    s->CurveDrawOrder.Redim(0);
    s.reset();
    s.emplace();
    ASSERT_EQ(&*s, before) << "the new chart is not at the old one's address";
    OpenEmptyChart(*s);
    for (int k = 0; k < 33; ++k) s->ChartResized();
    MoveCurve(c, *s, *s);
    *r[8] = New<cNode>(9.0, 5000.0);
    (*r[8])->BaseOX = &*s;
    m[8] = std::pair(9.0, 5000.0);
    s->ChartResized();
    EXPECT_EQ(Double(c->MaxYValue), 5000.0);
    *r[8] = PointLike(*c, 9.0, 5000.0);
    ExpectFresh(*s, m);
}

}  // namespace

}  // namespace curve_differential_tests
