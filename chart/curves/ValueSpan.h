#pragma once
// The greatest and least finite values of many values and the values that hold
// them: the extremes pass over a curve's dense copy (cCurveExtremes.cpp).
//
// The result is the one a fold over the values in order gives: values that are
// not finite numbers are passed over; of equal values (0 and −0 are equal) the
// first or the last holds the extreme, as asked, and the extreme is that
// value's own (so of 0 and −0, the one the fold keeps). The values are looked
// at in blocks, many at a time; the lanes' order decides nothing, since only
// the holder's own value is returned.
#include "chart/curves/VectorLanes.h"

#include "platform/Types.h"

struct HeldSpan {
    Integer count = 0;  // finite values
    // The extremes and the indexes (from 0) of the values that hold them;
    // meaningless when count is 0.
    Double max = 0.0, min = 0.0;
    Integer maxAt = -1, minAt = -1;
    bool operator==(const HeldSpan&) const = default;
};

enum class SpanTies : unsigned char { First, Last };

// The span of values[0 … n − 1], as many at a time as `lanes` allows (every
// width gives the same span).
HeldSpan SpanOfValues(const Double* values, Integer n, SpanTies ties,
                      VectorLanes lanes = VectorLanes::Widest) noexcept;

// The same for values known to be finite numbers, none less than the one
// before (n ≥ 1): the extremes are at the ends, each held by the run of values
// equal to it there.
HeldSpan SpanOfAscending(const Double* values, Integer n, SpanTies ties) noexcept;
