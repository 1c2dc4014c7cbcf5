// The curve object: its constructors and release, NodeCount, the choice of the
// drawing by graph type, and the link through which its points report changes of
// their values.
#include "chart/curves/cCurve.h"

#include "chart/control/cOrvex.h"
#include "chart/curves/PointMirror.h"
#include "chart/text/cAxis.h"
#include "chart/text/cText.h"

#include "platform/Messages.h"
#include "platform/SystemColors.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <exception>
#include <numbers>
#include <utility>
#include <vector>

cCurve::cCurve()
{
    link_->curve = this;
    Node.Watch(this);
    goInit();
    SetChartFreeDefaults();
    CurveType = 1;  // the Cartesian code, as the chart's SetConstants gives it
    goForeColor = RGB(0, 0, 0);
    AutoSizeAxisBufferRatio = 1.1;
    autoCalculateStats = true;
}

cCurve::cCurve(cOrvex* chart, const String& name)
{
    link_->curve = this;
    Node.Watch(this);
    try {
        if (!chart) MsgBox(QStringLiteral("The cCurve constructor is missing a vital reference - OrvexCanvas"));
        BaseOX = chart;
        goInit();
        SetChartFreeDefaults();
        Text = name;
        cOrvex& owner = *BaseOX;
        CurveType = owner.k2DCartesian;
        goForeColor = RGB(0, 0, 0);
        pieYTotal = 0.0;
        PiePercentageBelow = false;
        piePercentagesCalculated = false;

        // Every new curve starts the chart's "Y" and "X" axes from 0 to 0; the next
        // mapping sets each auto-sized end anew from the data.
        VerticalAxis = owner.Yaxis;
        VerticalAxis->MaxValue = 0.0;
        VerticalAxis->MinValue = 0.0;
        HorizontalAxis = owner.Xaxis;
        HorizontalAxis->MaxValue = 0.0;
        HorizontalAxis->MinValue = 0.0;

        PolarAxis = New<cAxis>(chart);
        PolarAxis->vertical = true;
        PolarAxis->Text = Text;
        PolarAxis->AXISLabelText->Text = Text;
        PolarAxis->Angle = 270;
        PolarAxis->CentreAxisText();

        BarGraphOffset = 0;
        ShowColumnTextRotationRadians = 0.0;
        ShowNodeRotationRadians = 0.0;
        ShowCurveLabel = false;
        AutoSizeAxisBufferRatio = 1.1;
        autoCalculateStats = true;
    } catch (const std::exception&) {
        MsgBox(QStringLiteral("Error. Exception"));
    }
}

cCurve::cCurve(cOrvex* chart, const String& name, Color colour) : cCurve(chart, name)
{
    goForeColor = colour;
}

cCurve::~cCurve()
{
    // Points that outlive the curve stand where its last mapping put them and
    // tell nobody any more. (The points not made yet are held by nobody.)
    lazy_.Clear();
    PlacesDue();
    link_->curve = nullptr;
    cCurve::Destructor();
}

void cCurve::Destructor()
{
    VerticalAxis = nullptr;
    HorizontalAxis = nullptr;
    cGraphObject::Destructor();
}

void cCurve::SetChartFreeDefaults()
{
    // The order of the constructor's steps: the values that a curve without a
    // chart also keeps.
    LinearRegressionLineColour = DarkBevelColor();
    MaxXValue = MinXValue = 0.0;
    MinXNodePos = MaxXNodePos = -1;
    MaxYValue = MinYValue = 0.0;
    MinYNodePos = MaxYNodePos = -1;

    PieCentreX = PieCentreY = -1;
    barGraphGap = -1;
    MaxNodes = -1.0;
    NodesShowErrorBars = false;
    FillAreaUnderCurve = false;
    Comment = String();
    Join = true;
    JoinLineWidth = 1;
    ShowLineBestFit = false;
    ShowNodeLabels = false;
    ShowColumnTextBelow = false;
    PieScale = 0.7;
    drawSliceOutLines = false;
    DepthOffSet = 9;
    PieTiltScale = 1.0;
    PieStartArcAngle = 0.0;
    PieShowPercentages = true;
    PieDrawOutlineCircle = true;
    totalRadians = 2.0 * std::numbers::pi;

    {
        QuietNodes quiet(*this);
        Node.Redim(0);
    }
    SumsCached = false;
}

Integer cCurve::NodeCount()
{
    try {
        const Integer ub = Node.UBound();
        return ub < 0 ? 0 : ub;
    } catch (const OutOfBoundsException&) {
        MsgBox(QStringLiteral("Error. OutOfBoundsException"));
    } catch (const NilObjectException&) {
        MsgBox(QStringLiteral("Error. nilObjectException"));
    }
    return 0;
}

void cCurve::Event_Draw(Graphics& g)
{
    // The chart's codes are read at each drawing, so a code changed later changes
    // the choice too. Failures pass on to goDraw, which logs them.
    const cOrvex& chart = *BaseOX;
    if (CurveType == chart.k2DCartesian) {
        DrawCartesian(g);
    } else if (CurveType == chart.k2DPie) {
        NodePositionsChanged();
        DrawPie(g);
    } else if (CurveType == chart.k2DColumn) {
        NodePositionsChanged();
        DrawColumn2D(g);
    } else if (CurveType == chart.k2DColumnHorizontal) {
        NodePositionsChanged();
        DrawColumn2DHorizontal(g);
    } else if (CurveType == chart.k2DPolar) {
        NodePositionsChanged();
        DrawPolar(g);
    }
}

// ---- The link to the points ------------------------------------------------------

// Only points report (their blocks are attached to a curve's link in cNode's
// constructors), so a reporting block is always part of a cNode.
void NodeFieldChanged(cCurve& curve, FieldEffect effect, const GraphObjectFields& block) noexcept
{
    curve.FieldChanged(effect, static_cast<const cNode*>(static_cast<const cGraphObject*>(&block)));
}

void NodeFieldChanged(cCurve& curve, FieldEffect effect, const NodeFields& block) noexcept
{
    curve.FieldChanged(effect, static_cast<const cNode*>(&block));
}

void NodeValueWriting(cCurve& curve) noexcept { curve.SettleResults(); }

void cCurve::ValueCopy::Append(Double vx, Double vy)
{
    const bool stillAscending = ascending == 1 && IsFinite(vx) && (Count() == 0 || X()[Count() - 1] <= vx);
    x.push_back(vx);
    try {
        y.push_back(vy);
    } catch (...) {
        x.pop_back();
        throw;
    }
    if (ascending == 1) ascending = stillAscending ? 1 : 0;
}

bool cCurve::ValueCopy::AscendingX() noexcept
{
    if (ascending < 0) {
        const Integer n = Count();
        const Double* xs = X();
        bool up = true;
        for (Integer k = 0; k < n && up; ++k) up = IsFinite(xs[k]) && (k == 0 || xs[k - 1] <= xs[k]);
        ascending = up ? 1 : 0;
    }
    return ascending == 1;
}

void cCurve::ValueCopy::Remove(Integer index)
{
    const std::size_t k = head + std::size_t(index - 1);
    if (index == 1) {
        ++head;
        // The free entries never outnumber the points for long.
        if (head >= 64 && head > x.size() - head) {
            x.erase(x.begin(), x.begin() + std::ptrdiff_t(head));
            y.erase(y.begin(), y.begin() + std::ptrdiff_t(head));
            head = 0;
        }
        return;
    }
    x.erase(x.begin() + std::ptrdiff_t(k));
    y.erase(y.begin() + std::ptrdiff_t(k));
}

void NodePlacesDue(cCurve& curve) noexcept { curve.PlacesDue(); }

void cCurve::PlacesDue() noexcept
{
    if (!link_->placesDue) return;
    link_->placesDue = false;
    const std::shared_ptr<PointMirror> m = std::move(placesFrom_);
    if (!m) return;
    // The points not made yet are made first, so that they too take the
    // places due to them.
    Materialise();
    const Ref<cNode>* nodes = Node.RawData();
    const Integer n = std::min({placesCount_, Integer(m->Size()), Node.Made() - 1});
    for (Integer i = 1; i <= n && i <= NodeCount(); ++i) {
        cNode* node = nodes[std::size_t(i)].Raw();
        const std::size_t k = std::size_t(i - 1);
        if (!node || (m->Code()[k] & PointMirror::kOwnMove)) continue;
        // Reported when the mapping worked them out.
        node->Left.SetQuietly(m->Left()[k]);
        node->Top.SetQuietly(m->Top()[k]);
    }
}

void cCurve::ElementsChanging() noexcept
{
    // Anyone else's change may touch any element: every point is made first.
    if (!quietNodes_) Materialise();
    // Whatever happens to the collection, its points first take their places
    // (unless it is the curve's own change that keeps them).
    if (!keepPlacesDue_) PlacesDue();
    if (quietNodes_) return;
    SettleResults();
    mayHoldNil_ = true;
    finite_.known = false;
    values_.Drop();
}

void cCurve::ElementHandedOut(Integer) noexcept { ElementsChanging(); }

void cCurve::FieldChanged(FieldEffect effect, const cNode* who) noexcept
{
    switch (effect) {
    case FieldEffect::Sums:
        // (The points not made yet take their values from the copy first.)
        Materialise();
        finite_.known = false;
        values_.Drop();
        SumsCached = false;
        piePercentagesCalculated = false;
        ValuesChanged();
        return;
    case FieldEffect::Extremes:
        ValuesChanged();
        return;
    case FieldEffect::Place:
        ++placeEdits_;
        break;
    case FieldEffect::Drawing:
        ++styleEdits_;
        break;
    }
    ++edits_;
    if (editLogPaused_) return;
    if (editLog_.size() >= kEditLogSize) {
        // Full: the earlier writes are no longer known one by one.
        editLog_.clear();
        editLogBase_ = edits_ - 1;
    }
    if (editLog_.capacity() < kEditLogSize) {
        try {
            editLog_.reserve(kEditLogSize);
        } catch (...) {
            editLog_.clear();
            editLogBase_ = edits_;
            return;
        }
    }
    editLog_.push_back(who);
}

bool cCurve::EditedSince(std::uint64_t since, std::vector<const cNode*>& points) const
{
    if (since < editLogBase_ || since > edits_) return false;
    points.assign(editLog_.begin() + std::ptrdiff_t(since - editLogBase_), editLog_.end());
    return true;
}

void cCurve::Adopt(cNode& node) noexcept
{
    if (node.CurveLink.get() == link_.get()) return;
    // A point taken from another curve no longer reports to that one: what it
    // kept of the point cannot be trusted any more.
    if (node.CurveLink && node.CurveLink->curve) {
        cCurve& other = *node.CurveLink->curve;
        other.PlacesDue();
        other.ValuesChanged();
        // Its writes no longer reach that curve: its copy of the values goes
        // (after its points not made yet have taken theirs from it).
        other.Materialise();
        other.values_.Drop();
    }
    node.CurveLink = link_;
}

void cCurve::Release(cNode& node) noexcept
{
    if (node.CurveLink.get() == link_.get()) node.CurveLink.reset();
}

namespace {

// One point handle's share of the collection's fingerprint.
std::uint64_t MixHandle(const cNode* p) noexcept
{
    const std::uint64_t a = std::uint64_t(reinterpret_cast<std::uintptr_t>(p)) * 0x9E3779B97F4A7C15ull;
    return a ^ (a >> 29);
}

std::uint64_t Fingerprint(std::uint64_t sum, std::uint64_t sumOfSums) noexcept
{
    return sumOfSums * 0xC2B2AE3D27D4EB4Full ^ sum;
}

}  // namespace

void cCurve::CheckNodeStore() noexcept
{
    // An order-sensitive fingerprint of the point objects held (a running sum of
    // mixed addresses and a running sum of those sums), taken over the points
    // seen last time and then over all of them. The two sums are one-cycle
    // dependency chains, so the pass runs at the speed of reading the handles.
    const Integer n = Node.UBound() < 1 ? 0 : Node.UBound();
    // Nothing was handed out for writing since the last look: the same points.
    if (store_.valid && store_.writes == Node.Writes() && store_.count == n) return;
    // (The elements of the points not made yet are nil, and are not missing.)
    const Ref<cNode>* v = Node.RawData();
    const Integer lazyFirst = LazyFirst();
    // The handle of point i (the ones not made yet count as nil).
    const auto handle = [&](Integer i) { return i < lazyFirst ? v[std::size_t(i)].Raw() : nullptr; };
    const auto mix = MixHandle;
    std::uint64_t sum = 0, sumOfSums = 0;
    const auto fingerprint = [&] { return Fingerprint(sum, sumOfSums); };
    const Integer seen = store_.count <= n ? store_.count : 0;
    bool nil = false;
    for (Integer i = 1; i <= seen; ++i) {
        const cNode* p = handle(i);
        nil |= !p && i < lazyFirst;
        sum += mix(p);
        sumOfSums += sum;
    }
    const std::uint64_t seenBefore = fingerprint();
    for (Integer i = seen + 1; i <= n; ++i) {
        const cNode* p = handle(i);
        nil |= !p && i < lazyFirst;
        sum += mix(p);
        sumOfSums += sum;
    }
    // Every point was looked at: whether one is missing is known again.
    mayHoldNil_ = nil;
    if (store_.count > n || (seen > 0 && seenBefore != store_.fingerprint)) ValuesChanged();
    store_ = StoreLook{true, n, fingerprint(), Node.Writes(), sum, sumOfSums};
}

void cCurve::RetakeStoreLook() noexcept
{
    const Integer n = Node.UBound() < 1 ? 0 : Node.UBound();
    const Ref<cNode>* v = Node.RawData();
    const Integer made = std::min(n, Node.Made() - 1);
    std::uint64_t sum = 0, sumOfSums = 0;
    for (Integer i = 1; i <= made; ++i) {
        sum += MixHandle(v[std::size_t(i)].Raw());
        sumOfSums += sum;
    }
    // The ones not made yet count as nil handles, which add nothing to the sum.
    sumOfSums += sum * std::uint64_t(n - std::max<Integer>(made, 0));
    store_ = StoreLook{true, n, Fingerprint(sum, sumOfSums), Node.Writes(), sum, sumOfSums};
}

bool cCurve::StoreCurrent() const noexcept
{
    return store_.valid && store_.writes == Node.Writes() && store_.count == std::max<Integer>(Node.UBound(), 0);
}

void cCurve::StoreAppended(const cNode* node) noexcept
{
    // The sums over one more handle: the fingerprint CheckNodeStore would take.
    store_.sum += MixHandle(node);
    store_.sumOfSums += store_.sum;
    ++store_.count;
    store_.fingerprint = Fingerprint(store_.sum, store_.sumOfSums);
    store_.writes = Node.Writes();
}

void cCurve::StoreDroppedFront(const cNode* node, Integer before) noexcept
{
    // The first handle counted once in the sum and once in each of the
    // `before` running sums (modulo 2^64, as they were added).
    const std::uint64_t m = MixHandle(node);
    store_.sum -= m;
    store_.sumOfSums -= std::uint64_t(before) * m;
    --store_.count;
    store_.fingerprint = Fingerprint(store_.sum, store_.sumOfSums);
    store_.writes = Node.Writes();
}

void cCurve::ValuesChanged() noexcept
{
    ++revision_;
    // The written points are known one by one only while the points stay the same.
    editLog_.clear();
    editLogBase_ = edits_;
}
