// Values onto pixels many at a time (MapOnto) against the full rule one value
// at a time (PixelAt of the scaled difference), exactly, at every width on the
// same values: pixels at and beside every half (a half rounds away from zero),
// at and past the ends of the Integer range, values that are not numbers,
// infinities and huge values, every length up to a few fours past the values
// and every start within a four.
#include "EveryWidth.h"

#include "chart/curves/PixelMapping.h"

#include "platform/Numeric.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace pixel_mapping_tests {

namespace {

constexpr Double kInf = std::numeric_limits<Double>::infinity();
constexpr Double kNaN = std::numeric_limits<Double>::quiet_NaN();

struct Mapping {
    Double from, scale;
    bool reversed;
    Integer origin;
};

// The full rule for one value.
Integer FullRule(const Mapping& m, Double v)
{
    return m.reversed ? PixelAt(m.origin, ScaledDifference(m.from, v, m.scale))
                      : PixelAt(m.origin, ScaledDifference(v, m.from, m.scale));
}

// The pixel values (origin plus scaled difference) the loops must round as
// toInt does: halves of either sign and their neighbours, whole pixels, and
// the ends of the Integer range from within and without.
std::vector<Double> PixelValues()
{
    std::vector<Double> p;
    for (Double half = -4.5; half <= 4.5; half += 1.0) p.insert(p.end(), {half, Below(half), Above(half)});
    p.insert(p.end(), {-2.0, -1.0, -0.0, 0.0, 1.0, 2.0, 1000.5, -1000.5, 0.25, -0.75});
    p.insert(p.end(), {2147483646.5, Below(2147483646.5), 2147483647.0, 2147483647.5, 3e9, -2147483647.5,
                       Above(-2147483647.5), -2147483648.0, -2147483648.5, -3e9});
    return p;
}

// The values whose pixels on mapping m are `pixels` (exact: the scales are
// powers of two and every value takes few bits), then values that no pixel
// value stands for.
std::vector<Double> ValuesFor(const Mapping& m, const std::vector<Double>& pixels)
{
    std::vector<Double> v;
    for (const Double p : pixels) {
        const Double d = (p - Double(m.origin)) / m.scale;
        v.push_back(m.reversed ? m.from - d : m.from + d);
    }
    v.insert(v.end(), {kNaN, kInf, -kInf, 1e308, -1e308, std::numeric_limits<Double>::max(),
                       std::numeric_limits<Double>::lowest(), 5e-324});
    return v;
}

const Mapping kMappings[] = {{0.0, 1.0, false, 0},
                             {0.0, 1.0, true, 0},
                             {10.25, 2.0, false, -7},
                             {1e6, 0.5, true, 300},
                             {-3.0, 4.0, true, -20}};

TEST(MapOnto, EveryWidthGivesTheFullRulesPixelAtEveryLengthAndStart)
{
    for (const Mapping& m : kMappings) {
        const std::vector<Double> values = ValuesFor(m, PixelValues());
        // (The halves are halves on every mapping: −3.5 is at −4.)
        ASSERT_EQ(FullRule(m, ValuesFor(m, {-3.5})[0]), -4);
        for (const VectorLanes lanes : kEveryWidth)
            for (std::size_t start = 0; start < 4; ++start)
                for (std::size_t n = 0; start + n <= values.size(); ++n) {
                    SCOPED_TRACE("from " + std::to_string(m.from) + (m.reversed ? " reversed" : "") + ", start " +
                                 std::to_string(start) + ", " + std::to_string(n) + " values" + LanesName(lanes));
                    std::vector<Integer> pixels(n + 1, 12345);
                    MapOnto(values.data() + start, Integer(n), m.from, m.scale, m.reversed, m.origin, pixels.data(),
                            lanes);
                    for (std::size_t k = 0; k < n; ++k)
                        ASSERT_EQ(pixels[k], FullRule(m, values[start + k])) << "value " << values[start + k];
                    // Nothing written past the last.
                    ASSERT_EQ(pixels[n], 12345);
                }
    }
}

// One value off the ordinary among ordinary ones, at each place within a
// few fours: it alone takes the full rule.
TEST(MapOnto, OneUnusualValueAmongOrdinaryOnesTakesTheFullRule)
{
    const Mapping m{0.0, 1.0, false, 9};
    for (const Double unusual : {kNaN, kInf, -kInf, 3e9, -3e9, 2147483647.0})
        for (const VectorLanes lanes : kEveryWidth)
            for (std::size_t at = 0; at < 11; ++at) {
                SCOPED_TRACE("value " + std::to_string(unusual) + " at " + std::to_string(at) + LanesName(lanes));
                std::vector<Double> values = {0.5, -0.5, 1.5, -1.5, 2.0, 2.5, -2.5, 3.5, -3.5, 0.0, 4.5};
                values[at] = unusual;
                std::vector<Integer> pixels(values.size());
                MapOnto(values.data(), Integer(values.size()), m.from, m.scale, m.reversed, m.origin, pixels.data(),
                        lanes);
                for (std::size_t k = 0; k < values.size(); ++k) ASSERT_EQ(pixels[k], FullRule(m, values[k])) << k;
            }
}

// The rule itself on a few pixel values: halves away from zero, the origin
// for a value that is not a number, the ends of the Integer range beyond it.
TEST(MapOnto, HalvesRoundAwayFromZero)
{
    const std::vector<Double> values = {0.5, -0.5, 2.5, -2.5, Below(0.5), Above(-0.5), kNaN, 3e9, -3e9, 1.5, -1.5};
    const std::vector<Integer> want = {1, -1, 3, -3, 0, 0, 0, std::numeric_limits<Integer>::max(),
                                       std::numeric_limits<Integer>::min(), 2, -2};
    for (const VectorLanes lanes : kEveryWidth) {
        std::vector<Integer> pixels(values.size());
        MapOnto(values.data(), Integer(values.size()), 0.0, 1.0, false, 0, pixels.data(), lanes);
        EXPECT_EQ(pixels, want) << LanesName(lanes);
    }
}

}  // namespace

}  // namespace pixel_mapping_tests
