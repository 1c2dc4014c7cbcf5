// A curve cleared (ClearAllNodes) while memory runs out at its k-th
// allocation, for every k, its points partly made as objects and partly
// appended by value and not made yet: clearing needs no point made, so the
// curve is cleared (no point, element 0 nil) and ClearAllNodes reports no
// failure; a point it held that the host keeps is closed, or reports that
// its own closing ran out ("Error. ObjectException in cNode destructor").
#include "FailingAllocations.h"

#include "chart/control/cOrvex.h"
#include "chart/curves/cCurve.h"
#include "chart/objects/cNode.h"

#include "platform/Canvas.h"

#include "support/RecordingSink.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace clearing_without_memory_tests {

namespace {

const String kName = QStringLiteral("Data");

TEST(ClearingWithoutMemory, ACurveWithPointsNotMadeYetIsClearedWhateverRunsOut)
{
    for (const bool all : {false, true}) {
        for (std::size_t skip = 0;; ++skip) {
            SCOPED_TRACE(std::string(all ? "failing all from " : "failing one at ") + std::to_string(skip));
            cOrvex chart;
            chart.SetSize(200, 150);
            static_cast<Canvas&>(chart).Open();
            for (Integer i = 1; i <= 3; ++i) chart.AddNode(kName, Double(i), Double(i));
            cCurve& curve = *chart.GetCurve(kName);
            const Ref<cNode> kept = std::as_const(curve.Node)(2);
            for (Integer i = 4; i <= 12; ++i) chart.AddNode(kName, Double(i), Double(i));
            ASSERT_EQ(curve.Node.Made(), 4);
            TestMessages().messages.clear();
            std::size_t failed = 0;
            {
                const FailingAllocations failing(all ? FailingAllocations::kAll : 1, FailingAllocations::kAny, skip,
                                                 FailingAllocations::Where::OutsideQt);
                curve.ClearAllNodes();
                failed = failing.Failed();
            }
            EXPECT_EQ(curve.NodeCount(), 0);
            ASSERT_EQ(curve.Node.UBound(), 0);
            EXPECT_FALSE(std::as_const(curve.Node)(0));
            const QStringList texts = TestMessages().messages;
            if (texts.isEmpty()) {
                EXPECT_EQ(Double(kept->XValue), 0.0);
                EXPECT_EQ(String(kept->Text), String());
            } else {
                EXPECT_EQ(texts, QStringList{"Error. ObjectException in cNode destructor"});
            }
            // The curve goes on as a fresh one.
            chart.AddNode(kName, 5.0, 7.0);
            chart.AddNode(kName, 6.0, 9.0);
            EXPECT_EQ(Double(curve.SumY), 16.0);
            EXPECT_EQ(Double(curve.MaxXValue), 6.0);
            EXPECT_EQ(Integer(curve.MaxYNodePos), 2);
            if (failed == 0 || ::testing::Test::HasFailure()) break;
        }
    }
}

}  // namespace

}  // namespace clearing_without_memory_tests
