#pragma once
// Rows that a Listbox shows without holding their text: the list asks the source
// for a cell's text only when the cell is drawn or read, so a list of any length
// costs no more than the rows on the screen. The list reads RowCount once, when
// it takes the source; a source therefore stands for a fixed set of rows.
#include "Types.h"

class ListboxRowSource {
public:
    virtual ~ListboxRowSource() = default;
    virtual Integer RowCount() const = 0;
    // The text of a cell, row 0…RowCount−1, column 0…the list's ColumnCount−1.
    // Called from drawing: it must not throw.
    virtual String CellText(Integer row, Integer column) const noexcept = 0;
};
