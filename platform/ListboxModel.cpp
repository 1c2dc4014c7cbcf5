/*
 * Serves a table view from two stores under one row numbering: the first sourceRows_ rows are read
 * from the source on demand, later ones sit in rows_ at their number less sourceRows_. Reads go
 * through Cell and edits through SetCell, which also back data and setData once Holds has checked
 * the index. Changes of shape are bracketed by Qt's begin and end calls, so that the view never
 * keeps counts the model no longer has.
 */
#include "ListboxModel.h"

#include <algorithm>
#include <iterator>

void ListboxModel::SetColumnCount(Integer count)
{
    const Integer before = ColumnCount();
    if (count == before) return;
    beginResetModel();
    headings_.resize(size_t(count));
    // Added columns start out not editable, with an empty heading and empty cells in the text
    // rows.
    editable_.resize(size_t(count), false);
    for (QStringList& row : rows_) row.resize(count);
    // A cell set over a source row in a column that is gone must not come back
    // when the column does.
    for (auto it = setOverSource_.begin(); it != setOverSource_.end();)
        it = it.key() % 65536 >= count ? setOverSource_.erase(it) : std::next(it);
    endResetModel();
}

void ListboxModel::AddRow(const String& firstCell)
{
    const int row = RowCount();
    beginInsertRows(QModelIndex(), row, row);
    QStringList cells;
    cells.resize(ColumnCount());
    cells[0] = firstCell;
    rows_.push_back(std::move(cells));
    endInsertRows();
}

void ListboxModel::TakeInSourceRows()
{
    std::vector<QStringList> held;
    held.reserve(size_t(sourceRows_) + rows_.size());
    for (Integer r = 0; r < sourceRows_; ++r) {
        QStringList cells;
        cells.reserve(ColumnCount());
        // Cell still needs the source and the texts set over it, so both are let go only after
        // this loop.
        for (Integer c = 0; c < ColumnCount(); ++c) cells << Cell(r, c);
        held.push_back(std::move(cells));
    }
    for (QStringList& row : rows_) held.push_back(std::move(row));
    rows_ = std::move(held);
    source_.reset();
    sourceRows_ = 0;
    setOverSource_.clear();
}

void ListboxModel::RemoveRow(Integer row)
{
    beginRemoveRows(QModelIndex(), row, row);
    // Removing one source row would shift the source's rows against their
    // numbers: the list then holds the texts itself (rare; costs a pass).
    if (row < sourceRows_) TakeInSourceRows();
    // sourceRows_ is read after the rows may have been taken in. With 5 source rows, removing row
    // 7 erases entry 2; removing row 2 first makes sourceRows_ 0, and entry 2 is again the right
    // one.
    rows_.erase(rows_.begin() + (row - sourceRows_));
    endRemoveRows();
}

void ListboxModel::Clear()
{
    // A source with no rows must still be let go, so an empty list alone is not enough to return.
    if (RowCount() == 0 && !source_) return;
    beginResetModel();
    rows_.clear();
    source_.reset();
    sourceRows_ = 0;
    setOverSource_.clear();
    endResetModel();
}

void ListboxModel::SetSource(std::shared_ptr<const ListboxRowSource> source)
{
    beginResetModel();
    rows_.clear();
    setOverSource_.clear();
    source_ = std::move(source);
    // The count is kept from here on, and a negative one is taken as 0.
    sourceRows_ = source_ ? std::max<Integer>(0, source_->RowCount()) : 0;
    endResetModel();
}

void ListboxModel::SourceChanged()
{
    setOverSource_.clear();
    // The row count is not asked for again; only texts may have changed. Without source rows there
    // is no valid range to report.
    if (sourceRows_ > 0) emit dataChanged(index(0, 0), index(sourceRows_ - 1, ColumnCount() - 1));
}

String ListboxModel::Cell(Integer row, Integer column) const
{
    if (row >= sourceRows_) return rows_[size_t(row - sourceRows_)][column];
    const auto set = setOverSource_.constFind(Key(row, column));
    return set != setOverSource_.cend() ? *set : source_->CellText(row, column);
}

void ListboxModel::SetCell(Integer row, Integer column, const String& text)
{
    if (row >= sourceRows_) {
        String& cell = rows_[size_t(row - sourceRows_)][column];
        if (cell == text) return;
        cell = text;
    } else {
        // Compares with the text now shown, so an unchanged cell sends no signal.
        if (Cell(row, column) == text) return;
        // The source's own text needs no cell of its own.
        if (source_->CellText(row, column) == text) setOverSource_.remove(Key(row, column));
        else setOverSource_.insert(Key(row, column), text);
    }
    const QModelIndex changed = index(row, column);
    emit dataChanged(changed, changed, {Qt::DisplayRole, Qt::EditRole});
}

void ListboxModel::SetHeading(Integer column, const String& text)
{
    headings_[size_t(column)] = text;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

void ListboxModel::SetEditable(Integer column, bool editable)
{
    editable_[size_t(column)] = editable;
}

// A table's cells have no children, so any valid parent has 0 rows.
int ListboxModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : RowCount(); }
int ListboxModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount(); }

bool ListboxModel::Holds(const QModelIndex& index) const
{
    return index.isValid() && index.row() < RowCount() && index.column() < ColumnCount();
}

QVariant ListboxModel::data(const QModelIndex& index, int role) const
{
    if (!Holds(index) || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
    return Cell(index.row(), index.column());
}

bool ListboxModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!Holds(index) || role != Qt::EditRole) return false;
    SetCell(index.row(), index.column(), value.toString());
    return true;
}

Qt::ItemFlags ListboxModel::flags(const QModelIndex& index) const
{
    if (!Holds(index)) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (Editable(index.column())) f |= Qt::ItemIsEditable;
    return f;
}

QVariant ListboxModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Heading does not check its column, so the range is checked here.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= ColumnCount())
        return {};
    return Heading(section);
}
