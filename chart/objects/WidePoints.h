#pragma once
// How the polygon operations store the points they work out (Polygon.h, "Past the
// Integer range"): each point is worked out in 64 bits, so that it may lie past the
// range, and the whole result is stored at once, moved into the range along each
// axis where it reaches past it, or refused when it is longer than the range.
#include "platform/Array.h"
#include "platform/BackgroundTask.h"
#include "platform/Exceptions.h"
#include "platform/Numeric.h"
#include "platform/Types.h"

#include <algorithm>
#include <cmath>
#include <limits>

// A point as an operation works it out, before it is stored.
struct WidePoint {
    Int64 x = 0;
    Int64 y = 0;
};

// An offset from a point of the polygon's own (a centre), worked out in Doubles,
// in whole pixels: a half rounded up, the same for an offset from a point
// anywhere, so that an operation on offsets gives the same shape wherever the
// polygon lies. The offset is first taken to the nearest 2^-30 pixel, so that the
// rounding errors of the work that made it (far smaller) decide nothing: an
// offset that is a half in exact arithmetic counts as one even where the work
// leaves it a hair below (as a turn by 60 degrees does). NaN gives 0.
inline Int64 WholeOffset(double offset)
{
    constexpr double kSteps = 1073741824.0;  // 2^30
    const double snapped = std::nearbyint(offset * kSteps) / kSteps;
    const double below = std::floor(snapped);
    return toInt64(below) + Int64(snapped - below >= 0.5);
}

// How far a result spanning low ... high must move to lie within the Integer range:
// 0 when it does, else as little as brings its far end to the edge. Raises
// OutOfBoundsException when it spans more than the range. (low and high come from
// toInt64 or from Integers, so their difference cannot overflow.)
inline Int64 ShiftIntoRange(Int64 low, Int64 high)
{
    constexpr Int64 kLowest = std::numeric_limits<Integer>::min();
    constexpr Int64 kHighest = std::numeric_limits<Integer>::max();
    if (high - low > kHighest - kLowest) throw OutOfBoundsException();
    if (low < kLowest) return kLowest - low;
    if (high > kHighest) return kHighest - high;
    return 0;
}

// Stores at(1) ... at(n) as the points 1 ... n of `points` (a list in the form of
// Polygon::Points), moved into the range as a whole; refused, with nothing
// written, when the result spans more than the range. `at` is called twice for
// each point (first for all of them, then for each just before it is stored), so
// it must read no point but its own.
template <class At>
void StorePoints(Array<Integer>& points, Integer n, At at)
{
    if (n < 1) return;
    WidePoint low{std::numeric_limits<Int64>::max(), std::numeric_limits<Int64>::max()};
    WidePoint high{std::numeric_limits<Int64>::min(), std::numeric_limits<Int64>::min()};
    for (Integer i = 1; i <= n; ++i) {
        BackgroundTask();
        const WidePoint p = at(i);
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    const Int64 dx = ShiftIntoRange(low.x, high.x);
    const Int64 dy = ShiftIntoRange(low.y, high.y);
    for (Integer i = 1; i <= n; ++i) {
        BackgroundTask();
        const WidePoint p = at(i);
        points(2 * i - 1) = Integer(p.x + dx);
        points(2 * i) = Integer(p.y + dy);
    }
}
