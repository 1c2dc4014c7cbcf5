#pragma once
// A popup menu: rows with a text and a tag, counted from 0; ListIndex −1 for no
// selection. Adding rows selects none. Setting ListIndex from code raises Change,
// as a choice of the user does. Tags are kept as text; a number is kept as Str
// of it (so Val gives the number back).
#include "Control.h"

#include <QPointer>

class QComboBox;

class PopupMenu : public Control {
public:
    PopupMenu();
    ~PopupMenu() override;

    void AddRow(const String& text);
    void AddSeparator();
    void DeleteAllRows();
    // The font of its rows; size 0 is the font's default size.
    void SetFont(const String& name, Integer size);
    Integer ListCount() const;
    // Row texts and tags; an index outside 0…ListCount−1 raises OutOfBoundsException.
    String List(Integer row) const;
    String RowTag(Integer row) const;
    void SetRowTag(Integer row, const String& tag);
    void SetRowTag(Integer row, double tag);

    Integer ListIndex() const;
    // −1 (or any index outside the rows) selects none.
    void SetListIndex(Integer index);
    // The selected row's text; "" when none is selected.
    String Text() const;

    Handler<void()> Open;
    Handler<void()> Change;
    void Event_Open() override { Open(); }

    QWidget* Widget() const override;

private:
    void CheckRow(Integer row) const;

    QPointer<QComboBox> box_;
};
