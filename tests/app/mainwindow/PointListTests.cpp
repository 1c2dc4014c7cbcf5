// The Data page's point list: filled from the curve CurvePopupMenuTwo names,
// keys filtered and Tab moving the real cell editor, edits written back into the
// row's own point, and the rows following the curve when its points change.
#include "MainWindowFixture.h"

#include "app/shell/wNode.h"

#include "chart/curves/cCurve.h"
#include "chart/objects/cNode.h"

#include "platform/Text.h"

#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include <functional>

namespace point_list_tests {

namespace {

class PointListTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        OpenOnEmptyChart();
        window->TabPanel1->SetValue(3);  // the "Data" page, so the list is on the screen
        TestMessages().messages.clear();
        Chart().Resized = [this] { ++layouts; };
    }
    // A curve of the chart with points (i, 10 i), labelled "p<i>", listed in the
    // Data page's popup.
    Ref<cCurve> AddCurve(const String& name, int points)
    {
        Chart().AddCurve(name);
        const Integer index = Chart().NumberOfCurves();
        for (int i = 1; i <= points; ++i) {
            Chart().AddNode(index, i, i * 10.0);
            Chart().Curve(index)->Node(i)->Text = QStringLiteral("p%1").arg(i);
        }
        window->CurvePopupMenuTwo->AddRow(name);
        return Chart().Curve(index);
    }
    void Show(const char* demonstration)
    {
        for (Integer row = 0; row < window->GraphTypePopupMenu->ListCount(); ++row)
            if (window->GraphTypePopupMenu->List(row) == demonstration) window->GraphTypePopupMenu->SetListIndex(row);
        ASSERT_EQ(window->GraphTypePopupMenu->Text(), demonstration);
    }
    Listbox& List() const { return *window->AllDataPointsListBox; }
    QTableView* View() const { return static_cast<QTableView*>(List().Widget()); }
    QStringList Row(Integer row) const
    {
        QStringList cells;
        for (Integer c = 0; c < List().ColumnCount(); ++c) cells << List().Cell(row, c);
        return cells;
    }
    // The open cell editor, once closed editors are gone.
    QLineEdit* Editor() const
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return View()->findChild<QLineEdit*>();
    }
    // The cell the open editor sits on, as (row, column); (-1, -1) for none.
    QPoint EditedCell() const
    {
        QLineEdit* editor = Editor();
        if (!editor) return {-1, -1};
        const QModelIndex cell = View()->indexAt(editor->geometry().center());
        return {cell.row(), cell.column()};
    }
    // Opens the editor on a cell of a selected row, replaces its text by typing and
    // commits it by Tab, as a user does.
    void TypeInto(Integer row, Integer column, const QString& text)
    {
        List().SetListIndex(row);
        List().EditCell(row, column);
        QLineEdit* editor = Editor();
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_Backspace);
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Tab);
    }

    // The list filled again from the first popup row; an open editor is dropped.
    void Refill()
    {
        window->CurvePopupMenuTwo->SetListIndex(-1);
        window->CurvePopupMenuTwo->SetListIndex(0);
    }

    int layouts = 0;
};

}  // namespace

TEST_F(PointListTest, ChoosingACurveListsItsPointsAsText)
{
    Show("Bar Graph Grouped");
    EXPECT_EQ(window->CurvePopupMenuTwo->Text(), "Mac");
    ASSERT_EQ(List().ListCount(), 6);
    EXPECT_EQ(List().ListIndex(), -1);
    struct Case {
        Integer popupRow;
        Integer row;
        QStringList cells;
    };
    const Case cases[] = {
        {0, 0, {"1", "Caucasian", "1", "0", "0", "50", "0", "0"}},
        {0, 5, {"6", "Other", "6", "0", "0", "1", "0", "0"}},
        {1, 1, {"2", "African", "2", "0", "0", "10", "0", "0"}},
        {2, 3, {"4", "Asian", "4", "0", "0", "8", "0", "0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.popupRow * 10 + c.row);
        window->CurvePopupMenuTwo->SetListIndex(c.popupRow);
        EXPECT_EQ(List().ListCount(), 6);
        EXPECT_EQ(Row(c.row), c.cells);
    }
    // Error limits and fractions as the plain text of a number.
    const Ref<cNode> node = Chart().GetCurve("Linux")->Node(2);
    node->XErrorUpperLimit = 0.25;
    node->YErrorLowerLimit = -1.5;
    node->YValue = 1.0 / 3.0;
    window->CurvePopupMenuTwo->SetListIndex(2);
    EXPECT_EQ(Row(1), QStringList({"2", "African", "2", "0.25", "0", "0.3333333", "0", "-1.5"}));
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

TEST_F(PointListTest, NoCurveOrNoPointsListsNothingAndTheGuardKeepsTheRows)
{
    AddCurve("Line", 3);
    AddCurve("Empty", 0);
    window->CurvePopupMenuTwo->AddRow("Nowhere");
    struct Case {
        Integer popupRow;
        Integer rows;
    };
    for (const Case& c : {Case{0, 3}, Case{1, 0}, Case{0, 3}, Case{2, 0}, Case{0, 3}, Case{-1, 0}}) {
        window->CurvePopupMenuTwo->SetListIndex(c.popupRow);
        EXPECT_EQ(List().ListCount(), c.rows) << c.popupRow;
    }
    // Names are found ignoring case.
    window->CurvePopupMenuTwo->AddRow("LINE");
    window->CurvePopupMenuTwo->SetListIndex(3);
    EXPECT_EQ(List().ListCount(), 3);
    // Under the guard a new choice leaves the rows as they are.
    Chart().IgnoreChange = true;
    window->CurvePopupMenuTwo->SetListIndex(1);
    EXPECT_EQ(List().ListCount(), 3);
    Chart().IgnoreChange = false;
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

TEST_F(PointListTest, OpeningMakesEveryColumnEditableUnlessTheGuardIsSet)
{
    for (Integer c = 0; c < 8; ++c) EXPECT_EQ(List().ColumnType(c), Listbox::kEditable) << c;
    for (Integer c = 0; c < 8; ++c) List().SetColumnType(c, Listbox::kNormal);
    Chart().IgnoreChange = true;
    window->AllDataPointsListBox_Open();
    EXPECT_EQ(List().ColumnType(2), Listbox::kNormal);
    Chart().IgnoreChange = false;
    window->AllDataPointsListBox_Open();
    for (Integer c = 0; c < 8; ++c) EXPECT_EQ(List().ColumnType(c), Listbox::kEditable) << c;
}

TEST_F(PointListTest, NumericCellsTakeOnlyTheKeysOfANumber)
{
    const Ref<cCurve> curve = AddCurve("Line", 2);
    curve->Node(1)->XValue = 2.5;
    curve->Node(1)->YValue = -3;
    window->CurvePopupMenuTwo->SetListIndex(0);
    struct Case {
        Integer row, column;
        const char* keys;  // typed into the emptied editor
        const char* shown; // the editor's text afterwards
    };
    // Row 0 holds X "2.5" and Y "-3"; row 1 holds X "2" and Y "20".
    const Case cases[] = {
        {1, 2, "12.5", "12.5"},       // digits and a first "."
        {1, 2, "1.2.3", "1.2.3"},     // the list's text of the cell counts, not the editor's: "2" has no "."
        {0, 2, "1.5", "15"},          // "2.5" has a "." already
        {1, 5, "7-", "7-"},           // "-" anywhere, after digits too
        {0, 5, "-4", "4"},            // "-3" has a "-" already
        {1, 3, "a+ ,e", ""},          // letters, "+", space, comma refused
        {1, 7, "9x", "9"},            // "Y-" is numeric too
        {0, 1, "a+ ,.-", "a+ ,.-"},   // "Text" takes any key
        {0, 0, "z9.", "z9."},         // so does "Num"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1,%2 %3").arg(c.row).arg(c.column).arg(c.keys).toStdString());
        List().EditCell(c.row, c.column);
        QLineEdit* editor = Editor();
        ASSERT_NE(editor, nullptr);
        editor->clear();
        QTest::keyClicks(editor, c.keys);
        EXPECT_EQ(editor->text(), c.shown);
        // Escape reaches the editor (and drops the edit) only in "Num" and "Text".
        QTest::keyClick(editor, Qt::Key_Escape);
        if (c.column <= 1) {
            EXPECT_EQ(Editor(), nullptr);
        } else {
            EXPECT_EQ(Editor(), editor);
        }
        Refill();  // drops an open editor without committing it
    }
    // Backspace and the arrows always reach the editor; Return is refused in the
    // numeric columns (the edit stays open).
    List().EditCell(1, 2);
    QLineEdit* editor = Editor();
    ASSERT_NE(editor, nullptr);
    editor->setText("123");
    editor->setCursorPosition(3);
    QTest::keyClick(editor, Qt::Key_Left);
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(editor->text(), "13");
    EXPECT_EQ(Editor(), editor);
    EXPECT_EQ(curve->Node(2)->XValue, 2.0);
}

TEST_F(PointListTest, TabAndShiftTabMoveTheEditorAlongTheRows)
{
    AddCurve("Line", 3);
    window->CurvePopupMenuTwo->SetListIndex(0);
    struct Case {
        Integer row, column;
        bool shift;
        Integer toRow, toColumn;
    };
    const Case cases[] = {
        {0, 2, false, 0, 3}, {0, 0, false, 0, 1}, {0, 7, false, 1, 1}, {2, 7, false, 2, 7},
        {1, 3, true, 1, 2},  {1, 2, true, 1, 1},  {1, 1, true, 0, 1},  {1, 0, true, 0, 1},
        {0, 1, true, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1,%2 shift %3").arg(c.row).arg(c.column).arg(c.shift).toStdString());
        List().EditCell(c.row, c.column);
        ASSERT_EQ(EditedCell(), QPoint(c.row, c.column));
        env->shift = c.shift;  // the Shift key as the keyboard has it now
        QTest::keyClick(Editor(), c.shift ? Qt::Key_Backtab : Qt::Key_Tab, c.shift ? Qt::ShiftModifier : Qt::NoModifier);
        EXPECT_EQ(EditedCell(), QPoint(c.toRow, c.toColumn));
        env->shift = false;
        QTest::keyClick(Editor(), Qt::Key_Escape);
    }
}

TEST_F(PointListTest, AnEditIsWrittenIntoTheRowsPointAndLaysTheChartOut)
{
    const Ref<cCurve> curve = AddCurve("Line", 3);
    window->CurvePopupMenuTwo->SetListIndex(0);
    struct Case {
        Integer column;
        const char* typed;
        std::function<Double(const cNode&)> field;
        Double value;
    };
    const Case cases[] = {
        {2, "2.5", [](const cNode& n) { return Double(n.XValue); }, 2.5},
        {3, "0.5", [](const cNode& n) { return Double(n.XErrorUpperLimit); }, 0.5},
        {4, "0.25", [](const cNode& n) { return Double(n.XErrorLowerLimit); }, 0.25},
        {5, "7.", [](const cNode& n) { return Double(n.YValue); }, 7.0},
        {6, "-1", [](const cNode& n) { return Double(n.YErrorUpperLimit); }, -1.0},
        {7, "3-", [](const cNode& n) { return Double(n.YErrorLowerLimit); }, 3.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        const int before = layouts;
        TypeInto(1, c.column, c.typed);
        EXPECT_EQ(c.field(*curve->Node(2)), c.value);
        EXPECT_EQ(List().Cell(1, c.column), c.typed);  // the cell keeps the text as typed
        EXPECT_GT(layouts, before);
        // The neighbours keep their values.
        EXPECT_EQ(curve->Node(1)->XValue, 1.0);
        EXPECT_EQ(curve->Node(3)->YValue, 30.0);
    }
    TypeInto(1, 1, "Peak");
    EXPECT_EQ(curve->Node(2)->Text, "Peak");
    EXPECT_EQ(curve->Node(1)->Text, "p1");
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

TEST_F(PointListTest, EditingNumIsRefusedAndTheRowKeepsItsOwnNumber)
{
    const Ref<cCurve> curve = AddCurve("Line", 3);
    window->CurvePopupMenuTwo->SetListIndex(0);
    const int before = layouts;
    TypeInto(0, 0, "3");
    EXPECT_EQ(TestMessages().messages, QStringList({"You can't change this yet"}));
    EXPECT_EQ(List().Cell(0, 0), "1");
    EXPECT_EQ(layouts, before);
    // The next edit in that row still lands on point 1, not on point 3.
    TypeInto(0, 5, "99");
    EXPECT_EQ(curve->Node(1)->YValue, 99.0);
    EXPECT_EQ(curve->Node(3)->YValue, 30.0);
}

TEST_F(PointListTest, WriteBackGuards)
{
    const Ref<cCurve> curve = AddCurve("Line", 2);
    window->CurvePopupMenuTwo->SetListIndex(0);
    struct Case {
        const char* what;
        std::function<void()> arrange;
        std::function<void()> undo;
    };
    const Case cases[] = {
        {"guard set", [&] { Chart().IgnoreChange = true; }, [&] { Chart().IgnoreChange = false; }},
        {"no selected row", [&] { List().SetListIndex(-1); }, [] {}},
        {"no popup row",
         [&] {
             Chart().IgnoreChange = true;  // the rows stay while the popup loses its row
             window->CurvePopupMenuTwo->SetListIndex(-1);
             Chart().IgnoreChange = false;
         },
         [] {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Refill();
        List().SetListIndex(0);
        List().EditCell(0, 2);
        ASSERT_NE(Editor(), nullptr);
        Editor()->setText("42");
        c.arrange();
        List().EditCell(0, 3);  // moving the editor commits the cell
        c.undo();
        EXPECT_EQ(curve->Node(1)->XValue, 1.0);
        QTest::keyClick(Editor(), Qt::Key_Escape);
    }
    EXPECT_EQ(layouts, 0);
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

TEST_F(PointListTest, RowsStayTiedToTheirPointsWhenTheCurveChanges)
{
    const Ref<cCurve> curve = AddCurve("Line", 3);
    window->CurvePopupMenuTwo->SetListIndex(0);
    const Ref<cNode> second = curve->Node(2);
    // The first point goes without the list being told: row 1 still shows the
    // old second point, and its edit lands there, not on the point now numbered 2.
    curve->DeleteNode(1);
    TypeInto(1, 5, "55");
    EXPECT_EQ(second->YValue, 55.0);
    EXPECT_EQ(curve->Node(2)->YValue, 30.0);
    // Row 0's point has left the curve: its edit is written nowhere and the list
    // shows the curve as it is now.
    TypeInto(0, 5, "77");
    ASSERT_EQ(List().ListCount(), 2);
    EXPECT_EQ(Row(0), QStringList({"1", "p2", "2", "0", "0", "55", "0", "0"}));
    EXPECT_EQ(curve->Node(1)->YValue, 55.0);
    EXPECT_EQ(curve->Node(2)->YValue, 30.0);
}

TEST_F(PointListTest, TheListFollowsTheCurvesPointsWhenToldTheyChanged)
{
    const Ref<cCurve> curve = AddCurve("Line", 3);
    const Ref<cCurve> other = AddCurve("Other", 2);
    window->CurvePopupMenuTwo->SetListIndex(0);
    struct Case {
        const char* what;
        std::function<void()> change;
        Integer curveIndex;
        QStringList firstRow;
        Integer rows;
    };
    const Case cases[] = {
        {"another curve", [&] { other->DeleteNode(1); }, 2, {"1", "p1", "1", "0", "0", "10", "0", "0"}, 3},
        {"added", [&] { Chart().AddNode(1, 4.0, 40.0); }, 1, {"1", "p1", "1", "0", "0", "10", "0", "0"}, 4},
        {"deleted", [&] { curve->DeleteNode(1); }, 1, {"1", "p2", "2", "0", "0", "20", "0", "0"}, 3},
        {"sorted", [&] {
             curve->Node(1)->XValue = 9;
             Chart().CurveSort(1, true);
         }, 1, {"1", "p3", "3", "0", "0", "30", "0", "0"}, 3},
        {"moved in place", [&] { curve->Node(1)->YValue = -8; }, 1, {"1", "p3", "3", "0", "0", "-8", "0", "0"}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        window->PointsOfCurveChanged(c.curveIndex);
        EXPECT_EQ(List().ListCount(), c.rows);
        EXPECT_EQ(Row(0), c.firstRow);
    }
    // Points moved in place keep the rows: an open editor and the selection stay,
    // and the cell typed before shows the point's value again.
    List().SetListIndex(1);
    TypeInto(1, 2, "6.");
    List().EditCell(2, 5);
    QLineEdit* editor = Editor();
    ASSERT_NE(editor, nullptr);
    curve->Node(2)->XValue = 6.5;
    window->PointsOfCurveChanged(1);
    EXPECT_EQ(Editor(), editor);
    EXPECT_EQ(List().ListIndex(), 1);
    EXPECT_EQ(List().Cell(1, 2), "6.5");
    // Indexes that name no curve, or a list of no curve, change nothing.
    for (Integer index : {-1, 0, 3}) window->PointsOfCurveChanged(index);
    window->CurvePopupMenuTwo->SetListIndex(-1);
    window->PointsOfCurveChanged(1);
    EXPECT_EQ(List().ListCount(), 0);
}

TEST_F(PointListTest, AnimationTicksAndTheNodeEditorKeepTheListCurrent)
{
    // "Pumpin'" moves its bars in place: the rows stay and show the new values.
    Show("Pumpin'");
    const Ref<cCurve> bars = Chart().Curve(1);
    ASSERT_EQ(window->CurvePopupMenuTwo->Text(), bars->Text);
    window->WaveTimer->SetMode(0);
    window->AnimateWaveCheckBox->SetValue(true);
    List().SetCell(0, 2, "stale");
    window->WaveTimer_Action();
    EXPECT_TRUE(window->AnimateWaveCheckBox->Value());
    EXPECT_EQ(List().Cell(0, 2), Str(Double(bars->Node(1)->XValue)));
    window->AnimateWaveCheckBox->SetValue(false);

    // "Complex" moves its signal on by a point each tick: the list is filled again.
    Show("Complex");
    window->WaveTimer->SetMode(0);
    const Integer signal = Chart().GetCurveIndexFromCurveName("Decaying Signal");
    ASSERT_GT(signal, 0);
    window->CurvePopupMenuTwo->SetListIndex(signal - 1);
    const Ref<cCurve> curve = Chart().Curve(signal);
    const String firstX = List().Cell(0, 2);
    window->AnimateWaveCheckBox->SetValue(true);
    window->WaveTimer_Action();
    EXPECT_NE(List().Cell(0, 2), firstX);
    ASSERT_EQ(List().ListCount(), curve->NodeCount());
    EXPECT_EQ(List().Cell(0, 1), curve->Node(1)->Text);
    EXPECT_EQ(List().Cell(0, 2), Str(Double(curve->Node(1)->XValue)));
    window->AnimateWaveCheckBox->SetValue(false);

    // The node editor's OK: the row shows what was typed there.
    const Ref<cNode> node = curve->Node(3);
    modal->script = [](Window& w) {
        auto& editor = static_cast<class wNode&>(w);
        editor.EditField3->SetText("12.5");
        editor.PushButton1->Push();
    };
    wNode()->ShowNode(node);
    EXPECT_EQ(node->YValue, 12.5);
    EXPECT_EQ(List().Cell(2, 5), "12.5");
}

TEST_F(PointListTest, AYEditShowsInTheCurvesStatistics)
{
    Show("Bar Graph Grouped");
    auto statistic = [&](const char* caption) {
        for (Integer r = 0; r < window->StatsListBox->ListCount(); ++r)
            if (window->StatsListBox->Cell(r, 0) == caption) return window->StatsListBox->Cell(r, 1);
        return String();
    };
    EXPECT_EQ(statistic("Sum of Y"), "106");
    TypeInto(0, 5, "60");
    // The Curve page shows the curve again, as a user reselects it.
    window->CurvePopupMenu->SetListIndex(-1);
    window->CurvePopupMenu->SetListIndex(0);
    EXPECT_EQ(statistic("Sum of Y"), "116");
    EXPECT_EQ(statistic("Maximium Y Value"), "60 (# 1)");
    EXPECT_EQ(statistic("Mean of Y"), "19.33333");
}

TEST_F(PointListTest, AHundredThousandPointsAreListedWithoutAWidgetOrItemEach)
{
    Chart().AddCurve("Big");
    const Ref<cCurve> curve = Chart().Curve(1);
    // Appended directly: AddNode would recompute the statistics after every point.
    for (int i = 1; i <= 100000; ++i) curve->Node.Append(New<cNode>(Double(i), Double(i % 7)));
    window->CurvePopupMenuTwo->AddRow("Big");
    const qsizetype widgets = View()->findChildren<QWidget*>().size();
    window->CurvePopupMenuTwo->SetListIndex(0);
    EXPECT_EQ(List().ListCount(), 100000);
    View()->scrollToBottom();
    QApplication::processEvents();
    EXPECT_EQ(View()->findChildren<QWidget*>().size(), widgets);
    EXPECT_EQ(Row(99999), QStringList({"100000", "", "100000", "0", "0", "5", "0", "0"}));
    TypeInto(99999, 5, "3");
    EXPECT_EQ(curve->Node(100000)->YValue, 3.0);
}

TEST_F(PointListTest, GuardRulesPerHandler)
{
    const Ref<cCurve> curve = AddCurve("Line", 3);
    AddCurve("Other", 1);
    window->CurvePopupMenu->AddRow("Line");
    window->CurvePopupMenuTwo->SetListIndex(0);
    struct Case {
        const char* handler;
        std::function<void()> run;
        std::function<bool()> acted;
        bool skipsUnderGuard;
    };
    const Case cases[] = {
        {"CurvePopupMenuTwo_Change", [&] { window->CurvePopupMenuTwo->SetListIndex(1); },
         [&] { return List().ListCount() == 1; }, true},
        {"AllDataPointsListBox_Open",
         [&] {
             List().SetColumnType(4, Listbox::kNormal);
             window->AllDataPointsListBox_Open();
         },
         [&] { return List().ColumnType(4) == Listbox::kEditable; }, true},
        {"AllDataPointsListBox_CellAction",
         [&] {
             List().SetListIndex(0);
             List().SetCell(0, 2, "8");
             window->AllDataPointsListBox_CellAction(0, 2);
         },
         [&] { return curve->Node(1)->XValue == 8.0; }, true},
        {"AllDataPointsListBox_CellKeyDown", [&] { window->AllDataPointsListBox_CellKeyDown(0, 2, "x"); }, [] { return true; },
         false},
        {"CalcStats", [&] { window->CalcStats(1); }, [&] { return window->StatsListBox->ListCount() == 15; }, false},
        {"StatsListBox_Open",
         [&] {
             window->StatsListBox->SetColumnAlignmentOffset(1, 0);
             window->StatsListBox_Open();
         },
         [&] { return window->StatsListBox->ColumnAlignmentOffset(1) == 8; }, false},
        {"PointsOfCurveChanged",
         [&] {
             Chart().AddNode(1, 4.0, 40.0);
             window->PointsOfCurveChanged(1);
         },
         [&] { return List().ListCount() == 4; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.handler);
        Refill();
        window->StatsListBox->DeleteAllRows();
        Chart().IgnoreChange = true;
        c.run();
        Chart().IgnoreChange = false;
        EXPECT_EQ(c.acted(), !c.skipsUnderGuard);
    }
    // The key filter works under the guard: a letter is refused, a digit taken.
    Chart().IgnoreChange = true;
    EXPECT_TRUE(window->AllDataPointsListBox_CellKeyDown(0, 2, "x"));
    EXPECT_FALSE(window->AllDataPointsListBox_CellKeyDown(0, 2, "4"));
    Chart().IgnoreChange = false;
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

TEST_F(PointListTest, ARowSetByCodeInThePopupRefillsTheList)
{
    AddCurve("Line", 3);
    AddCurve("Other", 1);
    window->CurvePopupMenuTwo->SetListIndex(0);
    List().SetCell(0, 1, "typed");
    // A popup raises Change for every row set from code, the same row included.
    window->CurvePopupMenuTwo->SetListIndex(0);
    EXPECT_EQ(List().Cell(0, 1), "p1");
    window->CurvePopupMenuTwo->SetListIndex(1);
    EXPECT_EQ(List().ListCount(), 1);
    EXPECT_EQ(List().Cell(0, 1), "p1");
    EXPECT_EQ(List().Cell(0, 5), "10");
}

// "Add Pt", "qSort" and "Del Pt" clicked on the Curve page leave the Data page
// listing the curve's points as they now are.
TEST_F(PointListTest, TheCurvePageButtonsKeepTheListOnTheCurvesPoints)
{
    const Ref<cCurve> curve = AddCurve("Line", 3);
    window->CurvePopupMenu->AddRow("Line");
    window->CurvePopupMenu->SetListIndex(0);
    window->CurvePopupMenuTwo->SetListIndex(0);
    const auto click = [](const Ref<PushButton>& button) {
        QTest::mouseClick(button->Widget(), Qt::LeftButton);
    };
    click(window->AddPtBtn);
    ASSERT_EQ(List().ListCount(), 4);
    EXPECT_EQ(List().Cell(3, 2), Str(curve->Node(4)->XValue));
    curve->Node(1)->XValue = 9;
    click(window->qSortPushButton);
    ASSERT_EQ(List().ListCount(), 4);
    EXPECT_EQ(Row(0), QStringList({"1", "p2", "2", "0", "0", "20", "0", "0"}));
    EXPECT_EQ(List().Cell(3, 1), "p1");
    click(window->DelPtBtn);
    ASSERT_EQ(List().ListCount(), 3);
    EXPECT_EQ(List().Cell(2, 2), Str(curve->Node(3)->XValue));
    // An edit after all that still lands on the point its row shows.
    TypeInto(2, 5, "12");
    EXPECT_EQ(curve->Node(3)->YValue, 12.0);
}

}  // namespace point_list_tests
