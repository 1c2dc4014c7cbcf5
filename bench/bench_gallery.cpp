// The gallery's fastest animation: one tick of "Pumpin'" (four horizontal bars
// moved, the chart laid out and rendered again) in the main window at the size it
// opens with. The timer fires every 20 ms, so a tick must take well below that.
#include "app/mainwindow/OrvexWindow.h"

#include <benchmark/benchmark.h>

#include "BenchApplication.h"

namespace {

void PumpinTick(benchmark::State& state)
{
    EnsureBenchApplication();
    const Ref<class OrvexWindow> window = OrvexWindow();
    for (Integer row = 0; row < window->GraphTypePopupMenu->ListCount(); ++row)
        if (window->GraphTypePopupMenu->List(row) == QLatin1String("Pumpin'")) window->GraphTypePopupMenu->SetListIndex(row);
    window->AnimateWaveCheckBox->SetValue(true);
    for (auto _ : state) window->WaveTimer_Action();
    // 1 while the ticks animated the bars (a tick that found no bars would have
    // unticked the box).
    state.counters["animating"] = window->AnimateWaveCheckBox->Value() ? 1 : 0;
    state.counters["chart_width"] = window->OrvexCanvas->Width();
    state.counters["chart_height"] = window->OrvexCanvas->Height();
    window->AnimateWaveCheckBox->SetValue(false);
}

}  // namespace

BENCHMARK(PumpinTick)->Unit(benchmark::kMillisecond);
