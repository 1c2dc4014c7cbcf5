#include "chart/curves/DenseValues.h"

#include "platform/Numeric.h"

#include <exception>

void DenseValues::Drop() noexcept
{
    valid_ = false;
    x_.clear();
    y_.clear();
    head_ = 0;
    // No values: every one (none) is finite and not less than the one before,
    // and the appends that follow keep knowing it.
    order_ = kAscends;
}

void DenseValues::Remove(Integer index) noexcept
{
    if (index == 1) {
        ++head_;
        // The free entries never outnumber the points for long.
        if (head_ >= 64 && head_ > x_.size() - head_) {
            x_.erase(x_.begin(), x_.begin() + std::ptrdiff_t(head_));
            y_.erase(y_.begin(), y_.begin() + std::ptrdiff_t(head_));
            head_ = 0;
        }
        return;
    }
    const std::size_t k = head_ + std::size_t(index - 1);
    x_.erase(x_.begin() + std::ptrdiff_t(k));
    y_.erase(y_.begin() + std::ptrdiff_t(k));
}

bool DenseValues::AscendingX() noexcept
{
    if (order_ == kUnknown) {
        const Integer n = Count();
        const Double* xs = X();
        bool up = true;
        for (Integer k = 0; k < n && up; ++k) up = IsFinite(xs[k]) && (k == 0 || xs[k - 1] <= xs[k]);
        order_ = up ? kAscends : kFalls;
    }
    return order_ == kAscends;
}

bool DenseValues::Refill(Integer n) noexcept
{
    Drop();
    try {
        x_.resize(std::size_t(n));
        y_.resize(std::size_t(n));
    } catch (const std::exception&) {
        Drop();
        return false;
    }
    // Written by Set, which does not look at the order.
    order_ = kUnknown;
    return true;
}
