// The caption object: defaults, measuring and turning in ChangeText, styled
// captions, and the draw handler's placement of the string (checked against the
// same string drawn at the expected spot with the same font metrics) and its
// TextDraw event.
#include "chart/text/cText.h"

#include "chart/text/cStyleRun.h"
#include "platform/Graphics.h"
#include "platform/Numeric.h"
#include "platform/Picture.h"
#include "platform/RGBSurface.h"
#include "support/Pixels.h"
#include "support/RecordingSink.h"

#include <gtest/gtest.h>

namespace text_tests {

namespace {

constexpr Color kRed = RGB(255, 0, 0);
constexpr Color kBlue = RGB(0, 0, 255);

// A caption that counts its TextDraw events.
class CountingText : public cText {
public:
    void Event_TextDraw(Graphics& g) override
    {
        ++textDraws;
        surface = &g;
        colourAtTextDraw = g.ForeColor();
    }
    int textDraws = 0;
    Graphics* surface = nullptr;
    Color colourAtTextDraw;
};

Ref<Picture> Canvas(Integer w = 200, Integer h = 120) { return NewPicture(w, h, 32); }

// A surface set to the caption's font, for the expected measures.
Ref<Graphics> Measuring(const Ref<Picture>& p, const String& font, Integer size, Boolean bold = false)
{
    Ref<Graphics> g = p->Graphics();
    g->SetTextFont(font);
    g->SetTextSize(size);
    g->SetBold(bold);
    return g;
}

TEST(TextObject, NewCaptionHasItsDefaults)
{
    cText t;
    EXPECT_TRUE(t.Text.isEmpty());
    EXPECT_EQ(t.TextFont, "System");
    EXPECT_EQ(t.TextSize, 9);
    EXPECT_EQ(t.TextColour, RGB(0, 0, 0));
    EXPECT_TRUE(t.centreTextHorizontally);
    EXPECT_TRUE(t.centreTextVertically);
    EXPECT_FALSE(t.TextUnderLine);
    EXPECT_FALSE(t.TextBold);
    EXPECT_EQ(t.TextAngle, 0);
    EXPECT_FALSE(t.DrawOutline);
    EXPECT_TRUE(t.TextPict.IsNil());
    ASSERT_FALSE(t.StyledText.IsNil());
    EXPECT_EQ(t.StyledText->NumberOfStyles(), 0);
    EXPECT_TRUE(t.Visible);  // from goInit
    EXPECT_TRUE(t.TextPlacement.isEmpty());
}

TEST(TextObject, ChangeTextWithoutSurfaceChangesNothing)
{
    cText t;
    t.Text = "old";
    t.Width = 7;
    t.ChangeText("new", static_cast<Graphics*>(nullptr));
    t.ChangeText("new", Ref<Graphics>());
    EXPECT_EQ(t.Text, "old");
    EXPECT_EQ(t.Width, 7);
}

TEST(TextObject, ChangeTextMeasuresInTheCaptionsFontAndRestoresTheSurface)
{
    Ref<Picture> p = Canvas();
    Ref<Graphics> g = p->Graphics();
    g->SetTextFont("Courier");
    g->SetTextSize(20);
    g->SetForeColor(kBlue);
    g->SetBold(true);
    g->SetUnderline(true);

    cText t;
    t.TextSize = 14;
    t.TextColour = kRed;
    t.Left = 11;
    t.Top = 12;
    t.ChangeText("Sales 2024", g);

    Ref<Graphics> ref = Measuring(Canvas(), "System", 14);
    EXPECT_EQ(t.Text, "Sales 2024");
    EXPECT_EQ(t.Width, toInt(ref->StringWidth("Sales 2024")));
    EXPECT_EQ(t.Height, ref->TextHeight());
    EXPECT_EQ(t.Left, 11);
    EXPECT_EQ(t.Top, 12);
    EXPECT_TRUE(t.TextPict.IsNil());

    EXPECT_EQ(g->TextFont(), "Courier");
    EXPECT_EQ(g->TextSize(), 20);
    EXPECT_EQ(g->ForeColor(), kBlue);
    EXPECT_TRUE(g->Bold());
    EXPECT_TRUE(g->Underline());
    EXPECT_EQ(CountInk(p), 0);  // measuring draws nothing
}

TEST(TextObject, TextBoldMeasuresBoldAndDrawingLeavesBoldAsTheSurfaceHasIt)
{
    Ref<Picture> p = Canvas();
    Ref<Graphics> g = p->Graphics();
    cText t;
    t.TextSize = 16;
    t.TextBold = true;
    t.ChangeText("WWWWWWWW", g);
    EXPECT_EQ(t.Width, toInt(Measuring(Canvas(), "System", 16, true)->StringWidth("WWWWWWWW")));
    EXPECT_FALSE(g->Bold());

    // The draw handler measures again with the surface's (plain) bold setting.
    t.goDraw(g);
    EXPECT_EQ(t.Width, toInt(Measuring(Canvas(), "System", 16, false)->StringWidth("WWWWWWWW")));
}

TEST(TextObject, QuarterTurnSwapsTheMeasuresAndDrawsThePictureWithoutTextDraw)
{
    Ref<Picture> p = Canvas(200, 200);
    Ref<Graphics> g = p->Graphics();
    g->SetForeColor(kBlue);
    CountingText t;
    t.TextSize = 12;
    t.TextAngle = 270;
    t.TextColour = kRed;
    t.ChangeText("Voltage", g);

    Ref<Graphics> ref = Measuring(Canvas(), "System", 12);
    const Integer plainWidth = toInt(ref->StringWidth("Voltage"));
    const Integer plainHeight = ref->TextHeight();
    ASSERT_FALSE(t.TextPict.IsNil());
    EXPECT_EQ(t.Width, plainHeight);
    EXPECT_EQ(t.Height, plainWidth);
    EXPECT_EQ(t.TextPict->Width(), t.Width);
    EXPECT_EQ(t.TextPict->Height(), t.Height);
    EXPECT_EQ(g->ForeColor(), kBlue);

    t.Left = 30;
    t.Top = 40;
    t.goDraw(g);
    EXPECT_EQ(t.textDraws, 0);
    const InkBox ink = InkBounds(p);
    ASSERT_FALSE(ink.empty);
    EXPECT_GE(ink.left, 30);
    EXPECT_GE(ink.top, 40);
    EXPECT_LT(ink.right, 30 + t.Width);
    EXPECT_LT(ink.bottom, 40 + t.Height);
    // Turned: the ink is taller than wide, and drawn in the caption's colour.
    EXPECT_GT(ink.Height(), ink.Width());
    EXPECT_GT(CountColor(p, kRed, 0, 0, 200, 200), 0);
}

TEST(TextObject, OtherAnglesAreTurnedThroughRotateStringAndTakeThePicturesSize)
{
    Ref<Picture> p = Canvas();
    Ref<Graphics> g = p->Graphics();
    cText t;
    t.TextAngle = 45;
    t.ChangeText("Diagonal", g);
    ASSERT_FALSE(t.TextPict.IsNil());
    EXPECT_EQ(t.TextPict->Transparent(), 1);
    EXPECT_EQ(t.Width, t.TextPict->Width());
    EXPECT_EQ(t.Height, t.TextPict->Height());
    EXPECT_EQ(g->TextFont(), "System");  // RotateString's font change is undone
    EXPECT_EQ(g->TextSize(), 0);
}

TEST(TextObject, AnEmptyTurnedCaptionStaysPlainWithoutAMessage)
{
    for (Integer angle : {45, 270}) {
        SCOPED_TRACE(angle);
        Ref<Picture> p = Canvas();
        cText t;
        t.TextAngle = angle;
        t.ChangeText("", p->Graphics());
        EXPECT_TRUE(t.TextPict.IsNil());
        EXPECT_EQ(t.Width, 0);
        EXPECT_EQ(t.Height, Measuring(Canvas(), "System", 9)->TextHeight());
    }
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

TEST(TextObject, ChangeTextAndRefreshTextDropStyledRunsAndThePicture)
{
    Ref<Picture> p = Canvas();
    cText t;
    t.StyledText->AddString("E = mc");
    t.StyledText->AddSuperString("2");
    t.RenderStyledText();
    ASSERT_FALSE(t.TextPict.IsNil());
    EXPECT_EQ(t.Width, t.TextPict->Width());
    EXPECT_EQ(t.Height, t.TextPict->Height());

    t.Text = "plain";
    t.RefreshText(p->Graphics());
    EXPECT_EQ(t.Text, "plain");
    EXPECT_TRUE(t.TextPict.IsNil());
    EXPECT_EQ(t.StyledText->NumberOfStyles(), 0);
    EXPECT_EQ(t.Width, toInt(Measuring(Canvas(), "System", 9)->StringWidth("plain")));

    // Filled again and rendered, the styled caption is back.
    t.StyledText->AddString("again");
    t.RenderStyledText();
    EXPECT_FALSE(t.TextPict.IsNil());
}

TEST(TextObject, StyledCaptionDrawsItsPictureAtTheBoxCorner)
{
    Ref<Picture> p = Canvas(300, 150);
    CountingText t;
    t.StyledText->AddString("Speed (km.s");
    t.StyledText->AddSuperString("-1");
    t.StyledText->AddString(")");
    t.TextAngle = 270;
    t.RenderStyledText();
    ASSERT_FALSE(t.TextPict.IsNil());
    EXPECT_GT(t.Height, t.Width);  // turned to read upwards
    t.Move(20, 10);
    t.goDraw(p->Graphics());
    EXPECT_EQ(t.textDraws, 0);

    Ref<Picture> expected = Canvas(300, 150);
    expected->Graphics()->DrawPicture(t.TextPict, 20, 10);
    EXPECT_TRUE(SamePixels(p, expected));
}

// Captions turned up on one surface in the same text and settings (every axis
// a chart adds is "Untitled") each get a picture of their own, the one a fresh
// surface makes: drawing on one leaves the other's as it was.
TEST(TextObject, CaptionsTurnedAlikeHavePicturesOfTheirOwn)
{
    const Ref<Picture> surface = Canvas();
    const auto turned = [](Color colour, const Ref<Graphics>& g) {
        auto t = New<cText>();
        t->TextAngle = 270;
        t->TextColour = colour;
        t->ChangeText("Untitled", g);
        return t;
    };
    const Ref<cText> a = turned(kRed, surface->Graphics()), b = turned(kRed, surface->Graphics());
    const Ref<cText> alone = turned(kRed, Canvas()->Graphics());
    ASSERT_TRUE(a->TextPict && b->TextPict && alone->TextPict);
    EXPECT_NE(a->TextPict, b->TextPict);
    for (const Ref<cText>& t : {a, b}) {
        EXPECT_TRUE(SamePixels(t->TextPict, alone->TextPict));
        EXPECT_EQ(t->TextPict->Transparent(), alone->TextPict->Transparent());
        EXPECT_EQ(t->Width, alone->Width);
        EXPECT_EQ(t->Height, alone->Height);
    }
    for (const Ref<cText>& drawnOn : {b, a}) {
        drawnOn->TextPict->Graphics()->FillRect(0, 0, 4, 4);
        EXPECT_TRUE(SamePixels(turned(kRed, surface->Graphics())->TextPict, alone->TextPict));
    }
    EXPECT_FALSE(SamePixels(a->TextPict, alone->TextPict));
    // In another colour, another picture.
    const Ref<cText> blue = turned(kBlue, surface->Graphics());
    EXPECT_TRUE(SamePixels(blue->TextPict, turned(kBlue, Canvas()->Graphics())->TextPict));
    EXPECT_FALSE(SamePixels(blue->TextPict, alone->TextPict));
}

TEST(TextObject, RenderWithoutStyledTextKeepsTheCachedPicture)
{
    Ref<Picture> p = Canvas();
    cText t;
    t.TextAngle = 270;
    t.ChangeText("kept", p->Graphics());
    const Ref<Picture> cached = t.TextPict;
    ASSERT_FALSE(cached.IsNil());
    t.Destructor();  // releases StyledText
    EXPECT_TRUE(t.StyledText.IsNil());
    t.RenderStyledText();
    EXPECT_EQ(t.TextPict, cached);
    // ChangeText copes with the missing runs too.
    t.ChangeText("again", p->Graphics());
    EXPECT_EQ(t.Text, "again");
}

// The baseline and start of a plain caption, for both centring settings, checked by
// drawing the same string at the expected point.
TEST(TextObject, PlainCaptionIsDrawnAtTheFormulasPosition)
{
    struct Case {
        Boolean centreH, centreV, underline;
    };
    for (const Case c : {Case{true, true, false}, Case{false, true, false}, Case{true, false, false},
                         Case{false, false, true}}) {
        SCOPED_TRACE(testing::Message() << c.centreH << c.centreV << c.underline);
        Ref<Picture> p = Canvas();
        CountingText t;
        t.TextSize = 14;
        t.TextColour = kRed;
        t.TextUnderLine = c.underline;
        t.centreTextHorizontally = c.centreH;
        t.centreTextVertically = c.centreV;
        t.Text = "Title";
        t.Move(25, 30);
        t.Width = 150;  // replaced by the measure on drawing
        t.goDraw(p->Graphics());

        Ref<Picture> expected = Canvas();
        Ref<Graphics> e = Measuring(expected, "System", 14);
        e->SetForeColor(kRed);
        e->SetUnderline(c.underline);
        const Integer th = e->TextHeight();
        EXPECT_EQ(t.Width, toInt(e->StringWidth("Title")));
        EXPECT_EQ(t.Height, th);
        // The string starts at Left in both cases: the box is the string's own width.
        const Integer y = c.centreV ? 30 + th / 2 + th / 2 - 3 : 30 + th + e->TextAscent() - 3;
        e->DrawString("Title", 25, y);
        EXPECT_TRUE(SamePixels(p, expected));
        EXPECT_EQ(t.textDraws, 1);
    }
}

TEST(TextObject, TextDrawFollowsEveryPlainDrawAlsoForAnEmptyCaption)
{
    Ref<Picture> p = Canvas();
    Ref<Graphics> g = p->Graphics();
    g->SetForeColor(kBlue);
    g->SetTextSize(22);
    CountingText t;
    t.TextColour = kRed;
    t.goDraw(g);
    EXPECT_EQ(t.textDraws, 1);
    EXPECT_EQ(t.surface, g.Raw());
    EXPECT_EQ(t.colourAtTextDraw, kRed);  // the caption's settings are in force
    EXPECT_EQ(CountInk(p), 0);
    EXPECT_EQ(t.Width, 0);
    EXPECT_EQ(t.Height, Measuring(Canvas(), "System", 9)->TextHeight());
    // goDraw puts the surface back.
    EXPECT_EQ(g->ForeColor(), kBlue);
    EXPECT_EQ(g->TextSize(), 22);

    t.Visible = false;
    t.goDraw(g);
    EXPECT_EQ(t.textDraws, 1);
}

}  // namespace

// A caption given a new style (font, size, bold, underline, colour, angle)
// and then the same text again is measured, and turned, in the new style: it
// has the size and picture of a new caption given that style and text once.
TEST(TextObject, TheSameTextGivenInANewStyleIsMeasuredInIt)
{
    const struct {
        const char* name;
        void (*restyle)(cText&);
    } styles[] = {
        {"font", [](cText& t) { t.TextFont = "DejaVu Serif"; }},
        {"size", [](cText& t) { t.TextSize = 17; }},
        {"bold", [](cText& t) { t.TextBold = true; }},
        {"underline", [](cText& t) { t.TextUnderLine = true; }},
        {"colour", [](cText& t) { t.TextColour = kBlue; }},
        {"a quarter turn", [](cText& t) { t.TextAngle = 270; }},
        {"turned 30", [](cText& t) { t.TextAngle = 30; }},
    };
    for (const Integer angle : {0, 270})
        for (const auto& style : styles) {
            const Ref<Picture> surface = Canvas();
            const auto given = [&](cText& t) {
                t.TextAngle = angle;
                t.ChangeText("Frequency AVAWATo", *surface->Graphics());
                style.restyle(t);
                t.ChangeText("Frequency AVAWATo", *surface->Graphics());
            };
            cText again;
            given(again);
            cText once;
            once.TextAngle = angle;
            style.restyle(once);
            once.ChangeText("Frequency AVAWATo", *NewPicture(200, 120, 32)->Graphics());
            EXPECT_EQ(again.Width, once.Width) << style.name << " at " << angle;
            EXPECT_EQ(again.Height, once.Height) << style.name << " at " << angle;
            EXPECT_EQ(again.TextPict.IsNil(), once.TextPict.IsNil()) << style.name << " at " << angle;
            if (again.TextPict && once.TextPict) {
                EXPECT_TRUE(SamePixels(again.TextPict, once.TextPict)) << style.name << " at " << angle;
            }
        }
}

}  // namespace text_tests
