/*
 * Presents a Qt combo box as a list of rows with texts and tags. Changes made by code block the
 * box's signals, and those that must be reported call Change() directly, so the signal connection
 * serves the changes that arise in Qt, such as a user's pick. Without a box the list counts as
 * empty with nothing selected.
 */
#include "PopupMenu.h"

#include "Fonts.h"
#include "QtCall.h"
#include "Text.h"

#include <QComboBox>
#include <QSignalBlocker>

PopupMenu::PopupMenu() : box_(new QComboBox())
{
    // The box is also the connection's context object, so Qt drops the connection when the box is
    // destroyed.
    QObject::connect(box_, &QComboBox::currentIndexChanged, box_,
                     [box = box_.data(), self = Watch<PopupMenu>(this, Life())] {
                         RaiseFromQt(box, self, [](PopupMenu& p) { p.Change(); });
                     });
}

void PopupMenu::SetFont(const String& name, Integer size)
{
    if (box_) box_->setFont(MakeControlFont(name, size));
}

PopupMenu::~PopupMenu() { ReleaseWidget(box_.data()); }

void PopupMenu::AddRow(const String& text)
{
    if (!box_) return;
    // Blocked so that neither the automatic selection of a first row nor its undoing below reaches
    // Change().
    const QSignalBlocker quiet(box_.data());
    const int before = box_->currentIndex();
    box_->addItem(text, String());
    box_->setCurrentIndex(before);  // a combo box selects its first row by itself
}

void PopupMenu::AddSeparator()
{
    if (!box_) return;
    const QSignalBlocker quiet(box_.data());
    const int before = box_->currentIndex();
    // A separator takes an index of its own: after rows 0 and 1 it becomes 2, and the next row
    // added is 3.
    box_->insertSeparator(box_->count());
    box_->setCurrentIndex(before);
}

void PopupMenu::DeleteAllRows()
{
    if (!box_) return;
    // Read before the clearing, which resets the index to -1; a list with nothing selected then
    // reports no change.
    const bool hadSelection = box_->currentIndex() >= 0;
    {
        const QSignalBlocker quiet(box_.data());
        box_->clear();
    }
    if (hadSelection) Change();
}

Integer PopupMenu::ListCount() const { return box_ ? box_->count() : 0; }

void PopupMenu::CheckRow(Integer row) const
{
    // Without a box the count is 0 and every row fails here, so callers may use box_ afterwards
    // without testing it.
    if (row < 0 || row >= ListCount()) throw OutOfBoundsException();
}

String PopupMenu::List(Integer row) const
{
    CheckRow(row);
    return box_->itemText(row);
}

String PopupMenu::RowTag(Integer row) const
{
    CheckRow(row);
    return box_->itemData(row).toString();
}

void PopupMenu::SetRowTag(Integer row, const String& tag)
{
    CheckRow(row);
    box_->setItemData(row, tag);
}

void PopupMenu::SetRowTag(Integer row, double tag) { SetRowTag(row, Str(tag)); }

Integer PopupMenu::ListIndex() const { return box_ ? box_->currentIndex() : -1; }

void PopupMenu::SetListIndex(Integer index)
{
    if (!box_) return;
    // With 3 rows, an index of 3 or -5 becomes -1, which clears the selection.
    if (index < 0 || index >= ListCount()) index = -1;
    {
        const QSignalBlocker quiet(box_.data());
        box_->setCurrentIndex(index);
    }
    // Raised here, not through Qt, so that a failure of the handler reaches the
    // code that set the index; also when the index stays the same.
    Change();
}

String PopupMenu::Text() const
{
    const Integer index = ListIndex();
    return index >= 0 ? box_->itemText(index) : String();
}

QWidget* PopupMenu::Widget() const { return box_.data(); }
