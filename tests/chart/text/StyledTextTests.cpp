// Styled text: the runs, the copying of the last run's style, and the rendering
// of the runs into a picture (plain, raised and lowered runs, the 270-degree turn).
#include "chart/text/cStyleRun.h"
#include "chart/text/cStyledText.h"

#include "platform/Graphics.h"
#include "platform/Numeric.h"
#include "platform/Picture.h"
#include "platform/RGBSurface.h"
#include "support/Pixels.h"
#include "support/RecordingSink.h"
#include "support/ScopedPictureLimits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>

namespace styled_text_tests {

namespace {

constexpr Color kRed = RGB(255, 0, 0);
constexpr Color kBlue = RGB(0, 0, 255);

Color PixelAt(const Ref<Picture>& p, Integer x, Integer y) { return p->RGBSurface()->Pixel(x, y); }

// Font measures as the renderer sees them.
struct Metrics {
    Integer ascent, height;
    Double Width(const String& text) { return g->StringWidth(text); }
    Ref<Picture> probe;
    Graphics* g;
};

Metrics Measure(const String& font, Integer size)
{
    Metrics m{0, 0, NewPicture(4, 4, 32), nullptr};
    m.g = &*m.probe->Graphics();
    m.g->SetTextFont(font);
    m.g->SetTextSize(size);
    m.ascent = m.g->TextAscent();
    m.height = m.g->TextHeight();
    return m;
}

Ref<cStyleRun> MakeRun(const String& text, Color colour = Colors::Black)
{
    Ref<cStyleRun> run = New<cStyleRun>();
    run->Text = text;
    run->TextColour = colour;
    return run;
}

// ------------------------------------------------------------------- the runs

TEST(cStyleRun, DefaultsAreDerivedOnceFromSizeTwelve)
{
    cStyleRun run;
    EXPECT_FALSE(run.Bold);
    EXPECT_FALSE(run.Italic);
    EXPECT_FALSE(run.Underline);
    EXPECT_FALSE(run.Superscript);
    EXPECT_FALSE(run.Subscript);
    EXPECT_EQ(run.TextFont, "System");
    EXPECT_EQ(run.TextSize, 12);
    EXPECT_EQ(run.TextColour, RGB(0, 0, 0));
    EXPECT_TRUE(run.Text.isEmpty());
    EXPECT_EQ(run.SuperscriptTextSize, 10);
    EXPECT_EQ(run.SubscriptTextSize, 10);
    EXPECT_EQ(run.SuperscriptTextFont, "System");
    EXPECT_EQ(run.SubscriptTextFont, "System");
    EXPECT_EQ(run.SuperScriptOffset, 7);
    EXPECT_EQ(run.SubScriptOffset, 7);
    run.TextSize = 30;
    EXPECT_EQ(run.SuperScriptOffset, 7);
    EXPECT_EQ(run.SubscriptTextSize, 10);
}

TEST(cStyledText, StartsEmptyWithElementZeroUnused)
{
    cStyledText text;
    EXPECT_EQ(text.NumberOfStyles(), 0);
    EXPECT_EQ(text.StyleArray.UBound(), 0);
    EXPECT_TRUE(text.StyleArray(0).IsNil());
}

TEST(cStyledText, CopyPrevStyleTakesEverySettingButTheText)
{
    cStyledText text;
    Ref<cStyleRun> fresh = text.CopyPrevStyle();
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->TextSize, 12);
    EXPECT_EQ(text.NumberOfStyles(), 0) << "a copy is not appended";

    Ref<cStyleRun> last = MakeRun("Y", kRed);
    last->Bold = true;
    last->Italic = true;
    last->Underline = true;
    last->TextSize = 17;
    last->TextFont = "Symbol";
    last->Superscript = true;
    last->SuperscriptTextSize = 8;
    last->SuperscriptTextFont = "Serif";
    last->SuperScriptOffset = 3;
    last->Subscript = true;
    last->SubscriptTextSize = 6;
    last->SubscriptTextFont = "Mono";
    last->SubScriptOffset = 4;
    text.AddStyle(last);

    Ref<cStyleRun> copy = text.CopyPrevStyle();
    ASSERT_TRUE(copy);
    EXPECT_NE(copy.Raw(), last.Raw());
    EXPECT_TRUE(copy->Text.isEmpty());
    EXPECT_TRUE(copy->Bold && copy->Italic && copy->Underline && copy->Superscript && copy->Subscript);
    EXPECT_EQ(copy->TextSize, 17);
    EXPECT_EQ(copy->TextFont, "Symbol");
    EXPECT_EQ(copy->TextColour, kRed);
    EXPECT_EQ(copy->SuperscriptTextSize, 8);
    EXPECT_EQ(copy->SuperscriptTextFont, "Serif");
    EXPECT_EQ(copy->SuperScriptOffset, 3);
    EXPECT_EQ(copy->SubscriptTextSize, 6);
    EXPECT_EQ(copy->SubscriptTextFont, "Mono");
    EXPECT_EQ(copy->SubScriptOffset, 4);
    EXPECT_EQ(last->Text, "Y") << "the last run is left as it was";
    EXPECT_EQ(text.NumberOfStyles(), 1);
}

TEST(cStyledText, AddingOperationsCarryTheLastStyleOver)
{
    cStyledText text;
    Ref<cStyleRun> first = MakeRun("Y", kBlue);
    text.AddStyle(first);
    first->TextSize = 20;  // the stored run is the host's own object
    text.AddSuperString("-3");
    text.AddString("km");          // still raised
    text.AddSubString("b");        // raised and lowered: drawn raised
    text.AddSuperString("Symbol", "a");
    text.AddSubString("Serif", "c");
    ASSERT_EQ(text.NumberOfStyles(), 6);
    EXPECT_EQ(text.StyleArray(1).Raw(), first.Raw());

    const struct {
        const char* text;
        bool super, sub;
        const char* superFont;
        const char* subFont;
    } expected[] = {{"Y", false, false, "System", "System"},   {"-3", true, false, "System", "System"},
                    {"km", true, false, "System", "System"},   {"b", true, true, "System", "System"},
                    {"a", true, true, "Symbol", "System"},     {"c", true, true, "Symbol", "Serif"}};
    for (Integer i = 1; i <= 6; ++i) {
        const cStyleRun& r = *text.StyleArray(i);
        const auto& e = expected[i - 1];
        EXPECT_EQ(r.Text, e.text) << i;
        EXPECT_EQ(r.Superscript, e.super) << i;
        EXPECT_EQ(r.Subscript, e.sub) << i;
        EXPECT_EQ(r.SuperscriptTextFont, e.superFont) << i;
        EXPECT_EQ(r.SubscriptTextFont, e.subFont) << i;
        EXPECT_EQ(r.TextFont, "System") << i;
        EXPECT_EQ(r.TextSize, 20) << i;
        EXPECT_EQ(r.TextColour, kBlue) << i;
    }
}

TEST(cStyledText, ClearingAndDestructionReleaseTheRuns)
{
    std::weak_ptr<cStyleRun> watched;
    {
        cStyledText text;
        Ref<cStyleRun> run = MakeRun("a");
        watched = run.Shared();
        text.AddStyle(run);
        text.AddStyle(nullptr);
        EXPECT_EQ(text.NumberOfStyles(), 2);
        run.Reset();
        text.ClearTextStyle();
        EXPECT_EQ(text.NumberOfStyles(), 0);
        EXPECT_TRUE(watched.expired());

        text.AddStyle(MakeRun("b"));
        watched = text.StyleArray(1).Shared();
        text.Destructor();
        EXPECT_EQ(text.StyleArray.UBound(), 0);
        EXPECT_TRUE(watched.expired());
        text.AddStyle(MakeRun("c"));
        watched = text.StyleArray(1).Shared();
    }
    EXPECT_TRUE(watched.expired());
}

TEST(cStyledText, ANilLastRunFailsTheCopyAndTheAddingOperations)
{
    cStyledText text;
    text.AddStyle(MakeRun("a"));
    text.AddStyle(nullptr);
    EXPECT_FALSE(text.CopyPrevStyle());
    EXPECT_THROW(text.AddString("b"), NilObjectException);
    EXPECT_EQ(text.NumberOfStyles(), 2);
    EXPECT_EQ(TestMessages().messages,
              QStringList({"Error.  Exception in CopyPrevStyle", "Error.  Exception in CopyPrevStyle"}));
}

// -------------------------------------------------------------- the rendering

// Renders at depth 2, where text is pure ink, so every run keeps its exact colour.
Ref<Picture> Render(cStyledText& text, Integer angle) { return text.ReturnStyleTextPicture(1000, 1000, 2, angle); }

TEST(StyledTextRendering, NoRunsGiveAnEmptyBandOfTheDefaultFont)
{
    const Metrics m = Measure("System", 12);
    cStyledText text;
    Ref<Picture> turned = Render(text, 270);
    ASSERT_TRUE(turned);
    EXPECT_EQ(turned->Width(), m.height);
    EXPECT_EQ(turned->Height(), 1);
    EXPECT_EQ(turned->Transparent(), 1);
    EXPECT_EQ(CountInk(turned), 0);
    Ref<Picture> flat = Render(text, 0);
    ASSERT_TRUE(flat);
    EXPECT_EQ(flat->Width(), 1);
    EXPECT_EQ(flat->Height(), m.height);
}

class StyledTextBands : public ::testing::Test {
protected:
    // "H" plain in black, "2" raised in red, "b" lowered in blue.
    void SetUp() override
    {
        text.AddStyle(MakeRun("H"));
        Ref<cStyleRun> raised = text.CopyPrevStyle();
        raised->Text = "2";
        raised->Superscript = true;
        raised->TextColour = kRed;
        text.AddStyle(raised);
        Ref<cStyleRun> lowered = text.CopyPrevStyle();
        lowered->Text = "b";
        lowered->Superscript = false;
        lowered->Subscript = true;
        lowered->TextColour = kBlue;
        text.AddStyle(lowered);
    }

    cStyledText text;
    Metrics plain = Measure("System", 12);
    Metrics small = Measure("System", 10);
};

TEST_F(StyledTextBands, RaisedAndLoweredRunsWidenTheBandAroundTheBaseline)
{
    Ref<Picture> p = Render(text, 0);
    ASSERT_TRUE(p);
    const Integer ascent = std::max(plain.ascent, 7 + small.ascent);
    const Integer descent = std::max(plain.height - plain.ascent, 7 + small.ascent);
    EXPECT_EQ(p->Height(), ascent + descent);
    Integer advance = 1;
    advance = toInt(advance + plain.Width("H"));
    advance = toInt(advance + small.Width("2"));
    advance = toInt(advance + small.Width("b"));
    EXPECT_EQ(p->Width(), advance);

    // The line's baseline is row `ascent` of the band.
    const Integer baseline = ascent;
    const InkBox h = ColorBounds(p, Colors::Black);
    const InkBox raised = ColorBounds(p, kRed);
    const InkBox lowered = ColorBounds(p, kBlue);
    ASSERT_FALSE(h.empty || raised.empty || lowered.empty) << AsciiMap(p);
    EXPECT_EQ(CountInk(p, 0, 0, 1, p->Height()), 0) << "column 0 stays blank";
    EXPECT_GE(h.left, 1);
    EXPECT_NEAR(h.bottom, baseline - 1, 1) << "plain text stands on the baseline";
    EXPECT_NEAR(raised.bottom, baseline - 7 - 1, 1) << "raised by its offset";
    EXPECT_LT(raised.top, h.top);
    EXPECT_GT(lowered.bottom, baseline) << "lowered below the baseline";
    EXPECT_NEAR(lowered.bottom, baseline + 7 - 1, 1);
    EXPECT_GT(lowered.top, h.top);
    EXPECT_LT(h.right, raised.left + 1);
    EXPECT_LT(raised.right, lowered.left + 1);
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

TEST_F(StyledTextBands, TwoSeventyTurnsTheBandAQuarterCounterClockwise)
{
    Ref<Picture> flat = Render(text, 0);
    Ref<Picture> turned = Render(text, 270);
    ASSERT_TRUE(flat && turned);
    ASSERT_EQ(turned->Width(), flat->Height());
    ASSERT_EQ(turned->Height(), flat->Width());
    const Integer h = turned->Height();
    int wrong = 0;
    for (Integer row = 0; row < h; ++row)
        for (Integer column = 0; column < turned->Width(); ++column)
            wrong += !(PixelAt(turned, column, row) == PixelAt(flat, h - 1 - row, column));
    EXPECT_EQ(wrong, 0);
    // The first run ends up at the bottom, the raised run towards the left edge.
    EXPECT_GT(ColorBounds(turned, Colors::Black).top, ColorBounds(turned, kRed).bottom);
    EXPECT_LT(ColorBounds(turned, kRed).left, ColorBounds(turned, Colors::Black).left);
}

TEST(StyledTextRendering, EmptyAndNilRunsStillShapeTheBand)
{
    const Metrics small = Measure("System", 10);
    const Metrics plain = Measure("System", 12);
    cStyledText text;
    text.AddStyle(nullptr);
    Ref<cStyleRun> raised = MakeRun("");
    raised->Superscript = true;
    raised->SuperScriptOffset = 20;
    text.AddStyle(raised);
    text.AddStyle(MakeRun(""));
    Ref<Picture> p = Render(text, 0);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Width(), 1);
    EXPECT_EQ(p->Height(), 20 + small.ascent + plain.height - plain.ascent);
}

TEST(StyledTextRendering, RenderingLeavesTheRunsAsTheyWere)
{
    cStyledText text;
    text.AddStyle(MakeRun("a", kRed));
    text.AddSuperString("2");
    ASSERT_TRUE(Render(text, 270));
    ASSERT_EQ(text.NumberOfStyles(), 2);
    EXPECT_EQ(text.StyleArray(2)->Text, "2");
    EXPECT_EQ(text.StyleArray(1)->TextColour, kRed);
    EXPECT_FALSE(text.StyleArray(1)->Superscript);
}

TEST(StyledTextRendering, FailuresGiveNilWithTheirMessages)
{
    cStyledText text;
    text.AddStyle(MakeRun("a"));
    EXPECT_FALSE(text.ReturnStyleTextPicture(0, 100, 32, 0)) << "no scratch picture";
    EXPECT_TRUE(TestMessages().messages.isEmpty());

    // A band that no picture can hold, however short the line.
    {
        const ScopedPictureLimits limits(10);
        EXPECT_FALSE(text.ReturnStyleTextPicture(2, 2, 32, 0));
        EXPECT_EQ(TestMessages().messages, QStringList({"Error creating scratch drawing picture"}));
    }

    TestMessages().messages.clear();
    text.AddStyle(nullptr);
    EXPECT_FALSE(text.ReturnStyleTextPicture(1000, 1000, 32, 0));
    EXPECT_EQ(TestMessages().messages, QStringList({"Error.  Exception in CopyPrevStyle",
                                                    "Error.  Exception in ReturnStyleTextPicture"}));
}

struct LongLineCase {
    const char* name;
    Integer maxSide;
    Int64 maxPixels;
    Integer runs;
    Integer textSize;
    Integer angle;
    Integer band, length;  // the expected picture along the band and along the line
    bool inked;            // the scratch picture holds some of the line
};

// A line longer than the largest picture (the title had 10^5 runs, wider
// than the longest side): the picture is cut to the largest one, keeps the line's
// start, and no message is shown. The largest picture is lowered to keep it small.
TEST(StyledTextRendering, ALineLongerThanTheLargestPictureIsCutToIt)
{
    const Integer band12 = Measure("System", 12).height;
    const LongLineCase cases[] = {
        {"longest side 64", 64, 64 * 64, 2000, 12, 0, band12, 64, true},
        {"longest side 64, turned", 64, 64 * 64, 2000, 12, 270, band12, 64, true},
        {"64 x 64 pixels in all", 32768, 64 * 64, 2000, 12, 0, band12, 64 * 64 / band12, true},
        {"64 x 64 pixels in all, turned", 32768, 64 * 64, 2000, 12, 270, band12, 64 * 64 / band12, true},
        // The baseline lies below a 64-pixel scratch picture: nothing of it shows.
        {"a band taller than the longest side", 64, 64 * 64, 3, 100, 0, 64, 64, false},
    };
    for (const LongLineCase& c : cases) {
        SCOPED_TRACE(c.name);
        cStyledText text;
        Ref<cStyleRun> first = MakeRun("W", kRed);
        first->TextSize = c.textSize;
        text.AddStyle(first);
        for (Integer i = 1; i < c.runs; ++i) text.AddString("Wi");
        // The same line with no limit in the way, for comparison.
        const Ref<Picture> whole = text.ReturnStyleTextPicture(64, 64, 32, c.angle);
        ASSERT_TRUE(whole);

        const ScopedPictureLimits limits(c.maxPixels, c.maxSide);
        const Ref<Picture> cut = text.ReturnStyleTextPicture(64, 64, 32, c.angle);
        ASSERT_TRUE(cut);
        EXPECT_TRUE(TestMessages().messages.isEmpty()) << TestMessages().messages.join(" | ").toStdString();
        const bool turned = c.angle == 270;
        EXPECT_EQ(turned ? cut->Width() : cut->Height(), c.band);
        EXPECT_EQ(turned ? cut->Height() : cut->Width(), c.length);
        EXPECT_EQ(cut->Transparent(), 1);
        // The start of the line shows as in the whole picture.
        EXPECT_EQ(CountInk(cut) > 0, c.inked);
        const Integer shift = turned ? whole->Height() - cut->Height() : 0;
        int differ = 0;
        for (Integer y = 0; y < cut->Height(); ++y)
            for (Integer x = 0; x < cut->Width(); ++x)
                differ += !(PixelAt(cut, x, y) == PixelAt(whole, x, y + shift));
        EXPECT_EQ(differ, 0);
    }
}

struct FarRunCase {
    const char* name;
    bool superscript, subscript;
    Integer offset;  // both offsets
    Integer scratchWidth, scratchHeight;
    Integer angle;
};

// A run whose sizes and offsets reach far past the largest picture: only the
// scratch picture's pixels can hold ink, so the picture is cut to them. It is no
// taller and no wider than the scratch (nor longer than the line), where it used
// to be the largest picture (2048 x 32768 pixels, almost all white).
TEST(StyledTextRendering, RunsReachingPastTheLargestPictureCostNoMoreThanTheScratch)
{
    constexpr Integer kMax = std::numeric_limits<Integer>::max();
    const FarRunCase cases[] = {
        {"both flags, raised", true, true, kMax, 1000, 1000, 0},
        {"both flags, raised, turned", true, true, kMax, 1000, 1000, 270},
        {"both flags, small scratch", true, true, kMax, 200, 40, 0},
        {"lowered", false, true, kMax, 600, 100, 0},
        {"lowered, turned", false, true, kMax, 600, 100, 270},
        {"raised, small scratch, turned", true, false, kMax, 200, 40, 270},
    };
    Metrics huge = Measure("System", kMax);
    const Integer advance = toInt(1.0 + huge.Width("x"));
    for (const FarRunCase& c : cases) {
        SCOPED_TRACE(c.name);
        cStyledText text;
        Ref<cStyleRun> run = MakeRun("x");
        run->TextSize = kMax;
        run->SuperscriptTextSize = kMax;
        run->SubscriptTextSize = kMax;
        run->SuperScriptOffset = c.offset;
        run->SubScriptOffset = c.offset;
        run->Superscript = c.superscript;
        run->Subscript = c.subscript;
        text.AddStyle(run);
        const Ref<Picture> p = text.ReturnStyleTextPicture(c.scratchWidth, c.scratchHeight, 32, c.angle);
        ASSERT_TRUE(p);
        const bool turned = c.angle == 270;
        EXPECT_EQ(turned ? p->Width() : p->Height(), c.scratchHeight);
        EXPECT_EQ(turned ? p->Height() : p->Width(), std::min(advance, c.scratchWidth));
        EXPECT_LE(Int64(p->Width()) * p->Height(), CurrentPictureLimits().maxPixels / 16);
        // The run lies far off the scratch picture: nothing of it shows.
        EXPECT_EQ(CountInk(p), 0);
        EXPECT_TRUE(TestMessages().messages.isEmpty());
    }
}

struct PlainRunCase {
    const char* name;
    const char* text;
    Integer size;
    Integer scratchWidth, scratchHeight;
    Integer angle;
    bool inked;  // some of the run shows on the scratch picture
};

// One plain run, as tall as its font or far taller than the scratch picture. The
// band is the run's text height with the baseline one and a half text heights
// down the scratch. A band taller than the scratch is cut to the scratch, rows
// and columns (a run at the largest size used to cost its whole band: 11837 x
// 4656 white pixels for "xxxxx"); a band that fits is as it always was, as long
// as the line. Either way the picture shows exactly what the scratch holds there.
TEST(StyledTextRendering, APlainRunTallerThanTheScratchIsCutToTheScratch)
{
    constexpr Integer kMax = std::numeric_limits<Integer>::max();
    const PlainRunCase cases[] = {
        {"largest size", "xxxxx", kMax, 200, 40, 0, false},
        {"largest size, turned", "xxxxx", kMax, 200, 40, 270, false},
        {"a million, wide scratch, turned", "xxxxx", 1000000, 600, 100, 270, false},
        {"largest size, a caption's scratch", "xxxxx", kMax, 1000, 1000, 0, false},
        // The band (105 rows) is taller than the scratch; the H's top shows on it.
        {"just taller than the scratch", "Hxxxx", 90, 600, 100, 0, true},
        {"just taller than a narrower scratch, turned", "Hxxxx", 90, 200, 100, 270, true},
        {"fits the scratch", "Hxxxx", 30, 600, 100, 0, true},
        {"fits the scratch, turned", "Hxxxx", 30, 600, 100, 270, true},
    };
    for (const PlainRunCase& c : cases) {
        SCOPED_TRACE(c.name);
        Metrics m = Measure("System", c.size);
        const Integer baseline = m.height + m.height / 2;
        const Integer advance = toInt(1.0 + m.Width(c.text));
        const bool cut = m.height > c.scratchHeight;
        const Integer band = cut ? c.scratchHeight : m.height;
        const Integer bandTop = cut ? 0 : baseline - m.ascent;
        const Integer length = cut ? std::min(advance, c.scratchWidth) : advance;

        // The scratch picture as the rendering draws it.
        const Ref<Picture> scratch = NewPicture(c.scratchWidth, c.scratchHeight, 32);
        Graphics& g = *scratch->Graphics();
        g.SetTextFont("System");
        g.SetTextSize(c.size);
        g.DrawString(c.text, 1, baseline, 0, false);

        cStyledText text;
        Ref<cStyleRun> run = MakeRun(c.text);
        run->TextSize = c.size;
        text.AddStyle(run);
        const Ref<Picture> p = text.ReturnStyleTextPicture(c.scratchWidth, c.scratchHeight, 32, c.angle);
        ASSERT_TRUE(p);
        EXPECT_TRUE(TestMessages().messages.isEmpty());
        const bool turned = c.angle == 270;
        const Integer across = turned ? p->Width() : p->Height();
        const Integer along = turned ? p->Height() : p->Width();
        ASSERT_EQ(across, band);
        ASSERT_EQ(along, length);
        if (cut) {
            EXPECT_LE(across, c.scratchHeight);
            EXPECT_LE(along, c.scratchWidth);
        }
        EXPECT_EQ(CountInk(p) > 0, c.inked);

        // The band's pixel at column x, row y of the unturned line.
        const Ref<RGBSurface> picture = p->RGBSurface();
        const Ref<RGBSurface> drawn = scratch->RGBSurface();
        const auto bandPixel = [&](Integer x, Integer y) {
            return turned ? picture->Pixel(y, along - 1 - x) : picture->Pixel(x, y);
        };
        int differ = 0;
        for (Integer y = 0; y < band; ++y) {
            const Integer row = bandTop + y;
            for (Integer x = 0; x < along; ++x) {
                const bool onScratch = x < c.scratchWidth && row >= 0 && row < c.scratchHeight;
                const Color expected = onScratch ? drawn->Pixel(x, row) : Colors::White;
                differ += !(bandPixel(x, y) == expected);
            }
        }
        EXPECT_EQ(differ, 0);
    }
}

}  // namespace

}  // namespace styled_text_tests
