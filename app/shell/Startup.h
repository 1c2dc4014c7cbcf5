#pragma once
// Start-up, the program's entry after the framework (the QApplication) exists:
// the file type, the application object with the shared menu bar, the About
// handler, the first window, the event loop; then the caches are released.
//
// An exception that escapes a start-up step is reported the framework's way, the
// remaining steps are skipped, the caches are released and the status is 1.
#include "platform/Ref.h"
#include "platform/Window.h"

#include <functional>

// Runs start-up and the event loop; returns the program's exit status.
int Main();

// The steps, in their order.
void NewAppInstance();
void ApplicationAddMenuHandlers();
void MakeDefaultView();
// Test seam: the step Main runs in place of MakeDefaultView; nil restores it.
void SetDefaultViewMaker(std::function<void()> maker);
// Releases the module caches, the window list, the file type, the menu bar and
// the application object.
void ReleaseModuleCaches();
