#include "chart/curves/LazyPoints.h"

void LazyPoints::Append(Integer left, Integer top, Integer label, const BackRef<cOrvex>& chart)
{
    const std::uint64_t p = end_;
    // The point continues the last run when it stands at the run's place, of
    // the run's chart, and its title follows the run's step.
    if (last_ && last_->chart == chart && Continue(left, top, label)) return;
    runs_.push_back(Run{p, left, top, label, 0, 0, chart});
    last_ = &runs_.back();
    ++end_;
}

void LazyPoints::DropFront() noexcept
{
    if (Count() == 0) return;
    ++begin_;
    // A run whose points have all gone goes too.
    while (runs_.size() >= 2 && runs_[1].from <= begin_) runs_.pop_front();
    if (Count() == 0) Clear();
}

void LazyPoints::DropBack() noexcept
{
    if (Count() == 0) return;
    --end_;
    Run& last = runs_.back();
    if (last.from == end_) {
        runs_.pop_back();
        last_ = runs_.empty() ? nullptr : &runs_.back();
    } else if (end_ - last.from >= 2) {
        // (A run of one takes its step from the next point.)
        last.next -= last.step;
    }
    if (Count() == 0) Clear();
}

void LazyPoints::Clear() noexcept
{
    pattern = nullptr;
    begin_ = end_ = 0;
    runs_.clear();
    last_ = nullptr;
}

void LazyPoints::ForgetCharts() noexcept
{
    for (Run& run : runs_) run.chart.Reset();
}
