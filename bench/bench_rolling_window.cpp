// A rolling window of N points: each rep appends 1,000 points and deletes the
// first with DeleteNode(1) after each, then redraws (ChartResized), as the
// stream of orvex-render does. Three ways:
//
// RollingWindowByValue: the points appended by value (the chart's AddNode);
// RollingWindowHostKeeps: point objects the host makes, appends with the
//   chart's AddNode and keeps a handle of, dropping the oldest after each
//   deletion (so every point that leaves is still held by the host);
// RollingWindowShared: the same points held by another curve too (of no
//   chart: it is not drawn), which lets go of each after this one;
// RollingWindowHeldTwice: point objects the host makes, each appended twice
//   (two elements hold it) and deleted twice;
// RollingWindowAfterAWatchedWrite: by value, after the host put a point of
//   its own into one element through the reference Node(i) and appended one
//   point object (before the timing).
//
// A point someone else still holds leaves for what one nobody holds costs:
// the counter `visited` (the curve's PointsVisited a rep) stays near the
// window by value's, whatever N.
#include "chart/control/cOrvex.h"
#include "chart/curves/cCurve.h"
#include "chart/objects/cNode.h"

#include <benchmark/benchmark.h>

#include "BenchApplication.h"
#include "RenderWorkload.h"

#include <cstdint>
#include <deque>
#include <memory>

namespace {

enum class Kept { ByValue, ByTheHost, ByAnotherCurve, TwiceByTheCurve, ByValueAfterAWatchedWrite };

constexpr int kStepsPerRep = 1000;

void Window(benchmark::State& state, Kept kept)
{
    const Integer n = Integer(state.range(0));
    const std::unique_ptr<cOrvex> chart = OpenBenchChart();
    const String name = QStringLiteral("Data");
    chart->AddCurve(name);
    const Ref<cCurve> curve = chart->GetCurve(name);
    curve->MaxNodes = -1.0;
    const Integer index = chart->GetCurveIndexFromCurveName(name);
    const Ref<cCurve> other = New<cCurve>();
    std::deque<Ref<cNode>> handles;
    workload::DataSet data{int(n)};
    Integer next = 0;
    const auto append = [&] {
        const Double x = Double(next), y = data.Y(int(next));
        ++next;
        if (kept == Kept::ByValue || kept == Kept::ByValueAfterAWatchedWrite) {
            chart->AddNode(index, x, y);
            return;
        }
        const Ref<cNode> node = New<cNode>(x, y);
        chart->AddNode(index, node);
        if (kept == Kept::TwiceByTheCurve) {
            chart->AddNode(index, node);
            return;
        }
        handles.push_back(node);
        if (kept == Kept::ByAnotherCurve) other->AddNode(node);
    };
    const auto removeFirst = [&] {
        curve->DeleteNode(1);
        if (kept == Kept::TwiceByTheCurve) curve->DeleteNode(1);
        if (kept == Kept::ByTheHost) handles.pop_front();
        if (kept == Kept::ByAnotherCurve) {
            other->DeleteNode(1);
            handles.pop_front();
        }
    };
    for (Integer i = 0; i < (kept == Kept::TwiceByTheCurve ? n / 2 : n); ++i) append();
    if (kept == Kept::ByValueAfterAWatchedWrite) {
        curve->Node(n / 2) = New<cNode>(0.0, 0.0);
        curve->AddNode(New<cNode>(Double(next), data.Y(int(next))));
        ++next;
    }
    chart->ChartResized();
    const auto rep = [&] {
        for (int k = 0; k < kStepsPerRep; ++k) {
            append();
            removeFirst();
        }
        chart->ChartResized();
    };
    // Once outside the timing (the points kept as values are made, the
    // drawing's copies follow).
    rep();
    const std::uint64_t before = curve->PointsVisited();
    for (auto _ : state) rep();
    const double visited = double(curve->PointsVisited() - before);
    state.counters["visited"] = benchmark::Counter(visited / double(state.iterations()));
}

void RollingWindowByValue(benchmark::State& state) { Window(state, Kept::ByValue); }
void RollingWindowHostKeeps(benchmark::State& state) { Window(state, Kept::ByTheHost); }
void RollingWindowShared(benchmark::State& state) { Window(state, Kept::ByAnotherCurve); }
void RollingWindowHeldTwice(benchmark::State& state) { Window(state, Kept::TwiceByTheCurve); }
void RollingWindowAfterAWatchedWrite(benchmark::State& state) { Window(state, Kept::ByValueAfterAWatchedWrite); }

BENCHMARK(RollingWindowByValue)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(RollingWindowHostKeeps)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(RollingWindowShared)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(RollingWindowHeldTwice)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(RollingWindowAfterAWatchedWrite)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace
