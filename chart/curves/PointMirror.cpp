#include "chart/curves/PointMirror.h"
#include "chart/curves/VectorWidths.h"

#include "chart/text/cAxis.h"

#include <algorithm>
#include <exception>

#include "platform/VectorUnits.h"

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
        MapOnto(xs + first, m, tail_.h.from, tail_.h.scale, false, tail_.h.origin, lefts, lanes);
        MapOnto(ys + first, m, tail_.v.from, tail_.v.scale, true, tail_.v.origin, tops, lanes);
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

#if defined(__SSE2__)
// TailCodes' loops two entries at a time, the same tests on each (the
// comparisons are the ordered ones: false where a value is not a number), so
// the same codes: entries k … of xs, ys into codes[k - first] while two are
// left before `end`; returns the entry it stopped at. With `ranges`, the
// range marks too.
std::size_t CodesTwoAtATime(const Double* xs, const Double* ys, std::size_t first, std::size_t k, std::size_t end,
                            std::uint32_t base, const PointMirror::Ranges* ranges, std::uint32_t* codes) noexcept
{
    const __m128d zero = _mm_setzero_pd();
    const __m128i vbase = _mm_set1_epi32(int(base)), gapBit = _mm_set1_epi32(int(PointMirror::kGap));
    const __m128i rangeBit = _mm_set1_epi32(int(PointMirror::kInRange));
    const PointMirror::Ranges r = ranges ? *ranges : PointMirror::Ranges{};
    const __m128d hMin = _mm_set1_pd(r.hMin), hMax = _mm_set1_pd(r.hMax);
    const __m128d vMin = _mm_set1_pd(r.vMin), vMax = _mm_set1_pd(r.vMax);
    for (; k + 2 <= end; k += 2) {
        const __m128d x = _mm_loadu_pd(xs + k), y = _mm_loadu_pd(ys + k);
        // GapOf: both finite where (x − x) + (y − y) is 0.
        const __m128d finite = _mm_cmpeq_pd(_mm_add_pd(_mm_sub_pd(x, x), _mm_sub_pd(y, y)), zero);
        // Each lane's mask in its low 32 bits, the two side by side.
        const __m128i finite32 = _mm_shuffle_epi32(_mm_castpd_si128(finite), _MM_SHUFFLE(3, 1, 2, 0));
        __m128i code = _mm_or_si128(vbase, _mm_andnot_si128(finite32, gapBit));
        if (ranges) {
            const __m128d in = _mm_and_pd(_mm_and_pd(finite, _mm_and_pd(_mm_cmple_pd(vMin, y), _mm_cmple_pd(y, vMax))),
                                          _mm_and_pd(_mm_cmple_pd(hMin, x), _mm_cmple_pd(x, hMax)));
            const __m128i in32 = _mm_shuffle_epi32(_mm_castpd_si128(in), _MM_SHUFFLE(3, 1, 2, 0));
            code = _mm_or_si128(code, _mm_and_si128(in32, rangeBit));
        }
        _mm_storel_epi64(reinterpret_cast<__m128i*>(codes + (k - first)), code);
    }
    return k;
}
#endif

#if defined(ORVEX_AVX2)
// CodesTwoAtATime four entries at a time, on processors with AVX2 (the same
// tests on each, so the same codes).
__attribute__((target("avx2"))) std::size_t CodesFourAtATime(const Double* xs, const Double* ys, std::size_t first,
                                                             std::size_t k, std::size_t end, std::uint32_t base,
                                                             const PointMirror::Ranges* ranges,
                                                             std::uint32_t* codes) noexcept
{
    const __m256d zero = _mm256_setzero_pd();
    const __m128i vbase = _mm_set1_epi32(int(base)), gapBit = _mm_set1_epi32(int(PointMirror::kGap));
    const __m128i rangeBit = _mm_set1_epi32(int(PointMirror::kInRange));
    // The low 32 bits of each 64-bit lane, side by side in the low half.
    const __m256i lows = _mm256_setr_epi32(0, 2, 4, 6, 0, 2, 4, 6);
    const PointMirror::Ranges r = ranges ? *ranges : PointMirror::Ranges{};
    const __m256d hMin = _mm256_set1_pd(r.hMin), hMax = _mm256_set1_pd(r.hMax);
    const __m256d vMin = _mm256_set1_pd(r.vMin), vMax = _mm256_set1_pd(r.vMax);
    for (; k + 4 <= end; k += 4) {
        const __m256d x = _mm256_loadu_pd(xs + k), y = _mm256_loadu_pd(ys + k);
        const __m256d finite =
            _mm256_cmp_pd(_mm256_add_pd(_mm256_sub_pd(x, x), _mm256_sub_pd(y, y)), zero, _CMP_EQ_OQ);
        const __m128i finite32 =
            _mm256_castsi256_si128(_mm256_permutevar8x32_epi32(_mm256_castpd_si256(finite), lows));
        __m128i code = _mm_or_si128(vbase, _mm_andnot_si128(finite32, gapBit));
        if (ranges) {
            const __m256d inY = _mm256_and_pd(_mm256_cmp_pd(vMin, y, _CMP_LE_OQ), _mm256_cmp_pd(y, vMax, _CMP_LE_OQ));
            const __m256d inX = _mm256_and_pd(_mm256_cmp_pd(hMin, x, _CMP_LE_OQ), _mm256_cmp_pd(x, hMax, _CMP_LE_OQ));
            const __m256d in = _mm256_and_pd(finite, _mm256_and_pd(inY, inX));
            const __m128i in32 = _mm256_castsi256_si128(_mm256_permutevar8x32_epi32(_mm256_castpd_si256(in), lows));
            code = _mm_or_si128(code, _mm_and_si128(in32, rangeBit));
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(codes + (k - first)), code);
    }
    return k;
}
#endif

// The codes of entries k … end − 1 as TailCodes works them out (see there),
// as many at once as `lanes` allows; returns the entry it stopped at (the
// rest are left to the caller's loop).
std::size_t CodesAtOnce(const Double* xs, const Double* ys, std::size_t first, std::size_t k, std::size_t end,
                        std::uint32_t base, const PointMirror::Ranges* ranges, std::uint32_t* codes,
                        VectorLanes lanes) noexcept
{
#if defined(ORVEX_AVX2)
    if (FourLanes(lanes)) k = CodesFourAtATime(xs, ys, first, k, end, base, ranges, codes);
#endif
#if defined(__SSE2__)
    if (TwoLanes(lanes)) k = CodesTwoAtATime(xs, ys, first, k, end, base, ranges, codes);
#else
    (void)xs, (void)ys, (void)first, (void)end, (void)base, (void)ranges, (void)codes, (void)lanes;
#endif
    return k;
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
    // (The loops below finish what CodesAtOnce leaves.)
    SettleVectorUnits();
    std::size_t from = first;
    if (gapsOnly || base == kNothing) {
        // The codes without their range marks (an entry that paints nothing
        // has none).
        from = CodesAtOnce(xs, ys, first, from, read, base, nullptr, codes, lanes);
        for (std::size_t k = from; k < read; ++k) codes[k - first] = base | GapOf(xs[k], ys[k]);
    } else {
        const Ranges r = markRanges;
        from = CodesAtOnce(xs, ys, first, from, read, base, &r, codes, lanes);
        for (std::size_t k = from; k < read; ++k) {
            const Double x = xs[k], y = ys[k];
            const std::uint32_t gap = GapOf(x, y);
            const bool inRange = (gap == 0u) & (r.vMin <= y) & (y <= r.vMax) & (r.hMin <= x) & (x <= r.hMax);
            codes[k - first] = base | gap | (inRange ? kInRange : 0u);
        }
    }
    from = CodesAtOnce(xs, ys, first, read, end, unread, nullptr, codes, lanes);
    for (std::size_t k = from; k < end; ++k) codes[k - first] = unread | GapOf(xs[k], ys[k]);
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
