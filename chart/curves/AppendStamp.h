#pragma once
// What the curve's last append by value (cCurve::AddCopyOfLast) found, so
// that the next one, when none of it changed, is only the stores that append
// a point kept as values: its values, one more element not made yet, the run
// of titles and places it continues, the mirror's entry and the counts that
// follow an append. A million points loaded one by one then cost those
// stores, not the decisions of the first append a million times.
//
// | holds                                  | stale when                         | made fresh by                        |
// |----------------------------------------|------------------------------------|--------------------------------------|
// | writes, count: the collection's count  | anyone took an element or the      | an append by value that kept the     |
// | of writes and its last index after the | collection for writing, or changed | point as values (then: the values    |
// | append                                 | it (its own calls, the curve's     | stood for the points, nothing was    |
// |                                        | removal, sort, clearing, an append | loose or watched, the look at the    |
// |                                        | of an object)                      | collection and the mirror followed,  |
// | unmade: how many points were not made  | anyone read the collection (its    | and the results were owed)           |
// | yet                                    | points were made)                  |                                      |
// | revision, edits: the points revision   | a value, error limit, place or     |                                      |
// | and the count of place and display     | display field written; any change  |                                      |
// | writes                                 | of the points but an append; a     |                                      |
// |                                        | layout that placed the points      |                                      |
//
// While these stand, nothing took an element or the collection for writing,
// changed it or read it since, no value was written and no layout placed the
// points (a mapping restamps the edits): no reference is loose or watched, no
// element may be nil, the look at the collection, the copy of the values and
// the mirror still stand for the points, and the last point stands where it
// was added. The rest of what the first append decided on the host may
// change without touching the points, and each append looks at it again:
// whether the statistics are on and the results owed with the curve's
// visibility as it is (else what is owed is worked out first, the general
// way), the chart, and whether the point continues the run of places and
// titles.
#include "platform/Holds.h"
#include "platform/Types.h"

#include <cstdint>

struct ORVEX_SILENT("a value: what the curve's last append by value found") AppendStamp {
    bool valid = false;
    std::uint64_t writes = 0;
    Integer count = 0;
    Integer unmade = 0;
    std::uint64_t revision = 0;
    std::uint64_t edits = 0;

    bool Stands(std::uint64_t w, Integer c, Integer u, std::uint64_t r, std::uint64_t e) const noexcept
    {
        return valid && writes == w && count == c && unmade == u && revision == r && edits == e;
    }
    void Take(std::uint64_t w, Integer c, Integer u, std::uint64_t r, std::uint64_t e) noexcept
    {
        *this = AppendStamp{true, w, c, u, r, e};
    }
    // The stamp of one more append of the same kind: one more write, point
    // and point not made yet; the revision and the edits as they were.
    void Advance() noexcept
    {
        ++writes;
        ++count;
        ++unmade;
    }
};
