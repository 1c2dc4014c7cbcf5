// A tick per pixel: the layout (ChartResized, which renders) of a 2000 × 2000
// chart whose "X" and "Y" axes ask for 10^9 major ticks over 0 to 1000, without
// grid lines (state.range(0) = 0: a mark and a label per pixel of each axis) and
// with both grids (1: a dotted grid line on every row and column of the plot
// region). The time depends on the chart's size, not on the tick count.
#include "chart/control/cOrvex.h"
#include "chart/text/cAxis.h"

#include <benchmark/benchmark.h>

#include "BenchApplication.h"

namespace {

void LayoutDenseTicks(benchmark::State& state)
{
    EnsureBenchApplication();
    auto chart = std::make_unique<cOrvex>();
    chart->SetSize(2000, 2000);
    static_cast<Canvas&>(*chart).Open();
    for (const Ref<cAxis>& axis : {chart->Xaxis, chart->Yaxis}) {
        axis->NumberMajorTicks = 1000000000;
        axis->AutoSizeMax = false;
        axis->AutoSizeMin = false;
        axis->MinValue = 0;
        axis->MaxValue = 1000;
    }
    chart->ShowVerticalGrid = state.range(0) != 0;
    chart->ShowHorizontalGrid = state.range(0) != 0;
    for (auto _ : state) chart->ChartResized();
}

}  // namespace

BENCHMARK(LayoutDenseTicks)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
