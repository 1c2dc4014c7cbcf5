#pragma once
// The inspector's loading guard: sets the chart's IgnoreChange while the
// inspector loads its controls from the chart, and clears it on every way out
// of the loading, a failure included, so that the change handlers never stay
// switched off.
#include "chart/control/cOrvex.h"

class LoadingGuard {
public:
    explicit LoadingGuard(cOrvex& chart) noexcept : chart_(chart) { chart_.IgnoreChange = true; }
    ~LoadingGuard() { chart_.IgnoreChange = false; }
    LoadingGuard(const LoadingGuard&) = delete;
    LoadingGuard& operator=(const LoadingGuard&) = delete;

private:
    cOrvex& chart_;
};
