#pragma once
// Reads a fuzzer's byte stream as a sequence of choices: small numbers, values
// from tables of awkward cases (NaN, the infinities, the extremes, zero, negative
// zero), raw Doubles and short texts. Reading past the end gives zeros and empty
// texts, so every input decodes to some sequence of calls.
#include "platform/Types.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <limits>

class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) noexcept : data_(data), size_(size) {}

    bool Empty() const noexcept { return pos_ >= size_; }

    std::uint8_t Byte() noexcept { return pos_ < size_ ? data_[pos_++] : 0; }
    bool Bool() noexcept { return Byte() & 1; }
    // A number in 0 … count − 1 (count ≥ 1).
    unsigned Pick(unsigned count) noexcept { return Byte() % count; }

    std::uint32_t U32() noexcept
    {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v = (v << 8) | Byte();
        return v;
    }

    // A small number most of the time, an extreme or a raw 32-bit one otherwise.
    Integer Int() noexcept
    {
        static constexpr Integer table[] = {0, 1, -1, 2, 3, 5, 10, 100, 1000, 100000, 1000000,
                                            std::numeric_limits<Integer>::max(),
                                            std::numeric_limits<Integer>::min(), -100, 7, 1 << 30};
        const std::uint8_t mode = Byte();
        if (mode < 128) return static_cast<Integer>(mode % 24) - 4;
        if (mode < 224) return table[mode % (sizeof table / sizeof table[0])];
        return static_cast<Integer>(U32());
    }

    // Awkward values, ordinary ones and raw bit patterns.
    Double Value() noexcept
    {
        constexpr double inf = std::numeric_limits<double>::infinity();
        static const double table[] = {0.0, -0.0, 1.0, -1.0, 0.5, -2.5, 10.0, 100.0, 1e6, -1e6, 1e15, 1e300,
                                       -1e300, std::numeric_limits<double>::max(),
                                       -std::numeric_limits<double>::max(), std::numeric_limits<double>::min(),
                                       std::numeric_limits<double>::denorm_min(),
                                       std::numeric_limits<double>::quiet_NaN(), inf, -inf, 2147483647.0,
                                       -2147483648.0, 2147483648.5, 4294967296.0, 9.2233720368547758e18,
                                       3.14159265358979, 1e-300, 0.1, 86400.0, 3.2e9, -3.2e9, 1e-7};
        const std::uint8_t mode = Byte();
        if (mode < 96) return static_cast<double>(static_cast<int>(mode) - 20);
        if (mode < 224) return table[mode % (sizeof table / sizeof table[0])];
        std::uint64_t bits = (static_cast<std::uint64_t>(U32()) << 32) | U32();
        double v;
        std::memcpy(&v, &bits, sizeof v);
        return v;
    }

    // One of the given texts, or a short raw text (UTF-8, up to 24 bytes).
    String Text(std::initializer_list<const char*> choices)
    {
        const std::uint8_t mode = Byte();
        if (mode < 200 && choices.size() > 0) return QString::fromUtf8(choices.begin()[mode % choices.size()]);
        const std::size_t length = Byte() % 25;
        QByteArray bytes;
        for (std::size_t i = 0; i < length && !Empty(); ++i) bytes.append(static_cast<char>(Byte()));
        return QString::fromUtf8(bytes);
    }

    // Everything that is left, as a text.
    String Rest()
    {
        const QByteArray bytes(reinterpret_cast<const char*>(data_ + pos_), static_cast<qsizetype>(size_ - pos_));
        pos_ = size_;
        return QString::fromUtf8(bytes);
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};
