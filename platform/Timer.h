#pragma once
// A timer: Mode 0 off, 1 one tick, 2 repeating; Period in milliseconds; Action at
// each tick. Changing the period restarts a running timer. A one-tick timer is off
// (Mode 0) once it has ticked, by the event loop or by Tick(). A tick never runs
// inside another tick of the same timer (a modal box in the Action lets the loop
// run on): a repeating timer's tick that comes meanwhile is skipped, the tick of
// a one-tick timer that the Action started again comes once the Action is done.
//
// The Action may destroy its own timer, from a real tick or from Tick(): the tick
// then ends without touching the timer again, and the Qt timer underneath, which
// may be emitting the tick, goes when the event loop next turns.
#include "Handler.h"
#include "Types.h"

#include <QPointer>

class QTimer;

class Timer {
public:
    Timer();
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    Integer Mode() const noexcept { return mode_; }
    void SetMode(Integer mode);
    Integer Period() const noexcept { return period_; }
    void SetPeriod(Integer milliseconds);
    Boolean Running() const;

    Handler<void()> Action;

    // Runs one tick now, as the event loop would.
    void Tick();

private:
    // The tick that runs: whether the Qt timer's timeout runs it (inside that
    // signal's emission), and whether the action destroyed the timer.
    struct RunningTick {
        bool fromQt = false;
        bool destroyed = false;
        bool missed = false;  // the Qt timer ticked meanwhile
        QPointer<QTimer> orphan;  // the Qt timer, when destroyed during its emission
    };

    void Apply();
    void RunTick(bool fromQt);

    QPointer<QTimer> timer_;
    Integer mode_ = 0;
    Integer period_ = 1000;
    RunningTick* tick_ = nullptr;  // nil between ticks
};
