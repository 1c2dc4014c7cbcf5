#include "ListboxDelegate.h"

#include "KeyText.h"
#include "Listbox.h"
#include "QtCall.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPersistentModelIndex>

namespace {

// The cell an editor edits, kept on the editor itself.
constexpr const char* kCellProperty = "orvexCell";

QPersistentModelIndex CellOf(const QObject* editor)
{
    return editor ? editor->property(kCellProperty).value<QPersistentModelIndex>() : QPersistentModelIndex();
}

}  // namespace

ListboxDelegate::ListboxDelegate(Listbox* owner, QObject* parent)
    : QStyledItemDelegate(parent), owner_(owner, owner->Life())
{
}

QWidget* ListboxDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    auto* editor = new QLineEdit(parent);
    editor->setFrame(false);
    editor->setProperty(kCellProperty, QVariant::fromValue(QPersistentModelIndex(index)));
    openEditor_ = editor;
    return editor;
}

void ListboxDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const
{
    if (openEditor_ == editor) openEditor_.clear();
    QStyledItemDelegate::destroyEditor(editor, index);
}

void ListboxDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    if (!index.isValid()) return;
    const QtCall call({editor});
    QStyledItemDelegate::setModelData(editor, model, index);
    if (Listbox* list = owner_.Get()) list->EditCommitted(index.row(), index.column());
}

void ListboxDelegate::FinishEditing()
{
    QWidget* editor = openEditor_.data();
    if (!editor) return;
    openEditor_.clear();
    emit commitData(editor);
    emit closeEditor(editor, QAbstractItemDelegate::NoHint);
}

bool ListboxDelegate::eventFilter(QObject* object, QEvent* event)
{
    const QtCall call({object});
    if (event->type() == QEvent::KeyPress) {
        const QPersistentModelIndex cell = CellOf(object);
        const String key = KeyText(*static_cast<QKeyEvent*>(event));
        Listbox* list = owner_.Get();
        if (list && cell.isValid() && !key.isEmpty() && list->KeyFromCellEditor(cell.row(), cell.column(), key))
            return true;  // the handler consumed the key: neither Qt's editor keys nor the editor see it
    }
    // The list may be gone by now; the editor, its view and this delegate stay
    // until the call has returned.
    return QStyledItemDelegate::eventFilter(object, event);
}

void ListboxDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const Listbox* list = owner_.Get();
    const Integer offset = list ? list->OffsetOfColumn(index.column()) : 0;
    if (offset == 0) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // The row's background and selection over the whole cell, then the text as
    // the style draws it, in the cell moved right by the offset and cut at its edges.
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    const QWidget* widget = opt.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    QStyleOptionViewItem background(opt);
    background.text.clear();
    style->drawControl(QStyle::CE_ItemViewItem, &background, painter, widget);
    QStyleOptionViewItem text(opt);
    text.state &= ~QStyle::State_HasFocus;
    text.rect.setLeft(opt.rect.left() + offset);
    painter->save();
    painter->setClipRect(option.rect, Qt::IntersectClip);
    style->drawControl(QStyle::CE_ItemViewItem, &text, painter, widget);
    painter->restore();
}
