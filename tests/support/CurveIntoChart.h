#pragma once
// A curve put into a chart as a host does it by hand (a curve it made, or took
// from another chart): into the chart's collections, plotted against its axes,
// the curve and its points belonging to it.
#include "chart/control/cOrvex.h"
#include "chart/curves/cCurve.h"
#include "chart/objects/cNode.h"
#include "chart/text/cAxis.h"

inline void PutCurveIn(const Ref<cCurve>& curve, cOrvex& to)
{
    to.AddCurve(curve);
    curve->BaseOX = &to;
    curve->HorizontalAxis = to.Xaxis;
    curve->VerticalAxis = to.Yaxis;
    const Array<Ref<cNode>>& nodes = curve->Node;
    for (Integer i = 0; i <= nodes.UBound(); ++i)
        if (const Ref<cNode>& node = nodes(i)) node->BaseOX = &to;
}
