#pragma once
// The results two curves keep, compared bit for bit: a curve that keeps or owes
// them must give exactly what a fresh computation gives.
#include "chart/curves/cCurve.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

// The plain sums always; with `everything`, also the centred sums, the means,
// the least-squares line, the correlations, the deviations, the extremes and
// the points that hold them. (Reading a result works out what is owed.)
inline void ExpectSameResults(cCurve& a, cCurve& b, bool everything = true)
{
    const auto same = [](Double x, Double y, const char* name) {
        EXPECT_EQ(std::bit_cast<std::uint64_t>(x), std::bit_cast<std::uint64_t>(y)) << name << ": " << x << " vs " << y;
    };
#define ORVEX_SAME(field) same(a.field, b.field, #field)
    ORVEX_SAME(SumX);
    ORVEX_SAME(SumY);
    ORVEX_SAME(sumx2);
    ORVEX_SAME(sumY2);
    ORVEX_SAME(SumXY);
    if (!everything) return;
    ORVEX_SAME(SumXX);
    ORVEX_SAME(SumYY);
    ORVEX_SAME(MeanX);
    ORVEX_SAME(MeanY);
    ORVEX_SAME(Slope);
    ORVEX_SAME(Intercept);
    ORVEX_SAME(RegCoeff);
    ORVEX_SAME(corr);
    ORVEX_SAME(sdX);
    ORVEX_SAME(sdY);
    ORVEX_SAME(MaxXValue);
    ORVEX_SAME(MinXValue);
    ORVEX_SAME(MaxYValue);
    ORVEX_SAME(MinYValue);
#undef ORVEX_SAME
    EXPECT_EQ(Integer(a.MaxXNodePos), Integer(b.MaxXNodePos));
    EXPECT_EQ(Integer(a.MinXNodePos), Integer(b.MinXNodePos));
    EXPECT_EQ(Integer(a.MaxYNodePos), Integer(b.MaxYNodePos));
    EXPECT_EQ(Integer(a.MinYNodePos), Integer(b.MinYNodePos));
}
