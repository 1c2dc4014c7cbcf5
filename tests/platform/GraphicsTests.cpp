// Drawing on a picture's surface, checked pixel by pixel: where shapes begin and
// end, where the pen goes, how polygons are filled and how text is measured.
#include "support/Pixels.h"

#include "platform/Fonts.h"
#include "platform/Graphics.h"
#include "platform/Numeric.h"
#include "platform/Random.h"
#include "platform/RGBSurface.h"
#include "platform/StringShape.h"

#include <gtest/gtest.h>


#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <set>
#include <utility>
#include <vector>

namespace graphics_tests {

namespace {

constexpr Color kRed = Color(0xFF0000);

// GoogleTest builds a new fixture for each test, so a test starts with a white picture of 40 by 40
// pixels and the surface's default settings. Within one test the settings stay on the surface
// until they are changed.
class GraphicsTest : public ::testing::Test {
protected:
    // The picture has to be declared before the surface, because members are initialised in this
    // order and the next one is taken from it.
    Ref<Picture> picture = NewPicture(40, 40, 32);
    Ref<Graphics> g = picture->Graphics();

    // Whatever is not exactly white counts as ink, so the pale edge pixels of smoothed text count
    // too. A position outside the picture reads as white and is therefore never ink, which the
    // oval test relies on.
    bool Ink(Integer x, Integer y) { return g->Pixel(x, y) != Colors::White; }
};

// ---- rectangles -------------------------------------------------------------

struct Box {
    // Left, top, width and height. The last column is x + w - 1, and a width or height of zero or
    // less stands for an empty shape.
    Integer x, y, w, h;
};
void PrintTo(const Box& b, std::ostream* os) { *os << "box " << b.x << "," << b.y << " " << b.w << "x" << b.h; }

// GraphicsTest already derives from testing::Test, so the parameter comes in through
// WithParamInterface. TestWithParam would bring a second Test base and make the class ambiguous.
class FillRectCoverage : public GraphicsTest, public ::testing::WithParamInterface<Box> {};

TEST_P(FillRectCoverage, CoversExactlyTheColumnsAndRowsOfTheBox)
{
    const Box b = GetParam();
    g->SetForeColor(kRed);
    g->FillRect(b.x, b.y, b.w, b.h);
    for (Integer y = 0; y < 40; ++y)
        for (Integer x = 0; x < 40; ++x) {
            // The box is half open: 5,7 with 10x3 covers columns 5 to 14 and rows 7 to 9. For a
            // box at -5,-5 with 8x9 the part left on the surface is columns 0 to 2 and rows 0 to
            // 3. With a zero or negative side the condition holds nowhere, so the picture must
            // stay white.
            const bool inside = x >= b.x && x < b.x + b.w && y >= b.y && y < b.y + b.h;
            // An ASSERT ends the test at the first wrong pixel; otherwise one misplaced box could
            // print up to 1600 messages, each with its map.
            ASSERT_EQ(g->Pixel(x, y), inside ? kRed : Colors::White) << x << "," << y << AsciiMap(picture);
        }
}

INSTANTIATE_TEST_SUITE_P(Boxes, FillRectCoverage,
                         ::testing::Values(Box{5, 7, 10, 3}, Box{0, 0, 1, 1}, Box{-5, -5, 8, 9}, Box{35, 30, 20, 20},
                                           Box{5, 5, 0, 10}, Box{5, 5, 10, -3}, Box{39, 39, 1, 1}));

TEST_F(GraphicsTest, ShapesWithExtremeCoordinatesAreCutWithoutFault)
{
    const Integer big = std::numeric_limits<Integer>::max();
    const Integer small = std::numeric_limits<Integer>::min();
    // The right and bottom edges, big + big, do not fit an Integer. If the sum wrapped round, the
    // rectangle could come back onto the surface.
    g->FillRect(big, big, big, big);
    g->FillRect(small, 10, big, 1);  // ends at column -2
    EXPECT_EQ(CountInk(picture), 0);
    // For these three calls it is enough that they return. The last oval's box reaches from about
    // -big / 2 to big / 2 on both axes, so the surface lies near its centre, far from the outline.
    g->DrawRect(small, small, big, big);
    g->FillOval(small, small, big, big);
    g->DrawOval(small / 2, small / 2, big, big);
    g->FillRect(-10, 20, big, 1);  // the whole row
    EXPECT_EQ(CountInk(picture, 0, 20, 40, 1), 40);
}

struct PenBox {
    // One number serves as both the width and the height of the pen.
    Integer pen;
    Box box;
};
void PrintTo(const PenBox& p, std::ostream* os) { *os << "pen " << p.pen << " "; PrintTo(p.box, os); }

class DrawRectPen : public GraphicsTest, public ::testing::WithParamInterface<PenBox> {};

TEST_P(DrawRectPen, KeepsThePenInsideTheBox)
{
    const auto [pen, b] = GetParam();
    g->SetPenWidth(pen);
    g->SetPenHeight(pen);
    g->DrawRect(b.x, b.y, b.w, b.h);
    // The bounds name the outermost inked pixels themselves, hence the "- 1" on the right and
    // bottom edges below.
    const InkBox ink = InkBounds(picture);
    EXPECT_EQ(ink.left, b.x);
    EXPECT_EQ(ink.top, b.y);
    EXPECT_EQ(ink.right, b.x + b.w - 1);
    EXPECT_EQ(ink.bottom, b.y + b.h - 1);
    // For a 10x8 box a pen of 3 leaves 4x2 = 8 pixels hollow and 72 inked, and a pen of 4 leaves
    // 2x0, so the whole box is ink. Each factor is held at zero on its own: a 1x1 box with a pen
    // of 1 would otherwise give -1 times -1, one hollow pixel that cannot exist.
    const Integer hollow = std::max(0, b.w - 2 * pen) * std::max(0, b.h - 2 * pen);
    EXPECT_EQ(CountInk(picture), b.w * b.h - hollow) << AsciiMap(picture);
    if (hollow > 0) {
        // The two pixels are diagonal neighbours at the inner top left corner, the first one
        // hollow and the last one still under the pen.
        EXPECT_FALSE(Ink(b.x + pen, b.y + pen));
        EXPECT_TRUE(Ink(b.x + pen - 1, b.y + pen - 1));
    }
}

INSTANTIATE_TEST_SUITE_P(Pens, DrawRectPen,
                         ::testing::Values(PenBox{1, {3, 4, 10, 8}}, PenBox{2, {3, 4, 10, 8}}, PenBox{3, {3, 4, 10, 8}},
                                           PenBox{4, {3, 4, 10, 8}}, PenBox{1, {10, 10, 1, 1}}, PenBox{1, {10, 10, 2, 5}}));

TEST_F(GraphicsTest, DrawRectUsesUnequalPenSides)
{
    // Width governs the upright sides and height the level ones: the left side covers columns 5 to
    // 7, the top only row 5. Swapping the two would fail all four checks or leave the wrong side
    // thick.
    g->SetPenWidth(3);
    g->SetPenHeight(1);
    g->DrawRect(5, 5, 20, 10);
    EXPECT_TRUE(Ink(7, 10));    // left side three wide
    EXPECT_FALSE(Ink(8, 10));
    EXPECT_TRUE(Ink(15, 5));    // top one high
    EXPECT_FALSE(Ink(15, 6));
}

// ---- lines ------------------------------------------------------------------

struct Segment {
    // Both ends belong to the line, so a segment with equal ends is one pixel and not an empty
    // line.
    Integer x1, y1, x2, y2;
};
void PrintTo(const Segment& s, std::ostream* os) { *os << s.x1 << "," << s.y1 << " to " << s.x2 << "," << s.y2; }

class LineEnds : public GraphicsTest, public ::testing::WithParamInterface<Segment> {};

TEST_P(LineEnds, InksBothEndsAndStaysInTheirBox)
{
    const Segment s = GetParam();
    g->DrawLine(s.x1, s.y1, s.x2, s.y2);
    EXPECT_TRUE(Ink(s.x1, s.y1)) << AsciiMap(picture);
    EXPECT_TRUE(Ink(s.x2, s.y2)) << AsciiMap(picture);
    // The pen is still one pixel here. The segment from 1,1 to 30,20 moves 29 columns and 19 rows,
    // so it has to ink 30 pixels: a gap gives fewer, a doubled step gives more.
    const InkBox ink = InkBounds(picture);
    EXPECT_EQ(ink.left, std::min(s.x1, s.x2));
    EXPECT_EQ(ink.right, std::max(s.x1, s.x2));
    EXPECT_EQ(ink.top, std::min(s.y1, s.y2));
    EXPECT_EQ(ink.bottom, std::max(s.y1, s.y2));
    // one pixel per step along the longer side
    EXPECT_EQ(CountInk(picture), std::max(std::abs(s.x2 - s.x1), std::abs(s.y2 - s.y1)) + 1);
}

// Several segments appear in both directions, since stepping from either end must reach the other
// exactly. The last, from 7,7 to 8,9, is steeper than a diagonal and takes three pixels.
INSTANTIATE_TEST_SUITE_P(Directions, LineEnds,
                         ::testing::Values(Segment{2, 5, 30, 5}, Segment{30, 5, 2, 5}, Segment{4, 2, 4, 33},
                                           Segment{1, 1, 30, 20}, Segment{30, 20, 1, 1}, Segment{3, 35, 12, 2},
                                           Segment{12, 2, 3, 35}, Segment{0, 0, 39, 39}, Segment{7, 7, 8, 9}));

TEST_F(GraphicsTest, LinesInkBothEndsInAnyDirection)
{
    for (int i = 0; i < 300; ++i) {
        const Integer x1 = RandomInRange(0, 39), y1 = RandomInRange(0, 39);
        const Integer x2 = RandomInRange(0, 39), y2 = RandomInRange(0, 39);
        // The surface is whitened before each line. Ink left by earlier lines could otherwise
        // cover the ends of this one and hide a miss.
        g->SetForeColor(Colors::White);
        g->FillRect(0, 0, 40, 40);
        g->SetForeColor(Colors::Black);
        g->DrawLine(x1, y1, x2, y2);
        // The ends are random, so the message has to name them for a failure to be repeated by
        // hand.
        ASSERT_TRUE(Ink(x1, y1) && Ink(x2, y2)) << x1 << "," << y1 << " - " << x2 << "," << y2;
    }
}

TEST_F(GraphicsTest, EqualEndsMarkOnePixel)
{
    g->DrawLine(12, 17, 12, 17);
    EXPECT_EQ(CountInk(picture), 1);
    EXPECT_TRUE(Ink(12, 17));
}

struct PenLine {
    // Unlike PenBox this keeps both sides of the pen, so pens that are not square can be tried as
    // well.
    Integer penW, penH;
    Segment s;
};
void PrintTo(const PenLine& p, std::ostream* os) { *os << "pen " << p.penW << "x" << p.penH << " "; PrintTo(p.s, os); }

class WidePenLine : public GraphicsTest, public ::testing::WithParamInterface<PenLine> {};

TEST_P(WidePenLine, PenHangsRightOfAndBelowThePath)
{
    const auto [pw, ph, s] = GetParam();
    g->SetPenWidth(pw);
    g->SetPenHeight(ph);
    g->DrawLine(s.x1, s.y1, s.x2, s.y2);
    // The path marks the top left pixel of the pen. A 3x2 pen from 5,5 to 5,25 thus reaches column
    // 5 + 3 - 1 = 7 and row 25 + 2 - 1 = 26, and nothing lies left of or above the path's own box.
    const InkBox ink = InkBounds(picture);
    EXPECT_EQ(ink.left, std::min(s.x1, s.x2));
    EXPECT_EQ(ink.top, std::min(s.y1, s.y2));
    EXPECT_EQ(ink.right, std::max(s.x1, s.x2) + pw - 1);
    EXPECT_EQ(ink.bottom, std::max(s.y1, s.y2) + ph - 1);
    // the pen box at both ends is inked whole
    EXPECT_EQ(CountInk(picture, s.x1, s.y1, pw, ph), pw * ph) << AsciiMap(picture);
    EXPECT_EQ(CountInk(picture, s.x2, s.y2, pw, ph), pw * ph) << AsciiMap(picture);
}

// The cases cover level, upright and slanted paths, a path of one point, which leaves a single 3x3
// block, and pens so large that the blocks at the two ends nearly meet, once falling and once
// rising.
INSTANTIATE_TEST_SUITE_P(Pens, WidePenLine,
                         ::testing::Values(PenLine{3, 3, {5, 5, 25, 5}}, PenLine{3, 2, {5, 5, 5, 25}},
                                           PenLine{3, 3, {5, 5, 20, 12}}, PenLine{2, 2, {20, 5, 5, 25}},
                                           PenLine{3, 3, {5, 5, 5, 5}}, PenLine{12, 10, {3, 4, 20, 14}},
                                           PenLine{12, 10, {3, 24, 20, 14}}));

TEST_F(GraphicsTest, WidePenLeavesNoGapAcrossTheLine)
{
    g->SetPenWidth(3);
    g->SetPenHeight(3);
    // The path ends at column 30 and the pen hangs two columns further, which is why the check
    // below runs up to column 32.
    g->DrawLine(2, 2, 30, 15);
    // every column the path crosses holds at least the pen's height in ink
    for (Integer x = 2; x <= 32; ++x) EXPECT_GE(CountInk(picture, x, 0, 1, 40), 3) << x;
}

TEST_F(GraphicsTest, PenWithASideOfZeroDrawsNothing)
{
    g->SetPenWidth(0);
    g->DrawLine(1, 1, 20, 20);
    g->DrawRect(1, 1, 20, 20);
    g->DrawOval(1, 1, 20, 20);
    // First the width alone is zero, now the height alone is negative: one side without extent is
    // enough to draw nothing.
    g->SetPenWidth(2);
    g->SetPenHeight(-1);
    g->DrawLine(1, 1, 20, 1);
    EXPECT_EQ(CountInk(picture), 0);
}

TEST_F(GraphicsTest, LinesFromFarAwayAreDrawnWhereTheyCrossTheSurface)
{
    // The distance between the two ends is four billion, more than a 32-bit Integer holds, so a
    // difference taken in that type would overflow.
    const Integer big = 2000000000;
    g->DrawLine(-big, 20, big, 20);
    EXPECT_EQ(CountInk(picture, 0, 20, 40, 1), 40);
    g->DrawLine(-big, -big, big, big);
    // The line follows the main diagonal. Column i is searched in the three rows around i, which
    // leaves one row of room for rounding after the long line is clipped.
    for (Integer i = 0; i < 40; ++i) EXPECT_GE(CountInk(picture, i, i - 1, 1, 3), 1) << i;
    g->SetPenWidth(20);
    g->DrawLine(-big, big, big, -big);  // the hull path with clipped ends
    EXPECT_TRUE(Ink(20, 19) || Ink(20, 20));
}

// ---- ovals ------------------------------------------------------------------

class OvalBox : public GraphicsTest, public ::testing::WithParamInterface<Box> {};

TEST_P(OvalBox, FilledOvalTouchesEverySideOfItsBoxAndIsSymmetric)
{
    const Box b = GetParam();
    g->FillOval(b.x, b.y, b.w, b.h);
    const InkBox ink = InkBounds(picture);
    EXPECT_EQ(ink.left, b.x);
    EXPECT_EQ(ink.top, b.y);
    EXPECT_EQ(ink.right, b.x + b.w - 1);
    EXPECT_EQ(ink.bottom, b.y + b.h - 1);
    for (Integer j = 0; j < b.h; ++j)
        for (Integer i = 0; i < b.w; ++i) {
            // Column i is compared with its mirror b.w - 1 - i: in the box at 2,3 with width 30,
            // column 2 is paired with column 31. The next line does the same for the rows.
            ASSERT_EQ(Ink(b.x + i, b.y + j), Ink(b.x + b.w - 1 - i, b.y + j)) << AsciiMap(picture);
            ASSERT_EQ(Ink(b.x + i, b.y + j), Ink(b.x + i, b.y + b.h - 1 - j)) << AsciiMap(picture);
        }
    // Small boxes have to be left out. A 2x2 oval that touches each side and is symmetric on both
    // axes inks all four pixels, its corner included.
    if (b.w > 4 && b.h > 4) {
        EXPECT_FALSE(Ink(b.x, b.y));  // the corner is outside the oval
    }
}

TEST_P(OvalBox, OutlinedOvalKeepsItsPenInsideTheBoxWithoutGaps)
{
    const Box b = GetParam();
    for (Integer pen : {1, 2, 3}) {
        // The drawing of the previous pen is wiped out first, because the bounds and the pixel
        // count below take in the whole picture.
        g->SetForeColor(Colors::White);
        g->FillRect(0, 0, 40, 40);
        g->SetForeColor(Colors::Black);
        g->SetPenWidth(pen);
        g->SetPenHeight(pen);
        g->DrawOval(b.x, b.y, b.w, b.h);
        const InkBox ink = InkBounds(picture);
        EXPECT_EQ(ink.left, b.x);
        EXPECT_EQ(ink.top, b.y);
        EXPECT_EQ(ink.right, b.x + b.w - 1);
        EXPECT_EQ(ink.bottom, b.y + b.h - 1);
        // The centre is only expected to be white when the box is clearly wider than two pens. A
        // 5x5 box passes this for a pen of 1, where 5 > 4, and is skipped for a pen of 2, where 5
        // > 6 fails.
        if (b.w > 2 * pen + 2 && b.h > 2 * pen + 2) {
            EXPECT_FALSE(Ink(b.x + b.w / 2, b.y + b.h / 2));
        }
        // the ring is one piece: a flood fill through 8 neighbours reaches every ink pixel
        std::set<std::pair<Integer, Integer>> seen;
        // The walk starts in the middle of the top row, which the oval touches there.
        std::vector<std::pair<Integer, Integer>> todo{{b.x + b.w / 2, ink.top}};
        while (!todo.empty()) {
            const auto p = todo.back();
            todo.pop_back();
            // Two conditions end the walk: a white pixel, which includes any position off the
            // surface, and a pixel already in the set. Without the second, neighbours would push
            // each other again without end.
            if (!Ink(p.first, p.second) || !seen.insert(p).second) continue;
            for (Integer dy = -1; dy <= 1; ++dy)
                for (Integer dx = -1; dx <= 1; ++dx) todo.push_back({p.first + dx, p.second + dy});
        }
        // Fewer pixels reached than counted means that the ring is broken into separate pieces or
        // has stray ink beside it.
        EXPECT_EQ(Integer(seen.size()), CountInk(picture)) << "pen " << pen << AsciiMap(picture);
    }
}

INSTANTIATE_TEST_SUITE_P(Boxes, OvalBox,
                         ::testing::Values(Box{2, 3, 30, 20}, Box{5, 5, 11, 11}, Box{4, 4, 5, 5}, Box{10, 2, 7, 33},
                                           Box{1, 1, 2, 2}, Box{20, 20, 1, 1}, Box{3, 3, 24, 24}));

TEST_F(GraphicsTest, OvalsOfNoSizeDrawNothing)
{
    g->FillOval(5, 5, 0, 10);
    g->FillOval(5, 5, 10, -2);
    g->DrawOval(5, 5, -3, 10);
    EXPECT_EQ(CountInk(picture), 0);
}

// ---- polygons ---------------------------------------------------------------

TEST_F(GraphicsTest, FillPolygonStaysInsideItsOutlineBox)
{
    // Element 0 of a point list is a filler and the x, y pairs start at element 1. The other
    // polygon tests build their lists in the same way.
    g->FillPolygon(Array<Integer>{0, 5, 5, 25, 5, 25, 25, 5, 25});
    const InkBox ink = InkBounds(picture);
    EXPECT_GE(ink.left, 5);
    EXPECT_GE(ink.top, 5);
    EXPECT_LE(ink.right, 25);
    EXPECT_LE(ink.bottom, 25);
    // The corners at 5 and 25 span 21 columns and rows, so a fill may cover 400 to 441 pixels. The
    // test leaves open whether the right and bottom border belongs to it.
    EXPECT_GE(CountInk(picture), 20 * 20);
}

TEST_F(GraphicsTest, FillPolygonUsesTheOddEvenRule)
{
    // a five-pointed star drawn in one stroke: its centre is crossed twice
    Array<Integer> star{0};
    for (int k = 0; k < 5; ++k) {
        // The first point is at minus 90 degrees, which is the top because y grows downwards:
        // 20,2. Each step is 144 degrees, two fifths of a turn, so the stroke skips every other
        // point and crosses itself.
        const double a = -std::numbers::pi / 2 + k * 4 * std::numbers::pi / 5;
        star.Append(20 + toInt(18 * std::cos(a)));
        star.Append(20 + toInt(18 * std::sin(a)));
    }
    g->FillPolygon(star);
    // The outline winds twice round the centre, so a ray from there meets it an even number of
    // times and the pixel counts as outside. A fill by winding number would ink it.
    EXPECT_FALSE(Ink(20, 20)) << AsciiMap(picture);
    EXPECT_TRUE(Ink(20, 5));  // in the top point
}

TEST_F(GraphicsTest, DrawPolygonClosesTheOutline)
{
    g->DrawPolygon(Array<Integer>{0, 5, 5, 30, 5, 5, 30});
    EXPECT_TRUE(Ink(5, 5));
    EXPECT_TRUE(Ink(30, 5));
    EXPECT_TRUE(Ink(5, 30));
    EXPECT_TRUE(Ink(17, 18));  // on the closing side
    EXPECT_FALSE(Ink(10, 10));
}

TEST_F(GraphicsTest, TwoPointsDrawOneLineWithThePen)
{
    Ref<Picture> reference = NewPicture(40, 40, 32);
    // Both surfaces get the same pen. It still holds for the reference below, because a picture
    // gives the same surface each time it is asked.
    for (Ref<Graphics> surface : {g, reference->Graphics()}) {
        surface->SetPenWidth(2);
        surface->SetPenHeight(2);
    }
    // A polygon of two points must not be closed: a second line drawn back from 33,4 to 3,30 might
    // step through other pixels than the first. The maps therefore have to equal those of a single
    // DrawLine.
    g->DrawPolygon(Array<Integer>{0, 3, 30, 33, 4});
    reference->Graphics()->DrawLine(3, 30, 33, 4);
    EXPECT_EQ(AsciiMap(picture), AsciiMap(reference));
}

TEST_F(GraphicsTest, ShortAndOddPointListsNeverReadPastTheEnd)
{
    // The first three lists hold no whole point, being empty, a lone filler, and a filler with an
    // x but no y. The polygon after them has two points, which enclose no area.
    g->DrawPolygon(Array<Integer>{});
    g->DrawPolygon(Array<Integer>{0});
    g->DrawPolygon(Array<Integer>{0, 7});
    g->FillPolygon(Array<Integer>{0, 1, 1, 30, 1});
    EXPECT_EQ(CountInk(picture), 0);
    g->DrawPolygon(Array<Integer>{0, 7, 9, 3});  // one point and a stray element: a dot
    EXPECT_EQ(CountInk(picture), 1);
    EXPECT_TRUE(Ink(7, 9));
}

TEST_F(GraphicsTest, HugePolygonCoordinatesFillTheCoveredSurface)
{
    const Integer big = 2000000000;
    // The triangle is widest at the top and narrows to its point far below. Near row 0 it is about
    // two billion pixels wide, so the entire surface lies inside it and ten rows give 400 pixels.
    g->FillPolygon(Array<Integer>{0, -big, -big, big, -big, 0, big});
    EXPECT_TRUE(Ink(20, 2));
    EXPECT_TRUE(Ink(2, 2));
    EXPECT_EQ(CountInk(picture, 0, 0, 40, 10), 400);
}

// ---- state ------------------------------------------------------------------

TEST_F(GraphicsTest, SettingsReadBackExactlyAsSet)
{
    // The surface keeps what it is given and corrects nothing: the text size 0 and the pen height
    // -2 come back as they are, although drawing treats them in a special way.
    g->SetForeColor(RGB(1, 2, 3));
    g->SetTextFont("Times");
    g->SetTextSize(0);
    g->SetBold(true);
    g->SetItalic(true);
    g->SetUnderline(true);
    g->SetPenWidth(7);
    g->SetPenHeight(-2);
    const Ref<Graphics> again = picture->Graphics();  // the same surface every time
    EXPECT_EQ(again->ForeColor(), RGB(1, 2, 3));
    EXPECT_EQ(again->TextFont(), "Times");
    EXPECT_EQ(again->TextSize(), 0);
    EXPECT_TRUE(again->Bold());
    EXPECT_TRUE(again->Italic());
    EXPECT_TRUE(again->Underline());
    EXPECT_EQ(again->PenWidth(), 7);
    EXPECT_EQ(again->PenHeight(), -2);
    // The change is made through one reference and read through the other, which shows that both
    // stand for one surface and not for copies of its settings.
    g->SetTextSize(31);
    EXPECT_EQ(again->TextSize(), 31);
}

TEST_F(GraphicsTest, DefaultsAreBlackOnePixelPenAndDefaultSize)
{
    EXPECT_EQ(g->ForeColor(), Colors::Black);
    EXPECT_EQ(g->PenWidth(), 1);
    EXPECT_EQ(g->PenHeight(), 1);
    EXPECT_EQ(g->TextSize(), 0);
    EXPECT_FALSE(g->Bold());
    EXPECT_EQ(g->Width(), 40);
    EXPECT_EQ(g->Height(), 40);
}

TEST_F(GraphicsTest, ColourChangesApplyToTheNextShapeOfEveryKind)
{
    // Lines and polygons take turns with colour changes in between. If the surface kept a pen or
    // brush from an earlier shape, one of the later shapes would come out in the old colour.
    g->DrawLine(0, 0, 5, 3);
    g->SetForeColor(kRed);
    g->DrawLine(0, 10, 5, 13);
    g->FillPolygon(Array<Integer>{0, 20, 20, 30, 20, 30, 30});
    g->SetForeColor(Color(0x00FF00));
    g->FillPolygon(Array<Integer>{0, 0, 30, 10, 30, 10, 39});
    g->DrawLine(20, 0, 25, 3);
    EXPECT_EQ(g->Pixel(0, 0), Colors::Black);
    EXPECT_EQ(g->Pixel(0, 10), kRed);
    // The pixels looked at lie well within the shapes: 25,22 is inside the red triangle, whose
    // slanted side passes through 25,25.
    EXPECT_EQ(g->Pixel(25, 22), kRed);
    EXPECT_EQ(g->Pixel(8, 31), Color(0x00FF00));
    EXPECT_EQ(g->Pixel(20, 0), Color(0x00FF00));
}

TEST_F(GraphicsTest, PixelsReadBackExactlyAndOutsideIsWhite)
{
    g->SetPixel(3, 4, RGB(12, 34, 56));
    EXPECT_EQ(g->Pixel(3, 4), RGB(12, 34, 56));
    g->DrawLine(0, 0, 0, 0);  // drawing goes on after a read
    EXPECT_EQ(g->Pixel(0, 0), Colors::Black);
    EXPECT_EQ(g->Pixel(3, 4), RGB(12, 34, 56));
    // Writing outside the surface is ignored. The count at the end is 2, for the pixel set at 3,4
    // and the one-pixel line at 0,0, so neither write landed anywhere else.
    g->SetPixel(-1, 0, Colors::Black);
    g->SetPixel(40, 40, Colors::Black);
    EXPECT_EQ(g->Pixel(-1, 0), Colors::White);
    EXPECT_EQ(g->Pixel(0, 40), Colors::White);
    EXPECT_EQ(CountInk(picture), 2);
}

// ---- text -------------------------------------------------------------------

TEST_F(GraphicsTest, StringWidthGrowsWithTextSizeAndBold)
{
    const Double one = g->StringWidth("Axis");
    EXPECT_GT(one, 10.0);
    EXPECT_GT(g->StringWidth("Axis label"), one);
    EXPECT_EQ(g->StringWidth(""), 0.0);
    g->SetBold(true);
    EXPECT_GT(g->StringWidth("Axis"), one);
    g->SetBold(false);
    g->SetTextSize(24);
    // Size 24 is twice the 12 pixels that size 0 stands for, so the width about doubles. The
    // factor 1.8 leaves room for widths that do not scale exactly.
    EXPECT_GT(g->StringWidth("Axis"), 1.8 * one);
}

TEST_F(GraphicsTest, TextSizeZeroMeasuresAsTwelvePixels)
{
    const Double width0 = g->StringWidth("Value 123");
    const Integer height0 = g->TextHeight();
    g->SetTextSize(12);
    EXPECT_EQ(g->StringWidth("Value 123"), width0);
    EXPECT_EQ(g->TextHeight(), height0);
    // The height is given as a range because it comes from the font's own measures. The ascent has
    // to be smaller than the height, since the part below the baseline belongs to the line too.
    EXPECT_GE(height0, 12);
    EXPECT_LE(height0, 16);
    EXPECT_GT(g->TextAscent(), 0);
    EXPECT_LT(g->TextAscent(), g->TextHeight());
}

TEST_F(GraphicsTest, SystemFontNamesAreTheSameFont)
{
    // This first width is measured with the font name a new surface starts with, so four names are
    // compared in all and the widths must be equal, not just close.
    const Double system = g->StringWidth("Tick 42");
    g->SetTextFont("SmallSystem");
    EXPECT_EQ(g->StringWidth("Tick 42"), system);
    g->SetTextFont("");
    EXPECT_EQ(g->StringWidth("Tick 42"), system);
    g->SetTextFont("DejaVu Sans");
    EXPECT_EQ(g->StringWidth("Tick 42"), system);
}

// A surface remembers the widths it measured (TextWidths.h): every width it
// gives, first or again, in any order of fonts and styles, and the text shapes
// it centres by their width, are those a fresh surface gives.
TEST_F(GraphicsTest, WidthsMeasuredAgainAreThoseOfAFreshSurface)
{
    struct Font {
        const char* name;
        Integer size;
        bool bold, italic, underline;
    };
    // Each differs from another in one setting only.
    const Font fonts[] = {{"System", 0, false, false, false},  {"System", 12, false, false, false},
                          {"System", 12, true, false, false},  {"System", 12, false, true, false},
                          {"System", 12, false, false, true},  {"System", 30, false, false, false},
                          {"System", 16, false, false, false}, {"Symbol", 16, false, false, false},
                          {"Courier", 16, false, false, false}, {"DejaVu Serif", 94, false, false, false},
                          {"DejaVu Serif", 94, true, false, false}};
    // (DejaVu Serif's bold letters stand taller than its others: at 94 pixels
    // its line is a pixel higher.)
    const char* texts[] = {"Wabc", "-1,234.5", "", "x 10", "abc"};
    const auto set = [](Graphics& s, const Font& f) {
        s.SetTextFont(f.name);
        s.SetTextSize(f.size);
        s.SetBold(f.bold);
        s.SetItalic(f.italic);
        s.SetUnderline(f.underline);
    };
    // A surface that has measured nothing before serves as the standard. It is made anew for each
    // comparison and is only measured on, never drawn on.
    const auto fresh = [&](const Font& f) {
        const Ref<Graphics> s = NewPicture(10, 10, 32)->Graphics();
        set(*s, f);
        return s;
    };
    // The font is the innermost loop, so almost every measurement follows a change of setting. If
    // a remembered width were filed without one of the settings, the font before it would supply a
    // wrong number. The second round asks again for what the first one left behind.
    for (int round = 0; round < 2; ++round)
        for (const char* text : texts)
            for (const Font& f : fonts) {
                set(*g, f);
                const Ref<Graphics> once = fresh(f);
                EXPECT_EQ(g->StringWidth(text), once->StringWidth(text))
                    << f.name << " " << f.size << f.bold << f.italic << f.underline << " " << text << " round " << round;
                EXPECT_EQ(g->TextHeight(), once->TextHeight()) << f.name << " " << f.size << f.bold << f.italic;
                EXPECT_EQ(g->TextAscent(), once->TextAscent()) << f.name << " " << f.size << f.bold << f.italic;
            }
    // Text shapes in three fonts by turns, on one surface and each on a fresh one.
    const auto shape = [](Graphics& s, const char* font, Integer size) {
        StringShape t;
        t.Text = "Wide tick";
        t.TextFont = font;
        t.TextSize = size;
        s.DrawObject(t, 60, 20);
    };
    const Ref<Picture> kept = NewPicture(120, 30, 32);
    for (int round = 0; round < 2; ++round)
        for (const auto& [font, size] : {std::pair{"System", 10}, std::pair{"System", 20}, std::pair{"Symbol", 20}}) {
            // The kept surface is whitened before each shape, so the comparison sees only the
            // current text while the surface still remembers the fonts used before.
            kept->Graphics()->SetForeColor(Colors::White);
            kept->Graphics()->FillRect(0, 0, 120, 30);
            shape(*kept->Graphics(), font, size);
            const Ref<Picture> once = NewPicture(120, 30, 32);
            shape(*once->Graphics(), font, size);
            EXPECT_TRUE(SamePixels(kept, once)) << font << " round " << round;
        }
}

// A text drawn again is drawn from its kept shaping (TextLayouts.h): the same
// pixels as the first time, which Qt's drawText drew, in every font and style,
// smoothed or not, at whole and fractional starting points (a text shape
// centred on its x), also after the surface drew other texts in between.
TEST(TextDrawnAgain, DrawsThePixelsOfItsFirstDrawing)
{
    struct Font {
        const char* name;
        Integer size;
        bool bold, italic, underline;
    };
    const Font fonts[] = {{"System", 0, false, false, false},  {"System", 12, true, false, false},
                          {"System", 12, false, true, false},  {"System", 12, false, false, true},
                          {"System", 7, false, false, false},  {"System", 30, false, false, false},
                          {"Courier", 16, false, false, false}};
    const char* texts[] = {"-1,234.5", "Untitled", "x 10", "iiWW (1)", "0", "A  b"};
    // Depth 32 draws smoothed text and depth 2 pure black on white, so both ways of putting a kept
    // text onto the surface are compared.
    for (const Integer depth : {32, 2})
        for (const Font& f : fonts)
            for (const char* text : texts) {
                // The helper sets the colour, the font and each style on every call, so its result
                // cannot depend on what was drawn before. It whitens the surface too: smoothed
                // edges drawn twice over each other would turn darker and the comparison would
                // fail for the wrong reason.
                const auto draw = [&](Graphics& s, bool shape) {
                    s.SetForeColor(Colors::White);
                    s.FillRect(0, 0, 160, 50);
                    s.SetForeColor(Color(0x1020C0));
                    s.SetTextFont(f.name);
                    s.SetTextSize(f.size);
                    s.SetBold(f.bold);
                    s.SetItalic(f.italic);
                    s.SetUnderline(f.underline);
                    if (!shape) return s.DrawString(text, 3, 35);
                    StringShape t;
                    t.Text = text;
                    t.TextFont = f.name;
                    t.TextSize = f.size;
                    t.FillColor = Color(0x1020C0);
                    s.DrawObject(t, 80, 35);  // centred: starts at a fraction when the width is odd
                };
                for (const bool shape : {false, true}) {
                    // One picture receives the text once, the other twice. Only the second drawing
                    // on the latter can come from the kept shaping, and it has to match the first
                    // drawing on the former.
                    const Ref<Picture> first = NewPicture(160, 50, depth), again = NewPicture(160, 50, depth);
                    draw(*first->Graphics(), shape);
                    draw(*again->Graphics(), shape);
                    draw(*again->Graphics(), shape);
                    EXPECT_TRUE(SamePixels(first, again)) << f.name << " " << f.size << f.bold << f.italic
                                                          << f.underline << " '" << text << "' depth " << depth
                                                          << (shape ? " shape" : " string");
                    // The same text goes through the other route, string or shape, before it is
                    // drawn again. What is kept for one route must not be mistaken for the
                    // other's.
                    draw(*again->Graphics(), !shape);
                    draw(*again->Graphics(), shape);
                    EXPECT_TRUE(SamePixels(first, again)) << text << " after another";
                }
            }
}

// A surface makes a text's picture once for its text settings, the text and
// the variant (TextPictures.h), and hands every caller a picture of its own:
// the size, depth, pixels and Transparent mode made, whatever another holder
// draws or sets on theirs.
TEST_F(GraphicsTest, TextPicturesAreMadeOnceForTheirSettingsAndHandedOutAsCopies)
{
    // A maker that draws the text in the surface's settings, as a caption's does.
    int made = 0;
    // Draws without touching the counter, so the test can also use it directly to get a picture to
    // compare with. It reads the settings at the moment of the call.
    const auto draw = [](Graphics& settings, const String& text, Integer depth) {
        const Ref<Picture> p = NewPicture(80, 30, depth);
        const Ref<Graphics> out = p->Graphics();
        out->SetForeColor(settings.ForeColor());
        out->SetTextFont(settings.TextFont());
        out->SetTextSize(settings.TextSize());
        out->SetBold(settings.Bold());
        out->SetItalic(settings.Italic());
        out->SetUnderline(settings.Underline());
        out->DrawString(text, 2, 22);
        p->SetTransparent(1);
        return p;
    };
    // The surface is asked for the picture and calls the inner function only when it has to make
    // one. The counter therefore tells a picture made from a copy handed out. The depth also
    // serves as the variant that keeps two pictures of one text apart.
    const auto picture = [&](const String& text, Integer depth) {
        return g->TextPicture(text, depth, [&] {
            ++made;
            return draw(*g, text, depth);
        });
    };
    // Puts back all six settings that the changes below touch, so each change is tried alone and
    // not on top of the one before.
    const auto plain = [&] {
        g->SetTextFont("System");
        g->SetTextSize(16);
        g->SetBold(false);
        g->SetItalic(false);
        g->SetUnderline(false);
        g->SetForeColor(Colors::Black);
    };
    plain();
    const Ref<Picture> first = picture("Untitled", 32);
    // This picture is drawn outside the surface's store and nobody draws on it later, so it stays
    // the measure for the copies.
    const Ref<Picture> pristine = draw(*g, "Untitled", 32);
    EXPECT_EQ(made, 1);
    // Each setting changed alone, the text and the variant make it anew.
    const std::function<void()> changes[] = {
        [&] { g->SetTextFont("Symbol"); }, [&] { g->SetTextSize(20); },      [&] { g->SetBold(true); },
        [&] { g->SetItalic(true); },       [&] { g->SetUnderline(true); },   [&] { g->SetForeColor(kRed); },
    };
    int expected = 1;
    // Each of the six changes must lead to one more picture, which takes the count from 1 to 7.
    // The macro evaluates its arguments once, so the increment inside it is sound.
    for (const auto& change : changes) {
        plain();
        change();
        picture("Untitled", 32);
        EXPECT_EQ(made, ++expected);
    }
    plain();
    // A text that differs only in its first letter's case and a depth of 2 each count as something
    // new, which brings the count to 9.
    picture("untitled", 32);
    picture("Untitled", 2);
    EXPECT_EQ(made, expected + 2);

    // Asked again: a copy, not made again.
    const Ref<Picture> again = picture("Untitled", 32);
    EXPECT_EQ(made, expected + 2);
    // The references must differ: equal pixels are not enough, since a shared picture would let
    // one caller draw on another's.
    EXPECT_NE(again, first);
    for (const Ref<Picture>& p : {first, again}) {
        EXPECT_TRUE(SamePixels(p, pristine));
        EXPECT_EQ(p->Depth(), 32);
        EXPECT_EQ(p->Transparent(), 1);
    }
    // Drawn on, written pixel by pixel or set opaque, a copy or the first
    // changes only itself.
    first->Graphics()->SetForeColor(kRed);
    first->Graphics()->FillRect(0, 0, 80, 30);
    again->RGBSurface()->SetPixel(3, 3, kRed);
    again->SetTransparent(0);
    const Ref<Picture> third = picture("Untitled", 32);
    EXPECT_TRUE(SamePixels(third, pristine));
    EXPECT_EQ(third->Transparent(), 1);
    EXPECT_EQ(again->Graphics()->Pixel(3, 3), kRed);
    // The first picture was filled with red all over, so a white pixel here shows that the fill
    // did not reach this copy.
    EXPECT_EQ(again->Graphics()->Pixel(40, 0), Colors::White);
    EXPECT_EQ(first->Graphics()->Pixel(3, 3), kRed);
    EXPECT_EQ(made, expected + 2);
}

// The symbol font shows Latin letters as their Greek counterparts, measured and
// drawn alike (the surface's text and a text shape); digits and signs stay.
TEST_F(GraphicsTest, SymbolFontDrawsLatinLettersAsGreek)
{
    // Each row pairs a Latin text with the Greek one it must look like. The mapping follows the
    // symbol font and not the alphabet's order, so "c" becomes "χ", and in "abc-1" the sign and
    // the digit pass unchanged.
    const struct {
        const char* latin;
        const char16_t* greek;
    } rows[] = {{"b", u"β"}, {"a", u"α"}, {"p", u"π"}, {"W", u"Ω"}, {"D", u"Δ"}, {"q", u"θ"}, {"abc-1", u"αβχ-1"}};
    struct Drawing {
        Ref<Picture> text, shape;
        Double width;
    };
    // The same text is drawn by the surface and as a shape on separate pictures, so each route can
    // be compared on its own, and the width is taken with the same settings.
    const auto draw = [](const String& font, const String& text) {
        Drawing d{NewPicture(60, 30, 32), NewPicture(60, 30, 32), 0.0};
        const Ref<Graphics> s = d.text->Graphics();
        s->SetTextFont(font);
        s->SetTextSize(16);
        s->DrawString(text, 4, 22);
        d.width = s->StringWidth(text);
        StringShape shape;
        shape.Text = text;
        shape.TextFont = font;
        shape.TextSize = 16;
        d.shape->Graphics()->DrawObject(shape, 30, 22);
        return d;
    };
    for (const auto& row : rows) {
        const String latin = QString::fromUtf8(row.latin);
        const Drawing symbol = draw("Symbol", latin);
        const Drawing greek = draw("System", QString::fromUtf16(row.greek));
        const Drawing plain = draw("System", latin);
        EXPECT_TRUE(SamePixels(symbol.text, greek.text)) << row.latin;
        EXPECT_TRUE(SamePixels(symbol.shape, greek.shape)) << row.latin;
        EXPECT_EQ(symbol.width, greek.width) << row.latin;
        // Greek and Latin must also differ in their pixels. Otherwise the equalities above could
        // hold for pictures that show nothing at all.
        EXPECT_FALSE(SamePixels(symbol.text, plain.text)) << row.latin;
    }
}

TEST_F(GraphicsTest, DrawStringPutsTheLeftEdgeAtXAndTheBaselineAtY)
{
    g->SetTextSize(20);
    g->DrawString("HH", 6, 28);
    const InkBox ink = InkBounds(picture);
    ASSERT_FALSE(ink.empty);
    EXPECT_GE(ink.left, 6);
    // The first letter may start up to three columns right of x, because a glyph has some empty
    // space on its left side.
    EXPECT_LE(ink.left, 9);
    // The baseline at 28 is the edge below the letters, so the last inked row is the one above it.
    EXPECT_EQ(ink.bottom, 27);  // capitals sit on the baseline
    EXPECT_LE(ink.right, 6 + toInt(g->StringWidth("HH")));
    EXPECT_GE(ink.top, 28 - g->TextAscent());
}

TEST_F(GraphicsTest, TextIsSmoothedOnOrdinaryPictures)
{
    g->SetTextSize(20);
    g->DrawString("Sg", 2, 28);
    // Smoothing leaves shades between black and white along the curves; a text without any would
    // pass for pure black and white.
    EXPECT_FALSE(OnlyBlackAndWhite(picture));
}

TEST_F(GraphicsTest, UnderlineDrawsBelowTheBaseline)
{
    g->SetTextSize(20);
    g->SetUnderline(true);
    g->DrawString("HH", 2, 20);
    // Capitals alone end in the row above the baseline, so ink below row 20 can only be the
    // underline.
    EXPECT_GT(InkBounds(picture).bottom, 20);
}

TEST_F(GraphicsTest, LongFormOfDrawStringDrawsOneLineOnly)
{
    g->DrawString("Label", 2, 20, 0, false);
    EXPECT_GT(CountInk(picture), 0);
    // Each of the two last arguments is refused on its own: a width of 30 without the flag, and
    // the flag with a width of 0. Only the pair 0 and false is drawn as one line.
    EXPECT_THROW(g->DrawString("Label", 2, 20, 30, false), UnsupportedOperationException);
    EXPECT_THROW(g->DrawString("Label", 2, 20, 0, true), UnsupportedOperationException);
}

TEST(GraphicsDepth2, TextIsPureBlackInkOnWhite)
{
    Ref<Picture> picture = NewPicture(60, 30, 2);
    Ref<Graphics> g = picture->Graphics();
    // An oval and a slanted line are drawn as well, since their edges would show intermediate
    // shades too if they were smoothed at this depth.
    g->SetTextSize(17);
    g->DrawString("Sag 0.5", 1, 20);
    g->FillOval(40, 2, 9, 7);
    g->DrawLine(0, 29, 59, 22);
    EXPECT_GT(CountInk(picture), 30);
    EXPECT_TRUE(OnlyBlackAndWhite(picture));
}

// Dense dotted grids hand DrawLines many upright pieces at once, which are then
// written straight into the pixels: the picture is the one that a DrawLine per
// segment gives, for every pen, with pieces touching, overlapping, cut by the
// edges or wholly off the surface.
TEST_F(GraphicsTest, ManyUprightSegmentsInOneCallInkWhatOneLineEachWould)
{
    struct PenCase {
        Integer width, height;
    };
    for (const PenCase pen : {PenCase{1, 1}, PenCase{2, 1}, PenCase{1, 3}, PenCase{4, 4}}) {
        SCOPED_TRACE(std::to_string(pen.width) + "x" + std::to_string(pen.height));
        Array<Integer> segments{0};
        // Appends one segment as four elements after the filler in element 0. With n segments the
        // last index is thus 4 * n, which the count and the loop below rely on.
        const auto add = [&segments](Integer x1, Integer y1, Integer x2, Integer y2) {
            for (Integer v : {x1, y1, x2, y2}) segments.Append(v);
        };
        // A vertical dotted grid line on every column, and a horizontal one on
        // every third row, as a tick per pixel draws them; then dots and dashes
        // reaching over every edge and far off the surface.
        for (Integer x = -3; x < 63; ++x)
            for (Integer y = 1 + (x & 1); y < 50; y += 4) add(x, y + 1, x, y);
        // Each dash is two pixels long and given from right to left. With a step of 4 the dashes
        // cover columns 1 and 2, then 5 and 6, so the wider pens make neighbours touch or overlap.
        for (Integer y = 0; y < 50; y += 3)
            for (Integer x = 1; x < 62; x += 4) add(x + 1, y, x, y);
        // For each k a short dash crosses the top, left, bottom and right edge in turn, and the
        // last entry is a segment of one point. Several of them lie partly or wholly outside,
        // since k runs from -5 to 65.
        for (Integer k = -5; k < 70; k += 7) {
            add(k, -2, k, 3);
            add(-4, k, 2, k);
            add(k, 48, k, 55);
            add(58, k, 200, k);
            add(k, k, k, k);
        }
        add(-2000000000, 10, 2000000000, 10);
        add(20, -2000000000, 20, 2000000000);
        add(5000, 5000, 5000, 5003);
        // The loops above give 1155 segments. The check keeps the list a large batch if they are
        // ever changed, because a short one would not test what the name says.
        ASSERT_GT(segments.UBound() / 4, 1000);

        const Ref<Picture> batched = NewPicture(60, 50, 32);
        const Ref<Picture> single = NewPicture(60, 50, 32);
        // Both pictures start out the same, colour, pen and square included, so a difference at
        // the end can only come from the way the segments were drawn.
        for (const Ref<Picture>& p : {batched, single}) {
            p->Graphics()->SetForeColor(RGB(200, 30, 30));
            p->Graphics()->SetPenWidth(pen.width);
            p->Graphics()->SetPenHeight(pen.height);
            p->Graphics()->FillRect(10, 10, 5, 5);  // drawn before, through the painter
        }
        batched->Graphics()->DrawLines(segments);
        // Segment k occupies elements 4k - 3 to 4k: the first reads 1 to 4, and the condition
        // stops before an index beyond the last element.
        for (Integer k = 1; 4 * k <= segments.UBound(); ++k)
            single->Graphics()->DrawLine(segments(4 * k - 3), segments(4 * k - 2), segments(4 * k - 1), segments(4 * k));
        // Drawing goes on after the pixels were written directly.
        for (const Ref<Picture>& p : {batched, single}) {
            p->Graphics()->SetForeColor(RGB(0, 0, 255));
            p->Graphics()->DrawLine(0, 0, 59, 49);
        }
        EXPECT_TRUE(SamePixels(batched, single));
        // Two blank pictures would be equal as well. This count makes sure that the segments left
        // their colour on the surface.
        EXPECT_GT(CountColor(batched, RGB(200, 30, 30), 0, 0, 60, 50), 1000);
    }
}

// Every shape, size and pen of `sizes` drawn at `corners` on a surface of
// width × height by one DrawShapes and by one call a shape: the same pixels,
// and drawing goes on as before after them.
void ExpectShapesInOneCallInkWhatOneShapeEachWould(Integer width, Integer height, const std::vector<Integer>& corners,
                                                   std::initializer_list<std::pair<Integer, Integer>> sizes)
{
    using Shape = Graphics::Shape;
    struct PenCase {
        Integer width, height;
    };
    // The corners are x, y pairs, so half the number of elements is the number of shapes.
    const std::size_t count = corners.size() / 2;
    // Each shape is tried with each size and each of five pens. With a pen of 0x1 the outlines
    // draw nothing, and the call for many shapes has to agree with that too.
    for (const Shape shape : {Shape::FilledOval, Shape::OutlinedOval, Shape::FilledRect, Shape::OutlinedRect})
        for (const auto& [sizeWidth, sizeHeight] : sizes)
            for (const PenCase pen : {PenCase{1, 1}, PenCase{2, 1}, PenCase{1, 3}, PenCase{3, 3}, PenCase{0, 1}}) {
                SCOPED_TRACE("shape " + std::to_string(int(shape)) + " size " + std::to_string(sizeWidth) + "x" +
                             std::to_string(sizeHeight) + " pen " + std::to_string(pen.width) + "x" +
                             std::to_string(pen.height));
                const Ref<Picture> stamped = NewPicture(width, height, 32);
                const Ref<Picture> single = NewPicture(width, height, 32);
                // The green square lies under some of the shapes. It must still be there, and be
                // covered in the same places, after many shapes are written at once.
                for (const Ref<Picture>& p : {stamped, single}) {
                    p->Graphics()->SetForeColor(RGB(0, 160, 0));
                    p->Graphics()->FillRect(20, 20, 9, 9);  // drawn before, through the painter
                    p->Graphics()->SetForeColor(RGB(200, 30, 30));
                    p->Graphics()->SetPenWidth(pen.width);
                    p->Graphics()->SetPenHeight(pen.height);
                }
                // The call gets a bare pointer and a count of pairs, so it reads 2 * count
                // numbers; the vector has to hold them all and stay unchanged meanwhile.
                stamped->Graphics()->DrawShapes(shape, sizeWidth, sizeHeight, corners.data(), count);
                Graphics& g1 = *single->Graphics();
                for (std::size_t k = 0; k < count; ++k) {
                    const Integer x = corners[2 * k], y = corners[2 * k + 1];
                    // The four calls are the single-shape counterparts of the four kinds, with the
                    // same corner and size. They define what the joint call must produce.
                    switch (shape) {
                    case Shape::FilledOval: g1.FillOval(x, y, sizeWidth, sizeHeight); break;
                    case Shape::OutlinedOval: g1.DrawOval(x, y, sizeWidth, sizeHeight); break;
                    case Shape::FilledRect: g1.FillRect(x, y, sizeWidth, sizeHeight); break;
                    case Shape::OutlinedRect: g1.DrawRect(x, y, sizeWidth, sizeHeight); break;
                    }
                }
                // Drawing goes on after the pixels were written directly.
                for (const Ref<Picture>& p : {stamped, single}) {
                    p->Graphics()->SetForeColor(RGB(0, 0, 255));
                    p->Graphics()->DrawLine(0, 0, width - 1, height - 1);
                }
                EXPECT_TRUE(SamePixels(stamped, single));
            }
}

TEST_F(GraphicsTest, ManyShapesInOneCallInkWhatOneShapeEachWould)
{
    // Corners inside, across every edge and far off the surface; some repeat.
    std::vector<Integer> corners;
    // The term y & 3 shifts the rows against each other: y of -7, -2, 3 and 8 gives shifts of 1,
    // 2, 3 and 0. Shapes therefore overlap in varying ways instead of lining up in columns.
    for (Integer y = -7; y < 52; y += 5)
        for (Integer x = -9; x < 64; x += 6) corners.insert(corners.end(), {x + (y & 3), y});
    // The corner 3,3 comes twice, which must not change the picture. The others lie far off on
    // different sides; the last is only 647 below the largest 32-bit value, so little room is left
    // for adding a size.
    corners.insert(corners.end(), {3, 3, 3, 3, -2000000000, 10, 10, 2000000000, 5000, -5000, 2147483000, 2147483000});
    // The grid gives 12 rows of 13 corners and the list above six more, 162 in all.
    ASSERT_GT(corners.size() / 2, 100u);
    // Two of the sizes have a side of zero or less and must draw nothing. The widths 256 and 257
    // lie on either side of the widest shape used in the crowded test below.
    ExpectShapesInOneCallInkWhatOneShapeEachWould(
        60, 50, corners, {{1, 1}, {2, 3}, {5, 5}, {7, 4}, {12, 9}, {0, 5}, {5, -1}, {256, 3}, {257, 2}});
}

// Crowded shapes (their union worked out at once, StampCover.h): corners on
// every side of the surface and just off it, repeated, on a surface wider than
// a word of bits and for shapes as wide as one, one more, and the widest.
TEST_F(GraphicsTest, CrowdedShapesInOneCallInkWhatOneShapeEachWould)
{
    std::vector<Integer> corners;
    // A fixed seed gives the same corners on every run, so a failure can be repeated. The
    // arithmetic is unsigned, where wrapping round is well defined.
    std::uint32_t s = 7;
    const auto next = [&s](Integer spread) {
        s = s * 1103515245u + 12345u;
        // The lowest eight bits are dropped because they repeat after short periods in a generator
        // of this kind. The result runs from 0 to spread - 1, and spread has to be positive since
        // it is the divisor.
        return Integer((s >> 8) % std::uint32_t(spread));
    };
    // The corners fall in columns -20 to 79 and rows -15 to 54, so 400 shapes crowd one part of
    // the surface and hang over its edges. Inside braces x is worked out before y, which keeps the
    // sequence the same with every compiler.
    for (int k = 0; k < 400; ++k) corners.insert(corners.end(), {next(100) - 20, next(70) - 15});
    // The values sit on the borders of what is visible. A shape 64 wide at -64 ends at column -1
    // and stays hidden, while one 65 wide just shows column 0. Columns 129 and 130 are the last
    // one on the surface and the first one off it, and 44 is the last row.
    for (const Integer edge : {-256, -65, -64, -5, -1, 0, 69, 70, 129, 130})
        corners.insert(corners.end(), {edge, edge / 2, edge / 2, edge, 69, edge, edge, 44});
    corners.insert(corners.end(), {-2000000000, 10, 10, 2000000000, 2147483000, 2147483000, 30, 30, 30, 30});
    // The width of 130 is two stretches of 64 columns and two columns more, so a row's bits end
    // shortly after a word begins.
    ExpectShapesInOneCallInkWhatOneShapeEachWould(130, 45, corners,
                                                  {{1, 1}, {5, 5}, {7, 4}, {2, 9}, {64, 3}, {65, 66}, {256, 2}});
}

// Few shapes on a large surface (each painted on its own in turn).
TEST_F(GraphicsTest, SparseShapesInOneCallInkWhatOneShapeEachWould)
{
    std::vector<Integer> corners;
    // The corners run from -3,700, just below the bottom edge, up to 890,-3, where the top is cut
    // off. Their wide spacing leaves most of the surface empty.
    for (Integer k = 0; k < 20; ++k) corners.insert(corners.end(), {-3 + 47 * k, 700 - 37 * k});
    // A 5x5 shape at 895,695 ends exactly on the last pixel, 899,699, while the larger sizes are
    // cut there. It is listed twice, so repeated corners are covered for few shapes as well.
    corners.insert(corners.end(), {-2000000000, 10, 895, 695, 895, 695});
    ExpectShapesInOneCallInkWhatOneShapeEachWould(900, 700, corners, {{5, 5}, {12, 9}, {256, 3}});
}

}  // namespace

}  // namespace graphics_tests
