// The curve object: its defaults, its two constructors on a chart and without
// one, the choice of drawing by graph type, the settings given to every node, and
// its release.
#include "CurveTestSupport.h"

#include "chart/objects/MarkerShapes.h"
#include "chart/text/cText.h"

#include "platform/Picture.h"
#include "platform/SystemColors.h"

#include <numbers>

namespace curve_tests {

namespace {

// Records which drawing Event_Draw chose.
class DispatchCurve : public cCurve {
public:
    using cCurve::cCurve;
    // The overrides note a word instead of painting, so a test can see which drawing was chosen
    // and whether more than one ran.
    void DrawCartesian(Graphics&) override { drawn << "cartesian"; }
    void DrawPie(Graphics&) override { drawn << "pie"; }
    void DrawColumn2D(Graphics&) override { drawn << "column"; }
    void DrawColumn2DHorizontal(Graphics&) override { drawn << "horizontal"; }
    void DrawPolar(Graphics&) override { drawn << "polar"; }
    // Grows with each call and is never emptied here, so a test clears it before each drawing it
    // wants to check.
    QStringList drawn;
};

}  // namespace

TEST_F(CurveChartTest, NewCurveHasTheDefaults)
{
    const Ref<cCurve> c = MakeCurve("Sales");
    EXPECT_EQ(c->Text, "Sales");
    EXPECT_EQ(c->BaseOX.Raw(), &chart);
    EXPECT_EQ(c->NodeCount(), 0);
    // Slot 0 exists in the collection but holds no data node: the count is 0, and data nodes start
    // at 1.
    EXPECT_EQ(c->Node.UBound(), 0);
    EXPECT_FALSE(c->Node(0));
    EXPECT_EQ(c->CurveType, chart.k2DCartesian);
    EXPECT_EQ(c->goForeColor, RGB(0, 0, 0));
    EXPECT_TRUE(c->Visible);
    EXPECT_EQ(c->TextFont, "System");
    EXPECT_EQ(c->TextSize, 10);
    EXPECT_TRUE(c->Join);
    EXPECT_EQ(c->JoinLineWidth, 1);
    // -1 stands for extremes that were never worked out. Calculating them on an empty curve gives
    // 0 instead.
    EXPECT_EQ(c->MaxXNodePos, -1);
    EXPECT_EQ(c->MinXNodePos, -1);
    EXPECT_EQ(c->MaxYNodePos, -1);
    EXPECT_EQ(c->MinYNodePos, -1);
    EXPECT_EQ(c->MaxNodes, -1.0);
    EXPECT_EQ(c->barGraphGap, -1);
    EXPECT_EQ(c->PieCentreX, -1);
    EXPECT_EQ(c->PieCentreY, -1);
    EXPECT_EQ(c->DepthOffSet, 9);
    EXPECT_EQ(c->PieScale, 0.7);
    EXPECT_EQ(c->PieTiltScale, 1.0);
    EXPECT_EQ(c->totalRadians, 2 * std::numbers::pi);
    EXPECT_TRUE(c->PieShowPercentages);
    EXPECT_TRUE(c->PieDrawOutlineCircle);
    // The ratio sets the margin of an auto-sized axis: 1.1 adds a tenth of the data's range at
    // each end.
    EXPECT_EQ(c->AutoSizeAxisBufferRatio, 1.1);
    EXPECT_TRUE(c->autoCalculateStats);
    EXPECT_FALSE(c->SumsCached);
    EXPECT_FALSE(c->piePercentagesCalculated);
    EXPECT_FALSE(c->NodesShowErrorBars);
    EXPECT_FALSE(c->ShowLineBestFit);
    EXPECT_FALSE(c->UseWeightedData);
    EXPECT_EQ(c->LinearRegressionLineColour, DarkBevelColor());
    // These are the chart's own axis objects, shared by the curves made on it, so a change made
    // through one curve shows in the others. The polar axis below belongs to this curve and
    // carries its name.
    EXPECT_EQ(c->VerticalAxis, chart.Yaxis);
    EXPECT_EQ(c->HorizontalAxis, chart.Xaxis);
    ASSERT_TRUE(c->PolarAxis);
    EXPECT_NE(c->PolarAxis, chart.Yaxis);
    EXPECT_EQ(c->PolarAxis->Text, "Sales");
    EXPECT_EQ(c->PolarAxis->AXISLabelText->Text, "Sales");
    EXPECT_TRUE(c->PolarAxis->vertical);
    EXPECT_EQ(c->PolarAxis->Angle, 270);
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(CurveChartTest, MakingACurveResetsTheChartsXAndYRanges)
{
    for (const Ref<cAxis>& a : {chart.Yaxis, chart.Xaxis}) {
        // Ranges other than 0 make the reset visible. Since an end of 0 is replaced when an axis
        // is fitted, making a curve means that the next sync fits both axes to the data again.
        a->MinValue = 0;
        a->MaxValue = 100;
    }
    const Ref<cCurve> c = MakeCurve();
    EXPECT_EQ(chart.Yaxis->MinValue, 0.0);
    EXPECT_EQ(chart.Yaxis->MaxValue, 0.0);
    EXPECT_EQ(chart.Xaxis->MinValue, 0.0);
    EXPECT_EQ(chart.Xaxis->MaxValue, 0.0);
}

TEST_F(CurveChartTest, ColourConstructorSetsOnlyTheColour)
{
    const Ref<cCurve> c = New<cCurve>(&chart, "Red", RGB(255, 0, 0));
    EXPECT_EQ(c->goForeColor, RGB(255, 0, 0));
    // The remaining members must match what the constructor without a colour gives, so a default
    // added to one has to reach the other.
    EXPECT_EQ(c->CurveType, chart.k2DCartesian);
    EXPECT_EQ(c->AutoSizeAxisBufferRatio, 1.1);
    EXPECT_EQ(c->VerticalAxis, chart.Yaxis);
}

TEST(Curve, NilChartShowsBothMessagesAndStopsEarly)
{
    const Ref<cCurve> c = New<cCurve>(nullptr, "Lost");
    // The order matters: first the message about the missing reference, then the general one from
    // the failure it leads to.
    EXPECT_EQ(TestMessages().messages,
              QStringList({"The cCurve constructor is missing a vital reference - OrvexCanvas", "Error. Exception"}));
    EXPECT_EQ(c->Text, "Lost");
    EXPECT_EQ(c->NodeCount(), 0);
    // Join, PieScale and the positions already hold their defaults, so they are set before the
    // chart is needed.
    EXPECT_TRUE(c->Join);
    EXPECT_EQ(c->PieScale, 0.7);
    EXPECT_EQ(c->MaxXNodePos, -1);
    // From here on the members show what the early stop leaves unset: type 0 instead of a code
    // from the chart, white instead of black, no axes, a buffer ratio of 0 and no automatic
    // statistics.
    EXPECT_EQ(c->CurveType, 0);
    EXPECT_EQ(c->goForeColor, RGB(255, 255, 255));
    EXPECT_FALSE(c->VerticalAxis);
    EXPECT_FALSE(c->HorizontalAxis);
    EXPECT_FALSE(c->PolarAxis);
    EXPECT_EQ(c->AutoSizeAxisBufferRatio, 0.0);
    EXPECT_FALSE(c->autoCalculateStats);

    // The colour constructor sets its colour after the failure all the same.
    const Ref<cCurve> coloured = New<cCurve>(nullptr, "Lost", RGB(0, 0, 255));
    // The failure is reported inside construction and does not escape it, so the object exists and
    // the colour can still be assigned.
    EXPECT_EQ(coloured->goForeColor, RGB(0, 0, 255));
}

TEST(Curve, CurveWithoutAChartKeepsTheChartFreeDefaults)
{
    const Ref<cCurve> c = New<cCurve>();
    // There is no chart to read the type code from, so a fixed 1 is used. Unlike a nil chart
    // passed in, this way of making a curve is legitimate: it reports nothing and sets the later
    // defaults as well.
    EXPECT_EQ(c->CurveType, 1);
    EXPECT_EQ(c->goForeColor, RGB(0, 0, 0));
    EXPECT_TRUE(c->Visible);
    EXPECT_EQ(c->AutoSizeAxisBufferRatio, 1.1);
    EXPECT_TRUE(c->autoCalculateStats);
    EXPECT_FALSE(c->PolarAxis);
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

TEST_F(CurveChartTest, EventDrawChoosesTheDrawingByType)
{
    const Ref<DispatchCurve> c = New<DispatchCurve>(&chart, "Typed");
    // Event_Draw needs a Graphics to hand on. The picture just supplies one, as the overrides
    // never paint on it.
    const Ref<Picture> p = NewPicture(20, 20, 32);
    // Pairs a type code with the drawings expected for it. An empty list means that nothing may be
    // drawn, as for k3DColumn and for the unknown code 0.
    struct Case {
        Integer type;
        QStringList drawn;
    };
    const Case cases[] = {
        {chart.k2DCartesian, {"cartesian"}}, {chart.k2DPie, {"pie"}},
        {chart.k2DColumn, {"column"}},       {chart.k2DColumnHorizontal, {"horizontal"}},
        {chart.k2DPolar, {"polar"}},         {chart.k3DColumn, {}},
        {0, {}},
    };
    for (const Case& k : cases) {
        c->drawn.clear();
        c->CurveType = k.type;
        c->Event_Draw(*p->Graphics());
        EXPECT_EQ(c->drawn, k.drawn) << k.type;
    }
    // The codes are read from the chart at each drawing.
    chart.k2DPie = 77;
    // The curve was made while the pie had its former code, so this matches only if the code is
    // looked up when drawing and not stored in the curve.
    c->CurveType = 77;
    c->drawn.clear();
    c->Event_Draw(*p->Graphics());
    EXPECT_EQ(c->drawn, QStringList{"pie"});
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(CurveChartTest, ReleasingACurveLeavesTheChartsAxes)
{
    // Declared outside the block so that the node outlives the curve that held it.
    Ref<cNode> held;
    {
        Ref<cCurve> c = MakeCurve();
        AddPoints(*c, {{1, 2}, {3, 4}});
        held = c->Node(1);
        // Called by hand while the reference still keeps the object alive, which lets the test
        // read the cleared members afterwards. The curve gives up its references to the axes, and
        // the chart still has its own.
        c->Destructor();
        EXPECT_FALSE(c->VerticalAxis);
        EXPECT_FALSE(c->HorizontalAxis);
        EXPECT_FALSE(c->BaseOX);
    }
    ASSERT_TRUE(chart.Xaxis);
    ASSERT_TRUE(chart.Yaxis);
    EXPECT_EQ(chart.Xaxis->Text, "X");
    held->XValue = 10.0;  // a point that outlived its curve is written safely
    EXPECT_EQ(held->XValue, 10.0);
}

// ---- Settings given to every node ------------------------------------------------

TEST(CurveNodeSettings, NothingHappensWithoutDataNodes)
{
    const Ref<cCurve> c = New<cCurve>();
    const Ref<cNode> templateNode = NodeAt(1, 1);
    // Slot 0 is not a data node, so with a NodeCount of 0 each setter below has nothing to do and
    // must not touch what lies there.
    c->Node(0) = templateNode;
    const Color before = templateNode->goForeColor;
    c->ChangeColourAllNodes(RGB(255, 0, 0));
    c->ChangeSizeAllNodes(20, 10);
    c->ChangeShapeAllNodes("square", nullptr);
    c->ShowErrors();
    c->ChangeTextSizeAllNodes(30);
    c->ChangeTextFontAllNodes("Mono");
    c->ChangeAllNodePenSize(4);
    c->ChangeHasShadowAllNodes(true);
    EXPECT_EQ(templateNode->goForeColor, before);
    EXPECT_EQ(templateNode->Width, 2);
    EXPECT_NE(templateNode->Shape, "square");
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

TEST(CurveNodeSettings, PlainSettersReachEveryDataNode)
{
    const Ref<cCurve> c = New<cCurve>();
    AddPoints(*c, {{1, 1}, {2, 2}, {3, 3}});
    // The curve's own colour differs from the one given to the nodes, to show that
    // ChangeColourAllNodes leaves it alone.
    c->goForeColor = RGB(0, 0, 255);
    // One node starts with its error bars on. The curve's NodesShowErrorBars is not switched on
    // here, and ShowErrors must leave every node with its bars off.
    c->Node(2)->ShowErrorBars = true;
    c->ChangeColourAllNodes(RGB(255, 0, 0));
    c->ShowErrors();
    c->ChangeTextSizeAllNodes(14);
    c->ChangeTextFontAllNodes("Mono");
    c->ChangeAllNodePenSize(3);
    c->ChangeHasShadowAllNodes(true);
    for (Integer i = 1; i <= 3; ++i) {
        const cNode& n = *c->Node(i);
        EXPECT_EQ(n.goForeColor, RGB(255, 0, 0));
        EXPECT_FALSE(n.ShowErrorBars);
        EXPECT_EQ(n.TextSize, 14);
        EXPECT_EQ(n.TextFont, "Mono");
        EXPECT_EQ(n.PenSize, 3);
        EXPECT_TRUE(n.HasShadow);
    }
    EXPECT_EQ(c->goForeColor, RGB(0, 0, 255));
}

TEST(CurveNodeSettings, NilNodeStopsSomeSettersAndIsSteppedOverByOthers)
{
    const Ref<cCurve> c = New<cCurve>();
    AddPoints(*c, {{1, 1}});
    // The nil lies between two good nodes, so node 3 tells whether a setter went on past it or
    // stopped.
    c->Node.Append(nullptr);
    c->Node.Append(NodeAt(3, 3));
    c->ChangeAllNodePenSize(3);
    c->ChangeHasShadowAllNodes(true);
    EXPECT_EQ(c->Node(3)->PenSize, 3);
    EXPECT_TRUE(c->Node(3)->HasShadow);
    EXPECT_TRUE(TestMessages().messages.isEmpty());

    // This setter stops at the nil with one message. Node 1 keeps its new colour, as nothing is
    // undone, and node 3 is never reached.
    c->ChangeColourAllNodes(RGB(255, 0, 0));
    EXPECT_EQ(c->Node(1)->goForeColor, RGB(255, 0, 0));
    EXPECT_NE(c->Node(3)->goForeColor, RGB(255, 0, 0));
    EXPECT_EQ(TestMessages().messages, QStringList{"Error. Exception"});
}

TEST_F(CurveChartTest, ChangeSizeByKindOfMarker)
{
    const Ref<cCurve> c = MakeCurve();
    AddPoints(*c, {{1, 1}, {2, 2}, {3, 3}});
    const Ref<Picture> picture = NewPicture(10, 6, 32);
    // The three nodes now cover the kinds of marker: node 1 is plain, node 2 shows a picture, and
    // node 3 gets a polygon below.
    c->Node(2)->NodePict = picture;
    c->Node(2)->Width = 10;
    c->Node(2)->Height = 6;
    // An empty name together with no polygon asks for no change, so the picture on node 2 must
    // survive this call.
    c->ChangeShapeAllNodes("", nullptr);  // nothing
    c->Node(3)->thePolygon = New<Star>();
    c->Node(3)->thePolygon->Resize(8, 8);

    c->ChangeSizeAllNodes(20, 10);
    // The plain marker takes both sizes as given. The picture is scaled by its width alone, 20 /
    // 10 = 2, so its height becomes 6 * 2 = 12 and not the 10 asked for. The polygon's node takes
    // its size from the edges of the resized shape.
    EXPECT_EQ(c->Node(1)->Width, 20);
    EXPECT_EQ(c->Node(1)->Height, 10);
    ASSERT_TRUE(c->Node(2)->NodePict);
    EXPECT_EQ(c->Node(2)->Width, 20);
    EXPECT_EQ(c->Node(2)->Height, 12);  // scaled by 2.0, proportions kept
    goPolygon& star = *c->Node(3)->thePolygon;
    EXPECT_EQ(c->Node(3)->Width, star.RightEdge() - star.LeftEdge());
    EXPECT_EQ(c->Node(3)->Height, star.BottomEdge() - star.TopEdge());
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(CurveChartTest, ChangeSizeOnColumnsKeepsTheHeight)
{
    const Ref<cCurve> c = MakeCurve();
    c->CurveType = chart.k2DColumn;
    AddPoints(*c, {{1, 1}, {2, 2}});
    c->Node(1)->Height = 40;
    // On a column chart the height of a node is the length of its bar, so the 99 is ignored and
    // only the width changes.
    c->ChangeSizeAllNodes(15, 99);
    EXPECT_EQ(c->Node(1)->Width, 15);
    EXPECT_EQ(c->Node(1)->Height, 40);
    EXPECT_EQ(c->Node(2)->Width, 15);
}

TEST_F(CurveChartTest, PictureNodeWithoutWidthIsSkipped)
{
    const Ref<cCurve> c = MakeCurve();
    AddPoints(*c, {{1, 1}});
    const Ref<Picture> picture = NewPicture(10, 6, 32);
    c->Node(1)->NodePict = picture;
    // The scale of a picture is the new width divided by the old one, which has no value for a
    // width of 0. Such a node keeps its picture and its size, without a message.
    c->Node(1)->Width = 0;
    c->ChangeSizeAllNodes(20, 10);
    EXPECT_EQ(c->Node(1)->NodePict, picture);
    EXPECT_EQ(c->Node(1)->Width, 0);
    EXPECT_TRUE(Messages().isEmpty());
}

TEST(CurveNodeSettings, ChangeShapeByNameOrPolygon)
{
    const Ref<cCurve> c = New<cCurve>();
    AddPoints(*c, {{1, 1}, {2, 2}});
    c->Node(1)->thePolygon = New<Star>();
    // A name replaces a polygon: node 1 loses its star and both nodes end up with the named shape.
    c->ChangeShapeAllNodes("square", nullptr);
    for (Integer i = 1; i <= 2; ++i) {
        EXPECT_FALSE(c->Node(i)->thePolygon);
        EXPECT_EQ(c->Node(i)->Shape, "square");
    }

    // Gives node 2 a picture, to show that a polygon takes the place of a picture as well.
    c->Node(2)->NodePict = NewPicture(4, 4, 32);
    c->Node(1)->Move(50, 60);
    const Ref<goPolygon> star = New<Star>();
    star->Resize(10, 10);
    c->ChangeShapeAllNodes("", star);
    ASSERT_TRUE(c->Node(1)->thePolygon);
    ASSERT_TRUE(c->Node(2)->thePolygon);
    // Each node gets a copy of its own, since a polygon is placed at its node's position and a
    // shared one could not sit at two places.
    EXPECT_NE(c->Node(1)->thePolygon, star);
    EXPECT_NE(c->Node(1)->thePolygon, c->Node(2)->thePolygon);
    EXPECT_FALSE(c->Node(2)->NodePict);
    // The empty name leaves the earlier one in place, although the node now has a polygon.
    EXPECT_EQ(c->Node(1)->Shape, "square");
    // Centred on the node: the box's centre at (x - 1, y - 1).
    goPolygon& p = *c->Node(1)->thePolygon;
    // The node was moved to (50, 60), so the centre is expected at (49, 59). The tolerance of 1
    // leaves room for edges that fall on whole pixels.
    EXPECT_NEAR((p.LeftEdge() + p.RightEdge()) / 2.0, 49, 1.0);
    EXPECT_NEAR((p.TopEdge() + p.BottomEdge()) / 2.0, 59, 1.0);
}

}  // namespace curve_tests
