// The chart raises each of its events also when its host attached no handler:
// nothing happens, a Boolean event counts as False and a String event as "", and
// the chart's own behaviour follows.
#include "ChartTestSupport.h"

#include "chart/control/NodeTip.h"
#include "chart/control/cMarchingAntsMarquee.h"
#include "chart/curves/cCurve.h"
#include "chart/objects/cNode.h"
#include "chart/text/cAxis.h"
#include "chart/text/cLegend.h"
#include "chart/text/cText.h"

#include "platform/Graphics.h"
#include "platform/Picture.h"

#include <functional>

namespace unattached_events_tests {

namespace {

class UnattachedEventsTest : public TwoPointChartFixture {
protected:
    // The second click's release ran on past the double-click events to its end.
    bool ReleaseRanToItsEnd() const { return chart->LastMouseUp == Ticks() && chart->DragGraphObject.IsNil(); }
};

struct UnattachedCase {
    const char* event;
    const char* result;  // what the missing handler counts as
    std::function<bool()> raiseAndCheck;
};

TEST_F(UnattachedEventsTest, EachKindDoesNothingAndGivesTheNeutralResult)
{
    const UnattachedCase cases[] = {
        {"Open", "nothing",
         [] {
             cOrvex fresh;
             fresh.SetSize(300, 200);
             fresh.OpenControl();
             return fresh.NumberOfAxes() == 5 && fresh.GraphRegion->Width == 200;
         }},
        {"Resized, UpdateMajorTickFormatSpec", "nothing",
         [this] {
             chart->ChartResized();
             return chart->drawGraphCalls == 1;  // the layout went on to its redraw
         }},
        {"Paint", "nothing",
         [this] {
             chart->Refresh();
             QApplication::processEvents();
             return chart->drawGraphCalls == 1;
         }},
        {"MouseMove", "nothing",
         [this] {
             chart->ShowMagnifyingGlass = true;
             Hover(200, 150);
             chart->ShowMagnifyingGlass = false;
             return !chart->MagnifyingGlassMask.IsNil();
         }},
        {"MouseDown", "False",
         [this] {
             env->AdvanceTicks(1000);
             Press(120, 100);  // the chart hit-tests: a marquee in the plot region
             const bool marquee = RefCast<cMarchingAntsMarquee>(chart->DragGraphObject) != nullptr;
             Release(120, 100);
             return marquee;
         }},
        {"MouseOverNode", "\"\"",
         [this] {
             Hover(node->Left, node->Top);
             return chart->TheNodeTip && chart->TheNodeTip->text == "Curve='Prices', Node='peak', X=8.0, Y=-2.5";
         }},
        {"DoubleClick", "False",
         [this] {
             DoubleClickAt(300, 80);
             return ReleaseRanToItsEnd();
         }},
        {"NodeDoubleClick", "False",
         [this] {
             DoubleClickAt(node->Left, node->Top);
             return ReleaseRanToItsEnd();
         }},
        {"DoubleClickAXISlabel", "False",
         [this] {
             const cText& label = *chart->Xaxis->AXISLabelText;
             DoubleClickAt(label.Left + label.Width / 2, label.Top + label.Height / 2);
             return ReleaseRanToItsEnd();
         }},
        {"DrawLegend", "False",
         [this] {
             const Ref<Picture> p = NewPicture(50, 50, 32);
             return !chart->FIreLegendDrawEvent(*p->Graphics(), chart->Legend);
         }},
    };
    for (const UnattachedCase& c : cases) {
        SCOPED_TRACE(std::string(c.event) + " counts as " + c.result);
        ResetCounts();
        TestMessages().messages.clear();
        EXPECT_TRUE(c.raiseAndCheck());
        EXPECT_TRUE(TestMessages().messages.isEmpty()) << TestMessages().messages.join("|").toStdString();
    }
}

}  // namespace

}  // namespace unattached_events_tests
