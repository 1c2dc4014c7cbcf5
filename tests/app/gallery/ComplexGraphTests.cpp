// The "Complex" demonstration chosen through the popup: its three curves, the
// chart's styling, the title, the in-place editor, the styled Y label built once,
// the boxes it sets, and the picture at places computed from the model.
#include "GalleryFixture.h"

#include "chart/text/cStyleRun.h"
#include "chart/text/cStyledText.h"

#include "platform/Numeric.h"

#include <cmath>

namespace complex_graph_tests {

namespace {

using ComplexTest = GalleryFixture;

}  // namespace

// Chooses the row as a user would, then compares each curve's nodes with values worked out again
// here from the formulas. Curves and nodes count from 1, so the zero-based step in each loop is i
// - 1.
TEST_F(ComplexTest, ThreeCurvesWithTheirNodesTypesAndColours)
{
    Open();
    Choose("Complex");
    cOrvex& chart = Chart();
    // An ASSERT, because the curves are fetched by number below and a missing one must end the
    // test here; the node counts are guarded the same way.
    ASSERT_EQ(chart.NumberOfCurves(), 3);

    const Ref<cCurve> signal = chart.Curve(1);
    EXPECT_EQ(signal->Text, "Decaying Signal");
    EXPECT_EQ(signal->goForeColor, RGB(0, 255, 255));
    EXPECT_EQ(signal->CurveType, chart.k2DCartesian);
    EXPECT_FALSE(signal->Join);
    EXPECT_TRUE(signal->FillAreaUnderCurve);
    ASSERT_EQ(signal->NodeCount(), 67);
    EXPECT_EQ(signal->Node(1)->Text, "1");
    EXPECT_EQ(signal->Node(1)->XValue, 0.0);
    EXPECT_EQ(signal->Node(1)->YValue, 20.0);
    EXPECT_EQ(signal->Node(67)->Text, "199");
    EXPECT_EQ(signal->Node(67)->XValue, 6534.0);
    EXPECT_NEAR(signal->Node(67)->YValue, 19.0613, 1e-4);
    for (Integer i = 1; i <= 67; ++i) {
        const Ref<cNode> n = signal->Node(i);
        // The signal is sampled at every third step: node 1 has k = 0 and the value 20, node 67
        // has k = 198, which gives its text "199" (k + 1) and its X value 6534 (33 * 198).
        const Integer k = 3 * (i - 1);
        // The divisor 50.0 and the leading M_PI keep both quotients in floating point; with
        // integer division, -k / 50 would be 0 for every k below 50.
        EXPECT_DOUBLE_EQ(n->YValue, 20 + k * std::exp(-k / 50.0) * std::sin(M_PI * k / 25));
        EXPECT_EQ(n->goForeColor, RGB(255, 0, 0));
        EXPECT_EQ(n->Shape, "circle");
        EXPECT_EQ(n->Width, 5);
    }

    const Ref<cCurve> pie = chart.Curve(2);
    EXPECT_EQ(pie->Text, "Pie");
    EXPECT_EQ(pie->goForeColor, RGB(0, 0, 255));
    EXPECT_EQ(pie->CurveType, chart.k2DPie);
    EXPECT_TRUE(pie->ShowNodeLabels);
    EXPECT_EQ(pie->PieCentreX, 400);
    EXPECT_EQ(pie->PieCentreY, 130);
    EXPECT_FALSE(pie->PiePercentageBelow);
    EXPECT_TRUE(pie->NodesShowErrorBars);
    ASSERT_EQ(pie->NodeCount(), 10);
    // Channels above 255 are clamped; halves round away from zero.
    const Color colours[] = {RGB(255, 255, 255), RGB(255, 255, 128), RGB(255, 255, 85), RGB(255, 255, 64),
                             RGB(255, 255, 51),  RGB(255, 213, 43),  RGB(255, 182, 36), RGB(255, 159, 32),
                             RGB(255, 142, 28),  RGB(255, 128, 26)};
    for (Integer i = 1; i <= 10; ++i) {
        SCOPED_TRACE(i);
        const Ref<cNode> n = pie->Node(i);
        EXPECT_EQ(n->Text, "Node " + Str(i));
        EXPECT_EQ(n->XValue, 1000.0 * i);
        EXPECT_EQ(n->YValue, 10.0 * i + 20);
        // The table follows 255 / i for blue and 1275 / i for green, capped at 255. For i = 6
        // these are 42.5 and 212.5, hence 43 and 213; up to i = 5 green stays at the cap.
        EXPECT_EQ(n->goForeColor, colours[i - 1]);
        EXPECT_EQ(n->Width, 25);
        EXPECT_TRUE(n->ShowErrorBars);
        // The X error bars are lopsided, 5% upwards and 15% downwards: node 2 at 2000 reaches 100
        // to the right and 300 to the left. The Y bars are 10% both ways.
        EXPECT_EQ(n->XErrorUpperLimit, 0.05 * n->XValue);
        EXPECT_EQ(n->XErrorLowerLimit, 0.15 * n->XValue);
        EXPECT_EQ(n->YErrorUpperLimit, 0.1 * n->YValue);
        EXPECT_EQ(n->YErrorLowerLimit, 0.1 * n->YValue);
    }

    const Ref<cCurve> growth = chart.Curve(3);
    EXPECT_EQ(growth->Text, "Growth curve");
    EXPECT_EQ(growth->goForeColor, RGB(255, 0, 0));
    EXPECT_TRUE(growth->Join);
    ASSERT_EQ(growth->NodeCount(), 9);
    for (Integer i = 1; i <= 9; ++i) {
        const Ref<cNode> n = growth->Node(i);
        const Integer k = i - 1;
        EXPECT_EQ(n->Text, Str(i));
        EXPECT_EQ(n->XValue, 500.0 * k + 80);
        // For the last node k = 8, so Y is 64 + 50 + 1.04 = 115.04 and X is 4080.
        EXPECT_DOUBLE_EQ(n->YValue, k * k + 50 + 0.13 * k);
        // Raw() compares identity: the nodes must share the resource's picture object, and an
        // equal copy would fail.
        EXPECT_EQ(n->NodePict.Raw(), resources->pictures[168].Raw());
        EXPECT_EQ(n->Width, 20);  // the picture's size
        EXPECT_EQ(n->Height, 30);
    }
    for (Integer i = 1; i <= 3; ++i) EXPECT_TRUE(chart.Curve(i)->autoCalculateStats);
    // An exception inside a builder is reported as a message instead of reaching the test, so an
    // empty list is what shows that the builder ran through. The joined texts appear on failure.
    EXPECT_TRUE(TestMessages().messages.isEmpty()) << TestMessages().messages.join("|").toStdString();
}

TEST_F(ComplexTest, StylingTitleEditorAndBoxes)
{
    Open();
    // Ticked beforehand so that the checks for a cleared box and a hidden glass further down prove
    // that choosing "Complex" switched them off.
    window->MagnifyingGlassCheckBox->SetValue(true);
    ASSERT_TRUE(Chart().ShowMagnifyingGlass);
    Choose("Complex");
    cOrvex& chart = Chart();
    EXPECT_EQ(chart.BackGroundColour, RGB(0xF0, 0xD4, 0xAA));
    EXPECT_TRUE(chart.GraphRegion->HasBackgroundColor);
    EXPECT_EQ(chart.GraphRegion->goForeColor, RGB(0xDE, 0xDE, 0x8C));
    EXPECT_TRUE(chart.GraphRegion->HasGradient);
    EXPECT_EQ(chart.GraphRegion->BackGroundPicture.Raw(), resources->pictures[169].Raw());
    EXPECT_FALSE(chart.GraphRegion->ScaleBackGroundPicture);
    EXPECT_FALSE(chart.ShowHorizontalGrid);
    EXPECT_EQ(chart.RegionGraphInsetDistanceLeft, 60);
    EXPECT_EQ(chart.RegionGraphInsetDistanceBottom, 60);
    EXPECT_TRUE(chart.ShowNodeInfo);
    EXPECT_EQ(chart.InLineEditField.Raw(), window->EditField1.Raw());
    EXPECT_TRUE(chart.Xaxis->Visible);
    EXPECT_TRUE(chart.Yaxis->Visible);
    EXPECT_FALSE(chart.X2Axis->Visible);
    EXPECT_FALSE(chart.Y2axis->Visible);
    EXPECT_EQ(chart.Yaxis->MajorTickFormatSpec, "-#.0");
    EXPECT_FALSE(window->MagnifyingGlassCheckBox->Value());
    EXPECT_FALSE(chart.ShowMagnifyingGlass);
    // Start-up already ticks this box; TheTimerAfterEachBuilder covers the choice made with the
    // box clear.
    EXPECT_TRUE(window->AnimateWaveCheckBox->Value());

    // The popup centred "Complex" by the window's font; the builder moved it left
    // by half of "Orvex" on the chart's surface; the layout kept the region width.
    EXPECT_EQ(chart.title->Text, "Orvex");
    EXPECT_EQ(chart.title->TextFont, "Times");
    EXPECT_EQ(chart.title->TextSize, 14);
    EXPECT_TRUE(chart.title->TextUnderLine);
    // The position is converted to Integer here and again after the second shift, so the two steps
    // must not be merged into one sum. With "Complex" 51 wide and "Orvex" 40 wide, it goes from 13
    // + 291.5 - 25.5 = 279 to 259.
    const Integer centred = toInt(13 + 583 / 2.0 - window->Graphics()->StringWidth("Complex") / 2.0);
    EXPECT_EQ(chart.title->Left, toInt(centred - chart.ReturnStringWidth("Orvex") / 2.0));
    EXPECT_EQ(chart.title->Top, 13);
}

TEST_F(ComplexTest, TheYLabelIsStyledOnceAndAgainOnlyAfterItsTextChanged)
{
    Open();
    Choose("Complex");
    const Ref<cText> label = Chart().Yaxis->AXISLabelText;
    const Ref<cStyledText> styled = label->StyledText;
    ASSERT_EQ(styled->NumberOfStyles(), 7);
    struct Run {
        const char* text;
        bool sub, super;
        Integer superSize;
        const char* subFont;
    };
    // Size and font settings carry over to later runs: the subscript font stays "Symbol" from the
    // second run on, and the superscript size stays 9 from the first superscript on, even in runs
    // that are neither.
    const Run runs[] = {{"Y", false, false, 10, "System"},    {"b", true, false, 10, "Symbol"},
                        {" x 10", false, false, 10, "Symbol"}, {"-3", false, true, 9, "Symbol"},
                        {" (km.s", false, false, 9, "Symbol"}, {"-1", false, true, 9, "Symbol"},
                        {")", false, false, 9, "Symbol"}};
    for (Integer i = 1; i <= 7; ++i) {
        const Ref<cStyleRun> run = styled->StyleArray(i);
        const Run& want = runs[i - 1];
        SCOPED_TRACE(want.text);
        EXPECT_EQ(run->Text, want.text);
        EXPECT_EQ(run->Subscript, want.sub);
        EXPECT_EQ(run->Superscript, want.super);
        EXPECT_EQ(run->SuperscriptTextSize, want.superSize);
        EXPECT_EQ(run->SubscriptTextFont, want.subFont);
        EXPECT_EQ(run->TextSize, 10);
        EXPECT_EQ(run->TextFont, "System");
        EXPECT_EQ(run->TextColour, label->TextColour);
        EXPECT_EQ(run->SubScriptOffset, 7);
    }
    EXPECT_FALSE(label->TextPict.IsNil());
    EXPECT_EQ(label->Width, label->TextPict->Width());

    // Away and back without a change of the label: the same seven runs.
    Choose("Simple");
    Choose("Complex");
    // Styling the label a second time on top of the existing runs would give 14 here.
    EXPECT_EQ(styled->NumberOfStyles(), 7);
    // The share market gives the label a plain text, which empties the runs.
    Choose("Sharemarket");
    EXPECT_EQ(Chart().Yaxis->AXISLabelText->StyledText->NumberOfStyles(), 0);
    Choose("Complex");
    // Emptied runs must make the builder style the label again, so its "once" cannot be a flag
    // that is set for good.
    EXPECT_EQ(Chart().Yaxis->AXISLabelText->StyledText->NumberOfStyles(), 7);
}

// Probes at places taken from the model: the chart's own background, the badge's
// black corner at the plot region's top-left, the signal's red circles and the
// black corner of each growth picture.
TEST_F(ComplexTest, ThePictureAtPlacesComputedFromTheModel)
{
    Open();
    Choose("Complex");
    cOrvex& chart = Chart();
    // Pixel() reads through this picture, so the test must stop here if nothing was rendered.
    ASSERT_FALSE(chart.CachePicture.IsNil());
    const Ref<cGraphObject> region = chart.GraphRegion;
    EXPECT_EQ(Pixel(20, 20), RGB(0xF0, 0xD4, 0xAA));
    EXPECT_EQ(Pixel(region->Left + 2, region->Top + 2), RGB(0, 0, 0));

    const Ref<cCurve> pie = chart.Curve(2);
    const Ref<cCurve> growth = chart.Curve(3);
    // Tells whether a signal node can be probed without another drawing over it: the pie with its
    // surroundings, the growth pictures or the badge.
    const auto clearOfOthers = [&](Integer x, Integer y) {
        if (std::hypot(x - pie->PieCentreX, y - pie->PieCentreY) < 120) return false;
        for (Integer g = 1; g <= growth->NodeCount(); ++g) {
            const Ref<cNode> n = growth->Node(g);
            // Growth pictures are 20 by 30 and centred on their node, so these limits are the half
            // sizes 10 and 15 plus a margin of 6.
            if (std::abs(x - n->Left) < 16 && std::abs(y - n->Top) < 21) return false;
        }
        // Only the corner rectangle is excluded, hence the "or": a point 10 to the right and 50
        // below the region's corner is clear.
        return x > region->Left + 25 || y > region->Top + 35;  // clear of the badge
    };
    int probed = 0;
    const Ref<cCurve> signal = chart.Curve(1);
    // Circles of their own: 6 pixels from their neighbours and from the left edge
    // of the fill under the signal.
    const auto apart = [&](Integer i) {
        const Ref<cNode> n = signal->Node(i);
        // The end nodes have a single neighbour; the bounds check skips j = 0 and j = NodeCount()
        // + 1 before Node(j) is called.
        for (Integer j : {i - 1, i + 1})
            if (j >= 1 && j <= signal->NodeCount() &&
                std::hypot(n->Left - signal->Node(j)->Left, n->Top - signal->Node(j)->Top) < 6)
                return false;
        return n->Left > region->Left + 6;
    };
    for (Integer i = 1; i <= signal->NodeCount(); ++i) {
        const Ref<cNode> n = signal->Node(i);
        if (!clearOfOthers(n->Left, n->Top) || !apart(i)) continue;
        SCOPED_TRACE(i);
        EXPECT_EQ(Pixel(n->Left, n->Top), RGB(255, 0, 0));
        ++probed;
    }
    // Without a minimum, the test would also pass if the filters skipped every node and no pixel
    // was examined.
    EXPECT_GE(probed, 20);
    for (Integer g = 1; g <= growth->NodeCount(); ++g) {
        const Ref<cNode> n = growth->Node(g);
        SCOPED_TRACE(g);
        // Half the picture's size leads from the node to the top-left corner, and one more pixel
        // steps inside it: a node at (200, 150) is probed at (191, 136). No filter applies, so all
        // nine corners must be visible.
        EXPECT_EQ(Pixel(n->Left - 10 + 1, n->Top - 15 + 1), RGB(0, 0, 0));
    }
}

}  // namespace complex_graph_tests
