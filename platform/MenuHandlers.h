#pragma once
// Menu handlers bound by the menu item's name (letter case ignored), as a window
// or the application object installs them.
#include "Text.h"
#include "Types.h"

#include <functional>
#include <utility>
#include <vector>

class MenuHandlers {
public:
    using Handler = std::function<Boolean()>;

    void Add(const String& itemName, Handler handler)
    {
        for (auto& entry : entries_)
            if (SameText(entry.first, itemName)) {
                entry.second = std::move(handler);
                return;
            }
        entries_.emplace_back(itemName, std::move(handler));
    }
    bool Has(const String& itemName) const
    {
        for (const auto& entry : entries_)
            if (SameText(entry.first, itemName)) return true;
        return false;
    }
    // Runs the handler of the item; False when there is none or it did not handle it.
    Boolean Run(const String& itemName) const
    {
        for (const auto& entry : entries_)
            if (SameText(entry.first, itemName) && entry.second) return entry.second();
        return false;
    }

private:
    std::vector<std::pair<String, Handler>> entries_;
};
