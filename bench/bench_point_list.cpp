// The inspector on a curve of 10^5 points: filling the Data page's point list
// (CurvePopupMenuTwo's change) and loading the Curve page (CurvePopupMenu's
// change, which recomputes and lists the statistics). Each runs on a user's
// click, so each must take well below 100 ms.
#include "app/mainwindow/OrvexWindow.h"

#include "chart/curves/cCurve.h"
#include "chart/objects/cNode.h"

#include <benchmark/benchmark.h>

#include "BenchApplication.h"

namespace {

constexpr Integer kPoints = 100000;

// The main window with one curve "Big" of kPoints points, chosen in both popups.
Ref<class OrvexWindow> WindowWithBigCurve()
{
    EnsureBenchApplication();
    const Ref<class OrvexWindow> window = OrvexWindow();
    window->WaveTimer->SetMode(0);
    cOrvex& chart = *window->OrvexCanvas;
    chart.ClearAllNodes();
    chart.AddCurve(QStringLiteral("Big"));
    const Ref<cCurve> curve = chart.Curve(1);
    for (Integer i = 1; i <= kPoints; ++i) curve->Node.Append(New<cNode>(Double(i), Double(i % 97) * 0.5));
    chart.ChartResized();
    for (const Ref<PopupMenu>& popup : {window->CurvePopupMenu, window->CurvePopupMenuTwo}) {
        popup->DeleteAllRows();
        popup->AddRow(QStringLiteral("Big"));
        popup->SetListIndex(0);
    }
    return window;
}

void DataListFill(benchmark::State& state)
{
    const Ref<class OrvexWindow> window = WindowWithBigCurve();
    for (auto _ : state) window->CurvePopupMenuTwo_Change();
    state.counters["rows"] = window->AllDataPointsListBox->ListCount();
}

// Each load follows a change of a point's Y, so the curve's sums are worked out
// afresh as well, as after an edit.
void CurvePageLoading(benchmark::State& state)
{
    const Ref<class OrvexWindow> window = WindowWithBigCurve();
    const Ref<cNode> first = window->OrvexCanvas->Curve(1)->Node(1);
    Double y = 0.0;
    for (auto _ : state) {
        first->YValue = (y += 1.0);
        window->CurvePopupMenu_Change();
    }
    state.counters["statistics_rows"] = window->StatsListBox->ListCount();
}

}  // namespace

BENCHMARK(DataListFill)->Unit(benchmark::kMillisecond);
BENCHMARK(CurvePageLoading)->Unit(benchmark::kMillisecond);
