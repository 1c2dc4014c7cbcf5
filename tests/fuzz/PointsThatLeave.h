#pragma once
// The chart-API fuzz target's steps in which points leave curves, as a host
// takes them out every way (the curve's DeleteNode and ClearAllNodes, the
// collection's own calls, replacements through watched and loose references,
// a kept iterator and the kept vector, the vector's own calls; a point held
// twice, put in through one and taken out through another, then checked to
// report to exactly the curves that hold it), the host
// keeps some and later writes them, puts them into curves of either chart or
// drops them; points move, and are shared, between the fuzzed chart and a
// second one; curves are taken out of a chart, held and put into the first;
// the second chart is deleted while its points and curves live on, every
// object then reading the chart it read before (nil for the deleted one).
#include "FuzzInput.h"

#include "chart/control/cOrvex.h"
#include "chart/curves/cCurve.h"
#include "chart/objects/cNode.h"

#include <functional>
#include <optional>
#include <vector>

class PointsThatLeave {
public:
    // `someCurve` picks a curve of the first chart (or nil) as the target's
    // other steps do; `added` counts the points the run made or appended,
    // kept at most `maxNodes`.
    PointsThatLeave(FuzzInput& in, cOrvex& chart, std::function<Ref<cCurve>()> someCurve, Integer& added,
                    Integer maxNodes);

    // One step: `choice` (0 … 5, read by the caller) takes points out (0,
    // 1), does something with a kept point (2), moves a point between the
    // charts (3), deletes charts and curves (4) or works the second chart (5).
    void Step(unsigned choice);
    // The host drops every point it kept.
    void DropKept() noexcept { kept_.clear(); }
    // The second chart, if any, laid out and drawn.
    void DrawTheSecondChart();

private:
    bool RoomForNodes(Integer k) const { return added_ + k <= maxNodes_; }
    cOrvex& Second();
    Ref<cCurve> AnyCurve();
    void KeepPoint(const Ref<cNode>& p);
    Ref<cNode> Replacement();
    void KeepingReferences(cCurve& c);
    std::vector<Ref<cNode>>& VectorOf(const Ref<cCurve>& c);

    void TakeOut();
    void HeldTwice(const Ref<cCurve>& c);
    void ReportsExactly(const Ref<cNode>& p);
    void ThroughTheVector(const Ref<cCurve>& c);
    void WithAKeptPoint();
    void MoveBetweenCharts();
    void CurvesAndCharts();
    void OnTheSecondChart();

    FuzzInput& in_;
    cOrvex& chart_;
    std::function<Ref<cCurve>()> someCurve_;
    Integer& added_;
    Integer maxNodes_;
    // The second chart, while it lives.
    std::optional<cOrvex> second_;
    // Points that left a curve, kept by the host (some are in a curve again).
    std::vector<Ref<cNode>> kept_;
    // A curve taken out of a chart (or of the second before it was deleted),
    // kept by the host until it puts it into the first chart.
    Ref<cCurve> heldCurve_;
    // The curve whose vector is kept (held, so that the vector outlives the
    // curve's removal from its chart) and the vector.
    Ref<cCurve> vectorCurve_;
    std::vector<Ref<cNode>>* vector_ = nullptr;
};
