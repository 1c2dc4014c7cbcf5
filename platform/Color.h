/*
 * Packs three channels into one integer that can be built at compile time and compared whole.
 */
#pragma once
// A 24-bit RGB colour: red in bits 16–23, green in 8–15, blue in 0–7.
#include "Holds.h"
#include "Types.h"

#include <cstdint>

class ORVEX_SILENT("a colour value") Color {
public:
    constexpr Color() noexcept = default;
    // Drops bits 24–31, so equality sees only the colour: 0xFF000000 becomes equal to Black.
    constexpr explicit Color(std::uint32_t rgb) noexcept : rgb_(rgb & 0xFFFFFFu) {}

    constexpr Integer Red() const noexcept { return Integer((rgb_ >> 16) & 0xFF); }
    constexpr Integer Green() const noexcept { return Integer((rgb_ >> 8) & 0xFF); }
    constexpr Integer Blue() const noexcept { return Integer(rgb_ & 0xFF); }
    constexpr std::uint32_t Value() const noexcept { return rgb_; }

    friend constexpr bool operator==(Color a, Color b) noexcept { return a.rgb_ == b.rgb_; }

private:
    std::uint32_t rgb_ = 0;
};

// Compares in 64 bits before narrowing, so a large value ends at 255 instead of wrapping.
constexpr Integer ClampChannel(Int64 c) noexcept { return c < 0 ? 0 : (c > 255 ? 255 : Integer(c)); }

// Builds a colour; every channel is clamped to 0–255.
constexpr Color RGB(Int64 r, Int64 g, Int64 b) noexcept
{
    // For example, RGB(300, -5, 16) clamps to 255, 0 and 16 and packs as 0xFF0010.
    return Color((std::uint32_t(ClampChannel(r)) << 16) | (std::uint32_t(ClampChannel(g)) << 8) |
                 std::uint32_t(ClampChannel(b)));
}

namespace Colors {
inline constexpr Color Black = Color(0x000000);
inline constexpr Color White = Color(0xFFFFFF);
}  // namespace Colors
