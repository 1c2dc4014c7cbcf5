#pragma once
// Allocations that fail on demand, for the tests of what the chart does
// without memory. This test program replaces the global operator new and
// delete (FailingAllocations.cpp): while a FailingAllocations lives, the
// allocations made on its thread fail (std::bad_alloc, or nil for the
// nothrow forms), all of them or those of one size only, up to a count,
// from the first one or after a number of them succeeded; those Qt's
// libraries make fail too, or not (Qt's own code is not written to survive
// a failed allocation: it leaks what it had made).
#include <cstddef>
#include <limits>

class FailingAllocations {
public:
    static constexpr std::size_t kAny = 0;
    static constexpr std::size_t kAll = std::numeric_limits<std::size_t>::max();

    enum class Where { Anywhere, OutsideQt };

    // The next `count` allocations of `size` bytes (kAny: of any size) fail,
    // after the first `skip` of them succeeded.
    explicit FailingAllocations(std::size_t count = kAll, std::size_t size = kAny, std::size_t skip = 0,
                                Where where = Where::Anywhere) noexcept;
    ~FailingAllocations();
    FailingAllocations(const FailingAllocations&) = delete;
    FailingAllocations& operator=(const FailingAllocations&) = delete;

    // How many failed so far, and how many of the given size were asked for.
    std::size_t Failed() const noexcept;
    std::size_t Asked() const noexcept;
    // The size of the first allocation asked for on this thread while it
    // lives, of any size (0 for none): what an object of the kind made first
    // takes, for failing only those.
    std::size_t FirstSize() const noexcept;
};
