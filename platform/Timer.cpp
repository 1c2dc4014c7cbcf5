#include "Timer.h"

#include "QtCall.h"

#include <QTimer>

#include <algorithm>

Timer::Timer() : timer_(new QTimer())
{
    QObject::connect(timer_, &QTimer::timeout, timer_, [this] { RunTick(true); });
}

Timer::~Timer()
{
    if (tick_) {
        tick_->destroyed = true;
        if (tick_->fromQt && timer_) {
            // Destroyed by its action during a real tick: the Qt timer is inside
            // its timeout emission and must outlive it. Stopped and cut off from
            // this object, it is handed to the tick, which lets it go.
            timer_->stop();
            timer_->disconnect();
            tick_->orphan = timer_;
            return;
        }
    }
    delete timer_.data();
}

void Timer::SetMode(Integer mode)
{
    mode_ = std::clamp<Integer>(mode, 0, 2);
    Apply();
}

void Timer::SetPeriod(Integer milliseconds)
{
    period_ = std::max<Integer>(milliseconds, 1);
    Apply();
}

Boolean Timer::Running() const { return timer_ && timer_->isActive(); }

void Timer::Apply()
{
    if (!timer_) return;
    timer_->setSingleShot(mode_ == 1);
    timer_->setInterval(period_);
    if (mode_ == 0) timer_->stop();
    else timer_->start();  // restarts a running timer with the new period
}

void Timer::Tick() { RunTick(false); }

void Timer::RunTick(bool fromQt)
{
    if (tick_) {
        if (fromQt) tick_->missed = true;
        return;
    }
    RunningTick tick;
    tick.fromQt = fromQt;
    tick_ = &tick;
    if (mode_ == 1) {
        // A one-tick timer is off once it has ticked, also when Tick() ran it.
        mode_ = 0;
        if (timer_) timer_->stop();
    }
    {
        const QtCall call({timer_.data()});
        CallFromFramework([this] { Action(); });
    }
    if (tick.destroyed) {
        // Nothing of the timer is left but the Qt timer still emitting this tick:
        // deleted once control is back in this event loop, after the emission.
        if (tick.orphan) tick.orphan->deleteLater();
        return;
    }
    tick_ = nullptr;
    // The Action started the one-tick timer again, then turned the loop, in which
    // that tick came and was held back: it comes now, from the event loop.
    if (tick.missed && mode_ == 1 && timer_ && !timer_->isActive()) timer_->start(0);
}
