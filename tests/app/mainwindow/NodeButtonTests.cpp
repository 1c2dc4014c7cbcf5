// "Add Pt", "Del Pt" and "qSort" on the selected curve, clicked as a user clicks
// them, on demonstrations chosen through the graph-type popup; a small chart of
// three unsorted points for the sort, which no demonstration has.
#include "CurveControlsFixture.h"

#include <QCoreApplication>
#include <QEvent>

#include <algorithm>
#include <cmath>

namespace node_button_tests {

namespace {

class NodeButtonTest : public CurveControlsFixture {
public:
    static std::vector<Double> Xs(cCurve& c)
    {
        std::vector<Double> xs;
        for (Integer i = 1; i <= c.NodeCount(); ++i) xs.push_back(c.Node(i)->XValue);
        return xs;
    }
    static QStringList Labels(cCurve& c)
    {
        QStringList labels;
        for (Integer i = 1; i <= c.NodeCount(); ++i) labels << c.Node(i)->Text;
        return labels;
    }
};

}  // namespace

// Each click appends the last point times 1.1 in X and Y, a copy of the last
// point in all else, numbered by its place; the auto-sized axes take it in.
TEST_F(NodeButtonTest, AddPtExtrapolatesTheLastPointAndTheAxesGrow)
{
    struct Case {
        const char* demonstration;
        const char* curve;
        Double x, y;  // the last point
    };
    const Case cases[] = {{"Simple", "Untitled Curve", 5, 5}, {"Bar Graph Grouped", "Windows", 6, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.curve);
        ChooseCurve(c.demonstration, c.curve);
        const Ref<cCurve> curve = CurveNamed(c.curve);
        const Integer n = curve->NodeCount();
        const Ref<cNode> last = curve->Node(n);
        ASSERT_EQ(last->XValue, c.x);
        ASSERT_EQ(last->YValue, c.y);
        ForgetPicture();
        Click(*window->AddPtBtn);
        Click(*window->AddPtBtn);
        ASSERT_EQ(curve->NodeCount(), n + 2);
        EXPECT_EQ(layouts, 2);
        EXPECT_TRUE(Redrawn());
        for (Integer k = 1; k <= 2; ++k) {
            const cNode& added = *curve->Node(n + k);
            SCOPED_TRACE(k);
            EXPECT_DOUBLE_EQ(added.XValue, c.x * std::pow(1.1, Double(k)));
            EXPECT_DOUBLE_EQ(added.YValue, c.y * std::pow(1.1, Double(k)));
            EXPECT_EQ(added.Text, QString::number(n + k));
            EXPECT_EQ(added.Shape, last->Shape);
            EXPECT_EQ(added.Width, last->Width);
            EXPECT_EQ(Color(added.goForeColor), Color(last->goForeColor));
        }
        EXPECT_TRUE(window->AddPtBtn->Enabled());
        EXPECT_TRUE(window->DelPtBtn->Enabled());
    }
    // "Simple" sizes both axes itself: they reach the new points.
    ChooseCurve("Simple", "Untitled Curve");
    Click(*window->AddPtBtn);
    EXPECT_GE(Chart().Xaxis->MaxValue, 5.5);
    EXPECT_GE(Chart().Yaxis->MaxValue, 5.5);
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

// "Del Pt" removes the last point at each click, down to none and then nothing;
// the buttons stay enabled. Selected again, the empty curve is reported by the
// Curve page's loading, which leaves the inspector working: the guard is clear,
// the switches store and redraw, and "Add Pt" starts the curve again at (75, 100).
TEST_F(NodeButtonTest, DeletingEveryPointAndSelectingTheCurveAgainLeavesTheInspectorWorking)
{
    ChooseCurve("Bar Graph Grouped", "Windows");
    const Ref<cCurve> windows = CurveNamed("Windows");
    const QStringList labels = Labels(*windows);
    for (Integer left = 5; left >= 0; --left) {
        Click(*window->DelPtBtn);
        ASSERT_EQ(windows->NodeCount(), left);
        EXPECT_EQ(Labels(*windows), labels.mid(0, left));
    }
    ForgetPicture();
    Click(*window->DelPtBtn);  // nothing left to remove
    EXPECT_EQ(windows->NodeCount(), 0);
    EXPECT_EQ(layouts, 1);
    EXPECT_TRUE(window->DelPtBtn->Enabled());
    EXPECT_TRUE(window->AddPtBtn->Enabled());
    EXPECT_TRUE(TestMessages().messages.isEmpty());

    SelectCurve("Mac");
    SelectCurve("Windows");
    EXPECT_EQ(TestMessages().messages, QStringList({"Error. OutOfBoundsException"}));
    EXPECT_FALSE(Chart().IgnoreChange);
    TestMessages().messages.clear();
    // The handlers that skip or hold back under the guard work again.
    ForgetPicture();
    Click(*window->FillCheckBox);
    EXPECT_EQ(bool(windows->FillAreaUnderCurve), window->FillCheckBox->Value());
    EXPECT_TRUE(Redrawn());
    Pick(*window->CurveColourCanvas, 2, 64);
    EXPECT_EQ(Color(windows->goForeColor), RGB(0, 128, 0));

    Click(*window->AddPtBtn);
    ASSERT_EQ(windows->NodeCount(), 1);
    const cNode& first = *windows->Node(1);
    EXPECT_EQ(first.XValue, 75.0);
    EXPECT_EQ(first.YValue, 100.0);
    EXPECT_EQ(first.Text, "1");
    const Ref<cNode> templateNode = windows->Node.UBound() >= 0 ? windows->Node(0) : Ref<cNode>();
    if (templateNode.IsNil()) {
        // A new black point 5 wide (the column drawing makes it a bar of its value's height).
        EXPECT_EQ(Color(first.goForeColor), Colors::Black);
        EXPECT_EQ(first.Width, 5);
    }
    // With a point again the curve loads whole.
    SelectCurve("Mac");
    SelectCurve("Windows");
    EXPECT_TRUE(TestMessages().messages.isEmpty());
    EXPECT_EQ(window->Slider1->Value(), first.Width);
}

// Statistics written by the buttons follow the points as they are, also after a
// point's value was written in place (as the Data page writes it).
TEST_F(NodeButtonTest, TheButtonsLeaveStatisticsOfThePointsAsTheyAre)
{
    ChooseCurve("Simple", "Untitled Curve");
    const Ref<cCurve> curve = CurveNamed("Untitled Curve");
    curve->Node(6)->YValue = 0.0;  // (0,0) … (4,4), (5,0)
    Click(*window->AddPtBtn);      // (5.5, 0)
    ASSERT_EQ(curve->NodeCount(), 7);
    EXPECT_DOUBLE_EQ(curve->Node(7)->YValue, 0.0);
    EXPECT_DOUBLE_EQ(curve->SumY, 10.0);
    EXPECT_DOUBLE_EQ(curve->MeanY, 10.0 / 7.0);
    EXPECT_DOUBLE_EQ(curve->MaxYValue, 4.0);
    EXPECT_EQ(curve->MaxYNodePos, 5);

    curve->Node(1)->YValue = 9.0;
    Click(*window->DelPtBtn);
    ASSERT_EQ(curve->NodeCount(), 6);
    EXPECT_DOUBLE_EQ(curve->SumY, 19.0);
    EXPECT_DOUBLE_EQ(curve->MeanY, 19.0 / 6.0);
    EXPECT_DOUBLE_EQ(curve->MaxYValue, 9.0);
    EXPECT_EQ(curve->MaxYNodePos, 1);
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

// Points at X 3, 1, 2 (labels 1, 2, 3) sorted by "qSort": X 1, 2, 3 with labels
// 2, 3, 1, repainted and laid out again; the joined line then runs in X order.
TEST_F(NodeButtonTest, QSortPutsThePointsInAscendingX)
{
    OpenOnEmptyChart();
    for (const Double x : {3.0, 1.0, 2.0}) Chart().AddNode(QStringLiteral("Three"), x, x * 10.0);
    window->CurvePopupMenu->AddRow("Three");
    SelectCurve("Three");
    const Ref<cCurve> curve = CurveNamed("Three");
    ASSERT_EQ(Labels(*curve), QStringList({"1", "2", "3"}));
    ForgetPicture();
    Click(*window->qSortPushButton);
    EXPECT_EQ(Xs(*curve), (std::vector<Double>{1.0, 2.0, 3.0}));
    EXPECT_EQ(Labels(*curve), QStringList({"2", "3", "1"}));
    EXPECT_DOUBLE_EQ(curve->Node(1)->YValue, 10.0);
    EXPECT_TRUE(Redrawn());
    EXPECT_EQ(layouts, 1);
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

// With no row of the curve popup chosen, the Curve page's loading disables the
// three buttons, so a click does nothing; the handlers themselves return at once
// without a chosen row (or, for "Add Pt", without a curve name).
TEST_F(NodeButtonTest, WithoutASelectedCurveNothingHappens)
{
    ChooseCurve("Bar Graph Grouped", "Windows");
    window->CurvePopupMenu->SetListIndex(-1);
    EXPECT_FALSE(window->AddPtBtn->Enabled());
    EXPECT_FALSE(window->DelPtBtn->Enabled());
    EXPECT_FALSE(window->qSortPushButton->Enabled());
    CurveNamed("Mac")->Node(1)->XValue = 99.0;
    ForgetPicture();
    for (const Ref<PushButton>& b : {window->AddPtBtn, window->DelPtBtn, window->qSortPushButton}) Click(*b);
    for (const char* name : {"Mac", "Windows", "Linux"}) EXPECT_EQ(CurveNamed(name)->NodeCount(), 6);
    EXPECT_EQ(CurveNamed("Mac")->Node(1)->XValue, 99.0);
    EXPECT_FALSE(Redrawn());
    // Raised all the same (as code may raise them), they change and redraw nothing.
    window->AddPtBtn_Action();
    window->DelPtBtn_Action();
    window->qSortPushButton_Action();
    EXPECT_FALSE(Redrawn());
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

// A chosen row that names no curve: "Add Pt" reports its failure with its own
// message; "Del Pt" lets it pass to the framework, which reports it; "qSort"
// finds no curve to sort and only lays the chart out. Of two curves of the same
// name the first is the one changed.
TEST_F(NodeButtonTest, AnUnknownNameIsReportedAndASharedNameActsOnTheFirstCurve)
{
    ChooseCurve("Bar Graph Grouped", "Windows");
    window->CurvePopupMenu->AddRow("Nowhere");
    SelectCurve("Nowhere");
    Click(*window->AddPtBtn);
    EXPECT_EQ(TestMessages().messages, QStringList({"An exception has occurred"}));
    TestMessages().messages.clear();
    Click(*window->DelPtBtn);
    ASSERT_EQ(TestMessages().messages.size(), 1);
    EXPECT_TRUE(TestMessages().messages[0].contains("OutOfBoundsException"));
    TestMessages().messages.clear();
    ForgetPicture();
    Click(*window->qSortPushButton);
    EXPECT_EQ(layouts, 1);
    EXPECT_TRUE(TestMessages().messages.isEmpty());
    for (const char* name : {"Mac", "Windows", "Linux"}) EXPECT_EQ(CurveNamed(name)->NodeCount(), 6);

    Chart().Curve(3)->Text = "Windows";  // "Linux" renamed
    SelectCurve("Windows");
    Click(*window->AddPtBtn);
    EXPECT_EQ(Chart().Curve(2)->NodeCount(), 7);
    EXPECT_EQ(Chart().Curve(3)->NodeCount(), 6);
    Click(*window->DelPtBtn);
    Click(*window->DelPtBtn);
    EXPECT_EQ(Chart().Curve(2)->NodeCount(), 5);
    EXPECT_EQ(Chart().Curve(3)->NodeCount(), 6);
    Chart().Curve(2)->Node(1)->XValue = 50.0;
    Chart().Curve(3)->Node(1)->XValue = 50.0;
    Click(*window->qSortPushButton);
    EXPECT_EQ(Chart().Curve(2)->Node(5)->XValue, 50.0);
    EXPECT_EQ(Chart().Curve(3)->Node(1)->XValue, 50.0);
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

// "Del Pt" down to no point on a curve whose caption is shown (the baseline of
// "AB Reversal Graph"), then once more: no message at any click, the curve's
// rings and caption leave the chart, the other curve stays, and the pointer
// moving across the chart and off it raises nothing either.
TEST_F(NodeButtonTest, DeletingEveryPointOfACaptionedCurveShowsNothing)
{
    const Color kBaseLine = RGB(0x8C, 0x46, 0x4A);
    const Color kIntervention = RGB(0, 0, 0xFF);
    ChooseCurve("AB Reversal Graph", "BaseLine");
    const Ref<cCurve> baseLine = CurveNamed("BaseLine");
    ASSERT_TRUE(baseLine->ShowCurveLabel);
    ASSERT_EQ(baseLine->NodeCount(), 4);
    EXPECT_GT(CountAll(kBaseLine), 0);
    for (Integer left = 3; left >= -1; --left) {
        SCOPED_TRACE(left);
        ForgetPicture();
        Click(*window->DelPtBtn);
        EXPECT_EQ(baseLine->NodeCount(), std::max<Integer>(left, 0));
        EXPECT_TRUE(Redrawn());
        EXPECT_TRUE(TestMessages().messages.isEmpty()) << TestMessages().messages.join("; ").toStdString();
    }
    EXPECT_EQ(CountAll(kBaseLine), 0);
    EXPECT_GT(CountAll(kIntervention), 0);

    int moves = 0;
    Chart().MouseMove = [&](Integer, Integer) { ++moves; };
    QWidget* canvas = Chart().Widget();
    for (int pass = 0; pass < 3; ++pass) {
        for (int x = 0; x < canvas->width(); x += 7) QTest::mouseMove(canvas, QPoint(x, canvas->height() / 2));
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(canvas, &leave);
    }
    Chart().MouseMove = nullptr;
    EXPECT_GT(moves, 3 * 50);
    EXPECT_TRUE(TestMessages().messages.isEmpty()) << TestMessages().messages.join("; ").toStdString();
}

}  // namespace node_button_tests
