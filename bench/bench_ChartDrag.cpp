// The cost of one drag step on a large chart: each step moves the dragged title
// and renders the whole chart again (one DrawGraph), as the pointer handling does.
#include "chart/control/cOrvex.h"
#include "chart/text/cText.h"

#include <benchmark/benchmark.h>

#include "BenchApplication.h"

#include <cmath>
#include <memory>

namespace {

void BM_DragStep(benchmark::State& state)
{
    EnsureBenchApplication();
    const Integer points = Integer(state.range(0));
    cOrvex chart;
    chart.SetSize(800, 600);
    static_cast<Canvas&>(chart).Open();
    for (Integer i = 1; i <= points; ++i) chart.AddNode("Wave", Double(i), std::sin(i * 0.001) * 100.0);
    chart.TitleChange("Drag me");
    chart.title->Visible = true;
    chart.ChartResized();

    const Integer x = chart.title->Left + 2, y = chart.title->Top + 2;
    chart.Event_MouseDown(x, y);
    Integer step = 0;
    for (auto _ : state) {
        ++step;
        chart.Event_MouseDrag(x + (step & 1), y);
    }
    chart.Event_MouseUp(x, y);
    state.SetLabel(std::to_string(points) + " points");
}

BENCHMARK(BM_DragStep)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
