// A stream of points appended by value (kept as values, the drawing's copy
// following them) met by one operation while no memory can be had: its first
// allocation fails, or every one, or its k-th alone or every one from the k-th
// on. Nothing that must not throw lets the failure out (the program would
// end); whatever the operation could not do (points that could not be made
// read nil), once memory is back the stream goes on, and, the nil points
// taken out, the curve's points, results and picture are those of a fresh
// chart of the points it holds.
#include "FailingAllocations.h"

#include "chart/control/cOrvex.h"
#include "chart/curves/cCurve.h"
#include "chart/objects/cNode.h"
#include "chart/text/cAxis.h"

#include "platform/Canvas.h"
#include "platform/Exceptions.h"
#include "platform/RGBSurface.h"

#include "support/RecordingSink.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <new>
#include <string>
#include <utility>
#include <vector>

namespace appends_without_memory_tests {

namespace {

const String kName = QStringLiteral("Data");

// A chart with the curve kName, its axes standing still (so that its picture
// depends on its points alone, not on the ranges they had before).
void Open(cOrvex& chart)
{
    chart.SetSize(200, 150);
    static_cast<Canvas&>(chart).Open();
    chart.AddCurve(kName);
    for (cAxis* axis : {chart.Xaxis.Raw(), chart.Yaxis.Raw()}) {
        axis->AutoSizeMin = false;
        axis->AutoSizeMax = false;
        axis->MinValue = -10.0;
        axis->MaxValue = 110.0;
    }
}

// A stream: 30 points by value, drawn, laid out again after 5 more, then 4
// more (standing where the last one stood).
struct Stream {
    cOrvex chart;
    cCurve* curve = nullptr;
    Integer next = 0;

    Stream()
    {
        Open(chart);
        curve = chart.GetCurve(kName).Raw();
        Add(30);
        chart.ChartResized();
        Add(5);
        chart.ChartResized();
        Add(4);
    }
    void Add(Integer n)
    {
        for (Integer k = 0; k < n; ++k, ++next) chart.AddNode(kName, Double(next), Double((next * 37) % 101));
    }
};

void ExpectSameBits(Double a, Double b, const char* what)
{
    EXPECT_EQ(std::bit_cast<std::uint64_t>(a), std::bit_cast<std::uint64_t>(b)) << what << ": " << a << " vs " << b;
}

// The stream's chart against a fresh chart of the points its curve holds
// (their values appended by value).
void ExpectFresh(Stream& s)
{
    cCurve& c = *s.curve;
    cOrvex fresh;
    Open(fresh);
    const Array<Ref<cNode>>& nodes = c.Node;
    // (Points that could not be made read nil: the host takes them out.)
    for (Integer i = c.NodeCount(); i >= 1; --i)
        if (!nodes(i)) c.DeleteNode(i);
    for (Integer i = 1; i <= c.NodeCount(); ++i) {
        ASSERT_TRUE(nodes(i)) << "point " << i;
        fresh.AddNode(kName, nodes(i)->XValue, nodes(i)->YValue);
    }
    cCurve& f = *fresh.GetCurve(kName);
    c.SumsCached = false;
    c.CalculateAllStats();
    f.SumsCached = false;
    f.CalculateAllStats();
    ExpectSameBits(c.SumX, f.SumX, "SumX");
    ExpectSameBits(c.SumY, f.SumY, "SumY");
    ExpectSameBits(c.SumXY, f.SumXY, "SumXY");
    ExpectSameBits(c.Slope, f.Slope, "Slope");
    ExpectSameBits(c.sdY, f.sdY, "sdY");
    ExpectSameBits(c.MaxXValue, f.MaxXValue, "MaxXValue");
    ExpectSameBits(c.MinYValue, f.MinYValue, "MinYValue");
    EXPECT_EQ(Integer(c.MaxYNodePos), Integer(f.MaxYNodePos));
    s.chart.ChartResized();
    fresh.ChartResized();
    for (Integer i = 1; i <= c.NodeCount(); ++i) {
        EXPECT_EQ(Integer(nodes(i)->Left), Integer(std::as_const(f.Node)(i)->Left)) << "point " << i;
        EXPECT_EQ(Integer(nodes(i)->Top), Integer(std::as_const(f.Node)(i)->Top)) << "point " << i;
    }
    const Ref<RGBSurface> a = s.chart.CachePicture->RGBSurface(), b = fresh.CachePicture->RGBSurface();
    for (Integer y = 0; y < s.chart.CachePicture->Height(); ++y)
        for (Integer x = 0; x < s.chart.CachePicture->Width(); ++x)
            ASSERT_TRUE(a->Pixel(x, y) == b->Pixel(x, y)) << "picture: first difference at " << x << "," << y;
}

// A point that looks like the ones the stream appends by value (nil when it
// could not be made).
Ref<cNode> PointLike(cCurve& curve, Double x, Double y)
{
    const Ref<cNode> point = curve.CloneLastNode();
    if (point) {
        point->XValue = x;
        point->YValue = y;
    }
    return point;
}

struct Operation {
    const char* name;
    std::function<void(Stream&)> run;
};

// What a host does to the stream, each one step the allocations fail in.
const std::vector<Operation>& Operations()
{
    static const std::vector<Operation> operations = {
        {"nothing", [](Stream&) {}},
        {"appends by name", [](Stream& s) { s.Add(3); }},
        {"an append by number", [](Stream& s) { s.chart.AddNode(1, 7.5, 8.5); }},
        {"an append on the last curve", [](Stream& s) { s.chart.AddNode(9.0); }},
        {"a point read", [](Stream& s) { (void)std::as_const(s.curve->Node)(s.curve->NodeCount() - 1); }},
        {"the first point deleted", [](Stream& s) { s.curve->DeleteNode(1); }},
        {"a rolling window's append",
         [](Stream& s) {
             s.curve->MaxNodes = Double(s.curve->NodeCount());
             s.Add(2);
             s.curve->MaxNodes = -1.0;
         }},
        {"a layout", [](Stream& s) { s.chart.ChartResized(); }},
        {"a value written",
         [](Stream& s) {
             // (Nil when it could not be made.)
             if (const Ref<cNode> point = s.chart.GetNode(kName, 3)) point->YValue = 55.0;
         }},
        {"a result read", [](Stream& s) { (void)Double(s.curve->SumY); }},
        {"an extreme read with error bars",
         [](Stream& s) {
             s.curve->NodesShowErrorBars = true;
             (void)Double(s.curve->MaxYValue);
         }},
        {"sorted", [](Stream& s) { s.curve->Sort(); }},
        // (Reading the points whole makes those not made yet, then fills in
        // as nil any it could not make: each may want memory.)
        {"the points read as a block", [](Stream& s) { (void)std::as_const(s.curve->Node).Data(); }},
        {"the points walked", [](Stream& s) {
             const Array<Ref<cNode>>& nodes = s.curve->Node;
             Integer n = 0;
             for (const Ref<cNode>& p : nodes) n += p ? 1 : 0;
             (void)n;
         }},
        {"the points read as a vector", [](Stream& s) { (void)std::as_const(s.curve->Node).Vector().size(); }},
        {"the points taken by a new collection",
         [](Stream& s) {
             Array<Ref<cNode>> taken(std::move(s.curve->Node));
             s.curve->Node = std::move(taken);
         }},
        {"cleared", [](Stream& s) { s.curve->ClearAllNodes(); }},
        {"two points exchanged", [](Stream& s) { s.curve->Swap(2, 30); }},
        {"a point in the middle deleted", [](Stream& s) { s.curve->DeleteNode(20); }},
        {"a point removed by the collection", [](Stream& s) { s.curve->Node.Remove(12); }},
        {"an element replaced", [](Stream& s) { s.curve->Node(7) = PointLike(*s.curve, 7.5, 40.0); }},
        {"written through the ninth of nine kept references",
         [](Stream& s) {
             std::vector<Ref<cNode>*> kept;
             for (Integer i = 1; i <= 9; ++i) kept.push_back(&s.curve->Node(i));
             *kept.back() = PointLike(*s.curve, 9.5, 60.0);
             (void)Double(s.curve->SumY);
             s.chart.ChartResized();
         }},
        {"drawn", [](Stream& s) { s.chart.DrawGraph(); }},
        {"the pointer's search",
         [](Stream& s) { (void)s.curve->FirstNodeNear(60, 70, [](cNode&) { return true; }); }},
        {"every statistic", [](Stream& s) { s.curve->CalculateAllStats(); }},
    };
    return operations;
}

// Runs the step on a new stream with allocations failing as `failing` is
// made (after what the step prepares), then goes on with the stream. (A
// call may give up for want of memory, as a layout does, and the host's own
// step may meet a nil point it could not have: what it leaves must be sound.)
template <class... Failing>
std::size_t RunFailing(Stream& s, const Operation& op, Failing... failing)
{
    std::size_t failed = 0;
    {
        const FailingAllocations fail(failing...);
        try {
            op.run(s);
        } catch (const std::bad_alloc&) {
        } catch (const NilObjectException&) {
        }
        failed = fail.Failed();
    }
    s.curve->NodesShowErrorBars = false;
    // The stream goes on.
    s.Add(3);
    TestMessages().messages.clear();
    return failed;
}

TEST(AppendsWithoutMemory, AfterAnyOperationThatRanOutTheStreamIsWhatAFreshChartOfItsPointsShows)
{
    for (const Operation& op : Operations()) {
        for (const std::size_t count : {std::size_t(1), std::size_t(2), FailingAllocations::kAll}) {
            SCOPED_TRACE(std::string(op.name) + ", failing " + std::to_string(count));
            Stream s;
            RunFailing(s, op, count);
            ExpectFresh(s);
            if (::testing::Test::HasFailure()) return;
        }
    }
}

// The same with the k-th allocation of the step failing, or every one from
// the k-th on, for every k (every 8th past the first 32): nothing the step
// runs that must not throw lets the failure out (the program would end), and
// the stream goes on as a fresh chart of its points.
// (One case a step, so that the program's parts share them.)
class AtEveryAllocation : public ::testing::TestWithParam<std::size_t> {};

TEST_P(AtEveryAllocation, AStepThatRanOutEndsNothingAndTheStreamIsWhatAFreshChartShows)
{
    const Operation& op = Operations()[GetParam()];
    for (const bool all : {false, true}) {
        for (std::size_t skip = 0;; skip += skip < 32 ? 1 : 8) {
            SCOPED_TRACE(std::string(op.name) + (all ? ", failing all from " : ", failing one at ") +
                         std::to_string(skip));
            Stream s;
            // (Qt's own allocations succeed: Qt is not written to survive a
            // failed one.)
            const std::size_t failed = RunFailing(s, op, all ? FailingAllocations::kAll : 1, FailingAllocations::kAny,
                                                  skip, FailingAllocations::Where::OutsideQt);
            ExpectFresh(s);
            if (failed == 0 || ::testing::Test::HasFailure()) break;
        }
        if (::testing::Test::HasFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(AppendsWithoutMemory, AtEveryAllocation, ::testing::Range<std::size_t>(0, Operations().size()));

}  // namespace

}  // namespace appends_without_memory_tests
