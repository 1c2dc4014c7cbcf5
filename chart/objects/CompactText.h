#pragma once
// A text field that takes the room of one pointer and allocates nothing for a
// short text.
//
// A chart may hold a million points, and each point is labelled with its own
// number ("1", "2", …). A text of up to seven Latin-1 characters is kept inside the
// field; a longer one is kept in a text of its own on the heap. Reading the field
// makes a String; writing takes one.
#include "platform/Holds.h"
#include "platform/Types.h"

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

class ORVEX_SILENT("a text value") CompactText {
public:
    static constexpr int kInlineLength = 7;

    CompactText() noexcept = default;
    CompactText(const String& s) : bits_(Encode(s)) {}
    CompactText(const CompactText& other) : bits_(other.IsHeld() ? Encode(*other.Held()) : other.bits_) {}
    CompactText(CompactText&& other) noexcept : bits_(std::exchange(other.bits_, 0)) {}
    ~CompactText() { Free(); }

    CompactText& operator=(const CompactText& other)
    {
        if (this != &other) Replace(other.IsHeld() ? Encode(*other.Held()) : other.bits_);
        return *this;
    }
    CompactText& operator=(CompactText&& other) noexcept
    {
        if (this != &other) Replace(std::exchange(other.bits_, 0));
        return *this;
    }
    CompactText& operator=(const String& s)
    {
        Replace(Encode(s));
        return *this;
    }
    // Anything a String can be made from (a literal, a QLatin1String …).
    template <class U>
        requires(!std::is_same_v<std::remove_cvref_t<U>, String> &&
                 !std::is_same_v<std::remove_cvref_t<U>, CompactText> && std::is_constructible_v<String, U &&>)
    CompactText& operator=(U&& v)
    {
        return *this = String(std::forward<U>(v));
    }

    operator String() const { return Value(); }
    String Value() const
    {
        if (bits_ == 0) return String();
        if (IsHeld()) return *Held();
        const int n = InlineLength();
        char chars[kInlineLength];
        for (int i = 0; i < n; ++i) chars[i] = char(static_cast<unsigned char>(bits_ >> (8 * (i + 1))));
        return String::fromLatin1(chars, n);
    }

    bool isEmpty() const noexcept { return bits_ == 0 || (IsHeld() ? Held()->isEmpty() : InlineLength() == 0); }
    qsizetype size() const noexcept { return bits_ == 0 ? 0 : IsHeld() ? Held()->size() : InlineLength(); }
    qsizetype length() const noexcept { return size(); }
    std::string toStdString() const { return Value().toStdString(); }
    QByteArray toUtf8() const { return Value().toUtf8(); }

    friend bool operator==(const CompactText& a, const CompactText& b) { return a.Value() == b.Value(); }
    friend bool operator==(const CompactText& a, const String& b) { return a.Equals(b); }
    // The same text as s, character for character, without making a String.
    bool Equals(const String& s) const noexcept
    {
        if (IsHeld()) return *Held() == s;
        if (s.size() != size()) return false;
        for (qsizetype i = 0; i < s.size(); ++i)
            if (s[i].unicode() != char16_t((bits_ >> (8 * (i + 1))) & 0xFF)) return false;
        return true;
    }

    // Which text the field holds, as its representation, for telling cheaply
    // that it still holds the one it held when this was taken: the same
    // representation and, for a text on the heap, the same characters in
    // memory (where they start, how many). Equal identities hold the same text while whoever compares them
    // keeps the text of the earlier one (Value()), so that its characters
    // cannot be given back and taken by another text.
    struct Identity {
        std::uint64_t bits = 0;
        const void* chars = nullptr;
        qsizetype size = 0;
        bool operator==(const Identity&) const = default;
    };
    Identity Identify() const noexcept
    {
        if (!IsHeld()) return {bits_, nullptr, 0};
        return {bits_, Held()->constData(), Held()->size()};
    }
    // Identify() == id, reading the heap's text only for a text held there.
    bool Is(const Identity& id) const noexcept
    {
        // (The same bits of a text not on the heap are the same text, and
        // an identity with them was taken of such a text.)
        if (bits_ != id.bits) return false;
        if (!IsHeld()) return true;
        return Held()->constData() == id.chars && Held()->size() == id.size;
    }

private:
    // 0: empty; low bit set: inline (length in bits 1–3, characters in bytes 1–7);
    // otherwise the address of a String of its own.
    static std::uint64_t Encode(const String& s)
    {
        if (s.isEmpty()) return 0;
        if (s.size() <= kInlineLength) {
            std::uint64_t bits = 1u | (std::uint64_t(s.size()) << 1);
            bool latin1 = true;
            for (qsizetype i = 0; i < s.size() && latin1; ++i) {
                const char16_t c = s[i].unicode();
                latin1 = c < 256;
                bits |= std::uint64_t(c & 0xFF) << (8 * (i + 1));
            }
            if (latin1) return bits;
        }
        return std::uint64_t(reinterpret_cast<std::uintptr_t>(new String(s)));
    }

    bool IsHeld() const noexcept { return bits_ != 0 && (bits_ & 1u) == 0; }
    const String* Held() const noexcept { return reinterpret_cast<const String*>(std::uintptr_t(bits_)); }
    int InlineLength() const noexcept { return int((bits_ >> 1) & 7u); }

    void Replace(std::uint64_t bits) noexcept
    {
        Free();
        bits_ = bits;
    }
    void Free() noexcept
    {
        if (IsHeld()) delete Held();
        bits_ = 0;
    }

    std::uint64_t bits_ = 0;
};
