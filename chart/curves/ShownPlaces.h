#pragma once
// The places of the markers that show, among points appended by value that
// share one plain marker, worked out in one pass over their values: each
// value mapped onto its pixel (as MapOnto maps it), tested against the axis
// ranges (as a range mark is worked out: both values finite numbers, each
// within both ends) and its place against the plot region (as the markers'
// pass tests it), and the places that pass gathered in order. It gives what
// mapping the values, working out their codes and taking the entries whose
// codes and places say their markers show gives, without writing the codes
// and reading them back.
#include "chart/curves/VectorLanes.h"

#include "platform/Holds.h"
#include "platform/Types.h"

#include <cstddef>
#include <cstdint>
#include <limits>

struct ORVEX_PRIVATE_PART("a part of the curve's drawing, called only inside the curve's holds") ShownPlaces {
    // The mapping: the horizontal from hFrom, the vertical reversed from vFrom.
    Double hFrom = 0.0, hScale = 0.0;
    Integer hOrigin = 0;
    Double vFrom = 0.0, vScale = 0.0;
    Integer vOrigin = 0;
    // The axis ranges.
    Double hMin = 0.0, hMax = 0.0, vMin = 0.0, vMax = 0.0;
    // The region's columns [low, high] and rows [top, foot] (not empty; the
    // corner within the Integer range).
    Int64 low = 0, high = 0, top = 0, foot = 0;

    static constexpr std::size_t kCannotTell = std::numeric_limits<std::size_t>::max();
    // The places of the shown markers among the n points (xs, ys) into lefts
    // and tops (room for n each), in order, and their count; kCannotTell
    // (nothing written) without AVX2 (a processor without it, or `lanes`
    // narrower than the widest) or where a value within the ranges may have
    // a pixel that takes MapOnto's full rule (the pixel of a range's end far
    // out of the Integer range, or not a number).
    std::size_t Gather(const Double* xs, const Double* ys, std::size_t n, Integer* lefts, Integer* tops,
                       VectorLanes lanes = VectorLanes::Widest) const noexcept;
};
