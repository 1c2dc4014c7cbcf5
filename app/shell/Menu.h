#pragma once
// The program's one menu bar: File (Print, Quit), Edit (Undo, a separator, Cut,
// Copy Graph, Paste, Clear) and the About item. Built on the first call of Menu()
// and shared by the application object and the main window; items are bound to
// their handlers by name.
#include "platform/MenuBar.h"
#include "platform/Ref.h"

class Menu : public MenuBar {
public:
    // Builds the File menu, then the Edit menu and the About item.
    Menu();
    // Items 1 to 3: the File menu with Print and Quit.
    void Untitled1();
    // Items 4 to 11: the Edit menu with its entries and the About item.
    void Untitled2();
};

// The shared menu bar; the first call builds it.
Ref<class Menu> Menu();
// Drops the shared bar (the end of the program); the next Menu() builds a new one.
void ReleaseMenu();
