// Points that leave a curve while no memory can be had: the curve cannot
// list them, so it gives the points it holds a new link, and those that left
// report to it no more; while it cannot get even that, it trusts nothing it
// keeps until a look can take one. Each result against a fresh computation.
#include "FailingAllocations.h"

#include "chart/control/cOrvex.h"
#include "chart/curves/cCurve.h"
#include "chart/objects/cNode.h"

#include "platform/Canvas.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

const String kName = QStringLiteral("A");

// How many curves the point reports its writes to.
std::size_t CurvesOf(const cNode& p)
{
    std::size_t n = 0;
    p.CurveLink.ForEachCurve([&](cCurve&) { ++n; });
    return n;
}

// A chart whose curve holds (1, 1) … (10, 10), appended by value, and point 5
// a second time as point 11 (so that a point that leaves may still be held:
// the points that leave are listed), its results worked out.
struct Scene {
    cOrvex chart;
    cCurve* curve = nullptr;
    Ref<cNode> three;

    Scene()
    {
        chart.SetSize(200, 150);
        static_cast<Canvas&>(chart).Open();
        chart.AddCurve(kName);
        curve = chart.GetCurve(kName).Raw();
        curve->MaxNodes = -1.0;
        for (Integer i = 1; i <= 10; ++i) chart.AddNode(kName, Double(i), Double(i));
        curve->Node.Append(std::as_const(curve->Node)(5));
        three = std::as_const(curve->Node)(3);
        curve->CalculateAllStats();
    }

    // The sum of Y a fresh computation gives.
    Double FreshSumY()
    {
        Double sum = 0.0;
        const Array<Ref<cNode>>& nodes = curve->Node;
        for (Integer i = 1; i <= curve->NodeCount(); ++i) sum += nodes(i)->YValue;
        return sum;
    }
};

// Point 3 taken out by the collection's Remove while the one allocation the
// list of the points that left needs fails: once the change is made, point 3
// reports to the curve no more, and point 5 (held twice) still does.
TEST(PointsLeavingWithoutMemory, TheCollectionsRemoveLetsGoOnceItIsMade)
{
    Scene s;
    {
        const FailingAllocations none(1);
        s.curve->Node.Remove(3);
        ASSERT_EQ(none.Failed(), 1u);
    }
    s.curve->CalculateAllStats();
    ASSERT_TRUE(s.curve->SumsCached);
    s.three->YValue = 1000.0;
    EXPECT_TRUE(s.curve->SumsCached);
    EXPECT_EQ(CurvesOf(*s.three), 0u);
    std::as_const(s.curve->Node)(4)->YValue = 50.0;
    EXPECT_FALSE(s.curve->SumsCached);
    s.curve->CalculateAllStats();
    EXPECT_EQ(Double(s.curve->SumY), s.FreshSumY());
}

// Point 3 replaced through the ninth of nine kept references; the look that
// finds it cannot list it: point 3 reports to the curve no more.
TEST(PointsLeavingWithoutMemory, ALookLetsGoOfWhatItCouldNotList)
{
    Scene s;
    std::vector<Ref<cNode>*> r;
    for (const Integer i : {1, 2, 4, 6, 7, 8, 9, 10, 3}) r.push_back(&s.curve->Node(i));
    s.curve->CalculateAllStats();
    *r.back() = New<cNode>(3.0, 30.0);
    {
        const FailingAllocations none(1);
        s.curve->CalculateAllStats();
        ASSERT_EQ(none.Failed(), 1u);
    }
    s.three->YValue = 1000.0;
    EXPECT_EQ(CurvesOf(*s.three), 0u);
    s.curve->SumsCached = false;
    s.curve->CalculateAllStats();
    EXPECT_EQ(Double(s.curve->SumY), s.FreshSumY());
}

// The same removal without room for a new link either: the curve trusts
// nothing it keeps until its next look, which takes one; from then on point 3
// reports to it no more.
TEST(PointsLeavingWithoutMemory, ACurveWithoutRoomForANewLinkTakesOneAtItsNextLook)
{
    Scene s;
    {
        const FailingAllocations none;
        s.curve->Node.Remove(3);
        ASSERT_EQ(none.Failed(), 2u);
    }
    s.curve->CalculateAllStats();
    ASSERT_TRUE(s.curve->SumsCached);
    s.three->YValue = 1000.0;
    EXPECT_TRUE(s.curve->SumsCached);
    EXPECT_EQ(CurvesOf(*s.three), 0u);
    s.curve->CalculateAllStats();
    EXPECT_EQ(Double(s.curve->SumY), s.FreshSumY());
}

// Points 9, 10 and 11 (point 5 again) cut off by the collection's Redim
// while the curve has no room to mark which of them an element still holds:
// it looks for each on its own, and 9 and 10 report to it no more while 5
// still does.
TEST(PointsLeavingWithoutMemory, WithoutRoomEachPointThatLeftIsLookedForOnItsOwn)
{
    Scene s;
    const Array<Ref<cNode>>& nodes = s.curve->Node;
    const Ref<cNode> nine = nodes(9), ten = nodes(10), five = nodes(5);
    {
        // (The marks, one byte for each of the three.)
        const FailingAllocations noMarks(FailingAllocations::kAll, 3);
        s.curve->Node.Redim(8);
        ASSERT_EQ(noMarks.Failed(), 1u);
    }
    s.curve->CalculateAllStats();
    ASSERT_TRUE(s.curve->SumsCached);
    EXPECT_EQ(CurvesOf(*nine), 0u);
    EXPECT_EQ(CurvesOf(*ten), 0u);
    nine->YValue = 1000.0;
    EXPECT_TRUE(s.curve->SumsCached);
    five->YValue = 50.0;
    EXPECT_FALSE(s.curve->SumsCached);
    s.curve->CalculateAllStats();
    EXPECT_EQ(Double(s.curve->SumY), s.FreshSumY());
}

}  // namespace
