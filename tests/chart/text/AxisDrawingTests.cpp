// Axis drawing, checked in pixels: the line or picture, the hairline, tick marks,
// grid lines, and tick labels compared with labels drawn at the positions the
// same font metrics give.
#include "support/Pixels.h"
#include "support/RecordingSink.h"

#include "chart/control/cOrvex.h"
#include "chart/text/cAxis.h"
#include "chart/text/cText.h"

#include "platform/BackgroundTask.h"
#include "platform/Graphics.h"
#include "platform/Numeric.h"
#include "platform/RGBSurface.h"
#include "platform/SystemColors.h"
#include "platform/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

namespace axis_drawing_tests {

namespace {

const Color kRed = RGB(255, 0, 0);
const Color kGreen = RGB(0, 160, 0);
const Color kTitle = RGB(0, 0, 200);
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kPi = std::numbers::pi;

// The plot region is (100, 50) to (300, 250); each placement's axis sits on the
// matching edge, 200 pixels long. Ticks: 4 intervals of 50 pixels over 0 to 100.
struct Box {
    Integer left, top, width, height;
    Boolean isVertical;
};

Box BoxOf(const String& placement)
{
    if (SameText(placement, "left")) return {90, 50, 10, 200, true};
    if (SameText(placement, "right")) return {300, 50, 10, 200, true};
    if (SameText(placement, "below")) return {100, 250, 200, 10, false};
    return {100, 50, 200, 10, false};  // above
}

struct Segment {
    Integer x1, y1, x2, y2;
};

// The tick mark of tick i (counted from the minimum end) on the 50-pixel grid.
Segment TickMark(const String& placement, Integer i)
{
    const Integer y = 250 - 50 * i;
    const Integer x = 100 + 50 * i;
    if (placement == "left") return {96, y, 99, y};
    if (placement == "right") return {300, y, 304, y};
    if (placement == "below") return {x, 250, x, 254};
    return {x - 1, 50, x - 1, 46};  // above: one pixel left of the grid line
}

class AxisDrawing : public ::testing::Test {
protected:
    void SetUp() override { chart.GraphRegion->Position(100, 50, 200, 200); }

    Ref<cAxis> MakeAxis(const String& placement)
    {
        const Box b = BoxOf(placement);
        const Ref<cAxis> axis = New<cAxis>(&chart, b.isVertical, "T", placement, b.left, b.top, b.width, b.height,
                                           4, 0, kRed, kTitle, nullptr);
        axis->MinValue = 0;
        axis->MaxValue = 100;
        // The title's font is used for the labels; the title itself stays out of
        // the pictures so that only the axis's own drawing is seen.
        axis->AXISLabelText->Visible = false;
        return axis;
    }

    static Ref<Picture> Draw(const Ref<cAxis>& axis)
    {
        const Ref<Picture> p = NewPicture(400, 320, 32);
        axis->goDraw(p->Graphics());
        return p;
    }

    // The width of a label in the title's font, as the drawing measures it.
    static double LabelWidth(const Ref<cAxis>& axis, const String& text)
    {
        const Ref<Picture> scratch = NewPicture(1, 1, 32);
        Graphics& g = *scratch->Graphics();
        g.SetTextFont(axis->AXISLabelText->TextFont);
        g.SetTextSize(axis->AXISLabelText->TextSize);
        return g.StringWidth(text);
    }

    // The anchor of unturned label i (counted from the maximum end).
    static std::pair<Integer, Integer> Anchor(const Ref<cAxis>& axis, const String& placement, Integer i, double w)
    {
        const Integer size = axis->AXISLabelText->TextSize;
        if (placement == "left") return {toInt(90 - w), 50 + 50 * i + 4};
        if (placement == "right") return {toInt(310 + w), 50 + 50 * i + 2};
        if (placement == "below") return {300 - 50 * i, 250 + size + 6};
        return {300 - 50 * i, 50 - size};  // above
    }

    // What the axis should look like: drawn without ticks, then the expected
    // tick marks and labels added by hand. shift(i, w) moves label i's anchor.
    template <class Shift>
    Ref<Picture> Expected(const Ref<cAxis>& axis, const String& placement, const std::vector<QString>& labels,
                          Shift shift)
    {
        axis->ShowTicks = false;
        const Ref<Picture> p = Draw(axis);
        axis->ShowTicks = true;
        Graphics& g = *p->Graphics();
        const Integer count = Integer(labels.size()) - 1;
        for (Integer i = 0; i <= count; ++i) {
            const Segment s = TickMark(placement, i * 4 / count);
            g.SetForeColor(kRed);
            g.DrawLine(s.x1, s.y1, s.x2, s.y2);
            StringShape shape;
            shape.Text = labels[std::size_t(i)];
            shape.TextFont = axis->AXISLabelText->TextFont;
            shape.TextSize = axis->AXISLabelText->TextSize;
            shape.FillColor = kTitle;
            shape.Rotation = axis->MajorTickRotationRadians;
            const double w = LabelWidth(axis, shape.Text);
            auto [x, y] = Anchor(axis, placement, i * 4 / count, w);
            const auto [dx, dy] = shift(w);
            g.DrawObject(shape, x + dx, y + dy);
        }
        return p;
    }
    Ref<Picture> Expected(const Ref<cAxis>& axis, const String& placement, const std::vector<QString>& labels)
    {
        return Expected(axis, placement, labels, [](double) { return std::pair<Integer, Integer>{0, 0}; });
    }

    cOrvex chart;
};

Integer DifferentPixels(const Ref<Picture>& a, const Ref<Picture>& b)
{
    const Ref<RGBSurface> sa = a->RGBSurface();
    const Ref<RGBSurface> sb = b->RGBSurface();
    Integer n = 0;
    for (Integer y = 0; y < a->Height(); ++y)
        for (Integer x = 0; x < a->Width(); ++x)
            if (sa->Pixel(x, y) != sb->Pixel(x, y)) ++n;
    return n;
}

const std::vector<QString> kNumbers = {"100", "75", "50", "25", "0"};
const char* const kPlacements[] = {"left", "right", "below", "above"};

TEST_F(AxisDrawing, FourTicksOverZeroToHundredOnEveryPlacement)
{
    for (const char* placement : kPlacements) {
        const Ref<cAxis> axis = MakeAxis(placement);
        const Ref<Picture> drawn = Draw(axis);
        for (Integer i = 0; i <= 4; ++i) {
            const Segment s = TickMark(placement, i);
            EXPECT_EQ(drawn->RGBSurface()->Pixel(s.x1, s.y1), kRed) << placement << " tick " << i;
            EXPECT_EQ(drawn->RGBSurface()->Pixel(s.x2, s.y2), kRed) << placement << " tick " << i;
        }
        const Ref<Picture> expected = Expected(axis, placement, kNumbers);
        EXPECT_EQ(DifferentPixels(drawn, expected), 0) << placement;
        // The labels really are on the picture.
        axis->ShowTicks = false;
        EXPECT_GT(CountInk(drawn) - CountInk(Draw(axis)), 5 * 10) << placement;
    }
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

// An axis drawn again, with other values or another pattern in between, draws
// the labels an axis drawing them the first time draws (the axis keeps the
// texts of the values it labelled).
TEST_F(AxisDrawing, LabelsDrawnAgainAreThoseOfAFirstDrawing)
{
    const struct {
        double max;
        const char* pattern;
    } states[] = {{100, "0.0"}, {100, "#"}, {200, "#"}, {100, "0.0"}, {100, "0.0"}, {-100, "#;(#)"}};
    const Ref<cAxis> kept = MakeAxis("below");
    for (const auto& s : states) {
        const Ref<cAxis> fresh = MakeAxis("below");
        for (cAxis* a : {&*kept, &*fresh}) {
            a->MaxValue = s.max;
            a->MajorTickFormatSpec = s.pattern;
        }
        EXPECT_TRUE(SamePixels(Draw(kept), Draw(fresh))) << s.max << " " << s.pattern;
    }
}

// A pattern too long for the axis's memo of labels (its characters past the
// budget) formats each label anew, and the labels held stay held.
TEST_F(AxisDrawing, APatternPastTheBudgetLetsNoLabelGo)
{
    const Ref<cAxis> axis = MakeAxis("below");
    Draw(axis);
    const std::size_t held = axis->TickTextsHeld();
    ASSERT_GT(held, 0u);
    axis->MajorTickFormatSpec = String(int(cAxis::kTickTextsBudget / 2) + 1, '#');  // two bytes a character
    const Ref<cAxis> fresh = MakeAxis("below");
    fresh->MajorTickFormatSpec = axis->MajorTickFormatSpec;
    EXPECT_TRUE(SamePixels(Draw(axis), Draw(fresh)));
    EXPECT_EQ(axis->TickTextsHeld(), held);
}

// The texts an axis keeps are those its memo's last two turns asked for
// (Memo.h): an axis labelling a tick per pixel at ever other ranges, some 200
// labels a drawing, holds no more than 2 · (MinLooks − 1 + the labels of a
// drawing), within its budget, and draws what a fresh axis draws.
TEST_F(AxisDrawing, KeptLabelsAreThoseOfTheLastTwoTurns)
{
    const auto axis = [&](double max) {
        const Ref<cAxis> a = MakeAxis("below");
        a->NumberMajorTicks = 1000000;
        a->MaxValue = max;
        return a;
    };
    const auto held = [&](double max) {
        const Ref<cAxis> once = axis(max);
        Draw(once);
        return once->TickTextsHeld();
    };
    const std::size_t minLooks = 256;  // a memo's default MinLooks (Memo.h)
    const Ref<cAxis> kept = axis(1000);
    std::size_t most = 0;
    for (Integer k = 0; k < 40; ++k) {
        kept->MaxValue = 1000 + k * 0.37;
        Draw(kept);
        EXPECT_LE(kept->TickTextsBytes(), cAxis::kTickTextsBudget);
        most = std::max(most, held(1000 + k * 0.37));
        EXPECT_LE(kept->TickTextsHeld(), 2 * (minLooks - 1 + most)) << k;
        EXPECT_GT(kept->TickTextsHeld(), 0u);
    }
    Draw(kept);
    EXPECT_LE(kept->TickTextsHeld(), 2 * (minLooks - 1 + most));
    EXPECT_TRUE(SamePixels(Draw(kept), Draw(axis(1000 + 39 * 0.37))));
}

TEST_F(AxisDrawing, LeftTickMarksAreThreePixelsApartOthersFour)
{
    const Ref<Picture> left = Draw(MakeAxis("left"));
    EXPECT_EQ(left->RGBSurface()->Pixel(95, 150), Colors::White);
    EXPECT_EQ(left->RGBSurface()->Pixel(100, 150), Colors::White);
    const Ref<Picture> above = Draw(MakeAxis("above"));
    EXPECT_EQ(above->RGBSurface()->Pixel(149, 45), Colors::White);
    EXPECT_EQ(above->RGBSurface()->Pixel(150, 47), Colors::White);  // beside the mark, not on it
}

struct OffsetCase {
    const char* placement;
    double rotation;
    Integer dx, dy;  // the anchor's shift in half label widths
};

TEST_F(AxisDrawing, TurnedLabelsShiftTowardsOrAwayFromTheAxis)
{
    const OffsetCase cases[] = {
        // Positive offsets: towards a "left"/"right" axis, away from a "below"/"above" one.
        {"left", kPi / 2, 1, 0},     {"left", -kPi / 2, 1, 0},   {"left", 3 * kPi / 2, -1, 0},
        {"right", kPi / 2, -1, 0},   {"right", -kPi / 2, -1, 0}, {"right", 3 * kPi / 2, 1, 0},
        {"below", kPi / 2, 0, 1},    {"below", -kPi / 2, 0, 1},  {"below", 3 * kPi / 2, 0, -1},
        {"above", kPi / 2, 0, -1},   {"above", -kPi / 2, 0, -1}, {"above", 3 * kPi / 2, 0, 1},
        {"below", 0.0, 0, 0},
    };
    for (const OffsetCase& c : cases) {
        const Ref<cAxis> axis = MakeAxis(c.placement);
        axis->MajorTickRotationRadians = c.rotation;
        const Ref<Picture> expected = Expected(axis, c.placement, kNumbers, [&](double w) {
            const Integer half = toInt(w / 2.0);
            return std::pair<Integer, Integer>{c.dx * half, c.dy * half};
        });
        EXPECT_EQ(DifferentPixels(Draw(axis), expected), 0) << c.placement << " " << c.rotation;
    }
}

TEST_F(AxisDrawing, TickStringsLabelFromTheMaximumEnd)
{
    // Upper bound 2: three ticks whatever NumberMajorTicks says, texts only.
    Ref<cAxis> axis = MakeAxis("left");
    axis->NumberMajorTicks = 7;
    *axis->MajorTickStrings = Array<String>{"Hi", "Mid", "Lo"};
    Ref<Picture> drawn = Draw(axis);
    EXPECT_EQ(drawn->RGBSurface()->Pixel(99, 150), kRed);
    EXPECT_EQ(drawn->RGBSurface()->Pixel(99, 200), Colors::White);  // no tick at a quarter
    EXPECT_EQ(DifferentPixels(drawn, Expected(axis, "left", {"Hi", "Mid", "Lo"})), 0);

    // Element 0 only: the count stays, the maximum end shows the text.
    axis = MakeAxis("below");
    *axis->MajorTickStrings = Array<String>{"Top"};
    EXPECT_EQ(DifferentPixels(Draw(axis), Expected(axis, "below", {"Top", "75", "50", "25", "0"})), 0);
}

TEST_F(AxisDrawing, DateLabelsShowTheTickValueAsADate)
{
    const Ref<cAxis> axis = MakeAxis("below");
    axis->MajorTickDateFormatSpec = "year";
    axis->MaxValue = Date(2004, 6, 1).TotalSeconds();
    axis->MinValue = Date(2000, 6, 1).TotalSeconds();
    EXPECT_EQ(DifferentPixels(Draw(axis), Expected(axis, "below", {"2004", "2003", "2002", "2001", "2000"})), 0);
}

TEST_F(AxisDrawing, NumberFormatComesFromTheAxis)
{
    const Ref<cAxis> axis = MakeAxis("right");
    axis->MajorTickFormatSpec = "-0.0";
    axis->MinValue = -1;
    axis->MaxValue = 1;
    EXPECT_EQ(DifferentPixels(Draw(axis), Expected(axis, "right", {"1.0", "0.5", "0.0", "-0.5", "-1.0"})), 0);
    // The default pattern shows whole numbers with their sign.
    axis->MajorTickFormatSpec = "-#";
    axis->MinValue = -200;
    axis->MaxValue = 200;
    EXPECT_EQ(DifferentPixels(Draw(axis), Expected(axis, "right", {"200", "100", "0", "-100", "-200"})), 0);
}

// Ink of the "1100" pattern at distance d from the start of a grid line.
bool PatternInk(Integer d) { return d >= 1 && (d - 1) % 4 < 2; }

TEST_F(AxisDrawing, GridLinesFollowTheChartsFlagsEvenWithoutTicks)
{
    chart.ShowHorizontalGrid = true;
    chart.ShowVerticalGrid = true;

    // "left": horizontal lines from the region's left edge to one short of its right edge.
    Ref<cAxis> axis = MakeAxis("left");
    axis->ShowTicks = false;
    Ref<Picture> p = Draw(axis);
    for (Integer i = 0; i <= 4; ++i) {
        const Integer y = 250 - 50 * i;
        for (Integer d = 0; d <= 200; ++d)
            EXPECT_EQ(p->RGBSurface()->Pixel(100 + d, y), PatternInk(d) && d <= 199 ? kRed : Colors::White)
                << "y " << y << " d " << d;
    }
    EXPECT_EQ(p->RGBSurface()->Pixel(97, 150), Colors::White);  // no tick mark
    EXPECT_EQ(CountInk(p, 0, 0, 90, 320), 0);                   // no label

    // "below" and "above": vertical lines at the ticks, down to one short of the
    // bottom (the rows of the axis line itself are left out).
    for (const char* placement : {"below", "above"}) {
        axis = MakeAxis(placement);
        axis->ShowTicks = false;
        p = Draw(axis);
        for (Integer i = 0; i <= 4; ++i) {
            const Integer x = 100 + 50 * i;
            for (Integer d = 1; d <= 199; ++d)
                EXPECT_EQ(p->RGBSurface()->Pixel(x, 50 + d), PatternInk(d) && d <= 199 ? kRed : Colors::White)
                    << placement << " x " << x << " d " << d;
        }
    }

    // "right" draws none, whatever the flags say.
    p = Draw(MakeAxis("right"));
    EXPECT_EQ(CountInk(p, 100, 50, 200, 200), 0);
}

TEST_F(AxisDrawing, GridFlagsOffDrawNoGrid)
{
    for (const char* placement : kPlacements) {
        const Ref<cAxis> axis = MakeAxis(placement);
        EXPECT_EQ(CountInk(Draw(axis), 101, 56, 198, 188), 0) << placement;
    }
}

struct HairCase {
    const char* placement;
    double value, pixelsPerUnit;
    Integer at;  // row or column of the line; -1 for none
};

TEST_F(AxisDrawing, HairLineOnlyStrictlyInsideRangeAndRegion)
{
    const HairCase cases[] = {
        {"left", 50, 2, 150},   {"left", 75, 4, 150},     {"left", 0, 2, -1},     {"left", 100, 2, -1},
        {"left", 150, 2, -1},   {"left", -5, 2, -1},      {"left", 50, 4, -1},    // lands on the bottom edge
        {"left", 50, kInf, -1}, {"left", 50, kNaN, -1},   {"left", kNaN, 2, -1},  {"left", 99.5, 0, -1},
        {"below", 25, 2, 150},  {"below", 50, 4, -1},     {"below", 100, 2, -1},  {"below", 50, -kInf, -1},
    };
    const Color bevel = DarkBevelColor();
    for (const HairCase& c : cases) {
        const Ref<cAxis> axis = MakeAxis(c.placement);
        axis->NumberMajorTicks = 0;
        axis->ShowHairLine = true;
        axis->HairLineValue = c.value;
        axis->PixelsPerUnit = c.pixelsPerUnit;
        const Ref<Picture> p = Draw(axis);
        const Integer bevelPixels = CountColor(p, bevel, 0, 0, 400, 320);
        if (c.at < 0) {
            EXPECT_EQ(bevelPixels, 0) << c.placement << " " << c.value << " " << c.pixelsPerUnit;
        } else if (axis->vertical) {
            // Across the whole region, reaching its far edge.
            EXPECT_EQ(bevelPixels, 201) << c.value;
            EXPECT_EQ(p->RGBSurface()->Pixel(100, c.at), bevel);
            EXPECT_EQ(p->RGBSurface()->Pixel(300, c.at), bevel);
        } else {
            EXPECT_EQ(bevelPixels, 201) << c.value;
            EXPECT_EQ(p->RGBSurface()->Pixel(c.at, 50), bevel);
            EXPECT_EQ(p->RGBSurface()->Pixel(c.at, 250), bevel);
        }
    }
}

TEST_F(AxisDrawing, NothingIsDrawnForHiddenAxisOrAxisWithoutChart)
{
    Ref<cAxis> axis = MakeAxis("left");
    axis->Visible = false;
    EXPECT_EQ(CountInk(Draw(axis)), 0);

    axis = MakeAxis("left");
    axis->BaseOX = nullptr;
    EXPECT_EQ(CountInk(Draw(axis)), 0);
    EXPECT_TRUE(TestMessages().debugLog.isEmpty());
}

TEST_F(AxisDrawing, WithoutTitleOnlyTheLineIsDrawn)
{
    const Ref<cAxis> axis = MakeAxis("left");
    axis->AXISLabelText = nullptr;
    const Ref<Picture> p = Draw(axis);
    EXPECT_EQ(CountColor(p, kRed, 90, 50, 1, 201), 201);
    EXPECT_EQ(CountInk(p), 201);
}

TEST_F(AxisDrawing, PictureReplacesTheLineAndTicksStay)
{
    const Ref<cAxis> axis = MakeAxis("left");
    const Ref<Picture> pict = NewPicture(4, 3, 32);
    pict->Graphics()->SetForeColor(kGreen);
    pict->Graphics()->FillRect(0, 0, 4, 3);
    axis->AXISPict = pict;
    const Ref<Picture> p = Draw(axis);
    EXPECT_EQ(CountColor(p, kGreen, 90, 50, 4, 3), 12);
    EXPECT_EQ(CountColor(p, kGreen, 0, 0, 400, 320), 12);
    EXPECT_EQ(p->RGBSurface()->Pixel(90, 150), Colors::White);  // no line
    EXPECT_EQ(p->RGBSurface()->Pixel(99, 150), kRed);           // ticks as before
    // The labels are those of the line axis.
    axis->AXISPict = nullptr;
    const Ref<Picture> withLine = Draw(axis);
    EXPECT_EQ(CountInk(p, 0, 0, 89, 320), CountInk(withLine, 0, 0, 89, 320));
}

TEST_F(AxisDrawing, TitleIsDrawnInItsColourAndItsFontStaysForTheLabels)
{
    const Ref<cAxis> axis = MakeAxis("below");
    axis->NumberMajorTicks = 0;
    axis->AXISLabelText->Visible = true;
    axis->AXISLabelText->ChangeText("Title", chart.Graphics());
    const Ref<Picture> p = Draw(axis);
    const cText& title = *axis->AXISLabelText;
    EXPECT_GT(CountInk(p, title.Left, title.Top, title.Width, title.Height), 0);
    EXPECT_EQ(CountInk(p, 0, 0, 400, 249), 0);  // nothing above the axis but the title below it
}

TEST_F(AxisDrawing, UnknownPlacementIsReportedOnceAndEndsTheDrawing)
{
    const Ref<cAxis> axis = MakeAxis("left");
    axis->AXISTextPlacement = "middle";
    const Ref<Picture> p = Draw(axis);
    Draw(axis);
    {
        const MessageBatch paint;
        Draw(axis);
    }
    EXPECT_EQ(TestMessages().messages, QStringList{"Unknown AXIS TextPlacement style"});
    EXPECT_EQ(CountInk(p), 201);  // the line only

    // A placement that is fixed and broken again is reported again.
    axis->AXISTextPlacement = "Left";
    Draw(axis);
    axis->AXISTextPlacement = "centre";
    Draw(axis);
    EXPECT_EQ(TestMessages().messages.size(), 2);

    // Without ticks the placement is not looked at.
    const Ref<cAxis> quiet = MakeAxis("left");
    quiet->AXISTextPlacement = "nowhere";
    quiet->NumberMajorTicks = 0;
    Draw(quiet);
    EXPECT_EQ(TestMessages().messages.size(), 2);
}

TEST_F(AxisDrawing, TickCountIsCappedAtOnePerPixel)
{
    const struct {
        const char* placement;
        Integer majorTicks;
        Integer stringCount;
        Integer length;
        std::uint64_t passes;
    } cases[] = {
        {"left", std::numeric_limits<Integer>::max(), 0, 200, 201},
        {"below", 1000000, 0, 200, 201},
        {"left", 3, 5000, 200, 201},  // a tick-text list longer than the axis
        {"above", std::numeric_limits<Integer>::max(), 0, 0, 2},
        {"left", -7, 0, 200, 0},
        {"left", std::numeric_limits<Integer>::min(), 0, 200, 0},
    };
    for (const auto& c : cases) {
        const Ref<cAxis> axis = MakeAxis(c.placement);
        axis->NumberMajorTicks = c.majorTicks;
        for (Integer k = 0; k < c.stringCount; ++k) axis->MajorTickStrings->Append("s");
        if (axis->vertical)
            axis->Height = c.length;
        else
            axis->Width = c.length;
        const std::uint64_t before = BackgroundTaskCount();
        const Ref<Picture> p = Draw(axis);
        EXPECT_EQ(BackgroundTaskCount() - before, c.passes) << c.placement << " " << c.majorTicks;
        if (c.passes == 201 && axis->vertical) {
            EXPECT_EQ(CountColor(p, kRed, 99, 50, 1, 201), 201);  // a mark on every row
        }
    }
    EXPECT_TRUE(TestMessages().debugLog.isEmpty());
}

// A tick per pixel with the grid on: every row (or column) of the plot region
// holds a dotted grid line, dot for dot, however many more ticks were asked
// for. Long enough lines that their dots are filled all at once.
TEST_F(AxisDrawing, ATickPerPixelDrawsEveryGridLineDotForDot)
{
    chart.GraphRegion->Position(20, 20, 360, 290);
    chart.ShowHorizontalGrid = true;
    chart.ShowVerticalGrid = true;
    const struct {
        const char* placement;
        Integer majorTicks;
    } cases[] = {{"left", 290}, {"left", 1000000000}, {"below", 360}, {"below", std::numeric_limits<Integer>::max()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.placement) + " " + std::to_string(c.majorTicks));
        const Ref<cAxis> axis = MakeAxis(c.placement);
        const bool left = axis->vertical;
        if (left)
            axis->Position(19, 20, 1, 290);
        else
            axis->Position(20, 310, 360, 10);
        axis->NumberMajorTicks = c.majorTicks;
        const Ref<Picture> p = Draw(axis);
        const Ref<RGBSurface> pixels = p->RGBSurface();
        Integer wrong = 0;
        for (Integer y = 20; y < 310; ++y)
            for (Integer x = 20; x < 380; ++x) {
                // The pattern "1100" counted from each line's start: the left edge
                // for the rows, the top edge for the columns.
                const Integer d = left ? x - 20 : y - 20;
                const bool dot = d % 4 == 1 || d % 4 == 2;
                wrong += (pixels->Pixel(x, y) == kRed) != dot;
            }
        EXPECT_EQ(wrong, 0);
    }
}

// An axis far longer than the picture (a plot region pushed out by huge insets)
// with a tick per pixel: the drawing visits only the ticks near the picture, and
// every tick mark on the picture is still drawn.
TEST_F(AxisDrawing, AxisFarLongerThanThePictureDrawsOnlyTheTicksNearIt)
{
    constexpr Integer kLength = 2000000000;
    const struct {
        const char* placement;
        Integer x, y, w, h;  // where a mark must be on every row or column
    } cases[] = {
        {"left", 99, 50, 1, 270},
        {"right", 300, 50, 1, 270},
        {"below", 100, 252, 300, 1},
        {"above", 99, 48, 301, 1},
    };
    for (const auto& c : cases) {
        const Ref<cAxis> axis = MakeAxis(c.placement);
        axis->NumberMajorTicks = std::numeric_limits<Integer>::max();
        axis->ShowTicks = true;
        if (axis->vertical)
            axis->Height = kLength;
        else
            axis->Width = kLength;
        const std::uint64_t before = BackgroundTaskCount();
        const Ref<Picture> p = Draw(axis);
        EXPECT_LT(BackgroundTaskCount() - before, 5000u) << c.placement;
        EXPECT_EQ(CountColor(p, kRed, c.x, c.y, c.w, c.h), c.w * c.h) << c.placement;
    }
}

TEST_F(AxisDrawing, EmptyAndNonFiniteRangesDrawWithoutFailing)
{
    const struct {
        double minValue, maxValue, pixelsPerUnit, rotation;
        const char* dateSpec;
    } cases[] = {
        {5, 5, 0, 0, ""},          {5, 5, kInf, 0, ""},       {0, kInf, 1, 0, ""},      {-kInf, kInf, kNaN, 0, ""},
        {kNaN, kNaN, kNaN, 0, ""}, {0, 100, 1, kInf, ""},     {0, 100, 1, kNaN, ""},    {0, kNaN, 1, 0, "Year"},
        {0, kInf, kInf, 0, "AussieDate"},
    };
    for (const auto& c : cases) {
        for (const char* placement : kPlacements) {
            const Ref<cAxis> axis = MakeAxis(placement);
            axis->MinValue = c.minValue;
            axis->MaxValue = c.maxValue;
            axis->PixelsPerUnit = c.pixelsPerUnit;
            axis->MajorTickRotationRadians = c.rotation;
            axis->MajorTickDateFormatSpec = c.dateSpec;
            axis->ShowHairLine = true;
            axis->HairLineValue = 5;
            chart.ShowHorizontalGrid = chart.ShowVerticalGrid = true;
            const Ref<Picture> p = Draw(axis);
            const Segment s = TickMark(placement, 2);
            EXPECT_EQ(p->RGBSurface()->Pixel(s.x1, s.y1), kRed) << placement << " " << c.maxValue;
        }
    }
    EXPECT_TRUE(TestMessages().debugLog.isEmpty());
}

TEST_F(AxisDrawing, EmptyRangeLabelsEveryTickWithTheOneValue)
{
    const Ref<cAxis> axis = MakeAxis("left");
    axis->MinValue = 5;
    axis->MaxValue = 5;
    EXPECT_EQ(DifferentPixels(Draw(axis), Expected(axis, "left", {"5", "5", "5", "5", "5"})), 0);
}

// Finite ends so far apart that their difference, or the step times a tick's
// number, overflows: every tick still gets the finite value evenly between the
// ends, on every placement (no "INF", "-INF" or "NAN"). 1e308 down to 1e307
// overflows nothing and is labelled the same way.
TEST_F(AxisDrawing, FarApartFiniteEndsLabelEveryTickWithAFiniteValue)
{
    constexpr double kLargest = std::numeric_limits<double>::max();
    const struct {
        const char* name;
        double maxValue, minValue;
        std::vector<QString> labels;  // from the maximum end
    } cases[] = {
        {"1e308 to -1e308", 1e308, -1e308, {"1.00E+308", "5.00E+307", "0.00E+0", "-5.00E+307", "-1.00E+308"}},
        {"largest Doubles", kLargest, -kLargest, {"1.80E+308", "8.99E+307", "0.00E+0", "-8.99E+307", "-1.80E+308"}},
        {"1e308 to 1e307", 1e308, 1e307, {"1.00E+308", "7.75E+307", "5.50E+307", "3.25E+307", "1.00E+307"}},
        {"span just over the largest", 1e308, -8e307,
         {"1.00E+308", "5.50E+307", "1.00E+307", "-3.50E+307", "-8.00E+307"}},
        {"reversed", -1e308, 1e308, {"-1.00E+308", "-5.00E+307", "0.00E+0", "5.00E+307", "1.00E+308"}},
    };
    for (const auto& c : cases) {
        for (const char* placement : kPlacements) {
            SCOPED_TRACE(std::string(c.name) + " " + placement);
            const Ref<cAxis> axis = MakeAxis(placement);
            axis->MajorTickFormatSpec = "-0.00E+0";
            axis->MaxValue = c.maxValue;
            axis->MinValue = c.minValue;
            EXPECT_EQ(DifferentPixels(Draw(axis), Expected(axis, placement, c.labels)), 0);
        }
    }
    // One tick from end to end: its step alone overflows.
    const Ref<cAxis> axis = MakeAxis("below");
    axis->MajorTickFormatSpec = "-0.00E+0";
    axis->NumberMajorTicks = 1;
    axis->MaxValue = kLargest;
    axis->MinValue = -kLargest;
    EXPECT_EQ(DifferentPixels(Draw(axis), Expected(axis, "below", {"1.80E+308", "-1.80E+308"})), 0);
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

TEST_F(AxisDrawing, ChartWithoutPlotRegionFailsOnlyWhenAGridLineIsDue)
{
    const Ref<cAxis> axis = MakeAxis("left");
    chart.GraphRegion = nullptr;
    Draw(axis);
    EXPECT_TRUE(TestMessages().debugLog.isEmpty());
    chart.ShowHorizontalGrid = true;
    const Ref<Picture> p = Draw(axis);
    EXPECT_EQ(TestMessages().debugLog, QStringList{"Exception in goDraw"});
    EXPECT_EQ(p->RGBSurface()->Pixel(99, 250), kRed);  // the first tick was drawn before
}

}  // namespace

}  // namespace axis_drawing_tests
