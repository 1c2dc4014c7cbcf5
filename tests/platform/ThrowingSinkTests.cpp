// A message sink that throws: its exception reaches whoever showed the message or
// ended the scope that held it, except where nothing may be thrown; a text the
// sink failed to show is in the debug log (in Qt's log when that fails too).
#include "support/RecordingSink.h"
#include "support/ThrowingSink.h"

#include "platform/Messages.h"
#include "platform/UnhandledException.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QtGlobal>

#include <memory>

namespace throwing_sink_tests {

namespace {

struct HostFailure {};

const QStringList kHeld{"Error. Exception in cCurve::CalcMaxMinValues", "Error. Exception in cAxis::SyncWithCurve",
                        "An exception has occurred in the Orvex::DrawCartesian"};

// Holds kHeld (one text twice) in a batch around an inner one (the outermost
// shows), then ends it normally or by a HostFailure.
void HoldAndEnd(bool byException)
{
    const MessageBatch outer;
    {
        const MessageBatch inner;
        for (const String& text : kHeld) MsgBox(text);
        MsgBox(kHeld.first());
    }
    if (byException) throw HostFailure();
}

struct ScopeCase {
    const char* name;
    bool byException;
};

const ScopeCase kScopes[] = {
    {"ended normally", false},
    {"ended by an exception", true},
};

// A sink that fails on the first held text: ended normally, the scope throws the
// sink's exception to its caller; ended by another exception, that one goes on
// (the program is not ended). Either way the sink is not asked again, and every
// held text is in the debug log in order, the one that failed first.
TEST(ThrowingSinkMessages, AScopesEndThrowsOnTheSinksExceptionAndLogsTheHeldTexts)
{
    for (const ScopeCase& c : kScopes) {
        SCOPED_TRACE(c.name);
        const auto sink = std::make_shared<ThrowingSink>(1);
        const InstalledSink installed(sink);
        if (c.byException)
            EXPECT_THROW(HoldAndEnd(c.byException), HostFailure);
        else
            EXPECT_THROW(HoldAndEnd(c.byException), SinkFailure);
        EXPECT_EQ(sink->given, QStringList{kHeld.first()});
        EXPECT_TRUE(sink->shown.isEmpty());
        EXPECT_EQ(sink->debugLog, kHeld);

        // Nothing stays held: the next message shows at once.
        MsgBox("Error. Exception");
        EXPECT_EQ(sink->shown, QStringList{"Error. Exception"});
    }
}

// A working sink is shown the held texts when the scope ends by an exception,
// as when it ends normally.
TEST(ThrowingSinkMessages, AWorkingSinkIsShownTheTextsOfAScopeEndedByAnException)
{
    for (const ScopeCase& c : kScopes) {
        if (!c.byException) continue;
        SCOPED_TRACE(c.name);
        TestMessages().messages.clear();
        EXPECT_THROW(HoldAndEnd(c.byException), HostFailure);
        EXPECT_EQ(TestMessages().messages, kHeld);
        EXPECT_TRUE(TestMessages().debugLog.isEmpty());
    }
}

// Outside any scope the sink's exception leaves MsgBox (the text is logged);
// under NothrowMessages it does not, and a scope that ends there does not throw.
TEST(ThrowingSinkMessages, NothrowMessagesKeepsTheSinksExceptionIn)
{
    const auto sink = std::make_shared<ThrowingSink>(ThrowingSink::kEveryText);
    const InstalledSink installed(sink);
    EXPECT_THROW(MsgBox("Error. nilObjectException"), SinkFailure);
    EXPECT_EQ(sink->debugLog, QStringList{"Error. nilObjectException"});

    sink->debugLog.clear();
    {
        const NothrowMessages quiet;
        EXPECT_NO_THROW(MsgBox("Error. ObjectException"));
        EXPECT_NO_THROW({
            const MessageBatch command;
            for (const String& text : kHeld) MsgBox(text);
        });
    }
    EXPECT_EQ(sink->given, (QStringList{"Error. nilObjectException", "Error. ObjectException", kHeld.first()}));
    EXPECT_EQ(sink->debugLog, QStringList{"Error. ObjectException"} + kHeld);

    // The scope ended: the sink's exception leaves MsgBox again.
    EXPECT_THROW(MsgBox("Error. Exception"), SinkFailure);
}

// The last resort: a sink whose debug log fails too. The texts go to Qt's log;
// under NothrowMessages nothing is thrown, elsewhere DebugLog throws on as the
// sink does.
QStringList g_qtLog;

void RecordQtLog(QtMsgType, const QMessageLogContext&, const QString& text) { g_qtLog.append(text); }

TEST(ThrowingSinkMessages, WhenTheDebugLogFailsTooTheTextsGoToQtsLog)
{
    const auto sink = std::make_shared<ThrowingSink>(ThrowingSink::kEveryText, true);
    const InstalledSink installed(sink);
    g_qtLog.clear();
    const QtMessageHandler previous = qInstallMessageHandler(RecordQtLog);
    {
        const NothrowMessages quiet;
        MsgBox("Error. OutOfBoundsException");
        DebugLog("Exception in goDraw");
        {
            const MessageBatch paint;
            MsgBox("Error. nilObjectException");
        }
    }
    EXPECT_THROW(DebugLog("Exception in MouseDown"), SinkFailure);
    qInstallMessageHandler(previous);
    EXPECT_EQ(g_qtLog, (QStringList{"Error. OutOfBoundsException", "Exception in goDraw", "Error. nilObjectException",
                                    "Exception in MouseDown"}));
}

// Texts that hold any character, a NUL among them, reach the sink whole, and so
// do the lines written to Qt's log in their place: by a sink that fails to
// write a debug-log line (or to show a message and then to log it), and by the
// default sink where it writes to the console.
TEST(ThrowingSinkMessages, TextsWithAnEmbeddedNulReachTheSinkAndQtsLogWhole)
{
    const String line = QStringLiteral("Line before") + QChar(0) + QStringLiteral("and after a NUL");
    const String message = QStringLiteral("Message before") + QChar(0) + QStringLiteral("and after a NUL\u00e9");
    const QtMessageHandler previous = qInstallMessageHandler(RecordQtLog);
    struct Case {
        const char* name;
        std::shared_ptr<MessageSink> sink;
        QStringList qtLog;  // what Qt's log receives
    };
    const auto recording = std::make_shared<RecordingSink>();
    const auto throwing = std::make_shared<ThrowingSink>(ThrowingSink::kEveryText, true);
    const bool hadCI = qEnvironmentVariableIsSet("CI");
    const QByteArray ci = qgetenv("CI");
    qputenv("CI", "1");  // the default sink writes to the console
    const Case cases[] = {
        {"a recording sink", recording, {}},
        {"a sink whose debug log and messages fail", throwing, {line, message}},
        {"the default sink", nullptr, {line, message}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_qtLog.clear();
        {
            const InstalledSink installed(c.sink);
            const NothrowMessages quiet;
            DebugLog(line);
            MsgBox(message);
        }
        EXPECT_EQ(g_qtLog, c.qtLog);
    }
    if (hadCI)
        qputenv("CI", ci);
    else
        qunsetenv("CI");
    qInstallMessageHandler(previous);
    EXPECT_EQ(recording->debugLog, QStringList{line});
    EXPECT_EQ(recording->messages, QStringList{message});
    EXPECT_EQ(throwing->given, QStringList{message});
}

// At the framework's boundary: the handler's exception is reported; a sink that
// fails to show the report leaves it in the debug log, and the call returns.
TEST(ThrowingSinkMessages, TheBoundaryReportsThroughAFailingSinkIntoTheDebugLog)
{
    const auto sink = std::make_shared<ThrowingSink>(ThrowingSink::kEveryText);
    const InstalledSink installed(sink);
    EXPECT_FALSE(CallFromFramework([] { throw HostFailure(); }));
    EXPECT_EQ(sink->debugLog, QStringList{"Unhandled exception: unknown exception"});

    // The boundary holds the handler's texts and shows them when it has
    // returned, the report last: a sink that fails on them leaves them all in
    // the debug log, and nothing is thrown.
    sink->debugLog.clear();
    EXPECT_FALSE(CallFromFramework([] {
        const MessageBatch command;
        for (const String& text : kHeld) MsgBox(text);
        throw HostFailure();
    }));
    EXPECT_EQ(sink->debugLog, kHeld + QStringList{"Unhandled exception: unknown exception"});
    // A handler that returns: the same, without the report.
    sink->debugLog.clear();
    EXPECT_TRUE(CallFromFramework([] {
        for (const String& text : kHeld) MsgBox(text);
    }));
    EXPECT_EQ(sink->debugLog, kHeld);
}

// The texts of work outside a call wait until it has ended and are shown from
// the event loop, which throws nothing: with a sink that fails on the first,
// nothing is given inside the work, processing the events throws nothing, and
// the texts are in the debug log, the one that failed first.
TEST(ThrowingSinkMessages, TheLoopShowsTheTextsOfWorkOutsideACallWithoutThrowing)
{
    const auto sink = std::make_shared<ThrowingSink>(1);
    const InstalledSink installed(sink);
    {
        const OutsideWork work;
        MsgBox("first");
        {
            const MessageBatch call;
            MsgBox("second");
        }
        EXPECT_TRUE(sink->given.isEmpty());
    }
    EXPECT_TRUE(sink->given.isEmpty());
    EXPECT_NO_THROW(QApplication::processEvents());
    EXPECT_EQ(sink->given, QStringList{"first"});
    EXPECT_TRUE(sink->shown.isEmpty());
    EXPECT_EQ(sink->debugLog, (QStringList{"first", "second"}));
}

}  // namespace

}  // namespace throwing_sink_tests
