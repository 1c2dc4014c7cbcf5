#pragma once
// A public field of a graph object that tells its object when it is written with a
// different value.
//
// A curve keeps what it worked out from its points (sums, extremes, pixel places,
// the list of what its drawing paints) for as long as the points are unchanged,
// so that a redraw of a million unchanged points does not read a million objects.
// Hosts write point fields directly (node.Visible = False), so the fields that
// such kept results depend on report their writes: the field finds its object
// from its own place inside the object's field block (a standard-layout struct,
// whose member offsets are fixed), and the block passes the write on.
//
// A WatchedField reads and converts like its value. Only its block makes, copies
// or moves it: a field anywhere else would take whatever lies at its offset
// for its object. So `auto v = node.Left;` does not compile, while
// `Integer v = node.Left;` and `auto v = node.Left.Value();` give a plain value.
//
// What a write tells the object (and what reading a place first writes, see
// FieldEffect::Place) may run the curve's work, which holds its texts until it
// is done (an OutsideWork, platform/Messages.h) and hands them to the event
// loop, which shows them once the host's statement is over; inside a member
// of the chart they wait for its end. Where no loop will take them (no
// application object, or before the application's loop has first turned or
// after it has returned), they reach the sink as the work ends: inside the
// write (a data value's work runs before the new value is stored, the rest
// after) or the read. A sink there may read, and may delete the chart: the
// field touches nothing of the chart after the work.
#include "platform/Holds.h"
#include "platform/Types.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>
#include <utility>

// What a written field can make stale.
enum class FieldEffect : std::uint8_t {
    // A data value (X, Y): sums, extremes and pixel places.
    Sums,
    // An error limit: extremes and pixel places.
    Extremes,
    // A pixel place: where the drawing paints, and whether the point stands
    // where its values put it.
    Place,
    // A display setting: what the drawing paints.
    Drawing,
};

namespace watched_detail {

template <class T>
concept HasArrow = requires(const T& t) { t.operator->(); };

template <class T>
concept HasRaw = requires(const T& t) { t.Raw(); };

// Only a change of the stored value is a change. Doubles compare by their bits:
// a NaN written over the same NaN is none, -0.0 over 0.0 is one (it can change a
// sum's sign). References compare by the object they hold.
template <class T>
bool Same(const T& a, const T& b) noexcept
{
    if constexpr (std::is_same_v<T, double>)
        return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
    else if constexpr (HasRaw<T>)
        return a.Raw() == b.Raw();
    else
        return a == b;
}

// The field block a field lies in (Field::Block), found from the field's own
// address: the block's layout is standard, so the field lies at the fixed
// offset the block gives for its Id (Field::kBlockId).
template <class Field>
typename Field::Block& BlockOf(const Field* field) noexcept
{
    using Owner = typename Field::Block;
    static_assert(std::is_standard_layout_v<Owner>,
                  "a field finds its block from its offset in it: the block must keep a standard layout");
    auto* bytes = reinterpret_cast<std::byte*>(const_cast<Field*>(field));
    return *std::launder(reinterpret_cast<Owner*>(bytes - Owner::template FieldOffset<Field::kBlockId>()));
}

}  // namespace watched_detail

// Owner is the standard-layout field block holding the field; it provides
//   template <int Id> static std::size_t FieldOffset() noexcept;   (offsetof)
//   static void FieldWritten(Owner&, FieldEffect) noexcept;
// and, for fields with the effect Sums or Extremes,
//   static void FieldWriting(Owner&) noexcept;   (before the new value is stored)
// and, for fields with the effect Place,
//   static void FieldReading(const Owner&) noexcept;   (before the value is read or written)
template <class Owner, int Id, class T, FieldEffect Effect>
class ORVEX_HELD_BY_WORK("a graph object's field, written and read as a plain value") WatchedField {
    // A place is read as a copy (its read may first write it); other values
    // by reference.
    using Read = std::conditional_t<Effect == FieldEffect::Place, T, const T&>;

    // Made, copied (the value only) and moved by the block alone.
    friend Owner;
    WatchedField() = default;
    WatchedField(const T& v) : v_(v) {}
    WatchedField(const WatchedField& other) : v_(other.Value()) {}

public:
    using Block = Owner;
    static constexpr int kBlockId = Id;

    WatchedField& operator=(const WatchedField& other) { return Set(T(other.Value())); }
    WatchedField& operator=(const T& v) { return Set(v); }
    // Anything the value can be made from (nullptr for a reference, a literal for a
    // text).
    template <class U>
        requires(!std::is_same_v<std::remove_cvref_t<U>, T> && !std::is_same_v<std::remove_cvref_t<U>, WatchedField> &&
                 std::is_constructible_v<T, U &&>)
    WatchedField& operator=(U&& v)
    {
        return Set(T(std::forward<U>(v)));
    }

    operator Read() const noexcept { return Value(); }
    Read Value() const noexcept
    {
        Due();
        return v_;
    }
    // Stores a value without telling anyone: for the owner's own bookkeeping
    // (a place its curve worked out earlier and reported then).
    void SetQuietly(const T& v) noexcept { v_ = v; }

    // Member access of the value: a reference field hands on to the object it
    // holds (node.NodePict->Width()), any other field to the value itself.
    decltype(auto) operator->() const noexcept
    {
        Due();
        if constexpr (watched_detail::HasArrow<T>)
            return (v_);
        else
            return &v_;
    }
    decltype(auto) operator*() const
        requires watched_detail::HasArrow<T>
    {
        return *v_;
    }
    // A reference field's own calls: the object it holds, and letting go of it.
    auto Raw() const noexcept
        requires watched_detail::HasRaw<T>
    {
        return v_.Raw();
    }
    bool IsNil() const noexcept
        requires watched_detail::HasRaw<T>
    {
        return v_.Raw() == nullptr;
    }
    void Reset()
        requires watched_detail::HasRaw<T>
    {
        Set(T());
    }
    explicit operator bool() const noexcept
        requires(!std::is_arithmetic_v<T> && std::is_constructible_v<bool, const T&>)
    {
        return static_cast<bool>(v_);
    }

    WatchedField& operator+=(const T& d)
        requires std::is_arithmetic_v<T>
    {
        return Update([d](const T& v) { return T(v + d); });
    }
    WatchedField& operator-=(const T& d)
        requires std::is_arithmetic_v<T>
    {
        return Update([d](const T& v) { return T(v - d); });
    }
    WatchedField& operator*=(const T& d)
        requires std::is_arithmetic_v<T>
    {
        return Update([d](const T& v) { return T(v * d); });
    }
    WatchedField& operator/=(const T& d)
        requires std::is_floating_point_v<T>
    {
        return Update([d](const T& v) { return T(v / d); });
    }
    WatchedField& operator++()
        requires std::is_arithmetic_v<T>
    {
        return Update([](const T& v) { return T(v + 1); });
    }
    WatchedField& operator--()
        requires std::is_arithmetic_v<T>
    {
        return Update([](const T& v) { return T(v - 1); });
    }
    T operator++(int)
        requires std::is_arithmetic_v<T>
    {
        T old{};
        Update([&old](const T& v) {
            old = v;
            return T(v + 1);
        });
        return old;
    }
    T operator--(int)
        requires std::is_arithmetic_v<T>
    {
        T old{};
        Update([&old](const T& v) {
            old = v;
            return T(v - 1);
        });
        return old;
    }

private:
    // A place may be due from the object's curve (Owner::FieldReading).
    void Due() const noexcept
    {
        if constexpr (Effect == FieldEffect::Place) Owner::FieldReading(watched_detail::BlockOf(this));
    }

    WatchedField& Set(const T& v)
    {
        return Update([&v](const T&) -> const T& { return v; });
    }

    // Writes next(the value as it stands, a place written first when due)
    // when that is a change.
    template <class Next>
    WatchedField& Update(Next next)
    {
        Due();
        decltype(auto) v = next(v_);
        if (!watched_detail::Same(v_, v)) Store(v);
        return *this;
    }

    // Stores a value other than the one standing and tells the object.
    void Store(const T& v)
    {
        // A data value or error limit: the object learns of it while the old
        // value still stands (what was due from the old values is worked out
        // first).
        if constexpr (Effect == FieldEffect::Sums || Effect == FieldEffect::Extremes) Owner::FieldWriting(OwnerOf());
        v_ = v;
        Owner::FieldWritten(OwnerOf(), Effect);
    }

    Owner& OwnerOf() noexcept { return watched_detail::BlockOf(this); }

    T v_{};
};

// Defines Owner::FieldOffset<Id> for one field; used after the block is complete.
// The member must be the block's field of that Id: a field finds its block by
// subtracting this offset from its own address.
#define ORVEX_WATCHED_OFFSET(Owner, Id, member)                                                        \
    static_assert(decltype(Owner::member)::kBlockId == Owner::Id &&                                    \
                      std::is_same_v<decltype(Owner::member)::Block, Owner>,                           \
                  "the offset of a field's Id must be its own");                                        \
    template <>                                                                                        \
    inline std::size_t Owner::FieldOffset<Owner::Id>() noexcept                                        \
    {                                                                                                  \
        return offsetof(Owner, member);                                                                \
    }
