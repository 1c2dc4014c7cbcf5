// A host whose application object is never deleted ends the program while
// texts wait for the application's event loop, which will not turn again.
// Every text reaches the sink exactly once as the program ends, and the
// program ends with status 0. Arguments:
//   1. how the program ends: "return" (from main), "exit" (std::exit(0)) or
//      "quick_exit" (std::quick_exit(0));
//   2. where the texts come from: "worker" (a worker thread's, handed to the
//      application's thread, whose loop never turns; the program ends in
//      main, which gave a line of its own before) or "loop" (inside exec(), a
//      handler hands a paint's texts to the loop, then ends the program
//      inside a piece of work and a call's hold, each holding more) or
//      "work" (inside exec(), a handler ends the program inside a piece of
//      work that holds nothing);
//   3. the host's sink, which prints what it is given: "print"; "raise" (at
//      the first text once the program is ending, it raises two more and the
//      first again); "throw" (fails at every message); "exit" (calls
//      std::exit(0) at that first text); "threads" (at that first text,
//      three threads raise texts of their own while the end runs).
// A static object of the host's raises a text in a piece of work as it is
// destroyed after the exit hook (quick_exit destroys nothing): given in place.
// run-at-exit.sh runs the ways checks-program-end-texts.sh says and compares
// what they print.
#include "platform/Messages.h"

#include <QCoreApplication>
#include <QString>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

std::mutex g_output;
// Main has begun to end the program: the sinks act from then on.
std::atomic<bool> g_ending = false;

void Say(const QString& line)
{
    const std::lock_guard lock(g_output);
    std::fputs(qPrintable(line + "\n"), stdout);
    std::fflush(stdout);
}

class PrintingSink : public MessageSink {
public:
    explicit PrintingSink(const char* kind) : kind_(kind) {}

    void ShowMessage(const String& text) override
    {
        if (Is("throw")) {
            Say("failed: " + text);
            throw std::runtime_error("the sink failed");
        }
        Given("show: ", text);
    }
    void WriteDebugLog(const String& text) override { Given("log: ", text); }

private:
    bool Is(const char* kind) const { return std::strcmp(kind_, kind) == 0; }

    void Given(const char* way, const String& text)
    {
        const bool worker = QThread::currentThread() != QCoreApplication::instance()->thread();
        Say(way + text + (worker ? " (on a worker)" : ""));
        if (worker || !g_ending || first_) return;
        first_ = true;
        if (Is("raise")) {
            MsgBox("raised by the sink");
            DebugLog("line raised by the sink");
            // (Given already: dropped.)
            MsgBox(text);
        } else if (Is("exit")) {
            Say("sink: calling exit");
            std::exit(0);
        } else if (Is("threads")) {
            std::vector<std::thread> threads;
            for (int t = 1; t <= 3; ++t)
                threads.emplace_back([t] {
                    for (int k = 1; k <= 20; ++k) MsgBox(QString("thread %1 text %2").arg(t).arg(k));
                });
            for (std::thread& thread : threads) thread.join();
        }
    }

    const char* kind_;
    bool first_ = false;
};

// A host's static object, made before main: as it is destroyed after the
// exit hook, it raises a text in a piece of work (as a write of a point
// whose curve owes its statistics does).
struct RaisesAtTheEnd {
    RaisesAtTheEnd() = default;
    RaisesAtTheEnd(const RaisesAtTheEnd&) = delete;
    RaisesAtTheEnd& operator=(const RaisesAtTheEnd&) = delete;
    ~RaisesAtTheEnd()
    {
        const OutsideWork work;
        MsgBox("a static's text");
    }
} g_static;

[[noreturn]] void End(const char* how)
{
    Say("main: ending the program");
    g_ending = true;
    if (std::strcmp(how, "quick_exit") == 0) std::quick_exit(0);
    std::exit(0);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 4) return 2;
    const char* how = argv[1];
    const bool fromTheLoop = std::strcmp(argv[2], "loop") == 0;
    auto* app = new QCoreApplication(argc, argv);
    SetMessageSink(std::make_shared<PrintingSink>(argv[3]));
    if (std::strcmp(argv[2], "work") == 0) {
        {
            // A call that raises nothing, as every host makes some.
            const MessageBatch call;
        }
        QTimer::singleShot(0, app, [how] {
            const OutsideWork work;
            End(how);
        });
        return QCoreApplication::exec();
    }
    if (fromTheLoop) {
        QTimer::singleShot(0, app, [how] {
            {
                const MessageBatch paint(MessageBatch::End::Later);
                MsgBox("painted");
                DebugLog("painted line");
            }
            const OutsideWork work;
            MsgBox("waiting for the work");
            const MessageBatch call;
            MsgBox("held by the call");
            MsgBox("painted");
            End(how);
        });
        return QCoreApplication::exec();
    }
    // (Given in place, the loop having never turned: this thread's state is
    // made, and gone before the exit hook runs.)
    DebugLog("a line in main");
    std::thread worker([] {
        MsgBox("worker text 1");
        DebugLog("worker line");
        MsgBox("worker text 1");
        MsgBox("worker text 2");
    });
    worker.join();
    Say("main: the worker has ended");
    if (std::strcmp(how, "return") == 0) {
        Say("main: returning");
        g_ending = true;
        return 0;
    }
    End(how);
}
