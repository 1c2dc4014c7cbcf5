// RedrawInFonts/F: one full redraw (ChartResized) of an 800 × 600 chart whose
// texts are drawn in F fonts: F curves of 20 points, each point labelled with
// its values (ShowNodeLabels) in its curve's own font (three families, sizes
// from 8 up); the axes' tick labels and caption are in two of these ("System"
// at 10 and 9). A surface keeps the texts it draws again shaped, in every font
// the drawing asks for; while it kept them in 32 fonts at most, a redraw in
// more shaped every text again.
#include "chart/control/cOrvex.h"
#include "chart/curves/cCurve.h"

#include <benchmark/benchmark.h>

#include "BenchApplication.h"

#include <cmath>

namespace {

void RedrawInFonts(benchmark::State& state)
{
    const int fonts = int(state.range(0));
    auto chart = OpenBenchChart();
    const char* families[] = {"System", "DejaVu Serif", "DejaVu Sans Mono"};
    for (int c = 1; c <= fonts; ++c) {
        const String name = QStringLiteral("Curve %1").arg(c);
        chart->AddCurve(name);
        for (int i = 0; i < 20; ++i) chart->AddNode(name, 0.5 * i + 0.01 * c, std::sin(0.3 * i + c));
        chart->GetCurve(name)->ShowNodeLabels = true;
        chart->CurveChangeTextFontAllNodes(c, families[c % 3]);
        chart->CurveChangeTextSizeAllNodes(c, 8 + c / 3);
    }
    chart->ChartResized();
    chart->ChartResized();
    for (auto _ : state) chart->ChartResized();
}

}  // namespace

BENCHMARK(RedrawInFonts)->Arg(33)->Arg(40)->Arg(64)->Unit(benchmark::kMillisecond);
