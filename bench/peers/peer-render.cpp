// peer-render KIND N REPEAT [MODE [OUT.png]]
//
// The orvex-render workload drawn by QCustomPlot, for side-by-side timing. Prints
//   peer KIND N MODE first=F median=M build_ms=B bytes_per_point=P
// with the same meanings: B is the time from the first point added to the end of the
// first complete picture, F the first redraw after that and M the median of REPEAT
// redraws, all in milliseconds, and P the heap growth over the build per point. The data, the size (800 × 600), the visible title and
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
// MODE: "static" (the default) redraws the unchanged plot; "pan" first moves the
// key axis range right by 1 % of its width; "stream" first appends the next 1,000
// points of the series (addData) and removes the first 1,000 (removeBefore), and
// lets the key axis follow the data (rescaleKeyAxis, which reads only the ends of
// the sorted data), as Orvex's auto-sized X axis grows to the new points.
//
// Shapes are drawn without antialiasing, as the chart draws them; text keeps the
// library's own settings. Everything else (adaptive sampling of dense lines included)
// is the library's default.
#include <qcustomplot.h>

#include <QApplication>

#include "../RenderWorkload.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    workload::Arguments args;
    if (!workload::ParseArguments(argc, argv, "peer-render", args)) return 2;
    const int n = args.n;
    const std::string& kind = args.kind;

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
    const double heapBefore = workload::HeapInUse();
    const workload::Clock::time_point buildStart = workload::Clock::now();
    workload::DataSet data(n);
    for (int i = 0; i < n; ++i) graph->addData(double(i), data.Y(i));
    plot.rescaleAxes();
    QPixmap picture = plot.toPixmap(width, height);
    const double buildMs = workload::MillisecondsSince(buildStart);
    const double bytesPerPoint = (workload::HeapInUse() - heapBefore) / double(n > 0 ? n : 1);

    int next = n;
    const auto change = [&] {
        if (args.mode == "pan") {
            const QCPRange r = plot.xAxis->range();
            const double step = r.size() * workload::kPanStep;
            plot.xAxis->setRange(r.lower + step, r.upper + step);
        } else if (args.mode == "stream") {
            for (int k = 0; k < workload::kStreamPoints; ++k, ++next) graph->addData(double(next), data.Y(next));
            graph->data()->removeBefore(double(next - n));
            graph->rescaleKeyAxis();
        }
    };
    const workload::Timings t = workload::TimeRedraws(args.repeat, [&] {
        change();
        picture = plot.toPixmap(width, height);
    });

    if (args.out && !picture.save(QString::fromLocal8Bit(args.out), "PNG")) {
        std::fprintf(stderr, "peer-render: could not write %s\n", args.out);
        return 1;
    }
    std::printf("peer %s %d %s first=%.3f median=%.3f build_ms=%.3f bytes_per_point=%.1f\n", kind.c_str(), n, args.mode.c_str(), t.first,
                t.median, buildMs, bytesPerPoint);
    return 0;
}
