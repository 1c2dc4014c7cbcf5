#pragma once
// A dense copy of what a curve's x-y drawing needs of each point: its pixel
// place, what its marker is (nothing, a plain shape of a known style, or its own
// drawing) and whether its values lie within the axis ranges.
//
// Worked out by a drawing pass that reads every point, it lets the drawing be
// worked out again without reading the points when only their places changed
// through the curve's own mapping (a zoom, a pan, a new plot region): the mapping
// pass, which moves every point anyway, brings the copy up to date as it goes.
// It is used only while the points, their values and their display fields are
// those it was made from; their writes are reported (WatchedField.h).
#include "chart/curves/PlainMarkers.h"

#include "platform/Types.h"

#include <cstdint>
#include <vector>

struct PointMirror {
    // What the copy was made from: the points (their values and which they are)
    // and the count of their place and display writes it includes.
    std::uint64_t revision = 0;
    std::uint64_t fingerprint = 0;
    Integer count = 0;
    std::uint64_t editsAt = 0;
    // The ranges the range marks were worked out with.
    Double hMin = 0.0, hMax = 0.0, vMin = 0.0, vMax = 0.0;

    // Marker codes: these two, or kFirstStyle + an index into styles. The high
    // bit marks values within the ranges, the next one a point whose X or Y is
    // not a finite number (it has no place: the join line has a gap there).
    static constexpr std::uint32_t kNothing = 0;
    static constexpr std::uint32_t kOwnDrawing = 1;
    static constexpr std::uint32_t kFirstStyle = 2;
    static constexpr std::uint32_t kInRange = 0x80000000u;
    static constexpr std::uint32_t kGap = 0x40000000u;
    // The point's Move does more than set its place (a polygon to move along, or
    // a class of its own): the mapping moves it at once.
    static constexpr std::uint32_t kOwnMove = 0x20000000u;
    static constexpr std::uint32_t kFlags = kInRange | kGap | kOwnMove;

    // Point i at element i - 1.
    std::vector<Integer> left, top;
    std::vector<std::uint32_t> code;
    std::vector<PlainMarkers::Style> styles;

    bool SameRanges(Double h0, Double h1, Double v0, Double v1) const noexcept
    {
        return hMin == h0 && hMax == h1 && vMin == v0 && vMax == v1;
    }
};
