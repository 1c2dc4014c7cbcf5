// The drawing copy's tail (points appended by value) worked out a run at a
// time, at every width, against each entry worked out on its own (LeftAt,
// TopAt, CodeAt), exactly: every pair of values at, just inside and just
// outside the range ends, infinite, not numbers or huge, read entries and
// unread ones, mapped and not, tails starting at every place within a four
// and runs past the scratch run's length; the range marks left out where the
// pass reads the gaps alone; the same entries stored.
#include "EveryWidth.h"

#include "chart/curves/PointMirror.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace mirror_tail_tests {

namespace {

constexpr std::uint32_t kStyle = PointMirror::kFirstStyle;

// The ranges: columns 0 … 200, rows −5 … 100.
const PointMirror::Ranges kRanges{0.0, 200.0, -5.0, 100.0};

struct Values {
    std::vector<Double> xs, ys;
};

// Every pair of values around the ranges' ends, `copies` times over, after
// `stored` entries' values (which the tail does not read).
Values PairsAroundTheEnds(std::size_t stored, std::size_t copies)
{
    Values v;
    v.xs.assign(stored, 7.0);
    v.ys.assign(stored, 7.0);
    const std::vector<Double> xs = AroundRange(kRanges.hMin, kRanges.hMax);
    // (Quarters on the places' scale of 2: pixels at halves.)
    std::vector<Double> ys = AroundRange(kRanges.vMin, kRanges.vMax);
    ys.insert(ys.end(), {99.75, -4.75, 0.25});
    for (std::size_t c = 0; c < copies; ++c)
        for (const Double x : xs)
            for (const Double y : ys) {
                v.xs.push_back(x);
                v.ys.push_back(y);
            }
    return v;
}

// The entries' places and codes as the copy's runs hand them on.
struct Entries {
    std::vector<Integer> lefts, tops;
    std::vector<std::uint32_t> codes;
};

Entries RunsOf(const PointMirror& m, const Values& v, bool gapsOnly)
{
    Entries e;
    m.Runs(
        0, v.xs.data(), v.ys.data(),
        [&](std::size_t, std::size_t n, const Integer* lefts, const Integer* tops, const std::uint32_t* codes) {
            e.lefts.insert(e.lefts.end(), lefts, lefts + n);
            e.tops.insert(e.tops.end(), tops, tops + n);
            e.codes.insert(e.codes.end(), codes, codes + n);
            return true;
        },
        gapsOnly);
    return e;
}

// A copy of `stored` stored entries, then a tail: `read` entries whose
// markers are read (all `base`), `unread` more, mapped (places on scales of
// 2 from columns 10 and rows 5), then `unmapped` more standing at (3, 4).
PointMirror Tail(std::size_t stored, std::size_t read, std::size_t unread, std::size_t unmapped, std::uint32_t base,
                 VectorLanes lanes)
{
    PointMirror m;
    m.lanes = lanes;
    m.markRanges = kRanges;
    m.styles.push_back(PlainMarkers::Style{});
    m.Resize(stored);
    for (std::size_t k = 0; k < stored; ++k) {
        m.Left()[k] = m.Top()[k] = Integer(k);
        m.Code()[k] = PointMirror::kNothing;
    }
    const auto append = [&m](std::size_t count) {
        for (std::size_t k = 0; k < count; ++k) EXPECT_TRUE(m.AppendToTail(3, 4));
    };
    append(read);
    m.TailRead(base);
    append(unread);
    m.TailMapped(0.0, 2.0, 10, kRanges.vMax, 2.0, 5);
    append(unmapped);
    return m;
}

struct Shape {
    std::size_t stored, read, unread, unmapped, copies;
};

// Tails of every start within a four and of lengths that are not whole fours,
// one past the scratch run (1024 entries).
const Shape kShapes[] = {{0, 0, 0, 0, 1},   {1, 0, 0, 0, 1},   {2, 3, 0, 0, 1},   {3, 0, 5, 0, 1},
                         {0, 0, 3, 2, 1},   {5, 1, 2, 3, 1},   {1, 150, 7, 1, 1}, {2, 1100, 3, 0, 1},
                         {3, 7, 700, 0, 8}, {0, 1300, 0, 9, 8}};

TEST(MirrorTail, EveryWidthWorksOutWhatEachEntryOnItsOwnGives)
{
    std::size_t inRange = 0;
    for (const Shape& shape : kShapes)
        for (const std::uint32_t base : {kStyle, PointMirror::kOwnDrawing, PointMirror::kNothing})
            for (const VectorLanes lanes : kEveryWidth)
                for (const bool gapsOnly : {false, true}) {
                    const Values v = PairsAroundTheEnds(shape.stored, shape.copies);
                    // (The entries past the values' pairs are given some
                    // values: the pairs again.)
                    PointMirror m = Tail(shape.stored, shape.read, shape.unread, shape.unmapped, base, lanes);
                    Values all = v;
                    while (all.xs.size() < m.Size()) {
                        all.xs.push_back(v.xs[all.xs.size() % v.xs.size()]);
                        all.ys.push_back(v.ys[all.ys.size() % v.ys.size()]);
                    }
                    SCOPED_TRACE(std::to_string(shape.stored) + " stored, " + std::to_string(m.Size()) +
                                 " entries, base " + std::to_string(base) + (gapsOnly ? ", gaps only" : "") +
                                 LanesName(lanes));
                    const Entries e = RunsOf(m, all, gapsOnly);
                    ASSERT_EQ(e.codes.size(), m.Size());
                    for (std::size_t k = shape.stored; k < m.Size(); ++k) {
                        const std::uint32_t want = m.CodeAt(k, all.xs.data(), all.ys.data());
                        ASSERT_EQ(e.codes[k], gapsOnly ? want & ~PointMirror::kInRange : want)
                            << "entry " << k << " at (" << all.xs[k] << ", " << all.ys[k] << ")";
                        ASSERT_EQ(e.lefts[k], m.LeftAt(k, all.xs.data())) << "entry " << k << " x " << all.xs[k];
                        ASSERT_EQ(e.tops[k], m.TopAt(k, all.ys.data())) << "entry " << k << " y " << all.ys[k];
                        inRange += (want & PointMirror::kInRange) != 0;
                    }
                    // Stored, the entries are the same.
                    if (gapsOnly) continue;
                    PointMirror stored = m;
                    stored.Store(all.xs.data(), all.ys.data());
                    ASSERT_FALSE(stored.HasTail());
                    for (std::size_t k = shape.stored; k < m.Size(); ++k) {
                        ASSERT_EQ(stored.Code()[k], e.codes[k]) << "entry " << k;
                        ASSERT_EQ(stored.Left()[k], e.lefts[k]) << "entry " << k;
                        ASSERT_EQ(stored.Top()[k], e.tops[k]) << "entry " << k;
                    }
                }
    // The pairs decide something: some entries are within the ranges.
    EXPECT_GT(inRange, 1000u);
}

// The codes at the ranges' ends, one entry at a time: each end is within,
// the value past it is not.
TEST(MirrorTail, AnEntryAtARangesEndIsWithinAndOnePastItIsNot)
{
    const Double xs[] = {0.0, 200.0, 50.0, 50.0, Below(0.0), Above(200.0), 50.0, 50.0};
    const Double ys[] = {50.0, 50.0, -5.0, 100.0, 50.0, 50.0, Below(-5.0), Above(100.0)};
    for (const VectorLanes lanes : kEveryWidth) {
        PointMirror m = Tail(0, 8, 0, 0, kStyle, lanes);
        const Entries e = RunsOf(m, Values{{std::begin(xs), std::end(xs)}, {std::begin(ys), std::end(ys)}}, false);
        for (std::size_t k = 0; k < 8; ++k)
            EXPECT_EQ(e.codes[k], kStyle | (k < 4 ? PointMirror::kInRange : 0u)) << "entry " << k << LanesName(lanes);
    }
}

}  // namespace

}  // namespace mirror_tail_tests
