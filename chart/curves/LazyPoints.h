#pragma once
// The points a curve added as copies of its last point with new values (the
// chart's AddNode(curve, x, y)) and whose objects nobody has asked for yet.
//
// Each such point differs from the point it copied only in its values, its
// title (the count of points when it came, plus one), its place (the one the
// point it copied stood at) and its chart (the one it took when it was added,
// cCurve::ChartOfAdded). The curve keeps the values in its copy of all
// points' values; kept here are one frozen copy of the first one's original
// (`pattern`) and the titles, places and charts, in runs: along a run the
// place and the chart are the same and the title grows by a fixed step
// (points added one after another, or one in and one out, as a rolling window
// does). The objects are made when the collection is first read.
#include "chart/objects/cNode.h"

#include "platform/Holds.h"
#include "platform/Ref.h"
#include "platform/Types.h"

#include <cstdint>
#include <deque>

class ORVEX_SILENT("the curve's points not made yet") LazyPoints {
public:
    LazyPoints() = default;
    LazyPoints(const LazyPoints&) = delete;
    LazyPoints& operator=(const LazyPoints&) = delete;

    // The copy every point here was made from (nil while there are none).
    Ref<cNode> pattern;

    Integer Count() const noexcept { return Integer(end_ - begin_); }
    // The last point's title number, the place it was added at and its chart.
    Integer LastLabel() const noexcept { return last_->LabelAt(end_ - 1); }
    Integer LastLeft() const noexcept { return last_->left; }
    Integer LastTop() const noexcept { return last_->top; }
    const BackRef<cOrvex>& LastChart() const noexcept { return last_->chart; }

    // One more point at the end. Strong guarantee: a failure changes nothing.
    void Append(Integer left, Integer top, Integer label, const BackRef<cOrvex>& chart);
    // One more point at the end when it continues the last run, of the run's
    // chart (the caller's to tell): True; else False, nothing changed (Append
    // then starts a run).
    bool Continue(Integer left, Integer top, Integer label) noexcept
    {
        if (!last_) return false;
        Run& run = *last_;
        if (run.left != left || run.top != top) return false;
        return ContinueRun(run, label);
    }
    // Continue at the last point's own place (LastLeft, LastTop): there is
    // a last point.
    [[gnu::always_inline]] bool ContinueInPlace(Integer label) noexcept { return ContinueRun(*last_, label); }
    // Forgets the first point, or the last.
    void DropFront() noexcept;
    void DropBack() noexcept;
    void Clear() noexcept;
    // Every point belongs to no chart.
    void ForgetCharts() noexcept;

    // Walks the points in order, giving each its title number, place and chart.
    template <class Visit>
    void ForEach(Visit visit) const
    {
        std::size_t r = 0;
        for (std::uint64_t p = begin_; p < end_; ++p) {
            while (r + 1 < runs_.size() && runs_[r + 1].from <= p) ++r;
            const Run& run = runs_[r];
            visit(run.LabelAt(p), run.left, run.top, run.chart);
        }
    }

private:
    struct Run {
        std::uint64_t from = 0;  // the number of its first point
        Integer left = 0, top = 0;
        Integer label = 0, step = 0;
        // The title of the point after the run's last, once the run has two
        // points or more: label + step · length, worked out wide (a title
        // equals it only while it is an Integer, so every point of the run
        // has one and LabelAt's product stays below 2^32 in size).
        std::int64_t next = 0;
        BackRef<cOrvex> chart;
        Integer LabelAt(std::uint64_t p) const noexcept
        {
            return Integer(std::int64_t(label) + std::int64_t(step) * std::int64_t(p - from));
        }
    };
    // Point end_ with title `next` continues `run` (the last): a run of one
    // takes its step from it; a longer one wants its next title.
    [[gnu::always_inline]] bool ContinueRun(Run& run, Integer next) noexcept
    {
        if (end_ - run.from == 1) {
            Integer d = 0;
            if (__builtin_sub_overflow(next, run.label, &d)) return false;
            run.step = d;
            run.next = std::int64_t(next) + d;
        } else {
            if (run.next != next) return false;
            run.next += run.step;
        }
        ++end_;
        return true;
    }
    // The points are numbered in the order they came: begin_ … end_ - 1.
    std::uint64_t begin_ = 0, end_ = 0;
    std::deque<Run> runs_;
    // The last run, or nil (a deque's elements stay where they are while
    // others come and go at its ends).
    Run* last_ = nullptr;
};
