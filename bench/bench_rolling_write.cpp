// A host's write into a rolling window: each step appends a point through the
// chart's AddNode (by value), deletes the first point with DeleteNode(1) (or,
// for comparison, keeps it), then touches one point:
//
// RollingTake / GrowingTake: takes Node(i) for writing (the host may write
// through it);
// RollingWriteY / GrowingWriteY: writes a point's Y value;
// RollingWriteColour / GrowingWriteColour: writes a point's colour.
//
// Nothing is drawn between the steps. A rolling window should cost about
// what the growing curve costs: neither removal nor write reads every point.
#include "chart/control/cOrvex.h"
#include "chart/curves/cCurve.h"
#include "chart/objects/cNode.h"

#include <benchmark/benchmark.h>

#include "BenchApplication.h"
#include "RenderWorkload.h"

#include <memory>

namespace {

enum class Touch { Take, WriteY, WriteColour };

void Step(benchmark::State& state, bool rolling, Touch touch)
{
    const Integer n = Integer(state.range(0));
    const std::unique_ptr<cOrvex> chart = OpenBenchChart();
    const String name = QStringLiteral("Data");
    chart->AddCurve(name);
    workload::DataSet data(n);
    for (Integer i = 0; i < n; ++i) chart->AddNode(name, double(i), data.Y(i));
    chart->ChartResized();
    const Ref<cCurve> curve = chart->GetCurve(name);
    Integer next = n;
    bool flip = false;
    const auto step = [&] {
        chart->AddNode(name, double(next), data.Y(next));
        ++next;
        if (rolling) curve->DeleteNode(1);
        const Integer i = curve->NodeCount() / 2;
        switch (touch) {
        case Touch::Take: benchmark::DoNotOptimize(curve->Node(i).Raw()); break;
        case Touch::WriteY: curve->Node(i)->YValue = flip ? 1.0 : 2.0; break;
        case Touch::WriteColour: curve->Node(i)->goForeColor = flip ? RGB(0, 0, 0) : RGB(0, 0, 1); break;
        }
        flip = !flip;
    };
    // The first touch makes the point objects (points added by value are kept
    // as values until the collection is read): once, outside the timing.
    step();
    for (auto _ : state) step();
    state.SetItemsProcessed(Int64(state.iterations()));
}

void RollingTake(benchmark::State& state) { Step(state, true, Touch::Take); }
void GrowingTake(benchmark::State& state) { Step(state, false, Touch::Take); }
void RollingWriteY(benchmark::State& state) { Step(state, true, Touch::WriteY); }
void GrowingWriteY(benchmark::State& state) { Step(state, false, Touch::WriteY); }
void RollingWriteColour(benchmark::State& state) { Step(state, true, Touch::WriteColour); }
void GrowingWriteColour(benchmark::State& state) { Step(state, false, Touch::WriteColour); }

BENCHMARK(RollingTake)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(GrowingTake)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(RollingWriteY)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(GrowingWriteY)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(RollingWriteColour)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(GrowingWriteColour)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace
