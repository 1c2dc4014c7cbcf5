#pragma once
// A finite Double as a string of decimal digits, for the number-to-text functions
// (Str and Format). The digits are the shortest ones that read back as the same
// Double, so 0.15 is "15" and rounds like the 0.15 a person reads; rounding is then
// done on the digits, half away from zero, with no floating-point arithmetic and no
// limit on the magnitude (1e300 simply has 301 integer digits).
#include <cstdint>
#include <string>

struct DecimalDigits {
    // value = 0.<digits> x 10^pointPos. digits holds no leading or trailing zero;
    // zero is the empty string. The sign is kept apart.
    std::string digits;
    std::int64_t pointPos = 0;
    bool negative = false;

    // Requires a finite value.
    static DecimalDigits FromDouble(double value);

    bool IsZero() const noexcept { return digits.empty(); }

    // Digit at index i of the digit string, counting zeros beyond its ends.
    char DigitAt(std::int64_t i) const noexcept
    {
        return (i >= 0 && i < std::int64_t(digits.size())) ? digits[std::size_t(i)] : '0';
    }

    // Multiplies by 10^n (exact).
    void ShiftPoint(std::int64_t n) noexcept
    {
        if (!IsZero()) pointPos += n;
    }

    // Rounds half away from zero to the given number of places after the point
    // (may be negative) or to the given number of significant digits.
    void RoundToDecimals(std::int64_t decimals) { RoundAtIndex(pointPos + decimals); }
    void RoundToSignificant(std::int64_t significant) { RoundAtIndex(significant); }

private:
    // Keeps the first `keep` digits, rounding on the digit that follows them.
    void RoundAtIndex(std::int64_t keep);
    void Normalise();
};
