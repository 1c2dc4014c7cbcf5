// The texts a paint leaves for the event loop when the loop, or the application
// object itself, ends before it runs them: they still reach the sink. Each test
// makes its own application object and ends it, so this program has its own
// entry point (no application object of the test support's).
#include "chart/control/cOrvex.h"
#include "chart/curves/cCurve.h"
#include "chart/objects/cNode.h"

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
    void ShowMessage(const String& text) override { messages.append(text); }
    void WriteDebugLog(const String& text) override { debugLog.append(text); }
    QStringList messages;
    QStringList debugLog;
};

const QStringList kPaintTexts{"An exception has occurred in the Orvex::DrawCartesian"};

// An application object of the test's own, with a recording sink, and a shown
// chart whose curve holds a nil point (a paint of it holds kPaintTexts).
struct Program {
    Program()
    {
        SetMessageSink(sink);
        chart->SetSize(300, 200);
        static_cast<Canvas&>(*chart).Open();
        chart->AddNode("A", 1.0, 1.0);
        chart->AddNode("A", 2.0, 2.0);
        chart->GetCurve("A")->Node(1) = nullptr;
        chart->Widget()->show();
        (void)QTest::qWaitForWindowExposed(chart->Widget());
        QApplication::processEvents();
        sink->messages.clear();
    }
    ~Program() { SetMessageSink(nullptr); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // A paint Qt asks for: its texts are left for the event loop.
    void Paint()
    {
        chart->Refresh();
        chart->Widget()->repaint();
    }

    int argc = 1;
    char name[16] = "test_lifetime";
    char* argv[2] = {name, nullptr};
    std::unique_ptr<QApplication> app = std::make_unique<QApplication>(argc, argv);
    std::shared_ptr<RecordingSink> sink = std::make_shared<RecordingSink>();
    std::unique_ptr<cOrvex> chart = std::make_unique<cOrvex>();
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
        EXPECT_EQ(program.sink->messages, kPaintTexts);
        QApplication::processEvents();
        EXPECT_EQ(program.sink->messages, kPaintTexts) << "once";
    }
}

// No further turn of the loop: the application object is deleted right after the
// paint. Its texts reach the sink as it goes.
TEST(PaintTextsWhenTheLoopEnds, ReachTheSinkWhenTheApplicationObjectIsDeleted)
{
    Program program;
    program.Paint();
    EXPECT_TRUE(program.sink->messages.isEmpty()) << "nothing shown inside the paint";
    program.chart.reset();
    program.app.reset();
    EXPECT_EQ(program.sink->messages, kPaintTexts);
}

}  // namespace
