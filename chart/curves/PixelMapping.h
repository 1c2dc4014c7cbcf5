#pragma once
// Data values onto pixels: the scale of an axis side and the pixel of one
// value or of many, each pixel exactly the one the full rule gives.
#include "chart/curves/VectorLanes.h"

#include "platform/Types.h"

// Pixels per data unit for a side of `pixels` showing the range from `low` to
// `high`; 0 for an empty range, for ends that are not finite numbers and for a
// result that is not one. Ends so far apart that their difference overflows
// (−1e308 to 1e308) still give their finite scale.
Double ScaleFor(Integer pixels, Double high, Double low) noexcept;

// The pixel at `offset` from `origin`. No offset (also one that is not a number,
// such as an infinite value on an empty range) is the origin itself; an
// infinite offset is the farthest pixel on its side.
Integer PixelAt(Integer origin, Double offset) noexcept;

// The pixels of values[0 … n − 1] from `origin` on a scale, each exactly
// PixelAt(origin, ScaledDifference(value, from, scale)) (reversed:
// ScaledDifference(from, value, scale)). The ordinary ones (a finite difference
// and a pixel within the range of an Integer) are worked out without branches, so
// the loop runs over many values at once (as many as `lanes` allows: every
// width gives the same pixels); the others again with the full rule.
void MapOnto(const Double* values, Integer n, Double from, Double scale, bool reversed, Integer origin,
             Integer* pixels, VectorLanes lanes = VectorLanes::Widest) noexcept;
