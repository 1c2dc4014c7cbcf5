#include "chart/curves/LazyPoints.h"

void LazyPoints::Append(Integer left, Integer top, Integer label, const BackRef<cOrvex>& chart)
{
    const std::uint64_t p = end_;
    // The point continues the last run when it stands at the run's place, of
    // the run's chart, and its title follows the run's step (a run of one
    // takes its step from it).
    if (!runs_.empty()) {
        Run& run = runs_.back();
        if (run.left == left && run.top == top && run.chart == chart) {
            const std::uint64_t length = p - run.from;
            if (length == 1) {
                Integer step = 0;
                if (!__builtin_sub_overflow(label, run.label, &step)) {
                    run.step = step;
                    ++end_;
                    return;
                }
            } else if (length < std::uint64_t(1) << 31) {
                Integer offset = 0, expected = 0;
                if (!__builtin_mul_overflow(run.step, Integer(length), &offset) &&
                    !__builtin_add_overflow(run.label, offset, &expected) && expected == label) {
                    ++end_;
                    return;
                }
            }
        }
    }
    runs_.push_back(Run{p, left, top, label, 0, chart});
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
    if (runs_.back().from == end_) runs_.pop_back();
    if (Count() == 0) Clear();
}

void LazyPoints::Clear() noexcept
{
    pattern = nullptr;
    begin_ = end_ = 0;
    runs_.clear();
}

void LazyPoints::ForgetCharts() noexcept
{
    for (Run& run : runs_) run.chart.Reset();
}
