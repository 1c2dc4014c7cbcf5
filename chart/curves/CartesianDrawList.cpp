#include "chart/curves/CartesianDrawList.h"

#include "chart/objects/DotLine.h"

#include "platform/Graphics.h"

#include <algorithm>

JoinSegments::JoinSegments(bool merge) : merge_(merge), ends_(Array<Integer>::WithUBound(0)) {}

Integer JoinSegments::Count() const noexcept { return Integer(ends_.Vector().size() / 4); }

void JoinSegments::Add(Integer x1, Integer y1, Integer x2, Integer y2)
{
    std::vector<Integer>& v = ends_.Vector();
    if (merge_ && v.size() >= 5) {
        // The last segment, and whether the new one continues it along its column
        // or row: the union of two overlapping upright pieces of one column is the
        // piece from the lowest to the highest end, pixel for pixel.
        const std::size_t last = v.size() - 4;
        Integer& a1 = v[last];
        Integer& b1 = v[last + 1];
        Integer& a2 = v[last + 2];
        Integer& b2 = v[last + 3];
        // Extends the last segment's span [e1, e2] along its line to cover the
        // new one's [n1, n2] when they overlap.
        const auto extend = [](Integer& e1, Integer& e2, Integer n1, Integer n2) {
            const Integer low = std::min(e1, e2), high = std::max(e1, e2);
            const Integer newLow = std::min(n1, n2), newHigh = std::max(n1, n2);
            if (newHigh < low || high < newLow) return false;
            e1 = std::min(low, newLow);
            e2 = std::max(high, newHigh);
            return true;
        };
        if (x1 == x2 && a1 == a2 && x1 == a1 && extend(b1, b2, y1, y2)) return;
        if (y1 == y2 && b1 == b2 && y1 == b1 && extend(a1, a2, x1, x2)) return;
    }
    v.push_back(x1);
    v.push_back(y1);
    v.push_back(x2);
    v.push_back(y2);
}

void JoinSegments::Draw(Graphics& g, const String& pattern)
{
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

