// A text raised where no memory can be had to keep it (a failure's report,
// often raised from a call that must not throw): the raise does not throw,
// and the text is written to Qt's log at once instead of waiting for the
// sink (nowhere, when Qt's log cannot have memory for the line either).
#include "FailingAllocations.h"

#include "platform/Messages.h"

#include "support/RecordingSink.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstddef>
#include <functional>

namespace messages_without_memory_tests {

namespace {

QStringList* g_qtLog = nullptr;

void Capture(QtMsgType, const QMessageLogContext&, const QString& text)
{
    if (g_qtLog) g_qtLog->append(text);
}

// Qt's log, recorded while it lives.
class QtLog {
public:
    QtLog() : previous_(qInstallMessageHandler(&Capture)) { g_qtLog = &lines; }
    ~QtLog()
    {
        qInstallMessageHandler(previous_);
        g_qtLog = nullptr;
    }
    QtLog(const QtLog&) = delete;
    QtLog& operator=(const QtLog&) = delete;
    QStringList lines;

private:
    QtMessageHandler previous_;
};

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

}  // namespace

}  // namespace messages_without_memory_tests
