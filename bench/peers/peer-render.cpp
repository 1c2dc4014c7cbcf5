// peer-render KIND N REPEAT [OUT.png]
//
// The orvex-render workload drawn by QCustomPlot, for side-by-side timing. Prints
//   peer KIND N first=F median=M build_ms=B
// with the same meanings: B is the time from the first point added to the end of the
// first complete picture, F the first redraw after that and M the median of REPEAT
// redraws, all in milliseconds. The data, the size (800 × 600), the visible title and
// legend and the two kinds are those of orvex-render: "line" joins the points with a
// 1-pixel line and draws no markers, "scatter" draws no line and a filled 5 × 5 circle
// per point.
//
// A redraw is QCustomPlot::toPixmap(800, 600): it lays the plot out, maps the data and
// draws every layer into one fresh 800 × 600 picture, the counterpart of a full
// ChartResized into the chart picture. replot() was not used: it draws into per-layer
// buffers that are only combined into one picture by a later paint event, so it would
// time an incomplete picture.
//
// Shapes are drawn without antialiasing, as the chart draws them; text keeps the
// library's own settings. Everything else (adaptive sampling of dense lines included)
// is the library's default.
#include <qcustomplot.h>

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

int Usage()
{
    std::fprintf(stderr, "usage: peer-render line|scatter N REPEAT [OUT.png]\n");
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
    const int n = int(count);

    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    constexpr int width = 800, height = 600;
    QCustomPlot plot;
    plot.resize(width, height);
    plot.setNotAntialiasedElements(QCP::aeAll);
    plot.plotLayout()->insertRow(0);
    plot.plotLayout()->addElement(
        0, 0, new QCPTextElement(&plot, QStringLiteral("Orvex %1 %2").arg(QString::fromStdString(kind)).arg(n)));
    plot.legend->setVisible(true);

    QCPGraph* graph = plot.addGraph();
    graph->setName(QStringLiteral("Data"));
    const bool line = kind == "line";
    if (line) {
        graph->setPen(QPen(Qt::black, 1));
        graph->setLineStyle(QCPGraph::lsLine);
        graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssNone));
    } else {
        graph->setLineStyle(QCPGraph::lsNone);
        graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, Qt::black, Qt::black, 5));
    }

    // One point at a time, as orvex-render adds its nodes; points arriving in key order
    // are appended at the end of the graph's data.
    const Clock::time_point buildStart = Clock::now();
    std::uint32_t s = 12345u;
    const double period = double(std::max(1, n / 7));
    for (int i = 0; i < n; ++i) {
        s = s * 1103515245u + 12345u;
        const double y = 50.0 + 40.0 * std::sin(double(i) * 6.283 / period) + double((s >> 16) % 1000u) / 100.0;
        graph->addData(double(i), y);
    }
    plot.rescaleAxes();
    QPixmap picture = plot.toPixmap(width, height);
    const double buildMs = MillisecondsSince(buildStart);

    const auto redraw = [&plot, &picture] {
        const Clock::time_point start = Clock::now();
        picture = plot.toPixmap(width, height);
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

    if (argc == 5 && !picture.save(QString::fromLocal8Bit(argv[4]), "PNG")) {
        std::fprintf(stderr, "peer-render: could not write %s\n", argv[4]);
        return 1;
    }
    std::printf("peer %s %d first=%.3f median=%.3f build_ms=%.3f\n", kind.c_str(), n, first, median, buildMs);
    return 0;
}
