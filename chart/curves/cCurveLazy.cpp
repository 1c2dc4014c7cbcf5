// Points appended as copies of the last point whose objects are made only when
// someone first reads the collection: appending them, making them, and where
// the last of them stands.
//
// A chart that loads or streams a million points through AddNode(curve, x, y)
// never reads most of them as objects: the statistics and the extremes work on
// the curve's copy of the values, the mapping and the x-y drawing on the
// drawing's copy of the places and markers (PointMirror). So such a point costs
// its two values and its entries in those copies until the collection is read,
// written or changed by anyone but the curve's own append and removal of the
// first point; then every one is made, as AddNode would have appended it.
#include "chart/curves/CartesianDrawList.h"
#include "chart/curves/PointMirror.h"
#include "chart/curves/cCurve.h"

#include "platform/Exceptions.h"
#include "platform/Messages.h"
#include "platform/Numeric.h"
#include "platform/Text.h"

#include <algorithm>
#include <cassert>
#include <exception>
#include <memory>
#include <tuple>
#include <typeinfo>

bool cCurve::AddCopyOfLast(Double x, Double y, Integer label)
{
    // The copy made now and appended.
    const auto appendCopy = [&](const Ref<cNode>& node) {
        if (!node) return false;
        node->XValue = x;
        node->YValue = y;
        node->Text = Str(label);
        AddNode(node);
        return true;
    };
    // A class of its own may do more in its AddNode or CloneLastNode.
    if (typeid(*this) != typeid(cCurve)) return appendCopy(CloneLastNode());
    try {
        const bool finiteX = IsFinite(x), finiteY = IsFinite(y);
        SettleBeforeAppend(x, y);
        // (NodeCount, as this class has it.)
        const Integer n = std::max<Integer>(Node.UBound(), 0);
        PointMirror* follow = MirrorToFollow();
        if (lazy_.Count() == 0 && !(follow && Values(n)) && RestartMirror()) follow = MirrorToFollow();
        if (!follow || !Values(n)) {
            // Nothing follows the appends without reading the points: the
            // point is made now (and the ones before it).
            Materialise();
            return appendCopy(CloneLastNode());
        }
        Ref<cNode> pattern;
        Integer left = 0, top = 0;
        if (lazy_.Count() == 0) {
            pattern = CloneLastNode();
            if (!pattern) return false;
            // A point with a polygon or of a class of its own moves itself.
            if (typeid(*pattern) != typeid(cNode) || pattern->thePolygon) return appendCopy(pattern);
            left = pattern->Left;
            top = pattern->Top;
        } else {
            std::tie(left, top) = LastLazyPlace();
        }

        {
            QuietNodes quiet(*this);
            KeepPlacesDue keep(*this, true);
            if (Node.UBound() < 0) Node.Redim(0);
            Node.AppendUnmade();
        }
        // The values live in the copy of all points' values, which holds them
        // while any point is not made yet.
        try {
            lazy_.Append(left, top, label);
            try {
                values_.Append(x, y);
            } catch (...) {
                lazy_.DropBack();
                throw;
            }
        } catch (...) {
            QuietNodes quiet(*this);
            KeepPlacesDue keep(*this, true);
            Node.Remove(Node.UBound());
            throw;
        }
        if (pattern) lazy_.pattern = std::move(pattern);
        if (finiteX) ++finite_.x;
        if (finiteY) ++finite_.y;
        StoreAppended(nullptr);
        try {
            follow->AppendUnread(left, top, finiteX && finiteY ? 0u : PointMirror::kGap);
            follow->count = n + 1;
            follow->fingerprint = store_.fingerprint;
        } catch (const std::exception&) {
            mirror_.reset();
        }
        SumsCached.Stored() = false;
        barGraphGap = -1;
        // The statistics fall due rather than being worked out per point:
        // worked out when first read (or before what they depend on changes),
        // from the kept passes, they are exactly what working them out now
        // would give, and loading many points pays one pass.
        if (autoCalculateStats && !mayHoldNil_ && CanOwe(n + 1, finite_))
            OweResults();
        else
            StatsAfterAppend();
        piePercentagesCalculated = false;
    } catch (const std::exception&) {
        MsgBox(QStringLiteral("Error. ObjectException"));
    }
    return true;
}

bool cCurve::RestartMirror()
{
    // Each restart reads every point: only at twice the count of the last
    // one (or for a few points), so appends that each undo the copies (a
    // host styling every new point) cost constant time per point.
    const Integer n = NodeCount();
    if (n > 64 && n / 2 < mirrorRestartedAt_) return false;
    mirrorRestartedAt_ = n;
    PlacesDue();
    CheckNodeStore();
    if (mayHoldNil_) return false;
    // The points as if appended one by one to an empty copy: their markers
    // are read by the next drawing, their places are where they stand.
    auto m = std::make_shared<PointMirror>();
    values_.Drop();
    const Ref<cNode>* nodes = Node.RawData();
    for (Integer i = 1; i <= n; ++i) {
        const cNode& node = *nodes[std::size_t(i)].Raw();
        // A point that does not report its writes to this curve cannot be followed.
        if (node.CurveLink.get() != link_.get()) {
            values_.Drop();
            return false;
        }
        const std::uint32_t flags = (HasPlace(node) ? 0u : PointMirror::kGap) |
                                    (typeid(node) != typeid(cNode) || node.thePolygon ? PointMirror::kOwnMove : 0u);
        m->AppendUnread(node.Left, node.Top, flags);
        values_.Append(node.XValue, node.YValue);
    }
    values_.valid = true;
    m->revision = revision_;
    m->fingerprint = store_.fingerprint;
    m->count = Node.UBound();
    m->editsAt = edits_;
    mirror_ = std::move(m);
    return true;
}

void cCurve::ElementsRead() noexcept { Materialise(); }

void cCurve::Materialise() noexcept
{
    if (lazy_.Count() == 0 || materialising_) return;
    materialising_ = true;
    const bool storeCurrent = StoreCurrent();
    const std::uint64_t before = store_.fingerprint;
    const Integer first = LazyFirst();
    assert(values_.valid && values_.Count() == std::max<Integer>(Node.UBound(), 0));
    const Double* xs = values_.X() + (first - 1);
    const Double* ys = values_.Y() + (first - 1);
    Integer made = 0;
    try {
        const Ref<cNode> pattern = lazy_.pattern;
        lazy_.ForEach([&](Integer label, Integer left, Integer top) {
            // As AddNode would have taken it: a copy with its values, title
            // and place, of this chart and reporting to this curve.
            const Ref<cNode> node = pattern->Clone();
            if (!node) throw NilObjectException();
            node->XValue = xs[made];
            node->YValue = ys[made];
            node->Text = Str(label);
            node->Left = left;
            node->Top = top;
            if (!node->BaseOX) node->BaseOX = BaseOX;
            Adopt(*node);
            Node.MakeUnmade(node);
            ++made;
        });
    } catch (const std::exception&) {
        // The ones not made stay to be made.
    }
    if (made == lazy_.Count()) {
        lazy_.Clear();
    } else {
        for (Integer k = 0; k < made; ++k) lazy_.DropFront();
    }
    // The same collection as before, but for the handles now held: what
    // stood for it before stands for it now.
    if (storeCurrent) {
        RetakeStoreLook();
        for (PointMirror* m : {mirror_.get(), placesFrom_.get()})
            if (m && m->fingerprint == before) m->fingerprint = store_.fingerprint;
        if (drawList_ && drawList_->key.fingerprint == before) drawList_->key.fingerprint = store_.fingerprint;
    }
    materialising_ = false;
}

std::pair<Integer, Integer> cCurve::LastLazyPlace() const noexcept
{
    const Integer last = std::max<Integer>(Node.UBound(), 0);
    if (link_->placesDue && placesFrom_ && last <= placesCount_) {
        const PointMirror& m = *placesFrom_;
        const std::size_t k = std::size_t(last - 1);
        if (k < m.Size() && !(m.Code()[k] & PointMirror::kOwnMove)) return {m.Left()[k], m.Top()[k]};
    }
    return {lazy_.LastLeft(), lazy_.LastTop()};
}

Ref<cNode> cCurve::CopyOfLastLazy()
{
    const Ref<cNode> copy = lazy_.pattern->Clone();
    if (!copy) return nullptr;
    copy->XValue = values_.X()[values_.Count() - 1];
    copy->YValue = values_.Y()[values_.Count() - 1];
    copy->Text = Str(lazy_.LastLabel());
    const auto [left, top] = LastLazyPlace();
    copy->Left = left;
    copy->Top = top;
    return copy;
}

void cCurve::ForgetChart() noexcept
{
    BaseOX.Reset();
    // The points not made yet take the curve's, which is now nil.
    Ref<cNode>* v = Node.RawData();
    for (Integer i = 0; i < Node.Made(); ++i)
        if (v[i]) v[i].Raw()->BaseOX.Reset();
}
