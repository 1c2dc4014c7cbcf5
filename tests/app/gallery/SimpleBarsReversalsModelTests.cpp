// "Simple", "Box With Errors", "Bubbles", "Bar Graph", "Bar Graph Grouped", "AB
// Reversal Graph" and "ABA Reversal Graph" chosen through the graph-type popup:
// one table of what each leaves in the chart (curves, nodes, types, colours,
// axes, formats, labels, separators, the plot region and its picture). Before
// every choice the settings that a builder may set are disturbed, so a setting
// that the table leaves open must come through unchanged and one that it names
// must have been set by the builder.
#include "GalleryFixture.h"

#include "chart/text/cCurveSeparator.h"
#include "chart/text/cLegend.h"

#include "platform/Numeric.h"
#include "platform/Random.h"

#include <cmath>
#include <functional>
#include <optional>
#include <vector>

namespace simple_bars_reversals_model_tests {

namespace {

// Compared with EXPECT_EQ, not within a tolerance, so this literal must be the very double that
// the builder stores in the chart.
constexpr Double kTilt = -0.39269908169872414;  // minus pi/8
const Color kWhite = RGB(0xFF, 0xFF, 0xFF);
const Color kBlack = RGB(0, 0, 0);

// The values the test puts in before every choice.
const Color kDisturbedBackground = RGB(0x12, 0x34, 0x56);
// No row of the table may name one of these disturbed values as its own. If it did, a builder that
// forgot the setting would pass, because the value from Disturb would already match. So "X" is
// tilted by 0.5 here while "Simple" expects kTilt, and the minor ticks are 3 where rows expect 0.
const Color kDisturbedRegion = RGB(0x65, 0x43, 0x21);
const char* const kDisturbedFormat = "0.000";
const Double kDisturbedTilt = 0.5;
const Integer kDisturbedMinorTicks = 3;

// What one node must look like after a choice. Check compares these fields one by one, and with
// exact equality even for x and y.
struct NodeFacts {
    Double x = 0, y = 0;
    QString text;
    Integer width = 0;
    // An empty height means that Check skips the comparison, which the "Bar" nodes of the two
    // column graphs rely on.
    std::optional<Integer> height;  // columns: set by the drawing
    QString shape;
    Color colour;
    bool visible = true;
    Integer pen = 1;
};

// The visible flag comes before the pen size here, while PhaseNodes takes them the other way
// round. A bool and an Integer convert into each other silently, so a swapped call would still
// compile.
NodeFacts Point(Double x, Double y, const QString& text, Integer width, std::optional<Integer> height,
                const QString& shape, Color colour, bool visible = true, Integer pen = 1)
{
    NodeFacts n;
    n.x = x;
    n.y = y;
    n.text = text;
    n.width = width;
    n.height = height;
    n.shape = shape;
    n.colour = colour;
    n.visible = visible;
    n.pen = pen;
    return n;
}

// What one curve must look like. The helper Curve fills name, colour, type, nodes and the extra
// check; join, joinWidth and curveLabel keep these defaults unless the row changes them
// afterwards, as the reversal graphs do.
struct CurveFacts {
    QString name;
    Color colour;
    Integer type = 0;  // 1 Cartesian, 3 column
    bool join = true;
    Integer joinWidth = 1;
    bool curveLabel = false;
    std::vector<NodeFacts> nodes;
    // Further facts of this curve and its nodes.
    std::function<void(const cCurve&)> more;
};

// What one axis must look like. The optional fields fall back to what Disturb put in, while the
// plain fields are compared in every row, so their defaults are expectations too.
struct AxisFacts {
    bool visible = false;  // the test hides "X" and "Y" before each choice
    // Compared within 1e-9, since the auto-sized ends come out of floating-point arithmetic.
    Double min = 0, max = 0;
    bool autoMin = true, autoMax = true;
    // Disturb does not touch the major ticks, so there is no "unset" here. A row that says nothing
    // expects 5, even straight after "Bar Graph Grouped" has left 6 on "Y".
    Integer majorTicks = 5;
    std::optional<Integer> minorTicks;   // unset: the disturbed 3 stays
    std::optional<QString> format;       // unset: the disturbed format stays
    std::optional<Double> rotation;      // "X" only; unset: the disturbed 0.5 stays
    std::optional<QString> label;        // unset: the label set before stays
};

// The two curves are given by name, and Check compares them with the texts of the separator's
// Curve1 and Curve2, so their order matters.
struct Separator {
    QString text;
    QString from, to;
};

// All that one choice must leave in the chart. An optional that is set says the builder must have
// written that value; an empty one says the builder must have left the disturbed value alone.
struct Demonstration {
    // Used twice: as the row picked in the popup and as the title the chart must then show.
    QString row;
    std::vector<CurveFacts> curves;
    AxisFacts x, y;
    std::optional<bool> x2Visible, y2Visible;  // unset: the disturbed True stays
    std::vector<Separator> separators;
    // The chart and its plot region; unset: the disturbed value stays.
    std::optional<Color> background;
    std::optional<Color> regionColour;
    // When unset, the comparison is made in the test body and not in Check, because Disturb flips
    // the gradient and its value before the choice is not a constant.
    std::optional<bool> regionGradient;
    std::optional<bool> regionFill;
    // Not disturbed and not optional: a row that leaves it false expects the grid to be off, even
    // after "Bar Graph Grouped" has switched it on.
    bool horizontalGrid = false;
    bool legendVisible = false;  // the test hides it before each choice
};

// Sets visibility, ends and auto-size flags only. Ticks, format, rotation and label keep the
// defaults of AxisFacts until the row assigns them.
AxisFacts Range(bool visible, Double min, Double max, bool autoMin, bool autoMax)
{
    AxisFacts a;
    a.visible = visible;
    a.min = min;
    a.max = max;
    a.autoMin = autoMin;
    a.autoMax = autoMax;
    return a;
}

// Without the last argument the stored function is empty, and Check tests for that before calling
// it.
CurveFacts Curve(const QString& name, Color colour, Integer type, std::vector<NodeFacts> nodes,
                 std::function<void(const cCurve&)> more = {})
{
    CurveFacts c;
    c.name = name;
    c.colour = colour;
    c.type = type;
    c.nodes = std::move(nodes);
    c.more = std::move(more);
    return c;
}

// Six points on y = x, numbered in order.
std::vector<NodeFacts> SimpleNodes()
{
    std::vector<NodeFacts> nodes;
    // The label runs one ahead of the value: i = 0 gives the point (0, 0) labelled 1, and i = 5
    // gives (5, 5) labelled 6.
    for (int i = 0; i <= 5; ++i) nodes.push_back(Point(Double(i), Double(i), Str(i + 1), 5, 5, "circle", kBlack));
    return nodes;
}

// Four points going down, from (1, -1) to (4, -4), each 5 wide and 16 high. The error limits are
// not node facts; the row checks them in its own function.
std::vector<NodeFacts> BoxNodes()
{
    std::vector<NodeFacts> nodes;
    for (int i = 1; i <= 4; ++i) nodes.push_back(Point(Double(i), Double(-i), Str(i), 5, 16, "Square", kBlack));
    return nodes;
}

// The bubbles from the random numbers the builder draws: height, red, green and
// blue for each point in turn.
struct Bubble {
    Double y;
    Color colour;
};
// Seeds the shared generator and draws from it, so it leaves the generator advanced. The caller
// must seed again before the builder runs, or the builder would get different numbers from those
// replayed here.
std::vector<Bubble> ReplayBubbles(std::uint64_t seed)
{
    SeedRnd(seed);
    std::vector<Bubble> bubbles;
    for (int i = 1; i <= 10; ++i) {
        // Separate declarators are evaluated from left to right, so the four draws keep the order
        // height, red, green, blue. As arguments of one call their order would be unspecified and
        // the replay could differ from the builder.
        const Double h = Rnd(), r = Rnd(), g = Rnd(), b = Rnd();
        // The height grows with the index: a draw of 0.25 gives 1 for the fourth bubble. The
        // product is compared exactly with the node's YValue, so it must be computed as the
        // builder does it.
        bubbles.push_back({i * h, RGB(toInt(255 * r), toInt(255 * g), toInt(255 * b))});
    }
    return bubbles;
}

// Expects ten bubbles and does not check the size. Bubble i sits at x = i but is stored at index i
// - 1.
std::vector<NodeFacts> BubbleNodes(const std::vector<Bubble>& bubbles)
{
    std::vector<NodeFacts> nodes;
    for (int i = 1; i <= 10; ++i) nodes.push_back(Point(Double(i), bubbles[i - 1].y, Str(i), 25, 25, "circle", bubbles[i - 1].colour));
    return nodes;
}

std::vector<NodeFacts> MonthNodes()
{
    const Double values[] = {-1, 6, -3, -2};
    const char* months[] = {"Jan", "Feb", "Mar", "Apr"};
    std::vector<NodeFacts> nodes;
    // The arrays count from 0 and the X values from 1, so "Feb" with the value 6 stands at x = 2.
    for (int i = 0; i < 4; ++i) nodes.push_back(Point(Double(i + 1), values[i], months[i], 20, std::nullopt, "Bar", kBlack));
    return nodes;
}

const char* const kCategories[] = {"Caucasian", "African", "Hispanic", "Asian", "Native American", "Other"};

// Reads six values, one for each category, without checking the size. The three curves of the
// grouped graph share these X positions and labels, and differ in values and colour.
std::vector<NodeFacts> CategoryNodes(std::vector<Double> values, Color colour)
{
    std::vector<NodeFacts> nodes;
    for (int i = 0; i < 6; ++i) nodes.push_back(Point(Double(i + 1), values[i], kCategories[i], 15, std::nullopt, "Bar", colour));
    return nodes;
}

using Points = std::vector<std::pair<Double, Double>>;
const Points kBaseLine = {{89, 100}, {90, 98}, {91, 102}, {92, 99}};
const Points kIntervention = {{95, 96}, {96, 95}, {97, 94.5}, {98, 96}, {99, 93}, {100, 92}, {101, 89}, {102, 84}};
// The X span of 5 in this phase gives the margin that sets the X maximum of "ABA Reversal Graph".
const Points kIntervention2 = {{105, 74.5}, {106, 76}, {107, 72}, {108, 75}, {109, 76}, {110, 75}};

// One size serves as both width and height. Pen comes before visible here, but the call to Point
// below passes visible first, so keep the two orders apart when adding an argument.
std::vector<NodeFacts> PhaseNodes(const Points& points, Integer size, const QString& shape, Color colour,
                                  Integer pen = 1, bool visible = true)
{
    std::vector<NodeFacts> nodes;
    for (const auto& [x, y] : points) nodes.push_back(Point(x, y, "", size, size, shape, colour, visible, pen));
    return nodes;
}

// Every curve of the reversal graphs: its best-fit line off and in its colour.
void FitLineOffInOwnColour(const cCurve& c)
{
    EXPECT_FALSE(c.ShowLineBestFit);
    // The expected colour is the curve's own, which Check has compared with the table before it
    // calls this function, so one function serves curves of different colours.
    EXPECT_EQ(c.LinearRegressionLineColour, Color(c.goForeColor));
}

// The rows, with the ranges that the layout's auto-sizing gives: an auto-sized
// end that is 0 or lies inside the data moves to the data less or plus a tenth
// of the curve's span (with error limits, for "Box With Errors").
std::vector<Demonstration> Table(const std::vector<Bubble>& bubbles)
{
    // Starting from the first bubble rather than from 0 matters for the minimum: all heights might
    // lie above 0, and a start at 0 would then hide the true lowest one.
    Double low = bubbles[0].y, high = bubbles[0].y;
    for (const Bubble& b : bubbles) low = std::min(low, b.y), high = std::max(high, b.y);
    // A tenth of the span: heights from 1 to 6 would give 0.5. That 1.1 - 1 is not exactly 0.1 in
    // floating point does not matter within the tolerance of 1e-9.
    const Double margin = (high - low) * (1.1 - 1);

    std::vector<Demonstration> rows;
    const auto row = [](const char* text) {
        Demonstration d;
        d.row = text;
        return d;
    };
    {
        Demonstration d = row("Simple");
        d.curves = {Curve("Untitled Curve", RGB(0xFF, 0, 0), 1, SimpleNodes())};
        // The data run from 0 to 5, so a tenth of the span is 0.5, which is taken off the lower
        // end and added to the upper one. The same holds for "Y".
        d.x = Range(true, -0.5, 5.5, true, true);
        d.x.rotation = kTilt;
        d.y = Range(true, -0.5, 5.5, true, true);
        d.x2Visible = d.y2Visible = false;
        d.background = kWhite;
        d.regionColour = kWhite;
        d.regionGradient = true;
        rows.push_back(d);
    }
    {
        Demonstration d = row("Box With Errors");
        d.curves = {Curve("Box With Errors", RGB(0xFF, 0, 0), 1, BoxNodes(), [](const cCurve& c) {
            EXPECT_TRUE(c.NodesShowErrorBars);
            for (Integer i = 1; i <= 4; ++i) {
                const cNode& n = *c.Node(i);
                EXPECT_EQ(n.XErrorLowerLimit, 0.0);
                EXPECT_EQ(n.XErrorUpperLimit, 0.0);
                // The limits are distances from the node's value, not positions: the node at -4
                // with a lower limit of 0.5 reaches down to -4.5.
                EXPECT_EQ(n.YErrorLowerLimit, 0.5);
                EXPECT_EQ(n.YErrorUpperLimit, 0.5);
                EXPECT_TRUE(n.ShowErrorBars);
                EXPECT_EQ(n.ErrorBarCapWidth, 5);
            }
        })};
        // "X": the minimum auto-sizes from 0 to 1 - 0.3; the maximum stays 5.
        // "Y": the data with its error bars, -4.5 to -0.5.
        d.x = Range(true, 0.7, 5, true, false);
        d.x.format = "-#.0";
        d.x.label = "X";
        // The span with error bars is 4, so the margin is 0.4: -4.5 - 0.4 = -4.9 and -0.5 + 0.4 =
        // -0.1. The bare values, -4 to -1, would give -4.3 and -0.7.
        d.y = Range(true, -4.9, -0.1, true, true);
        d.y.label = "Y";
        d.x2Visible = d.y2Visible = false;
        // The background and the region colour are left unset, so this row also proves that the
        // builder does not write them.
        d.regionGradient = true;
        rows.push_back(d);
    }
    {
        Demonstration d = row("Bubbles");
        d.curves = {Curve("Bubbles", RGB(0, 0xFF, 0), 1, BubbleNodes(bubbles))};
        // The data run from 1 to 10, so the margin is 0.9 at each end.
        d.x = Range(true, 0.1, 10.9, true, true);
        d.y = Range(true, low - margin, high + margin, true, true);
        d.y.label = "Bubbles";
        d.x2Visible = d.y2Visible = false;
        d.background = kWhite;
        // The one row that expects the fill to be switched off. The gradient is left unset and
        // must come through as Disturb left it.
        d.regionFill = false;
        rows.push_back(d);
    }
    {
        Demonstration d = row("Bar Graph");
        d.curves = {Curve("Untitled Curve", RGB(0xFF, 0, 0), 3, MonthNodes(), [](const cCurve& c) {
            EXPECT_TRUE(c.UseInflectionPlaneY);
            EXPECT_TRUE(c.DrawInflectionPlaneY);
            EXPECT_TRUE(c.ShowColumnTextBelow);
            EXPECT_FALSE(c.ShowNodeLabels);
            EXPECT_EQ(c.BarGraphOffset, 0);
        })};
        // Neither shown nor hidden by the builder: "X" and "Y" stay hidden here.
        d.x = Range(false, 0.7, 4.3, true, true);
        d.x.majorTicks = 0;
        d.x.minorTicks = 0;
        d.x.label = "X";
        // The values run from -3 to 6, so the margin is 0.9: -3.9 and 6.9. On "X" the span from 1
        // to 4 gives 0.3.
        d.y = Range(false, -3.9, 6.9, true, true);
        d.y.format = "-#0.00";
        d.y.label = "Y";
        // "X2" is not named, so it must still be visible from Disturb. The same holds for "Bar
        // Graph Grouped".
        d.y2Visible = false;
        d.regionGradient = true;
        rows.push_back(d);
    }
    {
        Demonstration d = row("Bar Graph Grouped");
        const auto columns = [](bool textBelow, Integer offset, Double rotation) {
            // The returned check runs long after this call has ended, so it must hold copies of
            // the three parameters; captured by reference they would dangle.
            return [=](const cCurve& c) {
                EXPECT_FALSE(c.ShowNodeLabels);
                EXPECT_FALSE(c.ShowNodeValue);
                EXPECT_EQ(c.ShowColumnTextBelow, textBelow);
                EXPECT_EQ(c.BarGraphOffset, offset);
                EXPECT_EQ(c.ShowColumnTextRotationRadians, rotation);
                EXPECT_EQ(c.ShowNodeRotationRadians, 0.0);
                EXPECT_FALSE(c.UseInflectionPlaneY);
                for (Integer i = 1; i <= c.Node.UBound(); ++i) {
                    EXPECT_TRUE(c.Node(i)->DrawOutline);
                    EXPECT_EQ(c.Node(i)->DrawOutlineColour, kBlack);
                }
            };
        };
        const Color mac = RGB(0x99, 0x99, 0xFE), windows = RGB(0xFD, 0, 0x02), linux = RGB(0xFF, 0xFF, 0xC0);
        // The offsets 0, 15 and 30 go up in steps of the column width of 15. Only "Windows", the
        // middle curve, shows its text below the columns, tilted by kTilt.
        d.curves = {Curve("Mac", mac, 3, CategoryNodes({50, 22, 27, 2, 4, 1}, mac), columns(false, 0, 0)),
                    Curve("Windows", windows, 3, CategoryNodes({48, 10, 21, 5, 5, 2}, windows), columns(true, 15, kTilt)),
                    Curve("Linux", linux, 3, CategoryNodes({38, 46, 12, 8, 2, 2}, linux), columns(false, 30, 0))};
        // The minimum is fixed at 0, so it does not move although it is 0. The maximum auto-sizes
        // to 6 plus a tenth of the span from 1 to 6, which is 6.5.
        d.x = Range(true, 0, 6.5, false, true);
        d.x.majorTicks = 0;
        d.x.minorTicks = 0;
        d.x.label = "Ethnicity";
        // Both ends are fixed, so the largest value, 50, adds no margin.
        d.y = Range(true, 0, 60, false, false);
        d.y.majorTicks = 6;
        d.y.minorTicks = 0;
        d.y.label = "CPUs";
        d.y2Visible = false;
        d.background = kWhite;
        d.regionColour = RGB(0xCC, 0xCC, 0xCC);
        d.regionGradient = false;
        d.horizontalGrid = true;
        d.legendVisible = true;
        rows.push_back(d);
    }
    {
        Demonstration d = row("AB Reversal Graph");
        const Color brown = RGB(0x8C, 0x46, 0x4A);
        // A copy, to which the second phase is added: 4 + 8 = 12 points in the order of their X
        // values. Node order counts, since Check compares node by node.
        Points all = kBaseLine;
        all.insert(all.end(), kIntervention.begin(), kIntervention.end());
        d.curves = {Curve("BaseLine", brown, 1, PhaseNodes(kBaseLine, 18, "ring", brown, 6), FitLineOffInOwnColour),
                    Curve("Intervention", RGB(0, 0, 0xFF), 1, PhaseNodes(kIntervention, 10, "Circle", kBlack),
                          FitLineOffInOwnColour),
                    Curve("Overall", kBlack, 1, PhaseNodes(all, 2, "Circle", kBlack, 1, false), FitLineOffInOwnColour)};
        // These fields are not parameters of Curve, so they are set by position after the list is
        // built. Reordering the curves above means changing these indexes as well.
        d.curves[0].joinWidth = 4;
        d.curves[0].curveLabel = true;
        d.curves[1].curveLabel = true;
        d.curves[2].join = false;
        // Both axes auto-size, yet keep round ends: none is 0 and the data, 89 to 102 on "X" and
        // 84 to 102 on "Y", lie inside them.
        d.x = Range(true, 85, 105, true, true);
        d.y = Range(true, 80, 110, true, true);
        d.x2Visible = d.y2Visible = false;
        d.separators = {{"", "BaseLine", "Intervention"}};
        d.background = kWhite;
        d.regionColour = kWhite;
        d.regionGradient = false;
        rows.push_back(d);
    }
    {
        Demonstration d = row("ABA Reversal Graph");
        d.curves = {Curve("BaseLine", RGB(0xFF, 0, 0), 1, PhaseNodes(kBaseLine, 10, "Circle", kBlack), FitLineOffInOwnColour),
                    Curve("Intervention", RGB(0, 0, 0xFF), 1, PhaseNodes(kIntervention, 10, "Circle", kBlack),
                          FitLineOffInOwnColour),
                    Curve("Intervention 2", RGB(0, 0xFF, 0xFF), 1, PhaseNodes(kIntervention2, 10, "Circle", kBlack),
                          FitLineOffInOwnColour)};
        // The loop must take a reference; with a copy the flag would be lost and the table would
        // expect no curve labels.
        for (CurveFacts& c : d.curves) c.curveLabel = true;
        // The X maximum grows to 110 plus a tenth of the last phase's X span of 5.
        d.x = Range(true, 85, 110.5, true, true);
        // The data, 72 to 102, lie inside these ends, so auto-sizing leaves them.
        d.y = Range(true, 60, 120, true, true);
        d.x2Visible = d.y2Visible = false;
        d.separators = {{"Addition of Xanax", "BaseLine", "Intervention"},
                        {"Addition of Lithium", "Intervention", "Intervention 2"}};
        d.background = kWhite;
        d.regionColour = kWhite;
        d.regionGradient = false;
        rows.push_back(d);
    }
    return rows;
}

// Disturb prepares the chart before a choice and Check compares it afterwards. The two belong
// together: the fallback values in Check are those that Disturb writes, so a setting added to one
// needs its counterpart in the other.
class SimpleBarsReversalsModelTest : public GalleryFixture {
protected:
    // Puts in, before a choice, a value for everything that a builder may set.
    void Disturb()
    {
        cOrvex& chart = Chart();
        const Ref<cGraphObject> region = chart.GraphRegion;
        chart.BackGroundColour = kDisturbedBackground;
        region->goForeColor = kDisturbedRegion;
        // Check expects no picture and no scaling in every row, so each choice has to clear both
        // of these.
        region->BackGroundPicture = resources->pictures[169];
        region->ScaleBackGroundPicture = true;
        // A flip of whatever the last choice left, so the result varies from pass to pass and the
        // test has to read it back before choosing.
        region->HasGradient = !region->HasGradient;
        region->HasBackgroundColor = true;
        // The list holds references to the chart's own axes, so these writes reach the chart. Only
        // "X" and "Y" are covered; "X2" and "Y2" just have their visibility set below.
        for (const Ref<cAxis>& axis : {chart.Xaxis, chart.Yaxis}) {
            axis->Visible = false;
            axis->NumberMinorTicks = kDisturbedMinorTicks;
            axis->MajorTickFormatSpec = kDisturbedFormat;
        }
        chart.Xaxis->MajorTickRotationRadians = kDisturbedTilt;
        chart.X2Axis->Visible = true;
        chart.Y2axis->Visible = true;
        chart.AXISChangeLabelText("X", "label X before");
        chart.AXISChangeLabelText("Y", "label Y before");
        chart.Legend->Visible = false;
    }

    // The last argument is the label that Disturb gave to this axis, expected when the row names
    // none. It differs between "X" and "Y", so swapped labels would show up.
    void CheckAxis(const cAxis& axis, const AxisFacts& want, const char* before)
    {
        SCOPED_TRACE(axis.Text.toStdString());
        EXPECT_EQ(axis.Visible, want.visible);
        EXPECT_NEAR(axis.MinValue, want.min, 1e-9);
        EXPECT_NEAR(axis.MaxValue, want.max, 1e-9);
        EXPECT_EQ(axis.AutoSizeMin, want.autoMin);
        EXPECT_EQ(axis.AutoSizeMax, want.autoMax);
        EXPECT_EQ(axis.NumberMajorTicks, want.majorTicks);
        EXPECT_EQ(axis.NumberMinorTicks, want.minorTicks.value_or(kDisturbedMinorTicks));
        EXPECT_EQ(axis.MajorTickFormatSpec, want.format.value_or(kDisturbedFormat));
        EXPECT_EQ(axis.AXISLabelText->Text, want.label.value_or(before));
    }

    void Check(const Demonstration& d)
    {
        cOrvex& chart = Chart();
        EXPECT_EQ(chart.title->Text, d.row);
        // An assertion and not an expectation, because the loop below indexes the table's curves
        // by the chart's count. On a mismatch it leaves Check at once, and the test goes on with
        // the next choice.
        ASSERT_EQ(chart.NumberOfCurves(), Integer(d.curves.size()));
        QStringList names;
        for (Integer k = 1; k <= chart.NumberOfCurves(); ++k) {
            // The chart counts curves, nodes and separators from 1, the table's vectors from 0.
            const CurveFacts& want = d.curves[std::size_t(k - 1)];
            names << want.name;
            const cCurve& c = *chart.Curve(k);
            SCOPED_TRACE(want.name.toStdString());
            EXPECT_EQ(c.Text, want.name);
            EXPECT_EQ(c.goForeColor, want.colour);
            EXPECT_EQ(c.CurveType, want.type);
            EXPECT_EQ(c.Join, want.join);
            EXPECT_EQ(c.JoinLineWidth, want.joinWidth);
            EXPECT_EQ(c.ShowCurveLabel, want.curveLabel);
            EXPECT_TRUE(c.Visible);
            EXPECT_EQ(chart.CurveDrawOrder(k), k);
            // A wrong node count ends the whole of Check, not just this curve, so the axes and the
            // region then go unchecked for this choice.
            ASSERT_EQ(c.Node.UBound(), Integer(want.nodes.size()));
            for (Integer i = 1; i <= c.Node.UBound(); ++i) {
                const NodeFacts& n = want.nodes[std::size_t(i - 1)];
                const cNode& node = *c.Node(i);
                SCOPED_TRACE(i);
                EXPECT_EQ(node.XValue, n.x);
                EXPECT_EQ(node.YValue, n.y);
                EXPECT_EQ(node.Text, n.text);
                EXPECT_EQ(node.Width, n.width);
                if (n.height) {
                    EXPECT_EQ(node.Height, *n.height);
                }
                EXPECT_EQ(node.Shape, n.shape);
                EXPECT_EQ(node.goForeColor, n.colour);
                EXPECT_EQ(node.Visible, n.visible);
                EXPECT_EQ(node.PenSize, n.pen);
                EXPECT_TRUE(node.NodePict.IsNil());
                EXPECT_TRUE(node.thePolygon.IsNil());
                EXPECT_FALSE(node.Transparent);
                // Each node must point back to the one chart that all choices share.
                EXPECT_EQ(node.BaseOX, &chart);
            }
            if (want.more) want.more(c);
        }
        // The loop has checked the entries up to the curve count; this rules out further ones left
        // by a demonstration with more curves.
        EXPECT_EQ(chart.CurveDrawOrder.UBound(), chart.NumberOfCurves());
        // Both curve popups must list exactly the present curves in chart order, with no names
        // left from the choice before.
        EXPECT_EQ(Rows(*window->CurvePopupMenu), names);
        EXPECT_EQ(Rows(*window->CurvePopupMenuTwo), names);
        EXPECT_EQ(Rows(*window->AxisPopupMenu), (QStringList{"X", "Y", "X2", "Y2", "Z"}));
        EXPECT_EQ(window->AxisPopupMenu->ListIndex(), -1);

        ASSERT_EQ(chart.CurveSeparator.UBound(), Integer(d.separators.size()));
        for (Integer s = 1; s <= chart.CurveSeparator.UBound(); ++s) {
            const cCurveSeparator& sep = *chart.CurveSeparator(s);
            const Separator& want = d.separators[std::size_t(s - 1)];
            SCOPED_TRACE(want.text.toStdString());
            EXPECT_EQ(sep.Text, want.text);
            EXPECT_EQ(sep.VerticalAngle, 0);
            EXPECT_EQ(sep.Curve1->Text, want.from);
            EXPECT_EQ(sep.Curve2->Text, want.to);
            EXPECT_EQ(sep.BaseOX, &chart);
        }

        CheckAxis(*chart.Xaxis, d.x, "label X before");
        CheckAxis(*chart.Yaxis, d.y, "label Y before");
        // Kept out of CheckAxis because Disturb tilts the labels of "X" only, so there is no known
        // value to fall back on for "Y".
        EXPECT_EQ(chart.Xaxis->MajorTickRotationRadians, d.x.rotation.value_or(kDisturbedTilt));
        EXPECT_EQ(chart.X2Axis->Visible, d.x2Visible.value_or(true));
        EXPECT_EQ(chart.Y2axis->Visible, d.y2Visible.value_or(true));

        const cGraphObject& region = *chart.GraphRegion;
        EXPECT_EQ(chart.BackGroundColour, d.background.value_or(kDisturbedBackground));
        EXPECT_EQ(region.goForeColor, d.regionColour.value_or(kDisturbedRegion));
        EXPECT_EQ(region.HasBackgroundColor, d.regionFill.value_or(true));
        if (d.regionGradient) {
            EXPECT_EQ(region.HasGradient, *d.regionGradient);
        }
        EXPECT_TRUE(region.BackGroundPicture.IsNil());
        EXPECT_FALSE(region.ScaleBackGroundPicture);
        EXPECT_EQ(chart.ShowHorizontalGrid, d.horizontalGrid);
        EXPECT_FALSE(chart.ShowVerticalGrid);
        EXPECT_EQ(chart.Legend->Visible, d.legendVisible);
    }
};

}  // namespace

// Each demonstration after others: in table order, then in the reverse order,
// then each right after "Sharemarket". The same chart each time, with no curve
// or separator left from before.
TEST_F(SimpleBarsReversalsModelTest, EachDemonstrationLeavesItsCurvesAxesAndStyling)
{
    Open();
    constexpr std::uint64_t kSeed = 2024;
    const std::vector<Demonstration> table = Table(ReplayBubbles(kSeed));
    std::vector<const Demonstration*> order;
    for (const Demonstration& d : table) order.push_back(&d);
    // The test compares before it decrements, so with seven rows the index runs from 5 down to 0
    // and never wraps below zero. The last row is left out because it has just been chosen.
    for (std::size_t i = table.size() - 1; i-- > 0;) order.push_back(&table[i]);
    // 7 + 6 = 13 choices come before this point, so "Sharemarket" goes ahead of passes 13 to 19,
    // counted from 0.
    const std::size_t afterShares = order.size();
    for (const Demonstration& d : table) order.push_back(&d);

    for (std::size_t pass = 0; pass < order.size(); ++pass) {
        const Demonstration& d = *order[pass];
        SCOPED_TRACE(d.row.toStdString() + ", choice " + std::to_string(pass + 1));
        // Must come before Disturb, since this choice would otherwise overwrite some of the
        // disturbed values.
        if (pass >= afterShares) Choose("Sharemarket");
        Disturb();
        // Read after the flip in Disturb and before the choice; at any other point it would not be
        // the value the builder found.
        const bool gradientBefore = Chart().GraphRegion->HasGradient;
        // The same seed that the table was built from, set right before the choice, because
        // earlier builders may have drawn numbers. Nothing may draw between here and the builder.
        SeedRnd(kSeed);
        Choose(d.row);
        Check(d);
        if (!d.regionGradient) {
            EXPECT_EQ(Chart().GraphRegion->HasGradient, gradientBefore);
        }
    }
    // Checked once after the loop, so a message raised by any of the choices, "Sharemarket"
    // included, makes the test fail and is printed.
    EXPECT_TRUE(TestMessages().messages.isEmpty()) << TestMessages().messages.join("|").toStdString();
}

}  // namespace simple_bars_reversals_model_tests
