#pragma once
// Platform-internal: the cell painting and cell editor of a Listbox.
//
// The view installs the delegate as the event filter of each cell editor; the
// delegate asks the list's CellKeyDown about every key first, so that the
// handler sees Tab, Shift+Tab (Key_Backtab), Return and Escape before Qt's own
// editor keys act on them. Only a commit of the editor (setModelData) writes the
// cell and raises CellAction; code that fills the model never passes here.
//
// The delegate is a child of the list's view and may outlive the list for as long
// as Qt still uses the view (Control::ReleaseWidget): it reaches the list only
// through a watch.
#include "LifeToken.h"

#include <QPointer>
#include <QStyledItemDelegate>

class Listbox;

class ListboxDelegate : public QStyledItemDelegate {
public:
    ListboxDelegate(Listbox* owner, QObject* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Commits and closes the open cell editor, if any (before the editor moves on).
    void FinishEditing();

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    const Watch<Listbox> owner_;
    mutable QPointer<QWidget> openEditor_;
};
