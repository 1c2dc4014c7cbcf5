// Cost of filling a curve and of mapping it onto its axes.
//
// AddNodes: N points appended one by one with the statistics kept up to date
// (autoCalculateStats on), as the chart's AddNode does; the points are made
// beforehand (making them is the allocator's work, not the curve's).
// ChartLayout: the chart's synchronisation of every curve with every axis, as its
// layout runs it (one pass of all curves per axis), after the plot region changed,
// so that every point has to move.
// SyncUnchanged: one more synchronisation with nothing changed.
// RestyleAllNodes: the curve's settings written to every point in turn (shape,
// font, pen size, error-bar switch), as the inspector's controls do; the counter
// is the heap growth per point they leave (points that looked alike keep sharing
// one look, so it stays near 0).
#include "chart/control/cOrvex.h"
#include "chart/curves/cCurve.h"
#include "chart/objects/cNode.h"

#include "platform/Canvas.h"

#include <benchmark/benchmark.h>

#include "BenchApplication.h"
#include "RenderWorkload.h"

#include <cmath>
#include <memory>
#include <vector>

namespace {

Double XAt(Integer i)
{
    return i * 0.5;
}

Double YAt(Integer i)
{
    return std::sin(i / 100.0) * 50.0 + (i % 7);
}

void Fill(cCurve& curve, Integer n)
{
    for (Integer i = 1; i <= n; ++i) curve.AddNode(New<cNode>(XAt(i), YAt(i)));
}

void PerNode(benchmark::State& state, Integer n)
{
    state.SetItemsProcessed(Int64(state.iterations()) * n);
    state.counters["per_node"] =
        benchmark::Counter(Double(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void AddNodes(benchmark::State& state)
{
    const Integer n = Integer(state.range(0));
    const std::unique_ptr<cOrvex> chart = OpenBenchChart();
    for (auto _ : state) {
        // The points are made outside the timing.
        state.PauseTiming();
        const Ref<cCurve> curve = New<cCurve>(chart.get(), QStringLiteral("Bench"));
        curve->Node.Reserve(n + 1);
        std::vector<Ref<cNode>> nodes;
        nodes.reserve(std::size_t(n));
        for (Integer i = 1; i <= n; ++i) nodes.push_back(New<cNode>(XAt(i), YAt(i)));
        state.ResumeTiming();
        for (const Ref<cNode>& node : nodes) curve->AddNode(node);
        benchmark::DoNotOptimize(curve->Slope);
        state.PauseTiming();
        curve->ClearAllNodes();
        state.ResumeTiming();
    }
    PerNode(state, n);
}

void ChartLayout(benchmark::State& state)
{
    const Integer n = Integer(state.range(0));
    const std::unique_ptr<cOrvex> chart = OpenBenchChart();
    chart->AddCurve(QStringLiteral("Bench"));
    Fill(*chart->Curve(1), n);
    Integer width = chart->GraphRegion->Width;
    for (auto _ : state) {
        chart->GraphRegion->Width = ++width % 2 ? 700 : 701;  // every point moves
        for (Integer a = 1; a <= chart->NumberOfAxes(); ++a)
            for (Integer c = 1; c <= chart->NumberOfCurves(); ++c) chart->Curve(c)->SyncWithAxis();
        benchmark::DoNotOptimize(chart->Curve(1)->Node(n)->Left);
    }
    state.counters["axes"] = chart->NumberOfAxes();
    PerNode(state, n);
}

void SyncUnchanged(benchmark::State& state)
{
    const Integer n = Integer(state.range(0));
    const std::unique_ptr<cOrvex> chart = OpenBenchChart();
    chart->AddCurve(QStringLiteral("Bench"));
    cCurve& curve = *chart->Curve(1);
    Fill(curve, n);
    curve.SyncWithAxis();
    for (auto _ : state) {
        curve.SyncWithAxis();
        benchmark::DoNotOptimize(curve.Node(n)->Left);
    }
}

void RestyleAllNodes(benchmark::State& state)
{
    const Integer n = Integer(state.range(0));
    const std::unique_ptr<cOrvex> chart = OpenBenchChart();
    chart->AddCurve(QStringLiteral("Bench"));
    cCurve& curve = *chart->Curve(1);
    Fill(curve, n);
    const double before = workload::HeapInUse();
    bool odd = false;
    for (auto _ : state) {
        odd = !odd;
        curve.ChangeShapeAllNodes(odd ? QStringLiteral("square") : QStringLiteral("circle"), nullptr);
        curve.ChangeTextFontAllNodes(odd ? QStringLiteral("Serif") : QStringLiteral("Sans"));
        curve.ChangeAllNodePenSize(odd ? 2 : 1);
        curve.NodesShowErrorBars = odd;
        curve.ShowErrors();
    }
    state.counters["bytes_per_node"] = (workload::HeapInUse() - before) / double(n);
    PerNode(state, n);
}

}  // namespace

BENCHMARK(AddNodes)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(ChartLayout)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(SyncUnchanged)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kNanosecond);
BENCHMARK(RestyleAllNodes)->Arg(100000)->Unit(benchmark::kMillisecond);
