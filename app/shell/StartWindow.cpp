/*
 * Sets the start window's properties in Layout; the function of the same name fetches the implicit
 * instance.
 */
#include "app/shell/StartWindow.h"

#include "app/shell/Menu.h"

void StartWindow::Layout()
{
    SetTitle(QStringLiteral("Orvex"));
    SetFrame(kDocument);
    SetMenuBar(Menu());
    SetSize(640, 480);
}

Ref<class StartWindow> StartWindow() { return ImplicitInstance<class StartWindow>(QStringLiteral("StartWindow.StartWindow")); }
