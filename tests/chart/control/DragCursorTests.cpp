// The pointer's shape on the chart's widget during a gesture: the four-way arrow
// while a draggable title, legend or axis title is dragged, the standard pointer
// again when the gesture ends; a release that the host stops keeps it.
#include "ChartTestSupport.h"

#include "chart/control/cMarchingAntsMarquee.h"
#include "chart/text/cAxis.h"
#include "chart/text/cLegend.h"
#include "chart/text/cText.h"

#include "platform/MouseCursor.h"

namespace drag_cursor_tests {

namespace {

class DragCursorTest : public TitledChartFixture {
protected:
    // The pointer the widget shows: the four-way arrow, or the standard arrow.
    bool FourWay() const
    {
        return widget()->cursor().shape() == Qt::SizeAllCursor &&
               chart->MouseCursor() == MouseCursor::ArrowAllDirections();
    }
    bool Standard() const { return widget()->cursor().shape() == Qt::ArrowCursor && chart->MouseCursor().IsNil(); }
};

TEST_F(DragCursorTest, FourWayArrowWhileDraggingTheStandardPointerAfter)
{
    const Ref<cGraphObject> objects[] = {chart->title, chart->Legend, chart->Xaxis->AXISLabelText};
    for (const Ref<cGraphObject>& o : objects) {
        const Integer x = CentreX(*o), y = CentreY(*o);
        env->AdvanceTicks(100);
        Press(x, y);
        ASSERT_EQ(chart->DragGraphObject, o);
        EXPECT_TRUE(Standard());  // the press alone does not change it
        DragTo(x + 6, y + 3);
        EXPECT_TRUE(FourWay());
        DragTo(x + 9, y + 5);
        EXPECT_TRUE(FourWay());
        Release(x + 9, y + 5);
        EXPECT_TRUE(Standard());
    }
    // Even an object that may move in neither direction is being dragged.
    chart->title->CanDragHorizontal = chart->title->CanDragVertical = false;
    env->AdvanceTicks(100);
    Press(CentreX(*chart->title), CentreY(*chart->title));
    DragTo(CentreX(*chart->title) + 5, CentreY(*chart->title));
    EXPECT_TRUE(FourWay());
    Release(CentreX(*chart->title) + 5, CentreY(*chart->title));
    EXPECT_TRUE(Standard());
}

TEST_F(DragCursorTest, NoChangeForAnObjectThatIsNotDraggableNorForTheMarquee)
{
    chart->title->IsDraggable = false;
    const Integer x = CentreX(*chart->title), y = CentreY(*chart->title);
    Press(x, y);
    DragTo(x + 10, y + 4);
    EXPECT_TRUE(Standard());
    Release(x + 10, y + 4);

    env->AdvanceTicks(100);
    Press(200, 150);
    DragTo(240, 180);
    ASSERT_TRUE(RefCast<cMarchingAntsMarquee>(chart->DragGraphObject));
    EXPECT_TRUE(Standard());
    Release(240, 180);
    EXPECT_TRUE(Standard());
}

// A double click that the host takes stops the release before the gesture ends:
// the four-way arrow stays until a release that runs to its end, or the pointer
// leaving the control.
TEST_F(DragCursorTest, AReleaseTheHostStopsKeepsTheCursor)
{
    chart->DoubleClick = [](Integer, Integer) { return true; };
    const Integer x = CentreX(*chart->title), y = CentreY(*chart->title);
    Click(x, y);
    env->AdvanceTicks(3);
    DoublePress(x, y);
    DragTo(x + 2, y + 1);
    EXPECT_TRUE(FourWay());
    Release(x + 2, y + 1);  // where the last drag step was: a double click
    EXPECT_EQ(chart->DragGraphObject, Ref<cGraphObject>(chart->title));
    EXPECT_TRUE(FourWay());

    env->AdvanceTicks(100);  // no double click this time: the gesture ends
    Click(x + 2, y + 1);
    EXPECT_TRUE(Standard());

    env->AdvanceTicks(3);
    DoublePress(x + 2, y + 1);
    DragTo(x + 4, y + 1);
    Release(x + 4, y + 1);
    ASSERT_TRUE(FourWay());
    Leave();
    EXPECT_TRUE(Standard());
}

}  // namespace

}  // namespace drag_cursor_tests
