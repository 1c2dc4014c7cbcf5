#pragma once
// A handle of an object that counts its own holders: one pointer per handle
// (a shared_ptr is two, and its count block one more allocation or 16 bytes),
// for objects that a million points may hold.
//
// T has a member `std::atomic<std::uint32_t> holders` that starts at 0; the last
// handle to let go deletes the object.
#include "platform/Holds.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <utility>

template <class T>
class ORVEX_SILENT("a counted handle to a shared value") CountedHandle {
public:
    CountedHandle() noexcept = default;
    CountedHandle(std::nullptr_t) noexcept {}
    CountedHandle(const CountedHandle& other) noexcept : p_(other.p_) { Hold(); }
    CountedHandle(CountedHandle&& other) noexcept : p_(std::exchange(other.p_, nullptr)) {}
    CountedHandle& operator=(const CountedHandle& other) noexcept
    {
        CountedHandle copy(other);
        std::swap(p_, copy.p_);
        return *this;
    }
    CountedHandle& operator=(CountedHandle&& other) noexcept
    {
        CountedHandle taken(std::move(other));
        std::swap(p_, taken.p_);
        return *this;
    }
    ~CountedHandle() { reset(); }

    // A new object held by this handle only.
    template <class... Args>
    static CountedHandle Make(Args&&... args)
    {
        CountedHandle handle;
        handle.p_ = new T(std::forward<Args>(args)...);
        handle.Hold();
        return handle;
    }

    // Another handle of an object that handles already hold.
    static CountedHandle Share(T* object) noexcept
    {
        CountedHandle handle;
        handle.p_ = object;
        handle.Hold();
        return handle;
    }

    // Gives up this handle's hold without letting go of it: the caller keeps
    // the object's count (Attach gives it back to a handle).
    T* Detach() noexcept { return std::exchange(p_, nullptr); }
    // A handle that takes over a hold given up by Detach (nil for nil).
    static CountedHandle Attach(T* object) noexcept
    {
        CountedHandle handle;
        handle.p_ = object;
        return handle;
    }

    T* get() const noexcept { return p_; }
    T* operator->() const noexcept { return p_; }
    T& operator*() const noexcept { return *p_; }
    explicit operator bool() const noexcept { return p_ != nullptr; }
    // True when this handle is the object's only holder.
    bool Alone() const noexcept { return p_ && p_->holders.load(std::memory_order_acquire) == 1; }
    void reset() noexcept
    {
        if (p_ && p_->holders.fetch_sub(1, std::memory_order_acq_rel) == 1) delete p_;
        p_ = nullptr;
    }
    friend bool operator==(const CountedHandle& a, const CountedHandle& b) noexcept { return a.p_ == b.p_; }
    friend bool operator==(const CountedHandle& a, std::nullptr_t) noexcept { return a.p_ == nullptr; }

private:
    void Hold() const noexcept
    {
        if (p_) p_->holders.fetch_add(1, std::memory_order_relaxed);
    }

    T* p_ = nullptr;
};
