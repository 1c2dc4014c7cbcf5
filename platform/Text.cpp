/*
 * Turns numbers into text and back and cuts texts into pieces, keeping no state between calls. Str
 * takes a number's decimal digits from DecimalDigits and lays them out in plain or scientific
 * notation; Val goes the other way, copying what it scans into ASCII for std::from_chars. Split,
 * CountFields and NthField run the same left-to-right search, so their counts and numbering agree.
 * Mid and InStr turn 1-based positions into 0-based ones on entry.
 */
#include "Text.h"

#include "DecimalDigits.h"
#include "Numeric.h"

#include <charconv>
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace {

// Plain notation of rounded digits: "123.45", "0.00012", "1200".
std::string PlainNotation(const DecimalDigits& d)
{
    // The value is 0.DIGITS times ten to pointPos: "12" with pointPos -3 gives "0.00012", with 4
    // it gives "1200".
    const auto n = std::int64_t(d.digits.size());
    if (d.pointPos <= 0) return "0." + std::string(std::size_t(-d.pointPos), '0') + d.digits;
    if (d.pointPos >= n) return d.digits + std::string(std::size_t(d.pointPos - n), '0');
    return d.digits.substr(0, std::size_t(d.pointPos)) + "." + d.digits.substr(std::size_t(d.pointPos));
}

// Scientific notation of rounded digits: "1.234568e+15", "1e-07".
std::string ScientificNotation(const DecimalDigits& d)
{
    // Needs at least one digit; Str returns early for zero.
    std::string s(1, d.digits[0]);
    if (d.digits.size() > 1) {
        s += '.';
        s.append(d.digits, 1);
    }
    const std::int64_t exponent = d.pointPos - 1;
    s += exponent < 0 ? "e-" : "e+";
    std::string e = std::to_string(exponent < 0 ? -exponent : exponent);
    if (e.size() < 2) e.insert(0, 1, '0');
    return s + e;
}

// QChar::isDigit would also take digits of other scripts, which Val's casts to char would garble.
bool IsAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

}  // namespace

String Str(double value)
{
    if (std::isnan(value)) return QStringLiteral("NAN");
    if (std::isinf(value)) return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    DecimalDigits d = DecimalDigits::FromDouble(value);
    if (d.IsZero()) return QStringLiteral("0");
    std::string text;
    // Whole numbers skip the rounding, so 123456789 keeps all nine digits; 1e15 itself goes on to
    // scientific notation.
    if (std::fabs(value) < 1e15 && value == std::trunc(value)) {
        text = PlainNotation(d);
    } else {
        d.RoundToSignificant(7);
        // Read after rounding, since a carry can raise it: 9999999.6 rounds to 1e7 and gives
        // "1e+07".
        const std::int64_t exponent = d.pointPos - 1;
        text = (exponent >= -4 && exponent < 7) ? PlainNotation(d) : ScientificNotation(d);
    }
    if (d.negative) text.insert(0, 1, '-');
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

String Str(Integer value) { return QString::number(value); }

double Val(const String& text)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t'))) ++i;

    // The sign is kept apart because from_chars takes no leading plus; it is applied to the
    // result, an infinity included.
    bool negative = false;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) negative = text[i++] == QLatin1Char('-');

    // Collect the number in plain ASCII for the locale-free reader, and its decimal
    // magnitude (place of its first non-zero digit) to tell overflow from underflow.
    std::string number;
    bool anyDigit = false;
    // Ends as the power of ten just above the digits: 2 for "12", -2 for "0.001".
    std::int64_t magnitude = 0;
    bool seenNonZero = false;
    for (; i < n && IsAsciiDigit(text[i]); ++i, anyDigit = true) {
        number.push_back(char(text[i].unicode()));
        seenNonZero = seenNonZero || text[i] != QLatin1Char('0');
        if (seenNonZero) ++magnitude;
    }
    if (i < n && text[i] == QLatin1Char('.')) {
        number.push_back('.');
        for (++i; i < n && IsAsciiDigit(text[i]); ++i, anyDigit = true) {
            number.push_back(char(text[i].unicode()));
            if (!seenNonZero && text[i] == QLatin1Char('0')) --magnitude;
            seenNonZero = seenNonZero || text[i] != QLatin1Char('0');
        }
    }
    if (!anyDigit) return 0.0;

    // An exponent counts only when at least one digit follows the "e" and its sign.
    if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        qsizetype j = i + 1;
        bool expNegative = false;
        if (j < n && (text[j] == QLatin1Char('+') || text[j] == QLatin1Char('-'))) expNegative = text[j++] == QLatin1Char('-');
        if (j < n && IsAsciiDigit(text[j])) {
            // Capped at each step, so that a long row of exponent digits can't overflow.
            std::int64_t exponent = 0;
            for (; j < n && IsAsciiDigit(text[j]); ++j)
                exponent = std::min<std::int64_t>(exponent * 10 + (text[j].unicode() - '0'), 1000000000);
            magnitude += expNegative ? -exponent : exponent;
            number += (expNegative ? "e-" : "e") + std::to_string(exponent);
        }
    }

    double value = 0.0;
    const auto res = std::from_chars(number.data(), number.data() + number.size(), value, std::chars_format::general);
    // from_chars leaves value untouched here and doesn't say which end was passed. "1e400" has
    // magnitude 401 and gives infinity; "1e-400" has -399 and gives 0.
    if (res.ec == std::errc::result_out_of_range)
        value = magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    return negative ? -value : value;
}

bool SameText(const String& a, const String& b)
{
    // The same text as it stands is the usual case, and a plain comparison.
    return a == b || a.compare(b, Qt::CaseInsensitive) == 0;
}

Array<String> Split(const String& text, const String& separator)
{
    Array<String> fields;
    if (text.isEmpty() || separator.isEmpty()) return fields;
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = text.indexOf(separator, from, Qt::CaseInsensitive);
        if (at < 0) break;
        fields.Append(text.mid(from, at - from));
        // The search goes on behind the whole separator, so matches never overlap: "aaa" split at
        // "aa" gives "" and "a".
        from = at + separator.size();
    }
    // Added even when empty: "a,b," has three fields.
    fields.Append(text.mid(from));
    return fields;
}

Integer CountFields(const String& text, const String& separator)
{
    if (text.isEmpty() || separator.isEmpty()) return 0;
    Int64 count = 1;
    for (qsizetype from = 0;;) {
        const qsizetype at = text.indexOf(separator, from, Qt::CaseInsensitive);
        if (at < 0) break;
        ++count;
        from = at + separator.size();
    }
    return SaturateInt(count);
}

String NthField(const String& text, const String& separator, Integer n)
{
    if (n < 1 || text.isEmpty() || separator.isEmpty()) return String();
    qsizetype from = 0;
    // Passes n - 1 separators and looks no further than the field's end. For field 2 of "a,b,c",
    // from becomes 2, the next comma is at 3, and "b" is returned.
    for (Integer field = 1; field < n; ++field) {
        const qsizetype at = text.indexOf(separator, from, Qt::CaseInsensitive);
        if (at < 0) return String();
        from = at + separator.size();
    }
    const qsizetype at = text.indexOf(separator, from, Qt::CaseInsensitive);
    return at < 0 ? text.mid(from) : text.mid(from, at - from);
}

Integer Len(const String& text) { return SaturateInt(text.size()); }

String Mid(const String& text, Integer start) { return Mid(text, start, -1); }

String Mid(const String& text, Integer start, Integer length)
{
    // Widened before subtracting; start 3 with length 2 takes "ll" from "hello".
    const qsizetype from = start < 1 ? 0 : qsizetype(start) - 1;
    if (from >= text.size() || length == 0) return String();
    return length < 0 ? text.mid(from) : text.mid(from, length);
}

// The test is needed because QString::left returns the whole text for a negative count.
String Left(const String& text, Integer count) { return count <= 0 ? String() : text.left(count); }

String Right(const String& text, Integer count) { return count <= 0 ? String() : text.right(count); }

Integer InStr(const String& text, const String& find) { return InStr(1, text, find); }

Integer InStr(Integer start, const String& text, const String& find)
{
    const qsizetype from = start < 1 ? 0 : qsizetype(start) - 1;
    // indexOf would find an empty text at once, so that case is answered here.
    if (find.isEmpty() || from >= text.size()) return 0;
    const qsizetype at = text.indexOf(find, from, Qt::CaseInsensitive);
    // Counted from the beginning of the text, not from start: InStr(3, "banana", "AN") is 4.
    return at < 0 ? 0 : SaturateInt(at + 1);
}

String Chr(Integer code)
{
    // Code 0 passes and gives a text of one null character, not "".
    if (code < 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return String();
    const char32_t c = char32_t(code);
    // Codes above 0xFFFF become a surrogate pair, for which Len gives 2.
    return QString::fromUcs4(&c, 1);
}

Integer Asc(const String& text)
{
    if (text.isEmpty()) return 0;
    const QChar first = text[0];
    if (first.isHighSurrogate() && text.size() > 1 && text[1].isLowSurrogate())
        return Integer(QChar::surrogateToUcs4(first, text[1]));
    // A surrogate without its partner gives its own code unit, which Chr would turn into "".
    return Integer(first.unicode());
}
