// Choosing a demonstration through the graph-type popup: the shared resets, the
// title placed over the control, the builder found by the row's text, the curve
// and axis popups refilled, the arrows wrapping; the timer after each builder;
// and the start-up sequence that shows the share-market chart first.
#include "GalleryFixture.h"

#include "platform/Numeric.h"
#include "platform/RGBSurface.h"

#include "chart/objects/cGraphObject.h"

#include <QTest>
#include <QToolButton>

#include <cstdint>
#include <set>

namespace graph_type_selection_tests {

namespace {

using GraphTypeSelectionTest = GalleryFixture;

// Rows whose builders leave the popup's resets as they are, but for the tick
// counts and the horizontal grid of the two bar graphs.
struct ResetRow {
    const char* text;
    Integer xTicks = 5;
    Integer yTicks = 5;
    bool horizontalGrid = false;
};
const ResetRow kResetRows[] = {{"Simple"},
                               {"Box With Errors"},
                               {"Bubbles"},
                               {"Bar Graph", 0},
                               {"Bar Graph Grouped", 0, 6, true},
                               {"AB Reversal Graph"},
                               {"ABA Reversal Graph"}};

}  // namespace

TEST_F(GraphTypeSelectionTest, StartUpShowsTheShareMarketChartAndTheFirstTickClearsTheBox)
{
    Open();
    EXPECT_TRUE(window->AnimateWaveCheckBox->Value());
    EXPECT_EQ(window->GraphTypePopupMenu->ListIndex(), 3);
    EXPECT_EQ(window->WaveTimer->Mode(), 2);
    EXPECT_EQ(window->WaveTimer->Period(), 100);
    ASSERT_EQ(Chart().NumberOfCurves(), 1);
    EXPECT_EQ(Chart().Curve(1)->Text, "ShareMarket");
    EXPECT_EQ(Rows(*window->CurvePopupMenu), QStringList{"ShareMarket"});
    EXPECT_EQ(Rows(*window->CurvePopupMenuTwo), QStringList{"ShareMarket"});
    EXPECT_EQ(window->CurvePopupMenu->ListIndex(), 0);
    EXPECT_EQ(window->CurvePopupMenuTwo->ListIndex(), 0);

    // The first tick finds no animation for "Sharemarket" and leaves the chart alone.
    const Ref<Picture> shown = Chart().CachePicture;
    const Double lastClose = Chart().Curve(1)->Node(160)->YValue;
    window->WaveTimer->Tick();
    EXPECT_EQ(window->WaveTimer->Mode(), 0);
    EXPECT_FALSE(window->AnimateWaveCheckBox->Value());
    EXPECT_EQ(Chart().CachePicture.Raw(), shown.Raw());
    EXPECT_EQ(Chart().Curve(1)->Node(160)->YValue, lastClose);
    EXPECT_TRUE(TestMessages().messages.isEmpty()) << TestMessages().messages.join("|").toStdString();
}

// Every row resets the same settings before its builder; the builders of these
// rows set none of them again (the bar graphs aside, as the table says), and
// the curve popups list the curves that the builder made.
TEST_F(GraphTypeSelectionTest, EveryChoiceResetsTheSharedSettingsAndPlacesTheTitleByTheWindowFont)
{
    Open();
    cOrvex& chart = Chart();
    const Ref<cAxis> z = chart.GetAXIS("Z");
    for (const ResetRow& r : kResetRows) {
        const QString row = QString::fromUtf8(r.text);
        SCOPED_TRACE(row.toStdString());
        // Disturb what the reset covers, and the "Z" axis, which it does not.
        chart.Xaxis->MajorTickDateFormatSpec = "MM-YYYY";
        chart.X2Axis->MajorTickDateFormatSpec = "short";
        for (const Ref<cAxis>& axis : {chart.Xaxis, chart.Yaxis, chart.X2Axis, chart.Y2axis, z}) axis->NumberMajorTicks = 9;
        chart.RegionGraphInsetDistanceLeft = chart.RegionGraphInsetDistanceTop = 7;
        chart.RegionGraphInsetDistanceRight = chart.RegionGraphInsetDistanceBottom = 8;
        chart.ShowVerticalGrid = chart.ShowHorizontalGrid = true;

        Choose(row);
        EXPECT_EQ(chart.Xaxis->MajorTickDateFormatSpec, "");
        EXPECT_EQ(chart.X2Axis->MajorTickDateFormatSpec, "");
        EXPECT_EQ(chart.Xaxis->NumberMajorTicks, r.xTicks);
        EXPECT_EQ(chart.Yaxis->NumberMajorTicks, r.yTicks);
        for (const Ref<cAxis>& axis : {chart.X2Axis, chart.Y2axis}) EXPECT_EQ(axis->NumberMajorTicks, 5);
        EXPECT_EQ(z->NumberMajorTicks, 9);
        EXPECT_EQ(chart.RegionGraphInsetDistanceLeft, 60);
        EXPECT_EQ(chart.RegionGraphInsetDistanceTop, 60);
        EXPECT_EQ(chart.RegionGraphInsetDistanceRight, 60);
        EXPECT_EQ(chart.RegionGraphInsetDistanceBottom, 60);
        EXPECT_FALSE(chart.ShowVerticalGrid);
        EXPECT_EQ(chart.ShowHorizontalGrid, r.horizontalGrid);
        EXPECT_EQ(chart.title->Text, row);
        const Double width = window->Graphics()->StringWidth(row);
        EXPECT_EQ(chart.title->Left, toInt(13 + 583 / 2.0 - width / 2.0));
        EXPECT_EQ(chart.title->Top, 13);
        // The builder's curves are listed, the first one selected.
        QStringList curves;
        for (Integer i = 1; i <= chart.NumberOfCurves(); ++i) curves << chart.Curve(i)->Text;
        EXPECT_FALSE(curves.isEmpty());
        EXPECT_FALSE(curves.contains("ShareMarket"));
        EXPECT_EQ(Rows(*window->CurvePopupMenu), curves);
        EXPECT_EQ(Rows(*window->CurvePopupMenuTwo), curves);
        EXPECT_EQ(window->CurvePopupMenu->ListIndex(), 0);
        EXPECT_EQ(window->CurvePopupMenuTwo->ListIndex(), 0);
    }
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

TEST_F(GraphTypeSelectionTest, TheArrowsStepThroughTheRowsAndWrapAtBothEnds)
{
    Open();
    struct Step {
        Integer from;
        bool up;
        Integer to;
    };
    for (const Step s : {Step{0, true, 14}, Step{14, false, 0}, Step{5, true, 4}, Step{5, false, 6}, Step{3, true, 2}}) {
        SCOPED_TRACE(s.from);
        window->GraphTypePopupMenu->SetListIndex(s.from);
        if (s.up) window->LittleArrows1_Up();
        else window->LittleArrows1_Down();
        EXPECT_EQ(window->GraphTypePopupMenu->ListIndex(), s.to);
        // The selection change ran the popup's handler: the title shows the row.
        EXPECT_EQ(Chart().title->Text, s.to == 2 ? QString("Orvex") : kRows[s.to]);
    }
}

TEST_F(GraphTypeSelectionTest, TheCurvePopupsListTheNewCurvesAndTheAxisPopupEveryAxisUnselected)
{
    Open();
    EXPECT_EQ(Rows(*window->AxisPopupMenu), (QStringList{"X", "Y", "X2", "Y2", "Z"}));
    EXPECT_EQ(window->AxisPopupMenu->ListIndex(), -1);
    Choose("Complex");
    const QStringList curves{"Decaying Signal", "Pie", "Growth curve"};
    EXPECT_EQ(Rows(*window->CurvePopupMenu), curves);
    EXPECT_EQ(Rows(*window->CurvePopupMenuTwo), curves);
    EXPECT_EQ(window->CurvePopupMenu->ListIndex(), 0);
    EXPECT_EQ(window->CurvePopupMenuTwo->ListIndex(), 0);
    EXPECT_EQ(Rows(*window->AxisPopupMenu), (QStringList{"X", "Y", "X2", "Y2", "Z"}));
    EXPECT_EQ(window->AxisPopupMenu->ListIndex(), -1);
    // Back to the share market: its one curve, and numbers on "X" no longer.
    Choose("Sharemarket");
    EXPECT_EQ(Rows(*window->CurvePopupMenu), QStringList{"ShareMarket"});
    EXPECT_EQ(Chart().Xaxis->MajorTickDateFormatSpec, "MM-YYYY");
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

// "Complex" runs the animation whatever the box showed, at 100 ms when the box
// was ticked and at the period the timer had otherwise; "Pumpin'", "Polar Graph"
// and "Radar Graph" have their own timer rules. The others leave the timer alone.
TEST_F(GraphTypeSelectionTest, TheTimerAfterEachBuilder)
{
    Open();
    for (const bool ticked : {true, false}) {
        for (const QString& row : kRows) {
            SCOPED_TRACE(row.toStdString() + (ticked ? " ticked" : " unticked"));
            window->AnimateWaveCheckBox->SetValue(ticked);
            window->WaveTimer->SetPeriod(20);
            if (window->GraphTypePopupMenu->Text() == row) Choose(kRows[(kRows.indexOf(row) + 1) % kRows.size()]);
            window->AnimateWaveCheckBox->SetValue(ticked);
            window->WaveTimer->SetPeriod(20);
            // "Pumpin'" leaves the timer running with the box clear.
            window->WaveTimer->SetMode(ticked ? 2 : 0);
            Choose(row);
            if (row == "Complex") {
                EXPECT_EQ(window->WaveTimer->Mode(), 2);
                EXPECT_EQ(window->WaveTimer->Period(), ticked ? 100 : 20);
                EXPECT_TRUE(window->AnimateWaveCheckBox->Value());
            } else if (row == "Pumpin'" || row == "Polar Graph" || row == "Radar Graph") {
                // Pumpin' runs the timer at 20 ms, the polar graph stops it, the
                // radar runs it at 100 ms with the box ticked and stops it
                // otherwise; none of them touches the box.
                const bool runs = row == "Pumpin'" || (row == "Radar Graph" && ticked);
                EXPECT_EQ(window->WaveTimer->Mode(), runs ? 2 : 0);
                EXPECT_EQ(window->WaveTimer->Period(), row == "Radar Graph" && ticked ? 100 : 20);
                EXPECT_EQ(window->AnimateWaveCheckBox->Value(), ticked);
            } else {
                EXPECT_EQ(window->WaveTimer->Mode(), ticked ? 2 : 0);
                EXPECT_EQ(window->WaveTimer->Period(), 20);
                EXPECT_EQ(window->AnimateWaveCheckBox->Value(), ticked);
            }
        }
    }
}

// A user steps through every demonstration with the popup's arrows, twice each
// way: every chart is built and drawn, and nothing is reported.
TEST_F(GraphTypeSelectionTest, SteppingThroughEveryDemonstrationTwiceEachWayDrawsEachWithoutAMessage)
{
    Open();
    QWidget* arrows = window->LittleArrows1->Widget();
    const QList<QToolButton*> buttons = arrows->findChildren<QToolButton*>();
    ASSERT_EQ(buttons.size(), 2);
    QToolButton* up = buttons[0]->arrowType() == Qt::UpArrow ? buttons[0] : buttons[1];
    QToolButton* down = up == buttons[0] ? buttons[1] : buttons[0];
    TestMessages().messages.clear();
    for (QToolButton* button : {down, up}) {
        for (int step = 0; step < 2 * int(kRows.size()); ++step) {
            const Integer before = window->GraphTypePopupMenu->ListIndex();
            QTest::mouseClick(button, Qt::LeftButton);
            const Integer after = window->GraphTypePopupMenu->ListIndex();
            const Integer count = Integer(kRows.size());
            EXPECT_EQ(after, (before + (button == down ? 1 : count - 1)) % count);
            SCOPED_TRACE(kRows[after].toStdString());
            // Drawn: the chart's picture is the control's size and the plot
            // region holds more than one colour.
            ASSERT_FALSE(Chart().CachePicture.IsNil());
            EXPECT_EQ(Chart().CachePicture->Width(), Chart().Width());
            const cGraphObject& r = *Chart().GraphRegion;
            std::set<std::uint32_t> colours;
            const Ref<RGBSurface> px = Chart().CachePicture->RGBSurface();
            for (Integer y = r.Top + 1; y < r.Top + r.Height; y += 3)
                for (Integer x = r.Left + 1; x < r.Left + r.Width; x += 3) colours.insert(px->Pixel(x, y).Value());
            EXPECT_GT(colours.size(), 1u);
            EXPECT_TRUE(TestMessages().messages.isEmpty()) << TestMessages().messages.join("|").toStdString();
            // The animation's timer is not run here: a tick is another test's.
            window->WaveTimer->SetMode(0);
        }
    }
}

}  // namespace graph_type_selection_tests
