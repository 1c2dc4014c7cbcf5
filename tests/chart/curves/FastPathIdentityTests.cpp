// The fast drawing of large curves (merged join boxes, plain markers, skipped
// repeats) must give exactly the picture of the plain drawing. Random curves are
// drawn both by the curve and by a plain reference renderer written here (one
// DrawLine per join segment, one goDraw per node), and every pixel is compared.
#include "CurveScene.h"

#include "chart/objects/DotLine.h"

#include <cmath>
#include <functional>
#include <memory>
#include <utility>
#include <ostream>
#include <random>
#include <limits>
#include <iterator>
#include <string>

namespace fast_path_identity_tests {

namespace {

using namespace curvetest;

// The Cartesian drawing's join and node passes done the plain way: every segment
// and every node drawn on its own, in order.
void ReferenceCartesian(cCurve& curve, cOrvex& chart, Graphics& g)
{
    const cGraphObject& region = *chart.GraphRegion;
    const double RL = region.Left, RT = region.Top;
    const double right = RL + region.Width, bottom = RT + region.Height;
    const cAxis& V = *curve.VerticalAxis;
    const cAxis& H = *curve.HorizontalAxis;
    const Integer n = curve.Node.UBound();
    const Integer J = curve.JoinLineWidth;
    const auto clamp = [](double v, double low, double high) { return v <= low ? low : (v >= high ? high : v); };

    if (curve.Join) {
        const Integer d = toInt(std::ceil(double(J) / 2.0));
        for (Integer i = 2; i <= n; ++i) {
            const cNode& a = *curve.Node(i - 1);
            const cNode& b = *curve.Node(i);
            if (!HasPlace(a) || !HasPlace(b)) continue;
            const double x1 = clamp(a.Left, RL, right), y1 = clamp(a.Top, RT, bottom);
            const double x2 = clamp(b.Left, RL, right), y2 = clamp(b.Top, RT, bottom);
            g.SetForeColor(curve.goForeColor);
            g.SetPenWidth(J);
            g.SetPenHeight(J);
            if (x1 == x2 && (x1 == RL || x1 == right)) continue;
            const Integer ax = toInt(x1 - d), ay = toInt(y1 - d), bx = toInt(x2 - d), by = toInt(y2 - d);
            if (curve.LinePattern.isEmpty()) g.DrawLine(ax, ay, bx, by);
            else DotLine(g, ax, ay, bx, by, curve.LinePattern);
        }
    }

    Array<Integer> fill = Array<Integer>::WithUBound(8);
    for (Integer i = 1; i <= n; ++i) {
        cNode& node = *curve.Node(i);
        g.SetTextFont(node.TextFont);
        g.SetTextSize(node.TextSize);
        g.SetPenWidth(1);
        g.SetPenHeight(1);
        const bool inRegion = RL <= node.Left && node.Left <= right && RT <= node.Top && node.Top <= bottom;
        if (!(HasPlace(node) && V.MinValue <= node.YValue && node.YValue <= V.MaxValue && H.MinValue <= node.XValue &&
              node.XValue <= H.MaxValue && inRegion))
            continue;
        if (curve.FillAreaUnderCurve && i < n) {
            const cNode& next = *curve.Node(i + 1);
            if (HasPlace(next) && RL <= next.Left && next.Left <= right && RT <= next.Top && next.Top <= bottom) {
                g.SetForeColor(curve.goForeColor);
                const Integer P = std::max(node.Left + 1, Integer(next.Left));
                const Integer base = toInt(bottom);
                const Integer corners[8] = {node.Left, node.Top - 1, P, next.Top - 1, P, base, node.Left, base};
                for (Integer k = 0; k < 8; ++k) fill(k + 1) = corners[k];
                g.FillPolygon(fill);
            }
        }
        node.goDraw(g);
    }
}

// How a random curve is made.
struct CurveKind {
    const char* name;
    bool join;
    Integer joinWidth;        // -1: a random width 0…5 per curve
    bool pattern;             // a patterned join line
    bool markers;             // nodes carry markers (else the shape "none")
    bool mixedStyles;         // every node its own colour, shape, size and pen
    bool fillUnder;
    Integer nodes;
    bool denseX;              // many nodes per pixel column, as a long series gives
    bool shapeless = false;   // with mixedStyles: every node without a shape, some with extras
};

void PrintTo(const CurveKind& kind, std::ostream* os) { *os << kind.name; }

class FastPathIdentity : public ::testing::TestWithParam<CurveKind> {};

// A case's name as a test name: letters and digits, anything else '_'.
template <class Case>
std::string TestNameOf(const ::testing::TestParamInfo<Case>& info)
{
    std::string name = info.param.name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

void MakeCurve(CurveScene& scene, const CurveKind& kind, std::mt19937& rng)
{
    cCurve& curve = *scene.curve;
    curve.Join = kind.join;
    curve.JoinLineWidth = kind.joinWidth >= 0 ? kind.joinWidth : Integer(rng() % 6);
    curve.LinePattern = kind.pattern ? QStringLiteral("1100") : String();
    curve.FillAreaUnderCurve = kind.fillUnder;
    curve.goForeColor = kRed;

    const Color colours[] = {kBlack, kBlue, kGreen, kRed};
    const char* shapes[] = {"circle", "Circle", "square", "ring", "none", ""};
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    // The ranges are 0…100 both ways; values run a little past them so that some
    // nodes lie outside the region.
    scene.Ranges(0.0, 100.0, 0.0, 100.0);
    const Color curveColour = colours[rng() % 4];
    const char* curveShape = shapes[rng() % 4];
    const Integer curveSize = 1 + Integer(rng() % 7);
    const Integer curvePen = 1 + Integer(rng() % 3);
    const bool curveOutline = rng() % 2;
    double y = 50.0;
    for (Integer i = 0; i < kind.nodes; ++i) {
        const double x = kind.denseX ? -5.0 + 110.0 * double(i) / double(kind.nodes) : -5.0 + 110.0 * unit(rng);
        y += (unit(rng) - 0.5) * 12.0;
        if (y < -10.0 || y > 110.0) y = 50.0;
        const Ref<cNode> node = scene.Add(x, y, kind.markers ? curveShape : "none");
        node->goForeColor = curveColour;
        node->Width = node->Height = curveSize;
        node->PenSize = curvePen;
        node->Transparent = curveOutline;
        if (kind.mixedStyles) {
            node->goForeColor = colours[rng() % 4];
            node->Shape = shapes[rng() % 6];
            node->Width = 1 + Integer(rng() % 8);
            node->Height = 1 + Integer(rng() % 8);
            node->PenSize = Integer(rng() % 4);
            node->Transparent = rng() % 2;
            const unsigned extra = rng() % 40;
            if (extra == 0) node->Highlight = true;
            if (extra == 1) node->Visible = false;
            if (extra == 2) node->HasBackgroundColor = true;
            if (extra == 3) node->DrawOutline = true;
            if (kind.shapeless) node->Shape = shapes[4 + rng() % 2];
        }
        // A few nodes placed off their values' pixels, even off the picture.
        if (rng() % 50 == 0) node->Left += Integer(rng() % 400) - 200;
    }
}

TEST_P(FastPathIdentity, MatchesThePlainDrawingPixelForPixel)
{
    const CurveKind& kind = GetParam();
    for (unsigned seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        CurveScene scene(20, 15, 200, 140);
        std::mt19937 rng(seed * 7919u + unsigned(kind.nodes));
        MakeCurve(scene, kind, rng);
        scene.chart->GraphRegion->goForeColor = kGrey;

        const Ref<Picture> fast = scene.Blank();
        scene.curve->DrawCartesian(*fast->Graphics());
        const Ref<Picture> plain = scene.Blank();
        ReferenceCartesian(*scene.curve, *scene.chart, *plain->Graphics());

        const Difference d = FirstDifference(fast, plain);
        EXPECT_FALSE(d.Found()) << kind.name << ": first difference at " << d.x << "," << d.y;
        // Unless the pen draws nothing (a join width of 0 without markers), the
        // drawing is not empty, so the comparison proves something.
        if (scene.curve->JoinLineWidth > 0 || kind.markers) {
            EXPECT_LT(CountIn(plain, kWhite, 0, 0, 259, 179), 260 * 180);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Curves, FastPathIdentity,
    ::testing::Values(CurveKind{"thin line, dense", true, 1, false, false, false, false, 4000, true},
                      CurveKind{"wide line, dense", true, 3, false, false, false, false, 3000, true},
                      CurveKind{"line of random width", true, -1, false, false, false, false, 800, true},
                      CurveKind{"line, random order", true, 1, false, false, false, false, 300, false},
                      CurveKind{"patterned line", true, 2, true, false, false, false, 600, true},
                      CurveKind{"scatter, dense", false, 0, false, true, false, false, 5000, true},
                      CurveKind{"scatter, random order", false, 0, false, true, false, false, 3000, false},
                      CurveKind{"line and markers", true, 1, false, true, false, false, 2000, true},
                      CurveKind{"mixed node styles", true, 2, false, true, true, false, 2500, true},
                      CurveKind{"mixed styles, random order", false, 0, false, true, true, false, 2500, false},
                      CurveKind{"filled under line", true, 1, false, true, false, true, 1500, true},
                      CurveKind{"line over shapeless nodes with extras", true, -1, false, false, true, false, 2500,
                                true, true},
                      CurveKind{"shapeless nodes with extras, random order", false, 0, false, false, true, false,
                                2500, false, true}),
    TestNameOf<CurveKind>);

// The surface's batched lines give the pixels of one DrawLine per segment, also
// where chains of upright segments are merged into one box.
TEST(DrawLinesIdentity, ChainsOfUprightAndSlantedSegmentsMatchSingleLines)
{
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 rng(seed);
        const Integer pen = 1 + Integer(seed % 4);
        const Integer count = 400;
        Array<Integer> segments = Array<Integer>::WithUBound(4 * count);
        Integer x = 60, y = 60;
        for (Integer k = 1; k <= count; ++k) {
            // Mostly upright steps in the same column or row, some slanted, some
            // jumps far off the picture.
            Integer nx = x, ny = y;
            switch (rng() % 6) {
            case 0: case 1: ny = y + Integer(rng() % 21) - 10; break;
            case 2: nx = x + Integer(rng() % 21) - 10; break;
            case 3: nx = x + Integer(rng() % 3) - 1; ny = y + Integer(rng() % 9) - 4; break;
            case 4: break;  // a dot
            default: nx = Integer(rng() % 300) - 100; ny = Integer(rng() % 300) - 100; break;
            }
            // Now and then a segment that does not start where the last one ended.
            if (rng() % 15 == 0) { x = Integer(rng() % 120); y = Integer(rng() % 120); }
            segments(4 * k - 3) = x;
            segments(4 * k - 2) = y;
            segments(4 * k - 1) = nx;
            segments(4 * k) = ny;
            x = nx;
            y = ny;
        }
        const Ref<Picture> batched = NewPicture(130, 130, 32), single = NewPicture(130, 130, 32);
        for (const Ref<Picture>& p : {batched, single}) {
            p->Graphics()->SetForeColor(kBlue);
            p->Graphics()->SetPenWidth(pen);
            p->Graphics()->SetPenHeight(pen + Integer(seed % 2));
        }
        batched->Graphics()->DrawLines(segments);
        for (Integer k = 1; k <= count; ++k)
            single->Graphics()->DrawLine(segments(4 * k - 3), segments(4 * k - 2), segments(4 * k - 1), segments(4 * k));
        const Difference d = FirstDifference(batched, single);
        EXPECT_FALSE(d.Found()) << "first difference at " << d.x << "," << d.y;
    }
}

// A curve keeps what its x-y drawing painted and repeats it while nothing it
// depends on changes. Every kind of change between two drawings must show in the
// second exactly as the plain drawing shows it.
struct Change {
    const char* name;
    std::function<void(CurveScene&, Integer index)> apply;
    bool shows = true;      // the change alters the picture
    bool joinOnly = false;  // it alters only the join line
};

void PrintTo(const Change& change, std::ostream* os) { *os << change.name; }

class KeptDrawing : public ::testing::TestWithParam<Change> {};

// The scene of these tests: a curve of the given kind whose points are its own
// (as its first computation over them makes them), with one point in the middle
// of the region showing a marker of its own. The same every time it is made.
// A filled green square of 9 pixels that shows.
void ShowAsGreenSquare(cNode& point)
{
    point.Visible = true;
    point.Shape = "square";
    point.Width = point.Height = 9;
    point.PenSize = 1;
    point.Transparent = false;
    point.goForeColor = kGreen;
}

std::unique_ptr<CurveScene> KeptScene(const CurveKind& kind, Integer& index)
{
    auto scene = std::make_unique<CurveScene>(20, 15, 200, 140);
    std::mt19937 rng(4242u);
    MakeCurve(*scene, kind, rng);
    scene->chart->GraphRegion->goForeColor = kGrey;
    cCurve& curve = *scene->curve;
    curve.CalcMaxMinValues();
    index = curve.NodeCount() / 2;
    cNode& target = *curve.Node(index);
    target.XValue = 40.0;
    target.YValue = 60.0;
    scene->Place(target);
    ShowAsGreenSquare(target);
    return scene;
}

Ref<Picture> Drawing(CurveScene& scene)
{
    const Ref<Picture> p = scene.Blank();
    scene.curve->DrawCartesian(*p->Graphics());
    return p;
}

TEST_P(KeptDrawing, DrawingAgainAfterAChangeMatchesAFreshDrawing)
{
    const Change& change = GetParam();
    const CurveKind kinds[] = {{"line and markers", true, 1, false, true, false, false, 1500, true},
                               {"mixed styles, random order", false, 0, false, true, true, false, 1500, false}};
    for (const CurveKind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        Integer index = 0;
        const std::unique_ptr<CurveScene> scene = KeptScene(kind, index);
        const Ref<Picture> first = Drawing(*scene);
        EXPECT_FALSE(FirstDifference(first, Drawing(*scene)).Found()) << "a repeat differs";

        change.apply(*scene, index);
        const Ref<Picture> after = Drawing(*scene);
        // The same scene, changed before it was ever drawn.
        const std::unique_ptr<CurveScene> fresh = KeptScene(kind, index);
        change.apply(*fresh, index);
        const Ref<Picture> expected = Drawing(*fresh);

        const Difference d = FirstDifference(after, expected);
        EXPECT_FALSE(d.Found()) << "first difference at " << d.x << "," << d.y;
        if (kind.join || !change.joinOnly) {
            EXPECT_EQ(FirstDifference(first, after).Found(), change.shows) << "the change does not show";
        }
        // And once more, now that the drawing may have been kept again.
        EXPECT_FALSE(FirstDifference(Drawing(*scene), expected).Found());
    }
}

cNode& At(CurveScene& scene, Integer index) { return *scene.curve->Node(index); }

INSTANTIATE_TEST_SUITE_P(
    Changes, KeptDrawing,
    ::testing::Values(
        Change{"nothing", [](CurveScene&, Integer) {}, false},
        Change{"hidden", [](CurveScene& s, Integer i) { At(s, i).Visible = false; }},
        Change{"colour", [](CurveScene& s, Integer i) { At(s, i).goForeColor = RGB(200, 100, 0); }},
        Change{"moved", [](CurveScene& s, Integer i) { At(s, i).Move(130, 90); }},
        Change{"nudged", [](CurveScene& s, Integer i) { At(s, i).Left += 5; }},
        Change{"shape", [](CurveScene& s, Integer i) { At(s, i).Shape = "circle"; }},
        Change{"size", [](CurveScene& s, Integer i) { At(s, i).Width = 15; }},
        Change{"outlined with a wide pen",
               [](CurveScene& s, Integer i) {
                   At(s, i).Transparent = true;
                   At(s, i).PenSize = 3;
               }},
        Change{"background", [](CurveScene& s, Integer i) { At(s, i).HasBackgroundColor = true; }},
        Change{"highlight", [](CurveScene& s, Integer i) { At(s, i).Highlight = true; }},
        Change{"picture", [](CurveScene& s, Integer i) { At(s, i).NodePict = NewPicture(6, 6, 32); }},
        Change{"value out of range", [](CurveScene& s, Integer i) { At(s, i).YValue = 1000.0; }},
        Change{"value not a number",
               [](CurveScene& s, Integer i) { At(s, i).YValue = std::numeric_limits<Double>::quiet_NaN(); }},
        Change{"infinite value", [](CurveScene& s, Integer i) { At(s, i).XValue = std::numeric_limits<Double>::infinity(); }},
        Change{"error bars",
               [](CurveScene& s, Integer i) {
                   At(s, i).YErrorUpperLimit = 20.0;
                   At(s, i).ShowErrorBars = true;
               }},
        Change{"replaced in the collection",
               [](CurveScene& s, Integer i) {
                   Ref<cNode> other = New<cNode>(70.0, 30.0);
                   other->Shape = "square";
                   other->Width = other->Height = 9;
                   s.Place(*other);
                   s.curve->Node(i) = other;
               }},
        Change{"exchanged in the collection",
               [](CurveScene& s, Integer i) { std::swap(s.curve->Node.Vector()[std::size_t(i)], s.curve->Node.Vector()[1]); }},
        Change{"removed from the collection", [](CurveScene& s, Integer i) { s.curve->Node.Remove(i); }},
        Change{"taken by another curve, then hidden",
               [](CurveScene& s, Integer i) {
                   const Ref<cCurve> other = New<cCurve>(s.chart.get(), "Other", kBlue);
                   other->AddNode(s.curve->Node(i));
                   At(s, i).Visible = false;
               }},
        Change{"join width", [](CurveScene& s, Integer) { s.curve->JoinLineWidth = 3; }, true, true},
        Change{"join pattern", [](CurveScene& s, Integer) { s.curve->LinePattern = "1100"; }, true, true},
        Change{"range", [](CurveScene& s, Integer) { s.yAxis->MaxValue = 55.0; }},
        Change{"region", [](CurveScene& s, Integer) { s.Region().Left += 30; }}),
    TestNameOf<Change>);

// Random changes between drawings, many of them in a row: every drawing of the
// curve, kept or not, must equal the drawing of a twin curve that holds the same
// points but keeps nothing (the points do not report to it).
TEST(KeptDrawingUnderRandomChanges, EveryDrawingMatchesACurveThatKeepsNothing)
{
    const CurveKind kind{"sparse line and markers", true, 1, false, true, false, false, 60, false};
    for (unsigned seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        CurveScene scene(20, 15, 200, 140);
        std::mt19937 rng(seed);
        MakeCurve(scene, kind, rng);
        scene.chart->GraphRegion->goForeColor = kGrey;
        cCurve& curve = *scene.curve;
        curve.CalcMaxMinValues();
        const Color colours[] = {kBlack, kBlue, kGreen, kRed};
        const char* shapes[] = {"circle", "square", "ring", "none"};
        // Markers big enough that a change of one mostly shows.
        for (Integer i = 1; i <= curve.NodeCount(); ++i) {
            cNode& node = *curve.Node(i);
            node.Shape = shapes[i % 3];
            node.Width = node.Height = 7;
            node.Transparent = i % 3 == 2;
            node.goForeColor = colours[i % 4];
        }
        const Ref<cCurve> twin = New<cCurve>(scene.chart.get(), "Twin", kRed);
        twin->HorizontalAxis = scene.xAxis;
        twin->VerticalAxis = scene.yAxis;
        // A new curve sets the chart's axes up afresh: the scene's ranges again.
        scene.Ranges(0.0, 100.0, 0.0, 100.0);

        for (int step = 0; step < 60; ++step) {
            const Integer n = curve.NodeCount();
            cNode& node = *curve.Node(1 + Integer(rng() % unsigned(n)));
            switch (rng() % 17) {
            case 0: node.Visible = !node.Visible; break;
            case 1: node.goForeColor = colours[rng() % 4]; break;
            case 2: node.Move(Integer(rng() % 260), Integer(rng() % 180)); break;
            case 3: node.Shape = shapes[rng() % 4]; break;
            case 4: node.Width = 1 + Integer(rng() % 9); break;
            case 5: node.PenSize = Integer(rng() % 4); break;
            case 6: node.Transparent = !node.Transparent; break;
            case 7: node.YValue = node.YValue + (double(rng() % 21) - 10.0); break;
            case 8: {
                Ref<cNode> added = New<cNode>(double(rng() % 100), double(rng() % 100));
                added->Shape = shapes[rng() % 4];
                scene.Place(*added);
                curve.AddNode(added);
                break;
            }
            case 9: curve.Node.Remove(1 + Integer(rng() % unsigned(n))); break;
            case 10: scene.yAxis->MaxValue = 80.0 + double(rng() % 40); break;
            case 11: node.Highlight = !node.Highlight; break;
            case 12: case 13: {
                // A zoom: new fixed ranges, and the curve maps its points anew.
                for (cAxis* axis : {scene.xAxis.Raw(), scene.yAxis.Raw()}) {
                    axis->AutoSizeMin = axis->AutoSizeMax = false;
                    axis->MinValue = double(rng() % 30);
                    axis->MaxValue = 70.0 + double(rng() % 40);
                }
                curve.SyncWithAxis();
                break;
            }
            case 14:
                // Moved by someone else, then put back by the next mapping.
                node.Move(Integer(rng() % 260), Integer(rng() % 180));
                node.goForeColor = colours[rng() % 4];
                curve.SyncWithAxis();
                break;
            case 15: {
                // A value that is not a finite number: a gap in the join.
                const Double bad[] = {std::numeric_limits<Double>::quiet_NaN(), std::numeric_limits<Double>::infinity(),
                                      -std::numeric_limits<Double>::infinity()};
                if (rng() % 2) node.XValue = bad[rng() % 3];
                else node.YValue = bad[rng() % 3];
                break;
            }
            default: break;  // no change: the kept drawing is repeated
            }
            twin->Node = curve.Node;
            twin->Join = curve.Join;
            twin->JoinLineWidth = curve.JoinLineWidth;
            twin->goForeColor = curve.goForeColor;
            const Ref<Picture> kept = Drawing(scene);
            const Ref<Picture> plain = scene.Blank();
            twin->DrawCartesian(*plain->Graphics());
            const Difference d = FirstDifference(kept, plain);
            ASSERT_FALSE(d.Found()) << "step " << step << ": first difference at " << d.x << "," << d.y;
        }
    }
}

// Panning (the X range moves, every point is mapped anew) and streaming (points
// appended at the end, the first ones deleted with DeleteNode(1), as a rolling
// window does) between drawings: every drawing must equal the plain drawing of
// the same points by a twin curve that keeps nothing.
struct Motion {
    const char* name;
    CurveKind kind;
    bool pan;
    bool stream;
};

void PrintTo(const Motion& m, std::ostream* os) { *os << m.name; }

class KeptDrawingInMotion : public ::testing::TestWithParam<Motion> {};

// The twin: the same points, join and colour, drawn by a curve that keeps
// nothing (the points do not report to it); unless error bars are shown (which
// the reference renderer leaves out), also checked against the reference.
Ref<Picture> PlainTwinDrawing(CurveScene& scene, const Ref<cCurve>& twin, bool errorBars = false)
{
    twin->Node = std::as_const(scene.curve->Node);
    twin->Join = scene.curve->Join;
    twin->JoinLineWidth = scene.curve->JoinLineWidth;
    twin->goForeColor = scene.curve->goForeColor;
    const Ref<Picture> plain = scene.Blank();
    ReferenceCartesian(*twin, *scene.chart, *plain->Graphics());
    const Ref<Picture> twinDrawing = scene.Blank();
    twin->DrawCartesian(*twinDrawing->Graphics());
    if (!errorBars) {
        const Difference twinDiff = FirstDifference(plain, twinDrawing);
        EXPECT_FALSE(twinDiff.Found()) << "the twin's drawing is not the plain one, first difference at " << twinDiff.x << "," << twinDiff.y;
    }
    return twinDrawing;
}

TEST_P(KeptDrawingInMotion, EveryDrawingMatchesThePlainDrawing)
{
    const Motion& motion = GetParam();
    for (unsigned seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        CurveScene scene(20, 15, 200, 140);
        std::mt19937 rng(seed);
        MakeCurve(scene, motion.kind, rng);
        scene.chart->GraphRegion->goForeColor = kGrey;
        cCurve& curve = *scene.curve;
        for (cAxis* axis : {scene.xAxis.Raw(), scene.yAxis.Raw()}) axis->AutoSizeMin = axis->AutoSizeMax = false;
        curve.SyncWithAxis();
        const Ref<cCurve> twin = New<cCurve>(scene.chart.get(), "Twin", kRed);
        twin->HorizontalAxis = scene.xAxis;
        twin->VerticalAxis = scene.yAxis;
        scene.Ranges(0.0, 100.0, 0.0, 100.0);
        curve.SyncWithAxis();
        // The points streamed in continue to the right of the others.
        Double nextX = 105.0;
        std::uniform_real_distribution<double> unit(0.0, 1.0);
        const Ref<cNode> style = curve.CloneLastNode();
        for (int step = 0; step < 12; ++step) {
            if (motion.pan) {
                const Double shift = (step % 4 == 3 ? -3.0 : 1.0) * (scene.xAxis->MaxValue - scene.xAxis->MinValue) / 100.0;
                scene.xAxis->MinValue = scene.xAxis->MinValue + shift * 7.0;
                scene.xAxis->MaxValue = scene.xAxis->MaxValue + shift * 7.0;
            }
            if (motion.stream) {
                for (int k = 0; k < 25; ++k) {
                    const Ref<cNode> added = style->Clone();
                    added->XValue = nextX;
                    added->YValue = 100.0 * unit(rng);
                    nextX += 110.0 / Double(motion.kind.nodes);
                    curve.AddNode(added);
                    curve.DeleteNode(1);
                }
            }
            curve.SyncWithAxis();
            const Ref<Picture> kept = Drawing(scene);
            const Difference d = FirstDifference(kept, PlainTwinDrawing(scene, twin));
            ASSERT_FALSE(d.Found()) << "step " << step << ": first difference at " << d.x << "," << d.y;
        }
    }
}

// A line whose points stand in one pixel column from its first point on: the
// drawing worked out from the copy of the places after a pan draws the upright
// join as the plain drawing does (it once left the whole join out).
TEST(KeptDrawingOneColumn, ALineInOneColumnFromItsFirstPointIsDrawn)
{
    for (const bool withTail : {false, true}) {
        SCOPED_TRACE(withTail ? "then leaving the column" : "all in the column");
        CurveScene scene(20, 15, 200, 140);
        cCurve& curve = *scene.curve;
        curve.Join = true;
        curve.JoinLineWidth = 1;
        curve.goForeColor = kRed;
        for (cAxis* axis : {scene.xAxis.Raw(), scene.yAxis.Raw()}) axis->AutoSizeMin = axis->AutoSizeMax = false;
        scene.Ranges(0.0, 100.0, 0.0, 100.0);
        for (int k = 0; k < 12; ++k) scene.Add(50.0, 5.0 + 8.0 * k);
        if (withTail) scene.Add(70.0, 40.0);
        curve.SyncWithAxis();
        (void)Drawing(scene);
        // A pan: the places are worked out in the copy, and so is the drawing.
        scene.Ranges(3.0, 103.0, 0.0, 100.0);
        curve.SyncWithAxis();
        const Ref<Picture> kept = Drawing(scene);
        const Ref<cCurve> twin = New<cCurve>(scene.chart.get(), "Twin", kRed);
        twin->HorizontalAxis = scene.xAxis;
        twin->VerticalAxis = scene.yAxis;
        const Difference d = FirstDifference(kept, PlainTwinDrawing(scene, twin));
        EXPECT_FALSE(d.Found()) << "first difference at " << d.x << "," << d.y;
    }
}

// A line whose one marker is on a point within a run of points in one pixel
// column: the drawing worked out from the copy of the places after a pan
// learns that some point paints something from the join's pass, which takes
// the run in one step (its second and third points, then four at a time, then
// one at a time). Wherever in the run the point stands, the picture is the
// first drawing of the same scene (which reads every point), marker included.
TEST(KeptDrawingOneColumn, AMarkerWithinTheColumnsRunIsDrawn)
{
    const int column = 12;
    // The line: a point, the column's points from the bottom up, a point.
    const auto makeScene = [](CurveScene& scene, int marked, Double xMin) {
        cCurve& curve = *scene.curve;
        curve.Join = true;
        curve.JoinLineWidth = 1;
        curve.goForeColor = kRed;
        for (cAxis* axis : {scene.xAxis.Raw(), scene.yAxis.Raw()}) axis->AutoSizeMin = axis->AutoSizeMax = false;
        scene.Ranges(xMin, xMin + 100.0, 0.0, 100.0);
        scene.Add(20.0, 50.0);
        for (int k = 0; k < column; ++k) scene.Add(50.0, 5.0 + 7.0 * k);
        scene.Add(80.0, 40.0);
        ShowAsGreenSquare(*curve.Node(1 + marked));
        curve.SyncWithAxis();
    };
    for (int marked = 1; marked <= column; ++marked) {
        SCOPED_TRACE("marker on the column's point " + std::to_string(marked));
        CurveScene scene(20, 15, 200, 140);
        makeScene(scene, marked, 0.0);
        (void)Drawing(scene);
        // A pan: the places are worked out in the copy, and so is the drawing.
        scene.Ranges(3.0, 103.0, 0.0, 100.0);
        scene.curve->SyncWithAxis();
        const Ref<Picture> kept = Drawing(scene);
        CurveScene fresh(20, 15, 200, 140);
        makeScene(fresh, marked, 3.0);
        const Ref<Picture> expected = Drawing(fresh);
        EXPECT_GT(CountIn(expected, kGreen, 0, 0, 259, 179), 0);
        const Difference d = FirstDifference(kept, expected);
        EXPECT_FALSE(d.Found()) << "first difference at " << d.x << "," << d.y;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Motions, KeptDrawingInMotion,
    ::testing::Values(
        Motion{"line panned", {"line", true, 1, false, false, false, false, 1500, true}, true, false},
        Motion{"scatter panned", {"scatter", false, 0, false, true, false, false, 1500, true}, true, false},
        Motion{"mixed styles panned", {"mixed", true, 2, false, true, true, false, 1500, true}, true, false},
        Motion{"line streamed", {"line", true, 1, false, false, false, false, 1500, true}, false, true},
        Motion{"scatter streamed", {"scatter", false, 0, false, true, false, false, 1500, true}, false, true},
        Motion{"line and markers streamed and panned", {"line and markers", true, 1, false, true, false, false, 1500, true},
               true, true}),
    TestNameOf<Motion>);

// The drawing worked out from the copy of the places (after a pan or a frame
// of a stream) gathers the places of a run of markers in one style and leaves
// out a shape whose pixels already hold its colour. Scenes where that must keep
// every pixel: many points on one pixel in styles that alternate (a shape in
// one colour, then another over it, then the first again), points that paint
// nothing or run their own drawing among them, points without a place, and
// markers whose boxes reach past the picture's edges (odd and even sizes about
// twice the region's distance from the picture's edge, where a corner rounds
// to −1 or 0). Every drawing must equal the plain drawing of the same points by
// a twin curve that keeps nothing.
struct MarkerMotion {
    const char* name;
    Integer left, top, width, height;  // the plot region in the 260 × 180 picture
    // The look of point i (made as a filled black 5 × 5 circle at its values).
    void (*look)(cNode& point, Integer i, std::mt19937& rng);
    bool stream;  // a stream's frames, else pans
};

void PrintTo(const MarkerMotion& m, std::ostream* os) { *os << m.name; }

class MarkersInMotion : public ::testing::TestWithParam<MarkerMotion> {};

TEST_P(MarkersInMotion, EveryDrawingMatchesThePlainDrawing)
{
    const MarkerMotion& motion = GetParam();
    constexpr Integer kPoints = 3000;
    for (unsigned seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        CurveScene scene(motion.left, motion.top, motion.width, motion.height);
        scene.chart->GraphRegion->goForeColor = kGrey;
        cCurve& curve = *scene.curve;
        curve.Join = false;
        // (A curve made for the chart resets the axes: the twin comes first.)
        const Ref<cCurve> twin = New<cCurve>(scene.chart.get(), "Twin", kRed);
        twin->HorizontalAxis = scene.xAxis;
        twin->VerticalAxis = scene.yAxis;
        for (cAxis* axis : {scene.xAxis.Raw(), scene.yAxis.Raw()}) axis->AutoSizeMin = axis->AutoSizeMax = false;
        scene.Ranges(0.0, 100.0, 0.0, 100.0);
        std::mt19937 rng(seed);
        // Dense columns on a few rows (among them the ranges' ends): many
        // points share a pixel, and some stand on the region's edges.
        const auto row = [&rng] {
            const double rows[] = {0.0, 0.5, 1.0, 37.0, 37.3, 50.0, 99.0, 99.6, 100.0};
            return rows[rng() % 9];
        };
        Double nextX = 0.0;
        const auto add = [&](Integer i) {
            const Ref<cNode> point = New<cNode>(nextX, row());
            nextX += 100.0 / Double(kPoints);
            point->Shape = "circle";
            point->Width = point->Height = 5;
            point->PenSize = 1;
            point->goForeColor = kBlack;
            motion.look(*point, i, rng);
            return point;
        };
        for (Integer i = 0; i < kPoints; ++i) curve.AddNode(add(i));
        curve.SyncWithAxis();
        (void)Drawing(scene);
        Integer shown = 0;
        for (int step = 0; step < 10; ++step) {
            if (motion.stream) {
                for (Integer k = 0; k < kPoints / 20; ++k) {
                    curve.AddNode(add(kPoints + step * (kPoints / 20) + k));
                    curve.DeleteNode(1);
                }
                scene.Ranges(scene.xAxis->MinValue + 5.0, scene.xAxis->MaxValue + 5.0, 0.0, 100.0);
            } else {
                // Right by 1 % of the width, now and then back by a little
                // more than a pixel.
                const Double shift = step % 3 == 2 ? -0.7 : 1.0;
                scene.Ranges(scene.xAxis->MinValue + shift, scene.xAxis->MaxValue + shift, 0.0, 100.0);
            }
            curve.SyncWithAxis();
            const Ref<Picture> kept = Drawing(scene);
            const Difference d = FirstDifference(kept, PlainTwinDrawing(scene, twin));
            ASSERT_FALSE(d.Found()) << "step " << step << ": first difference at " << d.x << "," << d.y;
            shown += 260 * 180 - CountIn(kept, kWhite, 0, 0, 259, 179);
        }
        EXPECT_GT(shown, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Markers, MarkersInMotion,
    ::testing::Values(
        MarkerMotion{"two colours interleaved", 20, 15, 200, 140,
                     [](cNode& p, Integer, std::mt19937& rng) { p.goForeColor = rng() % 3 ? kBlue : kGreen; }, false},
        MarkerMotion{"two sizes interleaved", 20, 15, 200, 140,
                     [](cNode& p, Integer, std::mt19937& rng) {
                         p.Shape = "square";
                         p.Width = p.Height = rng() % 2 ? 3 : 6;
                     },
                     false},
        MarkerMotion{"hidden, shapeless and own drawings among them", 20, 15, 200, 140,
                     [](cNode& p, Integer i, std::mt19937& rng) {
                         if (i % 7 == 3) p.Visible = false;
                         if (i % 11 == 5) p.Shape = "none";
                         if (rng() % 40 == 0) p.Highlight = true;
                         if (rng() % 13 == 0) {
                             p.Shape = "ring";
                             p.Transparent = true;
                             p.goForeColor = kBlue;
                         }
                     },
                     false},
        MarkerMotion{"points without a place among them", 20, 15, 200, 140,
                     [](cNode& p, Integer i, std::mt19937&) {
                         const Double odd[] = {std::numeric_limits<Double>::quiet_NaN(),
                                               std::numeric_limits<Double>::infinity(),
                                               -std::numeric_limits<Double>::infinity()};
                         if (i % 9 == 4) p.XValue = odd[i % 3];
                         if (i % 9 == 7) p.YValue = odd[(i + 1) % 3];
                     },
                     false},
        MarkerMotion{"large odd and even markers reaching the picture's edges", 20, 15, 200, 140,
                     [](cNode& p, Integer, std::mt19937& rng) {
                         const Integer sides[] = {29, 30, 31, 39, 40, 41, 43};
                         p.Width = sides[rng() % 7];
                         p.Height = sides[rng() % 7];
                         p.goForeColor = rng() % 2 ? kBlue : kBlack;
                     },
                     false},
        MarkerMotion{"a region as large as the picture", 0, 0, 260, 180,
                     [](cNode& p, Integer, std::mt19937& rng) { p.Width = p.Height = rng() % 2 ? 5 : 6; }, false},
        MarkerMotion{"a region past the picture's right and bottom edges", 130, 90, 200, 140,
                     [](cNode& p, Integer, std::mt19937& rng) { p.goForeColor = rng() % 4 ? kBlack : kBlue; },
                     false},
        MarkerMotion{"two colours interleaved, streamed", 20, 15, 200, 140,
                     [](cNode& p, Integer, std::mt19937& rng) { p.goForeColor = rng() % 3 ? kBlue : kGreen; }, true},
        MarkerMotion{"large markers reaching the picture's edges, streamed", 20, 15, 200, 140,
                     [](cNode& p, Integer, std::mt19937& rng) { p.Width = p.Height = rng() % 2 ? 41 : 31; },
                     true}),
    TestNameOf<MarkerMotion>);

// After a pan, a host writes one drawn field of a point directly: the next
// drawing shows it exactly as the plain drawing does.
struct PointWrite {
    const char* name;
    std::function<void(cNode&)> apply;
};

void PrintTo(const PointWrite& w, std::ostream* os) { *os << w.name; }

class WriteAfterPan : public ::testing::TestWithParam<PointWrite> {};

// The curves the write tests draw: a line with markers, and markers alone.
std::vector<CurveKind> WriteKinds()
{
    return {{"line and markers", true, 1, false, true, false, false, 1500, true},
            {"scatter", false, 0, false, true, false, false, 1500, true}};
}

// The scene of a write test: the curve on fixed ranges 0 … 100, and the twin
// that draws the same points plainly.
Ref<cCurve> WriteScene(CurveScene& scene, const CurveKind& kind, unsigned seed)
{
    std::mt19937 rng(seed);
    MakeCurve(scene, kind, rng);
    scene.chart->GraphRegion->goForeColor = kGrey;
    for (cAxis* axis : {scene.xAxis.Raw(), scene.yAxis.Raw()}) axis->AutoSizeMin = axis->AutoSizeMax = false;
    const Ref<cCurve> twin = New<cCurve>(scene.chart.get(), "Twin", kRed);
    twin->HorizontalAxis = scene.xAxis;
    twin->VerticalAxis = scene.yAxis;
    scene.Ranges(0.0, 100.0, 0.0, 100.0);
    return twin;
}

// The point the test writes: at (60, 50) with a green square that shows.
void ShowInTheMiddle(cNode& point)
{
    point.XValue = 60.0;
    point.YValue = 50.0;
    ShowAsGreenSquare(point);
}

TEST_P(WriteAfterPan, TheNextDrawingShowsIt)
{
    for (const CurveKind& kind : WriteKinds()) {
        SCOPED_TRACE(kind.name);
        CurveScene scene(20, 15, 200, 140);
        const Ref<cCurve> twin = WriteScene(scene, kind, 99u);
        cCurve& curve = *scene.curve;
        // A point in the middle of the region after the pan below, with a marker
        // that shows.
        const Ref<cNode> point = std::as_const(curve.Node)(curve.NodeCount() / 2);
        ShowInTheMiddle(*point);
        curve.SyncWithAxis();
        const Ref<Picture> before = Drawing(scene);
        // The pan: every point moves 12 units to the left on the screen.
        scene.xAxis->MinValue = 12.0;
        scene.xAxis->MaxValue = 112.0;
        curve.SyncWithAxis();
        const Ref<Picture> panned = Drawing(scene);
        EXPECT_TRUE(FirstDifference(before, panned).Found()) << "the pan does not show";
        GetParam().apply(*point);
        const Ref<Picture> after = Drawing(scene);
        const Difference d = FirstDifference(after, PlainTwinDrawing(scene, twin, point->ShowErrorBars));
        EXPECT_FALSE(d.Found()) << "first difference at " << d.x << "," << d.y;
        EXPECT_TRUE(FirstDifference(panned, after).Found()) << "the write does not show";
    }
}

// After a pan, a host moves a few points out of the plot region, their values
// left within the ranges: each among points of its own style (the drawing
// gathers the places of such a run together), above, below, left and right of
// the region. None of them is drawn, exactly as the plain drawing shows it.
TEST(WriteAfterPanOutOfTheRegion, PointsAmongTheirStyleAreNotDrawn)
{
    for (const CurveKind& kind : WriteKinds()) {
        SCOPED_TRACE(kind.name);
        CurveScene scene(20, 15, 200, 140);
        const Ref<cCurve> twin = WriteScene(scene, kind, 5u);
        cCurve& curve = *scene.curve;
        curve.SyncWithAxis();
        (void)Drawing(scene);
        scene.xAxis->MinValue = 12.0;
        scene.xAxis->MaxValue = 112.0;
        curve.SyncWithAxis();
        const Ref<Picture> panned = Drawing(scene);
        // (Fewer writes than the log of single writes holds: the drawing is
        // worked out from the copy of the places.)
        for (Integer i = 30; i <= curve.NodeCount(); i += 30) {
            cNode& p = *curve.Node(i);
            switch ((i / 30) % 4) {
            case 0: p.Top = 15 - 1; break;
            case 1: p.Top = 155 + 1; break;
            case 2: p.Left = 20 - 1; break;
            default: p.Left = 220 + 1; break;
            }
        }
        const Ref<Picture> after = Drawing(scene);
        const Difference d = FirstDifference(after, PlainTwinDrawing(scene, twin));
        EXPECT_FALSE(d.Found()) << "first difference at " << d.x << "," << d.y;
        EXPECT_TRUE(FirstDifference(panned, after).Found()) << "the writes do not show";
    }
}

// The drawn fields of a point, each written directly by a host.
std::vector<PointWrite> PointWrites()
{
    return {
        PointWrite{"Visible", [](cNode& p) { p.Visible = !p.Visible; }},
        PointWrite{"goForeColor", [](cNode& p) { p.goForeColor = RGB(200, 100, 0); }},
        PointWrite{"Left", [](cNode& p) { p.Left = p.Left + 9; }},
        PointWrite{"Top", [](cNode& p) { p.Top = p.Top - 9; }},
        PointWrite{"Move", [](cNode& p) { p.Move(60, 40); }},
        // Out of the region, its values still within the ranges: not drawn.
        PointWrite{"Top above the region", [](cNode& p) { p.Top = 8; }},
        PointWrite{"Left past the region's right edge", [](cNode& p) { p.Left = 226; }},
        PointWrite{"Width", [](cNode& p) { p.Width = 15; }},
        PointWrite{"Height", [](cNode& p) { p.Height = 15; }},
        PointWrite{"Shape", [](cNode& p) { p.Shape = "circle"; }},
        PointWrite{"Transparent and PenSize",
                   [](cNode& p) {
                       p.Width = p.Height = 11;
                       p.Transparent = !p.Transparent;
                       p.PenSize = 3;
                   }},
        PointWrite{"Highlight", [](cNode& p) { p.Highlight = true; }},
        PointWrite{"HasBackgroundColor", [](cNode& p) { p.HasBackgroundColor = true; p.Width = p.Height = 12; }},
        PointWrite{"DrawOutline", [](cNode& p) { p.DrawOutline = true; p.Width = p.Height = 12; }},
        PointWrite{"DebugMode", [](cNode& p) { p.DebugMode = true; p.Width = p.Height = 12; }},
        PointWrite{"NodePict", [](cNode& p) { p.NodePict = NewPicture(8, 8, 32); }},
        PointWrite{"thePolygon",
                   [](cNode& p) {
                       const Ref<goPolygon> poly = New<goPolygon>();
                       poly->AddPoint(0, 0);
                       poly->AddPoint(12, 0);
                       poly->AddPoint(6, 10);
                       p.thePolygon = poly;
                       p.Move(p.Left, p.Top);
                   }},
        PointWrite{"ShowErrorBars", [](cNode& p) { p.YErrorUpperLimit = 20.0; p.ShowErrorBars = true; }},
        PointWrite{"YValue out of range", [](cNode& p) { p.YValue = 1000.0; }},
        PointWrite{"Width after a read of Left", [](cNode& p) {
                       const Integer left = p.Left;
                       p.Width = 13;
                       p.Left = left;
                   }},
        PointWrite{"XValue not a number", [](cNode& p) { p.XValue = std::numeric_limits<Double>::quiet_NaN(); }}};
}

INSTANTIATE_TEST_SUITE_P(Fields, WriteAfterPan, ::testing::ValuesIn(PointWrites()), TestNameOf<PointWrite>);

// While a curve streams (points appended at the end, the first ones deleted),
// a host writes one drawn field of a point it just appended: before the next
// mapping and drawing, or after them. The next drawing shows it exactly as
// the plain drawing does.
class WriteAfterStream : public ::testing::TestWithParam<PointWrite> {};

TEST_P(WriteAfterStream, TheNextDrawingShowsIt)
{
    for (const CurveKind& kind : WriteKinds()) {
        for (const bool drawnFirst : {false, true}) {
            SCOPED_TRACE(std::string(kind.name) + (drawnFirst ? ", drawn before the write" : ", written at once"));
            CurveScene scene(20, 15, 200, 140);
            const Ref<cCurve> twin = WriteScene(scene, kind, 7u);
            cCurve& curve = *scene.curve;
            curve.SyncWithAxis();
            const Ref<Picture> before = Drawing(scene);
            // Twenty points stream in; the last one stands in the middle of the
            // region with a marker that shows.
            const Ref<cNode> style = curve.CloneLastNode();
            Ref<cNode> point;
            for (int k = 0; k < 20; ++k) {
                point = style->Clone();
                point->XValue = 40.0 + k;
                point->YValue = 30.0 + k % 7;
                if (k == 19) ShowInTheMiddle(*point);
                curve.AddNode(point);
                curve.DeleteNode(1);
            }
            curve.SyncWithAxis();
            Ref<Picture> streamed;
            if (drawnFirst) {
                streamed = Drawing(scene);
                EXPECT_TRUE(FirstDifference(before, streamed).Found()) << "the stream does not show";
            } else {
                // A second step that reads nothing in between: the points of the
                // first one are still unread when the host writes.
                const Ref<cNode> added = style->Clone();
                added->XValue = 80.0;
                added->YValue = 20.0;
                curve.AddNode(added);
                curve.DeleteNode(1);
                curve.SyncWithAxis();
            }
            GetParam().apply(*point);
            const Ref<Picture> after = Drawing(scene);
            const Difference d = FirstDifference(after, PlainTwinDrawing(scene, twin, point->ShowErrorBars));
            EXPECT_FALSE(d.Found()) << "first difference at " << d.x << "," << d.y;
            if (streamed) {
                EXPECT_TRUE(FirstDifference(streamed, after).Found()) << "the write does not show";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Fields, WriteAfterStream, ::testing::ValuesIn(PointWrites()), TestNameOf<PointWrite>);


// After a pan the points' places are read as the mapping gave them, whether
// the curve drew before (its mapping then works the places out in its own copy)
// or not (it moves every point), also once the curve is gone.
TEST(PlacesAfterPan, EveryPointReadsThePlaceItsValuesMapTo)
{
    const CurveKind kind{"line and markers", true, 1, false, true, false, false, 800, true};
    std::unique_ptr<CurveScene> scenes[2];
    for (int s = 0; s < 2; ++s) {
        scenes[s] = std::make_unique<CurveScene>(20, 15, 200, 140);
        std::mt19937 rng(5u);
        MakeCurve(*scenes[s], kind, rng);
        for (cAxis* axis : {scenes[s]->xAxis.Raw(), scenes[s]->yAxis.Raw()}) axis->AutoSizeMin = axis->AutoSizeMax = false;
        scenes[s]->curve->SyncWithAxis();
        if (s == 0) Drawing(*scenes[s]);  // the first one keeps what it drew
        scenes[s]->xAxis->MinValue = 7.5;
        scenes[s]->xAxis->MaxValue = 107.5;
        scenes[s]->curve->SyncWithAxis();
    }
    const cCurve& drawn = *scenes[0]->curve;
    const cCurve& plain = *scenes[1]->curve;
    ASSERT_EQ(drawn.Node.Count(), plain.Node.Count());
    const Ref<cNode> middle = std::as_const(drawn.Node)(400);
    const Integer middleLeft = std::as_const(plain.Node)(400)->Left;
    for (Integer i = 1; i < drawn.Node.Count(); ++i) {
        const cNode& a = *std::as_const(drawn.Node)(i);
        const cNode& b = *std::as_const(plain.Node)(i);
        ASSERT_EQ(Integer(a.Left), Integer(b.Left)) << "point " << i;
        ASSERT_EQ(Integer(a.Top), Integer(b.Top)) << "point " << i;
    }
    // Panned again, and the curve let go before anyone read a place.
    for (const auto& scene : scenes) {
        scene->xAxis->MinValue = 0.0;
        scene->xAxis->MaxValue = 100.0;
        scene->curve->SyncWithAxis();
    }
    const Integer expected = std::as_const(plain.Node)(400)->Left;
    EXPECT_NE(expected, middleLeft);
    scenes[0].reset();
    EXPECT_EQ(Integer(middle->Left), expected);
}

// A stream between mappings: the points that stay, the ones streamed in and the
// ones that left read the places a curve that keeps nothing gives them, whether
// the curve drew in between (its mapping then works the places out in its own
// copy, which follows the appends and removals) or not.
TEST(PlacesAfterStream, StayingArrivingAndLeavingPointsReadThePlacesTheirValuesMapTo)
{
    const CurveKind kind{"line and markers", true, 1, false, true, false, false, 400, true};
    std::unique_ptr<CurveScene> scenes[2];
    std::vector<Ref<cNode>> left[2];
    for (int s = 0; s < 2; ++s) {
        scenes[s] = std::make_unique<CurveScene>(20, 15, 200, 140);
        std::mt19937 rng(5u);
        MakeCurve(*scenes[s], kind, rng);
        cCurve& curve = *scenes[s]->curve;
        for (cAxis* axis : {scenes[s]->xAxis.Raw(), scenes[s]->yAxis.Raw()}) axis->AutoSizeMin = axis->AutoSizeMax = false;
        curve.SyncWithAxis();
        const Ref<cNode> style = curve.CloneLastNode();
        Double nextX = 101.0;
        for (int round = 0; round < 4; ++round) {
            if (s == 0) Drawing(*scenes[s]);  // the first one keeps what it drew
            for (int k = 0; k < 30; ++k) {
                const Ref<cNode> added = style->Clone();
                added->XValue = nextX;
                added->YValue = Double((k * 37) % 100);
                nextX += 0.25;
                curve.AddNode(added);
                left[s].push_back(std::as_const(curve.Node)(1));
                curve.DeleteNode(1);
            }
            scenes[s]->xAxis->MinValue = scenes[s]->xAxis->MinValue + 7.5;
            scenes[s]->xAxis->MaxValue = scenes[s]->xAxis->MaxValue + 7.5;
            curve.SyncWithAxis();
        }
    }
    cCurve& drawn = *scenes[0]->curve;
    cCurve& plain = *scenes[1]->curve;
    ASSERT_EQ(drawn.NodeCount(), plain.NodeCount());
    for (Integer i = 1; i <= drawn.NodeCount(); ++i) {
        const cNode& a = *std::as_const(drawn.Node)(i);
        const cNode& b = *std::as_const(plain.Node)(i);
        ASSERT_EQ(Integer(a.Left), Integer(b.Left)) << "point " << i;
        ASSERT_EQ(Integer(a.Top), Integer(b.Top)) << "point " << i;
    }
    ASSERT_EQ(left[0].size(), left[1].size());
    for (std::size_t k = 0; k < left[0].size(); ++k) {
        ASSERT_EQ(Integer(left[0][k]->Left), Integer(left[1][k]->Left)) << "point " << k + 1 << " that left";
        ASSERT_EQ(Integer(left[0][k]->Top), Integer(left[1][k]->Top)) << "point " << k + 1 << " that left";
    }
}

// The mapping in the drawing's copy works the ordinary places out many at a time
// and the others one by one: values that round half away from zero on either
// side, pixels beyond the range of an Integer, differences that overflow and
// values that are not finite numbers must all read what moving every point gives.
TEST(PlacesAfterPan, UnusualValuesReadThePlaceTheFullRuleGives)
{
    constexpr Double kInf = std::numeric_limits<Double>::infinity();
    constexpr Double kMax = std::numeric_limits<Double>::max();
    // X and Y of points 2 on; with the pan below a pixel is 20 + (X − 7.5) × 2
    // across and 15 + (100 − Y) × 1.4 down.
    const struct {
        Double x, y;
    } values[] = {{7.75, 50.0},  {7.25, 50.0},  {-5.25, 50.0},  {-5.75, 50.0}, {1.2e9, 1.2e9},  {-1.2e9, -1.2e9},
                  {kMax, -kMax}, {-kMax, kMax}, {kInf, -kInf},  {-kInf, kInf}, {std::nan(""), 3.0}, {3.0, std::nan("")},
                  {1e300, 1e300}, {50.0, 110.0 + 1.0 / 2.8}, {50.0, 100.0 - 0.5 / 1.4}};
    const CurveKind kind{"line and markers", true, 1, false, true, false, false, 64, true};
    std::unique_ptr<CurveScene> scenes[2];
    for (int s = 0; s < 2; ++s) {
        scenes[s] = std::make_unique<CurveScene>(20, 15, 200, 140);
        std::mt19937 rng(7u);
        MakeCurve(*scenes[s], kind, rng);
        cCurve& curve = *scenes[s]->curve;
        for (std::size_t k = 0; k < std::size(values); ++k) {
            cNode& node = *curve.Node(Integer(k + 2));
            node.XValue = values[k].x;
            node.YValue = values[k].y;
        }
        for (cAxis* axis : {scenes[s]->xAxis.Raw(), scenes[s]->yAxis.Raw()}) axis->AutoSizeMin = axis->AutoSizeMax = false;
        scenes[s]->Ranges(0.0, 100.0, 0.0, 100.0);
        curve.SyncWithAxis();
        if (s == 0) Drawing(*scenes[s]);  // the first one maps in its copy from now on
        // Two pans: the first one's pass makes the copy of the values that the
        // second one maps.
        for (const Double from : {3.5, 7.5}) {
            scenes[s]->xAxis->MinValue = from;
            scenes[s]->xAxis->MaxValue = from + 100.0;
            curve.SyncWithAxis();
        }
    }
    const cCurve& drawn = *scenes[0]->curve;
    const cCurve& plain = *scenes[1]->curve;
    ASSERT_EQ(drawn.Node.Count(), plain.Node.Count());
    for (Integer i = 1; i < drawn.Node.Count(); ++i) {
        const cNode& a = *std::as_const(drawn.Node)(i);
        const cNode& b = *std::as_const(plain.Node)(i);
        ASSERT_EQ(Integer(a.Left), Integer(b.Left)) << "point " << i;
        ASSERT_EQ(Integer(a.Top), Integer(b.Top)) << "point " << i;
    }
    // The rounding cases land where toInt puts them.
    EXPECT_EQ(Integer(std::as_const(drawn.Node)(2)->Left), 21);
    EXPECT_EQ(Integer(std::as_const(drawn.Node)(3)->Left), 20);
    EXPECT_EQ(Integer(std::as_const(drawn.Node)(4)->Left), -6);
    EXPECT_EQ(Integer(std::as_const(drawn.Node)(5)->Left), -7);
    EXPECT_EQ(Integer(std::as_const(drawn.Node)(6)->Left), std::numeric_limits<Integer>::max());
    EXPECT_EQ(Integer(std::as_const(drawn.Node)(7)->Left), std::numeric_limits<Integer>::min());
}

}  // namespace

}  // namespace fast_path_identity_tests
