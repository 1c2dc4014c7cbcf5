// The curve's statistics: sums and means, the least-squares line, two
// correlation coefficients, the standard deviations, a t statistic and a normal
// density, all over the data points 1 … NodeCount.
//
// The centred sums (SumXX, SumYY, SumXY), the means and the paired differences'
// spread are not taken as (sum of squares) − (sum)² / n, which loses every digit
// when the values carry an offset large against their spread (10^9, dates in
// seconds) and turns a zero spread into a small non-zero or negative number.
// Each value is shifted by the first point's, and the mean, the squared
// deviations and the co-moment of the shifted values are updated point by point
// (Welford): a zero spread gives exactly 0, and the results are those of the
// textbook formulas in exact arithmetic up to a few roundings.
#include "chart/curves/cCurve.h"
#include "chart/curves/InterfaceCall.h"

#include "platform/BackgroundTask.h"
#include "platform/Messages.h"
#include "platform/VectorUnits.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <utility>
#include <numbers>

void cCurve::CalcSums()
{
    const InterfaceCall call(Turns());
    try {
        // Elements replaced through references kept since are looked at first:
        // a point put into an element marks the sums stale.
        watch_.See();
        if (SumsCached) return;
        SettleVectorUnits();
        SumX = 0.0;
        SumY = 0.0;
        sumx2 = 0.0;
        sumY2 = 0.0;
        SumXY = 0.0;
        const Integer n = NodeCount();
        if (n < 1) {
            results_.running.valid = false;
            return;
        }

        // The state of the pass is kept between calls: while the points before upTo
        // are unchanged, the pass continues after them. The same operations in the
        // same order from the same start give exactly the results of a pass over
        // every point.
        Integer start = 1;
        Double refX = 0.0, refY = 0.0;  // point 1's values, which every point is shifted by
        Double mx = 0.0, my = 0.0;      // means of the shifted values
        Double m2x = 0.0, m2y = 0.0;    // sums of their squared deviations from the means
        Double cxy = 0.0;               // sum of the products of the deviations
        if (results_.SumsCurrent(n, points_.revision)) {
            SumX = results_.running.sumX;
            SumY = results_.running.sumY;
            sumx2 = results_.running.sumX2;
            sumY2 = results_.running.sumY2;
            SumXY = results_.running.sumXY;
            refX = results_.running.refX;
            refY = results_.running.refY;
            mx = results_.running.meanX;
            my = results_.running.meanY;
            m2x = results_.running.m2X;
            m2y = results_.running.m2Y;
            cxy = results_.running.coXY;
            start = results_.running.upTo + 1;
        }
        results_.running.valid = false;
        // One point's step, in point order.
        const auto add = [&](Integer i, Double x, Double y) {
            SumX.Stored() += x;
            SumY.Stored() += y;
            sumx2.Stored() += x * x;
            sumY2.Stored() += y * y;
            SumXY.Stored() += x * y;
            if (i == 1) {
                refX = x;
                refY = y;
            }
            // Welford's update with i points: ex, ey are the deviations from the old
            // means, (x − refX) − mx and (y − refY) − my those from the new ones.
            const Double k = Double(i);
            const Double sx = x - refX;
            const Double sy = y - refY;
            const Double ex = sx - mx;
            const Double ey = sy - my;
            mx += ex / k;
            my += ey / k;
            m2x += ex * (sx - mx);
            m2y += ey * (sy - my);
            cxy += ex * (sy - my);
        };
        points_.Visit(n - start + 1);
        if (const DenseValues* copy = points_.values.For(n)) {
            // Every point is the curve's and its values are in the copy.
            for (Integer i = start; i <= n; ++i) add(i, copy->X()[i - 1], copy->Y()[i - 1]);
        } else {
            const Ref<cNode>* nodes = std::as_const(Node).Data();
            for (Integer i = start; i <= n; ++i) {
                // The points lie apart in memory: the ones a little ahead are
                // fetched while this one is added.
                if (i + 8 <= n) {
                    if (const cNode* ahead = nodes[std::size_t(i + 8)].Raw()) __builtin_prefetch(&ahead->XValue);
                }
                const cNode& node = *std::as_const(Node)(i);
                add(i, node.XValue, node.YValue);
            }
        }
        results_.running = RunningSums{true, points_.revision, n, SumX, SumY, sumx2, sumY2, SumXY, refX, refY, mx, my, m2x, m2y, cxy};

        SumXX = m2x;
        SumYY = m2y;
        SumXY = cxy;
        // The mean of the shifted values put back; infinite values (which make the
        // shifted values not numbers) take the plain quotient.
        const Double dn = Double(n);
        MeanX = refX + mx;
        MeanY = refY + my;
        if (!std::isfinite(MeanX)) MeanX = SumX / dn;
        if (!std::isfinite(MeanY)) MeanY = SumY / dn;
        SumsCached = true;
        piePercentagesCalculated = false;
        if (UseWeightedData) CalcSumsWeighted();
    } catch (const std::exception&) {
        MsgBox(QStringLiteral("Error. Exception"));
    }
}

void cCurve::LinearRegression()
{
    const InterfaceCall call(Turns());
    try {
        Slope = 0.0;
        Intercept = 0.0;
        RegCoeff = 0.0;
        if (SumsStaleAfterLook()) CalcSums();
        const Integer n = NodeCount();
        // No line without points or without a spread of X (a vertical line).
        if (n < 1 || std::abs(SumXX) == 0.0) return;
        // With no covariance the line is horizontal through the mean of Y.
        // MeanY − Slope × MeanX is SumY / n − (Slope × SumX) / n, from the
        // accurate means.
        Slope = SumXY == 0.0 ? 0.0 : SumXY / SumXX;
        Intercept = MeanY - Slope * MeanX;
        if (SumXY == 0.0) return;  // RegCoeff stays 0
        RegCoeff = std::abs(SumYY) == 0.0 ? 1.0 : SumXY / std::sqrt(SumXX * SumYY);
    } catch (const std::exception&) {
        MsgBox(QStringLiteral("Error. Exception"));
    }
}

void cCurve::Correlation()
{
    const InterfaceCall call(Turns());
    try {
        if (SumsStaleAfterLook()) CalcSums();
        const Double dn = Double(NodeCount());
        // The textbook (n × SXY − SumX × SumY) / Sqrt((n × sumx2 − SumX²) ×
        // (n × sumY2 − SumY²)) from the raw sums, taken from the accurate centred
        // sums, which it equals: n × SumXY / Sqrt(n × SumXX × n × SumYY). A zero
        // spread or no point gives 0 / 0 (not a number).
        corr = (dn * SumXY) / (std::sqrt(dn * SumXX) * std::sqrt(dn * SumYY));
    } catch (const std::exception&) {
        MsgBox(QStringLiteral("Error. ObjectException"));
    }
}

void cCurve::StandardDeviations()
{
    const InterfaceCall call(Turns());
    try {
        sdX = 0.0;
        sdY = 0.0;
        if (SumsStaleAfterLook()) CalcSums();
        const Integer n = NodeCount();
        if (n < 1) return;
        const Double dn = Double(n);
        // (sumx2 − SumX² / n) is the centred SumXX, which CalcSums keeps accurate
        // (exactly 0 for a zero spread); with one point 0 / 0 gives not a number.
        sdX = std::sqrt(SumXX / (dn - 1.0));
        sdY = std::sqrt(SumYY / (dn - 1.0));
    } catch (const std::exception&) {
        MsgBox(QStringLiteral("Error. Exception"));
    }
}

Double cCurve::NormalDistribution(Double x)
{
    const InterfaceCall call(Turns());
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
    const InterfaceCall call(Turns());
    try {
        if (SumsStaleAfterLook()) CalcSums();
        StandardDeviations();
        const Integer n = NodeCount();
        const Double dn = Double(n);
        Double se = 0.0;
        Double difference = MeanX - MeanY;
        if (!pooled) {
            // Paired: the differences d = X − Y of the points, shifted by the first
            // one's, their mean and squared deviations updated point by point (the
            // textbook Q / (n − 1) − n m² / (n − 1) without its cancellation).
            Double ref = 0.0;
            Double m = 0.0;
            Double m2 = 0.0;
            points_.Visit(n);
            for (Integer i = 1; i <= n; ++i) {
                const cNode& node = *std::as_const(Node)(i);
                const Double d = node.XValue - node.YValue;
                if (i == 1) ref = d;
                const Double s = d - ref;
                const Double e = s - m;
                m += e / Double(i);
                m2 += e * (s - m);
                BackgroundTask();
            }
            const Double sd = std::sqrt(m2 / (dn - 1.0));
            se = sd / std::sqrt(dn);
            // The mean of d is MeanX − MeanY, without the cancellation of two
            // large means.
            difference = ref + m;
        } else {
            se = std::sqrt((((dn - 1.0) * sdX * sdX + (dn - 1.0) * sdY * sdY) / (dn + dn - 2.0)) *
                           ((dn + dn) / (dn * dn)));
        }
        t = (difference - expectedDifference) / se;
    } catch (const std::exception&) {
        MsgBox(QStringLiteral("Error. Exception in tTest"));
    }
}

void cCurve::CalculateAllStats()
{
    // Each statistic's pass reports a failure (a nil point, say) on its own:
    // the recomputation shows each text once, when it is done.
    const InterfaceCall call(Turns());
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
    const InterfaceCall call;
}

bool cCurve::SumsStaleAfterLook() noexcept
{
    watch_.See();
    return !SumsCached;
}

void SettleCurveResults(cCurve& curve, const CurveResultsDebt& part) noexcept
{
    // A host's read or write of a result: work outside a call, whose texts
    // the sink is never given inside the result's member (platform/Messages.h),
    // and a command of its own, whose messages cannot throw from here.
    const OutsideWork work;
    const NothrowMessages quiet;
    const InterfaceCall call(curve.Turns());
    if (part.extremes)
        curve.SettleExtremes();
    else
        curve.SettleSums();
}

void cCurve::OweResults() noexcept
{
    results_.Owe(Visible, NodesShowErrorBars);
    // As CalculateAllStats leaves it.
    autoCalculateStats = true;
}

void cCurve::SettleResults() noexcept
{
    // In CalculateAllStats' order; the two parts read nothing of each other.
    SettleSums();
    SettleExtremes();
}

template <class Work>
void cCurve::WithOwedValues(Work work) noexcept
{
    const std::size_t count = results_.WrittenCount();
    if (count == 0) {
        work();
        return;
    }
    if (points_.lazy.Count() > 0) {
        // Points not made yet: the copy of the values holds every point's as
        // the results fell due (the point written since is the one being
        // written now, whose write makes them, or gives them up: cCurve::
        // PointsChanged), so the work reads it as it is.
        work();
    } else {
        // The copy holds the written points' values as they are now (not as
        // they are put back for the work): it is dropped, before and after.
        points_.values.Drop();
        // The written points are the curve's own, alive and in the collection
        // (KeptResults::WrittenPoint says why); only their values are kept
        // const. (The list is copied: the work may take a point off it.)
        std::array<KeptResults::WrittenPoint, KeptResults::kWritten> written;
        std::copy(results_.Written(), results_.Written() + count, written.begin());
        std::array<std::pair<Double, Double>, KeptResults::kWritten> now;
        const FiniteCounts finite = points_.finite;
        for (std::size_t k = 0; k < count; ++k) {
            cNode& node = const_cast<cNode&>(*written[k].node);
            now[k] = {node.XValue, node.YValue};
            node.XValue.SetQuietly(written[k].x);
            node.YValue.SetQuietly(written[k].y);
        }
        work();
        for (std::size_t k = count; k-- > 0;) {
            cNode& node = const_cast<cNode&>(*written[k].node);
            node.XValue.SetQuietly(now[k].first);
            node.YValue.SetQuietly(now[k].second);
        }
        // What the passes kept of the values put back is not of the points.
        points_.finite = finite;
        points_.values.Drop();
        results_.running.valid = false;
        results_.fold.valid = false;
    }
    // The writes came after the results fell due.
    if (results_.valueWritten) {
        SumsCached.Stored() = false;
        piePercentagesCalculated = false;
    }
    if (!results_.Owed()) results_.ForgetWritten();
}

void cCurve::SettleSums() noexcept
{
    watch_.CheckWatched();
    if (!results_.sums.owed) return;
    results_.sums.owed = false;
    // The passes report failures as CalculateAllStats' do, but nothing may leave
    // this function: a report the sink fails to show goes to the debug log.
    const NothrowMessages reports;
    // The switch of automatic statistics was set when they fell due; a host may
    // have set it since, which stands.
    const bool automatic = autoCalculateStats;
    WithOwedValues([&] {
        try {
            LinearRegression();
            Correlation();
            StandardDeviations();
            CalcSumsWeighted();
        } catch (const std::exception&) {
            MsgBox(QStringLiteral("Error. Exception"));
        }
    });
    autoCalculateStats = automatic;
}

void cCurve::SettleExtremes() noexcept
{
    watch_.CheckWatched();
    if (!results_.extremes.owed) return;
    results_.extremes.owed = false;
    // The settings as they stood when the extremes fell due; the curve's own
    // visibility tells nobody when written.
    const bool visible = Visible;
    const bool errorBars = NodesShowErrorBars;
    // As in SettleSums: a report of CalcMaxMinValues' cannot throw from here.
    const NothrowMessages reports;
    Visible = results_.extremes.visible;
    NodesShowErrorBars = results_.extremes.errorBars;
    WithOwedValues([&] { CalcMaxMinValues(); });
    Visible = visible;
    NodesShowErrorBars = errorBars;
}

Boolean cCurve::Lowess(Integer)
{
    const InterfaceCall call;
    return false;
}
