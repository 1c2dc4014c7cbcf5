#pragma once
// What a curve keeps of its results (CurveResult.h) between computations:
// whether they are owed, and the state of the passes they were worked out by,
// so that an append continues a pass instead of making it again.
//
// | holds                                | stale when                            | made fresh by                         |
// |--------------------------------------|---------------------------------------|---------------------------------------|
// | sums, extremes: owed, and the        | never wrong: owed results are worked  | Owe (after a removal or append, when  |
// | settings they fell due with          | out with those settings               | CanOwe); settled when a result is     |
// |                                      |                                       | read or written, or before what they  |
// |                                      |                                       | depend on changes                     |
// | running: the sums' pass over points  | the points change other than by       | CalcSums (continues it while current) |
// | 1 … upTo at a points revision        | appends (the revision moves)          |                                       |
// | fold: the extremes' passes over      | the revision moves; the error-bar     | CalcMaxMinValues (continues it); a    |
// | points 1 … upTo at a revision, with  | switch changes                        | removal of point 1 moves it down one  |
// | or without error bars                |                                       | place when it can (ShiftFront)        |
// | written: points whose X or Y was     | never: owed results are worked out    | Remember (a value written while       |
// | written while results were owed,     | with these values put back; emptied   | results are owed, instead of working  |
// | with their values then               | once nothing is owed, or when the     | them out at once); Forget             |
// |                                      | owed results come to stand for the    |                                       |
// |                                      | points as they are (an append or a    |                                       |
// |                                      | removal owes them anew)               |                                       |
//
// Owed results are exact only for points that have a finite X and a finite Y
// somewhere: the extremes of points without any keep what the last
// computation left, so no computation may then be left out (CanOwe).
#include "chart/curves/CurveResult.h"

#include "platform/Holds.h"
#include "platform/Numeric.h"
#include "platform/Types.h"

#include <array>
#include <cstddef>
#include <cstdint>

class DenseValues;
class cNode;

// How many points have a finite X and how many a finite Y, while known.
struct ORVEX_SILENT("the curve's kept results") FiniteCounts {
    bool known = true;
    Integer x = 0, y = 0;
    // The counts with a point's values added (sign 1) or taken away (-1).
    FiniteCounts With(Double vx, Double vy, Integer sign) const noexcept
    {
        FiniteCounts c = *this;
        // (Without a branch: a million appends by value each take this.)
        c.x += sign * Integer(IsFinite(vx));
        c.y += sign * Integer(IsFinite(vy));
        return c;
    }
};

// The state of the pass of CalcSums over points 1 … upTo, accumulated in point
// order, so that appending a point continues it and gives exactly (bit for bit)
// what a pass over all points gives: the plain sums, and for the centred sums
// the values of point 1 (refX, refY), which every point is shifted by, with the
// mean, the sums of squared deviations and the co-moment of the shifted values,
// updated point by point (Welford): no difference of large sums, so an offset
// of the values or a zero spread loses nothing.
struct ORVEX_SILENT("the curve's kept results") RunningSums {
    bool valid = false;
    std::uint64_t revision = 0;
    Integer upTo = 0;
    Double sumX = 0.0, sumY = 0.0, sumX2 = 0.0, sumY2 = 0.0, sumXY = 0.0;
    Double refX = 0.0, refY = 0.0;
    Double meanX = 0.0, meanY = 0.0, m2X = 0.0, m2Y = 0.0, coXY = 0.0;
};

// The extremes of points 1 … upTo as the passes over the points leave them
// (seeded from the first point with a finite value, once one was met), so that
// appending a point continues them.
struct ORVEX_SILENT("the curve's kept results") ExtremesFold {
    bool valid = false;
    std::uint64_t revision = 0;
    Integer upTo = 0;
    bool errorBars = false;
    bool seededX = false, seededY = false;
    Double maxX = 0.0, minX = 0.0, maxY = 0.0, minY = 0.0;
    Integer maxXPos = 0, minXPos = 0, maxYPos = 0, minYPos = 0;
    // Points with a finite X, a finite Y.
    Integer finiteX = 0, finiteY = 0;
};

class ORVEX_SILENT("the curve's kept results") KeptResults {
public:
    explicit KeptResults(cCurve* curve) noexcept : sums{curve, false}, extremes{curve, true} {}
    KeptResults(const KeptResults&) = delete;
    KeptResults& operator=(const KeptResults&) = delete;

    // The two parts that are owed or settled apart: the sums and what
    // follows from them, and the data extremes (which a redraw reads, and
    // which a removal at the front can often keep exact at once). The curve's
    // result fields point at them.
    CurveResultsDebt sums;
    CurveResultsDebt extremes;
    RunningSums running;
    ExtremesFold fold;

    // A point written while results were owed, with its values as they were
    // when they fell due: a step that writes a point and then appends or
    // removes one (which owes every result anew) leaves them owed instead of
    // working them out in between.
    //
    // `node` is held without a count, and written back through (the values
    // put back while owed results are worked out, cCurve::WithOwedValues):
    // it is one of the curve's points, alive and in the collection, for as
    // long as it is kept. Only a point that reports its writes to the curve
    // is kept, and a point that left every element reports to it no more
    // (PointWatch.h, "Points that come and go"); every change that takes a
    // point out of an element passes the curve's door first, which works the
    // owed results out or owes them anew for the points as they are (which
    // empties the list): the curve's removal and clearing, the collection's
    // own calls, a replaced watched element. Results are never owed while
    // references to unwatched elements are out, nor once the host took the
    // collection from the curve (PointWatch.h), nor while the curve has lost
    // track of which points hold its link (each look then finds the
    // elements may hold nil: PointWatch::SeeLost, and only a look or a
    // clearing, which looks first, finds otherwise), so no point can leave
    // unseen while it is kept here. (What the owner's call Array::RawData
    // leaves to its caller is that caller's: platform/Array.h.)
    struct WrittenPoint {
        const cNode* node = nullptr;
        Double x = 0.0, y = 0.0;
    };
    static constexpr std::size_t kWritten = 4;
    std::size_t WrittenCount() const noexcept { return writtenCount_; }
    const WrittenPoint* Written() const noexcept { return written_.data(); }
    // The point's values before a write (kept from its first write only);
    // False when no more can be kept.
    bool Remember(const cNode* node, Double x, Double y) noexcept;
    // The point left the curve: it is not kept any more (nothing owed reads
    // it: it is no element).
    void ForgetWritten(const cNode* node) noexcept;
    void ForgetWritten() noexcept
    {
        writtenCount_ = 0;
        valueWritten = false;
    }
    // A value (not only an error limit) was written since: the sums are not
    // current once the owed ones are worked out.
    bool valueWritten = false;

    bool Owed() const noexcept { return sums.owed || extremes.owed; }
    // Both parts fall due, with the settings as they stand now.
    void Owe(bool visible, bool errorBars) noexcept
    {
        for (CurveResultsDebt* part : {&sums, &extremes}) {
            part->owed = true;
            part->visible = visible;
            part->errorBars = errorBars;
        }
    }
    // Owed results may stand for `count` points with these finite counts,
    // while the settings are these: the settings they are owed with are
    // today's, and the points give every result anew.
    bool CanOwe(Integer count, const FiniteCounts& counts, bool visible, bool errorBars) const noexcept
    {
        for (const CurveResultsDebt* part : {&sums, &extremes})
            if (part->owed && (part->visible != visible || part->errorBars != errorBars)) return false;
        return counts.known && count >= 1 && counts.x > 0 && counts.y > 0;
    }
    // The running sums continue over points 1 … n of this revision.
    bool SumsCurrent(Integer n, std::uint64_t revision) const noexcept
    {
        return running.valid && running.revision == revision && running.upTo >= 1 && running.upTo <= n;
    }
    // The fold stands for points 1 … upTo of n at this revision and switch.
    bool FoldCurrent(Integer n, std::uint64_t revision, bool errorBars) const noexcept
    {
        return fold.valid && fold.revision == revision && fold.errorBars == errorBars && fold.upTo >= 1 &&
               fold.upTo <= n;
    }
    // Removing point 1 of n leaves the fold exact when none of its extremes is
    // held by that point (or, of X that never fall, the least X is found a few
    // points on): it is moved down one place at once (True), as a pass over the
    // remaining points would leave it. Only for a visible curve without error
    // bars whose extremes are not owed.
    bool ShiftFront(Integer n, std::uint64_t revision, DenseValues* values, Double removedX,
                    Double removedY) noexcept;

private:
    std::array<WrittenPoint, kWritten> written_{};
    std::size_t writtenCount_ = 0;
};
