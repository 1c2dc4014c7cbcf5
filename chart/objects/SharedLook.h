#pragma once
// The display settings that nearly all objects of a kind share, kept once.
//
// A chart may hold a million points, and almost all of them look alike: same
// font, shadow, drag permissions, marker shape. Each object keeps one pointer to
// a reference-counted look; objects with the same look point at the same one, and
// a copy of an object shares it. The first write of a different value to a shared
// look gives the writing object a copy of its own (copy on write), so a write is
// seen by that object only. A shared look remembers the last copy a write of one
// setting made from it: the next object that makes the same write from the same
// look takes that copy instead of making one, so a write over a million points
// that looked alike (a new shape, the chart let go when it closes) leaves them
// sharing one new look, not a million.
//
// Each setting is an empty member (LookField) that finds its object the way a
// WatchedField does (its place inside the object's standard-layout field block)
// and reads or writes the setting in the block's look. A watched setting reports
// a write with a new value like a WatchedField with the same effect. Like a
// WatchedField it holds nothing of its own and exists only in its block:
// `auto s = node.Shape;` does not compile, `String s = node.Shape;` and
// `auto s = node.Shape.Value();` give a plain value.
#include "chart/objects/CountedHandle.h"
#include "chart/objects/WatchedField.h"
#include "platform/Holds.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

// A copy-on-write holder of a look. Nil stands for the look's creation values
// (T's default member values), which are never allocated.
template <class T>
class ORVEX_SILENT("display settings shared among objects that look alike") SharedLook {
public:
    // A look of its own holding `value`.
    static SharedLook Of(const T& value)
    {
        SharedLook look;
        look.box_ = CountedHandle<Box>::Make(value);
        return look;
    }

    const T& Get() const noexcept { return box_ ? box_->value : Creation(); }
    // The look for writing: copied first when another object shares it.
    T& Own()
    {
        if (!box_)
            box_ = CountedHandle<Box>::Make(Creation());
        else if (!box_.Alone())
            box_ = CountedHandle<Box>::Make(box_->value);
        ++box_->version;
        return box_->value;
    }
    // Sets one setting (Id names it) to v. From a shared look, the copy the last
    // write of the same setting to the same value made is taken when neither
    // look was written since; else a copy is made and remembered.
    template <int Id, class M>
    void Write(M T::*member, const M& v)
    {
        if (!box_ || box_.Alone()) {
            Own().*member = v;
            return;
        }
        Box& from = *box_;
        if (Box* to = Remembered<Id>(member, v)) {
            box_ = CountedHandle<Box>::Share(to);
            return;
        }
        CountedHandle<Box> made = CountedHandle<Box>::Make(from.value);
        made->value.*member = v;
        from.Remember(Id, *made);
        box_ = std::move(made);
    }
    // Makes ahead the copy that a write of v to setting Id would make from
    // this look (as Write makes it, and remembered as Write remembers it) and
    // gives it to `keep` to hold (keep.push_back), so that the write takes it
    // and needs no memory while it is held. Nothing when the write makes no
    // copy: the setting holds v already, the look is the object's alone
    // (written in place), or it remembers such a copy already. A look of the
    // creation values (nil), which a write makes anew, is left to the caller:
    // nothing is made ahead for it.
    template <int Id, class M, class Keep>
    void Ahead(M T::*member, const M& v, Keep& keep)
    {
        if (!box_ || box_.Alone() || watched_detail::Same(box_->value.*member, v) || Remembered<Id>(member, v)) return;
        SharedLook made;
        made.box_ = CountedHandle<Box>::Make(box_->value);
        made.box_->value.*member = v;
        keep.push_back(made);
        box_->Remember(Id, *made.box_);
    }
    // True when both hold the same look object (or both the creation values).
    bool SameAs(const SharedLook& other) const noexcept { return box_ == other.box_; }

    static const T& Creation() noexcept
    {
        static const T creation{};
        return creation;
    }

private:
    struct Box;
    // The copy that the last write of setting Id made from this (shared)
    // look, when it holds v and neither look was written since: a write of
    // v takes it. Else nil.
    template <int Id, class M>
    Box* Remembered(M T::*member, const M& v) const noexcept
    {
        const Box& from = *box_;
        Box* to = from.next;
        if (to && from.nextId == Id && from.version == from.versionAtNext && to->version == from.nextVersionAtNext &&
            watched_detail::Same(to->value.*member, v))
            return to;
        return nullptr;
    }

    struct Box {
        explicit Box(const T& v) : value(v) {}
        Box(const Box&) = delete;
        Box& operator=(const Box&) = delete;
        // The remembered copy forgets this look, and this look the one it
        // remembers (the links hold nothing alive).
        ~Box()
        {
            if (next) next->prev = nullptr;
            if (prev) prev->next = nullptr;
        }
        void Remember(int id, Box& made) noexcept
        {
            if (next) next->prev = nullptr;
            if (made.prev) made.prev->next = nullptr;
            next = &made;
            made.prev = this;
            nextId = id;
            versionAtNext = version;
            nextVersionAtNext = made.version;
        }

        std::atomic<std::uint32_t> holders{0};
        T value;
        // Counts the writes made in this look itself (by its only holder).
        std::uint32_t version = 0;
        // The copy the last write of setting nextId from this look made, and
        // both looks' write counts then; `prev` is the look that remembers this
        // one. (Looks are written by the thread that owns the chart objects.)
        Box* next = nullptr;
        Box* prev = nullptr;
        int nextId = -1;
        std::uint32_t versionAtNext = 0, nextVersionAtNext = 0;
    };

    CountedHandle<Box> box_;
};

// Says that a LookField tells nobody of its writes.
inline constexpr bool kUnwatched = false;
inline constexpr bool kWatched = true;

// Owner is the standard-layout field block holding the field; it provides
//   template <int Id> static std::size_t FieldOffset() noexcept;   (offsetof)
//   const Store& LookStore() const noexcept;
//   SharedLook<Store>& LookHolder() noexcept;
// and, for a watched field,
//   static void FieldWritten(Owner&, FieldEffect) noexcept;
// Member points at the setting in Store.
template <class Owner, int Id, class Store, class T, T Store::*Member, bool Watched = kUnwatched,
          FieldEffect Effect = FieldEffect::Drawing>
class ORVEX_HELD_BY_WORK("a graph object's field, written and read as a plain value") LookField {
    // Made and copied by the block alone. Copying the block copies its look; the
    // field itself holds nothing.
    friend Owner;
    LookField() = default;
    LookField(const LookField&) noexcept {}

public:
    using Block = Owner;
    static constexpr int kBlockId = Id;

    LookField& operator=(const LookField& other) { return Set(T(other.Value())); }
    LookField& operator=(const T& v) { return Set(v); }
    template <class U>
        requires(!std::is_same_v<std::remove_cvref_t<U>, T> && !std::is_same_v<std::remove_cvref_t<U>, LookField> &&
                 std::is_constructible_v<T, U &&>)
    LookField& operator=(U&& v)
    {
        return Set(T(std::forward<U>(v)));
    }

    operator const T&() const noexcept { return Value(); }
    const T& Value() const noexcept { return OwnerOf().LookStore().*Member; }

    // Member access of the value: a reference hands on to the object it holds.
    decltype(auto) operator->() const noexcept
    {
        if constexpr (watched_detail::HasArrow<T>)
            return (Value());
        else
            return &Value();
    }
    decltype(auto) operator*() const
        requires watched_detail::HasArrow<T>
    {
        return *Value();
    }
    auto Raw() const noexcept
        requires watched_detail::HasRaw<T>
    {
        return Value().Raw();
    }
    bool IsNil() const noexcept
        requires watched_detail::HasRaw<T>
    {
        return Value().Raw() == nullptr;
    }
    void Reset()
        requires watched_detail::HasRaw<T>
    {
        Set(T());
    }
    explicit operator bool() const noexcept
        requires(!std::is_arithmetic_v<T> && std::is_constructible_v<bool, const T&>)
    {
        return static_cast<bool>(Value());
    }
    // Text settings answer the questions hosts ask of a text.
    bool isEmpty() const noexcept
        requires requires(const T& t) { t.isEmpty(); }
    {
        return Value().isEmpty();
    }
    auto toStdString() const
        requires requires(const T& t) { t.toStdString(); }
    {
        return Value().toStdString();
    }

    LookField& operator+=(const T& d)
        requires std::is_arithmetic_v<T>
    {
        return Set(T(Value() + d));
    }
    LookField& operator-=(const T& d)
        requires std::is_arithmetic_v<T>
    {
        return Set(T(Value() - d));
    }
    LookField& operator*=(const T& d)
        requires std::is_arithmetic_v<T>
    {
        return Set(T(Value() * d));
    }
    LookField& operator/=(const T& d)
        requires std::is_floating_point_v<T>
    {
        return Set(T(Value() / d));
    }
    LookField& operator++()
        requires std::is_arithmetic_v<T>
    {
        return Set(T(Value() + 1));
    }
    LookField& operator--()
        requires std::is_arithmetic_v<T>
    {
        return Set(T(Value() - 1));
    }
    T operator++(int)
        requires std::is_arithmetic_v<T>
    {
        const T old = Value();
        Set(T(old + 1));
        return old;
    }
    T operator--(int)
        requires std::is_arithmetic_v<T>
    {
        const T old = Value();
        Set(T(old - 1));
        return old;
    }

private:
    // Only a new value is a write: the same value leaves a shared look shared.
    LookField& Set(const T& v)
    {
        Owner& owner = OwnerOf();
        if (watched_detail::Same(owner.LookStore().*Member, v)) return *this;
        owner.LookHolder().template Write<Id>(Member, v);
        if constexpr (Watched) Owner::FieldWritten(owner, Effect);
        return *this;
    }

    Owner& OwnerOf() const noexcept { return watched_detail::BlockOf(this); }
};
