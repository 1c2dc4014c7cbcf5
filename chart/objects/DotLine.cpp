#include "chart/objects/DotLine.h"

#include "platform/Exceptions.h"
#include "platform/Graphics.h"
#include "platform/Messages.h"
#include "platform/Numeric.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

// "1" has no other case, so the case-insensitive comparison is a plain one.
inline bool IsInk(QChar c) noexcept { return c == QLatin1Char('1'); }

// The points of the line by their distance from the start.
class LineWalker {
public:
    LineWalker(Integer x1, Integer y1, Integer x2, Integer y2) : x1_(x1), y1_(y1)
    {
        const double dx = double(x1) - double(x2);
        const double dy = double(y1) - double(y2);
        double theta = 0.0;
        if (dx != 0.0)
            theta = std::atan(dy / dx);
        else if (dy != 0.0)
            theta = dy > 0.0 ? std::numbers::pi / 2.0 : -std::numbers::pi / 2.0;
        const double s = x2 > x1 ? 1.0 : -1.0;
        stepX_ = std::cos(theta) * s;
        stepY_ = std::sin(theta) * s;
    }

    Integer X(double d) const noexcept { return toInt(x1_ + d * stepX_); }
    Integer Y(double d) const noexcept { return toInt(y1_ + d * stepY_); }

    // Narrows [lo, hi], a range of distances, to those whose point can ink a pixel
    // of a surface of the given size with the given pen (which hangs right of and
    // below the point). Two pixels of slack cover the rounding of the points.
    void ClipToSurface(double& lo, double& hi, const Graphics& g) const
    {
        const double slack = 2.0;
        const double penRight = std::max(0.0, double(g.PenWidth()) - 1.0);
        const double penBelow = std::max(0.0, double(g.PenHeight()) - 1.0);
        ClipAxis(lo, hi, x1_, stepX_, -penRight - slack, double(g.Width()) + slack);
        ClipAxis(lo, hi, y1_, stepY_, -penBelow - slack, double(g.Height()) + slack);
    }

private:
    static void ClipAxis(double& lo, double& hi, double origin, double step, double min, double max)
    {
        if (step == 0.0) {
            if (origin < min || origin > max) hi = lo - 1.0;
            return;
        }
        const double a = (min - origin) / step;
        const double b = (max - origin) / step;
        lo = std::max(lo, std::min(a, b));
        hi = std::min(hi, std::max(a, b));
    }

    double x1_;
    double y1_;
    double stepX_;
    double stepY_;
};

Graphics& Surface(Graphics* g)
{
    if (!g) throw NilObjectException();
    return *g;
}

}  // namespace

Array<Integer> SetPattern(const String& pattern)
{
    Array<Integer> runs;
    try {
        const Integer n = Integer(pattern.size());
        bool inRun = false;
        for (Integer m = 1; m <= n; ++m) {
            const bool ink = IsInk(pattern[m - 1]);
            if (ink && !inRun) {
                runs.Append(m);
                inRun = true;
            } else if (!ink && inRun) {
                runs.Append(m - 1);
                inRun = false;
            }
        }
        if (inRun) runs.Append(n);
    } catch (const std::exception&) {
        MsgBox("Error. ObjectException in SetPattern");
    }
    return runs;
}

void DotLine(Graphics* g, Integer x1, Integer y1, Integer x2, Integer y2, const String& pattern)
{
    if (pattern.isEmpty()) return;
    try {
        const Array<Integer> runs = SetPattern(pattern);
        // Without a "1" no mark is due: nothing to walk, also on a long line.
        if (runs.Count() == 0) return;
        const Integer n = Integer(pattern.size());
        const double dx = double(x1) - double(x2);
        const double dy = double(y1) - double(y2);
        // Rounded half away from zero as toInt does, but in 64 bits: two Integer
        // end points can lie up to 2^32 √2 apart, beyond the Integer range, and
        // a length cut to it would stop the line short of the surface.
        const Int64 L = std::llround(std::sqrt(dy * dy + dx * dx));
        const LineWalker p(x1, y1, x2, y2);

        // Whole repetitions of the pattern: each run as one line, drawn from its
        // last position back to its first. Repetitions that lie wholly off the
        // surface change no pixel and are skipped, so a line running far outside
        // the surface costs no more than its visible part.
        const Int64 R = L / n;
        const Integer pairs = runs.Count() / 2;
        Int64 kFirst = 0;
        Int64 kLast = R - 1;
        if (g && R > 0) {
            double lo = 0.0;
            double hi = double(L);
            p.ClipToSurface(lo, hi, *g);
            if (hi < lo) {
                kLast = -1;
            } else {
                kFirst = std::max<Int64>(0, Int64(std::floor(lo / n)) - 1);
                kLast = std::min<Int64>(R - 1, Int64(std::floor(hi / n)) + 1);
            }
        }
        // Every mark is one line of the same colour and pen: they are collected and
        // drawn in one call, which gives the pixels of one DrawLine each.
        Array<Integer> marks = Array<Integer>::WithUBound(0);
        std::vector<Integer>& v = marks.Vector();  // a local list: no owner to tell
        const Int64 t = L - R * n;
        // Only with a surface are the repetitions cut to it; without one the first
        // mark fails.
        if (g) v.reserve(std::size_t(1 + 4 * (std::max<Int64>(0, kLast - kFirst + 1) * pairs + t)));
        const auto mark = [&v, g](Integer xa, Integer ya, Integer xb, Integer yb) {
            Surface(g);
            v.push_back(xa);
            v.push_back(ya);
            v.push_back(xb);
            v.push_back(yb);
        };
        // The runs' ends, read once rather than through the checked list per mark.
        const std::vector<double> ends(runs.RawData(), runs.RawData() + 2 * pairs);
        for (Int64 k = kFirst; k <= kLast; ++k) {
            const double base = double(k * n);
            for (std::size_t e = 0; e < ends.size(); e += 2) {
                const double first = base + ends[e];
                const double last = base + ends[e + 1];
                mark(p.X(last), p.Y(last), p.X(first), p.Y(first));
            }
        }

        // The partial repetition at the end, mark by mark.
        for (Integer m = 1; m <= t; ++m) {
            if (!IsInk(pattern[m - 1])) continue;
            const double d = double(R * n + m);
            const Integer x = p.X(d);
            const Integer y = p.Y(d);
            mark(x, y, x, y);
        }
        if (marks.UBound() > 0) Surface(g).DrawLines(marks);
    } catch (const std::exception&) {
        MsgBox("An exception has occurred in DotLine");
    }
}
