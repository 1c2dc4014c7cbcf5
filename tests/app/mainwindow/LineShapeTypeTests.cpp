// The Curve page's line, node-shape and error-bar controls, the graph-type
// popup, the pie's labels, percentages and scale, and the hidden depth and tilt
// fields with their arrows, driven on demonstrations chosen through the
// graph-type popup.
#include "../gallery/GalleryFixture.h"

#include "chart/objects/goPolygon.h"

#include "platform/Text.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <vector>

namespace line_shape_type_tests {

namespace {

// Drives the Curve page's controls and tells a repaint from a new layout. A test typically chooses
// a demonstration with Show, loads a curve with Select, calls Watch, changes one control and then
// reads Redrawn, layouts and the curve's own fields. Watch has to come directly before the change,
// because Redrawn and layouts report whatever has happened since it.
class CurveControlsTest : public GalleryFixture {
protected:
    // The Resized hook goes on after Open, so layouts made while the window opens are not counted.
    // It stays on through later demonstrations, whose layouts do add to the count until Watch
    // clears it.
    void SetUp() override
    {
        GalleryFixture::SetUp();
        Open();
        // The window attaches no handler of its own to Resized (ControlTableTests).
        Chart().Resized = [this] { ++layouts; };
    }
    // A demonstration as the user chooses it, its animation stopped so that no
    // timer step runs in between.
    void Show(const char* demonstration)
    {
        Choose(demonstration);
        window->AnimateWaveCheckBox->SetValue(false);
        window->WaveTimer->SetMode(0);
        // Messages raised by building the demonstration are dropped, so a test's check for no
        // messages covers its own steps.
        TestMessages().messages.clear();
    }
    // Selects the curve's row of the Curve page's popup (the page loads).
    Ref<cCurve> Select(const char* name)
    {
        // The loop does not stop at a match, so with two rows of the same name the last one stays
        // selected. Setting the row raises the popup's Change even when it was already selected,
        // so the page loads again.
        for (Integer row = 0; row < window->CurvePopupMenu->ListCount(); ++row)
            if (window->CurvePopupMenu->List(row) == name) window->CurvePopupMenu->SetListIndex(row);
        // A function that returns a value cannot use ASSERT, so a missing name is recorded as a
        // failure here and the test goes on with the old selection.
        EXPECT_EQ(window->CurvePopupMenu->Text(), name);
        return CurveNamed(name);
    }
    // Gives the first row with this text, or -1 when there is none. As a ListIndex, -1 means no
    // row, so a misspelt name passed straight to SetListIndex deselects instead of stopping the
    // test.
    static Integer Row(const PopupMenu& popup, const char* text)
    {
        for (Integer row = 0; row < popup.ListCount(); ++row)
            if (popup.List(row) == text) return row;
        return -1;
    }
    // Drops the chart's last picture and zeroes the layout count. A redraw makes the picture anew,
    // which is how Redrawn notices it. Count reads that same picture, so it needs a redraw between
    // Watch and itself.
    void Watch()
    {
        Chart().CachePicture = nullptr;
        layouts = 0;
    }
    // True once the chart has made a picture since Watch dropped the old one. It cannot tell one
    // redraw from several; layouts gives a number where that matters.
    bool Redrawn() const { return !Chart().CachePicture.IsNil(); }
    // Pixels of one colour in a box of the last picture (the whole picture by default).
    int Count(Color colour, Integer left = 0, Integer top = 0, Integer width = -1, Integer height = -1) const
    {
        const Ref<Picture> p = Chart().CachePicture;
        const Ref<RGBSurface> s = p->RGBSurface();
        // A negative size stands for the picture's full width or height. The loop below then clips
        // the box, so a left of -5 with a width of 41 counts columns 0 to 35, and a box wholly
        // outside gives 0.
        if (width < 0) width = p->Width();
        if (height < 0) height = p->Height();
        int n = 0;
        for (Integer y = std::max<Integer>(top, 0); y < std::min(top + height, p->Height()); ++y)
            for (Integer x = std::max<Integer>(left, 0); x < std::min(left + width, p->Width()); ++x)
                if (s->Pixel(x, y) == colour) ++n;
        return n;
    }
    // Presses the real Qt button, so the arrows' handler runs by the same path as for a user's
    // click.
    void ClickUp(LittleArrows& arrows) { QTest::mouseClick(arrows.UpButton(), Qt::LeftButton); }
    void ClickDown(LittleArrows& arrows) { QTest::mouseClick(arrows.DownButton(), Qt::LeftButton); }

    // Resized events since the last Watch. Zero together with Redrawn means a plain repaint
    // without a new layout.
    int layouts = 0;
};

QStringList Texts(const PopupMenu& popup)
{
    QStringList texts;
    for (Integer i = 0; i < popup.ListCount(); ++i) texts << popup.List(i);
    return texts;
}
// The rows' tags in row order. Handlers take their values from these rows, so order and tag both
// matter to the tests below that select by number.
QStringList Tags(const PopupMenu& popup)
{
    QStringList tags;
    for (Integer i = 0; i < popup.ListCount(); ++i) tags << popup.RowTag(i);
    return tags;
}

}  // namespace

// Checks what the popups hold after opening, before any demonstration is chosen. Later tests rely
// on these rows: they pick them by name through Row or directly by number.
TEST_F(CurveControlsTest, OpenHandlersFillThePopupsAndLimitTheTiltField)
{
    struct Case {
        const char* name;
        PopupMenu* popup;
        QStringList texts;
        QStringList tags;
    };
    // The tags are the values that end up on the curve: the line row's tag becomes LinePattern,
    // the type row's tag is the CurveType code and the scale row's tag is PieScale. Selecting
    // "Column" thus gives type 3, and "75%" gives 0.75. Shape rows carry no tag, since their text
    // itself names the shape.
    const Case cases[] = {
        {"line", window->PatternPopUp.Raw(),
         {"No Line", "Simple Straight Line", "Small Dashed Line", "Large Dashed Line", "Small Dot Long Dash Line"},
         {"DontJoin", "", "10", "11110000", "111110001000"}},
        {"node", window->PopupMenu1.Raw(),
         {"square", "circle", "diamond", "triangle", "Arrow", "Star", "Cross", "xCross", "linkedBoxes",
          "nonconvex_four_Point_star"},
         QStringList(10, "")},
        {"type", window->CurveTypePopupMenu.Raw(),
         {"Cartesian", "Pie", "Column", "Horizontal Column", "Polar Graph"},
         {"1", "2", "3", "5", "6"}},
        {"scale", window->PieScalePopupMenu.Raw(), {"100%", "75%", "50%", "25%"}, {"1", "0.75", "0.5", "0.25"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Texts(*c.popup), c.texts);
        EXPECT_EQ(Tags(*c.popup), c.tags);
    }
    // The line and type popups show no row once a curve is loaded.
    EXPECT_EQ(window->PatternPopUp->ListIndex(), -1);
    EXPECT_EQ(window->CurveTypePopupMenu->ListIndex(), -1);
    EXPECT_EQ(window->PopupMenu1->ListIndex(), -1);
    // These limits hold back typed keys. Text set from code or by the arrows passes them, as the
    // depth of 1e99 and the tilt of 1.1 in DepthAndTiltFieldsAndTheirArrows show.
    const cNumbersOnlyEditField& tilt = *window->TiltScaleEditField;
    EXPECT_FALSE(tilt.IsIntegerOnly);
    EXPECT_EQ(tilt.maxDouble, 1.0);
    EXPECT_EQ(tilt.minDouble, 0.0);
    EXPECT_EQ(window->DepthEditField->maxDouble, 9999999.0);
}

// Each line row must store both Join and LinePattern and repaint without a layout, because the
// points keep their places and just the line between them changes.
TEST_F(CurveControlsTest, LineRowsJoinOrSeparateThePointsOfARealCurve)
{
    Show("Simple");
    const Ref<cCurve> curve = Select("Untitled Curve");
    ASSERT_FALSE(curve.IsNil());
    struct Case {
        const char* row;
        bool join;
        const char* pattern;
        bool solidInk;  // the midpoint between two points is drawn in the curve's colour
    };
    // "No Line" and the straight line come a second time at the end, so joining is also switched
    // off after a dashed pattern and then on again with the pattern emptied.
    const Case cases[] = {{"No Line", false, "DontJoin", false},
                          {"Simple Straight Line", true, "", true},
                          {"Small Dashed Line", true, "10", false},
                          {"Large Dashed Line", true, "11110000", false},
                          {"Small Dot Long Dash Line", true, "111110001000", false},
                          {"No Line", false, "DontJoin", false},
                          {"Simple Straight Line", true, "", true}};
    const Color ink = curve->goForeColor;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        Watch();
        window->PatternPopUp->SetListIndex(Row(*window->PatternPopUp, c.row));
        EXPECT_EQ(curve->Join, c.join);
        EXPECT_EQ(curve->LinePattern, c.pattern);
        // A repaint without a new layout.
        EXPECT_TRUE(Redrawn());
        EXPECT_EQ(layouts, 0);
        // The middle of the stretch from the third point to the fourth, away from the markers at
        // its ends. The box runs two pixels to each side, 5 by 5 in all, which allows for rounding
        // of the halved coordinates.
        const Integer mx = (curve->Node(3)->Left + curve->Node(4)->Left) / 2;
        const Integer my = (curve->Node(3)->Top + curve->Node(4)->Top) / 2;
        const int near = Count(ink, mx - 2, my - 2, 5, 5);
        // Dashed rows are left without a check on ink, because either a dash or a gap may fall on
        // the midpoint. Just the solid line must show there, and an unjoined curve must not.
        if (c.solidInk) {
            EXPECT_GT(near, 0);
        }
        if (!c.join) {
            EXPECT_EQ(near, 0);
        }
    }
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

// Runs through every shape row at slider size 10 and checks how each kind of marker carries its
// size, then that no two nodes share an outline.
TEST_F(CurveControlsTest, ShapeRowsGiveEveryNodeItsMarkerAtTheSliderSize)
{
    Show("Simple");
    const Ref<cCurve> curve = Select("Untitled Curve");
    window->Slider1->SetValue(10);
    for (Integer row = 0; row < window->PopupMenu1->ListCount(); ++row) {
        const String shape = window->PopupMenu1->List(row);
        SCOPED_TRACE(shape.toStdString());
        Watch();
        window->PopupMenu1->SetListIndex(row);
        // The shape, then the size: each lays the chart out.
        EXPECT_EQ(layouts, 2);
        // Collects the addresses of the nodes' outlines. An outline shared by several nodes would
        // enter the set once, leaving it smaller than the number of nodes.
        std::set<const goPolygon*> polygons;
        for (Integer i = 1; i <= curve->NodeCount(); ++i) {
            const Ref<cNode> node = curve->Node(i);
            const Ref<goPolygon> polygon = node->thePolygon;
            // Rows 0 and 1, square and circle, are drawn from the node's own Shape, Width and
            // Height, so they have no polygon and the size is exactly 10. The later rows carry an
            // outline, and the node's size is read from its bounds.
            if (row < 2) {
                EXPECT_TRUE(polygon.IsNil());
                EXPECT_EQ(node->Shape, shape);
                EXPECT_EQ(node->Width, 10);
                EXPECT_EQ(node->Height, 10);
                continue;
            }
            ASSERT_FALSE(polygon.IsNil());
            polygons.insert(polygon.Raw());
            // About 10 by 10, the node's size its polygon's bounds, centred on the point.
            EXPECT_NEAR(polygon->RightEdge() - polygon->LeftEdge(), 10, 2);
            EXPECT_NEAR(polygon->BottomEdge() - polygon->TopEdge(), 10, 2);
            EXPECT_EQ(node->Width, polygon->RightEdge() - polygon->LeftEdge());
            EXPECT_EQ(node->Height, polygon->BottomEdge() - polygon->TopEdge());
            EXPECT_NEAR(polygon->XCenter(), node->Left, 2);
            EXPECT_NEAR(polygon->YCenter(), node->Top, 2);
        }
        // Each node has its own copy of the outline.
        if (row >= 2) {
            EXPECT_EQ(polygons.size(), std::size_t(curve->NodeCount()));
        }
    }
    // Moving one node's outline leaves the others where they were.
    const Integer left2 = curve->Node(2)->thePolygon->LeftEdge();
    // The last row chosen was a polygon shape, so both nodes have outlines here. With shared
    // points, this move by 50 would show in the second node's left edge.
    curve->Node(1)->thePolygon->MoveBy(50, 0);
    EXPECT_EQ(curve->Node(2)->thePolygon->LeftEdge(), left2);
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

// Compares the ink around one point at sizes 6 and 24, to show that the slider's size reaches the
// drawing and not just the node's fields.
TEST_F(CurveControlsTest, LargerSquaresDrawMoreInkAroundThePoint)
{
    Show("Simple");
    const Ref<cCurve> curve = Select("Untitled Curve");
    const Color nodeColour = curve->Node(3)->goForeColor;
    const auto inkAt = [&](Integer size) {
        window->Slider1->SetValue(size);
        window->PopupMenu1->SetListIndex(-1);
        window->PopupMenu1->SetListIndex(Row(*window->PopupMenu1, "square"));
        const Ref<cNode> node = curve->Node(3);
        // The node is fetched after the change, so the box follows its present place. It spans 20
        // pixels to each side of the point, more than the 12 that a centred square of 24 needs.
        return Count(nodeColour, node->Left - 20, node->Top - 20, 41, 41);
    };
    const int small = inkAt(6);
    const int large = inkAt(24);
    EXPECT_GT(small, 0);
    // Going from 6 to 24 multiplies a filled square's area by sixteen, from 36 to 576, and its
    // outline by about four. Asking for a factor of two leaves room for other ink of the same
    // colour in the box.
    EXPECT_GT(large, 2 * small);
}

// Covers two kinds of curve whose nodes are not plain markers: picture points, which a square
// scales and a star replaces, and columns, whose height stands for the data and must survive a
// change of shape.
TEST_F(CurveControlsTest, ShapesOnPictureAndColumnCurves)
{
    // The growth curve's points are pictures.
    Show("Complex");
    Ref<cCurve> growth = Select("Growth curve");
    ASSERT_FALSE(growth->Node(1)->NodePict.IsNil());
    const Integer width = growth->Node(1)->Width;
    const Integer pictWidth = growth->Node(1)->NodePict->Width();
    // The scale is the slider over the node's present width, so twice the width gives a factor of
    // 2 and a picture twice as wide. Both widths were read beforehand because the change
    // overwrites them.
    window->Slider1->SetValue(2 * width);
    window->PopupMenu1->SetListIndex(Row(*window->PopupMenu1, "square"));
    // The picture still shows, scaled by the slider over the node's width.
    ASSERT_FALSE(growth->Node(1)->NodePict.IsNil());
    EXPECT_NEAR(growth->Node(1)->NodePict->Width(), 2 * pictWidth, 2);
    EXPECT_EQ(String(growth->Node(1)->Shape), "square");
    // A polygon shape takes the picture's place: the node gives up NodePict and gets an outline,
    // where the square above kept the picture.
    window->PopupMenu1->SetListIndex(Row(*window->PopupMenu1, "Star"));
    for (Integer i = 1; i <= growth->NodeCount(); ++i) {
        EXPECT_TRUE(growth->Node(i)->NodePict.IsNil());
        EXPECT_FALSE(growth->Node(i)->thePolygon.IsNil());
    }

    // A column keeps its height; only the width follows the slider.
    Show("Bar Graph");
    const Ref<cCurve> bars = Chart().Curve(1);
    Select(bars->Text.toUtf8().constData());
    // The rule that height is kept belongs to column curves, so the test stops if the
    // demonstration's first curve is of another type.
    ASSERT_EQ(bars->CurveType, Chart().k2DColumn);
    // Heights before the change, in node order. Nodes count from 1 and the vector from 0, hence
    // the i - 1 in the comparison below.
    std::vector<Integer> heights;
    for (Integer i = 1; i <= bars->NodeCount(); ++i) heights.push_back(bars->Node(i)->Height);
    window->Slider1->SetValue(30);
    window->PopupMenu1->SetListIndex(Row(*window->PopupMenu1, "circle"));
    for (Integer i = 1; i <= bars->NodeCount(); ++i) {
        EXPECT_EQ(bars->Node(i)->Width, 30);
        EXPECT_EQ(bars->Node(i)->Height, heights[std::size_t(i - 1)]);
    }
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

// The slider's lowest value gives polygons with no extent. The nodes must then report a size of 0
// by 0 and the chart must still produce a picture.
TEST_F(CurveControlsTest, SizeZeroCollapsesPolygonsAndTheChartStillDraws)
{
    Show("Simple");
    const Ref<cCurve> curve = Select("Untitled Curve");
    window->Slider1->SetValue(0);
    Watch();
    window->PopupMenu1->SetListIndex(Row(*window->PopupMenu1, "diamond"));
    EXPECT_TRUE(Redrawn());
    for (Integer i = 1; i <= curve->NodeCount(); ++i) {
        EXPECT_EQ(curve->Node(i)->Width, 0);
        EXPECT_EQ(curve->Node(i)->Height, 0);
    }
    // Sizes after a collapse, and a fresh choice of the shape, draw without fault.
    window->Slider1->SetValue(12);
    EXPECT_TRUE(Redrawn());
    // Choosing a shape builds new outlines at the slider's size, so the nodes return to about 12
    // even though their earlier outlines had collapsed to nothing.
    window->PopupMenu1->SetListIndex(Row(*window->PopupMenu1, "Cross"));
    for (Integer i = 1; i <= curve->NodeCount(); ++i) EXPECT_NEAR(curve->Node(i)->Width, 12, 2);
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

TEST_F(CurveControlsTest, AnUnknownShapeRowIsReportedAndTheSizeStillApplied)
{
    Show("Simple");
    const Ref<cCurve> curve = Select("Untitled Curve");
    window->Slider1->SetValue(16);
    window->PopupMenu1->AddRow("hexagon");
    Watch();
    window->PopupMenu1->SetListIndex(window->PopupMenu1->ListCount() - 1);
    EXPECT_EQ(TestMessages().messages, QStringList({"Unknown Node type"}));
    // A known shape lays the chart out twice, once for the shape and once for the size. The
    // unknown one is reported and skips the first, so a single layout remains and the width still
    // becomes 16.
    EXPECT_EQ(layouts, 1);
    EXPECT_EQ(curve->Node(1)->Width, 16);
}

// Goes through two ways of having no curve to change: no row selected, where the handlers stay
// silent, and a row whose name matches no curve, where the line popup alone reports an error.
TEST_F(CurveControlsTest, WithoutACurveOrWithAStrangeNameTheChangeHandlersChangeNothing)
{
    Show("Simple");
    const Ref<cCurve> curve = Select("Untitled Curve");
    // The values before the changes, kept to show at the end of both parts that the real curve was
    // left as it was.
    const String pattern = curve->LinePattern;
    const Boolean join = curve->Join;
    const String shape = curve->Node(1)->Shape;
    window->CurvePopupMenu->SetListIndex(-1);
    Watch();
    window->PatternPopUp->SetListIndex(0);
    window->PopupMenu1->SetListIndex(2);
    // The box is flipped from its present value because setting the same value would not raise its
    // handler, and the check would prove nothing.
    window->ShowErrorBarsCheckBox->SetValue(!window->ShowErrorBarsCheckBox->Value());
    EXPECT_EQ(curve->LinePattern, pattern);
    EXPECT_EQ(curve->Join, join);
    EXPECT_EQ(curve->Node(1)->Shape, shape);
    EXPECT_TRUE(curve->Node(1)->thePolygon.IsNil());
    EXPECT_FALSE(curve->NodesShowErrorBars);
    EXPECT_FALSE(Redrawn());
    EXPECT_TRUE(TestMessages().messages.isEmpty());

    // A row naming no curve: the line popup reports it, the others pass it by.
    window->CurvePopupMenu->AddRow("Nowhere");
    Chart().IgnoreChange = true;  // no loading of a curve that is not there
    window->CurvePopupMenu->SetListIndex(window->CurvePopupMenu->ListCount() - 1);
    // The guard has to be lifted again before the next steps. While it is set, the line, shape and
    // type handlers return at once, and the missing curve would not be put to the test.
    Chart().IgnoreChange = false;
    window->PatternPopUp->SetListIndex(1);
    EXPECT_EQ(TestMessages().messages, QStringList({"Error. OutOfBoundsException"}));
    window->PopupMenu1->SetListIndex(3);
    window->ShowErrorBarsCheckBox->SetValue(!window->ShowErrorBarsCheckBox->Value());
    window->CurveTypePopupMenu->SetListIndex(1);
    // The pie, depth and tilt stores find no curve: nothing stored, no fault.
    window->PieShowLabelsCheckBox->SetValue(!window->PieShowLabelsCheckBox->Value());
    window->PieScalePopupMenu->SetListIndex(3);
    window->DepthEditField->SetText("77");
    window->TiltScaleEditField->SetText("0.9");
    // The curve's starting values. They differ from what was just set, 0.25 for the scale, 77 for
    // the depth and 0.9 for the tilt, so a value stored on this curve by mistake would show.
    EXPECT_EQ(curve->PieScale, 0.7);
    EXPECT_EQ(curve->DepthOffSet, 9);
    EXPECT_EQ(curve->PieTiltScale, 1.0);
    EXPECT_EQ(curve->LinePattern, pattern);
    EXPECT_TRUE(curve->Node(1)->thePolygon.IsNil());
    EXPECT_EQ(curve->CurveType, Chart().k2DCartesian);
    // Still the line popup's one message: none of the handlers run after it has added another.
    EXPECT_EQ(TestMessages().messages.size(), 1);
}

TEST_F(CurveControlsTest, ShowErrorsCopiesTheFlagToEveryNodeAlsoWhileLoading)
{
    Show("Box With Errors");
    const Ref<cCurve> curve = Select("Box With Errors");
    ASSERT_TRUE(window->ShowErrorBarsCheckBox->Value());
    // The first half uses a real click on the Qt box, so the user's path is covered; the second
    // half changes the box by loading the page.
    auto* box = qobject_cast<QCheckBox*>(window->ShowErrorBarsCheckBox->Widget());
    Watch();
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_FALSE(curve->NodesShowErrorBars);
    for (Integer i = 1; i <= curve->NodeCount(); ++i) EXPECT_FALSE(curve->Node(i)->ShowErrorBars);
    EXPECT_TRUE(Redrawn());
    EXPECT_EQ(layouts, 0);

    // Loading the page sets the box from the curve under the guard; the box's
    // handler still applies the value to the nodes and repaints.
    curve->NodesShowErrorBars = true;
    // Curve and nodes are made to disagree, so the nodes can become true just by the handler
    // copying the flag. The click above left the box off, so loading the curve's true value
    // changes it and raises that handler.
    for (Integer i = 1; i <= curve->NodeCount(); ++i) curve->Node(i)->ShowErrorBars = false;
    Watch();
    window->CurvePopupMenu->SetListIndex(-1);
    window->CurvePopupMenu->SetListIndex(0);
    for (Integer i = 1; i <= curve->NodeCount(); ++i) EXPECT_TRUE(curve->Node(i)->ShowErrorBars);
    EXPECT_TRUE(Redrawn());
}

// Follows one curve through a row of types. Changing the type resets the markers, choosing the
// type it already has keeps them, and the pie's controls are enabled for the pie row alone.
TEST_F(CurveControlsTest, TypeRowsRetypeTheCurveAndSwitchThePieControls)
{
    Show("Simple");
    const Ref<cCurve> curve = Select("Untitled Curve");
    window->PopupMenu1->SetListIndex(Row(*window->PopupMenu1, "Star"));
    struct Case {
        const char* row;
        Integer code;
        bool pie;
        bool squares;  // the markers became plain squares (a change of type); a
                       // pie's drawing then gives every point its slice
    };
    // The order is part of the test, since each row starts from the type the previous one left.
    // The second "Column" is therefore no change of type and must keep its stars, while the first
    // one must lose them.
    const Case cases[] = {{"Cartesian", 1, false, false},  // the type it has: markers kept
                          {"Column", 3, false, true},
                          {"Column", 3, false, false},
                          {"Horizontal Column", 5, false, true},
                          {"Polar Graph", 6, false, true},
                          {"Pie", 2, true, true},
                          {"Cartesian", 1, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        // An earlier row may have turned the stars into squares, so they are put back where the
        // case expects the markers to be kept.
        if (!c.squares) window->PopupMenu1->SetListIndex(Row(*window->PopupMenu1, "Star"));
        // Clearing the row raises the popup's Change too, so it is done before Watch and stays out
        // of the counts.
        window->CurveTypePopupMenu->SetListIndex(-1);
        Watch();
        window->CurveTypePopupMenu->SetListIndex(Row(*window->CurveTypePopupMenu, c.row));
        EXPECT_EQ(curve->CurveType, c.code);
        // One layout in every case, also when the type stays the same.
        EXPECT_EQ(layouts, 1);
        if (c.pie) {
            EXPECT_FALSE(curve->Node(2)->thePolygon.IsNil());
            EXPECT_EQ(String(curve->Node(2)->Shape), "pie");
        } else {
            EXPECT_EQ(curve->Node(2)->thePolygon.IsNil(), c.squares);
        }
        // Column and polar drawings name their own markers; a Cartesian curve
        // shows the squares.
        if (c.squares && c.code == 1) {
            EXPECT_EQ(String(curve->Node(2)->Shape), "square");
        }
        EXPECT_EQ(window->PieShowLabelsCheckBox->Enabled(), c.pie);
        EXPECT_EQ(window->PieShowPercLabelsCheckBox->Enabled(), c.pie);
        EXPECT_EQ(window->PieScalePopupMenu->Enabled(), c.pie);
    }
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

TEST_F(CurveControlsTest, APieIsDrawnAndItsControlsFollowTheNameOnReload)
{
    Show("Simple");
    const Ref<cCurve> curve = Select("Untitled Curve");
    const Color black = RGB(0, 0, 0);
    // The black ink of the curve drawn as a line, taken as the base that the filled slices must
    // exceed clearly.
    const int asLine = Count(black);
    window->CurveTypePopupMenu->SetListIndex(Row(*window->CurveTypePopupMenu, "Pie"));
    ASSERT_EQ(curve->CurveType, Chart().k2DPie);
    // The slices fill a disc in the points' (black) colours.
    EXPECT_GT(Count(black), asLine + 2000);
    EXPECT_TRUE(window->PieShowLabelsCheckBox->Enabled());
    // Selected anew, the curve's name decides: not "Pie", so the controls go off,
    // and the type popup shows no row.
    window->CurvePopupMenu->SetListIndex(-1);
    window->CurvePopupMenu->SetListIndex(0);
    EXPECT_FALSE(window->PieShowLabelsCheckBox->Enabled());
    EXPECT_FALSE(window->PieScalePopupMenu->Enabled());
    EXPECT_EQ(window->CurveTypePopupMenu->ListIndex(), -1);

    // With no curve selected the row still switches the controls, and nothing
    // is retyped.
    window->CurvePopupMenu->SetListIndex(-1);
    // The handler switches the pie controls by the chosen row before any curve matters. With no
    // curve selected they go on and off, and the curve keeps the pie type it had.
    window->CurveTypePopupMenu->SetListIndex(Row(*window->CurveTypePopupMenu, "Pie"));
    EXPECT_TRUE(window->PieShowPercLabelsCheckBox->Enabled());
    window->CurveTypePopupMenu->SetListIndex(Row(*window->CurveTypePopupMenu, "Column"));
    EXPECT_FALSE(window->PieShowPercLabelsCheckBox->Enabled());
    EXPECT_EQ(curve->CurveType, Chart().k2DPie);

    // The Complex demonstration's curve named "Pie" enables them on loading.
    Show("Complex");
    Select("Pie");
    EXPECT_TRUE(window->PieShowLabelsCheckBox->Enabled());
    EXPECT_TRUE(window->PieShowPercLabelsCheckBox->Enabled());
    EXPECT_TRUE(window->PieScalePopupMenu->Enabled());
}

TEST_F(CurveControlsTest, PieBoxesAndScaleRowsStoreOnThePieAndRepaint)
{
    Show("Complex");
    const Ref<cCurve> pie = Select("Pie");
    // The colour of one slice, used further down to measure how large the pie is drawn.
    const Color slice = pie->Node(10)->goForeColor;
    struct Case {
        const char* what;
        std::function<void()> act;
        std::function<bool()> stored;
    };
    // The order matters twice: the first four are the boxes and the rest are scale rows, which the
    // layout check tells apart by index, and cases 0 and 6 are used again below by number.
    const Case cases[] = {
        {"labels off", [&] { window->PieShowLabelsCheckBox->SetValue(false); }, [&] { return !pie->ShowNodeLabels; }},
        {"labels on", [&] { window->PieShowLabelsCheckBox->SetValue(true); }, [&] { return bool(pie->ShowNodeLabels); }},
        {"% off", [&] { window->PieShowPercLabelsCheckBox->SetValue(false); },
         [&] { return !pie->PieShowPercentages; }},
        {"% on", [&] { window->PieShowPercLabelsCheckBox->SetValue(true); },
         [&] { return bool(pie->PieShowPercentages); }},
        {"100%", [&] { window->PieScalePopupMenu->SetListIndex(0); }, [&] { return pie->PieScale == 1.0; }},
        {"75%", [&] { window->PieScalePopupMenu->SetListIndex(1); }, [&] { return pie->PieScale == 0.75; }},
        {"50%", [&] { window->PieScalePopupMenu->SetListIndex(2); }, [&] { return pie->PieScale == 0.5; }},
        {"25%", [&] { window->PieScalePopupMenu->SetListIndex(3); }, [&] { return pie->PieScale == 0.25; }},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        Watch();
        c.act();
        EXPECT_TRUE(c.stored());
        EXPECT_TRUE(Redrawn());
        // The boxes repaint; a scale row lays the chart out, which reshapes the slices.
        EXPECT_EQ(layouts, i < 4 ? 0 : 1);
    }
    // The picture follows the chosen scale at once.
    window->PieScalePopupMenu->SetListIndex(0);
    const int whole = Count(slice);
    window->PieScalePopupMenu->SetListIndex(3);
    const int quarter = Count(slice);
    EXPECT_GT(quarter, 0);
    // Lengths cut to 0.25 leave a sixteenth of the area, so asking for more than four times the
    // ink leaves a wide margin for edges and labels.
    EXPECT_GT(whole, 4 * quarter);
    window->PieScalePopupMenu->SetListIndex(0);

    // No curve named: nothing stored, still a repaint. No scale row: nothing at all.
    window->CurvePopupMenu->SetListIndex(-1);
    // The labels are on and the scale is 1.0 at this point, so "labels off" and "50%" would both
    // be seen if they were stored. With no curve named they must stay unstored, though the chart
    // is repainted.
    for (const Case& c : {cases[0], cases[6]}) {
        SCOPED_TRACE(c.what);
        Watch();
        c.act();
        EXPECT_FALSE(c.stored());
        EXPECT_TRUE(Redrawn());
    }
    Watch();
    window->PieScalePopupMenu->SetListIndex(-1);
    EXPECT_FALSE(Redrawn());
    EXPECT_EQ(pie->PieScale, 1.0);
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

// Drives the fields by text, by arrows and by keys. The text stays as it was entered while the
// stored value is rounded or limited, and each change repaints without a layout.
TEST_F(CurveControlsTest, DepthAndTiltFieldsAndTheirArrows)
{
    Show("Complex");
    const Ref<cCurve> pie = Select("Pie");
    cNumbersOnlyEditField& depth = *window->DepthEditField;
    cNumbersOnlyEditField& tilt = *window->TiltScaleEditField;
    EXPECT_FALSE(depth.Visible());
    EXPECT_FALSE(window->TiltLittleArrows->Visible());
    EXPECT_EQ(depth.Text(), Str(pie->DepthOffSet));
    struct Case {
        const char* what;
        const char* start;  // the field's text first
        std::function<void()> act;
        const char* text;
        double stored;
        bool isTilt;
    };
    // An empty field counts as 0, so one step up gives 1. The depth is a whole number: "3.6" is
    // stored as 4 while the field still reads 3.6, and "-" is stored as 0. The tilt moves in steps
    // of 0.1, and its arrows may leave the range from 0 to 1.
    const Case cases[] = {
        {"depth up from empty", "", [&] { ClickUp(*window->DepthLittleArrows); }, "1", 1, false},
        {"depth down", "9", [&] { ClickDown(*window->DepthLittleArrows); }, "8", 8, false},
        {"depth below zero", "0", [&] { ClickDown(*window->DepthLittleArrows); }, "-1", -1, false},
        {"depth text rounds", "", [&] { depth.SetText("3.6"); }, "3.6", 4, false},
        {"depth no number", "", [&] { depth.SetText("-"); }, "-", 0, false},
        // Beyond the Integer range the depth saturates rather than overflowing.
        {"depth huge", "", [&] { depth.SetText("1e99"); }, "1e99", 2147483647.0, false},
        {"depth huge negative", "", [&] { depth.SetText("-1e99"); }, "-1e99", -2147483648.0, false},
        {"tilt up past 1", "1", [&] { ClickUp(*window->TiltLittleArrows); }, "1.1", 1.1, true},
        {"tilt down past 0", "0", [&] { ClickDown(*window->TiltLittleArrows); }, "-0.1", -0.1, true},
        {"tilt up", "0.5", [&] { ClickUp(*window->TiltLittleArrows); }, "0.6", 0.6, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EditField& field = c.isTilt ? static_cast<EditField&>(tilt) : depth;
        // The starting text raises the field's handler and may repaint, so it is set before Watch.
        field.SetText(c.start);
        Watch();
        c.act();
        EXPECT_EQ(field.Text(), c.text);
        if (c.isTilt) {
            // Steps of 0.1 have no exact binary form, so the tilt is compared with a tolerance.
            // The depth is a whole number and is compared exactly.
            EXPECT_NEAR(pie->PieTiltScale, c.stored, 1e-12);
        } else {
            EXPECT_EQ(double(pie->DepthOffSet), c.stored);
        }
        EXPECT_TRUE(Redrawn());
        EXPECT_EQ(layouts, 0);
    }

    // Typed keys keep the tilt within 0 to 1.
    auto* tiltWidget = qobject_cast<QLineEdit*>(tilt.Widget());
    ASSERT_NE(tiltWidget, nullptr);
    tilt.SetText("");
    // The "2" is refused because it lies above the limit of 1. The keys of "0.25" pass one by one,
    // since 0, 0. and 0.2 are all within the range on the way.
    QTest::keyClicks(tiltWidget, "2");
    EXPECT_EQ(tilt.Text(), "");
    QTest::keyClicks(tiltWidget, "0.25");
    EXPECT_EQ(tilt.Text(), "0.25");
    EXPECT_EQ(pie->PieTiltScale, 0.25);
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

// Each handler with the chart's IgnoreChange set: does nothing at all, stores
// without the redraw, or does not look at the guard.
TEST_F(CurveControlsTest, GuardRulePerHandler)
{
    Show("Complex");
    const Ref<cCurve> pie = Select("Pie");
    // Kept for its address alone: the shape case compares it with the node's present outline to
    // see whether a new one was put in its place.
    const goPolygon* slice = pie->Node(1)->thePolygon.Value().Raw();
    // The rule decides both checks at the end of the loop. Skip expects no store and no redraw,
    // StoreWithoutRedraw a store alone, and NotTested both, because that handler ignores the
    // guard.
    enum class Rule { Skip, StoreWithoutRedraw, NotTested };
    struct Case {
        const char* handler;
        std::function<void()> act;  // a new value set from code
        std::function<bool()> stored;
        Rule rule;
    };
    // The two arrow cases build on the field cases before them: depth 21 steps up to 22, and tilt
    // 0.3 steps down to 0.2. Moving or removing the field cases would change the numbers the
    // arrows must reach.
    const Case cases[] = {
        {"PatternPopUp_Change", [&] { window->PatternPopUp->SetListIndex(2); },
         [&] { return pie->LinePattern == "10"; }, Rule::Skip},
        {"PopupMenu1_Change", [&] { window->PopupMenu1->SetListIndex(2); },
         [&] { return pie->Node(1)->thePolygon.Value().Raw() != slice; }, Rule::Skip},
        {"ShowErrorBarsCheckBox_Action", [&] { window->ShowErrorBarsCheckBox->SetValue(false); },
         [&] { return !pie->Node(1)->ShowErrorBars; }, Rule::NotTested},
        {"CurveTypePopupMenu_Change", [&] { window->CurveTypePopupMenu->SetListIndex(2); },
         [&] { return pie->CurveType == 3 || !window->PieShowLabelsCheckBox->Enabled(); }, Rule::Skip},
        {"PieShowLabelsCheckBox_Action", [&] { window->PieShowLabelsCheckBox->SetValue(false); },
         [&] { return !pie->ShowNodeLabels; }, Rule::Skip},
        {"PieShowPercLabelsCheckBox_Action", [&] { window->PieShowPercLabelsCheckBox->SetValue(false); },
         [&] { return !pie->PieShowPercentages; }, Rule::Skip},
        {"PieScalePopupMenu_Change", [&] { window->PieScalePopupMenu->SetListIndex(3); },
         [&] { return pie->PieScale == 0.25; }, Rule::Skip},
        {"DepthEditField_TextChange", [&] { window->DepthEditField->SetText("21"); },
         [&] { return pie->DepthOffSet == 21; }, Rule::StoreWithoutRedraw},
        {"TiltScaleEditField_TextChange", [&] { window->TiltScaleEditField->SetText("0.3"); },
         [&] { return pie->PieTiltScale == 0.3; }, Rule::StoreWithoutRedraw},
        // The arrows do not look at it; the field they set stores without a redraw.
        {"DepthLittleArrows_Up", [&] { ClickUp(*window->DepthLittleArrows); },
         [&] { return pie->DepthOffSet == 22; }, Rule::StoreWithoutRedraw},
        {"TiltLittleArrows_Down", [&] { ClickDown(*window->TiltLittleArrows); },
         [&] { return std::abs(pie->PieTiltScale - 0.2) < 1e-12; }, Rule::StoreWithoutRedraw},
    };
    // The cases switch these flags off, so they must be on at the start. Otherwise a skipped
    // handler would look as if it had stored its value.
    ASSERT_TRUE(pie->ShowNodeLabels);
    ASSERT_TRUE(pie->PieShowPercentages);
    ASSERT_TRUE(pie->NodesShowErrorBars);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.handler);
        // Set afresh for each case and lifted before the checks, so just the one change runs under
        // it.
        Chart().IgnoreChange = true;
        Watch();
        c.act();
        Chart().IgnoreChange = false;
        EXPECT_EQ(c.stored(), c.rule != Rule::Skip);
        EXPECT_EQ(Redrawn(), c.rule == Rule::NotTested);
        EXPECT_EQ(layouts, 0);
    }
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

// A value set from code raises the control's handler; the same value again
// raises nothing for boxes and fields. Popups raise Change for every setting of
// ListIndex, the same row included, and their handlers apply the row again.
TEST_F(CurveControlsTest, EventsFromCodePerControl)
{
    Show("Complex");
    Select("Pie");
    struct Case {
        const char* control;
        std::function<void()> setNew;
        std::function<void()> setSame;
        // Points at the control's own event slot, so that the loop can put a counting handler in
        // its place.
        Handler<void()>* event;
        int sameRuns;  // handler runs for the same value
    };
    const Case cases[] = {
        {"ShowErrorBarsCheckBox", [&] { window->ShowErrorBarsCheckBox->SetValue(false); },
         [&] { window->ShowErrorBarsCheckBox->SetValue(false); }, &window->ShowErrorBarsCheckBox->Action, 0},
        {"PieShowLabelsCheckBox", [&] { window->PieShowLabelsCheckBox->SetValue(false); },
         [&] { window->PieShowLabelsCheckBox->SetValue(false); }, &window->PieShowLabelsCheckBox->Action, 0},
        {"PieShowPercLabelsCheckBox", [&] { window->PieShowPercLabelsCheckBox->SetValue(false); },
         [&] { window->PieShowPercLabelsCheckBox->SetValue(false); }, &window->PieShowPercLabelsCheckBox->Action, 0},
        {"DepthEditField", [&] { window->DepthEditField->SetText("5"); },
         [&] { window->DepthEditField->SetText("5"); }, &window->DepthEditField->TextChange, 0},
        {"TiltScaleEditField", [&] { window->TiltScaleEditField->SetText("0.4"); },
         [&] { window->TiltScaleEditField->SetText("0.4"); }, &window->TiltScaleEditField->TextChange, 0},
        {"PatternPopUp", [&] { window->PatternPopUp->SetListIndex(3); },
         [&] { window->PatternPopUp->SetListIndex(3); }, &window->PatternPopUp->Change, 1},
        {"PopupMenu1", [&] { window->PopupMenu1->SetListIndex(1); }, [&] { window->PopupMenu1->SetListIndex(1); },
         &window->PopupMenu1->Change, 1},
        {"CurveTypePopupMenu", [&] { window->CurveTypePopupMenu->SetListIndex(1); },
         [&] { window->CurveTypePopupMenu->SetListIndex(1); }, &window->CurveTypePopupMenu->Change, 1},
        {"PieScalePopupMenu", [&] { window->PieScalePopupMenu->SetListIndex(2); },
         [&] { window->PieScalePopupMenu->SetListIndex(2); }, &window->PieScalePopupMenu->Change, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        int runs = 0;
        // The window's handler is moved out, wrapped in one that counts and then calls it, and
        // moved back at the end of the round. The wrapper refers to runs and old, which live for
        // one round, so it must not stay on the control any longer.
        Handler<void()> old = std::move(*c.event);
        *c.event = [&runs, &old] {
            ++runs;
            old();
        };
        c.setNew();
        EXPECT_EQ(runs, 1);
        runs = 0;
        c.setSame();
        // Popups run their handler again for the same row, giving 1; boxes and fields notice that
        // nothing changed and give 0.
        EXPECT_EQ(runs, c.sameRuns);
        *c.event = std::move(old);
    }
    const Ref<cCurve> pie = CurveNamed("Pie");
    // The values show that the wrapped handlers really did their work: line row 3 stores
    // "11110000", scale row 2 stores 0.5 and the depth text stores 5.
    EXPECT_EQ(pie->LinePattern, "11110000");
    EXPECT_EQ(pie->PieScale, 0.5);
    EXPECT_EQ(pie->DepthOffSet, 5);
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

}  // namespace line_shape_type_tests
