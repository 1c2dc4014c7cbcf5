#include "chart/curves/CartesianDrawList.h"

#include "chart/objects/DotLine.h"

#include "platform/Graphics.h"

#include <algorithm>

JoinSegments::JoinSegments(bool merge) : merge_(merge), ends_(Array<Integer>::WithUBound(0)) {}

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

void MarkerSteps::AddPaint(const PlainMarkers::Painted& p)
{
    if (styles_.empty() || !(styles_.back() == p.style)) styles_.push_back(p.style);
    steps_.push_back(Step{p.x, p.y, std::uint32_t(styles_.size() - 1)});
}

void MarkerSteps::AddPoint(Integer index) { steps_.push_back(Step{0, 0, std::uint32_t(index) | kPointBit}); }

