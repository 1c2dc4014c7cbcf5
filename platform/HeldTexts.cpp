/*
 * The set decides whether a text is new; the vector keeps the order.
 */
#include "HeldTexts.h"

#include <QHash>

bool HeldTexts::Add(const HeldText& text)
{
    if (!seen_.insert(text).second) return false;
    try {
        order_.push_back(text);
    } catch (...) {
        // Without this undo, seen_ would refuse a text that order_ never got, breaking the
        // invariant.
        seen_.erase(text);
        throw;
    }
    return true;
}

void HeldTexts::AddAll(const HeldTexts& other)
{
    for (const HeldText& text : other.order_) Add(text);
}

void HeldTexts::Clear() noexcept
{
    order_.clear();
    seen_.clear();
}

std::size_t HeldTexts::Hash::operator()(const HeldText& t) const noexcept
{
    return std::size_t(qHash(t.text)) ^ (t.log ? std::size_t(0x9e3779b97f4a7c15ULL) : 0);
}
