// The slice polygon of a pie, with the arc points made only where they can reach
// the picture (see PieSlice.h).
#include "PieSlice.h"

#include "platform/Numeric.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kQuarterTurn = kPi / 2.0;

// Pixels beyond the surface that the window takes in. Rounding moves a point by
// under a pixel, the true arc between neighbouring grid points bulges by far
// less, and a 2-pixel outline hangs 2 pixels right of and below its path.
constexpr double kMargin = 16.0;
// Pixels by which the region between an arc and its chord is widened before it is
// compared with the window: the rounding of the points and the arc's bulge.
constexpr double kSlack = 2.0;

using Geometry = PieSlicePolygon::Geometry;

// The arc points of one slice: grid points first, first + 1, … of the pie's grid
// of angles, count of them.
class Arc {
public:
    Arc(const Geometry& g, const PieWindow& window, double first)
        : g_(g), window_(window), first_(first), radius_(std::abs(double(g.r))), turn_(g.r < 0 ? kPi : 0.0)
    {
        const double cx = g.cx, cy = g.cy;
        const double dx = std::max({window.left - cx, 0.0, cx - window.right});
        const double dy = std::max({window.top - cy, 0.0, cy - window.bottom});
        nearest_ = std::hypot(dx, dy);
        farthest_ = std::hypot(std::max(cx - window.left, window.right - cx), std::max(cy - window.top, window.bottom - cy));
    }

    // The whole disc, rounding included, lies in the window.
    bool Fits() const
    {
        const double cx = g_.cx, cy = g_.cy, reach = radius_ + kSlack;
        return cx - reach >= window_.left && cx + reach <= window_.right && cy - reach >= window_.top &&
               cy + reach <= window_.bottom;
    }

    void Emit(Polygon& polygon, Int64 j) const
    {
        const double a = Angle(j);
        polygon.AddPoint(toInt(g_.cx + std::cos(a) * g_.r), toInt(g_.cy + std::sin(a) * g_.r));
    }

    // Emits the points i + 1 to j (i < j; point i is the last one emitted), less
    // those of every run whose arc, together with the chord that replaces it,
    // stays outside the window. Recursion depth: log2 of the count, at most 33.
    void Walk(Polygon& polygon, Int64 i, Int64 j) const
    {
        while (j - i > 1 && MayReach(i, j)) {
            const Int64 middle = i + (j - i) / 2;
            Walk(polygon, i, middle);
            i = middle;
        }
        Emit(polygon, j);
    }

private:
    double Angle(Int64 j) const { return (first_ + double(j)) * g_.step; }

    // False only when the region between the arc from point i to point j and the
    // chord from i to j, widened by the slack, misses the window. That region lies
    // in the annular sector of the arc's angles between the chord's distance from
    // the centre and the rim; the sector is tested by its distances from the
    // centre and by its bounding box.
    bool MayReach(Int64 i, Int64 j) const
    {
        double lo = Angle(i), hi = Angle(j);
        if (lo > hi) std::swap(lo, hi);
        const double width = hi - lo;
        if (!(width <= kQuarterTurn)) return true;  // split further (also for a width that is no number)
        lo += turn_;
        hi += turn_;
        const double inner = radius_ * std::cos(width / 2.0) - kSlack;
        const double outer = radius_ + kSlack;
        if (outer < nearest_ || inner > farthest_) return false;

        const double cx = g_.cx, cy = g_.cy;
        double left = std::numeric_limits<double>::infinity(), right = -left, top = left, bottom = -left;
        const auto take = [&](double x, double y) {
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        };
        const double clo = std::cos(lo), slo = std::sin(lo), chi = std::cos(hi), shi = std::sin(hi);
        for (double rho : {std::max(inner, 0.0), outer}) {
            take(cx + rho * clo, cy + rho * slo);
            take(cx + rho * chi, cy + rho * shi);
        }
        // The rim's extreme points in x and y that fall within the angles (at most two).
        for (double k = std::ceil(lo / kQuarterTurn), n = 0; k * kQuarterTurn <= hi && n < 3; k += 1.0, n += 1) {
            switch ((int(std::fmod(k, 4.0)) + 4) % 4) {
            case 0: take(cx + outer, cy); break;
            case 1: take(cx, cy + outer); break;
            case 2: take(cx - outer, cy); break;
            default: take(cx, cy - outer); break;
            }
        }
        return !(right < window_.left || left > window_.right || bottom < window_.top || top > window_.bottom);
    }

    const Geometry& g_;
    const PieWindow& window_;
    double first_;
    double radius_;
    double turn_;  // the points lie opposite their angles when the radius is negative
    double nearest_ = 0.0, farthest_ = 0.0;  // distances from the centre to the window
};

bool SamePoints(const Array<Integer>& a, const Array<Integer>& b)
{
    if (a.UBound() != b.UBound()) return false;
    for (Integer e = 0; e <= a.UBound(); ++e)
        if (a.At(e) != b.At(e)) return false;
    return true;
}

}  // namespace

PieWindow PieWindow::AroundSurface(Integer width, Integer height)
{
    return {-kMargin, -kMargin, double(width) + kMargin, double(height) + kMargin};
}

bool PieWindow::Holds(const PieWindow& other) const
{
    return left <= other.left && top <= other.top && right >= other.right && bottom >= other.bottom;
}

double PieSlicePolygon::GridStep(Integer r, double direction)
{
    const double perPixel = 1.0 / double(std::max<Int64>(std::abs(Int64(r)), 1));
    return direction < 0.0 ? -perPixel : perPixel;
}

PieSlicePolygon::PieSlicePolygon(const Geometry& geometry, const PieWindow& window) : geometry_(geometry)
{
    Build(window);
}

void PieSlicePolygon::Cover(const PieWindow& window)
{
    if (whole_ || window_.Holds(window)) return;
    const Array<Integer>& points = Points;
    if (!SamePoints(points, built_)) return;
    Build(window);
}

void PieSlicePolygon::Build(const PieWindow& window)
{
    const Geometry& g = geometry_;
    window_ = window;
    whole_ = true;
    Points.Redim(0);
    AddPoint(g.cx, g.cy);
    if (g.hasArc) {
        // The grid points in the slice, the first rounded to the nearest one. The
        // count is at most one more than the slice's angle in steps, also when huge
        // angles have lost the fraction of their grid index.
        const double first = std::round(g.start / g.step);
        const double last = (g.start + g.extent) / g.step;
        if (first <= last) {
            const double most = std::floor(std::abs(g.extent / g.step)) + 1.0;
            const Int64 count = Int64(std::min(std::floor(last - first), most)) + 1;
            const Arc arc(g, window, first);
            if (arc.Fits()) {
                for (Int64 j = 0; j < count; ++j) arc.Emit(*this, j);
            } else {
                whole_ = false;
                arc.Emit(*this, 0);
                if (count > 1) arc.Walk(*this, 0, count - 1);
            }
        }
    }
    AddPoint(g.endX, g.endY);
    if (whole_)
        built_ = Array<Integer>();
    else
        built_ = Points;
}
