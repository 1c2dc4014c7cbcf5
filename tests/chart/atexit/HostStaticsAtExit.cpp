// A host object at namespace scope that works with the chart as the program
// ends: destroyed after main has returned (and after the application object
// has gone), in whatever order beside the library's own statics. It holds a
// curve of no chart whose statistics are owed and points it kept; its
// destructor writes them. The fifth write works the statistics out, which
// raises a message and a debug-log line: with no application object left,
// they reach the sink in place (the host's, given as the first argument
// "host", or the default one, which writes them to Qt's log) as that write's
// work ends, and the program ends with status 0. run-at-exit.sh runs both, as
// checks-host-statics-at-exit.sh says, and compares what they print.
#include "chart/curves/cCurve.h"
#include "chart/objects/cNode.h"

#include "platform/Messages.h"

#include <QCoreApplication>

#include <array>
#include <cstdio>
#include <cstring>
#include <memory>
#include <utility>

namespace {

void Say(const QString& line)
{
    std::fputs(qPrintable(line + "\n"), stdout);
    std::fflush(stdout);
}

// A curve of the host's own that takes the fast paths (its statistics may be
// owed after a removal) and whose weighted sums raise a message and a
// debug-log line.
class RaisingCurve : public cCurve {
public:
    void CalcSumsWeighted() override
    {
        MsgBox("box 1");
        DebugLog("sums 1");
    }

protected:
    bool TakesFastPaths() const noexcept override { return true; }
};

// The host's sink: prints what it is given.
class PrintingSink : public MessageSink {
public:
    void ShowMessage(const String& text) override { Say("show: " + text); }
    void WriteDebugLog(const String& text) override { Say("log: " + text); }
};

// Ten points (x = i, y = 2i), the first removed: the statistics are owed. The
// host keeps points 1 to 5.
struct Host {
    Host()
    {
        // (The points are added without working the statistics out each time.)
        curve->autoCalculateStats = false;
        for (Integer i = 1; i <= 10; ++i) curve->AddNode(New<cNode>(Double(i), 2.0 * i));
        curve->DeleteNode(1);
        for (Integer k = 1; k <= 5; ++k) points[std::size_t(k)] = std::as_const(curve->Node)(k);
    }
    ~Host()
    {
        Say("host: writing as the program ends");
        for (std::size_t k = 1; k <= 5; ++k) {
            points[k]->YValue = 101.0;
            Say(QString("host: wrote point %1").arg(k));
        }
        Say(QString("host: SumY %1").arg(Double(curve->SumY)));
    }
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    Ref<cCurve> curve = New<RaisingCurve>();
    std::array<Ref<cNode>, 6> points;
};

Host g_host;

}  // namespace

int main(int argc, char** argv)
{
    const bool hostSink = argc > 1 && std::strcmp(argv[1], "host") == 0;
    QCoreApplication app(argc, argv);
    if (hostSink) SetMessageSink(std::make_shared<PrintingSink>());
    MsgBox("a text in main");
    Say("main: returning");
    return 0;
}
