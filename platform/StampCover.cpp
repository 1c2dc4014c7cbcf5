// The pixels that many copies of one stamp cover (StampCover.h).
#include "platform/StampCover.h"

#include <algorithm>
#include <bit>
#include <vector>

namespace {

using Word = std::uint64_t;
constexpr Int64 kBits = 64;

// Steps of spreading a row (or a column of rows) by `side`: one pass for each
// doubling.
std::uint64_t Doublings(Int64 side) noexcept
{
    return side <= 1 ? 0 : std::uint64_t(std::bit_width(std::uint64_t(side - 1)));
}

// row[k] |= the row moved `by` bits towards higher bits (bit j to j + by),
// in place (from the highest word down, so each word read is still as it was).
void OrMovedUp(Word* row, Int64 words, Int64 by) noexcept
{
    const Int64 q = by / kBits, b = by % kBits;
    for (Int64 k = words - 1; k >= q; --k) {
        Word v = row[k - q] << b;
        if (b != 0 && k - q - 1 >= 0) v |= row[k - q - 1] >> (kBits - b);
        row[k] |= v;
    }
}

// Each bit j set when a bit of j − (side − 1) … j was.
void SpreadRow(Word* row, Int64 words, Int64 side) noexcept
{
    for (Int64 span = 1; span < side;) {
        const Int64 step = std::min(span, side - span);
        OrMovedUp(row, words, step);
        span += step;
    }
}

// Each row i set where a row of i − (side − 1) … i was (rows of `words`).
void SpreadRows(Word* rows, Int64 count, Int64 words, Int64 side) noexcept
{
    for (Int64 span = 1; span < side;) {
        const Int64 step = std::min(span, side - span);
        for (Int64 i = count - 1; i >= step; --i) {
            Word* const to = rows + i * words;
            const Word* const from = rows + (i - step) * words;
            for (Int64 k = 0; k < words; ++k) to[k] |= from[k];
        }
        span += step;
    }
}

// to[k] |= `from` moved `by` bits towards lower bits (bit j + by to j).
void OrMovedDown(Word* to, Int64 toWords, const Word* from, Int64 fromWords, Int64 by) noexcept
{
    const Int64 q = by / kBits, b = by % kBits;
    for (Int64 k = 0; k < toWords && k + q < fromWords; ++k) {
        Word v = from[k + q] >> b;
        if (b != 0 && k + q + 1 < fromWords) v |= from[k + q + 1] << (kBits - b);
        to[k] |= v;
    }
}

// The boxes with the rows of equal columns one above the next made one (a
// filled oval's middle rows): the same union, fewer boxes.
std::vector<StampBox> Merged(const StampBox* boxes, std::size_t boxCount)
{
    std::vector<StampBox> merged;
    for (std::size_t k = 0; k < boxCount; ++k) {
        const StampBox& b = boxes[k];
        if (b.w <= 0 || b.h <= 0) continue;
        if (!merged.empty()) {
            StampBox& last = merged.back();
            if (last.dx == b.dx && last.w == b.w && last.dy + last.h == b.dy) {
                last.h += b.h;
                continue;
            }
        }
        merged.push_back(b);
    }
    return merged;
}

}  // namespace

std::uint64_t StampEachCost(const StampBox* boxes, std::size_t boxCount, std::size_t count) noexcept
{
    std::uint64_t perCopy = 4;
    for (std::size_t k = 0; k < boxCount; ++k)
        perCopy += 8 + std::uint64_t(std::max<Int64>(boxes[k].h, 0)) * (3 + std::uint64_t(std::max<Int64>(boxes[k].w, 0)));
    return perCopy * count;
}

std::uint64_t StampCoverCost(const StampBox* boxes, std::size_t boxCount, Int64 stampWidth, Int64 stampHeight,
                             std::size_t count, Int64 surfaceWidth, Int64 surfaceHeight) noexcept
{
    const std::uint64_t rows = std::uint64_t(surfaceHeight + stampHeight);
    const std::uint64_t words = std::uint64_t((surfaceWidth + stampWidth + kBits - 1) / kBits);
    std::uint64_t perWord = 0;
    for (std::size_t k = 0; k < boxCount; ++k)
        perWord += 4 + 3 * (Doublings(boxes[k].w) + Doublings(boxes[k].h));
    // The corners, the rows' words, and a look at each pixel's run at most.
    return 6 * std::uint64_t(count) + rows * words * (8 + perWord) +
           std::uint64_t(surfaceWidth) * std::uint64_t(surfaceHeight) / 8;
}

void PaintStampCover(const StampBox* boxes, std::size_t boxCount, Int64 stampWidth, Int64 stampHeight,
                     const Integer* corners, std::size_t count, std::uint32_t* pixels, std::ptrdiff_t stride,
                     Int64 surfaceWidth, Int64 surfaceHeight, std::uint32_t ink)
{
    if (surfaceWidth <= 0 || surfaceHeight <= 0 || stampWidth <= 0 || stampHeight <= 0) return;
    const std::vector<StampBox> stamp = Merged(boxes, boxCount);
    if (stamp.empty()) return;
    // The corners that can reach the surface, one bit each: column
    // j = x + stampWidth − 1 of [0, cornerWidth), row i = y + stampHeight − 1
    // of [0, cornerHeight).
    const Int64 cornerWidth = surfaceWidth + stampWidth - 1, cornerHeight = surfaceHeight + stampHeight - 1;
    const Int64 words = (cornerWidth + kBits - 1) / kBits;
    std::vector<Word> seen(std::size_t(cornerHeight * words), 0);
    Int64 firstRow = cornerHeight, lastRow = -1;
    for (std::size_t k = 0; k < count; ++k) {
        const Int64 j = Int64(corners[2 * k]) + stampWidth - 1, i = Int64(corners[2 * k + 1]) + stampHeight - 1;
        if (std::uint64_t(j) >= std::uint64_t(cornerWidth) || std::uint64_t(i) >= std::uint64_t(cornerHeight))
            continue;
        seen[std::size_t(i * words + j / kBits)] |= Word(1) << (j % kBits);
        firstRow = std::min(firstRow, i);
        lastRow = std::max(lastRow, i);
    }
    if (lastRow < 0) return;
    // A box at offset (dx, dy), w × h, covers pixel (c, r) for the corners of
    // rows i = r − dy + stampHeight − 1 − t (0 ≤ t < h) and columns
    // j = c + (stampWidth − 1 − dx) − u (0 ≤ u < w): the corner rows spread
    // by w and h, read at row r − dy + stampHeight − 1 and moved down by
    // stampWidth − 1 − dx bits. The rows spread lie in
    // [firstRow, lastRow + stampHeight − 1]; the surface's rows reached in
    // [firstRow − (stampHeight − 1), lastRow].
    const Int64 spreadRows = lastRow - firstRow + stampHeight;
    const Int64 top = std::max<Int64>(0, firstRow - (stampHeight - 1)), foot = std::min(surfaceHeight - 1, lastRow);
    const Int64 outWords = (surfaceWidth + kBits - 1) / kBits;
    std::vector<Word> cover(std::size_t((foot - top + 1) * outWords), 0);
    std::vector<Word> spread(std::size_t(spreadRows * words));
    Int64 spreadW = 0, spreadH = 0;  // what `spread` holds (0: nothing yet)
    std::vector<StampBox> order = stamp;
    // Boxes of one width and height one after the other: each spread once.
    std::sort(order.begin(), order.end(),
              [](const StampBox& a, const StampBox& b) { return a.w != b.w ? a.w < b.w : a.h < b.h; });
    for (const StampBox& b : order) {
        if (b.w != spreadW || b.h != spreadH) {
            std::fill(spread.begin(), spread.end(), 0);
            std::copy(seen.begin() + std::ptrdiff_t(firstRow * words), seen.begin() + std::ptrdiff_t((lastRow + 1) * words),
                      spread.begin());
            for (Int64 i = 0; i <= lastRow - firstRow; ++i) SpreadRow(spread.data() + i * words, words, b.w);
            SpreadRows(spread.data(), spreadRows, words, b.h);
            spreadW = b.w;
            spreadH = b.h;
        }
        const Int64 by = stampWidth - 1 - b.dx;
        for (Int64 r = top; r <= foot; ++r) {
            const Int64 i = r - b.dy + stampHeight - 1 - firstRow;
            if (i < 0 || i >= spreadRows) continue;
            OrMovedDown(cover.data() + (r - top) * outWords, outWords, spread.data() + i * words, words, by);
        }
    }
    // Every run of covered pixels on the surface filled once.
    for (Int64 r = top; r <= foot; ++r) {
        const Word* const row = cover.data() + (r - top) * outWords;
        std::uint32_t* const line = pixels + std::ptrdiff_t(r) * stride;
        const auto fill = [&](Int64 from, Int64 to) {
            to = std::min(to, surfaceWidth);
            if (from < to) std::fill(line + from, line + to, ink);
        };
        Int64 start = -1;  // of the run under way
        for (Int64 k = 0; k < outWords; ++k) {
            const Word w = row[k];
            Int64 pos = 0;
            while (pos < kBits) {
                if (start < 0) {
                    const Word rest = w >> pos;
                    if (rest == 0) break;
                    pos += std::countr_zero(rest);
                    start = k * kBits + pos;
                } else {
                    const Word rest = ~w >> pos;
                    if (rest == 0) break;
                    pos += std::countr_zero(rest);
                    fill(start, k * kBits + pos);
                    start = -1;
                }
            }
        }
        if (start >= 0) fill(start, surfaceWidth);
    }
}
