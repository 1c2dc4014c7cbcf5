// Turned text and pictures, scaled pictures, the scientific-notation picture and
// the screen look-up, checked by probing the pixels of offscreen pictures.
#include "chart/objects/RotateModules.h"

#include "platform/BackgroundTask.h"
#include "platform/Graphics.h"
#include "platform/Numeric.h"
#include "platform/Picture.h"
#include "platform/RGBSurface.h"
#include "support/FakeScreens.h"
#include "support/Pixels.h"
#include "support/RecordingSink.h"

#include <gtest/gtest.h>

namespace rotate_modules_tests {

namespace {

constexpr Color kRed = RGB(255, 0, 0);
constexpr Color kGreen = RGB(0, 255, 0);

struct Point {
    Integer x, y;
};

// A w × h picture with a distinct, non-white colour in every pixel.
Ref<Picture> PatternPicture(Integer w, Integer h)
{
    Ref<Picture> p = NewPicture(w, h, 32);
    Ref<RGBSurface> s = p->RGBSurface();
    // Red depends only on the column and green only on the row, so two pixels in different places
    // differ. Both channels stay within 255 up to 37 columns and 24 rows; the widest picture used
    // here, 30 × 10, ends at RGB(204, 100, 38). Keep to those limits when adding sizes.
    for (Integer y = 0; y < h; ++y)
        for (Integer x = 0; x < w; ++x) s->SetPixel(x, y, RGB(x * 7 + 1, y * 11 + 1, (x + y) % 200));
    return p;
}

Color PixelAt(const Ref<Picture>& p, Integer x, Integer y) { return p->RGBSurface()->Pixel(x, y); }

// ---------------------------------------------------------------- RotatePicture

// A 3 × 2 picture with its top-left corner red and its top-right corner green.
Ref<Picture> MarkedPicture()
{
    // The sides differ in length and both marks sit in the top row, so swapped sides, a turn the
    // wrong way or a mirror image each put at least one mark elsewhere. The other four pixels stay
    // as NewPicture leaves them, which CountInk does not count.
    Ref<Picture> p = NewPicture(3, 2, 32);
    p->RGBSurface()->SetPixel(0, 0, kRed);
    p->RGBSurface()->SetPixel(2, 0, kGreen);
    return p;
}

struct TurnCase {
    Integer angle;
    Integer width, height;
    Point red, green;  // where the top-left and top-right corners land
};

// Has no state of its own; it only hands one TurnCase to each run of the test below.
class RotatePictureTurns : public ::testing::TestWithParam<TurnCase> {};

TEST_P(RotatePictureTurns, CornersLandWhereTheTurnPutsThem)
{
    const TurnCase c = GetParam();
    Ref<Picture> source = MarkedPicture();
    Ref<Picture> turned = RotatePicture(source, c.angle);
    ASSERT_TRUE(turned);
    // Compares the objects, not their pixels: a real turn must come back as a new picture.
    EXPECT_NE(turned.Raw(), source.Raw());
    EXPECT_EQ(turned->Width(), c.width);
    EXPECT_EQ(turned->Height(), c.height);
    EXPECT_EQ(turned->Transparent(), 1);
    EXPECT_EQ(PixelAt(turned, c.red.x, c.red.y), kRed) << AsciiMap(turned);
    EXPECT_EQ(PixelAt(turned, c.green.x, c.green.y), kGreen) << AsciiMap(turned);
    // Exactly the two marks may show, so a turn that smears or doubles a pixel fails even when
    // both corners are right.
    EXPECT_EQ(CountInk(turned), 2);
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

// Angles that differ by whole turns share one expected result: 450 and -270 both come down to 90,
// and -90 to 270. With x and y in the 3 × 2 source, 90 sends (x, y) to (1 - y, x), so green at (2,
// 0) lands at (1, 2).
INSTANTIATE_TEST_SUITE_P(
    Angles, RotatePictureTurns,
    ::testing::Values(
        // A growing angle turns clockwise on the screen.
        TurnCase{90, 2, 3, {1, 0}, {1, 2}}, TurnCase{450, 2, 3, {1, 0}, {1, 2}},
        TurnCase{-270, 2, 3, {1, 0}, {1, 2}},
        // A half turn, not a top-to-bottom mirror: the left edge goes right.
        TurnCase{180, 3, 2, {2, 1}, {0, 1}}, TurnCase{-180, 3, 2, {2, 1}, {0, 1}},
        // Counter-clockwise: the top edge becomes the left edge, read upwards.
        TurnCase{270, 2, 3, {0, 2}, {0, 0}}, TurnCase{-90, 2, 3, {0, 2}, {0, 0}}),
    [](const ::testing::TestParamInfo<TurnCase>& info) {
        // GoogleTest takes only letters, digits and underscores in a test name, so -90 becomes
        // "minus90". Dropping the sign instead would give 90 and -90 the same name, and names must
        // be unique within the suite.
        return (info.param.angle < 0 ? "minus" : "") + std::to_string(std::abs(info.param.angle));
    });

TEST(RotatePicture, EveryPixelFollowsTheTurn)
{
    const Integer w = 30, h = 10;
    Ref<Picture> source = PatternPicture(w, h);
    Ref<Picture> ccw = RotatePicture(source, 270);
    Ref<Picture> cw = RotatePicture(source, 90);
    Ref<Picture> half = RotatePicture(source, 180);
    ASSERT_TRUE(ccw && cw && half);
    ASSERT_EQ(ccw->Width(), h);
    ASSERT_EQ(ccw->Height(), w);
    // Mismatches are added up and checked once, so a wrong formula gives one failure instead of up
    // to 900.
    int wrong = 0;
    for (Integer y = 0; y < h; ++y)
        for (Integer x = 0; x < w; ++x) {
            const Color c = PixelAt(source, x, y);
            // A quarter turn swaps the axes, and the side that is counted backwards decides the
            // direction. In the 30 × 10 source, pixel (0, 0) goes to (0, 29) counter-clockwise, to
            // (9, 0) clockwise and to (29, 9) by the half turn.
            wrong += !(PixelAt(ccw, y, w - 1 - x) == c);
            wrong += !(PixelAt(cw, h - 1 - y, x) == c);
            wrong += !(PixelAt(half, w - 1 - x, h - 1 - y) == c);
        }
    EXPECT_EQ(wrong, 0);
}

TEST(RotatePicture, FourQuarterTurnsGiveTheOriginalBack)
{
    Ref<Picture> source = PatternPicture(7, 4);
    Ref<Picture> p = source;
    // The size alternates between 4 × 7 and 7 × 4, so each result feeds a turn of the other shape.
    // The source object stays untouched throughout, which is what makes the comparison below
    // meaningful.
    for (int i = 0; i < 4; ++i) p = RotatePicture(p, 90);
    ASSERT_EQ(p->Width(), 7);
    ASSERT_EQ(p->Height(), 4);
    EXPECT_EQ(CountInk(p), 28);
    for (Integer y = 0; y < 4; ++y)
        for (Integer x = 0; x < 7; ++x) EXPECT_EQ(PixelAt(p, x, y), PixelAt(source, x, y)) << x << "," << y;
}

TEST(RotatePicture, AnglesItCannotTurnLeaveThePictureAsItIs)
{
    EXPECT_FALSE(RotatePicture(nullptr, 90));
    // Whole turns (0, 360, -720) and angles that are not multiples of 90 are treated alike: the
    // very same object comes back, not a copy. 1 and 91 show that a near miss is not rounded to a
    // quarter turn.
    for (Integer angle : {0, 360, -720, 45, -30, 1, 91}) {
        Ref<Picture> source = MarkedPicture();
        // A successful turn gives a picture with Transparent 1, so starting from 0 reveals a flag
        // set on a picture that was not turned.
        source->SetTransparent(0);
        Ref<Picture> result = RotatePicture(source, angle);
        EXPECT_EQ(result.Raw(), source.Raw()) << angle;
        EXPECT_EQ(source->Transparent(), 0) << angle;
        EXPECT_EQ(PixelAt(source, 0, 0), kRed) << angle;
        EXPECT_EQ(CountInk(source), 2) << angle;
    }
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

TEST(RotatePicture, NeverChangesTheGivenPictureNorCallsTheHook)
{
    Ref<Picture> source = MarkedPicture();
    // The counter is compared with its value before the turns, not with zero, because other tests
    // may already have raised it.
    const auto hooks = BackgroundTaskCount();
    for (Integer angle : {90, 180, 270}) ASSERT_TRUE(RotatePicture(source, angle));
    EXPECT_EQ(BackgroundTaskCount(), hooks);
    EXPECT_EQ(source->Width(), 3);
    EXPECT_EQ(PixelAt(source, 0, 0), kRed);
    EXPECT_EQ(PixelAt(source, 2, 0), kGreen);
    EXPECT_EQ(source->Transparent(), 0);
}

// ----------------------------------------------------------------- ScalePicture

TEST(ScalePicture, DoublingMakesEveryPixelATwoByTwoBlock)
{
    Ref<Picture> source = PatternPicture(3, 2);
    Ref<Picture> scaled = ScalePicture(source, 2.0);
    ASSERT_TRUE(scaled);
    ASSERT_EQ(scaled->Width(), 6);
    ASSERT_EQ(scaled->Height(), 4);
    EXPECT_EQ(scaled->Transparent(), 1);
    // The integer division maps target columns 0 and 1 to source column 0, 2 and 3 to column 1,
    // and so on; the last pixel (5, 3) comes from (2, 1).
    for (Integer y = 0; y < 4; ++y)
        for (Integer x = 0; x < 6; ++x) EXPECT_EQ(PixelAt(scaled, x, y), PixelAt(source, x / 2, y / 2)) << x << "," << y;
}

// Rounding the size up keeps the last column and row: target pixel (2, 1) reads source pixel (4,
// 2), the bottom right corner of the 5 × 3 picture.
TEST(ScalePicture, HalvingKeepsTheEvenColumnsAndRows)
{
    Ref<Picture> source = PatternPicture(5, 3);
    Ref<Picture> scaled = ScalePicture(source, 0.5);
    ASSERT_TRUE(scaled);
    // Round(2.5) × Round(1.5), halves rounded away from zero.
    ASSERT_EQ(scaled->Width(), 3);
    ASSERT_EQ(scaled->Height(), 2);
    for (Integer y = 0; y < 2; ++y)
        for (Integer x = 0; x < 3; ++x) EXPECT_EQ(PixelAt(scaled, x, y), PixelAt(source, 2 * x, 2 * y)) << x << "," << y;
}

TEST(ScalePicture, SizeIsTheRoundedProductForEachSide)
{
    // 7 × 3 by 1.5 is 10.5 × 4.5 and becomes 11 × 5, while 10 × 4 by 0.3 is 3 × 1.2 and becomes 3
    // × 1, so each side is rounded by itself. A factor of 1.0 keeps the size.
    const struct {
        Integer w, h;
        double f;
        Integer expectW, expectH;
    } cases[] = {{7, 3, 1.5, 11, 5}, {10, 4, 0.3, 3, 1}, {4, 9, 1.0, 4, 9}, {2, 2, 3.0, 6, 6}};
    for (const auto& c : cases) {
        Ref<Picture> scaled = ScalePicture(PatternPicture(c.w, c.h), c.f);
        ASSERT_TRUE(scaled);
        EXPECT_EQ(scaled->Width(), c.expectW) << c.w << "x" << c.h << " by " << c.f;
        EXPECT_EQ(scaled->Height(), c.expectH) << c.w << "x" << c.h << " by " << c.f;
        EXPECT_EQ(CountInk(scaled), c.expectW * c.expectH);  // every pixel comes from the source
    }
}

TEST(ScalePicture, NothingToScaleGivesNilAndUnmakeableSizesGiveThePictureBack)
{
    const auto hooks = BackgroundTaskCount();
    EXPECT_FALSE(ScalePicture(nullptr, 2.0));
    Ref<Picture> source = PatternPicture(4, 4);
    EXPECT_FALSE(ScalePicture(source, 0.0));
    EXPECT_FALSE(ScalePicture(source, -0.0));
    // For a side of 4 these factors give 0.04, which rounds to 0, then -8, and 4e12, which is
    // beyond a 32-bit integer. A factor of zero, by contrast, gives nil above.
    for (double f : {0.01, -2.0, 1e12}) EXPECT_EQ(ScalePicture(source, f).Raw(), source.Raw()) << f;
    EXPECT_TRUE(TestMessages().messages.isEmpty());
    EXPECT_EQ(BackgroundTaskCount(), hooks);
}

// ----------------------------------------------------------------- RotateString

// The unturned text as RotateString sees it: its scratch size and ink box.
struct ScratchText {
    Integer width = 0, height = 0;
    InkBox ink;
};

// Lets the tests derive their expected positions from the font at hand instead of fixed pixel
// numbers. The probe picture exists only to measure the text, since the scratch picture cannot be
// made before its size is known.
ScratchText MeasureText(const String& text, Integer size)
{
    Ref<Picture> probe = NewPicture(10, 10, 32);
    Graphics& g = *probe->Graphics();
    g.SetTextFont("System");
    g.SetTextSize(size);
    ScratchText t;
    t.width = toInt(g.StringWidth(text));
    t.height = g.TextHeight();
    Ref<Picture> scratch = NewPicture(t.width, t.height, 2);
    scratch->Graphics()->SetTextSize(size);
    // DrawString takes the baseline, so drawing at the ascent puts the top of the text line at row
    // 0. The ink box is then relative to the text's own top left corner.
    scratch->Graphics()->DrawString(text, 0, g.TextAscent());
    t.ink = InkBounds(scratch);
    return t;
}

class RotateStringTest : public ::testing::Test {
protected:
    // Must stay declared before g: members are initialised in declaration order, and g refers to
    // the Graphics of this picture.
    Ref<Picture> surface = NewPicture(50, 50, 32);
    Graphics& g = *surface->Graphics();
};

TEST_F(RotateStringTest, MinusNinetyReadsUpwardsFourPixelsFromTheLeft)
{
    const String text = "Volts";
    const ScratchText t = MeasureText(text, 12);
    ASSERT_FALSE(t.ink.empty);
    for (Integer k : {1, 2}) {
        Ref<Picture> p = RotateString(text, k, -90, kRed, "System", 12, g, false, Colors::White);
        ASSERT_TRUE(p) << k;
        EXPECT_EQ(p->Width(), t.height * k + 4) << k;
        // Column 0 of the scratch text starts at row W·k and is k rows tall, hence the extra k.
        // With W = 30 and k = 2 it fills rows 60 and 61 of a picture 62 high.
        EXPECT_EQ(p->Height(), t.width * k + k) << k;
        // Scratch column x goes to row W·k − x·k, scratch row y to column y·k + 4.
        const InkBox box = InkBounds(p);
        // Each scratch pixel becomes a block of k × k, so the near edges are plain products and
        // the far edges add k - 1. Ink starting at scratch row 3 with k = 2 begins at column 10.
        EXPECT_EQ(box.left, 4 + t.ink.top * k) << k;
        EXPECT_EQ(box.right, 4 + t.ink.bottom * k + k - 1) << k;
        EXPECT_EQ(box.top, (t.width - t.ink.right) * k) << k;
        EXPECT_EQ(box.bottom, (t.width - t.ink.left) * k + k - 1) << k;
        EXPECT_GT(CountColor(p, kRed, 0, 0, p->Width(), p->Height()), 0);
        EXPECT_EQ(CountInk(p), CountColor(p, kRed, 0, 0, p->Width(), p->Height())) << "ink only in the ink colour";
    }
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

TEST_F(RotateStringTest, TwoSeventyLandsLikeMinusNinety)
{
    const ScratchText t = MeasureText("Volts", 12);
    Ref<Picture> p = RotateString("Volts", 1, 270, Colors::Black, "System", 12, g, false, Colors::White);
    ASSERT_TRUE(p);
    const InkBox box = InkBounds(p);
    // Here an edge may lie one pixel off, whereas the test for -90 demands exact positions.
    EXPECT_NEAR(box.left, 4 + t.ink.top, 1);
    EXPECT_NEAR(box.right, 4 + t.ink.bottom, 1);
    EXPECT_NEAR(box.top, t.width - t.ink.right, 1);
    EXPECT_NEAR(box.bottom, t.width - t.ink.left, 1);
}

TEST_F(RotateStringTest, PositiveAnglesKeepTheWholeText)
{
    const ScratchText t = MeasureText("Volts", 12);
    // 90 reads downwards: the first letter at the top, the text's top at the right.
    Ref<Picture> down = RotateString("Volts", 1, 90, Colors::Black, "System", 12, g, false, Colors::White);
    ASSERT_TRUE(down);
    EXPECT_EQ(down->Width(), t.height + 4);
    EXPECT_EQ(down->Height(), t.width + 1);
    const InkBox box = InkBounds(down);
    // Scratch row y goes to column H + 3 - y and scratch column x to row x + 1. Row 0 therefore
    // lands in the last column and row H - 1 in column 4, just right of the margin.
    EXPECT_EQ(box.left, t.height + 3 - t.ink.bottom);
    EXPECT_EQ(box.right, t.height + 3 - t.ink.top);
    EXPECT_EQ(box.top, t.ink.left + 1);
    EXPECT_EQ(box.bottom, t.ink.right + 1);

    // For these angles only the limits are checked: there is ink, and it starts no further left
    // than column 4 and no higher than row 1, the same smallest positions as for 90.
    for (Integer angle : {45, 30, 180, -45}) {
        Ref<Picture> p = RotateString("Volts", 1, angle, Colors::Black, "System", 12, g, false, Colors::White);
        ASSERT_TRUE(p) << angle;
        const InkBox ink = InkBounds(p);
        ASSERT_FALSE(ink.empty) << angle;
        EXPECT_GE(ink.left, 4) << angle;
        EXPECT_LT(ink.right, p->Width()) << angle;
        EXPECT_GE(ink.top, 1) << angle;
        EXPECT_LT(ink.bottom, p->Height()) << angle;
    }
}

TEST_F(RotateStringTest, LongTextsAreTurnedWhole)
{
    // The text has 150 characters and ends in a space, so its width goes beyond its last ink.
    // Reading upwards, the end of the text is at the top, and a text cut short would move the top
    // edge of the ink.
    const String text = QString("Wavelength in nanometres ").repeated(6);
    const ScratchText t = MeasureText(text, 12);
    Ref<Picture> p = RotateString(text, 1, -90, Colors::Black, "System", 12, g, true, Colors::White);
    ASSERT_TRUE(p);
    EXPECT_TRUE(TestMessages().messages.isEmpty());
    EXPECT_EQ(p->Transparent(), 1);
    const InkBox box = InkBounds(p);
    EXPECT_EQ(box.top, t.width - t.ink.right);
    EXPECT_EQ(box.bottom, t.width - t.ink.left);
}

TEST_F(RotateStringTest, BackgroundFillsAnOpaquePictureAndGKeepsTheFont)
{
    // Any colour but white will do, as white could not be told from a picture that was never
    // filled.
    const Color paper = RGB(200, 220, 240);
    Ref<Picture> p = RotateString("Ab", 1, -90, Colors::Black, "System", 15, g, false, paper);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Transparent(), 0);
    EXPECT_EQ(PixelAt(p, 0, 0), paper);
    EXPECT_EQ(PixelAt(p, p->Width() - 1, p->Height() - 1), paper);
    EXPECT_EQ(g.TextFont(), "System");
    EXPECT_EQ(g.TextSize(), 15);
}

TEST_F(RotateStringTest, NothingToDrawFailsWithItsMessage)
{
    EXPECT_FALSE(RotateString("", 1, 45, Colors::Black, "System", 12, g, true, Colors::White));
    EXPECT_FALSE(RotateString("Ab", 0, 45, Colors::Black, "System", 12, g, true, Colors::White));
    // The whole list is compared, so an empty text and a factor of 0 must each report exactly one
    // message, and messages left from earlier would fail the test.
    EXPECT_EQ(TestMessages().messages,
              QStringList({"Error. ObjectException in RotateString", "Error. ObjectException in RotateString"}));
}

// -------------------------------------------------- ReturnPictFromScientificNotation

class ScientificNotationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // ReturnPictFromScientificNotation has no parameters for colour, font or size; it takes
        // them from g, so they must be set before each call. Red lets the test see that the colour
        // is carried over.
        g.SetForeColor(kRed);
        g.SetTextFont("System");
        g.SetTextSize(12);
    }
    Ref<Picture> surface = NewPicture(50, 50, 32);
    Graphics& g = *surface->Graphics();
};

TEST_F(ScientificNotationTest, MantissaAloneStandsThreePixelsAboveTheBottom)
{
    Ref<Picture> p = ReturnPictFromScientificNotation("1.5", "", g);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Width(), toInt(g.StringWidth("1.5")));
    EXPECT_EQ(p->Height(), g.TextHeight());
    EXPECT_EQ(p->Transparent(), 1);
    const InkBox box = InkBounds(p);
    ASSERT_FALSE(box.empty);
    // Digits end on the baseline, which lies 3 pixels above the bottom.
    EXPECT_LE(box.bottom, p->Height() - 3);
    EXPECT_GE(box.bottom, p->Height() - 5);
    EXPECT_GT(CountColor(p, kRed, 0, 0, p->Width(), p->Height()), 0);
}

TEST_F(ScientificNotationTest, ExponentStandsOneLineHigherAfterTheTen)
{
    Ref<Picture> p = ReturnPictFromScientificNotation("1.5", "3", g);
    ASSERT_TRUE(p);
    const Integer line = g.TextHeight();
    // Measured as one string with the exponent at full size: "1.5", " x 10" and "3" stand side by
    // side, and the exponent is raised but not shrunk.
    EXPECT_EQ(p->Width(), toInt(g.StringWidth("1.5 x 103")));
    EXPECT_EQ(p->Height(), 2 * line);
    const Integer exponentX = toInt(g.StringWidth("1.5 x 10"));
    const Integer bottomBaseline = p->Height() - 3;
    // The bottom line holds the mantissa and " x 10"; the exponent's columns hold
    // ink only on the upper line.
    EXPECT_GT(CountInk(p, 0, line, exponentX, line), 0);
    // Stops four rows short of the lower line, so glyphs that reach slightly above their line do
    // not count as ink on the upper one.
    EXPECT_EQ(CountInk(p, 0, 0, exponentX, line - 4), 0);
    const InkBox exponent = [&] {
        Ref<Picture> right = NewPicture(p->Width() - exponentX, p->Height(), 32);
        // InkBounds looks at a whole picture, so the exponent is first cut out: drawing p shifted
        // left by exponentX leaves only the exponent's columns inside the narrower picture. Rows
        // are not shifted and can be compared with p directly.
        right->Graphics()->DrawPicture(p, -exponentX, 0);
        return InkBounds(right);
    }();
    ASSERT_FALSE(exponent.empty);
    // With a line of 16 the picture is 32 high, the lower baseline is 29 and the exponent's is 13,
    // so its lowest ink must lie in rows 11 to 13.
    EXPECT_LE(exponent.bottom, bottomBaseline - line);
    EXPECT_GE(exponent.bottom, bottomBaseline - line - 2);
}

// Unlike RotateString, which reports a message for an empty text, this function returns nil
// without one.
TEST_F(ScientificNotationTest, NothingToDrawGivesNilSilently)
{
    EXPECT_FALSE(ReturnPictFromScientificNotation("", "", g));
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

// ------------------------------------------------- OrvexGetWindowScreenNumber

struct FakeWindow {
    Integer left, top;
    Integer Left() const { return left; }
    Integer Top() const { return top; }
};

TEST(OrvexGetWindowScreenNumber, FindsTheFirstScreenHoldingTheCorner)
{
    // Two screens of 100 × 80 side by side. The object must live to the end of the test, as the
    // look-ups below depend on it.
    ScopedFakeScreens screens({ScreenInfo(0, 0, 100, 80, 0, 0, 100, 80, 32),
                               ScreenInfo(100, 0, 100, 80, 100, 0, 100, 80, 32)});
    const struct {
        Integer left, top, expected;
    } cases[] = {
        {10, 10, 0}, {150, 40, 1}, {100, 40, 0},  // the shared edge belongs to the lower index
        {200, 80, 1}, {201, 10, 0}, {-5, 10, 0}, {50, 81, 0},
    };
    for (const auto& c : cases) {
        const FakeWindow w{c.left, c.top};
        EXPECT_EQ(OrvexGetWindowScreenNumber(&w), c.expected) << c.left << "," << c.top;
    }
    // The cast is needed because a bare nullptr gives the template no window type to deduce.
    EXPECT_EQ(OrvexGetWindowScreenNumber(static_cast<const FakeWindow*>(nullptr)), 0);
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

}  // namespace

}  // namespace rotate_modules_tests
