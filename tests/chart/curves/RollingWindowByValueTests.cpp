// A rolling window fed by value (the chart's AddNode by name, the curve's
// MaxNodes taking the first point out at each append) while the host, between
// appends, changes what the next removal can keep: error bars or the curve's
// visibility switched (owed results can no longer be kept across the
// removal), the first point holding the last finite X or Y (the counts the
// results could be owed with run out), the statistics off, a point read or
// written. After every few appends the curve's point count and values are
// the window's, and its results those of a twin whose curve, of a class of
// its own, works them out at every append and removal (the host's steps
// given to both).
#include "CurveTestSupport.h"
#include "SameResults.h"

#include "chart/control/cOrvex.h"

#include "platform/Canvas.h"

#include <bit>
#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <string>
#include <utility>

namespace rolling_window_by_value_tests {

namespace {

const String kName = QStringLiteral("Window");
constexpr Double kNaN = std::numeric_limits<Double>::quiet_NaN();

// Works every result out at each append and removal (a curve of a class of
// its own always does): the reference.
class EagerCurve : public cCurve {
public:
    EagerCurve(cOrvex* chart) : cCurve(chart, kName, RGB(0, 0, 0)) {}
};

void Open(cOrvex& chart, bool eager = false)
{
    chart.SetSize(200, 150);
    static_cast<Canvas&>(chart).Open();
    if (eager)
        chart.AddCurve(New<EagerCurve>(&chart));
    else
        chart.AddCurve(kName);
}

using Model = std::deque<std::pair<Double, Double>>;

// What the host does before an append (k: the append's number), told to the
// model too.
struct Interlude {
    const char* name;
    std::function<void(cCurve&, int k, Model&)> apply;
    // The values of append k.
    std::function<std::pair<Double, Double>(int k)> values = [](int k) {
        return std::pair<Double, Double>(Double(k), Double((k * 37) % 101));
    };
};

TEST(RollingWindowByValue, EveryAppendLeavesWhatAFreshChartOfTheWindowHolds)
{
    const Interlude interludes[] = {
        {"nothing", [](cCurve&, int, Model&) {}},
        {"error bars switched now and then",
         [](cCurve& c, int k, Model&) {
             if (k % 7 == 3) c.NodesShowErrorBars = !c.NodesShowErrorBars;
         }},
        {"hidden and shown now and then",
         [](cCurve& c, int k, Model&) {
             if (k % 5 == 2) c.Visible = !c.Visible;
         }},
        {"the statistics off now and then",
         [](cCurve& c, int k, Model&) {
             if (k % 6 == 4) c.autoCalculateStats = !c.autoCalculateStats;
         }},
        {"a result read now and then",
         [](cCurve& c, int k, Model&) {
             if (k % 4 == 1) (void)Double(c.SumY);
         }},
        {"the last point's Y written now and then",
         [](cCurve& c, int k, Model& m) {
             if (k % 9 != 8) return;
             std::as_const(c.Node)(c.NodeCount())->YValue = 50.0;
             m.back().second = 50.0;
         }},
        // Only every eighth X finite: the removal of the point holding the
        // last finite X leaves the window without one until the next.
        {"finite X only now and then", [](cCurve&, int, Model&) {},
         [](int k) { return std::pair<Double, Double>(k % 8 == 0 ? Double(k) : kNaN, Double(k % 13)); }},
        {"finite Y only now and then", [](cCurve&, int, Model&) {},
         [](int k) { return std::pair<Double, Double>(Double(k), k % 8 == 0 ? Double(k % 13) : kNaN); }},
    };
    for (const Interlude& in : interludes) {
        for (const Integer window : {1, 2, 5}) {
            SCOPED_TRACE(std::string(in.name) + ", a window of " + std::to_string(window));
            cOrvex chart, twin;
            Open(chart);
            Open(twin, true);
            cCurve& c = *chart.GetCurve(kName);
            cCurve& t = *twin.GetCurve(kName);
            c.MaxNodes = Double(window);
            t.MaxNodes = Double(window);
            Model model, twinModel;
            for (int k = 0; k < 40; ++k) {
                in.apply(c, k, model);
                in.apply(t, k, twinModel);
                const auto [x, y] = in.values(k);
                chart.AddNode(kName, x, y);
                twin.AddNode(kName, x, y);
                model.emplace_back(x, y);
                while (Integer(model.size()) > window) model.pop_front();
                twinModel = model;
                if (k % 3 != 2) continue;
                // (Checked every third append: the reads settle what is owed.)
                ASSERT_EQ(c.NodeCount(), Integer(model.size())) << "append " << k;
                // (A hidden curve's extremes are not worked out: compared
                // shown, then hidden again.)
                const bool visible = c.Visible;
                c.Visible = true;
                t.Visible = true;
                ExpectSameResults(c, t);
                c.Visible = visible;
                t.Visible = visible;
                const Array<Ref<cNode>>& nodes = c.Node;
                const auto same = [](Double a, Double b) {
                    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
                };
                for (Integer i = 1; i <= c.NodeCount(); ++i) {
                    const auto& [mx, my] = model[std::size_t(i - 1)];
                    EXPECT_TRUE(same(nodes(i)->XValue, mx)) << "point " << i << ": " << Double(nodes(i)->XValue);
                    EXPECT_TRUE(same(nodes(i)->YValue, my)) << "point " << i << ": " << Double(nodes(i)->YValue);
                }
                if (::testing::Test::HasFailure()) return;
            }
        }
    }
}

}  // namespace

}  // namespace rolling_window_by_value_tests
