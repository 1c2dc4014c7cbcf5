// The curve's statistics: sums and means, the least-squares line, two
// correlation coefficients, the standard deviations, a t statistic and a normal
// density, all over the data points 1 … NodeCount.
#include "chart/curves/cCurve.h"

#include "platform/BackgroundTask.h"
#include "platform/Messages.h"

#include <cmath>
#include <exception>
#include <utility>
#include <numbers>

void cCurve::CalcSums()
{
    try {
        if (SumsCached) return;
        SumX = 0.0;
        SumY = 0.0;
        sumx2 = 0.0;
        sumY2 = 0.0;
        SumXY = 0.0;
        const Integer n = NodeCount();
        if (n < 1) {
            sums_.valid = false;
            return;
        }

        // The plain sums are kept between calls: while the points before upTo are
        // unchanged, the pass continues after them. Adding in the same order from
        // the same start gives exactly the sums of a pass over every point.
        Integer start = 1;
        if (sums_.valid && sums_.revision == revision_ && sums_.upTo >= 1 && sums_.upTo <= n) {
            SumX = sums_.sumX;
            SumY = sums_.sumY;
            sumx2 = sums_.sumX2;
            sumY2 = sums_.sumY2;
            SumXY = sums_.sumXY;
            start = sums_.upTo + 1;
        }
        sums_.valid = false;
        for (Integer i = start; i <= n; ++i) {
            cNode& node = *std::as_const(Node)(i);
            Adopt(node);
            const Double x = node.XValue;
            const Double y = node.YValue;
            SumX += x;
            SumY += y;
            sumx2 += x * x;
            sumY2 += y * y;
            SumXY += x * y;
        }
        sums_ = RunningSums{true, revision_, n, SumX, SumY, sumx2, sumY2, SumXY};

        const Double dn = Double(n);
        SumXX = sumx2 - (SumX * SumX) / dn;
        SumYY = sumY2 - (SumY * SumY) / dn;
        SumXY = SumXY - (SumX * SumY) / dn;
        MeanX = SumX / dn;
        MeanY = SumY / dn;
        SumsCached = true;
        piePercentagesCalculated = false;
        if (UseWeightedData) CalcSumsWeighted();
    } catch (const std::exception&) {
        MsgBox(QStringLiteral("Error. Exception"));
    }
}

void cCurve::LinearRegression()
{
    try {
        Slope = 0.0;
        Intercept = 0.0;
        RegCoeff = 0.0;
        if (!SumsCached) CalcSums();
        const Integer n = NodeCount();
        // No line without points or without a spread of X (a vertical line).
        if (n < 1 || std::abs(SumXX) == 0.0) return;
        const Double dn = Double(n);
        // With no covariance the line is horizontal through the mean of Y.
        Slope = SumXY == 0.0 ? 0.0 : SumXY / SumXX;
        Intercept = SumY / dn - (Slope * SumX) / dn;
        if (SumXY == 0.0) return;  // RegCoeff stays 0
        RegCoeff = std::abs(SumYY) == 0.0 ? 1.0 : SumXY / std::sqrt(SumXX * SumYY);
    } catch (const std::exception&) {
        MsgBox(QStringLiteral("Error. Exception"));
    }
}

void cCurve::Correlation()
{
    try {
        if (!SumsCached) CalcSums();
        const Double dn = Double(NodeCount());
        // n × (raw sum of products) − SumX × SumY is n × the centred SumXY.
        corr = (dn * SumXY) / std::sqrt((dn * sumx2 - SumX * SumX) * (dn * sumY2 - SumY * SumY));
    } catch (const std::exception&) {
        MsgBox(QStringLiteral("Error. ObjectException"));
    }
}

void cCurve::StandardDeviations()
{
    try {
        sdX = 0.0;
        sdY = 0.0;
        if (!SumsCached) CalcSums();
        const Integer n = NodeCount();
        if (n < 1) return;
        const Double dn = Double(n);
        sdX = std::sqrt((sumx2 - (SumX * SumX) / dn) / (dn - 1.0));
        sdY = std::sqrt((sumY2 - (SumY * SumY) / dn) / (dn - 1.0));
    } catch (const std::exception&) {
        MsgBox(QStringLiteral("Error. Exception"));
    }
}

Double cCurve::NormalDistribution(Double x)
{
    Double result = 0.0;
    try {
        StandardDeviations();
        if (sdX != 0.0) {
            const Double twoPi = 2.0 * std::numbers::pi;
            result = (1.0 / (sdX * std::sqrt(twoPi))) * std::exp(-((x - MeanX) * (x - MeanX)) / (2.0 * sdX * sdX));
        }
    } catch (const std::exception&) {
        MsgBox(QStringLiteral("Error. Exception"));
    }
    return result;
}

void cCurve::tTest(Boolean pooled, Double expectedDifference)
{
    try {
        if (!SumsCached) CalcSums();
        StandardDeviations();
        const Integer n = NodeCount();
        const Double dn = Double(n);
        Double se = 0.0;
        if (!pooled) {
            // Paired: the differences d = X − Y of the points.
            Double s = 0.0;
            Double q = 0.0;
            for (Integer i = 1; i <= n; ++i) {
                const cNode& node = *std::as_const(Node)(i);
                const Double d = node.XValue - node.YValue;
                s += d;
                q += d * d;
                BackgroundTask();
            }
            const Double m = s / dn;
            const Double sd = std::sqrt(q / (dn - 1.0) - (dn * m * m) / (dn - 1.0));
            se = sd / std::sqrt(dn);
        } else {
            se = std::sqrt((((dn - 1.0) * sdX * sdX + (dn - 1.0) * sdY * sdY) / (dn + dn - 2.0)) *
                           ((dn + dn) / (dn * dn)));
        }
        t = ((MeanX - MeanY) - expectedDifference) / se;
    } catch (const std::exception&) {
        MsgBox(QStringLiteral("Error. Exception in tTest"));
    }
}

void cCurve::CalculateAllStats()
{
    try {
        LinearRegression();
        Correlation();
        StandardDeviations();
        CalcSumsWeighted();
        CalcMaxMinValues();
        autoCalculateStats = true;
    } catch (const std::exception&) {
        MsgBox(QStringLiteral("Error. Exception"));
    }
}

void cCurve::CalcSumsWeighted()
{
}

Boolean cCurve::Lowess(Integer)
{
    return false;
}
