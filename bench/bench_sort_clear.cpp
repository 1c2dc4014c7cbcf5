// Sorting a curve by X, and clearing many curves at once.
//
// CurveSortRiseFall: the chart's CurveSort on one curve of N points whose X values
// rise and then fall (0.5, 1.5, … up to the middle, then down again, all
// distinct), the order that made the partition sort quadratic; the time includes
// the repaint (DrawGraph) that CurveSort ends with. SortRiseFall: the curve's Sort
// alone on the same points. The unsorted order is put back outside the timing.
// ClearAllVisible: ClearAllVisibleNodes on a drawn 800 × 600 chart of C visible
// curves of 50 points each; the points are added again outside the timing.
#include "chart/control/cOrvex.h"
#include "chart/curves/cCurve.h"
#include "chart/objects/cNode.h"

#include "platform/Canvas.h"

#include <benchmark/benchmark.h>

#include "BenchApplication.h"

#include <cmath>
#include <memory>
#include <vector>

namespace {

// Rising over the first half, falling over the second; every value distinct.
Double RiseFallX(Integer i, Integer n)
{
    return i <= n / 2 ? Double(i) - 0.5 : Double(n - i);
}

// A chart with the curve "Data" of n rise-then-fall points, laid out and drawn.
std::unique_ptr<cOrvex> RiseFallChart(Integer n)
{
    std::unique_ptr<cOrvex> chart = OpenBenchChart();
    chart->AddCurve(QStringLiteral("Data"));
    cCurve& curve = *chart->Curve(1);
    curve.Node.Reserve(n + 1);
    for (Integer i = 1; i <= n; ++i) curve.AddNode(New<cNode>(RiseFallX(i, n), std::sin(i / 100.0) * 50.0));
    chart->ChartResized();
    return chart;
}

void CurveSortRiseFall(benchmark::State& state)
{
    const Integer n = Integer(state.range(0));
    const std::unique_ptr<cOrvex> chart = RiseFallChart(n);
    cCurve& curve = *chart->Curve(1);
    const std::vector<Ref<cNode>> unsorted = std::as_const(curve.Node).Vector();
    for (auto _ : state) {
        chart->CurveSort(1, true);
        benchmark::DoNotOptimize(curve.Node(n)->XValue);
        state.PauseTiming();
        curve.Node.Vector() = unsorted;
        chart->DrawGraph();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(Int64(state.iterations()) * n);
}

void SortRiseFall(benchmark::State& state)
{
    const Integer n = Integer(state.range(0));
    const std::unique_ptr<cOrvex> chart = RiseFallChart(n);
    cCurve& curve = *chart->Curve(1);
    const std::vector<Ref<cNode>> unsorted = std::as_const(curve.Node).Vector();
    for (auto _ : state) {
        curve.Sort();
        benchmark::DoNotOptimize(curve.Node(n)->XValue);
        state.PauseTiming();
        curve.Node.Vector() = unsorted;
        state.ResumeTiming();
    }
    state.SetItemsProcessed(Int64(state.iterations()) * n);
}

constexpr Integer kPointsPerCurve = 50;

void FillCurves(cOrvex& chart)
{
    for (Integer c = 1; c <= chart.NumberOfCurves(); ++c)
        for (Integer i = 1; i <= kPointsPerCurve; ++i) chart.AddNode(c, Double(i), Double(c % 97) + std::sin(i / 5.0));
}

void ClearAllVisible(benchmark::State& state)
{
    const Integer curves = Integer(state.range(0));
    const std::unique_ptr<cOrvex> chart = OpenBenchChart();
    for (Integer c = 1; c <= curves; ++c) chart->AddCurve(QStringLiteral("C%1").arg(c));
    FillCurves(*chart);
    chart->ChartResized();
    for (auto _ : state) {
        chart->ClearAllVisibleNodes();
        benchmark::DoNotOptimize(chart->Curve(curves)->NodeCount());
        state.PauseTiming();
        FillCurves(*chart);
        chart->DrawGraph();
        state.ResumeTiming();
    }
    state.counters["curves"] = Double(curves);
}

}  // namespace

BENCHMARK(CurveSortRiseFall)->Arg(10000)->Arg(40000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(SortRiseFall)->Arg(10000)->Arg(40000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(ClearAllVisible)->Arg(100)->Arg(200)->Arg(400)->Arg(1000)->Unit(benchmark::kMillisecond);
