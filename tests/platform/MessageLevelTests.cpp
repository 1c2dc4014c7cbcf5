// Held texts per event loop: a batch joins the innermost open one only in the
// loop that opened it; debug-log lines are held with the messages, in one
// order; NothrowMessages covers its own loop only.
#include "support/RecordingSink.h"
#include "support/ThrowingSink.h"

#include "platform/Messages.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>

namespace message_level_tests {

namespace {

// Records messages and debug-log lines in one list, in the order given.
class OrderSink : public MessageSink {
public:
    void ShowMessage(const String& text) override { given.append("show: " + text); }
    void WriteDebugLog(const String& text) override { given.append("log: " + text); }
    QStringList given;
};

std::string Joined(const QStringList& texts) { return texts.join(" | ").toStdString(); }

// Runs `inner` from a nested event loop (a timer's call) and returns when it has.
void InNestedLoop(const std::function<void()>& inner)
{
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&] {
        inner();
        loop.quit();
    });
    loop.exec();
}

// Debug-log lines wait with the messages and come in the order first raised,
// each distinct one once (a line and a message of the same words are two).
TEST(MessageLevels, DebugLogLinesAreHeldWithTheMessagesInOneOrder)
{
    const auto sink = std::make_shared<OrderSink>();
    const InstalledSink installed(sink);
    {
        const MessageBatch call;
        DebugLog("Exception in goDraw");
        MsgBox("Error. Exception");
        {
            const MessageBatch pass;
            DebugLog("Exception in goDraw");
            DebugLog("Error. Exception");
            MsgBox("Error. Exception");
        }
        EXPECT_TRUE(sink->given.isEmpty());
    }
    EXPECT_EQ(Joined(sink->given), "log: Exception in goDraw | show: Error. Exception | log: Error. Exception");
}

// A batch opened in a nested event loop while an outer batch is open shows its
// texts when it ends, not when the outer one does; MsgBox and DebugLog called
// in the nested loop outside any batch of their own reach the sink at once.
// A batch of the outer loop opened after the nested loop has returned joins
// the outer batch again.
TEST(MessageLevels, ABatchInANestedLoopShowsItsTextsWhenItEnds)
{
    const auto sink = std::make_shared<OrderSink>();
    const InstalledSink installed(sink);
    QStringList byTheInnerEnd;
    QStringList byTheBareTexts;
    {
        const MessageBatch outer;
        MsgBox("outer");
        InNestedLoop([&] {
            {
                const MessageBatch inner;
                MsgBox("inner");
                DebugLog("inner line");
                {
                    const MessageBatch joined;
                    MsgBox("inner");
                }
                EXPECT_TRUE(sink->given.isEmpty());
            }
            byTheInnerEnd = sink->given;
            MsgBox("bare");
            DebugLog("bare line");
            byTheBareTexts = sink->given;
        });
        {
            const MessageBatch again;
            MsgBox("after the loop");
        }
        EXPECT_EQ(Joined(sink->given), Joined(byTheBareTexts));
    }
    EXPECT_EQ(Joined(byTheInnerEnd), "show: inner | log: inner line");
    EXPECT_EQ(Joined(byTheBareTexts), "show: inner | log: inner line | show: bare | log: bare line");
    EXPECT_EQ(Joined(sink->given), Joined(byTheBareTexts) + " | show: outer | show: after the loop");
}

// The thread's outermost batch is only counted until it holds a text or a
// nested loop opens a batch of its own: then its level is made. Whichever
// comes first, and however often, the texts it holds wait for its end, in
// the order first raised, and a batch of a nested loop still shows its own
// when it ends. Each case records what the sink was given at each step
// ("|" between texts, "/" between steps), then after the outer batch ended.
TEST(MessageLevels, TheOutermostBatchHoldsWhereverItsFirstTextComesFrom)
{
    struct Case {
        const char* name;
        std::function<void(const std::function<void()>& step)> run;  // inside the outer batch
        const char* expected;
    };
    const Case cases[] = {
        {"a joined batch raises first",
         [](const auto& step) {
             {
                 const MessageBatch joined;
                 MsgBox("joined");
             }
             step();
             MsgBox("outer");
         },
         " / show: joined | show: outer"},
        {"a nested loop's batch raises first, the outer one after",
         [](const auto& step) {
             InNestedLoop([&] {
                 {
                     const MessageBatch inner;
                     MsgBox("inner");
                 }
                 step();
             });
             step();
             MsgBox("outer");
         },
         "show: inner / show: inner / show: inner | show: outer"},
        {"a nested loop's batch raises nothing, a joined one after it does",
         [](const auto& step) {
             InNestedLoop([&] {
                 const MessageBatch inner;
             });
             {
                 const MessageBatch joined;
                 MsgBox("joined");
             }
             step();
         },
         " / show: joined"},
        {"nested loops two deep, each batch raising as it ends",
         [](const auto& step) {
             InNestedLoop([&] {
                 const MessageBatch inner;
                 InNestedLoop([&] {
                     {
                         const MessageBatch innermost;
                         MsgBox("innermost");
                     }
                     step();
                 });
                 MsgBox("inner");
             });
             step();
             DebugLog("outer");
         },
         "show: innermost / show: innermost | show: inner / show: innermost | show: inner | log: outer"},
        {"a bare text in a nested loop, then the outer batch's",
         [](const auto& step) {
             InNestedLoop([&] {
                 MsgBox("bare");
                 step();
             });
             MsgBox("outer");
             step();
         },
         "show: bare / show: bare / show: bare | show: outer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto sink = std::make_shared<OrderSink>();
        const InstalledSink installed(sink);
        QStringList steps;
        {
            const MessageBatch outer;
            c.run([&] { steps.append(sink->given.join(" | ")); });
        }
        steps.append(sink->given.join(" | "));
        EXPECT_EQ(steps.join(" / ").toStdString(), c.expected);
        // The next outermost batch starts afresh: a text of its own is held
        // until it ends, and one raised between two batches goes at once.
        sink->given.clear();
        MsgBox("between");
        {
            const MessageBatch next;
            MsgBox("next");
            EXPECT_EQ(Joined(sink->given), "show: between");
        }
        EXPECT_EQ(Joined(sink->given), "show: between | show: next");
    }
}

// The sink's exception reaches the caller of the member that ends the
// outermost batch, whose level was made by a joined batch's text: not where
// the joined batch ends.
TEST(MessageLevels, TheOutermostBatchMadeByAJoinedTextThrowsAtItsOwnEnd)
{
    const auto sink = std::make_shared<ThrowingSink>(ThrowingSink::kEveryText);
    const InstalledSink installed(sink);
    bool joinedEnded = false;
    EXPECT_THROW(
        {
            const MessageBatch outer;
            {
                const MessageBatch joined;
                MsgBox("Error. Exception");
            }
            joinedEnded = true;
        },
        SinkFailure);
    EXPECT_TRUE(joinedEnded);
    EXPECT_EQ(Joined(sink->given), "Error. Exception");
}

// Work outside a call covers all it runs, an event loop a host's code turns
// inside it included: a batch that ends in that loop, a bare text raised there
// and the loop's own showing of what was handed to it before (a paint's texts)
// all wait until the work has ended, and are shown from the event loop after
// it, each once, in the order they came to wait (the paint's when the loop
// turned inside the work showed them). Inside a batch of the loop under way,
// the work's texts join the batch.
TEST(MessageLevels, ALoopTurnedInsideWorkOutsideACallShowsNothingUntilTheWorkHasEnded)
{
    const auto sink = std::make_shared<OrderSink>();
    const InstalledSink installed(sink);
    {
        const MessageBatch painted(MessageBatch::End::Later);
        MsgBox("painted");
    }
    {
        const OutsideWork work;
        MsgBox("work");
        InNestedLoop([&] {
            {
                const MessageBatch call;
                MsgBox("call in the loop");
            }
            DebugLog("bare line in the loop");
            QCoreApplication::processEvents();
        });
        EXPECT_TRUE(sink->given.isEmpty());
    }
    EXPECT_TRUE(sink->given.isEmpty());
    QCoreApplication::processEvents();
    EXPECT_EQ(Joined(sink->given), "show: work | show: painted | show: call in the loop | log: bare line in the loop");
    {
        const MessageBatch call;
        {
            const OutsideWork work;
            MsgBox("work in a call");
        }
        EXPECT_EQ(Joined(sink->given),
                  "show: work | show: painted | show: call in the loop | log: bare line in the loop");
    }
    EXPECT_EQ(Joined(sink->given),
              "show: work | show: painted | show: call in the loop | log: bare line in the loop | show: work in a call");
}

// A NothrowMessages scope covers its own loop: a batch in a nested loop inside
// it throws the sink's exception on to the code that opened it there, while
// the scope's own batch keeps it in.
TEST(MessageLevels, NothrowMessagesCoversItsOwnLoopOnly)
{
    const auto sink = std::make_shared<ThrowingSink>(ThrowingSink::kEveryText);
    const InstalledSink installed(sink);
    bool thrownInTheNestedLoop = false;
    EXPECT_NO_THROW({
        const NothrowMessages boundary;
        const MessageBatch handler;
        MsgBox("Error. Exception");
        InNestedLoop([&] {
            try {
                const MessageBatch call;
                MsgBox("Error. nilObjectException");
            } catch (const SinkFailure&) {
                thrownInTheNestedLoop = true;
            }
        });
    });
    EXPECT_TRUE(thrownInTheNestedLoop);
    EXPECT_EQ(Joined(sink->debugLog), "Error. nilObjectException | Error. Exception");
}

// While an exception unwinds, a text outside any batch that the sink fails to
// show goes to the debug log: nothing ends the program.
TEST(MessageLevels, ATextRaisedWhileAnExceptionUnwindsIsNeverThrownOn)
{
    struct HostFailure {};
    struct RaisesWhenDestroyed {
        ~RaisesWhenDestroyed() { MsgBox("Error. nilObjectException"); }
    };
    const auto sink = std::make_shared<ThrowingSink>(ThrowingSink::kEveryText);
    const InstalledSink installed(sink);
    const auto unwind = [] {
        const RaisesWhenDestroyed host;
        throw HostFailure();
    };
    EXPECT_THROW(unwind(), HostFailure);
    EXPECT_EQ(Joined(sink->given), "Error. nilObjectException");
    EXPECT_EQ(Joined(sink->debugLog), "Error. nilObjectException");
}

}  // namespace

}  // namespace message_level_tests
