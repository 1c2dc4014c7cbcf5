// Building a chart of N points through each way a host adds points, and the
// first picture: the scatter workload of orvex-render (a filled 5 × 5 circle per
// point, no line), each point added by a host's call of its own:
//
// BuildByName:         the chart's AddNode(name, x, y)
// BuildByNumber:       the chart's AddNode(curve number, x, y)
// BuildOnLastCurve:    the chart's AddNode(x, y)
// BuildColoured:       the chart's AddColouredNode(curve number, x, y, colour)
// BuildObjectByNumber: the chart's AddNode(curve number, node), with a node the
//                      host made (New<cNode>)
// BuildObjectOnCurve:  the curve's AddNode(node)
// BuildCollection:     the curve's collection, Node.Append(node)
//
// The "bytes_per_point" counter is the heap growth over the build (malloc's own
// count of bytes in use, chunk overhead included) divided by N: the points as
// the chart keeps them (a point made by the host is its object).
#include "chart/control/cOrvex.h"
#include "chart/curves/cCurve.h"
#include "chart/objects/cNode.h"
#include "chart/text/cLegend.h"
#include "chart/text/cText.h"

#include <benchmark/benchmark.h>

#include "BenchApplication.h"
#include "RenderWorkload.h"

#include <memory>

namespace {

enum class Way { Name, Number, LastCurve, Coloured, ObjectByNumber, ObjectOnCurve, Collection };

// A new black 5 × 5 filled circle at (x, y), as the chart's first point is.
Ref<cNode> HostNode(double x, double y)
{
    return New<cNode>(String(), x, y, 5, 5, QStringLiteral("circle"), Ref<goPolygon>(), RGB(0, 0, 0),
                      Ref<Picture>(), false);
}

void AddPoints(cOrvex& chart, Way way, Integer n)
{
    const String name = QStringLiteral("Data");
    const Ref<cCurve> curve = chart.GetCurve(name);
    workload::DataSet data(n);
    for (Integer i = 0; i < n; ++i) {
        const double x = double(i), y = data.Y(i);
        switch (way) {
        case Way::Name: chart.AddNode(name, x, y); break;
        case Way::Number: chart.AddNode(1, x, y); break;
        case Way::LastCurve: chart.AddNode(x, y); break;
        case Way::Coloured: chart.AddColouredNode(1, x, y, RGB(0, 0, 0)); break;
        case Way::ObjectByNumber: chart.AddNode(1, HostNode(x, y)); break;
        case Way::ObjectOnCurve: curve->AddNode(HostNode(x, y)); break;
        case Way::Collection: curve->Node.Append(HostNode(x, y)); break;
        }
    }
}

void Build(benchmark::State& state, Way way)
{
    const Integer n = Integer(state.range(0));
    const auto open = [] {
        std::unique_ptr<cOrvex> chart = OpenBenchChart();
        chart->TitleChange(QStringLiteral("Orvex"));
        chart->title->Visible = true;
        chart->Legend->Visible = true;
        chart->AddCurve(QStringLiteral("Data"));
        chart->GetCurve(QStringLiteral("Data"))->Join = false;
        return chart;
    };
    state.counters["bytes_per_point"] = TimeBuilds(state, n, open, [&](cOrvex& chart) { AddPoints(chart, way, n); });
    state.SetItemsProcessed(Int64(state.iterations()) * n);
}

void BuildByName(benchmark::State& state) { Build(state, Way::Name); }
void BuildByNumber(benchmark::State& state) { Build(state, Way::Number); }
void BuildOnLastCurve(benchmark::State& state) { Build(state, Way::LastCurve); }
void BuildColoured(benchmark::State& state) { Build(state, Way::Coloured); }
void BuildObjectByNumber(benchmark::State& state) { Build(state, Way::ObjectByNumber); }
void BuildObjectOnCurve(benchmark::State& state) { Build(state, Way::ObjectOnCurve); }
void BuildCollection(benchmark::State& state) { Build(state, Way::Collection); }

BENCHMARK(BuildByName)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BuildByNumber)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BuildOnLastCurve)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BuildColoured)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BuildObjectByNumber)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BuildObjectOnCurve)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BuildCollection)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
