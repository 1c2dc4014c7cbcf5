/*
 * Decides key by key whether a typed character may enter the field. Event_KeyDown passes the key
 * to Filter, which tests editing keys first, then digits against the range, then separators and
 * the minus sign, and rejects what is left.
 */
#include "app/shell/cNumbersOnlyEditField.h"

#include "platform/Text.h"

namespace {

bool IsEditingKey(Integer code)
{
    return code == 8 || code == 127 || (code >= 28 && code <= 31);  // Backspace, Delete, arrows
}

}  // namespace

void cNumbersOnlyEditField::Event_Open()
{
    SeparatorIsComma = false;
    SeparatorIsDot = true;
    maxDouble = 9999999.0;
    minDouble = -9999999.0;
    IsIntegerOnly = false;
    EditField::Event_Open();
}

Boolean cNumbersOnlyEditField::CheckIfTwice() const
{
    const String text = Text();
    return text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('.'));
}

Boolean cNumbersOnlyEditField::Event_KeyDown(const String& key)
{
    try {
        return Filter(key);
    } catch (...) {
        return false;  // a failure of the filter lets the key through, without a message
    }
}

Boolean cNumbersOnlyEditField::Filter(const String& key) const
{
    const Integer a = Asc(key);
    if (a == 46 && IsIntegerOnly) return true;
    if (IsEditingKey(a)) return false;
    const bool digit = key.compare(QLatin1String("0"), Qt::CaseInsensitive) >= 0 &&
                       key.compare(QLatin1String("9"), Qt::CaseInsensitive) <= 0;
    if (digit || a < 32 || a == 127) {
        // With maxDouble at 100, the text "10" and the key "5" give 105, so the key is rejected.
        const Double v = Val(Text() + key);
        return v > maxDouble || v < minDouble;
    }
    // CheckIfTwice looks for both separators, so "1,5" refuses a dot as well as a second comma.
    if (a == 44 && SeparatorIsComma) return CheckIfTwice();
    if (a == 46 && SeparatorIsDot) return CheckIfTwice();
    if (a == 45) {
        // A second minus passes only when the selection holds the first one.
        const bool allowed = minDouble < 0 && SelStart() == 0 &&
                             (!Text().contains(QLatin1Char('-')) || SelText().contains(QLatin1Char('-')));
        return !allowed;
    }
    return true;
}
