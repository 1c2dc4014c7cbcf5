#pragma once
// Menu handlers bound by the menu item's name (letter case ignored), as a window
// or the application object installs them.
//
// A running handler may bind its own item again (Add of the same name), bind
// other items or unbind any (Add with nullptr): it finishes on its own state,
// since Run holds it for the length of the call and reads the list only before
// it (Handler.h), and the handler bound when it returns serves the next run.
#include "Handler.h"
#include "Text.h"
#include "Types.h"

#include <utility>
#include <vector>

// The handler of a menu item: True when it handled the choice.
using MenuHandler = Handler<Boolean()>;

class MenuHandlers {
public:
    // Binds the handler to the item's name in place of any earlier one; nullptr
    // unbinds it.
    void Add(const String& itemName, MenuHandler handler)
    {
        for (auto& entry : entries_)
            if (SameText(entry.itemName, itemName)) {
                entry.handler = std::move(handler);
                return;
            }
        entries_.push_back({itemName, std::move(handler)});
    }
    // True when a handler is bound to the item's name.
    bool Has(const String& itemName) const
    {
        for (const auto& entry : entries_)
            if (SameText(entry.itemName, itemName)) return static_cast<bool>(entry.handler);
        return false;
    }
    // Runs the handler of the item; False when there is none or it did not handle it.
    Boolean Run(const String& itemName) const
    {
        for (const auto& entry : entries_)
            if (SameText(entry.itemName, itemName)) return entry.handler();
        return false;
    }

private:
    struct Entry {
        String itemName;
        MenuHandler handler;
    };
    std::vector<Entry> entries_;
};
