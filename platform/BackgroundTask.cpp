/*
 * Keeps one process-wide running count that both hooks add to and that nothing here resets.
 */
#include "BackgroundTask.h"

namespace {
std::uint64_t& Counter() noexcept
{
    static std::uint64_t count = 0;
    return count;
}
}  // namespace

void BackgroundTask() noexcept { ++Counter(); }
void BackgroundTasks(std::uint64_t count) noexcept { Counter() += count; }
std::uint64_t BackgroundTaskCount() noexcept { return Counter(); }
