#pragma once
// The pixels that many copies of one stamp cover, painted once each.
//
// A stamp is a set of boxes at offsets from its top-left corner; painted in
// one opaque colour at many corners, the picture is the same whatever the
// order and however often a pixel is painted: every pixel of the union of the
// copies (cut to the surface) takes the colour, and no other changes. Where
// the copies crowd (a dense scatter of small markers) the union is worked out
// on rows of bits instead: one bit a corner, each row spread by the boxes'
// widths and heights (a few shifts and ORs a word), and then every run of
// covered pixels filled once. Graphics::DrawShapes takes this way when its
// estimate says it costs less than painting each copy.
#include "platform/Types.h"

#include <cstddef>
#include <cstdint>

struct StampBox {
    Int64 dx = 0, dy = 0, w = 0, h = 0;
};

// The estimated steps of painting `count` copies one by one, and of covering
// them here, on a surface of the given size (rough, for the choice only).
std::uint64_t StampEachCost(const StampBox* boxes, std::size_t boxCount, std::size_t count) noexcept;
std::uint64_t StampCoverCost(const StampBox* boxes, std::size_t boxCount, Int64 stampWidth, Int64 stampHeight,
                             std::size_t count, Int64 surfaceWidth, Int64 surfaceHeight) noexcept;

// Paints `ink` into every pixel of the surface (rows of `stride` pixels from
// `pixels`, surfaceWidth × surfaceHeight) that a box of the stamp covers at
// one of the corners (corner k at elements 2k and 2k + 1). The boxes lie
// within the stamp's stampWidth × stampHeight, which is at least 1 × 1.
void PaintStampCover(const StampBox* boxes, std::size_t boxCount, Int64 stampWidth, Int64 stampHeight,
                     const Integer* corners, std::size_t count, std::uint32_t* pixels, std::ptrdiff_t stride,
                     Int64 surfaceWidth, Int64 surfaceHeight, std::uint32_t ink);
