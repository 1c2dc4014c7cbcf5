// Texts raised where there is no application object (no test of this program
// makes one but for its own length): no event loop can show them later, so
// every thread gives them to the sink itself, also at its very end, and the
// end of the chart's work outside a call gives what waited for it, never
// throwing.
#include "platform/Messages.h"

#include "support/ThrowingSink.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QStringList>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>

namespace {

// Records every text it is given, from any thread.
class LockedRecordingSink : public MessageSink {
public:
    void ShowMessage(const String& text) override { Add("show: " + text); }
    void WriteDebugLog(const String& text) override { Add("log: " + text); }
    QStringList Given()
    {
        const std::lock_guard lock(mutex_);
        return given_;
    }

private:
    void Add(const QString& text)
    {
        const std::lock_guard lock(mutex_);
        given_.append(text);
    }
    std::mutex mutex_;
    QStringList given_;
};

// A host object of a worker thread's own that raises texts as it is
// destroyed: made before the thread's first batch, it is destroyed after the
// thread's own message state. It raises a text, a line, a held text and the
// text of a piece of work outside a call.
struct RaisesAtTheThreadsEnd {
    RaisesAtTheThreadsEnd() = default;
    RaisesAtTheThreadsEnd(const RaisesAtTheThreadsEnd&) = delete;
    RaisesAtTheThreadsEnd& operator=(const RaisesAtTheThreadsEnd&) = delete;
    ~RaisesAtTheThreadsEnd()
    {
        MsgBox("Text at the thread's end");
        DebugLog("Line at the thread's end");
        {
            const MessageBatch batch;
            MsgBox("Held at the thread's end");
        }
        const OutsideWork work;
        MsgBox("Work's text at the thread's end");
    }
};

// Without an application object the worker gives its texts to the sink
// itself, those its thread_local destructors raise after its own message
// state is gone included: none is dropped.
TEST(TextsWithoutAnApplication, AThreadsTextsAfterItsOwnStateReachTheSink)
{
    ASSERT_EQ(QCoreApplication::instance(), nullptr);
    const auto sink = std::make_shared<LockedRecordingSink>();
    const InstalledSink installed(sink);
    std::thread worker([] {
        static thread_local RaisesAtTheThreadsEnd host;
        const MessageBatch first;
        MsgBox("Text from a worker");
    });
    worker.join();
    EXPECT_EQ(sink->Given(), (QStringList{"show: Text from a worker", "show: Text at the thread's end",
                                          "log: Line at the thread's end", "show: Held at the thread's end",
                                          "show: Work's text at the thread's end"}));
}

// Work outside a call with a sink that fails on its first text: nothing is
// given inside the work; as it ends, the texts go to the sink, the one it
// failed to show and every one after it to the debug log, and nothing is
// thrown. Returns whether all of that held.
bool WorkEndsWithoutThrowing()
{
    const auto sink = std::make_shared<ThrowingSink>(1);
    const InstalledSink installed(sink);
    {
        const OutsideWork work;
        {
            const OutsideWork inner;
            MsgBox("first");
        }
        MsgBox("second");
        if (!sink->given.isEmpty()) return false;
    }
    return sink->given == QStringList{"first"} && sink->shown.isEmpty() &&
           sink->debugLog == (QStringList{"first", "second"});
}

// (In a process of its own: a throw from the end of the work, whose end
// cannot throw, would end the program.)
TEST(TextsWithoutAnApplication, TheEndOfWorkOutsideACallNeverThrowsTheSinksException)
{
    ASSERT_EQ(QCoreApplication::instance(), nullptr);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::_Exit(WorkEndsWithoutThrowing() ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

}  // namespace
