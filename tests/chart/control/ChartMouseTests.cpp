// Press, drag and release on the chart's widget: which object a press takes, how
// drag steps move it within its permissions (one redraw per step), the zoom
// marquee's rectangle, double clicks and the order of their events.
#include "ChartTestSupport.h"

#include "chart/control/cMarchingAntsMarquee.h"
#include "chart/curves/cCurve.h"
#include "chart/text/cAxis.h"
#include "chart/text/cLegend.h"
#include "chart/text/cText.h"

#include "platform/RGBSurface.h"

#include <string>
#include <vector>

namespace chart_mouse_tests {

namespace {

// Drives the chart with simulated pointer events and reads the outcome from its public state. A
// press puts the object it hit, or a new marquee, in DragGraphObject and stores the press point in
// InitX and InitY; drag steps work on that object and update lastX and lastY; a release that runs
// to its end lets it go and zeroes the press point. Host handlers that answer true cut this path
// short at different places. Time comes from the fixture's env, so a test must advance its ticks
// between gestures, far enough to keep them apart or little enough to pair them as a double click.
class ChartMouseTest : public TitledChartFixture {};

TEST_F(ChartMouseTest, PressOnTheTitleTakesItAndRedraws)
{
    const cText& title = *chart->title;
    Press(CentreX(title), CentreY(title));
    EXPECT_EQ(chart->DragGraphObject, Ref<cGraphObject>(chart->title));
    EXPECT_TRUE(title.DrawOutline);
    EXPECT_EQ(chart->drawGraphCalls, 1);
    EXPECT_EQ(chart->InitX, CentreX(title));
    EXPECT_EQ(chart->lastY, CentreY(title));
    Release(CentreX(title), CentreY(title));
    EXPECT_TRUE(chart->DragGraphObject.IsNil());
    EXPECT_FALSE(title.DrawOutline);
    EXPECT_EQ(chart->InitX, 0);
    EXPECT_EQ(chart->InitY, 0);

    // The right and bottom edges belong to the title too.
    env->AdvanceTicks(100);
    // Left + Width and Top + Height lie one past the last pixel of a half-open rectangle, so this
    // press pins the hit test as inclusive on both far edges.
    Press(title.Left + title.Width, title.Top + title.Height);
    EXPECT_EQ(chart->DragGraphObject, Ref<cGraphObject>(chart->title));
    Release(title.Left + title.Width, title.Top + title.Height);
}

// Which object is dragged, with which permissions, and where it ends after two
// drag steps of (+10, +4) and (+15, +9).
struct DragCase {
    const char* name;
    // Any text other than "title" or "legend" selects the X axis's title, because the choice in
    // the loop ends there.
    const char* target;  // "title", "legend" or "xlabel"
    bool draggable, horizontal, vertical;
    // Total movement from the position before the press: 10 + 15 = 25 across and 4 + 9 = 13 down,
    // or 0 in a direction that is not permitted.
    Integer expectDx, expectDy;
};

TEST_F(ChartMouseTest, DragStepsMoveWithinThePermissionsOneRedrawEach)
{
    const DragCase cases[] = {
        {"title both ways", "title", true, true, true, 25, 13},
        {"title vertical only", "title", true, false, true, 0, 13},
        {"legend horizontal only", "legend", true, true, false, 25, 0},
        {"legend neither way", "legend", true, false, false, 0, 0},
        {"axis title vertical only", "xlabel", true, false, true, 0, 13},
        {"title not draggable", "title", false, true, true, 0, 0},
    };
    for (const DragCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string target = c.target;
        const Ref<cGraphObject> o = target == "title"    ? Ref<cGraphObject>(chart->title)
                                    : target == "legend" ? Ref<cGraphObject>(chart->Legend)
                                                         : Ref<cGraphObject>(chart->Xaxis->AXISLabelText);
        o->IsDraggable = c.draggable;
        o->CanDragHorizontal = c.horizontal;
        o->CanDragVertical = c.vertical;
        // Read before the press, both to measure the movement and to put the object back
        // afterwards.
        const Integer left = o->Left, top = o->Top;
        const Integer x = CentreX(*o), y = CentreY(*o);
        // Keeps this press clear of the previous case's release; 100 ticks is well over the 30
        // within which two clicks pair up.
        env->AdvanceTicks(100);
        ResetCounts();

        Press(x, y);
        // Holds for the object that is not draggable as well: permissions limit the movement, not
        // whether a press takes the object.
        ASSERT_EQ(chart->DragGraphObject, o);
        EXPECT_EQ(chart->drawGraphCalls, 1);
        DragTo(x + 10, y + 4);
        // The redraw comes even in the cases where the object stays put.
        EXPECT_EQ(chart->drawGraphCalls, 2);
        DragTo(x + 25, y + 13);
        EXPECT_EQ(chart->drawGraphCalls, 3);
        // Both steps are included here, so a step measured from the wrong starting point would
        // show up as a wrong total.
        EXPECT_EQ(o->Left, left + c.expectDx);
        EXPECT_EQ(o->Top, top + c.expectDy);
        // The last position follows the pointer, not the object, so it moves on even when the
        // object may not.
        EXPECT_EQ(chart->lastX, x + 25);
        Release(x + 25, y + 13);
        EXPECT_EQ(chart->drawGraphCalls, 4);
        EXPECT_TRUE(chart->DragGraphObject.IsNil());
        EXPECT_FALSE(o->DrawOutline);
        // Moving an object only redraws the chart; it must not trigger the resize handling.
        EXPECT_EQ(chart->chartResizedCalls, 0);

        // The cases share one chart and several use the same object, so position and permissions
        // are restored for the next one.
        o->Move(left, top);
        o->IsDraggable = true;
        o->CanDragHorizontal = o->CanDragVertical = true;
    }
    EXPECT_TRUE(TestMessages().messages.isEmpty()) << TestMessages().messages.join("|").toStdString();
}

TEST_F(ChartMouseTest, OverlapPicksTitleBeforeLegendAndLaterObjectsKeepTheirMarks)
{
    cLegend& legend = *chart->Legend;
    legend.Move(chart->title->Left, chart->title->Top);
    // Set by hand as a marker: had the hit test gone on to the legend, the mark could have been
    // changed.
    legend.DrawOutline = true;
    Press(chart->title->Left + 1, chart->title->Top + 1);
    EXPECT_EQ(chart->DragGraphObject, Ref<cGraphObject>(chart->title));
    EXPECT_TRUE(legend.DrawOutline);  // not tested, so not touched
    Release(chart->title->Left + 1, chart->title->Top + 1);
}

TEST_F(ChartMouseTest, LabelOfAHiddenAxisIsMissed)
{
    const cText& label = *chart->Xaxis->AXISLabelText;
    chart->Xaxis->Visible = false;
    // The label has to lie outside the plot region, otherwise the press would start a marquee
    // there and DragGraphObject would not be nil.
    ASSERT_FALSE(chart->GraphRegion->IsWithIn(CentreX(label), CentreY(label)));
    Press(CentreX(label), CentreY(label));
    EXPECT_TRUE(chart->DragGraphObject.IsNil());
    // A press that hits nothing still redraws once.
    EXPECT_EQ(chart->drawGraphCalls, 1);
    Release(CentreX(label), CentreY(label));
}

TEST_F(ChartMouseTest, PressTakenByTheHostIsNotHitTestedButItsGestureFollows)
{
    std::vector<std::pair<Integer, Integer>> seen;
    chart->MouseDown = [&](Integer x, Integer y) {
        seen.emplace_back(x, y);
        return true;
    };
    // Marker values that differ from the press point; finding them unchanged below shows that a
    // press the host takes ends before the last position is stored.
    chart->lastX = 7;
    chart->lastY = 8;
    Press(CentreX(*chart->title), CentreY(*chart->title));
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_TRUE(chart->DragGraphObject.IsNil());
    EXPECT_EQ(chart->drawGraphCalls, 0);
    EXPECT_EQ(chart->lastX, 7);
    EXPECT_EQ(chart->lastY, 8);
    // The press point, unlike the last position, is stored even though the host took the press,
    // and the drag steps that follow depend on it.
    EXPECT_EQ(chart->InitX, CentreX(*chart->title));
    // Its drag steps still arrive: one into the plot region starts a marquee.
    DragTo(200, 150);
    EXPECT_TRUE(RefCast<cMarchingAntsMarquee>(chart->DragGraphObject));
    Release(200, 150);
    EXPECT_TRUE(chart->DragGraphObject.IsNil());
}

TEST_F(ChartMouseTest, MarqueeFollowsThePointerAroundThePressPoint)
{
    Press(200, 150);
    const auto marquee = RefCast<cMarchingAntsMarquee>(chart->DragGraphObject);
    ASSERT_TRUE(marquee);
    EXPECT_EQ(marquee->Left, 200);
    EXPECT_EQ(marquee->Top, 150);
    // A fresh marquee starts at 2 by 2 pixels, before any drag step has given it a real size.
    EXPECT_EQ(marquee->Width, 2);
    EXPECT_EQ(marquee->Height, 2);

    // Left of and above the press point the marquee's corner moves to the pointer, so the size
    // stays positive: 200 - 170 = 30 and 150 - 110 = 40.
    DragTo(170, 110);  // up and to the left
    EXPECT_EQ(marquee->Left, 170);
    EXPECT_EQ(marquee->Top, 110);
    EXPECT_EQ(marquee->Width, 30);
    EXPECT_EQ(marquee->Height, 40);
    // Past the press point on the other side, the corner returns to (200, 150) and the size is 260
    // - 200 = 60 by 190 - 150 = 40.
    DragTo(260, 190);
    EXPECT_EQ(marquee->Left, 200);
    EXPECT_EQ(marquee->Top, 150);
    EXPECT_EQ(marquee->Width, 60);
    EXPECT_EQ(marquee->Height, 40);
    // Back on the press point the size is computed as 0, not reset to the initial 2.
    DragTo(200, 150);
    EXPECT_EQ(marquee->Width, 0);
    EXPECT_EQ(marquee->Height, 0);
    Release(200, 150);
    EXPECT_TRUE(chart->DragGraphObject.IsNil());
}

TEST_F(ChartMouseTest, PressOutsideEverythingBecomesAZoomOnEnteringTheRegion)
{
    Press(20, 20);
    EXPECT_TRUE(chart->DragGraphObject.IsNil());
    EXPECT_EQ(chart->drawGraphCalls, 1);
    DragTo(30, 30);  // still outside: only a redraw
    EXPECT_TRUE(chart->DragGraphObject.IsNil());
    EXPECT_EQ(chart->drawGraphCalls, 2);
    // The first step inside the region creates the marquee, anchored at the press point (20, 20)
    // and not where the pointer entered: 60 - 20 = 40 wide, 70 - 20 = 50 high.
    DragTo(60, 70);
    const auto marquee = RefCast<cMarchingAntsMarquee>(chart->DragGraphObject);
    ASSERT_TRUE(marquee);
    EXPECT_EQ(marquee->Left, 20);
    EXPECT_EQ(marquee->Top, 20);
    EXPECT_EQ(marquee->Width, 40);
    EXPECT_EQ(marquee->Height, 50);
    Release(60, 70);
}

// Double clicks: the time from the previous release, the distance from this
// gesture's press (or last drag step) to its release.
struct DoubleClickCase {
    const char* name;
    Integer ticks;   // between the two releases
    Integer dx, dy;  // from the second press to the second release
    bool doubleClick;
};

TEST_F(ChartMouseTest, DoubleClickTimeAndDistanceLimits)
{
    // Both limits are inclusive: 30 ticks pass and 31 do not, 5 pixels pass and 6 do not. Each
    // direction is tested on its own: (5, -5) is about 7 pixels away in a straight line and still
    // counts, while (6, 0) does not.
    const DoubleClickCase cases[] = {
        {"at the time limit", 30, 0, 0, true},   {"one tick late", 31, 0, 0, false},
        {"at both distance limits", 10, 5, -5, true}, {"one pixel too far across", 10, 6, 0, false},
        {"one pixel too far down", 10, 0, -6, false},
    };
    std::vector<std::pair<Integer, Integer>> doubleClicks;
    chart->DoubleClick = [&](Integer x, Integer y) {
        doubleClicks.emplace_back(x, y);
        return false;
    };
    for (const DoubleClickCase& c : cases) {
        SCOPED_TRACE(c.name);
        doubleClicks.clear();
        // Separates this case's first click from the previous case's last release, so that it
        // cannot complete a double click itself.
        env->AdvanceTicks(1000);
        Click(20, 40);
        ASSERT_TRUE(doubleClicks.empty());
        env->AdvanceTicks(c.ticks);
        DoublePress(20, 40);  // Qt reports the second press as a double click
        Release(20 + c.dx, 40 + c.dy);
        EXPECT_EQ(doubleClicks.size(), c.doubleClick ? 1u : 0u);
    }
}

TEST_F(ChartMouseTest, DraggedGestureCountsItsLastDragStepForTheDistance)
{
    int doubleClicks = 0;
    chart->DoubleClick = [&](Integer, Integer) {
        ++doubleClicks;
        return false;
    };
    Click(20, 40);
    env->AdvanceTicks(5);
    Press(20, 40);
    // The release is 15 and 10 pixels from the press, beyond the 5-pixel limit, but it falls
    // exactly on this last drag step, so the distance that counts is 0.
    DragTo(35, 30);
    Release(35, 30);
    EXPECT_EQ(doubleClicks, 1);
}

TEST_F(ChartMouseTest, AxisTitleDoubleClickComesBeforeTheChartsOwn)
{
    std::vector<std::string> events;
    chart->DoubleClickAXISlabel = [&](Integer index, Integer, Integer, const Ref<cAxis>& axis) {
        events.push_back("axis " + std::to_string(index) + " " + axis->Text.toStdString());
        // False passes the release on, which is why the chart's own event follows in the list.
        return false;
    };
    chart->DoubleClick = [&](Integer, Integer) {
        events.push_back("chart");
        return false;
    };
    const cText& label = *chart->Xaxis->AXISLabelText;
    const Integer x = CentreX(label), y = CentreY(label);
    Click(x, y);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(label.DrawOutline);  // a single click leaves no mark
    env->AdvanceTicks(3);
    Click(x, y);
    EXPECT_EQ(events, (std::vector<std::string>{"axis 1 X", "chart"}));
}

// Answered False, the axis title's double click goes on as any release: the
// title that the second press took up (and drew outlined) is let go and drawn
// without its outline, unless the chart's DoubleClick takes the release.
TEST_F(ChartMouseTest, AxisTitleDoubleClickAnsweredFalseLetsTheTitleGoWithoutItsOutline)
{
    bool chartTakes = false;
    chart->DoubleClickAXISlabel = [](Integer, Integer, Integer, const Ref<cAxis>&) { return false; };
    chart->DoubleClick = [&](Integer, Integer) { return chartTakes; };
    const Ref<cGraphObject> label = chart->Xaxis->AXISLabelText;
    const Integer x = CentreX(*label), y = CentreY(*label);
    const Color outline = label->DrawOutlineColour;
    // The outline's top-left corner, as the chart's picture shows it.
    const auto corner = [&] { return chart->CachePicture->RGBSurface()->Pixel(label->Left, label->Top); };
    // False has to come first: that pass lets the title go and leaves a clean start, whereas the
    // True pass ends with the title still held and outlined.
    for (const bool takes : {false, true}) {
        SCOPED_TRACE(takes ? "DoubleClick answers True" : "DoubleClick answers False");
        chartTakes = takes;
        env->AdvanceTicks(1000);
        Click(x, y);
        // Makes sure the corner normally has another colour, without which the later comparisons
        // would prove nothing.
        EXPECT_FALSE(corner() == outline);
        env->AdvanceTicks(3);
        DoublePress(x, y);
        ASSERT_EQ(chart->DragGraphObject, label);
        EXPECT_TRUE(corner() == outline);
        Release(x, y);
        EXPECT_EQ(chart->DragGraphObject == label, takes);
        EXPECT_EQ(Boolean(label->DrawOutline), takes);
        EXPECT_EQ(corner() == outline, takes);
    }
}

TEST_F(ChartMouseTest, HostTakingTheAxisTitleDoubleClickEndsTheRelease)
{
    chart->DoubleClickAXISlabel = [&](Integer, Integer, Integer, const Ref<cAxis>&) { return true; };
    int chartDoubleClicks = 0;
    // The comma expression counts the call and then answers false.
    chart->DoubleClick = [&](Integer, Integer) { return ++chartDoubleClicks, false; };
    const cText& label = *chart->Xaxis->AXISLabelText;
    Click(CentreX(label), CentreY(label));
    const Integer firstRelease = chart->LastMouseUp;
    env->AdvanceTicks(3);
    Press(CentreX(label), CentreY(label));
    // The press has redrawn already; resetting here leaves the release's redraws alone to be
    // counted.
    ResetCounts();
    Release(CentreX(label), CentreY(label));
    EXPECT_EQ(chartDoubleClicks, 0);
    EXPECT_TRUE(chart->DragGraphObject.IsNil());
    EXPECT_FALSE(label.DrawOutline);
    // The clock has moved on 3 ticks, so an unchanged time shows that the release ended before
    // storing its own. The title is let go all the same, but without a redraw.
    EXPECT_EQ(chart->LastMouseUp, firstRelease);
    EXPECT_EQ(chart->drawGraphCalls, 0);
}

TEST_F(ChartMouseTest, HostTakingTheDoubleClickLeavesTheDraggedTitle)
{
    chart->DoubleClick = [&](Integer, Integer) { return true; };
    const Integer x = CentreX(*chart->title), y = CentreY(*chart->title);
    Click(x, y);
    const Integer firstRelease = chart->LastMouseUp;
    env->AdvanceTicks(3);
    DoublePress(x, y);
    Release(x, y);
    // Unlike the axis title's handler, the chart's DoubleClick answering true ends the release
    // before the object is let go, so the title stays held and outlined.
    EXPECT_EQ(chart->DragGraphObject, Ref<cGraphObject>(chart->title));
    EXPECT_TRUE(chart->title->DrawOutline);
    EXPECT_EQ(chart->LastMouseUp, firstRelease);
}

TEST_F(ChartMouseTest, NodeDoubleClicksInCurveOrderThenTheChartsOwn)
{
    // Node 1 of "First" and node 2 of "Second" share the point (5, 5); the other two nodes lie
    // elsewhere, so the node numbers in the events differ between the curves.
    chart->AddNode("First", 5.0, 5.0);
    chart->AddNode("First", 1.0, 1.0);
    chart->AddNode("Second", 9.0, 9.0);
    chart->AddNode("Second", 5.0, 5.0);
    chart->ChartResized();
    const Ref<cNode> a = chart->GetNode("First", 1);
    const Ref<cNode> b = chart->GetNode("Second", 2);
    // Unless both nodes sit on the same pixel, one click could not reach both curves.
    ASSERT_EQ(a->Left, b->Left);
    ASSERT_EQ(a->Top, b->Top);

    std::vector<std::string> events;
    bool takeFirst = false;
    chart->NodeDoubleClick = [&](Integer curve, Integer node, Integer, Integer, const Ref<cNode>& n) {
        events.push_back("node " + std::to_string(curve) + "." + std::to_string(node));
        // The node handed to the handler must be the one that the curve and node numbers lead to,
        // both counted from 1.
        EXPECT_EQ(n, chart->GetNode(curve == 1 ? "First" : "Second", node));
        return takeFirst;
    };
    chart->DoubleClick = [&](Integer, Integer) {
        events.push_back("chart");
        return false;
    };
    const auto doubleClick = [&] {
        env->AdvanceTicks(1000);
        Click(a->Left, a->Top);
        // Drops whatever the first click raised, so that the list holds the second click's events
        // alone.
        events.clear();
        env->AdvanceTicks(2);
        Click(a->Left, a->Top);
    };

    doubleClick();
    EXPECT_EQ(events, (std::vector<std::string>{"node 1.1", "node 2.2", "chart"}));

    takeFirst = true;
    doubleClick();
    // Answering true at the first node stops the search through the later curves and the chart's
    // own event too.
    EXPECT_EQ(events, (std::vector<std::string>{"node 1.1"}));

    takeFirst = false;
    // Switches off the node events only; the chart's DoubleClick still arrives.
    chart->AllowNodeDoubleClick = false;
    doubleClick();
    EXPECT_EQ(events, (std::vector<std::string>{"chart"}));

    chart->AllowNodeDoubleClick = true;
    // A hidden curve is passed over but keeps its place, so the node of "Second" is still reported
    // as 2.2 and not 1.2.
    chart->GetCurve("First")->Visible = false;
    doubleClick();
    EXPECT_EQ(events, (std::vector<std::string>{"node 2.2", "chart"}));
}

TEST_F(ChartMouseTest, FailuresAreReportedWithTheirFixedTexts)
{
    // The return type is spelled out because a body that only throws would otherwise be deduced as
    // returning void.
    chart->MouseDown = [](Integer, Integer) -> Boolean { throw OutOfBoundsException(); };
    Press(20, 20);
    Release(20, 20);
    // With the handler gone, the next press gets as far as the hit test, where the missing title
    // raises the nil failure and its different text.
    chart->MouseDown = nullptr;
    chart->title = nullptr;
    env->AdvanceTicks(100);
    Press(20, 20);
    Release(20, 20);
    EXPECT_EQ(TestMessages().messages, (QStringList{"Error #5. OutOfBoundsException in MouseDown",
                                                    "Error #6. nilObjectException in MouseDown"}));
}

TEST_F(ChartMouseTest, ReleaseFailureKeepsTheGesture)
{
    Press(200, 150);
    ASSERT_FALSE(chart->DragGraphObject.IsNil());
    // Taken away only after the press, so that the failure falls in the release.
    chart->Legend = nullptr;
    Release(200, 150);
    EXPECT_EQ(TestMessages().messages, QStringList{"Error #6. Exception in MouseUp"});
    // The failure comes before the clean-up, so both the marquee and the press point are still in
    // place afterwards.
    EXPECT_FALSE(chart->DragGraphObject.IsNil());
    EXPECT_EQ(chart->InitX, 200);
}

}  // namespace

}  // namespace chart_mouse_tests
