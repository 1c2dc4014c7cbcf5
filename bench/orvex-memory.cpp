// orvex-memory stream|texts [COUNT]
//
// The memory a long-running host holds, for two workloads, printed as
//   orvex-memory WORKLOAD COUNT rss_mb=R heap_mb=H growth_mb=G
// R is the process's resident set at the end (VmRSS), H the heap in use then
// (malloc's count) and G the heap's growth from the end of the warm-up to the
// end, all in megabytes.
//
// stream (COUNT frames, 20,000 by default): an 800 × 600 chart with its title
// and legend shown and one curve holding a window of 1,000 points added by
// value; each frame appends the next 50 points, deletes the first 50
// (DeleteNode(1)) and lays the chart out and draws it (ChartResized). The
// X axis sizes itself to the window, so its tick labels scroll. The warm-up is
// the first 100 frames.
//
// texts (COUNT texts, 200,000 by default): one 600 × 400 picture on which
// text i ("Label i", printable ASCII) is measured (StringWidth) and drawn
// twice in font i mod 1,000 (three families, 50 sizes, bold, italic and
// underline): what a surface keeps of texts it draws again, for texts that
// are never drawn after. The warm-up is the first 1,000 texts.
//
// Memos held by the chart and by the surface are bounded (platform/Graphics.h
// kMemoBudget, chart/text/cAxis.h): the growth stays flat however long the
// run. The program fails (exit status 1, "over" on its line) when the growth
// passes the workload's bound: 2 MB for stream, 10 MB for texts (a build that
// keeps nothing grows by none). Compare two builds' RSS by running both on the
// same machine.
#include "chart/control/cOrvex.h"
#include "chart/curves/cCurve.h"
#include "chart/text/cLegend.h"
#include "chart/text/cText.h"

#include "platform/Graphics.h"
#include "platform/Messages.h"
#include "platform/Picture.h"

#include "RenderWorkload.h"

#include <QApplication>
#include <QFile>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace {

class StderrSink : public MessageSink {
public:
    void ShowMessage(const String& text) override { std::fprintf(stderr, "message: %s\n", qPrintable(text)); }
    void WriteDebugLog(const String& text) override { std::fprintf(stderr, "log: %s\n", qPrintable(text)); }
};

// The resident set in megabytes (VmRSS of /proc/self/status), or -1.
double ResidentMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1.0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1.0;
}

constexpr double kMegabyte = 1024.0 * 1024.0;

// Runs `step(i)` for i = 0 … count − 1 and prints the figures, the warm-up
// being the first `warmUp` steps.
template <class Step>
bool Measure(const char* workload, long long count, long long warmUp, double boundMegabytes, Step step)
{
    double heapAfterWarmUp = workload::HeapInUse();
    for (long long i = 0; i < count; ++i) {
        step(i);
        if (i + 1 == warmUp) heapAfterWarmUp = workload::HeapInUse();
    }
    const double heap = workload::HeapInUse();
    const double growth = (heap - heapAfterWarmUp) / kMegabyte;
    const bool within = growth <= boundMegabytes;
    std::printf("orvex-memory %s %lld rss_mb=%.1f heap_mb=%.1f growth_mb=%.1f%s\n", workload, count,
                ResidentMegabytes(), heap / kMegabyte, growth, within ? "" : " over");
    return within;
}

bool Stream(long long frames)
{
    constexpr Integer kWindow = 1000, kPerFrame = 50;
    cOrvex chart;
    chart.SetSize(800, 600);
    static_cast<Canvas&>(chart).Open();
    chart.TitleChange(QStringLiteral("Streaming window"));
    chart.title->Visible = true;
    chart.Legend->Visible = true;
    const String name = QStringLiteral("Data");
    chart.AddCurve(name);
    const Ref<cCurve> curve = chart.GetCurve(name);
    workload::DataSet data(kWindow);
    Integer next = 0;
    for (; next < kWindow; ++next) chart.AddNode(name, double(next), data.Y(next));
    chart.ChartResized();
    return Measure("stream", frames, 100, 2.0, [&](long long) {
        for (Integer k = 0; k < kPerFrame; ++k, ++next) {
            chart.AddNode(name, double(next), data.Y(next));
            curve->DeleteNode(1);
        }
        chart.ChartResized();
    });
}

bool Texts(long long count)
{
    constexpr long long kFonts = 1000;
    const Ref<Picture> picture = NewPicture(600, 400, 32);
    Graphics& g = *picture->Graphics();
    const String families[] = {QStringLiteral("System"), QStringLiteral("DejaVu Serif"),
                               QStringLiteral("DejaVu Sans Mono")};
    return Measure("texts", count, 1000, 10.0, [&](long long i) {
        const long long font = i % kFonts;  // family, size and styles: 3 × 50 × 7 distinct fonts
        g.SetTextFont(families[font % 3]);
        g.SetTextSize(Integer(6 + (font / 3) % 50));
        const long long styles = font / 150;
        g.SetBold((styles & 1) != 0);
        g.SetItalic((styles & 2) != 0);
        g.SetUnderline((styles & 4) != 0);
        const String text = QStringLiteral("Label %1").arg(i);
        const Integer x = Integer(i % 500), y = Integer(20 + i % 360);
        (void)g.StringWidth(text);
        g.DrawString(text, x, y);
        g.DrawString(text, x, y);
    });
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string workloadName = argc >= 2 ? argv[1] : "";
    long long count = workloadName == "stream" ? 20000 : 200000;
    if ((workloadName != "stream" && workloadName != "texts") || argc > 3 ||
        (argc == 3 && !workload::ParseCount(argv[2], 1, 100000000, count))) {
        std::fprintf(stderr, "usage: orvex-memory stream|texts [COUNT]\n");
        return 2;
    }
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SetMessageSink(std::make_shared<StderrSink>());
    const bool within = workloadName == "stream" ? Stream(count) : Texts(count);
    return within ? 0 : 1;
}
