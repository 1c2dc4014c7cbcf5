// The chart's hot paths on the workload of orvex-render, so that regressions show:
//
// RenderLine / RenderScatter: one full redraw (ChartResized: layout, mapping and
// rendering into the chart picture) of an 800 × 600 chart with one curve of N
// points: joined by a 1-pixel line without markers, or filled 5 × 5 circles
// without a line.
// RenderLineAfterEdit / RenderScatterAfterEdit: the same redraw after one point's
// colour was written, so that the curve works its drawing out again from every
// point (the path of any change to the data).
// RenderLineZoomed: a redraw after the visible X range changed, which maps every
// point anew.
// DragPointLine: one step of dragging a point of the line with the mouse (the
// point moves by a pixel, the chart is drawn without mapping the points anew).
// BuildLine: adding N points through the chart's AddNode and the first picture.
// Its "bytes_per_node" counter is the heap growth (malloc's own count of bytes in
// use, chunk overhead included) divided by N.
#include "chart/control/cOrvex.h"
#include "chart/curves/cCurve.h"
#include "chart/objects/cNode.h"
#include "chart/text/cAxis.h"
#include "chart/text/cLegend.h"
#include "chart/text/cText.h"

#include <benchmark/benchmark.h>

#include "BenchApplication.h"

#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

namespace {

// An open 800 × 600 chart with title and legend shown and the empty curve "Data".
std::unique_ptr<cOrvex> OpenChart(bool line)
{
    auto chart = OpenBenchChart();
    chart->TitleChange(QStringLiteral("Orvex"));
    chart->title->Visible = true;
    chart->Legend->Visible = true;
    chart->AddCurve(QStringLiteral("Data"));
    chart->GetCurve(QStringLiteral("Data"))->Join = line;
    return chart;
}

// The points of orvex-render.
void AddPoints(cOrvex& chart, Integer n, bool line)
{
    const String name = QStringLiteral("Data");
    std::uint32_t s = 12345u;
    const double period = double(std::max(1, n / 7));
    for (Integer i = 0; i < n; ++i) {
        s = s * 1103515245u + 12345u;
        chart.AddNode(name, double(i), 50.0 + 40.0 * std::sin(double(i) * 6.283 / period) + double((s >> 16) % 1000u) / 100.0);
        if (i == 0 && line) chart.GetNode(name, 1)->Shape = QStringLiteral("none");
    }
}

void Redraw(benchmark::State& state, bool line)
{
    const Integer n = Integer(state.range(0));
    const std::unique_ptr<cOrvex> chart = OpenChart(line);
    AddPoints(*chart, n, line);
    chart->ChartResized();
    for (auto _ : state) chart->ChartResized();
    state.SetItemsProcessed(Int64(state.iterations()) * n);
}

void RenderLine(benchmark::State& state) { Redraw(state, true); }
void RenderScatter(benchmark::State& state) { Redraw(state, false); }

void RedrawAfterEdit(benchmark::State& state, bool line)
{
    const Integer n = Integer(state.range(0));
    const std::unique_ptr<cOrvex> chart = OpenChart(line);
    AddPoints(*chart, n, line);
    chart->ChartResized();
    const Ref<cNode> point = chart->GetNode(QStringLiteral("Data"), n / 2);
    bool flip = false;
    for (auto _ : state) {
        point->goForeColor = flip ? RGB(0, 0, 0) : RGB(0, 0, 1);
        flip = !flip;
        chart->ChartResized();
    }
    state.SetItemsProcessed(Int64(state.iterations()) * n);
}

void RenderLineAfterEdit(benchmark::State& state) { RedrawAfterEdit(state, true); }
void RenderScatterAfterEdit(benchmark::State& state) { RedrawAfterEdit(state, false); }

void DragPointLine(benchmark::State& state)
{
    const Integer n = Integer(state.range(0));
    const std::unique_ptr<cOrvex> chart = OpenChart(true);
    AddPoints(*chart, n, true);
    chart->ChartResized();
    const Ref<cNode> point = chart->GetNode(QStringLiteral("Data"), n / 2);
    point->Shape = QStringLiteral("square");
    point->Width = point->Height = 7;
    chart->ChartResized();
    Integer step = 1;
    for (auto _ : state) {
        point->Move(point->Left + step, point->Top);
        step = -step;
        chart->DrawGraph();
    }
    state.SetItemsProcessed(Int64(state.iterations()) * n);
}

void RenderLineZoomed(benchmark::State& state)
{
    const Integer n = Integer(state.range(0));
    const std::unique_ptr<cOrvex> chart = OpenChart(true);
    AddPoints(*chart, n, true);
    chart->ChartResized();
    cAxis& x = *chart->Xaxis;
    x.AutoSizeMin = false;
    x.AutoSizeMax = false;
    bool flip = false;
    for (auto _ : state) {
        x.MinValue = 0.0;
        x.MaxValue = double(n) * (flip ? 0.5 : 0.75);
        flip = !flip;
        chart->ChartResized();
    }
    state.SetItemsProcessed(Int64(state.iterations()) * n);
}

void BuildLine(benchmark::State& state)
{
    const Integer n = Integer(state.range(0));
    double bytes = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<cOrvex> chart = OpenChart(true);
        const std::size_t before = mallinfo2().uordblks + mallinfo2().hblkhd;
        state.ResumeTiming();
        AddPoints(*chart, n, true);
        chart->ChartResized();
        state.PauseTiming();
        const std::size_t after = mallinfo2().uordblks + mallinfo2().hblkhd;
        bytes = double(after > before ? after - before : 0) / double(std::max(1, n));
        chart.reset();
        state.ResumeTiming();
    }
    state.counters["bytes_per_node"] = bytes;
    state.SetItemsProcessed(Int64(state.iterations()) * n);
}

BENCHMARK(RenderLine)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(RenderScatter)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(RenderLineAfterEdit)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(RenderScatterAfterEdit)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(RenderLineZoomed)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(DragPointLine)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BuildLine)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
