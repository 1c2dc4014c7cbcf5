// Pies of awkward values: finite values whose total overflows (1e308 + 1e308) or
// whose turn per unit of value overflows (denormal values), and values that are
// not finite numbers among finite ones. The finite values share the pie as any
// others do; a value that is no finite number gets no slice, no share and no hit.
#include "CurveScene.h"

#include "support/RecordingSink.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

namespace pie_awkward_values_tests {

using namespace curvetest;

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kTiny = std::numeric_limits<double>::denorm_min();

const Color kColours[] = {RGB(250, 150, 0), RGB(120, 0, 160), RGB(0, 170, 90), RGB(30, 90, 230)};

struct AwkwardPie {
    const char* name;
    std::vector<double> values;
    // Each node's share of the pie (0: no slice), in node order.
    std::vector<double> shares;
    // The slices run clockwise (a positive total) or anticlockwise (a negative one).
    bool clockwise;
    double total;  // pieYTotal
};

std::ostream& operator<<(std::ostream& out, const AwkwardPie& c) { return out << c.name; }

class PieOfAwkwardValues : public ::testing::TestWithParam<AwkwardPie> {};

}  // namespace

// Region (0, 0) 200 × 200: centre (100, 100), radius 70.
TEST_P(PieOfAwkwardValues, DrawsTheFiniteSlicesWithTheirShares)
{
    const AwkwardPie& c = GetParam();
    CurveScene scene(0, 0, 200, 200, 240, 220);
    scene.curve->CurveType = scene.chart->k2DPie;
    scene.curve->PieDrawOutlineCircle = false;
    scene.curve->ShowNodeLabels = true;
    for (std::size_t i = 0; i < c.values.size(); ++i) {
        const Ref<cNode> node = scene.Add(0, c.values[i]);
        node->goForeColor = kColours[i];
        node->Highlight = true;
    }
    scene.curve->DrawPie(scene.G());

    if (std::isinf(c.total))
        EXPECT_EQ(scene.curve->pieYTotal, c.total);
    else
        EXPECT_DOUBLE_EQ(scene.curve->pieYTotal, c.total);
    double before = 0.0;
    for (std::size_t i = 0; i < c.values.size(); ++i) {
        SCOPED_TRACE("node " + std::to_string(i + 1));
        cNode& node = *scene.curve->Node(Integer(i) + 1);
        EXPECT_NEAR(node.piePercentage, c.shares[i] * 100.0, 1e-9);
        ASSERT_FALSE(node.thePolygon.IsNil());
        if (c.shares[i] == 0.0) {
            // No slice: its polygon covers nothing and the pointer finds it nowhere.
            EXPECT_LE(node.thePolygon->NumberOfPoints(), 2);
            for (double degrees = 0; degrees < 360; degrees += 15) {
                const double a = degrees * kPi / 180.0;
                EXPECT_FALSE(node.IsWithIn(toInt(100 + std::cos(a) * 40), toInt(100 + std::sin(a) * 40)));
            }
            continue;
        }
        // The middle of the slice, in the direction of the total's sign.
        const double middle = (before + c.shares[i] / 2.0) * 2.0 * kPi * (c.clockwise ? 1.0 : -1.0);
        before += c.shares[i];
        for (double distance : {25.0, 55.0}) {
            const Integer x = toInt(100 + std::cos(middle) * distance), y = toInt(100 + std::sin(middle) * distance);
            EXPECT_EQ(At(scene.picture, x, y), kColours[i]) << x << "," << y;
            EXPECT_TRUE(node.IsWithIn(x, y)) << x << "," << y;
        }
    }
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Values, PieOfAwkwardValues,
    ::testing::Values(AwkwardPie{"hugeEqual", {1e308, 1e308}, {0.5, 0.5}, true, kInf},
                      AwkwardPie{"hugeUnequal", {1.5e308, 0.5e308, 1e308}, {0.5, 1.0 / 6.0, 1.0 / 3.0}, true, kInf},
                      AwkwardPie{"hugeNegative", {-1e308, -1e308}, {0.5, 0.5}, false, -kInf},
                      AwkwardPie{"denormalEqual", {kTiny, kTiny}, {0.5, 0.5}, true, 2 * kTiny},
                      AwkwardPie{"denormalUnequal", {kTiny, 3 * kTiny}, {0.25, 0.75}, true, 4 * kTiny},
                      AwkwardPie{"denormalNegative", {-kTiny, -3 * kTiny}, {0.25, 0.75}, false, -4 * kTiny},
                      AwkwardPie{"notANumberFirst", {kNaN, 1, 2}, {0, 1.0 / 3.0, 2.0 / 3.0}, true, 3},
                      AwkwardPie{"notANumberLast", {1, 3, kNaN}, {0.25, 0.75, 0}, true, 4},
                      AwkwardPie{"infiniteFirst", {kInf, 1}, {0, 1}, true, 1},
                      AwkwardPie{"bothInfinities", {1, -kInf, 2, kInf}, {1.0 / 3.0, 0, 2.0 / 3.0, 0}, true, 3},
                      AwkwardPie{"hugeWithNotANumber", {1.5e308, kNaN, 1.5e308}, {0.5, 0, 0.5}, true, kInf}),
    [](const ::testing::TestParamInfo<AwkwardPie>& info) { return std::string(info.param.name); });

// Values that are all no finite number leave nothing to share out.
TEST(PieOfAwkwardValuesOnly, NothingFiniteDrawsNothing)
{
    for (const std::vector<double>& values : {std::vector<double>{kNaN}, std::vector<double>{kInf, -kInf, kNaN}}) {
        CurveScene scene(0, 0, 200, 200, 240, 220);
        for (double v : values) scene.Add(0, v);
        scene.curve->DrawPie(scene.G());
        EXPECT_EQ(scene.curve->pieYTotal, 0.0);
        EXPECT_TRUE(scene.curve->piePercentagesCalculated);
        EXPECT_EQ(CountIn(scene.picture, kWhite, 0, 0, 239, 219), 240 * 220);
        for (Integer i = 1; i <= scene.curve->NodeCount(); ++i) EXPECT_EQ(scene.curve->Node(i)->piePercentage, 0.0);
    }
}

}  // namespace pie_awkward_values_tests
