// Each drawing reached the way a host reaches it: a chart opened at a size, a
// curve filled through the chart's interface, its type set, the chart laid out
// and rendered into its cache picture.
#include "chart/control/cOrvex.h"
#include "chart/curves/cCurve.h"
#include "chart/objects/cNode.h"

#include "platform/Canvas.h"
#include "platform/Picture.h"
#include "platform/RGBSurface.h"
#include "support/RecordingSink.h"

#include <gtest/gtest.h>

#include <functional>

namespace host_chart_drawing_tests {

namespace {

const Color kCurveColour = RGB(200, 30, 140);

struct HostCase {
    const char* name;
    Integer cOrvex::*type;
    // What the drawing leaves in the nodes.
    std::function<void(cCurve&)> check;
};

class HostChart : public ::testing::TestWithParam<HostCase> {};

}  // namespace

TEST_P(HostChart, DrawsTheCurveIntoTheCachePicture)
{
    const HostCase& c = GetParam();
    cOrvex chart;
    chart.SetSize(400, 300);
    static_cast<Canvas&>(chart).Open();
    for (Integer i = 1; i <= 6; ++i) chart.AddNode("Series", Double(i), Double(i * i));
    const Ref<cCurve> curve = chart.GetCurve("Series");
    ASSERT_FALSE(curve.IsNil());
    curve->CurveType = chart.*c.type;
    curve->goForeColor = kCurveColour;
    curve->ChangeColourAllNodes(kCurveColour);
    chart.ChartResized();

    ASSERT_FALSE(chart.CachePicture.IsNil()) << c.name;
    const Ref<RGBSurface> pixels = chart.CachePicture->RGBSurface();
    Integer inked = 0;
    for (Integer y = 0; y < 300; ++y)
        for (Integer x = 0; x < 400; ++x)
            if (pixels->Pixel(x, y) == kCurveColour) ++inked;
    EXPECT_GT(inked, 20) << c.name;
    c.check(*curve);
    EXPECT_TRUE(TestMessages().messages.isEmpty()) << c.name << ": " << TestMessages().messages.join("; ").toStdString();
    EXPECT_TRUE(TestMessages().debugLog.isEmpty()) << c.name << ": " << TestMessages().debugLog.join("; ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Types, HostChart,
    ::testing::Values(
        HostCase{"cartesian", &cOrvex::k2DCartesian, [](cCurve&) {}},
        HostCase{"column", &cOrvex::k2DColumn,
                 [](cCurve& curve) {
                     EXPECT_EQ(curve.Node(1)->Shape, "Bar");
                     EXPECT_GE(curve.barGraphGap, 0);
                     // Bars side by side from left to right, in node order.
                     EXPECT_LT(curve.Node(1)->Left, curve.Node(6)->Left);
                 }},
        HostCase{"horizontalColumn", &cOrvex::k2DColumnHorizontal,
                 [](cCurve& curve) {
                     EXPECT_EQ(curve.Node(1)->Shape, "Bar");
                     EXPECT_LT(curve.Node(1)->Top, curve.Node(6)->Top);
                     EXPECT_LT(curve.Node(1)->Width, curve.Node(6)->Width);
                 }},
        HostCase{"pie", &cOrvex::k2DPie,
                 [](cCurve& curve) {
                     EXPECT_TRUE(curve.piePercentagesCalculated);
                     EXPECT_EQ(curve.pieYTotal, 91.0);  // 1 + 4 + … + 36
                     for (Integer i = 1; i <= 6; ++i) EXPECT_FALSE(curve.Node(i)->thePolygon.IsNil());
                 }},
        HostCase{"polar", &cOrvex::k2DPolar,
                 [](cCurve& curve) {
                     // The node with the largest X completes the turn: straight up.
                     const cNode& last = *curve.Node(6);
                     EXPECT_EQ(curve.Node(6)->Shape, "Pie");
                     EXPECT_LT(last.Top, curve.BaseOX->CentreY);
                     EXPECT_NEAR(last.Left, curve.BaseOX->CentreX, 1);
                 }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace host_chart_drawing_tests
