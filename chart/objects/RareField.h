#pragma once
// A public field that most objects leave at its zero value all their life, kept
// out of the object until it is first given another value.
//
// A chart may hold a million points, and a point has fields that nothing sets
// for most points (the weighted-statistics work values, Z, the pie share, the
// date). Each such field is an empty member that finds its object the way a
// WatchedField does (its place inside the object's standard-layout field block)
// and reads and writes the value in the block's side store, which is made on the
// first write of a value other than zero. Reading a field that was never set
// gives the zero value of its type. Like a WatchedField it exists only in its
// block: `auto z = node.ZValue;` does not compile, `Double z = node.ZValue;` and
// `auto z = node.ZValue.Value();` give a plain value.
#include "chart/objects/WatchedField.h"
#include "platform/Holds.h"
#include "platform/Types.h"

#include <cstddef>
#include <type_traits>

// Owner provides
//   template <int Id> static std::size_t FieldOffset() noexcept;   (offsetof)
//   const Store* RareStore() const noexcept;   (nil while nothing is set)
//   Store& MakeRareStore();
// and Member points at the value in Store. A watched field (Watched true) reports
// a write with a new value like a WatchedField with the same effect, so Owner
// also provides FieldWritten and, for Sums or Extremes, FieldWriting.
template <class Owner, int Id, class Store, class T, T Store::*Member, bool Watched = false,
          FieldEffect Effect = FieldEffect::Drawing>
class ORVEX_HELD_BY_WORK("a point's field, written and read as a plain value") RareField {
    // Made by the block alone; never copied (the block's copy, if it has one,
    // copies its side store).
    friend Owner;
    RareField() = default;

public:
    using Block = Owner;
    static constexpr int kBlockId = Id;

    RareField(const RareField&) = delete;
    RareField& operator=(const RareField& other) { return *this = T(other); }

    RareField& operator=(const T& v)
    {
        Owner& owner = OwnerOf();
        if constexpr (Watched) {
            const Store* s = owner.RareStore();
            if (watched_detail::Same(s ? s->*Member : T(), v)) return *this;
            // The owner learns of the write while the old value still stands.
            if constexpr (Effect == FieldEffect::Sums || Effect == FieldEffect::Extremes) Owner::FieldWriting(owner);
            owner.MakeRareStore().*Member = v;
            Owner::FieldWritten(owner, Effect);
        } else {
            if (const Store* s = owner.RareStore(); !s && v == T()) return *this;
            owner.MakeRareStore().*Member = v;
        }
        return *this;
    }

    operator T() const
    {
        const Store* s = OwnerOf().RareStore();
        return s ? s->*Member : T();
    }
    T Value() const { return T(*this); }

    // A reference field hands member access on to the object it holds.
    T operator->() const
        requires requires(const T& t) { t.operator->(); }
    {
        return T(*this);
    }
    bool IsNil() const
        requires requires(const T& t) { t.IsNil(); }
    {
        return T(*this).IsNil();
    }
    auto Raw() const
        requires requires(const T& t) { t.Raw(); }
    {
        const Store* s = OwnerOf().RareStore();
        return s ? (s->*Member).Raw() : nullptr;
    }

    RareField& operator+=(const T& d)
        requires std::is_arithmetic_v<T>
    {
        return *this = T(*this) + d;
    }
    RareField& operator-=(const T& d)
        requires std::is_arithmetic_v<T>
    {
        return *this = T(*this) - d;
    }
    RareField& operator*=(const T& d)
        requires std::is_arithmetic_v<T>
    {
        return *this = T(*this) * d;
    }
    RareField& operator/=(const T& d)
        requires std::is_floating_point_v<T>
    {
        return *this = T(*this) / d;
    }

private:
    Owner& OwnerOf() const noexcept { return watched_detail::BlockOf(this); }
};
