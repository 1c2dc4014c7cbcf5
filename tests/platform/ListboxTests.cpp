// The list control: rows and cells held as data, columns laid out by share of
// the width, selection and its Change event, the cell editor with its key filter
// and commit event, and long lists that build no widgets.
#include "platform/Listbox.h"
#include "platform/Window.h"

#include "support/RecordingSink.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

namespace listbox_tests {

namespace {

// A shown window holding one list of three columns, the last two editable.
class ListboxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = New<Window>();
        window->SetSize(400, 300);
        list = window->AddControl("List", New<Listbox>());
        list->SetBounds(10, 10, 300, 200);
        list->SetColumnCount(3);
        list->SetColumnType(1, Listbox::kEditable);
        list->SetColumnType(2, Listbox::kEditable);
        list->Change = [this] { changes << list->ListIndex(); };
        list->CellAction = [this](Integer row, Integer column) { actions << QPoint(column, row); };
        window->Show();
    }
    void TearDown() override { ReleaseWindows(); }

    QTableView* View() const { return static_cast<QTableView*>(list->Widget()); }
    void AddRows(int count)
    {
        for (int i = 0; i < count; ++i) {
            list->AddRow(QString::number(i));
            list->SetCell(list->LastIndex(), 1, QStringLiteral("text %1").arg(i));
            list->SetCell(list->LastIndex(), 2, QString::number(i * 10));
        }
    }
    // The open cell editor, once closed editors are gone.
    QLineEdit* Editor() const
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return View()->findChild<QLineEdit*>();
    }
    // A user's double click: press and release, then the second press.
    void DoubleClick(int row, int column) const
    {
        QTest::mouseClick(View()->viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(row, column));
        QTest::mouseDClick(View()->viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(row, column));
    }
    QPoint CellCentre(int row, int column) const { return View()->visualRect(View()->model()->index(row, column)).center(); }

    Ref<Window> window;
    Ref<Listbox> list;
    QList<Integer> changes;
    QList<QPoint> actions;  // (column, row) of each CellAction
};

}  // namespace

TEST_F(ListboxTest, RowsAndCellsAreHeldAsDataAndShownAsText)
{
    list->SetHasHeading(true);
    list->SetHeading(0, "Num");
    list->SetHeading(1, "Text");
    EXPECT_TRUE(list->HasHeading());
    EXPECT_EQ(list->Heading(1), "Text");
    EXPECT_EQ(View()->model()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "Num");
    EXPECT_EQ(list->LastIndex(), -1);

    AddRows(3);
    EXPECT_EQ(list->ListCount(), 3);
    EXPECT_EQ(list->LastIndex(), 2);
    EXPECT_EQ(list->Cell(1, 0), "1");
    EXPECT_EQ(list->Cell(1, 1), "text 1");
    EXPECT_EQ(View()->model()->index(2, 2).data().toString(), "20");
    list->AddRow("only the first");
    EXPECT_EQ(list->Cell(3, 1), "");

    list->RemoveRow(0);
    EXPECT_EQ(list->ListCount(), 3);
    EXPECT_EQ(list->Cell(0, 0), "1");
    EXPECT_EQ(list->LastIndex(), 2);  // the row added last moved up with the others
    list->RemoveRow(2);
    EXPECT_EQ(list->LastIndex(), -1);  // and is gone
    list->DeleteAllRows();
    EXPECT_EQ(list->ListCount(), 0);
    EXPECT_EQ(list->LastIndex(), -1);
    EXPECT_EQ(list->ColumnType(0), Listbox::kNormal);
    EXPECT_EQ(list->ColumnType(1), Listbox::kEditable);
    EXPECT_TRUE(actions.isEmpty());  // filling from code never raises CellAction
}

TEST_F(ListboxTest, CellsAndColumnsOutsideTheListRaiseOutOfBounds)
{
    AddRows(2);
    const std::function<void()> calls[] = {
        [&] { list->Cell(-1, 0); },
        [&] { list->Cell(2, 0); },
        [&] { list->Cell(0, 3); },
        [&] { list->SetCell(0, -1, "x"); },
        [&] { list->RemoveRow(2); },
        [&] { list->Heading(3); },
        [&] { list->SetColumnType(-1, Listbox::kEditable); },
        [&] { list->SetColumnAlignmentOffset(3, 8); },
        [&] { list->EditCell(5, 1); },
    };
    for (size_t i = 0; i < std::size(calls); ++i) EXPECT_THROW(calls[i](), OutOfBoundsException) << "call " << i;
    EXPECT_EQ(list->ListCount(), 2);
}

TEST_F(ListboxTest, PercentWidthsFillTheVisibleWidthAndFollowResizes)
{
    struct Case { const char* widths; Integer columns; std::vector<double> percent; };
    const Case cases[] = {
        {"10%,30%,20%,5%,5%,20%,5%,5%", 8, {10, 30, 20, 5, 5, 20, 5, 5}},
        {"50%, 50%", 2, {50, 50}},
        {"40, 25%", 3, {}},  // pixels, a share, and a column that takes what is left
    };
    for (const Case& c : cases) {
        list->SetColumnCount(c.columns);
        list->SetColumnWidths(c.widths);
        for (Integer listWidth : {300, 187, 555}) {
            list->SetBounds(10, 10, listWidth, 200);
            const int visible = View()->viewport()->width();
            int sum = 0;
            for (Integer col = 0; col < c.columns; ++col) {
                const int w = View()->columnWidth(col);
                if (!c.percent.empty()) {
                    EXPECT_NEAR(w, c.percent[size_t(col)] * visible / 100.0, 1.0) << c.widths;
                }
                sum += w;
            }
            EXPECT_EQ(sum, visible) << c.widths << " at " << listWidth;
            if (c.percent.empty()) {
                EXPECT_EQ(View()->columnWidth(0), 40);
                EXPECT_NEAR(View()->columnWidth(1), visible / 4.0, 1.0);
            }
        }
    }
    // Rows enough for a vertical scroll bar narrow the visible width: the columns follow.
    list->SetColumnCount(3);
    list->SetColumnWidths("50%,25%,25%");
    const int before = View()->viewport()->width();
    AddRows(100);
    QApplication::processEvents();
    const int after = View()->viewport()->width();
    ASSERT_LT(after, before);
    EXPECT_EQ(View()->columnWidth(0) + View()->columnWidth(1) + View()->columnWidth(2), after);
}

TEST_F(ListboxTest, ChangeFollowsEverySelectionChangeOnce)
{
    AddRows(4);
    list->SetListIndex(1);
    list->SetListIndex(1);  // no change, no event
    EXPECT_EQ(list->ListIndex(), 1);
    QTest::mouseClick(View()->viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(3, 0));
    EXPECT_EQ(list->ListIndex(), 3);
    list->SetListIndex(99);  // outside the rows: none selected
    list->SetListIndex(2);
    list->RemoveRow(0);  // the selected row moves up
    list->DeleteAllRows();
    EXPECT_EQ(changes, QList<Integer>({1, 3, -1, 2, 1, -1}));
    EXPECT_EQ(list->ListIndex(), -1);

    // A failing handler reaches the code that set the index.
    AddRows(1);
    list->Change = [] { throw NilObjectException(); };
    EXPECT_THROW(list->SetListIndex(0), NilObjectException);
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

TEST_F(ListboxTest, TypedEditCommittedWithReturnRaisesCellActionOnce)
{
    AddRows(2);
    QStringList seen;
    list->CellAction = [&](Integer row, Integer column) {
        actions << QPoint(column, row);
        seen << list->Cell(row, column);  // the list already holds the new text
    };
    list->EditCell(1, 2);
    QLineEdit* editor = Editor();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, "2.5");
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(actions, QList<QPoint>({QPoint(2, 1)}));
    EXPECT_EQ(seen, QStringList({"2.5"}));
    EXPECT_EQ(list->Cell(1, 2), "2.5");
    EXPECT_EQ(Editor(), nullptr);

    // Escape drops the edit: no commit.
    list->EditCell(0, 1);
    ASSERT_NE(Editor(), nullptr);
    QTest::keyClicks(Editor(), "zzz");
    QTest::keyClick(Editor(), Qt::Key_Escape);
    EXPECT_EQ(actions.size(), 1);
    EXPECT_EQ(list->Cell(0, 1), "text 0");
}

TEST_F(ListboxTest, DoubleClickOpensTheEditorOnlyInEditableColumns)
{
    AddRows(2);
    DoubleClick(0, 0);
    EXPECT_EQ(Editor(), nullptr);
    list->EditCell(0, 0);  // from code, too
    EXPECT_EQ(Editor(), nullptr);
    DoubleClick(1, 1);
    ASSERT_NE(Editor(), nullptr);
    EXPECT_EQ(list->ListIndex(), 1);
    EXPECT_EQ(Editor()->text(), "text 1");
}

TEST_F(ListboxTest, CellKeyDownSeesKeysBeforeTheEditorAndCanSwallowThem)
{
    AddRows(3);
    QStringList keys;
    bool consume = true;
    list->CellKeyDown = [&](Integer row, Integer column, const String& key) {
        keys << QStringLiteral("%1,%2:%3").arg(row).arg(column).arg(key.at(0).unicode());
        return consume && (key == "\t" || key == "\r" || key == "x");
    };
    list->EditCell(0, 1);
    QLineEdit* editor = Editor();
    ASSERT_NE(editor, nullptr);
    editor->clear();
    QTest::keyClicks(editor, "ax7");
    QTest::keyClick(editor, Qt::Key_Tab);
    QTest::keyClick(editor, Qt::Key_Tab, Qt::ShiftModifier);  // arrives as Key_Backtab
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(keys, QStringList({"0,1:97", "0,1:120", "0,1:55", "0,1:9", "0,1:9", "0,1:13"}));
    EXPECT_EQ(Editor(), editor);  // still open: nothing committed
    EXPECT_EQ(editor->text(), "a7");
    EXPECT_TRUE(actions.isEmpty());

    // Let through, Return commits once.
    consume = false;
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(actions, QList<QPoint>({QPoint(1, 0)}));
    EXPECT_EQ(list->Cell(0, 1), "a7");
}

TEST_F(ListboxTest, TabHandlerMovesTheEditorAndCommitsTheCellItLeaves)
{
    AddRows(2);
    list->CellKeyDown = [&](Integer row, Integer column, const String& key) {
        if (key != "\t") return false;
        list->EditCell(column == 1 ? row : row + 1, column == 1 ? 2 : 1);
        return true;
    };
    list->EditCell(0, 1);
    ASSERT_NE(Editor(), nullptr);
    Editor()->end(false);
    QTest::keyClicks(Editor(), "!");
    QTest::keyClick(Editor(), Qt::Key_Tab);  // to (0, 2)
    ASSERT_NE(Editor(), nullptr);
    EXPECT_EQ(Editor()->text(), "0");
    QTest::keyClick(Editor(), Qt::Key_Tab);  // to (1, 1)
    ASSERT_NE(Editor(), nullptr);
    EXPECT_EQ(Editor()->text(), "text 1");
    EXPECT_EQ(actions, QList<QPoint>({QPoint(1, 0), QPoint(2, 0)}));
    EXPECT_EQ(list->Cell(0, 1), "text 0!");
}

TEST_F(ListboxTest, FailingHandlersAreReportedAndRowsRemovedDuringACommitAreSafe)
{
    AddRows(2);
    list->CellKeyDown = [](Integer, Integer, const String&) -> Boolean { throw OutOfBoundsException(); };
    list->CellAction = [&](Integer, Integer) { list->DeleteAllRows(); };
    list->EditCell(1, 1);
    QLineEdit* editor = Editor();
    ASSERT_NE(editor, nullptr);
    editor->clear();
    QTest::keyClicks(editor, "q");  // the failing filter lets the key through
    EXPECT_EQ(editor->text(), "q");
    list->CellKeyDown = nullptr;
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(list->ListCount(), 0);
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_EQ(TestMessages().messages, QStringList({"Unhandled exception: OutOfBoundsException"}));
}

TEST_F(ListboxTest, AlignmentOffsetMovesTheColumnsTextRight)
{
    list->SetColumnCount(2);
    list->SetColumnWidths("50%,50%");
    list->AddRow("caption");
    list->SetCell(0, 1, "WWW");
    // The leftmost dark pixel of the text in column 1 of the first row.
    const auto inkLeft = [&] {
        const QRect cell = View()->visualRect(View()->model()->index(0, 1));
        const QImage image = View()->viewport()->grab().toImage();
        for (int x = cell.left(); x <= cell.right(); ++x)
            for (int y = cell.top(); y <= cell.bottom(); ++y)
                if (qGray(image.pixel(x, y)) < 128) return x;
        return -1;
    };
    const int plain = inkLeft();
    ASSERT_GE(plain, 0);
    list->SetColumnAlignmentOffset(1, 8);
    EXPECT_EQ(list->ColumnAlignmentOffset(1), 8);
    EXPECT_EQ(inkLeft(), plain + 8);
}

TEST_F(ListboxTest, AHundredThousandRowsBuildNoWidgets)
{
    const qsizetype widgetsBefore = View()->findChildren<QWidget*>().size();
    list->SetListIndex(-1);
    for (int i = 0; i < 100000; ++i) list->AddRow(QString::number(i));
    EXPECT_EQ(list->ListCount(), 100000);
    EXPECT_EQ(list->LastIndex(), 99999);
    View()->scrollToBottom();
    QApplication::processEvents();
    EXPECT_EQ(View()->findChildren<QWidget*>().size(), widgetsBefore);
    EXPECT_EQ(list->Cell(99999, 0), "99999");
    list->DeleteAllRows();
    EXPECT_EQ(list->ListCount(), 0);
}

namespace {

// Rows made up from their numbers, counting the cells it was asked for.
class CountingRows : public ListboxRowSource {
public:
    explicit CountingRows(Integer rows) : rows_(rows) {}
    Integer RowCount() const override { return rows_; }
    String CellText(Integer row, Integer column) const noexcept override
    {
        ++asked;
        return QStringLiteral("%1%2:%3").arg(prefix).arg(row).arg(column);
    }
    mutable int asked = 0;
    QString prefix;

private:
    Integer rows_;
};

}  // namespace

TEST_F(ListboxTest, ARowSourceIsAskedOnlyForTheCellsShownOrRead)
{
    const qsizetype widgetsBefore = View()->findChildren<QWidget*>().size();
    list->AddRow("held");
    const auto rows = std::make_shared<CountingRows>(100000);
    list->SetRowSource(rows);
    EXPECT_EQ(list->RowSource(), rows);
    EXPECT_EQ(list->ListCount(), 100000);
    EXPECT_EQ(list->LastIndex(), 99999);
    EXPECT_EQ(list->ListIndex(), -1);
    View()->scrollToBottom();
    QApplication::processEvents();
    // A screenful of rows, not the list: far fewer texts than its 300000 cells.
    EXPECT_LT(rows->asked, 3000);
    EXPECT_EQ(View()->findChildren<QWidget*>().size(), widgetsBefore);
    EXPECT_EQ(list->Cell(99999, 2), "99999:2");
    EXPECT_EQ(View()->model()->data(View()->model()->index(5, 1), Qt::DisplayRole).toString(), "5:1");
    list->AddRow("after");
    EXPECT_EQ(list->ListCount(), 100001);
    EXPECT_EQ(list->Cell(100000, 0), "after");
    EXPECT_THROW(list->Cell(100001, 0), OutOfBoundsException);
    list->DeleteAllRows();
    EXPECT_EQ(list->RowSource(), nullptr);
    EXPECT_EQ(list->ListCount(), 0);
}

TEST_F(ListboxTest, CellsSetOverASourceRowAreHeldUntilTheSourceChanges)
{
    const auto rows = std::make_shared<CountingRows>(3);
    list->SetRowSource(rows);
    list->SetListIndex(1);
    // From code, and through the cell editor with its commit.
    list->SetCell(0, 1, "mine");
    list->EditCell(1, 2);
    ASSERT_NE(Editor(), nullptr);
    EXPECT_EQ(Editor()->text(), "1:2");
    Editor()->selectAll();
    QTest::keyClicks(Editor(), "typed");
    QTest::keyClick(Editor(), Qt::Key_Return);
    QApplication::processEvents();  // Qt commits on Return through a queued call
    EXPECT_EQ(actions, QList<QPoint>({QPoint(2, 1)}));
    EXPECT_EQ(list->Cell(0, 1), "mine");
    EXPECT_EQ(list->Cell(1, 2), "typed");
    EXPECT_EQ(list->Cell(2, 2), "2:2");

    // The source's texts change: what was set is dropped, the selection and an
    // open editor stay.
    list->EditCell(2, 1);
    QLineEdit* editor = Editor();
    ASSERT_NE(editor, nullptr);
    rows->prefix = "new ";
    list->RowSourceChanged();
    EXPECT_EQ(list->Cell(0, 1), "new 0:1");
    EXPECT_EQ(list->Cell(1, 2), "new 1:2");
    EXPECT_EQ(list->ListIndex(), 1);
    EXPECT_EQ(Editor(), editor);

    // Removing a source row keeps the other rows' texts in their order.
    list->SetCell(2, 0, "last");
    list->RemoveRow(0);
    EXPECT_EQ(list->ListCount(), 2);
    EXPECT_EQ(list->RowSource(), nullptr);
    EXPECT_EQ(list->Cell(0, 2), "new 1:2");
    EXPECT_EQ(list->Cell(1, 0), "last");
    QTest::keyClick(editor, Qt::Key_Escape);
}

// Rows are one line of the list's font high (with room for the editor's frame),
// in any font the list is given: a list as short as the inspector's statistics
// list (63 pixels with its heading) shows two whole rows.
TEST_F(ListboxTest, RowsAreOneLineOfTheFontHigh)
{
    AddRows(5);
    list->SetHasHeading(true);
    list->SetBounds(10, 10, 180, 63);
    for (const auto& [name, size] : std::vector<std::pair<QString, Integer>>{{"SmallSystem", 0}, {"System", 0}, {"Arial", 24}}) {
        SCOPED_TRACE(name.toStdString());
        list->SetFont(name, size);
        const int line = View()->fontMetrics().height();
        EXPECT_GE(View()->rowHeight(0), line);
        EXPECT_LE(View()->rowHeight(0), line + 8);
        // The editor fits the row.
        DoubleClick(0, 1);
        ASSERT_NE(Editor(), nullptr);
        EXPECT_LE(Editor()->height(), View()->rowHeight(0));
        QTest::keyClick(Editor(), Qt::Key_Escape);
    }
    list->SetFont("SmallSystem", 0);
    EXPECT_GE(View()->viewport()->height(), 2 * View()->rowHeight(0));
}

}  // namespace listbox_tests
