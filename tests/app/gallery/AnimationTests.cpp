// The timer's ticks, driven directly: the "Complex" signal and bouncing pie with
// their worked tick numbers, the radar and Pumpin' motions on small curves of
// their builders' data, the graphic equaliser, the stop branch, ticks that find
// too few nodes, and a message box inside a tick that lets the timer fire again.
#include "GalleryFixture.h"

#include "app/shell/ResourceAccessors.h"

#include "platform/Exceptions.h"

#include <cmath>

#include <memory>

namespace animation_tests {

namespace {

class AnimationTest : public GalleryFixture {
protected:
    void Tick() { window->WaveTimer_Action(); }
    // The popup showing `row` over a chart that holds only `curve`, the box ticked.
    void Show(const QString& row, const Ref<cCurve>& curve)
    {
        Choose(row);
        Chart().ClearAllNodes();
        if (!curve.IsNil()) Chart().AddCurve(curve);
        Chart().ChartResized();
        window->AnimateWaveCheckBox->SetValue(true);
    }
    // The radar's aircraft: a polar curve of three picture nodes.
    Ref<cCurve> Radar(Integer nodes = 3)
    {
        const Ref<cCurve> c = New<cCurve>(&Chart(), "Attack aircraft", RGB(0, 0, 255));
        c->CurveType = Chart().k2DPolar;
        const Double xs[] = {0.73 * M_PI, 0.98 * M_PI, 1.51 * M_PI}, ys[] = {0.5, 1.1, 2.4};
        // Each is 10 by 10 whatever the size of its picture.
        for (Integer i = 0; i < nodes; ++i) {
            const Ref<cNode> n = New<cNode>(Str(i + 1), xs[i], ys[i], 10, 10, "circle", Ref<goPolygon>(),
                                            RGB(255, 0, 0), i == 0 ? plane() : blueplane(), true);
            n->Width = 10;
            n->Height = 10;
            c->AddNode(n);
        }
        return c;
    }
    // Pumpin's four horizontal bars.
    Ref<cCurve> Bars(Integer bars = 4)
    {
        const Ref<cCurve> c = New<cCurve>(&Chart(), "Pumpin", RGB(0, 0, 255));
        c->CurveType = Chart().k2DColumnHorizontal;
        for (Integer i = 1; i <= bars; ++i)
            c->AddNode(New<cNode>(Str(i), 10.0 * i, i, 10, 10, "", Ref<goPolygon>(), RGB(0, 0, 255), Ref<Picture>(), false));
        return c;
    }
};

}  // namespace

TEST_F(AnimationTest, WithTheBoxUntickedATickChangesNothingAndTheTimerRuns)
{
    Open();
    Choose("Complex");
    window->AnimateWaveCheckBox->SetValue(false);
    window->WaveTimer->SetMode(2);
    const Ref<Picture> shown = Chart().CachePicture;
    Tick();
    EXPECT_EQ(window->WaveTimer->Mode(), 2);
    EXPECT_EQ(window->LastComplexNodeNumber, 0);
    EXPECT_EQ(Chart().Curve(1)->Node(1)->XValue, 0.0);
    EXPECT_EQ(Chart().Curve(2)->PieCentreX, 400);
    EXPECT_EQ(Chart().CachePicture.Raw(), shown.Raw());
}

// Demonstrations without animation stop the timer and untick the box, and leave
// the chart as it was.
TEST_F(AnimationTest, AnyOtherDemonstrationStopsTheTimerAndUnticksTheBox)
{
    Open();
    for (const QString& row : {QString("Sharemarket"), QString("Simple"), QString("Polar Graph"), QString("Bar Graph")}) {
        SCOPED_TRACE(row.toStdString());
        Choose(row);
        window->AnimateWaveCheckBox->SetValue(true);
        const Ref<Picture> shown = Chart().CachePicture;
        Tick();
        EXPECT_EQ(window->WaveTimer->Mode(), 0);
        EXPECT_FALSE(window->AnimateWaveCheckBox->Value());
        EXPECT_EQ(Chart().CachePicture.Raw(), shown.Raw());
    }
}

TEST_F(AnimationTest, ComplexSignalGainsTheNextPointAndLosesItsFirst)
{
    Open();
    Choose("Complex");
    const Ref<cCurve> signal = CurveNamed("Decaying Signal");
    Tick();
    ASSERT_EQ(signal->NodeCount(), 67);
    Ref<cNode> last = signal->Node(67);
    EXPECT_EQ(last->Text, "1");
    EXPECT_EQ(last->XValue, 0.16666666666666666);
    EXPECT_DOUBLE_EQ(last->YValue, 20.122851469260976);
    EXPECT_EQ(last->goForeColor, RGB(255, 0, 0));
    EXPECT_EQ(last->Shape, "circle");
    EXPECT_EQ(last->Width, 5);
    EXPECT_EQ(signal->Node(1)->XValue, 1.5);  // the builder's first point is gone
    EXPECT_EQ(window->LastComplexNodeNumber, 1);
    // The new point is drawn where the layout put it.
    EXPECT_EQ(Pixel(last->Left, last->Top), RGB(255, 0, 0));

    // Point 201 sets the number back to 1, so the next point is 2.
    window->LastComplexNodeNumber = 200;
    Tick();
    EXPECT_EQ(signal->Node(67)->Text, "201");
    EXPECT_EQ(signal->Node(67)->XValue, 6733.5);
    EXPECT_EQ(window->LastComplexNodeNumber, 1);
    Tick();
    EXPECT_EQ(signal->Node(67)->Text, "2");
    EXPECT_EQ(signal->Node(67)->XValue, 0.6666666666666666);
    EXPECT_EQ(signal->NodeCount(), 67);
}

// The plot region at the opening size is Left 60, Top 60, Width 463, Height 245;
// the bounds are its Width and Height, so the centre turns at 464 and 246.
TEST_F(AnimationTest, ThePieCentreBouncesAtThePlotRegionsBounds)
{
    Open();
    Choose("Complex");
    const Ref<cGraphObject> region = Chart().GraphRegion;
    ASSERT_EQ(region->Width, 463);
    ASSERT_EQ(region->Height, 245);
    // Without the signal each tick lays the chart out once; the pie moves the same.
    CurveNamed("Decaying Signal")->Text = "Quiet";
    const Ref<cCurve> pie = CurveNamed("Pie");
    Integer highestY = 0;
    for (int tick = 1; tick <= 120; ++tick) {
        Tick();
        highestY = std::max(highestY, pie->PieCentreY);
        if (tick == 63) {
            EXPECT_EQ(pie->PieCentreX, 463);
            EXPECT_EQ(window->dirHoriz, 1);
        }
        if (tick == 64) {
            EXPECT_EQ(pie->PieCentreX, 464);
            EXPECT_EQ(window->dirHoriz, -1);
        }
        if (tick == 65) {
            EXPECT_EQ(pie->PieCentreX, 463);
        }
        if (tick == 115) {
            EXPECT_EQ(window->dirVertical, 1);
        }
        if (tick == 116) {
            EXPECT_EQ(pie->PieCentreY, 246);
            EXPECT_EQ(window->dirVertical, -1);
        }
    }
    EXPECT_EQ(highestY, 246);
    EXPECT_EQ(pie->PieCentreX, 463 - 55);
    EXPECT_EQ(pie->PieCentreY, 246 - 4);
    // The pie is drawn about its new centre: the slices cover the pixels around it.
    const Color centre = Pixel(pie->PieCentreX + 3, pie->PieCentreY + 3);
    bool slice = false;
    for (Integer i = 1; i <= pie->NodeCount(); ++i) slice = slice || centre == pie->Node(i)->goForeColor;
    EXPECT_TRUE(slice);
}

TEST_F(AnimationTest, RadarNodesMoveTogetherAndTurnOnThePreviousLayoutsMaximum)
{
    Open();
    Show("Radar Graph", Radar());
    window->MoveDirection = 0.95;
    const Ref<cCurve> radar = Chart().Curve(1);
    for (int tick = 1; tick <= 48; ++tick) Tick();
    EXPECT_NEAR(radar->Node(3)->XValue, 50.34, 0.01);
    EXPECT_EQ(window->MoveDirection, 0.95);
    Tick();  // the 49th tick turns
    EXPECT_EQ(window->MoveDirection, -0.95);
    for (int tick = 50; tick <= 99; ++tick) Tick();
    EXPECT_NEAR(radar->MaxXValue, 1.89, 0.01);
    Tick();  // the 100th tick restarts at a full step
    EXPECT_EQ(window->MoveDirection, 1.0);
    for (Integer i = 1; i <= 3; ++i) EXPECT_EQ(radar->Node(i)->YValue, radar->Node(i)->XValue);
    EXPECT_EQ(window->WaveTimer->Mode(), 2);
    // Each aircraft's picture is drawn centred on its place: the pictures' black
    // corner lies half the node's size up and left of it.
    for (Integer i = 1; i <= 3; ++i) {
        const Ref<cNode> n = radar->Node(i);
        SCOPED_TRACE(i);
        EXPECT_EQ(Pixel(n->Left - 5 + 1, n->Top - 5 + 1), RGB(0, 0, 0));
    }
}

TEST_F(AnimationTest, RadarWithoutAStepOnlyCopiesXIntoYAndAbsReflects)
{
    Open();
    Show("Radar Graph", Radar());
    window->MoveDirection = 0.0;
    Tick();
    const Ref<cCurve> radar = Chart().Curve(1);
    EXPECT_DOUBLE_EQ(radar->Node(1)->XValue, 0.73 * M_PI);
    EXPECT_DOUBLE_EQ(radar->Node(1)->YValue, 0.73 * M_PI);
    // A value that a step would make negative is reflected.
    radar->Node(1)->XValue = 0.25;
    window->MoveDirection = -1.0;
    Tick();
    EXPECT_EQ(radar->Node(1)->XValue, 0.75);
}

TEST_F(AnimationTest, PumpinBarsMoveAgainstEachOtherAndTurnOnTheCurrentValues)
{
    Open();
    Show("Pumpin'", Bars());
    window->MoveDirection = 1.0;
    const Ref<cCurve> bars = Chart().Curve(1);
    Tick();
    EXPECT_EQ(bars->Node(1)->XValue, 11.0);
    EXPECT_EQ(bars->Node(2)->XValue, 19.0);
    EXPECT_EQ(bars->Node(3)->XValue, 31.0);
    EXPECT_EQ(bars->Node(4)->XValue, 39.0);
    for (Integer i = 1; i <= 4; ++i) EXPECT_EQ(bars->Node(i)->YValue, bars->Node(i)->XValue);
    for (int tick = 2; tick <= 41; ++tick) Tick();
    EXPECT_EQ(bars->Node(3)->XValue, 71.0);
    EXPECT_EQ(window->MoveDirection, 1.0);
    Tick();  // the 42nd tick turns
    EXPECT_EQ(window->MoveDirection, -1.0);
    EXPECT_EQ(bars->Node(3)->XValue, 70.0);
    EXPECT_EQ(window->WaveTimer->Mode(), 2);
}

// The Curve page can delete points while the animation runs: a tick that finds
// too few nodes ends the animation instead of failing on every tick.
TEST_F(AnimationTest, TooFewNodesStopTheAnimation)
{
    struct Case {
        const char* row;
        bool radar;
        Integer nodes;
    };
    Open();
    for (const Case c : {Case{"Radar Graph", true, 2}, Case{"Radar Graph", true, 0}, Case{"Pumpin'", false, 3},
                         Case{"Pumpin'", false, 0}}) {
        SCOPED_TRACE(std::string(c.row) + " " + std::to_string(c.nodes));
        Choose("Simple");
        Show(c.row, c.radar ? Radar(c.nodes) : Bars(c.nodes));
        window->MoveDirection = 1.0;
        // (The Curve page says what it thinks of a curve without points.)
        TestMessages().messages.clear();
        Tick();
        EXPECT_EQ(window->WaveTimer->Mode(), 0);
        EXPECT_FALSE(window->AnimateWaveCheckBox->Value());
        EXPECT_TRUE(TestMessages().messages.isEmpty()) << TestMessages().messages.join("|").toStdString();
    }
}

// Missing curves: the radar waits with its timer on; Pumpin' stops.
TEST_F(AnimationTest, WithoutCurvesTheRadarWaitsAndPumpinStops)
{
    Open();
    Show("Radar Graph", Ref<cCurve>());
    Tick();
    EXPECT_EQ(window->WaveTimer->Mode(), 2);
    EXPECT_TRUE(window->AnimateWaveCheckBox->Value());
    Show("Pumpin'", Ref<cCurve>());
    Tick();
    EXPECT_EQ(window->WaveTimer->Mode(), 0);
    EXPECT_FALSE(window->AnimateWaveCheckBox->Value());
}

// No row offers "Graphic Equaliser"; a row added here reaches its branch.
TEST_F(AnimationTest, GraphicEqualiserColumnsNeverGrowPastTheLastMaximum)
{
    Open();
    window->GraphTypePopupMenu->AddRow("Graphic Equaliser");
    window->GraphTypePopupMenu->SetListIndex(15);
    ASSERT_EQ(window->GraphTypePopupMenu->Text(), "Graphic Equaliser");

    const Ref<cCurve> columns = New<cCurve>(&Chart(), "Graphic Equaliser", RGB(0, 0, 255));
    columns->CurveType = Chart().k2DColumn;
    for (Integer i = 1; i <= 40; ++i)
        columns->AddNode(New<cNode>(Str(i), i, 1 + (i * 7) % 40, 5, 5, "", Ref<goPolygon>(), RGB(0, 0, 255),
                                    Ref<Picture>(), false));
    Chart().ClearAllNodes();
    Chart().AddCurve(columns);
    Chart().ChartResized();
    window->AnimateWaveCheckBox->SetValue(true);
    for (int tick = 0; tick < 5; ++tick) {
        const Double before = columns->MaxYValue;
        Tick();
        for (Integer i = 1; i <= 40; ++i) {
            EXPECT_GE(columns->Node(i)->YValue, 0.0);
            EXPECT_LT(columns->Node(i)->YValue, before);
        }
        EXPECT_LE(columns->MaxYValue, before);
    }
    // Curves, but none of that name: the timer stops and the box stays ticked.
    columns->Text = "Other";
    Tick();
    EXPECT_EQ(window->WaveTimer->Mode(), 0);
    EXPECT_TRUE(window->AnimateWaveCheckBox->Value());
}

// A message box runs a nested event loop in which the timer goes on firing. The
// tick that raised it is still running, so those firings do not run the handler.
TEST_F(AnimationTest, AMessageBoxInsideATickNeverLetsTheNextTickIn)
{
    struct ReTickingSink : MessageSink {
        void ShowMessage(const String& text) override
        {
            shown.append(text);
            for (int i = 0; i < 3; ++i) timer->Tick();  // the nested loop's firings
        }
        void WriteDebugLog(const String&) override {}
        Timer* timer = nullptr;
        QStringList shown;
    };
    Open();
    Choose("Complex");
    const auto sink = std::make_shared<ReTickingSink>();
    sink->timer = window->WaveTimer.Raw();
    const auto previous = SetMessageSink(sink);
    // The chart's layout fails once, inside the tick, and shows its message.
    // (The flag is shared: the chart keeps the handler after this test's frame.)
    const auto failed = std::make_shared<bool>(false);
    Chart().Resized = [failed] {
        if (*failed) return;
        *failed = true;
        throw OutOfBoundsException();
    };
    window->WaveTimer->Tick();
    SetMessageSink(previous);
    EXPECT_EQ(sink->shown, QStringList{"Error. OutOfBoundsException"});
    EXPECT_EQ(window->LastComplexNodeNumber, 1);
    EXPECT_EQ(CurveNamed("Decaying Signal")->Node(67)->Text, "1");
    // Outside a tick the timer runs the handler again.
    window->WaveTimer->Tick();
    EXPECT_EQ(window->LastComplexNodeNumber, 2);
}

}  // namespace animation_tests
