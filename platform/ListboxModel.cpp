#include "ListboxModel.h"

void ListboxModel::SetColumnCount(Integer count)
{
    const Integer before = ColumnCount();
    if (count == before) return;
    beginResetModel();
    headings_.resize(size_t(count));
    editable_.resize(size_t(count), false);
    for (QStringList& row : rows_) row.resize(count);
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

void ListboxModel::RemoveRow(Integer row)
{
    beginRemoveRows(QModelIndex(), row, row);
    rows_.erase(rows_.begin() + row);
    endRemoveRows();
}

void ListboxModel::Clear()
{
    if (rows_.empty()) return;
    beginResetModel();
    rows_.clear();
    endResetModel();
}

void ListboxModel::SetCell(Integer row, Integer column, const String& text)
{
    String& cell = rows_[size_t(row)][column];
    if (cell == text) return;
    cell = text;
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
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= ColumnCount())
        return {};
    return Heading(section);
}
