#pragma once
// A text field that accepts only keys that can form a number within a range:
// digits, one decimal separator, a leading minus sign and control keys. It filters
// each key and never changes the text itself.
//
// Backspace, Delete and the arrow keys are always accepted, so a text that code
// has set outside the range can still be corrected; every other key follows the
// table in Event_KeyDown.
#include "platform/EditField.h"

class cNumbersOnlyEditField : public EditField {
public:
    Boolean SeparatorIsComma = false;
    Boolean SeparatorIsDot = true;
    Double maxDouble = 9999999.0;
    Double minDouble = -9999999.0;
    Boolean IsIntegerOnly = false;

    // Sets the defaults above (overriding any values given at creation), then
    // raises Open, where the host may change them.
    void Event_Open() override;
    // True rejects the key.
    Boolean Event_KeyDown(const String& key) override;
    // True when the text already holds a "," or a "." anywhere.
    Boolean CheckIfTwice() const;

private:
    Boolean Filter(const String& key) const;
};
