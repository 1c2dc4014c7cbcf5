// Date texts of tick labels: the keywords of ReturnFormatDate and AussieDate.
#include "chart/control/cOrvex.h"
#include "chart/text/OSVersionInformation.h"
#include "chart/text/cAxis.h"

#include <gtest/gtest.h>

namespace axis_date_format_tests {

namespace {

// Pins down the text an axis makes from a date for each format keyword. Every test starts from a
// fresh chart, axis and sample date, and passes the date and a keyword to ReturnFormatDate.
// Composed keywords are compared with literal texts, while the system forms are compared with what
// the date's own methods return. The remaining tests cover a nil date, a year below 1000 and a
// date that is reused by setting its seconds.
class AxisDateFormat : public ::testing::Test {
protected:
    cOrvex chart;
    // The axis is built with the chart's address, so chart has to stay declared above it: members
    // are constructed in order and destroyed in reverse.
    Ref<cAxis> axis = New<cAxis>(&chart);
    // 5 March 2004, 14:07:09.
    Ref<Date> date = New<Date>(2004, 3, 5, 14, 7, 9);
};

struct ComposedCase {
    const char* keyword;
    const char* text;
};

TEST_F(AxisDateFormat, ComposedKeywordsBuildTheirTextsWhateverTheCase)
{
    const ComposedCase cases[] = {
        {"Year", "2004"},
        {"YEAR", "2004"},
        {"MM-YYYY", "03-2004"},
        {"mm-yyyy", "03-2004"},
        {"MM/YYYY", "03/2004"},
        {"AussieDate", "5/3/2004"},
        {"aussiedate", "5/3/2004"},
        // Hour and minute: the keyword's own words (the second does not appear).
        {"Hour:Min", "14:07"},
        {"HOUR:MIN", "14:07"},
        {"SQLDate", "2004-03-05"},
        {"sqldatetime", "2004-03-05 14:07:09"},
    };
    for (const ComposedCase& c : cases)
        EXPECT_EQ(axis->ReturnFormatDate(date, c.keyword), QString(c.text)) << c.keyword;
}

TEST_F(AxisDateFormat, HourMinPadsSingleDigitsAndIgnoresTheSeconds)
{
    // With 59 seconds, rounding to the nearest minute would give 09:06, so "09:05" shows that the
    // seconds are dropped.
    EXPECT_EQ(axis->ReturnFormatDate(New<Date>(2004, 3, 5, 9, 5, 59), "Hour:Min"), "09:05");
    EXPECT_EQ(axis->ReturnFormatDate(New<Date>(2004, 3, 5, 0, 0, 30), "Hour:Min"), "00:00");
}

TEST_F(AxisDateFormat, SystemFormsSelectTheDatesOwnTexts)
{
    // Taking the expected texts from the date itself keeps the table valid whatever format those
    // methods use.
    const Date& d = *date;
    const struct {
        const char* keyword;
        QString text;
    } cases[] = {
        {"short", d.ShortDate()},    {"ShortDate", d.ShortDate()}, {"SHORT", d.ShortDate()},
        {"long", d.LongDate()},      {"LongDate", d.LongDate()},   {"ShortTime", d.ShortTime()},
        {"LongTime", d.LongTime()},  {"longtime", d.LongTime()},
        // Unknown keywords and the empty text fall back to the short date.
        {"", d.ShortDate()},         {"Month", d.ShortDate()},     {"Hour:Sec", d.ShortDate()},
    };
    for (const auto& c : cases) EXPECT_EQ(axis->ReturnFormatDate(date, c.keyword), c.text) << c.keyword;
    // The forms differ, so the table above really tells them apart.
    EXPECT_NE(d.ShortDate(), d.LongDate());
    EXPECT_NE(d.ShortTime(), d.LongTime());
}

TEST_F(AxisDateFormat, NilDateGivesEmptyTextForEveryKeyword)
{
    // The empty and unknown keywords are listed too, since with a real date they fall back to the
    // short date; nil must win over that fallback.
    for (const char* keyword : {"short", "long", "ShortTime", "Year", "MM-YYYY", "AussieDate", "SQLDateTime",
                                "Hour:Min", "", "nonsense"})
        EXPECT_EQ(axis->ReturnFormatDate(nullptr, keyword), "") << keyword;
    EXPECT_EQ(AussieDate(nullptr), "");
}

TEST_F(AxisDateFormat, EarlyYearsArePaddedToFourDigitsExceptYear)
{
    const Ref<Date> early = New<Date>(987, 12, 1, 8, 30, 0);
    EXPECT_EQ(axis->ReturnFormatDate(early, "MM-YYYY"), "12-0987");
    EXPECT_EQ(axis->ReturnFormatDate(early, "MM/YYYY"), "12/0987");
    // Only the year is padded here: day 1 stays "1", not "01".
    EXPECT_EQ(axis->ReturnFormatDate(early, "AussieDate"), "1/12/0987");
    EXPECT_EQ(axis->ReturnFormatDate(early, "Year"), "987");
    EXPECT_EQ(AussieDate(early), "1/12/0987");
}

TEST_F(AxisDateFormat, ReadsTheDateAsTotalSecondsSetByTheDrawing)
{
    // The drawing sets TotalSeconds on one reused date; the text follows it.
    const Ref<Date> tick = New<Date>();
    tick->SetTotalSeconds(date->TotalSeconds());
    EXPECT_EQ(axis->ReturnFormatDate(tick, "SQLDateTime"), "2004-03-05 14:07:09");
    // NaN must replace the earlier seconds: the year no longer reads 2004, yet the text is not
    // empty as it is for a nil date.
    tick->SetTotalSeconds(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(axis->ReturnFormatDate(tick, "Year"), "1904");
}

}  // namespace

}  // namespace axis_date_format_tests
