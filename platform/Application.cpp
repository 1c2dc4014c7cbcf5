/*
 * Keeps the registered application object in one shared Ref and hands the event loop's start and
 * end to Qt.
 */
#include "Application.h"

#include <QCoreApplication>

namespace {
Ref<Application>& Registered()
{
    // Constructed on the first call, so even another file's static initialiser can register.
    static Ref<Application> app;
    return app;
}
}  // namespace

void RegisterApplication(const Ref<Application>& app) { Registered() = app; }
Ref<Application> CurrentApplication() { return Registered(); }

// Without a Qt application it returns 0 at once, the same status QuitApplication gives.
int RunEventLoop() { return QCoreApplication::instance() ? QCoreApplication::exec() : 0; }

void QuitApplication()
{
    if (QCoreApplication::instance()) QCoreApplication::exit(0);
}
