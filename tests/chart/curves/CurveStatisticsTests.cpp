// Statistics of a curve: the worked example, the degenerate rows, the cache of
// the sums and its staleness, the equality of the running sums with a full
// pass, and the accuracy of every statistic for data far from 0 (large offsets,
// zero spreads) against an exact reference.
#include "CurveTestSupport.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace curve_statistics_tests {

namespace {

Ref<cCurve> PlainCurve(Points points)
{
    const Ref<cCurve> c = New<cCurve>();
    AddPoints(*c, points);
    return c;
}

}  // namespace

TEST(CurveStatistics, WorkedExampleGivesEveryValue)
{
    const Ref<cCurve> c = PlainCurve({{1, 2}, {2, 4}, {3, 6}});
    EXPECT_TRUE(c->SumsCached);
    EXPECT_DOUBLE_EQ(c->SumX, 6);
    EXPECT_DOUBLE_EQ(c->SumY, 12);
    EXPECT_DOUBLE_EQ(c->sumx2, 14);
    EXPECT_DOUBLE_EQ(c->sumY2, 56);
    EXPECT_DOUBLE_EQ(c->SumXX, 2);
    EXPECT_DOUBLE_EQ(c->SumYY, 8);
    EXPECT_DOUBLE_EQ(c->SumXY, 4);
    EXPECT_DOUBLE_EQ(c->MeanX, 2);
    EXPECT_DOUBLE_EQ(c->MeanY, 4);
    EXPECT_DOUBLE_EQ(c->Slope, 2);
    EXPECT_DOUBLE_EQ(c->Intercept, 0);
    EXPECT_DOUBLE_EQ(c->RegCoeff, 1);
    EXPECT_DOUBLE_EQ(c->corr, 1);
    EXPECT_DOUBLE_EQ(c->sdX, 1);
    EXPECT_DOUBLE_EQ(c->sdY, 2);
    EXPECT_NEAR(c->NormalDistribution(2), 0.398942, 1e-6);
    EXPECT_NEAR(c->NormalDistribution(3), 0.241971, 1e-6);
    c->tTest(false, 0.0);
    EXPECT_NEAR(c->t, -3.464102, 1e-6);
    c->tTest(true, 0.0);
    EXPECT_NEAR(c->t, -1.549193, 1e-6);
    c->tTest(false, -2.0);
    EXPECT_DOUBLE_EQ(c->t, 0.0);
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

TEST(CurveStatistics, HorizontalLineHasItsMeanAsIntercept)
{
    // No covariance: a horizontal line through the mean of Y, not through 0.
    const Ref<cCurve> c = PlainCurve({{1, 5}, {2, 5}, {3, 5}});
    EXPECT_EQ(c->SumXY, 0.0);
    EXPECT_EQ(c->Slope, 0.0);
    EXPECT_DOUBLE_EQ(c->Intercept, 5.0);
    EXPECT_EQ(c->RegCoeff, 0.0);
    EXPECT_EQ(c->sdY, 0.0);
    EXPECT_TRUE(std::isnan(c->corr));
}

TEST(CurveStatistics, InterceptIsMeanYLessSlopeTimesMeanXWhenXVaries)
{
    const Ref<cCurve> c = PlainCurve({{1, 3}, {2, 5}, {4, 6}});
    ASSERT_NE(c->SumXX, 0.0);
    EXPECT_NEAR(c->Intercept, c->MeanY - c->Slope * c->MeanX, 1e-12);
    // Zero covariance with a spread of X: (1, 1), (2, 0), (3, 1).
    const Ref<cCurve> flat = PlainCurve({{1, 1}, {2, 0}, {3, 1}});
    EXPECT_EQ(flat->SumXY, 0.0);
    EXPECT_DOUBLE_EQ(flat->Intercept, 2.0 / 3.0);
}

TEST(CurveStatistics, VerticalLineHasNoRegressionAndNoDensity)
{
    const Ref<cCurve> c = PlainCurve({{3, 1}, {3, 2}, {3, 3}});
    EXPECT_EQ(c->SumXX, 0.0);
    EXPECT_EQ(c->Slope, 0.0);
    EXPECT_EQ(c->Intercept, 0.0);
    EXPECT_EQ(c->RegCoeff, 0.0);
    EXPECT_EQ(c->sdX, 0.0);
    for (Double x : {-1.0, 3.0, 10.0}) EXPECT_EQ(c->NormalDistribution(x), 0.0);
}

TEST(CurveStatistics, OneNodeGivesNotANumberDeviationsAndNoLine)
{
    const Ref<cCurve> c = PlainCurve({{2, 7}});
    EXPECT_TRUE(std::isnan(c->sdX));
    EXPECT_TRUE(std::isnan(c->sdY));
    EXPECT_EQ(c->Slope, 0.0);
    EXPECT_EQ(c->Intercept, 0.0);
    EXPECT_EQ(c->RegCoeff, 0.0);
    c->tTest(false, 0.0);
    EXPECT_TRUE(std::isnan(c->t));
}

TEST(CurveStatistics, CurveWithoutNodes)
{
    const Ref<cCurve> c = New<cCurve>();
    c->SumXX = 9;
    c->SumYY = 8;
    c->MeanX = 7;
    c->MeanY = 6;
    c->SumX = c->SumY = c->sumx2 = c->sumY2 = c->SumXY = 1;
    c->CalcSums();
    EXPECT_EQ(c->SumX, 0.0);
    EXPECT_EQ(c->SumY, 0.0);
    EXPECT_EQ(c->sumx2, 0.0);
    EXPECT_EQ(c->sumY2, 0.0);
    EXPECT_EQ(c->SumXY, 0.0);
    EXPECT_EQ(c->SumXX, 9.0);
    EXPECT_EQ(c->SumYY, 8.0);
    EXPECT_EQ(c->MeanX, 7.0);
    EXPECT_EQ(c->MeanY, 6.0);
    EXPECT_FALSE(c->SumsCached);
    c->CalculateAllStats();
    EXPECT_EQ(c->Slope, 0.0);
    EXPECT_EQ(c->Intercept, 0.0);
    EXPECT_EQ(c->RegCoeff, 0.0);
    EXPECT_EQ(c->sdX, 0.0);
    EXPECT_EQ(c->sdY, 0.0);
    EXPECT_TRUE(std::isnan(c->corr));
}

TEST(CurveStatistics, EqualXAndYGiveZeroDifferences)
{
    const Ref<cCurve> c = PlainCurve({{1, 1}, {2, 2}});
    c->tTest(false, 0.0);
    EXPECT_TRUE(std::isnan(c->t));
    c->tTest(true, 0.0);
    EXPECT_EQ(c->t, 0.0);
}

TEST(CurveStatistics, CorrelationsAgreeAndStayInRange)
{
    const Ref<cCurve> c = PlainCurve({{1, 2.5}, {2, 1.0}, {4, 7.0}, {5, 3.5}, {7, 9.0}});
    EXPECT_NEAR(c->corr, c->RegCoeff, 1e-12);
    EXPECT_LE(std::abs(c->corr), 1.0);
}

TEST(CurveStatistics, CalculateAllStatsSwitchesAutoCalculationOn)
{
    const Ref<cCurve> c = New<cCurve>();
    c->autoCalculateStats = false;
    AddPoints(*c, {{1, 2}, {2, 4}});
    EXPECT_FALSE(c->SumsCached);
    EXPECT_EQ(c->Slope, 0.0);
    c->CalculateAllStats();
    EXPECT_TRUE(c->autoCalculateStats);
    EXPECT_DOUBLE_EQ(c->Slope, 2.0);
}

TEST(CurveStatistics, WeightedDataChangesNoResult)
{
    const Ref<cCurve> a = PlainCurve({{1, 2}, {2, 3}, {4, 9}});
    const Ref<cCurve> b = New<cCurve>();
    b->UseWeightedData = true;
    AddPoints(*b, {{1, 2}, {2, 3}, {4, 9}});
    EXPECT_EQ(a->Slope, b->Slope);
    EXPECT_EQ(a->Intercept, b->Intercept);
    EXPECT_EQ(a->SumXY, b->SumXY);
    EXPECT_EQ(b->WeightedSlope, 0.0);
    EXPECT_FALSE(b->Lowess(3));
}

TEST(CurveStatistics, CachedSumsAreSkipped)
{
    const Ref<cCurve> c = PlainCurve({{1, 2}, {2, 4}});
    c->SumX = 123.0;  // a cached value is not recomputed
    c->CalcSums();
    EXPECT_EQ(c->SumX, 123.0);
}

TEST(CurveStatistics, WritingANodeValueMakesTheSumsStale)
{
    const Ref<cCurve> c = PlainCurve({{1, 2}, {2, 4}, {3, 6}});
    c->piePercentagesCalculated = true;
    c->Node(3)->YValue = 9.0;
    EXPECT_FALSE(c->SumsCached);
    EXPECT_FALSE(c->piePercentagesCalculated);
    c->CalculateAllStats();
    EXPECT_DOUBLE_EQ(c->SumY, 15.0);
    EXPECT_DOUBLE_EQ(c->MeanY, 5.0);
    EXPECT_DOUBLE_EQ(c->Slope, 3.5);

    c->Node(1)->XValue += 1.0;  // compound writes count too
    EXPECT_FALSE(c->SumsCached);
    c->LinearRegression();
    EXPECT_DOUBLE_EQ(c->SumX, 7.0);
}

TEST(CurveStatistics, WritingTheSameValueOrAnErrorLimitKeepsTheSums)
{
    const Ref<cCurve> c = PlainCurve({{1, 2}, {2, 4}});
    c->Node(1)->XValue = 1.0;
    EXPECT_TRUE(c->SumsCached);
    c->Node(1)->YErrorUpperLimit = 3.0;
    EXPECT_TRUE(c->SumsCached);
}

TEST(CurveStatistics, NodesThatLeftTheCurveNoLongerReachIt)
{
    const Ref<cCurve> c = PlainCurve({{1, 2}, {2, 4}, {3, 5}});
    const Ref<cNode> gone = c->Node(3);
    c->DeleteNode(3);
    ASSERT_TRUE(c->SumsCached);
    gone->YValue = 100.0;
    EXPECT_TRUE(c->SumsCached);
    EXPECT_DOUBLE_EQ(c->SumY, 6.0);

    // A point that outlives its curve can still be written.
    Ref<cNode> survivor = c->Node(1);
    const Ref<cNode> copy = survivor->Clone();
    {
        Ref<cCurve> other = PlainCurve({});
        other->AddNode(copy);
    }
    copy->XValue = 5.0;
    EXPECT_EQ(copy->XValue, 5.0);
}

// The running sums kept while points are appended must give the very Doubles of
// a pass over all points.
TEST(CurveStatistics, RunningSumsEqualAFullPassExactly)
{
    std::mt19937_64 rng(7);
    std::uniform_real_distribution<Double> dist(-1000.0, 1000.0);
    std::vector<std::pair<Double, Double>> data;
    for (int i = 0; i < 400; ++i) data.emplace_back(dist(rng) / 3.0, dist(rng) / 7.0);

    const Ref<cCurve> running = New<cCurve>();
    for (std::size_t i = 0; i < data.size(); ++i) {
        running->AddNode(NodeAt(data[i].first, data[i].second));
        if (i == 150) running->DeleteNode(20);   // a deletion starts the sums anew
        if (i == 250) running->Node(5)->YValue = 0.125;  // so does a write
    }

    const Ref<cCurve> full = New<cCurve>();
    full->autoCalculateStats = false;
    for (Integer i = 1; i <= running->NodeCount(); ++i)
        full->AddNode(NodeAt(running->Node(i)->XValue, running->Node(i)->YValue));
    full->CalculateAllStats();

    EXPECT_EQ(running->SumX, full->SumX);
    EXPECT_EQ(running->SumY, full->SumY);
    EXPECT_EQ(running->sumx2, full->sumx2);
    EXPECT_EQ(running->sumY2, full->sumY2);
    EXPECT_EQ(running->SumXY, full->SumXY);
    EXPECT_EQ(running->SumXX, full->SumXX);
    EXPECT_EQ(running->SumYY, full->SumYY);
    EXPECT_EQ(running->MeanX, full->MeanX);
    EXPECT_EQ(running->MeanY, full->MeanY);
    EXPECT_EQ(running->Slope, full->Slope);
    EXPECT_EQ(running->Intercept, full->Intercept);
    EXPECT_EQ(running->RegCoeff, full->RegCoeff);
    EXPECT_EQ(running->corr, full->corr);
    EXPECT_EQ(running->sdX, full->sdX);
    EXPECT_EQ(running->sdY, full->sdY);
    EXPECT_EQ(running->MaxXValue, full->MaxXValue);
    EXPECT_EQ(running->MinXValue, full->MinXValue);
    EXPECT_EQ(running->MaxYValue, full->MaxYValue);
    EXPECT_EQ(running->MinYValue, full->MinYValue);
    EXPECT_EQ(running->MaxXNodePos, full->MaxXNodePos);
    EXPECT_EQ(running->MinXNodePos, full->MinXNodePos);
    EXPECT_EQ(running->MaxYNodePos, full->MaxYNodePos);
    EXPECT_EQ(running->MinYNodePos, full->MinYNodePos);
}

// Each call shows the texts of its steps, each distinct text once: tTest's
// own sums and its standard deviations' sums fail alike.
TEST(CurveStatistics, NilNodeShowsTheMessagesOfEachStepOncePerCall)
{
    const Ref<cCurve> c = PlainCurve({{1, 2}, {2, 4}});
    c->Node.Append(nullptr);
    c->SumsCached = false;
    c->CalcSums();
    c->Correlation();
    c->tTest(false, 0.0);
    EXPECT_EQ(TestMessages().messages,
              QStringList({"Error. Exception", "Error. Exception", "Error. Exception", "Error. Exception in tTest"}))
        << TestMessages().messages.join("|").toStdString();
}

// ---------------------------------------------------------------------------
// Accuracy far from 0. Centred sums taken as (sum of squares) − (sum)² / n lose
// every digit when the values carry a large offset (10^9, dates in seconds) and
// turn a zero spread into a small non-zero or negative number; the statistics
// must agree with an exact computation instead.

namespace {

using Data = std::vector<std::pair<Double, Double>>;
using Long = long double;

// What the documented formulas give in exact arithmetic, computed in long
// double by two passes over values shifted by the first point (for the rows below
// the shifted values are exact, so a zero spread gives exactly 0).
struct Reference {
    Long meanX = 0, meanY = 0, sxx = 0, syy = 0, sxy = 0;
    Long slope = 0, intercept = 0, regCoeff = 0, corr = 0, sdX = 0, sdY = 0, pairedT = 0;
};

Reference ExactStatistics(const Data& data)
{
    Reference r;
    const std::size_t count = data.size();
    const Long n = Long(count);
    const Long x0 = data[0].first, y0 = data[0].second;
    const Long d0 = Long(data[0].first) - Long(data[0].second);
    Long sx = 0, sy = 0, sd = 0;
    for (const auto& [x, y] : data) {
        sx += Long(x) - x0;
        sy += Long(y) - y0;
        sd += (Long(x) - Long(y)) - d0;
    }
    const Long mx = sx / n, my = sy / n, md = sd / n;
    Long sdd = 0;
    for (const auto& [x, y] : data) {
        const Long dx = (Long(x) - x0) - mx;
        const Long dy = (Long(y) - y0) - my;
        const Long dd = ((Long(x) - Long(y)) - d0) - md;
        r.sxx += dx * dx;
        r.syy += dy * dy;
        r.sxy += dx * dy;
        sdd += dd * dd;
    }
    r.meanX = x0 + mx;
    r.meanY = y0 + my;
    // LinearRegression: nothing without a spread of X; a horizontal line through
    // the mean of Y without covariance.
    if (r.sxx != 0) {
        r.slope = r.sxy == 0 ? 0 : r.sxy / r.sxx;
        r.intercept = r.meanY - r.slope * r.meanX;
        if (r.sxy != 0) r.regCoeff = r.syy == 0 ? 1 : r.sxy / std::sqrt(r.sxx * r.syy);
    }
    // Correlation and StandardDeviations without guards: 0 / 0 stays not a number.
    r.corr = (n * r.sxy) / std::sqrt((n * r.sxx) * (n * r.syy));
    r.sdX = std::sqrt(r.sxx / (n - 1));
    r.sdY = std::sqrt(r.syy / (n - 1));
    r.pairedT = (d0 + md) / (std::sqrt(sdd / (n - 1)) / std::sqrt(n));
    return r;
}

// Values known in closed form for the straight-line rows.
struct ClosedForm {
    Double slope, intercept, sdX, sdY, corr;
};

struct AccuracyCase {
    std::string name;
    std::function<Data()> data;
    std::optional<ClosedForm> closed;
};

void PrintTo(const AccuracyCase& c, std::ostream* os) { *os << c.name; }

// |got − want| ≤ 1e-9 × scale; a scale of 0 asks for the exact value, a want that
// is not a number for not a number.
void ExpectAgrees(const char* field, Double got, Long want, Long scale)
{
    if (std::isnan(want)) {
        EXPECT_TRUE(std::isnan(got)) << field << " = " << got << ", expected not a number";
    } else if (scale == 0) {
        EXPECT_EQ(got, Double(want)) << field;
    } else {
        EXPECT_LE(std::abs(Long(got) - want), 1e-9L * scale)
            << field << " = " << got << ", expected " << Double(want);
    }
}

// The i-th of n points of a straight line x = x0 + dx × i, y = a × x + b, all exact.
Data Line(int n, Double x0, Double dx, Double a, Double b)
{
    Data d;
    d.reserve(std::size_t(n));
    for (int i = 0; i < n; ++i) {
        const Double x = x0 + dx * i;
        d.emplace_back(x, a * x + b);
    }
    return d;
}

// Sample standard deviation of 0, 1, …, n − 1: sqrt(n (n + 1) / 12).
Double SdOfFirstIntegers(int n)
{
    return Double(std::sqrt(Long(n) * Long(n + 1) / 12.0L));
}

std::vector<AccuracyCase> AccuracyCases()
{
    constexpr int kLine = 100000;
    constexpr int kRows = 10000;
    return {
        {"WorkedExample", [] { return Data{{1, 2}, {2, 4}, {3, 6}}; }, ClosedForm{2, 0, 1, 2, 1}},
        {"Offset1e9LineYIs2X", [] { return Line(kLine, 1e9, 1.0, 2.0, 0.0); },
         ClosedForm{2, 0, SdOfFirstIntegers(kLine), 2 * SdOfFirstIntegers(kLine), 1}},
        {"NegativeOffsetFallingLine", [] { return Line(kLine, -1e9, -0.5, -3.0, -7e8); },
         ClosedForm{-3, -7e8, 0.5 * SdOfFirstIntegers(kLine), 1.5 * SdOfFirstIntegers(kLine), -1}},
        {"EqualX",
         [] {
             Data d;
             std::mt19937_64 rng(11);
             std::uniform_real_distribution<Double> noise(-1.0, 1.0);
             for (int i = 0; i < kRows; ++i) d.emplace_back(1234567.891, 0.5 * i + noise(rng));
             return d;
         },
         std::nullopt},
        {"EqualXNearDateOffset",
         [] {
             Data d;
             for (int i = 0; i < kRows; ++i) d.emplace_back(3.8e9 + 0.1, 1e9 + 0.3 * i);
             return d;
         },
         std::nullopt},
        {"EqualY",
         [] {
             Data d;
             for (int i = 0; i < kRows; ++i) d.emplace_back(0.1 * i - 1000.0, 3.8e9 + 0.1);
             return d;
         },
         std::nullopt},
        {"EqualXAndEqualY",
         [] { return Data(std::size_t(kRows), std::pair<Double, Double>(-7.3e9, -7.3e9)); }, std::nullopt},
        {"OneNode", [] { return Data{{1e9 + 0.5, -3e9}}; }, std::nullopt},
        {"DateLikeOffset",
         [] {
             Data d;
             std::mt19937_64 rng(3);
             std::uniform_real_distribution<Double> noise(-0.5, 0.5);
             for (int i = 0; i < kLine; ++i)
                 d.emplace_back(3.8e9 + 60.0 * i + noise(rng), 20.0 + 5.0 * std::sin(i * 1e-3) + 1e-4 * i + noise(rng));
             return d;
         },
         std::nullopt},
        {"NegativeLargeOffsetsWithNoise",
         [] {
             Data d;
             std::mt19937_64 rng(5);
             std::uniform_real_distribution<Double> noise(-100.0, 100.0);
             for (int i = 0; i < kRows; ++i)
                 d.emplace_back(-2.5e9 + 0.125 * i + 1e-3 * noise(rng), -1e9 - 40.0 * i + 10.0 * noise(rng));
             return d;
         },
         std::nullopt},
        {"FirstPointFarFromTheRest",
         [] {
             Data d{{0.0, 5.0}};
             std::mt19937_64 rng(9);
             std::uniform_real_distribution<Double> noise(-1.0, 1.0);
             for (int i = 0; i < kRows; ++i) d.emplace_back(1e9 + i, 1e9 - 2.0 * i + noise(rng));
             return d;
         },
         std::nullopt},
        {"TinySpreadHugeOffset",
         [] {
             Data d;
             // Steps of 2^-10 and 2^-11 on 10^12 and 4 × 10^11: exact Doubles.
             for (int i = 0; i < kRows; ++i)
                 d.emplace_back(1e12 + 0.0009765625 * (i % 7), 4e11 - 0.00048828125 * (i % 5));
             return d;
         },
         std::nullopt},
    };
}

class StatisticsAccuracy : public ::testing::TestWithParam<AccuracyCase> {};

TEST_P(StatisticsAccuracy, AgreesWithTheExactComputation)
{
    const Data data = GetParam().data();
    const Ref<cCurve> c = New<cCurve>();
    c->autoCalculateStats = false;
    for (const auto& [x, y] : data) c->AddNode(NodeAt(x, y));
    c->CalculateAllStats();
    c->tTest(false, 0.0);
    const Reference r = ExactStatistics(data);

    // The plain sums keep their meaning: sums over the points in point order.
    Double sx = 0, sy = 0, sxx = 0, syy = 0;
    for (const auto& [x, y] : data) {
        sx += x;
        sy += y;
        sxx += x * x;
        syy += y * y;
    }
    EXPECT_EQ(c->SumX, sx);
    EXPECT_EQ(c->SumY, sy);
    EXPECT_EQ(c->sumx2, sxx);
    EXPECT_EQ(c->sumY2, syy);

    ExpectAgrees("MeanX", c->MeanX, r.meanX, std::abs(r.meanX));
    ExpectAgrees("MeanY", c->MeanY, r.meanY, std::abs(r.meanY));
    ExpectAgrees("SumXX", c->SumXX, r.sxx, std::abs(r.sxx));
    ExpectAgrees("SumYY", c->SumYY, r.syy, std::abs(r.syy));
    ExpectAgrees("SumXY", c->SumXY, r.sxy, std::abs(r.sxy));
    ExpectAgrees("Slope", c->Slope, r.slope, std::abs(r.slope));
    // The intercept is a difference of terms of the size of the means: it is as
    // exact as they are.
    ExpectAgrees("Intercept", c->Intercept, r.intercept,
                 r.slope == 0 ? std::abs(r.intercept) : std::abs(r.meanY) + std::abs(r.slope * r.meanX));
    ExpectAgrees("RegCoeff", c->RegCoeff, r.regCoeff, std::abs(r.regCoeff));
    ExpectAgrees("corr", c->corr, r.corr, std::abs(r.corr));
    ExpectAgrees("sdX", c->sdX, r.sdX, std::abs(r.sdX));
    ExpectAgrees("sdY", c->sdY, r.sdY, std::abs(r.sdY));
    ExpectAgrees("paired t", c->t, r.pairedT, std::abs(r.pairedT));
    if (r.sxx == 0) {
        EXPECT_EQ(c->SumXX, 0.0);
    }
    if (r.syy == 0) {
        EXPECT_EQ(c->SumYY, 0.0);
    }

    if (const auto& k = GetParam().closed) {
        EXPECT_NEAR(c->Slope, k->slope, 1e-9 * std::abs(k->slope));
        EXPECT_NEAR(c->Intercept, k->intercept, 1e-9 * (std::abs(c->MeanY) + std::abs(k->slope * c->MeanX)));
        EXPECT_NEAR(c->sdX, k->sdX, 1e-9 * k->sdX);
        EXPECT_NEAR(c->sdY, k->sdY, 1e-9 * k->sdY);
        EXPECT_NEAR(c->corr, k->corr, 1e-9);
        EXPECT_NEAR(c->RegCoeff, k->corr, 1e-9);
    }
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Rows, StatisticsAccuracy, ::testing::ValuesIn(AccuracyCases()),
                         [](const ::testing::TestParamInfo<AccuracyCase>& info) { return info.param.name; });

// The same Double, bit for bit (so also the same not-a-number).
#define EXPECT_SAME_DOUBLE(a, b)                                                             \
    EXPECT_EQ(std::bit_cast<std::uint64_t>(Double(a)), std::bit_cast<std::uint64_t>(Double(b))) \
        << #a << " = " << (a) << ", " << #b << " = " << (b)

// Every field the statistics write, for comparing two curves Double for Double.
void ExpectSameStatistics(cCurve& a, cCurve& b)
{
    EXPECT_SAME_DOUBLE(a.SumX, b.SumX);
    EXPECT_SAME_DOUBLE(a.SumY, b.SumY);
    EXPECT_SAME_DOUBLE(a.sumx2, b.sumx2);
    EXPECT_SAME_DOUBLE(a.sumY2, b.sumY2);
    EXPECT_SAME_DOUBLE(a.SumXX, b.SumXX);
    EXPECT_SAME_DOUBLE(a.SumYY, b.SumYY);
    EXPECT_SAME_DOUBLE(a.SumXY, b.SumXY);
    EXPECT_SAME_DOUBLE(a.MeanX, b.MeanX);
    EXPECT_SAME_DOUBLE(a.MeanY, b.MeanY);
    EXPECT_SAME_DOUBLE(a.Slope, b.Slope);
    EXPECT_SAME_DOUBLE(a.Intercept, b.Intercept);
    EXPECT_SAME_DOUBLE(a.RegCoeff, b.RegCoeff);
    EXPECT_SAME_DOUBLE(a.corr, b.corr);
    EXPECT_SAME_DOUBLE(a.sdX, b.sdX);
    EXPECT_SAME_DOUBLE(a.sdY, b.sdY);
    a.tTest(false, 0.5);
    b.tTest(false, 0.5);
    EXPECT_SAME_DOUBLE(a.t, b.t);
    a.tTest(true, 0.0);
    b.tTest(true, 0.0);
    EXPECT_SAME_DOUBLE(a.t, b.t);
}

}  // namespace

// Appending continues the kept pass: after any batches of appended points every
// statistic is the very Double a single pass over all points gives.
TEST(CurveStatistics, AppendingInBatchesEqualsOnePassBitForBit)
{
    std::mt19937_64 rng(21);
    std::uniform_real_distribution<Double> noise(-1e3, 1e3);
    Data data;
    for (int i = 0; i < 5000; ++i) data.emplace_back(1e9 + 0.5 * i + noise(rng), -3.8e9 + 0.01 * noise(rng) * i);

    const Ref<cCurve> batched = New<cCurve>();
    const Ref<cCurve> oneByOne = New<cCurve>();  // recomputes after every point
    std::size_t next = 0;
    for (const std::size_t batch : {std::size_t(1), std::size_t(1), std::size_t(7), std::size_t(500),
                                    std::size_t(1), std::size_t(2000), data.size()}) {
        batched->autoCalculateStats = false;
        for (std::size_t k = 0; k < batch && next < data.size(); ++k, ++next) {
            batched->AddNode(NodeAt(data[next].first, data[next].second));
            oneByOne->AddNode(NodeAt(data[next].first, data[next].second));
        }
        batched->CalculateAllStats();

        const Ref<cCurve> full = New<cCurve>();
        full->autoCalculateStats = false;
        for (std::size_t k = 0; k < next; ++k) full->AddNode(NodeAt(data[k].first, data[k].second));
        full->CalculateAllStats();
        SCOPED_TRACE(next);
        ExpectSameStatistics(*batched, *full);
        ExpectSameStatistics(*oneByOne, *full);
    }
    EXPECT_EQ(next, data.size());
}

}  // namespace curve_statistics_tests
