#pragma once
// The framework's array: UBound() is the last index (-1 when empty), access is
// checked and raises OutOfBoundsException, Redim keeps the elements it can.
//
// Writes() counts the times the array was changed or handed out for writing
// (non-const element access, its vector or iterators), so that an owner that
// keeps results worked out from the elements can tell cheaply that nobody can
// have changed them: while the count is unchanged, they are the same elements.
#include "Exceptions.h"
#include "Types.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <vector>

template <class T>
class Array {
public:
    Array() = default;
    Array(std::initializer_list<T> items) : v_(items) {}
    explicit Array(std::vector<T> items) : v_(std::move(items)) {}
    Array(const Array& other) : v_(other.v_) {}
    Array(Array&& other) noexcept : v_(std::move(other.v_)) { ++other.writes_; }
    // Assignment changes the elements: the count goes on from this array's own.
    Array& operator=(const Array& other)
    {
        ++writes_;
        v_ = other.v_;
        return *this;
    }
    Array& operator=(Array&& other) noexcept
    {
        ++writes_;
        ++other.writes_;
        v_ = std::move(other.v_);
        return *this;
    }

    std::uint64_t Writes() const noexcept { return writes_; }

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
        ++writes_;
        return v_[std::size_t(i)];
    }
    const T& At(Integer i) const
    {
        if (i < 0 || i >= Integer(v_.size())) throw OutOfBoundsException();
        return v_[std::size_t(i)];
    }
    bool InRange(Integer i) const noexcept { return i >= 0 && i < Integer(v_.size()); }

    void Append(T item)
    {
        ++writes_;
        v_.push_back(std::move(item));
    }
    void Insert(Integer i, T item)
    {
        if (i < 0 || i > Integer(v_.size())) throw OutOfBoundsException();
        ++writes_;
        v_.insert(v_.begin() + i, std::move(item));
    }
    void Remove(Integer i)
    {
        if (i < 0 || i >= Integer(v_.size())) throw OutOfBoundsException();
        ++writes_;
        v_.erase(v_.begin() + i);
    }
    // New last index; -1 empties the array. Negative values below -1 are refused.
    void Redim(Integer ubound)
    {
        if (ubound < -1) throw OutOfBoundsException();
        ++writes_;
        v_.resize(std::size_t(ubound + 1));
    }
    void Clear() noexcept
    {
        ++writes_;
        v_.clear();
    }
    void Reserve(Integer n) { if (n > 0) v_.reserve(std::size_t(n)); }

    Integer IndexOf(const T& item, Integer start = 0) const
    {
        for (Integer i = std::max<Integer>(start, 0); i < Integer(v_.size()); ++i)
            if (v_[std::size_t(i)] == item) return i;
        return -1;
    }

    auto begin() noexcept
    {
        ++writes_;
        return v_.begin();
    }
    auto end() noexcept
    {
        ++writes_;
        return v_.end();
    }
    auto begin() const noexcept { return v_.begin(); }
    auto end() const noexcept { return v_.end(); }
    std::vector<T>& Vector() noexcept
    {
        ++writes_;
        return v_;
    }
    const std::vector<T>& Vector() const noexcept { return v_; }

    friend bool operator==(const Array& a, const Array& b) { return a.v_ == b.v_; }

private:
    std::vector<T> v_;
    std::uint64_t writes_ = 0;
};
