#pragma once
// Every width a loop over many values can take (VectorLanes), each named for a
// failure's message, and values at the edges where a loop's lanes could part
// from its one-at-a-time form.
#include "chart/curves/VectorLanes.h"
#include "chart/curves/VectorWidths.h"

#include "platform/Types.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

inline constexpr VectorLanes kEveryWidth[] = {VectorLanes::Widest, VectorLanes::Two, VectorLanes::One};

inline std::string LanesName(VectorLanes lanes)
{
    switch (lanes) {
    case VectorLanes::Widest: return " (widest lanes)";
    case VectorLanes::Two: return " (two lanes)";
    case VectorLanes::One: return " (one lane)";
    }
    return " (?)";
}

// Whether the widest lanes are AVX2's four on this processor.
inline bool HasFourLanes() { return FourLanes(VectorLanes::Widest); }

// The value just below (above) v.
inline Double Below(Double v) { return std::nextafter(v, -std::numeric_limits<Double>::infinity()); }
inline Double Above(Double v) { return std::nextafter(v, std::numeric_limits<Double>::infinity()); }

// Values around the ends [low, high] of a range: each end, the values just
// inside and just outside it, the middle, −0, infinities, a value that is not
// a number and values far past the ends.
inline std::vector<Double> AroundRange(Double low, Double high)
{
    constexpr Double kInf = std::numeric_limits<Double>::infinity();
    return {low,          Above(low), Below(low), high,   Below(high), Above(high),
            (low + high) / 2, -0.0,   kInf,       -kInf,  std::numeric_limits<Double>::quiet_NaN(),
            1e308,        -1e308};
}
