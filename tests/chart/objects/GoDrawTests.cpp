// The shared drawing sequence of graph objects: background fill and gradient,
// pictures, shadow, the element's own drawing, outline, and the surface settings
// it keeps; and the quarter turn of pictures.
#include "chart/objects/cGraphObject.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "platform/RGBSurface.h"
#include "support/Pixels.h"
#include "support/RecordingSink.h"

#include <gtest/gtest.h>

#include "platform/Numeric.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <stdexcept>

namespace go_draw_tests {

namespace {

// White is also how a pixel of a fresh picture reads, so the tests take it as the sign that
// nothing was drawn there.
const Color kWhite = RGB(255, 255, 255);
const Color kRed = RGB(255, 0, 0);
const Color kBlue = RGB(0, 0, 255);
const Color kGreen = RGB(0, 255, 0);

// A graph object whose own drawing is given by the test.
class Probe : public cGraphObject {
public:
    using cGraphObject::cGraphObject;
    void Event_Draw(Graphics& g) override
    {
        // Count and colour are taken before the test's callback runs, so colourAtDraw shows what
        // the shared sequence left on the surface and not a colour the callback sets.
        ++draws;
        colourAtDraw = g.ForeColor();
        if (onDraw) onDraw(g);
    }
    // The base hook is not called, so a shadow appears only if the test's callback makes one;
    // shadowCalls tells whether goDraw asked for it at all.
    void DrawShadow(Graphics& g) override
    {
        ++shadowCalls;
        // The callback receives the object as well as the surface, so that it can set
        // ShadowPicture while goDraw is still running.
        if (onShadow) onShadow(*this, g);
    }

    // Both callbacks may stay empty; a probe without them draws nothing of its own, and any pixel
    // that changes comes from the shared sequence.
    std::function<void(Graphics&)> onDraw;
    std::function<void(cGraphObject&, Graphics&)> onShadow;
    int draws = 0;
    int shadowCalls = 0;
    Color colourAtDraw;
};

// The pen width is recorded with the others although goDraw treats it differently: the other four
// settings are put back after drawing, the pen is not.
struct SurfaceState {
    Color fore;
    String font;
    Integer size;
    Boolean underline;
    Integer penWidth;
    bool operator==(const SurfaceState&) const = default;
};

SurfaceState StateOf(Graphics& g)
{
    return {g.ForeColor(), g.TextFont(), g.TextSize(), g.Underline(), g.PenWidth()};
}

// The fill goes through the picture's own surface, so the fore colour of the surface under test is
// not disturbed. The box starts at 0, 0 and covers the whole picture.
Ref<Picture> FilledPicture(Integer w, Integer h, Color c)
{
    Ref<Picture> p = NewPicture(w, h, 32);
    p->Graphics()->SetForeColor(c);
    p->Graphics()->FillRect(0, 0, w, h);
    return p;
}

// Each test gets its own 200 × 200 picture. The surface is given settings unlike those the objects
// use, so a setting that goDraw fails to put back shows up in a comparison with Callers().
class GoDraw : public ::testing::Test {
protected:
    void SetUp() override
    {
        pic = NewPicture(200, 200, 32);
        // A plain pointer that owns nothing: it is usable because pic holds the picture for the
        // whole test. Tests that need a second surface make a second picture rather than replacing
        // pic.
        g = &pic->Graphics().Get();
        g->SetForeColor(RGB(1, 2, 3));
        g->SetTextFont("Courier");
        g->SetTextSize(17);
        g->SetUnderline(true);
    }
    Color At(Integer x, Integer y) { return pic->RGBSurface()->Pixel(x, y); }
    // Reads all 40,000 pixels unless one differs from white, in which case it stops there. It must
    // be asked before a test draws anything on purpose.
    bool Untouched()
    {
        for (Integer y = 0; y < pic->Height(); ++y)
            for (Integer x = 0; x < pic->Width(); ++x)
                if (!(At(x, y) == kWhite)) return false;
        return true;
    }
    // Must match what SetUp sets. The pen width is the exception: SetUp leaves it alone, and 1 is
    // the width the surface starts with.
    SurfaceState Callers() const { return {RGB(1, 2, 3), "Courier", 17, true, 1}; }

    Ref<Picture> pic;
    Graphics* g = nullptr;
};

TEST_F(GoDraw, InvisibleObjectOrNoSurfaceDrawsAndChangesNothing)
{
    // Background and debug mode are both on so that a lost visibility check would be noticed
    // twice: as a blue or black box on the picture and as DrawOutline switched on by the debug
    // mode.
    Probe o(10, 10, 50, 50);
    o.HasBackgroundColor = true;
    o.DebugMode = true;
    o.Visible = false;
    o.goDraw(g);
    EXPECT_TRUE(Untouched());
    EXPECT_EQ(StateOf(*g), Callers());
    EXPECT_FALSE(o.DrawOutline);
    EXPECT_EQ(o.draws, 0);

    // Now only the surface is lacking. DrawOutline staying false shows that the check for a
    // surface comes before debug mode changes the object.
    o.Visible = true;
    o.goDraw(static_cast<Graphics*>(nullptr));
    EXPECT_FALSE(o.DrawOutline);
    EXPECT_EQ(o.draws, 0);
}

TEST_F(GoDraw, BackgroundFillCoversExactlyTheBox)
{
    // Left 10 and width 30 cover columns 10 to 39, top 20 and height 40 cover rows 20 to 59;
    // column 40 and row 60 are the first ones outside.
    Probe o(10, 20, 30, 40);
    o.HasBackgroundColor = true;
    o.goForeColor = kBlue;
    o.goDraw(g);
    EXPECT_EQ(At(10, 20), kBlue);
    EXPECT_EQ(At(39, 59), kBlue);
    EXPECT_EQ(At(40, 20), kWhite);
    EXPECT_EQ(At(10, 60), kWhite);
    EXPECT_EQ(At(9, 20), kWhite);
    // The fill colour is still set when the own drawing starts, yet the caller gets its own colour
    // back at the end.
    EXPECT_EQ(o.colourAtDraw, kBlue);
    EXPECT_EQ(StateOf(*g), Callers());
}

TEST_F(GoDraw, GradientWithoutBackgroundColourDrawsNoBackground)
{
    // The gradient is a way of painting the background, not a layer of its own: HasGradient has no
    // effect until HasBackgroundColor is set too. The element's own drawing goes ahead regardless.
    Probe o(10, 10, 50, 50);
    o.HasGradient = true;
    o.goDraw(g);
    EXPECT_TRUE(Untouched());
    EXPECT_EQ(o.draws, 1);
}

TEST_F(GoDraw, GradientFallsLinearlyFromTopToBottom)
{
    // Steepness 100 over height 100 is a step of 1 per line, counted up from the bottom: row 110
    // gives 0, row 60 gives 50, row 10 gives 100. Only red changes. Both end rows are drawn, so
    // there are 101 lines, one more than the plain fill would have rows.
    Probe o(10, 10, 50, 100);
    o.HasBackgroundColor = true;
    o.HasGradient = true;
    o.goForeColor = RGB(0, 128, 255);
    o.SteepnessFactor = 100;
    o.goDraw(g);
    EXPECT_EQ(At(10, 110), RGB(0, 128, 255));
    EXPECT_EQ(At(30, 60), RGB(50, 128, 255));
    EXPECT_EQ(At(60, 10), RGB(100, 128, 255));  // lines reach Left + Width
    EXPECT_EQ(At(61, 10), kWhite);
    EXPECT_EQ(At(30, 9), kWhite);
    EXPECT_EQ(At(30, 111), kWhite);
    // The own drawing starts in the colour of the last line drawn (bottom line).
    EXPECT_EQ(o.colourAtDraw, RGB(0, 128, 255));
}

TEST_F(GoDraw, GradientChannelNeverExceeds255)
{
    // The default steepness of 300 over 300 lines: the channel would reach 300.
    Probe o(0, 0, 10, 300);
    o.goForeColor = RGB(0, 40, 80);
    // Called directly, so neither visibility nor the background flags matter, and the surface
    // keeps the last line's colour. With i = Top + Height - y and a step of 1, row 0 would be 300
    // and is held at 255, and row 45 is the last one at the limit.
    o.DrawBackGroundGradient(*g, "down", 1);
    EXPECT_EQ(At(5, 0), RGB(255, 40, 80));
    EXPECT_EQ(At(5, 45), RGB(255, 40, 80));   // i = 255
    EXPECT_EQ(At(5, 46), RGB(254, 40, 80));   // i = 254
    EXPECT_EQ(At(5, 199), RGB(101, 40, 80));  // i = 101

    // A negative steepness stays at 0 rather than wrapping into other channels.
    Probe negative(20, 0, 10, 100);
    // The step is -500 / 100 = -5 per line, so row 0 works out at -500 and row 50 at -250; both
    // are held at 0 while red and blue keep their values.
    negative.goForeColor = RGB(7, 40, 80);
    negative.SteepnessFactor = -500;
    negative.DrawBackGroundGradient(*g, "down", 2);
    EXPECT_EQ(At(25, 0), RGB(7, 0, 80));
    EXPECT_EQ(At(25, 50), RGB(7, 0, 80));
}

TEST_F(GoDraw, GradientOfHeightZeroIsOneLineAtChannelZero)
{
    Probe o(10, 30, 20, 0);
    o.goForeColor = RGB(90, 90, 90);
    o.SteepnessFactor = 0;  // 0 / 0 would be undefined
    o.DrawBackGroundGradient(*g, "down", 1);
    EXPECT_EQ(At(15, 30), RGB(0, 90, 90));
    EXPECT_EQ(At(15, 31), kWhite);
    EXPECT_EQ(At(15, 29), kWhite);
    // A steepness other than zero divided by height zero must give channel 0 as well. This round
    // also takes the upward direction and the blue channel through the same special case.
    o.SteepnessFactor = 300;
    o.Top = 40;
    o.DrawBackGroundGradient(*g, "up", 3);
    EXPECT_EQ(At(15, 40), RGB(90, 90, 0));
}

TEST_F(GoDraw, GradientChannelChoice)
{
    // Channel 1 is red, 2 is green, and any other number falls through to blue, whether zero,
    // negative or large. The top line is 100 / 100 * 100 = 100 in the chosen channel.
    struct Case {
        Integer channel;
        Color top;
    };
    const Case cases[] = {{1, RGB(100, 20, 30)}, {2, RGB(10, 100, 30)}, {3, RGB(10, 20, 100)},
                          {0, RGB(10, 20, 100)}, {-4, RGB(10, 20, 100)}, {99, RGB(10, 20, 100)}};
    Integer left = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channel);
        // Lines reach Left + Width, here left + 5, so a spacing of 10 keeps the boxes apart on the
        // shared picture.
        Probe o(left, 0, 5, 100);
        o.goForeColor = RGB(10, 20, 30);
        o.SteepnessFactor = 100;
        o.DrawBackGroundGradient(*g, "down", c.channel);
        EXPECT_EQ(At(left + 2, 0), c.top);
        left += 10;
    }
}

TEST_F(GoDraw, GradientDirectionsDrawTheSameAndUnknownDrawsNothing)
{
    Probe o(5, 5, 100, 150);
    o.goForeColor = RGB(30, 60, 90);
    o.SteepnessFactor = 200;
    // Direction names are matched without regard to case. Down and up differ only in the order of
    // the lines, which cannot be seen in the pixels but decides the colour left on the surface: 0
    // after the bottom line, 200 after the top one.
    o.DrawBackGroundGradient(*g, "DOWN", 1);
    EXPECT_EQ(g->ForeColor(), RGB(0, 60, 90));  // last line: the bottom one

    Ref<Picture> other = NewPicture(200, 200, 32);
    o.DrawBackGroundGradient(*other->Graphics(), "Up", 1);
    EXPECT_EQ(other->Graphics()->ForeColor(), RGB(200, 60, 90));  // last line: the top one
    EXPECT_TRUE(SamePixels(pic, other));

    Ref<Picture> none = NewPicture(200, 200, 32);
    none->Graphics()->SetForeColor(kGreen);
    o.DrawBackGroundGradient(*none->Graphics(), "sideways", 1);
    EXPECT_EQ(none->Graphics()->ForeColor(), kGreen);
    EXPECT_TRUE(SamePixels(none, NewPicture(200, 200, 32)));

    // With a negative height there is no line to draw, and even the fore colour stays as it was.
    o.Height = -1;
    o.DrawBackGroundGradient(*none->Graphics(), "down", 1);
    EXPECT_EQ(none->Graphics()->ForeColor(), kGreen);
    EXPECT_TRUE(SamePixels(none, NewPicture(200, 200, 32)));
}

TEST_F(GoDraw, GradientReachingFarBeyondTheSurfaceKeepsItsColours)
{
    // Only the lines on the surface matter; the rest must not cost a loop over
    // two billion lines.
    struct Case {
        Integer top, height, steepness;
    };
    const Case cases[] = {{-1000, 1200, 300}, {-2000000000, 2100000000, 2100000000},
                          {150, std::numeric_limits<Integer>::max(), 255}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.top);
        Probe o(0, c.top, 199, c.height);
        o.goForeColor = RGB(0, 0, 0);
        o.SteepnessFactor = c.steepness;
        o.DrawBackGroundGradient(*g, "down", 1);
        // Row 0 of the first case: i = -1000 + 1200 - 0 = 200, the step is 300 / 1200 = 0.25, so
        // red is 50. The sum is made in double because 150 plus the largest Integer would
        // overflow.
        for (Integer y : {0, 1, 99, 150, 199}) {
            // The picture is shared by the cases, so rows above this gradient's top still show the
            // case before.
            if (y < c.top) continue;
            const double i = double(c.top) + double(c.height) - y;
            const Integer v = std::min(255, toInt(double(c.steepness) / double(c.height) * i));
            EXPECT_EQ(At(50, y), RGB(v, 0, 0)) << "y " << y;
        }
        // The bottom line lies below the surface in all three cases, at row 200 in the first, but
        // its colour, channel 0, is still the one left set.
        EXPECT_EQ(g->ForeColor(), RGB(0, 0, 0));
    }
}

TEST_F(GoDraw, BackgroundPictureCutOrShrunkToTheBox)
{
    // 100 × 100: red on the left 40 columns, blue on the rest.
    Ref<Picture> p = FilledPicture(100, 100, kBlue);
    p->Graphics()->SetForeColor(kRed);
    p->Graphics()->FillRect(0, 0, 40, 100);

    // Without scaling the box shows the picture's top left 40 × 40 pixels, which are all red; the
    // blue part starts at column 40 and is cut off.
    Probe cut(10, 10, 40, 40);
    cut.BackGroundPicture = p;
    cut.goDraw(g);
    EXPECT_EQ(At(10, 10), kRed);
    EXPECT_EQ(At(49, 49), kRed);
    EXPECT_EQ(At(50, 20), kWhite);
    EXPECT_EQ(At(20, 50), kWhite);

    // With scaling 100 columns become 40, so the red 40 shrink to 16 and the far corner of the box
    // is blue.
    Probe shrunk(100, 10, 40, 40);
    shrunk.BackGroundPicture = p;
    shrunk.ScaleBackGroundPicture = true;
    shrunk.goDraw(g);
    EXPECT_EQ(At(100, 10), kRed);
    EXPECT_EQ(At(139, 49), kBlue);
    EXPECT_EQ(At(140, 20), kWhite);
}

TEST_F(GoDraw, OutlineNeedsAtLeastOnePixelEachWay)
{
    struct Case {
        Integer w, h;
        bool drawn;
    };
    const Case cases[] = {{0, 10, false}, {10, 0, false}, {1, 1, true}, {20, 20, true}};
    Integer left = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w * 100 + c.h);
        Probe o(left, 10, c.w, c.h);
        o.DrawOutline = true;
        o.DrawOutlineColour = kRed;
        o.goDraw(g);
        EXPECT_EQ(At(left, 10), c.drawn ? kRed : kWhite);
        // For the 1 × 1 box the far corner and the middle are the same red pixel as the first
        // corner. For 20 × 20 the middle must stay white, since an outline does not fill.
        if (c.drawn && c.w > 1) {
            EXPECT_EQ(At(left + c.w - 1, 10 + c.h - 1), kRed);
            EXPECT_EQ(At(left + c.w / 2, 10 + c.h / 2), kWhite);
        }
        left += 40;
    }
    EXPECT_EQ(StateOf(*g), Callers());
}

TEST_F(GoDraw, DebugModeTurnsTheOutlineOnForGood)
{
    Probe o(10, 10, 20, 20);
    // goDraw itself sets DrawOutline when debug mode is on, and clearing DebugMode later does not
    // take that back. The black is the outline colour goInit gives.
    o.DebugMode = true;
    o.goDraw(g);
    EXPECT_TRUE(o.DrawOutline);
    EXPECT_EQ(At(10, 10), RGB(0, 0, 0));
    o.DebugMode = false;
    EXPECT_TRUE(o.DrawOutline);
}

TEST_F(GoDraw, OwnDrawingRunsBetweenBackgroundAndOutline)
{
    Probe o(10, 10, 20, 20);
    o.HasBackgroundColor = true;
    o.goForeColor = kBlue;
    o.DrawOutline = true;
    o.DrawOutlineColour = kRed;
    o.onDraw = [](Graphics& s) {
        s.SetForeColor(kGreen);
        // Own drawing uses the coordinates of the surface, not of the object, so this covers the
        // same box as the background.
        s.FillRect(10, 10, 20, 20);
    };
    o.goDraw(g);
    EXPECT_EQ(At(20, 20), kGreen);  // over the background
    EXPECT_EQ(At(10, 10), kRed);    // under the outline
}

TEST_F(GoDraw, SurfaceSettingsPutBackExceptThePen)
{
    Probe o(10, 10, 20, 20);
    o.onDraw = [](Graphics& s) {
        s.SetForeColor(kGreen);
        s.SetTextFont("Serif");
        s.SetTextSize(40);
        s.SetUnderline(false);
        s.SetPenWidth(3);
    };
    o.goDraw(g);
    // Whoever draws next on this surface starts with the width 3 unless it sets its own.
    SurfaceState expected = Callers();
    expected.penWidth = 3;  // a data point leaves its pen on the surface
    EXPECT_EQ(StateOf(*g), expected);
}

TEST_F(GoDraw, FailingOwnDrawingIsLoggedAndRestoresTheSurface)
{
    const std::function<void()> failures[] = {
        [] { throw NilObjectException(); },
        [] { throw OutOfBoundsException(); },
        [] { throw RuntimeException("x"); },
        [] { throw std::runtime_error("y"); },
    };
    for (const auto& fail : failures) {
        // Each round expects exactly one log entry, so what earlier rounds logged has to go first.
        TestMessages().debugLog.clear();
        Probe o(10, 10, 20, 20);
        o.HasBackgroundColor = true;
        o.goForeColor = kBlue;
        o.DrawOutline = true;
        o.DrawOutlineColour = kRed;
        o.onDraw = [&](Graphics& s) {
            // The settings are changed before the throw, so they can only be back afterwards if
            // goDraw restores them on the failing path too. The pen is left alone here, as its
            // width would not be restored.
            s.SetForeColor(kGreen);
            s.SetTextFont("Serif");
            s.SetTextSize(40);
            s.SetUnderline(false);
            fail();
        };
        EXPECT_NO_THROW(o.goDraw(g));
        EXPECT_EQ(TestMessages().debugLog, QStringList{"Exception in goDraw"});
        EXPECT_TRUE(TestMessages().messages.isEmpty());
        EXPECT_EQ(StateOf(*g), Callers());
        EXPECT_EQ(At(20, 20), kBlue);   // the background drawn before the failure stays
        EXPECT_EQ(At(10, 10), kBlue);   // the outline after it is not drawn
    }
}

TEST_F(GoDraw, ShadowPictureIsDrawnBeneathTheContent)
{
    Probe o(10, 10, 40, 40);
    o.HasShadow = true;
    // A picture that already exists is used as it is: DrawShadow is not called, and the drawing
    // comes before the element's own. The box cuts the 100 × 100 picture to columns and rows 10 to
    // 49.
    o.ShadowPicture = FilledPicture(100, 100, kRed);
    o.onDraw = [](Graphics& s) {
        s.SetForeColor(kBlue);
        s.FillRect(20, 20, 5, 5);
    };
    o.goDraw(g);
    EXPECT_EQ(At(10, 10), kRed);
    EXPECT_EQ(At(49, 49), kRed);
    EXPECT_EQ(At(50, 50), kWhite);  // cut to the box
    EXPECT_EQ(At(22, 22), kBlue);
    EXPECT_EQ(o.shadowCalls, 0);
}

TEST_F(GoDraw, ShadowWithoutPictureDrawsNothingAndDoesNotFail)
{
    Probe o(10, 10, 20, 20);
    o.HasShadow = true;
    o.DrawOutline = true;
    o.goDraw(g);
    // Without a picture goDraw asks the hook for one. The hook may leave ShadowPicture nil, and
    // that must be passed over without an exception, or the outline would be lost and an entry
    // logged.
    EXPECT_EQ(o.shadowCalls, 1);
    EXPECT_TRUE(TestMessages().debugLog.isEmpty());
    EXPECT_EQ(At(10, 10), RGB(0, 0, 0));  // the sequence went on to the outline
    EXPECT_EQ(At(20, 20), kWhite);

    // The plain base hook builds nothing either.
    cGraphObject plain(10, 10, 20, 20);
    plain.HasShadow = true;
    plain.goDraw(g);
    EXPECT_TRUE(TestMessages().debugLog.isEmpty());
    EXPECT_TRUE(plain.ShadowPicture.IsNil());
}

TEST_F(GoDraw, ShadowBuiltByTheHookIsDrawnOverTheContent)
{
    Probe o(10, 10, 20, 20);
    o.HasShadow = true;
    o.onDraw = [](Graphics& s) {
        s.SetForeColor(kBlue);
        s.FillRect(10, 10, 20, 20);
    };
    // The hook runs after the own drawing, so a picture made there lands on top of it, unlike one
    // that was set beforehand. Its 5 × 5 pixels cover 10 to 14; 15, 15 keeps the blue.
    o.onShadow = [](cGraphObject& self, Graphics&) { self.ShadowPicture = FilledPicture(5, 5, kRed); };
    o.goDraw(g);
    EXPECT_EQ(At(10, 10), kRed);
    EXPECT_EQ(At(14, 14), kRed);
    EXPECT_EQ(At(15, 15), kBlue);
}

TEST(RotatePicture, QuarterTurnAnticlockwise)
{
    // 3 wide, 2 high, every pixel its own colour.
    Ref<Picture> p = NewPicture(3, 2, 32);
    for (Integer y = 0; y < 2; ++y)
        for (Integer x = 0; x < 3; ++x) p->RGBSurface()->SetPixel(x, y, RGB(10 * x, 100 + y, 7));
    // An empty box will do: the turn depends on the picture alone.
    cGraphObject o(0, 0, 0, 0);
    Ref<Picture> r = o.RotatePicture(p);
    ASSERT_FALSE(r.IsNil());
    EXPECT_EQ(r->Width(), 2);
    EXPECT_EQ(r->Height(), 3);
    EXPECT_EQ(r->RGBSurface()->Pixel(0, 0), p->RGBSurface()->Pixel(2, 0));  // top-right corner
    EXPECT_EQ(r->RGBSurface()->Pixel(1, 2), p->RGBSurface()->Pixel(0, 1));  // bottom-left corner
    // Result pixel (x, y) comes from source pixel (2 - y, x), where 2 is the source width less
    // one. Result (0, 0) is thus source (2, 0), RGB(20, 100, 7). The loop bounds are the swapped
    // sizes.
    for (Integer x = 0; x < 2; ++x)
        for (Integer y = 0; y < 3; ++y) EXPECT_EQ(r->RGBSurface()->Pixel(x, y), p->RGBSurface()->Pixel(2 - y, x));
    EXPECT_EQ(p->Width(), 3);
    EXPECT_EQ(p->RGBSurface()->Pixel(0, 0), RGB(0, 100, 7));  // the source is unchanged
    EXPECT_EQ(r->Transparent(), 0);
}

TEST(RotatePicture, NilGivesNil)
{
    cGraphObject o(0, 0, 0, 0);
    // Nil is handed back as nil, so a caller has to check the result before using it.
    EXPECT_TRUE(o.RotatePicture(nullptr).IsNil());
}

}  // namespace

}  // namespace go_draw_tests
