// A host that makes its application object with new and never deletes it (the
// `return app->exec();` kind), given "exec" as its second argument, or never
// runs its loop ("no-exec"). After the loop has returned (or where it never
// ran) it writes five points whose curve owes its statistics, and host objects
// at namespace scope, at function scope, in another translation unit and
// thread_local write theirs as they are destroyed after main. Each host's
// fifth write raises a message and a debug-log line: every one reaches the
// sink (the host's, "host", one of the host's that fails at every message,
// "failing", or the default one) exactly once, where the work ends, and the
// program ends with status 0. run-at-exit.sh runs the six ways, as
// checks-leaked-application.sh says, and compares what they print.
#include "LeakingHost.h"

#include <QApplication>
#include <QTimer>

#include <cstring>
#include <memory>
#include <stdexcept>

namespace {

// The host's sink: prints what it is given.
class PrintingSink : public MessageSink {
public:
    void ShowMessage(const String& text) override { Say("show: " + text); }
    void WriteDebugLog(const String& text) override { Say("log: " + text); }
};

// A sink that fails at every message (it says so first) and writes the
// debug log: the texts it fails at go to the debug log, and nothing is thrown
// into the host's writes or its destructors.
class FailingSink : public MessageSink {
public:
    void ShowMessage(const String& text) override
    {
        Say("failed: " + text);
        throw std::runtime_error("the sink failed");
    }
    void WriteDebugLog(const String& text) override { Say("log: " + text); }
};

LeakingHost g_namespaceScope("namespace scope");

LeakingHost& FunctionScope()
{
    static LeakingHost host("function scope");
    return host;
}

LeakingHost& ThreadLocal()
{
    thread_local LeakingHost host("thread_local");
    return host;
}

}  // namespace

int main(int argc, char** argv)
{
    const bool hostSink = argc > 1 && std::strcmp(argv[1], "host") == 0;
    const bool failingSink = argc > 1 && std::strcmp(argv[1], "failing") == 0;
    const bool exec = argc > 2 && std::strcmp(argv[2], "exec") == 0;
    auto* app = new QApplication(argc, argv);
    if (hostSink) SetMessageSink(std::make_shared<PrintingSink>());
    if (failingSink) SetMessageSink(std::make_shared<FailingSink>());
    (void)FunctionScope();
    (void)ThreadLocal();
    int status = 0;
    if (exec) {
        QTimer::singleShot(0, app, [] { QCoreApplication::quit(); });
        status = QApplication::exec();
        Say("main: the loop has returned");
    }
    LeakingHost inMain("main");
    inMain.Write();
    Say("main: returning");
    return status;
}
