// The node collection: appending, deleting, clearing, copies of the last point,
// highlights and the sort by X, with what each does to the curve's caches.
#include "CurveTestSupport.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <unordered_map>

namespace node_collection_tests {

namespace {

constexpr Double kNaN = std::numeric_limits<Double>::quiet_NaN();
constexpr Double kInf = std::numeric_limits<Double>::infinity();

Ref<cCurve> CurveWithX(const std::vector<Double>& xs)
{
    const Ref<cCurve> c = New<cCurve>();
    c->autoCalculateStats = false;
    c->Node.Reserve(Integer(xs.size()) + 1);
    for (Double x : xs) c->AddNode(NodeAt(x, 0.0));
    return c;
}

// The point objects of the curve, 1 … NodeCount.
std::vector<const cNode*> PointObjects(cCurve& c)
{
    // Read without handing the collection out for writing.
    const Array<Ref<cNode>>& nodes = c.Node;
    std::vector<const cNode*> points;
    for (Integer i = 1; i <= nodes.UBound(); ++i) points.push_back(nodes(i).Raw());
    return points;
}

// The documented result: ascending X (descending for direction -1), equal X
// values in their order, X values that are not numbers after all the others in
// their order. Given as the 1-based positions the points held before the sort.
std::vector<Integer> ExpectedOrder(const std::vector<Double>& xs, Integer direction)
{
    std::vector<Integer> order(xs.size());
    for (std::size_t i = 0; i < xs.size(); ++i) order[i] = Integer(i) + 1;
    const auto x = [&](Integer p) { return xs[std::size_t(p) - 1]; };
    const auto finite = std::stable_partition(order.begin(), order.end(), [&](Integer p) { return !std::isnan(x(p)); });
    std::stable_sort(order.begin(), finite,
                     [&](Integer a, Integer b) { return direction < 0 ? x(b) < x(a) : x(a) < x(b); });
    return order;
}

// Sorts a curve of the X values (Sort for direction 1, SortNumeric(1, n, -1)
// otherwise) and checks that the point objects stand in the expected order.
void ExpectSortedAs(const std::vector<Double>& xs, Integer direction, const std::vector<Integer>& expected,
                    const std::string& what)
{
    SCOPED_TRACE(what);
    const Ref<cCurve> c = CurveWithX(xs);
    const std::vector<const cNode*> before = PointObjects(*c);
    if (direction == 1)
        c->Sort();
    else
        c->SortNumeric(1, c->NodeCount(), direction);
    ASSERT_EQ(c->NodeCount(), Integer(xs.size()));
    std::unordered_map<const cNode*, Integer> position;
    for (std::size_t i = 0; i < before.size(); ++i) position[before[i]] = Integer(i) + 1;
    std::vector<Integer> order;
    for (const cNode* p : PointObjects(*c)) order.push_back(position.at(p));
    EXPECT_EQ(order, expected);
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

}  // namespace

TEST(NodeCollection, AddingNilShowsOneMessageAndChangesNothing)
{
    const Ref<cCurve> c = New<cCurve>();
    c->Text = "Prices";
    c->Slope = 42.0;
    c->AddNode(nullptr);
    EXPECT_EQ(TestMessages().messages,
              QStringList{"Curve 'Prices' did not add the last Node as the Node supplied was nil"});
    EXPECT_EQ(c->NodeCount(), 0);
    EXPECT_EQ(c->Slope, 42.0);
    EXPECT_EQ(c->barGraphGap, -1);
}

// A point added to a chart's curve belongs to that chart, whichever chart it
// belonged to before (it is drawn with the chart that draws it).
TEST_F(CurveChartTest, AddedNodeIsTheObjectGivenAndTakesTheCurvesChart)
{
    const Ref<cCurve> c = MakeCurve();
    const Ref<cNode> plain = NodeAt(1, 2);
    c->AddNode(plain);
    EXPECT_EQ(c->Node(1), plain);
    EXPECT_EQ(plain->BaseOX.Raw(), &chart);

    cOrvex other;
    const Ref<cNode> owned = NodeAt(3, 4);
    owned->BaseOX = &other;
    c->AddNode(owned);
    EXPECT_EQ(owned->BaseOX.Raw(), &chart);
    EXPECT_EQ(c->GetLastNode(), owned);

    // A curve of no chart leaves the point's own.
    const Ref<cCurve> free = New<cCurve>();
    free->AddNode(owned);
    EXPECT_EQ(owned->BaseOX.Raw(), &chart);
}

TEST(NodeCollection, AddingMarksTheCachesAndRecomputes)
{
    const Ref<cCurve> c = New<cCurve>();
    c->barGraphGap = 12;
    c->piePercentagesCalculated = true;
    AddPoints(*c, {{1, 2}, {2, 4}});
    EXPECT_TRUE(c->SumsCached);
    EXPECT_EQ(c->barGraphGap, -1);
    EXPECT_FALSE(c->piePercentagesCalculated);
    EXPECT_DOUBLE_EQ(c->Slope, 2.0);
    EXPECT_EQ(c->MaxYNodePos, 2);
}

TEST(NodeCollection, AddingWithoutAutoStatisticsLeavesThemAndDeletingRecomputes)
{
    const Ref<cCurve> c = New<cCurve>();
    c->autoCalculateStats = false;
    AddPoints(*c, {{1, 2}, {2, 4}, {3, 7}});
    EXPECT_FALSE(c->SumsCached);
    EXPECT_EQ(c->Slope, 0.0);
    EXPECT_EQ(c->MaxYNodePos, -1);

    c->DeleteNode(3);
    EXPECT_TRUE(c->autoCalculateStats);
    EXPECT_TRUE(c->SumsCached);
    EXPECT_DOUBLE_EQ(c->Slope, 2.0);
    EXPECT_EQ(c->NodeCount(), 2);
    EXPECT_EQ(c->barGraphGap, -1);
}

TEST(NodeCollection, DeletingOutsideTheRangeDoesNothing)
{
    const Ref<cCurve> c = New<cCurve>();
    AddPoints(*c, {{1, 2}, {2, 4}});
    c->barGraphGap = 7;
    for (Integer index : {0, 3, -1}) c->DeleteNode(index);
    EXPECT_EQ(c->NodeCount(), 2);
    EXPECT_EQ(c->barGraphGap, 7);
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

TEST(NodeCollection, DeletingMovesTheLaterNodesDown)
{
    const Ref<cCurve> c = New<cCurve>();
    AddPoints(*c, {{1, 0}, {2, 0}, {3, 0}});
    const Ref<cNode> third = c->Node(3);
    c->DeleteNode(2);
    EXPECT_EQ(XValues(*c), (std::vector<Double>{1, 3}));
    EXPECT_EQ(c->Node(2), third);
    EXPECT_DOUBLE_EQ(c->SumX, 4.0);
}

TEST(NodeCollection, ClearingClosesEveryNodeAndKeepsTheResults)
{
    const Ref<cCurve> c = New<cCurve>();
    AddPoints(*c, {{1, 2}, {2, 4}, {5, 1}});
    const Ref<cNode> held = c->Node(2);
    const Ref<cNode> templateNode = NodeAt(9, 9);
    c->Node(0) = templateNode;

    c->ClearAllNodes();
    EXPECT_EQ(c->NodeCount(), 0);
    EXPECT_EQ(c->Node.UBound(), 0);
    EXPECT_FALSE(c->Node(0));
    // Closed: the node the host still holds is emptied.
    EXPECT_EQ(held->XValue, 0.0);
    EXPECT_EQ(held->Width, 0);
    EXPECT_TRUE(held->Transparent);
    EXPECT_EQ(templateNode->XValue, 0.0);
    // The results keep their values until they are computed again...
    EXPECT_DOUBLE_EQ(c->Slope, c->SumXY / c->SumXX);
    EXPECT_DOUBLE_EQ(c->SumX, 8.0);
    EXPECT_EQ(c->MaxXNodePos, 3);
    EXPECT_EQ(c->MaxXValue, 5.0);
    // ...but the sums no longer describe the points, so they are not reused.
    EXPECT_FALSE(c->SumsCached);
    c->LinearRegression();
    EXPECT_EQ(c->Slope, 0.0);
    EXPECT_EQ(c->SumX, 0.0);
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

TEST(NodeCollection, CloneLastNodeCopiesWithoutAdding)
{
    const Ref<cCurve> c = New<cCurve>();
    const Ref<cNode> fresh = c->CloneLastNode();
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->Shape, "circle");
    EXPECT_EQ(fresh->Width, 5);
    EXPECT_EQ(fresh->Height, 5);
    EXPECT_EQ(fresh->goForeColor, RGB(0, 0, 0));
    EXPECT_EQ(fresh->XValue, 0.0);
    EXPECT_EQ(fresh->YValue, 0.0);
    EXPECT_TRUE(fresh->Text.isEmpty());

    const Ref<cNode> templateNode = NodeAt(7, 8);
    templateNode->Text = "default";
    c->Node(0) = templateNode;
    const Ref<cNode> fromTemplate = c->CloneLastNode();
    EXPECT_NE(fromTemplate, templateNode);
    EXPECT_EQ(fromTemplate->XValue, 7.0);
    EXPECT_EQ(fromTemplate->Text, "default");

    AddPoints(*c, {{3, 4}});
    const Ref<cNode> fromLast = c->CloneLastNode();
    EXPECT_NE(fromLast, c->Node(1));
    EXPECT_EQ(fromLast->XValue, 3.0);
    EXPECT_EQ(c->NodeCount(), 1);

    c->Node(1) = nullptr;  // data nodes whose last is nil: the default node
    EXPECT_EQ(c->CloneLastNode()->Width, 5);
    EXPECT_FALSE(c->GetLastNode());
}

TEST(NodeCollection, ClearHighLightStopsAtANilNode)
{
    const Ref<cCurve> c = New<cCurve>();
    AddPoints(*c, {{1, 0}, {2, 0}});
    c->Node.Append(nullptr);
    c->Node.Append(NodeAt(3, 0));
    for (Integer i : {1, 2, 4}) c->Node(i)->Highlight = true;
    c->ClearHighLight();
    EXPECT_FALSE(c->Node(1)->Highlight);
    EXPECT_FALSE(c->Node(2)->Highlight);
    EXPECT_TRUE(c->Node(4)->Highlight);
    EXPECT_EQ(TestMessages().messages, QStringList{"Error. Exception"});
}

// The order Sort leaves, by hand: the documented examples (3, 1, 2 gives 1, 2, 3;
// 2, 2, 1 gives 1, 2, 2; one node stays; SortNumeric(1, 3, -1) on 1, 2, 3 gives
// 3, 2, 1), equal X values in their order, and X values that are not numbers
// after all the others, in their order.
TEST(NodeCollection, SortOrdersByXKeepingTiesAndPuttingNaNLast)
{
    const struct {
        const char* what;
        std::vector<Double> xs;
        Integer direction;
        std::vector<Integer> order;  // positions before the sort
    } cases[] = {
        {"documented 3 1 2", {3, 1, 2}, 1, {2, 3, 1}},
        {"documented 2 2 1: the two 2s keep their order", {2, 2, 1}, 1, {3, 1, 2}},
        {"documented one node", {5}, 1, {1}},
        {"documented descending", {1, 2, 3}, -1, {3, 2, 1}},
        {"empty", {}, 1, {}},
        {"already sorted", {1, 2, 3}, 1, {1, 2, 3}},
        {"ties", {2, 1, 2, 1, 2}, 1, {2, 4, 1, 3, 5}},
        {"NaN last in order", {3, kNaN, 1, kNaN, 2}, 1, {3, 5, 1, 2, 4}},
        {"NaN first", {kNaN, 2, 1}, 1, {3, 2, 1}},
        {"all NaN", {kNaN, kNaN, kNaN}, 1, {1, 2, 3}},
        {"infinities, signed zeros and NaN", {kInf, -0.0, -kInf, 0.0, kNaN}, 1, {3, 2, 4, 1, 5}},
        {"descending with ties and NaN", {1, kNaN, 2, 1}, -1, {3, 1, 4, 2}},
    };
    for (const auto& k : cases) {
        EXPECT_EQ(ExpectedOrder(k.xs, k.direction), k.order) << k.what;  // the reference agrees
        ExpectSortedAs(k.xs, k.direction, k.order, k.what);
    }
}

// Large inputs against the reference order, among them the rise-then-fall order
// that made the former partition sort quadratic (10^5 points here).
TEST(NodeCollection, SortOrdersLargeAndAdversarialInputs)
{
    std::mt19937 rng(3);
    const auto make = [](std::size_t n, auto f) {
        std::vector<Double> xs(n);
        for (std::size_t i = 0; i < n; ++i) xs[i] = f(i, n);
        return xs;
    };
    std::vector<Double> distinct = make(20000, [](std::size_t i, std::size_t) { return Double(i) * 0.75 - 3000.0; });
    std::shuffle(distinct.begin(), distinct.end(), rng);
    const struct {
        const char* what;
        std::vector<Double> xs;
    } cases[] = {
        {"random distinct", distinct},
        {"rise then fall", make(100000, [](std::size_t i, std::size_t n) { return i < n / 2 ? Double(i) + 0.5 : Double(n - i); })},
        {"rise then fall with ties", make(100000, [](std::size_t i, std::size_t n) { return i < n / 2 ? Double(i) : Double(n - 1 - i); })},
        {"descending", make(20000, [](std::size_t i, std::size_t n) { return Double(n - i); })},
        {"three keys", make(5000, [&](std::size_t, std::size_t) { return Double(rng() % 3); })},
        {"random with NaN", make(5000, [&](std::size_t, std::size_t) { return rng() % 5 == 0 ? kNaN : Double(rng() % 100); })},
    };
    for (const auto& k : cases) {
        ExpectSortedAs(k.xs, 1, ExpectedOrder(k.xs, 1), k.what);
        if (k.xs.size() <= 20000)  // the long ones once: the sanitizer build is slow to make points
            ExpectSortedAs(k.xs, -1, ExpectedOrder(k.xs, -1), std::string(k.what) + ", descending");
    }
    // Distinct values: the same order as std::sort gives.
    const Ref<cCurve> c = CurveWithX(distinct);
    c->Sort();
    std::vector<Double> expected = distinct;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(XValues(*c), expected);
}

TEST(NodeCollection, SortingAnEmptyCurveDoesNothing)
{
    const Ref<cCurve> c = New<cCurve>();
    c->Sort();
    EXPECT_TRUE(TestMessages().messages.isEmpty());
    EXPECT_EQ(c->NodeCount(), 0);
}

TEST(NodeCollection, SortKeepsTheNodeObjects)
{
    const Ref<cCurve> c = New<cCurve>();
    AddPoints(*c, {{3, 30}, {1, 10}, {2, 20}});
    const Ref<cNode> last = c->GetLastNode();
    const Ref<cNode> only = c->Node(1);
    c->Sort();
    EXPECT_EQ(c->Node(2), last);
    EXPECT_EQ(c->Node(3), only);
    EXPECT_EQ(c->Node(2)->YValue, 20.0);

    const Ref<cCurve> single = New<cCurve>();
    AddPoints(*single, {{4, 4}});
    const Ref<cNode> node = single->Node(1);
    single->Sort();
    EXPECT_EQ(single->Node(1), node);
}

TEST(NodeCollection, SortLeavesTheSumsButLaterSumsFollowTheNewOrder)
{
    const Ref<cCurve> c = New<cCurve>();
    AddPoints(*c, {{0.3, 0.7}, {0.1, 1.1}, {0.2, 0.9}, {1e16, 3.0}});
    const Double before = c->SumX;
    c->Sort();
    EXPECT_TRUE(c->SumsCached);
    EXPECT_EQ(c->SumX, before);

    c->AddNode(NodeAt(-1e16, 0.5));
    const Ref<cCurve> full = New<cCurve>();
    full->autoCalculateStats = false;
    for (Integer i = 1; i <= c->NodeCount(); ++i) full->AddNode(NodeAt(c->Node(i)->XValue, c->Node(i)->YValue));
    full->CalculateAllStats();
    EXPECT_EQ(c->SumX, full->SumX);
    EXPECT_EQ(c->SumXY, full->SumXY);
    EXPECT_EQ(c->MinXNodePos, full->MinXNodePos);
}

// The extremes name the points by index: after a sort they are worked out again
// for the new order, not continued from the kept fold.
TEST(NodeCollection, SortMovesTheExtremesPositions)
{
    const Ref<cCurve> c = New<cCurve>();
    c->Visible = true;
    AddPoints(*c, {{5, 1}, {1, 9}, {3, 4}});
    EXPECT_EQ(c->MaxXNodePos, 1);
    EXPECT_EQ(c->MinXNodePos, 2);
    EXPECT_EQ(c->MaxYNodePos, 2);
    c->Sort();
    c->AddNode(NodeAt(6, 0));
    EXPECT_EQ(c->MinXNodePos, 1);
    EXPECT_EQ(c->MaxXNodePos, 4);
    EXPECT_EQ(c->MaxYNodePos, 1);
    EXPECT_EQ(c->MinYNodePos, 4);
}

// A curve already in order is left alone: the collection is not even handed out
// for writing, so everything kept for it stays current.
TEST(NodeCollection, SortingSortedPointsMovesNothing)
{
    const Ref<cCurve> c = CurveWithX({1, 2, 2, 3, kNaN});
    const std::vector<const cNode*> before = PointObjects(*c);
    const std::uint64_t writes = c->Node.Writes();
    c->Sort();
    EXPECT_EQ(c->Node.Writes(), writes);
    EXPECT_EQ(PointObjects(*c), before);
}

// A nil point is met while the X values are read, before anything moved: one
// message, and the points stay where they were.
TEST(NodeCollection, SortReportsANilNodeAndMovesNothing)
{
    const Ref<cCurve> c = New<cCurve>();
    AddPoints(*c, {{3, 0}, {1, 0}});
    c->Node.Append(nullptr);
    c->Node.Append(NodeAt(0, 0));
    c->Sort();
    EXPECT_EQ(TestMessages().messages, QStringList{"An exception has occurred in cCurve::SortNumeric"});
    EXPECT_EQ(c->NodeCount(), 4);
    EXPECT_EQ(c->Node(1)->XValue, 3.0);
    EXPECT_EQ(c->Node(2)->XValue, 1.0);
    EXPECT_FALSE(c->Node(3));
}

TEST(NodeCollection, SortNumericOutsideTheCollectionIsReported)
{
    const Ref<cCurve> c = CurveWithX({2, 1});
    c->SortNumeric(1, 3, 1);
    c->SortNumeric(-1, 2, 1);
    EXPECT_EQ(TestMessages().messages, QStringList(2, "An exception has occurred in cCurve::SortNumeric"));
    EXPECT_EQ(XValues(*c), (std::vector<Double>{2, 1}));
    // A range given the wrong way round is empty.
    c->SortNumeric(2, 1, 1);
    EXPECT_EQ(XValues(*c), (std::vector<Double>{2, 1}));
    EXPECT_EQ(TestMessages().messages.size(), 2);
}

TEST(NodeCollection, SwapOutsideTheCollectionIsReported)
{
    const Ref<cCurve> c = New<cCurve>();
    AddPoints(*c, {{1, 0}, {2, 0}});
    c->Swap(1, 5);
    EXPECT_EQ(TestMessages().messages, QStringList{"An exception has occurred in cCurve::swap"});
    EXPECT_EQ(XValues(*c), (std::vector<Double>{1, 2}));
    c->Swap(1, 2);
    EXPECT_EQ(XValues(*c), (std::vector<Double>{2, 1}));
}

}  // namespace node_collection_tests
