// Numbers as text and back, fields and pieces of texts, character codes and the
// case-insensitive comparison.
#include "platform/Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace text_tests {

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Goes through UTF-8 to a std::string, so that a comparison with a literal is by content and a
// failure prints readable text.
std::string S(const String& s) { return s.toStdString(); }

struct StrCase {
    double value;
    const char* expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// StrCase. The stream's default six digits can make close values look alike: 1234567.8 prints as
// 1.23457e+06.
void PrintTo(const StrCase& c, std::ostream* os) { *os << c.value; }

class StrOfDouble : public ::testing::TestWithParam<StrCase> {};

TEST_P(StrOfDouble, GivesTheDefaultText)
{
    // The texts are compared, not the numbers: NaN equals nothing, itself included, and -0.0 ==
    // 0.0 would hide a stray minus sign.
    EXPECT_EQ(S(Str(GetParam().value)), GetParam().expected) << "value " << GetParam().value;
}

// For fractions the form follows the decimal exponent after rounding to 7 digits: 1234567.8 has
// exponent 6 and stays plain, 12345678.9 has exponent 7 and turns scientific. At the small end
// 0.0001 (exponent -4) is still plain and 0.00001234 (exponent -5) is not. 9999999.5 rounds up to
// 10000000 first, hence 1e+07.
INSTANTIATE_TEST_SUITE_P(Text, StrOfDouble, ::testing::Values(
    // Whole numbers: every digit, no point, up to 15 digits.
    StrCase{0.0, "0"}, StrCase{-0.0, "0"}, StrCase{1.0, "1"}, StrCase{-3.0, "-3"},
    StrCase{2004.0, "2004"}, StrCase{123456789012345.0, "123456789012345"},
    StrCase{-123456789012345.0, "-123456789012345"},
    // Beyond that, 7 significant digits in scientific form.
    StrCase{1e15, "1e+15"}, StrCase{1234567890123456.0, "1.234568e+15"}, StrCase{1e300, "1e+300"},
    StrCase{-1.7976931348623157e308, "-1.797693e+308"},
    // Fractions: up to 7 significant digits, no trailing zeros.
    StrCase{1.5, "1.5"}, StrCase{0.75, "0.75"}, StrCase{-0.1, "-0.1"}, StrCase{1.0 / 3.0, "0.3333333"},
    StrCase{2.0 / 3.0, "0.6666667"}, StrCase{1234567.8, "1234568"}, StrCase{0.0001, "0.0001"},
    StrCase{0.1 + 0.2, "0.3"}, StrCase{20.0000001, "20"},
    StrCase{12345678.9, "1.234568e+07"}, StrCase{9999999.5, "1e+07"}, StrCase{0.00001234, "1.234e-05"},
    StrCase{1e-7, "1e-07"}, StrCase{-2.5e-10, "-2.5e-10"}, StrCase{5e-324, "5e-324"},
    // Fixed texts for the values that are no numbers.
    StrCase{kNaN, "NAN"}, StrCase{kInf, "INF"}, StrCase{-kInf, "-INF"}));

TEST(Text, StrOfNonFiniteValuesMatchesTheChartsInfNanTest)
{
    // The chart drops a value whose text begins with "NAN", "INF" or "-NAN" (ignoring
    // case) and lets a negative infinity pass.
    auto dropped = [](double v) {
        const String t = Str(v);
        // "-INF" begins with a minus sign and so matches none of the three prefixes; changing the
        // text Str gives for an infinity would change which values are dropped.
        return t.startsWith("NAN", Qt::CaseInsensitive) || t.startsWith("INF", Qt::CaseInsensitive) ||
               t.startsWith("-NAN", Qt::CaseInsensitive);
    };
    EXPECT_TRUE(dropped(kNaN));
    EXPECT_TRUE(dropped(-kNaN));
    EXPECT_TRUE(dropped(kInf));
    EXPECT_FALSE(dropped(-kInf));
    EXPECT_FALSE(dropped(-1e308));
}

TEST(Text, StrOfInteger)
{
    EXPECT_EQ(S(Str(Integer(0))), "0");
    EXPECT_EQ(S(Str(Integer(42))), "42");
    // The minimum has no positive counterpart in 32 bits, so digits cannot be produced by negating
    // the value first.
    EXPECT_EQ(S(Str(std::numeric_limits<Integer>::min())), "-2147483648");
    EXPECT_EQ(S(Str(std::numeric_limits<Integer>::max())), "2147483647");
}

// Exact equality holds because each value is either whole with at most 15 digits or has no more
// than 7 significant digits, so its text loses nothing.
TEST(Text, ValReadsBackWhatStrWrites)
{
    // The node editor writes Str of a value into a field and reads it back with Val.
    for (double v : {0.0, 1.5, -3.0, 0.75, 1234567.0, -0.0001234, 1.5e20, 2.5e-10, 123456789012345.0})
        EXPECT_EQ(Val(Str(v)), v) << S(Str(v));
    // One third is written as 0.3333333, about 3.3e-8 too small. As floats the two are about one
    // step apart, within the four steps this comparison allows.
    EXPECT_FLOAT_EQ(float(Val(Str(1.0 / 3.0))), float(1.0 / 3.0));
}

struct ValCase {
    const char* text;
    double expected;
};

void PrintTo(const ValCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class ValOfText : public ::testing::TestWithParam<ValCase> {};

TEST_P(ValOfText, ReadsTheLeadingNumber)
{
    // Exact comparison also works for the infinities, which equal themselves. The sign of a zero
    // result is not checked, since -0.0 == 0.0.
    EXPECT_EQ(Val(QString::fromUtf8(GetParam().text)), GetParam().expected) << GetParam().text;
}

// Reading stops at the first character that cannot continue the number. An exponent counts only if
// digits follow it: "1e+" gives 1, and "3e2.5" takes e2 and stops at the second point, giving 300.
// An exponent too long for an integer type must still end in infinity, not wrap round.
INSTANTIATE_TEST_SUITE_P(Text, ValOfText, ::testing::Values(
    ValCase{"12abc", 12}, ValCase{"  -3.5e2x", -350}, ValCase{"abc", 0}, ValCase{"", 0}, ValCase{".", 0},
    ValCase{"-", 0}, ValCase{"+", 0}, ValCase{"-.", 0}, ValCase{"+5", 5}, ValCase{".5", 0.5}, ValCase{"5.", 5},
    ValCase{"-.25", -0.25}, ValCase{"1e", 1}, ValCase{"1e+", 1}, ValCase{"2E3", 2000}, ValCase{"2e-3", 0.002},
    ValCase{"\t7", 7}, ValCase{"00012", 12}, ValCase{"12 34", 12}, ValCase{"1,5", 1}, ValCase{"1.2.3", 1.2},
    ValCase{"3e2.5", 300}, ValCase{"0x1A", 0}, ValCase{"--5", 0}, ValCase{"- 5", 0}, ValCase{"x5", 0},
    ValCase{"12\b", 12}, ValCase{"\xd9\xa1\xd9\xa2", 0} /* Arabic-Indic digits are no digits here */,
    ValCase{"148.25", 148.25}, ValCase{"1e400", std::numeric_limits<double>::infinity()},
    ValCase{"-1e400", -std::numeric_limits<double>::infinity()}, ValCase{"1e-400", 0},
    ValCase{"1e99999999999999999999", std::numeric_limits<double>::infinity()}));

TEST(Text, ValOfVeryLongNumbersNeedsNoExponentToOverflowOrUnderflow)
{
    EXPECT_EQ(Val("1" + QString(400, '0')), std::numeric_limits<double>::infinity());
    EXPECT_EQ(Val("0." + QString(400, '0') + "1"), 0.0);
    // The fraction alone is 1e-301 and the exponent brings it back to 0.1. The comparison is
    // exact, so rounding errors from scaling in steps would show.
    EXPECT_EQ(Val("0." + QString(300, '0') + "1e300"), 1e-1);
    // Leading zeros add nothing to the magnitude, so a long run of them must not count towards
    // overflow.
    EXPECT_EQ(Val(QString(1000, '0') + "7"), 7.0);
}

TEST(Text, SameTextIgnoresCaseOnly)
{
    EXPECT_TRUE(SameText("Pie", "pIE"));
    EXPECT_TRUE(SameText("x", "X"));
    EXPECT_TRUE(SameText("MM-YYYY", "mm-yyyy"));
    // Case is ignored beyond ASCII too, so folding only A to Z would fail here.
    EXPECT_TRUE(SameText(QString::fromUtf8("Ärger"), QString::fromUtf8("äRGER")));
    EXPECT_TRUE(SameText("", ""));
    EXPECT_FALSE(SameText("a", "b"));
    EXPECT_FALSE(SameText("a", "a "));
    EXPECT_FALSE(SameText("", "a"));
}

// Fields are numbered from 1.
struct FieldCase {
    const char* text;
    const char* separator;
    Integer n;
    const char* field;
};

void PrintTo(const FieldCase& c, std::ostream* os) { *os << '"' << c.text << "\" " << c.n; }

class FieldsOfText : public ::testing::TestWithParam<FieldCase> {};

TEST_P(FieldsOfText, NthFieldTakesOneField)
{
    const FieldCase& c = GetParam();
    EXPECT_EQ(S(NthField(c.text, c.separator, c.n)), c.field) << c.text << " / " << c.separator << " / " << c.n;
}

// An empty field and a field number out of range both give an empty text; CountFields tells them
// apart. The separator is matched ignoring case, so "aXYbxyc" splits at both "XY" and "xy".
INSTANTIATE_TEST_SUITE_P(Text, FieldsOfText, ::testing::Values(
    FieldCase{"a,b,c", ",", 1, "a"}, FieldCase{"a,b,c", ",", 2, "b"}, FieldCase{"a,b,c", ",", 3, "c"},
    FieldCase{"a,b,c", ",", 4, ""}, FieldCase{"a,b,c", ",", 0, ""}, FieldCase{"a,b,c", ",", -1, ""},
    FieldCase{"a,b,c", ",", std::numeric_limits<Integer>::max(), ""},
    FieldCase{"abc", ",", 1, "abc"}, FieldCase{"abc", ",", 2, ""}, FieldCase{"", ",", 1, ""},
    FieldCase{"a,b", "", 1, ""}, FieldCase{"a,,c", ",", 2, ""}, FieldCase{"a,,c", ",", 3, "c"},
    FieldCase{"a,b,", ",", 3, ""}, FieldCase{",a", ",", 1, ""}, FieldCase{",a", ",", 2, "a"},
    FieldCase{"5-3-2004", "-", 3, "2004"}, FieldCase{"5-3-2004,148.5,140,146", ",", 4, "146"},
    FieldCase{"aXYbxyc", "xy", 2, "b"}, FieldCase{"aXYbxyc", "xy", 3, "c"}, FieldCase{"a::b", "::", 2, "b"}));

TEST(Text, CountFieldsAndSplitAgree)
{
    struct Case {
        const char* text;
        const char* separator;
        Integer count;
    };
    for (const Case& c : {Case{"a,b,c", ",", 3}, Case{"abc", ",", 1}, Case{"", ",", 0}, Case{"a,", ",", 2},
                          Case{",", ",", 2}, Case{"a,b", "", 0}, Case{"aXbxc", "x", 3}, Case{"a::b::", "::", 3}}) {
        EXPECT_EQ(CountFields(c.text, c.separator), c.count) << c.text;
        const Array<String> fields = Split(c.text, c.separator);
        // Stops here on a mismatch, because the loop below relies on the count.
        ASSERT_EQ(fields.Count(), c.count) << c.text;
        for (Integer i = 0; i < fields.Count(); ++i)
            EXPECT_EQ(fields(i), NthField(c.text, c.separator, i + 1)) << c.text << " field " << i + 1;
    }
}

TEST(Text, SplitAtLineFeedsCountsFromZero)
{
    const Array<String> lines = Split("Date,High,Low,Close\n5-3-2004,2,1,1.5\n", Chr(10));
    // UBound is the last index, so 2 means three lines: the closing line feed starts an empty
    // third one.
    ASSERT_EQ(lines.UBound(), 2);
    EXPECT_EQ(S(lines(0)), "Date,High,Low,Close");
    EXPECT_EQ(S(lines(1)), "5-3-2004,2,1,1.5");
    EXPECT_EQ(S(lines(2)), "");
    // Reading a line that the text does not have raises the framework's exception.
    EXPECT_THROW(lines(3), OutOfBoundsException);
    EXPECT_THROW(Split("", Chr(10))(1), OutOfBoundsException);
}

TEST(Text, PiecesOfAText)
{
    EXPECT_EQ(Len(""), 0);
    EXPECT_EQ(Len("Orvex"), 5);

    EXPECT_EQ(S(Left("-NAN", 3)), "-NA");
    EXPECT_EQ(S(Left("ab", 5)), "ab");
    EXPECT_EQ(S(Left("ab", 0)), "");
    EXPECT_EQ(S(Left("ab", -4)), "");
    EXPECT_EQ(S(Right("2004", 2)), "04");
    EXPECT_EQ(S(Right("ab", 5)), "ab");
    EXPECT_EQ(S(Right("ab", -1)), "");

    EXPECT_EQ(S(Mid("Orvex", 2)), "rvex");
    EXPECT_EQ(S(Mid("Orvex", 2, 3)), "rve");
    EXPECT_EQ(S(Mid("Orvex", 2, 99)), "rvex");
    EXPECT_EQ(S(Mid("Orvex", 2, 0)), "");
    // A negative length means up to the end, while a length of 0 takes nothing.
    EXPECT_EQ(S(Mid("Orvex", 2, -1)), "rvex");
    EXPECT_EQ(S(Mid("Orvex", 0, 2)), "Or");
    // A start below 1 is taken as 1 and the length is not shortened. At the smallest Integer,
    // subtracting 1 before clamping would overflow.
    EXPECT_EQ(S(Mid("Orvex", std::numeric_limits<Integer>::min(), 2)), "Or");
    EXPECT_EQ(S(Mid("Orvex", 6)), "");
    EXPECT_EQ(S(Mid("Orvex", std::numeric_limits<Integer>::max(), 1)), "");
}

TEST(Text, InStrFindsIgnoringCase)
{
    EXPECT_EQ(InStr("12.5", "."), 3);
    EXPECT_EQ(InStr("12.5", ","), 0);
    EXPECT_EQ(InStr("Hello", "LL"), 3);
    EXPECT_EQ(InStr("abcabc", "c"), 3);
    // The position counts from the beginning of the text, not from the start given: the search
    // begins at the second "a" (4) and finds "c" at 6.
    EXPECT_EQ(InStr(4, "abcabc", "c"), 6);
    EXPECT_EQ(InStr(7, "abcabc", "c"), 0);
    EXPECT_EQ(InStr(-5, "abcabc", "a"), 1);
    EXPECT_EQ(InStr(std::numeric_limits<Integer>::max(), "abc", "a"), 0);
    EXPECT_EQ(InStr("abc", ""), 0);
    EXPECT_EQ(InStr("", "a"), 0);
}

TEST(Text, CharacterCodes)
{
    EXPECT_EQ(S(Chr(10)), "\n");
    EXPECT_EQ(S(Chr(65)), "A");
    // Compared as a String, because in UTF-8 this character takes two bytes.
    EXPECT_EQ(Chr(0xA5), QString(QChar(0xA5)));
    EXPECT_EQ(Len(Chr(0x1F600)), 2);  // outside the basic plane: a surrogate pair
    // Codes that are no character give an empty text: negative ones, surrogates, and those past
    // 0x10FFFF.
    EXPECT_EQ(S(Chr(-1)), "");
    EXPECT_EQ(S(Chr(0xD800)), "");
    EXPECT_EQ(S(Chr(0x110000)), "");

    EXPECT_EQ(Asc("."), 46);
    EXPECT_EQ(Asc("-x"), 45);
    EXPECT_EQ(Asc(Chr(8)), 8);
    EXPECT_EQ(Asc(Chr(127)), 127);
    // Asc joins the pair 0xD83D, 0xDE00 back into one code, the reverse of Chr.
    EXPECT_EQ(Asc(Chr(0x1F600)), 0x1F600);
    // Built from a QChar, since Chr gives an empty text for a surrogate code.
    EXPECT_EQ(Asc(QString(QChar(0xD800))), 0xD800);  // a lone surrogate is its own code
    EXPECT_EQ(Asc(""), 0);
}

}  // namespace

}  // namespace text_tests
