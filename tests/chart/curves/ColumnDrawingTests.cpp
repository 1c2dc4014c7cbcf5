// The column drawings: pitch and positions of the bars, heights and the clamp to
// the region, the zero line, bars of negative height or width, outlines, the
// nodes' bar geometry afterwards and the placing of the texts.
#include "CurveScene.h"

#include "platform/StringShape.h"
#include "platform/Text.h"
#include "support/Pixels.h"
#include "support/RecordingSink.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace column_drawing_tests {

using namespace curvetest;

namespace {

// Region (20, 20) 200 × 100 on a 260 × 180 picture.
class Columns : public ::testing::Test {
protected:
    Columns() : scene(20, 20, 200, 100) { scene.curve->CurveType = scene.chart->k2DColumn; }

    // Nodes 10 wide and 10 high in the node's own colour.
    Ref<cNode> Bar(Double x, Double y, Color colour = kBlue)
    {
        const Ref<cNode> node = scene.Add(x, y);
        node->Width = 10;
        node->Height = 10;
        node->goForeColor = colour;
        return node;
    }

    void Draw() { scene.curve->DrawColumn2D(scene.G()); }
    void DrawHorizontal() { scene.curve->DrawColumn2DHorizontal(scene.G()); }

    CurveScene scene;
};

// The rows (or columns) of a colour along a line of the picture, as first…last.
struct InkRun {
    Integer first = -1, last = -1;
};

InkRun RowsOf(const Ref<Picture>& p, Color c, Integer x)
{
    InkRun run;
    for (Integer y = 0; y < p->Height(); ++y)
        if (At(p, x, y) == c) {
            if (run.first < 0) run.first = y;
            run.last = y;
        }
    return run;
}

InkRun ColumnsOf(const Ref<Picture>& p, Color c, Integer y)
{
    InkRun run;
    for (Integer x = 0; x < p->Width(); ++x)
        if (At(p, x, y) == c) {
            if (run.first < 0) run.first = x;
            run.last = x;
        }
    return run;
}

}  // namespace

// --- Vertical columns ------------------------------------------------------------------

TEST_F(Columns, PitchAndPositionsFollowTheNodeOrder)
{
    scene.Ranges(0, 10, 0, 50);
    const Color colours[] = {kRed, kGreen, kBlue, kGrey};
    for (Integer i = 0; i < 4; ++i) Bar(9 - i, 25, colours[i]);  // X plays no part
    scene.curve->MaxXNodePos = 1;
    scene.curve->barGraphGap = -1;
    Draw();
    // (200 - 10) / 4 = 47.5 rounds to 48; bar i starts at 20 + (i - 1) × 48 + 24.
    EXPECT_EQ(scene.curve->barGraphGap, 48);
    const Integer starts[] = {44, 92, 140, 188};
    for (Integer i = 0; i < 4; ++i) {
        const InkRun cols = ColumnsOf(scene.picture, colours[i], 100);
        EXPECT_EQ(cols.first, starts[i]) << "bar " << i + 1;
        EXPECT_EQ(cols.last, starts[i] + 9) << "bar " << i + 1;
        // The value 25 lies on row 70; the bar reaches down to the region's bottom.
        const InkRun rows = RowsOf(scene.picture, colours[i], starts[i]);
        EXPECT_EQ(rows.first, 70);
        EXPECT_EQ(rows.last, 119);
        const cNode& node = *scene.curve->Node(i + 1);
        EXPECT_EQ(node.Shape, "Bar");
        EXPECT_EQ(node.Left, starts[i]);
        EXPECT_EQ(node.Top, 70);
        EXPECT_EQ(node.Height, 50);
        EXPECT_EQ(node.Width, 10);
    }
}

// The pitch leaves out the size of the point of greatest X (of greatest Y for
// horizontal bars), as the extremes find it, whatever its index: neither the
// first nor the last point's.
TEST(ColumnPitch, LeavesOutTheSizeOfThePointOfGreatestValue)
{
    struct Case {
        const char* name;
        bool horizontal;
        Integer large;  // the index of the point 30 pixels across (the others 10)
        Integer pitch;
    };
    const Case cases[] = {
        // Region 200 wide: (200 - 30) / 3 = 56.7 and (200 - 10) / 3 = 63.3.
        {"the point of greatest X is wide", false, 2, 57},
        {"the first point is wide", false, 1, 63},
        // Region 100 high: (100 - 30) / 3 = 23.3 and (100 - 10) / 3 = 30.
        {"the point of greatest Y is high", true, 2, 23},
        {"the first point is high", true, 1, 30},
    };
    const Color colours[] = {kRed, kGreen, kBlue};
    const Double along[] = {1, 3, 2};  // the greatest value at index 2, the last is not
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CurveScene scene(20, 20, 200, 100);
        scene.Ranges(0, 100, 0, 50);
        for (Integer i = 1; i <= 3; ++i) {
            const Ref<cNode> node = c.horizontal ? scene.Add(30, along[i - 1]) : scene.Add(along[i - 1], 25);
            node->Width = !c.horizontal && i == c.large ? 30 : 10;
            node->Height = c.horizontal && i == c.large ? 30 : 10;
            node->goForeColor = colours[i - 1];
        }
        scene.curve->CalcMaxMinValues();
        ASSERT_EQ(c.horizontal ? Integer(scene.curve->MaxYNodePos) : Integer(scene.curve->MaxXNodePos), 2);
        scene.curve->barGraphGap = -1;
        if (c.horizontal)
            scene.curve->DrawColumn2DHorizontal(scene.G());
        else
            scene.curve->DrawColumn2D(scene.G());
        EXPECT_EQ(scene.curve->barGraphGap, c.pitch);
        // Bar i's leading edge: 20 + (i - 1) × pitch + pitch / 2.
        for (Integer i = 1; i <= 3; ++i) {
            const Integer edge = 20 + (i - 1) * c.pitch + c.pitch / 2;
            if (c.horizontal)
                EXPECT_EQ(RowsOf(scene.picture, colours[i - 1], 40).first, edge) << "bar " << i;
            else
                EXPECT_EQ(ColumnsOf(scene.picture, colours[i - 1], 100).first, edge) << "bar " << i;
        }
    }
}

TEST_F(Columns, KeptPitchOffsetAndTheClampToTheRegion)
{
    scene.Ranges(0, 10, 0, 50);
    Bar(1, 80, kRed);  // above the maximum: fills the region's height
    Bar(2, 25, kBlue);
    scene.curve->barGraphGap = 30;  // 0 or more is used as it is
    scene.curve->BarGraphOffset = 5;
    Draw();
    EXPECT_EQ(scene.curve->barGraphGap, 30);
    // x = 5 + 20 + (i - 1) × 30 + 15.
    EXPECT_EQ(ColumnsOf(scene.picture, kRed, 60).first, 40);
    EXPECT_EQ(ColumnsOf(scene.picture, kBlue, 100).first, 70);
    const InkRun clamped = RowsOf(scene.picture, kRed, 40);
    EXPECT_EQ(clamped.first, 20);
    EXPECT_EQ(clamped.last, 119);
    EXPECT_EQ(scene.curve->Node(1)->Top, 20);
    EXPECT_EQ(scene.curve->Node(1)->Height, 100);
}

TEST_F(Columns, OneNodeStandsCentredAndAnEmptyCurveDrawsNothing)
{
    scene.Ranges(0, 10, 0, 50);
    scene.curve->barGraphGap = -1;
    scene.curve->UseInflectionPlaneY = true;
    scene.curve->DrawInflectionPlaneY = true;
    Draw();
    EXPECT_EQ(CountInk(scene.picture), 0);
    EXPECT_EQ(scene.curve->barGraphGap, -1);

    Bar(1, 25);
    scene.curve->MaxXNodePos = 1;
    scene.curve->UseInflectionPlaneY = false;
    Draw();
    EXPECT_EQ(scene.curve->barGraphGap, 190);
    EXPECT_EQ(ColumnsOf(scene.picture, kBlue, 100).first, 20 + 95);
}

TEST_F(Columns, ZeroLineCarriesRisingAndHangingBars)
{
    scene.Ranges(0, 10, -25, 25);  // the value 0 on row 70; the zero line on row 71 - 1
    Bar(1, 10, kRed);
    Bar(2, -10, kBlue);
    Bar(3, 0, kGreen)->DrawOutline = true;
    scene.curve->barGraphGap = 60;
    scene.curve->UseInflectionPlaneY = true;
    scene.curve->DrawInflectionPlaneY = true;
    Draw();
    const InkRun rising = RowsOf(scene.picture, kRed, 50);
    EXPECT_EQ(rising.first, 50);  // the row of 10
    EXPECT_EQ(rising.last, 69);
    const InkRun hanging = RowsOf(scene.picture, kBlue, 110);
    EXPECT_EQ(hanging.first, 71);
    EXPECT_EQ(hanging.last, 90);
    EXPECT_EQ(At(scene.picture, 20, 70), kBlack);   // the zero line, across the region
    EXPECT_EQ(At(scene.picture, 219, 70), kBlack);
    EXPECT_EQ(At(scene.picture, 220, 70), kWhite);
    EXPECT_EQ(At(scene.picture, 19, 70), kWhite);
    // A zero value: no fill, an outline box Width + 1 wide and 1 high on row 70.
    EXPECT_EQ(scene.curve->Node(3)->Height, 0);
    EXPECT_EQ(ColumnsOf(scene.picture, kGreen, 70).first, -1);
}

TEST_F(Columns, BarBelowTheAxisMinimumRunsDownFromTheRegionBottom)
{
    // Without the zero line a value below the minimum lies below the region: its
    // bar has a negative height and covers the rows from the region's bottom down
    // to the value's row.
    scene.Ranges(0, 10, 0, 50);
    Bar(1, -10, kRed);
    const Ref<cNode> outlined = Bar(2, -10, kBlue);
    outlined->DrawOutline = true;
    outlined->DrawOutlineColour = kGreen;
    scene.curve->barGraphGap = 60;
    Draw();
    const cNode& node = *scene.curve->Node(1);
    EXPECT_EQ(node.Top, 140);
    EXPECT_EQ(node.Height, -20);
    const InkRun rows = RowsOf(scene.picture, kRed, 52);
    EXPECT_EQ(rows.first, 120);
    EXPECT_EQ(rows.last, 139);
    // The outline encloses the fill as it does for a rising bar: one pixel more to
    // the right and below.
    EXPECT_EQ(At(scene.picture, 110, 120), kGreen);
    EXPECT_EQ(At(scene.picture, 120, 140), kGreen);
    EXPECT_EQ(At(scene.picture, 120, 141), kWhite);
    EXPECT_EQ(At(scene.picture, 115, 130), kBlue);
}

TEST_F(Columns, ValuesThatAreNotNumbersGiveNoBar)
{
    scene.Ranges(0, 10, -25, 25);
    Bar(1, NAN, kRed);
    Bar(2, INFINITY, kBlue);
    scene.curve->barGraphGap = 60;
    scene.curve->UseInflectionPlaneY = true;
    Draw();
    EXPECT_EQ(scene.curve->Node(1)->Height, 0);
    EXPECT_EQ(scene.curve->Node(2)->Height, 0);
    EXPECT_EQ(CountColor(scene.picture, kRed, 0, 0, 260, 180), 0);
    EXPECT_EQ(CountColor(scene.picture, kBlue, 0, 0, 260, 180), 0);

    // An axis whose top is not a number has no zero line: the bars stand on the
    // region's bottom.
    scene.yAxis->MaxValue = INFINITY;
    scene.yAxis->PixelsPerUnit = 0;
    scene.curve->Node(1)->YValue = 5;
    scene.curve->Node(1)->Top = 100;
    Draw();
    EXPECT_EQ(RowsOf(scene.picture, kRed, 50).last, 119);
}

TEST_F(Columns, MissingPitchAnchorFails)
{
    scene.Ranges(0, 10, 0, 50);
    Bar(1, 25);
    scene.curve->barGraphGap = -1;
    scene.curve->MaxXNodePos = -1;
    EXPECT_THROW(Draw(), OutOfBoundsException);
    // Through the curve's goDraw the failure goes to the debug log only.
    scene.curve->goDraw(scene.G());
    EXPECT_TRUE(TestMessages().messages.isEmpty());
    EXPECT_EQ(TestMessages().debugLog, QStringList{"Exception in goDraw"});
}

// --- Texts ---------------------------------------------------------------------------------

struct ColumnTextCase {
    const char* name;
    bool zeroLine;
    Double value;
    bool labels, value_, columnText;
    Double labelTurn, columnTurn;
};

class ColumnTexts : public Columns, public ::testing::WithParamInterface<ColumnTextCase> {};

// The texts are compared with the same texts drawn where the rules put them.
TEST_P(ColumnTexts, StandWhereTheRulesPutThem)
{
    const ColumnTextCase& c = GetParam();
    scene.Ranges(0, 10, c.zeroLine ? -25 : 0, c.zeroLine ? 25 : 50);
    const Ref<cNode> node = Bar(1, c.value, kWhite);  // an invisible bar: only the texts show
    node->Text = "Q1";
    node->TextSize = 12;
    scene.curve->barGraphGap = 100;
    scene.curve->UseInflectionPlaneY = c.zeroLine;
    scene.curve->ShowNodeLabels = c.labels;
    scene.curve->ShowNodeValue = c.value_;
    scene.curve->ShowColumnTextBelow = c.columnText;
    scene.curve->ShowNodeRotationRadians = c.labelTurn;
    scene.curve->ShowColumnTextRotationRadians = c.columnTurn;
    Draw();

    const Ref<Picture> expected = scene.Blank();
    Graphics& e = *expected->Graphics();
    e.SetTextFont(node->TextFont);
    e.SetTextSize(12);
    const Integer x = toInt(node->Left + node->Width / 2.0);
    StringShape text;
    text.TextFont = node->TextFont;
    text.TextSize = 12;
    if (c.labels || c.value_) {
        text.Text = c.labels ? (c.value_ ? "Q1 " + Str(c.value) : String("Q1")) : Str(c.value);
        text.Rotation = c.labelTurn;
        const double w = e.StringWidth(text.Text);
        const Integer lift = c.labelTurn == 0 ? 0 : toInt(-std::abs(std::sin(c.labelTurn)) * w / 2.0);
        const Integer y = c.labels && c.zeroLine && c.value < 0 ? node->Top + node->Height + 12 + lift
                                                                : toInt(node->Top - 6.0 + lift);
        e.DrawObject(text, x, y);
    }
    if (c.columnText) {
        text.Text = "Q1";
        text.Rotation = c.columnTurn;
        const double w = e.StringWidth("Q1");
        const Integer lift = c.columnTurn == 0 ? 0 : toInt(std::abs(std::sin(c.columnTurn)) * w / 2.0);
        const Integer y = c.zeroLine && c.value > 0 ? node->Top - 12 + lift : node->Top + node->Height + 12 + lift;
        e.DrawObject(text, x, y);
    }
    const Difference diff = FirstDifference(scene.picture, expected);
    EXPECT_FALSE(diff.Found()) << c.name << " differs at " << diff.x << "," << diff.y;
    EXPECT_GT(CountInk(scene.picture), 0) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ColumnTexts,
    ::testing::Values(ColumnTextCase{"labelAbove", false, 25, true, false, false, 0, 0},
                      ColumnTextCase{"labelWithValue", false, 25, true, true, false, 0, 0},
                      ColumnTextCase{"valueAlone", false, 25, false, true, false, 0, 0},
                      ColumnTextCase{"columnTextBelow", false, 25, false, false, true, 0, 0},
                      ColumnTextCase{"turnedTexts", false, 25, true, false, true, -std::numbers::pi / 8,
                                     std::numbers::pi / 2},
                      ColumnTextCase{"hangingLabelBelow", true, -10, true, false, true, 0, 0},
                      ColumnTextCase{"hangingValueAtZero", true, -10, false, true, false, 0, 0},
                      ColumnTextCase{"risingColumnTextAbove", true, 10, false, false, true, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Horizontal columns ----------------------------------------------------------------------

TEST_F(Columns, HorizontalBarsRunFromTheLeftEdgeDownTheRegion)
{
    scene.Ranges(0, 100, 0, 10);  // 2 pixels per unit of X
    const Color colours[] = {kRed, kGreen, kBlue, kGrey};
    for (Integer i = 0; i < 4; ++i) Bar(10 * (i + 1), 9 - i, colours[i]);
    scene.curve->MaxYNodePos = 1;
    scene.curve->barGraphGap = -1;
    DrawHorizontal();
    // (100 - 10) / 4 = 22.5 rounds to 23; bar i's top at 20 + (i - 1) × 23 + 11.
    EXPECT_EQ(scene.curve->barGraphGap, 23);
    const Integer tops[] = {31, 54, 77, 100};
    for (Integer i = 0; i < 4; ++i) {
        const InkRun rows = RowsOf(scene.picture, colours[i], 20);
        EXPECT_EQ(rows.first, tops[i]);
        EXPECT_EQ(rows.last, tops[i] + 9);
        const InkRun cols = ColumnsOf(scene.picture, colours[i], tops[i]);
        EXPECT_EQ(cols.first, 20);
        EXPECT_EQ(cols.last, 20 + 20 * (i + 1) - 1);
        const cNode& node = *scene.curve->Node(i + 1);
        EXPECT_EQ(node.Shape, "Bar");
        EXPECT_EQ(node.Width, 20 * (i + 1));
        EXPECT_EQ(node.Left, 20);
        EXPECT_EQ(node.Top, tops[i]);
    }
}

TEST_F(Columns, NegativeHorizontalBarRunsLeftOfTheRegion)
{
    scene.Ranges(0, 100, 0, 10);
    Bar(-5, 1, kRed);
    scene.curve->barGraphGap = 40;
    DrawHorizontal();
    EXPECT_EQ(scene.curve->Node(1)->Width, -10);
    const InkRun cols = ColumnsOf(scene.picture, kRed, 42);
    EXPECT_EQ(cols.first, 10);
    EXPECT_EQ(cols.last, 19);
    EXPECT_EQ(RowsOf(scene.picture, kRed, 15).first, 40);
    EXPECT_EQ(RowsOf(scene.picture, kRed, 15).last, 49);
}

TEST_F(Columns, HorizontalGradientCoversANegativeBarToo)
{
    scene.Ranges(0, 100, 0, 10);
    const Ref<cNode> node = Bar(-5, 1, RGB(200, 0, 0));
    node->HasGradient = true;
    scene.curve->barGraphGap = 40;
    DrawHorizontal();
    EXPECT_NE(At(scene.picture, 12, 45), kWhite);
    EXPECT_EQ(At(scene.picture, 12, 45).Red(), 200);
    EXPECT_EQ(At(scene.picture, 25, 45), kWhite);
}

TEST_F(Columns, HorizontalLabelStartsFivePixelsRightOfTheBarAndColumnTextEndsLeftOfTheRegion)
{
    scene.Ranges(0, 100, 0, 10);
    const Ref<cNode> node = Bar(30, 1, kWhite);
    node->Text = "Rent";
    node->TextSize = 12;
    scene.curve->barGraphGap = 40;
    scene.curve->ShowNodeLabels = true;
    scene.curve->ShowNodeValue = true;
    scene.curve->ShowColumnTextBelow = true;
    scene.curve->ShowColumnTextRotationRadians = std::numbers::pi / 2;
    DrawHorizontal();

    const Ref<Picture> expected = scene.Blank();
    Graphics& e = *expected->Graphics();
    e.SetTextFont(node->TextFont);
    e.SetTextSize(12);
    StringShape text;
    text.TextFont = node->TextFont;
    text.TextSize = 12;
    const Integer y = toInt(node->Top + node->Height / 2.0);
    text.Text = "Rent 30";
    e.DrawObject(text, 20 + 60 + 5 + toInt(e.StringWidth(text.Text) / 2.0), y);
    text.Text = "Rent";
    text.Rotation = std::numbers::pi / 2;  // shift cos(pi/2) × w / 2 rounds to 0
    e.DrawObject(text, 20 - 5, y);
    const Difference diff = FirstDifference(scene.picture, expected);
    EXPECT_FALSE(diff.Found()) << "differs at " << diff.x << "," << diff.y;
}

}  // namespace column_drawing_tests
