// The selected curve's colour swatches and its "Visible", "Fill Area Under
// Curve" and "Show Line Best Fit Trend" boxes, on demonstrations chosen through
// the graph-type popup; and how every handler of the Curve page's curve controls
// (swatches, boxes, draw-order arrows, "Add Pt", "Del Pt", "qSort") treats the
// loading guard.
#include "CurveControlsFixture.h"

#include "support/Pixels.h"

#include <functional>
#include <optional>

namespace curve_switch_tests {

namespace {

const Color kRed = RGB(0xFF, 0, 0);

class CurveSwitchTest : public CurveControlsFixture {
public:
    // The picture of a fresh redraw, kept apart from the chart's cache.
    Ref<Picture> FreshPicture()
    {
        ForgetPicture();
        Chart().DrawGraph();
        return Chart().CachePicture;
    }
    static int Differences(const Ref<Picture>& a, const Ref<Picture>& b)
    {
        int n = 0;
        for (Integer y = 0; y < a->Height(); ++y)
            for (Integer x = 0; x < a->Width(); ++x) n += a->RGBSurface()->Pixel(x, y) != b->RGBSurface()->Pixel(x, y);
        return n;
    }
};

struct Box {
    const char* caption;
    Integer page;  // of TabPanel1
    Ref<CheckBox> MainWindow::*box;
    std::function<bool(cCurve&)> get;
    std::function<void(cCurve&, bool)> set;
};

const Box kBoxes[] = {
    {"Visible", 2, &MainWindow::VisibleCheckBox, [](cCurve& c) { return bool(c.Visible); },
     [](cCurve& c, bool v) { c.Visible = v; }},
    {"Fill Area Under Curve", 2, &MainWindow::FillCheckBox, [](cCurve& c) { return bool(c.FillAreaUnderCurve); },
     [](cCurve& c, bool v) { c.FillAreaUnderCurve = v; }},
    {"Show Line Best Fit Trend", 1, &MainWindow::LineBestFitCheckBox,
     [](cCurve& c) { return bool(c.ShowLineBestFit); }, [](cCurve& c, bool v) { c.ShowLineBestFit = v; }},
};

}  // namespace

// A value set by code raises the box's handler, which stores it in the curve;
// setting the value the box already shows raises nothing, so a curve changed
// behind the box keeps its own value.
TEST_F(CurveSwitchTest, EachBoxStoresANewValueSetByCodeAndIgnoresTheSameValue)
{
    ChooseCurve("Simple", "Untitled Curve");
    const Ref<cCurve> curve = CurveNamed("Untitled Curve");
    for (const Box& b : kBoxes) {
        SCOPED_TRACE(b.caption);
        CheckBox& box = *(window.Raw()->*b.box);
        ASSERT_EQ(box.Caption(), b.caption);
        ASSERT_EQ(box.TabPanelIndex, b.page);
        EXPECT_TRUE(box.Enabled());
        for (const bool value : {!box.Value(), box.Value()}) {
            const bool shown = box.Value();
            b.set(*curve, !value);
            box.SetValue(value);
            EXPECT_EQ(b.get(*curve), value != shown ? value : !value);
            b.set(*curve, !value);
            box.SetValue(value);  // the same value: no handler
            EXPECT_EQ(b.get(*curve), !value);
        }
        b.set(*curve, true);
    }
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

namespace {

enum class Guard { Skips, StoresWithoutRedraw, NotTested };

struct GuardCase {
    const char* control;
    Guard guard;
    bool layout;  // the redraw is a new layout (ChartResized), not DrawGraph alone
    std::function<void(CurveSwitchTest&, MainWindow&)> act;
    // Puts the chart where the control has something to change (nil: nothing to do).
    std::function<void(cOrvex&)> prepare;
    // A fingerprint of what the control changes in the "Windows" curve or the chart.
    std::function<std::string(cOrvex&, cCurve&)> state;
};

}  // namespace

// On "Bar Graph Grouped" with "Windows" selected, each control is used once
// without and once with IgnoreChange set: without it every control stores and
// redraws; with it the curve swatch does nothing, the three boxes store without
// a redraw, and the node swatch, the arrows and the three buttons work as usual.
// No handler touches the flag.
TEST_F(CurveSwitchTest, TheLoadingGuardSkipsStoresWithoutRedrawOrIsNotTestedPerHandler)
{
    ChooseCurve("Bar Graph Grouped", "Windows");
    const auto colour = [](const cGraphObject& o) { return std::to_string(Color(o.goForeColor).Value()); };
    int swatchColumn = 20;
    const auto pick = [&swatchColumn](Ref<ColorC> MainWindow::*swatch) {
        return [swatch, &swatchColumn](CurveSwitchTest& t, MainWindow& w) { t.Pick(*(w.*swatch), 1, swatchColumn += 7); };
    };
    const auto toggle = [](Ref<CheckBox> MainWindow::*box) {
        return [box](CurveSwitchTest& t, MainWindow& w) { t.Click(*(w.*box)); };
    };
    // Mac, Windows, Linux: "Windows" can move either way.
    const auto creationOrder = [](cOrvex& chart) {
        for (Integer k = 1; k <= 3; ++k) chart.CurveDrawOrder(k) = k;
    };
    const auto drawOrder = [](cOrvex& chart, cCurve&) {
        std::string s;
        for (Integer k = 1; k <= chart.CurveDrawOrder.UBound(); ++k) s += std::to_string(chart.CurveDrawOrder(k));
        return s;
    };
    const GuardCase cases[] = {
        {"Curve Colour", Guard::Skips, false, pick(&MainWindow::CurveColourCanvas), nullptr,
         [&](cOrvex&, cCurve& c) { return colour(c); }},
        {"Node Colour", Guard::NotTested, false, pick(&MainWindow::NodeColourCanvas), nullptr,
         [&](cOrvex&, cCurve& c) { return colour(*c.Node(1)) + colour(*c.Node(6)); }},
        {"Fill Area Under Curve", Guard::StoresWithoutRedraw, false, toggle(&MainWindow::FillCheckBox), nullptr,
         [](cOrvex&, cCurve& c) { return std::to_string(c.FillAreaUnderCurve); }},
        {"Show Line Best Fit Trend", Guard::StoresWithoutRedraw, false, toggle(&MainWindow::LineBestFitCheckBox), nullptr,
         [](cOrvex&, cCurve& c) { return std::to_string(c.ShowLineBestFit); }},
        {"Order: up", Guard::NotTested, false,
         [](CurveSwitchTest& t, MainWindow&) { t.ClickOrder(true); }, creationOrder, drawOrder},
        {"Order: down", Guard::NotTested, false,
         [](CurveSwitchTest& t, MainWindow&) { t.ClickOrder(false); }, creationOrder, drawOrder},
        {"Add Pt", Guard::NotTested, true, [](CurveSwitchTest& t, MainWindow& w) { t.Click(*w.AddPtBtn); }, nullptr,
         [](cOrvex&, cCurve& c) { return std::to_string(c.NodeCount()); }},
        {"Del Pt", Guard::NotTested, true, [](CurveSwitchTest& t, MainWindow& w) { t.Click(*w.DelPtBtn); }, nullptr,
         [](cOrvex&, cCurve& c) { return std::to_string(c.NodeCount()); }},
        {"qSort", Guard::NotTested, true, [](CurveSwitchTest& t, MainWindow& w) { t.Click(*w.qSortPushButton); },
         // The first point moved to the far right, as an edit of its X would move it.
         [](cOrvex& chart) {
             const Ref<cCurve> c = chart.GetCurve("Windows");
             c->Node(1)->XValue = 10.0 + c->NodeCount();
         },
         [](cOrvex&, cCurve& c) {
             std::string s;
             for (Integer i = 1; i <= c.NodeCount(); ++i) s += c.Node(i)->Text.toStdString() + ",";
             return s;
         }},
        // Last: it hides the curve, which the best-fit box would then no longer store.
        {"Visible", Guard::StoresWithoutRedraw, true, toggle(&MainWindow::VisibleCheckBox), nullptr,
         [](cOrvex&, cCurve& c) { return std::to_string(c.Visible); }},
    };
    const Ref<cCurve> windows = CurveNamed("Windows");
    for (const GuardCase& c : cases) {
        SCOPED_TRACE(c.control);
        for (const bool guarded : {false, true}) {
            SCOPED_TRACE(guarded ? "guarded" : "not guarded");
            if (c.prepare) c.prepare(Chart());
            Chart().IgnoreChange = guarded;
            const std::string before = c.state(Chart(), *windows);
            ForgetPicture();
            c.act(*this, *window);
            const bool stored = !guarded || c.guard != Guard::Skips;
            const bool redrawn = !guarded || c.guard == Guard::NotTested;
            EXPECT_EQ(c.state(Chart(), *windows) != before, stored);
            EXPECT_EQ(Redrawn(), redrawn);
            EXPECT_EQ(layouts > 0, redrawn && c.layout);
            EXPECT_EQ(Chart().IgnoreChange, guarded);
        }
        Chart().IgnoreChange = false;
    }
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

// On "Simple": the node swatch recolours the six points and neither the line nor
// the template point; the curve swatch recolours the line and not the points.
TEST_F(CurveSwitchTest, TheSwatchesRecolourThePointsOrTheLine)
{
    ChooseCurve("Simple", "Untitled Curve");
    const Ref<cCurve> curve = CurveNamed("Untitled Curve");
    const Ref<cNode> templateNode = curve->Node.UBound() >= 0 ? curve->Node(0) : Ref<cNode>();
    const Color templateColour = templateNode.IsNil() ? Colors::Black : Color(templateNode->goForeColor);

    // Each point drawn in its colour, the join between neighbours in the line's
    // colour (and no longer in the one it had, when given).
    const auto expectPointsAndLine = [&](Color points, Color line, std::optional<Color> oldLine) {
        for (Integer i = 1; i <= 6; ++i) {
            const cNode& n = *curve->Node(i);
            SCOPED_TRACE(i);
            EXPECT_EQ(Color(n.goForeColor), points);
            EXPECT_EQ(Pixel(n.Left, n.Top), points);
            if (i < 6) {
                const cNode& m = *curve->Node(i + 1);
                EXPECT_TRUE(Near((n.Left + m.Left) / 2, (n.Top + m.Top) / 2, line));
                if (oldLine) {
                    EXPECT_FALSE(Near((n.Left + m.Left) / 2, (n.Top + m.Top) / 2, *oldLine));
                }
            }
        }
    };

    Pick(*window->NodeColourCanvas, 2, 100);  // green 200
    const Color green = RGB(0, 200, 0);
    EXPECT_EQ(Color(curve->goForeColor), kRed);
    expectPointsAndLine(green, kRed, std::nullopt);
    if (!templateNode.IsNil()) {
        EXPECT_EQ(Color(templateNode->goForeColor), templateColour);
    }

    Pick(*window->CurveColourCanvas, 3, 90);  // blue 180
    const Color blue = RGB(0, 0, 180);
    EXPECT_EQ(Color(curve->goForeColor), blue);
    expectPointsAndLine(green, blue, kRed);
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

// With no curve named by the popup the swatches change and redraw nothing; the
// boxes store nothing and still redraw.
TEST_F(CurveSwitchTest, WithoutACurveNameTheSwatchesDoNothingAndTheBoxesOnlyRedraw)
{
    ChooseCurve("Simple", "Untitled Curve");
    const Ref<cCurve> curve = CurveNamed("Untitled Curve");
    window->CurvePopupMenu->SetListIndex(-1);
    ASSERT_TRUE(window->CurvePopupMenu->Text().isEmpty());
    ForgetPicture();
    // The loader has switched the swatches off; their events come as the swatch raises them.
    window->NodeColourCanvas->changed(RGB(1, 2, 3));
    window->CurveColourCanvas->changed(RGB(1, 2, 3));
    EXPECT_FALSE(Redrawn());
    EXPECT_EQ(Color(curve->goForeColor), kRed);
    EXPECT_EQ(Color(curve->Node(1)->goForeColor), Colors::Black);
    for (const Box& b : kBoxes) {
        SCOPED_TRACE(b.caption);
        CheckBox& box = *(window.Raw()->*b.box);
        const bool before = b.get(*curve);
        ForgetPicture();
        box.SetValue(!box.Value());
        EXPECT_EQ(b.get(*curve), before);
        EXPECT_TRUE(Redrawn());
    }
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

// "Windows" of "Bar Graph Grouped" hidden and shown again: its columns go and
// come back, each time with a new layout.
TEST_F(CurveSwitchTest, VisibleHidesAndShowsTheColumns)
{
    ChooseCurve("Bar Graph Grouped", "Windows");
    const Ref<cCurve> windows = CurveNamed("Windows");
    const cNode& first = *windows->Node(1);
    const Integer x = first.Left + 7, y = first.Top + first.Height / 2;
    const Color red = windows->goForeColor;
    ASSERT_EQ(Pixel(x, y), red);
    ASSERT_TRUE(window->VisibleCheckBox->Value());
    ForgetPicture();
    Click(*window->VisibleCheckBox);
    EXPECT_FALSE(windows->Visible);
    EXPECT_EQ(layouts, 1);
    EXPECT_NE(Pixel(x, y), red);
    // Inside the six columns (their frames left out) no red is left.
    for (Integer i = 1; i <= 6; ++i) {
        const cNode& n = *windows->Node(i);
        SCOPED_TRACE(i);
        EXPECT_EQ(Count(n.Left + 2, n.Top + 2, n.Width - 4, n.Height - 4, red), 0);
    }
    Click(*window->VisibleCheckBox);
    EXPECT_TRUE(windows->Visible);
    EXPECT_EQ(layouts, 2);
    EXPECT_EQ(Pixel(x, y), red);
}

// A hidden curve is not mapped: points added to it while hidden widen no axis
// and get no pixel place until "Visible" is ticked again, whose new layout maps
// and draws them.
TEST_F(CurveSwitchTest, ShowingACurveAgainMapsPointsAddedWhileItWasHidden)
{
    ChooseCurve("Simple", "Untitled Curve");
    const Ref<cCurve> curve = CurveNamed("Untitled Curve");
    Click(*window->VisibleCheckBox);
    ASSERT_FALSE(curve->Visible);
    const Double xMax = Chart().Xaxis->MaxValue;
    Click(*window->AddPtBtn);
    Click(*window->AddPtBtn);
    ASSERT_EQ(curve->NodeCount(), 8);
    const cNode& added = *curve->Node(8);
    EXPECT_DOUBLE_EQ(added.XValue, 5.0 * 1.1 * 1.1);
    EXPECT_GT(added.XValue, xMax);
    EXPECT_EQ(Chart().Xaxis->MaxValue, xMax);

    Click(*window->VisibleCheckBox);
    EXPECT_GE(Chart().Xaxis->MaxValue, added.XValue);
    EXPECT_NEAR(added.Left, ColumnOf(added.XValue), 1);
    EXPECT_NEAR(added.Top, RowOf(added.YValue), 1);
    EXPECT_EQ(Pixel(added.Left, added.Top), Colors::Black);
}

// "Fill Area Under Curve" on "Simple" fills below the line in the curve's
// colour and unticked leaves it empty again; on the columns of "Bar Graph
// Grouped" the flag is stored and the picture stays as it was.
TEST_F(CurveSwitchTest, FillAreaUnderTheLineButNotUnderColumns)
{
    ChooseCurve("Simple", "Untitled Curve");
    const Ref<cCurve> curve = CurveNamed("Untitled Curve");
    const Integer x = ColumnOf(2.5), y = RowOf(1.0);
    EXPECT_NE(Pixel(x, y), kRed);
    Click(*window->FillCheckBox);
    EXPECT_TRUE(curve->FillAreaUnderCurve);
    EXPECT_EQ(Pixel(x, y), kRed);
    EXPECT_NE(Pixel(ColumnOf(1.0), RowOf(4.0)), kRed);  // above the line
    Click(*window->FillCheckBox);
    EXPECT_FALSE(curve->FillAreaUnderCurve);
    EXPECT_NE(Pixel(x, y), kRed);

    ChooseCurve("Bar Graph Grouped", "Windows");
    const Ref<Picture> before = FreshPicture();
    ForgetPicture();
    Click(*window->FillCheckBox);
    EXPECT_TRUE(CurveNamed("Windows")->FillAreaUnderCurve);
    ASSERT_TRUE(Redrawn());
    EXPECT_EQ(Differences(before, Chart().CachePicture), 0);
}

// The best-fit line of "Simple" after a point's Y was written in place (as the
// Data page writes it) and "Add Pt" was clicked: the regression is worked out
// from the points as they now are, not from sums cached before the write, and
// the line is drawn there.
TEST_F(CurveSwitchTest, BestFitLineFollowsAPointWrittenInPlace)
{
    ChooseCurve("Simple", "Untitled Curve");
    const Ref<cCurve> curve = CurveNamed("Untitled Curve");
    const Color trend = RGB(0, 160, 0);
    curve->LinearRegressionLineColour = trend;
    curve->Node(6)->YValue = 0.0;
    Click(*window->AddPtBtn);  // points (0,0) … (4,4), (5,0), (5.5,0)
    Click(*window->LineBestFitCheckBox);
    EXPECT_TRUE(curve->ShowLineBestFit);
    // Least squares over the seven points.
    const Double n = 7, sx = 20.5, sy = 10, sxy = 30, sxx = 85.25;
    const Double slope = (sxy - sx * sy / n) / (sxx - sx * sx / n);
    const Double intercept = sy / n - slope * sx / n;
    EXPECT_NEAR(curve->Slope, slope, 1e-12);
    EXPECT_NEAR(curve->Intercept, intercept, 1e-12);
    const InkBox line = BoundsWhere(Chart().CachePicture, [&](Color c) { return c == trend; });
    ASSERT_FALSE(line.empty);
    // A rising line from the left end of the X axis to its right end.
    const cAxis& h = *Chart().Xaxis;
    EXPECT_NEAR(line.top, RowOf(slope * h.MaxValue + intercept), 2);
    EXPECT_NEAR(line.bottom, RowOf(slope * h.MinValue + intercept), 2);
    EXPECT_NEAR(line.left, ColumnOf(h.MinValue), 2);
    EXPECT_NEAR(line.right, ColumnOf(h.MaxValue), 2);
    Click(*window->LineBestFitCheckBox);
    EXPECT_FALSE(curve->ShowLineBestFit);
    EXPECT_EQ(CountAll(trend), 0);
}

// Unticking "Show Line Best Fit Trend" while the curve is hidden leaves its flag
// but still redraws; selecting the curve again ticks the box from that flag. On
// columns the flag is stored and no line is drawn.
TEST_F(CurveSwitchTest, BestFitKeepsTheFlagOfAHiddenCurveAndDrawsNoLineOnColumns)
{
    ChooseCurve("Simple", "Untitled Curve");
    const Ref<cCurve> curve = CurveNamed("Untitled Curve");
    Click(*window->LineBestFitCheckBox);
    ASSERT_TRUE(curve->ShowLineBestFit);
    Click(*window->VisibleCheckBox);
    ASSERT_FALSE(curve->Visible);
    ForgetPicture();
    Click(*window->LineBestFitCheckBox);
    EXPECT_FALSE(window->LineBestFitCheckBox->Value());
    EXPECT_TRUE(curve->ShowLineBestFit);
    EXPECT_TRUE(Redrawn());
    window->CurvePopupMenu->SetListIndex(-1);
    SelectCurve("Untitled Curve");
    EXPECT_TRUE(window->LineBestFitCheckBox->Value());
    EXPECT_TRUE(curve->ShowLineBestFit);

    ChooseCurve("Bar Graph Grouped", "Windows");
    const Ref<cCurve> windows = CurveNamed("Windows");
    windows->LinearRegressionLineColour = RGB(0, 160, 0);
    Click(*window->LineBestFitCheckBox);
    EXPECT_TRUE(windows->ShowLineBestFit);
    ASSERT_TRUE(Redrawn());
    EXPECT_EQ(CountAll(RGB(0, 160, 0)), 0);
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

}  // namespace curve_switch_tests
