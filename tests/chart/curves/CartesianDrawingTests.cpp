// The Cartesian drawing: join lines (clamping onto the plot region, offsets by the
// pen), fill under the line, the node range test, value labels, error bars, the
// caption and the best-fit line; the batched join lines against plain ones.
#include "CurveScene.h"

#include "chart/objects/DotLine.h"
#include "platform/Random.h"
#include "platform/Text.h"
#include "support/Pixels.h"
#include "support/RecordingSink.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace cartesian_drawing_tests {

using namespace curvetest;

namespace {

// Region (20, 20) 200 × 100; X 0…100 and Y 0…50 give 2 pixels per unit both ways.
class Cartesian : public ::testing::Test {
protected:
    Cartesian() : scene(20, 20, 200, 100) { scene.Ranges(0, 100, 0, 50); }

    // As the curve's goDraw does, the surface starts in the curve's colour.
    Ref<Picture> Draw()
    {
        scene.G().SetForeColor(scene.curve->goForeColor);
        scene.curve->DrawCartesian(scene.G());
        return scene.picture;
    }

    CurveScene scene;
};

}  // namespace

// --- Join lines ------------------------------------------------------------------

struct JoinCase {
    const char* name;
    Integer x1, y1, x2, y2;  // node pixel centres
    Integer width;           // JoinLineWidth
    // Pixels that must be inked and pixels that must stay white.
    std::vector<std::pair<Integer, Integer>> inked, white;
};

class JoinLines : public Cartesian, public ::testing::WithParamInterface<JoinCase> {};

TEST_P(JoinLines, ClampsAndOffsetsTheSegment)
{
    const JoinCase& c = GetParam();
    scene.curve->JoinLineWidth = c.width;
    scene.AddAtPixel(c.x1, c.y1);
    scene.AddAtPixel(c.x2, c.y2);
    const Ref<Picture> p = Draw();
    for (auto [x, y] : c.inked) EXPECT_EQ(At(p, x, y), kRed) << c.name << " at " << x << "," << y;
    for (auto [x, y] : c.white) EXPECT_EQ(At(p, x, y), kWhite) << c.name << " at " << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JoinLines,
    ::testing::Values(
        // Width 1: one pixel up and left of the centres, both ends inked.
        JoinCase{"width1", 50, 50, 100, 50, 1, {{49, 49}, {99, 49}}, {{48, 49}, {100, 49}, {50, 50}}},
        // Width 4: two pixels up and left, the pen hanging right and below.
        JoinCase{"width4", 50, 50, 100, 50, 4, {{48, 48}, {101, 51}}, {{47, 48}, {102, 48}, {48, 52}}},
        // An end right of the region is pressed onto its right edge.
        JoinCase{"clampRight", 100, 50, 300, 50, 1, {{99, 49}, {219, 49}}, {{220, 49}}},
        // An end below-right is pressed onto the corner: the slope changes.
        JoinCase{"clampCorner", 100, 50, 400, 300, 1, {{99, 49}, {219, 119}}, {{220, 120}}},
        // Both ends above the region: drawn along its top edge.
        JoinCase{"bothAbove", 60, 5, 120, 2, 1, {{59, 19}, {119, 19}}, {{120, 19}, {59, 18}}},
        // Both ends left of it: a vertical segment on the left edge is not drawn.
        JoinCase{"bothLeft", 5, 40, 10, 90, 1, {}, {{19, 39}, {19, 60}, {19, 89}}},
        // A vertical segment on the right edge is not drawn either.
        JoinCase{"bothRight", 230, 40, 250, 90, 1, {}, {{219, 39}, {219, 60}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Cartesian, JoinOffDrawsNoLinesButStillTheNodes)
{
    scene.curve->Join = false;
    scene.AddAtPixel(50, 50)->Shape = "square";
    scene.AddAtPixel(100, 80)->Shape = "square";
    const Ref<Picture> p = Draw();
    EXPECT_EQ(CountIn(p, kRed, 0, 0, 259, 179), 0);
    EXPECT_EQ(At(p, 50, 50), kBlue);
    EXPECT_EQ(At(p, 100, 80), kBlue);
}

TEST_F(Cartesian, PatternedJoinLinesGoThroughDotLine)
{
    scene.curve->LinePattern = "1100";
    scene.AddAtPixel(50, 50);
    scene.AddAtPixel(150, 50);
    const Ref<Picture> p = Draw();

    const Ref<Picture> expected = scene.Blank();
    Graphics& e = *expected->Graphics();
    e.SetForeColor(kRed);
    DotLine(e, 49, 49, 149, 49, "1100");
    EXPECT_FALSE(FirstDifference(p, expected).Found());
    EXPECT_GT(CountIn(p, kRed, 0, 49, 259, 49), 10);
    EXPECT_LT(CountIn(p, kRed, 0, 49, 259, 49), 90);
}

// --- Batched lines against plain lines ----------------------------------------------

// The plain way of drawing the join pass: one DrawLine per segment, each end
// pressed onto the region, skipping vertical segments on its left or right edge.
void DrawJoinsPlainly(Graphics& g, const cCurve& curve, const cGraphObject& region)
{
    const double RL = region.Left, RT = region.Top, right = RL + region.Width, bottom = RT + region.Height;
    const auto clamp = [](double v, double lo, double hi) { return v <= lo ? lo : v >= hi ? hi : v; };
    const Integer J = curve.JoinLineWidth;
    const Integer d = toInt(std::ceil(J / 2.0));
    g.SetForeColor(curve.goForeColor);
    g.SetPenWidth(J);
    g.SetPenHeight(J);
    for (Integer i = 2; i <= curve.Node.UBound(); ++i) {
        const cNode& a = *curve.Node(i - 1);
        const cNode& b = *curve.Node(i);
        const double x1 = clamp(a.Left, RL, right), y1 = clamp(a.Top, RT, bottom);
        const double x2 = clamp(b.Left, RL, right), y2 = clamp(b.Top, RT, bottom);
        if (x1 == x2 && (x1 == RL || x1 == right)) continue;
        g.DrawLine(toInt(x1 - d), toInt(y1 - d), toInt(x2 - d), toInt(y2 - d));
    }
}

class BatchedJoins : public ::testing::TestWithParam<Integer> {};

TEST_P(BatchedJoins, GiveTheSamePixelsAsOneLinePerSegment)
{
    CurveScene scene(20, 20, 300, 200, 360, 260);
    scene.Ranges(0, 1, 0, 1);
    scene.curve->JoinLineWidth = GetParam();
    std::mt19937 random(7 + GetParam());
    // Mostly inside the region, some far outside it, with runs of equal x or y so
    // that upright segments and the region's edges are met too.
    std::uniform_int_distribution<Integer> inside(0, 340), far(-100000, 100000), pick(0, 9);
    Integer x = 100, y = 100;
    for (Integer i = 0; i < 3000; ++i) {
        const Integer kind = pick(random);
        if (kind == 0) x = far(random);
        else if (kind == 1) y = far(random);
        else if (kind <= 3) x = inside(random);
        else if (kind <= 5) y = inside(random);
        else {
            x = inside(random);
            y = inside(random);
        }
        scene.AddAtPixel(x, y);
    }
    scene.curve->DrawCartesian(scene.G());

    const Ref<Picture> plain = scene.Blank();
    DrawJoinsPlainly(*plain->Graphics(), *scene.curve, scene.Region());
    const Difference diff = FirstDifference(scene.picture, plain);
    EXPECT_FALSE(diff.Found()) << "first difference at " << diff.x << "," << diff.y;
    EXPECT_GT(CountIn(plain, kRed, 0, 0, 359, 259), 1000);
}

INSTANTIATE_TEST_SUITE_P(PenWidths, BatchedJoins, ::testing::Values(1, 2, 3, 5, 9, 20));

TEST(DrawLines, MatchesDrawLineForAnyPenAndCoordinates)
{
    std::mt19937 random(11);
    std::uniform_int_distribution<Integer> near(-20, 120), huge(-2000000000, 2000000000), pick(0, 7);
    const std::vector<std::pair<Integer, Integer>> pens{{1, 1}, {2, 3}, {4, 1}, {7, 7}, {18, 2}, {0, 3}};
    for (const auto& [pw, ph] : pens) {
        const Ref<Picture> batched = NewPicture(100, 100, 32);
        const Ref<Picture> single = NewPicture(100, 100, 32);
        Array<Integer> segments{0};
        for (Integer k = 0; k < 400; ++k)
            for (Integer j = 0; j < 4; ++j) segments.Append(pick(random) == 0 ? huge(random) : near(random));
        segments.Append(50);  // an incomplete last segment is ignored
        for (const Ref<Picture>& p : {batched, single}) {
            p->Graphics()->SetForeColor(kGreen);
            p->Graphics()->SetPenWidth(pw);
            p->Graphics()->SetPenHeight(ph);
        }
        batched->Graphics()->DrawLines(segments);
        for (Integer k = 1; 4 * k <= segments.UBound(); ++k)
            single->Graphics()->DrawLine(segments(4 * k - 3), segments(4 * k - 2), segments(4 * k - 1), segments(4 * k));
        const Difference diff = FirstDifference(batched, single);
        EXPECT_FALSE(diff.Found()) << "pen " << pw << "x" << ph << " differs at " << diff.x << "," << diff.y;
    }
}

// --- Node pass -------------------------------------------------------------------------

TEST_F(Cartesian, OnlyNodesInsideTheRangesAndTheRegionGetMarkers)
{
    scene.curve->Join = false;
    struct Case {
        Double x, y;
        bool drawn;
    };
    const Case cases[] = {{10, 10, true},  {0, 0, true},   {100, 50, true}, {-1, 10, false},
                          {10, 51, false}, {101, 0, false}, {NAN, 10, false}, {10, INFINITY, false}};
    Integer column = 30;
    for (const Case& c : cases) {
        // Every node stands inside the region: only its values decide.
        const Ref<cNode> node = scene.Add(c.x, c.y, "square");
        node->Width = node->Height = 3;
        node->Left = column;
        node->Top = 60;
        column += 20;
    }
    const Ref<Picture> p = Draw();
    for (Integer i = 1; i <= scene.curve->Node.UBound(); ++i) {
        const cNode& node = *scene.curve->Node(i);
        const bool inked = At(p, node.Left, node.Top) == kBlue;
        EXPECT_EQ(inked, cases[i - 1].drawn) << "node " << i;
    }
    // A node inside the ranges but moved outside the region gets no marker.
    scene.curve->Node(1)->Left = 5;
    const Ref<Picture> q = scene.Blank();
    scene.curve->DrawCartesian(*q->Graphics());
    EXPECT_EQ(At(q, 5, scene.curve->Node(1)->Top), kWhite);
}

TEST_F(Cartesian, FillsUnderTheLineDownToTheRegionBottomExceptAfterTheLastNode)
{
    scene.curve->Join = false;
    scene.curve->FillAreaUnderCurve = true;
    scene.AddAtPixel(60, 60);
    scene.AddAtPixel(100, 40);
    scene.AddAtPixel(140, 80);
    const Ref<Picture> p = Draw();
    EXPECT_EQ(At(p, 80, 100), kRed);   // under the first stretch
    EXPECT_EQ(At(p, 120, 118), kRed);  // under the second, near the bottom edge
    EXPECT_EQ(At(p, 80, 45), kWhite);  // above the line
    EXPECT_EQ(At(p, 150, 100), kWhite);  // after the last node
    EXPECT_EQ(At(p, 59, 100), kWhite);   // before the first
}

TEST_F(Cartesian, NextNodeAtOrLeftOfTheNodeGivesAOnePixelWideFill)
{
    scene.curve->Join = false;
    scene.curve->FillAreaUnderCurve = true;
    scene.AddAtPixel(100, 60);
    scene.AddAtPixel(80, 60);
    const Ref<Picture> p = Draw();
    EXPECT_EQ(At(p, 100, 100), kRed);
    EXPECT_EQ(At(p, 102, 100), kWhite);
    EXPECT_EQ(At(p, 90, 100), kWhite);
}

TEST_F(Cartesian, ValueLabelIsDrawnHalfATextSizeRightAndBelowTheNode)
{
    scene.curve->Join = false;
    scene.curve->ShowNodeLabels = true;
    const Ref<cNode> node = scene.Add(1.5, 2);
    node->TextSize = 12;
    const Ref<Picture> p = Draw();

    const Ref<Picture> expected = scene.Blank();
    Graphics& e = *expected->Graphics();
    e.SetForeColor(kRed);  // the colour that the curve's drawing left
    e.SetTextFont(node->TextFont);
    e.SetTextSize(12);
    e.DrawString("1.5,2", node->Left + 6, node->Top + 6);
    EXPECT_FALSE(FirstDifference(p, expected).Found());
    EXPECT_GT(CountIn(p, kRed, 0, 0, 259, 179), 0);
}

// --- Error bars ---------------------------------------------------------------------------

struct ErrorBarCase {
    const char* name;
    Double lowerY, upperY, lowerX, upperX;
    Integer joinWidth, capWidth;
    std::vector<std::pair<Integer, Integer>> inked, white;
};

class ErrorBars : public Cartesian, public ::testing::WithParamInterface<ErrorBarCase> {};

// A node centred on (100, 60), 5 pixels wide, 2 pixels per unit: a limit of 5 is
// a bar of 10 pixels.
TEST_P(ErrorBars, FollowTheTable)
{
    const ErrorBarCase& c = GetParam();
    scene.curve->Join = false;
    scene.curve->JoinLineWidth = c.joinWidth;
    const Ref<cNode> node = scene.AddAtPixel(100, 60);
    node->Width = 5;
    node->ShowErrorBars = true;
    node->ErrorBarCapWidth = c.capWidth;
    node->YErrorLowerLimit = c.lowerY;
    node->YErrorUpperLimit = c.upperY;
    node->XErrorLowerLimit = c.lowerX;
    node->XErrorUpperLimit = c.upperX;
    const Ref<Picture> p = Draw();
    for (auto [x, y] : c.inked) EXPECT_EQ(At(p, x, y), kBlue) << c.name << " at " << x << "," << y;
    for (auto [x, y] : c.white) EXPECT_EQ(At(p, x, y), kWhite) << c.name << " at " << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ErrorBars,
    ::testing::Values(
        // Down: bar (99, 59)…(99, 69), cap at row 70 from 97 to 101 (Width \ 2 = 2).
        ErrorBarCase{"down", 5, 0, 0, 0, 1, -1, {{99, 59}, {99, 69}, {97, 70}, {101, 70}},
                     {{96, 70}, {102, 70}, {99, 71}, {99, 58}}},
        // Up: bar (99, 49)…(99, 59), cap at row 49.
        ErrorBarCase{"up", 0, 5, 0, 0, 1, -1, {{99, 49}, {99, 59}, {97, 49}, {101, 49}},
                     {{99, 48}, {96, 49}, {102, 49}, {99, 60}}},
        // Left: bar (90, 59)…(100, 59), cap at column 90 from 57 to 61.
        ErrorBarCase{"left", 0, 0, 5, 0, 1, -1, {{90, 59}, {100, 59}, {90, 57}, {90, 61}},
                     {{89, 59}, {101, 59}, {90, 56}, {90, 62}}},
        // Right: bar (99, 59)…(109, 59), cap at column 110.
        ErrorBarCase{"right", 0, 0, 0, 5, 1, -1, {{99, 59}, {109, 59}, {110, 57}, {110, 61}},
                     {{98, 59}, {111, 59}, {110, 56}, {110, 62}}},
        // A join width of 3 shifts the bars by 3 (drawn with the node's 1-pixel
        // pen) and cap width 0 gives one-point caps.
        ErrorBarCase{"down_j3_cap0", 5, 0, 0, 0, 3, 0, {{97, 57}, {97, 67}, {97, 70}}, {{96, 70}, {98, 70}, {99, 65}}},
        // A limit of 0 or less, or not a finite number, draws nothing.
        ErrorBarCase{"none", -5, 0, NAN, INFINITY, 1, -1, {}, {{99, 65}, {99, 55}, {95, 59}, {105, 59}}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Caption ----------------------------------------------------------------------------------

TEST_F(Cartesian, CaptionIsCentredBetweenTheXExtremesTwoTextSizesAboveTheHighestNode)
{
    scene.curve->Join = false;
    scene.curve->ShowCurveLabel = true;
    scene.curve->Text = "Sales";
    scene.curve->TextSize = 10;
    scene.AddAtPixel(40, 90);
    scene.AddAtPixel(200, 60);
    scene.AddAtPixel(120, 40);
    scene.curve->MinXNodePos = 1;
    scene.curve->MaxXNodePos = 2;
    scene.curve->MaxYNodePos = 3;
    const Ref<Picture> p = Draw();

    const Ref<Picture> expected = scene.Blank();
    Graphics& e = *expected->Graphics();
    e.SetForeColor(kRed);
    e.SetTextFont(scene.curve->TextFont);
    e.SetTextSize(10);
    e.DrawString("Sales", toInt(40 + 80 - e.StringWidth("Sales") / 2.0), 40 - 20);
    EXPECT_FALSE(FirstDifference(p, expected).Found());
}

TEST_F(Cartesian, CaptionOutsideTheRegionIsNotDrawnAndMissingAnchorsAreReported)
{
    scene.curve->Join = false;
    scene.curve->ShowCurveLabel = true;
    scene.curve->Text = "Sales";
    scene.AddAtPixel(5, 90);
    scene.curve->MinXNodePos = scene.curve->MaxXNodePos = scene.curve->MaxYNodePos = 1;
    EXPECT_EQ(CountIn(Draw(), kRed, 0, 0, 259, 179), 0);
    EXPECT_TRUE(TestMessages().messages.isEmpty());

    scene.curve->MaxYNodePos = -1;  // the extremes were never computed
    Draw();
    EXPECT_EQ(TestMessages().messages, QStringList{"An exception has occurred in the Orvex::DrawCartesian"});
}

// --- Best-fit line -------------------------------------------------------------------------------

struct FitCase {
    const char* name;
    Double slope, intercept;
    bool drawn;
    Integer x1, y1, x2, y2;  // the expected line
};

class BestFit : public Cartesian, public ::testing::WithParamInterface<FitCase> {};

TEST_P(BestFit, RunsFromEntryToExitOfTheRangeBox)
{
    const FitCase& c = GetParam();
    scene.curve->ShowLineBestFit = true;
    scene.curve->LinearRegressionLineColour = kGrey;
    scene.curve->Slope = c.slope;
    scene.curve->Intercept = c.intercept;
    const Ref<Picture> p = Draw();
    if (!c.drawn) {
        EXPECT_EQ(CountIn(p, kGrey, 0, 0, 259, 179), 0) << c.name;
        return;
    }
    const Ref<Picture> expected = scene.Blank();
    expected->Graphics()->SetForeColor(kGrey);
    expected->Graphics()->DrawLine(c.x1, c.y1, c.x2, c.y2);
    EXPECT_FALSE(FirstDifference(p, expected).Found()) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, BestFit,
    ::testing::Values(
        // y = 0.5x + 10 enters at (0, 10): (20, 20 + 80 - 1); leaves the top at x = 80:
        // (20 + 160 - 1, 20 - 1).
        FitCase{"rising", 0.5, 10, true, 20, 99, 179, 19},
        // y = -0.5x + 40: from (0, 40) at (20, 39) down to the bottom at x = 80.
        FitCase{"falling", -0.5, 40, true, 179, 119, 20, 39},
        // Wholly above the box: a line of zero length at (RL, RT - 1).
        FitCase{"above", 1, 1000, true, 20, 19, 20, 19},
        FitCase{"flat", 0, 10, false, 0, 0, 0, 0},
        FitCase{"notANumber", NAN, 10, false, 0, 0, 0, 0},
        FitCase{"infinite", INFINITY, 10, false, 0, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Failures ------------------------------------------------------------------------------------

TEST_F(Cartesian, MissingChartOrAxisDrawsNothingAndSaysNothing)
{
    scene.AddAtPixel(50, 50)->Shape = "square";
    scene.AddAtPixel(90, 50)->Shape = "square";
    scene.curve->VerticalAxis = nullptr;
    EXPECT_EQ(CountInk(Draw()), 0);
    scene.curve->VerticalAxis = scene.yAxis;
    scene.curve->BaseOX.Reset();
    EXPECT_EQ(CountInk(Draw()), 0);
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

TEST_F(Cartesian, NilNodeIsSkippedByTheJoinPassAndReportedByTheNodePass)
{
    scene.AddAtPixel(50, 50);
    scene.AddAtPixel(90, 50);
    scene.curve->Node.Append(nullptr);
    scene.AddAtPixel(150, 50);
    const Ref<Picture> p = Draw();
    EXPECT_EQ(At(p, 70, 49), kRed);     // the segment before the nil node
    EXPECT_EQ(At(p, 120, 49), kWhite);  // none across it
    EXPECT_EQ(TestMessages().messages, QStringList{"An exception has occurred in the Orvex::DrawCartesian"});
}

}  // namespace cartesian_drawing_tests
