// A chart that a host places in a Qt layout of its own, opened the documented
// way (the chart's header): the layout sizes the widget, then OpenControl().
// The chart's events belong to its host: attached, never called like operations.
#include "chart/control/cOrvex.h"

#include "chart/objects/cGraphObject.h"

#include "support/FakeEnvironment.h"
#include "support/FakeScreens.h"
#include "support/RecordingSink.h"
#include "support/ShownPixels.h"

#include "platform/Picture.h"
#include "platform/RGBSurface.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

namespace host_layout_tests {

namespace {

// `x.Open()` compiles for T.
template <class T>
concept CallsOpen = requires(T& x) { x.Open(); };

static_assert(CallsOpen<Canvas>, "a canvas opens with Open()");
static_assert(!CallsOpen<cOrvex>, "the chart's Open is its host's event, which a host cannot call");
static_assert(!std::is_invocable_v<decltype(cOrvex::DoubleClick)&, Integer, Integer>,
              "an event is raised by the chart only");

TEST(ChartInAHostLayoutTest, OpenedTheDocumentedWayItFillsItsPlaceAndDraws)
{
    ScopedFakeEnvironment env;
    ScopedFakeScreens screens{{ScreenInfo(0, 0, 1024, 768, 0, 0, 1024, 768, 32)}};
    QWidget host;
    auto* layout = new QVBoxLayout(&host);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("Share prices")));
    cOrvex chart;
    int opened = 0;
    chart.Open = [&] { ++opened; };
    layout->addWidget(chart.Widget(), 1);  // the chart takes the room the label leaves
    host.resize(480, 360);

    host.show();          // the layout gives the chart's widget its size
    chart.OpenControl();  // then the chart opens at that size

    EXPECT_EQ(opened, 1);
    const Integer W = chart.Widget()->width(), H = chart.Widget()->height();
    EXPECT_EQ(W, 480);
    EXPECT_GT(H, 250);
    EXPECT_LT(H, 360);  // the label takes its share
    EXPECT_EQ(chart.Width(), W);
    EXPECT_EQ(chart.Height(), H);
    EXPECT_EQ(chart.NumberOfAxes(), 5);
    EXPECT_EQ(chart.GraphRegion->Width, W - 100);
    EXPECT_EQ(chart.GraphRegion->Height, H - 100);

    chart.GraphRegion->goForeColor = RGB(255, 0, 0);
    chart.AddNode("Prices", 1.0, 2.0);
    chart.AddNode("Prices", 3.0, 5.0);
    chart.ChartResized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    const QImage shown = Shown(chart.Widget());
    ASSERT_FALSE(chart.CachePicture.IsNil());
    EXPECT_EQ(chart.CachePicture->Width(), W);
    EXPECT_EQ(chart.CachePicture->Height(), H);
    const Ref<RGBSurface> picture = chart.CachePicture->RGBSurface();
    for (const auto& [x, y] : {std::pair<Integer, Integer>{25, 25}, {W / 2, H / 2}, {60, H - 60}, {W - 5, H - 5}})
        EXPECT_EQ(ShownPixel(shown, x, y), picture->Pixel(x, y)) << x << "," << y;
    EXPECT_EQ(ShownPixel(shown, 25, 25), RGB(255, 255, 255));  // the chart's background
    EXPECT_EQ(ShownPixel(shown, W / 2, 60), RGB(255, 0, 0));   // its plot region
    EXPECT_TRUE(TestMessages().messages.isEmpty()) << TestMessages().messages.join("|").toStdString();
}

}  // namespace

namespace {

// A host that forgets to open the chart gets the chart's messages (here recorded,
// never a modal box in a test) and a chart that goes on working once opened.
TEST(ChartInAHostLayoutTest, AChartUsedBeforeItIsOpenedReportsAndGoesOn)
{
    ScopedFakeEnvironment env;
    ScopedFakeScreens screens{{ScreenInfo(0, 0, 1024, 768, 0, 0, 1024, 768, 32)}};
    cOrvex chart;
    chart.SetSize(300, 200);
    chart.AddNode("Prices", 1.0, 2.0);
    chart.ChartResized();
    chart.DrawGraph();
    EXPECT_EQ(TestMessages().messages, QStringList({"Error. Exception", "Error. nilObjectException"}));
    TestMessages().messages.clear();
    chart.OpenControl();
    chart.AddNode("Prices", 1.0, 2.0);
    chart.ChartResized();
    EXPECT_TRUE(TestMessages().messages.isEmpty()) << TestMessages().messages.join("|").toStdString();
    EXPECT_EQ(chart.NumberOfCurves(), 1);
}

}  // namespace

}  // namespace host_layout_tests
