#include "chart/curves/CollectionLook.h"

#include <algorithm>
#include <cstdint>

namespace {

// One point handle's share of the fingerprint (a nil handle's is 0).
std::uint64_t MixHandle(const cNode* p) noexcept
{
    const std::uint64_t a = std::uint64_t(reinterpret_cast<std::uintptr_t>(p)) * 0x9E3779B97F4A7C15ull;
    return a ^ (a >> 29);
}

Integer PointCount(const Array<Ref<cNode>>& nodes) noexcept { return std::max<Integer>(nodes.UBound(), 0); }

// The fingerprint made of the two running sums.
std::uint64_t FingerprintOf(std::uint64_t sum, std::uint64_t sumOfSums) noexcept
{
    return sumOfSums * 0xC2B2AE3D27D4EB4Full ^ sum;
}

}  // namespace

bool CollectionLook::Current(const Nodes& nodes) const noexcept
{
    return valid_ && writes_ == nodes.Writes() && count_ == PointCount(nodes);
}

void CollectionLook::Stamp(const Nodes& nodes) noexcept
{
    valid_ = true;
    fingerprint_ = FingerprintOf(sum_, sumOfSums_);
    writes_ = nodes.Writes();
}

CollectionLook::Found CollectionLook::Take(const Nodes& nodes) noexcept
{
    // The fingerprint is a running sum of mixed addresses and a running sum of
    // those sums, taken over the points seen last time and then over all of
    // them. The two sums are one-cycle dependency chains, so the pass runs at
    // the speed of reading the handles.
    Found found;
    // Nothing was handed out for writing since the last look: the same points.
    if (Current(nodes)) return found;
    const Integer n = PointCount(nodes);
    found.looked = true;
    const Ref<cNode>* v = nodes.RawData();
    const Integer made = nodes.Made();
    // The handle of point i (the ones not made yet count as nil, and are not
    // missing).
    const auto handle = [&](Integer i) { return i < made ? v[std::size_t(i)].Raw() : nullptr; };
    std::uint64_t sum = 0, sumOfSums = 0;
    const Integer seen = count_ <= n ? count_ : 0;
    bool nil = false;
    for (Integer i = 1; i <= seen; ++i) {
        const cNode* p = handle(i);
        nil |= !p && i < made;
        sum += MixHandle(p);
        sumOfSums += sum;
    }
    const std::uint64_t seenBefore = FingerprintOf(sum, sumOfSums);
    for (Integer i = seen + 1; i <= n; ++i) {
        const cNode* p = handle(i);
        nil |= !p && i < made;
        sum += MixHandle(p);
        sumOfSums += sum;
    }
    found.nil = nil;
    found.changed = count_ > n || (seen > 0 && seenBefore != fingerprint_);
    count_ = n;
    sum_ = sum;
    sumOfSums_ = sumOfSums;
    Stamp(nodes);
    return found;
}

void CollectionLook::Appended(const Nodes& nodes, const cNode* node) noexcept
{
    // The sums over one more handle: the fingerprint Take would find.
    sum_ += MixHandle(node);
    sumOfSums_ += sum_;
    ++count_;
    Stamp(nodes);
}

void CollectionLook::DroppedFront(const Nodes& nodes, const cNode* node, Integer before) noexcept
{
    // The first handle counted once in the sum and once in each of the
    // `before` running sums (modulo 2^64, as they were added).
    const std::uint64_t m = MixHandle(node);
    sum_ -= m;
    sumOfSums_ -= std::uint64_t(before) * m;
    --count_;
    Stamp(nodes);
}

void CollectionLook::Made(const cNode* node, Integer index, Integer count) noexcept
{
    // A nil handle became `node`: it adds to the sum, and to the running sums
    // of point `index` and every one after it.
    const std::uint64_t m = MixHandle(node);
    sum_ += m;
    sumOfSums_ += std::uint64_t(count - index + 1) * m;
    fingerprint_ = FingerprintOf(sum_, sumOfSums_);
}
