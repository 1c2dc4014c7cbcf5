#pragma once
// The markers' pass over a run of the drawing copy's entries (PointMirror): the
// points whose markers show, in order, each handed to its own drawing or its
// shape to the plain markers' batch.
#include "chart/curves/CartesianDrawList.h"
#include "chart/curves/PlainMarkers.h"
#include "chart/curves/VectorLanes.h"

#include "platform/Types.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// The plot region's columns [low, high] and rows [top, foot], where a point's
// marker is drawn.
struct MarkFrame {
    Int64 low, high, top, foot;
};

// The pass over entries 0 … count − 1 of a run, point first + 1 at entry 0:
// a point whose code paints something, whose values lie within the ranges and
// whose place lies within the region has its own drawing run (its index
// added to `steps`, and `decide` told that something else was drawn) or its
// shape drawn (decide.DrawStyled), in order. The places of a run of such
// points in one style are gathered (a batch of at most PointMirror::kRun) and
// handed over together (DrawStyledMany, which draws them as DrawStyled draws
// each in turn); the points passed over in between draw nothing, so nothing
// comes between them. A run of entries is looked at as many at a time as
// `lanes` allows (every width takes the same entries).
void MarkEntries(const MarkFrame& frame, const std::vector<PlainMarkers::Style>& styles, std::size_t first,
                 std::size_t count, const Integer* lefts, const Integer* tops, const std::uint32_t* codes,
                 PlainMarkers& decide, MarkerSteps& steps, VectorLanes lanes = VectorLanes::Widest);
