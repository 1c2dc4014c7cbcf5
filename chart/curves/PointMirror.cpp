#include "chart/curves/PointMirror.h"

#include "chart/text/cAxis.h"

#include <algorithm>
#include <exception>

PointMirror::Ranges PointMirror::Ranges::Of(const cAxis& h, const cAxis& v) noexcept
{
    return {h.MinValue, h.MaxValue, v.MinValue, v.MaxValue};
}

std::uint32_t PointMirror::MarkerOf(const cNode& node, PlainMarkers& classifier, Look& look)
{
    extent = std::max({extent, Int64(node.Width), Int64(node.Height)});
    look.kind = node.ShowErrorBars ? PlainMarkers::Class::General : classifier.Classify(node, look.style);
    if (look.kind == PlainMarkers::Class::Nothing) return kNothing;
    if (look.kind != PlainMarkers::Class::Shape) return kOwnDrawing;
    if (styles.empty() || !(styles.back() == look.style)) styles.push_back(look.style);
    return kFirstStyle + std::uint32_t(styles.size() - 1);
}

PointMirror::Look PointMirror::Classify(const cNode& node, std::size_t k, PlainMarkers& classifier,
                                        const Ranges& ranges)
{
    Look look;
    const std::uint32_t flags = FlagsOf(node);
    const std::uint32_t c = MarkerOf(node, classifier, look);
    if (c == kNothing) {
        Code()[k] = kNothing | flags;
        return look;
    }
    look.inRange = !(flags & kGap) && ranges.Hold(node.XValue, node.YValue);
    Code()[k] = c | flags | (look.inRange ? kInRange : 0u);
    return look;
}

void PointMirror::DropFront() noexcept
{
    if (size_ == 0) return;
    if (Stored() > 0) ++head;
    --size_;
    // (Every entry moves one place down.)
    if (tail_.mappedEnd > 0) --tail_.mappedEnd;
    if (tail_.readEnd > 0) --tail_.readEnd;
    if (unread > size_) unread = size_;
    for (Mapped* mapped : {&leftsMapped, &topsMapped})
        if (mapped->upTo > 0) --mapped->upTo;
    // The free entries never outnumber the others for long.
    if (head >= 64 && head > Stored()) Compact();
}

bool PointMirror::AppendUnread(Integer l, Integer t, std::uint32_t flags, const Double* xs, const Double* ys)
{
    if (HasTail()) {
        if (!xs || !ys) return false;
        Store(xs, ys);
    }
    left.push_back(l);
    try {
        top.push_back(t);
        try {
            code.push_back(kOwnDrawing | kUnread | flags);
        } catch (...) {
            top.pop_back();
            throw;
        }
    } catch (...) {
        left.pop_back();
        throw;
    }
    ++size_;
    tail_.mappedEnd = tail_.readEnd = size_;
    ++unread;
    return true;
}

std::uint32_t PointMirror::TailCode(std::size_t k, Double x, Double y) const noexcept
{
    const bool gap = !(IsFinite(x) && IsFinite(y));
    if (k >= tail_.readEnd) return kOwnDrawing | kUnread | (gap ? kGap : 0u);
    const bool inRange = tail_.base != kNothing && !gap && markRanges.Hold(x, y);
    return tail_.base | (gap ? kGap : 0u) | (inRange ? kInRange : 0u);
}

void PointMirror::TailRun(std::size_t first, std::size_t n, const Double* xs, const Double* ys, Integer* lefts,
                          Integer* tops, std::uint32_t* codes, bool gapsOnly) const noexcept
{
    const std::size_t end = first + n;
    const std::size_t mapped = std::clamp(tail_.mappedEnd, first, end);
    if (mapped > first) {
        const Integer m = Integer(mapped - first);
        MapOnto(xs + first, m, tail_.h.from, tail_.h.scale, false, tail_.h.origin, lefts);
        MapOnto(ys + first, m, tail_.v.from, tail_.v.scale, true, tail_.v.origin, tops);
    }
    for (std::size_t k = mapped; k < end; ++k) {
        lefts[k - first] = tail_.left;
        tops[k - first] = tail_.top;
    }
    TailCodes(first, n, xs, ys, codes, gapsOnly);
}

namespace {

// kGap unless both values are finite numbers, without a branch: x − x is 0
// for a finite x and not a number for an infinity or a value that is not one,
// so the sum of the two differences is 0 exactly when both are finite.
inline std::uint32_t GapOf(Double x, Double y) noexcept
{
    return (x - x) + (y - y) == 0.0 ? 0u : PointMirror::kGap;
}

}  // namespace

void PointMirror::TailCodes(std::size_t first, std::size_t n, const Double* xs, const Double* ys,
                            std::uint32_t* codes, bool gapsOnly) const noexcept
{
    const std::size_t end = first + n;
    // TailCode for each, without branches: the read entries' gap and range
    // marks, then the unread ones'.
    const std::size_t read = std::clamp(tail_.readEnd, first, end);
    const std::uint32_t base = tail_.base;
    const std::uint32_t unread = kOwnDrawing | kUnread;
    if (gapsOnly || base == kNothing) {
        // The codes without their range marks (an entry that paints nothing
        // has none).
        for (std::size_t k = first; k < read; ++k) codes[k - first] = base | GapOf(xs[k], ys[k]);
    } else {
        const Ranges r = markRanges;
        for (std::size_t k = first; k < read; ++k) {
            const Double x = xs[k], y = ys[k];
            const std::uint32_t gap = GapOf(x, y);
            const bool inRange = (gap == 0u) & (r.vMin <= y) & (y <= r.vMax) & (r.hMin <= x) & (x <= r.hMax);
            codes[k - first] = base | gap | (inRange ? kInRange : 0u);
        }
    }
    for (std::size_t k = read; k < end; ++k) codes[k - first] = unread | GapOf(xs[k], ys[k]);
}

Integer PointMirror::LeftAt(std::size_t k, const Double* xs) const noexcept
{
    if (k < Stored()) return Left()[k];
    if (k >= tail_.mappedEnd) return tail_.left;
    return PixelAt(tail_.h.origin, ScaledDifference(xs[k], tail_.h.from, tail_.h.scale));
}

Integer PointMirror::TopAt(std::size_t k, const Double* ys) const noexcept
{
    if (k < Stored()) return Top()[k];
    if (k >= tail_.mappedEnd) return tail_.top;
    return PixelAt(tail_.v.origin, ScaledDifference(tail_.v.from, ys[k], tail_.v.scale));
}

std::uint32_t PointMirror::CodeAt(std::size_t k, const Double* xs, const Double* ys) const noexcept
{
    if (k < Stored()) return Code()[k];
    return TailCode(k, xs[k], ys[k]);
}

void PointMirror::StoreTail(const Double* xs, const Double* ys, bool places)
{
    if (!HasTail()) return;
    const std::size_t stored = Stored();
    const std::size_t n = size_ - stored;
    const std::size_t at = head + stored;
    left.resize(at + n);
    try {
        top.resize(at + n);
        try {
            code.resize(at + n);
        } catch (...) {
            top.resize(at);
            throw;
        }
    } catch (...) {
        left.resize(at);
        throw;
    }
    if (places)
        TailRun(stored, n, xs, ys, left.data() + at, top.data() + at, code.data() + at);
    else
        TailCodes(stored, n, xs, ys, code.data() + at, true);
    tail_ = Tail{};
    tail_.mappedEnd = tail_.readEnd = size_;
    // (The stored places were the mapping's on the tail's scales. Left for
    // the mapping, they lie past the entries mapped before, which the
    // mapping works out again unless their scale is the same.)
    if (places) PlacesRewritten();
}
