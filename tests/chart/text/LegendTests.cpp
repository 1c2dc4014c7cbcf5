// The legend: construction, the rows (markers, colour squares, spacing, skipped
// curves), its growth in width and height, the host's takeover through DrawLegend,
// and failures while drawing the rows.
#include "chart/text/cLegend.h"

#include "chart/control/cOrvex.h"
#include "chart/curves/cCurve.h"
#include "chart/objects/cNode.h"
#include "platform/BackgroundTask.h"
#include "platform/Graphics.h"
#include "platform/Numeric.h"
#include "platform/Picture.h"
#include "platform/RGBSurface.h"
#include "support/Pixels.h"
#include "support/RecordingSink.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace legend_tests {

namespace {

constexpr Color kRed = RGB(255, 0, 0);
constexpr Color kBlue = RGB(0, 0, 255);
constexpr Color kGreen = RGB(0, 160, 0);
constexpr Color kWhite = RGB(255, 255, 255);

Ref<cNode> SquareNode(Color colour, Integer penSize = 1)
{
    Ref<cNode> n = New<cNode>("", 1.0, 2.0, 5, 5, "square", Ref<goPolygon>(), colour, Ref<Picture>(), false);
    n->PenSize = penSize;
    return n;
}

class LegendTest : public testing::Test {
protected:
    void SetUp() override
    {
        legend = New<cLegend>(&chart);
        legend->Move(10, 20);
        // The outline's left edge would cover the squares' first column; the
        // outline has a test of its own.
        legend->DrawOutline = false;
        canvas = NewPicture(400, 300, 32);
        Ref<Graphics> m = NewPicture(1, 1, 32)->Graphics();
        m->SetTextFont("System");
        m->SetTextSize(0);
        measure = m;
        th = m->TextHeight();
    }

    Ref<cCurve> AddCurve(const String& name, Color colour, Ref<cNode> lastNode = nullptr)
    {
        Ref<cCurve> c = New<cCurve>();
        c->Text = name;
        c->goForeColor = colour;
        if (lastNode) c->Node.Append(lastNode);
        chart.Curve.Append(c);
        return c;
    }

    void Draw() { legend->goDraw(canvas->Graphics()); }
    Color PixelAt(Integer x, Integer y) { return canvas->RGBSurface()->Pixel(x, y); }
    Integer NameWidth(const String& name) { return toInt(measure->StringWidth(name)); }

    cOrvex chart;
    Ref<cLegend> legend;
    Ref<Picture> canvas;
    Ref<Graphics> measure;
    Integer th = 0;
};

TEST_F(LegendTest, ConstructorSetsTheLegendsDefaults)
{
    Ref<cLegend> fresh = New<cLegend>(&chart);
    cLegend& l = *fresh;
    EXPECT_EQ(l.BaseOX.Raw(), &chart);
    EXPECT_TRUE(l.Visible);
    EXPECT_TRUE(l.ShowNode);
    EXPECT_TRUE(l.DrawOutline);
    EXPECT_TRUE(l.Text.isEmpty());
    EXPECT_EQ(l.TextFont, "System");
    EXPECT_EQ(l.TextSize, 0);
    EXPECT_EQ(l.TextColour, RGB(0, 0, 0));
    EXPECT_TRUE(l.centreTextHorizontally);
    EXPECT_TRUE(l.centreTextVertically);
    EXPECT_EQ(l.Width, 30);
    EXPECT_EQ(l.Height, 30);
    // The caption's own constructor is not run for a legend.
    EXPECT_TRUE(l.StyledText.IsNil());
    EXPECT_EQ(l.TextAngle, 0);
    EXPECT_TRUE(l.TextPict.IsNil());
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

TEST(LegendWithoutChart, IsReportedAndStaysEmptyAndDrawsNothing)
{
    Ref<cLegend> l = New<cLegend>(nullptr);
    EXPECT_EQ(TestMessages().messages, QStringList{"Error building Legend"});
    EXPECT_FALSE(l->Visible);
    EXPECT_EQ(l->Width, 0);
    EXPECT_EQ(l->Height, 0);
    EXPECT_TRUE(l->BaseOX.IsNil());

    Ref<Picture> p = NewPicture(100, 100, 32);
    l->Visible = true;
    l->goDraw(p->Graphics());
    Ref<Graphics> g = p->Graphics();
    l->Event_TextDraw(*g);
    EXPECT_EQ(CountInk(p), 0);
    EXPECT_EQ(TestMessages().messages.size(), 1);
}

TEST_F(LegendTest, RowsAreOneLineApartAndSkipHiddenAndNilCurves)
{
    AddCurve("Alpha", kGreen, SquareNode(kRed));
    AddCurve("Hidden", kGreen, SquareNode(kGreen))->Visible = false;
    chart.Curve.Append(nullptr);
    AddCurve("Beta", kBlue);  // no nodes: a colour square
    const auto tasksBefore = BackgroundTaskCount();
    Draw();

    const Integer y1 = 20 + th;
    const Integer y2 = 20 + 2 * th;
    // Row 1: a 6 × 6 copy of the last node centred on (Left + 6, y − 3).
    EXPECT_EQ(CountColor(canvas, kRed, 0, 0, 400, 300), 36);
    EXPECT_EQ(CountColor(canvas, kRed, 13, y1 - 6, 6, 6), 36) << AsciiMap(canvas, 8, y1 - 10, 20, 12);
    // Row 2: a square of half the text height, 6 pixels below the row's top.
    const Integer s = toInt(th / 2.0);
    EXPECT_EQ(CountColor(canvas, kBlue, 0, 0, 400, 300), s * s);
    EXPECT_EQ(CountColor(canvas, kBlue, 10, y2 - th + 6, s, s), s * s);
    // The hidden curve's node appears nowhere.
    EXPECT_EQ(CountColor(canvas, kGreen, 0, 0, 400, 300), 0);
    // The names are drawn in the legend's colour after the marker or square.
    EXPECT_GT(CountInk(canvas, 10 + 18, y1 - th, NameWidth("Alpha") + 2, th), 0);
    EXPECT_GT(CountInk(canvas, toInt(10 + th / 2.0 + 2.0), y2 - th, NameWidth("Beta") + 2, th), 0);

    EXPECT_EQ(legend->Height, 2 * th + 2);
    const Integer w1 = toInt(measure->StringWidth("Alpha") + 6 + 5.0);
    const Integer w2 = NameWidth("Beta");
    EXPECT_EQ(legend->Width, w2 > w1 + 12 ? w2 + 12 : w1 + 12);
    EXPECT_EQ(BackgroundTaskCount() - tasksBefore, 4u);
    // The curve's own node is untouched by the legend's copy.
    EXPECT_EQ(chart.Curve(1)->Node(1)->Width, 5);
    EXPECT_EQ(chart.Curve(1)->Node(1)->Left, 0);
}

TEST_F(LegendTest, PieCurvesAndShowNodeFalseGetColourSquares)
{
    struct Case {
        bool pie, showNode;
    };
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(testing::Message() << c.pie << c.showNode);
        chart.Curve.Redim(0);
        canvas = NewPicture(400, 300, 32);
        Ref<cCurve> curve = AddCurve("Share", kBlue, SquareNode(kRed));
        if (c.pie) curve->CurveType = chart.k2DPie;
        legend->ShowNode = c.showNode;
        Draw();
        const Integer s = toInt(th / 2.0);
        EXPECT_EQ(CountColor(canvas, kRed, 0, 0, 400, 300), 0);
        EXPECT_EQ(CountColor(canvas, kBlue, 10, 20 + 6, s, s), s * s);
    }
}

TEST_F(LegendTest, APictureMarkerHasItsCornerAtTheLegendsLeftNineAboveTheBaseline)
{
    Ref<Picture> pict = NewPicture(10, 10, 32);
    pict->Graphics()->SetForeColor(kGreen);
    pict->Graphics()->FillRect(0, 0, 10, 10);
    Ref<cNode> n = New<cNode>("", 0.0, 0.0, 5, 5, "circle", Ref<goPolygon>(), kRed, pict, false);
    n->Transparent = false;
    AddCurve("Photo", kBlue, n);
    Draw();
    const Integer y = 20 + th;
    // At its own size, 10 × 10, from (Left, y − 9).
    EXPECT_EQ(CountColor(canvas, kGreen, 0, 0, 400, 300), 100);
    EXPECT_EQ(CountColor(canvas, kGreen, 10, y - 9, 10, 10), 100) << AsciiMap(canvas, 5, y - 12, 20, 16);
}

// A last point that has no marker to draw (a Shape naming none: "none", or the
// "Bar" the column drawings give their points) gives its row no key at all: no
// copy, no colour square; only its outline box when it is outlined.
TEST_F(LegendTest, ALastPointWithoutAMarkerGivesTheRowNoKey)
{
    struct Case {
        const char* shape;
        bool outlined;
    };
    for (const Case c : {Case{"none", false}, Case{"Bar", false}, Case{"Bar", true}}) {
        SCOPED_TRACE(testing::Message() << c.shape << (c.outlined ? " outlined" : ""));
        chart.Curve.Redim(0);
        canvas = NewPicture(400, 300, 32);
        Ref<cNode> last = New<cNode>("", 1.0, 2.0, 20, 40, c.shape, Ref<goPolygon>(), kRed, Ref<Picture>(), false);
        last->DrawOutline = c.outlined;
        last->DrawOutlineColour = kGreen;
        AddCurve("Sales", kBlue, last);
        Draw();

        const Integer y = 20 + th;
        EXPECT_EQ(CountColor(canvas, kRed, 0, 0, 400, 300), 0);
        EXPECT_EQ(CountColor(canvas, kBlue, 0, 0, 400, 300), 0);
        // The outline box: 6 × 6 from (Left + 6, baseline − 3), one pixel wide.
        EXPECT_EQ(CountColor(canvas, kGreen, 0, 0, 400, 300), c.outlined ? 20 : 0);
        EXPECT_EQ(CountColor(canvas, kGreen, 16, y - 3, 6, 6), c.outlined ? 20 : 0) << AsciiMap(canvas, 8, y - 10, 20, 16);
        // Left of the name nothing else; the name where a key's row puts it.
        EXPECT_EQ(CountInk(canvas, 0, 0, 28, 300), c.outlined ? 20 : 0);
        EXPECT_GT(CountInk(canvas, 10 + 18, y - th, NameWidth("Sales") + 2, th), 0);
    }
}

TEST_F(LegendTest, WidthGrowsOnlyWhenARowIsWiderThanTheLegend)
{
    // Names measured in the colour-square form: w is the name's own width.
    const String shortName = "Curve";
    String slightlyLonger = shortName, muchLonger = shortName;
    while (NameWidth(slightlyLonger) <= NameWidth(shortName)) slightlyLonger += "i";
    while (NameWidth(muchLonger) <= NameWidth(shortName) + 12) muchLonger += "W";
    ASSERT_LT(NameWidth(slightlyLonger), NameWidth(shortName) + 12);

    struct Case {
        String first, second;
        Integer expected;
    };
    const Case cases[] = {
        {shortName, slightlyLonger, NameWidth(shortName) + 12},  // 100 then 105 → 112
        {shortName, muchLonger, NameWidth(muchLonger) + 12},     // 100 then 115 → 127
        {muchLonger, shortName, NameWidth(muchLonger) + 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.second.toStdString());
        chart.Curve.Redim(0);
        AddCurve(c.first, kBlue);
        AddCurve(c.second, kBlue);
        legend->Width = 1000;  // replaced: each drawing starts from the text object's 0
        Draw();
        EXPECT_EQ(legend->Width, c.expected);
        EXPECT_EQ(legend->Height, 2 * th + 2);
    }
}

TEST_F(LegendTest, NoVisibleCurveGivesHeightTwoWidthZeroAndNoOutline)
{
    AddCurve("Hidden", kBlue)->Visible = false;
    Draw();
    EXPECT_EQ(legend->Height, 2);
    EXPECT_EQ(legend->Width, 0);
    EXPECT_EQ(CountInk(canvas), 0);
}

TEST_F(LegendTest, OutlineIsDrawnRoundTheRowsWithTheLastMarkersPen)
{
    AddCurve("Thick", kBlue, SquareNode(kRed, 3));
    legend->DrawOutline = true;
    Ref<Graphics> g = canvas->Graphics();
    legend->goDraw(g);
    EXPECT_EQ(g->PenWidth(), 3);
    // The outline's top edge, drawn after the rows with the size they gave.
    EXPECT_EQ(PixelAt(10 + legend->Width / 2, 20), RGB(0, 0, 0));
    EXPECT_EQ(PixelAt(10 + legend->Width / 2, 22), RGB(0, 0, 0));
}

TEST_F(LegendTest, HostThatDrawsTheLegendGetsNoRows)
{
    AddCurve("Alpha", kBlue, SquareNode(kRed));
    int calls = 0;
    Ref<cLegend> seen;
    chart.DrawLegend = [&](Graphics& g, const Ref<cLegend>& l) {
        ++calls;
        seen = l;
        g.SetForeColor(kGreen);
        g.FillRect(200, 200, 4, 4);
        return true;
    };
    Draw();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen, legend);
    EXPECT_EQ(CountColor(canvas, kRed, 0, 0, 400, 300), 0);
    EXPECT_EQ(CountColor(canvas, kGreen, 200, 200, 4, 4), 16);
    EXPECT_EQ(legend->Width, 0);
    EXPECT_EQ(legend->Height, th);

    // A host that answers False leaves the drawing to the legend.
    chart.DrawLegend = [](Graphics&, const Ref<cLegend>&) { return false; };
    Draw();
    EXPECT_EQ(CountColor(canvas, kRed, 0, 0, 400, 300), 36);
}

TEST_F(LegendTest, ALegendWithTextShowsItAndNoRows)
{
    AddCurve("Alpha", kBlue, SquareNode(kRed));
    legend->Text = "Key";
    Draw();
    EXPECT_EQ(CountColor(canvas, kRed, 0, 0, 400, 300), 0);
    EXPECT_EQ(legend->Width, NameWidth("Key"));
    EXPECT_GT(CountInk(canvas, 10, 20, legend->Width, th), 0);
}

// A curve whose node copy fails in the two ways a curve can fail.
class FailingCurve : public cCurve {
public:
    Ref<cNode> CloneLastNode() override
    {
        if (throwInstead) throw OutOfBoundsException();
        return nullptr;
    }
    bool throwInstead = false;
};

TEST_F(LegendTest, ACopyThatComesBackNilGetsAColourSquare)
{
    Ref<FailingCurve> c = New<FailingCurve>();
    c->Text = "Broken";
    c->goForeColor = kBlue;
    c->Node.Append(SquareNode(kRed));
    chart.Curve.Append(c);
    AddCurve("Next", kBlue);
    Draw();
    const Integer s = toInt(th / 2.0);
    EXPECT_EQ(CountColor(canvas, kBlue, 10, 20 + 6, s, s), s * s);
    EXPECT_EQ(legend->Height, 2 * th + 2);
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

TEST_F(LegendTest, AFailureStopsTheRowsWithOneMessageOncePerPaint)
{
    AddCurve("First", kBlue);
    Ref<FailingCurve> c = New<FailingCurve>();
    c->throwInstead = true;
    c->Node.Append(SquareNode(kRed));
    chart.Curve.Append(c);
    AddCurve("Never", kGreen);
    {
        MessageBatch paint;
        Draw();
        Draw();
        EXPECT_TRUE(TestMessages().messages.isEmpty());  // queued while painting
    }
    EXPECT_EQ(TestMessages().messages, QStringList{"An exception has occurred"});
    // Not updated after the failure: the text object's measure stays.
    EXPECT_EQ(legend->Height, th);
    EXPECT_EQ(legend->Width, NameWidth("First") + 12);
    EXPECT_EQ(CountColor(canvas, kGreen, 0, 0, 400, 300), 0);
}

}  // namespace

}  // namespace legend_tests
