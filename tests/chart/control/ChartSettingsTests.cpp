// Axis, title and curve-wide settings through the chart's interface: which
// members act, which redraw (DrawGraph) or re-lay out (ChartResized), and that
// bad indices and names change nothing, show nothing and do not redraw.
#include "ChartFixture.h"

#include "chart/objects/MarkerShapes.h"
#include "chart/text/cText.h"

#include <cmath>
#include <functional>
#include <limits>

namespace chart_settings_tests {

namespace {

// Calls the chart's setters with good and bad arguments, then reads the axis, title, curve and
// node objects directly to see what changed. The axis and title tests start from the chart as the
// fixture leaves it. The curve tests share two curves, A with three nodes and B with one, laid out
// before the counts and messages are cleared, so what is counted afterwards comes from the calls
// of the test itself. An empty message list means that those calls reported nothing to the user.
const Color kGreen = RGB(0, 160, 0);
const Color kBlue = RGB(0, 0, 255);

using ChartAxisSettingsTest = ChartTest;

TEST_F(ChartAxisSettingsTest, FixedTickTextsAreStoredFromTheMaximumEnd)
{
    chart.AXISSetMajorTickStrings("x", Array<String>{"A", "B", "C", "D", "E"});
    // The tick number is one less than the number of texts: five texts make 4, the upper index of
    // the list.
    EXPECT_EQ(chart.Xaxis->NumberMajorTicks, 4);
    // The setter reverses the list it is given, so index 0 holds the last text, "E".
    EXPECT_EQ(*chart.Xaxis->MajorTickStrings, (Array<String>{"E", "D", "C", "B", "A"}));

    // Fewer than two texts clear the ticks. Each pass first stores two texts, so the zero count
    // and the empty list (UBound -1) must come from the short list and not from an earlier state.
    for (const Array<String>& few : {Array<String>{"only"}, Array<String>{}}) {
        chart.AXISSetMajorTickStrings("X", Array<String>{"A", "B"});
        chart.AXISSetMajorTickStrings("X", few);
        EXPECT_EQ(chart.Xaxis->NumberMajorTicks, 0);
        EXPECT_EQ(chart.Xaxis->MajorTickStrings->UBound(), -1);
    }

    // An unknown axis name must not fall through to some other axis; the Y axis stands as the
    // witness.
    const Integer ticks = chart.Yaxis->NumberMajorTicks;
    chart.AXISSetMajorTickStrings("nowhere", Array<String>{"A", "B"});
    EXPECT_EQ(chart.Yaxis->NumberMajorTicks, ticks);
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(ChartAxisSettingsTest, FixedTickTextsMayBeTheAxisOwnList)
{
    chart.AXISSetMajorTickStrings("Y", Array<String>{"lo", "mid", "hi"});
    // The argument is the very list the setter replaces, at this point {"hi", "mid", "lo"}.
    // Reversing it again gives the first order back. A setter that emptied or overwrote its list
    // before it had read the argument would lose texts here.
    chart.AXISSetMajorTickStrings("Y", *chart.Yaxis->MajorTickStrings);
    EXPECT_EQ(*chart.Yaxis->MajorTickStrings, (Array<String>{"lo", "mid", "hi"}));
}

TEST_F(ChartAxisSettingsTest, NamedSettersSkipEmptyAndUnknownNames)
{
    chart.Axis(5)->Text = "";  // an axis with an empty name
    chart.AXISSetHairLine("", true, 3.0);
    chart.AXISMajorTickFormat("", "0.0");
    chart.AXISSetColour("", kGreen);
    // An axis with an empty name does exist, so these unchanged values show that the setters
    // refuse the empty name itself, and not merely that a lookup found nothing.
    EXPECT_FALSE(chart.Axis(5)->ShowHairLine);
    EXPECT_NE(chart.Axis(5)->MajorTickFormatSpec, "0.0");
    EXPECT_NE(chart.Axis(5)->AxisColour, kGreen);
    // AXISSetVisible does not test for an empty name.
    chart.Axis(5)->Visible = true;
    chart.AXISSetVisible("", false);
    EXPECT_FALSE(chart.Axis(5)->Visible);

    chart.AXISSetHairLine("y", true, 2.5);
    chart.AXISMajorTickFormat("Y", "#.0");
    chart.AXISSetColour("Y", kGreen);
    EXPECT_TRUE(chart.Yaxis->ShowHairLine);
    EXPECT_EQ(chart.Yaxis->HairLineValue, 2.5);
    EXPECT_EQ(chart.Yaxis->MajorTickFormatSpec, "#.0");
    EXPECT_EQ(chart.Yaxis->AxisColour, kGreen);
    // None of these setters redraws, so a caller has to ask for the drawing once its changes are
    // made.
    EXPECT_EQ(chart.draws + chart.layouts, 0);
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(ChartAxisSettingsTest, NonFiniteHairLineIsStoredAndDrawnWithoutFailure)
{
    CurveWith("A", {{1, 1}, {2, 2}});
    // The last value is finite but far beyond what an integer pixel position can hold, so it tests
    // more than the checks for NaN and infinity would.
    for (Double value : {std::nan(""), std::numeric_limits<Double>::infinity(), -1e300}) {
        chart.AXISSetHairLine("Y", true, value);
        chart.AXISSetHairLine("X", true, value);
        // Setting a hair line draws nothing, so the layout is what brings the value to the drawing
        // code.
        chart.ChartResized();
        EXPECT_TRUE(chart.CachePicture);
    }
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(ChartAxisSettingsTest, LabelTextChangesTheCaptionNotTheName)
{
    chart.AXISChangeLabelText("y", "Volts");
    EXPECT_EQ(chart.Yaxis->AXISLabelText->Text, "Volts");
    // A width above zero shows that the new text was measured as part of the change.
    EXPECT_GT(chart.Yaxis->AXISLabelText->Width, 0);
    // Comparing the raw pointers shows that the axis is still found as "Y": lookups use its name,
    // not the caption.
    EXPECT_EQ(chart.GetAXIS("Y").Raw(), chart.Yaxis.Raw());
    chart.AXISChangeLabelText("", "Nothing");
    chart.AXISChangeLabelText("W", "Nothing");
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(ChartAxisSettingsTest, CloneSettingsNeedsBothAxes)
{
    chart.Xaxis->MaxValue = 77;
    // The target comes first and the source second; with either one nil the call does nothing.
    chart.AxisCloneSettingsFrom(chart.X2Axis, nullptr);
    chart.AxisCloneSettingsFrom(nullptr, chart.Xaxis);
    EXPECT_NE(chart.X2Axis->MaxValue, 77);
    chart.AxisCloneSettingsFrom(chart.X2Axis, chart.Xaxis);
    EXPECT_EQ(chart.X2Axis->MaxValue, 77);
    // The name is not among the settings copied. If it were, two axes would answer to "X" and none
    // to "X2".
    EXPECT_EQ(chart.X2Axis->Text, "X2");
}

TEST_F(ChartAxisSettingsTest, AutoSizeAllAxesLeavesPolarAxesAlone)
{
    const Ref<cCurve> curve = CurveWith("A", {{1, 1}});
    ASSERT_TRUE(curve->PolarAxis);
    const Boolean polarMax = curve->PolarAxis->AutoSizeMax;
    // The value passed is the opposite of what the polar axis holds, so a stray write to that axis
    // would show. It belongs to the curve and is not reached through the chart's own list of axes.
    chart.AxesAutoSize(!polarMax);
    for (Integer i = 1; i <= chart.NumberOfAxes(); ++i) {
        EXPECT_EQ(chart.Axis(i)->AutoSizeMax, !polarMax);
        EXPECT_EQ(chart.Axis(i)->AutoSizeMin, !polarMax);
    }
    EXPECT_EQ(curve->PolarAxis->AutoSizeMax, polarMax);
}

TEST_F(ChartAxisSettingsTest, TitleIsCentredOverThePlotRegionByItsSurfaceWidth)
{
    chart.title->Text = "Quarterly results";
    // The widths cover an odd and an even region, one that halves to 0, and one with no width,
    // where the title starts left of the region's edge by half its own width.
    const struct {
        Integer left, width;
    } regions[] = {{50, 483}, {50, 500}, {0, 1}, {10, 0}};
    for (const auto& r : regions) {
        chart.GraphRegion->Left = r.left;
        chart.GraphRegion->Width = r.width;
        chart.title->Top = 17;
        chart.TitleCentre();
        // Text was assigned directly, without TitleChange, so the expected place is worked out
        // from a fresh measure and not from the title's stored Width.
        const Integer w = chart.ReturnStringWidth(chart.title->Text);
        // The two halves are truncated separately, which is not the same as halving the
        // difference. For a region of 500 and a title of 101, 250 - 50 gives 200, while (500 -
        // 101) / 2 would give 199.
        EXPECT_EQ(chart.title->Left, r.left + r.width / 2 - w / 2) << r.width;
        EXPECT_EQ(chart.title->Top, 17);
    }
    // The worked example: a region at 50 of width 483 and a title 101 pixels wide.
    EXPECT_EQ(50 + 483 / 2 - 101 / 2, 241);
}

TEST_F(ChartAxisSettingsTest, TitleChangeCentresOnlyWhenAskedTo)
{
    chart.TitleKeepCentred = false;
    // An arbitrary place that centring would be expected to overwrite, so finding 3 again shows
    // that the title was not moved.
    chart.title->Left = 3;
    chart.TitleChange("A much longer title");
    EXPECT_EQ(chart.title->Text, "A much longer title");
    EXPECT_GT(chart.title->Width, 0);
    EXPECT_EQ(chart.title->Left, 3);

    chart.TitleKeepCentred = true;
    chart.TitleChange("Short");
    const Integer w = chart.ReturnStringWidth("Short");
    EXPECT_EQ(chart.title->Left, chart.GraphRegion->Left + chart.GraphRegion->Width / 2 - w / 2);
    EXPECT_EQ(chart.draws + chart.layouts, 0);
}

// ---- Curve-wide settings ------------------------------------------------------

class ChartCurveSettingsTest : public ChartTest {
protected:
    // The base set-up has to run first, and the counts are reset only after the layout, or that
    // layout's own redraw would be counted in every test.
    void SetUp() override
    {
        ChartTest::SetUp();
        // The x values are out of order so that sorting has work to do, and both coordinates
        // average 2.
        a = CurveWith("A", {{3, 1}, {1, 2}, {2, 3}});
        b = CurveWith("B", {{1, 1}});
        chart.ChartResized();
        ResetCounts();
        TestMessages().messages.clear();
    }

    Ref<cCurve> a, b;
};

// One row of the table below. The call takes the index as a parameter, so the same row runs with
// bad indices and then with a valid one.
struct IndexMember {
    const char* name;
    std::function<void(cOrvex&, Integer)> call;
    int draws, layouts;  // redraws when the index is valid
};

TEST_F(ChartCurveSettingsTest, IndexMembersActOnValidIndicesOnlyAndRedrawAsTheySay)
{
    // The order of the rows matters: CurveClearAllNodes comes last because it empties curve B, and
    // the rows before it should have a node to act on.
    const IndexMember members[] = {
        {"CurveChangeAllNodeSize", [](cOrvex& c, Integer i) { c.CurveChangeAllNodeSize(i, 9, 9); }, 1, 1},
        {"CurveChangeShapeAllNodes", [](cOrvex& c, Integer i) { c.CurveChangeShapeAllNodes(i, "square", nullptr); }, 1, 1},
        {"CurveShowErrorBars", [](cOrvex& c, Integer i) { c.CurveShowErrorBars(i, true); }, 1, 0},
        {"CurveFillAreaUnderLine", [](cOrvex& c, Integer i) { c.CurveFillAreaUnderLine(i, true); }, 0, 0},
        {"CurveSetVisible", [](cOrvex& c, Integer i) { c.CurveSetVisible(i, false); }, 0, 0},
        {"CurveShowLineBestFit", [](cOrvex& c, Integer i) { c.CurveShowLineBestFit(i, true); }, 0, 0},
        {"CurveChangeTextSizeAllNodes", [](cOrvex& c, Integer i) { c.CurveChangeTextSizeAllNodes(i, 14); }, 1, 1},
        {"CurveChangeTextFontAllNodes", [](cOrvex& c, Integer i) { c.CurveChangeTextFontAllNodes(i, "Serif"); }, 1, 1},
        {"CurveChangeAllNodePenSize", [](cOrvex& c, Integer i) { c.CurveChangeAllNodePenSize(i, 3); }, 1, 1},
        {"CurveChangeHasShadowAllNodes", [](cOrvex& c, Integer i) { c.CurveChangeHasShadowAllNodes(i, true); }, 1, 1},
        {"NodeChangeTitle", [](cOrvex& c, Integer i) { c.NodeChangeTitle("t", 1, i); }, 0, 0},
        {"CurveSort", [](cOrvex& c, Integer i) { c.CurveSort(i, false); }, 1, 0},
        {"CurveClearAllNodes", [](cOrvex& c, Integer i) { c.CurveClearAllNodes(i); }, 1, 0},
    };
    for (const IndexMember& m : members) {
        // Curve indices run from 1 to 2 here, so these are the values just outside both ends and a
        // negative one.
        for (Integer bad : {0, -1, 3}) {
            ResetCounts();
            m.call(chart, bad);
            EXPECT_EQ(chart.draws, 0) << m.name << " " << bad;
            EXPECT_EQ(chart.layouts, 0) << m.name << " " << bad;
        }
        // Curve A is never the target of a valid call, so these checks also catch an earlier row
        // that reached beyond curve B.
        EXPECT_EQ(a->NodeCount(), 3) << m.name;
        EXPECT_TRUE(a->Visible) << m.name;
        EXPECT_EQ(a->Node(1)->Width, 5) << m.name;

        ResetCounts();
        m.call(chart, 2);
        // ChartResized repaints through DrawGraph as well.
        EXPECT_EQ(chart.layouts, m.layouts) << m.name;
        EXPECT_EQ(chart.draws, m.draws) << m.name;
        // The CurveSetVisible row hides B, and a best fit line is refused on a hidden curve, so B
        // is shown again before the next row.
        chart.CurveSetVisible(2, true);
    }
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(ChartCurveSettingsTest, NodeWideSettingsReachEveryNodeButTheTemplate)
{
    // The template sits at index 0 while the ordinary nodes start at 1. The node-wide setters must
    // leave it out.
    chart.AddDefaultNode("A", 0.0, 0.0);
    const Ref<cNode> templ = a->Node(0);
    chart.CurveChangeAllNodeSize(1, 9, 7);
    // Zero is an accepted text size; only a negative one is refused, as the next test shows.
    chart.CurveChangeTextSizeAllNodes(1, 0);
    chart.CurveChangeTextFontAllNodes(1, "Serif");
    chart.CurveChangeAllNodePenSize(1, 3);
    chart.CurveChangeHasShadowAllNodes(1, true);
    chart.CurveShowErrorBars(1, true);
    chart.CurveChangeColourAllNodes("a", kBlue);
    for (Integer i = 1; i <= 3; ++i) {
        const Ref<cNode> n = a->Node(i);
        EXPECT_EQ(n->Width, 9);
        EXPECT_EQ(n->Height, 7);
        EXPECT_EQ(n->TextSize, 0);
        EXPECT_EQ(n->TextFont, "Serif");
        EXPECT_EQ(n->PenSize, 3);
        EXPECT_TRUE(n->HasShadow);
        EXPECT_TRUE(n->ShowErrorBars);
        EXPECT_EQ(n->goForeColor, kBlue);
    }
    // The error bar setting is kept on the curve as well as on each node.
    EXPECT_TRUE(a->NodesShowErrorBars);
    EXPECT_NE(a->goForeColor, kBlue);  // the curve keeps its own colour
    EXPECT_EQ(templ->Width, 5);
    EXPECT_NE(templ->goForeColor, kBlue);
    EXPECT_EQ(b->Node(1)->Width, 5);
}

TEST_F(ChartCurveSettingsTest, SecondConditionsAreTestedAfterTheIndex)
{
    a->Node(1)->TextSize = 11;
    a->Node(1)->TextFont = "Mono";
    // The index is valid in these three calls, but the value is not: a negative size, an empty
    // font name, and a shape with neither name nor polygon. Each leaves the nodes alone and
    // redraws nothing.
    chart.CurveChangeTextSizeAllNodes(1, -1);
    chart.CurveChangeTextFontAllNodes(1, "");
    chart.CurveChangeShapeAllNodes(1, "", nullptr);
    EXPECT_EQ(a->Node(1)->TextSize, 11);
    EXPECT_EQ(a->Node(1)->TextFont, "Mono");
    EXPECT_EQ(chart.draws + chart.layouts, 0);

    // An empty shape name is accepted as long as a polygon is given.
    chart.CurveChangeShapeAllNodes(1, "", New<Star>());
    for (Integer i = 1; i <= 3; ++i) EXPECT_TRUE(a->Node(i)->thePolygon) << i;
    EXPECT_NE(a->Node(1)->thePolygon.Raw(), a->Node(2)->thePolygon.Raw());  // a copy each
}

TEST_F(ChartCurveSettingsTest, BestFitLineOnlyOnAVisibleCurve)
{
    chart.CurveSetVisible("a", false);
    // The request is dropped while the curve is hidden, so a caller has to show the curve first
    // and then ask for the line.
    chart.CurveShowLineBestFit("A", true);
    EXPECT_FALSE(a->ShowLineBestFit);
    chart.CurveSetVisible(1, true);
    chart.CurveShowLineBestFit(1, true);
    EXPECT_TRUE(a->ShowLineBestFit);
    chart.CurveFillAreaUnderLine("b", true);
    EXPECT_TRUE(b->FillAreaUnderCurve);
    EXPECT_FALSE(a->FillAreaUnderCurve);
}

TEST_F(ChartCurveSettingsTest, ColourAndUnknownNames)
{
    chart.CurveColour("b", kGreen);
    EXPECT_EQ(b->goForeColor, kGreen);
    // CurveColour changes the curve's own colour and leaves existing nodes as they are, the
    // reverse of CurveChangeColourAllNodes.
    EXPECT_NE(b->Node(1)->goForeColor, kGreen);
    chart.CurveColour("none", kBlue);
    EXPECT_EQ(chart.draws, 0);

    // The node colour setter repaints even when the name is not found.
    chart.CurveChangeColourAllNodes("none", kBlue);
    EXPECT_EQ(chart.draws, 1);
    EXPECT_NE(a->Node(1)->goForeColor, kBlue);
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(ChartCurveSettingsTest, HideAllCurvesExceptShowsOnlyTheFirstMatch)
{
    // Names need not be unique and are matched without regard to case, so "A" fits both curve 1
    // and curve 3; only the first is shown.
    chart.AddCurve("a");  // a second curve with the name of the first
    chart.HideAllCurvesExcept("A");
    EXPECT_TRUE(a->Visible);
    EXPECT_FALSE(b->Visible);
    EXPECT_FALSE(chart.Curve(3)->Visible);
    // A name that matches nothing still hides every curve.
    chart.HideAllCurvesExcept("nobody");
    for (Integer i = 1; i <= 3; ++i) EXPECT_FALSE(chart.Curve(i)->Visible) << i;
    chart.CurveSetVisible("B", true);
    EXPECT_TRUE(b->Visible);
    chart.HideAllCurves();
    EXPECT_FALSE(b->Visible);
}

TEST_F(ChartCurveSettingsTest, NodeTitlesFromTemplateToLastNode)
{
    chart.NodeChangeTitle("first", 1, 1);
    // Index 4 is one past the last node of A. The call is ignored without a message, and node 3
    // keeps the text it had.
    chart.NodeChangeTitle("beyond", 4, 1);
    EXPECT_EQ(a->Node(1)->Text, "first");
    EXPECT_EQ(a->Node(3)->Text, "3");
    EXPECT_TRUE(Messages().isEmpty());

    // Node 0 without a template meets a nil node.
    chart.NodeChangeTitle("template", 0, 1);
    // Unlike 4, index 0 is let through as the template's place, so with no template the write
    // meets nil and is reported.
    EXPECT_EQ(Messages(), QStringList{"Error. nilObjectException"});

    chart.AddDefaultNode("A", 0.0, 0.0);
    chart.NodeChangeTitle("template", 0, 1);
    EXPECT_EQ(a->Node(0)->Text, "template");
}

TEST_F(ChartCurveSettingsTest, CommentsAreSetAppendedAndRead)
{
    // Appending adds no separator; the space in the result comes from the second text.
    chart.CurveAppendComment("a", "first");
    chart.CurveAppendComment("A", " second");
    EXPECT_EQ(chart.CurveGetComment(1), "first second");
    EXPECT_EQ(chart.CurveGetComment("a"), "first second");
    chart.CurveChangeComment("B", "bee");
    EXPECT_EQ(chart.CurveGetComment(2), "bee");
    chart.CurveChangeComment("none", "x");
    chart.CurveAppendComment("none", "x");
    // A bad index or an unknown name reads as an empty string, which a caller cannot tell from a
    // curve without a comment.
    EXPECT_EQ(chart.CurveGetComment(0), "");
    EXPECT_EQ(chart.CurveGetComment(3), "");
    EXPECT_EQ(chart.CurveGetComment("none"), "");

    // An empty name is not looked up, even when a curve has an empty name.
    chart.AddCurve("");
    chart.Curve(3)->Comment = "hidden";
    EXPECT_EQ(chart.CurveGetComment(""), "");
    EXPECT_EQ(chart.CurveGetComment(3), "hidden");
}

TEST_F(ChartCurveSettingsTest, SumsAreComputedOnRequest)
{
    // With automatic statistics off, the cache marked stale and -1 as a marker, a mean of 2 can
    // only come from the explicit request.
    a->autoCalculateStats = false;
    a->SumsCached = false;
    a->MeanX = -1;
    chart.CurveCalcSums("none");
    EXPECT_EQ(a->MeanX, -1);
    chart.CurveCalcSums("a");
    // The means are (3 + 1 + 2) / 3 and (1 + 2 + 3) / 3.
    EXPECT_DOUBLE_EQ(a->MeanX, 2.0);
    EXPECT_DOUBLE_EQ(a->MeanY, 2.0);
}

TEST_F(ChartCurveSettingsTest, SortIsAscendingWhateverTheFlag)
{
    for (Boolean flag : {false, true}) {
        // The first pass leaves the nodes sorted, so the x values are put out of order again for
        // the second flag.
        a->Node(1)->XValue = 3;
        a->Node(2)->XValue = 1;
        a->Node(3)->XValue = 2;
        chart.CurveSort("A", flag);
        EXPECT_EQ(a->Node(1)->XValue, 1.0) << flag;
        EXPECT_EQ(a->Node(2)->XValue, 2.0) << flag;
        EXPECT_EQ(a->Node(3)->XValue, 3.0) << flag;
        EXPECT_EQ(a->idx, 1);
    }
    // One repaint for each of the two sorts.
    EXPECT_EQ(chart.draws, 2);
}

TEST_F(ChartCurveSettingsTest, AnEmptyCurveAcceptsEveryMember)
{
    chart.AddCurve("E");
    ResetCounts();
    // The new curve is number 3, after A and B, and has no nodes.
    chart.CurveChangeAllNodeSize(3, 4, 4);
    chart.CurveChangeShapeAllNodes(3, "square", nullptr);
    chart.CurveShowErrorBars(3, true);
    chart.CurveChangeTextSizeAllNodes(3, 9);
    chart.CurveChangeTextFontAllNodes(3, "Serif");
    chart.CurveChangeAllNodePenSize(3, 2);
    chart.CurveChangeHasShadowAllNodes(3, true);
    chart.CurveChangeColourAllNodes("E", kBlue);
    chart.CurveSort(3, true);
    chart.CurveCalcSums("E");
    // Size, shape, text size, font, pen size and shadow each lay the chart out even with no node
    // to change; the other calls add no layout.
    EXPECT_EQ(chart.layouts, 6);
    EXPECT_TRUE(Messages().isEmpty());
}

}  // namespace

}  // namespace chart_settings_tests
