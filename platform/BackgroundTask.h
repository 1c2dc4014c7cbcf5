#pragma once
// The hook that long loops call once per iteration. It never pumps events; it
// only counts, so tests can see that a loop reached it.
#include <cstdint>

void BackgroundTask() noexcept;
// The hook for `count` iterations at once, for a loop whose iterations are too
// short to pay a call each: counts as that many calls.
void BackgroundTasks(std::uint64_t count) noexcept;
std::uint64_t BackgroundTaskCount() noexcept;
