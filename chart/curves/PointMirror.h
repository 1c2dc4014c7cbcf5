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
#include "chart/curves/PlainMarkers.h"
#include "chart/curves/PodVector.h"
#include "chart/objects/cNode.h"

#include "platform/Holds.h"
#include "platform/Types.h"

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

    // Point i at entry i - 1 (Left()[i - 1] …). The entries before `head` are
    // free: removing the first point moves no other entry.
    Integer* Left() noexcept { return left.data() + head; }
    Integer* Top() noexcept { return top.data() + head; }
    std::uint32_t* Code() noexcept { return code.data() + head; }
    const Integer* Left() const noexcept { return left.data() + head; }
    const Integer* Top() const noexcept { return top.data() + head; }
    const std::uint32_t* Code() const noexcept { return code.data() + head; }
    std::size_t Size() const noexcept { return code.size() - head; }
    // n entries, all to be written.
    void Resize(std::size_t n)
    {
        Compact();
        left.resize(n);
        top.resize(n);
        code.resize(n);
        unread = 0;
        extent = 0;
        PlacesRewritten();
    }
    void DropFront() noexcept
    {
        if (Size() == 0) return;
        ++head;
        if (unread > Size()) unread = Size();
        for (Mapped* mapped : {&leftsMapped, &topsMapped})
            if (mapped->upTo > 0) --mapped->upTo;
        // The free entries never outnumber the others for long.
        if (head >= 64 && head > Size()) Compact();
    }
    // An entry for a point appended at the end, whose marker the drawing reads.
    void AppendUnread(Integer l, Integer t, std::uint32_t flags)
    {
        left.push_back(l);
        top.push_back(t);
        code.push_back(kOwnDrawing | kUnread | flags);
        ++unread;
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

    // What the x-y drawing makes of a point: its marker (a plain shape's
    // style takes a place in the table when it differs from the last one)
    // and, unless the point paints nothing, whether its values lie within
    // the ranges.
    struct Look {
        PlainMarkers::Class kind = PlainMarkers::Class::Nothing;
        PlainMarkers::Style style;
        bool inRange = false;
    };
    // Entry k's code read from the point, its place left as it is (and the
    // bound of the box sides grown).
    Look Classify(const cNode& node, std::size_t k, PlainMarkers& classifier, const Ranges& ranges);
    // Entry k read from the point: its place and its code.
    Look Read(const cNode& node, std::size_t k, PlainMarkers& classifier, const Ranges& ranges)
    {
        Left()[k] = node.Left;
        Top()[k] = node.Top;
        return Classify(node, k, classifier, ranges);
    }

private:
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
};
