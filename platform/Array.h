#pragma once
// The framework's array: UBound() is the last index (-1 when empty), access is
// checked and raises OutOfBoundsException, Redim keeps the elements it can.
#include "Exceptions.h"
#include "Types.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

template <class T>
class Array {
public:
    Array() = default;
    Array(std::initializer_list<T> items) : v_(items) {}
    explicit Array(std::vector<T> items) : v_(std::move(items)) {}

    // Makes an array whose last index is ubound (-1 for an empty one).
    static Array WithUBound(Integer ubound)
    {
        Array a;
        a.Redim(ubound);
        return a;
    }

    Integer UBound() const noexcept { return Integer(v_.size()) - 1; }
    Integer Count() const noexcept { return Integer(v_.size()); }
    bool IsEmpty() const noexcept { return v_.empty(); }

    T& operator()(Integer i) { return At(i); }
    const T& operator()(Integer i) const { return At(i); }
    T& operator[](Integer i) { return At(i); }
    const T& operator[](Integer i) const { return At(i); }
    T& At(Integer i)
    {
        if (i < 0 || i >= Integer(v_.size())) throw OutOfBoundsException();
        return v_[std::size_t(i)];
    }
    const T& At(Integer i) const
    {
        if (i < 0 || i >= Integer(v_.size())) throw OutOfBoundsException();
        return v_[std::size_t(i)];
    }
    bool InRange(Integer i) const noexcept { return i >= 0 && i < Integer(v_.size()); }

    void Append(T item) { v_.push_back(std::move(item)); }
    void Insert(Integer i, T item)
    {
        if (i < 0 || i > Integer(v_.size())) throw OutOfBoundsException();
        v_.insert(v_.begin() + i, std::move(item));
    }
    void Remove(Integer i)
    {
        if (i < 0 || i >= Integer(v_.size())) throw OutOfBoundsException();
        v_.erase(v_.begin() + i);
    }
    // New last index; -1 empties the array. Negative values below -1 are refused.
    void Redim(Integer ubound)
    {
        if (ubound < -1) throw OutOfBoundsException();
        v_.resize(std::size_t(ubound + 1));
    }
    void Clear() noexcept { v_.clear(); }
    void Reserve(Integer n) { if (n > 0) v_.reserve(std::size_t(n)); }

    Integer IndexOf(const T& item, Integer start = 0) const
    {
        for (Integer i = std::max<Integer>(start, 0); i < Integer(v_.size()); ++i)
            if (v_[std::size_t(i)] == item) return i;
        return -1;
    }

    auto begin() noexcept { return v_.begin(); }
    auto end() noexcept { return v_.end(); }
    auto begin() const noexcept { return v_.begin(); }
    auto end() const noexcept { return v_.end(); }
    std::vector<T>& Vector() noexcept { return v_; }
    const std::vector<T>& Vector() const noexcept { return v_; }

    friend bool operator==(const Array& a, const Array& b) { return a.v_ == b.v_; }

private:
    std::vector<T> v_;
};
