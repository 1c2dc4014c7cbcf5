// The framework's date: total seconds since 1904, components with roll-over, and the
// text forms (the tests run with TZ=UTC and the en_US locale).
#include "platform/Date.h"

#include <QDateTime>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace date_tests {

namespace {

// Checks the date against moments counted independently by Qt, against known calendar facts and at
// the ends of its range. Components and total seconds are two views of one moment: the tests set
// one and read the other, in both directions. Tables of cases feed the round-trip and roll-over
// tests, while the single tests cover fractions, setting components in sequence, text forms,
// non-finite input and the current time. The text tests depend on the process-wide default locale,
// which one of them changes for a moment and puts back.
std::string S(const String& s) { return s.toStdString(); }

// Seconds from 1904-01-01 00:00:00 to the given moment, counted by Qt in UTC.
double QtSeconds(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    // Both ends are in UTC, so no daylight-saving shift enters the difference. Moments before 1904
    // give a negative count.
    const QDateTime epoch(QDate(1904, 1, 1), QTime(0, 0), QTimeZone::utc());
    return double(epoch.secsTo(QDateTime(QDate(y, mo, d), QTime(h, mi, s), QTimeZone::utc())));
}

// The members stand in the order of the date constructor's arguments, and the cases fill them by
// position in braces.
struct Moment {
    Integer year, month, day, hour, minute, second;
};

// Uses EXPECT rather than ASSERT, so a failure still reports the remaining components.
void ExpectComponents(const Date& d, const Moment& m)
{
    EXPECT_EQ(d.Year(), m.year);
    EXPECT_EQ(d.Month(), m.month);
    EXPECT_EQ(d.Day(), m.day);
    EXPECT_EQ(d.Hour(), m.hour);
    EXPECT_EQ(d.Minute(), m.minute);
    EXPECT_EQ(d.Second(), m.second);
}

// GoogleTest finds this by the argument's type and names a failing case with it; otherwise it
// would print the raw bytes.
void PrintTo(const Moment& m, std::ostream* os)
{
    *os << m.year << '-' << m.month << '-' << m.day << ' ' << m.hour << ':' << m.minute << ':' << m.second;
}

class DateRoundTrip : public ::testing::TestWithParam<Moment> {};

TEST_P(DateRoundTrip, ComponentsAndTotalSecondsAgree)
{
    const Moment& m = GetParam();
    const Date built(m.year, m.month, m.day, m.hour, m.minute, m.second);
    EXPECT_EQ(built.TotalSeconds(), QtSeconds(m.year, m.month, m.day, m.hour, m.minute, m.second));
    ExpectComponents(built, m);

    // Starts from an unrelated date, so the components checked below must come from the total
    // seconds and not from what the object held before.
    Date read(1990, 6, 6);
    read.SetTotalSeconds(built.TotalSeconds());
    ExpectComponents(read, m);
    EXPECT_EQ(read.TotalSeconds(), built.TotalSeconds());
}

// The cases include both sides of the epoch (1903-12-31 23:59:59 is -1 second), a leap day in a
// century year, and years with fewer and more than four digits.
INSTANTIATE_TEST_SUITE_P(Date, DateRoundTrip, ::testing::Values(
    Moment{1904, 1, 1, 0, 0, 0}, Moment{2004, 3, 5, 14, 7, 9}, Moment{1903, 12, 31, 23, 59, 59},
    Moment{2000, 2, 29, 12, 0, 0}, Moment{1970, 1, 1, 0, 0, 0}, Moment{987, 3, 5, 1, 2, 3},
    Moment{1, 1, 1, 0, 0, 0}, Moment{9999, 12, 31, 23, 59, 59}, Moment{12345, 6, 7, 8, 9, 10},
    Moment{2024, 12, 31, 23, 59, 59}));

TEST(Date, TotalSecondsZeroIsTheStartOf1904)
{
    Date d(2020, 5, 5, 5, 5, 5);
    d.SetTotalSeconds(0);
    ExpectComponents(d, {1904, 1, 1, 0, 0, 0});
    EXPECT_EQ(d.DayOfWeek(), 6);  // a Friday
    EXPECT_EQ(d.DayOfYear(), 1);
    // 366 days of 86400 seconds make 31622400, which lands exactly on the next New Year.
    d.SetTotalSeconds(86400 * 366.0);  // 1904 is a leap year
    ExpectComponents(d, {1905, 1, 1, 0, 0, 0});
}

TEST(Date, FractionsOfASecondAreNotPartOfTheComponents)
{
    Date d(2000, 1, 1);
    // Components round down, not towards zero: -0.5 belongs to the second that starts at -1, the
    // last one of 1903. Cutting off the fraction would read as 1904-01-01 00:00:00.
    d.SetTotalSeconds(-0.5);
    ExpectComponents(d, {1903, 12, 31, 23, 59, 59});
    EXPECT_EQ(d.TotalSeconds(), -0.5);
    d.SetTotalSeconds(59.75);
    EXPECT_EQ(d.Second(), 59);
    // The components were 0:00:59, so minute 2 gives 2 * 60 + 59 = 179, without the 0.75.
    d.SetMinute(2);  // setting a component drops the fraction
    EXPECT_EQ(d.TotalSeconds(), 179.0);
}

struct RollOver {
    const char* what;
    Moment start;
    // A pointer to the setter lets one test body serve every component.
    void (Date::*setter)(Integer);
    Integer value;
    Moment expected;
};

void PrintTo(const RollOver& r, std::ostream* os) { *os << r.what; }

class DateRollOver : public ::testing::TestWithParam<RollOver> {};

TEST_P(DateRollOver, ComponentsOutOfRangeRollOver)
{
    const RollOver& r = GetParam();
    Date d(r.start.year, r.start.month, r.start.day, r.start.hour, r.start.minute, r.start.second);
    (d.*r.setter)(r.value);
    ExpectComponents(d, r.expected);
}

// A component out of range carries into the next larger one. Month 0 is December of the year
// before, so from 2004 month -12 is December 2002 and -13 November 2002. Day 31 moved to February
// 2004, which has 29 days, is two days over and gives 2 March. Results beyond the calendar stop at
// its first or last moment, and the time of day goes to that end too. The largest second stays
// inside: 24855 days and 3:14:07 after the start.
INSTANTIATE_TEST_SUITE_P(Date, DateRollOver, ::testing::Values(
    RollOver{"month 13", {2004, 3, 5, 1, 2, 3}, &Date::SetMonth, 13, {2005, 1, 5, 1, 2, 3}},
    RollOver{"month 0", {2004, 3, 5, 1, 2, 3}, &Date::SetMonth, 0, {2003, 12, 5, 1, 2, 3}},
    RollOver{"month -13", {2004, 3, 5, 1, 2, 3}, &Date::SetMonth, -13, {2002, 11, 5, 1, 2, 3}},
    RollOver{"month 25", {2004, 3, 5, 0, 0, 0}, &Date::SetMonth, 25, {2006, 1, 5, 0, 0, 0}},
    RollOver{"day 0", {2004, 3, 5, 0, 0, 0}, &Date::SetDay, 0, {2004, 2, 29, 0, 0, 0}},
    RollOver{"day 32 of January", {2004, 1, 5, 0, 0, 0}, &Date::SetDay, 32, {2004, 2, 1, 0, 0, 0}},
    RollOver{"29 February 2003", {2003, 2, 5, 0, 0, 0}, &Date::SetDay, 29, {2003, 3, 1, 0, 0, 0}},
    RollOver{"29 February 1900", {1900, 2, 5, 0, 0, 0}, &Date::SetDay, 29, {1900, 3, 1, 0, 0, 0}},
    RollOver{"31 January to February", {2004, 1, 31, 0, 0, 0}, &Date::SetMonth, 2, {2004, 3, 2, 0, 0, 0}},
    RollOver{"hour 24", {2004, 12, 31, 0, 0, 0}, &Date::SetHour, 24, {2005, 1, 1, 0, 0, 0}},
    RollOver{"minute -1", {2004, 3, 5, 10, 0, 0}, &Date::SetMinute, -1, {2004, 3, 5, 9, 59, 0}},
    RollOver{"second 3600", {2004, 3, 5, 10, 0, 0}, &Date::SetSecond, 3600, {2004, 3, 5, 11, 0, 0}},
    RollOver{"year 987", {2004, 3, 5, 14, 7, 9}, &Date::SetYear, 987, {987, 3, 5, 14, 7, 9}},
    RollOver{"year 0 reads as the first moment", {2004, 3, 5, 14, 7, 9}, &Date::SetYear, 0, {1, 1, 1, 0, 0, 0}},
    RollOver{"largest year", {2004, 3, 5, 0, 0, 0}, &Date::SetYear, std::numeric_limits<Integer>::max(),
             {999999, 12, 31, 23, 59, 59}},
    RollOver{"smallest month", {2004, 3, 5, 0, 0, 0}, &Date::SetMonth, std::numeric_limits<Integer>::min(),
             {1, 1, 1, 0, 0, 0}},
    RollOver{"largest second", {2004, 3, 5, 0, 0, 0}, &Date::SetSecond, std::numeric_limits<Integer>::max(),
             {2072, 3, 23, 3, 14, 7}}));

TEST(Date, DayMonthYearSetOneAfterAnotherGiveThatDate)
{
    // The share-price reader sets day, month and year in this order on one date made
    // at start-up: the day must not be rolled over by the month the date held before.
    Date d(2023, 2, 10, 9, 30, 15);
    // February 2023 has no day 30, so the date now stands for 2 March. The 30 asked for must still
    // count when the month is set; starting from the rolled-over date would end at 2 January.
    d.SetDay(30);
    d.SetMonth(1);
    d.SetYear(2004);
    ExpectComponents(d, {2004, 1, 30, 9, 30, 15});
    EXPECT_EQ(d.TotalSeconds(), QtSeconds(2004, 1, 30, 9, 30, 15));

    Date e(2023, 4, 30);
    // The same with a month of 30 days: 31 April stands for 1 May, yet the result must be 31 March
    // and not 1 March.
    e.SetDay(31);
    e.SetMonth(3);
    e.SetYear(2004);
    EXPECT_EQ(S(e.SQLDate()), "2004-03-31");
}

TEST(Date, WeekdayAndDayOfYear)
{
    struct Case {
        Moment m;
        Integer dayOfWeek, dayOfYear;
    };
    // Weekdays run from 1 for Sunday to 7 for Saturday, and days of the year start at 1. For 5
    // March 2004 the day is 31 + 29 + 5 = 65; the last day of a leap year is 366.
    for (const Case& c : {Case{{2004, 3, 5, 0, 0, 0}, 6, 65}, Case{{2000, 1, 1, 0, 0, 0}, 7, 1},
                          Case{{1970, 1, 1, 0, 0, 0}, 5, 1}, Case{{2003, 12, 31, 0, 0, 0}, 4, 365},
                          Case{{2004, 12, 31, 23, 0, 0}, 6, 366}, Case{{2024, 6, 2, 0, 0, 0}, 1, 154},
                          Case{{1, 1, 1, 0, 0, 0}, 2, 1}}) {
        const Date d(c.m.year, c.m.month, c.m.day, c.m.hour);
        EXPECT_EQ(d.DayOfWeek(), c.dayOfWeek) << S(d.SQLDate());
        EXPECT_EQ(d.DayOfYear(), c.dayOfYear) << S(d.SQLDate());
    }
}

TEST(Date, SqlForms)
{
    EXPECT_EQ(S(Date(2004, 3, 5, 14, 7, 9).SQLDate()), "2004-03-05");
    EXPECT_EQ(S(Date(2004, 3, 5, 14, 7, 9).SQLDateTime()), "2004-03-05 14:07:09");
    // Years are padded with zeros to four digits; longer ones are written in full.
    EXPECT_EQ(S(Date(987, 11, 25, 3, 4, 5).SQLDateTime()), "0987-11-25 03:04:05");
    EXPECT_EQ(S(Date(5, 1, 2).SQLDate()), "0005-01-02");
    EXPECT_EQ(S(Date(12345, 1, 2).SQLDate()), "12345-01-02");
}

TEST(Date, LocaleFormsFollowTheDefaultLocale)
{
    const Date d(2004, 3, 5, 14, 7, 9);
    EXPECT_EQ(S(d.ShortDate()), "3/5/04");
    EXPECT_EQ(S(d.LongDate()), "Friday, March 5, 2004");
    EXPECT_EQ(S(d.ShortTime()), "2:07 PM");
    // The long form ends with a time zone name, so just its start is compared.
    EXPECT_TRUE(d.LongTime().startsWith("2:07:09 PM")) << S(d.LongTime());

    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const String german = d.LongDate();
    const String germanTime = d.ShortTime();
    // Put back before the checks, since the default locale is shared by the whole process and
    // later tests expect the English forms.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_TRUE(german.contains("März")) << S(german);
    EXPECT_EQ(S(germanTime), "14:07");
}

TEST(Date, TextFormsOfFarYears)
{
    // The exact wording for such years is left open; the forms must merely not come out empty.
    for (const Date& d : {Date(987, 3, 5), Date(1, 1, 1), Date(12345, 6, 7), Date(999999, 12, 31)}) {
        EXPECT_FALSE(d.ShortDate().isEmpty());
        EXPECT_FALSE(d.LongDate().isEmpty());
        EXPECT_FALSE(d.ShortTime().isEmpty());
        EXPECT_FALSE(d.LongTime().isEmpty());
    }
    EXPECT_TRUE(Date(987, 3, 5).LongDate().contains("987")) << S(Date(987, 3, 5).LongDate());
}

TEST(Date, NonFiniteAndFarSecondsStayInsideTheCalendar)
{
    Date d(2004, 3, 5);
    // Not a number counts as zero, the start of 1904.
    d.SetTotalSeconds(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(d.TotalSeconds(), 0.0);
    ExpectComponents(d, {1904, 1, 1, 0, 0, 0});

    d.SetTotalSeconds(std::numeric_limits<double>::infinity());
    // An infinity is replaced by a finite value at the end of the calendar, unlike a finite value
    // that is too large, which is kept.
    EXPECT_TRUE(std::isfinite(d.TotalSeconds()));
    ExpectComponents(d, {999999, 12, 31, 23, 59, 59});

    d.SetTotalSeconds(-std::numeric_limits<double>::infinity());
    ExpectComponents(d, {1, 1, 1, 0, 0, 0});

    // A finite value is kept as it is; only its components read at the nearest end.
    d.SetTotalSeconds(1e300);
    EXPECT_EQ(d.TotalSeconds(), 1e300);
    EXPECT_EQ(d.Year(), 999999);
    EXPECT_EQ(S(d.SQLDateTime()), "999999-12-31 23:59:59");
    d.SetTotalSeconds(-1e300);
    EXPECT_EQ(S(d.SQLDateTime()), "0001-01-01 00:00:00");
    d.SetDay(2);  // a component set on a far date starts from what it reads as
    EXPECT_EQ(S(d.SQLDateTime()), "0001-01-02 00:00:00");
}

TEST(Date, NowIsTheCurrentLocalTime)
{
    // The clock is read before and after, so the check holds even if a second passes in between.
    const QDateTime before = QDateTime::currentDateTime();
    const Date now;
    const QDateTime after = QDateTime::currentDateTime();
    // Local clock components are counted as if they were UTC, because the date's total seconds
    // carry no time zone. Milliseconds are dropped, which fits a current date that holds whole
    // seconds.
    auto seconds = [](const QDateTime& t) {
        return QtSeconds(t.date().year(), t.date().month(), t.date().day(), t.time().hour(), t.time().minute(),
                         t.time().second());
    };
    EXPECT_GE(now.TotalSeconds(), seconds(before));
    EXPECT_LE(now.TotalSeconds(), seconds(after));
    EXPECT_EQ(now.TotalSeconds(), std::floor(now.TotalSeconds()));
}

}  // namespace

}  // namespace date_tests
