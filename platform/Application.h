#pragma once
// The application object: the one object the framework holds for the whole run,
// with the shared menu bar, the menu handlers installed on it and its
// EnableMenuItems event. A program derives its own class and registers one
// object; until then CurrentApplication() is nil.
#include "MenuHandlers.h"
#include "Ref.h"
#include "Types.h"

class MenuBar;

class Application {
public:
    Application() = default;
    virtual ~Application() = default;
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    Ref<::MenuBar> MenuBar;

    // Raised at every menu update, whatever window is in front.
    virtual void Event_EnableMenuItems() {}

    // Binds the handler to the menu item's name (MenuHandlers.h: a running handler
    // may bind its own item again, and others).
    void AddMenuHandler(const String& itemName, MenuHandler handler)
    {
        handlers_.Add(itemName, std::move(handler));
    }
    const MenuHandlers& Handlers() const noexcept { return handlers_; }

private:
    MenuHandlers handlers_;
};

// Registers the application object (nil unregisters it).
void RegisterApplication(const Ref<Application>& app);
Ref<Application> CurrentApplication();

// Runs the event loop until QuitApplication; returns its exit status.
int RunEventLoop();
// Ends the event loop with status 0 (the framework's Quit).
void QuitApplication();
