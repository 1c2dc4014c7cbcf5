#pragma once
// The hook that long loops call once per iteration. It never pumps events; it
// only counts, so tests can see that a loop reached it.
#include <cstdint>

void BackgroundTask() noexcept;
std::uint64_t BackgroundTaskCount() noexcept;
