#pragma once
// Checks that hold for every handler store (the controls' events, the timer's
// action, the menu handlers, the chart's events), run over a table of stores:
//   - a handler counting its runs in its own state reads 1, 2, 3: each raise runs
//     the attached handler itself, not a copy that forgets what it counted;
//   - a handler that counts its own copies and moves is neither copied nor moved
//     by a raise;
//   - a handler that detaches, replaces or re-attaches itself, or detaches every
//     store of the table, finishes on its own state and the handler attached
//     when it returns serves the next raise (SelfChangingHandler.h).
//
// A store is described once (Store(…)): its name, how to reach it and how its
// owner raises it (the way a person or Qt does where there is one).
#include "SelfChangingHandler.h"

#include "platform/Event.h"
#include "platform/Handler.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

// The result type of a store's handlers.
template <class Store>
struct StoreResult;
template <class Result, class... Args>
struct StoreResult<Handler<Result(Args...)>> {
    using type = Result;
};
template <class Owner, class Result, class... Args>
struct StoreResult<Event<Owner, Result(Args...)>> {
    using type = Result;
};

// What the probes saw.
struct ProbeLog {
    std::vector<int> counts;  // the count the counting handler read at each run
    int runs = 0;             // runs of the copy-counting handler
    int copies = 0;           // its copies and moves
};

// Counts its runs in its own state and logs each count it reads.
template <class Result>
struct CountingHandler {
    ProbeLog* log;
    int count = 0;
    template <class... A>
    Result operator()(A&&...)
    {
        log->counts.push_back(++count);
        return Result();
    }
};

// Logs every copy and move of itself.
template <class Result>
struct CopyCountingHandler {
    explicit CopyCountingHandler(ProbeLog* l) : log(l) {}
    CopyCountingHandler(const CopyCountingHandler& other) : log(other.log) { ++log->copies; }
    CopyCountingHandler(CopyCountingHandler&& other) noexcept : log(other.log) { ++log->copies; }
    CopyCountingHandler& operator=(const CopyCountingHandler&) = delete;
    template <class... A>
    Result operator()(A&&...)
    {
        ++log->runs;
        return Result();
    }
    ProbeLog* log;
};

enum class Probe { Counting, CopyCounting };

// One handler store of a table.
struct StoreCase {
    std::string name;
    std::function<void(Probe, ProbeLog&)> attachProbe;
    std::function<void(Turn, HandlerRuns&, std::function<void()>)> attachSelfChanging;
    // Attaches a handler that runs the action and gives the neutral result.
    std::function<void(std::function<void()>)> attachAction;
    std::function<bool()> attached;
    std::function<void()> detach;
    std::function<void()> raise;  // raises the store once, as its owner does
};

// The case of the store that pick() reaches (a Handler, an Event, or anything
// assignable and testable like them for which StoreResult says the result).
template <class Pick>
StoreCase Store(std::string name, Pick pick, std::function<void()> raise)
{
    using Slot = std::remove_reference_t<decltype(pick())>;
    using Result = typename StoreResult<Slot>::type;
    return {std::move(name),
            [pick](Probe probe, ProbeLog& log) {
                if (probe == Probe::Counting) pick() = CountingHandler<Result>{&log};
                else pick() = CopyCountingHandler<Result>(&log);
            },
            [pick](Turn turn, HandlerRuns& runs, std::function<void()> alsoRun) {
                AttachSelfChanging<Result>(pick(), turn, runs, std::move(alsoRun));
            },
            [pick](std::function<void()> action) {
                pick() = [action](auto&&...) -> Result {
                    action();
                    return Result();
                };
            },
            [pick] { return static_cast<bool>(pick()); }, [pick] { pick() = nullptr; }, std::move(raise)};
}

// A counting handler reads 1, 2, 3 over three raises.
inline void CheckAHandlerKeepsItsState(const StoreCase& store)
{
    SCOPED_TRACE(store.name + ": a counting handler");
    ProbeLog log;
    store.attachProbe(Probe::Counting, log);
    for (int raise = 0; raise < 3; ++raise) store.raise();
    store.detach();
    ASSERT_GE(log.counts.size(), 3u) << "the store was not raised";
    for (std::size_t i = 0; i < log.counts.size(); ++i) EXPECT_EQ(log.counts[i], int(i) + 1) << "run " << i + 1;
}

// Three raises copy and move the handler not once.
inline void CheckARaiseCopiesNoHandler(const StoreCase& store)
{
    SCOPED_TRACE(store.name + ": a copy-counting handler");
    ProbeLog log;
    store.attachProbe(Probe::CopyCounting, log);
    log.copies = 0;  // attaching moves it into the store
    for (int raise = 0; raise < 3; ++raise) store.raise();
    store.detach();
    EXPECT_GE(log.runs, 3) << "the store was not raised";
    EXPECT_EQ(log.copies, 0);
}

// The handler detaches, replaces or re-attaches itself; then one that detaches
// every store of `all` (its own included) while it runs.
inline void CheckAHandlerMayChangeItsStore(const StoreCase& store, const std::vector<StoreCase>& all)
{
    for (const Turn turn : {Turn::Detach, Turn::Replace, Turn::Reattach}) {
        SCOPED_TRACE(store.name + ": the handler " + NameOf(turn));
        HandlerRuns runs;
        store.attachSelfChanging(turn, runs, {});
        store.raise();
        ASSERT_GE(runs.first, 1) << "the store was not raised";
        EXPECT_EQ(store.attached(), turn != Turn::Detach);
        store.raise();
        EXPECT_TRUE(RunsAsExpected(turn, runs, 1)) << runs.first << " " << runs.second << " " << runs.stateRead;
        store.detach();
    }
    SCOPED_TRACE(store.name + ": the handler detaches every store");
    HandlerRuns runs;
    store.attachSelfChanging(Turn::Replace, runs, [&all] {
        for (const StoreCase& each : all) each.detach();
    });
    store.raise();
    EXPECT_EQ(runs.stateRead, 1);
    EXPECT_FALSE(store.attached());
    store.raise();
    EXPECT_EQ(runs.first, 1);
    EXPECT_EQ(runs.second, 0);
}
