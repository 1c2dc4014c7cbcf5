/*
 * Searches the rows from first to last and stops at the first match, by text or by tag. The loops
 * count from 1 while rows are numbered from 0, hence the i - 1. A standard exception ends in a
 * message box instead of reaching the caller.
 */
#include "app/shell/cPopupMenu.h"

#include "platform/Messages.h"
#include "platform/Text.h"

#include <exception>

void cPopupMenu::SelectText(const String& s)
{
    try {
        // There is no return here: the loop still runs, so a row with an empty text can then be
        // selected.
        if (s.isEmpty()) SetListIndex(-1);
        for (Integer i = 1; ListCount() > 0 && i <= ListCount(); ++i)
            if (SameText(List(i - 1), s)) {
                SetListIndex(i - 1);
                break;
            }
    } catch (const std::exception&) {
        MsgBox(QStringLiteral("exception in cPopMenu::SelectText"));
    }
}

void cPopupMenu::SelectRowtag(const String& s)
{
    try {
        if (s.isEmpty()) SetListIndex(-1);
        for (Integer i = 1; ListCount() > 0 && i <= ListCount(); ++i)
            if (SameText(RowTag(i - 1), s)) {
                SetListIndex(i - 1);
                break;
            }
    } catch (const std::exception&) {
        MsgBox(QStringLiteral("exception in cPopMenu::SelectRowtag"));
    }
}

Boolean cPopupMenu::HasText(const String& s)
{
    Boolean result = false;
    try {
        if (s.isEmpty() || ListCount() == 0) return false;
        for (Integer i = 1; i <= ListCount(); ++i)
            if (SameText(List(i - 1), s)) {
                result = true;
                break;
            }
    } catch (const std::exception&) {
        MsgBox(QStringLiteral("exception in cPopMenu::HasText"));
    }
    return result;
}
