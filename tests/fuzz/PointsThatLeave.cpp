#include "PointsThatLeave.h"

#include "ChartsOfObjects.h"

#include "support/CurveIntoChart.h"

#include "platform/Canvas.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>

PointsThatLeave::PointsThatLeave(FuzzInput& in, cOrvex& chart, std::function<Ref<cCurve>()> someCurve, Integer& added,
                                 Integer maxNodes)
    : in_(in), chart_(chart), someCurve_(std::move(someCurve)), added_(added), maxNodes_(maxNodes)
{
}

void PointsThatLeave::Step(unsigned choice)
{
    switch (choice % 6) {
    case 0:
    case 1: TakeOut(); break;
    case 2: WithAKeptPoint(); break;
    case 3: MoveBetweenCharts(); break;
    case 4: CurvesAndCharts(); break;
    default: OnTheSecondChart(); break;
    }
}

void PointsThatLeave::DrawTheSecondChart()
{
    if (second_) second_->ChartResized();  // (which ends with DrawGraph)
}

// The second chart (opened, 200 × 150, with a curve "A"), made when first
// wanted: where the last one deleted lived, if any.
cOrvex& PointsThatLeave::Second()
{
    if (!second_) {
        second_.emplace();
        second_->SetSize(200, 150);
        static_cast<Canvas&>(*second_).Open();
        second_->AddCurve(QStringLiteral("A"));
    }
    return *second_;
}

// A curve of the first chart (mostly) or of the second, or nil.
Ref<cCurve> PointsThatLeave::AnyCurve()
{
    if (in_.Byte() < 170 || !second_) return someCurve_();
    const Integer n = second_->NumberOfCurves();
    return n > 0 ? std::as_const(second_->Curve)(1 + in_.Byte() % n) : Ref<cCurve>();
}

// The host keeps a point that left, now and then (16 at most: the
// oldest is dropped).
void PointsThatLeave::KeepPoint(const Ref<cNode>& p)
{
    if (!p || !in_.Bool()) return;
    if (kept_.size() >= 16) kept_.erase(kept_.begin());
    kept_.push_back(p);
}

// A point to put into an element in place of the one there: a new one,
// one the host kept, or nil.
Ref<cNode> PointsThatLeave::Replacement()
{
    const std::uint8_t mode = in_.Byte();
    if (mode < 40) return nullptr;
    if (mode < 80 && !kept_.empty()) return kept_[in_.Byte() % kept_.size()];
    if (!RoomForNodes(1)) return nullptr;
    ++added_;
    return New<cNode>(in_.Value(), in_.Value());
}

// What a host may do while references to elements are kept: a layout of
// either chart, the curve's statistics, or nothing.
void PointsThatLeave::KeepingReferences(cCurve& c)
{
    switch (in_.Pick(4)) {
    case 0: chart_.ChartResized(); break;
    case 1: c.CalculateAllStats(); break;
    case 2: if (second_) second_->ChartResized(); break;
    default: break;
    }
}

// The curve's vector, taken for writing (and kept from then on).
std::vector<Ref<cNode>>& PointsThatLeave::VectorOf(const Ref<cCurve>& c)
{
    if (vectorCurve_ != c) {
        vectorCurve_ = c;
        vector_ = &c->Node.Vector();
    }
    return *vector_;
}

// Points taken out of a curve of either chart every way a host takes
// them out (the points that leave kept by the host now and then): the
// curve's DeleteNode and ClearAllNodes, the collection's Remove, Redim,
// Clear and refill and assignment, a replacement through a watched
// reference, through the ninth of nine kept references, a kept iterator
// or the kept vector, the vector's erase, pop_back, clear and refill, and
// swap with another vector; or a point held twice (HeldTwice).
void PointsThatLeave::TakeOut()
{
    const Ref<cCurve> c = AnyCurve();
    if (!c) return;
    const Integer n = c->NodeCount();
    const Array<Ref<cNode>>& nodes = c->Node;
    const Integer i = n > 0 ? 1 + in_.Byte() % n : 0;
    switch (in_.Pick(16)) {
    case 0:
        if (n > 0) {
            KeepPoint(nodes(i));
            c->DeleteNode(i);
        }
        break;
    case 1:
        if (n > 0) {
            KeepPoint(nodes(i));
            c->Node.Remove(i);
        }
        break;
    case 2:
        if (n > 0) {
            const Integer ubound = in_.Byte() % (n + 1);
            for (Integer k = ubound + 1; k <= n; ++k) KeepPoint(nodes(k));
            c->Node.Redim(ubound);
        }
        break;
    case 3: {
        std::vector<Ref<cNode>> all;
        for (Integer k = 0; k <= nodes.UBound(); ++k) all.push_back(nodes(k));
        c->Node.Clear();
        for (const Ref<cNode>& p : all) {
            if (in_.Byte() < 220)
                c->Node.Append(p);
            else
                KeepPoint(p);
        }
        break;
    }
    case 4: {
        Array<Ref<cNode>> other = Array<Ref<cNode>>::WithUBound(-1);
        for (Integer k = 0; k <= nodes.UBound(); ++k) {
            const std::uint8_t mode = in_.Byte();
            if (mode < 200) {
                other.Append(nodes(k));
            } else {
                KeepPoint(nodes(k));
                if (mode < 230) other.Append(Replacement());
            }
        }
        if (in_.Bool())
            c->Node = other;
        else
            c->Node = std::move(other);
        break;
    }
    case 5:
        if (n > 0) {
            Ref<cNode>& r = c->Node(i);
            KeepPoint(r);
            r = Replacement();
        }
        break;
    case 6:
        if (n > 0) {
            std::vector<Ref<cNode>*> refs;
            for (int k = 0; k < 9; ++k) refs.push_back(&c->Node(1 + in_.Byte() % n));
            KeepingReferences(*c);
            Ref<cNode>& r = *refs[in_.Byte() % refs.size()];
            KeepPoint(r);
            r = Replacement();
        }
        break;
    case 7:
        if (n > 0) {
            const auto it = c->Node.begin();
            KeepingReferences(*c);
            KeepPoint(it[i]);
            it[i] = Replacement();
        }
        break;
    case 8:
    case 9:
    case 10:
    case 11:
    case 12:
        ThroughTheVector(c);
        break;
    case 13:
        for (Integer k = 1; k <= n; ++k) KeepPoint(nodes(k));
        c->ClearAllNodes();
        break;
    default:
        HeldTwice(c);
        break;
    }
}

// A point of the curve put into a second element through one channel (the
// kept vector's push_back or element, a kept iterator, a watched
// reference, the collection's Append or Insert, the curve's AddNode), then
// one of the elements that hold it taken out through another (the curve's
// DeleteNode, the collection's Remove, a watched reference, a kept
// iterator, the kept vector's element or erase) or none, a layout or the
// statistics between now and then: the point and the one put in its place
// report to exactly the curves whose elements hold them (ReportsExactly).
void PointsThatLeave::HeldTwice(const Ref<cCurve>& c)
{
    const Integer n = c->NodeCount();
    if (n < 1 || !RoomForNodes(1)) return;
    const Ref<cNode> p = std::as_const(c->Node)(1 + in_.Byte() % n);
    if (!p) return;
    ++added_;
    const Integer j = 1 + in_.Byte() % n;
    switch (in_.Pick(7)) {
    case 0: VectorOf(c).push_back(p); break;
    case 1: {
        std::vector<Ref<cNode>>& v = VectorOf(c);
        if (std::size_t(j) < v.size()) {
            KeepPoint(v[std::size_t(j)]);
            v[std::size_t(j)] = p;
        }
        break;
    }
    case 2: {
        const auto it = c->Node.begin();
        KeepingReferences(*c);
        KeepPoint(it[j]);
        it[j] = p;
        break;
    }
    case 3: {
        Ref<cNode>& r = c->Node(j);
        KeepingReferences(*c);
        KeepPoint(r);
        r = p;
        break;
    }
    case 4: c->Node.Append(p); break;
    case 5: c->Node.Insert(j, p); break;
    default: c->AddNode(p); break;
    }
    KeepingReferences(*c);
    // One of the elements that hold it (if it is still held).
    std::vector<Integer> at;
    for (Integer k = 1; k <= c->Node.UBound(); ++k)
        if (std::as_const(c->Node)(k) == p) at.push_back(k);
    Ref<cNode> q;
    if (!at.empty()) {
        const Integer k = at[in_.Byte() % at.size()];
        switch (in_.Pick(7)) {
        case 0: c->DeleteNode(k); break;
        case 1: c->Node.Remove(k); break;
        case 2: {
            Ref<cNode>& r = c->Node(k);
            KeepingReferences(*c);
            r = q = Replacement();
            break;
        }
        case 3: {
            const auto it = c->Node.begin();
            KeepingReferences(*c);
            it[k] = q = Replacement();
            break;
        }
        case 4: {
            std::vector<Ref<cNode>>& v = VectorOf(c);
            if (std::size_t(k) < v.size()) v[std::size_t(k)] = q = Replacement();
            break;
        }
        case 5: {
            std::vector<Ref<cNode>>& v = VectorOf(c);
            if (std::size_t(k) < v.size()) v.erase(v.begin() + std::ptrdiff_t(k));
            break;
        }
        default: break;
        }
    }
    if (in_.Bool()) KeepingReferences(*c);
    ReportsExactly(p);
    if (q) ReportsExactly(q);
}

// Each curve the run can reach (of both charts, the one the host keeps,
// the one whose vector it keeps), having looked at its points (its
// statistics), holds the point in an element exactly when the point
// reports to it, and a write of the point marks exactly those curves' sums
// stale. Any other is a finding (the target traps).
void PointsThatLeave::ReportsExactly(const Ref<cNode>& p)
{
    std::vector<Ref<cCurve>> curves{heldCurve_, vectorCurve_};
    for (cOrvex* chart : {&chart_, second_ ? &*second_ : nullptr}) {
        if (!chart) continue;
        for (Integer i = 1; i <= chart->Curve.UBound(); ++i) curves.push_back(std::as_const(chart->Curve)(i));
    }
    std::vector<bool> holds;
    for (const Ref<cCurve>& c : curves) {
        if (c) c->CalculateAllStats();
        bool held = false;
        if (c)
            for (Integer k = 1; k <= c->Node.UBound(); ++k) held = held || std::as_const(c->Node)(k) == p;
        holds.push_back(held);
    }
    for (std::size_t k = 0; k < curves.size(); ++k) {
        if (!curves[k]) continue;
        bool reports = false;
        p->CurveLink.ForEachCurve([&](cCurve& c) { reports = reports || &c == curves[k].Raw(); });
        if (reports != holds[k]) __builtin_trap();
    }
    std::vector<bool> cached;
    for (const Ref<cCurve>& c : curves) cached.push_back(c && c->SumsCached);
    // (Another value: a write of the value it holds changes nothing.)
    p->YValue = Double(p->YValue) == 7.0 ? 8.0 : 7.0;
    for (std::size_t k = 0; k < curves.size(); ++k)
        if (curves[k] && bool(curves[k]->SumsCached) != (cached[k] && !holds[k])) __builtin_trap();
}

// Points taken out of the curve through its kept vector: an element
// replaced, erased, the last ones popped, the vector cleared and refilled
// (or not), or swapped with another.
void PointsThatLeave::ThroughTheVector(const Ref<cCurve>& c)
{
    std::vector<Ref<cNode>>& v = VectorOf(c);
    const std::size_t m = v.size();
    switch (in_.Pick(5)) {
    case 0:
        if (m > 1) {
            Ref<cNode>& e = v[1 + in_.Byte() % (m - 1)];
            KeepPoint(e);
            e = Replacement();
        }
        break;
    case 1:
        if (m > 1) {
            const std::size_t k = 1 + in_.Byte() % (m - 1);
            KeepPoint(v[k]);
            v.erase(v.begin() + std::ptrdiff_t(k));
        }
        break;
    case 2:
        for (int k = 0, count = 1 + in_.Pick(3); k < count && !v.empty(); ++k) {
            KeepPoint(v.back());
            v.pop_back();
        }
        break;
    case 3: {
        std::vector<Ref<cNode>> all = v;
        v.clear();
        if (!in_.Bool()) break;
        for (const Ref<cNode>& p : all) {
            if (in_.Byte() < 220)
                v.push_back(p);
            else
                KeepPoint(p);
        }
        break;
    }
    default: {
        std::vector<Ref<cNode>> other = v;
        if (m > 1 && in_.Bool()) other[1 + in_.Byte() % (m - 1)] = Replacement();
        if (m > 1 && in_.Bool()) other.pop_back();
        v.swap(other);
        // (The points that left go with `other`, unless kept.)
        for (const Ref<cNode>& p : other)
            if (in_.Byte() < 30) KeepPoint(p);
        break;
    }
    }
}

// A point the host kept after it left: its values written (also while a
// curve owes its results after a removal, then a result read), its place
// or its look written, dropped, or put into a curve of either chart (the
// curve's AddNode or the chart's), the host letting go of it or not.
void PointsThatLeave::WithAKeptPoint()
{
    if (kept_.empty()) return;
    const std::size_t k = in_.Byte() % kept_.size();
    const Ref<cNode> p = kept_[k];
    switch (in_.Pick(8)) {
    case 0: p->XValue = in_.Value(); break;
    case 1: p->YValue = in_.Value(); break;
    case 2:
        p->Left = in_.Int();
        p->Top = in_.Int();
        break;
    case 3:
        p->Shape = in_.Text({"ring", "circle", "square", "bar", ""});
        p->Width = in_.Int();
        p->Height = in_.Int();
        p->Transparent = in_.Bool();
        break;
    case 4: kept_.erase(kept_.begin() + std::ptrdiff_t(k)); break;
    case 5:
        if (const Ref<cCurve> c = AnyCurve(); c && c->NodeCount() > 0) {
            c->CalculateAllStats();
            c->DeleteNode(1);
            p->XValue = in_.Value();
            p->Left = in_.Int();
            (void)Double(c->SumX);
            (void)Double(c->MaxYValue);
        }
        break;
    default: {
        if (!RoomForNodes(1)) break;
        ++added_;
        if (in_.Bool()) {
            if (const Ref<cCurve> c = AnyCurve()) c->AddNode(p);
        } else {
            cOrvex& chart = in_.Bool() ? chart_ : Second();
            chart.AddNode(1 + in_.Byte() % std::max<Integer>(1, chart.NumberOfCurves()), p);
        }
        if (in_.Bool()) kept_.erase(kept_.begin() + std::ptrdiff_t(k));
        break;
    }
    }
}

// A point moved from a curve of one chart to a curve of the other (its
// DeleteNode, then the other chart's AddNode) or held by both (no
// removal), made a ring now and then, its first chart written back into it
// by the host now and then; then laid out and drawn.
void PointsThatLeave::MoveBetweenCharts()
{
    cOrvex& second = Second();
    const bool toSecond = in_.Bool();
    cOrvex& from = toSecond ? chart_ : second;
    cOrvex& to = toSecond ? second : chart_;
    if (from.NumberOfCurves() < 1 || to.NumberOfCurves() < 1 || !RoomForNodes(1)) return;
    const Ref<cCurve> c = std::as_const(from.Curve)(1 + in_.Byte() % from.NumberOfCurves());
    if (!c || c->NodeCount() < 1) return;
    const Integer i = 1 + in_.Byte() % c->NodeCount();
    const Ref<cNode> p = std::as_const(c->Node)(i);
    if (!p) return;
    if (in_.Byte() < 200) c->DeleteNode(i);
    if (in_.Bool()) p->Shape = QStringLiteral("ring");
    ++added_;
    to.AddNode(1 + in_.Byte() % to.NumberOfCurves(), p);
    // Now and then the host writes the chart it came from back into it.
    if (in_.Byte() < 40) p->BaseOX = &from;
    if (in_.Bool()) {
        to.ChartResized();
        from.DrawGraph();
    }
}

// Curves and charts deleted: the second chart (the host keeping one of
// its curves now and then), the first chart's last curve taken out of it
// (it ends unless the host keeps it), or the curve the host keeps put
// into the first chart.
void PointsThatLeave::CurvesAndCharts()
{
    switch (in_.Pick(3)) {
    case 0: {
        if (!second_) break;
        if (in_.Bool() && second_->NumberOfCurves() > 0)
            heldCurve_ = std::as_const(second_->Curve)(1 + in_.Byte() % second_->NumberOfCurves());
        // What every object reads before, against what it reads after.
        ChartsOfObjects charts;
        charts.Take({&chart_, &*second_}, {heldCurve_, vectorCurve_}, kept_);
        const cOrvex* const gone = &*second_;
        second_.reset();
        charts.Check(gone);
        break;
    }
    case 1: {
        const Integer n = chart_.NumberOfCurves();
        if (n < 1) break;
        if (in_.Bool()) heldCurve_ = std::as_const(chart_.Curve)(n);
        chart_.Curve.Remove(n);
        for (Integer k = chart_.CurveDrawOrder.UBound(); k >= 1; --k)
            if (std::as_const(chart_.CurveDrawOrder)(k) == n) chart_.CurveDrawOrder.Remove(k);
        break;
    }
    default:
        if (!heldCurve_) break;
        PutCurveIn(heldCurve_, chart_);
        heldCurve_ = nullptr;
        break;
    }
}

// The second chart laid out, drawn, given a point by value or a curve.
void PointsThatLeave::OnTheSecondChart()
{
    cOrvex& second = Second();
    switch (in_.Pick(4)) {
    case 0: second.ChartResized(); break;
    case 1: second.DrawGraph(); break;
    case 2:
        if (RoomForNodes(1)) {
            ++added_;
            second.AddNode(1 + in_.Byte() % std::max<Integer>(1, second.NumberOfCurves()), in_.Value(),
                           in_.Value());
        }
        break;
    default: second.AddCurve(QStringLiteral("B")); break;
    }
}
