// Finding curves, nodes and axes: by name (case ignored, first match), by number,
// the template node at node index 0, and -1 / nil / "" for what is not there.
#include "ChartFixture.h"

#include "chart/objects/goPolygon.h"
#include "platform/Text.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace chart_find_tests {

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

// The chart keeps the answers it found by name; every way a curve's name or
// place can change must show at the next question. After each change every
// name is asked again (each was asked before it, so that an answer was kept)
// and must get what a comparison with every curve in turn gives.
TEST_F(ChartFindTest, CurveNamesAreFoundRightAfterEveryChangeOfNamesOrCurves)
{
    chart.AddCurve("Data");
    chart.AddCurve("Other");
    chart.AddCurve("A name too long to be held in place");
    const String asked[] = {"Data", "DATA", "data", "Other", "other", "A name too long to be held in place",
                            "A NAME TOO LONG TO BE HELD IN PLACE", "Another name too long for its place", "Gamma",
                            "", "Data ", "Ωmega", "ωMEGA"};
    // The first curve whose name is the same, letter case ignored.
    const auto scan = [&](const String& name) {
        for (Integer i = 1; i <= chart.Curve.UBound(); ++i)
            if (SameText(std::as_const(chart.Curve)(i)->Text, name)) return i;
        return Integer(-1);
    };
    const auto askAll = [&](const std::string& after) {
        for (const String& name : asked)
            EXPECT_EQ(chart.GetCurveIndexFromCurveName(name), scan(name)) << after << ": " << name.toStdString();
    };
    const auto curve = [&](Integer i) -> cCurve& { return *std::as_const(chart.Curve)(i); };
    const struct {
        const char* what;
        std::function<void()> change;
    } changes[] = {
        {"a short name written", [&] { curve(2).Text = "Gamma"; }},
        {"a long name written over a short one", [&] { curve(2).Text = "Another name too long for its place"; }},
        {"a long name written over a long one", [&] { curve(3).Text = "Another name too long for its place"; }},
        {"a long name written again, at the address of one given back",
         [&] {
             curve(3).Text = "A name too long to be held in place";
             curve(3).Text = "Another name too long for its place";
             curve(3).Text = "A name too long to be held in place";
         }},
        {"the same name written again", [&] { curve(1).Text = "Data"; }},
        {"a name written in other letter case", [&] { curve(1).Text = "dATA"; }},
        {"an earlier curve given a later one's name", [&] { curve(1).Text = "gamma"; }},
        {"a later curve given an earlier one's name", [&] { curve(3).Text = "GAMMA"; }},
        {"a name written that is not Latin-1", [&] { curve(2).Text = "ΩMEGA"; }},
        {"a curve added by the chart", [&] { chart.AddCurve("Data"); }},
        {"a curve appended to the collection", [&] { chart.Curve.Append(New<cCurve>(&chart, "Other")); }},
        {"curves exchanged", [&] { std::swap(chart.Curve(1), chart.Curve(4)); }},
        {"a curve replaced", [&] { chart.Curve(2) = New<cCurve>(&chart, "data"); }},
        {"curves exchanged through the vector", [&] { std::swap(chart.Curve.Vector()[1], chart.Curve.Vector()[5]); }},
        {"the first curve removed", [&] { chart.Curve.Remove(1); }},
        {"a curve inserted first", [&] { chart.Curve.Insert(1, New<cCurve>(&chart, "DATA")); }},
        {"the last curve cut off", [&] { chart.Curve.Redim(chart.Curve.UBound() - 1); }},
        {"a name emptied", [&] { curve(1).Text = ""; }},
        {"every curve removed", [&] { chart.Curve.Redim(0); }},
        {"a curve added again", [&] { chart.AddCurve("Other"); }},
    };
    askAll("at first");
    for (const auto& c : changes) {
        c.change();
        askAll(c.what);
        askAll(std::string(c.what) + ", asked again");
    }
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join("|").toStdString();
}

// AddNode(name, x, y) takes the kept answer and repeats the curve's last
// append by value: after every change of names or curves, the points go to
// the first curve with that name (a new one when none has it), two at a time.
TEST_F(ChartFindTest, PointsAddedByNameGoToTheCurveOfThatNameAfterEveryChange)
{
    chart.AddCurve("Data");
    chart.AddCurve("Other");
    const String names[] = {"Data", "Other", "Third"};
    const auto scan = [&](const String& name) {
        for (Integer i = 1; i <= chart.Curve.UBound(); ++i)
            if (SameText(std::as_const(chart.Curve)(i)->Text, name)) return i;
        return Integer(-1);
    };
    const auto counts = [&] {
        std::vector<Integer> c;
        for (Integer i = 1; i <= chart.Curve.UBound(); ++i) c.push_back(std::as_const(chart.Curve)(i)->NodeCount());
        return c;
    };
    const auto addAll = [&](const std::string& after) {
        for (const String& name : names) {
            SCOPED_TRACE(after + ": " + name.toStdString());
            Integer i = scan(name);
            std::vector<Integer> expected = counts();
            if (i == -1) {
                expected.push_back(0);
                i = Integer(expected.size());
            }
            expected[std::size_t(i - 1)] += 2;
            chart.AddNode(name, 1.0, 2.0);
            chart.AddNode(name, 2.0, 3.0);
            EXPECT_EQ(counts(), expected);
        }
    };
    const auto curve = [&](Integer i) -> cCurve& { return *std::as_const(chart.Curve)(i); };
    const struct {
        const char* what;
        std::function<void()> change;
    } changes[] = {
        {"names exchanged",
         [&] {
             curve(1).Text = "Other";
             curve(2).Text = "Data";
         }},
        {"the first curve renamed away", [&] { curve(1).Text = "Gone"; }},
        {"the first curve removed", [&] { chart.Curve.Remove(1); }},
        {"a curve inserted first", [&] { chart.Curve.Insert(1, New<cCurve>(&chart, "OTHER")); }},
        {"curves exchanged", [&] { std::swap(chart.Curve(1), chart.Curve(2)); }},
        {"a curve replaced", [&] { chart.Curve(1) = New<cCurve>(&chart, "data"); }},
        {"the last curve cut off", [&] { chart.Curve.Redim(chart.Curve.UBound() - 1); }},
        {"every curve removed", [&] { chart.Curve.Redim(0); }},
    };
    addAll("at first");
    for (const auto& c : changes) {
        c.change();
        addAll(c.what);
    }
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join("|").toStdString();
}

// A name in characters the host lends for the call (String::fromRawData),
// which it rewrites or frees afterwards: nothing the chart keeps reads them
// after the call, and the next name, though its characters lie at the very
// same address, gets its own answer. The same for points added by such a
// name, on a chart of the chart's own class (which adds by name its short way).
TEST_F(ChartFindTest, ANameInCharactersTheHostLendsIsNotReadAfterTheCall)
{
    cOrvex plain;
    plain.SetSize(300, 200);
    static_cast<Canvas&>(plain).Open();
    for (cOrvex* c : {static_cast<cOrvex*>(&chart), &plain}) {
        c->AddCurve("Data");
        c->AddCurve("Time");
    }
    // One buffer of the host's, rewritten for each name (of one length: the
    // characters stay where they are).
    std::u16string lent = u"Data";
    const auto name = [&](const char16_t* text) {
        lent = text;
        return String::fromRawData(reinterpret_cast<const QChar*>(lent.data()), qsizetype(lent.size()));
    };
    const struct {
        const char16_t* name;
        Integer index;
    } cases[] = {{u"Data", 1}, {u"Time", 2}, {u"time", 2}, {u"Data", 1}, {u"None", -1}, {u"DATA", 1}, {u"Time", 2}};
    for (const auto& c : cases) {
        EXPECT_EQ(chart.GetCurveIndexFromCurveName(name(c.name)), c.index) << QString::fromUtf16(c.name).toStdString();
        EXPECT_EQ(plain.GetCurveIndexFromCurveName(name(c.name)), c.index) << QString::fromUtf16(c.name).toStdString();
    }
    // Points added by the lent names go to the curve of that name each time.
    for (const char16_t* n : {u"Data", u"Time", u"Data", u"Time"}) plain.AddNode(name(n), 1.0, 2.0);
    EXPECT_EQ(plain.CurveNodeCount(Integer(1)), 2);
    EXPECT_EQ(plain.CurveNodeCount(Integer(2)), 2);
    EXPECT_EQ(plain.NumberOfCurves(), 2);
    // A name in characters freed after the call, then the same name and
    // others asked in characters of the chart's own.
    for (cOrvex* c : {static_cast<cOrvex*>(&chart), &plain}) {
        auto freed = std::make_unique<char16_t[]>(4);
        std::copy_n(u"Time", 4, freed.get());
        const String lentName = String::fromRawData(reinterpret_cast<const QChar*>(freed.get()), 4);
        EXPECT_EQ(c->GetCurveIndexFromCurveName(lentName), 2);
        freed.reset();
        EXPECT_EQ(c->GetCurveIndexFromCurveName("Time"), 2);
        EXPECT_EQ(c->GetCurveIndexFromCurveName("Data"), 1);
        EXPECT_EQ(c->GetCurveIndexFromCurveName("TIME"), 2);
    }
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join("|").toStdString();
}

TEST_F(ChartFindTest, ANilCurveBeforeTheAnswerIsReportedAtEveryQuestion)
{
    chart.AddCurve("A");
    chart.AddCurve("B");
    EXPECT_EQ(chart.GetCurveIndexFromCurveName("B"), 2);
    EXPECT_EQ(chart.GetCurveIndexFromCurveName("C"), -1);
    chart.Curve(1) = nullptr;
    for (int k = 0; k < 2; ++k) {
        TestMessages().messages.clear();
        EXPECT_EQ(chart.GetCurveIndexFromCurveName("B"), -1);
        EXPECT_EQ(Messages(), QStringList{"Error. nilObjectException"});
        TestMessages().messages.clear();
        EXPECT_EQ(chart.GetCurveIndexFromCurveName("C"), -1);
        EXPECT_EQ(Messages(), QStringList{"Error. nilObjectException"});
    }
    chart.Curve(1) = New<cCurve>(&chart, "b");
    TestMessages().messages.clear();
    EXPECT_EQ(chart.GetCurveIndexFromCurveName("B"), 1);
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

namespace {

using ChartReadTest = ChartTest;

// Looking points up, copying them as text and looking for the point under the
// pointer hand no collection out for writing, so nothing the curve keeps for its
// points (value copy, statistics, drawing) has to be worked out again.
TEST_F(ChartReadTest, ReadingPointsLeavesTheCollectionUnwritten)
{
    const Ref<cCurve> curve = CurveWith("S", {{1, 1}, {2, 4}, {3, 9}, {4, 16}});
    chart.ChartResized();
    const std::uint64_t writes = curve->Node.Writes();
    EXPECT_EQ(chart.GetNode(1, 3).Raw(), std::as_const(curve->Node)(3).Raw());
    EXPECT_EQ(chart.GetNode("S", 2).Raw(), std::as_const(curve->Node)(2).Raw());
    EXPECT_EQ(chart.CurveGetLastNode(1).Raw(), std::as_const(curve->Node)(4).Raw());
    EXPECT_EQ(chart.CurveGetLastNode("S").Raw(), std::as_const(curve->Node)(4).Raw());
    chart.CurveCopyToClipboard(1);
    const cNode& third = *std::as_const(curve->Node)(3);
    chart.Event_MouseMove(third.Left, third.Top);
    EXPECT_EQ(chart.ToolTipOverNode.Raw(), &third);
    chart.Event_MouseMove(chart.GraphRegion->Left + 1, chart.GraphRegion->Top + 1);
    EXPECT_EQ(curve->Node.Writes(), writes);
    EXPECT_TRUE(Messages().isEmpty());
}

}  // namespace

namespace {

// An open chart whose curve "S" holds 40 points, set up by `style` before the
// first drawing, and was then panned: the mapping worked the points' places out
// without writing them into the points yet.
struct PannedChart {
    CountingChart chart;
    Ref<cCurve> curve;
    explicit PannedChart(const std::function<void(cCurve&)>& style)
    {
        chart.SetSize(600, 400);
        static_cast<Canvas&>(chart).Open();
        chart.AddCurve("S");
        for (Integer i = 1; i <= 40; ++i) chart.AddNode(1, Double(i), Double((i * 7) % 13));
        curve = chart.Curve(1);
        style(*curve);
        chart.ChartResized();
        chart.Xaxis->AutoSizeMin = false;
        chart.Xaxis->AutoSizeMax = false;
        chart.Xaxis->MinValue = chart.Xaxis->MinValue + 3.0;
        chart.Xaxis->MaxValue = chart.Xaxis->MaxValue + 3.0;
        chart.ChartResized();
    }
    cNode& Point(Integer i) const { return *std::as_const(curve->Node)(i); }
};

struct PointerCase {
    const char* name;
    std::function<void(cCurve&)> style;
};

void PrintTo(const PointerCase& c, std::ostream* os) { *os << c.name; }

class PointerAfterPan : public ::testing::TestWithParam<PointerCase> {};

// Over a grid of pixels of the plot, the tip names the point that a look at
// every point standing at its place names: the lowest index whose box holds the
// pixel (visible points with a place only). Afterwards every point stands where
// the mapping put it.
TEST_P(PointerAfterPan, FindsThePointAPassOverEveryPlacedPointFinds)
{
    PannedChart a(GetParam().style), b(GetParam().style);
    const cGraphObject& region = *b.chart.GraphRegion;
    int hits = 0;
    for (Integer y = region.Top; y <= region.Top + region.Height; y += 7) {
        for (Integer x = region.Left; x <= region.Left + region.Width; x += 7) {
            Integer expected = 0;
            for (Integer i = 1; i <= 40 && expected == 0; ++i) {
                cNode& p = b.Point(i);
                if (p.Visible && p.IsWithIn(x, y) && HasPlace(p)) expected = i;
            }
            a.chart.Event_MouseMove(x, y);
            Integer found = 0;
            for (Integer i = 1; i <= 40; ++i)
                if (a.chart.ToolTipOverNode.Raw() == &a.Point(i)) found = i;
            ASSERT_EQ(found, expected) << "at " << x << ", " << y;
            hits += expected > 0;
        }
    }
    EXPECT_GT(hits, 3);
    for (Integer i = 1; i <= 40; ++i) {
        EXPECT_EQ(Integer(a.Point(i).Left), Integer(b.Point(i).Left)) << i;
        EXPECT_EQ(Integer(a.Point(i).Top), Integer(b.Point(i).Top)) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Markers, PointerAfterPan,
    ::testing::Values(
        PointerCase{"Plain", [](cCurve& c) { c.ChangeSizeAllNodes(8, 8); }},
        PointerCase{"OneLargeMarker",
                    [](cCurve& c) {
                        c.ChangeSizeAllNodes(6, 6);
                        c.Node(9)->Width = 150;
                        c.Node(9)->Height = 90;
                    }},
        PointerCase{"HiddenPoints",
                    [](cCurve& c) {
                        c.ChangeSizeAllNodes(40, 40);
                        c.Node(3)->Visible = false;
                        c.Node(4)->Visible = false;
                    }},
        PointerCase{"Bars",
                    [](cCurve& c) {
                        c.ChangeSizeAllNodes(10, 10);
                        c.Node(12)->Shape = "bar";
                        c.Node(12)->Width = 60;
                        c.Node(12)->Height = 45;
                    }},
        PointerCase{"PolygonMarker",
                    [](cCurve& c) {
                        c.ChangeSizeAllNodes(10, 10);
                        const Ref<goPolygon> square = New<goPolygon>();
                        square->AddPoint(0, 0);
                        square->AddPoint(30, 0);
                        square->AddPoint(30, 30);
                        square->AddPoint(0, 30);
                        c.Node(20)->thePolygon = square;
                        c.Node(20)->Move(c.Node(20)->Left, c.Node(20)->Top);
                    }},
        PointerCase{"NegativeSize",
                    [](cCurve& c) {
                        c.ChangeSizeAllNodes(12, 12);
                        c.Node(15)->Width = -70;
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace chart_find_tests
