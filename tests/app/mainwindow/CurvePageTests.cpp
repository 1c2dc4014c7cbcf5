// Loading the Curve page from the curve CurvePopupMenu names, under the loading
// guard, and the node-size slider.
#include "MainWindowFixture.h"

#include "chart/curves/cCurve.h"
#include "chart/objects/cNode.h"

namespace curve_page_tests {

namespace {

class CurvePageTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        OpenOnEmptyChart();
        TestMessages().messages.clear();
    }
    // A curve of the chart with the given points, listed in the curve popup.
    Ref<cCurve> AddCurve(const String& name, int points)
    {
        Chart().AddCurve(name);
        const Integer index = Chart().NumberOfCurves();
        for (int i = 1; i <= points; ++i) Chart().AddNode(index, i * 10.0, i * 5.0);
        window->CurvePopupMenu->AddRow(name);
        return Chart().Curve(index);
    }
    void Select(Integer row) { window->CurvePopupMenu->SetListIndex(row); }

    // The controls the loading enables, the Curve page's and the best-fit box.
    std::vector<Ref<Control>> Loaded() const
    {
        const MainWindow& w = *window;
        return {w.Slider1, w.PatternPopUp, w.CurveTypePopupMenu, w.PopupMenu1, w.NodeColourCanvas,
                w.CurveColourCanvas, w.ShowErrorBarsCheckBox, w.VisibleCheckBox, w.LineBestFitCheckBox,
                w.qSortPushButton, w.AddPtBtn, w.DelPtBtn, w.FillCheckBox, w.DepthEditField, w.DepthLittleArrows,
                w.TiltScaleEditField, w.TiltLittleArrows, w.LittleArrowsOrder};
    }
};

}  // namespace

TEST_F(CurvePageTest, LoadsTheCurveUnderTheGuardAndEnablesThePage)
{
    const Ref<cCurve> line = AddCurve("Line", 3);
    line->Node(1)->Width = 7;
    line->Node(2)->Width = 12;
    line->NodesShowErrorBars = true;
    line->Visible = true;
    line->ShowLineBestFit = true;
    line->FillAreaUnderCurve = true;
    line->DepthOffSet = 4;
    line->PieTiltScale = 0.5;
    window->PatternPopUp->AddRow("No Line");
    window->PatternPopUp->SetListIndex(0);
    // The four controls first hold values the loading must change, so that each
    // raises its handler; every handler the loading raises sees the guard set.
    window->Slider1->SetValue(1);
    window->VisibleCheckBox->SetValue(false);
    window->FillCheckBox->SetValue(false);
    window->DepthEditField->SetText("");
    std::vector<bool> guardSeen;
    for (auto* event : {&window->Slider1->ValueChanged, &window->VisibleCheckBox->Action,
                        &window->FillCheckBox->Action, &window->DepthEditField->TextChange}) {
        *event = [&, old = std::move(*event)] {
            guardSeen.push_back(Chart().IgnoreChange);
            old();
        };
    }
    Select(0);
    EXPECT_EQ(guardSeen, std::vector<bool>(4, true));
    EXPECT_FALSE(Chart().IgnoreChange);
    EXPECT_EQ(window->Slider1->Value(), 7);
    // The slider moved under the guard: the nodes keep their sizes.
    EXPECT_EQ(line->Node(2)->Width, 12);
    EXPECT_TRUE(window->ShowErrorBarsCheckBox->Value());
    EXPECT_TRUE(window->VisibleCheckBox->Value());
    EXPECT_TRUE(window->LineBestFitCheckBox->Value());
    EXPECT_TRUE(window->FillCheckBox->Value());
    EXPECT_EQ(window->DepthEditField->Text(), "4");
    EXPECT_EQ(window->TiltScaleEditField->Text(), "0.5");
    EXPECT_EQ(window->PatternPopUp->ListIndex(), -1);
    for (const Ref<Control>& c : Loaded()) {
        SCOPED_TRACE(c->Name.toStdString());
        EXPECT_TRUE(c->Enabled());
    }
    // The depth and tilt controls stay hidden; the pie controls belong to "Pie" only.
    EXPECT_FALSE(window->DepthEditField->Visible());
    EXPECT_FALSE(window->PieShowLabelsCheckBox->Enabled());
    EXPECT_TRUE(TestMessages().messages.isEmpty());

    // Moving the slider afterwards sizes every node of the curve.
    window->Slider1->SetValue(20);
    for (Integer i = 1; i <= 3; ++i) EXPECT_EQ(line->Node(i)->Width, 20);
}

TEST_F(CurvePageTest, PieControlsFollowTheCurveNameAndTheScaleRowItsTag)
{
    struct Case {
        const char* name;
        double scale;
        bool pie;
        Integer scaleRow;  // a scale of no row keeps the row shown before
    };
    // Names are found ignoring case, first match: each case has a name of its own.
    const Case cases[] = {{"pIE", 0.5, true, 2}, {"Slices", 0.25, false, 3}, {"Wedges", 1.0, false, 0},
                          {"Rings", 0.7, false, 0}};
    const char* rows[] = {"100%", "75%", "50%", "25%"};
    const double tags[] = {1, 0.75, 0.5, 0.25};
    for (int i = 0; i < 4; ++i) {
        window->PieScalePopupMenu->AddRow(rows[i]);
        window->PieScalePopupMenu->SetRowTag(i, tags[i]);
    }
    Integer row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Ref<cCurve> curve = AddCurve(c.name, 1);
        curve->PieScale = c.scale;
        curve->ShowNodeLabels = true;
        Select(row++);
        EXPECT_EQ(window->PieShowLabelsCheckBox->Enabled(), c.pie);
        EXPECT_EQ(window->PieShowPercLabelsCheckBox->Enabled(), c.pie);
        EXPECT_EQ(window->PieScalePopupMenu->Enabled(), c.pie);
        EXPECT_TRUE(window->PieShowLabelsCheckBox->Value());
        EXPECT_EQ(window->PieScalePopupMenu->ListIndex(), c.scaleRow);
    }
}

TEST_F(CurvePageTest, ACurveWithoutNodesIsReportedAndLeavesTheInspectorWorking)
{
    AddCurve("Empty", 0);
    const Ref<cCurve> full = AddCurve("Full", 2);
    Select(0);
    EXPECT_EQ(TestMessages().messages, QStringList({"Error. OutOfBoundsException"}));
    // The guard is cleared; only the first step's controls were enabled.
    EXPECT_FALSE(Chart().IgnoreChange);
    EXPECT_TRUE(window->Slider1->Enabled());
    EXPECT_FALSE(window->ShowErrorBarsCheckBox->Enabled());
    // The handlers that test the guard work again: another curve loads.
    Select(1);
    EXPECT_EQ(TestMessages().messages.size(), 1);
    EXPECT_TRUE(window->FillCheckBox->Enabled());
    window->Slider1->SetValue(30);
    EXPECT_EQ(full->Node(2)->Width, 30);
}

TEST_F(CurvePageTest, NoSelectionClearsThePageAndKeepsTheValues)
{
    AddCurve("Pie", 2);
    Select(0);
    window->PieShowPercLabelsCheckBox->SetValue(true);
    window->StatsListBox->AddRow("Name");
    window->StatsListBox->SetEnabled(true);
    Select(-1);
    EXPECT_EQ(window->StatsListBox->ListCount(), 0);
    EXPECT_FALSE(window->StatsListBox->Enabled());
    // Everything the loading enabled is off again, qSort and the tilt controls included.
    for (const Ref<Control>& c : Loaded()) {
        SCOPED_TRACE(c->Name.toStdString());
        EXPECT_FALSE(c->Enabled());
    }
    EXPECT_FALSE(window->PieShowLabelsCheckBox->Enabled());
    EXPECT_TRUE(window->PieShowPercLabelsCheckBox->Enabled());
    EXPECT_TRUE(window->PieShowPercLabelsCheckBox->Value());
    EXPECT_TRUE(window->PieScalePopupMenu->Enabled());
    EXPECT_FALSE(Chart().IgnoreChange);
}

TEST_F(CurvePageTest, NothingChangesWhileTheGuardIsSetOrWhenNoCurveHasTheName)
{
    const Ref<cCurve> curve = AddCurve("Line", 2);
    window->CurvePopupMenu->AddRow("Nowhere");
    Select(1);  // names no curve
    EXPECT_FALSE(window->Slider1->Enabled());
    Chart().IgnoreChange = true;
    Select(0);
    Select(-1);
    EXPECT_FALSE(window->Slider1->Enabled());
    EXPECT_TRUE(Chart().IgnoreChange);
    // The slider resizes nothing under the guard, nor without a curve of its name.
    window->Slider1->SetValue(40);
    EXPECT_NE(curve->Node(1)->Width, 40);
    Chart().IgnoreChange = false;
    window->CurvePopupMenu->SetListIndex(1);
    window->Slider1->SetValue(41);
    EXPECT_NE(curve->Node(1)->Width, 41);
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

}  // namespace curve_page_tests
