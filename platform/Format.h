#pragma once
// Number formatting with a pattern, as the axes, pie labels, tool tips and the
// clipboard text use it.
//
// A pattern holds one section, or two separated by ";": the first for values that
// are not negative, the second for negative values (which it shows without their
// minus sign). An empty second section leaves negative values to the first. Further
// sections are ignored. Within a section:
//   0   a digit that is always shown (leading zeros pad to the number of "0"s;
//       after the point, one decimal place each)
//   #   a digit shown only where it is significant (no leading zeros before the
//       point, no trailing zeros after it)
//   .   the decimal point; dropped when no decimal place is shown
//   -   a minus sign when the value is negative (and does not round to zero),
//       nothing otherwise. Without a "-" (and without a second section) a negative
//       value shows its magnitude only.
//   E+  scientific notation, the exponent's sign always shown ("E-": only a minus);
//       the integer and decimal placeholders are the significant figures; "0"s
//       after it give the least number of exponent digits (at least one)
//   %   the value multiplied by 100; the sign itself is shown where it stands
//   \   the next character is shown as it is
// Every other character is shown as it is. Digits beyond the integer placeholders
// are all shown, at the place of the leftmost one. Rounding is half away from zero
// on the decimal digits that the value reads as (0.15 → 0.2 with "0.0"). When the
// placeholders would show no digit at all (0 with "#") a single "0" is shown.
// An empty pattern gives the value's plain text: a whole number below 10^15 in
// magnitude with all its digits ("2004", "-3"); any other value rounded to 7
// significant digits, without trailing zeros, in plain digits when its magnitude
// lies from 0.0001 to below 10^7 ("0.3333333", "1234568") and in scientific
// notation otherwise ("1e+20", "1.234e-05"). Not-a-number and the infinities give
// "NAN", "INF" and "-INF" whatever the pattern.
#include "Types.h"

String Format(double value, const String& pattern);
