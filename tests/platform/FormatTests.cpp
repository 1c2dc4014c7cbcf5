// Number formatting with a pattern: the 23 preset patterns of the inspector, the
// padding the date labels rely on, rounding, and patterns that are odd or hostile.
#include "platform/Format.h"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <string>
#include <utility>

namespace format_tests {

namespace {

// The infinity is tested with both signs, and its sign shows in the text as "INF" or "-INF". NaN
// has one text only.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// One row of a table: Format of value with pattern must give expected exactly. The two texts are
// bare pointers that nothing here owns, so a row has to be filled with string literals or other
// storage that outlives the tests.
struct FormatCase {
    const char* pattern;  // UTF-8
    double value;
    const char* expected;  // UTF-8
};

// GoogleTest finds this function by argument-dependent lookup when it describes a failing row, so
// it has to stay in the namespace of FormatCase. Without it the row would be shown as raw bytes.
void PrintTo(const FormatCase& c, std::ostream* os) { *os << '"' << c.pattern << "\" " << c.value; }

// The fixture holds no state. Each suite instantiated below feeds its rows to the single test
// body, and its first argument becomes the prefix that keeps the test names apart.
class FormatTable : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatTable, GivesTheExpectedText)
{
    // The reference is safe to hold because GoogleTest keeps the parameter alive for the whole
    // test.
    const FormatCase& c = GetParam();
    // The pattern is decoded from UTF-8 and the result encoded back, so signs beyond ASCII
    // survive: "£1235" is six bytes on both sides. With a std::string on the left the comparison
    // looks at the characters, not at pointers.
    EXPECT_EQ(Format(c.value, QString::fromUtf8(c.pattern)).toStdString(), c.expected);
}

// Every preset on a positive value, a negative one, zero and a large value.
constexpr double kPos = 1234.5678;
// The negative twin shows where a minus comes from. A one-section preset carries its own "-" and
// gives "-1235", while a two-section preset formats the magnitude in its second section and gives
// "($1235)" without a minus.
constexpr double kNeg = -1234.5678;
// Twelve integer digits are more than the nine places the decimal presets have before the point,
// so these rows show that surplus digits are kept and not cut. As a percentage the value grows by
// two more digits, to "12345678901200%".
constexpr double kBig = 123456789012.0;

// Each preset rounds to the places it shows. 1234.5678 gives "1234.57" with two decimals; as a
// percentage it becomes 123456.78 first and then "123457%" or "123456.8%"; in scientific form
// 1.2345678E+3 gives "1.235E+3" with three decimals. Zero takes the first section, so it never
// appears in parentheses.
INSTANTIATE_TEST_SUITE_P(Presets, FormatTable, ::testing::Values(
    // 1 Full Precision (Decimal)
    FormatCase{"-########.#########", kPos, "1234.5678"}, FormatCase{"-########.#########", kNeg, "-1234.5678"},
    FormatCase{"-########.#########", 0, "0"}, FormatCase{"-########.#########", kBig, "123456789012"},
    // 2 Zero Decimal Figures
    FormatCase{"-########0", kPos, "1235"}, FormatCase{"-########0", kNeg, "-1235"},
    FormatCase{"-########0", 0, "0"}, FormatCase{"-########0", kBig, "123456789012"},
    // 3 One Decimal Figure
    FormatCase{"-########0.0", kPos, "1234.6"}, FormatCase{"-########0.0", kNeg, "-1234.6"},
    FormatCase{"-########0.0", 0, "0.0"}, FormatCase{"-########0.0", kBig, "123456789012.0"},
    // 4 Two Decimal Figures
    FormatCase{"-########0.00", kPos, "1234.57"}, FormatCase{"-########0.00", kNeg, "-1234.57"},
    FormatCase{"-########0.00", 0, "0.00"}, FormatCase{"-########0.00", kBig, "123456789012.00"},
    // 5 Three Decimal Figures
    FormatCase{"-########0.000", kPos, "1234.568"}, FormatCase{"-########0.000", kNeg, "-1234.568"},
    FormatCase{"-########0.000", 0, "0.000"}, FormatCase{"-########0.000", kBig, "123456789012.000"},
    // 6 Four Decimal Figures
    FormatCase{"-########0.0000", kPos, "1234.5678"}, FormatCase{"-########0.0000", kNeg, "-1234.5678"},
    FormatCase{"-########0.0000", 0, "0.0000"}, FormatCase{"-########0.0000", kBig, "123456789012.0000"},
    // 7 One Significant Figure (Scientific)
    FormatCase{"-0E+", kPos, "1E+3"}, FormatCase{"-0E+", kNeg, "-1E+3"},
    FormatCase{"-0E+", 0, "0E+0"}, FormatCase{"-0E+", kBig, "1E+11"},
    // 8 Two Significant Figures
    FormatCase{"-0.0E+", kPos, "1.2E+3"}, FormatCase{"-0.0E+", kNeg, "-1.2E+3"},
    FormatCase{"-0.0E+", 0, "0.0E+0"}, FormatCase{"-0.0E+", kBig, "1.2E+11"},
    // 9 Three Significant Figures
    FormatCase{"-0.00E+", kPos, "1.23E+3"}, FormatCase{"-0.00E+", kNeg, "-1.23E+3"},
    FormatCase{"-0.00E+", 0, "0.00E+0"}, FormatCase{"-0.00E+", kBig, "1.23E+11"},
    // 10 Four Significant Figures
    FormatCase{"-0.000E+", kPos, "1.235E+3"}, FormatCase{"-0.000E+", kNeg, "-1.235E+3"},
    FormatCase{"-0.000E+", 0, "0.000E+0"}, FormatCase{"-0.000E+", kBig, "1.235E+11"},
    // 11 Five Significant Figures
    FormatCase{"-0.0000E+", kPos, "1.2346E+3"}, FormatCase{"-0.0000E+", kNeg, "-1.2346E+3"},
    FormatCase{"-0.0000E+", 0, "0.0000E+0"}, FormatCase{"-0.0000E+", kBig, "1.2346E+11"},
    // 12 Zero Decimal Figures (Percent)
    FormatCase{"########0%;(########0%)", kPos, "123457%"}, FormatCase{"########0%;(########0%)", kNeg, "(123457%)"},
    FormatCase{"########0%;(########0%)", 0, "0%"}, FormatCase{"########0%;(########0%)", kBig, "12345678901200%"},
    // 13 One Decimal Figure (percent group)
    FormatCase{"########0.0%;(########0.0%)", kPos, "123456.8%"},
    FormatCase{"########0.0%;(########0.0%)", kNeg, "(123456.8%)"},
    FormatCase{"########0.0%;(########0.0%)", 0, "0.0%"},
    FormatCase{"########0.0%;(########0.0%)", kBig, "12345678901200.0%"},
    // 14 Two Decimal Figures (percent group)
    FormatCase{"########0.00%;(########0.00%)", kPos, "123456.78%"},
    FormatCase{"########0.00%;(########0.00%)", kNeg, "(123456.78%)"},
    FormatCase{"########0.00%;(########0.00%)", 0, "0.00%"},
    FormatCase{"########0.00%;(########0.00%)", kBig, "12345678901200.00%"},
    // 15 Three Decimal Figures (percent group)
    FormatCase{"########0.000%;(########0.000%)", kPos, "123456.780%"},
    FormatCase{"########0.000%;(########0.000%)", kNeg, "(123456.780%)"},
    FormatCase{"########0.000%;(########0.000%)", 0, "0.000%"},
    FormatCase{"########0.000%;(########0.000%)", kBig, "12345678901200.000%"},
    // 16 Four Decimal Figures (percent group)
    FormatCase{"########0.0000%;(########0.0000%)", kPos, "123456.7800%"},
    FormatCase{"########0.0000%;(########0.0000%)", kNeg, "(123456.7800%)"},
    FormatCase{"########0.0000%;(########0.0000%)", 0, "0.0000%"},
    FormatCase{"########0.0000%;(########0.0000%)", kBig, "12345678901200.0000%"},
    // 17 Dollars No Cents (Currency)
    FormatCase{R"(\$########0;(\$########0))", kPos, "$1235"}, FormatCase{R"(\$########0;(\$########0))", kNeg, "($1235)"},
    FormatCase{R"(\$########0;(\$########0))", 0, "$0"}, FormatCase{R"(\$########0;(\$########0))", kBig, "$123456789012"},
    // 18 Dollars With Cents
    FormatCase{R"(\$########0.00;(\$########0.00))", kPos, "$1234.57"},
    FormatCase{R"(\$########0.00;(\$########0.00))", kNeg, "($1234.57)"},
    FormatCase{R"(\$########0.00;(\$########0.00))", 0, "$0.00"},
    FormatCase{R"(\$########0.00;(\$########0.00))", kBig, "$123456789012.00"},
    // 19 Deutsch Mark No pfenning (Currency)
    FormatCase{R"(\D\M########0;(\D\M########0))", kPos, "DM1235"},
    FormatCase{R"(\D\M########0;(\D\M########0))", kNeg, "(DM1235)"},
    FormatCase{R"(\D\M########0;(\D\M########0))", 0, "DM0"},
    FormatCase{R"(\D\M########0;(\D\M########0))", kBig, "DM123456789012"},
    // 20 Deutsch Mark with pfenning
    FormatCase{R"(\D\M########0.00;(\D\M########0.00))", kPos, "DM1234.57"},
    FormatCase{R"(\D\M########0.00;(\D\M########0.00))", kNeg, "(DM1234.57)"},
    FormatCase{R"(\D\M########0.00;(\D\M########0.00))", 0, "DM0.00"},
    FormatCase{R"(\D\M########0.00;(\D\M########0.00))", kBig, "DM123456789012.00"},
    // 21 Yen (Currency)
    FormatCase{R"(########0\ \¥;(########0\ \¥))", kPos, "1235 ¥"},
    FormatCase{R"(########0\ \¥;(########0\ \¥))", kNeg, "(1235 ¥)"},
    FormatCase{R"(########0\ \¥;(########0\ \¥))", 0, "0 ¥"},
    FormatCase{R"(########0\ \¥;(########0\ \¥))", kBig, "123456789012 ¥"},
    // 22 Pound Sterling (Currency)
    FormatCase{R"(\£########0;(\£########0))", kPos, "£1235"}, FormatCase{R"(\£########0;(\£########0))", kNeg, "(£1235)"},
    FormatCase{R"(\£########0;(\£########0))", 0, "£0"}, FormatCase{R"(\£########0;(\£########0))", kBig, "£123456789012"},
    // 23 Pound Sterling with Pence
    FormatCase{R"(\£########0.00;(\£########0.00))", kPos, "£1234.57"},
    FormatCase{R"(\£########0.00;(\£########0.00))", kNeg, "(£1234.57)"},
    FormatCase{R"(\£########0.00;(\£########0.00))", 0, "£0.00"},
    FormatCase{R"(\£########0.00;(\£########0.00))", kBig, "£123456789012.00"}));

// With only "#" before the point a value below one shows no leading zero, and the tenth decimal of
// 0.1234567891 falls away after nine places. In scientific form 0.000123456 is 1.23456E-4, which
// rounds to "1.2346E-4". The percent rows scale by 100 before they round, and -0.5 then goes to
// the section in parentheses.
INSTANTIATE_TEST_SUITE_P(LabelsSay, FormatTable, ::testing::Values(
    // What the labels promise beyond the table above.
    FormatCase{"-########.#########", 0.123456789, ".123456789"},
    FormatCase{"-########.#########", 0.1234567891, ".123456789"},
    FormatCase{"-########.#########", 2.5, "2.5"},
    FormatCase{"-0.0000E+", 0.000123456, "1.2346E-4"},
    FormatCase{"########0%;(########0%)", 0.25, "25%"},
    FormatCase{"########0.0%;(########0.0%)", 0.0115, "1.2%"},  // 1.15%, not 1.1499..%
    FormatCase{"########0.0%;(########0.0%)", -0.5, "(50.0%)"}));

// The zeros are a least width, not a limit: 3 becomes "03" but 123 stays whole. Digits fill the
// places from the right and an escaped character keeps its position among them, so 1234 gives
// "12:34" and 5 gives "00:05".
INSTANTIATE_TEST_SUITE_P(Padding, FormatTable, ::testing::Values(
    // The date labels build "MM-YYYY" and "Hour:Min" from these two patterns.
    FormatCase{"00", 3, "03"}, FormatCase{"00", 0, "00"}, FormatCase{"00", 14, "14"}, FormatCase{"00", 123, "123"},
    FormatCase{"0000", 987, "0987"}, FormatCase{"0000", 2004, "2004"}, FormatCase{"0000", 5, "0005"},
    FormatCase{"0000", 12345, "12345"}, FormatCase{R"(00\:00)", 1234, "12:34"}, FormatCase{R"(00\:00)", 5, "00:05"}));

INSTANTIATE_TEST_SUITE_P(PatternsInUse, FormatTable, ::testing::Values(
    // The axes' default "-#", pie percentages "#", share prices "#0", tool tips "-#.0".
    FormatCase{"-#", 0, "0"}, FormatCase{"-#", 40, "40"}, FormatCase{"-#", -40, "-40"}, FormatCase{"-#", -0.4, "0"},
    FormatCase{"-#", 2.5, "3"}, FormatCase{"-#", -2.5, "-3"}, FormatCase{"#", 12.5, "13"}, FormatCase{"#", 12.49, "12"},
    FormatCase{"#", 0, "0"}, FormatCase{"#", 1e-9, "0"}, FormatCase{"#0", 146.5, "147"},
    FormatCase{"-#.0", 0.5, ".5"}, FormatCase{"-#.0", -1.25, "-1.3"}, FormatCase{"-#.0", 20.0, "20.0"},
    FormatCase{"-#.0", -0.04, ".0"}, FormatCase{"-#.0", 0, ".0"}));

// The double nearest to 1.005 lies slightly below it, so rounding the binary value would give
// "1.00" where "1.01" is expected; 2.675 is a case of the same kind. A carry may lengthen the
// number, as 9.96 to "10.0", or raise the exponent, as 9.999 to "1.00E+1". When no decimal is left
// to show, "0.#" drops the point too.
INSTANTIATE_TEST_SUITE_P(Rounding, FormatTable, ::testing::Values(
    // Half away from zero, on the decimal digits the value reads as.
    FormatCase{"0", 0.5, "1"}, FormatCase{"0", 1.5, "2"}, FormatCase{"-0", -0.5, "-1"}, FormatCase{"0", 0.49999, "0"},
    FormatCase{"0.0", 0.15, "0.2"}, FormatCase{"0.0", 0.05, "0.1"}, FormatCase{"0.00", 1.005, "1.01"},
    FormatCase{"0.00", 2.675, "2.68"}, FormatCase{"0.0", 9.96, "10.0"}, FormatCase{"0.0", 99.95, "100.0"},
    FormatCase{"-0.00", -0.004, "0.00"}, FormatCase{"0.00E+", 9.999, "1.00E+1"}, FormatCase{"0E+", 9.5, "1E+1"},
    FormatCase{"0.#", 0.96, "1"}, FormatCase{"0.0#", 1.0, "1.0"}, FormatCase{"0.0#", 1.25, "1.25"}));

// "E+" writes the exponent's sign in both directions, "E-" only when it is negative: 12345 gives
// "1.2E4" and 0.012 gives "1.2E-2". Two places before the point lower the exponent, so 12345 is
// 12.3E+3. A percent sign scales first: 0.5 is 50, then "5%E+1". The text "2E+308" names a number
// above the largest double, so it cannot come from rounding to another double.
INSTANTIATE_TEST_SUITE_P(Scientific, FormatTable, ::testing::Values(
    FormatCase{"0E+", 0.00012, "1E-4"}, FormatCase{"-0E+", -0.00012, "-1E-4"}, FormatCase{"0.0E+00", 12345, "1.2E+04"},
    FormatCase{"0.0E+00", 1e-100, "1.0E-100"}, FormatCase{"0.0E-", 12345, "1.2E4"}, FormatCase{"0.0E-", 0.012, "1.2E-2"},
    FormatCase{"0.0e+", 12345, "1.2e+4"}, FormatCase{"00.0E+", 12345, "12.3E+3"}, FormatCase{"0.##E+", 1500, "1.5E+3"},
    FormatCase{"0E+", 1.7976931348623157e308, "2E+308"}, FormatCase{"0.00E+", 5e-324, "5.00E-324"},
    FormatCase{"0.00E+", 1e300, "1.00E+300"}, FormatCase{"0%E+", 0.5, "5%E+1"}));

// Only the first point and the first exponent mark have a meaning; later ones are plain text while
// the digits go on, as "1.2.5" for 1.25. Two percent signs scale once and both appear, "50%%". The
// comma is plain text at its place and does not group: the surplus digits of 1234567 go before the
// first place, giving "1234,567".
INSTANTIATE_TEST_SUITE_P(SectionsAndLiterals, FormatTable, ::testing::Values(
    FormatCase{"(0)", 5, "(5)"}, FormatCase{"{0}", 7, "{7}"}, FormatCase{R"(\#0)", 5, "#5"},
    FormatCase{R"(0\)", 5, "5"},           // a trailing backslash escapes nothing
    FormatCase{R"(0\;0)", 5, "0;5"}, FormatCase{"#", -7, "7"},  // no "-": the magnitude only
    FormatCase{"0;", -5, "5"}, FormatCase{"-0;", -5, "-5"},     // empty negative section: the first one
    FormatCase{"0;(0);zero", -5, "(5)"}, FormatCase{"0;(0);zero", 0, "0"},  // a third section is ignored
    FormatCase{"0;-0", -5, "-5"}, FormatCase{"a;b", 5, "a"}, FormatCase{"a;b", -5, "b"},
    FormatCase{"-", -5, "-"}, FormatCase{"-", 5, ""}, FormatCase{";", 5, ""}, FormatCase{"0+", 5, "5+"},
    FormatCase{"0%%", 0.5, "50%%"}, FormatCase{"#,##0", 1234567, "1234,567"},
    FormatCase{".00", 12.5, "12.50"}, FormatCase{".#", 0, "0"}, FormatCase{"E+", 5, "5E+0"},
    FormatCase{"0.E+", 1234, "1E+3"}, FormatCase{"0.0.0", 1.25, "1.2.5"}, FormatCase{"0E+E+", 5, "5E+0E+"},
    FormatCase{"\\\xF0\x9F\x98\x80" "0", 5, "\xF0\x9F\x98\x80" "5"}));  // an escaped emoji stays whole

// The text of such a value does not depend on the pattern, which is why a percent preset, an empty
// pattern and a lone backslash are among those tried. Minus infinity gives "-INF" even where the
// preset has a section in parentheses.
TEST(Format, NonFiniteValuesGiveFixedTexts)
{
    for (const char* pattern : {"-########0", "-0.00E+", "########0%;(########0%)", "", "\\"}) {
        EXPECT_EQ(Format(kNaN, pattern).toStdString(), "NAN") << pattern;
        EXPECT_EQ(Format(kInf, pattern).toStdString(), "INF") << pattern;
        EXPECT_EQ(Format(-kInf, pattern).toStdString(), "-INF") << pattern;
    }
}

// The choice between plain and scientific is made after rounding: 9999999.5 is below 10^7, but
// seven digits turn it into 10000000, so it reads "1e+07". 1234567.8 rounds to "1234568" and stays
// plain. 1e15 is whole but no longer below the limit, so it falls under the second rule. The
// exponent has a small "e" and at least two digits, unlike the patterns' own.
TEST(Format, EmptyPatternGivesTheDefaultText)
{
    // Whole numbers below 10^15 with every digit; else 7 significant digits,
    // plain from 0.0001 to below 10^7 and scientific outside.
    const std::pair<double, const char*> cases[] = {
        {1.5, "1.5"},          {-3, "-3"},          {2004, "2004"},           {123456789012345.0, "123456789012345"},
        {1e15, "1e+15"},       {1e20, "1e+20"},     {1.0 / 3.0, "0.3333333"}, {1234567.8, "1234568"},
        {9999999.5, "1e+07"},  {0.0001, "0.0001"},  {0.00001234, "1.234e-05"}, {0.0, "0"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(Format(value, "").toStdString(), text) << value;
}

// The exact value of the double 1e300 is not a one followed by zeros. The expected text is, so the
// digits come from the shortest decimal reading of the value and the remaining places are filled
// with zeros.
TEST(Format, HugeValuesKeepEveryIntegerDigit)
{
    const std::string zeros300(300, '0');
    EXPECT_EQ(Format(1e300, "-########0").toStdString(), "1" + zeros300);
    EXPECT_EQ(Format(-1e300, "-########0").toStdString(), "-1" + zeros300);
    EXPECT_EQ(Format(-1e300, "\\$########0.00;(\\$########0.00)").toStdString(), "($1" + zeros300 + ".00)");
    // Multiplying by 100 for the percent sign cannot overflow.
    EXPECT_EQ(Format(1e307, "0%").toStdString(), "1" + std::string(309, '0') + "%");
    // The largest double is about 1.8 times 10^308 and therefore has 309 digits before the point.
    // The first 17 are its shortest decimal reading.
    const std::string max = Format(1.7976931348623157e308, "0").toStdString();
    EXPECT_EQ(max.size(), 309u);
    EXPECT_EQ(max.substr(0, 17), "17976931348623157");
    // At the other end a tiny value has to round to a plain zero, whatever the length of its
    // exponent.
    EXPECT_EQ(Format(1e-300, "-0.00").toStdString(), "0.00");
}

TEST(Format, LongPatternsTakeLinearTime)
{
    // Someone pastes a very long pattern: the text grows with it, nothing else.
    const String pattern = QString(100000, '#') + "." + QString(100000, '0');
    // The steady clock cannot be set back or forward while the test runs, so the measured time is
    // real elapsed time.
    const auto start = std::chrono::steady_clock::now();
    const String text = Format(1.5, pattern);
    // The second call has a value whose only digit lies 300 places behind the point, which takes
    // the decimal places far past what a double's precision holds.
    const String tiny = Format(1e-300, "0." + QString(400, '#'));
    const auto elapsed = std::chrono::steady_clock::now() - start;
    // The 100000 "#" show just the digit 1. The point and the 100000 zeros follow, which makes
    // 100002 characters.
    EXPECT_EQ(text.size(), 2 + 100000);
    EXPECT_TRUE(text.startsWith("1.5000"));
    // Of the 400 optional places 299 zeros and the 1 appear; the hundred places after the last
    // significant digit show nothing.
    EXPECT_EQ(tiny, "0." + QString(299, '0') + "1");
    // The limit is generous for slow machines, yet work that grew with the square of the length
    // would take some 10^10 steps and go past it.
    EXPECT_LT(elapsed, std::chrono::seconds(5));
}

// A pattern of a million characters of each kind of element: the text comes back
// whole and right. The pattern is read twice and never stored per character, so
// each call takes time in proportion to the pattern and the text.
TEST(Format, PatternsOfAMillionCharactersOfEachElement)
{
    constexpr qsizetype n = 1000000;
    const auto times = [](const char* piece, qsizetype count) { return QString(piece).repeated(count); };
    // The expected texts follow from the pattern's parts. 1234.5678 rounds to 1235 and pads with n
    // - 4 zeros. With only separators, -5 finds its section empty, falls back to the first, which
    // is empty too, and gives nothing. Of the repeated exponent marks the first is used, with
    // exponent 0, and the other n / 2 - 1 are copied as text.
    const struct {
        const char* name;
        String pattern;
        double value;
        String expected;
    } cases[] = {
        {"always-shown digits", times("0", n), 1234.5678, times("0", n - 4) + "1235"},
        {"significant digits", times("#", n), 1234.5678, "1235"},
        {"decimal places shown where significant", "0." + times("#", n), 1234.5678, "1234.5678"},
        {"decimal places always shown", "0." + times("0", n), 1.5, "1.5" + times("0", n - 1)},
        {"literal characters", times("x", n), 5, times("x", n)},
        {"escaped characters", times("\\0", n / 2), 5, times("0", n / 2)},
        {"minus signs", times("-", n), -5, times("-", n)},
        {"section separators", times(";", n), -5, ""},
        {"exponent digits", "0E+" + times("0", n), 5, "5E+" + times("0", n)},
        {"percent signs", "0" + times("%", n), 0.5, "50" + times("%", n)},
        {"exponent marks", times("E+", n / 2), 5, "5E+0" + times("E+", n / 2 - 1)},
    };
    for (const auto& c : cases) {
        // The name marks which row failed, since the pattern itself is far too long to print.
        SCOPED_TRACE(c.name);
        const String text = Format(c.value, c.pattern);
        EXPECT_EQ(text.size(), c.expected.size());
        // Comparing inside EXPECT_TRUE keeps a failure short: EXPECT_EQ would print both texts of
        // up to a million characters, here the first 40 are enough.
        EXPECT_TRUE(text == c.expected) << text.left(40).toStdString();
    }
}

TEST(Format, MalformedPatternsNeverFail)
{
    // Every prefix of every preset, as the user types it key by key, and some junk.
    const char* presets[] = {R"(\$########0.00;(\$########0.00))", R"(########0\ \¥;(########0\ \¥))", "-0.0000E+",
                             "########0.0000%;(########0.0000%)", R"(\D\M########0;(\D\M########0))"};
    // The values reach both sections, zero, fractions that may round to zero, and very large and
    // very small magnitudes, so a half-typed pattern meets each of these paths.
    const double values[] = {0, 1, -1, 0.5, -0.5, 1e300, -1e-300, 123.456, -98765.4321};
    for (const char* preset : presets) {
        const QString p = QString::fromUtf8(preset);
        // The loop runs from the empty prefix up to the whole preset. The cut is made in the
        // decoded string, so "¥" is never split between its two bytes.
        for (qsizetype len = 0; len <= p.size(); ++len)
            for (double v : values) (void)Format(v, p.left(len));
    }
    // The results are thrown away on purpose: the test passes when each call returns, and a crash
    // or an exception fails it.
    for (const char* junk : {"\\", ";;;;", "....", "E+E-e+e-", "%%%", "-\\", "\\;", "#.#.#E+#.#", "0E+00000000000"})
        for (double v : values) (void)Format(v, junk);
    // The five zeros after the mark pad the exponent 0 to five digits.
    EXPECT_EQ(Format(5, "0E+00000").toStdString(), "5E+00000");
    (void)Format(1, QString(QChar(0xD800)) + "0\\" + QString(QChar(0xD800)));  // lone surrogates
}

}  // namespace

}  // namespace format_tests
