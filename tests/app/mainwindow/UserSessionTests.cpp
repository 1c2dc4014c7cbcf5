// A session on the real main window worked as a user works it: only mouse clicks
// and key presses on the window's own widgets, no handler called and no control
// set by the test. Afterwards the chart's model and its picture are checked.
#include "../gallery/GalleryFixture.h"

#include "chart/text/cLegend.h"

#include "platform/Format.h"
#include "platform/Text.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <cmath>

namespace user_session_tests {

namespace {

class UserSessionTest : public GalleryFixture {
protected:
    void SetUp() override
    {
        GalleryFixture::SetUp();
        Open();
        TestMessages().messages.clear();
    }

    void ClickTab(int page)
    {
        QTabBar* bar = static_cast<QTabWidget*>(window->TabPanel1->Widget())->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
        ASSERT_EQ(window->TabPanel1->Value(), page);
    }
    static void Click(const Control& control, QPoint at = {})
    {
        QWidget* w = control.Widget();
        QTest::mouseClick(w, Qt::LeftButton, {}, at.isNull() ? w->rect().center() : at);
    }
    // Typing into a closed popup picks the first row that begins with the text.
    static void TypeInto(const Control& popup, const char* text) { QTest::keyClicks(popup.Widget(), text); }
    // A field's text replaced by typing, key by key.
    static void Retype(const Control& field, const char* text)
    {
        QWidget* w = field.Widget();
        // A double-click selects the number; typing replaces it.
        QTest::mouseDClick(w, Qt::LeftButton);
        QTest::keyClicks(w, text);
    }
    // Double-clicks a cell of the Data page's list, types over its text and moves on
    // with Tab, which commits the edit (Return is one of the keys a number refuses).
    void EditCell(int row, int column, const char* text)
    {
        auto* view = static_cast<QTableView*>(window->AllDataPointsListBox->Widget());
        const QRect cell = view->visualRect(view->model()->index(row, column));
        ASSERT_TRUE(cell.isValid());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, cell.center());
        QLineEdit* editor = view->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Tab);
    }
    // Pixels of the colour inside the plot region.
    int CountInRegion(Color colour) const
    {
        const cGraphObject& r = *Chart().GraphRegion;
        return CountColor(Chart().CachePicture, colour, r.Left, r.Top, r.Width, r.Height);
    }
    // The highest row of the plot region holding the colour outside the legend's
    // box (the legend shows each curve's colour too); -1 for none.
    Integer TopOf(Color colour) const
    {
        const cGraphObject& r = *Chart().GraphRegion;
        const cGraphObject& legend = *Chart().Legend;
        const auto inLegend = [&](Integer x, Integer y) {
            return legend.Visible && x >= legend.Left && x < legend.Left + legend.Width && y >= legend.Top &&
                   y < legend.Top + legend.Height;
        };
        for (Integer y = r.Top; y < r.Top + r.Height; ++y)
            for (Integer x = r.Left; x < r.Left + r.Width; ++x)
                if (!inLegend(x, y) && Pixel(x, y) == colour) return y;
        return -1;
    }
};

}  // namespace

TEST_F(UserSessionTest, BarGraphGroupedEditedThroughTheInspector)
{
    // The Graph page: the graph popup stepped down from "Sharemarket" with the
    // arrow key, each row built on the way.
    ASSERT_EQ(window->GraphTypePopupMenu->Text(), "Sharemarket");
    for (int i = 0; i < 4; ++i) QTest::keyClick(window->GraphTypePopupMenu->Widget(), Qt::Key_Down);
    ASSERT_EQ(window->GraphTypePopupMenu->Text(), "Bar Graph Grouped");
    ASSERT_EQ(Chart().NumberOfCurves(), 3);
    const Ref<cCurve> first = Chart().Curve(1);
    const Ref<cCurve> second = Chart().Curve(2);
    const Color firstColour = first->Node(1)->goForeColor;
    const Color secondColour = second->Node(1)->goForeColor;

    // The Curve page: the second curve, a new colour from the swatch's red band,
    // hidden, two points added and the points sorted.
    ClickTab(2);
    QTest::keyClick(window->CurvePopupMenu->Widget(), Qt::Key_Down);
    ASSERT_EQ(window->CurvePopupMenu->Text(), second->Text);
    const Integer band = window->CurveColourCanvas->Height() / 6;
    Click(*window->CurveColourCanvas, QPoint(100, band));
    EXPECT_EQ(second->goForeColor, RGB(200, 0, 0));
    EXPECT_GT(CountInRegion(secondColour), 0);
    ASSERT_TRUE(window->VisibleCheckBox->Value());
    Click(*window->VisibleCheckBox, QPoint(8, 10));
    EXPECT_FALSE(second->Visible);
    EXPECT_EQ(CountInRegion(secondColour), 0);
    Click(*window->AddPtBtn);
    Click(*window->AddPtBtn);
    ASSERT_EQ(second->NodeCount(), 8);
    EXPECT_NEAR(second->Node(8)->XValue, 6 * 1.1 * 1.1, 1e-12);
    Click(*window->qSortPushButton);
    for (Integer i = 2; i <= second->NodeCount(); ++i) EXPECT_LE(second->Node(i - 1)->XValue, second->Node(i)->XValue);
    // The statistics list follows the added points.
    EXPECT_EQ(window->StatsListBox->Cell(1, 1), "8");

    // The Data page: the second curve's points, the first point's Y typed in.
    ClickTab(3);
    QTest::keyClick(window->CurvePopupMenuTwo->Widget(), Qt::Key_Down);
    ASSERT_EQ(window->CurvePopupMenuTwo->Text(), second->Text);
    ASSERT_EQ(window->AllDataPointsListBox->ListCount(), 8);
    EditCell(0, 5, "30.5");
    EXPECT_EQ(second->Node(1)->YValue, 30.5);
    EXPECT_EQ(window->AllDataPointsListBox->Cell(0, 5), "30.5");

    // The Axis page: "Y", two decimals from the preset popup, and a maximum of 100.
    ClickTab(1);
    TypeInto(*window->AxisPopupMenu, "Y");
    ASSERT_EQ(window->AxisPopupMenu->Text(), "Y");
    const Ref<cAxis> y = Chart().GetAXIS("Y");
    TypeInto(*window->MajorTickFormatSpecPopupMenu, "Two");
    EXPECT_EQ(window->MajorTickFormatSpec->Text(), "-########0.00");
    EXPECT_EQ(y->MajorTickFormatSpec, "-########0.00");
    Retype(*window->AXISMax, "100");
    EXPECT_EQ(window->AXISMax->Text(), "100");
    EXPECT_EQ(y->MaxValue, 100.0);
    EXPECT_FALSE(y->AutoSizeMax);
    EXPECT_FALSE(window->AXISMaxAutoSizeCheckBox->Value());
    EXPECT_EQ(Format(y->MaxValue, y->MajorTickFormatSpec), "100.00");

    // Nothing went wrong on the way, and the picture shows the result: the hidden
    // curve has no bar, and the first curve's tallest bar (50) reaches the height
    // that the range up to 100 gives it.
    EXPECT_TRUE(TestMessages().messages.isEmpty()) << TestMessages().messages.join("; ").toStdString();
    EXPECT_FALSE(Chart().IgnoreChange);
    EXPECT_EQ(CountInRegion(secondColour), 0);
    const cGraphObject& region = *Chart().GraphRegion;
    const Double tallest = 50.0;
    const Double expected = region.Top + region.Height * (y->MaxValue - tallest) / (y->MaxValue - y->MinValue);
    const Integer top = TopOf(firstColour);
    ASSERT_GE(top, 0);
    EXPECT_NEAR(Double(top), expected, 3.0);
    EXPECT_GT(Double(top), region.Top + region.Height * 0.3);
}

}  // namespace user_session_tests
