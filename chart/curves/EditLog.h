#pragma once
// Which of a curve's points had their pixel places or display fields written
// (WatchedField.h), and how often: the kept mapping and drawing are brought up
// to date from the few points written instead of from every point.
//
// | holds                                     | stale when                        | made fresh by                  |
// |-------------------------------------------|-----------------------------------|--------------------------------|
// | Edits(): writes of places and display     | never (counts)                    | Written; PlacesMoved           |
// | fields; PlaceEdits(): of places           |                                   |                                |
// | the points written since Edits() stood at | the points are no longer the same | Written adds one; Restart      |
// | the log's base, one per write             | ones (Restart); full, it starts   | starts it again at Edits()     |
// |                                           | again after the last write; while |                                |
// |                                           | paused (or without room) writes   |                                |
// |                                           | go unlogged, and Since answers    |                                |
// |                                           | False until Restart               |                                |
//
// A point named in the log is one the curve holds: a point reports its writes
// only while it holds the curve's link, and a change that takes a point out
// of an element starts the log again (the points revision moves) before the
// point lets go of the link (PointsChange.h). One that left through a loose
// reference and was written before the curve's next look is dropped by that
// look, which finds a change and starts the log again before any reader uses
// it. So the curve may move the points the log names.
#include "chart/objects/WatchedField.h"
#include "platform/Holds.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class cNode;

class ORVEX_SILENT("the curve's record of written points") EditLog {
public:
    std::uint64_t Edits() const noexcept { return edits_; }
    std::uint64_t PlaceEdits() const noexcept { return placeEdits_; }

    // `who`'s place (FieldEffect::Place) or display field was written.
    void Written(FieldEffect effect, const cNode* who) noexcept;
    // The curve's mapping moved points itself: counted as their writes would
    // have been, not logged one by one.
    void PlacesMoved() noexcept
    {
        ++edits_;
        ++placeEdits_;
    }
    // The points are no longer the same ones: the log starts again.
    void Restart() noexcept
    {
        log_.clear();
        base_ = edits_;
    }
    // While paused (a pass that moves every point) writes are counted, not
    // logged; Resume starts the log again.
    void Pause() noexcept { paused_ = true; }
    void Resume() noexcept
    {
        paused_ = false;
        Restart();
    }
    // The points written since Edits() stood at `since`, in the order
    // written (a point may come more than once); False when they are no
    // longer all known (a write since went unlogged, or `since` lies before
    // the log's base or after the last write).
    bool Since(std::uint64_t since, std::vector<const cNode*>& points) const;

private:
    static constexpr std::size_t kSize = 256;
    std::uint64_t edits_ = 0;
    std::uint64_t placeEdits_ = 0;
    std::vector<const cNode*> log_;
    std::uint64_t base_ = 0;
    bool paused_ = false;
};
