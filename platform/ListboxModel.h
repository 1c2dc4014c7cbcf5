#pragma once
// Platform-internal: the rows of a Listbox, held as text and handed to the view
// only for the cells it shows, so that a long list builds no widgets. Columns
// carry a heading and an editable flag; code writes cells through SetCell, the
// cell editor through setData.
#include "Types.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <vector>

class ListboxModel : public QAbstractTableModel {
public:
    Integer RowCount() const noexcept { return Integer(rows_.size()); }
    Integer ColumnCount() const noexcept { return Integer(headings_.size()); }
    void SetColumnCount(Integer count);

    void AddRow(const String& firstCell);
    void RemoveRow(Integer row);
    void Clear();
    const String& Cell(Integer row, Integer column) const { return rows_[size_t(row)][size_t(column)]; }
    void SetCell(Integer row, Integer column, const String& text);

    const String& Heading(Integer column) const { return headings_[size_t(column)]; }
    void SetHeading(Integer column, const String& text);
    bool Editable(Integer column) const { return editable_[size_t(column)]; }
    void SetEditable(Integer column, bool editable);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    bool Holds(const QModelIndex& index) const;

    std::vector<QStringList> rows_;
    std::vector<String> headings_{String()};
    std::vector<bool> editable_{false};
};
