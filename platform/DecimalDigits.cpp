#include "DecimalDigits.h"

#include <charconv>
#include <system_error>

DecimalDigits DecimalDigits::FromDouble(double value)
{
    DecimalDigits d;
    // Shortest round-trip form, e.g. "-1.2345e+04"; locale-independent.
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    if (res.ec != std::errc()) return d;
    const char* p = buf;
    const char* end = res.ptr;
    if (p < end && *p == '-') {
        d.negative = true;
        ++p;
    }
    for (; p < end && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') d.digits.push_back(*p);
    std::int64_t exponent = 0;
    if (p < end && *p == 'e') {
        ++p;
        bool expNegative = false;
        if (p < end && (*p == '+' || *p == '-')) expNegative = *p++ == '-';
        for (; p < end && *p >= '0' && *p <= '9'; ++p) exponent = exponent * 10 + (*p - '0');
        if (expNegative) exponent = -exponent;
    }
    // d.ddd e X has its first digit at 10^X, i.e. 0.dddd x 10^(X+1).
    d.pointPos = exponent + 1;
    d.Normalise();
    return d;
}

void DecimalDigits::Normalise()
{
    std::size_t lead = 0;
    while (lead < digits.size() && digits[lead] == '0') ++lead;
    if (lead > 0) {
        digits.erase(0, lead);
        pointPos -= std::int64_t(lead);
    }
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    if (digits.empty()) pointPos = 0;
}

void DecimalDigits::RoundAtIndex(std::int64_t keep)
{
    if (IsZero() || keep >= std::int64_t(digits.size())) return;
    if (keep < 0) {
        // Every digit lies below the rounding place, and so does the first one's half.
        digits.clear();
        pointPos = 0;
        return;
    }
    const bool up = digits[std::size_t(keep)] >= '5';
    digits.resize(std::size_t(keep));
    if (up) {
        while (!digits.empty() && digits.back() == '9') digits.pop_back();
        if (digits.empty()) {
            // 0.99..9 (or nothing kept) rounds up to the next power of ten.
            digits.push_back('1');
            pointPos += 1;
        } else {
            ++digits.back();
        }
    }
    Normalise();
}
