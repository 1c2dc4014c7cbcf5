#pragma once
// The first window start-up opens: a plain document window titled "Orvex" that
// carries the shared menu bar. The main window takes its place once it exists.
#include "platform/Ref.h"
#include "platform/Window.h"

class StartWindow : public Window {
public:
    void Layout() override;
};

// The implicit instance (class name "StartWindow.StartWindow").
Ref<class StartWindow> StartWindow();
