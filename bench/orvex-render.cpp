// orvex-render KIND N REPEAT [MODE [OUT.png]]
//
// Renders one workload through the chart's programming interface and prints
//   orvex KIND N MODE first=F median=M build_ms=B bytes_per_point=P
// KIND is "line" (points joined by a 1-pixel line, no markers) or "scatter" (no
// line, a filled 5 × 5 circle per point). B is the time from the first node added
// to the end of the first complete picture, F the first redraw after that and M
// the median of REPEAT redraws, all in milliseconds; P the heap growth over the
// build (malloc's count of bytes in use) divided by N. A redraw is a full
// ChartResized: layout, mapping of the curves and rendering into the chart's
// picture. OUT.png, when given, receives the last picture.
//
// MODE (RenderWorkload.h): "static" (the default) redraws the unchanged chart;
// "pan" first moves the X axis range right by 1 % of its width (the X axis no
// longer sizes itself to the data); "stream" first appends the next 1,000 points
// of the series with the chart's AddNode and deletes the first 1,000 with the
// curve's DeleteNode(1), one of each in turn as the Complex animation does.
//
// The data set and the timing are those of RenderWorkload.h.
//
// ORVEX_RENDER_PREPARE, when set, does one thing to the built chart before the
// redraws are timed, and the output line ends with prepare_bytes_per_point=Q,
// the heap growth over it divided by N:
//   colour     CurveChangeColourAllNodes on the curve (every point restyled by
//              the chart, as the inspector does), then one redraw;
//   handouts   nine points taken for writing (Node(i)), one more than the curve
//              watches: the references are loose, then one redraw;
//   unshared   the middle point held by another curve (of no chart) for one
//              redraw, then let go by it (DeleteNode), then one redraw.
#include "chart/control/cOrvex.h"
#include "chart/curves/cCurve.h"
#include "chart/objects/cNode.h"
#include "chart/text/cAxis.h"
#include "chart/text/cLegend.h"
#include "chart/text/cText.h"

#include "platform/Messages.h"
#include "platform/PictureFile.h"

#include "RenderWorkload.h"

#include <QApplication>

#include <utility>

#include <algorithm>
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

    const double heapBefore = workload::HeapInUse();
    const workload::Clock::time_point buildStart = workload::Clock::now();
    workload::DataSet data(n);
    for (Integer i = 0; i < n; ++i) {
        chart.AddNode(name, double(i), data.Y(i));
        // Every later node copies this one: a line shows no markers.
        if (i == 0 && line) chart.GetNode(name, 1)->Shape = QStringLiteral("none");
    }
    chart.ChartResized();
    const double buildMs = workload::MillisecondsSince(buildStart);
    const double bytesPerPoint = (workload::HeapInUse() - heapBefore) / double(n > 0 ? n : 1);

    const QByteArray prepare = qgetenv("ORVEX_RENDER_PREPARE");
    double prepareBytesPerPoint = 0.0;
    if (!prepare.isEmpty()) {
        const double heapBeforePrepare = workload::HeapInUse();
        if (prepare == "colour") {
            chart.CurveChangeColourAllNodes(name, RGB(0, 0, 0));
        } else if (prepare == "handouts") {
            for (Integer i = 1; i <= 9; ++i) (void)curve->Node(std::max<Integer>(1, i * (n / 10)));
        } else if (prepare == "unshared") {
            const Ref<cCurve> other = New<cCurve>();
            other->AddNode(std::as_const(curve->Node)(std::max<Integer>(1, n / 2)));
            chart.ChartResized();
            other->DeleteNode(1);
        } else {
            std::fprintf(stderr, "orvex-render: ORVEX_RENDER_PREPARE is colour, handouts or unshared\n");
            return 2;
        }
        chart.ChartResized();
        prepareBytesPerPoint = (workload::HeapInUse() - heapBeforePrepare) / double(n > 0 ? n : 1);
    }

    cAxis& xAxis = *chart.Xaxis;
    if (args.mode == "pan") {
        xAxis.AutoSizeMin = false;
        xAxis.AutoSizeMax = false;
    }
    Integer next = n;
    const auto change = [&] {
        if (args.mode == "pan") {
            const Double step = (xAxis.MaxValue - xAxis.MinValue) * workload::kPanStep;
            xAxis.MinValue = xAxis.MinValue + step;
            xAxis.MaxValue = xAxis.MaxValue + step;
        } else if (args.mode == "stream") {
            for (int k = 0; k < workload::kStreamPoints; ++k, ++next) {
                chart.AddNode(name, double(next), data.Y(next));
                if (curve->NodeCount() > n) curve->DeleteNode(1);
            }
        }
    };
    const workload::Timings t = workload::TimeRedraws(args.repeat, [&] {
        change();
        chart.ChartResized();
    });

    if (args.out && !SavePicturePNG(chart.CachePicture, QString::fromLocal8Bit(args.out))) {
        std::fprintf(stderr, "orvex-render: could not write %s\n", args.out);
        return 1;
    }
    std::printf("orvex %s %d %s first=%.3f median=%.3f build_ms=%.3f bytes_per_point=%.1f", args.kind.c_str(), n,
                args.mode.c_str(), t.first, t.median, buildMs, bytesPerPoint);
    if (!prepare.isEmpty()) std::printf(" prepare_bytes_per_point=%.1f", prepareBytesPerPoint);
    std::printf("\n");
    return 0;
}
