#pragma once
// What happened to a curve's points. Every change of the points passes
// through the curve's one door: PointsChanging while the points are still as
// they were, the change itself, then PointsChanged. The
// door tells each part that keeps something worked out from the points what
// happened; this table is what each part does:
//
// | change       | point store (PointStore.h)     | results (KeptResults.h)  | mapping (PointMapping.h)      | edit log, drawing |
// |--------------|--------------------------------|--------------------------|-------------------------------|-------------------|
// | Appended     | values, finite counts and the  | owed ones stay owed when | the mirror follows (the new   | —                 |
// |              | look follow                    | they can, else settled   | marker is read later); the    |                   |
// |              |                                | first                    | places due stay due           |                   |
// | Removed      | the values follow, the finite  | owed after (when they    | point 1: the mirror and the   | log restarts      |
// |              | counts when results are owed;  | can be), else settled    | places due follow, the        |                   |
// |              | point 1: the points not made   | first; point 1: the fold | leaving point takes its place;|                   |
// |              | yet and the look follow too    | moves down when it can   | else places written first     |                   |
// |              | (any point, while the look     |                          |                               |                   |
// |              | keeps each element's point)    |                          |                               |                   |
// | ValueWritten | values dropped, counts unknown | settled first (or the    | —                             | log restarts      |
// |              |                                | values kept to be put    |                               |                   |
// |              |                                | back, KeptResults)       |                               |                   |
// | LimitWritten | —                              | as ValueWritten: before  | —                             | log restarts      |
// |              |                                | the write the point does |                               |                   |
// |              |                                | not say which field, and |                               |                   |
// |              |                                | its step is that of a    |                               |                   |
// |              |                                | value (NodeValueWriting) |                               |                   |
// | Written      | —                              | —                        | — (the log brings it up to    | logged            |
// | (a place or  |                                |                          | date)                         |                   |
// | display)     |                                |                          |                               |                   |
// | HandedOut    | points made; values dropped,   | settled first            | places written first          | —                 |
// | (anyone      | counts unknown, may hold nil;  |                          |                               |                   |
// | else's       | a change made directly also    |                          |                               |                   |
// | change, the  | moves the revision and marks   |                          |                               |                   |
// | elements or  | the sums stale at once; a      |                          |                               |                   |
// | the vector   | hand-out makes the references  |                          |                               |                   |
// | handed out)  | loose (the look keeps each     |                          |                               |                   |
// |              | element's point)               |                          |                               |                   |
// | (one element | points made; the element and   | — (looked at again first)| — (looked at again first)     | —                 |
// | only)        | its point remembered, looked   |                          |                               |                   |
// |              | at again before the curve      |                          |                               |                   |
// |              | relies on its points: as       |                          |                               |                   |
// |              | HandedOut when replaced        |                          |                               |                   |
// | Looked       | nil known again; a change      | —                        | —                             | log restarts on a |
// |              | found moves the revision       |                          |                               | change            |
// | Reordered    | points made; values dropped,   | settled first            | places written first          | log restarts      |
// | (Sort, Swap) | the kept points follow,        |                          |                               |                   |
// |              | revision moves (counts and nil |                          |                               |                   |
// |              | stay: the same points)         |                          |                               |                   |
// | Cleared      | emptied                        | settled first            | places written first          | log restarts      |
//
// Anything that names the points revision (the running sums, the fold, the
// mirror, the mapping stamp, the kept drawing) is stale once it moves; the
// door moves it for every change but an append.
#include "chart/curves/KeptResults.h"
#include "chart/objects/WatchedField.h"

#include "platform/Ref.h"
#include "platform/Types.h"

#include <cstdint>

class cNode;
struct PointMirror;

struct PointsChange {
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
