#pragma once
// One run of a host's step on the host's chart (HostChart.h, or a chart of
// the host's derived from it) with one of the timeline's sinks
// (TimelineSinks.h) installed: what the member tables run for each row and
// each sink.
//
// In order: the host's preparation, if any, before the sink (the loop turned
// after it, so that its texts go to the test's own sink); the sink of `kind`
// installed (the deleting sink deletes the chart at its first text, the
// reading sink writes "read: " and the host's read at every text); the step;
// "returned" written once it has returned; the loop turned and "events
// processed" written; the sink removed. The run's answer is the timeline and
// whether the sink deleted the chart. The chart outlives the run: it is the
// caller's (RunHostStep with a chart), or made for the run and deleted after
// the sink is gone (RunHostStep with the chart's type).
#include "chart/control/TimelineSinks.h"

#include <QApplication>
#include <QString>
#include <QStringList>

#include <exception>
#include <functional>
#include <utility>

// What a step that throws leaves: the exception goes on out of the run (a
// test that expects none fails on it), or "threw" is written where
// "returned" would be, with or without the exception's text.
enum class ThrownStep { GoesOn, Written, WrittenWithWhat };

template <class Chart>
struct HostStep {
    std::function<void(Chart&)> step;
    // What the host did before, its texts shown before the row's sink.
    std::function<void(Chart&)> prepare = nullptr;
    // What the reading sink reads at each text.
    std::function<QString(Chart&)> read = nullptr;
    ThrownStep thrown = ThrownStep::GoesOn;
};

struct HostStepTimeline {
    QStringList events;
    bool removed = false;  // whether the deleting sink deleted the chart
};

template <class Chart>
HostStepTimeline RunHostStep(Chart& h, SinkKind kind, const HostStep<Chart>& run)
{
    if (run.prepare) {
        run.prepare(h);
        QApplication::processEvents();
    }
    Timeline timeline;
    std::function<void()> read;
    if (run.read) read = [&] { timeline.Add("read: " + run.read(h)); };
    bool removed = false;
    {
        const ScopedTimelineSink sink(kind, timeline, [&] { h.Delete(); }, std::move(read));
        if (run.thrown == ThrownStep::GoesOn) {
            run.step(h);
            timeline.Add("returned");
        } else {
            try {
                run.step(h);
                timeline.Add("returned");
            } catch (const std::exception& e) {
                timeline.Add(run.thrown == ThrownStep::Written ? QString("threw") : QString("threw ") + e.what());
            }
        }
        QApplication::processEvents();
        timeline.Add("events processed");
        removed = sink.Removed();
    }
    return {timeline.Events(), removed};
}

// The same on a chart of type `Chart` made for the run (default-constructed).
template <class Chart>
HostStepTimeline RunHostStep(SinkKind kind, const HostStep<Chart>& run)
{
    Chart h;
    return RunHostStep(h, kind, run);
}

// The timeline of a run whose texts come together: all before the step's
// `end` ("returned" or "threw": the member's own hold) or all after it (work
// shown from the loop), then "events processed".
inline QStringList TextsTogether(const QStringList& recorded, const QStringList& texts, const QString& end)
{
    const bool before = !texts.isEmpty() && recorded.indexOf(texts.front()) < recorded.indexOf(end);
    QStringList expected = texts;
    if (before) {
        expected.append({end, "events processed"});
    } else {
        expected.prepend(end);
        expected.append("events processed");
    }
    return expected;
}

// The texts of a timeline ("show: …", "log: …") as a sink was given them.
inline QStringList GivenTexts(const QStringList& texts)
{
    QStringList given;
    for (const QString& text : texts) given.append(text.mid(text.indexOf(' ') + 1));
    return given;
}
