// The polar drawing: node positions at 0, a quarter, a half and three quarters
// of a turn, the distance scale, the grid (disc, rim, cross, degree labels,
// rings), the polar axis beside the disc, the fill, and the points that cannot
// be placed.
#include "CurveScene.h"

#include "chart/text/cText.h"
#include "support/Pixels.h"
#include "support/RecordingSink.h"

#include <gtest/gtest.h>

namespace polar_drawing_tests {

using namespace curvetest;

namespace {

const Color kDisc = RGB(255, 255, 200);
const Color kRing = RGB(236, 236, 236);

// Region (20, 20) 200 × 160: diameter 160, r = 80, centre (120, 100). X turns
// fully at MaxXValue 4; the polar axis puts 10 on the rim.
class Polar : public ::testing::Test {
protected:
    Polar() : scene(20, 20, 200, 160, 300, 240)
    {
        scene.curve->CurveType = scene.chart->k2DPolar;
        scene.curve->MaxXValue = 4;
        scene.curve->PolarAxis->MaxValue = 10;
        scene.curve->PieDrawOutlineCircle = false;
        scene.Region().goForeColor = kDisc;
    }

    // A node with a small polygon marker: the drawing names every node's shape
    // "Pie", which draws no marker, so only a polygon or a picture shows a point.
    Ref<cNode> Point(Double x, Double y)
    {
        const Ref<cNode> node = scene.Add(x, y);
        Ref<goPolygon> marker = New<goPolygon>();
        marker->AddPoint(0, 0);
        marker->AddPoint(4, 0);
        marker->AddPoint(4, 4);
        marker->AddPoint(0, 4);
        node->thePolygon = marker;
        node->goForeColor = kBlue;
        return node;
    }

    // Whether the marker shows near the pixel centre.
    bool MarkerNear(Integer x, Integer y) const
    {
        return CountIn(scene.picture, kBlue, x - 4, y - 4, x + 3, y + 3) > 0;
    }

    void Draw() { scene.curve->DrawPolar(scene.G()); }

    CurveScene scene;
};

}  // namespace

struct PolarCase {
    const char* name;
    Double x, y;
    Integer left, top;
};

class PolarPositions : public Polar, public ::testing::WithParamInterface<PolarCase> {};

TEST_P(PolarPositions, AngleFromTwelveOClockClockwiseAndDistanceFromTheCentre)
{
    const PolarCase& c = GetParam();
    const Ref<cNode> node = Point(c.x, c.y);
    Draw();
    EXPECT_EQ(node->Left, c.left);
    EXPECT_EQ(node->Top, c.top);
    EXPECT_EQ(node->Shape, "Pie");
    EXPECT_TRUE(MarkerNear(c.left, c.top));
}

INSTANTIATE_TEST_SUITE_P(
    Turns, PolarPositions,
    ::testing::Values(PolarCase{"up", 0, 10, 120, 20},                // 0: straight up, on the rim
                      PolarCase{"quarterRight", 1, 10, 200, 100},     // a quarter turn: right
                      PolarCase{"halfBelow", 2, 5, 120, 140},         // half a turn: below, half way
                      PolarCase{"threeQuartersLeft", 3, 10, 40, 100}, // three quarters: left
                      PolarCase{"fullTurnUp", 4, 10, 120, 20},        // a full turn: up again
                      PolarCase{"zeroAtCentre", 0, 0, 120, 100},      // 0 at the centre
                      PolarCase{"negativeOpposite", 0, -5, 120, 140}), // negative: the opposite side
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Polar, GridDiscRimAndRings)
{
    scene.curve->PieDrawOutlineCircle = true;
    scene.curve->goForeColor = kRed;
    Point(0, 0)->thePolygon = nullptr;
    Draw();
    EXPECT_EQ(At(scene.picture, 120, 60), kDisc);
    EXPECT_EQ(At(scene.picture, 40, 100), kRed);  // the rim, left
    EXPECT_EQ(At(scene.picture, 180, 70), kDisc);  // inside, off the rings
    // Rings at a quarter, a half and three quarters of the diameter, centred
    // 2 pixels right of and below the disc's centre: the half ring's box is
    // (82, 62) 80 × 80, its left edge at row 102.
    EXPECT_EQ(At(scene.picture, 82, 102), kRing);
    EXPECT_EQ(At(scene.picture, 81, 102), kDisc);
    EXPECT_EQ(At(scene.picture, 102, 102), kRing);  // quarter ring, box (102, 82) 40 × 40
    EXPECT_EQ(At(scene.picture, 62, 102), kRing);   // three-quarter ring, box (62, 42)
}

TEST_F(Polar, CrossReachesBeyondTheRim)
{
    scene.curve->PieDrawOutlineCircle = true;
    scene.curve->goForeColor = kRed;
    Point(0, 0)->thePolygon = nullptr;
    Draw();
    const Ref<Picture> withoutCross = scene.picture;
    scene.picture = scene.Blank();
    scene.chart->ShowVerticalGrid = true;
    scene.chart->ShowHorizontalGrid = true;
    Draw();
    // The cross reaches 5 (up) and 4 (left) pixels beyond the rim, 6 down and right.
    const auto crossAt = [&](Integer x, Integer y) {
        return At(scene.picture, x, y) == kRed && At(withoutCross, x, y) != kRed;
    };
    EXPECT_TRUE(crossAt(120, 15));
    EXPECT_TRUE(crossAt(120, 186));
    EXPECT_TRUE(crossAt(36, 100));
    EXPECT_TRUE(crossAt(206, 100));
    for (auto [x, y] : std::vector<std::pair<Integer, Integer>>{{120, 14}, {120, 187}, {35, 100}, {207, 100}})
        EXPECT_EQ(At(scene.picture, x, y), At(withoutCross, x, y)) << x << "," << y;
}

TEST_F(Polar, DegreeLabelsStandWhereTheTablePutsThem)
{
    scene.curve->PieDrawOutlineCircle = true;
    scene.curve->goForeColor = kRed;
    Point(0, 0)->thePolygon = nullptr;
    Draw();

    // The labels alone, drawn at the table's positions; compared outside the disc.
    const Ref<Picture> expected = scene.Blank();
    Graphics& e = *expected->Graphics();
    e.SetForeColor(kRed);
    e.SetTextFont("System");
    const auto text = [&e](const char* s, Integer size, Integer x, Integer y) {
        e.SetTextSize(size);
        e.DrawString(s, x, y);
    };
    const Integer cx = 120, cy = 100, r = 80;
    text("0", 10, cx - 3, cy - r - 10);
    text("o", 9, cx + 4, cy - r - 9 - 6);
    text("270", 10, cx - r - 25, cy + 5);
    text("o", 9, cx - r - 7, cy - 1);
    e.SetTextSize(10);
    text("180", 10, cx - 8, cy + r + e.TextAscent() + 7);
    e.SetTextSize(9);
    text("o", 9, cx + 12, cy + r + e.TextAscent() + 4);
    text("90", 10, cx + r + 8, cy + 5);
    text("o", 9, cx + r + 20, cy + 1);

    Integer compared = 0, labelInk = 0;
    for (Integer y = 0; y < 240; ++y)
        for (Integer x = 0; x < 300; ++x) {
            if (x >= cx - r - 1 && x <= cx + r + 1 && y >= cy - r - 1 && y <= cy + r + 1) continue;
            ++compared;
            EXPECT_EQ(At(scene.picture, x, y), At(expected, x, y)) << x << "," << y;
            if (At(expected, x, y) != kWhite) ++labelInk;
            if (HasFailure()) return;
        }
    EXPECT_GT(labelInk, 40);
}

TEST_F(Polar, PolarAxisStandsLeftOfTheDiscFromTheRimTopToTheCentre)
{
    scene.curve->ShowPolarAxis = true;
    Point(1, 5);
    Draw();
    const cAxis& axis = *scene.curve->PolarAxis;
    EXPECT_EQ(axis.Left, 120 - 80 - 40);
    EXPECT_EQ(axis.Top, 20);
    EXPECT_EQ(axis.Width, 1);
    EXPECT_EQ(axis.Height, 80);
    EXPECT_TRUE(axis.vertical);
    EXPECT_EQ(axis.AXISLabelText->Text, "Curve");
    EXPECT_GT(CountInk(scene.picture, 0, 0, 30, 240), 0);
}

TEST_F(Polar, FillsThePolygonThroughThePoints)
{
    scene.curve->FillAreaUnderCurve = true;
    scene.curve->goForeColor = kGreen;
    for (Integer i = 0; i < 4; ++i) Point(i, 8)->thePolygon = nullptr;
    Draw();
    EXPECT_EQ(At(scene.picture, 120, 100), kGreen);
    EXPECT_EQ(At(scene.picture, 150, 100), kGreen);
    EXPECT_EQ(At(scene.picture, 170, 50), kWhite);  // outside the diamond
}

TEST_F(Polar, PointsThatCannotBePlacedAreNeitherMovedNorDrawn)
{
    const Ref<cNode> fine = Point(1, 10);
    const Ref<cNode> notANumber = Point(NAN, 10);
    notANumber->Left = 7;
    notANumber->Top = 7;
    Draw();
    EXPECT_EQ(fine->Left, 200);
    EXPECT_EQ(notANumber->Left, 7);
    EXPECT_FALSE(MarkerNear(7, 7));

    scene.curve->MaxXValue = 0;  // no turn to share out
    fine->Left = 9;
    fine->Top = 9;
    Draw();
    EXPECT_EQ(fine->Left, 9);
    EXPECT_FALSE(MarkerNear(9, 9));
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

TEST_F(Polar, EmptyCurveStillStoresTheDiameter)
{
    scene.curve->PieDrawOutlineCircle = true;
    Draw();
    EXPECT_EQ(scene.curve->diameter, 160);
    EXPECT_EQ(CountInk(scene.picture), 0);
}

TEST_F(Polar, NilNodeEndsThePlacingAndIsReportedWhenDrawing)
{
    const Ref<cNode> first = Point(1, 10);
    scene.curve->Node.Append(nullptr);
    Draw();
    EXPECT_EQ(first->Left, 200);
    EXPECT_EQ(TestMessages().messages, QStringList{"Exception error in DrawPolar"});
}

TEST_F(Polar, MissingChartIsReported)
{
    Point(1, 10);
    scene.curve->BaseOX.Reset();
    Draw();
    EXPECT_EQ(TestMessages().messages, QStringList{"Exception error in DrawPolar"});
}

}  // namespace polar_drawing_tests
