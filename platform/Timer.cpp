#include "Timer.h"

#include "UnhandledException.h"

#include <QTimer>

#include <algorithm>

Timer::Timer() : timer_(new QTimer())
{
    QObject::connect(timer_, &QTimer::timeout, timer_, [this] { Tick(); });
}

Timer::~Timer() { delete timer_.data(); }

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

void Timer::Tick()
{
    if (ticking_) return;
    ticking_ = true;
    if (mode_ == 1) mode_ = 0;  // a one-tick timer is off once it has ticked
    // On a copy: the action may replace or clear itself while it runs.
    CallFromFramework([action = Action] {
        if (action) action();
    });
    ticking_ = false;
}
