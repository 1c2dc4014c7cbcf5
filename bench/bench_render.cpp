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
// PanLine / PanScatter: the X range moved right by 1 % of its width, then a
// redraw: every point moves on the screen. HoverPanLine: the same with the
// pointer moved over the plot before each pan. PanLineAfterSharingEnded: the
// same after one point was held by another curve for a layout and let go
// (it costs what PanLine costs).
// StreamLine / StreamScatter: 1,000 points appended at the end (the chart's
// AddNode) and the first 1,000 deleted (the curve's DeleteNode(1)), one of each
// in turn, then a redraw.
// BuildLine / BuildScatter: adding N points through the chart's AddNode and the
// first picture. The "bytes_per_node" counter is the heap growth (malloc's own
// count of bytes in use, chunk overhead included) divided by N.
#include "chart/control/cOrvex.h"
#include "chart/curves/cCurve.h"
#include "chart/objects/cNode.h"
#include "chart/text/cAxis.h"
#include "chart/text/cLegend.h"
#include "chart/text/cText.h"

#include <benchmark/benchmark.h>

#include "BenchApplication.h"
#include "RenderWorkload.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>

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
void AddPoints(cOrvex& chart, Integer n, bool line, workload::DataSet& data)
{
    const String name = QStringLiteral("Data");
    for (Integer i = 0; i < n; ++i) {
        chart.AddNode(name, double(i), data.Y(i));
        if (i == 0 && line) chart.GetNode(name, 1)->Shape = QStringLiteral("none");
    }
}

void AddPoints(cOrvex& chart, Integer n, bool line)
{
    workload::DataSet data(n);
    AddPoints(chart, n, line, data);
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

// With `hover`, the pointer is moved over the plot (the chart looks for a point
// under it, for its tip) between the redraws.
// How the curve's points were shared before the pans.
enum class Sharing { Never, Ended };

void Pan(benchmark::State& state, bool line, bool hover = false, Sharing sharing = Sharing::Never)
{
    const Integer n = Integer(state.range(0));
    const std::unique_ptr<cOrvex> chart = OpenChart(line);
    AddPoints(*chart, n, line);
    chart->ChartResized();
    if (sharing == Sharing::Ended) {
        // A point held by another curve for one layout, which then lets go.
        const Ref<cCurve> other = New<cCurve>();
        other->AddNode(std::as_const(chart->GetCurve(QStringLiteral("Data"))->Node)(n / 2));
        chart->ChartResized();
        other->DeleteNode(1);
    }
    cAxis& x = *chart->Xaxis;
    x.AutoSizeMin = false;
    x.AutoSizeMax = false;
    const cGraphObject& region = *chart->GraphRegion;
    Integer k = 0;
    for (auto _ : state) {
        if (hover) chart->Event_MouseMove(region.Left + 10 + (++k % 50), region.Top + 5);
        const Double step = (x.MaxValue - x.MinValue) * workload::kPanStep;
        x.MinValue = x.MinValue + step;
        x.MaxValue = x.MaxValue + step;
        chart->ChartResized();
    }
    state.SetItemsProcessed(Int64(state.iterations()) * n);
}

void PanLine(benchmark::State& state) { Pan(state, true); }
void PanScatter(benchmark::State& state) { Pan(state, false); }
void HoverPanLine(benchmark::State& state) { Pan(state, true, true); }
void PanLineAfterSharingEnded(benchmark::State& state) { Pan(state, true, false, Sharing::Ended); }

void Stream(benchmark::State& state, bool line)
{
    const Integer n = Integer(state.range(0));
    const std::unique_ptr<cOrvex> chart = OpenChart(line);
    workload::DataSet data(n);
    AddPoints(*chart, n, line, data);
    chart->ChartResized();
    const String name = QStringLiteral("Data");
    const Ref<cCurve> curve = chart->GetCurve(name);
    Integer next = n;
    for (auto _ : state) {
        for (int k = 0; k < workload::kStreamPoints; ++k, ++next) {
            chart->AddNode(name, double(next), data.Y(next));
            if (curve->NodeCount() > n) curve->DeleteNode(1);
        }
        chart->ChartResized();
    }
    state.SetItemsProcessed(Int64(state.iterations()) * workload::kStreamPoints);
}

void StreamLine(benchmark::State& state) { Stream(state, true); }
void StreamScatter(benchmark::State& state) { Stream(state, false); }

void Build(benchmark::State& state, bool line)
{
    const Integer n = Integer(state.range(0));
    state.counters["bytes_per_node"] =
        TimeBuilds(state, n, [&] { return OpenChart(line); }, [&](cOrvex& chart) { AddPoints(chart, n, line); });
    state.SetItemsProcessed(Int64(state.iterations()) * n);
}

void BuildLine(benchmark::State& state) { Build(state, true); }
void BuildScatter(benchmark::State& state) { Build(state, false); }

BENCHMARK(RenderLine)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(RenderScatter)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(RenderLineAfterEdit)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(RenderScatterAfterEdit)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(RenderLineZoomed)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(DragPointLine)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(PanLine)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(PanScatter)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(HoverPanLine)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(PanLineAfterSharingEnded)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(StreamLine)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(StreamScatter)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BuildLine)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BuildScatter)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
