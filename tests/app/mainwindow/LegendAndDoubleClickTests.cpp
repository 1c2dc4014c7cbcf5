// The window's own legend for three demonstrations, the chart's double-clicks,
// in-place editing of the title and its end on a press on the window, and the
// node editor's OK redrawing this window's chart.
#include "MainWindowFixture.h"

#include "app/shell/wNode.h"

#include "chart/curves/cCurve.h"
#include "chart/objects/cNode.h"
#include "chart/text/cAxis.h"
#include "chart/text/cLegend.h"
#include "chart/text/cText.h"

#include "platform/RGBSurface.h"
#include "support/Pixels.h"

#include <QTabWidget>
#include <QTest>

namespace legend_and_double_click_tests {

namespace {

const Color kGrey = RGB(128, 128, 128);
const Color kColours[] = {RGB(255, 0, 0), RGB(0, 0, 255), RGB(0, 160, 0)};

class LegendTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        OpenOnEmptyChart();
        TestMessages().messages.clear();
    }
    // A chart of `curves` curves, red, blue and green, named "A", "B", "C".
    void Curves(int curves)
    {
        for (int k = 0; k < curves; ++k) {
            Chart().AddCurve(QString(QChar('A' + k)));
            Chart().Curve(k + 1)->goForeColor = kColours[k];
            Chart().AddNode(k + 1, 1.0, 1.0);
        }
    }
    void Show(const char* demonstration)
    {
        for (Integer row = 0; row < window->GraphTypePopupMenu->ListCount(); ++row)
            if (window->GraphTypePopupMenu->List(row) == demonstration) window->GraphTypePopupMenu->SetListIndex(row);
        ASSERT_EQ(window->GraphTypePopupMenu->Text(), demonstration);
    }
    // The demonstration chosen as a user chooses it, its curves then replaced by
    // the fixture's `curves` (the legend is drawn for whatever curves the chart holds).
    void ShowWith(const char* demonstration, int curves)
    {
        Show(demonstration);
        Chart().ClearAllNodes();
        Curves(curves);
    }
    // Raises the legend hook on a grey picture of the chart's size.
    Boolean DrawLegendOn(const Ref<Picture>& picture)
    {
        picture->Graphics()->SetForeColor(kGrey);
        picture->Graphics()->FillRect(0, 0, picture->Width(), picture->Height());
        return window->OrvexCanvas_DrawLegend(*picture->Graphics(), Chart().Legend);
    }
};

}  // namespace

TEST_F(LegendTest, BarGraphGroupedPutsAFramedLegendInThePlotRegionsCorner)
{
    ShowWith("Bar Graph Grouped", 3);
    Chart().GraphRegion->Left = 60;
    Chart().GraphRegion->Top = 60;
    Chart().GraphRegion->Width = 463;
    const Ref<Picture> p = NewPicture(583, 365, 32);
    EXPECT_TRUE(DrawLegendOn(p));
    const cLegend& legend = *Chart().Legend;
    EXPECT_EQ(QRect(legend.Left, legend.Top, legend.Width, legend.Height), QRect(433, 70, 80, 75));
    EXPECT_TRUE(legend.Visible);
    EXPECT_FALSE(legend.IsDraggable);
    EXPECT_TRUE(legend.DrawOutline);
    EXPECT_EQ(legend.DrawOutlineColour, RGB(0, 0, 0));
    const Ref<RGBSurface> px = p->RGBSurface();
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        const Integer top = 70 + 25 * k - 20;
        EXPECT_EQ(px->Pixel(438 + 8, top + 8), kColours[k - 1]);  // the square
        EXPECT_EQ(px->Pixel(438, top + 8), RGB(0, 0, 0));          // its frame
        EXPECT_EQ(px->Pixel(438 + 15, top + 15), RGB(0, 0, 0));
        EXPECT_EQ(px->Pixel(435, top + 8), RGB(255, 255, 255));    // the white box
    }
    EXPECT_EQ(px->Pixel(432, 80), kGrey);  // nothing left of the legend
    EXPECT_EQ(px->Pixel(440, 146), kGrey);  // nor below its last row
    // The names, dark, right of the squares.
    const InkBox names = BoundsWhere(p, [](Color c) { return c.Red() + c.Green() + c.Blue() < 200; });
    EXPECT_GE(names.right, 433 + 25);
}

TEST_F(LegendTest, ComplexAndAbReversalKeepThePlaceAndDrawNoFrame)
{
    for (const char* shown : {"Complex", "AB Reversal Graph"}) {
        SCOPED_TRACE(shown);
        ShowWith(shown, 2);
        Chart().Legend->Left = 200;
        Chart().Legend->Top = 40;
        Chart().Legend->IsDraggable = true;
        const Ref<Picture> p = NewPicture(583, 365, 32);
        EXPECT_TRUE(DrawLegendOn(p));
        const cLegend& legend = *Chart().Legend;
        EXPECT_EQ(QRect(legend.Left, legend.Top, legend.Width, legend.Height), QRect(200, 40, 120, 50));
        EXPECT_TRUE(legend.IsDraggable);
        EXPECT_TRUE(legend.DrawOutline);
        const Ref<RGBSurface> px = p->RGBSurface();
        EXPECT_EQ(px->Pixel(205, 45), kColours[0]);  // no frame: the square's own colour at its corner
        EXPECT_EQ(px->Pixel(205 + 15, 70 + 15), kColours[1]);
        EXPECT_EQ(px->Pixel(319, 41), RGB(255, 255, 255));
    }
}

TEST_F(LegendTest, OtherDemonstrationsLeaveTheLegendToTheChartAndAnEmptyChartShowsNone)
{
    ShowWith("ABA Reversal Graph", 1);
    Chart().Legend->Visible = true;
    window->CheckBox1->SetValue(false);
    Chart().Legend->Visible = true;
    const Ref<Picture> p = NewPicture(100, 100, 32);
    EXPECT_FALSE(DrawLegendOn(p));
    EXPECT_FALSE(Chart().Legend->Visible);  // from the box, for the next redraw
    EXPECT_EQ(InkBounds(p, kGrey).Width(), 0);

    ShowWith("Complex", 0);
    const Ref<Picture> empty = NewPicture(583, 365, 32);
    EXPECT_TRUE(DrawLegendOn(empty));
    EXPECT_EQ(Chart().Legend->Height, 0);
    EXPECT_EQ(InkBounds(empty, kGrey).Width(), 0);
}

TEST_F(LegendTest, TheChartsRedrawShowsTheWindowsLegend)
{
    ShowWith("Complex", 2);
    Chart().Legend->Left = 300;
    Chart().Legend->Top = 30;
    window->CheckBox1->SetValue(true);  // shows the legend and redraws
    const Ref<RGBSurface> px = Chart().CachePicture->RGBSurface();
    EXPECT_EQ(px->Pixel(305 + 8, 35 + 8), kColours[0]);
    EXPECT_EQ(px->Pixel(305 + 8, 60 + 8), kColours[1]);
    EXPECT_EQ(px->Pixel(300, 50), RGB(0, 0, 0));  // the legend's own outline
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

TEST_F(LegendTest, DoubleClicksOnAxisTitleTitleAndLegend)
{
    const Ref<cAxis> x = Chart().GetAXIS("X");
    x->AXISLabelText->Text = "Time";
    EXPECT_TRUE(window->OrvexCanvas_DoubleClickAXISlabel(1, 0, 0, x));
    x->AXISLabelText->Text = "";
    EXPECT_TRUE(window->OrvexCanvas_DoubleClickAXISlabel(1, 0, 0, x));
    EXPECT_EQ(TestMessages().messages, QStringList({"You double clicked the text 'Time'", "You double clicked the text ''"}));
    TestMessages().messages.clear();

    cText& title = *Chart().title;
    title.Visible = true;
    title.Left = 100, title.Top = 20, title.Width = 80, title.Height = 16;
    cLegend& legend = *Chart().Legend;
    legend.Visible = true;
    legend.Left = 150, legend.Top = 30, legend.Width = 100, legend.Height = 50;
    struct Case {
        Integer x, y;
        bool titleVisible;
        const char* message;  // nullptr: not handled
    };
    const Case cases[] = {{100, 20, true, "You double clicked the Title"},
                          {180, 36, true, "You double clicked the Title"},  // edges included, the title first
                          {170, 34, false, "You double clicked the Legend"},  // a hidden title is no hit
                          {250, 80, true, "You double clicked the Legend"},
                          {10, 10, true, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        TestMessages().messages.clear();
        title.Visible = c.titleVisible;
        EXPECT_EQ(window->OrvexCanvas_DoubleClick(c.x, c.y), c.message != nullptr);
        EXPECT_EQ(TestMessages().messages, c.message ? QStringList({c.message}) : QStringList());
    }
}

TEST_F(LegendTest, TitleEditingPlacesTheEditorOverTheTitleAndAWindowPressEndsIt)
{
    cText& title = *Chart().title;
    title.Visible = true;
    title.Text = "Sharemarket";
    title.Left = 120, title.Top = 8, title.Width = 90, title.Height = 20, title.TextSize = 14;
    Chart().InLineEditField = window->EditField1;  // as the "Complex" demonstration gives it
    EXPECT_TRUE(window->OrvexCanvas_DoubleClick(130, 10));
    const EditField& editor = *window->EditField1;
    EXPECT_EQ(QRect(editor.Left(), editor.Top(), editor.Width(), editor.Height()), QRect(133, 21, 583 - 120, 26));
    EXPECT_EQ(editor.Widget()->geometry(), QRect(120, 8, 463, 26));  // inside the chart
    EXPECT_TRUE(editor.Visible());
    EXPECT_EQ(editor.Text(), "Sharemarket");
    EXPECT_TRUE(TestMessages().messages.isEmpty());
    // Each change of the editor goes into the title, which keeps its place.
    window->EditField1->SetText("Shares");
    EXPECT_EQ(title.Text, "Shares");
    EXPECT_EQ(title.Left, 120);

    // A press on a tab page's empty area is on the page: the editor stays.
    auto* tabs = static_cast<QTabWidget*>(window->TabPanel1->Widget());
    QWidget* page = tabs->currentWidget();
    const QPoint empty = page->mapFrom(window->ContentWidget(), QPoint(560, 540));
    ASSERT_TRUE(page->rect().contains(empty));
    ASSERT_EQ(page->childAt(empty), nullptr);
    QTest::mouseClick(page, Qt::LeftButton, {}, empty);
    EXPECT_TRUE(editor.Visible());
    // So does a press on a label.
    QTest::mouseClick(window->StaticText24->Widget(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(editor.Visible());
    // A press on the window's background between the chart and the pages ends it.
    QTest::mouseClick(window->ContentWidget(), Qt::LeftButton, {}, QPoint(400, 400));
    EXPECT_FALSE(editor.Visible());
    EXPECT_EQ(title.Text, "Shares");
}

TEST_F(LegendTest, ANodeDoubleClickOpensTheNodeEditorWhoseOkRedrawsThisChart)
{
    Curves(1);
    Chart().AddNode(1, 2.0, 2.0);
    Chart().ChartResized();
    const Ref<cNode> node = Chart().Curve(1)->Node(2);
    const Integer before = node->Left;
    Chart().CachePicture = nullptr;
    modal->script = [](Window& editor) {
        auto& w = dynamic_cast<class wNode&>(editor);
        w.EditField2->SetText("1.5");
        w.PushButton1->Push();
    };
    EXPECT_FALSE(window->OrvexCanvas_NodeDoubleClick(1, 2, 0, 0, node));
    EXPECT_EQ(modal->runs, 1);
    EXPECT_EQ(node->XValue, 1.5);
    // Laid out again: the point moved and the chart was drawn anew.
    EXPECT_LT(node->Left, before);
    EXPECT_FALSE(Chart().CachePicture.IsNil());
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

}  // namespace legend_and_double_click_tests
