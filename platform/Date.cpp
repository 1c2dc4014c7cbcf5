/*
 * Converts between seconds counted from 1904 and calendar parts, in whole-number day arithmetic.
 * Setters collect parts in pending_; the next read goes through Resolve(), which rolls them over
 * into seconds_, and Components() splits seconds_ into parts again. The part getters and the text
 * methods start from Components(), so reading any of them ends a run of settings.
 */
#include "Date.h"

#include "Environment.h"

#include <QDateTime>
#include <QLocale>

#include <cmath>
#include <cstdint>

namespace {

using i64 = std::int64_t;

// Rounds down where / rounds towards zero, so that moments before an epoch count correctly:
// FloorDiv(-1, 12) is 0 - 1 = -1, and FloorMod(-1, 12) is 11.
constexpr i64 FloorDiv(i64 a, i64 b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
constexpr i64 FloorMod(i64 a, i64 b) { return a - FloorDiv(a, b) * b; }

// Days from 1970-01-01 to the given Gregorian date (month 1..12, day counted on
// from the first of the month without limit). Counts in 400-year eras of 146097 days,
// with the year starting in March so that the leap day comes last.
constexpr i64 DaysFromCivil(i64 year, i64 month, i64 day)
{
    year -= month <= 2;
    const i64 era = FloorDiv(year, 400);
    const i64 yearOfEra = year - era * 400;
    const i64 shiftedMonth = month > 2 ? month - 3 : month + 9;
    // The fraction gives the days before each month, with March as 0: April (1) has 155 / 5 = 31,
    // May (2) has 308 / 5 = 61.
    const i64 dayOfYear = (153 * shiftedMonth + 2) / 5 + day - 1;
    const i64 dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

struct Civil {
    i64 year, month, day;
};

constexpr Civil CivilFromDays(i64 days)
{
    days += 719468;
    const i64 era = FloorDiv(days, 146097);
    const i64 dayOfEra = days - era * 146097;
    // Takes out the leap days so that each year counts 365. The last day of an era gives (146096 -
    // 100 + 4 - 1) / 365 = 399; without the last term it would give 400, a year too many.
    const i64 yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const i64 dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const i64 shiftedMonth = (5 * dayOfYear + 2) / 153;
    const i64 day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
    const i64 month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    // January and February get back the 1 that DaysFromCivil takes off their year.
    return {era * 400 + yearOfEra + (month <= 2), month, day};
}

constexpr i64 kEpochDays = DaysFromCivil(1904, 1, 1);
constexpr i64 kDaySeconds = 86400;

constexpr double SecondsFrom(i64 year, i64 month, i64 day, i64 hour, i64 minute, i64 second)
{
    // Month first, so that month 13 or 0 moves the year; the rest adds up in seconds.
    year += FloorDiv(month - 1, 12);
    // Month 0 has moved the year by FloorDiv(-1, 12) = -1 and becomes 11 + 1 = 12. The year has to
    // be moved first, while month is still unrolled.
    month = FloorMod(month - 1, 12) + 1;
    const i64 days = DaysFromCivil(year, month, 1) + (day - 1) - kEpochDays;
    return double(days * kDaySeconds + hour * 3600 + minute * 60 + second);
}

constexpr double kMinSeconds = SecondsFrom(1, 1, 1, 0, 0, 0);
constexpr double kMaxSeconds = SecondsFrom(999999, 12, 31, 23, 59, 59);

double ClampSeconds(double s)
{
    // Comparisons with NaN are false, so it would pass both limits below.
    if (std::isnan(s)) return 0.0;
    if (s < kMinSeconds) return kMinSeconds;
    if (s > kMaxSeconds) return kMaxSeconds;
    return s;
}

}  // namespace

// The temporary hold lives until the delegated constructor has finished, so the clock is read
// inside it.
Date::Date() : Date(ConstructionHold()) {}

Date::Date(const ConstructionHold&)
{
    // The clock of the environment, which tests fix.
    SetTotalSeconds(Environment().CurrentTotalSeconds());
}

Date::Date(Integer year, Integer month, Integer day, Integer hour, Integer minute, Integer second)
    : seconds_(SecondsFrom(year, month, day, hour, minute, second))
{
}

void Date::Resolve() const
{
    if (!hasPending_) return;
    const Fields& f = pending_;
    seconds_ = SecondsFrom(f.year, f.month, f.day, f.hour, f.minute, f.second);
    hasPending_ = false;
}

double Date::TotalSeconds() const
{
    Resolve();
    return seconds_;
}

void Date::SetTotalSeconds(double seconds)
{
    // A finite value outside the span is stored as given and TotalSeconds() returns it unchanged;
    // only Components() clamps it.
    seconds_ = std::isfinite(seconds) ? seconds : ClampSeconds(seconds);
    // Drops parts set earlier, which Resolve() would otherwise write over the new value.
    hasPending_ = false;
}

Date::Fields Date::Components() const
{
    Resolve();
    // Clamped to years 1..999999, so every part fits an Integer.
    const i64 total = i64(std::floor(ClampSeconds(seconds_)));
    // Rounding down keeps secondOfDay within 0..86399 before 1904 too: -0.5 gives total -1, days
    // -1 and secondOfDay 86399, which reads as 1903-12-31 23:59:59.
    const i64 days = FloorDiv(total, kDaySeconds);
    const i64 secondOfDay = total - days * kDaySeconds;
    const Civil c = CivilFromDays(days + kEpochDays);
    Fields f;
    f.year = Integer(c.year);
    f.month = Integer(c.month);
    f.day = Integer(c.day);
    f.hour = Integer(secondOfDay / 3600);
    f.minute = Integer(secondOfDay / 60 % 60);
    f.second = Integer(secondOfDay % 60);
    return f;
}

// The first set after a read copies the whole current moment, and later ones change just their own
// part. A read in between matters: day 31 set on 2023-02-10 reads as 3 March, and month 1 set
// after that gives 3 January.
void Date::SetComponent(Integer Fields::*field, Integer value)
{
    if (!hasPending_) {
        // Has to run before the flag is set, or Resolve() would overwrite seconds_ with old parts.
        pending_ = Components();
        hasPending_ = true;
    }
    pending_.*field = value;
}

Integer Date::Year() const { return Components().year; }
Integer Date::Month() const { return Components().month; }
Integer Date::Day() const { return Components().day; }
Integer Date::Hour() const { return Components().hour; }
Integer Date::Minute() const { return Components().minute; }
Integer Date::Second() const { return Components().second; }

// FloorMod keeps days before 1970 in range: 1904-01-01 is day -24107, and FloorMod(-24103, 7) + 1
// = 6, a Friday.
Integer Date::DayOfWeek() const
{
    const Fields f = Components();
    // 1970-01-01 was a Thursday (index 4 with Sunday as 0).
    return Integer(FloorMod(DaysFromCivil(f.year, f.month, f.day) + 4, 7) + 1);
}

Integer Date::DayOfYear() const
{
    const Fields f = Components();
    return Integer(DaysFromCivil(f.year, f.month, f.day) - DaysFromCivil(f.year, 1, 1) + 1);
}

void Date::SetYear(Integer value) { SetComponent(&Fields::year, value); }
void Date::SetMonth(Integer value) { SetComponent(&Fields::month, value); }
void Date::SetDay(Integer value) { SetComponent(&Fields::day, value); }
void Date::SetHour(Integer value) { SetComponent(&Fields::hour, value); }
void Date::SetMinute(Integer value) { SetComponent(&Fields::minute, value); }
void Date::SetSecond(Integer value) { SetComponent(&Fields::second, value); }

String Date::ShortDate() const
{
    const Fields f = Components();
    return QLocale().toString(QDate(f.year, f.month, f.day), QLocale::ShortFormat);
}

String Date::LongDate() const
{
    const Fields f = Components();
    return QLocale().toString(QDate(f.year, f.month, f.day), QLocale::LongFormat);
}

String Date::ShortTime() const
{
    const Fields f = Components();
    return QLocale().toString(QTime(f.hour, f.minute, f.second), QLocale::ShortFormat);
}

String Date::LongTime() const
{
    const Fields f = Components();
    return QLocale().toString(QTime(f.hour, f.minute, f.second), QLocale::LongFormat);
}

String Date::SQLDate() const
{
    const Fields f = Components();
    const QChar zero(QLatin1Char('0'));
    // The widths are minimums: year 33 becomes 0033, and year 12345 keeps its five digits.
    return QStringLiteral("%1-%2-%3").arg(f.year, 4, 10, zero).arg(f.month, 2, 10, zero).arg(f.day, 2, 10, zero);
}

String Date::SQLDateTime() const
{
    const Fields f = Components();
    const QChar zero(QLatin1Char('0'));
    return SQLDate() + QStringLiteral(" %1:%2:%3")
                           .arg(f.hour, 2, 10, zero)
                           .arg(f.minute, 2, 10, zero)
                           .arg(f.second, 2, 10, zero);
}
