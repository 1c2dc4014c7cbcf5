#pragma once
// A timer: Mode 0 off, 1 one tick, 2 repeating; Period in milliseconds; Action at
// each tick. Changing the period restarts a running timer. A tick never runs
// inside another tick of the same timer (a modal box in the Action lets the loop
// run on).
#include "Types.h"

#include <QPointer>

#include <functional>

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

    std::function<void()> Action;

    // Runs one tick now, as the event loop would.
    void Tick();

private:
    void Apply();

    QPointer<QTimer> timer_;
    Integer mode_ = 0;
    Integer period_ = 1000;
    bool ticking_ = false;
};
