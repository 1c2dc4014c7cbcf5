// Fuzz target: the chart's programming interface. The input is decoded into a
// sequence of calls a host could make (curves and nodes with awkward values and
// names, clearing, sorting, graph types, axis ranges, ticks, formats, date
// keywords, visibility, layout and rendering) on a small opened chart, and
// points leaving its curves every way, kept by the host, moved to a second
// chart that is deleted along the way (PointsThatLeave.h). Any crash,
// sanitizer report or rendering that does not finish is a finding, and so are
// a last picture, or captions measured along the way, other than those of a new
// chart given the same steps with nothing measured before a step taken from
// memory after it (Pass::Fresh, for one input in kFreshEvery), and, for those
// inputs, captions left at the end other than those of a chart built directly
// in the final state (FinalStateCaptions.h).
#include "FinalStateCaptions.h"
#include "FuzzEnvironment.h"
#include "FuzzInput.h"
#include "PointsThatLeave.h"

#include "chart/control/NodeTip.h"
#include "chart/control/cOrvex.h"
#include "chart/curves/cCurve.h"
#include "chart/objects/MarkerShapes.h"
#include "chart/objects/cNode.h"
#include "chart/text/cAxis.h"
#include "chart/text/cLegend.h"
#include "chart/text/cText.h"

#include "platform/Date.h"
#include "platform/Exceptions.h"
#include "platform/Picture.h"

#include <QImage>
#include <QWidget>

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <optional>
#include <utility>
#include <vector>

namespace {

// Nodes per input: enough for every drawing path, few enough for fast runs.
constexpr Integer kMaxNodes = 3000;
// The chart's size at the start of an input. Its pictures (the control's own,
// the chart's, the check's copies) stay under 128 KiB each (200 × 160 × 4 bytes
// and AddressSanitizer's redzone): AddressSanitizer serves a larger block by
// mapping fresh pages and unmapping them when it leaves quarantine, and at
// 300 × 200 those page faults and unmappings took some 40 % of an input. Every
// layout path is still reached here (the steps set other sizes too).
constexpr Integer kChartWidth = 200;
constexpr Integer kChartHeight = 160;
// One input in this many is also given to a new chart (FreshPassFor). That pass
// costs about one and a quarter times the input itself (every text of every
// step measured and shaped anew); one in 16 adds some 8 % to a run. The
// environment's ORVEX_FUZZ_FRESH_EVERY, when set, has the last word (the test
// command's short run gives every input to a new chart).
constexpr std::uint64_t kFreshEvery = 16;
std::uint64_t g_freshEvery = kFreshEvery;

// How a driver runs the input's steps.
enum class Pass {
    // Every check of the target, on the chart the steps were given to.
    Checked,
    // The same steps given to a new chart, every memo keyed by font (on every
    // surface) starting afresh after the opening and after each step, and the
    // last layout drawn on a new surface: what a chart measures and draws when
    // nothing it measured before a step is taken from memory after it. A memo
    // whose key leaves out something that decides its value, kept past the
    // step that made it, measures or draws otherwise; so does one that
    // answers other than its maker would.
    Fresh,
};

// What a run drew and measured: the picture of its last layout (null without
// one) and, when traced, the place and size of the title and of each axis
// caption after the chart was opened and after each step: what the chart
// measured when a text was given, which a picture need not show.
struct Drawn {
    QImage picture;
    std::vector<Integer> captions;
    bool operator==(const Drawn&) const = default;
};

class ChartDriver {
public:
    ChartDriver(FuzzInput& in, Pass pass, bool traced) : in_(in), pass_(pass), traced_(traced)
    {
        chart_.SetSize(kChartWidth, kChartHeight);
        static_cast<Canvas&>(chart_).Open();
        // The title is shown (with a text), so that every input draws it. It
        // and the Y caption start at 13 points: at the default 9 the Y caption
        // lays the chart out alike bold or plain, so a change of its style
        // would not show in the picture.
        chart_.title->Visible = true;
        chart_.title->TextSize = 13;
        chart_.TitleChange(QStringLiteral("Title"));
        chart_.Yaxis->AXISLabelText->TextSize = 13;
        chart_.AXISChangeLabelText(QStringLiteral("Y"), chart_.Yaxis->AXISLabelText->Text);
        opening_ = titleRegion_ = RegionOf(chart_);
    }

    // Runs the steps.
    Drawn Run()
    {
        Drawn drawn;
        if (traced_) TraceCaptions(drawn.captions);
        if (pass_ == Pass::Fresh) AnnounceFontChange();
        while (!in_.Empty()) {
            Guarded([this] { Step(); });
            TrackTheRegion();
            if (traced_) TraceCaptions(drawn.captions);
            if (pass_ == Pass::Fresh) AnnounceFontChange();
        }
        // The host drops the points it kept; both charts are laid out and drawn
        // after (ChartResized ends with DrawGraph): this chart by the check's
        // first layout.
        leaving_.DropKept();
        Guarded([this] { leaving_.DrawTheSecondChart(); });
        Guarded([&] { drawn.picture = CheckMakingPointsChangesNothing(); });
        // The captions the run left are those of a chart given its final
        // settings once (a measure the steps skipped shows there).
        TrackTheRegion();
        if (pass_ == Pass::Checked && traced_ && !CaptionsAsInTheFinalState(chart_, steady_)) __builtin_trap();
        return drawn;
    }

private:
    // Whether the plot region still stands as it stood when the title's
    // text was last given and when the chart opened (after a step).
    void TrackTheRegion()
    {
        const RegionBox now = RegionOf(chart_);
        if (titleGiven_) {
            titleRegion_ = now;
            steady_.sinceTitleGiven = true;
            titleGiven_ = false;
        }
        steady_.sinceTitleGiven = steady_.sinceTitleGiven && now == titleRegion_;
        steady_.sinceOpening = steady_.sinceOpening && now == opening_;
    }

    // The title's and each axis caption's place and size, appended.
    void TraceCaptions(std::vector<Integer>& captions) const
    {
        const auto add = [&captions](const Ref<cText>& caption) {
            if (!caption) {
                captions.push_back(INT32_MIN);
                return;
            }
            for (const Integer v : {Integer(caption->Left), Integer(caption->Top), Integer(caption->Width),
                                    Integer(caption->Height)})
                captions.push_back(v);
        };
        add(chart_.title);
        for (Integer i = 1; i <= chart_.Axis.UBound(); ++i) {
            const Ref<cAxis>& axis = std::as_const(chart_.Axis)(i);
            add(axis ? axis->AXISLabelText : Ref<cText>());
        }
    }

    // A platform exception that leaves an interface call is the documented answer
    // to a bad argument (a nil object, an index out of range): the host sees it and
    // goes on. Anything else escapes and ends the run as a finding.
    template <typename F>
    static void Guarded(F&& call)
    {
        try {
            call();
        } catch (const RuntimeException&) {
        }
    }

    String CurveName() { return in_.Text({"A", "B", "a", "", "Curve 1", "missing", "A ", "Ä"}); }
    String AxisName() { return in_.Text({"X", "Y", "X2", "Y2", "Z", "x", "", "W"}); }
    // A curve index, mostly in range, sometimes not.
    Integer CurveIndex()
    {
        const Integer n = chart_.NumberOfCurves();
        const std::uint8_t mode = in_.Byte();
        if (mode < 200 && n > 0) return 1 + mode % n;
        return in_.Int();
    }
    // The curve at a valid index, or nil.
    Ref<cCurve> SomeCurve()
    {
        const Integer i = CurveIndex();
        return i >= 1 && i <= chart_.Curve.UBound() ? chart_.Curve(i) : Ref<cCurve>();
    }
    Ref<Date> SomeDate()
    {
        auto d = New<Date>(2000, 1, 1);
        d->SetTotalSeconds(in_.Value());
        return d;
    }
    bool RoomForNodes(Integer k) const { return added_ + k <= kMaxNodes; }

    void Step()
    {
        switch (in_.Pick(43)) {
        case 0: chart_.AddCurve(CurveName()); break;
        case 1: if (RoomForNodes(1)) { ++added_; chart_.AddNode(CurveIndex(), in_.Value(), in_.Value()); } break;
        case 2: if (RoomForNodes(1)) { ++added_; chart_.AddNode(CurveName(), in_.Value(), in_.Value()); } break;
        case 3:
            if (!RoomForNodes(1)) break;
            ++added_;
            switch (in_.Pick(3)) {
            case 0: chart_.AddNode(in_.Value()); break;
            case 1: chart_.AddNode(in_.Value(), in_.Value()); break;
            default: chart_.AddNode(in_.Value(), in_.Value(), in_.Text({"t", "", "label"})); break;
            }
            break;
        case 4:
            if (!RoomForNodes(1)) break;
            ++added_;
            if (in_.Bool()) chart_.AddColouredNode(CurveIndex(), in_.Value(), in_.Value(), Color(in_.U32()));
            else chart_.AddColouredNode(CurveName(), in_.Value(), in_.Value(), Color(in_.U32()));
            break;
        case 5: if (RoomForNodes(1)) { ++added_; chart_.AddDefaultNode(CurveName(), in_.Value(), in_.Value()); } break;
        case 6:
            if (!RoomForNodes(1)) break;
            ++added_;
            if (in_.Bool()) chart_.AddNode(CurveIndex(), SomeDate(), in_.Value());
            else chart_.AddNode(SomeDate(), in_.Value());
            break;
        case 7: {
            // A run of nodes: a line, a ramp or a constant, from a start and a step.
            const Integer count = in_.Byte() % 65;
            if (!RoomForNodes(count)) break;
            added_ += count;
            const Integer curve = CurveIndex();
            const Double start = in_.Value(), step = in_.Value(), y = in_.Value();
            for (Integer k = 0; k < count; ++k) chart_.AddNode(curve, start + step * k, y + (k % 7) * step);
            break;
        }
        case 8: if (in_.Bool()) chart_.CurveClearAllNodes(CurveIndex()); else chart_.CurveClearAllNodes(CurveName()); break;
        case 9:
            switch (in_.Pick(3)) {
            case 0: chart_.ClearAllNodes(); break;
            case 1: chart_.ClearAllVisibleNodes(); break;
            default: chart_.DeleteAllNodes(); break;
            }
            break;
        case 10: if (in_.Bool()) chart_.CurveSort(CurveIndex(), in_.Bool()); else chart_.CurveSort(CurveName(), in_.Bool()); break;
        case 11:
            if (auto c = SomeCurve()) {
                static constexpr Integer types[] = {1, 2, 3, 4, 5, 6, 0, 7, -1, 1000};
                c->CurveType = in_.Bool() ? types[in_.Pick(10)] : in_.Int();
            }
            break;
        case 12:
            if (auto a = chart_.GetAXIS(AxisName())) {
                a->MinValue = in_.Value();
                a->MaxValue = in_.Value();
                a->AutoSizeMin = in_.Bool();
                a->AutoSizeMax = in_.Bool();
            }
            break;
        case 13: chart_.AXISSetVisible(AxisName(), in_.Bool()); break;
        case 14: if (auto a = chart_.GetAXIS(AxisName())) a->NumberMajorTicks = in_.Int(); break;
        case 15:
            chart_.AXISMajorTickFormat(AxisName(), in_.Text({"#", "0.00", "#,##0", "0.0E+00", "0%", "#;(#)", "\\#0",
                                                              "-#.##", "{0}", "", "E+", "0000000000000000000000"}));
            break;
        case 16:
            if (auto a = chart_.GetAXIS(AxisName()))
                a->MajorTickDateFormatSpec = in_.Text({"", "short", "ShortDate", "long", "LongDate", "ShortTime",
                                                        "LongTime", "Year", "MM-YYYY", "MM/YYYY", "AussieDate",
                                                        "SQLDate", "SQLDateTime", "Hour:Min", "bogus"});
            break;
        case 17: if (in_.Bool()) chart_.CurveSetVisible(CurveIndex(), in_.Bool()); else chart_.CurveSetVisible(CurveName(), in_.Bool()); break;
        case 18: chart_.CurveShowErrorBars(CurveIndex(), in_.Bool()); break;
        case 19: if (in_.Bool()) chart_.CurveShowLineBestFit(CurveIndex(), in_.Bool()); else chart_.CurveShowLineBestFit(CurveName(), in_.Bool()); break;
        case 20: if (in_.Bool()) chart_.CurveFillAreaUnderLine(CurveIndex(), in_.Bool()); else chart_.CurveFillAreaUnderLine(CurveName(), in_.Bool()); break;
        case 21: chart_.CurveChangeAllNodeSize(CurveIndex(), in_.Int(), in_.Int()); break;
        case 22: {
            const String shape = in_.Text({"circle", "ring", "square", "bar", "Diamond", "Star", "Arrow", "Cross",
                                           "Triangle", "xCross", "linkedBoxes", "nonconvex_four_Point_star", "none"});
            chart_.CurveChangeShapeAllNodes(CurveIndex(), shape, in_.Bool() ? NewMarkerShape(shape) : Ref<goPolygon>());
            break;
        }
        case 23:
            switch (in_.Pick(3)) {
            case 0: chart_.CurveChangeAllNodePenSize(CurveIndex(), in_.Int()); break;
            case 1: chart_.CurveChangeTextSizeAllNodes(CurveIndex(), in_.Int()); break;
            default: chart_.CurveChangeHasShadowAllNodes(CurveIndex(), in_.Bool()); break;
            }
            break;
        case 24: if (in_.Bool()) chart_.HideAllCurves(); else chart_.HideAllCurvesExcept(CurveName()); break;
        case 25: chart_.SetRange(in_.Int(), in_.Int()); break;
        case 26: chart_.AXISSetHairLine(AxisName(), in_.Bool(), in_.Value()); break;
        case 27: {
            Array<String> texts;
            const Integer n = in_.Byte() % 6;
            for (Integer k = 0; k < n; ++k) texts.Append(in_.Text({"a", "", "long tick text", "1"}));
            chart_.AXISSetMajorTickStrings(AxisName(), texts);
            break;
        }
        case 28: {
            // The title's or an axis caption's text given; or its bold or its
            // underline switched, and its text given again (the byte that picks
            // the caption says which).
            const std::uint8_t pick = in_.Byte();
            const bool title = pick & 1;
            const String axis = title ? String() : AxisName();
            Ref<cText> caption = title ? chart_.title : Ref<cText>();
            if (!title)
                if (const Ref<cAxis> a = chart_.GetAXIS(axis)) caption = a->AXISLabelText;
            String text;
            const unsigned what = (pick >> 1) % 4;
            if (what == 1 || what == 2) {
                if (caption) {
                    if (what == 1) caption->TextBold = !caption->TextBold;
                    else caption->TextUnderLine = !caption->TextUnderLine;
                    text = caption->Text;
                }
            } else {
                text = title ? in_.Text({"Title", "", "A much longer title than the chart is wide"})
                             : in_.Text({"Label", "", "x"});
            }
            if (title) {
                chart_.TitleChange(text);
                titleGiven_ = true;
            } else {
                chart_.AXISChangeLabelText(axis, text);
            }
            break;
        }
        case 29: chart_.NodeChangeTitle(in_.Text({"n", ""}), in_.Int(), CurveIndex()); break;
        case 30:
            // The host writes a node's values and error limits directly.
            if (auto c = SomeCurve(); c && c->NodeCount() > 0) {
                auto node = c->Node(1 + in_.Byte() % c->NodeCount());
                switch (in_.Pick(4)) {
                case 0: node->XValue = in_.Value(); break;
                case 1: node->YValue = in_.Value(); break;
                case 2: node->YErrorUpperLimit = in_.Value(); node->YErrorLowerLimit = in_.Value(); break;
                default: node->XErrorUpperLimit = in_.Value(); node->XErrorLowerLimit = in_.Value(); break;
                }
            }
            break;
        case 31: chart_.ChartResized(); break;
        case 32: chart_.DrawGraph(); break;
        case 33:
            switch (in_.Pick(4)) {
            case 0: chart_.CurveCopyToClipboard(CurveIndex()); break;
            case 1: chart_.CurveCopyToClipboard(CurveName()); break;
            case 2: chart_.CurveCopyAllToClipboard(in_.Bool()); break;
            default: chart_.Copy(); break;
            }
            break;
        case 34: chart_.AxesAutoSize(in_.Bool()); break;
        case 35:
            // Curve settings a host writes directly.
            if (auto c = SomeCurve()) {
                switch (in_.Pick(8)) {
                case 0: c->ShowNodeLabels = in_.Bool(); c->ShowNodeValue = in_.Bool(); break;
                case 1: c->PieShowPercentages = in_.Bool(); c->PiePercentageBelow = in_.Bool(); break;
                case 2: c->Join = in_.Bool(); c->LinePattern = in_.Text({"", "1100", "11110000", "DontJoin", "0"}); break;
                case 3: c->DepthOffSet = in_.Int(); c->barGraphGap = in_.Int(); break;
                case 4: c->PieScale = in_.Value(); c->PieTiltScale = in_.Value(); break;
                case 5: c->PieStartArcAngle = in_.Value(); c->ShowPolarAxis = in_.Bool(); break;
                case 6: c->JoinLineWidth = in_.Int(); c->ShowCurveLabel = in_.Bool(); break;
                default: c->AutoSizeAxisBufferRatio = in_.Value(); c->ShowColumnTextBelow = in_.Bool(); break;
                }
            }
            break;
        case 36:
            // Chart-wide settings: insets, grids, legend, size.
            switch (in_.Pick(4)) {
            case 0:
                chart_.RegionGraphInsetDistanceLeft = in_.Int();
                chart_.RegionGraphInsetDistanceRight = in_.Int();
                chart_.RegionGraphInsetDistanceTop = in_.Int();
                chart_.RegionGraphInsetDistanceBottom = in_.Int();
                break;
            case 1: chart_.ShowHorizontalGrid = in_.Bool(); chart_.ShowVerticalGrid = in_.Bool(); break;
            case 2: chart_.Legend->Visible = in_.Bool(); break;
            default: {
                static constexpr Integer sizes[][2] = {{300, 200}, {0, 0}, {1, 1}, {40, 30}, {300, 4}, {3, 200}};
                const auto& s = sizes[in_.Pick(6)];
                chart_.SetSize(s[0], s[1]);
                break;
            }
            }
            break;
        case 37: chart_.CurveCalcSums(CurveName()); break;
        case 38:
            if (auto c = SomeCurve()) {
                auto other = SomeCurve();
                if (other) chart_.AddCurveSeparator(c, other);
            }
            break;
        case 39:
            // A rolling window: points appended at the end (along time, or
            // anywhere) and the first ones deleted, drawn in between or not.
            if (const Integer i = CurveIndex(); i >= 1 && i <= chart_.Curve.UBound() && chart_.Curve(i)) {
                const Ref<cCurve> c = chart_.Curve(i);
                const Integer count = 1 + in_.Byte() % 40;
                const bool alongTime = in_.Bool();
                Double x = c->NodeCount() > 0 ? Double(c->GetLastNode()->XValue) : 0.0;
                for (Integer k = 0; k < count && RoomForNodes(1); ++k) {
                    ++added_;
                    x = alongTime ? x + 1.0 : in_.Value();
                    chart_.AddNode(i, x, in_.Value());
                    if (in_.Byte() < 220) c->DeleteNode(1);
                    else c->DeleteNode(in_.Int());
                }
                if (in_.Bool()) chart_.ChartResized();
            }
            break;
        case 40:
            // The host writes a point's place or display settings directly.
            if (auto c = SomeCurve(); c && c->NodeCount() > 0) {
                auto node = c->Node(1 + in_.Byte() % c->NodeCount());
                switch (in_.Pick(6)) {
                case 0: node->Left = in_.Int(); node->Top = in_.Int(); break;
                case 1: node->Move(in_.Int(), in_.Int()); break;
                case 2: node->Visible = in_.Bool(); node->Highlight = in_.Bool(); break;
                case 3: node->Shape = in_.Text({"circle", "square", "none", "bar", ""}); break;
                case 4: node->Width = in_.Int(); node->Height = in_.Int(); node->goForeColor = Color(in_.U32()); break;
                default: node->PenSize = in_.Int(); node->Transparent = in_.Bool(); node->ShowErrorBars = in_.Bool(); break;
                }
            }
            break;
        case 41:
            // The pointer moves over the chart: the tip names the point that a
            // look at every point, each standing at its place, names.
            if (chart_.GraphRegion) {
                const cGraphObject& r = *chart_.GraphRegion;
                Int64 x = in_.Bool() ? in_.Int() : Int64(r.Left) + in_.Byte() * 3;
                Int64 y = in_.Bool() ? in_.Int() : Int64(r.Top) + in_.Byte() * 2;
                // Often next to a point (reading its place first writes the
                // places still due).
                if (auto c = SomeCurve(); c && c->NodeCount() > 0 && in_.Bool()) {
                    if (const Ref<cNode>& p = std::as_const(c->Node)(1 + in_.Byte() % c->NodeCount())) {
                        x = Int64(p->Left) + in_.Byte() % 9 - 4;
                        y = Int64(p->Top) + in_.Byte() % 9 - 4;
                    }
                }
                const auto pixel = [](Int64 v) { return Integer(std::clamp<Int64>(v, INT32_MIN, INT32_MAX)); };
                KeepTheTipOffTheScreen();
                chart_.Event_MouseMove(pixel(x), pixel(y));
                CheckTip(pixel(x), pixel(y));
            }
            break;
        default:
            // (Cases 0 … 3 read as they did before the leaving points came:
            // the seeds of the corpus keep their meaning.)
            switch (const unsigned choice = in_.Pick(11)) {
            case 0:
                if (auto a = chart_.GetAXIS(AxisName())) {
                    a->ShowTicks = in_.Bool();
                    a->MajorTickRotationRadians = in_.Value();
                }
                break;
            case 1: ThroughAKeptVector(); break;
            case 2: ShareAPoint(); break;
            case 3: ChangeDirectly(); break;
            case 10: StyleACaption(); break;
            default: leaving_.Step(choice - 4); break;
            }
            break;
        }
    }

    // The tip the chart shows over a point, made beforehand (as the chart
    // makes it) and kept off the screen: its window, shown or hidden, would
    // have the offscreen platform queue expose and geometry events for an
    // event loop that never turns here, which would stay allocated past the
    // input (and have libFuzzer run it again and scan the heap for leaks).
    void KeepTheTipOffTheScreen()
    {
        if (chart_.TheNodeTip) return;
        chart_.TheNodeTip = New<NodeTip>();
        chart_.TheNodeTip->Widget()->setAttribute(Qt::WA_DontShowOnScreen);
    }

    // The title's or an axis caption's font or size set, or its underline or
    // bold switched (the other settings kept), and the caption measured again:
    // one text in several fonts on the surfaces the chart draws on. One setting
    // at a time, as a host changes them, so that a caption comes back to a
    // style it had before, or to one that differs from it in a single setting.
    void StyleACaption()
    {
        const bool title = in_.Bool();
        const String axis = AxisName();
        Ref<cText> caption = title ? chart_.title : Ref<cText>();
        if (!title)
            if (const Ref<cAxis> a = chart_.GetAXIS(axis)) caption = a->AXISLabelText;
        if (!caption) return;
        static constexpr Integer sizes[] = {0, 9, 12, 13, 20};
        switch (in_.Pick(4)) {
        case 0:
            caption->TextFont = in_.Text({"System", "Symbol", "DejaVu Serif", "DejaVu Sans Mono", "", "Courier"});
            break;
        case 1: caption->TextSize = sizes[in_.Pick(5)]; break;
        case 2: caption->TextUnderLine = !caption->TextUnderLine; break;
        default: caption->TextBold = !caption->TextBold; break;
        }
        if (title) {
            chart_.TitleChange(caption->Text);
            titleGiven_ = true;
        } else {
            chart_.AXISChangeLabelText(axis, caption->Text);
        }
    }

    // A point of one curve taken in by another (or by the same one again):
    // written, then one of the curves lets go of it, clears, or goes.
    void ShareAPoint()
    {
        const Ref<cCurve> from = SomeCurve(), to = SomeCurve();
        if (!from || !to || from->NodeCount() < 1) return;
        const Integer i = 1 + in_.Byte() % from->NodeCount();
        const Ref<cNode> p = std::as_const(from->Node)(i);
        if (!p) return;
        to->AddNode(p);
        switch (in_.Pick(5)) {
        case 0: p->YValue = in_.Value(); break;
        case 1: from->DeleteNode(i); p->XValue = in_.Value(); break;
        case 2: to->DeleteNode(to->NodeCount()); p->YValue = in_.Value(); break;
        case 3: from->ClearAllNodes(); break;
        default: from->ClearHighLight(); p->YValue = in_.Value(); break;
        }
        if (in_.Bool()) to->CalculateAllStats();
    }

    // A curve's vector of points, taken for writing once and kept (with the
    // curve) for the rest of the run: elements replaced, made nil, exchanged,
    // points appended through it, whatever the chart does in between.
    void ThroughAKeptVector()
    {
        if (!vectorCurve_ || in_.Byte() < 16) {
            vectorCurve_ = SomeCurve();
            vector_ = vectorCurve_ ? &vectorCurve_->Node.Vector() : nullptr;
        }
        if (!vector_) return;
        std::vector<Ref<cNode>>& v = *vector_;
        const std::size_t n = v.size();
        switch (in_.Pick(4)) {
        case 0:
            if (n > 1) v[1 + in_.Byte() % (n - 1)] = in_.Byte() < 40 ? Ref<cNode>() : New<cNode>(in_.Value(), in_.Value());
            break;
        case 1:
            if (n > 1) std::swap(v[1 + in_.Byte() % (n - 1)], v[1 + in_.Byte() % (n - 1)]);
            break;
        case 2:
            if (n > 0 && RoomForNodes(1)) {
                ++added_;
                v.push_back(New<cNode>(in_.Value(), in_.Value()));
            }
            break;
        default:
            if (n > 1)
                if (const Ref<cNode>& p = v[1 + in_.Byte() % (n - 1)]) p->YValue = in_.Value();
            break;
        }
    }

    // A curve's collection changed through its own calls.
    void ChangeDirectly()
    {
        const Ref<cCurve> c = SomeCurve();
        if (!c) return;
        const Integer n = c->NodeCount();
        switch (in_.Pick(4)) {
        case 0:
            if (RoomForNodes(1)) {
                ++added_;
                c->Node.Append(in_.Byte() < 30 ? Ref<cNode>() : New<cNode>(in_.Value(), in_.Value()));
            }
            break;
        case 1:
            if (RoomForNodes(1)) {
                ++added_;
                c->Node.Insert(1 + in_.Byte() % (n + 1), New<cNode>(in_.Value(), in_.Value()));
            }
            break;
        case 2:
            if (n > 0) c->Node.Remove(1 + in_.Byte() % n);
            break;
        default:
            if (n > 0) c->Node.Redim(in_.Byte() % (n + 1));
            break;
        }
    }

    // The point under (x, y) as the pointer's look-up must find it: the curve
    // drawn last first, in it the lowest index; only visible points, and on an
    // x-y curve only those with a place.
    void CheckTip(Integer x, Integer y)
    {
        if (!chart_.ShowNodeInfo || chart_.ShowMagnifyingGlass || chart_.ignoreMouseMove || chart_.MouseMove) return;
        if (!chart_.GraphRegion->IsWithIn(x, y)) return;
        Ref<cNode> expected;
        try {
            for (Integer i = chart_.Curve.UBound(); i >= 1 && !expected; --i) {
                const Ref<cCurve> c = chart_.Curve(chart_.CurveDrawOrder(i));
                if (!c || !c->Visible) continue;
                const bool xy = c->CurveType == chart_.k2DCartesian;
                const Array<Ref<cNode>>& nodes = c->Node;
                for (Integer j = 1; j <= c->NodeCount() && !expected; ++j) {
                    const Ref<cNode>& p = nodes(j);
                    if (p && p->Visible && p->IsWithIn(x, y) && (!xy || HasPlace(*p))) expected = p;
                }
            }
        } catch (const std::exception&) {
            return;
        }
        if (!(chart_.ToolTipOverNode == expected)) __builtin_trap();
    }

    // Points added by value are kept as values until someone reads the
    // collection. Reading every curve's points (which makes them) changes
    // neither the next picture nor any result; nor does having the curves work
    // everything out again from the point objects (which also checks the
    // drawings and results kept from before against fresh ones).
    // Returns the picture of the run's last layout (null without one).
    QImage CheckMakingPointsChangesNothing()
    {
        // The picture of a fresh layout (null without one), and whether a fresh
        // layout's picture is `before`, compared where it lies. Pictures hold
        // RGB32 pixels, whose == compares each pixel's colour and nothing else,
        // in one pass through the uninstrumented image code.
        // A layout that fails part way (it says so) has what it laid out drawn
        // all the same, so that every end state is drawn.
        const auto layout = [this] {
            const long shown = FuzzMessagesShown();
            chart_.ChartResized();
            if (FuzzMessagesShown() != shown) chart_.DrawGraph();
        };
        const auto picture = [&] {
            layout();
            return chart_.CachePicture ? chart_.CachePicture->Image().copy() : QImage();
        };
        const auto samePicture = [&](const QImage& before) {
            layout();
            return chart_.CachePicture ? chart_.CachePicture->Image() == before : before.isNull();
        };
        const auto curves = [this] {
            std::vector<Ref<cCurve>> all;
            for (Integer i = 1; i <= chart_.Curve.UBound(); ++i)
                if (const Ref<cCurve> c = std::as_const(chart_.Curve)(i)) all.push_back(c);
            return all;
        };
        const auto results = [&] {
            std::vector<Double> r;
            for (const Ref<cCurve>& c : curves()) {
                c->CalculateAllStats();
                for (const Double v : {Double(c->SumX), Double(c->SumY), Double(c->SumXY), Double(c->Slope),
                                       Double(c->sdY), Double(c->MaxXValue), Double(c->MinXValue),
                                       Double(c->MaxYValue), Double(c->MinYValue), Double(c->NodeCount())})
                    r.push_back(v);
            }
            return r;
        };
        // Bit for bit (a result that is not a number equals its own bits).
        const auto same = [](const std::vector<Double>& a, const std::vector<Double>& b) {
            return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](Double x, Double y) {
                return std::bit_cast<std::uint64_t>(x) == std::bit_cast<std::uint64_t>(y);
            });
        };
        // The results are worked out once before the picture is taken: the
        // best-fit line is drawn from the last regression worked out, which
        // the run's own layouts may have drawn from an older one. (A layout
        // after them is settled: another draws the same picture.) That layout
        // is the run's last, made whether or not the results can be had.
        std::optional<std::vector<Double>> worked;
        try {
            worked = results();
        } catch (const RuntimeException&) {
        }
        // The fresh pass draws its last layout on a new surface.
        if (pass_ == Pass::Fresh) chart_.CachePicture = nullptr;
        const QImage before = picture();
        if (pass_ == Pass::Fresh || !worked) return before;
        const std::vector<Double>& resultsBefore = *worked;
        bool nil = false;
        for (const Ref<cCurve>& c : curves()) {
            const Array<Ref<cNode>>& nodes = c->Node;
            for (Integer j = 1; j <= nodes.UBound(); ++j) nil = nil || !nodes(j);
        }
        if (!samePicture(before) || !same(results(), resultsBefore)) __builtin_trap();
        // A collection holding nil points fails its passes part way: left out.
        if (nil) return before;
        // Exchanging two points twice leaves them as they were and has every
        // result, place and drawing worked out again from the points.
        for (const Ref<cCurve>& c : curves()) {
            if (c->NodeCount() < 2) continue;
            c->Swap(1, 2);
            c->Swap(1, 2);
        }
        if (!same(results(), resultsBefore) || !samePicture(before)) __builtin_trap();
        return before;
    }

    FuzzInput& in_;
    const Pass pass_;
    const bool traced_;
    cOrvex chart_;
    // The plot region when the chart opened and when the title's text was
    // last given, whether it stood so since, and whether a step gave the
    // title's text.
    RegionBox opening_, titleRegion_;
    SteadyRegion steady_;
    bool titleGiven_ = false;
    Integer added_ = 0;
    // The curve whose vector is kept (held, so that the vector outlives its
    // removal from the chart) and the vector.
    Ref<cCurve> vectorCurve_;
    std::vector<Ref<cNode>>* vector_ = nullptr;
    // Points leaving curves, the host keeping them, and the second chart.
    PointsThatLeave leaving_{in_, chart_, [this] { return SomeCurve(); }, added_, kMaxNodes};
};

// Whether the input's steps are also given to a new chart (Pass::Fresh): one
// input in g_freshEvery, picked by a hash of its bytes, so that each mutation of
// an input has the same chance whatever it keeps of it (its length too).
bool FreshPassFor(const std::uint8_t* data, std::size_t size)
{
    std::uint64_t h = 14695981039346656037u;
    for (std::size_t i = 0; i < size; ++i) h = (h ^ data[i]) * 1099511628211u;
    return h % g_freshEvery == 0;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    StartFuzzEnvironment();
    if (const char* every = std::getenv("ORVEX_FUZZ_FRESH_EVERY"))
        g_freshEvery = std::max<std::uint64_t>(1, std::strtoull(every, nullptr, 10));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const bool fresh = FreshPassFor(data, size);
    Drawn drawn;
    {
        FuzzInput in(data, size);
        drawn = ChartDriver(in, Pass::Checked, fresh).Run();
    }
    EndFuzzInput();
    if (!fresh) return 0;
    FuzzInput again(data, size);
    if (!(ChartDriver(again, Pass::Fresh, true).Run() == drawn)) __builtin_trap();
    EndFuzzInput();
    return 0;
}
