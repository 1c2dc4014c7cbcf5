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
// The data set and the timing are those of RenderWorkload.h.
#include "chart/control/cOrvex.h"
#include "chart/curves/cCurve.h"
#include "chart/objects/cNode.h"
#include "chart/text/cLegend.h"
#include "chart/text/cText.h"

#include "platform/Messages.h"
#include "platform/PictureFile.h"

#include "RenderWorkload.h"

#include <QApplication>

#include <cstdio>
#include <memory>

namespace {

// Messages go to the error stream: a tool must never wait on a modal box.
class StderrSink : public MessageSink {
public:
    void ShowMessage(const String& text) override { std::fprintf(stderr, "message: %s\n", qPrintable(text)); }
    void WriteDebugLog(const String& text) override { std::fprintf(stderr, "log: %s\n", qPrintable(text)); }
};

}  // namespace

int main(int argc, char** argv)
{
    workload::Arguments args;
    if (!workload::ParseArguments(argc, argv, "orvex-render", args)) return 2;
    const Integer n = Integer(args.n);

    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SetMessageSink(std::make_shared<StderrSink>());

    cOrvex chart;
    chart.SetSize(800, 600);
    static_cast<Canvas&>(chart).Open();
    chart.TitleChange(QStringLiteral("Orvex %1 %2").arg(QString::fromStdString(args.kind)).arg(n));
    chart.title->Visible = true;
    chart.Legend->Visible = true;
    const String name = QStringLiteral("Data");
    chart.AddCurve(name);
    const Ref<cCurve> curve = chart.GetCurve(name);
    const bool line = args.kind == "line";
    // A line: the curve's own 1-pixel join; a scatter: no join, and the nodes are
    // copies of the curve's first node, a filled black 5 × 5 circle.
    curve->Join = line;
    curve->JoinLineWidth = 1;

    const workload::Clock::time_point buildStart = workload::Clock::now();
    workload::DataSet data(n);
    for (Integer i = 0; i < n; ++i) {
        chart.AddNode(name, double(i), data.Y(i));
        // Every later node copies this one: a line shows no markers.
        if (i == 0 && line) chart.GetNode(name, 1)->Shape = QStringLiteral("none");
    }
    chart.ChartResized();
    const double buildMs = workload::MillisecondsSince(buildStart);

    const workload::Timings t = workload::TimeRedraws(args.repeat, [&chart] { chart.ChartResized(); });

    if (args.out && !SavePicturePNG(chart.CachePicture, QString::fromLocal8Bit(args.out))) {
        std::fprintf(stderr, "orvex-render: could not write %s\n", args.out);
        return 1;
    }
    std::printf("orvex %s %d first=%.3f median=%.3f build_ms=%.3f\n", args.kind.c_str(), n, t.first, t.median, buildMs);
    return 0;
}
