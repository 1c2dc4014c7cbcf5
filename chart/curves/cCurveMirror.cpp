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

namespace {

// A mirror with a tail stands for the points only while the values do (the
// tail is worked out from them).
PointMirror* WithItsValues(PointMirror* m, const DenseValues& values) noexcept
{
    if (m && m->HasTail() && !values.For(Integer(m->Size()))) return nullptr;
    return m;
}

}  // namespace

PointMirror* cCurve::CurrentMirror() noexcept
{
    return WithItsValues(mapping_.Current(points_.revision, Node.UBound()), points_.values);
}

PointMirror* cCurve::MirrorToFollow() noexcept
{
    if (!watch_.Look().Current(Node)) return nullptr;
    return WithItsValues(mapping_.ToFollow(points_.revision, Node.UBound(), edits_.Edits()), points_.values);
}

void cCurve::StoreMirrorTails() noexcept
{
    // (The drawing's mirror is often also the one the places due come from:
    // it is stored, or given up, once, as giving it up may free it.)
    PointMirror* const own = mapping_.mirror.get();
    PointMirror* const due = mapping_.DueMirror();
    for (PointMirror* m : {own, due != own ? due : nullptr}) {
        if (!m || !m->HasTail()) continue;
        const DenseValues& values = points_.values;
        try {
            if (values.Valid() && std::size_t(values.Count()) >= m->Size()) {
                m->Store(values.X(), values.Y());
                continue;
            }
        } catch (const std::exception&) {
        }
        // Without room to store it, the places due from it are written now,
        // and the mirror is given up.
        if (m == mapping_.DueMirror()) WritePlacesDue();
        if (m == mapping_.mirror.get()) mapping_.mirror.reset();
    }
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
    // Their places are read from the points: a tail is stored first (its
    // entries each take their own place).
    if (m.HasTail()) {
        try {
            m.Store(points_.values.X(), points_.values.Y());
        } catch (const std::exception&) {
            return false;
        }
    }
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
    // The tail's points are copies of one point: its marker is read once, and
    // each takes its own gap and range marks from its values. Made since, or
    // read before with another marker, they are stored and read one by one.
    if (m.TailUnread()) {
        PointMirror::Look look;
        std::uint32_t before = 0;
        const Ref<cNode>& pattern = points_.lazy.pattern;
        const std::uint32_t base = pattern ? m.MarkerOf(*pattern, classifier, look) : 0u;
        if (!pattern || (m.TailReadBase(before) && before != base))
            m.Store(points_.values.X(), points_.values.Y());
        else
            m.TailRead(base);
    }
    const Ref<cNode>* nodes = Node.RawData();
    const std::size_t size = m.Stored();
    const std::size_t lazyFrom = std::size_t(Node.Made() - 1);
    // The points not made yet share their marker with the copy they were made
    // from: it is read once, and each takes its own gap and range marks.
    std::uint32_t lazyCode = 0;
    bool lazyRead = false;
    // The entries' places are the mapping's (or the points' own when they were
    // appended); only the markers are read.
    const std::size_t unread = std::min(m.unread, m.Size());
    for (std::size_t k = m.Size() - unread; k < size; ++k) {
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
