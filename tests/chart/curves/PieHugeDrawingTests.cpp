// Pies far larger than the picture: a huge PieScale, huge negative insets of the
// plot region, PieScale values that are no number. The drawing must finish with a
// bounded number of slice points, and every pixel of the picture must show the
// slice whose angles hold it (worked out here from the angle about the centre),
// for the fill and for the nodes' hit test alike. The clipped slice polygons are
// also compared pixel for pixel with the whole slices.
#include "CurveScene.h"

#include "chart/curves/PieSlice.h"

#include "platform/Canvas.h"
#include "support/RecordingSink.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace pie_huge_drawing_tests {

using namespace curvetest;

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr Integer kMostNegative = std::numeric_limits<Integer>::min();

// The chart's picture: small, so that a full layout and drawing runs fast under
// the sanitizers.
constexpr Integer kWidth = 240, kHeight = 180;

const Double kValues[] = {10, 20, 30, 25, 15};
const Color kSliceColours[] = {RGB(250, 150, 0), RGB(120, 0, 160), RGB(0, 170, 90), RGB(30, 90, 230),
                               RGB(220, 40, 80)};
constexpr Integer kSlices = 5;

// The slice (1-based) whose angles hold the point at the angle (radians, any
// turn) and distance from the centre, 0 for a point that is too near an edge of a
// slice or the rim to tell (2.5 pixels), -1 for a point outside the disc.
Integer SliceAt(double angle, double distance, double radius)
{
    if (distance > radius + 3.0) return -1;
    if (distance < 3.0 || distance > radius - 3.0) return 0;
    double a = std::fmod(angle, 2 * kPi);
    if (a < 0) a += 2 * kPi;
    double cum = 0.0;
    const double total = 100.0;
    for (Integer i = 1; i <= kSlices; ++i) {
        const double from = cum * 2 * kPi / total;
        cum += kValues[i - 1];
        const double to = cum * 2 * kPi / total;
        if (a >= from && a < to) {
            const double nearest = std::min(a - from, to - a);
            return nearest * distance < 2.5 ? 0 : i;
        }
    }
    return 0;
}

struct HugeCase {
    const char* name;
    Double scale;
    Integer inset;  // all four insets of the plot region
    // When a number: the centre is placed so that the rim at this angle (degrees)
    // passes through the middle of the picture.
    Double rimAt;
};

void PrintTo(const HugeCase& c, std::ostream* os) { *os << c.name; }

class HugePie : public ::testing::TestWithParam<HugeCase> {};

}  // namespace

TEST_P(HugePie, DrawsTheRightSliceAtEveryPixelWithBoundedPoints)
{
    const HugeCase& c = GetParam();
    cOrvex chart;
    chart.SetSize(kWidth, kHeight);
    static_cast<Canvas&>(chart).Open();
    chart.BevelledOutline = false;
    const String name = "Pie";
    chart.AddCurve(name);
    const Ref<cCurve> pie = chart.GetCurve(name);
    pie->CurveType = chart.k2DPie;
    pie->PieScale = c.scale;
    for (Integer i = 1; i <= kSlices; ++i) chart.AddColouredNode(name, Double(i), kValues[i - 1], kSliceColours[i - 1]);
    for (Integer a = 1; a <= chart.NumberOfAxes(); ++a) chart.Axis(a)->Visible = false;
    chart.RegionGraphInsetDistanceLeft = chart.RegionGraphInsetDistanceTop = c.inset;
    chart.RegionGraphInsetDistanceRight = chart.RegionGraphInsetDistanceBottom = c.inset;
    chart.ChartResized();

    // The pie's size as the pie drawing works it out.
    const cGraphObject& region = *chart.GraphRegion;
    const Integer d = toInt(std::min(double(region.Width), double(region.Height)) * c.scale);
    const Integer r = toInt(d / 2.0);
    if (!std::isnan(c.rimAt)) {
        const double a = c.rimAt * kPi / 180.0;
        pie->PieCentreX = toInt(kWidth / 2.0 - std::cos(a) * r);
        pie->PieCentreY = toInt(kHeight / 2.0 - std::sin(a) * r);
        ASSERT_GE(pie->PieCentreX, 0);
        ASSERT_GE(pie->PieCentreY, 0);
        chart.ChartResized();
    }
    const Integer cx = pie->PieCentreX >= 0 ? pie->PieCentreX : chart.CentreX;
    const Integer cy = pie->PieCentreY >= 0 ? pie->PieCentreY : chart.CentreY;
    ASSERT_FALSE(chart.CachePicture.IsNil());
    const Ref<RGBSurface> pixels = chart.CachePicture->RGBSurface();

    // Bounded: about the picture's perimeter of arc points at most, whatever the
    // pie's size (a rim of 2^30 pixels would have 6.7·10^9).
    Integer points = 0;
    for (Integer i = 1; i <= kSlices; ++i) {
        ASSERT_FALSE(pie->Node(i)->thePolygon.IsNil()) << i;
        points += pie->Node(i)->thePolygon->NumberOfPoints();
    }
    EXPECT_LE(points, 4000) << c.name;

    // Every third pixel (away from the picture's edges) against the geometry: a
    // negative radius puts each point opposite its angle.
    const double radius = std::abs(double(r));
    const double turn = r < 0 ? kPi : 0.0;
    Integer checked = 0, outside = 0;
    std::set<Integer> seen;
    for (Integer y = 2; y < kHeight - 2; y += 3)
        for (Integer x = 2; x < kWidth - 2; x += 3) {
            const double dx = double(x) - cx, dy = double(y) - cy;
            const Integer slice = SliceAt(std::atan2(dy, dx) + turn, std::hypot(dx, dy), radius);
            if (slice == 0) continue;
            const Color colour = pixels->Pixel(x, y);
            if (slice < 0) {
                ++outside;
                for (const Color& s : kSliceColours) ASSERT_FALSE(colour == s) << c.name << " at " << x << "," << y;
            } else {
                ++checked;
                seen.insert(slice);
                ASSERT_EQ(colour, kSliceColours[slice - 1]) << c.name << " at " << x << "," << y;
            }
            for (Integer i = 1; i <= kSlices; ++i)
                ASSERT_EQ(pie->Node(i)->IsWithIn(x, y), i == slice)
                    << c.name << ": node " << i << " at " << x << "," << y;
        }
    // A pie that covers the picture gets most of its pixels checked.
    if (std::hypot(kWidth / 2.0 - cx, kHeight / 2.0 - cy) < radius - 200.0) {
        EXPECT_GT(checked, 2000) << c.name;
    }
    if (!std::isnan(c.rimAt)) {
        // Beside the rim: outside the disc, and the slices on either side of the
        // edge at the rim's angle (or the one slice there).
        EXPECT_GT(outside, 1000) << c.name;
        EXPECT_GT(checked, 1000) << c.name;
        const std::set<Integer> expected = c.rimAt == 216 ? std::set<Integer>{3, 4} : std::set<Integer>{3};
        EXPECT_EQ(seen, expected) << c.name;
    }
    EXPECT_TRUE(TestMessages().messages.isEmpty()) << c.name;
    EXPECT_TRUE(TestMessages().debugLog.isEmpty()) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, HugePie,
    ::testing::Values(HugeCase{"fits", 0.7, 50, kNaN},  //
                      HugeCase{"scale1e6", 1e6, 50, kNaN}, HugeCase{"scale1e9", 1e9, 50, kNaN},
                      HugeCase{"scale1e300", 1e300, 50, kNaN}, HugeCase{"scaleInfinite", kInf, 50, kNaN},
                      HugeCase{"scaleNotANumber", kNaN, 50, kNaN}, HugeCase{"scaleZero", 0.0, 50, kNaN},
                      HugeCase{"scaleNegative", -0.7, 50, kNaN}, HugeCase{"scaleNegativeHuge", -1e6, 50, kNaN},
                      HugeCase{"scaleNegativeInfinite", -kInf, 50, kNaN},
                      HugeCase{"insetsMinus1e7", 0.7, -10000000, kNaN},
                      HugeCase{"insetsMinus1e9", 0.7, -1000000000, kNaN},
                      HugeCase{"insetsMostNegative", 0.7, kMostNegative, kNaN},
                      // The rim and the edge between slices 3 and 4 (216 degrees)
                      // cross the middle of the picture.
                      HugeCase{"rimScale30", 30, 50, 216}, HugeCase{"rimScale1e6", 1e6, 50, 216},
                      HugeCase{"rimScale1e9", 1e9, 50, 216}, HugeCase{"rimInsetsMinus1e7", 0.7, -10000000, 216},
                      // The rim alone, upright through the middle (slice 3 at 180 degrees).
                      HugeCase{"rimUpright1e6", 1e6, 50, 180}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {

// Slices of the five values over a full turn, built for a window: that of the
// picture, or one that holds every arc point (the whole slice).
std::vector<Ref<PieSlicePolygon>> Slices(Integer cx, Integer cy, Integer r, const PieWindow& window)
{
    std::vector<Ref<PieSlicePolygon>> slices;
    const double turnPerUnit = 2 * kPi / 100.0;
    const double step = PieSlicePolygon::GridStep(r, turnPerUnit);
    double cum = 0.0;
    for (Integer i = 1; i <= kSlices; ++i) {
        PieSlicePolygon::Geometry g;
        g.cx = cx;
        g.cy = cy;
        g.r = r;
        g.step = step;
        g.hasArc = true;
        g.start = cum * turnPerUnit;
        g.extent = kValues[i - 1] * turnPerUnit;
        g.endX = i == kSlices ? cx : toInt(cx + std::cos(g.start + g.extent) * r);
        g.endY = i == kSlices ? cy : toInt(cy + std::sin(g.start + g.extent) * r);
        slices.push_back(New<PieSlicePolygon>(g, window));
        cum += kValues[i - 1];
    }
    return slices;
}

// The slices filled in their colours, slice 2 outlined with a 2-pixel pen.
Ref<Picture> Paint(const std::vector<Ref<PieSlicePolygon>>& slices)
{
    Ref<Picture> picture = NewPicture(kWidth, kHeight, 32);
    Graphics& g = *picture->Graphics();
    for (Integer i = 0; i < kSlices; ++i) {
        g.SetForeColor(kSliceColours[i]);
        g.FillPolygon(slices[std::size_t(i)]->Points);
    }
    g.SetForeColor(kBlack);
    g.SetPenWidth(2);
    g.SetPenHeight(2);
    g.DrawPolygon(slices[1]->Points);
    return picture;
}

}  // namespace

TEST(PieSlice, ClippedSlicesGiveThePixelsAndHitsOfTheWholeSlices)
{
    struct Case {
        Integer cx, cy, r;
    };
    const Case cases[] = {
        {120, 90, 60},      // fits: every arc point
        {120, 90, 150},     // rim crosses the picture's sides
        {120, 90, 1200},    // disc covers the picture
        {120, 90, -900},    // mirrored
        {-300, 90, 500},    // centre to the left, rim through the picture
        {700, -500, 900},   // centre beyond a corner
        {120 + 1500, 90, 1500},  // rim upright through the middle
        {5000, 5000, 1000},      // far away: nothing in the picture
        {60, 400, 330},          // rim grazing the bottom
    };
    const PieWindow picture = PieWindow::AroundSurface(kWidth, kHeight);
    const PieWindow everything{-1e12, -1e12, 1e12, 1e12};
    for (const Case& c : cases) {
        const std::string at = std::to_string(c.cx) + "," + std::to_string(c.cy) + " r " + std::to_string(c.r);
        const auto clipped = Slices(c.cx, c.cy, c.r, picture);
        const auto whole = Slices(c.cx, c.cy, c.r, everything);
        Integer clippedPoints = 0, wholePoints = 0;
        for (Integer i = 0; i < kSlices; ++i) {
            EXPECT_TRUE(whole[std::size_t(i)]->Whole());
            clippedPoints += clipped[std::size_t(i)]->NumberOfPoints();
            wholePoints += whole[std::size_t(i)]->NumberOfPoints();
        }
        if (std::abs(c.r) <= 60) {
            EXPECT_EQ(clippedPoints, wholePoints) << at;
            for (Integer i = 0; i < kSlices; ++i) EXPECT_TRUE(clipped[std::size_t(i)]->Whole()) << at;
        }
        if (std::abs(c.r) >= 900) {
            EXPECT_LT(clippedPoints * 2, wholePoints) << at;
        }

        const Difference diff = FirstDifference(Paint(clipped), Paint(whole));
        EXPECT_FALSE(diff.Found()) << at << ": differs at " << diff.x << "," << diff.y;
        for (Integer y = -3; y < kHeight + 3; y += 9)
            for (Integer x = -3; x < kWidth + 3; x += 9)
                for (Integer i = 0; i < kSlices; ++i)
                    ASSERT_EQ(clipped[std::size_t(i)]->IsWithin(x, y), whole[std::size_t(i)]->IsWithin(x, y))
                        << at << ": slice " << i + 1 << " at " << x << "," << y;
    }
}

TEST(PieSlice, KeptSliceIsBuiltAgainForALargerPictureAsItWas)
{
    // A pie far larger than the picture, drawn into the small picture; then, with
    // no new layout, into a larger one: the kept slices cover it exactly as slices
    // built for it at once.
    CurveScene scene(0, 0, 200, 200, 120, 100);
    scene.curve->CurveType = scene.chart->k2DPie;
    scene.curve->PieScale = 40;  // r = 4000, centre (100, 100)
    scene.curve->PieCentreX = 4100;
    scene.curve->PieCentreY = 100;
    for (Integer i = 1; i <= kSlices; ++i) scene.Add(0, kValues[i - 1])->goForeColor = kSliceColours[i - 1];
    scene.curve->Node(5)->Highlight = true;
    // Values 10…15 over 100: the rim at 180 degrees (slice 3) runs upright at x = 100.
    scene.curve->DrawPie(scene.G());
    const Ref<goPolygon> kept = scene.curve->Node(3)->thePolygon;

    const Ref<Picture> larger = NewPicture(400, 300, 32);
    scene.curve->DrawPie(*larger->Graphics());
    EXPECT_EQ(scene.curve->Node(3)->thePolygon, kept);

    for (Integer i = 1; i <= kSlices; ++i) scene.curve->Node(i)->thePolygon = nullptr;
    const Ref<Picture> fresh = NewPicture(400, 300, 32);
    scene.curve->DrawPie(*fresh->Graphics());
    const Difference diff = FirstDifference(larger, fresh);
    EXPECT_FALSE(diff.Found()) << "differs at " << diff.x << "," << diff.y;
    EXPECT_EQ(At(larger, 300, 100), kSliceColours[2]);
    EXPECT_EQ(At(larger, 50, 100), kWhite);
}

TEST(PieSlice, ChangedKeptSliceIsLeftAsItIs)
{
    PieSlicePolygon::Geometry g;
    g.cx = 2000;
    g.cy = 50;
    g.r = 2000;
    g.step = PieSlicePolygon::GridStep(g.r, 1.0);
    g.hasArc = true;
    g.start = 0.0;
    g.extent = 2 * kPi;
    g.endX = g.cx;
    g.endY = g.cy;
    PieSlicePolygon slice(g, PieWindow::AroundSurface(100, 100));
    EXPECT_FALSE(slice.Whole());
    const Integer small = slice.NumberOfPoints();
    slice.Cover(PieWindow::AroundSurface(50, 50));  // held already
    EXPECT_EQ(slice.NumberOfPoints(), small);
    slice.Cover(PieWindow::AroundSurface(100, 1000));
    const Integer tall = slice.NumberOfPoints();
    EXPECT_GT(tall, small);
    slice.MoveBy(1, 0);
    slice.Cover(PieWindow::AroundSurface(100, 3000));
    EXPECT_EQ(slice.NumberOfPoints(), tall);
}

TEST(PieSlice, HugeStartAnglesStayBounded)
{
    // Values of both signs whose signed sum is tiny beside them: the slices start
    // many turns on and each spans at most one turn.
    CurveScene scene(0, 0, 200, 200, 120, 100);
    scene.curve->CurveType = scene.chart->k2DPie;
    scene.curve->PieScale = 1e9;
    scene.Add(0, 1e15)->goForeColor = kRed;
    scene.Add(0, -1e15 + 1)->goForeColor = kGreen;
    scene.Add(0, 3e14)->goForeColor = kBlue;
    scene.curve->SumY = 3e14 + 1;
    scene.curve->SumsCached = true;
    scene.curve->totalRadians = 1e300;
    scene.curve->DrawPie(scene.G());
    scene.curve->totalRadians = 2 * kPi;
    scene.curve->piePercentagesCalculated = false;
    for (Integer i = 1; i <= 3; ++i) scene.curve->Node(i)->thePolygon = nullptr;
    scene.curve->DrawPie(scene.G());
    for (Integer i = 1; i <= 3; ++i) EXPECT_LE(scene.curve->Node(i)->thePolygon->NumberOfPoints(), 2000) << i;
}

}  // namespace pie_huge_drawing_tests
