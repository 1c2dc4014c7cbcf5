#include "chart/curves/EditLog.h"

void EditLog::Written(FieldEffect effect, const cNode* who) noexcept
{
    if (effect == FieldEffect::Place) ++placeEdits_;
    ++edits_;
    if (paused_) return;
    if (log_.size() >= kSize) {
        // Full: the earlier writes are no longer known one by one.
        log_.clear();
        base_ = edits_ - 1;
    }
    if (log_.capacity() < kSize) {
        try {
            log_.reserve(kSize);
        } catch (...) {
            log_.clear();
            base_ = edits_;
            return;
        }
    }
    log_.push_back(who);
}

bool EditLog::Since(std::uint64_t since, std::vector<const cNode*>& points) const
{
    // Nothing written since: known, whatever the log holds.
    if (since == edits_) {
        points.clear();
        return true;
    }
    // The log holds every write after its base only while none went unlogged
    // (paused, or no room): then its base and its length add up to the count.
    if (since < base_ || since > edits_ || base_ + log_.size() != edits_) return false;
    points.assign(log_.begin() + std::ptrdiff_t(since - base_), log_.end());
    return true;
}
