// Data extremes and the mapping of a curve onto its axes.
#include "CurveTestSupport.h"

#include "chart/objects/MarkerShapes.h"

#include "platform/Numeric.h"

#include <cmath>
#include <limits>

namespace curve_sync_tests {

namespace {

// Where the mapping puts a value, worked out independently.
Integer ExpectedLeft(const cOrvex& chart, const cAxis& h, Double x)
{
    // The offset runs from the axis minimum, so with ends -1 and 11 over a region W pixels wide, x
    // = 5 gives 6 * W / 12, half the width.
    const Double dx = (x - h.MinValue) * h.PixelsPerUnit;
    // A zero offset arises at the axis minimum and also whenever PixelsPerUnit is 0, as on an axis
    // with an empty range. Both cases give the region's own edge.
    return dx == 0 ? Integer(chart.GraphRegion->Left) : toInt(chart.GraphRegion->Left + dx);
}

Integer ExpectedTop(const cOrvex& chart, const cAxis& v, Double y)
{
    // Screen rows grow downwards, so the offset is taken from MaxValue: with ends -0.5 and 5.5, y
    // = 5.5 gives 0 and the top edge, and y = -0.5 gives the full height and the bottom edge.
    const Double dy = (v.MaxValue - y) * v.PixelsPerUnit;
    return dy == 0 ? Integer(chart.GraphRegion->Top) : toInt(chart.GraphRegion->Top + dy);
}

}  // namespace

// ---- Extremes ----------------------------------------------------------------------

TEST(CurveExtremes, TiesGoToTheLastXAndTheFirstY)
{
    const Ref<cCurve> c = New<cCurve>();
    AddPoints(*c, {{5, 7}, {5, 7}, {2, 1}});
    // CalcMaxMinValues has not been called yet, so adding the nodes must have kept the extremes up
    // to date. Nodes 1 and 2 tie at (5, 7): x picks node 2, y picks node 1.
    EXPECT_EQ(c->MaxXNodePos, 2);
    EXPECT_EQ(c->MinXNodePos, 3);
    EXPECT_EQ(c->MaxYNodePos, 1);
    EXPECT_EQ(c->MinYNodePos, 3);
    EXPECT_EQ(c->MaxXValue, 5.0);
    EXPECT_EQ(c->MinXValue, 2.0);

    // With error bars (limits 0) the X tie goes to the earlier node.
    c->NodesShowErrorBars = true;
    // Only the choice of node changes here, not the value: the tie at x = 5 moves from node 2 to
    // node 1.
    c->CalcMaxMinValues();
    EXPECT_EQ(c->MaxXNodePos, 1);
    EXPECT_EQ(c->MinXNodePos, 3);
}

// A lone node has to win the comparison itself to get its position recorded. With x = 4, a seed of
// 5 allows that under a strict less-than, while a seed of 4 would give the right value but no
// position.
TEST(CurveExtremes, MinimumXIsSeededOneAboveTheFirstNode)
{
    const Ref<cCurve> c = New<cCurve>();
    AddPoints(*c, {{4, 0}});
    EXPECT_EQ(c->MinXValue, 4.0);
    EXPECT_EQ(c->MinXNodePos, 1);
}

TEST(CurveExtremes, ErrorLimitsWidenOnlyWithErrorBars)
{
    const Ref<cCurve> c = New<cCurve>();
    AddPoints(*c, {{1, 5}, {2, 3}});
    c->Node(1)->YErrorUpperLimit = 2.0;
    c->Node(2)->XErrorUpperLimit = 0.5;
    c->Node(2)->YErrorLowerLimit = 1.0;
    // The limits are already set on the nodes, but the extremes must still come from the bare
    // values 5 and 2.
    c->CalcMaxMinValues();
    EXPECT_EQ(c->MaxYValue, 5.0);
    EXPECT_EQ(c->MaxXValue, 2.0);
    c->NodesShowErrorBars = true;
    // Now each limit counts from its own node: 5 + 2 = 7 for the largest y, 3 - 1 = 2 for the
    // smallest y, and 2 + 0.5 = 2.5 for the largest x.
    c->CalcMaxMinValues();
    EXPECT_EQ(c->MaxYValue, 7.0);
    EXPECT_EQ(c->MinYValue, 2.0);
    EXPECT_EQ(c->MaxXValue, 2.5);
    // A later change of a limit is seen at once.
    c->Node(1)->YErrorUpperLimit = 4.0;
    c->CalcMaxMinValues();
    EXPECT_EQ(c->MaxYValue, 9.0);
}

TEST(CurveExtremes, WithoutNodesOnlyThePositionsChange)
{
    const Ref<cCurve> c = New<cCurve>();
    // These values and the pie flag are markers. With no node to measure, the calculation must
    // leave them as they are and set just the four positions to 0, which differs from the -1 a
    // curve made on a chart starts with.
    c->MaxXValue = 3;
    c->MinYValue = -2;
    c->piePercentagesCalculated = true;
    c->CalcMaxMinValues();
    EXPECT_EQ(c->MaxXNodePos, 0);
    EXPECT_EQ(c->MinXNodePos, 0);
    EXPECT_EQ(c->MaxYNodePos, 0);
    EXPECT_EQ(c->MinYNodePos, 0);
    EXPECT_EQ(c->MaxXValue, 3.0);
    EXPECT_EQ(c->MinYValue, -2.0);
    EXPECT_TRUE(c->piePercentagesCalculated);
}

TEST(CurveExtremes, InvisibleCurveKeepsStaleExtremes)
{
    const Ref<cCurve> c = New<cCurve>();
    AddPoints(*c, {{1, 1}});
    c->Visible = false;
    // Hidden curves are skipped altogether, so the 50 written here does not reach MaxXValue until
    // the curve is visible and calculated again.
    c->Node(1)->XValue = 50.0;
    c->CalcMaxMinValues();
    EXPECT_EQ(c->MaxXValue, 1.0);
}

TEST(CurveExtremes, AValueWrittenAfterwardsIsSeen)
{
    const Ref<cCurve> c = New<cCurve>();
    AddPoints(*c, {{1, 1}, {2, 2}, {3, 3}});
    // The write goes straight to the node, past the curve's methods. The next calculation must
    // still find 10 at node 2 and not keep the 3 that node 3 gave when it was added.
    c->Node(2)->YValue = 10.0;
    c->CalcMaxMinValues();
    EXPECT_EQ(c->MaxYValue, 10.0);
    EXPECT_EQ(c->MaxYNodePos, 2);
}

TEST(CurveExtremes, NilNodeIsReportedAndTheXPassKeepsWhatItFound)
{
    const Ref<cCurve> c = New<cCurve>();
    AddPoints(*c, {{1, 1}, {4, 2}, {4, 3}});
    // A value written: the passes start again from point 1.
    c->Node(1)->XValue = 0.5;
    // The nil sits at position 4, behind all the real nodes, so the X pass has already seen 0.5, 4
    // and 4 when it stops.
    c->Node.Append(nullptr);
    // Both are markers for work that must not happen after the failure: the Y extremes keep -50,
    // although the nodes hold y values up to 3, and the pie percentages stay marked as calculated.
    c->MaxYValue = -50;
    c->piePercentagesCalculated = true;
    c->CalcMaxMinValues();
    EXPECT_EQ(TestMessages().messages, QStringList{"Error. Exception in cCurve::CalcMaxMinValues"});
    EXPECT_EQ(c->MaxXValue, 4.0);
    EXPECT_EQ(c->MaxYValue, -50.0);
    EXPECT_TRUE(c->piePercentagesCalculated);
    // The pass the nil point stops keeps the tie rules: the last of equal X
    // wins, and with error bars the first.
    EXPECT_EQ(c->MaxXNodePos, 3);
    // The second run meets the same nil, and the tie at x = 4 between nodes 2 and 3 now falls to
    // node 2.
    c->NodesShowErrorBars = true;
    c->CalcMaxMinValues();
    EXPECT_EQ(c->MaxXNodePos, 2);
}

// ---- Synchronisation -----------------------------------------------------------------

TEST_F(CurveChartTest, InvisibleCurveIsLeftAlone)
{
    const Ref<cCurve> c = CurveWith({{1, 1}, {2, 5}});
    // A position the mapping would not give, so any placing of the node by the sync would show.
    c->Node(1)->Move(-7, -7);
    c->Visible = false;
    // This y is never measured: MaxYValue stays at 5, which shows that the sync leaves out the
    // extremes as well as the axes and the nodes.
    c->Node(2)->YValue = 99;
    c->SyncWithAxis();
    EXPECT_EQ(chart.Xaxis->MaxValue, 0.0);
    EXPECT_EQ(chart.Yaxis->MaxValue, 0.0);
    EXPECT_EQ(c->Node(1)->Left, -7);
    EXPECT_EQ(c->MaxYValue, 5.0);
}

TEST_F(CurveChartTest, OneNodeOnFreshAxesSitsAtTheTopLeftCorner)
{
    const Ref<cCurve> c = CurveWith({{3, 4}});
    c->SyncWithAxis();
    // The margin is a share of the data's range. One node has range 0, so both ends land exactly
    // on its value.
    EXPECT_EQ(chart.Xaxis->MinValue, 3.0);
    EXPECT_EQ(chart.Xaxis->MaxValue, 3.0);
    EXPECT_EQ(chart.Yaxis->MinValue, 4.0);
    EXPECT_EQ(chart.Yaxis->MaxValue, 4.0);
    // An empty range gives a scale of 0 instead of a division by zero. Every offset is then 0,
    // which puts the node in the corner.
    EXPECT_EQ(chart.Xaxis->PixelsPerUnit, 0.0);
    EXPECT_EQ(chart.Yaxis->PixelsPerUnit, 0.0);
    EXPECT_EQ(c->Node(1)->Left, chart.GraphRegion->Left);
    EXPECT_EQ(c->Node(1)->Top, chart.GraphRegion->Top);
    EXPECT_EQ(c->barGraphGap, -1);
}

TEST_F(CurveChartTest, FreshAxesTakeTheDataWithTheirMargin)
{
    const Ref<cCurve> c = CurveWith({{0, 0}, {10, 5}});
    c->SyncWithAxis();
    // The default buffer ratio of 1.1 adds a tenth of the range at each end: x spans 10, so 1 is
    // added on both sides, and y spans 5, so 0.5 is added.
    EXPECT_NEAR(chart.Xaxis->MinValue, -1.0, 1e-12);
    EXPECT_NEAR(chart.Xaxis->MaxValue, 11.0, 1e-12);
    EXPECT_NEAR(chart.Yaxis->MinValue, -0.5, 1e-12);
    EXPECT_NEAR(chart.Yaxis->MaxValue, 5.5, 1e-12);
    const cGraphObject& r = *chart.GraphRegion;
    EXPECT_DOUBLE_EQ(chart.Xaxis->PixelsPerUnit, r.Width / (chart.Xaxis->MaxValue - chart.Xaxis->MinValue));
    EXPECT_DOUBLE_EQ(chart.Yaxis->PixelsPerUnit, r.Height / (chart.Yaxis->MaxValue - chart.Yaxis->MinValue));
    for (Integer i = 1; i <= 2; ++i) {
        EXPECT_EQ(c->Node(i)->Left, ExpectedLeft(chart, *chart.Xaxis, c->Node(i)->XValue));
        EXPECT_EQ(c->Node(i)->Top, ExpectedTop(chart, *chart.Yaxis, c->Node(i)->YValue));
    }
    // The axis ends lie on the region's edges.
    EXPECT_EQ(ExpectedLeft(chart, *chart.Xaxis, chart.Xaxis->MaxValue), r.Left + r.Width);
    EXPECT_EQ(ExpectedTop(chart, *chart.Yaxis, chart.Yaxis->MinValue), r.Top + r.Height);
}

TEST_F(CurveChartTest, AxisThatHoldsTheDataIsNotChanged)
{
    const Ref<cCurve> c = CurveWith({{2, 3}, {8, 9}});
    // Both ends enclose the data 2 to 8, the upper one by just touching it. That is enough for the
    // axis to stay as it is, with no margin added.
    chart.Xaxis->MinValue = 1.999;
    chart.Xaxis->MaxValue = 8.0;
    c->SyncWithAxis();
    EXPECT_EQ(chart.Xaxis->MinValue, 1.999);
    EXPECT_EQ(chart.Xaxis->MaxValue, 8.0);
    const Double yMin = chart.Yaxis->MinValue;
    const Double yMax = chart.Yaxis->MaxValue;
    // Y was fitted with its margin by the first sync and now holds the data, so a second sync must
    // not widen it again. Otherwise the axis would creep outwards at each drawing.
    c->SyncWithAxis();
    EXPECT_EQ(chart.Yaxis->MinValue, yMin);
    EXPECT_EQ(chart.Yaxis->MaxValue, yMax);
}

TEST_F(CurveChartTest, AnAxisEndAtZeroIsAlwaysReplaced)
{
    const Ref<cCurve> c = CurveWith({{5, 5}, {10, 10}});
    // An end of 0 counts as not yet set. Although 0 to 20 holds the data, the lower end becomes 5
    // - 0.5 = 4.5, while the upper end, which is not 0, is kept.
    chart.Yaxis->MinValue = 0;
    chart.Yaxis->MaxValue = 20;
    c->SyncWithAxis();
    EXPECT_NEAR(chart.Yaxis->MinValue, 4.5, 1e-12);
    EXPECT_EQ(chart.Yaxis->MaxValue, 20.0);
}

TEST_F(CurveChartTest, EmptyRangePutsEveryNodeOnTheEdge)
{
    const Ref<cCurve> c = CurveWith({{1, 2}, {5, 7}});
    // With auto-sizing off the sync may not repair the range, so the ends stay at 3 and 3 and the
    // scale is 0. The x values 1 and 5 then share the left edge.
    chart.Xaxis->AutoSizeMin = chart.Xaxis->AutoSizeMax = false;
    chart.Xaxis->MinValue = chart.Xaxis->MaxValue = 3.0;
    c->SyncWithAxis();
    EXPECT_EQ(chart.Xaxis->PixelsPerUnit, 0.0);
    EXPECT_EQ(c->Node(1)->Left, chart.GraphRegion->Left);
    EXPECT_EQ(c->Node(2)->Left, chart.GraphRegion->Left);
}

TEST_F(CurveChartTest, CurveWithoutNodesStillSizesAndScales)
{
    const Ref<cCurve> c = MakeCurve();
    c->SyncWithAxis();
    // A new curve has -1 here, so the 0 shows that the extremes were worked through even without
    // nodes. The axes keep their ends of 0 and nothing is reported.
    EXPECT_EQ(c->MaxXNodePos, 0);
    EXPECT_EQ(chart.Xaxis->MinValue, 0.0);
    EXPECT_EQ(chart.Xaxis->MaxValue, 0.0);
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(CurveChartTest, HiddenNodesCountAndMove)
{
    const Ref<cCurve> c = CurveWith({{0, 0}, {10, 10}});
    // Visibility of a node affects neither step: its x = 10 still stretches the axis to 11, and
    // its position is still mapped.
    c->Node(2)->Visible = false;
    c->SyncWithAxis();
    EXPECT_NEAR(chart.Xaxis->MaxValue, 11.0, 1e-12);
    EXPECT_EQ(c->Node(2)->Left, ExpectedLeft(chart, *chart.Xaxis, 10));
}

TEST_F(CurveChartTest, PolarAxisTakesKTimesTheExtremes)
{
    const Ref<cCurve> c = CurveWith({{1, 2}, {2, 10}});
    c->SyncWithAxis();
    EXPECT_NEAR(c->PolarAxis->MaxValue, 21.0, 1e-12);
    EXPECT_NEAR(c->PolarAxis->MinValue, -0.2, 1e-12);

    const Ref<cCurve> exact = CurveWith({{1, 2}, {2, 10}});
    // A ratio of 1.0 removes the margin, so the bare figures can be compared exactly: the X axis
    // ends on the data, 1 and 2, and the polar maximum is 2 * 10 = 20.
    exact->AutoSizeAxisBufferRatio = 1.0;
    // Ends of 0 make the shared axis take the second curve's data instead of keeping the range
    // fitted for the first.
    chart.Xaxis->MinValue = chart.Xaxis->MaxValue = 0;
    exact->SyncWithAxis();
    EXPECT_EQ(chart.Xaxis->MinValue, 1.0);
    EXPECT_EQ(chart.Xaxis->MaxValue, 2.0);
    EXPECT_EQ(exact->PolarAxis->MaxValue, 20.0);
}

TEST_F(CurveChartTest, PieCurveLosesItsSlicesAtEachSync)
{
    const Ref<cCurve> c = CurveWith({{1, 2}, {2, 3}});
    c->CurveType = chart.k2DPie;
    for (Integer i = 1; i <= 2; ++i) c->Node(i)->thePolygon = New<Star>();
    c->SyncWithAxis();
    EXPECT_FALSE(c->Node(1)->thePolygon);
    EXPECT_FALSE(c->Node(2)->thePolygon);
    // Slices made again (as the pie drawing does) are dropped again.
    c->Node(2)->thePolygon = New<Star>();
    // Nothing else about the curve has changed since the last sync. This call announces the change
    // to the nodes, and the sync after it must drop the slice again.
    c->NodePositionsChanged();
    c->SyncWithAxis();
    EXPECT_FALSE(c->Node(2)->thePolygon);
}

TEST_F(CurveChartTest, MissingPolarAxisIsReportedBeforeAnyNodeMoves)
{
    const Ref<cCurve> c = CurveWith({{0, 0}, {10, 10}});
    c->Node(1)->Move(-3, -3);
    c->PolarAxis = nullptr;
    c->SyncWithAxis();
    EXPECT_EQ(Messages(), QStringList{"Error. Exception in cAxis::SyncWithCurve"});
    // The scales are still 0 and the node keeps its -3, so the failure comes before the mapping
    // starts and no node is left half placed.
    EXPECT_EQ(chart.Xaxis->PixelsPerUnit, 0.0);
    EXPECT_EQ(chart.Yaxis->PixelsPerUnit, 0.0);
    EXPECT_EQ(c->Node(1)->Left, -3);
}

TEST_F(CurveChartTest, NonFiniteValuesNeverBreakTheMapping)
{
    const Double inf = std::numeric_limits<Double>::infinity();
    const Double nan = std::numeric_limits<Double>::quiet_NaN();
    // Finite and non-finite coordinates are mixed in one curve, so the ends and scales have to
    // come out finite with an infinity on either side of the real data.
    const Ref<cCurve> c = CurveWith({{0, 0}, {10, 10}, {inf, nan}, {-inf, 5}});
    c->SyncWithAxis();
    EXPECT_TRUE(IsFinite(chart.Xaxis->MinValue));
    EXPECT_TRUE(IsFinite(chart.Xaxis->MaxValue));
    EXPECT_TRUE(IsFinite(chart.Xaxis->PixelsPerUnit));
    EXPECT_TRUE(IsFinite(chart.Yaxis->PixelsPerUnit));
    // NaN lands on the region's edge.
    EXPECT_EQ(c->Node(3)->Top, chart.GraphRegion->Top);

    // NaN in the first node is the hard case, because every ordering comparison with NaN is false:
    // extremes seeded from it would never be replaced by the good node after it.
    const Ref<cCurve> first = CurveWith({{nan, nan}, {1, 1}});
    chart.Xaxis->MinValue = chart.Xaxis->MaxValue = 0;
    first->SyncWithAxis();
    EXPECT_TRUE(IsFinite(chart.Xaxis->MinValue));
    EXPECT_TRUE(IsFinite(chart.Xaxis->MaxValue));
    EXPECT_EQ(first->Node(1)->Left, chart.GraphRegion->Left);
    EXPECT_TRUE(Messages().isEmpty());
}

// ---- Repeated synchronisation --------------------------------------------------------

TEST_F(CurveChartTest, RepeatedSyncFollowsEveryChange)
{
    const Ref<cCurve> c = CurveWith({{0, 0}, {5, 5}, {10, 10}});
    c->SyncWithAxis();
    c->SyncWithAxis();
    const cAxis& h = *chart.Xaxis;
    const cAxis& v = *chart.Yaxis;
    // The axes and the region are captured by reference, so each call checks against their present
    // state, and NodeCount is read anew so that added points are covered too.
    auto mapped = [&] {
        for (Integer i = 1; i <= c->NodeCount(); ++i) {
            const cNode& n = *c->Node(i);
            if (n.Left != ExpectedLeft(chart, h, n.XValue) || n.Top != ExpectedTop(chart, v, n.YValue)) return false;
        }
        return true;
    };
    EXPECT_TRUE(mapped());

    // 7 lies inside the range already fitted, so the axes do not change and the node's own value
    // is the only sign that a new position is due.
    c->Node(2)->YValue = 7.0;  // a value
    c->SyncWithAxis();
    EXPECT_TRUE(mapped());

    chart.Xaxis->AutoSizeMin = chart.Xaxis->AutoSizeMax = false;  // a zoom
    // Nodes at x = 0 and 10 now lie outside the axis. Their expected positions fall outside the
    // region too, since the mapping does not clamp.
    chart.Xaxis->MinValue = 2;
    chart.Xaxis->MaxValue = 6;
    c->SyncWithAxis();
    EXPECT_TRUE(mapped());

    // Neither the data nor the axis ends change here, only the rectangle they are mapped onto.
    chart.GraphRegion->Left += 13;  // the region
    chart.GraphRegion->Width -= 40;
    c->SyncWithAxis();
    EXPECT_TRUE(mapped());

    c->Node(3)->Move(1, 1);  // a node moved by someone else
    c->SyncWithAxis();
    EXPECT_TRUE(mapped());

    c->CurveType = chart.k2DColumn;  // a drawing that makes the nodes bars
    // The nodes leave their mapped places, as when bars are drawn, and NodePositionsChanged
    // announces it. The next sync must bring them all back.
    for (Integer i = 1; i <= 3; ++i) c->Node(i)->Move(300 + i, 300);
    c->NodePositionsChanged();
    c->SyncWithAxis();
    EXPECT_TRUE(mapped());

    c->AddNode(NodeAt(4, 4));  // a new point
    c->SyncWithAxis();
    EXPECT_TRUE(mapped());

    // This bypasses AddNode and leaves the node count at 4, so the count cannot reveal that the
    // node at position 2 is a different one.
    c->Node(2) = NodeAt(3, 9);  // a point put straight into the collection
    c->SyncWithAxis();
    EXPECT_TRUE(mapped());
}

TEST_F(CurveChartTest, ChartLayoutMapsEveryCurveToTheFinalRanges)
{
    chart.AddCurve("A");
    chart.AddCurve("B");
    for (Integer i = 0; i < 50; ++i) {
        chart.AddNode(1, i, std::sin(i / 5.0));
        chart.AddNode(2, i * 2.0 - 30.0, 3.0 * std::cos(i / 7.0));
    }
    chart.ChartResized();
    // Both curves share the axes, and B's wider data can move the ends after A was placed. The
    // positions are therefore checked after a second layout, against ranges that hold both curves.
    chart.ChartResized();
    for (Integer k = 1; k <= 2; ++k) {
        cCurve& c = *chart.Curve(k);
        for (Integer i = 1; i <= c.NodeCount(); ++i) {
            const cNode& n = *c.Node(i);
            EXPECT_EQ(n.Left, ExpectedLeft(chart, *chart.Xaxis, n.XValue)) << k << " " << i;
            EXPECT_EQ(n.Top, ExpectedTop(chart, *chart.Yaxis, n.YValue)) << k << " " << i;
        }
    }
    // Each auto-sized end reaches the widest data of the two curves.
    EXPECT_LT(chart.Xaxis->MinValue, -30.0);
    // The widest x comes from curve B, which runs from -30 to 2 * 49 - 30 = 68. The ends must lie
    // beyond these values because of the margin.
    EXPECT_GT(chart.Xaxis->MaxValue, 68.0);
}

}  // namespace curve_sync_tests
