// A text raised where no memory can be had to keep it (a failure's report,
// often raised from a call that must not throw): the raise does not throw,
// and the text is written to Qt's log at once instead of waiting for the
// sink (nowhere, when Qt's log cannot have memory for the line either). A
// hold opened in a nested event loop where no memory can be had for its
// level opens none (its texts reach the sink at once), and throws nothing:
// every handler Qt raises opens one, inside a boundary that must not throw.
#include "FailingAllocations.h"
#include "QtLog.h"

#include "platform/Messages.h"
#include "platform/UnhandledException.h"

#include "support/RecordingSink.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEventLoop>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QtGlobal>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace messages_without_memory_tests {

namespace {

TEST(MessagesWithoutMemory, ATextThatCannotBeKeptGoesToQtsLogAndTheRaiseGoesOn)
{
    const String text = QStringLiteral("Error. Exception in a noexcept call");
    const std::function<void()> raises[] = {
        [&] { MsgBox(text); },
        [&] { DebugLog(text); },
        // Inside a hold (a call of the programming interface).
        [&] {
            const MessageBatch call;
            MsgBox(text);
        },
        // Inside a piece of work outside a call (an array's owner told of a change).
        [&] {
            const OutsideWork work;
            MsgBox(text);
        },
    };
    for (const auto& raise : raises) {
        for (const std::size_t count : {std::size_t(1), std::size_t(2), std::size_t(3)}) {
            SCOPED_TRACE(count);
            TestMessages().messages.clear();
            TestMessages().debugLog.clear();
            QtLog log;
            std::size_t failed = 0;
            {
                const FailingAllocations failing(count);
                EXPECT_NO_THROW(raise());
                failed = failing.Failed();
            }
            ASSERT_GT(failed, 0u);
            // (What work raised is given from the event loop.)
            QApplication::processEvents();
            // Given once: to the sink when it could be kept, else to Qt's
            // log; when writing to Qt's log fails too (its line wants memory),
            // nowhere.
            const qsizetype given =
                TestMessages().messages.count(text) + TestMessages().debugLog.count(text) + log.lines.count(text);
            if (count == 1)
                EXPECT_EQ(given, 1);
            else
                EXPECT_LE(given, 1);
        }
    }
}

// Runs `innermost` in the event loop `depth` loops inside the one under way
// (each a timer's call in the one outside it), a hold open in every loop
// outside it, the outermost holding a text.
void InNestedLoops(int depth, const std::function<void()>& innermost, bool outermost = true)
{
    if (depth == 0) {
        innermost();
        return;
    }
    const MessageBatch held;
    if (outermost) MsgBox("outer");
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&] {
        InNestedLoops(depth - 1, innermost, false);
        loop.quit();
    });
    loop.exec();
}

// The first hold of the innermost of ever more nested loops, opened while no
// memory can be had, until its level is one the thread has not made before
// (levels are kept for reuse): it throws nothing and opens none, so a text
// raised in it reaches the sink at once, while the outermost hold keeps its
// own until it ends. The same for a handler Qt raises there
// (CallFromFramework, which must not throw).
TEST(MessagesWithoutMemory, AHoldOfANestedLoopWithoutMemoryForItsLevelOpensNone)
{
    struct Opening {
        const char* name;
        std::function<void(const std::function<void()>& body)> open;
    };
    const Opening openings[] = {
        {"a hold of the programming interface",
         [](const std::function<void()>& body) {
             const MessageBatch held;
             body();
         }},
        {"a handler Qt raises", [](const std::function<void()>& body) { EXPECT_TRUE(CallFromFramework(body)); }},
    };
    for (const Opening& opening : openings) {
        SCOPED_TRACE(opening.name);
        bool reached = false;
        for (int depth = 1; depth <= 64 && !reached; ++depth) {
            SCOPED_TRACE("nested " + std::to_string(depth) + " deep");
            TestMessages().messages.clear();
            QStringList atOnce;
            std::optional<FailingAllocations> none;
            const std::function<void()> body = [&] {
                reached = none->Failed() > 0;
                none.reset();
                MsgBox("in the hold");
                atOnce = TestMessages().messages;
            };
            InNestedLoops(depth, [&] {
                none.emplace(FailingAllocations::kAll, FailingAllocations::kAny, 0,
                             FailingAllocations::Where::OutsideQt);
                EXPECT_NO_THROW(opening.open(body));
            });
            if (!reached) continue;
            EXPECT_EQ(atOnce.join("|").toStdString(), "in the hold");
            EXPECT_EQ(TestMessages().messages.join("|").toStdString(), "in the hold|outer");
        }
        EXPECT_TRUE(reached) << "no hold needed a level of its own";
    }
}

// Held texts handed on as their hold ends while memory runs out, for the k-th
// allocation failing, every k until none fails: a paint's hold (to the event
// loop), a hold inside a piece of work (to the work), a piece of work (to the
// loop, from a noexcept end). Nothing is thrown; each text is given once: to
// the sink from the loop (the next hand-over's event at the latest, when
// there was no memory for its own), or to Qt's log at once.
TEST(MessagesWithoutMemory, TextsHandedOnAsAHoldEndsWithoutMemoryAreGivenOnce)
{
    const String text = QStringLiteral("Error. Exception in a paint");
    const String next = QStringLiteral("the next hand-over");
    struct Ending {
        const char* name;
        // Raises `text` in the hold, arms `failing`, then ends the hold.
        std::function<void(const String& text, const std::function<void()>& arm)> end;
    };
    const Ending endings[] = {
        {"a paint's hold",
         [](const String& t, const std::function<void()>& arm) {
             const MessageBatch paint(MessageBatch::End::Later);
             MsgBox(t);
             arm();
         }},
        {"a hold inside a piece of work",
         [](const String& t, const std::function<void()>& arm) {
             const OutsideWork work;
             {
                 const MessageBatch held;
                 MsgBox(t);
                 arm();
             }
         }},
        {"a piece of work",
         [](const String& t, const std::function<void()>& arm) {
             const OutsideWork work;
             MsgBox(t);
             arm();
         }},
    };
    for (const Ending& ending : endings) {
        for (std::size_t skip = 0;; ++skip) {
            SCOPED_TRACE(std::string(ending.name) + ", failing the allocation after " + std::to_string(skip));
            QApplication::processEvents();
            TestMessages().messages.clear();
            QtLog log;
            std::optional<FailingAllocations> failing;
            const std::function<void()> arm = [&] { failing.emplace(1, FailingAllocations::kAny, skip); };
            EXPECT_NO_THROW(ending.end(text, arm));
            const std::size_t failed = failing->Failed();
            failing.reset();
            {
                const MessageBatch paint(MessageBatch::End::Later);
                MsgBox(next);
            }
            QApplication::processEvents();
            EXPECT_EQ(TestMessages().messages.count(text) + log.lines.count(text), 1);
            EXPECT_EQ(TestMessages().messages.count(next), 1);
            if (failed == 0 || ::testing::Test::HasFailure()) break;
        }
    }
}

}  // namespace

}  // namespace messages_without_memory_tests
