// The node collection: appending, deleting, clearing, copies of the last point,
// highlights and the sort by X, with what each does to the curve's caches.
#include "CurveTestSupport.h"

#include <algorithm>
#include <random>

namespace {

// Records the exchanges a sort makes.
class SwapRecordingCurve : public cCurve {
public:
    void Swap(Integer a, Integer b) override
    {
        swaps.emplace_back(a, b);
        cCurve::Swap(a, b);
    }
    std::vector<std::pair<Integer, Integer>> swaps;
};

Ref<SwapRecordingCurve> RecordingCurveWithX(std::initializer_list<Double> xs)
{
    const Ref<SwapRecordingCurve> c = New<SwapRecordingCurve>();
    for (Double x : xs) c->AddNode(NodeAt(x, 0.0));
    return c;
}

using Swaps = std::vector<std::pair<Integer, Integer>>;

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

TEST_F(CurveChartTest, AddedNodeIsTheObjectGivenAndTakesTheChartWhenItHasNone)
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
    EXPECT_EQ(owned->BaseOX.Raw(), &other);
    EXPECT_EQ(c->GetLastNode(), owned);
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

TEST(NodeCollection, SortExchangesAsThePartitionSortDoes)
{
    struct Case {
        std::initializer_list<Double> xs;
        Swaps swaps;
        std::vector<Double> sorted;
    };
    const Case cases[] = {
        {{3, 1, 2}, {{1, 2}, {2, 3}}, {1, 2, 3}},
        {{2, 2, 1}, {{1, 3}, {2, 2}}, {1, 2, 2}},
        {{5}, {{1, 1}}, {5}},
    };
    for (const Case& k : cases) {
        const Ref<SwapRecordingCurve> c = RecordingCurveWithX(k.xs);
        c->Sort();
        EXPECT_EQ(c->swaps, k.swaps);
        EXPECT_EQ(XValues(*c), k.sorted);
    }
}

TEST(NodeCollection, SortNumericDescending)
{
    const Ref<SwapRecordingCurve> c = RecordingCurveWithX({1, 2, 3});
    c->SortNumeric(1, 3, -1);
    EXPECT_EQ(c->swaps, (Swaps{{3, 1}, {2, 2}}));
    EXPECT_EQ(XValues(*c), (std::vector<Double>{3, 2, 1}));
}

TEST(NodeCollection, SortingAnEmptyCurveDoesNothing)
{
    const Ref<SwapRecordingCurve> c = New<SwapRecordingCurve>();
    c->Sort();
    EXPECT_TRUE(c->swaps.empty());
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

TEST(NodeCollection, SortOrdersLargeAndAdversarialInputs)
{
    std::mt19937 rng(3);
    std::vector<std::vector<Double>> inputs;
    std::vector<Double> random(5000), descending(20000), fewKeys(5000);
    for (auto& x : random) x = Double(rng() % 100000) / 7.0;
    for (std::size_t i = 0; i < descending.size(); ++i) descending[i] = Double(descending.size() - i);
    for (auto& x : fewKeys) x = Double(rng() % 3);
    for (const auto* xs : {&random, &descending, &fewKeys}) {
        const Ref<cCurve> c = New<cCurve>();
        c->autoCalculateStats = false;
        for (Double x : *xs) c->AddNode(NodeAt(x, 0));
        c->Sort();
        std::vector<Double> expected = *xs;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(XValues(*c), expected);
    }
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

TEST(NodeCollection, SortReportsANilNodeAndGoesOn)
{
    const Ref<cCurve> c = New<cCurve>();
    AddPoints(*c, {{3, 0}, {1, 0}});
    c->Node.Append(nullptr);
    c->Sort();
    ASSERT_FALSE(TestMessages().messages.isEmpty());
    EXPECT_EQ(TestMessages().messages.first(), "An exception has occurred in cCurve::SortNumeric");
    EXPECT_EQ(c->NodeCount(), 3);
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
