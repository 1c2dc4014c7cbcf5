#pragma once
// What a curve knows of its points besides the point objects in its Node
// collection: their values in dense form, the points appended by value whose
// objects are not made yet, and what is known of the values (how many are
// finite, whether an element may be nil). The curve's passes read this
// instead of a million point objects. (What the curve knows of the
// collection itself, which elements anyone else may write, is its watch:
// PointWatch.h.)
//
// | holds                                  | stale when                           | made fresh by                         |
// |----------------------------------------|--------------------------------------|---------------------------------------|
// | values: X and Y of every point         | see DenseValues.h                    | see DenseValues.h                     |
// | lazy: the points appended by value and | never: their values are in `values`, | made (cCurve::Materialise) before     |
// | not made yet, the collection's last    | which holds every point's while any  | anyone but the curve reads, changes   |
// | lazy.Count() elements (its unmade      | is not made                          | or takes the collection for writing,  |
// | ones); their titles and places         |                                      | and before the values are dropped     |
// | finite: how many X and Y are finite    | a value written; the collection      | appends and removals keep it; the     |
// | (`known` while they are counted)       | handed out                           | extremes' pass over every point       |
// | mayHoldNil: an element may be nil      | (set) the collection handed out;     | the look's pass over the handles      |
// |                                        | always while references are loose    | (PointWatch::See); clearing           |
// | revision: counts the changes of the    | (a count: everything kept from the   | —                                     |
// | points that can leave an element       | points names the revision it holds)  |                                       |
// | holding another point or other values  |                                      |                                       |
// | (PointsChange.h says which)            |                                      |                                       |
// | visited: points the curve's passes     | (a count)                            | —                                     |
// | read (in any form)                     |                                      |                                       |
// | held: which points the elements (1 …)  | every way a point comes into an      | see HeldPoints.h                      |
// | hold, and how many times               | element or leaves one tells it once  |                                       |
// | appended: what the last append by      | see AppendStamp.h                    | see AppendStamp.h                     |
// | value found (the next may repeat it)   |                                      |                                       |
//
// What a point appended by value (LazyPoints.h) holds, byte by byte, and what
// each buys; it has no object until the collection is read:
//
// | where                          | bytes a point                | what it buys                                      |
// |--------------------------------|------------------------------|---------------------------------------------------|
// | values (DenseValues.h)         | 16: X and Y (8 each); 16.8   | the statistics, the mapping and the drawing       |
// |                                | with the arrays' reserve at  | without an object; the point's own values until   |
// |                                | 10^6                         | it is made                                        |
// | its element of the collection  | 0: a count of elements not   | Count, UBound and the writes count as for a made  |
// | (Array::AppendUnmade)          | made yet                     | element                                           |
// | lazy: title, place, chart      | 0: one run (a few dozen      | the object made later reads as AddNode would have |
// |                                | bytes) for a run added alike | made it                                           |
// | the drawing's copy (the mirror | 0: its tail's place, marker  | a redraw after a pan or zoom reads no object      |
// | tail, PointMirror.h)           | and marks come from the      |                                                   |
// |                                | values and the mapping's     |                                                   |
// |                                | scales                       |                                                   |
// | finite, held, the statistics'  | 0: counts and passes for all | results worked out once when read, not per point  |
// | debts                          | points                       |                                                   |
//
// (The benchmarks of a build measure the heap growth over it: at 10^6
// points, the 16.8 above and the first picture, 800 x 600 x 4 bytes, 1.9 a
// point.) A point made as an object holds its
// object, its element's reference (8 bytes) and, once drawn, 12 bytes of the
// mirror (PointMirror.h), besides its 16 here.
#include "chart/curves/AppendStamp.h"
#include "chart/curves/CommandTurns.h"
#include "chart/curves/DenseValues.h"
#include "chart/curves/HeldPoints.h"
#include "chart/curves/KeptResults.h"
#include "chart/curves/LazyPoints.h"
#include "chart/objects/NodeCurveLink.h"

#include "platform/Holds.h"
#include "platform/Ref.h"
#include "platform/Types.h"

#include <cstdint>

class ORVEX_SILENT("the curve's store of its points' values") PointStore {
public:
    PointStore() = default;
    PointStore(const PointStore&) = delete;
    PointStore& operator=(const PointStore&) = delete;

    DenseValues values;
    LazyPoints lazy;
    // The next append by value may repeat the last one's stores
    // (cCurve::RepeatAppend) while this stands.
    AppendStamp appended;
    FiniteCounts finite;
    bool mayHoldNil = false;
    std::uint64_t revision = 0;
    // The link the curve's points share: their writes reach the curve through
    // it, and its curve is cleared when the curve goes (or takes another:
    // PointWatch::Relink).
    NodeCurveLinkRef link = MakeNodeCurveLink();
    // Which points the elements hold, and how many times (HeldPoints.h).
    HeldPoints held;
    // A point came into an element (1 …) / left one: every way in and out
    // tells the record here, and the point reports to the curve while an
    // element holds it. Without room for that the curve lost track of its
    // points (NodeCurveLink::lost).
    void Enter(const Ref<cNode>& point) noexcept
    {
        if (!held.Came(point, link)) link->lost = true;
    }
    void LetGo(const Ref<cNode>& point) noexcept { held.Went(point, link.get()); }

    // Points read by the curve's passes, added once per pass: what a test or
    // benchmark counts to tell constant work from a pass over every point.
    std::uint64_t Visited() const noexcept { return visited_; }
    void Visit(Integer points) noexcept { visited_ += std::uint64_t(points > 0 ? points : 0); }

    // The point whose X, Y or error limit is being written, with its X and Y
    // before: the finite counts follow a write that leaves each value as
    // finite as it was.
    struct Writing {
        const cNode* node = nullptr;
        Double x = 0.0, y = 0.0;
    };
    Writing writing;
    // While the points not made yet are being made (making them reads the
    // collection, which would make them again).
    bool making = false;

    // The curve's own turns, while it belongs to no chart (a chart's curves
    // share their chart's).
    CommandTurns turns;

private:
    std::uint64_t visited_ = 0;
};
