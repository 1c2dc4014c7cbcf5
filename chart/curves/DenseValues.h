#pragma once
// The X and Y values of a curve's points in point order, while known. The
// sums, the extremes and the mapping read them here instead of from a million
// point objects, and the points not made yet (LazyPoints.h) have their values
// only here.
//
// | holds                          | stale when (Drop)                                | made fresh by                       |
// |--------------------------------|--------------------------------------------------|-------------------------------------|
// | X and Y of points 1 … Count()  | a point's value written; the collection changed  | a pass that reads every point       |
// |                                | by anyone but the curve; a point taken over by   | (Refill, Set, Keep); the curve's    |
// |                                | another curve or not reporting to this one       | appends and removals keep it        |
// | whether X never falls          | kept with the values                             | the appends (from none), or worked  |
// |                                |                                                  | out on first ask after a refill     |
//
// Removing the first point costs constant time: the entries before the head
// are free, and compacted once they outnumber the others.
//
// Bytes a point holds here: 16, its X and Y (8 each). They buy the sums, the
// extremes, the mapping and the drawing without reading a point object, and
// they are all a point appended by value holds (PointStore.h). The arrays
// double as they grow (PodVector.h: realloc, no copy of the pages), so up to
// as much again stands reserved: at 10^6 points the capacity is 2^20, 16.8
// bytes a point.
#include "chart/curves/PodVector.h"

#include "platform/Holds.h"
#include "platform/Numeric.h"
#include "platform/Types.h"

#include <cstddef>
#include <cstdint>

class ORVEX_SILENT("the curve's dense copy of its points' values") DenseValues {
public:
    bool Valid() const noexcept { return valid_; }
    Integer Count() const noexcept { return Integer(x_.size() - head_); }
    const Double* X() const noexcept { return x_.data() + head_; }
    const Double* Y() const noexcept { return y_.data() + head_; }
    // The same while the values stand for the points, else nil.
    const Double* XOrNil() const noexcept { return valid_ ? X() : nullptr; }
    const Double* YOrNil() const noexcept { return valid_ ? Y() : nullptr; }
    // The values when they are those of exactly n points, else nil.
    const DenseValues* For(Integer n) const noexcept { return valid_ && Count() == n ? this : nullptr; }
    DenseValues* For(Integer n) noexcept { return valid_ && Count() == n ? this : nullptr; }

    void Drop() noexcept;
    // One more point at the end. Strong guarantee: a failure changes nothing.
    // (Inline: a million points loaded one by one each take this.)
    [[gnu::always_inline]] void Append(Double x, Double y)
    {
        // (x continues an ascending order when it is finite and is the first
        // value or not less than the last.)
        const std::size_t size = x_.size();
        const bool up = bool(int(IsFinite(x)) & int(size == head_ || x_[size - 1] <= x));
        x_.push_back(x);
        try {
            y_.push_back(y);
        } catch (...) {
            x_.pop_back();
            throw;
        }
        order_ &= std::uint8_t(kUnknown | std::uint8_t(up));
    }
    // Forgets point `index` (1 … Count()); the first costs constant time.
    void Remove(Integer index) noexcept;
    // Every X is a finite number and none is less than the one before.
    bool AscendingX() noexcept;
    // The same when already known (no pass to find out): False also when
    // not known.
    bool KnownAscendingX() const noexcept { return order_ == kAscends; }

    // Made anew by a pass over n points: Refill drops the values and makes
    // room for n (False when there is none), Set writes point k + 1's, and
    // Keep says they now stand for the points.
    bool Refill(Integer n) noexcept;
    void Set(Integer k, Double x, Double y) noexcept
    {
        x_[std::size_t(k)] = x;
        y_[std::size_t(k)] = y;
    }
    void Keep() noexcept { valid_ = true; }

private:
    bool valid_ = false;
    PodVector<Double> x_, y_;
    // The entry of point 1; the ones before it are free.
    std::size_t head_ = 0;
    // Whether X ascends: an empty copy ascends, and each append keeps what is
    // known (an append's mask leaves kFalls and kUnknown as they are, and
    // turns kAscends into kFalls unless the value continues the order).
    enum : std::uint8_t { kFalls = 0, kAscends = 1, kUnknown = 2 };
    std::uint8_t order_ = kAscends;
};
