// LeakedApplication's host object in another translation unit, at namespace
// scope: destroyed after main, in whatever order beside the main unit's.
#include "LeakingHost.h"

namespace {
LeakingHost g_otherUnit("other unit");
}  // namespace
