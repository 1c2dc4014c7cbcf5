#pragma once
// The chart is a control: benchmarks need the application object (fonts,
// widgets). Makes one offscreen application on first use and keeps it for the
// life of the process. It is deliberately never destroyed: at exit, static
// destruction order would tear it down after parts of Qt it still uses.
#include "chart/control/cOrvex.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include "RenderWorkload.h"

#include <algorithm>
#include <memory>

inline void EnsureBenchApplication()
{
    if (QCoreApplication::instance()) return;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "orvex-bench";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

// An opened 800 × 600 chart, as a host makes one.
inline std::unique_ptr<cOrvex> OpenBenchChart()
{
    EnsureBenchApplication();
    auto chart = std::make_unique<cOrvex>();
    chart->SetSize(800, 600);
    static_cast<Canvas&>(*chart).Open();
    return chart;
}

// Times building a chart of n points: `open` makes the chart (not timed),
// `add` adds the points, then the first picture (ChartResized) is drawn; the
// chart is dropped untimed. Returns the heap growth over the build per point.
template <class Open, class Add>
double TimeBuilds(benchmark::State& state, int n, Open open, Add add)
{
    double bytes = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<cOrvex> chart = open();
        const double before = workload::HeapInUse();
        state.ResumeTiming();
        add(*chart);
        chart->ChartResized();
        state.PauseTiming();
        bytes = std::max(workload::HeapInUse() - before, 0.0) / double(std::max(1, n));
        chart.reset();
        state.ResumeTiming();
    }
    return bytes;
}
