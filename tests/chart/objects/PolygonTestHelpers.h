#pragma once
// Building polygons from point lists and reading them back, for the polygon tests.
#include "chart/objects/Polygon.h"

#include "platform/Ref.h"

#include <ostream>
#include <utility>
#include <vector>

using PointList = std::vector<std::pair<int, int>>;

template <class P = Polygon>
Ref<P> MakePolygon(const PointList& points)
{
    auto polygon = New<P>();
    for (const auto& [x, y] : points) polygon->AddPoint(x, y);
    return polygon;
}

inline PointList PointsOf(Polygon& polygon)
{
    PointList points;
    const Integer n = polygon.NumberOfPoints();
    for (Integer i = 1; i <= n; ++i) points.emplace_back(polygon.Points(2 * i - 1), polygon.Points(2 * i));
    return points;
}

// p1 .. pn as distinct, recognisable points.
inline PointList Numbered(int n)
{
    PointList points;
    for (int i = 1; i <= n; ++i) points.emplace_back(i, 10 * i);
    return points;
}

inline const PointList kSquare{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
