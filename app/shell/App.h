#pragma once
// The application object: enables the About item at every menu update and shows
// the About dialog when it is chosen. Exactly one exists from start-up on; it is
// reached through App().
#include "platform/Application.h"
#include "platform/MenuItem.h"
#include "platform/Ref.h"

class App : public Application {
public:
    // Enables the About item, whatever window is in front.
    void Event_EnableMenuItems() override;
    // The About item's handler: the About dialog, shown modally; True once it has
    // closed (the command is handled).
    Boolean AppleOrvex_Action();
};

// The registered application object; nil before registration.
Ref<class App> App();
// The About item, looked up by name in the application object's menu bar.
// NilObjectException without an application object, a menu bar or the item.
Ref<AppleMenuItem> AppleOrvex();
