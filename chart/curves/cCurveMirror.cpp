// The x-y drawing's copy of the points (PointMirror): the copy as it stands
// for the points, the copy that can follow the curve's own appends and
// removals, the entries of the points written since brought up to date, and
// the markers of the points appended since read.
#include "chart/curves/cCurve.h"

#include "chart/curves/PointMirror.h"
#include "chart/text/cAxis.h"

#include "platform/Numeric.h"

#include <algorithm>
#include <vector>

PointMirror* cCurve::CurrentMirror() noexcept
{
    return mapping_.Current(points_.revision, Node.UBound());
}

PointMirror* cCurve::MirrorToFollow() noexcept
{
    if (!watch_.Look().Current(Node)) return nullptr;
    return mapping_.ToFollow(points_.revision, Node.UBound(), edits_.Edits());
}

bool cCurve::UpdateMirror(PointMirror& m, PlainMarkers& classifier)
{
    std::vector<const cNode*> written;
    if (!edits_.Since(m.editsAt, written)) return false;
    // Each style met anew takes a place in the table: past a bound, the next
    // full pass makes a compact one.
    if (m.styles.size() > m.Size() + 1024) return false;
    std::sort(written.begin(), written.end());
    written.erase(std::unique(written.begin(), written.end()), written.end());

    const PointMirror::Ranges ranges = PointMirror::Ranges::Of(*HorizontalAxis, *VerticalAxis);
    // (The points not made yet were written by nobody: they are not among the
    // written.)
    const Ref<cNode>* nodes = Node.RawData();
    const Integer n = m.count;
    // Their places are read from the points.
    m.PlacesRewritten();
    // The points are found by their handles (a point may be held more than once).
    const Integer made = std::min(n, Node.Made() - 1);
    for (Integer i = 1; i <= made; ++i) {
        const cNode* p = nodes[std::size_t(i)].Raw();
        if (!p || !std::binary_search(written.begin(), written.end(), p)) continue;
        m.Read(*p, std::size_t(i - 1), classifier, ranges);
    }
    m.editsAt = edits_.Edits();
    return true;
}

void cCurve::ReadAppended(PointMirror& m, PlainMarkers& classifier)
{
    const PointMirror::Ranges ranges = PointMirror::Ranges::Of(*HorizontalAxis, *VerticalAxis);
    const Ref<cNode>* nodes = Node.RawData();
    const std::size_t size = m.Size();
    const std::size_t lazyFrom = std::size_t(Node.Made() - 1);
    // The points not made yet share their marker with the copy they were made
    // from: it is read once, and each takes its own gap and range marks.
    std::uint32_t lazyCode = 0;
    bool lazyRead = false;
    // The entries' places are the mapping's (or the points' own when they were
    // appended); only the markers are read.
    for (std::size_t k = size - std::min(m.unread, size); k < size; ++k) {
        if (!(m.Code()[k] & PointMirror::kUnread)) continue;
        if (k < lazyFrom) {
            m.Classify(*nodes[k + 1].Raw(), k, classifier, ranges);
            continue;
        }
        if (!lazyRead) {
            m.Classify(*points_.lazy.pattern, k, classifier, ranges);
            lazyCode = m.Code()[k] & ~PointMirror::kFlags;
            lazyRead = true;
        }
        const Double x = points_.values.X()[k], y = points_.values.Y()[k];
        const std::uint32_t gap = IsFinite(x) && IsFinite(y) ? 0u : PointMirror::kGap;
        const bool inRange = lazyCode != PointMirror::kNothing && !gap && ranges.Hold(x, y);
        m.Code()[k] = lazyCode | gap | (inRange ? PointMirror::kInRange : 0u);
    }
    m.unread = 0;
}
