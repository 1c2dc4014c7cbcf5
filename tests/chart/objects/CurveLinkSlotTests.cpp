// A point's links to the curves that hold it: each link counts the points it
// shares with another curve, and the count follows every way a link comes and
// goes (added, removed, the point's end, a curve that went), so that a curve
// whose points another curve let go of counts none shared again.
#include "chart/curves/cCurve.h"
#include "chart/objects/NodeCurveLink.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace curve_link_slot_tests {

namespace {

class CurveLinkSlotTest : public ::testing::Test {
protected:
    // A link of a live curve (one of no chart, kept for the test's run).
    NodeCurveLinkRef LiveLink()
    {
        curves_.push_back(New<cCurve>());
        NodeCurveLinkRef link = MakeNodeCurveLink();
        link->curve = curves_.back().Raw();
        return link;
    }

private:
    std::vector<Ref<cCurve>> curves_;
};

TEST_F(CurveLinkSlotTest, CountsAPointSharedByTwoCurvesUntilEitherLetsGo)
{
    const NodeCurveLinkRef a = LiveLink(), b = LiveLink();
    CurveLinkSlot p;
    ASSERT_TRUE(p.Add(a));
    EXPECT_EQ(a->sharedPoints, 0u);
    ASSERT_TRUE(p.Add(b));
    EXPECT_EQ(a->sharedPoints, 1u);
    EXPECT_EQ(b->sharedPoints, 1u);
    // Added again: nothing changes.
    ASSERT_TRUE(p.Add(a));
    EXPECT_EQ(a->sharedPoints, 1u);
    p.Remove(b.get());
    EXPECT_EQ(a->sharedPoints, 0u);
    EXPECT_EQ(b->sharedPoints, 0u);
    EXPECT_TRUE(p.ReportsTo(a.get()));
    EXPECT_FALSE(p.ReportsTo(b.get()));
}

TEST_F(CurveLinkSlotTest, ThreeCurvesCountEachOtherAsTheyLeave)
{
    const NodeCurveLinkRef a = LiveLink(), b = LiveLink(), c = LiveLink();
    CurveLinkSlot p, q;
    for (const NodeCurveLinkRef& l : {a, b, c}) ASSERT_TRUE(p.Add(l));
    ASSERT_TRUE(q.Add(a));
    ASSERT_TRUE(q.Add(c));
    EXPECT_EQ(a->sharedPoints, 2u);
    EXPECT_EQ(b->sharedPoints, 1u);
    EXPECT_EQ(c->sharedPoints, 2u);
    p.Remove(a.get());
    EXPECT_EQ(a->sharedPoints, 1u);
    EXPECT_EQ(b->sharedPoints, 1u);
    EXPECT_EQ(c->sharedPoints, 2u);
    p.Remove(c.get());
    EXPECT_EQ(b->sharedPoints, 0u);
    EXPECT_EQ(c->sharedPoints, 1u);
}

TEST_F(CurveLinkSlotTest, APointsEndLetsGoOfItsLinks)
{
    const NodeCurveLinkRef a = LiveLink(), b = LiveLink();
    {
        CurveLinkSlot p;
        ASSERT_TRUE(p.Add(a));
        ASSERT_TRUE(p.Add(b));
    }
    EXPECT_EQ(a->sharedPoints, 0u);
    EXPECT_EQ(b->sharedPoints, 0u);
    EXPECT_EQ(a->holders.load(), 1u);
}

TEST_F(CurveLinkSlotTest, TheLinkOfACurveThatWentGoesWhenAnotherComes)
{
    const NodeCurveLinkRef a = LiveLink(), b = LiveLink(), c = LiveLink();
    CurveLinkSlot p;
    ASSERT_TRUE(p.Add(a));
    ASSERT_TRUE(p.Add(b));
    b->curve = nullptr;
    ASSERT_TRUE(p.Add(c));
    EXPECT_FALSE(p.ReportsTo(b.get()));
    EXPECT_EQ(a->sharedPoints, 1u);
    EXPECT_EQ(b->sharedPoints, 0u);
    EXPECT_EQ(c->sharedPoints, 1u);
}

// A call made for one curve may take a link out (a curve that finds the point
// gone lets go of it): every other curve held when the walk began is still
// called, once.
TEST_F(CurveLinkSlotTest, AWalkCallsEveryCurveHeldWhenItBeganOnce)
{
    std::vector<NodeCurveLinkRef> links;
    for (int k = 0; k < 12; ++k) links.push_back(LiveLink());
    CurveLinkSlot p;
    for (const NodeCurveLinkRef& l : links) ASSERT_TRUE(p.Add(l));
    std::vector<cCurve*> called;
    p.ForEachCurve([&](cCurve& curve) {
        called.push_back(&curve);
        // The first curve called lets go of itself and of the third.
        if (called.size() == 1) {
            p.Remove(links[0].get());
            p.Remove(links[2].get());
        }
    });
    std::vector<cCurve*> expected;
    for (std::size_t k = 0; k < links.size(); ++k)
        if (k != 2) expected.push_back(links[k]->curve);
    EXPECT_EQ(called, expected);
    EXPECT_EQ(links[1]->sharedPoints, 1u);
    EXPECT_EQ(links[0]->sharedPoints, 0u);
}

}  // namespace

}  // namespace curve_link_slot_tests
