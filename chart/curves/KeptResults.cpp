#include "chart/curves/KeptResults.h"

#include "chart/curves/DenseValues.h"

#include "platform/Numeric.h"

bool KeptResults::Remember(const cNode* node, Double x, Double y) noexcept
{
    for (std::size_t k = 0; k < writtenCount_; ++k)
        if (written_[k].node == node) return true;
    if (writtenCount_ == kWritten) return false;
    written_[writtenCount_++] = WrittenPoint{node, x, y};
    return true;
}

void KeptResults::ForgetWritten(const cNode* node) noexcept
{
    for (std::size_t k = writtenCount_; k-- > 0;)
        if (written_[k].node == node) {
            written_[k] = written_[--writtenCount_];
            written_[writtenCount_] = WrittenPoint{};
        }
}

bool KeptResults::ShiftFront(Integer n, std::uint64_t revision, DenseValues* values, Double removedX,
                             Double removedY) noexcept
{
    // Without error bars each extreme is the greatest (least) finite value and
    // the last (X) or first (Y) point holding it, whatever the order of the
    // points before: a pass over points 2 … n gives what the fold holds, one
    // place down, unless point 1 holds an extreme. (With error bars the seed's
    // own value takes part, so the seed matters.)
    if (extremes.owed || !FoldCurrent(n, revision, false) || fold.upTo != n || n < 2) return false;
    ExtremesFold& f = fold;
    if (!f.seededX || !f.seededY) return false;
    if (f.maxXPos <= 1 || f.maxYPos <= 1 || f.minYPos <= 1) return false;
    Integer minXPos = f.minXPos - 1;
    Double minX = f.minX;
    if (f.minXPos <= 1) {
        // Point 1 holds the least X. Of finite X that never fall (a series
        // along time), the least of the rest is point 2's, held by the last
        // point with the same X (found a few steps on, or worked out later).
        if (f.minXPos != 1) return false;
        if (!values || values->Count() != n || !values->AscendingX()) return false;
        const Double* xs = values->X();
        Integer j = 1;
        constexpr Integer kSteps = 64;
        while (j + 1 < n && xs[j + 1] == xs[1])
            if (++j > kSteps) return false;
        minX = xs[j];
        // Point j + 1 until now, one place down.
        minXPos = j;
    }
    --f.upTo;
    --f.maxXPos;
    f.minXPos = minXPos;
    f.minX = minX;
    --f.maxYPos;
    --f.minYPos;
    if (IsFinite(removedX)) --f.finiteX;
    if (IsFinite(removedY)) --f.finiteY;
    return true;
}
