#pragma once
// A growable array of plain values (numbers, codes) that grows in place with
// realloc: a large block is moved by remapping its pages, not by copying them
// into fresh ones, so a copy of a million values grown one at a time costs the
// pages it ends up with, once. The few members the curve's dense copies use,
// with std::vector's meaning.
#include "platform/Holds.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

template <class T>
class ORVEX_SILENT("a vector of plain values") PodVector {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);

public:
    PodVector() noexcept = default;
    PodVector(const PodVector& other) { Assign(other); }
    PodVector(PodVector&& other) noexcept { Take(other); }
    PodVector& operator=(const PodVector& other)
    {
        if (this != &other) {
            PodVector copy(other);
            Swap(copy);
        }
        return *this;
    }
    PodVector& operator=(PodVector&& other) noexcept
    {
        if (this != &other) {
            std::free(data_);
            data_ = nullptr;
            size_ = capacity_ = 0;
            Take(other);
        }
        return *this;
    }
    ~PodVector() { std::free(data_); }

    std::size_t size() const noexcept { return size_; }
    bool empty() const noexcept { return size_ == 0; }
    T* data() noexcept { return data_; }
    const T* data() const noexcept { return data_; }
    T* begin() noexcept { return data_; }
    T* end() noexcept { return data_ + size_; }
    const T* begin() const noexcept { return data_; }
    const T* end() const noexcept { return data_ + size_; }
    T& operator[](std::size_t i) noexcept { return data_[i]; }
    const T& operator[](std::size_t i) const noexcept { return data_[i]; }
    T& back() noexcept { return data_[size_ - 1]; }

    [[gnu::always_inline]] void push_back(T value)
    {
        if (size_ == capacity_) [[unlikely]]
            Grow(size_ + 1);
        data_[size_++] = value;
    }
    void pop_back() noexcept { --size_; }
    // New elements are zero.
    void resize(std::size_t n)
    {
        if (n > capacity_) Grow(n);
        if (n > size_) std::memset(static_cast<void*>(data_ + size_), 0, (n - size_) * sizeof(T));
        size_ = n;
    }
    void reserve(std::size_t n)
    {
        if (n > capacity_) Reallocate(n);
    }
    // Keeps the storage, as std::vector does.
    void clear() noexcept { size_ = 0; }
    void erase(T* at) noexcept { erase(at, at + 1); }
    void erase(T* first, T* last) noexcept
    {
        if (first == last) return;
        std::memmove(static_cast<void*>(first), last, std::size_t(end() - last) * sizeof(T));
        size_ -= std::size_t(last - first);
    }

private:
    [[gnu::noinline]] void Grow(std::size_t least)
    {
        std::size_t n = capacity_ < 16 ? 16 : capacity_ * 2;
        if (n < least) n = least;
        Reallocate(n);
    }
    void Reallocate(std::size_t n)
    {
        if (n > std::size_t(-1) / sizeof(T)) throw std::bad_alloc();
        void* p = std::realloc(data_, n * sizeof(T));
        if (!p) throw std::bad_alloc();
        data_ = static_cast<T*>(p);
        capacity_ = n;
    }
    void Assign(const PodVector& other)
    {
        if (other.size_ == 0) return;
        Reallocate(other.size_);
        std::memcpy(static_cast<void*>(data_), other.data_, other.size_ * sizeof(T));
        size_ = other.size_;
    }
    void Take(PodVector& other) noexcept
    {
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
        capacity_ = std::exchange(other.capacity_, 0);
    }
    void Swap(PodVector& other) noexcept
    {
        std::swap(data_, other.data_);
        std::swap(size_, other.size_);
        std::swap(capacity_, other.capacity_);
    }

    T* data_ = nullptr;
    std::size_t size_ = 0, capacity_ = 0;
};
