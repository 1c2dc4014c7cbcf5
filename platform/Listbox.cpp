#include "Listbox.h"

#include "Exceptions.h"
#include "Fonts.h"
#include "ListboxDelegate.h"
#include "ListboxModel.h"
#include "Numeric.h"
#include "Text.h"
#include "QtCall.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QResizeEvent>
#include <QTableView>

#include <algorithm>

// The Qt side: a table view that lays its columns out again whenever its
// visible width changes (also when the vertical scroll bar comes or goes).
class ListboxView : public QTableView {
public:
    explicit ListboxView(Listbox* owner) : owner_(owner, owner->Life()) {}

protected:
    void resizeEvent(QResizeEvent* e) override
    {
        QTableView::resizeEvent(e);
        RaiseFromQt(this, owner_, [](Listbox& list) { list.ApplyColumnWidths(); });
    }

private:
    const Watch<Listbox> owner_;
};

namespace {

// Counts code's own changes, so that the Qt signals they cause are not taken for
// the user's; safe under re-entry.
class QuietScope {
public:
    explicit QuietScope(Integer& depth) : depth_(depth) { ++depth_; }
    ~QuietScope() { --depth_; }
    QuietScope(const QuietScope&) = delete;
    QuietScope& operator=(const QuietScope&) = delete;

private:
    Integer& depth_;
};

}  // namespace

Listbox::Listbox() : model_(std::make_unique<ListboxModel>()), view_(new ListboxView(this)), offsets_(1, 0)
{
    delegate_ = new ListboxDelegate(this, view_);
    view_->setModel(model_.get());
    view_->setItemDelegate(delegate_);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    view_->setShowGrid(false);
    view_->setWordWrap(false);
    view_->setTabKeyNavigation(false);
    view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    view_->verticalHeader()->hide();
    // Rows of one height: the view never measures rows, however many there are.
    view_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    FitRowHeight();
    view_->horizontalHeader()->setSectionsClickable(false);
    view_->horizontalHeader()->setHighlightSections(false);
    view_->horizontalHeader()->setStretchLastSection(false);
    view_->horizontalHeader()->setMinimumSectionSize(0);  // a narrow share stays narrow
    view_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    QObject::connect(view_->selectionModel(), &QItemSelectionModel::selectionChanged, view_,
                     [view = view_.data(), self = Watch<Listbox>(this, Life())] {
                         RaiseFromQt(view, self, [](Listbox& list) { list.SelectionChangedByUser(); });
                     });
}

Listbox::~Listbox()
{
    // A view that a call from Qt still uses goes later, and shows the rows until
    // then: the model goes after it.
    if (ReleaseWidget(view_.data())) PostAfterQtCalls([model = model_.release()] { delete model; });
}

QWidget* Listbox::Widget() const { return view_.data(); }

// ---- Columns ---------------------------------------------------------------------

Integer Listbox::ColumnCount() const { return model_->ColumnCount(); }

void Listbox::SetColumnCount(Integer count)
{
    count = std::clamp<Integer>(count, 1, kMaxColumns);
    if (count == ColumnCount()) return;
    if (!FinishEditing()) return;
    {
        const QuietScope quiet(quiet_);
        model_->SetColumnCount(count);
    }
    offsets_.resize(size_t(count), 0);
    ApplyColumnWidths();
    NoteSelection();  // the model was reset, which drops the selection
}

void Listbox::SetColumnWidths(const String& widths)
{
    widths_ = widths;
    ApplyColumnWidths();
}

void Listbox::SetColumnsResizable(Boolean resizable)
{
    if (view_)
        view_->horizontalHeader()->setSectionResizeMode(resizable ? QHeaderView::Interactive : QHeaderView::Fixed);
}

Boolean Listbox::HasHeading() const { return view_ && !view_->horizontalHeader()->isHidden(); }

void Listbox::SetHasHeading(Boolean on)
{
    if (view_) view_->horizontalHeader()->setVisible(on);
}

void Listbox::SetFont(const String& name, Integer size)
{
    if (!view_) return;
    view_->setFont(MakeControlFont(name, size));
    FitRowHeight();
}

// A row is one line of the list's font with room for the cell editor's frame, as
// in a desktop list, not the style's taller default, so a short list shows rows.
void Listbox::FitRowHeight()
{
    view_->verticalHeader()->setDefaultSectionSize(view_->fontMetrics().height() + 6);
}

void Listbox::CheckColumn(Integer column) const
{
    if (column < 0 || column >= ColumnCount()) throw OutOfBoundsException();
}

String Listbox::Heading(Integer column) const
{
    CheckColumn(column);
    return model_->Heading(column);
}

void Listbox::SetHeading(Integer column, const String& text)
{
    CheckColumn(column);
    model_->SetHeading(column, text);
}

Integer Listbox::ColumnType(Integer column) const
{
    CheckColumn(column);
    return model_->Editable(column) ? kEditable : kNormal;
}

void Listbox::SetColumnType(Integer column, Integer type)
{
    CheckColumn(column);
    model_->SetEditable(column, type == kEditable);
}

Integer Listbox::ColumnAlignmentOffset(Integer column) const
{
    CheckColumn(column);
    return offsets_[size_t(column)];
}

void Listbox::SetColumnAlignmentOffset(Integer column, Integer offset)
{
    CheckColumn(column);
    offsets_[size_t(column)] = offset;
    if (view_) view_->viewport()->update();
}

Integer Listbox::OffsetOfColumn(Integer column) const noexcept
{
    return column >= 0 && size_t(column) < offsets_.size() ? offsets_[size_t(column)] : 0;
}

void Listbox::ApplyColumnWidths()
{
    if (!view_) return;
    const Integer columns = ColumnCount();
    const double total = std::max(0, view_->viewport()->width());
    // Each column's width in pixels as a Double; those without an entry share the rest.
    std::vector<double> width(size_t(columns), -1.0);
    const QStringList entries = widths_.split(QLatin1Char(','));
    double given = 0.0;
    Integer open = columns;
    for (Integer c = 0; c < columns && c < entries.size(); ++c) {
        const String entry = entries[c].trimmed();
        if (entry.isEmpty()) continue;
        const double value = std::max(0.0, Val(entry));
        width[size_t(c)] = entry.endsWith(QLatin1Char('%')) ? value * total / 100.0 : value;
        given += width[size_t(c)];
        --open;
    }
    const double share = open > 0 ? std::max(0.0, total - given) / open : 0.0;
    // Rounded at the running edges, so that the shares add up to the whole width.
    double edge = 0.0;
    for (Integer c = 0; c < columns; ++c) {
        const double w = width[size_t(c)] < 0.0 ? share : width[size_t(c)];
        const Integer left = toInt(edge);
        edge += w;
        view_->setColumnWidth(c, std::max(0, toInt(edge) - left));
    }
}

// ---- Rows and cells ----------------------------------------------------------------

void Listbox::AddRow(const String& text)
{
    model_->AddRow(text);
    lastIndex_ = model_->RowCount() - 1;
}

void Listbox::RemoveRow(Integer row)
{
    if (row < 0 || row >= ListCount()) throw OutOfBoundsException();
    {
        const QuietScope quiet(quiet_);
        model_->RemoveRow(row);
    }
    if (lastIndex_ == row) lastIndex_ = -1;
    else if (lastIndex_ > row) --lastIndex_;
    NoteSelection();
}

void Listbox::DeleteAllRows()
{
    {
        const QuietScope quiet(quiet_);
        model_->Clear();
    }
    lastIndex_ = -1;
    NoteSelection();
}

void Listbox::SetRowSource(std::shared_ptr<const ListboxRowSource> source)
{
    {
        const QuietScope quiet(quiet_);
        model_->SetSource(std::move(source));
    }
    lastIndex_ = model_->RowCount() - 1;
    NoteSelection();
}

std::shared_ptr<const ListboxRowSource> Listbox::RowSource() const { return model_->Source(); }

void Listbox::RowSourceChanged() { model_->SourceChanged(); }

Integer Listbox::ListCount() const { return model_->RowCount(); }

void Listbox::CheckCell(Integer row, Integer column) const
{
    if (row < 0 || row >= ListCount()) throw OutOfBoundsException();
    CheckColumn(column);
}

String Listbox::Cell(Integer row, Integer column) const
{
    CheckCell(row, column);
    return model_->Cell(row, column);
}

void Listbox::SetCell(Integer row, Integer column, const String& text)
{
    CheckCell(row, column);
    model_->SetCell(row, column, text);
}

// ---- Selection -----------------------------------------------------------------------

Integer Listbox::ListIndex() const
{
    if (!view_) return -1;
    const QModelIndexList rows = view_->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void Listbox::SetListIndex(Integer index)
{
    if (!view_) return;
    {
        const QuietScope quiet(quiet_);
        QItemSelectionModel* selection = view_->selectionModel();
        if (index < 0 || index >= ListCount()) selection->clear();
        else selection->setCurrentIndex(model_->index(index, 0),
                                        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    NoteSelection();
}

void Listbox::SelectionChangedByUser()
{
    if (quiet_ == 0) NoteSelection();
}

void Listbox::NoteSelection()
{
    const Integer now = ListIndex();
    if (now == reportedIndex_) return;
    reportedIndex_ = now;
    Event_Change();
}

// ---- Cell editing ----------------------------------------------------------------------

void Listbox::EditCell(Integer row, Integer column)
{
    CheckCell(row, column);
    if (!view_ || !delegate_) return;
    if (!FinishEditing() || !model_->Editable(column)) return;
    // The commit above may have run a handler that changed the rows.
    if (row >= ListCount() || column >= ColumnCount()) return;
    const QModelIndex cell = model_->index(row, column);
    view_->scrollTo(cell);
    view_->edit(cell);
}

bool Listbox::FinishEditing()
{
    const Watch<Listbox> self(this, Life());
    if (delegate_) delegate_->FinishEditing();
    return static_cast<bool>(self);
}

Boolean Listbox::KeyFromCellEditor(Integer row, Integer column, const String& key)
{
    Boolean consumed = false;
    // A failing handler lets the key through to the editor.
    CallFromFramework([&] { consumed = Event_CellKeyDown(row, column, key); });
    return consumed;
}

void Listbox::EditCommitted(Integer row, Integer column)
{
    CallFromFramework([&] { Event_CellAction(row, column); });
}
