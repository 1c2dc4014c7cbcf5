#include "Format.h"

#include "DecimalDigits.h"
#include "Text.h"

#include <QStringView>

#include <cmath>
#include <string>

namespace {

enum class Zone { Integer, Fraction, Exponent };
enum class Kind { Literal, Sign, Digit, Point, ExponentMark };

// One element of a section's pattern, as the lexer meets it. Nothing is stored:
// the section is read once to count its placeholders and once more to render, so
// a pattern of any length costs time in proportion to it and no memory per
// character.
struct Element {
    Kind kind = Kind::Literal;
    Zone zone = Zone::Integer;
    bool zeroDigit = false;   // Digit: "0" (always shown) rather than "#"
    bool plusAlways = false;  // ExponentMark: "E+" rather than "E-"
    bool escaped = false;     // Literal: written after a backslash
    QStringView text;         // Literal text; ExponentMark: the letter as written
};

// Whether a character may stand for something other than itself.
bool MayStartElement(QChar c)
{
    switch (c.unicode()) {
    case '\\': case '0': case '#': case '.': case '-': case 'E': case 'e': return true;
    default: return false;
    }
}

// Calls visit(element) for each element of the section, in order.
template <typename Visit>
void ForEachElement(QStringView p, Visit&& visit)
{
    Zone zone = Zone::Integer;
    const qsizetype n = p.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = p[i];
        Element e;
        e.zone = zone;
        if (c == QLatin1Char('\\')) {
            if (i + 1 >= n) break;  // a trailing backslash escapes nothing
            qsizetype len = 1;
            if (p[i + 1].isHighSurrogate() && i + 2 < n && p[i + 2].isLowSurrogate()) len = 2;
            e.text = p.mid(i + 1, len);
            e.escaped = true;
            i += len;
        } else if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
            e.kind = Kind::Digit;
            e.zeroDigit = c == QLatin1Char('0');
        } else if (c == QLatin1Char('.') && zone == Zone::Integer) {
            e.kind = Kind::Point;
            zone = Zone::Fraction;
        } else if ((c == QLatin1Char('E') || c == QLatin1Char('e')) && zone != Zone::Exponent && i + 1 < n &&
                   (p[i + 1] == QLatin1Char('+') || p[i + 1] == QLatin1Char('-'))) {
            e.kind = Kind::ExponentMark;
            e.text = p.mid(i, 1);
            e.plusAlways = p[i + 1] == QLatin1Char('+');
            zone = Zone::Exponent;
            ++i;
        } else if (c == QLatin1Char('-')) {
            e.kind = Kind::Sign;
        } else {
            // A run of characters that can only stand for themselves is one literal.
            qsizetype end = i + 1;
            while (end < n && !MayStartElement(p[end])) ++end;
            e.text = p.mid(i, end - i);
            i = end - 1;
        }
        visit(e);
    }
}

struct Section {
    QStringView pattern;
    bool percent = false;
    bool scientific = false;
    bool hasPoint = false;
    std::int64_t integerDigits = 0;   // placeholders before the point
    bool integerZero = false;         // one of them is a "0"
    std::int64_t fractionDigits = 0;  // placeholders after the point
    std::int64_t lastFractionZero = -1;
    std::int64_t exponentZeros = 0;

    // A section without placeholders, point or exponent shows no number at all.
    bool ShowsNumber() const { return integerDigits > 0 || fractionDigits > 0 || hasPoint || scientific; }
};

// The section for the value: the second one (up to the next ";" that is not
// escaped) for a negative value when it is not empty, the first one otherwise.
QStringView SectionFor(QStringView pattern, bool negative)
{
    bool split = false;  // a first ";" was met
    qsizetype start = 0;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == QLatin1Char('\\')) {
            ++i;  // the escaped character, whatever it is, is no separator
        } else if (pattern[i] == QLatin1Char(';')) {
            const QStringView section = pattern.mid(start, i - start);
            if (!split && !negative) return section;
            if (split) return section.isEmpty() ? pattern.first(start - 1) : section;
            split = true;
            start = i + 1;
        }
    }
    if (!split) return pattern;
    const QStringView second = pattern.mid(start);
    return second.isEmpty() ? pattern.first(start - 1) : second;
}

Section ParseSection(QStringView p)
{
    Section s;
    s.pattern = p;
    ForEachElement(p, [&s](const Element& e) {
        switch (e.kind) {
        case Kind::Digit:
            if (e.zone == Zone::Integer) {
                ++s.integerDigits;
                s.integerZero = s.integerZero || e.zeroDigit;
            } else if (e.zone == Zone::Fraction) {
                if (e.zeroDigit) s.lastFractionZero = s.fractionDigits;
                ++s.fractionDigits;
            } else if (e.zeroDigit) {
                ++s.exponentZeros;
            }
            break;
        case Kind::Point: s.hasPoint = true; break;
        case Kind::ExponentMark: s.scientific = true; break;
        case Kind::Literal:
            if (!e.escaped && e.text.contains(QLatin1Char('%'))) s.percent = true;
            break;
        case Kind::Sign: break;
        }
    });
    return s;
}

QString Latin1(const std::string& s) { return QString::fromLatin1(s.data(), qsizetype(s.size())); }

// The digits that a section shows, before they are placed.
struct Digits {
    std::string integer;   // without leading zeros; "" when the integer part is 0
    std::string fraction;  // trailing zeros beyond the last "0" placeholder removed
    std::int64_t exponent = 0;
    bool nonZero = false;  // some digit shown is not zero
};

std::string DigitRange(const DecimalDigits& d, std::int64_t from, std::int64_t count)
{
    std::string out;
    out.reserve(std::size_t(count > 0 ? count : 0));
    for (std::int64_t k = 0; k < count; ++k) out.push_back(d.DigitAt(from + k));
    return out;
}

Digits ComputeDigits(const Section& s, DecimalDigits d)
{
    Digits out;
    if (s.percent) d.ShiftPoint(2);
    if (s.scientific) {
        const std::int64_t integerCount = s.integerDigits > 0 ? s.integerDigits : 1;
        d.RoundToSignificant(integerCount + s.fractionDigits);
        if (!d.IsZero()) {
            out.integer = DigitRange(d, 0, integerCount);
            out.exponent = d.pointPos - integerCount;
        }
        out.fraction = DigitRange(d, integerCount, s.fractionDigits);
    } else {
        d.RoundToDecimals(s.fractionDigits);
        if (d.pointPos > 0) out.integer = DigitRange(d, 0, d.pointPos);
        out.fraction = DigitRange(d, d.pointPos, s.fractionDigits);
    }
    std::size_t keep = std::size_t(s.lastFractionZero + 1);
    while (out.fraction.size() > keep && out.fraction.back() == '0') out.fraction.pop_back();
    out.nonZero = !d.IsZero();
    return out;
}

QString ExponentText(const Element& mark, std::int64_t exponent, std::int64_t minDigits)
{
    QString text = mark.text.toString();
    if (exponent < 0) text += QLatin1Char('-');
    else if (mark.plusAlways) text += QLatin1Char('+');
    std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
    if (std::int64_t(digits.size()) < minDigits) digits.insert(0, std::size_t(minDigits - std::int64_t(digits.size())), '0');
    return text + Latin1(digits);
}

QString Render(const Section& s, const DecimalDigits& magnitude, bool valueNegative)
{
    Digits digits;
    if (s.ShowsNumber()) digits = ComputeDigits(s, magnitude);
    const bool showMinus = valueNegative && (digits.nonZero || !s.ShowsNumber());

    // When nothing at all would show (0 with "#"), one "0" stands in the integer part.
    const bool zeroFallback = s.ShowsNumber() && digits.integer.empty() && !s.integerZero && digits.fraction.empty();
    const std::string integer = zeroFallback ? std::string("0") : digits.integer;
    const std::int64_t integerLen = std::int64_t(integer.size());

    // Integer digits fill the integer placeholders from the right; the leftmost takes
    // all that remain. Without integer placeholders they stand before the point (or
    // the exponent).
    QString out;
    out.reserve(s.pattern.size() + qsizetype(integer.size()));
    std::int64_t integerIndex = 0;  // integer placeholders seen so far
    std::int64_t fractionIndex = 0;
    bool integerPlaced = s.integerDigits > 0;
    auto placeLooseInteger = [&] {
        if (!integerPlaced) {
            out += Latin1(integer);
            integerPlaced = true;
        }
    };
    ForEachElement(s.pattern, [&](const Element& t) {
        switch (t.kind) {
        case Kind::Literal:
            out += t.text;
            break;
        case Kind::Sign:
            if (showMinus) out += QLatin1Char('-');
            break;
        case Kind::Point:
            placeLooseInteger();
            if (!digits.fraction.empty()) out += QLatin1Char('.');
            break;
        case Kind::ExponentMark:
            placeLooseInteger();
            out += ExponentText(t, digits.exponent, s.exponentZeros > 0 ? s.exponentZeros : 1);
            break;
        case Kind::Digit:
            if (t.zone == Zone::Integer) {
                const std::int64_t fromRight = s.integerDigits - 1 - integerIndex;
                ++integerIndex;
                if (integerIndex == 1) {
                    // The leftmost placeholder: every digit beyond the others.
                    const std::int64_t extra = integerLen - fromRight;
                    if (extra > 0) out += Latin1(integer.substr(0, std::size_t(extra)));
                    else if (t.zeroDigit) out += QLatin1Char('0');
                } else if (fromRight < integerLen) {
                    out += QLatin1Char(integer[std::size_t(integerLen - 1 - fromRight)]);
                } else if (t.zeroDigit) {
                    out += QLatin1Char('0');
                }
            } else if (t.zone == Zone::Fraction) {
                if (fractionIndex < std::int64_t(digits.fraction.size()))
                    out += QLatin1Char(digits.fraction[std::size_t(fractionIndex)]);
                ++fractionIndex;
            }
            // Exponent placeholders were written with the exponent mark.
            break;
        }
    });
    placeLooseInteger();
    return out;
}

}  // namespace

String Format(double value, const String& pattern)
{
    if (pattern.isEmpty() || !std::isfinite(value)) return Str(value);
    const bool negative = value < 0;
    const Section section = ParseSection(SectionFor(pattern, negative));

    DecimalDigits magnitude = DecimalDigits::FromDouble(value);
    magnitude.negative = false;
    return Render(section, magnitude, negative);
}
