// Statistics of a curve: the worked example, the degenerate rows, the cache of
// the sums and its staleness, and the equality of the running sums with a full
// pass.
#include "CurveTestSupport.h"

#include <cmath>
#include <random>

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

TEST(CurveStatistics, NilNodeShowsTheMessagesOfEachStep)
{
    const Ref<cCurve> c = PlainCurve({{1, 2}, {2, 4}});
    c->Node.Append(nullptr);
    c->SumsCached = false;
    c->CalcSums();
    c->Correlation();
    c->tTest(false, 0.0);
    EXPECT_EQ(TestMessages().messages,
              QStringList({"Error. Exception", "Error. Exception", "Error. Exception", "Error. Exception",
                           "Error. Exception in tTest"}))
        << TestMessages().messages.join("|").toStdString();
}
