// The pie drawing when the pie is far larger than the picture.
//
// RenderPieFits: one full redraw (ChartResized: layout, mapping and rendering into
// the chart picture) of an 800 × 600 chart with one pie of five slices at the
// default PieScale 0.7, the reference.
// RenderPieHuge/S: the same with PieScale S (10^6 is the case once reported: a
// radius of 2.5·10^8 pixels).
// RenderPieHugeInsets/N: the same pie at the default PieScale with all four insets
// of the plot region at −N pixels, so that the plot region and the pie are huge.
// RenderPieHugeRim/S: PieScale S with the pie's centre placed so that its rim and
// the edge between two slices cross the middle of the picture, so that the arc
// runs through the picture (the most arc points in view).
// Every redraw drops the slice polygons (the layout synchronises the curve), so
// each iteration builds them anew. The counter "arc_points" is the number of
// points of all slice polygons after a redraw.
#include "chart/control/cOrvex.h"
#include "chart/curves/cCurve.h"
#include "chart/objects/cNode.h"
#include "chart/objects/goPolygon.h"

#include "platform/Canvas.h"
#include "platform/Numeric.h"

#include <benchmark/benchmark.h>

#include "BenchApplication.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

namespace {

std::unique_ptr<cOrvex> OpenPieChart(Double scale, Integer inset)
{
    auto chart = OpenBenchChart();
    const String name = QStringLiteral("Pie");
    chart->AddCurve(name);
    const Ref<cCurve> pie = chart->GetCurve(name);
    pie->CurveType = chart->k2DPie;
    pie->PieScale = scale;
    const Double values[] = {10, 20, 30, 25, 15};
    for (Integer i = 1; i <= 5; ++i)
        chart->AddColouredNode(name, Double(i), values[i - 1], RGB(40 * i, 200 - 30 * i, 60 + 30 * i));
    chart->RegionGraphInsetDistanceLeft = inset;
    chart->RegionGraphInsetDistanceTop = inset;
    chart->RegionGraphInsetDistanceRight = inset;
    chart->RegionGraphInsetDistanceBottom = inset;
    return chart;
}

Integer ArcPoints(cOrvex& chart)
{
    const Ref<cCurve> pie = chart.GetCurve(QStringLiteral("Pie"));
    Integer points = 0;
    for (Integer i = 1; i <= pie->NodeCount(); ++i)
        if (pie->Node(i)->thePolygon) points += pie->Node(i)->thePolygon->NumberOfPoints();
    return points;
}

void RedrawPie(benchmark::State& state, Double scale, Integer inset, bool rimInView = false)
{
    const std::unique_ptr<cOrvex> chart = OpenPieChart(scale, inset);
    chart->ChartResized();
    if (rimInView) {
        // The rim at 216 degrees (the edge between slices 3 and 4) at the middle.
        const cGraphObject& region = *chart->GraphRegion;
        const Integer r = toInt(toInt(std::min(double(region.Width), double(region.Height)) * scale) / 2.0);
        const Ref<cCurve> pie = chart->GetCurve(QStringLiteral("Pie"));
        const double a = 216.0 * std::numbers::pi / 180.0;
        pie->PieCentreX = toInt(chart->Width() / 2.0 - std::cos(a) * r);
        pie->PieCentreY = toInt(chart->Height() / 2.0 - std::sin(a) * r);
        chart->ChartResized();
    }
    for (auto _ : state) chart->ChartResized();
    state.counters["arc_points"] = Double(ArcPoints(*chart));
}

void RenderPieFits(benchmark::State& state) { RedrawPie(state, 0.7, 50); }
void RenderPieHuge(benchmark::State& state) { RedrawPie(state, Double(state.range(0)), 50); }
void RenderPieHugeRim(benchmark::State& state) { RedrawPie(state, Double(state.range(0)), 50, true); }
void RenderPieHugeInsets(benchmark::State& state) { RedrawPie(state, 0.7, -Integer(state.range(0))); }

BENCHMARK(RenderPieFits)->Unit(benchmark::kMillisecond);
BENCHMARK(RenderPieHuge)->Arg(1000)->Arg(1000000)->Arg(1000000000)->Unit(benchmark::kMillisecond);
BENCHMARK(RenderPieHugeRim)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(RenderPieHugeInsets)->Arg(10000000)->Unit(benchmark::kMillisecond);

}  // namespace
