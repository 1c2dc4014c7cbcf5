// A line whose points were appended by value is drawn from the drawing's copy
// of the points (PointMirror.h): its stored entries in one pass over their
// arrays, the tail (the points appended since the copy was last stored) worked
// out a run of PointMirror::kRun entries at a time. The join takes a column of
// points in one step within what one pass is given, point by point where a
// pass ends. Wherever the splits fall (a first picture, every point in the
// tail; a pan, every point stored; points appended after a stored copy, a
// stored part and a tail; a stream), with gaps and columns on either side of
// them and pressed onto the region's edges, the picture must be the one a new
// chart of the same points as objects draws from its points. A scatter's
// markers show where the copy's range marks say the values lie within the
// axis ranges (values past them, exactly at them, infinite or not numbers).
#include "CurveScene.h"

#include "chart/control/cOrvex.h"
#include "chart/curves/PointMirror.h"

#include "support/Pixels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace value_tail_drawing_tests {

namespace {

using namespace curvetest;

// Appends every point as an object (its class is not the chart's own).
class ObjectChart : public cOrvex {};

const String kName = QStringLiteral("Data");

struct Point {
    Double x, y;
};

// How the line is drawn.
struct LineKind {
    const char* name;
    Integer width;
    bool pattern;  // a patterned line: the join takes no column in one step
    // The points' marker ("none": a line alone; else a scatter, no join).
    const char* shape = "none";
    // The marker's width and height (0: as a new point has them).
    Integer side = 0;
};

void PrintTo(const LineKind& kind, std::ostream* os) { *os << kind.name; }

// A chart of 300 × 200 with the line, its axes fixed at the given ranges.
void MakeLine(cOrvex& chart, const LineKind& kind)
{
    chart.SetSize(300, 200);
    static_cast<Canvas&>(chart).Open();
    chart.AddCurve(kName);
    cCurve& curve = *chart.GetCurve(kName);
    curve.Join = String(kind.shape) == QStringLiteral("none");
    curve.goForeColor = kRed;
    curve.JoinLineWidth = kind.width;
    curve.LinePattern = kind.pattern ? QStringLiteral("1100") : String();
    for (cAxis* axis : {chart.Xaxis.Raw(), chart.Yaxis.Raw()}) axis->AutoSizeMin = axis->AutoSizeMax = false;
}

void Ranges(cOrvex& chart, Double xMin, Double xMax, Double yMin, Double yMax)
{
    chart.Xaxis->MinValue = xMin;
    chart.Xaxis->MaxValue = xMax;
    chart.Yaxis->MinValue = yMin;
    chart.Yaxis->MaxValue = yMax;
}

void Append(cOrvex& chart, const LineKind& kind, const Point& p, bool first)
{
    chart.AddNode(kName, p.x, p.y);
    // Every later point copies the first's marker.
    if (!first) return;
    const Ref<cNode> node = chart.GetNode(kName, 1);
    node->Shape = String(kind.shape);
    node->goForeColor = kRed;
    if (kind.side > 0) node->Width = node->Height = kind.side;
}

// The points of the steps: k = `from` on, `count` of them. Dense columns (about
// twenty points a pixel column) where x rises, then columns of exactly one X
// each; y swings past the vertical range (the ends pressed onto the region's
// top and foot). Gaps (a Y or an X that is not a finite number) stand at and
// around every multiple of PointMirror::kRun and at the given places (the
// splits of the steps), and at each offset from a column's start up to nine.
std::vector<Point> Points(Integer from, Integer count, const std::set<Integer>& splits)
{
    const Double nan = std::numeric_limits<Double>::quiet_NaN();
    const Double inf = std::numeric_limits<Double>::infinity();
    const Integer run = Integer(PointMirror::kRun);
    std::vector<Point> points;
    for (Integer k = from; k < from + count; ++k) {
        Point p;
        const Integer block = k / 400;
        if (block % 2 == 0)
            p.x = 0.05 * Double(k);
        else
            p.x = 20.0 * Double(block) + 0.9 * Double((k % 400) / 40);
        p.y = 50.0 + 70.0 * std::sin(Double(k) * 0.031) + Double(k % 7) * 3.0;
        const Integer atRun = k % run;
        const bool nearRun = atRun <= 2 || atRun >= run - 2;
        bool nearSplit = false;
        for (const Integer s : splits) nearSplit = nearSplit || (k >= s - 2 && k <= s + 1);
        // Gaps at some of those places only, so that columns and segments
        // also cross them.
        if ((nearRun || nearSplit) && k % 3 == 0) p.y = nan;
        if (block % 2 == 1 && (k % 40) == 3 + (k / 40) % 7 && (k / 40) % 3 == 0) p.y = (k % 2) ? nan : inf;
        if (k % 997 == 500) p.x = nan;
        // Values exactly at the ends of the first picture's ranges (x from
        // 10 to 230, y from 0 to 100), past them and infinite.
        if (k % 211 == 7) p.y = 100.0;
        if (k % 211 == 8) p.y = 0.0;
        if (k % 223 == 5) p.x = 10.0;
        if (k % 223 == 6) p.x = 230.0;
        if (k % 229 == 9) p.x = -inf;
        if (k % 229 == 10) p.y = -inf;
        points.push_back(p);
    }
    return points;
}

// The picture a new chart of these points as objects draws (its first
// drawing reads every point).
Ref<Picture> FreshPicture(const LineKind& kind, const std::vector<Point>& points, const cOrvex& shown)
{
    ObjectChart chart;
    MakeLine(chart, kind);
    for (std::size_t k = 0; k < points.size(); ++k) Append(chart, kind, points[k], k == 0);
    Ranges(chart, shown.Xaxis->MinValue, shown.Xaxis->MaxValue, shown.Yaxis->MinValue, shown.Yaxis->MaxValue);
    chart.ChartResized();
    return chart.CachePicture;
}

class ValueTailDrawing : public ::testing::TestWithParam<LineKind> {};

TEST_P(ValueTailDrawing, EveryPictureIsThatOfANewChartOfThePoints)
{
    const LineKind& kind = GetParam();
    cOrvex chart;
    MakeLine(chart, kind);
    std::vector<Point> model;
    const Integer first = 3000, more = 2100, stream = 700;
    const std::set<Integer> splits = {first, first + more};
    Integer next = 0;  // the next point's k (Points)
    const auto append = [&](Integer count) {
        for (const Point& p : Points(next, count, splits)) {
            Append(chart, kind, p, model.empty());
            model.push_back(p);
        }
        next += count;
    };
    const auto pan = [&](Double step) {
        chart.Xaxis->MinValue = chart.Xaxis->MinValue + step;
        chart.Xaxis->MaxValue = chart.Xaxis->MaxValue + step;
    };
    const auto check = [&](const std::string& step) {
        SCOPED_TRACE(step);
        chart.ChartResized();
        const Ref<Picture> fresh = FreshPicture(kind, model, chart);
        const Difference d = FirstDifference(chart.CachePicture, fresh);
        EXPECT_FALSE(d.Found()) << "first difference at " << d.x << "," << d.y;
        // The line shows in the picture: the comparison proves something.
        EXPECT_GT(CountIn(fresh, kRed, 0, 0, 299, 199), 200);
    };
    append(first);
    // Points before the range's left end and past its right one: pressed onto
    // the region's left and right edges.
    Ranges(chart, 10.0, 230.0, 0.0, 100.0);
    check("a first picture: every point in the tail");
    pan(1.7);
    check("a pan: the tail stored");
    append(more);
    check("points appended after a stored copy: a stored part and a tail");
    pan(-2.3);
    check("a pan: every point stored");
    for (int frame = 0; frame < 3; ++frame) {
        // A stream's frame: points appended at the end, as many taken from
        // the front.
        const std::vector<Point> arriving = Points(next, stream, splits);
        next += stream;
        for (const Point& p : arriving) {
            Append(chart, kind, p, false);
            model.push_back(p);
            chart.GetCurve(kName)->DeleteNode(1);
            model.erase(model.begin());
        }
        pan(Double(stream) * 0.05);
        check("a stream's frame " + std::to_string(frame));
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, ValueTailDrawing,
                         ::testing::Values(LineKind{"thin", 1, false}, LineKind{"wide", 3, false},
                                           LineKind{"patterned", 2, true}, LineKind{"scatter", 1, false, "square"},
                                           LineKind{"circles", 1, false, "circle"}),
                         [](const ::testing::TestParamInfo<LineKind>& info) { return std::string(info.param.name); });

// A dense scatter appended by value, as a long series gives: a band of points
// a few pixels high swinging across the region and back, dozens of points to a
// pixel,
// so that most markers repeat one painted before and long runs of them are
// left out together. Its first picture (every point in the tail) and the
// picture after a pan (every point stored) are those of a new chart of the
// same points as objects, for markers whose corner lies at an offset from the
// place (odd and even sides) and for single pixels.
TEST(DenseValueScatter, FirstPictureAndPanAreThoseOfANewChartOfThePoints)
{
    struct Marker {
        const char* shape;
        Integer side;
    };
    for (const Marker marker : {Marker{"square", 1}, Marker{"square", 4}, Marker{"circle", 5}}) {
        SCOPED_TRACE(std::string(marker.shape) + " " + std::to_string(marker.side));
        const LineKind kind{"dense scatter", 1, false, marker.shape, marker.side};
        cOrvex chart;
        MakeLine(chart, kind);
        std::vector<Point> model;
        std::uint32_t noise = 12345u;
        for (Integer k = 0; k < 16000; ++k) {
            noise = noise * 1103515245u + 12345u;
            // Across the region and back: new markers stand beside ones
            // painted before on either side.
            const Point p{Double(k < 8000 ? k : 16000 - k) * 0.05,
                          50.0 + 40.0 * std::sin(Double(k) * 0.0013) + Double((noise >> 16) % 1000u) / 100.0};
            Append(chart, kind, p, k == 0);
            model.push_back(p);
        }
        Ranges(chart, 0.0, 400.0, 0.0, 100.0);
        for (const Double step : {0.0, 3.7}) {
            SCOPED_TRACE("pan " + std::to_string(step));
            chart.Xaxis->MinValue = chart.Xaxis->MinValue + step;
            chart.Xaxis->MaxValue = chart.Xaxis->MaxValue + step;
            chart.ChartResized();
            const Ref<Picture> fresh = FreshPicture(kind, model, chart);
            const Difference d = FirstDifference(chart.CachePicture, fresh);
            EXPECT_FALSE(d.Found()) << "first difference at " << d.x << "," << d.y;
            EXPECT_GT(CountIn(fresh, kRed, 0, 0, 299, 199), 1000);
        }
    }
}

// A scatter's first picture where an axis range has an end that is not a
// finite number or no width (the scale is 0; a value's pixel may then take
// the full rule): the markers that show are those of a new chart of the same
// points as objects, infinite values among them.
TEST(DenseValueScatter, FirstPictureWithRangesOfNoScaleIsThatOfANewChart)
{
    const Double inf = std::numeric_limits<Double>::infinity();
    struct Case {
        const char* name;
        Double xMin, xMax, yMin, yMax;
    };
    for (const Case c : {Case{"x from minus infinity", -inf, 230.0, 0.0, 100.0},
                         Case{"x to infinity", 10.0, inf, 0.0, 100.0}, Case{"y to infinity", 10.0, 230.0, 0.0, inf},
                         Case{"y from minus infinity", 10.0, 230.0, -inf, 100.0},
                         Case{"x of no width", 40.0, 40.0, 0.0, 100.0}}) {
        SCOPED_TRACE(c.name);
        const LineKind kind{"scatter", 1, false, "square", 3};
        cOrvex chart;
        MakeLine(chart, kind);
        std::vector<Point> model;
        // (A last run of the tail that is not a whole number of fours.)
        for (Integer k = 0; k < 3003; ++k) {
            Point p{10.0 + 0.07 * Double(k), 50.0 + 45.0 * std::sin(Double(k) * 0.01)};
            if (k % 97 == 3) p.x = inf;
            if (k % 89 == 4) p.y = inf;
            if (k % 83 == 5) p.x = -inf;
            if (k % 79 == 6) p.x = 40.0;
            Append(chart, kind, p, k == 0);
            model.push_back(p);
        }
        Ranges(chart, c.xMin, c.xMax, c.yMin, c.yMax);
        chart.ChartResized();
        const Ref<Picture> fresh = FreshPicture(kind, model, chart);
        const Difference d = FirstDifference(chart.CachePicture, fresh);
        EXPECT_FALSE(d.Found()) << "first difference at " << d.x << "," << d.y;
        // Markers show: the comparison proves something.
        EXPECT_GT(CountIn(fresh, kRed, 0, 0, 299, 199), 100);
    }
}

}  // namespace

}  // namespace value_tail_drawing_tests
