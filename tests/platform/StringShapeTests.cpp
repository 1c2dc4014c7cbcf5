// The turned text shape: centred on x, baseline through y, turned clockwise on
// the screen for a positive Rotation.
#include "support/Pixels.h"

#include "platform/Graphics.h"

#include <gtest/gtest.h>

#include <numbers>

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
