#pragma once
// A popup menu that selects a row by its text or its tag and tells whether it
// offers a text. Texts are compared ignoring letter case; a selection raises the
// popup's Change as a user's choice does.
#include "platform/PopupMenu.h"

class cPopupMenu : public PopupMenu {
public:
    // Selects the first row whose text equals s; an empty s first clears the
    // selection. No equal row leaves the selection as it is.
    void SelectText(const String& s);
    // The same with the row tags (as text, Str of a number) compared.
    void SelectRowtag(const String& s);
    // True when some row's text equals s; an empty s gives False.
    Boolean HasText(const String& s);
};
