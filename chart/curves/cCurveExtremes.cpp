// The curve's data extremes (CalcMaxMinValues): the greatest and least X and Y
// of its points and the points that hold them, widened by the error limits
// while the error bars are shown; the passes continue from the kept fold
// (KeptResults.h) while the points before it are unchanged.
#include "chart/curves/cCurve.h"
#include "chart/curves/InterfaceCall.h"
#include "chart/curves/ValueSpan.h"

#include "platform/BackgroundTask.h"
#include "platform/Messages.h"
#include "platform/Numeric.h"
#include "platform/VectorUnits.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <limits>

void cCurve::CalcMaxMinValues()
{
    const InterfaceCall call(Turns());
    try {
        // Owed extremes first (with the settings they fell due with): a pass
        // below then continues from them.
        SettleExtremes();
        if (!Visible) return;
        // Elements replaced (or made nil) through references kept since are
        // looked at first: whether a point may be missing is then known.
        watch_.See();
        const Integer n = Node.UBound();
        if (n < 1) {
            MaxXNodePos = 0;
            MinXNodePos = 0;
            MaxYNodePos = 0;
            MinYNodePos = 0;
            return;
        }
        const bool bars = NodesShowErrorBars;

        // The two passes are folds over the points seeded from the first point
        // whose value is a finite number; values that are not finite (and error
        // limits that make a bound so) never decide an extreme. The state they
        // reached is kept, so while the points before upTo are unchanged the passes
        // continue after them and give exactly the full passes' results. Without
        // any finite value the extremes keep what they held and point 1 holds them.
        Integer start = 1;
        const bool resume = results_.FoldCurrent(n, points_.revision, bars);
        if (resume) start = results_.fold.upTo + 1;
        bool seededX = resume && results_.fold.seededX;
        bool seededY = resume && results_.fold.seededY;
        Integer finiteX = resume ? results_.fold.finiteX : 0;
        Integer finiteY = resume ? results_.fold.finiteY : 0;
        results_.fold.valid = false;

        if (!points_.mayHoldNil && start <= n) {
            // No point is missing, so nothing can fail halfway: both passes run
            // as one over the points (each point is read once), on local copies.
            FoldBoth(start, n, bars, seededX, seededY, finiteX, finiteY);
        } else {
            // One axis's pass over points start … n, X first and then Y (a
            // missing point fails the X pass before Y is touched). X without
            // error bars takes non-strict tests (the last of equal values wins),
            // otherwise they are strict (the first wins); X's minimum is seeded
            // one above the seed point's value.
            const auto pass = [&](bool isX, bool& seeded, Integer& finite) {
                // The fields as they stand: nothing is owed now (settled above),
                // and the per-point reads and writes pass by the check a host's
                // read of a result makes.
                Double& max = (isX ? MaxXValue : MaxYValue).Stored();
                Double& min = (isX ? MinXValue : MinYValue).Stored();
                Integer& maxPos = (isX ? MaxXNodePos : MaxYNodePos).Stored();
                Integer& minPos = (isX ? MinXNodePos : MinYNodePos).Stored();
                if (seeded) {
                    max = isX ? results_.fold.maxX : results_.fold.maxY;
                    min = isX ? results_.fold.minX : results_.fold.minY;
                    maxPos = isX ? results_.fold.maxXPos : results_.fold.maxYPos;
                    minPos = isX ? results_.fold.minXPos : results_.fold.minYPos;
                } else {
                    maxPos = 1;
                    minPos = 1;
                }
                const bool lastWins = isX && !bars;
                for (Integer i = start; i <= n; ++i) {
                    const cNode& node = *std::as_const(Node)(i);
                    const Double v = isX ? node.XValue : node.YValue;
                    if (IsFinite(v)) ++finite;
                    if (!seeded) {
                        if (!IsFinite(v)) continue;
                        seeded = true;
                        max = v;
                        min = isX ? v + 1.0 : v;
                        maxPos = i;
                        minPos = i;
                    }
                    const Double upper = bars ? v + (isX ? node.XErrorUpperLimit : node.YErrorUpperLimit) : v;
                    const Double lower = bars ? v - (isX ? node.XErrorLowerLimit : node.YErrorLowerLimit) : v;
                    if (IsFinite(upper) && (lastWins ? max <= upper : max < upper)) {
                        max = upper;
                        maxPos = i;
                    }
                    if (IsFinite(lower) && (lastWins ? lower <= min : lower < min)) {
                        min = lower;
                        minPos = i;
                    }
                }
            };
            points_.Visit(n - start + 1);
            pass(true, seededX, finiteX);
            pass(false, seededY, finiteY);
        }

        results_.fold = ExtremesFold{true,        points_.revision,   n,           bars,        seededX,    seededY,
                                 MaxXValue,   MinXValue,   MaxYValue,   MinYValue,   MaxXNodePos, MinXNodePos,
                                 MaxYNodePos, MinYNodePos, finiteX,     finiteY};
        points_.finite = FiniteCounts{true, finiteX, finiteY};
        piePercentagesCalculated = false;
    } catch (const std::exception&) {
        MsgBox(QStringLiteral("Error. Exception in cCurve::CalcMaxMinValues"));
    }
}

void cCurve::FoldBoth(Integer start, Integer n, bool bars, bool& seededX, bool& seededY, Integer& finiteX,
                      Integer& finiteY)
{
    // The X and Y passes of CalcMaxMinValues, step for step, in one loop: the
    // two folds share nothing, so interleaving them changes no result.
    SettleVectorUnits();
    Double maxX = 0.0, minX = 0.0, maxY = 0.0, minY = 0.0;
    Integer maxXPos = 1, minXPos = 1, maxYPos = 1, minYPos = 1;
    if (seededX) {
        maxX = results_.fold.maxX;
        minX = results_.fold.minX;
        maxXPos = results_.fold.maxXPos;
        minXPos = results_.fold.minXPos;
    }
    if (seededY) {
        maxY = results_.fold.maxY;
        minY = results_.fold.minY;
        maxYPos = results_.fold.maxYPos;
        minYPos = results_.fold.minYPos;
    }
    // One point's step of both folds; `node` gives the error limits.
    const auto step = [&](Integer i, Double x, Double y, const cNode* node) {
        if (IsFinite(x)) {
            ++finiteX;
            if (!seededX) {
                seededX = true;
                maxX = x;
                minX = x + 1.0;
                maxXPos = i;
                minXPos = i;
            }
        }
        if (seededX) {
            const Double upper = bars ? x + node->XErrorUpperLimit : x;
            const Double lower = bars ? x - node->XErrorLowerLimit : x;
            if (IsFinite(upper) && (bars ? maxX < upper : maxX <= upper)) {
                maxX = upper;
                maxXPos = i;
            }
            if (IsFinite(lower) && (bars ? lower < minX : lower <= minX)) {
                minX = lower;
                minXPos = i;
            }
        }
        if (IsFinite(y)) {
            ++finiteY;
            if (!seededY) {
                seededY = true;
                maxY = y;
                minY = y;
                maxYPos = i;
                minYPos = i;
            }
        }
        if (seededY) {
            const Double upper = bars ? y + node->YErrorUpperLimit : y;
            const Double lower = bars ? y - node->YErrorLowerLimit : y;
            if (IsFinite(upper) && maxY < upper) {
                maxY = upper;
                maxYPos = i;
            }
            if (IsFinite(lower) && lower < minY) {
                minY = lower;
                minYPos = i;
            }
        }
    };
    const DenseValues* copy = points_.values.For(n);
    points_.Visit(n - start + 1);
    if (copy && !bars && start == 1 && !seededX && !seededY) {
        // A pass over all points in the copy: without error bars each extreme
        // is the greatest (least) finite value, held by the last (X) or first
        // (Y) point that has it, and the value is that point's own (of 0 and
        // -0, the one the fold would keep): ValueSpan.h. X values known to
        // ascend have theirs at the ends.
        const auto axis = [n](const Double* values, bool lastHolds, bool ascending, Integer& finite, bool& seeded,
                              Double& max, Double& min, Integer& maxPos, Integer& minPos) {
            const SpanTies ties = lastHolds ? SpanTies::Last : SpanTies::First;
            const HeldSpan span = ascending ? SpanOfAscending(values, n, ties) : SpanOfValues(values, n, ties);
            finite += span.count;
            if (span.count == 0) return;
            seeded = true;
            maxPos = span.maxAt + 1;
            minPos = span.minAt + 1;
            max = span.max;
            min = span.min;
        };
        axis(copy->X(), true, copy->KnownAscendingX(), finiteX, seededX, maxX, minX, maxXPos, minXPos);
        axis(copy->Y(), false, false, finiteY, seededY, maxY, minY, maxYPos, minYPos);
        BackgroundTasks(std::uint64_t(n));
    } else if (copy && !bars) {
        // Every point is the curve's and its values are in the copy.
        const Double* xs = copy->X();
        const Double* ys = copy->Y();
        for (Integer i = start; i <= n; ++i) step(i, xs[i - 1], ys[i - 1], nullptr);
    } else if (copy && points_.lazy.Count() > 0) {
        // With error bars while points are not made yet (or are being given
        // up for want of memory): the values from the copy, the error limits
        // from each point made and, for the rest, from the point they copy,
        // whose limits their objects hold.
        const Double* xs = copy->X();
        const Double* ys = copy->Y();
        const Ref<cNode>* nodes = Node.RawData();
        const Integer made = Node.Made();
        const cNode* pattern = points_.lazy.pattern.Raw();
        for (Integer i = start; i <= n; ++i) step(i, xs[i - 1], ys[i - 1], i < made ? nodes[i].Raw() : pattern);
    } else {
        // A pass over all points makes the copy of their values. (Every
        // point is made: while one is not, the copy stands.)
        const bool copying = start == 1 && points_.values.Refill(n);
        const Ref<cNode>* nodes = std::as_const(Node).Data();
        constexpr Integer kAhead = 8;
        for (Integer i = start; i <= n; ++i) {
            if (i + kAhead <= n)
                if (const cNode* ahead = nodes[std::size_t(i + kAhead)].Raw()) __builtin_prefetch(&ahead->XValue);
            // (Nil only if the look missed it: it fails as the pass with nil
            // points does.)
            cNode& node = *nodes[std::size_t(i)];
            const Double x = node.XValue;
            const Double y = node.YValue;
            if (copying) points_.values.Set(i - 1, x, y);
            step(i, x, y, &node);
        }
        // (A copy that stood for the points still does: the pass only read
        // them, and the places due from a mapping are worked out from it.)
        if (copying)
            points_.values.Keep();
        else if (!points_.values.For(n))
            points_.values.Drop();
    }
    // Without a finite value an axis's extremes keep what they held.
    if (seededX) {
        MaxXValue = maxX;
        MinXValue = minX;
    }
    MaxXNodePos = maxXPos;
    MinXNodePos = minXPos;
    if (seededY) {
        MaxYValue = maxY;
        MinYValue = minY;
    }
    MaxYNodePos = maxYPos;
    MinYNodePos = minYPos;
}
