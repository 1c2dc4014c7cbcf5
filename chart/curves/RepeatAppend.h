#pragma once
// A curve's append by value that repeats its last one's stores
// (cCurve::RepeatAppend), inline where points are loaded one by one: in the
// chart's AddNode by name and by number, and in the curve's own append by
// value. A million appends then pay no call, only the stores.
#include "chart/curves/PointMirror.h"
#include "chart/curves/cCurve.h"

#include "platform/Numeric.h"

#include <cassert>
#include <exception>

[[gnu::always_inline]] inline bool cCurve::RepeatAppend(Double x, Double y, Integer label) noexcept
{
    // What the last append by value found stands (AppendStamp.h), and so does
    // the rest of what it decided on: exactly what it did then is done now,
    // its stores alone, as AddCopyOfLast's path of points kept as values and
    // the door (PointsChanging, PointsChanged) would do them. (The caller
    // knows the curve takes its fast paths: TakesFastPaths.)
    const Integer n = Node.UBound();
    if (!points_.appended.Stands(Node.Writes(), n, points_.lazy.Count(), points_.revision, edits_.Edits()))
        return false;
    // The mirror (a drawing may have made it anew, as the points stand).
    PointMirror* const m = mapping_.mirror.get();
    if (!m) return false;
    // (What the stamp implies: nothing loose or watched, so the door's look
    // at the watched elements and the references' invalidation have nothing
    // to do; the look, the values and the finite counts stand for the
    // points, and the mirror follows them.)
    assert(AppendStampRests(m));
    // The results fall due (the counts of finite values only grow: CanOwe),
    // unless the statistics were switched off, or the curve's visibility
    // since results fell due: those are worked out with it first (the way of
    // every append). (Error bars switched since change no result owed
    // across an append: the extremes are worked out with the switch as it
    // stands when they are.)
    const bool visible = Visible;
    const CurveResultsDebt& sums = results_.sums;
    const CurveResultsDebt& extremes = results_.extremes;
    if ((!autoCalculateStats) | (sums.owed & (sums.visible != visible)) | (extremes.owed & (extremes.visible != visible)))
        return false;
    // The point is of the chart the last one took (most often the very
    // reference: alike without reading whether the chart still stands).
    const BackRef<cOrvex>& lastChart = points_.lazy.LastChart();
    if (!BaseOX.Value().SameAs(lastChart)) {
        const cOrvex* const chart = BaseOX.Raw();
        if (chart && chart != lastChart.Raw()) return false;
    }
    // It stands where the last one does and continues its run of titles.
    // (The last one was appended after the last mapping, which restamps the
    // edits: no place is due to it.)
    if (!points_.lazy.ContinueInPlace(label)) return false;
    try {
        points_.values.Append(x, y);
    } catch (const std::exception&) {
        points_.lazy.DropBack();
        return false;
    }
    Node.AppendUnmadeByOwner();
    results_.ForgetWritten();
    points_.finite = points_.finite.With(x, y, 1);
    watch_.Look().Carried(Node);
    SumsCached.Stored() = false;
    barGraphGap = -1;
    // (OweResults.)
    results_.Owe(visible, NodesShowErrorBars);
    piePercentagesCalculated = false;
    if (m->AppendToTail(points_.lazy.LastLeft(), points_.lazy.LastTop())) [[likely]] {
        m->count = n + 1;
        // (The append wrote the collection once and added a point not made
        // yet; nothing here touches the revision or the edits.)
        points_.appended.Advance();
        assert(points_.appended.Stands(Node.Writes(), n + 1, points_.lazy.Count(), points_.revision, edits_.Edits()));
    } else {
        MirrorAppendAfterTail(*m, n + 1);
    }
    return true;
}
