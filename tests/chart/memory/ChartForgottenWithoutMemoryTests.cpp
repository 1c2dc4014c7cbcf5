// A curve told to forget its chart (cCurve::ForgetChart, which must not
// throw) while memory runs out at its k-th allocation, for every k: clearing
// a point's chart gives it a look of its own or the one its look-alikes
// took, so clearing may want memory. The curve and every point it holds
// (those made, those not made yet, the template) then belong to no chart, or,
// without the memory, all still to the chart, and "Error. Exception" is
// given: never some of them.
#include "FailingAllocations.h"
#include "QtLog.h"

#include "chart/control/cOrvex.h"
#include "chart/curves/cCurve.h"
#include "chart/objects/cNode.h"

#include "platform/Canvas.h"

#include "support/RecordingSink.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <optional>
#include <string>
#include <utility>

namespace chart_forgotten_without_memory_tests {

namespace {

const String kName = QStringLiteral("Data");

// A chart whose curve holds a template point (which the host gave the
// chart) and six points made as objects (point 2 of a look of its own,
// points 3 and 4 of one look they share, the others of the one all copies
// share), then five points appended by value, not made yet.
struct Scene {
    cOrvex chart;
    cCurve* curve = nullptr;

    Scene()
    {
        chart.SetSize(200, 150);
        static_cast<Canvas&>(chart).Open();
        chart.AddDefaultNode(kName, 0.0, 0.0);
        curve = chart.GetCurve(kName).Raw();
        for (Integer i = 1; i <= 6; ++i) chart.AddNode(kName, Double(i), Double(i));
        const Array<Ref<cNode>>& nodes = curve->Node;
        nodes(0)->BaseOX = &chart;
        nodes(2)->TextSize = 20;
        nodes(3)->TextSize = 30;
        nodes(4)->TextSize = 30;
        for (Integer i = 7; i <= 11; ++i) chart.AddNode(kName, Double(i), Double(i));
    }

    // Whether the curve and every point (the template too, each made now)
    // belong to `owner`.
    bool AllBelongTo(const cOrvex* owner) const
    {
        if (curve->BaseOX.Raw() != owner) return false;
        const Array<Ref<cNode>>& nodes = curve->Node;
        for (Integer i = 0; i <= nodes.UBound(); ++i)
            if (nodes(i)->BaseOX.Raw() != owner) return false;
        return true;
    }
};

TEST(ChartForgottenWithoutMemory, TheCurveAndEveryPointForgetTheChartOrNoneDoes)
{
    for (const bool all : {false, true}) {
        bool cleared = false, kept = false;
        for (std::size_t skip = 0;; ++skip) {
            SCOPED_TRACE(std::string(all ? "failing all from " : "failing one at ") + std::to_string(skip));
            Scene s;
            ASSERT_EQ(s.curve->Node.Made(), 7);
            ASSERT_EQ(s.curve->NodeCount(), 11);
            TestMessages().messages.clear();
            QtLog log;
            std::size_t failed = 0;
            {
                const FailingAllocations failing(all ? FailingAllocations::kAll : 1, FailingAllocations::kAny, skip,
                                                 FailingAllocations::Where::OutsideQt);
                s.curve->ForgetChart();
                failed = failing.Failed();
            }
            QApplication::processEvents();
            if (s.curve->BaseOX.IsNil()) {
                cleared = true;
                EXPECT_TRUE(s.AllBelongTo(nullptr));
                EXPECT_TRUE(TestMessages().messages.isEmpty());
            } else {
                kept = true;
                EXPECT_TRUE(s.AllBelongTo(&s.chart));
                // (Written to Qt's log where no memory can keep it.)
                EXPECT_EQ(TestMessages().messages.count("Error. Exception"), all ? 0 : 1);
                EXPECT_EQ(log.lines.count("Error. Exception"), all ? 1 : 0);
            }
            if (failed == 0 || ::testing::Test::HasFailure()) break;
        }
        EXPECT_TRUE(cleared);
        EXPECT_TRUE(kept);
    }
}

}  // namespace

}  // namespace chart_forgotten_without_memory_tests
