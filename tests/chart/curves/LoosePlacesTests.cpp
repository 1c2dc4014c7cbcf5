// Where the points stand while references to more elements than the curve
// watches are out (nine Node(i), the collection's vector, an iterator), and
// the host exchanges two elements or replaces one through them: each point's
// own place, the picture drawn without a new layout, and the pointer's
// nearest point with its tip are those of a fresh chart of the same data
// (the same points in the same order, laid out at the same size, the host's
// own place where the host set one), whichever of them is read first; and
// again after the next layout.
#include "CurveScene.h"

#include "support/RecordingSink.h"

#include "chart/control/NodeTip.h"

#include "platform/Canvas.h"

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace loose_places_tests {

namespace {

using namespace curvetest;

const String kName = QStringLiteral("A");

// A chart of 400 × 300 with the curve "A" of the given points, appended by
// value (each a copy of the last, as the chart appends them).
void OpenChart(cOrvex& chart, const std::vector<std::pair<Double, Double>>& points)
{
    chart.SetSize(400, 300);
    static_cast<Canvas&>(chart).Open();
    chart.AddCurve(kName);
    chart.GetCurve(kName)->MaxNodes = -1.0;
    for (const auto& [x, y] : points) chart.AddNode(kName, x, y);
    chart.ShowNodeInfo = true;
}

std::vector<std::pair<Double, Double>> Diagonal()
{
    std::vector<std::pair<Double, Double>> points;
    for (Integer i = 1; i <= 20; ++i) points.emplace_back(Double(i), Double(i));
    return points;
}

// The ways a host keeps references to more elements than the curve watches.
struct Way {
    const char* name;
    // Keeps them; returns element i's reference for writing later.
    std::function<std::function<Ref<cNode>&(Integer)>(cCurve&)> keep;
};

const Way kWays[] = {
    {"nine_kept_references",
     [](cCurve& c) {
         auto refs = std::make_shared<std::vector<Ref<cNode>*>>();
         for (Integer i = 1; i <= 20; ++i) refs->push_back(&c.Node(i));
         return std::function<Ref<cNode>&(Integer)>([refs](Integer i) -> Ref<cNode>& { return *(*refs)[std::size_t(i - 1)]; });
     }},
    {"the_kept_vector",
     [](cCurve& c) {
         std::vector<Ref<cNode>>* v = &c.Node.Vector();
         return std::function<Ref<cNode>&(Integer)>([v](Integer i) -> Ref<cNode>& { return (*v)[std::size_t(i)]; });
     }},
    {"a_kept_iterator",
     [](cCurve& c) {
         const auto it = c.Node.begin();
         return std::function<Ref<cNode>&(Integer)>([it](Integer i) -> Ref<cNode>& { return it[i]; });
     }},
};

// What the host does through the kept references, and to the data of the
// fresh chart.
struct Change {
    const char* name;
    std::function<void(cCurve&, const std::function<Ref<cNode>&(Integer)>&)> apply;
    std::function<void(std::vector<std::pair<Double, Double>>&)> data;
    // The host's own places, written after the last layout: element, place.
    std::vector<std::pair<Integer, std::pair<Integer, Integer>>> hostPlaces;
};

const Change kChanges[] = {
    {"elements_3_and_15_exchanged",
     [](cCurve&, const std::function<Ref<cNode>&(Integer)>& element) { std::swap(element(3), element(15)); },
     [](std::vector<std::pair<Double, Double>>& d) { std::swap(d[2], d[14]); },
     {}},
    {"element_3_replaced_by_a_point_the_host_placed",
     [](cCurve& c, const std::function<Ref<cNode>&(Integer)>& element) {
         const Ref<cNode> point = c.CloneLastNode();
         point->XValue = 3.0;
         point->YValue = 12.0;
         point->Left = 77;
         point->Top = 88;
         element(3) = point;
     },
     [](std::vector<std::pair<Double, Double>>& d) { d[2] = {3.0, 12.0}; },
     {{3, {77, 88}}}},
};

// Which reader comes first after the change: each makes the curve look.
enum class First { Places, Pointer, Picture };

struct Case {
    const Way* way;
    const Change* change;
    First first;
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.way->name << "/" << c.change->name << "/"
        << (c.first == First::Places ? "places" : c.first == First::Pointer ? "pointer" : "picture");
}

// The point the pointer finds at (x, y), as the chart's tip looks for it.
Integer Nearest(cCurve& c, Integer x, Integer y)
{
    return c.FirstNodeNear(x, y, [&](cNode& node) { return node.Visible && node.IsWithIn(x, y) && HasPlace(node); });
}

String TipAt(cOrvex& chart, Integer x, Integer y)
{
    chart.ToolTipOverNode = nullptr;
    if (chart.TheNodeTip) chart.TheNodeTip->text = String();
    chart.Event_MouseMove(x, y);
    return chart.TheNodeTip ? chart.TheNodeTip->text : String();
}

class LoosePlaces : public ::testing::TestWithParam<Case> {};

TEST_P(LoosePlaces, AreThoseOfAFreshChartOfTheSameData)
{
    const Case& k = GetParam();
    cOrvex chart;
    OpenChart(chart, Diagonal());
    cCurve& c = *chart.GetCurve(kName);
    chart.ChartResized();
    const auto element = k.way->keep(c);
    chart.SetSize(500, 350);
    chart.ChartResized();
    chart.SetSize(400, 300);
    chart.ChartResized();
    k.change->apply(c, element);

    // The fresh chart: the same points in the same order (their titles too),
    // laid out at the same size, then the host's own places.
    std::vector<std::pair<Double, Double>> data = Diagonal();
    k.change->data(data);
    cOrvex fresh;
    OpenChart(fresh, data);
    cCurve& f = *fresh.GetCurve(kName);
    fresh.ChartResized();
    const Array<Ref<cNode>>& ours = c.Node;
    const Array<Ref<cNode>>& theirs = f.Node;
    for (Integer i = 1; i <= 20; ++i) theirs(i)->Text = ours(i)->Text;
    for (const auto& [i, place] : k.change->hostPlaces) {
        theirs(i)->Left = place.first;
        theirs(i)->Top = place.second;
    }

    const auto expectPlaces = [&] {
        for (Integer i = 1; i <= 20; ++i) {
            EXPECT_EQ(Integer(ours(i)->Left), Integer(theirs(i)->Left)) << "point " << i;
            EXPECT_EQ(Integer(ours(i)->Top), Integer(theirs(i)->Top)) << "point " << i;
        }
    };
    const auto expectPointer = [&] {
        for (Integer i = 1; i <= 20; ++i) {
            const Integer x = theirs(i)->Left, y = theirs(i)->Top;
            EXPECT_EQ(Nearest(c, x, y), Nearest(f, x, y)) << "at point " << i << "'s place " << x << "," << y;
            EXPECT_EQ(TipAt(chart, x, y), TipAt(fresh, x, y)) << "at point " << i << "'s place";
        }
    };
    const auto expectPicture = [&] {
        chart.DrawGraph();
        fresh.DrawGraph();
        const Difference d = FirstDifference(chart.CachePicture, fresh.CachePicture);
        EXPECT_FALSE(d.Found()) << "first difference at " << d.x << "," << d.y;
    };
    {
        SCOPED_TRACE("before a new layout");
        switch (k.first) {
        case First::Places:
            expectPlaces();
            expectPointer();
            expectPicture();
            break;
        case First::Pointer:
            expectPointer();
            expectPicture();
            expectPlaces();
            break;
        case First::Picture:
            expectPicture();
            expectPlaces();
            expectPointer();
            break;
        }
    }
    {
        SCOPED_TRACE("after a new layout");
        chart.ChartResized();
        fresh.ChartResized();
        expectPicture();
        expectPlaces();
        expectPointer();
    }
    // The point (3, 3) of the first row: where the mapping of 400 × 300 puts
    // it, wherever it now is.
    if (k.change == &kChanges[0]) {
        EXPECT_EQ(Integer(ours(15)->Left), 101);
        EXPECT_EQ(Integer(ours(15)->Top), 216);
    }
}

std::vector<Case> AllCases()
{
    std::vector<Case> cases;
    for (const Way& way : kWays)
        for (const Change& change : kChanges)
            for (const First first : {First::Places, First::Pointer, First::Picture})
                cases.push_back({&way, &change, first});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Rows, LoosePlaces, ::testing::ValuesIn(AllCases()), [](const auto& info) {
    std::string name = std::string(info.param.way->name) + "_" + info.param.change->name + "_";
    name += info.param.first == First::Places ? "places_first" : info.param.first == First::Pointer ? "pointer_first" : "picture_first";
    return name;
});

// With nothing due (every place written into the points before the host's
// exchange), the pointer's search at the drawn place of a point finds that
// point, through loose references as through two watched ones.
TEST(LoosePlacesPointer, FindsThePointAtItsDrawnPlaceWithNothingDue)
{
    const Way watched{"two_watched_references", [](cCurve& c) {
                          Ref<cNode>* a = &c.Node(3);
                          Ref<cNode>* b = &c.Node(15);
                          return std::function<Ref<cNode>&(Integer)>(
                              [a, b](Integer i) -> Ref<cNode>& { return i == 3 ? *a : *b; });
                      }};
    for (const Way* way : {&kWays[0], &kWays[1], &kWays[2], &watched}) {
        SCOPED_TRACE(way->name);
        cOrvex chart;
        OpenChart(chart, Diagonal());
        cCurve& c = *chart.GetCurve(kName);
        chart.ChartResized();
        const auto element = way->keep(c);
        chart.ChartResized();
        chart.DrawGraph();
        const Array<Ref<cNode>>& nodes = c.Node;
        for (Integer i = 1; i <= 20; ++i) (void)Integer(nodes(i)->Left);
        ASSERT_EQ(Integer(nodes(3)->Left), 101);
        ASSERT_EQ(Integer(nodes(3)->Top), 216);
        std::swap(element(3), element(15));
        EXPECT_EQ(Nearest(c, 101, 216), 15);
        EXPECT_EQ(Nearest(c, 259, 111), 3);
        EXPECT_EQ(TipAt(chart, 101, 216), "Curve='A', Node='3', X=3.0, Y=3.0");
        EXPECT_EQ(TipAt(chart, 259, 111), "Curve='A', Node='15', X=15.0, Y=15.0");
    }
}

}  // namespace

}  // namespace loose_places_tests
