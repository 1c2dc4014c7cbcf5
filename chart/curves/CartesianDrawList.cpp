/*
 * Collects a curve's join segments and marker steps for repeated painting. The newest segment
 * stays outside the batch until a segment that doesn't extend it, or a draw, flushes it, while
 * shapes become counted runs of one style, broken by point steps.
 */
#include "chart/curves/CartesianDrawList.h"

#include "chart/objects/DotLine.h"

#include "platform/Graphics.h"

#include <algorithm>

JoinSegments::JoinSegments(bool merge) : merge_(merge), ends_(Array<Integer>::WithUBound(0)) {}

// Element 0 is unused and vanishes in the division: two flushed segments make 9 / 4 = 2.
Integer JoinSegments::Count() const noexcept { return Integer(ends_.Vector().size() / 4) + (pending_ ? 1 : 0); }

void JoinSegments::Flush()
{
    if (!pending_) return;
    std::vector<Integer>& v = ends_.Vector();
    v.insert(v.end(), last_, last_ + 4);
    pending_ = false;
}

void JoinSegments::Draw(Graphics& g, const String& pattern)
{
    Flush();
    if (Count() == 0) return;
    if (pattern.isEmpty()) {
        g.DrawLines(ends_);
        return;
    }
    const std::vector<Integer>& v = ends_.Vector();
    for (std::size_t i = 1; i + 3 < v.size(); i += 4) DotLine(g, v[i], v[i + 1], v[i + 2], v[i + 3], pattern);
}

void MarkerSteps::AddPaints(const PlainMarkers::Style& style, const Integer* corners, std::size_t count)
{
    if (count == 0) return;
    // Only the newest style is compared, so styles A, B, A take three entries.
    if (styles_.empty() || !(styles_.back() == style)) styles_.push_back(style);
    const std::uint32_t code = std::uint32_t(styles_.size() - 1);
    // (A step counts at most 2^31 shapes: more take another step.)
    constexpr std::uint32_t kMost = 0x7FFFFFFFu;
    corners_.insert(corners_.end(), corners, corners + 2 * count);
    while (count > 0) {
        if (steps_.empty() || steps_.back().code != code || steps_.back().count == kMost)
            steps_.push_back(Step{code, 0});
        const std::uint32_t take = std::uint32_t(std::min<std::size_t>(count, kMost - steps_.back().count));
        steps_.back().count += take;
        count -= take;
    }
}

void MarkerSteps::AddPoint(Integer index)
{
    // The top bit keeps this code from matching a style's, so shapes added next start a new step.
    steps_.push_back(Step{std::uint32_t(index) | kPointBit, 0});
    ++points_;
}
