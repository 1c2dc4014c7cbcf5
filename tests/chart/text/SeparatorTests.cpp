// The curve separator: placement between the facing end points of two curves
// (vertical and horizontal), its line (solid or patterned), its caption, and the
// drawings that end early.
#include "chart/text/cCurveSeparator.h"

#include "chart/control/cOrvex.h"
#include "chart/curves/cCurve.h"
#include "chart/objects/DotLine.h"
#include "chart/objects/cNode.h"
#include "chart/text/cAxis.h"
#include "platform/Graphics.h"
#include "platform/Numeric.h"
#include "platform/Picture.h"
#include "platform/RGBSurface.h"
#include "support/Pixels.h"
#include "support/RecordingSink.h"

#include <gtest/gtest.h>

namespace separator_tests {

namespace {

constexpr Color kBlack = RGB(0, 0, 0);
constexpr Color kRed = RGB(255, 0, 0);

Ref<cNode> NodeAt(Integer left, Integer top)
{
    Ref<cNode> n = New<cNode>(0.0, 0.0);
    n->Left = left;
    n->Top = top;
    return n;
}

// Two curves of three nodes each, a vertical and a horizontal axis, and a
// separator as the chart makes it: box (0, 1, 2, 1), black, no caption.
class SeparatorTest : public testing::Test {
protected:
    void SetUp() override
    {
        yAxis = New<cAxis>(&chart);
        xAxis = New<cAxis>(&chart);
        for (Ref<cCurve>* c : {&curve1, &curve2}) {
            *c = New<cCurve>();
            (*c)->VerticalAxis = yAxis;
            (*c)->HorizontalAxis = xAxis;
            for (int i = 0; i < 3; ++i) (*c)->Node.Append(NodeAt(0, 0));
        }
        sep = New<cCurveSeparator>(0, 1, 2, 1);
        sep->Curve1 = curve1;
        sep->Curve2 = curve2;
        sep->BaseOX = &chart;
        canvas = NewPicture(600, 400, 32);
    }

    // Curve1's rightmost node at x 100, Curve2's leftmost at x 140, the vertical
    // axis from y 50, 300 high.
    void VerticalWorkedExample()
    {
        curve1->MaxXNodePos = 2;
        curve1->Node(2)->Left = 100;
        curve2->MinXNodePos = 3;
        curve2->Node(3)->Left = 140;
        yAxis->Top = 50;
        yAxis->Height = 300;
    }

    // Curve1's top node at y 200, Curve2's bottom one at y 240, the horizontal
    // axis from x 50, 500 wide.
    void HorizontalWorkedExample()
    {
        sep->VerticalAngle = 90;
        curve1->MinYNodePos = 1;
        curve1->Node(1)->Top = 200;
        curve2->MaxYNodePos = 2;
        curve2->Node(2)->Top = 240;
        xAxis->Left = 50;
        xAxis->Width = 500;
    }

    void Draw() { sep->goDraw(canvas->Graphics()); }
    Color PixelAt(Integer x, Integer y) { return canvas->RGBSurface()->Pixel(x, y); }

    cOrvex chart;
    Ref<cAxis> yAxis, xAxis;
    Ref<cCurve> curve1, curve2;
    Ref<cCurveSeparator> sep;
    Ref<Picture> canvas;
};

TEST_F(SeparatorTest, VerticalSeparatorFillsTheLineMidwayBetweenTheCurves)
{
    VerticalWorkedExample();
    sep->goForeColor = kRed;
    Draw();
    EXPECT_EQ(sep->Left, 120);
    EXPECT_EQ(sep->Top, 50);
    EXPECT_EQ(sep->Width, 1);
    EXPECT_EQ(sep->Height, 300);
    EXPECT_EQ(sep->goForeColor, kBlack);
    EXPECT_EQ(CountColor(canvas, kBlack, 120, 50, 1, 300), 300);
    EXPECT_EQ(CountInk(canvas), 300);
}

TEST_F(SeparatorTest, HorizontalSeparatorSpansTheHorizontalAxis)
{
    HorizontalWorkedExample();
    Draw();
    EXPECT_EQ(sep->Left, 50);
    EXPECT_EQ(sep->Width, 500);
    EXPECT_EQ(sep->Top, 220);
    EXPECT_EQ(sep->Height, 1);  // kept from creation
    EXPECT_EQ(CountColor(canvas, kBlack, 50, 220, 500, 1), 500);
    EXPECT_EQ(CountInk(canvas), 500);
}

TEST_F(SeparatorTest, PatternedLinesRunFromTheBoxCornerToItsFarCorner)
{
    struct Case {
        bool horizontal;
        Integer x1, y1, x2, y2;
    };
    for (const Case c : {Case{false, 120, 50, 121, 350}, Case{true, 50, 220, 550, 221}}) {
        SCOPED_TRACE(c.horizontal);
        SetUp();
        if (c.horizontal)
            HorizontalWorkedExample();
        else
            VerticalWorkedExample();
        sep->OutLinePatternString = "1100";
        Draw();
        Ref<Picture> expected = NewPicture(600, 400, 32);
        Ref<Graphics> e = expected->Graphics();
        e->SetForeColor(kBlack);
        DotLine(*e, c.x1, c.y1, c.x2, c.y2, "1100");
        EXPECT_GT(CountInk(canvas), 0);
        EXPECT_TRUE(SamePixels(canvas, expected));
    }
}

TEST_F(SeparatorTest, CaptionStandsOneLineAboveTheLine)
{
    // Over a vertical line the caption is centred: x = toInt(Left + Width / 2 − w / 2),
    // so a caption 51 wide over the line at 120 starts at 95. Over a horizontal line
    // it ends 5 pixels before the line's end: one 60 wide over x 50…550 starts at
    // 485. The baseline lies one text height above the line's top.
    EXPECT_EQ(toInt((120 + 1 / 2.0) - 51 / 2.0), 95);
    EXPECT_EQ(toInt((50 + 500.0) - 60 - 5), 485);

    // Drawn with the surface's own font, whatever its metrics are.
    for (const bool horizontal : {false, true}) {
        SCOPED_TRACE(horizontal);
        SetUp();
        if (horizontal)
            HorizontalWorkedExample();
        else
            VerticalWorkedExample();
        const String caption = "Phase 2";
        canvas->Graphics()->SetTextSize(13);
        sep->Text = caption;
        Draw();

        Ref<Picture> expected = NewPicture(600, 400, 32);
        Ref<Graphics> e = expected->Graphics();
        e->SetTextSize(13);
        e->SetForeColor(kBlack);
        if (horizontal)
            e->FillRect(50, 220, 500, 1);
        else
            e->FillRect(120, 50, 1, 300);
        const double w = e->StringWidth(caption);
        const Integer x = horizontal ? toInt((50 + 500.0) - w - 5) : toInt((120 + 1 / 2.0) - w / 2);
        const Integer y = (horizontal ? 220 : 50) - e->TextHeight();
        e->DrawString(caption, x, y);
        EXPECT_GT(CountInk(canvas, 0, 0, 600, y + 1), 0);
        EXPECT_TRUE(SamePixels(canvas, expected));
        // The surface keeps its font; the separator does not set one.
        EXPECT_EQ(canvas->Graphics()->TextSize(), 13);
    }
}

TEST_F(SeparatorTest, DrawingsThatEndEarlyDrawNothing)
{
    // Midpoint left of the plot region: the box moves, nothing is drawn.
    VerticalWorkedExample();
    chart.GraphRegion->Left = 121;
    sep->Text = "Phase 2";
    sep->goForeColor = kRed;
    Draw();
    EXPECT_EQ(CountInk(canvas), 0);
    EXPECT_EQ(sep->Left, 120);
    EXPECT_EQ(sep->Top, 50);
    EXPECT_EQ(sep->Height, 300);
    EXPECT_EQ(sep->Width, 2);
    EXPECT_EQ(sep->goForeColor, kRed);

    // The same above the plot region for a horizontal separator.
    SetUp();
    HorizontalWorkedExample();
    chart.GraphRegion->Top = 221;
    Draw();
    EXPECT_EQ(CountInk(canvas), 0);
    EXPECT_EQ(sep->Top, 220);
}

TEST_F(SeparatorTest, MissingEndPointsDrawNothingQuietly)
{
    VerticalWorkedExample();
    // A nil data point, and a curve without points (index 0) whether or not it
    // keeps a template node in element 0.
    curve1->Node(2) = nullptr;
    Draw();
    EXPECT_EQ(CountInk(canvas), 0);

    SetUp();
    VerticalWorkedExample();
    curve2->Node.Redim(0);
    curve2->MinXNodePos = 0;
    Draw();
    curve2->Node(0) = NodeAt(500, 0);
    Draw();
    EXPECT_EQ(CountInk(canvas), 0);
    EXPECT_EQ(sep->Left, 0);
    EXPECT_TRUE(TestMessages().debugLog.isEmpty());
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

TEST_F(SeparatorTest, BadIndexesAndMissingAxesEndInTheDebugLog)
{
    VerticalWorkedExample();
    curve1->MaxXNodePos = -1;  // never laid out
    Draw();
    curve1->MaxXNodePos = 9;   // beyond the points
    Draw();
    curve1->MaxXNodePos = 2;
    curve1->VerticalAxis = nullptr;
    Draw();
    sep->Curve2 = nullptr;
    Draw();
    EXPECT_EQ(CountInk(canvas), 0);
    EXPECT_EQ(TestMessages().debugLog.size(), 4);
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

TEST_F(SeparatorTest, OtherAnglesDrawTheBoxAsItStandsWithoutCaption)
{
    sep->VerticalAngle = 45;
    sep->Text = "not shown";
    sep->Curve1 = nullptr;  // the curves are not read
    Draw();
    EXPECT_EQ(PixelAt(0, 1), kBlack);
    EXPECT_EQ(PixelAt(1, 1), kBlack);
    EXPECT_EQ(CountInk(canvas), 2);
}

TEST_F(SeparatorTest, DestructorReleasesTheCurves)
{
    sep->Destructor();
    EXPECT_TRUE(sep->Curve1.IsNil());
    EXPECT_TRUE(sep->Curve2.IsNil());
    EXPECT_TRUE(sep->BaseOX.IsNil());
}

}  // namespace

}  // namespace separator_tests
