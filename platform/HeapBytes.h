#pragma once
// Upper bounds of the heap memory that values own, for the memos' budgets
// (Memo.h): the allocator's blocks, with their headers, rounded up to its
// 16-byte granule. Platform-internal.
#include "Types.h"

#include <cstddef>

// A block of `bytes` as the allocator hands it out.
constexpr std::size_t BlockBytes(std::size_t bytes) noexcept { return (bytes + sizeof(std::size_t) + 15) / 16 * 16; }

// The characters of a text, with the header of their block: none when it
// has none of its own (empty, or a literal); counted in full for each holder
// of shared characters, so an upper bound.
inline std::size_t TextBytes(const String& text) noexcept
{
    return text.capacity() == 0 ? 0 : BlockBytes(32 + sizeof(QChar) * (std::size_t(text.capacity()) + 1));
}
