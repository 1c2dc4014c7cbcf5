// The horizontal bar, Pumpin', equaliser, polar, radar, Australia, picture-node,
// two-axes and stacked bar demonstrations: each built as a user builds it (the
// popup's row; the three without a row through their builders), then its curves,
// nodes, types, colours, axes, formats and pictures checked from one table; and
// the timer each of them leaves.
#include "GalleryFixture.h"

#include "platform/Numeric.h"
#include "platform/Random.h"

#include <cmath>
#include <algorithm>
#include <functional>
#include <vector>

namespace bar_polar_and_axes_model_tests {

namespace {

using Builder = void (MainWindow::*)();

// One expected curve of a demonstration. The first test compares the entry at index i - 1 with the
// chart's curve i, so the entries stand in the order in which the curves were added.
struct CurveFacts {
    const char* name;
    Color colour;
    // The curve type codes are members of the chart, so the table stores which member to read and
    // the test reads it with chart.*f.type. That lets the table be built without a chart at hand.
    Integer cOrvex::*type;
    Integer nodes;
    bool join;
};

// A row of the table. Its text has three uses: the popup row to choose, the label in failure
// traces and the key by which the timer test finds the row, so a changed text must be changed in
// that test's table too.
struct Demonstration {
    const char* text;
    Builder unoffered;  // set for the three texts that no row of the popup offers
    // The size is a fact of its own: the first test asserts it against the chart's curve count
    // before it indexes the vector.
    std::vector<CurveFacts> curves;
    const char* title;  // nil for a builder that leaves the title as it was
    // The checks that belong to one demonstration alone. They run after the shared curve, title
    // and popup checks, and get the fixture's resources so that node pictures can be compared by
    // identity.
    std::function<void(cOrvex&, MainWindow&, FakeResources&)> more;
};

// Adds to the gallery fixture a single way to build a table row, so that the tests which walk the
// table need not know which demonstrations the popup offers.
class BarPolarAndAxesTest : public GalleryFixture {
protected:
    // Builds the demonstration as the window can: through its popup row, or for
    // the texts without a row by calling the builder.
    void Build(const Demonstration& d)
    {
        // A builder called directly skips what the popup does after its row's builder, such as
        // refilling the curve lists. The first test therefore leaves out its curve popup check for
        // these rows.
        if (d.unoffered) (window.Raw()->*d.unoffered)();
        else Choose(d.text);
    }
};

// Compares with a tolerance because the limits come out of floating-point padding, and values such
// as 0.7 have no exact binary form. The axis text in the message tells which of several axes
// failed.
void ExpectRange(const cAxis& axis, Double min, Double max)
{
    EXPECT_NEAR(axis.MinValue, min, 1e-9) << axis.Text.toStdString();
    EXPECT_NEAR(axis.MaxValue, max, 1e-9) << axis.Text.toStdString();
}

// Takes all four axes rather than just the visible ones, so that an axis left showing by the
// demonstration built before it is noticed as well.
void ExpectVisible(const cOrvex& chart, bool x, bool y, bool x2, bool y2)
{
    EXPECT_EQ(chart.Xaxis->Visible, x);
    EXPECT_EQ(chart.Yaxis->Visible, y);
    EXPECT_EQ(chart.X2Axis->Visible, x2);
    EXPECT_EQ(chart.Y2axis->Visible, y2);
}

// The left inset has its own argument because some demonstrations make it wider than the rest: 60,
// 25 stands for 60 on the left and 25 on the three other sides.
void ExpectInsets(const cOrvex& chart, Integer left, Integer others)
{
    EXPECT_EQ(chart.RegionGraphInsetDistanceLeft, left);
    EXPECT_EQ(chart.RegionGraphInsetDistanceTop, others);
    EXPECT_EQ(chart.RegionGraphInsetDistanceRight, others);
    EXPECT_EQ(chart.RegionGraphInsetDistanceBottom, others);
}

// Shared by the two horizontal bar demonstrations. Nodes count from 1 and the vectors from 0, and
// both vectors must hold four entries, since they are indexed without a check.
void ExpectHorizontalBars(const cCurve& c, const std::vector<const char*>& texts, const std::vector<Color>& colours)
{
    for (Integer i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        const cNode& n = *c.Node(i);
        EXPECT_EQ(n.Text, texts[i - 1]);
        // In a horizontal bar the length is the X value and the place in the column of bars is the
        // Y value: bar 3 has X 30 and Y 3.
        EXPECT_EQ(n.XValue, 10.0 * i);
        EXPECT_EQ(n.YValue, Double(i));
        EXPECT_EQ(n.goForeColor, colours[i - 1]);
        EXPECT_TRUE(n.HasGradient);
        EXPECT_EQ(n.Height, 20);  // the drawing gives each bar its length as width
    }
}

// A polar curve's shared facts: its polar axis, the hidden axes, the title
// under the region, statistics on again, node tips on.
void ExpectPolarFrame(const cOrvex& chart, const cCurve& c, bool axis, const char* font, Integer size)
{
    ExpectVisible(chart, false, false, false, false);
    EXPECT_FALSE(chart.GraphRegion->HasBackgroundColor);
    EXPECT_FALSE(chart.GraphRegion->HasGradient);
    EXPECT_FALSE(chart.GraphRegion->ScaleBackGroundPicture);
    EXPECT_TRUE(c.autoCalculateStats);
    EXPECT_TRUE(chart.ShowNodeInfo);
    EXPECT_EQ(c.ShowPolarAxis, axis);
    // The label and tick format of the polar axis are compared only where the axis is shown; the
    // radar passes false and skips them.
    if (axis) {
        EXPECT_EQ(c.PolarAxis->AXISLabelText->Text, c.Text);
        EXPECT_EQ(c.PolarAxis->MajorTickFormatSpec, "-#0.00");
    }
    EXPECT_TRUE(chart.title->TextUnderLine);
    EXPECT_EQ(chart.title->TextFont, font);
    EXPECT_EQ(chart.title->TextSize, size);
}

// These are set up before any test body runs, and the table that uses them is built on its first
// call from a test, so it finds them ready.
const Color kGreen = RGB(0, 255, 0), kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255), kBlack = RGB(0, 0, 0);
const Color kWhite = RGB(255, 255, 255);

// Builds the table once and hands out a reference to it, so the iterators of the timer test stay
// valid. The first test builds the rows in this order in one window: a setting that a builder
// leaves alone is still that of an earlier row, and moving a row can change what it should expect.
const std::vector<Demonstration>& Demonstrations()
{
    static const std::vector<Demonstration> table = {
        {"Horizontal bar Graph", nullptr, {{"Untitled Curve", kBlack, &cOrvex::k2DColumnHorizontal, 4, true}},
         "Horizontal bar Graph",
         [](cOrvex& chart, MainWindow&, FakeResources&) {
             const cCurve& c = *chart.Curve(1);
             ExpectHorizontalBars(c, {"Apples", "Pears", "Oranges", "Grapes"}, {kGreen, kGreen, kGreen, kGreen});
             EXPECT_TRUE(c.ShowNodeLabels);
             EXPECT_TRUE(c.ShowNodeValue);
             EXPECT_TRUE(c.ShowColumnTextBelow);
             EXPECT_GT(c.barGraphGap, 0);  // worked out again by the drawing
             // Data extremes padded by a tenth of the span on both ends.
             ExpectRange(*chart.Xaxis, 7, 43);
             // The Y values 1 to 4 span 3, so a tenth is 0.3 and the limits are 0.7 and 4.3. In
             // the same way X, 10 to 40 with a span of 30, gets 7 and 43.
             ExpectRange(*chart.Yaxis, 0.7, 4.3);
             ExpectVisible(chart, true, false, false, false);
             EXPECT_EQ(chart.Yaxis->NumberMajorTicks, 0);
             EXPECT_EQ(chart.Xaxis->NumberMajorTicks, 5);
             EXPECT_EQ(chart.Xaxis->AXISLabelText->Text, "Fruit");
             EXPECT_EQ(chart.GraphRegion->goForeColor, kRed);
             EXPECT_TRUE(chart.GraphRegion->HasGradient);
             EXPECT_TRUE(chart.GraphRegion->BackGroundPicture.IsNil());
         }},
        {"Pumpin'", nullptr, {{"Pumpin", kRed, &cOrvex::k2DColumnHorizontal, 4, true}}, "Pumpin'",
         [](cOrvex& chart, MainWindow& w, FakeResources&) {
             const cCurve& c = *chart.Curve(1);
             ExpectHorizontalBars(c, {"Guitar", "Vocal", "Bass", "Horns"},
                                  {kBlue, RGB(255, 255, 0), RGB(255, 0, 255), kGreen});
             EXPECT_FALSE(c.ShowNodeLabels);
             EXPECT_FALSE(c.ShowNodeValue);
             EXPECT_TRUE(c.ShowColumnTextBelow);
             // The minimum from the layout before the maximum was set to 100.
             ExpectRange(*chart.Xaxis, 7, 100);
             ExpectVisible(chart, true, true, false, false);
             EXPECT_EQ(chart.Yaxis->NumberMajorTicks, 0);
             EXPECT_EQ(chart.Xaxis->AXISLabelText->Text, "Pumpin");
             EXPECT_EQ(chart.GraphRegion->goForeColor, RGB(255, 255, 0));
             // The step that the first timer tick uses; the tick test below sees the first bar go
             // from 10 to 11 with it.
             EXPECT_EQ(w.MoveDirection, 1.0);
         }},
        {"Graphic Equaliser", &MainWindow::ShowGraphicEqualiser,
         {{"Graphic Equaliser", kBlack, &cOrvex::k2DColumn, 40, true}}, nullptr,
         [](cOrvex& chart, MainWindow&, FakeResources&) {
             const cCurve& c = *chart.Curve(1);
             // Heights are checked by bounds and not by value: column i stays below i, so column 1
             // is under 1 and column 40 under 40. That keeps the columns inside the 0 to 41 of the
             // vertical axes.
             for (Integer i = 1; i <= 40; ++i) {
                 SCOPED_TRACE(i);
                 const cNode& n = *c.Node(i);
                 EXPECT_EQ(n.XValue, Double(i));
                 EXPECT_GE(n.YValue, 0.0);
                 EXPECT_LT(n.YValue, Double(i));
                 EXPECT_EQ(n.goForeColor, kBlack);
                 EXPECT_EQ(n.Width, 2);
             }
             EXPECT_FALSE(c.ShowColumnTextBelow);
             ExpectRange(*chart.Yaxis, 0, 41);
             ExpectRange(*chart.Y2axis, 0, 41);
             // X still follows the data: 1 to 40 spans 39, and a tenth of that, 3.9, on both ends
             // gives -2.9 and 43.9.
             ExpectRange(*chart.Xaxis, -2.9, 43.9);
             // The 0 to 41 above are set limits, so sizing must be off at both ends of both
             // vertical axes.
             for (const Ref<cAxis>& a : {chart.Yaxis, chart.Y2axis}) {
                 EXPECT_FALSE(a->AutoSizeMin);
                 EXPECT_FALSE(a->AutoSizeMax);
             }
             ExpectVisible(chart, true, true, false, true);
             EXPECT_EQ(chart.Xaxis->NumberMajorTicks, 0);
             EXPECT_EQ(chart.Y2axis->AXISLabelText->Text, "Y");
             EXPECT_EQ(chart.X2Axis->AXISLabelText->Text, "X");
             EXPECT_EQ(chart.BackGroundColour, RGB(0xDE, 0xDE, 0xDE));
             EXPECT_FALSE(chart.GraphRegion->HasBackgroundColor);
             EXPECT_TRUE(chart.GraphRegion->HasGradient);
         }},
        {"Polar Graph", nullptr, {{"Polar Fun", kBlue, &cOrvex::k2DPolar, 210, false}},
         "Polar Graph of 0.5 + 1.5 * cos (4*i)",
         [](cOrvex& chart, MainWindow&, FakeResources&) {
             const cCurve& c = *chart.Curve(1);
             EXPECT_EQ(c.Node(1)->XValue, 0.0);
             // At angle 0 the formula gives 0.5 + 1.5 * 1 = 2, the longest radius of the rose.
             EXPECT_EQ(c.Node(1)->YValue, 2.0);
             // The angle grows by 0.03 a node: 209 steps make 6.27, just short of a full turn of
             // about 6.283. The tolerance allows for rounding in the steps.
             EXPECT_NEAR(c.Node(210)->XValue, 6.27, 1e-9);
             // The expected radius is worked out from the node's own angle, not from its number,
             // so rounding in the angle cannot fail this check.
             for (Integer i = 1; i <= 210; ++i)
                 EXPECT_DOUBLE_EQ(c.Node(i)->YValue, 0.5 + 1.5 * std::cos(4 * c.Node(i)->XValue));
             EXPECT_EQ(c.Node(210)->Text, "210");
             EXPECT_EQ(c.Node(7)->Width, 5);
             EXPECT_TRUE(c.FillAreaUnderCurve);
             EXPECT_TRUE(c.PieDrawOutlineCircle);
             ExpectPolarFrame(chart, c, true, "Times", 12);
             EXPECT_TRUE(chart.title->Visible);
             EXPECT_EQ(chart.BackGroundColour, RGB(0xF0, 0xD4, 0xAA));
             EXPECT_EQ(chart.GraphRegion->goForeColor, RGB(0xDE, 0xDE, 0x8C));
             EXPECT_TRUE(chart.GraphRegion->BackGroundPicture.IsNil());
             ExpectInsets(chart, 60, 25);
             EXPECT_FALSE(chart.ShowHorizontalGrid);
             EXPECT_FALSE(chart.ShowVerticalGrid);
         }},
        {"Radar Graph", nullptr, {{"Attack aircraft", kBlue, &cOrvex::k2DPolar, 3, false}}, "Radar",
         [](cOrvex& chart, MainWindow&, FakeResources& res) {
             const cCurve& c = *chart.Curve(1);
             // X is an angle in radians and Y a distance from the centre. The three angles are
             // 0.73, 0.98 and 1.51 times pi; the tick test below uses the last one in that form.
             const Double xs[] = {2.293362637120549, 3.078760800517997, 4.743804906920587}, ys[] = {0.5, 1.1, 2.4};
             for (Integer i = 1; i <= 3; ++i) {
                 SCOPED_TRACE(i);
                 const cNode& n = *c.Node(i);
                 EXPECT_DOUBLE_EQ(n.XValue, xs[i - 1]);
                 EXPECT_EQ(n.YValue, ys[i - 1]);
                 // Copies of the node before: the first one's look.
                 EXPECT_EQ(n.Width, 10);
                 EXPECT_EQ(n.Height, 10);
                 EXPECT_EQ(n.goForeColor, kRed);
                 EXPECT_TRUE(n.Transparent);
                 // The picture is the one thing in which the copies differ from the first node:
                 // 178 for node 1, 179 for nodes 2 and 3. Raw pointers are compared, so it must be
                 // the very picture of the resources and not an equal one.
                 EXPECT_EQ(n.NodePict.Raw(), res.pictures[i == 1 ? 178 : 179].Raw());
             }
             // The largest X is the third aircraft's angle, so this fails if the curve's
             // statistics were not brought up to date with the last node.
             EXPECT_DOUBLE_EQ(c.MaxXValue, xs[2]);
             EXPECT_FALSE(c.FillAreaUnderCurve);
             ExpectPolarFrame(chart, c, false, "Times", 14);
             EXPECT_EQ(chart.BackGroundColour, kBlack);
             EXPECT_EQ(chart.GraphRegion->goForeColor, kBlack);
             ExpectInsets(chart, 25, 25);
             EXPECT_TRUE(chart.ShowHorizontalGrid);
             EXPECT_TRUE(chart.ShowVerticalGrid);
         }},
        {"Polar Graph Australia", &MainWindow::ShowPolarGraph2,
         {{"Australia", RGB(0x42, 0xFF, 0x00), &cOrvex::k2DPolar, 210, true}}, "Australia",
         [](cOrvex& chart, MainWindow&, FakeResources& res) {
             const cCurve& c = *chart.Curve(1);
             // The angles are those of the polar graph, 0 to 6.27 in steps of 0.03. The radii are
             // held to the band from 4 up to but not including 9, not to single values.
             for (Integer i = 1; i <= 210; ++i) {
                 const cNode& n = *c.Node(i);
                 EXPECT_NEAR(n.XValue, 0.03 * (i - 1), 1e-9);
                 EXPECT_GE(n.YValue, 4.0);
                 EXPECT_LT(n.YValue, 9.0);
                 EXPECT_EQ(n.Width, 1);
                 EXPECT_EQ(n.Height, 1);
             }
             EXPECT_TRUE(c.FillAreaUnderCurve);
             EXPECT_FALSE(c.PieDrawOutlineCircle);
             ExpectPolarFrame(chart, c, true, "Times", 12);
             EXPECT_EQ(chart.GraphRegion->BackGroundPicture.Raw(), res.pictures[180].Raw());
             EXPECT_EQ(chart.BackGroundColour, RGB(0xF0, 0xD4, 0xAA));
             ExpectInsets(chart, 60, 25);
         }},
        {"Qu'ill Silly", nullptr, {{"Silly", kGreen, &cOrvex::k2DCartesian, 9, false}}, "Qu'ill Silly",
         [](cOrvex& chart, MainWindow&, FakeResources& res) {
             const cCurve& c = *chart.Curve(1);
             const char* texts[] = {"",       "Happy",  "Agitated", "Silly", "Googly",
                                    "Haven't I used this one already", "Tobble", "Cartoon", ""};
             const Double ys[] = {0, 1, 2, 3, 4, 3, 2, 1, 0};
             for (Integer i = 1; i <= 9; ++i) {
                 SCOPED_TRACE(i);
                 const cNode& n = *c.Node(i);
                 EXPECT_EQ(n.Text, texts[i - 1]);
                 EXPECT_EQ(n.XValue, Double(i - 1));
                 EXPECT_EQ(n.YValue, ys[i - 1]);
                 EXPECT_EQ(n.Shape, "square");
                 EXPECT_TRUE(n.Transparent);
                 // The first and last nodes carry no text and no picture and have size 0; they
                 // serve to widen the X range, as checked below.
                 const bool end = i == 1 || i == 9;
                 // Nodes 2 to 8 take the pictures 171 to 177, one each, in order. The test that
                 // erases picture 175 relies on this: it belongs to node 6.
                 const Ref<Picture> picture = end ? Ref<Picture>() : res.pictures[169 + i];
                 EXPECT_EQ(n.NodePict.Raw(), picture.Raw());
                 // The condition also guards the call: for the end nodes the picture is nil and
                 // its width must not be asked for.
                 EXPECT_EQ(n.Width, end ? 0 : picture->Width());
                 EXPECT_EQ(n.Height, end ? 0 : picture->Height());
                 EXPECT_EQ(n.goForeColor, end ? kWhite : kBlack);
             }
             EXPECT_EQ(chart.Yaxis->AXISLabelText->Text, "Mr Quill");
             ExpectVisible(chart, true, true, false, false);
             // X runs from 0 to 8, so a tenth of the span is 0.8 and the minimum -0.8. The seven
             // pictured nodes alone, 1 to 7, would give 1 - 0.6 = 0.4.
             EXPECT_NEAR(chart.Xaxis->MinValue, -0.8, 1e-9);  // the end points widen the data
             EXPECT_EQ(chart.BackGroundColour, kWhite);
             EXPECT_FALSE(chart.GraphRegion->HasBackgroundColor);
             EXPECT_TRUE(chart.GraphRegion->BackGroundPicture.IsNil());
         }},
        {"Voltage Graph", nullptr,
         {{"Volts", kRed, &cOrvex::k2DCartesian, 5, true}, {"Amps", kBlue, &cOrvex::k2DCartesian, 5, true}},
         "Two Axes Graph",
         [](cOrvex& chart, MainWindow&, FakeResources&) {
             // Each pair is X, then Y. The two curves have different X values as well as different
             // scales, so a node that landed on the wrong curve shows up.
             const Double volts[][2] = {{2, 5}, {20, 10}, {22, 15}, {25, 40}, {50, 80}};
             const Double amps[][2] = {{15, 0}, {20, 100}, {30, 200}, {40, 300}, {60, 400}};
             for (Integer k = 1; k <= 2; ++k) {
                 const cCurve& c = *chart.Curve(k);
                 for (Integer i = 1; i <= 5; ++i) {
                     SCOPED_TRACE(c.Text.toStdString() + " " + std::to_string(i));
                     const cNode& n = *c.Node(i);
                     EXPECT_EQ(n.Text, Str(i));
                     EXPECT_EQ(n.XValue, (k == 1 ? volts : amps)[i - 1][0]);
                     EXPECT_EQ(n.YValue, (k == 1 ? volts : amps)[i - 1][1]);
                     // Nodes take the colour of their curve here, unlike in the stacked bars
                     // below, where red curves have black nodes.
                     EXPECT_EQ(n.goForeColor, c.goForeColor);
                     EXPECT_EQ(n.Shape, "circle");
                     EXPECT_EQ(n.Width, 5);
                     EXPECT_EQ(n.Height, 5);
                 }
             }
             // Each curve must hang on the chart's own axis object, the first on the left one and
             // the second on Y2; the two ranges below depend on it.
             EXPECT_EQ(chart.Curve(1)->VerticalAxis.Raw(), chart.Yaxis.Raw());
             EXPECT_EQ(chart.Curve(2)->VerticalAxis.Raw(), chart.Y2axis.Raw());
             // Each axis is padded from its own curve: volts 5 to 80 span 75 and give -2.5 and
             // 87.5, amps 0 to 400 give -40 and 440. With both curves on one axis neither pair
             // would come out.
             ExpectRange(*chart.Yaxis, -2.5, 87.5);
             ExpectRange(*chart.Y2axis, -40, 440);
             ExpectVisible(chart, true, true, false, true);
             EXPECT_EQ(chart.Xaxis->AXISLabelText->Text, "Hours");
             EXPECT_EQ(chart.Yaxis->AXISLabelText->Text, "Volts");
             EXPECT_EQ(chart.Y2axis->AXISLabelText->Text, "Amps");
             EXPECT_EQ(chart.Yaxis->MajorTickFormatSpec, "-#.0");
             EXPECT_EQ(chart.Y2axis->MajorTickFormatSpec, "-#.0");
             EXPECT_EQ(chart.Yaxis->AxisColour, kRed);
             EXPECT_EQ(chart.Y2axis->AxisColour, kBlue);
             EXPECT_EQ(chart.Y2axis->AXISLabelText->TextColour, kBlue);
             EXPECT_EQ(chart.Y2axis->AXISTextPlacement, "right");
             EXPECT_EQ(chart.Xaxis->AxisColour, kBlack);
             EXPECT_EQ(chart.Xaxis->AXISLabelText->TextColour, kBlack);
             EXPECT_EQ(chart.title->TextFont, "Times");
             EXPECT_EQ(chart.title->TextSize, 14);
             EXPECT_FALSE(chart.title->TextUnderLine);
             EXPECT_TRUE(chart.title->Visible);
             EXPECT_EQ(chart.BackGroundColour, RGB(0xBA, 0xDA, 0xDC));
             EXPECT_EQ(chart.GraphRegion->goForeColor, RGB(0xDA, 0xC4, 0x8F));
             EXPECT_TRUE(chart.GraphRegion->HasGradient);
             EXPECT_FALSE(chart.GraphRegion->DrawOutline);
             EXPECT_TRUE(chart.ShowNodeInfo);
             ExpectInsets(chart, 60, 60);
         }},
        {"Bar Graph Stacked", &MainWindow::ShowSimpleStackedBarGraph,
         {{"Untitled Curve", kRed, &cOrvex::k2DColumn, 4, true}, {"Second Curve", kRed, &cOrvex::k2DColumn, 4, true}},
         nullptr,
         [](cOrvex& chart, MainWindow&, FakeResources&) {
             const char* months[] = {"Jan", "Feb", "Mar", "Apr"};
             const Double second[] = {3, 5, 2, 9};
             for (Integer i = 1; i <= 4; ++i) {
                 SCOPED_TRACE(i);
                 const cNode& first = *chart.Curve(1)->Node(i);
                 EXPECT_EQ(first.Text, months[i - 1]);
                 EXPECT_EQ(first.XValue, Double(i));
                 // The first curve's values are negative, -1 to -4, while the second's are
                 // positive.
                 EXPECT_EQ(first.YValue, -Double(i));
                 EXPECT_EQ(first.goForeColor, kBlack);  // fresh 2 by 2 nodes
                 EXPECT_EQ(first.Width, 2);
                 const cNode& n = *chart.Curve(2)->Node(i);
                 EXPECT_EQ(n.Text, "");
                 EXPECT_EQ(n.XValue, Double(i));
                 EXPECT_EQ(n.YValue, second[i - 1]);
             }
             EXPECT_TRUE(chart.Curve(1)->ShowColumnTextBelow);
             EXPECT_FALSE(chart.Curve(2)->ShowColumnTextBelow);
             EXPECT_EQ(chart.Xaxis->NumberMajorTicks, 0);
             EXPECT_EQ(chart.Xaxis->NumberMinorTicks, 0);
             EXPECT_FALSE(chart.Y2axis->Visible);
             EXPECT_EQ(chart.Xaxis->AXISLabelText->Text, "X");
             EXPECT_EQ(chart.Yaxis->AXISLabelText->Text, "Y");
             EXPECT_TRUE(chart.GraphRegion->HasGradient);
             EXPECT_FALSE(chart.ShowHorizontalGrid);
         }},
    };
    return table;
}

}  // namespace

// Walks the table in a single window, so each demonstration is also tested on top of what the one
// before it left behind.
TEST_F(BarPolarAndAxesTest, EachDemonstrationsCurvesNodesAxesAndSettings)
{
    Open();
    // Seeded before the first builder runs, so that values drawn from the generator repeat from
    // run to run and a failure can be reproduced.
    SeedRnd(20);
    for (const Demonstration& d : Demonstrations()) {
        SCOPED_TRACE(d.text);
        Build(d);
        cOrvex& chart = Chart();
        // Must stop the test when it fails: the loop below runs to the chart's count and would
        // index past the end of the expected curves if there were more.
        ASSERT_EQ(chart.NumberOfCurves(), Integer(d.curves.size()));
        QStringList names;
        for (Integer i = 1; i <= chart.NumberOfCurves(); ++i) {
            const CurveFacts& f = d.curves[i - 1];
            const Ref<cCurve> c = chart.Curve(i);
            SCOPED_TRACE(f.name);
            names << f.name;
            EXPECT_EQ(c->Text, f.name);
            EXPECT_EQ(c->goForeColor, f.colour);
            EXPECT_EQ(c->CurveType, chart.*f.type);
            EXPECT_EQ(c->NodeCount(), f.nodes);
            EXPECT_EQ(c->Join, f.join);
        }
        if (d.title) {
            EXPECT_EQ(chart.title->Text, d.title);
        }
        // The builders of a row are followed by the popup's refill of the curve lists.
        if (!d.unoffered) {
            EXPECT_EQ(Rows(*window->CurvePopupMenu), names);
        }
        // Checked for directly called builders too: the axis popup holds the same five rows
        // whichever way the chart was built.
        EXPECT_EQ(Rows(*window->AxisPopupMenu), (QStringList{"X", "Y", "X2", "Y2", "Z"}));
        d.more(chart, *window, *resources);
    }
    // One check after the loop covers all the rows; the joined texts show in the failure which
    // message came up.
    EXPECT_TRUE(TestMessages().messages.isEmpty()) << TestMessages().messages.join("|").toStdString();
}

// Pumpin' starts the timer at 20 ms whatever the box shows; the polar
// demonstrations stop it and leave the box; the radar starts it at 100 ms with
// the box ticked and stops it otherwise; the rest leave it alone.
TEST_F(BarPolarAndAxesTest, TheTimerEachDemonstrationLeaves)
{
    Open();
    // What the timer should be after the builder, with the box ticked and unticked. Mode 0 is the
    // stopped timer and 2 the running one.
    struct Expect {
        const char* text;
        Integer modeTicked, periodTicked, modeUnticked, periodUnticked;
    };
    // The test itself sets a period of 50 before each build, so 50 here means that the builder
    // left the period alone, while 20 and 100 come from the builders.
    const Expect table[] = {{"Pumpin'", 2, 20, 2, 20},        {"Polar Graph", 0, 50, 0, 50},
                            {"Polar Graph Australia", 0, 50, 0, 50}, {"Radar Graph", 2, 100, 0, 50},
                            {"Horizontal bar Graph", 2, 50, 0, 50},  {"Graphic Equaliser", 2, 50, 0, 50},
                            {"Qu'ill Silly", 2, 50, 0, 50},          {"Voltage Graph", 2, 50, 0, 50},
                            {"Bar Graph Stacked", 2, 50, 0, 50}};
    for (const bool ticked : {true, false}) {
        for (const Expect& e : table) {
            SCOPED_TRACE(std::string(e.text) + (ticked ? " ticked" : " unticked"));
            const auto& all = Demonstrations();
            // Compares as QString because both texts are plain character pointers, and == between
            // those would compare addresses.
            const auto it = std::find_if(all.begin(), all.end(), [&](const Demonstration& d) { return QString(d.text) == e.text; });
            // Stops the test before the iterator is dereferenced, for instance after a text was
            // changed in one table and not in the other.
            ASSERT_NE(it, all.end());
            // Away first, so that choosing the row changes the selection.
            Choose("Simple");
            // Sets a known state before the build. The period follows the box, so that it holds 50
            // whatever ticking the box did to it, and -3 is a step that none of these builders
            // sets, which makes an untouched step recognisable.
            window->AnimateWaveCheckBox->SetValue(ticked);
            window->WaveTimer->SetPeriod(50);
            window->MoveDirection = -3.0;
            Build(*it);
            EXPECT_EQ(window->WaveTimer->Mode(), ticked ? e.modeTicked : e.modeUnticked);
            EXPECT_EQ(window->WaveTimer->Period(), ticked ? e.periodTicked : e.periodUnticked);
            // The box keeps its state even where the timer does not follow it: Pumpin' leaves the
            // timer running with the box unticked.
            EXPECT_EQ(window->AnimateWaveCheckBox->Value(), ticked);
            // Reads as three cases: 1 for Pumpin', 0.95 for the radar with the box ticked, and
            // otherwise the -3 set above, which includes the radar with the box unticked.
            const Double step = QString(e.text) == "Pumpin'" ? 1.0 : QString(e.text) == "Radar Graph" && ticked ? 0.95 : -3.0;
            EXPECT_EQ(window->MoveDirection, step);
        }
    }
}

// Pumpin' leaves what its animation moves: four bars of curve 1 found by
// position; the first tick moves them with the builder's step.
TEST_F(BarPolarAndAxesTest, PumpinAndRadarLeaveWhatTheirTicksMove)
{
    Open();
    Choose("Pumpin'");
    window->AnimateWaveCheckBox->SetValue(true);
    // The timer's handler is called directly, so exactly one step is taken here without waiting
    // for the period to pass.
    window->WaveTimer_Action();
    // From 10, 20, 30 and 40 with a step of 1, the odd bars grow and the even ones shrink.
    const Double pumped[] = {11, 19, 31, 39};
    for (Integer i = 1; i <= 4; ++i) EXPECT_EQ(Chart().Curve(1)->Node(i)->XValue, pumped[i - 1]);

    Choose("Radar Graph");
    // The box is still ticked from above, and the radar sets its step only then. An assertion,
    // because the position expected after the tick is worked out with 0.95.
    ASSERT_EQ(window->MoveDirection, 0.95);
    window->WaveTimer_Action();
    EXPECT_DOUBLE_EQ(Chart().Curve(1)->Node(3)->XValue, 1.51 * M_PI + 0.95);
    // The tick also writes the new angle into the distance: Y is no longer the 2.4 of the builder
    // but equals X, about 5.69.
    EXPECT_EQ(Chart().Curve(1)->Node(3)->YValue, Chart().Curve(1)->Node(3)->XValue);

    // The equaliser's columns are found by the curve's name.
    window->ShowGraphicEqualiser();
    // Looks the curve up by name and by position and expects the same object, not just an equal
    // one.
    EXPECT_EQ(Chart().GetCurve("Graphic Equaliser").Raw(), Chart().Curve(1).Raw());
}

// The voltage graph only clears the chart: the statistics list and the axis
// popup keep their rows and the axis popup its selection.
TEST_F(BarPolarAndAxesTest, VoltageGraphKeepsTheAxisPopupAndItsSelection)
{
    Open();
    // A selection made by hand before the build, so that a refill of the popup would show as a
    // lost selection even if the rows came out the same.
    window->AxisPopupMenu->SetListIndex(3);
    Choose("Voltage Graph");
    EXPECT_EQ(Rows(*window->AxisPopupMenu), (QStringList{"X", "Y", "X2", "Y2", "Z"}));
    EXPECT_EQ(window->AxisPopupMenu->ListIndex(), 3);
    // The title is centred by the control's surface, on a point the control's
    // Left to the right of the chart's middle.
    EXPECT_EQ(Chart().title->Left, toInt(13 + 583 / 2.0 - Chart().ReturnStringWidth("Two Axes Graph") / 2.0));
    // The contrast: the polar graph does drop the selection, which shows that the check above is
    // about the voltage graph and not about the popup in general.
    Choose("Polar Graph");
    EXPECT_EQ(window->AxisPopupMenu->ListIndex(), -1);
}

// Qu'ill Silly with a picture missing: the message, an empty chart (the curve is
// added only after its last node) and no layout.
TEST_F(BarPolarAndAxesTest, SillyWithAMissingPictureShowsTheMessageAndLeavesTheChartEmpty)
{
    Open();
    // Picture 175 is the one for node 6, so the builder fails part of the way through its nodes,
    // after earlier ones have found their pictures.
    resources->pictures.erase(175);
    Choose("Qu'ill Silly");
    // Compares the whole list, so a second message would fail the test as well.
    EXPECT_EQ(TestMessages().messages, QStringList{"Error. An exception has occurred"});
    EXPECT_EQ(Chart().NumberOfCurves(), 0);
    EXPECT_EQ(window->CurvePopupMenu->ListCount(), 0);
}

// The radar leaves a hidden title hidden; the polar graph and the two-axes graph
// show it. The polar title stands below the plot region of the layout before.
TEST_F(BarPolarAndAxesTest, TheTitleAfterTheRadarThePolarAndTheTwoAxesGraphs)
{
    Open();
    Chart().title->Visible = false;
    Choose("Radar Graph");
    EXPECT_FALSE(Chart().title->Visible);
    EXPECT_EQ(Chart().title->Text, "Radar");
    const Ref<cGraphObject> region = Chart().GraphRegion;
    // Copied now because the next build lays out the same region again. The region itself is kept
    // to read its new width later, which relies on the chart keeping this object.
    const Integer left = region->Left, bottom = region->Top + region->Height, width = region->Width;
    Choose("Polar Graph");
    EXPECT_TRUE(Chart().title->Visible);
    // Placed from the radar's region, then scaled by the new region's width.
    EXPECT_EQ(Chart().title->Top, bottom);
    // The title starts 10 to the left of the old region and then scales with the width: an old
    // left of 60 and a width going from 500 to 450 would give 50 * 450 / 500 = 45. One pixel is
    // allowed for rounding.
    EXPECT_NEAR(Chart().title->Left, (left - 10) * double(region->Width) / width, 1.0);
    // Hidden again because the polar graph has just shown it; otherwise the last check would pass
    // without the voltage graph doing anything.
    Chart().title->Visible = false;
    Choose("Voltage Graph");
    EXPECT_TRUE(Chart().title->Visible);
}

}  // namespace bar_polar_and_axes_model_tests
