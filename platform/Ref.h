#pragma once
// Checked object handles. Ref<T> owns (shares) an object and may be nil; every
// dereference of a nil Ref raises NilObjectException instead of crashing.
// BackRef<T> is a non-owning reference to an owner, nil once the owner is gone.
#include "Exceptions.h"
#include "Holds.h"
#include "LifeToken.h"

#include <memory>
#include <type_traits>
#include <utility>

template <class T>
class ORVEX_SILENT("a handle: it hands out its object or raises NilObjectException") Ref {
public:
    Ref() noexcept = default;
    Ref(std::nullptr_t) noexcept {}
    Ref(std::shared_ptr<T> p) noexcept : p_(std::move(p)) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) noexcept : p_(other.Shared()) {}

    T* operator->() const { return &Get(); }
    T& operator*() const { return Get(); }
    T& Get() const
    {
        if (!p_) throw NilObjectException();
        return *p_;
    }

    bool IsNil() const noexcept { return !p_; }
    explicit operator bool() const noexcept { return static_cast<bool>(p_); }
    T* Raw() const noexcept { return p_.get(); }
    const std::shared_ptr<T>& Shared() const noexcept { return p_; }
    void Reset() noexcept { p_.reset(); }

    friend bool operator==(const Ref& a, const Ref& b) noexcept { return a.p_ == b.p_; }
    friend bool operator==(const Ref& a, std::nullptr_t) noexcept { return !a.p_; }

private:
    std::shared_ptr<T> p_;
};

template <class T, class... Args>
Ref<T> New(Args&&... args)
{
    return Ref<T>(std::make_shared<T>(std::forward<Args>(args)...));
}

// Run-time verified cast to a subclass: nil when the object is not one.
template <class To, class From>
Ref<To> RefCast(const Ref<From>& r) noexcept
{
    return Ref<To>(std::dynamic_pointer_cast<To>(r.Shared()));
}

// A BackRef reads nil from the moment its object ends its life (LifeToken.h),
// whoever still holds the BackRef: an object that outlives its owner, or that
// an owner other than the one named holds now, never reaches an owner that is
// gone, and an owner made later at the same address is not the one named.
// T hands out its LifeToken as Life(), and must be complete wherever a BackRef
// is made from a pointer.
template <class T>
class ORVEX_SILENT("a handle: it hands out its object or raises NilObjectException") BackRef {
public:
    BackRef() noexcept = default;
    BackRef(std::nullptr_t) noexcept {}
    BackRef(T* p) noexcept
    {
        if (p) w_ = Watch<T>(p, p->Life());
    }

    T* operator->() const { return &Get(); }
    T& operator*() const { return Get(); }
    T& Get() const
    {
        T* p = w_.Get();
        if (!p) throw NilObjectException();
        return *p;
    }
    bool IsNil() const noexcept { return w_.Get() == nullptr; }
    explicit operator bool() const noexcept { return w_.Get() != nullptr; }
    // The object, or nil once it is gone.
    T* Raw() const noexcept { return w_.Get(); }
    void Reset() noexcept { w_ = Watch<T>(); }

    // Made from the same object while it lived: they read alike, now and
    // later (cheaper than comparing what they read; False says nothing).
    bool SameAs(const BackRef& other) const noexcept { return w_.SameAs(other.w_); }

    // The same live object (any two that are gone are alike: nil).
    friend bool operator==(const BackRef& a, const BackRef& b) noexcept { return a.Raw() == b.Raw(); }

private:
    Watch<T> w_;
};
