#pragma once
// Conversions between Doubles and Integers, done the same way everywhere.
#include "Types.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

// Rounds half away from zero; NaN gives 0; values beyond the 32-bit range saturate.
// Inside the range the rounding is done on the truncated value (the fraction
// x − trunc(x) is exact there), which avoids a library call on hot paths.
inline Integer toInt(double x) noexcept
{
    if (x > -2147483648.0 && x < 2147483647.0) {
        const Integer t = static_cast<Integer>(x);  // toward zero
        const double fraction = x - double(t);
        // Without branches: the fraction is as likely one way as the other.
        return t + Integer(fraction >= 0.5) - Integer(fraction <= -0.5);
    }
    if (x != x) return 0;  // NaN
    return x > 0.0 ? std::numeric_limits<Integer>::max() : std::numeric_limits<Integer>::min();
}

// toInt's rule in 64 bits, for a value worked out before it is known to fit an
// Integer: rounds half away from zero; NaN gives 0; beyond ±2^60 (far past any
// Integer) saturates, so that sums and differences of a few such values never
// overflow. Within the Integer range it equals toInt.
inline Int64 toInt64(double x) noexcept
{
    constexpr double kLimit = 1152921504606846976.0;  // 2^60
    if (x != x) return 0;                             // NaN
    if (x >= kLimit) return Int64(1) << 60;
    if (x <= -kLimit) return -(Int64(1) << 60);
    const Int64 t = static_cast<Int64>(x);  // toward zero
    const double fraction = x - double(t);  // exact: t is x without its fraction
    return t + Int64(fraction >= 0.5) - Int64(fraction <= -0.5);
}

// Narrows a 64-bit result to an Integer with saturation.
constexpr Integer SaturateInt(Int64 v) noexcept
{
    if (v > std::numeric_limits<Integer>::max()) return std::numeric_limits<Integer>::max();
    if (v < std::numeric_limits<Integer>::min()) return std::numeric_limits<Integer>::min();
    return static_cast<Integer>(v);
}

// Overflow-free Integer arithmetic: computed in 64 bits, saturated back.
constexpr Integer AddSat(Integer a, Integer b) noexcept { return SaturateInt(Int64(a) + Int64(b)); }
constexpr Integer SubSat(Integer a, Integer b) noexcept { return SaturateInt(Int64(a) - Int64(b)); }
constexpr Integer MulSat(Integer a, Integer b) noexcept { return SaturateInt(Int64(a) * Int64(b)); }

// Integer division toward zero; a zero divisor gives 0 instead of a fault, and
// the one overflowing case (min / -1) saturates.
constexpr Integer DivInt(Integer a, Integer b) noexcept
{
    if (b == 0) return 0;
    return SaturateInt(Int64(a) / Int64(b));
}

// Remainder with the sign of the dividend; a zero divisor gives 0.
constexpr Integer ModInt(Integer a, Integer b) noexcept
{
    if (b == 0) return 0;
    return static_cast<Integer>(Int64(a) % Int64(b));
}

// (Read from the bits, the exponent not all ones: one mask and one compare,
// where two floating-point compares cost a point's loop a branch each.)
constexpr bool IsFinite(double x) noexcept
{
    return (std::bit_cast<std::uint64_t>(x) & 0x7ff0000000000000u) != 0x7ff0000000000000u;
}

// (a − b) × factor and (a − b) / divisor without overflowing in between: two
// finite values far apart (1e308 and −1e308) have a difference beyond the largest
// Double, but half of it is finite, so the halves are used when the plain
// difference overflows. The result overflows only where the true value does.
// Where the plain difference is finite, the result is the plain computation's.
inline double ScaledDifference(double a, double b, double factor) noexcept
{
    const double d = a - b;
    if (IsFinite(d) || !IsFinite(a) || !IsFinite(b)) return d * factor;
    return ((a * 0.5 - b * 0.5) * factor) * 2.0;
}

inline double DividedDifference(double a, double b, double divisor) noexcept
{
    const double d = a - b;
    if (IsFinite(d) || !IsFinite(a) || !IsFinite(b)) return d / divisor;
    return ((a * 0.5 - b * 0.5) / divisor) * 2.0;
}

// A finite value kept as it is; a value that overflowed to an infinity becomes
// the largest finite Double of its sign; NaN stays NaN.
inline double ClampToFinite(double x) noexcept
{
    if (x == std::numeric_limits<double>::infinity()) return std::numeric_limits<double>::max();
    if (x == -std::numeric_limits<double>::infinity()) return std::numeric_limits<double>::lowest();
    return x;
}
