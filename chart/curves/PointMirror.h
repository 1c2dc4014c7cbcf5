#pragma once
// A dense copy of what a curve's x-y drawing needs of each point: its pixel
// place, what its marker is (nothing, a plain shape of a known style, or its own
// drawing) and whether its values lie within the axis ranges.
//
// Worked out by a drawing pass that reads every point, it lets the drawing be
// worked out again without reading the points when only their places changed
// through the curve's own mapping (a zoom, a pan, a new plot region): the mapping
// pass, which moves every point anyway, brings the copy up to date as it goes.
// It is used only while the points, their values and their display fields are
// those it was made from; their writes are reported (WatchedField.h).
//
// The points appended by value at the end (the tail) take no room here: they
// are copies of one point, so they share its marker, and each differs from it
// only in its values, which the curve keeps (DenseValues.h). A tail entry's
// place is where the points appended since the last mapping stand (one place
// for all) or, once mapped, the pixel of its values on that mapping's scales;
// its gap and range marks follow from its values. So a point appended by value
// costs nothing here, and the mapping of such points is only its scales: their
// places are worked out, a run at a time, by whoever reads them (Runs). Once the
// points are mapped again (a pan, a zoom, a stream's next frame), the tail is
// stored: a chart that is redrawn pays its bytes, and each redraw reads them
// instead of working the tail out again (cCurve::SyncWithAxis).
//
// | holds                                  | what it buys                                            |
// |----------------------------------------|---------------------------------------------------------|
// | per stored entry: left, top (4 bytes   | a redraw after a zoom, a pan or a few points written    |
// | each), code (4 bytes)                  | reads no point object                                   |
// | per tail entry: nothing (its values    | the same, for points kept as values, until they are     |
// | are the curve's)                       | mapped again (then stored: the redraws' speed)          |
//
// The tail is worked out from the values as they are: before the curve's
// values change or go (a value written, the collection handed out) the tail
// is stored (Store), and a mirror with a tail stands for the points only while
// the values do (cCurve::CurrentMirror).
#include "chart/curves/PixelMapping.h"
#include "chart/curves/PlainMarkers.h"
#include "chart/curves/PodVector.h"
#include "chart/curves/ShownPlaces.h"
#include "chart/curves/VectorLanes.h"
#include "chart/objects/cNode.h"

#include "platform/Holds.h"
#include "platform/Numeric.h"
#include "platform/Types.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

class cAxis;

struct ORVEX_PRIVATE_PART("the drawing's copy of the points, read only inside the curve's holds") PointMirror {
    // What the copy was made from: the points (their values and which they
    // are: the points revision and count) and the count of their place and
    // display writes it includes.
    std::uint64_t revision = 0;
    Integer count = 0;
    std::uint64_t editsAt = 0;
    // The axis ranges a range mark is worked out with.
    struct Ranges {
        Double hMin = 0.0, hMax = 0.0, vMin = 0.0, vMax = 0.0;
        // The horizontal and vertical axis's ranges as they stand.
        static Ranges Of(const cAxis& h, const cAxis& v) noexcept;
        bool operator==(const Ranges&) const = default;
        // The values (x, y) lie within them.
        bool Hold(Double x, Double y) const noexcept { return vMin <= y && y <= vMax && hMin <= x && x <= hMax; }
    };
    // The ranges the range marks were worked out with.
    Ranges markRanges;
    // How many values at a time the tail's places and codes are worked out
    // (every width gives the same entries; the drawing takes the widest).
    VectorLanes lanes = VectorLanes::Widest;

    // Marker codes: these two, or kFirstStyle + an index into styles. The high
    // bit marks values within the ranges, the next one a point whose X or Y is
    // not a finite number (it has no place: the join line has a gap there).
    static constexpr std::uint32_t kNothing = 0;
    static constexpr std::uint32_t kOwnDrawing = 1;
    static constexpr std::uint32_t kFirstStyle = 2;
    static constexpr std::uint32_t kInRange = 0x80000000u;
    static constexpr std::uint32_t kGap = 0x40000000u;
    // The point's Move does more than set its place (a polygon to move along, or
    // a class of its own): the mapping moves it at once.
    static constexpr std::uint32_t kOwnMove = 0x20000000u;

    // A point appended since the last drawing: its marker is not known yet (the
    // drawing reads it), so it counts as one that paints something.
    static constexpr std::uint32_t kUnread = 0x10000000u;
    static constexpr std::uint32_t kFlags = kInRange | kGap | kOwnMove | kUnread;
    // The gap and own-move flags of a point.
    static std::uint32_t FlagsOf(const cNode& node) noexcept
    {
        return (HasPlace(node) ? 0u : kGap) | (!node.IsPlain() || node.thePolygon ? kOwnMove : 0u);
    }

    // Point i at entry i - 1. The first Stored() entries are kept (Left()[k] …;
    // the ones before `head` are free: removing the first point moves no other
    // entry), the rest are the tail.
    std::size_t Size() const noexcept { return size_; }
    std::size_t Stored() const noexcept { return code.size() - head; }
    bool HasTail() const noexcept { return Stored() < size_; }
    Integer* Left() noexcept { return left.data() + head; }
    Integer* Top() noexcept { return top.data() + head; }
    std::uint32_t* Code() noexcept { return code.data() + head; }
    const Integer* Left() const noexcept { return left.data() + head; }
    const Integer* Top() const noexcept { return top.data() + head; }
    const std::uint32_t* Code() const noexcept { return code.data() + head; }
    // n stored entries, all to be written.
    void Resize(std::size_t n)
    {
        Compact();
        left.resize(n);
        top.resize(n);
        code.resize(n);
        size_ = n;
        tail_ = Tail{};
        tail_.mappedEnd = tail_.readEnd = n;
        unread = 0;
        extent = 0;
        PlacesRewritten();
    }
    void DropFront() noexcept;
    // A stored entry for a point appended at the end, whose marker the drawing
    // reads (the tail, if any, is stored first: `xs`, `ys` are the values of
    // every point; False, nothing done, without them).
    bool AppendUnread(Integer l, Integer t, std::uint32_t flags, const Double* xs, const Double* ys);
    // An entry in the tail for a point appended by value standing at (l, t),
    // whose marker the drawing reads: False (nothing done) when the tail's
    // appended points stand elsewhere (AppendUnread then).
    [[gnu::always_inline]] bool AppendToTail(Integer l, Integer t) noexcept
    {
        if (!HasTail()) {
            tail_ = Tail{};
            tail_.mappedEnd = tail_.readEnd = size_;
            tail_.left = l;
            tail_.top = t;
        } else if (tail_.mappedEnd < size_) {
            if (tail_.left != l || tail_.top != t) return false;
        } else {
            tail_.left = l;
            tail_.top = t;
        }
        ++size_;
        ++unread;
        return true;
    }
    // The last `unread` entries are of appended points whose markers are not read.
    std::size_t unread = 0;

    // The first `upTo` entries' lefts (tops) are the mapping's of their values
    // with this scale: a mapping with the same one need not work them out again.
    struct Mapped {
        bool valid = false;
        Double from = 0.0, scale = 0.0;
        Integer origin = 0;
        std::size_t upTo = 0;
        bool Same(Double f, Double s, Integer o) const noexcept { return valid && from == f && scale == s && origin == o; }
    } leftsMapped, topsMapped;
    // An entry's place was written from elsewhere.
    void PlacesRewritten() noexcept { leftsMapped = topsMapped = Mapped{}; }
    std::vector<PlainMarkers::Style> styles;
    // The largest Width or Height among the points whose markers were read
    // since the copy was made (a bound: a point's box reaches no farther from
    // its place; a box with a negative side holds no pixel).
    Int64 extent = 0;

    // ---- The tail ----
    // The mapping put every entry of the tail where its values lie on these
    // scales (the horizontal from `hFrom`, the vertical reversed from `vFrom`).
    void TailMapped(Double hFrom, Double hScale, Integer hOrigin, Double vFrom, Double vScale, Integer vOrigin) noexcept
    {
        tail_.h = Scale{hFrom, hScale, hOrigin};
        tail_.v = Scale{vFrom, vScale, vOrigin};
        tail_.mappedEnd = size_;
    }
    // The tail's entries whose markers are not read yet, and the code (less
    // its flags) they all take once read.
    bool TailUnread() const noexcept { return tail_.readEnd < size_; }
    void TailRead(std::uint32_t base) noexcept
    {
        tail_.base = base;
        tail_.readEnd = size_;
    }
    // The code the tail's read entries share, while some are (else none).
    bool TailReadBase(std::uint32_t& base) const noexcept
    {
        base = tail_.base;
        return tail_.readEnd > Stored();
    }
    // Stores the tail's entries, worked out from the values of every point.
    void Store(const Double* xs, const Double* ys) { StoreTail(xs, ys, true); }
    // Some of the tail's entries stand where an earlier mapping put them: the
    // points are being drawn again.
    bool TailMappedBefore() const noexcept { return tail_.mappedEnd > Stored(); }
    // Stores the tail's entries with their codes alone, less their range
    // marks, their places zero (past the entries leftsMapped and topsMapped
    // hold): for a mapping that writes the place of every entry past those
    // and the range mark of every stored entry at once.
    void StoreForMapping(const Double* xs, const Double* ys) { StoreTail(xs, ys, false); }

    // One entry's place and code (stored, or worked out from the values).
    Integer LeftAt(std::size_t k, const Double* xs) const noexcept;
    Integer TopAt(std::size_t k, const Double* ys) const noexcept;
    std::uint32_t CodeAt(std::size_t k, const Double* xs, const Double* ys) const noexcept;

    // Runs visit(first, n, lefts, tops, codes) for the entries from `first` to
    // the end in order, a run at a time, each run's places and codes in
    // arrays, until it answers False: the stored entries where they are kept,
    // the tail's worked out into a scratch run at a time (from the values of
    // every point). A visit that reads only the gap marks of the codes says
    // so (`gapsOnly`: the tail's range marks are left out).
    static constexpr std::size_t kRun = 1024;
    template <class Visit>
    void Runs(std::size_t first, const Double* xs, const Double* ys, Visit visit, bool gapsOnly = false) const
    {
        const std::size_t stored = Stored();
        if (first < stored) {
            if (!visit(first, stored - first, Left() + first, Top() + first, Code() + first)) return;
            first = stored;
        }
        if (first >= size_ || !xs || !ys) return;
        Integer lefts[kRun], tops[kRun];
        std::uint32_t codes[kRun];
        while (first < size_) {
            const std::size_t n = std::min(kRun, size_ - first);
            TailRun(first, n, xs, ys, lefts, tops, codes, gapsOnly);
            if (!visit(first, n, lefts, tops, codes)) return;
            first += n;
        }
    }
    // Runs for a markers' pass: while the tail's entries are all mapped and
    // read and share one plain shape's style, each run of the tail is handed
    // to shown(first, n, style, lefts, tops, count) instead, as the places of
    // its entries whose markers show (values within markRanges, place within
    // the region's columns [low, high] and rows [top, foot]), in order, where
    // ShownPlaces can tell them; the others as Runs hands them to visit.
    template <class Visit, class Shown>
    void MarkerRuns(const Double* xs, const Double* ys, Int64 low, Int64 high, Int64 top, Int64 foot, Visit visit,
                    Shown shown) const
    {
        const std::size_t stored = Stored();
        if (stored > 0 && !visit(std::size_t(0), stored, Left(), Top(), Code())) return;
        if (stored >= size_ || !xs || !ys) return;
        // (A code of nothing or of their own drawings lies below kFirstStyle:
        // less it, unsigned, it is past any table's end.)
        const bool oneStyle = tail_.mappedEnd >= size_ && tail_.readEnd >= size_ &&
                              tail_.base - kFirstStyle < styles.size() && low <= high && top <= foot;
        ShownPlaces places;
        if (oneStyle)
            places = ShownPlaces{tail_.h.from,    tail_.h.scale,   tail_.h.origin, tail_.v.from,
                                 tail_.v.scale,   tail_.v.origin,  markRanges.hMin, markRanges.hMax,
                                 markRanges.vMin, markRanges.vMax, low,            high,
                                 top,             foot};
        Integer lefts[kRun], tops[kRun];
        std::uint32_t codes[kRun];
        for (std::size_t first = stored; first < size_;) {
            const std::size_t n = std::min(kRun, size_ - first);
            const std::size_t count = oneStyle ? places.Gather(xs + first, ys + first, n, lefts, tops, lanes)
                                               : ShownPlaces::kCannotTell;
            if (count != ShownPlaces::kCannotTell) {
                shown(first, n, styles[tail_.base - kFirstStyle], lefts, tops, count);
            } else {
                TailRun(first, n, xs, ys, lefts, tops, codes);
                if (!visit(first, n, lefts, tops, codes)) return;
            }
            first += n;
        }
    }
    // The codes of every entry together (bitwise or; the tail's without their
    // gap and range marks).
    std::uint32_t AnyCode() const noexcept
    {
        std::uint32_t any = 0;
        const std::uint32_t* codes = Code();
        for (std::size_t k = 0, n = Stored(); k < n; ++k) any |= codes[k];
        if (tail_.readEnd > Stored()) any |= tail_.base;
        if (TailUnread()) any |= kOwnDrawing | kUnread;
        return any;
    }

    // What the x-y drawing makes of a point: its marker (a plain shape's
    // style takes a place in the table when it differs from the last one)
    // and, unless the point paints nothing, whether its values lie within
    // the ranges.
    struct Look {
        PlainMarkers::Class kind = PlainMarkers::Class::Nothing;
        PlainMarkers::Style style;
        bool inRange = false;
    };
    // The code (less its flags) of a point's marker, as Classify gives it.
    std::uint32_t MarkerOf(const cNode& node, PlainMarkers& classifier, Look& look);
    // Stored entry k's code read from the point, its place left as it is (and
    // the bound of the box sides grown).
    Look Classify(const cNode& node, std::size_t k, PlainMarkers& classifier, const Ranges& ranges);
    // Stored entry k read from the point: its place and its code.
    Look Read(const cNode& node, std::size_t k, PlainMarkers& classifier, const Ranges& ranges)
    {
        Left()[k] = node.Left;
        Top()[k] = node.Top;
        return Classify(node, k, classifier, ranges);
    }

private:
    struct Scale {
        Double from = 0.0, scale = 0.0;
        Integer origin = 0;
    };
    struct Tail {
        // Entries Stored() … mappedEnd - 1 stand where the last mapping put
        // their values (scales h, v); the others (appended since) at (left, top).
        std::size_t mappedEnd = 0;
        Scale h, v;
        Integer left = 0, top = 0;
        // Entries Stored() … readEnd - 1 have read markers, all `base`; the
        // others are unread.
        std::size_t readEnd = 0;
        std::uint32_t base = kOwnDrawing;
    };
    // The tail's entries first … first + n - 1 into the arrays.
    void TailRun(std::size_t first, std::size_t n, const Double* xs, const Double* ys, Integer* lefts, Integer* tops,
                 std::uint32_t* codes, bool gapsOnly = false) const noexcept;
    // Their codes alone.
    void TailCodes(std::size_t first, std::size_t n, const Double* xs, const Double* ys, std::uint32_t* codes,
                   bool gapsOnly) const noexcept;
    std::uint32_t TailCode(std::size_t k, Double x, Double y) const noexcept;
    void StoreTail(const Double* xs, const Double* ys, bool places);
    void Compact() noexcept
    {
        if (head == 0) return;
        left.erase(left.begin(), left.begin() + std::ptrdiff_t(head));
        top.erase(top.begin(), top.begin() + std::ptrdiff_t(head));
        code.erase(code.begin(), code.begin() + std::ptrdiff_t(head));
        head = 0;
    }
    PodVector<Integer> left, top;
    PodVector<std::uint32_t> code;
    std::size_t head = 0;
    std::size_t size_ = 0;
    Tail tail_;
};
