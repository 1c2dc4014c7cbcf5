#pragma once
// A curve's points as plain (X, Y) values, for tests that compare a curve with
// a fresh one of the values it should hold.
#include "chart/curves/cCurve.h"

#include <utility>
#include <vector>

namespace curvetest {

using Values = std::vector<std::pair<Double, Double>>;

// The points (i, offset + i) for i = 1 … n.
inline Values Range(Integer n, Double offset = 0.0)
{
    Values v;
    for (Integer i = 1; i <= n; ++i) v.emplace_back(Double(i), offset + Double(i));
    return v;
}

// The values of the curve's points 1 … NodeCount, read without taking any for
// writing.
inline Values ValuesOf(cCurve& c)
{
    Values v;
    const Array<Ref<cNode>>& nodes = c.Node;
    for (Integer i = 1; i <= c.NodeCount(); ++i) v.emplace_back(nodes(i)->XValue, nodes(i)->YValue);
    return v;
}

}  // namespace curvetest
