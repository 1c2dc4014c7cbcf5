// The node tool-tip window: its frame, its size from the text, its place next to
// the pointer inside a small fake screen, and its painting.
#include "chart/control/NodeTip.h"

#include "ChartTestSupport.h"
#include "chart/curves/cCurve.h"
#include "chart/objects/cNode.h"

#include "support/FakeEnvironment.h"
#include "support/FakeScreens.h"
#include "support/Pixels.h"

#include "platform/Numeric.h"
#include "platform/RGBSurface.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <algorithm>
#include <limits>

namespace node_tip_tests {

namespace {

// Metrics of the tip's font, measured the way the tip measures.
struct TipFont {
    // Only text is measured on this picture and nothing is drawn, so its size of 10 by 10 does not
    // matter.
    Ref<Picture> p = NewPicture(10, 10, 32);
    // Font and size are set again on each call, so a measurement never depends on what an earlier
    // caller left on the surface.
    Graphics& g() const
    {
        auto& surface = *p->Graphics();
        surface.SetTextFont("SmallSystem");
        surface.SetTextSize(0);
        return surface;
    }
    Integer LineHeight() const { return g().TextHeight(); }
    // The 5 pixels are added before the conversion to a whole number: a text measured at 120.4
    // hands 125.4 to toInt. Rounding first could differ by a pixel from the window's own width.
    Integer OneLineWidth(const String& s) const { return toInt(g().StringWidth(s) + 5.0); }
};

TEST(NodeTipTest, FrameWhenCreated)
{
    NodeTip tip;
    EXPECT_EQ(tip.Width(), 100);
    EXPECT_EQ(tip.Height(), 15);
    EXPECT_FALSE(tip.Visible());
    EXPECT_EQ(tip.BackColor(), Color(0xEAFF68));
    EXPECT_EQ(tip.Title(), "OnLine Help");
    EXPECT_EQ(tip.text, "");
    const Qt::WindowFlags flags = tip.Widget()->windowFlags();
    // A window type is a value spread over several bits, and a splash screen's type contains all
    // of ToolTip's. The type is therefore masked out and compared whole, while the frameless hint
    // is a bit of its own.
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::ToolTip);
    EXPECT_TRUE(flags & Qt::FramelessWindowHint);
    // Without this attribute, showing the tip could take the activation away from the window the
    // user is working in.
    EXPECT_TRUE(tip.Widget()->testAttribute(Qt::WA_ShowWithoutActivating));
}

TEST(NodeTipTest, ShortTextGivesOneLineSizedToIt)
{
    ScopedFakeScreens screens({ScreenInfo(0, 0, 1000, 800, 0, 0, 1000, 800, 32)});
    ScopedFakeEnvironment env;
    // showText reads the pointer when it places the window, so the position is set before the
    // call.
    env->pointerX = 500;
    env->pointerY = 300;
    // One line or wrapping is decided by the number of characters, not by pixels: 49 is the
    // longest text kept on one line, however wide, and the next test's 50 already wraps.
    const String text49(49, QLatin1Char('m'));
    NodeTip tip;
    tip.showText(text49);
    const TipFont font;
    EXPECT_EQ(tip.text, text49);
    EXPECT_EQ(tip.Width(), font.OneLineWidth(text49));
    EXPECT_EQ(tip.Height(), font.LineHeight() + 2);
    EXPECT_TRUE(tip.Visible());
    EXPECT_TRUE(tip.Widget()->isVisible());
}

TEST(NodeTipTest, LongTextIsWrappedAt200Pixels)
{
    ScopedFakeScreens screens({ScreenInfo(0, 0, 1000, 800, 0, 0, 1000, 800, 32)});
    ScopedFakeEnvironment env;
    env->pointerX = 500;
    env->pointerY = 300;
    const TipFont font;
    NodeTip tip;

    // Fifty characters that fit on one line still make the window 200 wide.
    const String text50(50, QLatin1Char('i'));
    // Guards the case itself: if fifty characters filled 200 pixels in this font, a width of 200
    // would prove nothing about short lines.
    ASSERT_LT(font.g().StringWidth(text50), 200.0);
    tip.showText(text50);
    EXPECT_EQ(tip.Width(), 200);
    // A wrapped text gets no 2 extra pixels, unlike the short one: a line height of 13 gives 15,
    // one of 18 gives 18.
    EXPECT_EQ(tip.Height(), std::max<Integer>(15, font.LineHeight()));  // never below the minimum

    // A longer text grows by whole lines, none of them wider than 200.
    const String words = "Curve='Share price', Node='Tuesday 14 December', X=1234567.0, Y=-89.5 and more words";
    tip.showText(words);
    EXPECT_EQ(tip.Width(), 200);
    // The expected line count comes from the tip's own wrapping, so the height check alone would
    // not notice a wrong break. The checks after it test the lines themselves.
    const QStringList lines = NodeTip::WrapLines(font.g(), words, 200);
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(tip.Height(), Integer(lines.size()) * font.LineHeight());
    // Spaces at a break may be kept or dropped. Joining with a space and collapsing the runs
    // compares just the words and their order.
    EXPECT_EQ(lines.join(" ").simplified(), words.simplified());
    for (const String& line : lines) EXPECT_LE(font.g().StringWidth(line), 200.0) << line.toStdString();
}

TEST(NodeTipTest, WordWiderThanTheLineIsBrokenBetweenCharacters)
{
    const TipFont font;
    const String word(120, QLatin1Char('W'));
    const QStringList lines = NodeTip::WrapLines(font.g(), word, 200);
    ASSERT_GE(lines.size(), 2);
    // Joined with nothing between, the pieces must give the word back: no character lost or
    // doubled, no hyphen put in.
    EXPECT_EQ(lines.join(""), word);
    for (const String& line : lines) EXPECT_LE(font.g().StringWidth(line), 200.0);
    // A width too small for one character still makes progress.
    EXPECT_EQ(NodeTip::WrapLines(font.g(), "abc", 1), (QStringList{"a", "b", "c"}));
}

// The available area of the small screen: x 10 … 390, y 20 … 280.
struct PlacementCase {
    const char* name;
    Integer pointerX, pointerY;
    // Expected left and top as functions of the window's width and height.
    Integer (*left)(Integer w);
    // Functions, because the window's size follows from the font and is known only after showText.
    // They are plain pointers, so the lambdas in the table cannot capture anything.
    Integer (*top)(Integer h);
};

TEST(NodeTipTest, PlacedNextToThePointerInsideTheAvailableArea)
{
    // The available area is smaller than the screen on each side, so a placement that used the
    // screen's full bounds would fail: its right edge would stop at 398 and not at 388.
    ScopedFakeScreens screens({ScreenInfo(0, 0, 400, 300, 10, 20, 380, 260, 32)});
    ScopedFakeEnvironment env;
    // For a window 120 wide, the pointer at 200 gives left 140. At 385 centring would reach 445,
    // past 390, so left is 268; at 12 it would start at -48, so left is 10. At y 270 the top would
    // be 290, below the area's end at 280, so the window goes above.
    const PlacementCase cases[] = {
        {"centred below the pointer", 200, 100, [](Integer w) { return toInt(200 - w / 2.0); },
         [](Integer) { return 120; }},
        {"right edge 2 inside the area", 385, 100, [](Integer w) { return 390 - w - 2; }, [](Integer) { return 120; }},
        {"starts at the area's left edge", 12, 100, [](Integer) { return 10; }, [](Integer) { return 120; }},
        {"above the pointer near the bottom", 200, 270, [](Integer w) { return toInt(200 - w / 2.0); },
         [](Integer h) { return 270 - 10 - h; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        env->pointerX = c.pointerX;
        env->pointerY = c.pointerY;
        // A new tip for each case, so no position or size is carried over from the one before.
        NodeTip tip;
        tip.showText("Node='7', X=3.0, Y=4.5");
        EXPECT_EQ(tip.Left(), c.left(tip.Width()));
        EXPECT_EQ(tip.Top(), c.top(tip.Height()));
        EXPECT_GE(tip.Left(), 10);
        EXPECT_LE(tip.Left() + tip.Width(), 390);
    }
}

TEST(NodeTipTest, BottomEdgeMayTouchTheAreasBottom)
{
    ScopedFakeScreens screens({ScreenInfo(0, 0, 400, 300, 10, 20, 380, 260, 32)});
    ScopedFakeEnvironment env;
    NodeTip tip;
    // This first call only serves to learn the height, which stays the same as long as the text
    // does.
    tip.showText("Node='7', X=3.0, Y=4.5");
    const Integer h = tip.Height();
    env->pointerX = 200;
    // With a height of 20 the pointer is at 240, the top at 260 and the bottom exactly at 280,
    // which still counts as inside. One pixel lower would end at 281, so the top becomes 241 - 10
    // - 20 = 211.
    env->pointerY = 280 - 20 - h;  // just fits below
    // The text is unchanged, yet the window must be placed anew: showText may not return early on
    // an equal text.
    tip.showText("Node='7', X=3.0, Y=4.5");
    EXPECT_EQ(tip.Top(), 280 - h);
    env->pointerY += 1;  // one pixel lower: above the pointer
    tip.showText("Node='7', X=3.0, Y=4.5");
    EXPECT_EQ(tip.Top(), env->pointerY - 10 - h);
}

TEST(NodeTipTest, StaysOnTheScreenThatHoldsThePointer)
{
    // A second screen to the right of the first; the pointer near its left edge.
    ScopedFakeScreens screens({ScreenInfo(0, 0, 400, 300, 0, 0, 400, 300, 32),
                               ScreenInfo(400, 0, 400, 300, 400, 0, 400, 300, 32)});
    ScopedFakeEnvironment env;
    // Centred on 405, the window would reach back onto the first screen. It is held at 400, the
    // left edge of the screen the pointer is on.
    env->pointerX = 405;
    env->pointerY = 100;
    NodeTip tip;
    tip.showText("Node='1', X=1.0, Y=2.0");
    EXPECT_EQ(tip.Left(), 400);
    env->pointerX = 795;
    tip.showText("Node='1', X=1.0, Y=2.0");
    // The second screen ends at 800, and the right edge keeps its 2 pixels of distance.
    EXPECT_EQ(tip.Left() + tip.Width(), 798);
}

TEST(NodeTipTest, EmptyTextHidesTheWindow)
{
    ScopedFakeScreens screens({ScreenInfo(0, 0, 400, 300, 0, 0, 400, 300, 32)});
    ScopedFakeEnvironment env;
    NodeTip tip;
    tip.showText("shown");
    ASSERT_TRUE(tip.Visible());
    tip.showText("");
    EXPECT_FALSE(tip.Visible());
    EXPECT_FALSE(tip.Widget()->isVisible());
    EXPECT_EQ(tip.text, "");
}

TEST(NodeTipTest, PaintsTheTextOnItsPaleBackground)
{
    ScopedFakeScreens screens({ScreenInfo(0, 0, 1000, 800, 0, 0, 1000, 800, 32)});
    ScopedFakeEnvironment env;
    NodeTip tip;
    tip.showText("Node='12', X=3.0, Y=4.0");
    // No event loop runs here, so the painting is asked for directly before the picture is read.
    tip.PaintNow();
    const Ref<Picture> p = tip.BackingPicture();
    ASSERT_EQ(p->Width(), tip.Width());
    const Color pale(0xEAFF68);
    const InkBox ink = InkBounds(p, pale);
    ASSERT_FALSE(ink.empty);
    EXPECT_GE(ink.left, 1);
    // A small range instead of one value, since the first letter's own side space differs between
    // fonts.
    EXPECT_LE(ink.left, 3);
    EXPECT_LT(ink.right, tip.Width());
    EXPECT_EQ(p->RGBSurface()->Pixel(0, 0), pale);
    // Two opposite corners in the background colour also show that no border is drawn round the
    // window.
    EXPECT_EQ(p->RGBSurface()->Pixel(tip.Width() - 1, tip.Height() - 1), pale);
    // Dark text: some pixels are (nearly) black.
    EXPECT_GT(CountColor(p, Colors::Black, 0, 0, p->Width(), p->Height()), 0);
}

}  // namespace

// ---- The chart's node tip ---------------------------------------------------

namespace {

class ChartTipTest : public ChartFixture {
protected:
    void SetUp() override
    {
        ChartFixture::SetUp();
        chart->AddNode("Prices", 2.0, 3.0);
        chart->AddNode("Prices", 8.0, -2.5);
        chart->AddNode("Volumes", 5.0, 0.0);
        // The layout gives the nodes their Left and Top, which HoverOn reads. A test that adds
        // nodes has to lay out again before it hovers.
        chart->ChartResized();
        // Nodes are counted from 1, so this is the point at 8.0, -2.5.
        peak = chart->GetNode("Prices", 2);
        peak->Text = "peak";
        ResetCounts();
    }
    void HoverOn(const Ref<cNode>& n, Integer dx = 0, Integer dy = 0) { Hover(n->Left + dx, n->Top + dy); }
    // The chart has no tip window until one is first needed. The marker keeps that state apart
    // from a window whose text is empty.
    String TipText() const { return chart->TheNodeTip ? chart->TheNodeTip->text : String("<no tip>"); }
    bool TipShowing() const { return chart->TheNodeTip && chart->TheNodeTip->Visible(); }

    Ref<cNode> peak;
};

TEST_F(ChartTipTest, DefaultTexts)
{
    HoverOn(peak);
    EXPECT_EQ(TipText(), "Curve='Prices', Node='peak', X=8.0, Y=-2.5");
    EXPECT_TRUE(TipShowing());
    EXPECT_EQ(chart->ToolTipOverNode, peak);

    chart->GetCurve("Prices")->Text = "";
    peak->Text = "";
    Hover(5, 5);  // off the node: the next visit is new
    HoverOn(peak);
    // An empty curve text drops the whole Curve part, while an empty node text is still shown as
    // Node=''.
    EXPECT_EQ(TipText(), "Node='', X=8.0, Y=-2.5");
}

TEST_F(ChartTipTest, TipIsPlacedBelowThePointer)
{
    // Two positions are at work: the one given to Hover decides which node is hit, and the one in
    // the environment decides where the window goes.
    env->pointerX = 300;
    env->pointerY = 200;
    HoverOn(peak);
    ASSERT_TRUE(TipShowing());
    EXPECT_EQ(chart->TheNodeTip->Top(), 220);
    EXPECT_EQ(chart->TheNodeTip->Left(), toInt(300 - chart->TheNodeTip->Width() / 2.0));
}

TEST_F(ChartTipTest, HostTextAndTheEventsArguments)
{
    std::vector<std::string> calls;
    String answer = "custom tip";
    // The handler holds answer by reference, so changing the variable later changes what the same
    // handler returns.
    chart->MouseOverNode = [&](Integer x, Integer y, const Ref<cCurve>& curve, Integer position,
                               const Ref<cNode>& node, Integer index) {
        calls.push_back(std::to_string(x) + "," + std::to_string(y) + " " + curve->Text.toStdString() + " " +
                        std::to_string(position) + " " + std::to_string(index) + (node == peak ? " peak" : ""));
        return answer;
    };
    HoverOn(peak, 1, -1);
    EXPECT_EQ(TipText(), "custom tip");
    ASSERT_EQ(calls.size(), 1u);
    // The event carries the pointer's place, not the node's, and both the curve's position and the
    // node's index count from 1.
    EXPECT_EQ(calls[0], std::to_string(peak->Left + 1) + "," + std::to_string(peak->Top - 1) + " Prices 1 2 peak");

    // An empty answer means the host has no text of its own, and the default text is used.
    answer = "";
    Hover(5, 5);
    HoverOn(peak);
    EXPECT_EQ(TipText(), "Curve='Prices', Node='peak', X=8.0, Y=-2.5");
}

TEST_F(ChartTipTest, OneEventPerVisitAndTheTipStaysOverEmptyPlotArea)
{
    int events = 0;
    chart->MouseOverNode = [&](Integer, Integer, const Ref<cCurve>&, Integer, const Ref<cNode>&, Integer) {
        ++events;
        return String();
    };
    env->pointerX = 300;
    env->pointerY = 200;
    HoverOn(peak);
    // The pointer is moved by 2 so that a second placement would show as a different Left.
    env->pointerX = 302;
    HoverOn(peak, 1, 1);  // within the same node: no event, the tip stays put
    EXPECT_EQ(events, 1);
    EXPECT_EQ(chart->TheNodeTip->Top(), 220);
    EXPECT_EQ(chart->TheNodeTip->Left(), toInt(300 - chart->TheNodeTip->Width() / 2.0));

    const Integer emptyX = chart->GraphRegion->Left + 3, emptyY = chart->GraphRegion->Top + 3;
    Hover(emptyX, emptyY);  // empty plot area: the tip stays, the node is forgotten
    EXPECT_TRUE(TipShowing());
    EXPECT_TRUE(chart->ToolTipOverNode.IsNil());
    HoverOn(peak);
    // The node was forgotten over the empty area, so coming back is a new visit with its own
    // event, although the tip never went away.
    EXPECT_EQ(events, 2);

    Hover(5, 5);  // out of the plot region
    EXPECT_FALSE(TipShowing());
    HoverOn(peak);
    EXPECT_TRUE(TipShowing());
    Leave();
    EXPECT_FALSE(TipShowing());
    EXPECT_TRUE(chart->ToolTipOverNode.IsNil());
    HoverOn(peak);
    // Pressed at the same empty spot where a mere move left the tip showing: it is the button that
    // hides it.
    Press(emptyX, emptyY);
    EXPECT_FALSE(TipShowing());
    Release(emptyX, emptyY);
}

TEST_F(ChartTipTest, TopmostCurveFirstLowestIndexWithinACurve)
{
    chart->AddNode("Volumes", 8.0, -2.5);  // under the pointer too, drawn later
    chart->AddNode("Prices", 8.0, -2.5);   // a later node of the same curve
    chart->ChartResized();
    // Makes sure that both curves have a node under the pointer; otherwise the order of the search
    // would not be tested.
    ASSERT_EQ(chart->GetNode("Volumes", 2)->Left, peak->Left);
    HoverOn(peak);
    EXPECT_TRUE(TipText().startsWith("Curve='Volumes', Node=")) << TipText().toStdString();
    EXPECT_EQ(chart->ToolTipOverNode, chart->GetNode("Volumes", 2));

    chart->GetCurve("Volumes")->Visible = false;
    Hover(5, 5);
    HoverOn(peak);
    // With Volumes hidden, Prices still has nodes 2 and 3 at this place, and the lower index wins.
    EXPECT_EQ(chart->ToolTipOverNode, peak);
}

TEST_F(ChartTipTest, NoTipWhereNothingMayShowOne)
{
    struct Case {
        const char* name;
        void (*setUp)(cOrvex& chart, cNode& peak);
    } cases[] = {
        {"invisible node", [](cOrvex&, cNode& n) { n.Visible = false; }},
        {"invisible curve", [](cOrvex& c, cNode&) { c.GetCurve("Prices")->Visible = false; }},
        {"tips switched off", [](cOrvex& c, cNode&) { c.ShowNodeInfo = false; }},
        {"magnifier on", [](cOrvex& c, cNode&) { c.ShowMagnifyingGlass = true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.setUp(*chart, *peak);
        HoverOn(peak);
        // The chart is shared by all the cases, so this also requires that no earlier case created
        // the window.
        EXPECT_TRUE(chart->TheNodeTip.IsNil());
        EXPECT_TRUE(chart->ToolTipOverNode.IsNil());
        peak->Visible = true;
        chart->GetCurve("Prices")->Visible = true;
        chart->ShowNodeInfo = true;
        chart->ShowMagnifyingGlass = false;
        // Ends the visit after the settings are restored, so the next case starts with no node
        // under the pointer.
        Leave();
    }
}

TEST_F(ChartTipTest, NoTipWhileARedrawIsUnfinished)
{
    int moves = 0;
    chart->MouseMove = [&](Integer, Integer) { ++moves; };
    const Ref<cNode> earlier = chart->GetNode("Prices", 1);
    // A node other than the one hovered is put in by hand, so both clearing and replacing it would
    // be noticed.
    chart->ToolTipOverNode = earlier;
    chart->ignoreMouseMove = true;
    HoverOn(peak);
    // The host still gets its mouse move; only the search for a node is left out.
    EXPECT_EQ(moves, 1);
    EXPECT_TRUE(chart->TheNodeTip.IsNil());
    EXPECT_EQ(chart->ToolTipOverNode, earlier);  // left as it was
}

TEST_F(ChartTipTest, ScanFailureIsReported)
{
    // The search for a node goes through the draw order, and with two curves it runs past the end
    // of this one. The failure must end as a message and not leave the mouse handler.
    chart->CurveDrawOrder.Redim(1);  // fewer entries than curves
    HoverOn(peak);
    EXPECT_EQ(TestMessages().messages, QStringList{"Exception in MouseMove"});
}

// A point whose value is not a finite number is not drawn: the pointer where the
// mapping left it (on the plot region's edge) shows no tip.
TEST_F(ChartTipTest, PointWithoutAFinitePlaceGetsNoTip)
{
    const Ref<cNode> lost = chart->GetNode("Volumes", 1);
    lost->YValue = std::numeric_limits<Double>::quiet_NaN();
    chart->ChartResized();
    HoverOn(lost);
    EXPECT_TRUE(chart->ToolTipOverNode.IsNil());
    EXPECT_FALSE(TipShowing());
    // The counter-check: a point with finite values is still found on the same chart, so the
    // missing tip was due to the lost point alone.
    HoverOn(peak);
    EXPECT_EQ(chart->ToolTipOverNode, peak);
}

}  // namespace

}  // namespace node_tip_tests
