// A curve's results (sums, means, extremes) may be owed: worked out when first
// read. A copy of one (`auto sum = curve->SumY;`) is the settled value, detached
// from the curve: it outlives the curve and writing it changes nothing there.
#include "CurveTestSupport.h"

#include <memory>
#include <type_traits>

namespace curve_result_copy_tests {

TEST(CurveResultCopies, ACopyIsTheSettledValueDetachedFromItsCurve)
{
    Ref<cCurve> curve = New<cCurve>();
    curve->Visible = true;
    AddPoints(*curve, {{1, 10}, {2, 40}, {3, 20}, {4, 30}});
    curve->CalcSums();
    curve->CalcMaxMinValues();
    // Removing the first point leaves the sums and extremes owed.
    curve->DeleteNode(1);
    const std::weak_ptr<cCurve> watch = curve.Shared();

    auto sum = curve->SumY;
    auto mean = curve->MeanY;
    auto largest = curve->MaxYValue;
    auto largestAt = curve->MaxYNodePos;
    static_assert(std::is_same_v<decltype(sum), CurveResult<Double>>);
    EXPECT_EQ(Double(sum), 90.0);
    sum = 5.0;  // the copy only
    EXPECT_EQ(Double(curve->SumY), 90.0);

    curve = nullptr;
    ASSERT_TRUE(watch.expired());
    EXPECT_EQ(Double(sum), 5.0);
    EXPECT_EQ(Double(mean), 30.0);
    EXPECT_EQ(Double(largest), 40.0);
    EXPECT_EQ(Integer(largestAt), 1);
    sum += 1.0;
    EXPECT_EQ(sum.Value(), 6.0);
}

}  // namespace curve_result_copy_tests
