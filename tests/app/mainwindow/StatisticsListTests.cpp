// The Curve page's statistics list: fifteen rows of the chosen curve's figures,
// recomputed by the curve at every filling.
#include "MainWindowFixture.h"

#include "chart/curves/cCurve.h"
#include "chart/objects/cNode.h"

#include <utility>
#include <vector>

namespace statistics_list_tests {

namespace {

const QStringList kCaptions = {"Name", "Number of Nodes", "Maximium X Value", "Minimum X Value", "Maximium Y Value",
                               "Minimum Y Value", "Sum of X", "Sum of Y", "Mean of X", "Mean of Y", "tTEST",
                               "Correlation", "Slope", "Intercept", "Regression Coefficient"};

class StatisticsListTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        OpenOnEmptyChart();
        TestMessages().messages.clear();
    }
    // A curve of the given points, listed in the Curve page's popup.
    Ref<cCurve> AddCurve(const String& name, const std::vector<std::pair<Double, Double>>& points)
    {
        Chart().AddCurve(name);
        const Integer index = Chart().NumberOfCurves();
        for (const auto& [x, y] : points) Chart().AddNode(index, x, y);
        window->CurvePopupMenu->AddRow(name);
        return Chart().Curve(index);
    }
    void Show(const char* demonstration)
    {
        for (Integer row = 0; row < window->GraphTypePopupMenu->ListCount(); ++row)
            if (window->GraphTypePopupMenu->List(row) == demonstration) window->GraphTypePopupMenu->SetListIndex(row);
        ASSERT_EQ(window->GraphTypePopupMenu->Text(), demonstration);
    }
    QStringList Column(Integer column) const
    {
        QStringList cells;
        for (Integer r = 0; r < window->StatsListBox->ListCount(); ++r) cells << window->StatsListBox->Cell(r, column);
        return cells;
    }
};

}  // namespace

TEST_F(StatisticsListTest, RowsForTheDataSets)
{
    struct Case {
        const char* name;
        std::vector<std::pair<Double, Double>> points;
        QStringList values;  // rows 2 to 15: the name row is the curve's own
    };
    const Case cases[] = {
        {"One", {{4, 7}}, {"1", "4 (# 1)", "4 (# 1)", "7 (# 1)", "7 (# 1)", "4", "7", "4", "7", "NAN", "NAN", "0", "0", "0"}},
        {"Rising", {{1, 0}, {2, 1}, {3, 1}},
         {"3", "3 (# 3)", "1 (# 1)", "1 (# 2)", "0 (# 1)", "6", "2", "2", "0.6666667", "4", "0.8660254", "0.5",
          "-0.3333333", "0.8660254"}},
        {"Diagonal", {{1, 1}, {2, 2}, {3, 3}},
         {"3", "3 (# 3)", "1 (# 1)", "3 (# 3)", "1 (# 1)", "6", "6", "2", "2", "NAN", "1", "1", "0", "1"}},
        // Equal extremes: X names the later point, Y the earlier one.
        {"Ties", {{1, 2}, {3, 2}, {3, 5}},
         {"3", "3 (# 3)", "1 (# 1)", "5 (# 3)", "2 (# 1)", "7", "9", "2.333333", "3", "-0.7559289", "0.5", "0.75", "1.25",
          "0.5"}},
        // No spread of Y: no slope and no regression coefficient; the line runs
        // through the mean of Y.
        {"Flat", {{1, 4}, {2, 4}, {3, 4}},
         {"3", "3 (# 3)", "1 (# 1)", "4 (# 1)", "4 (# 1)", "6", "12", "2", "4", "-3.464102", "NAN", "0", "4", "0"}},
        {"Mac", {{1, 50}, {2, 22}, {3, 27}, {4, 2}, {5, 4}, {6, 1}},
         {"6", "6 (# 6)", "1 (# 1)", "50 (# 1)", "1 (# 6)", "21", "106", "3.5", "17.66667", "-1.653246", "-0.8976022",
          "-9.257143", "50.06667", "-0.8976022"}},
    };
    Integer row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AddCurve(c.name, c.points);
        window->CurvePopupMenu->SetListIndex(row++);
        EXPECT_EQ(Column(0), kCaptions);
        EXPECT_EQ(Column(1), QStringList(c.name) + c.values);
        EXPECT_TRUE(window->StatsListBox->Enabled());
    }
    EXPECT_EQ(window->StatsListBox->ColumnAlignmentOffset(1), 8);
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

TEST_F(StatisticsListTest, ChosenDemonstrationAndCurveThroughThePopups)
{
    Show("Bar Graph Grouped");
    EXPECT_EQ(Column(1), QStringList({"Mac", "6", "6 (# 6)", "1 (# 1)", "50 (# 1)", "1 (# 6)", "21", "106", "3.5",
                                      "17.66667", "-1.653246", "-0.8976022", "-9.257143", "50.06667", "-0.8976022"}));
    window->CurvePopupMenu->SetListIndex(1);
    EXPECT_EQ(Column(1), QStringList({"Windows", "6", "6 (# 6)", "1 (# 1)", "48 (# 1)", "2 (# 6)", "21", "91", "3.5",
                                      "15.16667", "-1.507277", "-0.8004541", "-7.457143", "41.26667", "-0.8004541"}));
}

TEST_F(StatisticsListTest, EmptyCurvesAndBadIndexes)
{
    const Ref<cCurve> line = AddCurve("Line", {{1, 1}, {2, 3}});
    window->CurvePopupMenu->SetListIndex(0);
    ASSERT_EQ(window->StatsListBox->ListCount(), 15);
    // An index of no curve fails before the list is emptied.
    for (Integer index : {0, 2, -1}) {
        SCOPED_TRACE(index);
        TestMessages().messages.clear();
        window->CalcStats(index);
        EXPECT_EQ(TestMessages().messages, QStringList({"Error. An exception has occurred"}));
        EXPECT_EQ(window->StatsListBox->ListCount(), 15);
    }
    // A curve without points empties the list and leaves it as enabled as it was.
    TestMessages().messages.clear();
    line->DeleteNode(2);
    line->DeleteNode(1);
    window->StatsListBox->SetEnabled(false);
    window->CalcStats(1);
    EXPECT_EQ(window->StatsListBox->ListCount(), 0);
    EXPECT_FALSE(window->StatsListBox->Enabled());
    EXPECT_TRUE(TestMessages().messages.isEmpty());
    // With a point again it is filled and switched on.
    Chart().AddNode(1, 5.0, 6.0);
    window->CalcStats(1);
    EXPECT_EQ(window->StatsListBox->ListCount(), 15);
    EXPECT_TRUE(window->StatsListBox->Enabled());
}

}  // namespace statistics_list_tests
