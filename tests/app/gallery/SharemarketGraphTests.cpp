// The share-market demonstration read from the share-price text: one dated point
// per data line with error bars from low to high, the date axes and their copies
// on the top and right, the picture, and texts that are too short or too long.
#include "GalleryFixture.h"

#include "platform/Date.h"

#include <cmath>

namespace sharemarket_graph_tests {

namespace {

class SharemarketTest : public GalleryFixture {
protected:
    // The X value of a day at the fixed clock's time of day (10:30:00).
    static Double At(const ShareDay& d, Integer hour = 10, Integer minute = 30, Integer second = 0)
    {
        return Date(d.year, d.month, d.day, hour, minute, second).TotalSeconds();
    }
};

}  // namespace

TEST_F(SharemarketTest, OnePointPerDayWithItsDateCloseAndDailyRange)
{
    Open();
    const std::vector<ShareDay> days = ShareDays(160);
    const Ref<cCurve> curve = CurveNamed("ShareMarket");
    ASSERT_FALSE(curve.IsNil());
    EXPECT_EQ(Chart().NumberOfCurves(), 1);
    EXPECT_EQ(curve->goForeColor, RGB(255, 0, 0));
    EXPECT_FALSE(curve->Join);
    EXPECT_TRUE(curve->NodesShowErrorBars);
    ASSERT_EQ(curve->NodeCount(), 160);
    int monthEnds = 0;
    for (Integer i = 1; i <= 160; ++i) {
        const ShareDay& d = days[std::size_t(i - 1)];
        const Ref<cNode> node = curve->Node(i);
        SCOPED_TRACE(d.DateText().toStdString());
        EXPECT_EQ(node->Text, d.DateText());
        // Built in one step: the 29th to the 31st stay in their own month.
        EXPECT_EQ(node->XValue, At(d));
        Date back;
        back.SetTotalSeconds(node->XValue);
        EXPECT_EQ(back.Day(), d.day);
        EXPECT_EQ(back.Month(), d.month);
        monthEnds += d.day >= 29;
        EXPECT_EQ(node->YValue, d.close);
        EXPECT_EQ(node->YErrorLowerLimit, d.close - d.low);
        EXPECT_EQ(node->YErrorUpperLimit, d.high - d.close);
        EXPECT_EQ(node->XErrorLowerLimit, 0.0);
        EXPECT_EQ(node->XErrorUpperLimit, 0.0);
        EXPECT_TRUE(node->ShowErrorBars);
        EXPECT_EQ(node->ErrorBarCapWidth, 0);
        EXPECT_EQ(node->Shape, "square");
        EXPECT_EQ(node->Width, 2);
        EXPECT_EQ(node->Height, 2);
        EXPECT_EQ(node->goForeColor, RGB(0, 0, 0));
    }
    EXPECT_GE(monthEnds, 10);
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

TEST_F(SharemarketTest, DateAxesBelowAndAboveAndPriceAxesFromNinetyFiveFiftyOnBothSides)
{
    Open();
    cOrvex& chart = Chart();
    const std::vector<ShareDay> days = ShareDays(160);
    Double top = 0;
    for (const ShareDay& d : days) top = std::max(top, d.high);

    EXPECT_EQ(chart.Yaxis->MinValue, 9550);
    EXPECT_FALSE(chart.Yaxis->AutoSizeMin);
    EXPECT_TRUE(chart.Yaxis->AutoSizeMax);
    EXPECT_GE(chart.Yaxis->MaxValue, top);
    EXPECT_LE(chart.Xaxis->MinValue, At(days.front()));
    EXPECT_GE(chart.Xaxis->MaxValue, At(days.back()));
    EXPECT_EQ(chart.Yaxis->MajorTickFormatSpec, "#0");
    EXPECT_EQ(chart.Xaxis->MajorTickDateFormatSpec, "MM-YYYY");
    EXPECT_EQ(chart.Yaxis->AXISLabelText->Text, "Closing Price");
    EXPECT_EQ(chart.Xaxis->AXISLabelText->Text, "Days");
    // The top and right axes repeat the ranges and formats of the first layout.
    EXPECT_EQ(chart.Y2axis->MinValue, chart.Yaxis->MinValue);
    EXPECT_EQ(chart.Y2axis->MaxValue, chart.Yaxis->MaxValue);
    EXPECT_EQ(chart.X2Axis->MinValue, chart.Xaxis->MinValue);
    EXPECT_EQ(chart.X2Axis->MaxValue, chart.Xaxis->MaxValue);
    EXPECT_EQ(chart.Y2axis->MajorTickFormatSpec, "#0");
    EXPECT_EQ(chart.X2Axis->MajorTickDateFormatSpec, "MM-YYYY");
    for (const Ref<cAxis>& axis : {chart.Y2axis, chart.X2Axis}) EXPECT_DOUBLE_EQ(axis->MajorTickRotationRadians, -M_PI / 8);
    EXPECT_EQ(chart.Y2axis->AXISTextPlacement, "right");
    EXPECT_EQ(chart.X2Axis->AXISTextPlacement, "above");
    // At start the bottom labels are not turned.
    EXPECT_EQ(chart.Xaxis->MajorTickRotationRadians, 0.0);
    for (const Ref<cAxis>& axis : {chart.Xaxis, chart.Yaxis, chart.X2Axis, chart.Y2axis}) EXPECT_TRUE(axis->Visible);
    EXPECT_FALSE(chart.GraphRegion->HasBackgroundColor);
    EXPECT_TRUE(chart.GraphRegion->BackGroundPicture.IsNil());
    EXPECT_TRUE(chart.ShowHorizontalGrid);
    EXPECT_EQ(chart.title->Text, "Sharemarket");
}

// The squares are drawn black at the pixel places the layout gave the points.
TEST_F(SharemarketTest, ThePictureShowsEveryDayAtItsPlace)
{
    Open();
    const Ref<cCurve> curve = CurveNamed("ShareMarket");
    ASSERT_FALSE(Chart().CachePicture.IsNil());
    const Ref<cGraphObject> region = Chart().GraphRegion;
    for (Integer i : {1, 40, 80, 120, 160}) {
        const Ref<cNode> node = curve->Node(i);
        SCOPED_TRACE(i);
        EXPECT_GE(node->Left, region->Left);
        EXPECT_LE(node->Left, region->Left + region->Width);
        EXPECT_GE(node->Top, region->Top);
        EXPECT_LE(node->Top, region->Top + region->Height);
        EXPECT_EQ(Pixel(node->Left, node->Top), RGB(0, 0, 0));
    }
}

// Every point carries the time of day at which the builder started.
TEST_F(SharemarketTest, BuildingLaterInTheDayShiftsEveryPointByTheSameAmount)
{
    Open();
    std::vector<Double> first;
    for (Integer i = 1; i <= 160; ++i) first.push_back(Chart().Curve(1)->Node(i)->XValue);
    env->now = Date(2024, 3, 15, 18, 45, 10).TotalSeconds();
    Choose("Simple");
    Choose("Sharemarket");
    const Double shift = (18 - 10) * 3600 + (45 - 30) * 60 + 10;
    for (Integer i = 1; i <= 160; ++i) EXPECT_EQ(Chart().Curve(1)->Node(i)->XValue, first[std::size_t(i - 1)] + shift);
}

// Line 0 is never read and lines after 160 are ignored; a text too short for 160
// days fails before the curve reaches the chart.
TEST_F(SharemarketTest, TheTextNeedsAHeadingAndOneHundredSixtyLines)
{
    struct Case {
        const char* name;
        int days;
        const char* heading;
        int expectedNodes;
    };
    for (const Case c : {Case{"exactly 161 lines", 160, "Date,High,Low,Close", 160},
                         Case{"any heading", 160, "31-12-1999,1,2,3", 160},
                         Case{"200 lines", 199, "Date,High,Low,Close", 160},
                         Case{"100 lines", 99, "Date,High,Low,Close", 0}}) {
        SCOPED_TRACE(c.name);
        TestMessages().messages.clear();
        resources->text = SharePriceText(ShareDays(c.days));
        resources->text.replace(0, resources->text.indexOf('\n'), QString(c.heading));
        Open();
        if (c.expectedNodes == 0) {
            EXPECT_EQ(TestMessages().messages, QStringList{"Error. An exception has occurred in ShowShareMarketGraph"});
            EXPECT_EQ(Chart().NumberOfCurves(), 0);
            EXPECT_EQ(window->CurvePopupMenu->ListCount(), 0);
            EXPECT_EQ(window->CurvePopupMenu->ListIndex(), -1);
        } else {
            EXPECT_TRUE(TestMessages().messages.isEmpty());
            ASSERT_EQ(Chart().NumberOfCurves(), 1);
            EXPECT_EQ(Chart().Curve(1)->NodeCount(), c.expectedNodes);
            EXPECT_EQ(Chart().Curve(1)->Node(1)->Text, "2-1-2007");
        }
        window->Close();
        window = nullptr;
        ReleaseModuleCaches();
        QApplication::processEvents();
    }
}

}  // namespace sharemarket_graph_tests
