/*
 * Runs the program from Main, which calls the start-up steps inside one try block and releases
 * everything after it. The steps share the application object through RegisterApplication and
 * App() instead of passing it on, so NewAppInstance has to run before ApplicationAddMenuHandlers,
 * which throws when App() is nil.
 */
#include "app/shell/Startup.h"

#include "app/mainwindow/OrvexWindow.h"
#include "app/shell/App.h"
#include "app/shell/FileTypes.h"
#include "app/shell/Menu.h"
#include "app/shell/ResourceAccessors.h"

#include "platform/Application.h"
#include "platform/Exceptions.h"
#include "platform/UnhandledException.h"

void NewAppInstance()
{
    const Ref<class App> app = New<class App>();
    if (app.IsNil()) throw NilObjectException();
    app->MenuBar = Menu();
    RegisterApplication(app);
}

void ApplicationAddMenuHandlers()
{
    const Ref<class App> app = App();
    if (app.IsNil()) throw NilObjectException();
    app->AddMenuHandler(QStringLiteral("AppleOrvex"), [] {
        // Looks the application up at each call, so the stored handler holds no reference that
        // would keep the object alive.
        const Ref<class App> current = App();
        if (current.IsNil()) throw NilObjectException();
        return current->AppleOrvex_Action();
    });
}

void MakeDefaultView()
{
    // The window stays open in the framework's list after the reference goes.
    OrvexWindow();
}

namespace {

std::function<void()>& DefaultViewMaker()
{
    static std::function<void()> maker;
    return maker;
}

}  // namespace

void SetDefaultViewMaker(std::function<void()> maker) { DefaultViewMaker() = std::move(maker); }

void ReleaseModuleCaches()
{
    ReleaseResourceCaches();
    ReleaseWindows();
    ReleaseFileTypes();
    ReleaseMenu();
    RegisterApplication(nullptr);
}

int Main()
{
    int status = 0;
    try {
        InitFileTypes();
        NewAppInstance();
        ApplicationAddMenuHandlers();
        if (DefaultViewMaker()) DefaultViewMaker()();
        else MakeDefaultView();
        status = RunEventLoop();
    } catch (...) {
        ReportUnhandledException(std::current_exception());
        status = 1;
    }
    // Reached after a normal end and after a caught exception alike, because the catch takes
    // whatever was thrown.
    ReleaseModuleCaches();
    return status;
}
