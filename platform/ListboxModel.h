#pragma once
// Platform-internal: the rows of a Listbox, handed to the view only for the
// cells it shows, so that a long list builds no widgets. The rows are those of a
// row source, when the list was given one, followed by rows held as text. A cell
// of a source row that code or the cell editor sets is held over the source's
// text until the source is told to have changed. Columns carry a heading and an
// editable flag; code writes cells through SetCell, the cell editor through
// setData.
#include "ListboxRowSource.h"
#include "Types.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QStringList>

#include <memory>
#include <vector>

class ListboxModel : public QAbstractTableModel {
public:
    Integer RowCount() const noexcept { return sourceRows_ + Integer(rows_.size()); }
    Integer ColumnCount() const noexcept { return Integer(headings_.size()); }
    void SetColumnCount(Integer count);

    void AddRow(const String& firstCell);
    void RemoveRow(Integer row);
    void Clear();
    String Cell(Integer row, Integer column) const;
    void SetCell(Integer row, Integer column, const String& text);

    // Replaces every row by the source's rows (none for a nil source).
    void SetSource(std::shared_ptr<const ListboxRowSource> source);
    const std::shared_ptr<const ListboxRowSource>& Source() const noexcept { return source_; }
    // The source's texts changed: the cells set over them are dropped and every
    // source row is shown again.
    void SourceChanged();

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
    static qint64 Key(Integer row, Integer column) noexcept { return qint64(row) * 65536 + column; }
    // The source rows become rows held as text (before a source row is removed).
    void TakeInSourceRows();

    std::shared_ptr<const ListboxRowSource> source_;
    Integer sourceRows_ = 0;
    QHash<qint64, String> setOverSource_;  // cells of source rows set since the source was taken
    std::vector<QStringList> rows_;  // the rows after the source's
    std::vector<String> headings_{String()};
    std::vector<bool> editable_{false};
};
