#pragma once
// A list of rows in columns, on a table view over our own model: the rows are
// held as text and only the visible cells are drawn, so a list of any length
// builds no widgets. Rows and columns count from 0.
//
// Column widths are given as text, one entry a column separated by commas: "N%"
// is a share of the list's width (worked out again whenever the list changes
// size), a plain number is pixels; columns without an entry share what is left.
//
// Editable columns open a cell editor on a double click or through EditCell.
// While it is open, every key goes first to CellKeyDown, which returns True to
// consume it (Tab and Shift+Tab both arrive as character 9). Committing the
// editor (Return, Tab, a click elsewhere, or EditCell moving it on) writes the
// cell and raises CellAction; cells set from code never raise it.
//
// Long lists can be shown from a row source (ListboxRowSource.h) instead of
// rows added one by one: the list then asks the source for a cell's text only
// when it is drawn or read, and holds only the cells set afterwards.
//
// Change follows every change of the selected row (ListIndex), by the user or
// from code; when it comes from code it is raised at once, so its failures reach
// the caller.
#include "Control.h"
#include "ListboxRowSource.h"

#include <QPointer>

#include <memory>
#include <vector>

class ListboxDelegate;
class ListboxModel;
class ListboxView;

class Listbox : public Control {
public:
    enum CellType : Integer { kNormal = 0, kEditable = 1 };
    static constexpr Integer kMaxColumns = 256;

    Listbox();
    ~Listbox() override;

    Integer ColumnCount() const;
    // Clamped to 1…kMaxColumns.
    void SetColumnCount(Integer count);
    void SetColumnWidths(const String& widths);
    void SetColumnsResizable(Boolean resizable);
    Boolean HasHeading() const;
    void SetHasHeading(Boolean on);
    void SetFont(const String& name, Integer size);

    // Per column; a column outside 0…ColumnCount−1 raises OutOfBoundsException.
    String Heading(Integer column) const;
    void SetHeading(Integer column, const String& text);
    Integer ColumnType(Integer column) const;
    void SetColumnType(Integer column, Integer type);
    // Pixels the column's text is moved right of its usual place.
    Integer ColumnAlignmentOffset(Integer column) const;
    void SetColumnAlignmentOffset(Integer column, Integer offset);

    // A new last row with text in column 0 and the other cells empty.
    void AddRow(const String& text);
    void RemoveRow(Integer row);
    void DeleteAllRows();
    Integer ListCount() const;
    // The row added last; −1 when it is gone or none was added.
    Integer LastIndex() const noexcept { return lastIndex_; }
    // Replaces every row by the source's rows, as DeleteAllRows and AddRow for
    // each would (an open cell editor is dropped, no row is selected, LastIndex is
    // the source's last row); nil empties the list. Rows added later follow the
    // source's. Cells set on a source row, by code or the cell editor, are held
    // over the source's text.
    void SetRowSource(std::shared_ptr<const ListboxRowSource> source);
    // The source the rows come from; nil when the list holds its rows itself
    // (also after DeleteAllRows, or after a source row was removed).
    std::shared_ptr<const ListboxRowSource> RowSource() const;
    // The source's texts changed (same rows): the cells set over them are dropped
    // and the rows drawn again; the selection and an open cell editor stay.
    void RowSourceChanged();
    // A cell outside the rows and columns raises OutOfBoundsException.
    String Cell(Integer row, Integer column) const;
    void SetCell(Integer row, Integer column, const String& text);

    // The selected row; −1 for none. Setting an index outside the rows selects none.
    Integer ListIndex() const;
    void SetListIndex(Integer index);

    // Commits an open cell editor, then opens the editor on the cell when its
    // column is editable (otherwise none is open afterwards).
    void EditCell(Integer row, Integer column);

    Handler<void()> Open;
    Handler<void()> Change;
    Handler<Boolean(Integer row, Integer column, const String& key)> CellKeyDown;
    Handler<void(Integer row, Integer column)> CellAction;

    void Event_Open() override { Open(); }
    virtual void Event_Change() { Change(); }
    virtual Boolean Event_CellKeyDown(Integer row, Integer column, const String& key)
    {
        return CellKeyDown(row, column, key);
    }
    virtual void Event_CellAction(Integer row, Integer column)
    {
        CellAction(row, column);
    }

    QWidget* Widget() const override;

    // Platform-internal: called by the view and its delegate, from Qt.
    Boolean KeyFromCellEditor(Integer row, Integer column, const String& key);
    void EditCommitted(Integer row, Integer column);
    void SelectionChangedByUser();
    void ApplyColumnWidths();
    Integer OffsetOfColumn(Integer column) const noexcept;

private:
    void FitRowHeight();
    // Commits an open cell editor (its CellAction handler runs); False when the
    // list is gone afterwards.
    bool FinishEditing();
    void CheckColumn(Integer column) const;
    void CheckCell(Integer row, Integer column) const;
    // Raises Change when the selected row is no longer the one last reported.
    void NoteSelection();

    std::unique_ptr<ListboxModel> model_;  // outlives the view, which only shows it
    QPointer<ListboxView> view_;
    QPointer<ListboxDelegate> delegate_;
    std::vector<Integer> offsets_;
    String widths_;
    Integer lastIndex_ = -1;
    Integer reportedIndex_ = -1;
    Integer quiet_ = 0;  // > 0 while code changes the rows or the selection
};
