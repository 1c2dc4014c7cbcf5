// A host's writes through the handle it keeps to a curve's point, and a read of
// its place, none of which raises a text: the cost a write pays for the
// chart's bookkeeping (the point tells its curve) and for counting the work
// outside a call whose texts wait for the event loop. Curve "Data" of 1,000
// points added by value and laid out; the host keeps a handle to point 500 and
// writes it with a new value each time (or reads it):
//
// HostWritesValue: its Y (the places the layout left due written first);
// HostWritesPlace: its Left (likewise);
// HostWritesXAfterLayout: its X, right after the layout (the places stay due);
// HostReadsPlace: its Left read (the places due written first).
#include "chart/control/cOrvex.h"
#include "chart/curves/cCurve.h"
#include "chart/objects/cNode.h"

#include <benchmark/benchmark.h>

#include "BenchApplication.h"

#include <memory>

namespace {

enum class Field { Value, Place, XAfterLayout, PlaceRead };

void Writes(benchmark::State& state, Field field)
{
    const std::unique_ptr<cOrvex> chart = OpenBenchChart();
    const String name = QStringLiteral("Data");
    chart->AddCurve(name);
    for (Integer i = 1; i <= 1000; ++i) chart->AddNode(name, Double(i), Double(i % 97));
    chart->ChartResized();
    const Ref<cNode> point = chart->GetNode(name, 500);
    // (Reading a place writes the places due.)
    if (field != Field::XAfterLayout) benchmark::DoNotOptimize(Integer(point->Left));
    bool flip = false;
    for (auto _ : state) {
        switch (field) {
        case Field::Value: point->YValue = flip ? 1.0 : 2.0; break;
        case Field::Place: point->Left = flip ? 10 : 11; break;
        case Field::XAfterLayout: point->XValue = flip ? 1.0 : 2.0; break;
        case Field::PlaceRead: benchmark::DoNotOptimize(Integer(point->Left)); break;
        }
        flip = !flip;
    }
    state.SetItemsProcessed(Int64(state.iterations()));
}

void HostWritesValue(benchmark::State& state) { Writes(state, Field::Value); }
void HostWritesPlace(benchmark::State& state) { Writes(state, Field::Place); }
void HostWritesXAfterLayout(benchmark::State& state) { Writes(state, Field::XAfterLayout); }
void HostReadsPlace(benchmark::State& state) { Writes(state, Field::PlaceRead); }

BENCHMARK(HostWritesValue)->Iterations(1000000);
BENCHMARK(HostWritesPlace)->Iterations(1000000);
BENCHMARK(HostWritesXAfterLayout)->Iterations(1000000);
BENCHMARK(HostReadsPlace)->Iterations(1000000);

}  // namespace
