#pragma once
// One process-wide random generator; tests seed it for repeatable runs.
#include "Types.h"

#include <cstdint>

// A Double in [0, 1).
Double Rnd();
// A whole number from low to high inclusive (low ≤ high, swapped otherwise).
Integer RandomInRange(Integer low, Integer high);
void SeedRnd(std::uint64_t seed);
