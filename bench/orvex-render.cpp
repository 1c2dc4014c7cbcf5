// orvex-render KIND N REPEAT [OUT.png]
//
// Renders one workload through the chart's programming interface and prints
//   orvex KIND N first=F median=M build_ms=B
// KIND is "line" (points joined by a 1-pixel line, no markers) or "scatter" (no
// line, a filled 5 × 5 circle per point). B is the time from the first node added
// to the end of the first complete picture, F the first redraw after that and M
// the median of REPEAT redraws, all in milliseconds. A redraw is a full
// ChartResized: layout, mapping of the curves and rendering into the chart's
// picture. OUT.png, when given, receives that picture.
//
// The data: for i = 0 … N−1, x = i and
//   y = 50 + 40·sin(i·6.283 / max(1, N div 7)) + ((s >> 16) mod 1000) / 100,
// where s is an unsigned 32-bit value starting at 12345 that becomes
// s·1103515245 + 12345 before each point.
#include "chart/control/cOrvex.h"
#include "chart/curves/cCurve.h"
#include "chart/objects/cNode.h"
#include "chart/text/cLegend.h"
#include "chart/text/cText.h"

#include "platform/Messages.h"
#include "platform/PictureFile.h"

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// Messages go to the error stream: a tool must never wait on a modal box.
class StderrSink : public MessageSink {
public:
    void ShowMessage(const String& text) override { std::fprintf(stderr, "message: %s\n", qPrintable(text)); }
    void WriteDebugLog(const String& text) override { std::fprintf(stderr, "log: %s\n", qPrintable(text)); }
};

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

int Usage()
{
    std::fprintf(stderr, "usage: orvex-render line|scatter N REPEAT [OUT.png]\n");
    return 2;
}

bool ParseCount(const char* text, long long low, long long high, long long& value)
{
    char* end = nullptr;
    value = std::strtoll(text, &end, 10);
    return end != text && *end == '\0' && value >= low && value <= high;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 4 || argc > 5) return Usage();
    const std::string kind = argv[1];
    if (kind != "line" && kind != "scatter") return Usage();
    long long count = 0, repeat = 0;
    if (!ParseCount(argv[2], 0, 100000000, count) || !ParseCount(argv[3], 0, 1000000, repeat)) return Usage();
    const Integer n = Integer(count);

    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SetMessageSink(std::make_shared<StderrSink>());

    cOrvex chart;
    chart.SetSize(800, 600);
    static_cast<Canvas&>(chart).Open();
    chart.TitleChange(QStringLiteral("Orvex %1 %2").arg(QString::fromStdString(kind)).arg(n));
    chart.title->Visible = true;
    chart.Legend->Visible = true;
    const String name = QStringLiteral("Data");
    chart.AddCurve(name);
    const Ref<cCurve> curve = chart.GetCurve(name);
    const bool line = kind == "line";
    // A line: the curve's own 1-pixel join; a scatter: no join, and the nodes are
    // copies of the curve's first node, a filled black 5 × 5 circle.
    curve->Join = line;
    curve->JoinLineWidth = 1;

    const Clock::time_point buildStart = Clock::now();
    std::uint32_t s = 12345u;
    const double period = double(std::max(1, n / 7));
    for (Integer i = 0; i < n; ++i) {
        s = s * 1103515245u + 12345u;
        const double y = 50.0 + 40.0 * std::sin(double(i) * 6.283 / period) + double((s >> 16) % 1000u) / 100.0;
        chart.AddNode(name, double(i), y);
        // Every later node copies this one: a line shows no markers.
        if (i == 0 && line) chart.GetNode(name, 1)->Shape = QStringLiteral("none");
    }
    chart.ChartResized();
    const double buildMs = MillisecondsSince(buildStart);

    const auto redraw = [&chart] {
        const Clock::time_point start = Clock::now();
        chart.ChartResized();
        return MillisecondsSince(start);
    };
    const double first = redraw();
    std::vector<double> times;
    times.reserve(std::size_t(repeat));
    for (long long r = 0; r < repeat; ++r) times.push_back(redraw());
    double median = first;
    if (!times.empty()) {
        std::sort(times.begin(), times.end());
        const std::size_t mid = times.size() / 2;
        median = times.size() % 2 ? times[mid] : (times[mid - 1] + times[mid]) / 2.0;
    }

    if (argc == 5 && !SavePicturePNG(chart.CachePicture, QString::fromLocal8Bit(argv[4]))) {
        std::fprintf(stderr, "orvex-render: could not write %s\n", argv[4]);
        return 1;
    }
    std::printf("orvex %s %d first=%.3f median=%.3f build_ms=%.3f\n", kind.c_str(), n, first, median, buildMs);
    return 0;
}
