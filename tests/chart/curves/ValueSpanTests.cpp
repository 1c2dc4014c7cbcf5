// The extremes pass over many values (ValueSpan.h) against a plain fold over
// the values in order, bit for bit: at every width, from aligned and unaligned
// starts, across block edges, with values that are not finite in some blocks, and with
// 0 and −0 in every order; and a curve whose extremes come from its dense copy
// (X ascending and not) against the same fold over its points.
#include "CurveTestSupport.h"
#include "EveryWidth.h"

#include "chart/curves/DenseValues.h"
#include "chart/curves/ValueSpan.h"

#include "platform/Numeric.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace value_span_tests {

namespace {

constexpr Double kInf = std::numeric_limits<Double>::infinity();
constexpr Double kNaN = std::numeric_limits<Double>::quiet_NaN();

// The fold: finite values only; of equal values the first or the last holds.
HeldSpan Fold(const std::vector<Double>& v, SpanTies ties)
{
    HeldSpan r;
    const bool last = ties == SpanTies::Last;
    for (Integer k = 0; k < Integer(v.size()); ++k) {
        const Double x = v[std::size_t(k)];
        if (!IsFinite(x)) continue;
        if (r.count++ == 0) {
            r.max = r.min = x;
            r.maxAt = r.minAt = k;
            continue;
        }
        if (last ? r.max <= x : r.max < x) {
            r.max = x;
            r.maxAt = k;
        }
        if (last ? x <= r.min : x < r.min) {
            r.min = x;
            r.minAt = k;
        }
    }
    return r;
}

void ExpectSame(const HeldSpan& got, const HeldSpan& want, const std::string& what)
{
    EXPECT_EQ(got.count, want.count) << what;
    if (want.count == 0) return;
    EXPECT_EQ(got.maxAt, want.maxAt) << what;
    EXPECT_EQ(got.minAt, want.minAt) << what;
    EXPECT_EQ(std::bit_cast<std::uint64_t>(got.max), std::bit_cast<std::uint64_t>(want.max)) << what;
    EXPECT_EQ(std::bit_cast<std::uint64_t>(got.min), std::bit_cast<std::uint64_t>(want.min)) << what;
}

// A small generator of its own, the same on every platform.
class Draw {
public:
    explicit Draw(std::uint32_t seed) : s_(seed) {}
    std::uint32_t Next()
    {
        s_ = s_ * 1664525u + 1013904223u;
        return s_ >> 8;
    }
    // A value from a few, so that extremes repeat.
    Double Few() { return Double(Integer(Next() % 9) - 4); }

private:
    std::uint32_t s_;
};

struct Case {
    const char* name;
    std::vector<Double> values;
};

std::vector<Case> Cases()
{
    std::vector<Case> cases;
    cases.push_back({"none", {}});
    cases.push_back({"one", {3.0}});
    cases.push_back({"one not finite", {kNaN}});
    cases.push_back({"no finite value", {kNaN, kInf, -kInf, kNaN, kInf, -kInf, kNaN, kNaN, kInf}});
    cases.push_back({"zeros, -0 first", {-0.0, 0.0, -0.0, 0.0, 0.0, -0.0, -0.0, 0.0, 0.0}});
    cases.push_back({"zeros, +0 first", {0.0, -0.0, -0.0, 0.0, -0.0, 0.0, 0.0, -0.0, -0.0, 0.0, 0.0}});
    // Every order of 0 and −0 in nine values (all lanes and the tail).
    for (unsigned bits = 0; bits < 512; bits += 37) {
        std::vector<Double> v;
        for (unsigned k = 0; k < 9; ++k) v.push_back((bits >> k) & 1 ? -0.0 : 0.0);
        cases.push_back({"nine signed zeros", v});
    }
    // Many zeros of random signs beside smaller and greater values, over
    // several blocks: the extremes are zeros in some, held far apart.
    for (const std::uint32_t seed : {1u, 2u, 3u}) {
        Draw d(seed);
        std::vector<Double> v(5000);
        for (Double& x : v) x = d.Next() % 2 ? -0.0 : 0.0;
        v[d.Next() % 5000] = -1.0;
        cases.push_back({"signed zeros over blocks, one below", v});
        std::vector<Double> w(4099);
        for (Double& x : w) x = (d.Next() % 3 == 0) ? (d.Next() % 2 ? -0.0 : 0.0) : -Double(d.Next() % 100 + 1);
        cases.push_back({"signed zeros as the greatest", w});
    }
    for (const Integer n : {2, 3, 4, 5, 7, 8, 9, 15, 16, 17, 1023, 1024, 1025, 2048, 3001, 10007}) {
        Draw d(static_cast<std::uint32_t>(n));
        std::vector<Double> v(static_cast<std::size_t>(n));
        for (Double& x : v) x = d.Few();
        cases.push_back({"few values", v});
        std::vector<Double> w = v;
        for (std::size_t k = 0; k < w.size(); k += 7) w[k] = d.Next() % 3 == 0 ? kNaN : (d.Next() % 2 ? kInf : -kInf);
        cases.push_back({"few values, not finite among them", w});
        // One block (the second) wholly without a finite value.
        std::vector<Double> u = v;
        for (std::size_t k = 1024; k < std::min<std::size_t>(2048, u.size()); ++k) u[k] = kNaN;
        cases.push_back({"a block of not a number", u});
        std::vector<Double> r(static_cast<std::size_t>(n));
        for (Double& x : r) x = Double(d.Next()) / 7.0 - 1e6;
        cases.push_back({"spread values", r});
    }
    // The extremes at the edges of blocks and at the very ends.
    for (const std::size_t at : {std::size_t(0), std::size_t(1023), std::size_t(1024), std::size_t(2047),
                                 std::size_t(2999)}) {
        std::vector<Double> v(3000, 1.0);
        v[at] = 9.0;
        v[2999 - at] = -9.0;
        cases.push_back({"extremes at an edge", v});
        v[at] = kInf;
        cases.push_back({"an infinity where the greatest was", v});
    }
    // A value that is not finite in a block's last four or in the tail only.
    std::vector<Double> tail(1031, 2.0);
    tail[1030] = kNaN;
    tail[1021] = kInf;
    tail[5] = 4.0;
    cases.push_back({"not finite in the tails", tail});
    // Values past the range of a float, and the smallest ones.
    cases.push_back({"wide values",
                     {1e308, -1e308, 5e-324, -5e-324, std::numeric_limits<Double>::max(),
                      std::numeric_limits<Double>::lowest(), 0.0, -0.0, 1e308}});
    return cases;
}

TEST(ValueSpan, EveryLaneAndTieGivesWhatTheFoldGives)
{
    for (const Case& c : Cases())
        for (const SpanTies ties : {SpanTies::First, SpanTies::Last})
            for (const VectorLanes lanes : kEveryWidth)
                for (const std::size_t start : {0u, 1u}) {
                    if (start > c.values.size()) continue;
                    // (From 1: the values one past an aligned start.)
                    const std::vector<Double> values(c.values.begin() + std::ptrdiff_t(start), c.values.end());
                    const HeldSpan want = Fold(values, ties);
                    const HeldSpan got =
                        SpanOfValues(c.values.data() + start, Integer(values.size()), ties, lanes);
                    ExpectSame(got, want,
                               std::string(c.name) + " n=" + std::to_string(values.size()) + " from " +
                                   std::to_string(start) + (ties == SpanTies::First ? " first" : " last") +
                                   LanesName(lanes));
                }
}

TEST(ValueSpan, AscendingValuesGiveWhatTheFoldGives)
{
    const std::vector<std::vector<Double>> rows = {
        {5.0},
        {-0.0},
        {-0.0, 0.0, -0.0, 1.0, 2.0, 2.0},
        {0.0, -0.0, 0.0, 0.0},
        {1.0, 1.0, 1.0, 2.0, 3.0, 3.0, 3.0},
        {-3.0, -2.0, -1.0, 0.0, -0.0, 0.0, -0.0},
        {7.0, 7.0, 7.0, 7.0},
        {-1e308, 0.0, 1e308},
    };
    for (const std::vector<Double>& v : rows)
        for (const SpanTies ties : {SpanTies::First, SpanTies::Last})
            ExpectSame(SpanOfAscending(v.data(), Integer(v.size()), ties), Fold(v, ties),
                       "n=" + std::to_string(v.size()) + (ties == SpanTies::First ? " first" : " last"));
}

// Whether X ascends is known, without a pass, from appends to an empty copy
// (made anew or dropped) until one falls; a copy refilled by Set is not known
// to ascend.
TEST(DenseValuesOrder, AppendsFromNoneKnowWhetherXAscends)
{
    DenseValues v;
    const auto append = [&v](std::initializer_list<Double> xs) {
        for (const Double x : xs) v.Append(x, 0.0);
    };
    EXPECT_TRUE(v.KnownAscendingX());
    append({-0.0, 0.0, -0.0, 1.0, 1.0});
    EXPECT_TRUE(v.KnownAscendingX());
    append({0.5});
    EXPECT_FALSE(v.KnownAscendingX());
    v.Drop();
    EXPECT_TRUE(v.KnownAscendingX());
    append({1.0, kNaN});
    EXPECT_FALSE(v.KnownAscendingX());
    v.Drop();
    append({1.0, 2.0});
    v.Remove(1);
    EXPECT_TRUE(v.KnownAscendingX());
    // Every value taken from the front: the next one is the first again,
    // whatever the freed entries before it hold.
    v.Remove(1);
    append({0.5});
    EXPECT_TRUE(v.KnownAscendingX());
    ASSERT_TRUE(v.Refill(2));
    v.Set(0, 2.0, 0.0);
    v.Set(1, 1.0, 0.0);
    v.Keep();
    EXPECT_FALSE(v.KnownAscendingX());
    // An append after a refill knows no more than the refill: the pass
    // decides, over every value.
    append({3.0});
    EXPECT_FALSE(v.KnownAscendingX());
    EXPECT_FALSE(v.AscendingX());
    ASSERT_TRUE(v.Refill(2));
    v.Set(0, 1.0, 0.0);
    v.Set(1, 2.0, 0.0);
    v.Keep();
    append({2.0});
    EXPECT_FALSE(v.KnownAscendingX());
    EXPECT_TRUE(v.AscendingX());
    append({1.5});
    EXPECT_FALSE(v.KnownAscendingX());
}

// The curve's own rule: the last point holds an X extreme, the first a Y one.
void ExpectCurveFold(cCurve& curve)
{
    std::vector<Double> xs, ys;
    // (Read without handing a reference out, which would drop the copy.)
    for (Integer i = 1; i <= curve.NodeCount(); ++i) {
        xs.push_back(std::as_const(curve.Node)(i)->XValue);
        ys.push_back(std::as_const(curve.Node)(i)->YValue);
    }
    const HeldSpan x = Fold(xs, SpanTies::Last), y = Fold(ys, SpanTies::First);
    const auto bits = [](Double v) { return std::bit_cast<std::uint64_t>(v); };
    EXPECT_EQ(bits(curve.MaxXValue), bits(x.max));
    EXPECT_EQ(bits(curve.MinXValue), bits(x.min));
    EXPECT_EQ(bits(curve.MaxYValue), bits(y.max));
    EXPECT_EQ(bits(curve.MinYValue), bits(y.min));
    EXPECT_EQ(Integer(curve.MaxXNodePos), x.maxAt + 1);
    EXPECT_EQ(Integer(curve.MinXNodePos), x.minAt + 1);
    EXPECT_EQ(Integer(curve.MaxYNodePos), y.maxAt + 1);
    EXPECT_EQ(Integer(curve.MinYNodePos), y.minAt + 1);
}

// Points appended by value keep the dense copy, and the extremes are worked out
// from it in one pass when first read: X ascending (its extremes at the ends,
// with runs of equal values and signed zeros there) and not.
TEST(ValueSpanCurve, ExtremesFromTheDenseCopyAreTheFoldsOverThePoints)
{
    struct Row {
        const char* name;
        std::vector<std::pair<Double, Double>> points;
    };
    std::vector<Row> rows;
    {
        std::vector<std::pair<Double, Double>> p;
        for (const Double x : {-0.0, 0.0, -0.0}) p.emplace_back(x, 0.0);
        for (Integer k = 1; k <= 3000; ++k) p.emplace_back(Double(k / 3), Double((k * 37) % 101) - 50.0);
        p.emplace_back(1000.0, -0.0);
        p.emplace_back(1000.0, 50.0);
        rows.push_back({"X ascending, ties at both ends", p});
    }
    {
        std::vector<std::pair<Double, Double>> p;
        for (Integer k = 0; k < 2500; ++k) p.emplace_back(Double((k * 7919) % 2500), k % 5 ? -0.0 : 0.0);
        p[1700].second = kNaN;
        p[40].first = kInf;
        rows.push_back({"X in no order, Y signed zeros", p});
    }
    {
        std::vector<std::pair<Double, Double>> p;
        for (Integer k = 0; k < 1500; ++k) p.emplace_back(Double(k), 5.0);
        p.emplace_back(kNaN, 1.0);
        rows.push_back({"X ascending but for a last value not a number", p});
    }
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        cOrvex chart;
        chart.SetSize(300, 200);
        static_cast<Canvas&>(chart).Open();
        const String name = QStringLiteral("Data");
        chart.AddCurve(name);
        const Ref<cCurve> curve = chart.GetCurve(name);
        curve->MaxNodes = -1.0;
        for (const auto& [x, y] : row.points) chart.AddNode(name, x, y);
        ExpectCurveFold(*curve);
    }
}

// Points reordered after ascending appends (X no longer ascends): the copy is
// dropped and made again from the points by the next pass, and a later pass
// over it, with the fold not current (error bars shown and hidden again), must
// not take X for ascending.
TEST(ValueSpanCurve, ACopyMadeAgainFromThePointsIsNotTakenForAscending)
{
    cOrvex chart;
    const Ref<cCurve> curve =
        OpenWithPoints(chart, QStringLiteral("Data"), 3000, [](Integer k) { return Double(k % 17); });
    ExpectCurveFold(*curve);
    for (const auto& [a, b] : {std::pair<Integer, Integer>(1, 2990), std::pair<Integer, Integer>(3000, 10)}) {
        curve->Swap(a, b);
        curve->CalcMaxMinValues();
        ExpectCurveFold(*curve);
        for (const bool bars : {true, false}) {
            curve->NodesShowErrorBars = bars;
            curve->CalcMaxMinValues();
        }
        ExpectCurveFold(*curve);
    }
}

}  // namespace

}  // namespace value_span_tests
