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
    if (since < base_ || since > edits_) return false;
    points.assign(log_.begin() + std::ptrdiff_t(since - base_), log_.end());
    return true;
}
