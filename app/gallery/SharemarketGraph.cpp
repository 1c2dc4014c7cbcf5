// The "Sharemarket" demonstration: 160 days of share prices from the text
// resource, one unjoined curve of small black squares whose error bars span each
// day's low to high, on a month-year date axis, with the top and right axes
// repeating the bottom and left ones.
#include "app/gallery/DemonstrationFrame.h"
#include "app/mainwindow/OrvexWindow.h"
#include "app/shell/ResourceAccessors.h"

#include "chart/curves/cCurve.h"
#include "chart/objects/cNode.h"
#include "chart/text/cAxis.h"

#include "platform/Date.h"
#include "platform/Numeric.h"
#include "platform/Text.h"

namespace {

constexpr Integer kDays = 160;
constexpr Double kTickLabelTilt = -0.39269908169872414;  // minus pi/8

// One day's point from a line "day-month-year,high,low,close". The date is built
// from its three parts in one step, so a day that the month the date held before
// does not have is never rolled into the next month; the time of day is that of
// the builder's start, the same for every point.
Ref<cNode> DayNode(const String& line, const Date& start)
{
    const String dateField = NthField(line, QStringLiteral(","), 1);
    const Double high = Val(NthField(line, QStringLiteral(","), 2));
    const Double low = Val(NthField(line, QStringLiteral(","), 3));
    const Double close = Val(NthField(line, QStringLiteral(","), 4));
    const auto part = [&](Integer n) { return toInt(Val(NthField(dateField, QStringLiteral("-"), n))); };
    const Date day(part(3), part(2), part(1), start.Hour(), start.Minute(), start.Second());

    const Ref<cNode> node = New<cNode>(dateField, day.TotalSeconds(), close, 2, 2, QStringLiteral("square"),
                                       Ref<goPolygon>(), RGB(0, 0, 0), Ref<Picture>(), false);
    node->XErrorLowerLimit = 0.0;
    node->XErrorUpperLimit = 0.0;
    node->YErrorLowerLimit = close - low;
    node->YErrorUpperLimit = high - close;
    node->ShowErrorBars = true;
    node->ErrorBarCapWidth = 0;
    return node;
}

}  // namespace

void OrvexWindow::ShowSharemarketGraph()
{
    DemonstrationFrame::Run("Error. An exception has occurred in ShowShareMarketGraph", [&] {
        const Date start;
        cOrvex& chart = *OrvexCanvas;
        EmptyDemonstrationLists();
        for (const Ref<cAxis>& axis : {chart.Yaxis, chart.Xaxis, chart.X2Axis, chart.Y2axis}) axis->goInit();
        const Ref<cGraphObject> region = chart.GraphRegion;
        DemonstrationFrame::SetRegionPicture(*region, Ref<Picture>());
        region->HasBackgroundColor = false;
        chart.ShowHorizontalGrid = true;
        RefillAxisPopup(false);
        chart.ClearAllNodes();

        const Ref<cCurve> curve = New<cCurve>(&chart, QStringLiteral("ShareMarket"), RGB(255, 0, 0));
        curve->Join = false;
        // Line 0 is a heading; a text with fewer lines fails on the first missing
        // one, before the curve reaches the chart.
        const Array<String> lines = Split(stock(), Chr(10));
        for (Integer i = 1; i <= kDays; ++i) curve->AddNode(DayNode(lines(i), start));
        curve->NodesShowErrorBars = true;
        curve->ShowErrors();
        chart.AddCurve(curve);

        chart.AXISChangeLabelText(QStringLiteral("Y"), QStringLiteral("Closing Price"));
        chart.AXISChangeLabelText(QStringLiteral("X"), QStringLiteral("Days"));
        chart.AxesAutoSize(true);
        chart.AXISMajorTickFormat(QStringLiteral("Y"), QStringLiteral("#0"));
        chart.Xaxis->MajorTickDateFormatSpec = QStringLiteral("MM-YYYY");
        chart.Yaxis->AutoSizeMin = false;
        chart.Yaxis->MinValue = 9550;
        chart.Yaxis->Visible = true;
        chart.Xaxis->Visible = true;
        // The first layout sizes "X" and "Y" to the data; "X2" and "Y2" then copy them.
        chart.ChartResized();

        chart.Y2axis->goInit();
        chart.X2Axis->goInit();
        chart.Y2axis->CloneSettings(chart.Yaxis);
        chart.X2Axis->CloneSettings(chart.Xaxis);
        chart.Y2axis->Visible = true;
        chart.Y2axis->MajorTickRotationRadians = kTickLabelTilt;
        chart.Y2axis->AXISTextPlacement = QStringLiteral("right");
        chart.X2Axis->Visible = true;
        chart.X2Axis->MajorTickRotationRadians = kTickLabelTilt;
        chart.X2Axis->AXISTextPlacement = QStringLiteral("above");
        chart.ChartResized();
    });
}
