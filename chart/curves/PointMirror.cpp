#include "chart/curves/PointMirror.h"

#include "chart/text/cAxis.h"

#include <algorithm>

PointMirror::Ranges PointMirror::Ranges::Of(const cAxis& h, const cAxis& v) noexcept
{
    return {h.MinValue, h.MaxValue, v.MinValue, v.MaxValue};
}

PointMirror::Look PointMirror::Classify(const cNode& node, std::size_t k, PlainMarkers& classifier,
                                        const Ranges& ranges)
{
    Look look;
    extent = std::max({extent, Int64(node.Width), Int64(node.Height)});
    const std::uint32_t flags = FlagsOf(node);
    look.kind = node.ShowErrorBars ? PlainMarkers::Class::General : classifier.Classify(node, look.style);
    if (look.kind == PlainMarkers::Class::Nothing) {
        Code()[k] = kNothing | flags;
        return look;
    }
    std::uint32_t c = kOwnDrawing;
    if (look.kind == PlainMarkers::Class::Shape) {
        if (styles.empty() || !(styles.back() == look.style)) styles.push_back(look.style);
        c = kFirstStyle + std::uint32_t(styles.size() - 1);
    }
    look.inRange = !(flags & kGap) && ranges.Hold(node.XValue, node.YValue);
    Code()[k] = c | flags | (look.inRange ? kInRange : 0u);
    return look;
}
