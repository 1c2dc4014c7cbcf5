/*
 * Connects the About menu item with the About dialog. Nothing is kept here: the application object
 * and the item are looked up again on each call.
 */
#include "app/shell/App.h"

#include "app/shell/AboutOrvexDialog.h"

#include "platform/Exceptions.h"
#include "platform/MenuBar.h"

Ref<class App> App() { return RefCast<class App>(CurrentApplication()); }

Ref<AppleMenuItem> AppleOrvex()
{
    const Ref<class App> app = App();
    // A missing item is not tested here; it surfaces when the caller uses the result.
    if (app.IsNil() || app->MenuBar.IsNil()) throw NilObjectException();
    return RefCast<AppleMenuItem>(app->MenuBar->FindItem(QStringLiteral("AppleOrvex")));
}

void App::Event_EnableMenuItems()
{
    const Ref<AppleMenuItem> about = AppleOrvex();
    about->SetEnabled(true);  // NilObjectException when there is no such item
}

Boolean App::AppleOrvex_Action()
{
    const Ref<class AboutOrvexDialog> dialog = AboutOrvexDialog();
    dialog->ShowModal();
    return true;
}
