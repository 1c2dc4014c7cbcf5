#pragma once
// The overrides' tables: a row per public member that calls a virtual member
// a host may override (tests/holds/override_pairs.py lists every such pair
// and fails where a pair has neither a row that raises it nor a listed
// reason). Each row runs the member on the host's objects (HostWorld, whose
// overrides all raise while the step runs) with a recording sink and with a
// sink that drops every object of the host's at the first text, and asserts
// the exact timeline: the overrides' texts, each once, in the order first
// raised, once the member has finished ("returned" after them: the member's
// own hold), or from the loop after it returned (work held outside a call),
// then "events processed"; the deleting run gives the same timeline, with no
// override of the host's running as the sink deletes (a text given at once,
// inside the member, would be given there) and nothing touched after the
// deletion (the sanitizers).
//
// A row: {.caller = "Class::Member(parameters)" as the check names it,
//         .step = what the host does, .texts = {"Class::Virtual(…)", …}}.
#include "chart/overrides/HostOverrides.h"

#include "chart/control/TimelineSinks.h"
#include "support/FakeEnvironment.h"
#include "support/HostStepRun.h"
#include "support/ThrowingSink.h"

#include "platform/Picture.h"
#include "platform/Window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

// The host's chart and objects: the chart (curve "H" of the host's class with
// 10 points, the 9th of the host's class shaped by a polygon of its own; axis
// "Z" of the host's class titled by a caption of its own, and another axis
// outside the chart), and standalone objects of the host's (a square polygon
// and a triangle, a caption, a styled text, a legend, an array it watches, a
// chart not opened yet). Delete() is the deleting sink's: the charts, and
// every handle the host keeps.
struct HostWorld {
    HostWorld()
    {
        chart->SetSize(400, 300);
        static_cast<Canvas&>(*chart).Open();
        curve = New<OverridingCurve>(chart, "H");
        chart->AddCurve(curve);
        for (Integer i = 1; i <= 8; ++i) chart->AddNode("H", Double(i), 2.0 * i);
        const auto shape = New<OverridingPolygon>();
        for (const auto& [x, y] : {std::pair{0, 0}, {6, 0}, {6, 6}, {0, 6}}) shape->AddPoint(x, y);
        node = New<OverridingNode>("n", 9.0, 18.0, 10, 10, "polygon", shape, Color(0), nullptr, false);
        curve->AddNode(node);
        chart->AddNode("H", 10.0, 20.0);
        axis = New<OverridingAxis>(chart);
        axis->Text = "Z";
        axis->AXISLabelText = New<OverridingText>();
        chart->AddAxis(axis);
        other = New<OverridingAxis>(chart);
        legend = New<OverridingLegend>(chart);
        for (const auto& [x, y] : {std::pair{0, 0}, {10, 0}, {10, 10}, {0, 10}}) polygon->AddPoint(x, y);
        for (const auto& [x, y] : {std::pair{5, 5}, {20, 5}, {12, 20}}) triangle->AddPoint(x, y);
        text->ChangeText("caption", nullptr);
        array->Append(1);
        array->Append(2);
        array->Watch(&watcher);
        chart->ChartResized();
        // The curve's results worked out, as every row expects to find them
        // (appends of points let them fall due).
        curve->CalculateAllStats();
        QApplication::processEvents();
    }
    ~HostWorld()
    {
        if (!deleted) Delete();
        QApplication::processEvents();
    }
    HostWorld(const HostWorld&) = delete;
    HostWorld& operator=(const HostWorld&) = delete;

    void Delete()
    {
        deleted = true;
        deletedInsideAnOverride = OverridesRunning() > 0;
        OverridingChart* const was = std::exchange(chart, nullptr);
        delete std::exchange(fresh, nullptr);
        title = nullptr;
        curve = nullptr;
        node = nullptr;
        axis = nullptr;
        other = nullptr;
        polygon = nullptr;
        triangle = nullptr;
        text = nullptr;
        styled = nullptr;
        legend = nullptr;
        editor = nullptr;
        window = nullptr;
        placed = nullptr;
        array.reset();
        delete was;
    }
    Graphics& Surface() { return *picture->Graphics(); }

    OverridingChart* chart = new OverridingChart;
    // A chart of the host's class not yet opened, without curves.
    OverridingChart* fresh = new OverridingChart;
    // A caption of the host's class for the chart's title (the rows that put
    // it there).
    Ref<OverridingText> title = New<OverridingText>();
    Ref<OverridingCurve> curve;
    Ref<OverridingNode> node;
    Ref<OverridingAxis> axis, other;
    Ref<OverridingPolygon> polygon = New<OverridingPolygon>();
    Ref<OverridingPolygon> triangle = New<OverridingPolygon>();
    Ref<OverridingText> text = New<OverridingText>();
    Ref<OverridingStyledText> styled = New<OverridingStyledText>();
    Ref<OverridingLegend> legend;
    OverridingWatcher watcher;
    std::unique_ptr<Array<Integer>> array = std::make_unique<Array<Integer>>();
    Ref<Picture> picture = NewPicture(400, 300, 32);
    // The title's in-place editor of the host's class, the rows that hand it
    // to the chart.
    Ref<OverridingEditField> editor = New<OverridingEditField>();
    // A window of the host's and a chart of the host's class placed in it
    // (the rows that make them).
    Ref<Window> window;
    Ref<OverridingChart> placed;
    // The keyboard as the rows that hold a modifier key give it.
    std::optional<ScopedFakeEnvironment> environment;
    bool deleted = false;
    // Whether the sink deleted it while an override of the host's was running
    // (so inside the member that called it).
    bool deletedInsideAnOverride = false;
};

struct OverrideRow {
    const char* caller;
    std::function<void(HostWorld&)> step;
    QStringList texts = {};
    // The texts come from the loop, after the member returned: the chart's
    // work outside a call (a plain write or read of a point).
    bool fromLoop = false;
    // What the host does first, its texts shown before the row's sink.
    std::function<void(HostWorld&)> prepare = nullptr;
};

#define OVERRIDE_STEP(...) []([[maybe_unused]] HostWorld& h) { __VA_ARGS__; }

inline HostStepTimeline RunOverrideRow(const OverrideRow& row, SinkKind kind, bool* insideAnOverride = nullptr)
{
    HostWorld h;
    const auto step = [&](HostWorld& w) {
        struct Raising {
            Raising() { OverridesRaise() = true; }
            ~Raising() { OverridesRaise() = false; }
        } raising;
        row.step(w);
    };
    const HostStepTimeline run = RunHostStep(h, kind, HostStep<HostWorld>{.step = step, .prepare = row.prepare,
                                                                          .thrown = ThrownStep::WrittenWithWhat});
    if (insideAnOverride) *insideAnOverride = h.deletedInsideAnOverride;
    return run;
}

// Runs every row with both sinks. With ORVEX_PRINT_OVERRIDE_ROWS set, prints
// what each row raised, as a row's .texts is written.
inline void RunOverrideRows(const std::vector<OverrideRow>& rows)
{
    for (const OverrideRow& row : rows) {
        SCOPED_TRACE(row.caller);
        const HostStepTimeline recorded = RunOverrideRow(row, SinkKind::Recording);
        if (std::getenv("ORVEX_PRINT_OVERRIDE_ROWS") != nullptr) {
            std::printf("ROW %s: %s\n", row.caller, recorded.events.join(" | ").toUtf8().constData());
        }
        QStringList expected;
        for (const QString& text : row.texts) expected.append("show: " + text);
        if (row.fromLoop)
            expected.prepend("returned");
        else
            expected.append("returned");
        expected.append("events processed");
        EXPECT_EQ(recorded.events.join(" | ").toStdString(), expected.join(" | ").toStdString());
        bool insideAnOverride = false;
        const HostStepTimeline deleting = RunOverrideRow(row, SinkKind::Deleting, &insideAnOverride);
        EXPECT_EQ(deleting.events.join(" | ").toStdString(), expected.join(" | ").toStdString());
        EXPECT_EQ(deleting.removed, !row.texts.isEmpty());
        EXPECT_FALSE(insideAnOverride);
    }
}

// Runs every row with a sink that fails at every text: its exception reaches
// the host's step once the member has finished, where the member's own hold
// gave the texts (from the loop, or a constructor's, none does), and once
// every object of the host's is gone nothing is left to nobody
// (LeakSanitizer), among it no value the member answered: a point, curve,
// axis, polygon, picture or text.
inline void RunOverrideRowsWithAThrowingSink(const std::vector<OverrideRow>& rows)
{
    for (const OverrideRow& row : rows) {
        SCOPED_TRACE(row.caller);
        {
            HostWorld h;
            if (row.prepare) {
                row.prepare(h);
                QApplication::processEvents();
            }
            const InstalledSink installed(std::make_shared<ThrowingSink>(ThrowingSink::kEveryText));
            bool threw = false;
            {
                struct Raising {
                    Raising() { OverridesRaise() = true; }
                    ~Raising() { OverridesRaise() = false; }
                } raising;
                try {
                    row.step(h);
                } catch (const SinkFailure&) {
                    threw = true;
                }
            }
            QApplication::processEvents();
            // (A constructor's hold never throws: ConstructionHold.)
            const QString caller = row.caller;
            const QString name = caller.left(caller.indexOf('('));
            const bool constructor = name.section("::", -2, -2) == name.section("::", -1);
            EXPECT_EQ(threw, !row.texts.isEmpty() && !row.fromLoop && !constructor);
        }
        QApplication::processEvents();
#if defined(__SANITIZE_ADDRESS__)
        EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0) << "left to nobody: see the report above";
#endif
    }
}
