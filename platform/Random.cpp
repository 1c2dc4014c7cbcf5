/*
 * Draws its numbers from one generator, seeded from the random device on first use; seeding it
 * again with the same value repeats the same draws.
 */
#include "Random.h"

#include <random>
#include <utility>

namespace {
std::mt19937_64& Generator()
{
    static std::mt19937_64 gen{std::random_device{}()};
    return gen;
}
}  // namespace

Double Rnd() { return std::uniform_real_distribution<double>(0.0, 1.0)(Generator()); }

Integer RandomInRange(Integer low, Integer high)
{
    if (low > high) std::swap(low, high);
    return std::uniform_int_distribution<Integer>(low, high)(Generator());
}

void SeedRnd(std::uint64_t seed) { Generator().seed(seed); }
