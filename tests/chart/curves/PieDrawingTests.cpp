// The pie drawing: percentages, slice angle ranges and colours, the kept slice
// polygons, the bounded number of arc points, label sides, the outline circle,
// highlights and the totals that give nothing to share out.
#include "CurveScene.h"

#include "platform/Format.h"
#include "platform/Text.h"
#include "support/Pixels.h"
#include "support/RecordingSink.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace pie_drawing_tests {

using namespace curvetest;

namespace {

constexpr double kPi = std::numbers::pi;

// Region (0, 0) 200 × 200: centre (100, 100); PieScale 0.7 gives d = 140, r = 70.
class Pie : public ::testing::Test {
protected:
    Pie() : scene(0, 0, 200, 200, 240, 220) { scene.curve->CurveType = scene.chart->k2DPie; }

    Ref<cNode> Slice(Double y, Color colour, const String& text = "")
    {
        const Ref<cNode> node = scene.Add(0, y);
        node->goForeColor = colour;
        node->Text = text;
        return node;
    }

    // Values 10, 20 and 30: slices 0…60, 60…180 and 180…360 degrees.
    void ThreeSlices()
    {
        Slice(10, kRed, "A");
        Slice(20, kGreen, "B");
        Slice(30, kBlue, "C");
        scene.curve->SumY = 60;
        scene.curve->SumsCached = true;
    }

    void Draw() { scene.curve->DrawPie(scene.G()); }

    // The pixel at the angle (degrees, clockwise from 3 o'clock) and distance.
    Color AtAngle(double degrees, double distance) const
    {
        const double a = degrees * kPi / 180.0;
        return At(scene.picture, toInt(100 + std::cos(a) * distance), toInt(100 + std::sin(a) * distance));
    }

    bool BlackNear(Integer x, Integer y) const
    {
        return CountIn(scene.picture, kBlack, x - 1, y - 1, x + 1, y + 1) > 0;
    }

    CurveScene scene;
};

double AngleOf(Integer x, Integer y) { return std::atan2(y - 100.0, x - 100.0); }

}  // namespace

TEST_F(Pie, SlicesCoverTheirShareOfTheTurnClockwiseFromThreeOClock)
{
    ThreeSlices();
    scene.curve->PieDrawOutlineCircle = false;
    Draw();
    EXPECT_EQ(scene.curve->pieYTotal, 60);
    EXPECT_TRUE(scene.curve->piePercentagesCalculated);
    EXPECT_NEAR(scene.curve->Node(1)->piePercentage, 100.0 / 6.0, 1e-9);
    EXPECT_NEAR(scene.curve->Node(3)->piePercentage, 50.0, 1e-9);

    struct Probe {
        double degrees;
        Color colour;
    };
    const Probe probes[] = {{3, kRed},    {30, kRed},    {57, kRed},   {63, kGreen}, {120, kGreen},
                            {177, kGreen}, {183, kBlue}, {270, kBlue}, {357, kBlue}};
    for (const Probe& p : probes)
        for (double distance : {20.0, 60.0}) EXPECT_EQ(AtAngle(p.degrees, distance), p.colour) << p.degrees;
    EXPECT_EQ(AtAngle(30, 75), kWhite);  // outside the disc
    for (Integer i = 1; i <= 3; ++i) EXPECT_EQ(scene.curve->Node(i)->Shape, "pie");
}

TEST_F(Pie, SlicePolygonsRunFromTheCentreAlongTheArcToTheSliceEnd)
{
    ThreeSlices();
    Draw();
    const double bounds[] = {0, kPi / 3, kPi, 2 * kPi};
    for (Integer i = 1; i <= 3; ++i) {
        goPolygon& slice = *scene.curve->Node(i)->thePolygon;
        const Integer n = slice.NumberOfPoints();
        EXPECT_EQ(slice.Points(1), 100);
        EXPECT_EQ(slice.Points(2), 100);
        // The end point: the slice's end on the rim, the centre for the last slice.
        const Integer endX = i < 3 ? toInt(100 + std::cos(bounds[i]) * 70) : 100;
        const Integer endY = i < 3 ? toInt(100 + std::sin(bounds[i]) * 70) : 100;
        EXPECT_EQ(slice.Points(2 * n - 1), endX) << i;
        EXPECT_EQ(slice.Points(2 * n), endY) << i;
        // Arc points: on the rim, within the slice's angles (a rounding step
        // allowed), about one per pixel of arc.
        const double arc = (bounds[i] - bounds[i - 1]) * 70;
        EXPECT_NEAR(n - 2, arc, 3) << i;
        for (Integer k = 2; k < n; ++k) {
            const Integer x = slice.Points(2 * k - 1), y = slice.Points(2 * k);
            EXPECT_NEAR(std::hypot(x - 100.0, y - 100.0), 70, 1.0);
            double a = AngleOf(x, y);
            if (a < bounds[i - 1] - 0.05) a += 2 * kPi;
            EXPECT_GE(a, bounds[i - 1] - 0.03) << i << ":" << k;
            EXPECT_LE(a, bounds[i] + 0.03) << i << ":" << k;
        }
    }
    // Neighbouring slices meet on the same arc point where the boundary is on the
    // grid; here the first arc point of slice 1 is at 3 o'clock.
    EXPECT_EQ(scene.curve->Node(1)->thePolygon->Points(3), 170);
    EXPECT_EQ(scene.curve->Node(1)->thePolygon->Points(4), 100);
}

TEST_F(Pie, KeptPolygonsAreReusedAndPercentagesNotRecomputed)
{
    ThreeSlices();
    Draw();
    const Ref<goPolygon> first = scene.curve->Node(1)->thePolygon;
    scene.curve->PieScale = 0.3;
    scene.curve->SumY = 999;  // not taken: the percentages are current
    Draw();
    EXPECT_EQ(scene.curve->Node(1)->thePolygon, first);
    EXPECT_EQ(scene.curve->pieYTotal, 60);
}

TEST_F(Pie, LargeValuesKeepTheArcBoundedByThePieSize)
{
    // Values close together and far from 0 once made the arc density grow with
    // the values; the arc now follows the angle.
    Slice(1e7, kRed);
    Slice(1e7 + 1, kGreen);
    Slice(1e7 + 2, kBlue);
    scene.curve->SumY = 3e7 + 3;
    scene.curve->SumsCached = true;
    Draw();
    Integer points = 0;
    for (Integer i = 1; i <= 3; ++i) points += scene.curve->Node(i)->thePolygon->NumberOfPoints();
    EXPECT_LE(points, toInt(2 * kPi * 70) + 3 * 3);
    EXPECT_EQ(AtAngle(60, 40), kRed);
    EXPECT_EQ(AtAngle(180, 40), kGreen);
    EXPECT_EQ(AtAngle(300, 40), kBlue);
}

TEST_F(Pie, SlicesOfMixedSignsStayBoundedToOneTurnEach)
{
    // The total is the signed sum (1) while the slices take magnitudes: each slice
    // spans many turns; each is drawn as at most one full turn.
    Slice(1e7, kRed);
    Slice(-1e7 + 1, kGreen);
    scene.curve->SumY = 1;
    scene.curve->SumsCached = true;
    Draw();
    for (Integer i = 1; i <= 2; ++i)
        EXPECT_LE(scene.curve->Node(i)->thePolygon->NumberOfPoints(), toInt(2 * kPi * 70) + 4);
}

TEST_F(Pie, LabelsEndAtTheirPointOnTheLeftAndStartThereOnTheRight)
{
    ThreeSlices();
    for (Integer i = 1; i <= 3; ++i) scene.curve->Node(i)->TextSize = 11;
    scene.curve->ShowNodeLabels = true;
    scene.curve->PieDrawOutlineCircle = false;
    Draw();

    // The same pie without labels, and the labels drawn where the rules put them.
    const Ref<Picture> expected = scene.Blank();
    scene.curve->ShowNodeLabels = false;
    scene.curve->DrawPie(*expected->Graphics());
    Graphics& e = *expected->Graphics();
    e.SetForeColor(kBlack);
    e.SetTextFont(scene.curve->Node(1)->TextFont);
    e.SetTextSize(11);
    const double mids[] = {kPi / 6, 2 * kPi / 3, 3 * kPi / 2};
    for (Integer i = 1; i <= 3; ++i) {
        const cNode& node = *scene.curve->Node(i);
        Integer x = toInt(100 + std::cos(mids[i - 1]) * 70 * 1.1);
        const Integer y = toInt(100 + std::sin(mids[i - 1]) * 70 * 1.1 + e.TextHeight() / 3.0);
        const String percent = Format(node.piePercentage, "#");
        String text;
        if (x < 100) {
            text = node.Text + " - " + percent + "%";
            x = toInt(x - e.StringWidth(text));
        } else {
            text = percent + "% - " + node.Text;
        }
        e.DrawString(text, x, y);
    }
    const Difference diff = FirstDifference(scene.picture, expected);
    EXPECT_FALSE(diff.Found()) << "differs at " << diff.x << "," << diff.y;
    // Slice A (mid 30 degrees) is labelled on the right, B (120) on the left,
    // C (270) straight above the centre, which takes the right-hand form.
    EXPECT_EQ(Format(scene.curve->Node(1)->piePercentage, "#"), "17");
    EXPECT_GT(CountInk(scene.picture, 160, 100, 80, 40), 0);
    EXPECT_GT(CountInk(scene.picture, 0, 150, 60, 40), 0);
}

TEST_F(Pie, OutlineCircleAndSliceLines)
{
    ThreeSlices();
    scene.curve->goForeColor = kGrey;
    scene.curve->drawSliceOutLines = true;
    Draw();
    EXPECT_EQ(At(scene.picture, 100, 30), kGrey);  // the circle's top and bottom
    EXPECT_EQ(At(scene.picture, 100, 169), kGrey);
    // Black lines from the centre to the ends of slices A (60 degrees) and B (180);
    // the last slice's line is a dot at the centre.
    EXPECT_TRUE(BlackNear(toInt(100 + 35 * std::cos(kPi / 3)), toInt(100 + 35 * std::sin(kPi / 3))));
    EXPECT_TRUE(BlackNear(60, 100));
    EXPECT_FALSE(BlackNear(100, 60));
}

TEST_F(Pie, HighlightedSliceIsOutlinedWithATwoPixelPen)
{
    ThreeSlices();
    scene.curve->PieDrawOutlineCircle = false;
    scene.curve->Node(3)->Highlight = true;
    Draw();
    // Slice C runs from 180 to 360 degrees: its straight edge from the centre to
    // (30, 100) and its arc through (100, 30) are outlined; slice A's edges are not.
    EXPECT_EQ(At(scene.picture, 60, 100), kBlack);
    EXPECT_EQ(At(scene.picture, 60, 101), kBlack);
    EXPECT_TRUE(BlackNear(100, 30));
    EXPECT_FALSE(BlackNear(toInt(100 + 35 * std::cos(kPi / 3)), toInt(100 + 35 * std::sin(kPi / 3))));
}

TEST_F(Pie, NothingToShareOutDrawsNothing)
{
    struct Case {
        const char* name;
        Double sum;
    };
    for (const Case& c : {Case{"zero", 0.0}, Case{"notANumber", NAN}, Case{"infinite", INFINITY}}) {
        CurveScene local(0, 0, 200, 200);
        const Ref<cNode> node = local.Add(0, 0);
        local.curve->SumY = c.sum;
        local.curve->SumsCached = true;
        local.curve->DrawPie(local.G());
        EXPECT_TRUE(local.curve->piePercentagesCalculated) << c.name;
        EXPECT_EQ(CountInk(local.picture), 0) << c.name;
        EXPECT_TRUE(node->thePolygon.IsNil()) << c.name;
    }
}

TEST_F(Pie, EmptyCurveAndZeroDiameterAreHarmless)
{
    Draw();
    EXPECT_FALSE(scene.curve->piePercentagesCalculated);
    EXPECT_EQ(CountInk(scene.picture), 0);

    ThreeSlices();
    scene.curve->PieScale = 0;
    Draw();
    // Every point of a pie without size lies at the centre.
    goPolygon& slice = *scene.curve->Node(2)->thePolygon;
    for (Integer k = 1; k <= slice.NumberOfPoints(); ++k) {
        EXPECT_EQ(slice.Points(2 * k - 1), 100);
        EXPECT_EQ(slice.Points(2 * k), 100);
    }
    EXPECT_LT(slice.NumberOfPoints(), 12);
}

TEST_F(Pie, NilNodeEndsTheSlicesWithoutAFailure)
{
    Slice(10, kRed);
    scene.curve->Node.Append(nullptr);
    Slice(30, kBlue);
    scene.curve->SumY = 40;
    scene.curve->SumsCached = true;
    scene.curve->Node(1)->Highlight = true;
    Draw();
    EXPECT_NEAR(scene.curve->Node(3)->piePercentage, 75.0, 1e-9);
    EXPECT_TRUE(scene.curve->Node(3)->thePolygon.IsNil());
    EXPECT_EQ(AtAngle(45, 30), kRed);
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

}  // namespace pie_drawing_tests
