// The curve drawn as an x-y graph: join lines, the area under the line, the node
// markers with their value labels and error bars, the curve's caption and its
// least-squares line.
#include "chart/control/cOrvex.h"
#include "chart/curves/cCurve.h"
#include "chart/curves/InterfaceCall.h"
#include "chart/curves/CartesianDrawList.h"
#include "chart/curves/MarkersPass.h"
#include "chart/curves/PlainMarkers.h"
#include "chart/curves/PointMirror.h"
#include "chart/objects/DotLine.h"
#include "chart/text/cAxis.h"

#include "platform/BackgroundTask.h"
#include "platform/Exceptions.h"
#include "platform/Graphics.h"
#include "platform/Messages.h"
#include "platform/VectorUnits.h"
#include "platform/Numeric.h"
#include "platform/Text.h"

#include <algorithm>
#include <cstdint>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <utility>

namespace {

// The node loops read a few fields of every node; the nodes lie apart in memory,
// so the fields of the nodes a little ahead are fetched while the current one is
// worked on. (Always inlined: as functions of their own they would count as
// having no effect, and the compiler would drop their calls.)
constexpr Integer kPrefetchAhead = 8;

[[gnu::always_inline]] inline void PrefetchPosition(const cNode* node)
{
    if (!node) return;
    __builtin_prefetch(&node->Left);
    __builtin_prefetch(&node->XValue);
    __builtin_prefetch(&node->YValue);
}

[[gnu::always_inline]] inline void PrefetchMarker(const cNode* node)
{
    if (!node) return;
    // What tells whether and how the point is drawn, then its place and values.
    __builtin_prefetch(&node->Left);
    __builtin_prefetch(&node->BackGroundPicture);
    __builtin_prefetch(&node->PenSize);
    __builtin_prefetch(&node->NodePict);
    __builtin_prefetch(&node->XValue);
    __builtin_prefetch(&node->YValue);
}

// A point's pixel pressed onto the closed range [low, high] of the plot region,
// the way the join lines press their ends. The pixel and the range ends are whole
// numbers, so this is exact in 64-bit integers.
inline Int64 ClampOnto(Int64 v, Int64 low, Int64 high) noexcept
{
    if (v <= low) return low;
    if (v >= high) return high;
    return v;
}

// A clamped end less the pen's half width, narrowed with saturation as toInt
// narrows.
inline Integer JoinEnd(Int64 clamped, Int64 d) noexcept
{
    const Int64 c = clamped - d;
    if (c > std::numeric_limits<Integer>::max()) return std::numeric_limits<Integer>::max();
    if (c < std::numeric_limits<Integer>::min()) return std::numeric_limits<Integer>::min();
    return Integer(c);
}

// The join line's state from one point to the next: whether the previous
// point had a place, its clamped column and its segment end.
struct JoinState {
    bool havePrevious = false;
    Int64 cx = 0;  // the previous point's clamped column
    Integer px = 0, py = 0;
};

// What the join's ends are pressed onto: the plot region's columns [low, high]
// and rows [top, foot], less the pen's half width d; merge when the line is
// solid (JoinSegments merges a column's upright segments).
struct JoinFrame {
    Int64 low, high, top, foot;
    Integer d;
    bool merge;
};

struct JoinedEntries {
    JoinState state;
    bool pen;  // some segment was added: the join takes its pen
    // The codes of the entries passed, together (bitwise or): the pass reads
    // every one, so the markers' pass need not read them again to know
    // whether any point paints something.
    std::uint32_t codes;
};

// The join's segments for a run of the drawing copy's entries (places and
// codes: PointMirror), continuing from `from`: the line a point at a time as
// joinAt adds it, a gap (PointMirror::kGap) breaking it; every code it is
// given joins `codes` (each is read: an entry a column's scan stops at is the
// next one the loop takes). Every value the loop reads is a local or a
// parameter, so the compiler keeps them in registers across the segments it
// adds.
//
// A solid line's upright segments in one column merge into one (JoinSegments):
// along a run of three or more points in one column, the segments after the
// first only widen it to the run's lowest and highest ends, so they are added
// as one segment from the one to the other, which merges to the same. (Such a
// run is taken in one step within the entries given; across two calls, point
// by point, which merges to the same pixels.)
JoinedEntries JoinEntries(const JoinFrame frame, const JoinedEntries from, const Integer* lefts, const Integer* tops,
                          const std::uint32_t* codes, const Integer c, JoinSegments& join)
{
    const Int64 low = frame.low, high = frame.high, top = frame.top, foot = frame.foot;
    const Integer d = frame.d;
    const bool runs = frame.merge;
    JoinState s = from.state;
    bool pen = from.pen;
    std::uint32_t any = from.codes;
    for (Integer k = 0; k < c; ++k) {
        any |= codes[k];
        if (codes[k] & PointMirror::kGap) {
            s.havePrevious = false;
            continue;
        }
        // joinAt, step for step.
        const Int64 x = ClampOnto(lefts[k], low, high);
        const Integer bx = JoinEnd(x, d);
        const Integer by = JoinEnd(ClampOnto(tops[k], top, foot), d);
        if (s.havePrevious) {
            pen = true;
            if (!(s.cx == x && (x == low || x == high))) join.Add(s.px, s.py, bx, by);
        }
        s = JoinState{true, x, bx, by};
        if (!runs || k + 2 >= c) continue;
        const Integer column = lefts[k];
        if (lefts[k + 1] != column || lefts[k + 2] != column || ((codes[k + 1] | codes[k + 2]) & PointMirror::kGap))
            continue;
        any |= codes[k + 1] | codes[k + 2];
        // Point k + 1 as above (the run's first upright segment; point k has
        // a place, so the join takes the pen).
        pen = true;
        const Integer firstBy = JoinEnd(ClampOnto(tops[k + 1], top, foot), d);
        const bool edge = x == low || x == high;
        if (!edge) join.Add(bx, by, bx, firstBy);
        // The rest of the run, from point k + 1 on (so that it overlaps the
        // first segment, or continues a row that absorbed it): ends move with
        // the tops, so the lowest and highest tops give the lowest and highest
        // ends. The run's end is found first (four entries at a time while
        // all four continue it), then its tops' extremes in one pass.
        Integer e = k + 3;
        while (e + 4 <= c) {
            const Integer other = (lefts[e] ^ column) | (lefts[e + 1] ^ column) | (lefts[e + 2] ^ column) |
                                  (lefts[e + 3] ^ column);
            const std::uint32_t four = codes[e] | codes[e + 1] | codes[e + 2] | codes[e + 3];
            any |= four;
            if ((other != 0) | ((four & PointMirror::kGap) != 0)) break;
            e += 4;
        }
        while (e < c && lefts[e] == column && !(codes[e] & PointMirror::kGap)) any |= codes[e++];
        Integer least = tops[k + 1], most = tops[k + 1];
        for (Integer q = k + 2; q < e; ++q) {
            least = std::min(least, tops[q]);
            most = std::max(most, tops[q]);
        }
        const Integer r = e - 1;
        if (!edge)
            join.Add(bx, JoinEnd(ClampOnto(least, top, foot), d), bx, JoinEnd(ClampOnto(most, top, foot), d));
        s = JoinState{true, x, bx, JoinEnd(ClampOnto(tops[r], top, foot), d)};
        k = r;
    }
    return {s, pen, any};
}

// The four error bars of a node, each with its cap, in the node's colour and the
// pen its marker left. A limit is a length in data units from the node's value;
// a bar whose limit or scaled length is not a finite number cannot be placed and
// is left out, as is one whose limit is 0 or less.
void DrawErrorBars(Graphics& g, const cNode& node, Double XS, Double YS, Integer J)
{
    const Integer C = node.ErrorBarCapWidth >= 0 ? node.ErrorBarCapWidth : DivInt(node.Width, 2);
    g.SetForeColor(node.goForeColor);
    const double L = node.Left;
    const double T = node.Top;
    const double j = J;
    const double c = C;
    const auto line = [&g](double x1, double y1, double x2, double y2) {
        g.DrawLine(toInt(x1), toInt(y1), toInt(x2), toInt(y2));
    };
    const auto usable = [](double limit, double scale) {
        return limit > 0.0 && IsFinite(limit * scale);
    };

    const double yLower = node.YErrorLowerLimit;
    if (usable(yLower, YS)) {
        const double length = yLower * YS;
        line(L - j, T - j, L - j, (T - j) + length);
        line(L - j - c, T + length, L - j + c, T + length);
    }
    const double yUpper = node.YErrorUpperLimit;
    if (usable(yUpper, YS)) {
        const double length = yUpper * YS;
        line(L - j, (T - 1) - length, L - j, T - j);
        line(L - j - c, (T - j) - length, L - j + c, (T - j) - length);
    }
    const double xLower = node.XErrorLowerLimit;
    if (usable(xLower, XS)) {
        const double length = xLower * XS;
        line(L - length, T - j, L, T - j);
        line(L - length, T - c - j, L - length, T + c - j);
    }
    const double xUpper = node.XErrorUpperLimit;
    if (usable(xUpper, XS)) {
        const double length = xUpper * XS;
        line(L - j, T - j, (L - j) + length, T - j);
        line(L + length, T - c - j, L + length, T + c - j);
    }
}

// The least-squares line from where it enters the box of the axis ranges to where
// it leaves it. A slope of exactly 0 draws nothing; so does a regression or a
// scale that is not a finite number, which has no line to show.
struct FitLine {
    Double Slope;
    Double Intercept;
    Color colour;
};

void DrawBestFitLine(Graphics& g, cOrvex& chart, const FitLine& fit, const cAxis& V, const cAxis& H, Double RL,
                     Double RT, Double RW, Double RH)
{
    const Double Slope = fit.Slope;
    const Double Intercept = fit.Intercept;
    if (Slope == 0.0) return;
    if (!IsFinite(Slope) || !IsFinite(Intercept)) return;
    const double xb = chart.removeINFnNAN((V.MinValue - Intercept) / Slope);
    const double xt = chart.removeINFnNAN((V.MaxValue - Intercept) / Slope);
    const double yl = chart.removeINFnNAN(Slope * H.MinValue + Intercept);
    const double yr = chart.removeINFnNAN(Slope * H.MaxValue + Intercept);

    const double XS = H.PixelsPerUnit;
    const double YS = V.PixelsPerUnit;
    const auto column = [&](double v) {
        if (v < H.MinValue) return RL;
        if (v > H.MaxValue) return RL + RW;
        return RL + ScaledDifference(v, H.MinValue, XS) - 1.0;
    };
    const auto row = [&](double v) {
        if (v < V.MinValue) return RT + RH - 1.0;
        if (v > V.MaxValue) return RT - 1.0;
        return RT + ScaledDifference(V.MaxValue, v, YS) - 1.0;
    };
    const double pxb = column(xb), pxt = column(xt);
    const double pyl = row(yl), pyr = row(yr);
    if (!IsFinite(pxb) || !IsFinite(pxt) || !IsFinite(pyl) || !IsFinite(pyr)) return;

    g.SetForeColor(fit.colour);
    if (Slope > 0.0)
        g.DrawLine(toInt(pxb), toInt(pyl), toInt(pxt), toInt(pyr));
    else
        g.DrawLine(toInt(pxb), toInt(pyr), toInt(pxt), toInt(pyl));
}

}  // namespace

void cCurve::DrawCartesian(Graphics& g)
{
    const InterfaceCall call(Turns());
    Array<Integer> fillPolygon = Array<Integer>::WithUBound(8);
    if (!BaseOX) return;
    try {
        const cGraphObject& region = *BaseOX->GraphRegion;
        const double RH = region.Height;
        const double RW = region.Width;
        const double RT = region.Top;
        const double RL = region.Left;
        const double right = RL + RW;
        const double bottom = RT + RH;

        if (!VerticalAxis || !HorizontalAxis) return;
        cAxis& V = *VerticalAxis;
        cAxis& H = *HorizontalAxis;
        const double XS = H.PixelsPerUnit;
        const double YS = V.PixelsPerUnit;
        const Integer n = Node.UBound();
        const Integer J = JoinLineWidth;

        // What the join and the points paint is kept while nothing it depends on
        // changes; filled areas and labels are always drawn afresh.
        watch_.See();
        SettleVectorUnits();
        const CartesianDrawKey key{points_.revision, edits_.Edits(), n,          region.Left, region.Top,
                                   region.Width,     region.Height,  H.MinValue, H.MaxValue,  V.MinValue,
                                   V.MaxValue,       J,              Join,       LinePattern, g.Width(),
                                   g.Height()};
        const bool keepable = !FillAreaUnderCurve && !ShowNodeLabels;

        const auto setJoinPen = [&] {
            g.SetForeColor(goForeColor);
            g.SetPenWidth(J);
            g.SetPenHeight(J);
        };

        // One point's turn of the marker pass: the area under the line to the
        // next point, its marker, its label and its error bars.
        PlainMarkers markers(g);
        const auto pointTurn = [&](Integer i, cNode& node) {
            const auto applyFont = [&g, &node] {
                g.SetTextFont(node.TextFont);
                g.SetTextSize(node.TextSize);
            };
            g.SetPenWidth(1);
            g.SetPenHeight(1);

            const bool inRegion = RL <= node.Left && node.Left <= right && RT <= node.Top && node.Top <= bottom;
            const bool takesPart = HasPlace(node) && V.MinValue <= node.YValue && node.YValue <= V.MaxValue &&
                                   H.MinValue <= node.XValue && node.XValue <= H.MaxValue && inRegion;
            if (!takesPart) return false;
            bool plainOnly = true;
            if (FillAreaUnderCurve && i < n) {
                const cNode& next = *std::as_const(Node)(i + 1);
                if (HasPlace(next) && RL <= next.Left && next.Left <= right && RT <= next.Top && next.Top <= bottom) {
                    g.SetForeColor(goForeColor);
                    const Integer P = std::max(AddSat(node.Left, 1), Integer(next.Left));
                    const Integer base = toInt(bottom);
                    fillPolygon(1) = node.Left;
                    fillPolygon(2) = SubSat(node.Top, 1);
                    fillPolygon(3) = P;
                    fillPolygon(4) = SubSat(next.Top, 1);
                    fillPolygon(5) = P;
                    fillPolygon(6) = base;
                    fillPolygon(7) = node.Left;
                    fillPolygon(8) = base;
                    markers.Forget();
                    g.FillPolygon(fillPolygon);
                }
            }

            if (!markers.Draw(node)) {
                plainOnly = false;
                markers.Forget();
                applyFont();
                node.goDraw(g);
            }

            if (ShowNodeLabels) {
                markers.Forget();
                applyFont();
                const String label = Str(node.XValue) + "," + Str(node.YValue);
                g.DrawString(label, toInt(node.Left + node.TextSize / 2.0), toInt(node.Top + node.TextSize / 2.0), 0,
                             false);
            }

            if (node.ShowErrorBars) {
                plainOnly = false;
                markers.Forget();
                DrawErrorBars(g, node, XS, YS, J);
            }
            return plainOnly;
        };

        // The join line: each end is clamped on its own, so the end of one
        // segment is the start of the next.
        const Integer d = toInt(std::ceil(double(J) / 2.0));
        const Int64 low = region.Left, high = Int64(region.Left) + Int64(region.Width);
        const Int64 top = region.Top, foot = Int64(region.Top) + Int64(region.Height);
        JoinState joinState;
        const auto joinAt = [&](CartesianDrawList& list, Integer left, Integer topEdge) {
            const Int64 x = ClampOnto(left, low, high);
            const Integer bx = JoinEnd(x, d);
            const Integer by = JoinEnd(ClampOnto(topEdge, top, foot), d);
            if (joinState.havePrevious) {
                list.joinPen = true;
                // A segment lying along the region's left or right edge is left out.
                if (!(joinState.cx == x && (x == low || x == high))) list.join.Add(joinState.px, joinState.py, bx, by);
            }
            joinState = JoinState{true, x, bx, by};
        };
        const auto joinPoint = [&](CartesianDrawList& list, const cNode* node) {
            if (node && HasPlace(*node))
                joinAt(list, node->Left, node->Top);
            else
                joinState.havePrevious = false;
        };
        const auto drawJoin = [&](CartesianDrawList& list) {
            if (Join && list.joinPen) {
                setJoinPen();
                list.join.Draw(g, LinePattern);
            }
        };

        if (!keepable) {
            // Filled areas and labels: the join, then every point's whole turn.
            points_.Visit(n);
            CartesianDrawList list;
            list.join = JoinSegments(LinePattern.isEmpty());
            if (Join) {
                for (Integer i = 1; i <= n; ++i) {
                    if (i + kPrefetchAhead <= n) PrefetchPosition(std::as_const(Node)(i + kPrefetchAhead).Raw());
                    joinPoint(list, std::as_const(Node)(i).Raw());
                    BackgroundTask();
                }
            }
            drawJoin(list);
            for (Integer i = 1; i <= n; ++i) {
                pointTurn(i, *std::as_const(Node)(i));
                BackgroundTask();
            }
        } else {
            bool nilPoint = false;
            std::shared_ptr<CartesianDrawList> kept = drawing_.Matching(key);
            if (!kept) {
                // The lists: the join's segments, and in drawing order the plain
                // shapes to paint (less the ones that would repaint pixels already
                // holding their colour) and the points whose whole turn runs when
                // the list is drawn.
                auto list = std::make_shared<CartesianDrawList>();
                list->key = key;
                list->join = JoinSegments(LinePattern.isEmpty());
                PlainMarkers decide(g, false);
                decide.RecordTo([&list](const PlainMarkers::Style& style, const Integer* corners, std::size_t count) {
                    list->markers.AddPaints(style, corners, count);
                });
                const auto ownDrawing = [&](Integer i) {
                    list->markers.AddPoint(i);
                    decide.Forget();
                };

                PointMirror* mirror = CurrentMirror();
                if (mirror && mirror->markRanges != PointMirror::Ranges::Of(H, V)) mirror = nullptr;
                if (mirror && mirror->editsAt != edits_.Edits() && !UpdateMirror(*mirror, decide)) mirror = nullptr;
                if (mirror && mirror->unread) ReadAppended(*mirror, decide);
                if (mirror) {
                    // Only the places changed, and the mapping brought the mirror
                    // up to date: the points need not be read.
                    points_.Visit(n);
                    const PointMirror& m = *mirror;
                    // (The mirror's tail is worked out from the values, a run of
                    // entries at a time: PointMirror::Runs.)
                    const Double* xs = points_.values.XOrNil();
                    const Double* ys = points_.values.YOrNil();
                    // The join and the markers are separate passes: the join's pass
                    // keeps its state in locals, and the markers' pass is left out
                    // when no point paints anything (the codes of every entry
                    // together say so; the join's pass gives them).
                    std::optional<std::uint32_t> anyCode;
                    if (Join) {
                        // (Stored entries in one pass over the mirror's arrays;
                        // the tail's a run at a time.)
                        const JoinFrame frame{low, high, top, foot, d, LinePattern.isEmpty()};
                        JoinedEntries joined{joinState, list->joinPen, 0u};
                        m.Runs(0, xs, ys, [&](std::size_t, std::size_t count, const Integer* lefts, const Integer* tops,
                                              const std::uint32_t* codes) {
                            joined = JoinEntries(frame, joined, lefts, tops, codes, Integer(count), list->join);
                            return true;
                        }, true);  // (the join reads the gap marks alone)
                        joinState = joined.state;
                        list->joinPen = joined.pen;
                        // (It passed every entry: a tail is passed with the
                        // values, which a mirror with a tail stands for.)
                        if (!m.HasTail() || (xs && ys)) anyCode = joined.codes;
                    }
                    if (((anyCode ? *anyCode : m.AnyCode()) & ~PointMirror::kFlags) != PointMirror::kNothing) {
                        const MarkFrame frame{low, high, top, foot};
                        // (A tail of one plain style: the places of its shown
                        // markers in one pass over its values, handed on as
                        // MarkEntries hands on the run's batch.)
                        const PlainMarkers::Within region{low, high, top, foot};
                        m.MarkerRuns(
                            xs, ys, low, high, top, foot,
                            [&](std::size_t first, std::size_t count, const Integer* lefts, const Integer* tops,
                                const std::uint32_t* codes) {
                                MarkEntries(frame, m.styles, first, count, lefts, tops, codes, decide,
                                            list->markers);
                                return true;
                            },
                            [&](std::size_t, std::size_t, const PlainMarkers::Style& style, const Integer* lefts,
                                const Integer* tops, std::size_t count) {
                                decide.DrawStyledMany(style, lefts, tops, count, &region);
                            });
                    }
                    drawing_.Keep(list);
                } else {
                    // One pass over the points works out both lists and the mirror.
                    // Both are kept only when every point reports its writes to
                    // this curve. The pass rebuilds the mirror, which may hold the
                    // places still due to the points: they are written first.
                    PlacesDue();
                    points_.Visit(n);
                    bool keep = true;
                    std::shared_ptr<PointMirror> m = mapping_.mirror ? mapping_.mirror : std::make_shared<PointMirror>();
                    mapping_.mirror.reset();
                    m->Resize(std::size_t(std::max<Integer>(n, 0)));
                    m->styles.clear();
                    const PointMirror::Ranges ranges = PointMirror::Ranges::Of(H, V);
                    const NodeCurveLink* ours = points_.link.get();
                    for (Integer i = 1; i <= n; ++i) {
                        if (i + kPrefetchAhead <= n) PrefetchMarker(std::as_const(Node)(i + kPrefetchAhead).Raw());
                        const cNode* p = std::as_const(Node)(i).Raw();
                        if (Join) joinPoint(*list, p);
                        BackgroundTask();
                        // The marker pass stops at a missing point (after the join is
                        // drawn whole), as reading it fails.
                        if (nilPoint) continue;
                        if (!p) {
                            nilPoint = true;
                            keep = false;
                            continue;
                        }
                        const cNode& node = *p;
                        if (!node.CurveLink.ReportsTo(ours)) keep = false;
                        const PointMirror::Look look = m->Read(node, std::size_t(i - 1), decide, ranges);
                        // A point that paints nothing of its own needs neither its
                        // place nor its values: nothing else is drawn in its turn.
                        if (look.kind == PlainMarkers::Class::Nothing) continue;
                        const bool inRegion =
                            RL <= node.Left && node.Left <= right && RT <= node.Top && node.Top <= bottom;
                        if (!(look.inRange && inRegion)) continue;
                        if (look.kind == PlainMarkers::Class::General)
                            ownDrawing(i);
                        else
                            decide.DrawStyled(look.style, node.Left, node.Top);
                    }
                    if (keep) {
                        drawing_.Keep(list);
                        m->revision = points_.revision;
                        m->count = n;
                        m->editsAt = edits_.Edits();
                        m->markRanges = PointMirror::Ranges::Of(H, V);
                        mapping_.mirror = m;
                    } else {
                        drawing_.Drop();
                    }
                }
                drawJoin(*list);
                list->markers.Replay(g, [&](Integer i) { pointTurn(i, *std::as_const(Node)(i)); });
            } else {
                const std::shared_ptr<CartesianDrawList> list = kept;
                drawJoin(*list);
                list->markers.Replay(g, [&](Integer i) { pointTurn(i, *std::as_const(Node)(i)); });
            }
            // A point's own drawing that wrote its fields makes the list stale.
            if (edits_.Edits() != key.edits || points_.revision != key.revision) drawing_.Drop();
            if (nilPoint) throw NilObjectException();
        }

        g.SetPenWidth(1);
        g.SetPenHeight(1);
        g.SetTextSize(TextSize);
        g.SetTextFont(TextFont);

        // The caption stands by the points that hold the extremes: a curve
        // without points has nowhere to put it.
        if (ShowCurveLabel && n >= 1) {
            const cNode& A = *std::as_const(Node)(MinXNodePos);
            const cNode& B = *std::as_const(Node)(MaxXNodePos);
            const cNode& D = *std::as_const(Node)(MaxYNodePos);
            const double x = A.Left + (double(B.Left) - A.Left) / 2.0 - g.StringWidth(Text) / 2.0;
            const Integer y = SubSat(D.Top, MulSat(2, TextSize));
            if (RL < x && x < right) g.DrawString(Text, toInt(x), y, 0, false);
        }

        if (ShowLineBestFit)
            DrawBestFitLine(g, *BaseOX, {Slope, Intercept, LinearRegressionLineColour}, V, H, RL, RT, RW, RH);
    } catch (const std::exception&) {
        drawing_.Drop();
        MsgBox("An exception has occurred in the Orvex::DrawCartesian");
    }
}
