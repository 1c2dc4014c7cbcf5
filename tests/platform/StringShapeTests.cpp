// The turned text shape: centred on x, baseline through y, turned clockwise on
// the screen for a positive Rotation.
#include "support/Pixels.h"

#include "platform/Graphics.h"

#include <gtest/gtest.h>

#include <functional>
#include <numbers>

namespace string_shape_tests {

namespace {

class StringShapeTest : public ::testing::Test {
protected:
    InkBox Draw(Double rotation)
    {
        StringShape shape;
        shape.Text = "HHHHHH";
        shape.TextSize = 16;
        shape.FillColor = Color(0x0000C0);
        shape.BorderColor = shape.FillColor;
        shape.Rotation = rotation;
        picture->Graphics()->DrawObject(shape, 50, 50);
        return InkBounds(picture);
    }

    Ref<Picture> picture = NewPicture(100, 100, 32);
};

TEST_F(StringShapeTest, UnturnedTextIsCentredOnXWithItsBaselineAtY)
{
    const InkBox ink = Draw(0.0);
    ASSERT_FALSE(ink.empty);
    EXPECT_EQ(ink.bottom, 49);
    EXPECT_LE(std::abs((50 - ink.left) - (ink.right + 1 - 50)), 3) << ink.left << ".." << ink.right;
    EXPECT_GT(CountColor(picture, Color(0x0000C0), 0, 0, 100, 100), 20);
}

TEST_F(StringShapeTest, QuarterTurnClockwisePutsTheGlyphTopsRightAndReadsDownwards)
{
    const InkBox ink = Draw(std::numbers::pi / 2);
    EXPECT_GE(ink.left, 50);
    EXPECT_GT(ink.Height(), ink.Width());
    EXPECT_LE(std::abs((50 - ink.top) - (ink.bottom + 1 - 50)), 3);
}

TEST_F(StringShapeTest, QuarterTurnAnticlockwisePutsTheGlyphTopsLeft)
{
    const InkBox ink = Draw(-std::numbers::pi / 2);
    EXPECT_LE(ink.right, 50);
    EXPECT_GT(ink.Height(), ink.Width());
}

TEST_F(StringShapeTest, SmallNegativeTurnRisesToTheRight)
{
    const InkBox ink = Draw(-std::numbers::pi / 8);
    const InkBox left = InkBounds(picture);
    // the topmost ink of the right end lies above that of the left end
    Integer leftTop = 100, rightTop = 100;
    for (Integer y = 0; y < 100; ++y) {
        if (leftTop == 100 && CountInk(picture, ink.left, y, 6, 1) > 0) leftTop = y;
        if (rightTop == 100 && CountInk(picture, ink.right - 5, y, 6, 1) > 0) rightTop = y;
    }
    EXPECT_LT(rightTop + 5, leftTop) << AsciiMap(picture, left.left, left.top, left.Width(), left.Height());
}

// A shape drawn in its own colour, font and turn leaves the surface drawing as
// before: whatever it draws next (lines, fills, polygons, strings, another
// shape) comes out as it does on a surface that drew no shape first.
TEST_F(StringShapeTest, TheSurfaceDrawsAfterAShapeAsItDidBefore)
{
    StringShape turned;
    turned.Text = "Turned";
    turned.TextSize = 30;
    turned.FillColor = Color(0x0000C0);
    turned.Rotation = 0.7;
    const auto shape = [&](Graphics& g) { g.DrawObject(turned, 160, 70); };
    const std::function<void(Graphics&)> next[] = {
        [](Graphics& g) { g.DrawLine(5, 5, 90, 40); },
        [](Graphics& g) { g.FillRect(10, 50, 30, 20); },
        [](Graphics& g) {
            Array<Integer> points;
            for (const Integer v : {0, 50, 10, 90, 30, 60, 90}) points.Append(v);
            g.FillPolygon(points);
        },
        [](Graphics& g) { g.DrawString("Plain 12", 4, 90); },
        [](Graphics& g) {
            StringShape other;
            other.Text = "Other";
            g.DrawObject(other, 50, 30);
        },
    };
    for (const auto& draw : next) {
        const Ref<Picture> after = NewPicture(220, 100, 32), alone = NewPicture(220, 100, 32);
        for (const Ref<Picture>& p : {after, alone}) {
            // The surface's pen and font are already on its painter.
            p->Graphics()->SetForeColor(Color(0x00A000));
            p->Graphics()->SetTextSize(12);
            p->Graphics()->DrawLine(0, 99, 219, 99);
            p->Graphics()->FillRect(200, 0, 20, 5);
            p->Graphics()->DrawString("x", 200, 20);
        }
        shape(*after->Graphics());
        draw(*after->Graphics());
        draw(*alone->Graphics());
        shape(*alone->Graphics());  // apart from the others: the same pixels in either order
        EXPECT_TRUE(SamePixels(after, alone));
    }
}

TEST_F(StringShapeTest, EmptyTextOrExtremePlaceDrawsNothing)
{
    StringShape shape;
    picture->Graphics()->DrawObject(shape, 50, 50);
    shape.Text = "x";
    shape.Rotation = std::numeric_limits<double>::quiet_NaN();
    picture->Graphics()->DrawObject(shape, 2000000000, -2000000000);
    EXPECT_EQ(CountInk(picture), 0);
}

}  // namespace

}  // namespace string_shape_tests
