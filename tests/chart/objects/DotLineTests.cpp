// Patterned lines: the runs of a pattern and the pixels a patterned line inks.
#include "chart/objects/DotLine.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "platform/RGBSurface.h"
#include "support/RecordingSink.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <set>
#include <utility>
#include <vector>

namespace dot_line_tests {

namespace {

using Pixel = std::pair<Integer, Integer>;
using PixelSet = std::set<Pixel>;

// The runs are a flat list of pairs, first and last position of each run, counted from 1 and both
// inclusive. "111110001000" has marks at 1 to 5 and a single one at 9, so it gives 1, 5, 9, 9: a
// run of one mark still takes two entries.
struct RunCase {
    const char* pattern;
    std::vector<Integer> runs;
};

// GoogleTest finds PrintTo by the argument's type, so it must stay in the namespace of RunCase.
// The quotes keep the empty pattern visible in a failure.
void PrintTo(const RunCase& c, std::ostream* os) { *os << "'" << c.pattern << "'"; }

class PatternRuns : public ::testing::TestWithParam<RunCase> {};

TEST_P(PatternRuns, FirstAndLastPositionOfEachRun)
{
    EXPECT_EQ(SetPattern(GetParam().pattern).Vector(), GetParam().runs);
}

// Only the character 1 is a mark, and anything else ends a run: "1x1 1" gives three runs of one.
// "0011" checks that a run reaching the end of the pattern is closed there, at 4. Patterns without
// a 1 give an empty list.
INSTANTIATE_TEST_SUITE_P(Patterns, PatternRuns,
                         ::testing::Values(RunCase{"1100", {1, 2}}, RunCase{"111110001000", {1, 5, 9, 9}},
                                           RunCase{"10", {1, 1}}, RunCase{"0011", {3, 4}}, RunCase{"1", {1, 1}},
                                           RunCase{"11110000", {1, 4}}, RunCase{"1x1 1", {1, 1, 3, 3, 5, 5}},
                                           RunCase{"DontJoin", {}}, RunCase{"", {}}));

// Counts every pixel that is not white as ink, so it sees a line only if that was drawn in another
// colour on a blank white picture.
PixelSet Inked(const Ref<Picture>& p)
{
    PixelSet inked;
    for (Integer y = 0; y < p->Height(); ++y)
        for (Integer x = 0; x < p->Width(); ++x)
            if (!(p->RGBSurface()->Pixel(x, y) == RGB(255, 255, 255))) inked.insert({x, y});
    return inked;
}

// The result is a set, so the cases below can list pixels in the order the line meets them, as
// GridLeft does from 9 down to 0.
PixelSet Row(Integer y, std::initializer_list<Integer> xs)
{
    PixelSet s;
    for (Integer x : xs) s.insert({x, y});
    return s;
}

PixelSet Column(Integer x, std::initializer_list<Integer> ys)
{
    PixelSet s;
    for (Integer y : ys) s.insert({x, y});
    return s;
}

// The name becomes the test's name through the generator at the instantiation, so it must be
// unique there and hold only letters and digits.
struct LineCase {
    const char* name;
    const char* pattern;
    Integer x1, y1, x2, y2;
    PixelSet expected;
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class PatternedLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(PatternedLine, InksExactlyThePatternPixels)
{
    const LineCase& c = GetParam();
    // The picture is larger than any coordinate in the cases, the highest being 20, so an expected
    // pixel is not lost by clipping.
    Ref<Picture> p = NewPicture(30, 30, 32);
    Graphics& g = *p->Graphics();
    // Red differs from both the white ground and black, so the pixel check below would notice a
    // line drawn in some fixed colour.
    g.SetForeColor(RGB(200, 0, 0));
    DotLine(g, c.x1, c.y1, c.x2, c.y2, c.pattern);
    EXPECT_EQ(Inked(p), c.expected);
    // Drawn in the surface's colour and pen, and neither is changed.
    for (const Pixel& px : c.expected) EXPECT_EQ(p->RGBSurface()->Pixel(px.first, px.second), RGB(200, 0, 0));
    EXPECT_EQ(g.ForeColor(), RGB(200, 0, 0));
    EXPECT_EQ(g.PenWidth(), 1);
    EXPECT_EQ(g.PenHeight(), 1);
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Directions, PatternedLine,
    ::testing::Values(
        LineCase{"GridRight", "1100", 0, 10, 10, 10, Row(10, {1, 2, 5, 6, 9, 10})},
        LineCase{"GridLeft", "1100", 10, 10, 0, 10, Row(10, {9, 8, 5, 4, 1, 0})},
        LineCase{"GridDown", "1100", 5, 0, 5, 10, Column(5, {1, 2, 5, 6, 9, 10})},
        LineCase{"GridUp", "1100", 5, 10, 5, 0, Column(5, {9, 8, 5, 4, 1, 0})},
        LineCase{"DashShorterThanPattern", "11110000", 0, 0, 3, 0, Row(0, {1, 2, 3})},
        LineCase{"DashRight", "11110000", 0, 3, 20, 3, Row(3, {1, 2, 3, 4, 9, 10, 11, 12, 17, 18, 19, 20})},
        LineCase{"DashLeft", "11110000", 20, 3, 0, 3, Row(3, {19, 18, 17, 16, 11, 10, 9, 8, 3, 2, 1, 0})},
        LineCase{"DashDown", "11110000", 3, 0, 3, 12, Column(3, {1, 2, 3, 4, 9, 10, 11, 12})},
        LineCase{"DashUp", "11110000", 3, 12, 3, 0, Column(3, {11, 10, 9, 8, 3, 2, 1, 0})},
        // Diagonals: length 11, marks at distances 1, 2, 5, 6, 9, 10.
        LineCase{"GridDownRight", "1100", 0, 0, 8, 8, PixelSet{{1, 1}, {4, 4}, {6, 6}, {7, 7}}},
        LineCase{"GridUpLeft", "1100", 8, 8, 0, 0, PixelSet{{7, 7}, {4, 4}, {2, 2}, {1, 1}}},
        LineCase{"GridUpRight", "1100", 0, 8, 8, 0, PixelSet{{1, 7}, {4, 4}, {6, 2}, {7, 1}}},
        LineCase{"GridDownLeft", "1100", 8, 0, 0, 8, PixelSet{{7, 1}, {4, 4}, {2, 6}, {1, 7}}},
        LineCase{"SolidPattern", "1", 0, 4, 7, 4, Row(4, {1, 2, 3, 4, 5, 6, 7})},
        LineCase{"LongDash", "111110001000", 0, 5, 14, 5, Row(5, {1, 2, 3, 4, 5, 9, 13, 14})},
        LineCase{"TrailingRun", "0011", 0, 6, 9, 6, Row(6, {3, 4, 7, 8})},
        LineCase{"ZeroLength", "1100", 5, 5, 5, 5, PixelSet{}},
        LineCase{"EmptyPattern", "", 0, 10, 10, 10, PixelSet{}},
        LineCase{"NoInk", "DontJoin", 0, 10, 10, 10, PixelSet{}}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

TEST(DotLine, LinesFromFarOffTheSurfaceKeepTheirPhase)
{
    // Only the part on the surface can be seen; the distances, and so the
    // pattern's phase, still count from the far start point.
    Ref<Picture> p = NewPicture(200, 200, 32);
    Graphics& g = *p->Graphics();
    g.SetForeColor(RGB(0, 0, 0));
    // The start is a multiple of 4 away from x = 0, so the phase is that of a line from 0 and the
    // pixels equal those of GridRight.
    DotLine(g, -1000000000, 10, 10, 10, "1100");
    EXPECT_EQ(Inked(p), Row(10, {1, 2, 5, 6, 9, 10}));

    Ref<Picture> q = NewPicture(20, 200, 32);
    DotLine(*q->Graphics(), 5, 2000000000, 5, 0, "1100");
    PixelSet expected;
    // Going up, d = 2000000000 - y, and the start is a multiple of 4. For y = 3, (d - 1) mod 4 is
    // 0, and for y = 2 it is 1: both are marks. For y = 1 and y = 0 it gives 2 and 3, which are
    // gaps.
    for (Integer y = 0; y < 200; ++y)
        if (y % 4 == 2 || y % 4 == 3) expected.insert({5, y});
    EXPECT_EQ(Inked(q), expected);

    Ref<Picture> r = NewPicture(20, 20, 32);
    DotLine(*r->Graphics(), -1000000000, -1000000000, 1000000000, 1000000000, "10");
    const PixelSet diagonal = Inked(r);
    EXPECT_FALSE(diagonal.empty());  // the diagonal crosses the surface
    // Only the direction is checked here: which diagonal pixels the gaps leave blank is not
    // asserted.
    for (const Pixel& px : diagonal) EXPECT_EQ(px.first, px.second);
    // These two lines run beside the surface without touching it; what counts is that they raise
    // no message.
    DotLine(*r->Graphics(), -2000000000, -50, 2000000000, -50, "1");
    DotLine(*r->Graphics(), -50, -2000000000, -50, 2000000000, "1");
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

// End points anywhere in the Integer range, also farther apart than an Integer can
// count: the part on a 64 x 64 surface is inked, each pixel by the pattern's
// character at its distance from the start, (d - 1) mod n, as if the whole line
// had been walked.
struct FarCase {
    // There is no field for the expected pixels: FarEndPoints works them out from the end points
    // and the pattern.
    const char* name;
    const char* pattern;
    Integer x1, y1, x2, y2;
};

void PrintTo(const FarCase& c, std::ostream* os) { *os << c.name; }

constexpr Integer kMin = std::numeric_limits<Integer>::min();
constexpr Integer kMax = std::numeric_limits<Integer>::max();
constexpr Integer kSide = 64;

// The pixels a horizontal or vertical line inks on the surface, by the pattern's
// phase counted from the start point.
PixelSet AlongAnAxis(const FarCase& c)
{
    const String pattern = c.pattern;
    // Everything is reckoned in Int64, since kMax - kMin does not fit an Integer. The pattern must
    // not be empty, as n is a divisor below.
    const Int64 n = pattern.size();
    const bool horizontal = c.y1 == c.y2;
    const Int64 start = horizontal ? c.x1 : c.y1;
    const Int64 end = horizontal ? c.x2 : c.y2;
    const Int64 across = horizontal ? c.y1 : c.x1;
    PixelSet inked;
    if (across < 0 || across >= kSide) return inked;
    for (Int64 along = 0; along < kSide; ++along) {
        // The distance is taken in the direction of travel and is below 1 at the start and behind
        // it, so the start pixel is left out while the end pixel counts. For StartingOnTheSurface,
        // which goes left from 40 with "110", x = 39 and 38 are at distances 1 and 2 and are
        // inked, and x = 37 at distance 3 is a gap.
        const Int64 d = end >= start ? along - start : start - along;
        if (d < 1 || d > (end >= start ? end - start : start - end)) continue;
        if (pattern[qsizetype((d - 1) % n)] != QLatin1Char('1')) continue;
        inked.insert(horizontal ? Pixel{Integer(along), Integer(across)} : Pixel{Integer(across), Integer(along)});
    }
    return inked;
}

PixelSet Drawn(const FarCase& c)
{
    Ref<Picture> p = NewPicture(kSide, kSide, 32);
    p->Graphics()->SetForeColor(RGB(0, 0, 0));
    DotLine(*p->Graphics(), c.x1, c.y1, c.x2, c.y2, c.pattern);
    return Inked(p);
}

class FarEndPoints : public ::testing::TestWithParam<FarCase> {};

TEST_P(FarEndPoints, InkThePartOnTheSurfaceInThePatternsPhase)
{
    const FarCase& c = GetParam();
    const PixelSet drawn = Drawn(c);
    // Lines along an axis have an exact expectation for any pattern. The other branch holds only
    // for a line on y = x with the pattern "1"; a diagonal case of another kind would need its own
    // expectation.
    if (c.x1 == c.x2 || c.y1 == c.y2) {
        EXPECT_EQ(drawn, AlongAnAxis(c));
    } else {
        // The diagonal y = x through the surface, marked at every distance.
        PixelSet diagonal;
        // Marks at every distance lie about 0.707 apart in x, less than one pixel, so no pixel of
        // the diagonal is skipped.
        for (Integer i = 0; i < kSide; ++i) diagonal.insert({i, i});
        EXPECT_EQ(drawn, diagonal);
    }
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

// EndingJustPastTheSurface stops at x = -1, so the whole row from 63 down to 0 is still crossed.
// OffTheSurface and NoInkAcrossTheWholeRange expect an empty set.
INSTANTIATE_TEST_SUITE_P(
    Extremes, FarEndPoints,
    ::testing::Values(FarCase{"RightAcrossTheWholeRange", "1", kMin, 30, kMax, 30},
                      FarCase{"LeftAcrossTheWholeRange", "1", kMax, 30, kMin, 30},
                      FarCase{"DownAcrossTheWholeRange", "1", 30, kMin, 30, kMax},
                      FarCase{"UpAcrossTheWholeRange", "1", 30, kMax, 30, kMin},
                      FarCase{"DashRightBothEndsFarOut", "11110000", kMin, 7, kMax, 7},
                      FarCase{"DashLeftBothEndsFarOut", "11110000", kMax, 7, kMin, 7},
                      FarCase{"SeveralRunsDown", "1110100", 50, kMin, 50, kMax},
                      FarCase{"SeveralRunsUp", "1110100", 50, kMax, 50, kMin},
                      FarCase{"EndingOnTheSurface", "110", kMin, 0, 40, 0},
                      FarCase{"StartingOnTheSurface", "110", 40, 63, kMin, 63},
                      FarCase{"EndingJustPastTheSurface", "10", kMax, 12, -1, 12},
                      FarCase{"OffTheSurface", "1", kMin, -5, kMax, -5},
                      FarCase{"NoInkAcrossTheWholeRange", "DontJoin", kMin, 30, kMax, 30},
                      FarCase{"DiagonalAcrossTheWholeRange", "1", kMin, kMin, kMax, kMax},
                      FarCase{"DiagonalBack", "1", kMax, kMax, kMin, kMin}),
    [](const ::testing::TestParamInfo<FarCase>& info) { return std::string(info.param.name); });

TEST(DotLine, AFarLineShowsThePatternAsAShortLineInThePhase)
{
    // A short line whose start lies a whole number of patterns from the far start,
    // just off the surface, inks the same pixels on it.
    const char* pattern = "1110100";
    // Must equal the length of the pattern, or the near start would be out of phase with the far
    // one.
    const Int64 n = 7;
    for (const bool right : {true, false}) {
        SCOPED_TRACE(right ? "right" : "left");
        const Int64 farStart = right ? kMin : kMax;
        // The division drops the remainder of a positive difference, so the near start is the last
        // whole repetition before the surface: from -7 to -1 going right, from 64 to 70 going
        // left. A far start of -20 would give 19 / 7 * 7 = 14 and so a near start of -6.
        const Int64 nearStart = right ? farStart + (Int64(-1) - farStart) / n * n
                                      : farStart - (farStart - Int64(kSide)) / n * n;
        const PixelSet far = Drawn({"far", pattern, Integer(farStart), 20, right ? kMax : kMin, 20});
        // The near line ends at 74 or -10, beyond the opposite edge, so that its end does not cut
        // off pixels which the far line inks.
        const PixelSet near = Drawn({"near", pattern, Integer(nearStart), 20, right ? kSide + 10 : -10, 20});
        // Without this, two blank pictures would pass as equal.
        EXPECT_FALSE(near.empty());
        EXPECT_EQ(far, near);
    }
    // No surface and no ink: nothing is due, however long the line.
    DotLine(static_cast<Graphics*>(nullptr), kMin, 0, kMax, 0, "DontJoin");
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

// A null surface matters only once a mark has to be drawn. The first three calls have none due: an
// empty pattern, a pattern without a 1, and a line of length zero.
TEST(DotLine, NoSurfaceFailsOnlyWhenAMarkIsDue)
{
    DotLine(static_cast<Graphics*>(nullptr), 0, 0, 10, 0, "");
    DotLine(static_cast<Graphics*>(nullptr), 0, 0, 10, 0, "DontJoin");
    DotLine(static_cast<Graphics*>(nullptr), 0, 0, 0, 0, "1100");
    EXPECT_TRUE(TestMessages().messages.isEmpty());

    DotLine(static_cast<Graphics*>(nullptr), 0, 0, 10, 0, "1100");
    // Six marks are due on this line, yet there is one message: the failure is reported once for
    // the call, not for each mark.
    EXPECT_EQ(TestMessages().messages, QStringList{"An exception has occurred in DotLine"});
    // Only a partial repetition: the mark-by-mark path fails the same way.
    DotLine(static_cast<Graphics*>(nullptr), 0, 0, 3, 0, "11110000");
    // The line has length 3 and the pattern 8 characters, but distances 1 to 3 are marks, so the
    // missing surface is met again and adds one message to the first.
    EXPECT_EQ(TestMessages().messages.size(), 2);
}

}  // namespace

}  // namespace dot_line_tests
