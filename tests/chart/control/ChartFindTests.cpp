// Finding curves, nodes and axes: by name (case ignored, first match), by number,
// the template node at node index 0, and -1 / nil / "" for what is not there.
#include "ChartFixture.h"

#include <cmath>
#include <limits>

namespace {

using ChartFindTest = ChartTest;

TEST_F(ChartFindTest, AxesAfterOpeningByNumberAndName)
{
    EXPECT_EQ(chart.NumberOfAxes(), 5);
    const struct {
        Integer index;
        const char* text;
    } cases[] = {{0, ""}, {1, "X"}, {2, "Y"}, {3, "X2"}, {4, "Y2"}, {5, "Z"}, {6, ""}, {-1, ""}};
    for (const auto& c : cases) EXPECT_EQ(chart.AXISGetText(c.index), c.text) << c.index;

    const struct {
        const char* name;
        bool visible;
    } visibility[] = {{"X", true}, {"y", true}, {"X2", false}, {"y2", false}, {"Z", false}, {"W", false}, {"", false}};
    for (const auto& c : visibility) EXPECT_EQ(chart.AxisIsVisible(c.name), c.visible) << c.name;
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(ChartFindTest, CurveNamesAreFoundIgnoringCaseFirstMatchFirst)
{
    EXPECT_EQ(chart.NumberOfCurves(), 0);
    EXPECT_EQ(chart.GetCurveIndexFromCurveName("Alpha"), -1);
    EXPECT_FALSE(chart.GetCurve("Alpha"));

    chart.AddCurve("Alpha");
    chart.AddCurve("beta");
    chart.AddCurve("ALPHA");
    chart.AddCurve("");
    const struct {
        const char* name;
        Integer index;
    } cases[] = {{"Alpha", 1}, {"alpha", 1}, {"Beta", 2}, {"", 4}, {"gamma", -1}, {"Alpha ", -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(chart.GetCurveIndexFromCurveName(c.name), c.index) << c.name;
        const Ref<cCurve> curve = chart.GetCurve(c.name);
        EXPECT_EQ(curve.Raw(), c.index == -1 ? nullptr : chart.Curve(c.index).Raw()) << c.name;
    }
    // Renamed curves are found under the new name at once.
    chart.Curve(2)->Text = "Gamma";
    EXPECT_EQ(chart.GetCurveIndexFromCurveName("gamma"), 2);
    EXPECT_EQ(chart.GetCurveIndexFromCurveName("beta"), -1);
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(ChartFindTest, NodeCountsByNumberAndName)
{
    CurveWith("Two", {{1, 1}, {2, 2}});
    CurveWith("Empty", {});
    const struct {
        Integer index;
        Integer count;
    } byNumber[] = {{1, 2}, {2, 0}, {0, -1}, {3, -1}, {-7, -1}};
    for (const auto& c : byNumber) EXPECT_EQ(chart.CurveNodeCount(c.index), c.count) << c.index;
    EXPECT_EQ(chart.CurveNodeCount("two"), 2);
    EXPECT_EQ(chart.CurveNodeCount("empty"), 0);
    EXPECT_EQ(chart.CurveNodeCount("none"), -1);
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(ChartFindTest, LastNodeIsTheTemplateForAnEmptyCurve)
{
    const Ref<cCurve> two = CurveWith("Two", {{1, 1}, {2, 2}});
    CurveWith("Empty", {});
    EXPECT_EQ(chart.CurveGetLastNode(1).Raw(), two->Node(2).Raw());
    EXPECT_EQ(chart.CurveGetLastNode("TWO").Raw(), two->Node(2).Raw());
    EXPECT_FALSE(chart.CurveGetLastNode(2));
    EXPECT_FALSE(chart.CurveGetLastNode(0));
    EXPECT_FALSE(chart.CurveGetLastNode(3));
    EXPECT_FALSE(chart.CurveGetLastNode("none"));

    chart.AddDefaultNode("Empty", 0.0, 0.0);
    EXPECT_EQ(chart.CurveGetLastNode("Empty").Raw(), chart.Curve(2)->Node(0).Raw());

    // An empty name is not looked up, even when a curve has an empty name.
    chart.AddCurve("");
    chart.AddNode(3, 1.0, 1.0);
    EXPECT_FALSE(chart.CurveGetLastNode(""));
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(ChartFindTest, GetNodeFromTemplateToLastNode)
{
    CurveWith("First", {{5, 5}});
    const Ref<cCurve> curve = CurveWith("Data", {{1, 10}, {2, 20}, {3, 30}});
    chart.AddDefaultNode("Data", 0.0, 0.0);
    const struct {
        Integer node;
        bool found;
    } cases[] = {{-1, false}, {0, true}, {1, true}, {3, true}, {4, false}, {std::numeric_limits<Integer>::min(), false}};
    for (const auto& c : cases) {
        const cNode* expected = c.found ? curve->Node(c.node).Raw() : nullptr;
        EXPECT_EQ(chart.GetNode("data", c.node).Raw(), expected) << c.node;
        EXPECT_EQ(chart.GetNode(2, c.node).Raw(), expected) << c.node;
    }
    EXPECT_EQ(chart.GetNode(chart.NumberOfCurves(), 1)->YValue, 10.0);
    EXPECT_FALSE(chart.GetNode(0, 1));
    EXPECT_FALSE(chart.GetNode(3, 1));
    EXPECT_FALSE(chart.GetNode("missing", 1));
    EXPECT_EQ(chart.GetNode(1, 0).Raw(), nullptr);  // no template: nil
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(ChartFindTest, ANilCurveEntryIsReportedNotFollowed)
{
    CurveWith("A", {{1, 1}});
    chart.Curve.Append(nullptr);  // a host that wrote a hole into the list
    chart.CurveDrawOrder.Append(2);
    CurveWith("C", {{1, 1}});

    EXPECT_EQ(chart.GetCurveIndexFromCurveName("A"), 1);
    EXPECT_TRUE(Messages().isEmpty());

    EXPECT_EQ(chart.GetCurveIndexFromCurveName("C"), -1);
    EXPECT_EQ(Messages(), QStringList{"Error. nilObjectException"});

    TestMessages().messages.clear();
    EXPECT_EQ(chart.CurveNodeCount(2), 0);
    EXPECT_EQ(Messages(), QStringList{"Error. nilObjectException"});

    TestMessages().messages.clear();
    EXPECT_FALSE(chart.GetNode(2, 1));
    EXPECT_EQ(Messages(), QStringList{"An exception has occurred in Orvex "});

    TestMessages().messages.clear();
    EXPECT_FALSE(chart.CurveGetLastNode(2));
    EXPECT_EQ(Messages(), QStringList{"Error. nilObjectException"});
}

TEST_F(ChartFindTest, RemoveINFnNANGivesZeroForNonFiniteValues)
{
    const Double inf = std::numeric_limits<Double>::infinity();
    const struct {
        Double in, out;
    } cases[] = {{std::nan(""), 0.0}, {-std::nan(""), 0.0}, {inf, 0.0}, {-inf, 0.0}, {12.5, 12.5}, {-12.5, -12.5},
                 {0.0, 0.0}, {1e308, 1e308}};
    for (const auto& c : cases) EXPECT_EQ(chart.removeINFnNAN(c.in), c.out) << c.in;
}

}  // namespace
