#include "chart/curves/PointMirror.h"

#include <algorithm>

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
    look.inRange = !(flags & kGap) && ranges.vMin <= node.YValue && node.YValue <= ranges.vMax &&
                   ranges.hMin <= node.XValue && node.XValue <= ranges.hMax;
    Code()[k] = c | flags | (look.inRange ? kInRange : 0u);
    return look;
}
