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

#include <new>
#include <string>
#include <utility>
#include <vector>

namespace points_leaving_without_memory_tests {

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

// Point 3 taken out by the collection's Remove while no memory can be had:
// letting go needs none (the record of the points held says at once which
// stay), so point 3 reports to the curve no more, and point 5 (held twice)
// still does.
TEST(PointsLeavingWithoutMemory, TheCollectionsRemoveLetsGoWithoutMemory)
{
    Scene s;
    {
        const FailingAllocations none;
        s.curve->Node.Remove(3);
        ASSERT_EQ(none.Failed(), 0u);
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

// The same look without room for a new link either: the curve trusts
// nothing it keeps until its next look, which takes one; from then on point 3
// reports to it no more.
TEST(PointsLeavingWithoutMemory, ACurveWithoutRoomForANewLinkTakesOneAtItsNextLook)
{
    Scene s;
    std::vector<Ref<cNode>*> r;
    for (const Integer i : {1, 2, 4, 6, 7, 8, 9, 10, 3}) r.push_back(&s.curve->Node(i));
    s.curve->CalculateAllStats();
    *r.back() = New<cNode>(3.0, 30.0);
    {
        const FailingAllocations none;
        s.curve->CalculateAllStats();
        ASSERT_GE(none.Failed(), 2u);
    }
    s.curve->CalculateAllStats();
    ASSERT_TRUE(s.curve->SumsCached);
    s.three->YValue = 1000.0;
    EXPECT_TRUE(s.curve->SumsCached);
    EXPECT_EQ(CurvesOf(*s.three), 0u);
    s.curve->SumsCached = false;
    s.curve->CalculateAllStats();
    EXPECT_EQ(Double(s.curve->SumY), s.FreshSumY());
}

// Points 9, 10 and 11 (point 5 again) cut off by the collection's Redim
// while no memory can be had: 9 and 10 report to the curve no more while 5
// still does.
TEST(PointsLeavingWithoutMemory, PointsCutOffLetGoWithoutMemory)
{
    Scene s;
    const Array<Ref<cNode>>& nodes = s.curve->Node;
    const Ref<cNode> nine = nodes(9), ten = nodes(10), five = nodes(5);
    {
        const FailingAllocations none;
        s.curve->Node.Redim(8);
        ASSERT_EQ(none.Failed(), 0u);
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

// Point 4 put into a second element by the collection's Append while the
// first k allocations fail, for every k until the append needs no more:
// whatever could not be had (the element, the record's count of it), the
// curve's next look sets it right (without room to count the point, it
// takes a new link and counts every element anew). Then every element but
// one lets it go: it still reports to the curve; the last: it reports no
// more.
TEST(PointsLeavingWithoutMemory, APointHeldOnceMoreWithoutRoomIsCountedAtTheNextLook)
{
    for (std::size_t k = 1;; ++k) {
        SCOPED_TRACE("the first " + std::to_string(k) + " allocations fail");
        Scene s;
        const Ref<cNode> four = std::as_const(s.curve->Node)(4);
        std::size_t failed = 0;
        {
            const FailingAllocations first(k);
            try {
                s.curve->Node.Append(four);
            } catch (const std::bad_alloc&) {
                // (The host's own call: it may fail.)
            }
            failed = first.Failed();
        }
        s.curve->CalculateAllStats();
        ASSERT_TRUE(s.curve->SumsCached);
        EXPECT_EQ(CurvesOf(*four), 1u);
        // Every element that holds it but element 4 lets it go.
        for (Integer i = s.curve->NodeCount(); i > 4; --i)
            if (std::as_const(s.curve->Node)(i) == four) s.curve->Node.Remove(i);
        s.curve->CalculateAllStats();
        four->YValue = 50.0;
        EXPECT_FALSE(s.curve->SumsCached);
        s.curve->CalculateAllStats();
        EXPECT_EQ(Double(s.curve->SumY), s.FreshSumY());
        s.curve->Node.Remove(4);
        s.curve->CalculateAllStats();
        four->YValue = 60.0;
        EXPECT_TRUE(s.curve->SumsCached);
        EXPECT_EQ(CurvesOf(*four), 0u);
        EXPECT_EQ(Double(s.curve->SumY), s.FreshSumY());
        if (failed < k || ::testing::Test::HasFailure()) break;
    }
}

}  // namespace

}  // namespace points_leaving_without_memory_tests
