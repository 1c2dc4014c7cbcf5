#pragma once
// What happened to a curve's points. Every change of the points passes
// through the curve's one door: PointsChanging while the points are still as
// they were, the change itself, then PointsChanged; all but the repeated
// append by value (cCurve::RepeatAppend), which, while what the last append by
// value found stands (AppendStamp.h), makes the stores the door made for
// that append and nothing else (a part the door changes on an append needs
// its store there too, or a fact in the stamp). The
// door tells each part that keeps something worked out from the points what
// happened; this table is what each part does:
//
// | change        | point store, watch           | results (KeptResults.h) | mapping (PointMapping.h)  | revision; edit log  |
// |               | (PointStore.h, PointWatch.h) |                         |                           |                     |
// |---------------|------------------------------|-------------------------|---------------------------|---------------------|
// | Appended      | references invalidated (the  | owed ones stay owed     | the mirror follows (the   | stays; —            |
// |               | watch looks first); values,  | when they can, else     | new marker is read later);|                     |
// |               | finite counts, the look      | settled first           | the places due stay due   |                     |
// |               | follow                       |                         |                           |                     |
// | Removed       | the values follow, the       | owed after (when they   | point 1: the mirror and   | moves; restarts     |
// |               | finite counts when results   | can be), else settled   | the places due follow,    |                     |
// |               | are owed; point 1: the points| first; point 1: the fold| the leaving point takes   |                     |
// |               | not made yet and the look    | moves down when it can  | its place; else places    |                     |
// |               | follow too (any point, while |                         | written first             |                     |
// |               | the look keeps each          |                         |                           |                     |
// |               | element's point)             |                         |                           |                     |
// | ValueWritten  | values dropped; the finite   | settled first (or the   | —                         | moves; restarts     |
// |               | counts stand while each value| values kept to be put   |                           |                     |
// |               | stays as finite as it was,   | back, KeptResults)      |                           |                     |
// |               | else unknown                 |                         |                           |                     |
// | LimitWritten  | —                            | as ValueWritten: before | —                         | moves; restarts     |
// |               |                              | the write the point does|                           |                     |
// |               |                              | not say which field, and|                           |                     |
// |               |                              | its step is that of a   |                           |                     |
// |               |                              | value (NodeValueWriting)|                           |                     |
// | Written (a    | —                            | —                       | — (the log brings it up   | stays; logged       |
// | place or      |                              |                         | to date)                  |                     |
// | display)      |                              |                         |                           |                     |
// | HandedOut     | points made; values dropped, | settled first           | places written first      | moves, with the sums|
// | (anyone       | counts unknown, may hold nil;|                         |                           | stale, when the     |
// | else's change | elements handed out as a     |                         |                           | elements hold other |
// | of the        | whole or the vector: the     |                         |                           | points (replaced: a |
// | collection,   | references are loose (the    |                         |                           | change made         |
// | told before   | look keeps each element's    |                         |                           | directly, an element|
// | it is made;   | point)                       |                         |                           | found replaced);    |
// | the elements  |                              |                         |                           | stays for a hand-out|
// | or the vector |                              |                         |                           | alone and for points|
// | handed out;   |                              |                         |                           | found appended (the |
// | an element    |                              |                         |                           | sums stale); —      |
// | found         |                              |                         |                           |                     |
// | replaced)     |                              |                         |                           |                     |
// | (one element  | points made; the element and | — (looked at again      | — (looked at again first) | —                   |
// | only)         | its point watched, looked at | first)                  |                           |                     |
// |               | again before the curve reads |                         |                           |                     |
// |               | its points or a result is    |                         |                           |                     |
// |               | read: HandedOut (replaced)   |                         |                           |                     |
// |               | when replaced                |                         |                           |                     |
// | Looked        | nil known again              | —                       | —                         | moves on a change   |
// |               |                              |                         |                           | found; restarts then|
// | Reordered     | points made; values dropped, | settled first           | places written first      | moves; restarts     |
// | (Sort, Swap)  | the kept points follow       |                         |                           |                     |
// |               | (counts and nil stay: the    |                         |                           |                     |
// |               | same points)                 |                         |                           |                     |
// | Cleared       | emptied; the watch forgets   | settled first           | places written first      | moves; restarts     |
// |               | the references (the vector,  |                         |                           |                     |
// |               | if handed out, stays loose)  |                         |                           |                     |
//
// A point that comes into an element reports to the curve from then on
// (PointStore::Enter). Points that leave (a removal, a clearing, anyone
// else's change, an element found replaced) let go of the curve's link once
// no element holds them (PointStore::LetGo, the record of the points held,
// HeldPoints.h; every point at a clearing), so they share no point with
// another curve any more. Their
// places and what was owed from them were worked out before the change, and
// the change left nothing that names them: the owed results were worked out
// or owed anew for the points as they are, and the edit log restarted (the
// table's results and last columns).
//
// Anything that names the points revision (the running sums, the fold, the
// mirror, the mapping stamp, the kept drawing) is stale once it moves; the
// last column says when it does. It stays where everything kept stands for
// the points as they are (a hand-out alone changed nothing yet, a written
// place or display field reaches the mirror through the edit log) or can be
// continued over them (an append).
#include "chart/curves/KeptResults.h"
#include "chart/objects/WatchedField.h"

#include "platform/Holds.h"
#include "platform/Ref.h"
#include "platform/Types.h"

#include <cstdint>

class cNode;
struct PointMirror;

struct ORVEX_SILENT("a change of the curve's points, told to its parts") PointsChange {
    enum class Kind : std::uint8_t {
        // The curve's own: a point appended at the end (an object, or one
        // kept as values and made later), a point removed.
        Appended,
        Removed,
        // A point's X or Y, or an error limit, written: before either write
        // the point reports ValueWritten (it does not say which field), after
        // it the one that was written.
        ValueWritten,
        LimitWritten,
        // A point's place or display field written.
        Written,
        // The collection changed, or taken for writing, by anyone but the
        // curve: any element may change.
        HandedOut,
        // A look at the collection's handles (CollectionLook) found what it
        // holds.
        Looked,
        // The curve's own exchange or sort of its points (nothing is handed
        // out for writing).
        Reordered,
        // Every point closed and removed.
        Cleared,
    };
    Kind kind;

    // Removed: the point's index, and the count before.
    Integer index = 0;
    Integer before = 0;
    // Reordered: the points first … last took other places, or (exchange)
    // the two points first and last exchanged theirs.
    Integer first = 0, last = 0;
    bool exchange = false;
    // The point: its object (nil while it is not made), its values.
    Ref<cNode> point;
    Double x = 0.0, y = 0.0;
    // Appended, not made: the place it stands at.
    Integer left = 0, top = 0;
    // Written: the effect and the point written.
    FieldEffect effect = FieldEffect::Drawing;
    const cNode* who = nullptr;
    // Looked: what the look found.
    bool changed = false, nil = false;
    // HandedOut: the elements hold other points than the curve last saw
    // (a change made directly, an element found replaced), or more points at
    // the end (appended behind the curve's back).
    bool replaced = false, appended = false;

    // Worked out by PointsChanging for PointsChanged:
    // the look at the collection follows the change;
    bool lookFollows = false;
    // the mirror that follows it (nil: none);
    PointMirror* mirror = nullptr;
    // the places due follow with the mirror;
    bool placesFollow = false;
    // Removed: the point is one not made yet (every point was);
    bool unmade = false;
    // the results after the removal are owed, with these finite counts;
    bool owe = false;
    FiniteCounts finite;
    // the extremes were moved down one place at once.
    bool extremesKept = false;

    explicit PointsChange(Kind k) noexcept : kind(k) {}
};
