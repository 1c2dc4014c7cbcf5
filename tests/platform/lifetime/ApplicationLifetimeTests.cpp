// The texts a paint leaves for the event loop when the loop, or the application
// object itself, ends before it runs them: they still reach the sink. Each test
// makes its own application object and ends it, so this program has its own
// entry point (no application object of the test support's).
#include "platform/Canvas.h"
#include "platform/Messages.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <ostream>

// Texts print as themselves in the failure reports.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

class RecordingSink : public MessageSink {
public:
    void ShowMessage(const String& text) override { given.append("show: " + text); }
    void WriteDebugLog(const String& text) override { given.append("log: " + text); }
    QStringList given;  // every text given, in order
};

const QStringList kPaintTexts{"show: Error. nilObjectException", "log: Exception in Paint"};

// A canvas whose paint raises a message twice and a debug-log line, as a
// drawing that meets a nil point does.
class FailingPaintCanvas : public Canvas {
public:
    void Event_Paint(::Graphics&) override
    {
        MsgBox("Error. nilObjectException");
        MsgBox("Error. nilObjectException");
        DebugLog("Exception in Paint");
    }
};

// An application object of the test's own, with a recording sink, and a shown
// canvas whose paint holds kPaintTexts.
struct Program {
    Program()
    {
        SetMessageSink(sink);
        canvas->SetSize(300, 200);
        canvas->Open();
        canvas->Widget()->show();
        (void)QTest::qWaitForWindowExposed(canvas->Widget());
        QApplication::processEvents();
        sink->given.clear();
    }
    ~Program() { SetMessageSink(nullptr); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // A paint Qt asks for: its texts are left for the event loop.
    void Paint()
    {
        canvas->Refresh();
        canvas->Widget()->repaint();
    }

    int argc = 1;
    char name[32] = "test_platform_lifetime";
    char* argv[2] = {name, nullptr};
    std::unique_ptr<QApplication> app = std::make_unique<QApplication>(argc, argv);
    std::shared_ptr<RecordingSink> sink = std::make_shared<RecordingSink>();
    std::unique_ptr<FailingPaintCanvas> canvas = std::make_unique<FailingPaintCanvas>();
};

// The loop ends in the handler that painted: quit() or exit(3). The paint's texts
// are shown as the loop returns, before anything else runs.
TEST(PaintTextsWhenTheLoopEnds, ReachTheSinkWhenTheHandlerEndsTheLoop)
{
    struct Case {
        const char* name;
        std::function<void()> end;
        int status;
    };
    const Case cases[] = {
        {"quit()", [] { QCoreApplication::quit(); }, 0},
        {"exit(3)", [] { QCoreApplication::exit(3); }, 3},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Program program;
        QTimer::singleShot(0, [&] {
            program.Paint();
            k.end();
        });
        EXPECT_EQ(QApplication::exec(), k.status);
        EXPECT_EQ(program.sink->given, kPaintTexts);
        QApplication::processEvents();
        EXPECT_EQ(program.sink->given, kPaintTexts) << "once";
    }
}

// Inside exec(), a paint's texts are shown by an event posted to the loop as
// the paint ends: after the events posted before it and before those posted
// after it; a paint whose texts wait for that event joins it (each text once).
TEST(PaintTextsInTheLoop, AreShownByAnEventPostedAsThePaintEnds)
{
    Program program;
    QStringList& timeline = program.sink->given;
    const auto post = [](const std::function<void()>& step) {
        QMetaObject::invokeMethod(qApp, step, Qt::QueuedConnection);
    };
    QTimer::singleShot(0, [&] {
        post([&] { timeline.append("posted before the paint"); });
        program.Paint();
        timeline.append("painted");
        post([&] {
            timeline.append("posted after the paint");
            program.Paint();
            timeline.append("painted in a posted event");
            post([] { QCoreApplication::quit(); });
        });
        program.Paint();
        timeline.append("painted again");
    });
    EXPECT_EQ(QApplication::exec(), 0);
    const QStringList expected = QStringList{"painted", "painted again", "posted before the paint"} + kPaintTexts +
                                 QStringList{"posted after the paint", "painted in a posted event"} + kPaintTexts;
    EXPECT_EQ(timeline, expected);
}

// No further turn of the loop: the application object is deleted right after the
// paint. Its texts reach the sink as it goes.
TEST(PaintTextsWhenTheLoopEnds, ReachTheSinkWhenTheApplicationObjectIsDeleted)
{
    Program program;
    program.Paint();
    EXPECT_TRUE(program.sink->given.isEmpty()) << "nothing given to the sink inside the paint";
    program.canvas.reset();
    program.app.reset();
    EXPECT_EQ(program.sink->given, kPaintTexts);
}

// exit() called outside the application's loop leaves every loop ended at once
// until the application object goes: the default sink's box for a text given
// then is not seen, nor when the application object is destroyed, so the text
// is written to the debug log (the default sink's: Qt's log) as it goes, once.
QStringList g_qtLog;

void RecordQtLog(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (text.contains("quitting")) g_qtLog.append(QString(type == QtDebugMsg ? "debug: " : "other: ") + text);
}

TEST(TextsWhenTheLoopEnds, ADefaultBoxThatCanNeverBeShownGoesToTheDebugLog)
{
    Program program;
    const bool hadCI = qEnvironmentVariableIsSet("CI");
    const QByteArray ci = qgetenv("CI");
    qunsetenv("CI");
    SetMessageSink(nullptr);
    // Should a box open after all, it is closed, not left waiting.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (QWidget* box = QApplication::activeModalWidget()) box->close();
    });
    closer.start(20);
    g_qtLog.clear();
    const QtMessageHandler previous = qInstallMessageHandler(RecordQtLog);
    QCoreApplication::exit(0);
    MsgBox("A text while quitting");
    const QStringList byTheCallsEnd = g_qtLog;
    closer.stop();
    program.canvas.reset();
    program.app.reset();
    qInstallMessageHandler(previous);
    if (hadCI) qputenv("CI", ci);
    EXPECT_TRUE(byTheCallsEnd.isEmpty());
    EXPECT_EQ(g_qtLog, QStringList{"debug: A text while quitting"});
}

}  // namespace
