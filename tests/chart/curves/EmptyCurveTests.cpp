// A curve without points, in every graph type and with every switch that draws
// something of a curve's own turned on (caption, best-fit line, error bars,
// fill, node labels and values, pie percentages and outlines, the polar axis and
// grid, the zero line): it draws nothing and raises no message, whether it never
// had points, lost them all, or keeps a template node in element 0. The caption
// is placed by the points that hold the extremes, so without points there is
// none. The legend lists the curve with its colour square, and the pointer over
// the chart finds no point of it.
#include "CurveTestSupport.h"

#include "support/Pixels.h"

#include "chart/text/cLegend.h"

#include "platform/Graphics.h"

#include <ostream>
#include <string>

namespace empty_curve_tests {

namespace {

const Color kEmptyColour = RGB(0, 170, 0);
const Color kPointsColour = RGB(0, 0, 255);

// How the curve came to be empty.
enum class Emptied { Never, PointsDeleted, TemplateKept };

struct EmptyCase {
    const char* name;
    Integer cOrvex::*type;
    Emptied emptied;
};
void PrintTo(const EmptyCase& c, std::ostream* os) { *os << c.name; }

Ref<Picture> CopyOf(const Ref<Picture>& p)
{
    const Ref<Picture> copy = NewPicture(p->Width(), p->Height(), 32);
    copy->Graphics()->DrawPicture(p, 0, 0);
    return copy;
}

// A chart with a curve of points on fixed ranges (so that the empty curve cannot
// move an axis) and an empty curve "Empty" with every switch on.
class EmptyCurve : public CurveChartTest {
protected:
    Ref<cCurve> MakeEmpty(Integer cOrvex::*type, Emptied emptied)
    {
        chart.AddCurve("Points");
        for (const auto& [x, y] : {std::pair{1.0, 1.0}, {2.0, 4.0}, {3.0, 2.0}, {4.0, 3.0}})
            chart.AddNode("Points", x, y);
        chart.CurveColour("Points", kPointsColour);

        chart.AddCurve("Empty");
        const Ref<cCurve> empty = chart.GetCurve("Empty");
        if (emptied != Emptied::Never) {
            for (const auto& [x, y] : {std::pair{1.5, 3.5}, {2.5, 0.5}, {3.5, 1.5}}) chart.AddNode("Empty", x, y);
            if (emptied == Emptied::TemplateKept) chart.AddDefaultNode("Empty", 2.0, 2.0);
        }
        for (const Ref<cAxis>& axis : {chart.Xaxis, chart.Yaxis}) {
            axis->AutoSizeMin = axis->AutoSizeMax = false;
            axis->MinValue = 0.0;
            axis->MaxValue = 5.0;
        }

        cCurve& c = *empty;
        c.CurveType = chart.*type;
        c.goForeColor = kEmptyColour;
        c.LinearRegressionLineColour = kEmptyColour;
        c.ShowCurveLabel = true;
        c.ShowLineBestFit = true;
        c.NodesShowErrorBars = true;
        c.ShowErrors();
        c.FillAreaUnderCurve = true;
        c.ShowNodeLabels = true;
        c.ShowNodeValue = true;
        c.ShowColumnTextBelow = true;
        c.PieShowPercentages = true;
        c.PieDrawOutlineCircle = true;
        c.drawSliceOutLines = true;
        c.ShowPolarAxis = true;
        c.PolarAxis->AxisColour = kEmptyColour;
        c.UseInflectionPlaneY = true;
        c.DrawInflectionPlaneY = true;
        c.Join = true;
        chart.ChartResized();
        // The points go after a drawing, so that everything the curve kept of
        // them (extremes, sums, the kept drawing) is there to be left behind.
        while (c.NodeCount() > 0) c.DeleteNode(c.NodeCount());
        // A template node standing in the middle of the plot region, where a
        // caption placed by it would show.
        if (emptied == Emptied::TemplateKept) {
            const cGraphObject& region = *chart.GraphRegion;
            c.Node(0)->Move(region.Left + region.Width / 2, region.Top + region.Height / 2);
        }
        return empty;
    }
};

class EmptyCurveInEveryGraphType : public EmptyCurve, public ::testing::WithParamInterface<EmptyCase> {};

TEST_P(EmptyCurveInEveryGraphType, DrawsNothingAndRaisesNothing)
{
    const EmptyCase& c = GetParam();
    chart.Legend->Visible = false;
    const Ref<cCurve> empty = MakeEmpty(c.type, c.emptied);
    ASSERT_EQ(empty->NodeCount(), 0);
    ASSERT_EQ(empty->Node.UBound() >= 0 && !empty->Node(0).IsNil(), c.emptied == Emptied::TemplateKept);

    chart.ChartResized();
    const Ref<Picture> drawn = CopyOf(chart.CachePicture);
    chart.DrawGraph();  // again, from what the first drawing kept
    EXPECT_TRUE(SamePixels(chart.CachePicture, drawn));
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join("; ").toStdString();

    // The same chart without the curve: not one pixel differs, and the curve's
    // colour is nowhere.
    EXPECT_EQ(CountColor(drawn, kEmptyColour, 0, 0, drawn->Width(), drawn->Height()), 0);
    empty->Visible = false;
    chart.ChartResized();
    EXPECT_TRUE(SamePixels(chart.CachePicture, drawn));
    // The other curve's points were drawn all along.
    EXPECT_GT(CountColor(drawn, kPointsColour, 0, 0, drawn->Width(), drawn->Height()), 0);
}

INSTANTIATE_TEST_SUITE_P(
    EmptyCurve, EmptyCurveInEveryGraphType,
    ::testing::Values(EmptyCase{"Cartesian", &cOrvex::k2DCartesian, Emptied::Never},
                      EmptyCase{"CartesianEmptied", &cOrvex::k2DCartesian, Emptied::PointsDeleted},
                      EmptyCase{"CartesianWithTemplate", &cOrvex::k2DCartesian, Emptied::TemplateKept},
                      EmptyCase{"Pie", &cOrvex::k2DPie, Emptied::PointsDeleted},
                      EmptyCase{"PieWithTemplate", &cOrvex::k2DPie, Emptied::TemplateKept},
                      EmptyCase{"Column", &cOrvex::k2DColumn, Emptied::PointsDeleted},
                      EmptyCase{"ColumnWithTemplate", &cOrvex::k2DColumn, Emptied::TemplateKept},
                      EmptyCase{"HorizontalColumn", &cOrvex::k2DColumnHorizontal, Emptied::PointsDeleted},
                      EmptyCase{"HorizontalColumnWithTemplate", &cOrvex::k2DColumnHorizontal, Emptied::TemplateKept},
                      EmptyCase{"Polar", &cOrvex::k2DPolar, Emptied::PointsDeleted},
                      EmptyCase{"PolarWithTemplate", &cOrvex::k2DPolar, Emptied::TemplateKept}),
    [](const auto& info) { return std::string(info.param.name); });

// The legend lists an empty curve by its name beside a square of its colour (it
// has no point to show as its marker, and its template node is not one).
TEST_F(EmptyCurve, LegendShowsTheColourSquare)
{
    for (const Emptied emptied : {Emptied::PointsDeleted, Emptied::TemplateKept}) {
        SCOPED_TRACE(emptied == Emptied::TemplateKept ? "template kept" : "points deleted");
        chart.ClearAllNodes();
        chart.Legend->Visible = true;
        MakeEmpty(&cOrvex::k2DCartesian, emptied);
        chart.ChartResized();
        const cLegend& legend = *chart.Legend;
        EXPECT_GT(CountColor(chart.CachePicture, kEmptyColour, legend.Left, legend.Top, legend.Width, legend.Height),
                  4);
        EXPECT_TRUE(Messages().isEmpty()) << Messages().join("; ").toStdString();
    }
}

// The pointer over every part of the plot region, where the deleted points
// stood too, shows no tip; leaving the chart redraws it without a message.
// (With the other curve shown again, its point under the pointer gets its tip.)
TEST_F(EmptyCurve, PointerFindsNoPointOfIt)
{
    const Ref<cCurve> empty = MakeEmpty(&cOrvex::k2DCartesian, Emptied::TemplateKept);
    chart.GetCurve("Points")->Visible = false;
    chart.ShowNodeInfo = true;
    chart.ChartResized();
    const cGraphObject& region = *chart.GraphRegion;
    for (Integer y = region.Top; y <= region.Top + region.Height; y += 3)
        for (Integer x = region.Left; x <= region.Left + region.Width; x += 3) chart.Event_MouseMove(x, y);
    EXPECT_TRUE(chart.TheNodeTip.IsNil());
    EXPECT_TRUE(chart.ToolTipOverNode.IsNil());
    chart.Event_MouseExit();
    // The same sweep finds a point where there is one.
    chart.GetCurve("Points")->Visible = true;
    chart.ChartResized();
    const Ref<cNode> point = chart.GetNode("Points", 2);
    chart.Event_MouseMove(point->Left, point->Top);
    EXPECT_EQ(chart.ToolTipOverNode, point);
    chart.Event_MouseExit();
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join("; ").toStdString();
}

}  // namespace

}  // namespace empty_curve_tests
