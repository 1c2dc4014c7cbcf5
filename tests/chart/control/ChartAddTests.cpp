// Adding curves, separators and nodes through the chart's interface: the target
// curve, the node texts and colours, copies of the last node, the template node,
// the MaxNodes rolling window and bad arguments.
#include "ChartFixture.h"

#include "chart/text/cCurveSeparator.h"
#include "platform/Date.h"
#include "platform/Numeric.h"
#include "platform/Text.h"

#include <cmath>
#include <limits>
#include <vector>

namespace chart_add_tests {

namespace {

// Drives the chart's adding calls, then reads back its curves, nodes, separators and messages.
// Most tests fill the fixture's chart with CurveWith or with the adding calls themselves and look
// at Messages() to tell a reported refusal from a silent one. Curves and nodes are numbered from
// 1, while Node(0) of a curve holds its template and is not counted by NodeCount. Tests that loop
// over cases empty the chart or the message list before each case, because both build up within a
// test.
const Color kRed = RGB(255, 0, 0);
const Color kBlack = RGB(0, 0, 0);
const Color kGreen = RGB(0, 160, 0);
const QString kMissing = "Could not add Node to curve as the specified curve was not present";

// Starts at 1, so the template in Node(0) never shows up in the result. A curve without nodes
// gives an empty vector, which lets the window tests compare the whole list at once.
std::vector<Double> XValues(const Ref<cCurve>& curve)
{
    std::vector<Double> xs;
    for (Integer i = 1; i <= curve->NodeCount(); ++i) xs.push_back(curve->Node(i)->XValue);
    return xs;
}

using ChartAddTest = ChartTest;

// Four calls make three curves: the nil one must take neither a number nor a place in the draw
// order, or curve 3 would have another idx than its position.
TEST_F(ChartAddTest, AddCurveAppendsWithIndexAndDrawOrderAndIgnoresNil)
{
    chart.AddCurve("A");
    chart.AddCurve(New<cCurve>(&chart, "B"));
    chart.AddCurve(Ref<cCurve>());
    chart.AddCurve("a");  // same name, other case: a second curve

    ASSERT_EQ(chart.NumberOfCurves(), 3);
    for (Integer i = 1; i <= 3; ++i) {
        EXPECT_EQ(chart.Curve(i)->idx, i);
        EXPECT_EQ(chart.CurveDrawOrder(i), i);
    }
    EXPECT_EQ(chart.CurveDrawOrder.UBound(), 3);
    EXPECT_EQ(chart.Curve(1)->goForeColor, kBlack);
    // Curve 3 is called "a", yet looking up "A" has to give the first curve.
    EXPECT_EQ(chart.GetCurveIndexFromCurveName("A"), 1);
    EXPECT_TRUE(Messages().isEmpty());
}

// The limits are set to values other than 0 beforehand, so the zeros can come only from AddCurve.
// Autosizing is switched off first to show that the reset does not depend on it.
TEST_F(ChartAddTest, AddingACurveResetsTheXAndYRangesEvenWithoutAutoSizing)
{
    chart.AxesAutoSize(false);
    chart.Xaxis->MinValue = -5;
    chart.Xaxis->MaxValue = 5;
    chart.Yaxis->MinValue = 1;
    chart.Yaxis->MaxValue = 9;
    chart.AddCurve("A");
    EXPECT_EQ(chart.Xaxis->MinValue, 0.0);
    EXPECT_EQ(chart.Xaxis->MaxValue, 0.0);
    EXPECT_EQ(chart.Yaxis->MinValue, 0.0);
    EXPECT_EQ(chart.Yaxis->MaxValue, 0.0);
}

// A plain call makes a red curve with a black node; a coloured call makes a black curve and gives
// the colour to the node alone.
TEST_F(ChartAddTest, NodesWithoutACurveMakeUntitledCurveRedOrBlack)
{
    struct Case {
        const char* what;
        std::function<void(cOrvex&)> add;
        Color curveColour, nodeColour;
    };
    const Case cases[] = {
        {"AddNode(x, y)", [](cOrvex& c) { c.AddNode(3.0, 4.0); }, kRed, kBlack},
        {"AddColouredNode(x, y, c)", [](cOrvex& c) { c.AddColouredNode(3.0, 4.0, kGreen); }, kBlack, kGreen},
    };
    for (const Case& c : cases) {
        // Without this the second case would find the curve of the first one and add to it, and no
        // new curve would be made.
        chart.ClearAllNodes();
        c.add(chart);
        ASSERT_EQ(chart.NumberOfCurves(), 1) << c.what;
        const Ref<cCurve> curve = chart.Curve(1);
        EXPECT_EQ(curve->Text, "Untitled Curve") << c.what;
        EXPECT_EQ(curve->goForeColor, c.curveColour) << c.what;
        ASSERT_EQ(curve->NodeCount(), 1) << c.what;
        const Ref<cNode> node = curve->Node(1);
        EXPECT_EQ(node->XValue, 3.0);
        EXPECT_EQ(node->YValue, 4.0);
        // The label is the node's number in its curve, so the first node reads "1".
        EXPECT_EQ(node->Text, "1");
        EXPECT_EQ(node->goForeColor, c.nodeColour) << c.what;
        EXPECT_EQ(node->Width, 5);
        EXPECT_EQ(node->Height, 5);
        EXPECT_TRUE(SameText(node->Shape, "circle"));
        EXPECT_EQ(node->BaseOX.Raw(), &chart);
    }
    EXPECT_TRUE(Messages().isEmpty());
}

// The two curves have different counts on purpose: a label taken from the wrong curve would show.
// Curve A has one node, so its new one is "2"; curve B has three, so its new one is "4".
TEST_F(ChartAddTest, NodesGoToTheLastCurveAndAreLabelledByThatCurvesCount)
{
    CurveWith("A", {{1, 1}});
    CurveWith("B", {{1, 1}, {2, 2}, {3, 3}});
    chart.AddNode(1, 5.0, 6.0);
    EXPECT_EQ(chart.Curve(1)->Node(2)->Text, "2");
    chart.AddNode(7.0);  // the last curve: X = its count + 1
    const Ref<cNode> last = chart.Curve(2)->Node(4);
    EXPECT_EQ(last->XValue, 4.0);
    EXPECT_EQ(last->YValue, 7.0);
    EXPECT_EQ(last->Text, "4");
    // A text that is passed in takes the place of the count, which would have been "5" here.
    chart.AddColouredNode(8.0, 9.0, kGreen, "peak");
    EXPECT_EQ(chart.Curve(2)->Node(5)->Text, "peak");
    EXPECT_EQ(chart.Curve(2)->Node(5)->goForeColor, kGreen);
}

// The first node differs from the default look (a black circle, 5 by 5) in size, shape and colour,
// so the second can have got its look only by copying. Position and label are the exceptions: they
// belong to the new node.
TEST_F(ChartAddTest, ACopyKeepsTheLastNodesLookAndErrorLimits)
{
    const Ref<cCurve> curve = CurveWith("A", {});
    const Ref<cNode> first = New<cNode>("first", 1.0, 2.0, 9, 7, "square", nullptr, kGreen, nullptr, false);
    first->YErrorUpperLimit = 0.5;
    first->ZValue = 3.0;
    chart.AddNode(1, first);
    chart.AddNode(1, 10.0, 20.0);
    const Ref<cNode> copy = curve->Node(2);
    // Two objects are required; if the node were shared, setting X to 10 would also move the first
    // one.
    EXPECT_NE(copy.Raw(), first.Raw());
    EXPECT_EQ(copy->Width, 9);
    EXPECT_EQ(copy->Height, 7);
    EXPECT_EQ(copy->Shape, "square");
    EXPECT_EQ(copy->goForeColor, kGreen);
    EXPECT_EQ(copy->YErrorUpperLimit, 0.5);
    EXPECT_EQ(copy->ZValue, 3.0);
    EXPECT_EQ(copy->XValue, 10.0);
    EXPECT_EQ(copy->Text, "2");
    EXPECT_EQ(first->XValue, 1.0);  // the copied node is untouched
}

// An index that names no curve must leave the existing curve alone whichever call is used. Three
// of the calls report it; the coloured call stays silent.
TEST_F(ChartAddTest, BadCurveNumbersShowTheMessageOrAreIgnored)
{
    CurveWith("A", {{1, 1}});
    const Ref<cNode> node = New<cNode>(1.0, 1.0);
    const Ref<Date> date = New<Date>(2024, 3, 1);
    struct Case {
        const char* what;
        std::function<void(Integer)> add;
        bool message;
    };
    const Case cases[] = {
        {"AddNode(i, node)", [&](Integer i) { chart.AddNode(i, node); }, true},
        {"AddNode(i, x, y)", [&](Integer i) { chart.AddNode(i, 1.0, 2.0); }, true},
        {"AddNode(i, date, y)", [&](Integer i) { chart.AddNode(i, date, 2.0); }, true},
        {"AddColouredNode(i, x, y, c)", [&](Integer i) { chart.AddColouredNode(i, 1.0, 2.0, kGreen); }, false},
    };
    for (const Case& c : cases) {
        // The chart has one curve, so 2 is the first number past the end, 0 and -1 lie just below
        // the range, and the two extremes of Integer catch index arithmetic that would overflow.
        for (Integer bad : {0, -1, 2, std::numeric_limits<Integer>::min(), std::numeric_limits<Integer>::max()}) {
            // Cleared before each call, since the comparison below is with the whole list: a
            // message left from the previous number would make it fail.
            TestMessages().messages.clear();
            c.add(bad);
            EXPECT_EQ(chart.Curve(1)->NodeCount(), 1) << c.what << " " << bad;
            EXPECT_EQ(Messages(), c.message ? QStringList{kMissing} : QStringList{}) << c.what << " " << bad;
        }
    }
}

// A call with a curve number never makes the curve, not even number 1 on an empty chart. Only the
// calls without a number, or with a name, do that.
TEST_F(ChartAddTest, BadCurveNumberOnAChartWithoutCurvesShowsTheMessage)
{
    chart.AddNode(1, 1.0, 2.0);
    EXPECT_EQ(Messages(), QStringList{kMissing});
    EXPECT_EQ(chart.NumberOfCurves(), 0);
}

// A nil node and a nil date give different texts, and neither leaves a node behind.
TEST_F(ChartAddTest, NilNodeAndNilDateAreRefused)
{
    CurveWith("A", {});
    chart.AddNode(1, Ref<cNode>());
    EXPECT_EQ(Messages(), QStringList{"Orvex could not add the last Node as it was nil"});

    TestMessages().messages.clear();
    chart.AddNode(1, Ref<Date>(), 5.0);
    EXPECT_EQ(Messages(), QStringList{"Error. nilObjectException"});
    EXPECT_EQ(chart.Curve(1)->NodeCount(), 0);

    // Without a curve number a nil date does nothing at all, not even make a curve.
    chart.ClearAllNodes();
    // The message about the nil date above is still in the list and would hide whether the next
    // call is silent.
    TestMessages().messages.clear();
    chart.AddNode(Ref<Date>(), 5.0);
    EXPECT_EQ(chart.NumberOfCurves(), 0);
    EXPECT_TRUE(Messages().isEmpty());
}

// The date supplies three things: its seconds become X, the object itself is kept in DateX, and
// its long form becomes the label in place of the node count.
TEST_F(ChartAddTest, ADateNodeHoldsTheDateItsSecondsAndItsLongForm)
{
    const Ref<Date> date = New<Date>(2024, 3, 1, 12, 30, 0);
    chart.AddNode(date, 42.0);
    ASSERT_EQ(chart.NumberOfCurves(), 1);
    EXPECT_EQ(chart.Curve(1)->goForeColor, kRed);
    const Ref<cNode> node = chart.Curve(1)->Node(1);
    EXPECT_EQ(node->XValue, date->TotalSeconds());
    EXPECT_EQ(node->YValue, 42.0);
    EXPECT_EQ(node->DateX.Raw(), date.Raw());  // shared, not copied
    EXPECT_EQ(node->Text, date->LongDate());
}

// Once an addition takes the count above MaxNodes, the oldest node goes. With a limit of 3, adding
// 4 drops 1 and adding 5 drops 2, which leaves 3, 4, 5. With 2.5 a third node is already too many,
// so two stay; with 0 each node goes as soon as it is added; -1 sets no limit.
TEST_F(ChartAddTest, MaxNodesKeepsARollingWindow)
{
    struct Case {
        Double maxNodes;
        std::vector<Double> kept;  // X values after adding X = 1 … 5
    };
    const Case cases[] = {
        {-1.0, {1, 2, 3, 4, 5}}, {3.0, {3, 4, 5}}, {2.5, {4, 5}}, {0.0, {}}, {1.0, {5}},
        {std::nan(""), {1, 2, 3, 4, 5}},  // no comparison holds: no limit
    };
    for (const Case& c : cases) {
        chart.ClearAllNodes();
        chart.AddCurve("W");
        // The limit belongs to the curve, and the curve is new in each case, so it has to be set
        // again before the first node goes in.
        chart.Curve(1)->MaxNodes = c.maxNodes;
        for (int x = 1; x <= 5; ++x) chart.AddNode(1, Double(x), 0.0);
        EXPECT_EQ(XValues(chart.Curve(1)), c.kept) << c.maxNodes;
    }
    EXPECT_TRUE(Messages().isEmpty());
}

// X is the count before the addition plus 1. The five calls therefore give X = 1, 2, 3, 4 and
// again 4, because the fourth addition drops the first node and the count is back at 3. The fifth
// drops X = 2, leaving 3, 4, 4.
TEST_F(ChartAddTest, AFullWindowLabelsEveryNewNodeWithTheSameNumber)
{
    chart.AddCurve("W");
    const Ref<cCurve> curve = chart.Curve(1);
    curve->MaxNodes = 3;
    for (int i = 0; i < 5; ++i) chart.AddNode(10.0 + i);
    // The count before each addition stays 3 once the window is full.
    EXPECT_EQ(XValues(curve), (std::vector<Double>{3, 4, 4}));
    EXPECT_EQ(curve->Node(2)->Text, "4");
    EXPECT_EQ(curve->Node(3)->Text, "4");
    EXPECT_EQ(curve->Node(3)->YValue, 14.0);
}

// The curve is not cut down to the new limit at once. Five nodes become six, one is dropped, and
// five remain although the limit is 2.
TEST_F(ChartAddTest, LoweringMaxNodesRemovesOneNodePerAddition)
{
    const Ref<cCurve> curve = CurveWith("W", {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}});
    curve->MaxNodes = 2;
    chart.AddNode(1, 6.0, 0.0);
    EXPECT_EQ(XValues(curve), (std::vector<Double>{2, 3, 4, 5, 6}));
}

// The nodes before it are green squares of 9 by 9, so a copied look would show. The curve is also
// exactly at its limit of 3, and the titled node still makes it four: this call drops nothing.
TEST_F(ChartAddTest, TitledNodeIsAPlainBlackCircleOutsideTheWindow)
{
    const Ref<cCurve> curve = CurveWith("W", {});
    chart.AddNode(1, New<cNode>("big", 1.0, 1.0, 9, 9, "square", nullptr, kGreen, nullptr, false));
    chart.AddNode(1, 2.0, 2.0);
    chart.AddNode(1, 3.0, 3.0);
    curve->MaxNodes = 3;
    chart.AddNode(4.0, 4.0, "four");
    ASSERT_EQ(curve->NodeCount(), 4);
    const Ref<cNode> node = curve->Node(4);
    EXPECT_EQ(node->Text, "four");
    EXPECT_EQ(node->goForeColor, kBlack);
    EXPECT_EQ(node->Width, 2);
    EXPECT_EQ(node->Height, 2);
    EXPECT_TRUE(SameText(node->Shape, "circle"));
}

// Sorting changes the order of the nodes inside curve B but must leave its idx at 2. The titled
// node then goes to the end of that curve, after the sorted nodes, and is not sorted in.
TEST_F(ChartAddTest, TitledNodeFindsItsCurveAfterASort)
{
    CurveWith("A", {{1, 1}});
    const Ref<cCurve> curve = CurveWith("B", {{3, 0}, {1, 0}, {2, 0}});
    chart.CurveSort(2, true);
    EXPECT_EQ(curve->idx, 2);
    chart.AddNode(9.0, 9.0, "nine");
    ASSERT_EQ(curve->NodeCount(), 4);
    EXPECT_EQ(curve->Node(4)->Text, "nine");
    EXPECT_TRUE(Messages().isEmpty());
}

// With a limit of 0 the new node is gone before its title could be set, and the count is 0. A
// title written to the node at the count would then land on Node(0), so the template's text is
// checked to be still "default".
TEST_F(ChartAddTest, ColouredTitledNodeRemovedByTheWindowTitlesNothing)
{
    const Ref<cCurve> curve = CurveWith("W", {});
    chart.AddDefaultNode("W", 0.0, 0.0);
    curve->MaxNodes = 0;
    chart.AddColouredNode(1.0, 2.0, kGreen, "gone");
    EXPECT_EQ(curve->NodeCount(), 0);
    EXPECT_EQ(curve->Node(0)->Text, "default");
    EXPECT_TRUE(Messages().isEmpty());
}

// Three spellings of one name lead to one curve, which keeps the spelling that made it.
TEST_F(ChartAddTest, NamedMembersMakeTheCurveOnceAndIgnoreCase)
{
    chart.AddNode("Prices", 1.0, 2.0);
    chart.AddNode("PRICES", 2.0, 3.0);
    chart.AddColouredNode("prices", 3.0, 4.0, kGreen);
    ASSERT_EQ(chart.NumberOfCurves(), 1);
    const Ref<cCurve> curve = chart.Curve(1);
    EXPECT_EQ(curve->Text, "Prices");
    EXPECT_EQ(curve->goForeColor, kBlack);
    ASSERT_EQ(curve->NodeCount(), 3);
    EXPECT_EQ(curve->Node(3)->Text, "3");
    EXPECT_EQ(curve->Node(3)->goForeColor, kGreen);
    chart.AddColouredNode("Other", 1.0, 1.0, kGreen);
    EXPECT_EQ(chart.NumberOfCurves(), 2);
    // The colour goes to the node only; a curve made by name starts black even when a coloured
    // node made it.
    EXPECT_EQ(chart.Curve(2)->goForeColor, kBlack);
}

// The template lives in Node(0), outside the count. It shapes the next node only while the curve
// is empty; after that the last node is what gets copied, also into a new template.
TEST_F(ChartAddTest, DefaultNodeIsTheTemplateOfTheFirstCopy)
{
    chart.AddDefaultNode("T", 0.0, 0.0);
    ASSERT_EQ(chart.NumberOfCurves(), 1);
    const Ref<cCurve> curve = chart.Curve(1);
    EXPECT_EQ(curve->NodeCount(), 0);
    const Ref<cNode> templ = curve->Node(0);
    ASSERT_TRUE(templ);
    EXPECT_EQ(templ->Text, "default");
    EXPECT_EQ(templ->Width, 5);
    EXPECT_EQ(templ->goForeColor, kBlack);

    // A changed template shapes the next node added to the empty curve.
    templ->goForeColor = kGreen;
    templ->Width = 11;
    chart.AddNode("T", 1.0, 1.0);
    ASSERT_EQ(curve->NodeCount(), 1);
    EXPECT_EQ(curve->Node(1)->Text, "1");
    EXPECT_EQ(curve->Node(1)->goForeColor, kGreen);
    EXPECT_EQ(curve->Node(1)->Width, 11);
    // The node is a copy, so the template can still be changed without changing the node made from
    // it.
    EXPECT_NE(curve->Node(1).Raw(), templ.Raw());

    // Once the curve has nodes its last node is the template of a new default.
    curve->Node(1)->goForeColor = kRed;
    // The lower-case name finds curve "T". The last node was turned red just before, while the old
    // template is green, so a red template proves which of the two was copied.
    chart.AddDefaultNode("t", 7.0, 8.0);
    EXPECT_EQ(curve->NodeCount(), 1);
    EXPECT_EQ(curve->Node(0)->goForeColor, kRed);
    EXPECT_EQ(curve->Node(0)->XValue, 7.0);
    EXPECT_TRUE(Messages().isEmpty());
}

// With either curve nil the call returns nil and adds nothing, so the first real separator still
// gets number 1.
TEST_F(ChartAddTest, CurveSeparatorJoinsTwoCurves)
{
    const Ref<cCurve> a = CurveWith("A", {});
    const Ref<cCurve> b = CurveWith("B", {});
    EXPECT_FALSE(chart.AddCurveSeparator(a, nullptr));
    EXPECT_FALSE(chart.AddCurveSeparator(nullptr, b));
    EXPECT_EQ(chart.CurveSeparator.UBound(), 0);

    const Ref<cCurveSeparator> s = chart.AddCurveSeparator(a, b);
    ASSERT_TRUE(s);
    EXPECT_EQ(chart.CurveSeparator.UBound(), 1);
    EXPECT_EQ(chart.CurveSeparator(1).Raw(), s.Raw());
    EXPECT_EQ(s->Curve1.Raw(), a.Raw());
    EXPECT_EQ(s->Curve2.Raw(), b.Raw());
    EXPECT_EQ(s->BaseOX.Raw(), &chart);
    EXPECT_EQ(s->Left, 0);
    EXPECT_EQ(s->Top, 1);
    EXPECT_EQ(s->Width, 2);
    EXPECT_EQ(s->Height, 1);
}

TEST_F(ChartAddTest, NilAxisIsIgnored)
{
    chart.AddAxis(Ref<cAxis>());
    EXPECT_EQ(chart.NumberOfAxes(), 5);
    EXPECT_TRUE(Messages().isEmpty());
}

// The values must be kept as given, not dropped or replaced. The layout afterwards has to get
// through ranges worked out from NaN and both infinities and still leave a picture.
TEST_F(ChartAddTest, NotANumberAndInfiniteValuesAreStoredAndLaidOutWithoutFailure)
{
    const Double inf = std::numeric_limits<Double>::infinity();
    chart.AddNode(std::nan(""), 1.0);
    chart.AddNode(2.0, inf);
    chart.AddNode(-inf, 3.0);
    chart.AddNode(4.0, 4.0);
    const Ref<cCurve> curve = chart.Curve(1);
    ASSERT_EQ(curve->NodeCount(), 4);
    EXPECT_TRUE(std::isnan(curve->Node(1)->XValue));
    EXPECT_EQ(curve->Node(2)->YValue, inf);
    chart.ChartResized();
    EXPECT_TRUE(chart.CachePicture);
}

}  // namespace

}  // namespace chart_add_tests
