// The axis as data: constructors with the first place of the title, centring the
// title, taking another axis's settings and resetting to defaults.
#include "support/RecordingSink.h"

#include "chart/control/cOrvex.h"
#include "chart/text/cAxis.h"
#include "chart/text/cText.h"

#include "platform/Graphics.h"
#include "platform/Numeric.h"

#include <gtest/gtest.h>

namespace axis_tests {

namespace {

// Pins down the state of an axis and the title object it owns by building axes on a real chart and
// comparing fields; no axis is drawn. Two constructors are exercised, then the operations that
// change a finished axis: centring, copying from another axis, resetting and tearing down. Title
// and tick texts sit behind references, so several tests check object identity as well as values,
// to tell a shared object from a replaced one. Reports go to a message recorder, which the tests
// read to prove that a path was silent or complained exactly once.
const Color kRed = RGB(255, 0, 0);
const Color kBlue = RGB(0, 0, 255);

// GoogleTest builds a fresh fixture for each test, so changes to the chart or picture never carry
// over. Axes are locals of the test bodies and go away before the chart they point at.
class AxisTest : public ::testing::Test {
protected:
    // The numbers are Left, Top, Width, Height, then major and minor tick counts. Red is the axis
    // colour and blue the title colour, kept different so that a mix-up of the two shows.
    Ref<cAxis> MakeAxis(const String& placement, const String& text = "Volts", Boolean isVertical = true)
    {
        return New<cAxis>(&chart, isVertical, text, placement, 100, 50, 10, 200, 4, 3, kRed, kBlue, picture);
    }

    cOrvex chart;
    Ref<Picture> picture = NewPicture(3, 3, 32);
};

struct PlacementCase {
    const char* placement;
    Integer left, top, angle;
};

TEST_F(AxisTest, FullConstructorPlacesTheTitleByPlacementIgnoringCase)
{
    // Axis box: Left 100, Top 50, Width 10, Height 200.
    const PlacementCase cases[] = {
        {"left", 80, 50, 270},   {"Left", 80, 50, 270},  {"right", 120, 50, 270}, {"RIGHT", 120, 50, 270},
        {"below", 100, 250, 0},  {"Below", 100, 250, 0}, {"above", 100, 50, 0},   {"aBoVe", 100, 50, 0},
    };
    // The left title starts 20 pixels before the box, 100 − 20 = 80, and the one below starts at
    // the box's lower edge, 50 + 200 = 250. The two side placements turn the text to 270; the
    // other two leave it at 0.
    for (const PlacementCase& c : cases) {
        const Ref<cAxis> axis = MakeAxis(c.placement);
        EXPECT_EQ(axis->AXISLabelText->Left, c.left) << c.placement;
        EXPECT_EQ(axis->AXISLabelText->Top, c.top) << c.placement;
        EXPECT_EQ(axis->AXISLabelText->TextAngle, c.angle) << c.placement;
    }
    // An unmatched placement would leave a message here, so an empty list shows that all eight
    // spellings were recognised.
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

TEST_F(AxisTest, FullConstructorSetsEveryField)
{
    const Ref<cAxis> axis = MakeAxis("below", "Time", false);
    const cAxis& a = *axis;
    EXPECT_EQ(a.BaseOX.Raw(), &chart);
    EXPECT_EQ(a.Left, 100);
    EXPECT_EQ(a.Top, 50);
    EXPECT_EQ(a.Width, 10);
    EXPECT_EQ(a.Height, 200);
    EXPECT_TRUE(a.Visible);
    EXPECT_EQ(a.Text, "Time");
    EXPECT_EQ(a.NumberMajorTicks, 4);
    EXPECT_EQ(a.NumberMinorTicks, 3);
    // This is the axis's own angle, separate from the title's TextAngle, which is 0 for a title
    // placed below.
    EXPECT_EQ(a.Angle, 90);
    EXPECT_EQ(a.AxisColour, kRed);
    EXPECT_EQ(a.AXISTextPlacement, "below");
    EXPECT_FALSE(a.vertical);
    EXPECT_TRUE(a.AutoSizeMax);
    EXPECT_TRUE(a.AutoSizeMin);
    EXPECT_EQ(a.AXISPict, picture);
    EXPECT_EQ(a.MajorTickFormatSpec, "-#");
    EXPECT_FALSE(a.ShowHairLine);
    EXPECT_EQ(a.HairLineValue, 0.0);
    EXPECT_TRUE(a.ShowTicks);
    EXPECT_EQ(a.MaxValue, 0.0);
    EXPECT_EQ(a.MinValue, 0.0);
    EXPECT_EQ(a.MajorTickDateFormatSpec, "");
    // The list exists but is empty: an upper bound of −1 means no element, not even index 0.
    EXPECT_EQ(a.MajorTickStrings->UBound(), -1);
    EXPECT_EQ(a.PixelsPerUnit, 0.0);
    EXPECT_EQ(a.MajorTickRotationRadians, 0.0);

    const cText& title = *a.AXISLabelText;
    EXPECT_EQ(title.Text, "Time");
    EXPECT_EQ(title.TextColour, kBlue);
    EXPECT_TRUE(title.IsDraggable);
    EXPECT_TRUE(title.CanDragVertical);
    EXPECT_TRUE(title.CanDragHorizontal);
    // The title gets no chart of its own, so its size has to come from the axis's chart.
    EXPECT_TRUE(title.BaseOX.IsNil());

    // Measured with the chart's surface in the title's own font.
    const Ref<Graphics> g = chart.Graphics();
    // Font and size must be set before measuring, because the surface answers for whatever font it
    // currently holds.
    g->SetTextFont(title.TextFont);
    g->SetTextSize(title.TextSize);
    EXPECT_EQ(title.Width, toInt(g->StringWidth("Time")));
    EXPECT_EQ(title.Height, g->TextHeight());
}

TEST_F(AxisTest, TurnedTitleIsMeasuredAsItsPicture)
{
    const Ref<cAxis> axis = MakeAxis("left", "A long axis title");
    const cText& title = *axis->AXISLabelText;
    // An assertion that ends the test, since the lines below dereference the picture.
    ASSERT_FALSE(title.TextPict.IsNil());
    EXPECT_EQ(title.Width, title.TextPict->Width());
    EXPECT_EQ(title.Height, title.TextPict->Height());
    // The text is long on purpose: after a quarter turn its length becomes the height, which only
    // then clearly exceeds the width of one line.
    EXPECT_GT(title.Height, title.Width);  // reads upwards
}

TEST_F(AxisTest, UnknownPlacementIsReportedOnceAndTheTitleStaysAsNew)
{
    const Ref<cAxis> axis = MakeAxis("sideways");
    // Comparing the whole list checks the wording and that there was just one report.
    ASSERT_EQ(TestMessages().messages, QStringList{"Unknown TextPlacement style"});
    const cText& title = *axis->AXISLabelText;
    EXPECT_EQ(title.Left, 0);
    EXPECT_EQ(title.Top, 0);
    EXPECT_EQ(title.TextAngle, 0);
    EXPECT_EQ(title.Text, "Volts");
    // The title is still measured after the report, so an unknown placement costs only its
    // position and angle.
    EXPECT_GT(title.Width, 0);
    EXPECT_GT(title.Height, 0);
    // Construction completes.
    EXPECT_TRUE(axis->vertical);
    EXPECT_TRUE(axis->AutoSizeMin);
    EXPECT_TRUE(title.CanDragHorizontal);
}

TEST_F(AxisTest, ShortConstructorGivesTheDefaults)
{
    const Ref<cAxis> axis = New<cAxis>(&chart);
    const cAxis& a = *axis;
    EXPECT_FALSE(a.vertical);
    EXPECT_EQ(a.Text, "Untitled");
    EXPECT_EQ(a.NumberMajorTicks, 2);
    EXPECT_EQ(a.NumberMinorTicks, 0);
    EXPECT_EQ(a.AxisColour, RGB(0, 0, 0));
    EXPECT_EQ(a.MajorTickFormatSpec, "-#");
    EXPECT_EQ(a.AXISTextPlacement, "left");
    EXPECT_TRUE(a.AXISPict.IsNil());
    EXPECT_EQ(a.MinValue, 0.0);
    EXPECT_EQ(a.MaxValue, 0.0);
    EXPECT_EQ(a.PixelsPerUnit, 0.0);
    EXPECT_TRUE(a.AutoSizeMax && a.AutoSizeMin);
    EXPECT_EQ(a.Left, 0);
    EXPECT_EQ(a.Height, 0);
    const cText& title = *a.AXISLabelText;
    // The default placement is "left" and the box starts at 0, so the title lands at 0 − 20 = −20,
    // outside the box.
    EXPECT_EQ(title.Left, -20);
    EXPECT_EQ(title.Top, 0);
    EXPECT_EQ(title.TextAngle, 270);
    EXPECT_EQ(title.Text, "Untitled");
    EXPECT_EQ(title.TextColour, RGB(0, 0, 0));
    EXPECT_FALSE(title.TextPict.IsNil());
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

TEST_F(AxisTest, NilChartFailsWhenTheTitleIsMeasured)
{
    // The title is measured on the chart's surface during construction, so a nil chart fails here
    // and not at some later drawing.
    EXPECT_THROW(cAxis axis(nullptr), NilObjectException);
}

TEST_F(AxisTest, CentreAxisTextCentresAlongTheAxisOnly)
{
    const Ref<cAxis> axis = MakeAxis("left");
    cText& title = *axis->AXISLabelText;

    axis->vertical = true;
    axis->Top = 50;
    axis->Height = 200;
    title.Left = 7;
    // Sizes are set by hand so the result does not depend on font metrics: 50 + 200 / 2 − 40 / 2 =
    // 130. Left holds an arbitrary 7 to show that the other coordinate is untouched.
    title.Height = 40;
    axis->CentreAxisText();
    EXPECT_EQ(title.Top, 130);
    EXPECT_EQ(title.Left, 7);

    axis->vertical = false;
    axis->Left = 50;
    axis->Width = 300;
    title.Width = 60;
    title.Top = 9;
    axis->CentreAxisText();
    // The horizontal counterpart: 50 + 300 / 2 − 60 / 2 = 170.
    EXPECT_EQ(title.Left, 170);
    EXPECT_EQ(title.Top, 9);

    // An axis may be without a title; centring must then do nothing.
    axis->AXISLabelText = nullptr;
    EXPECT_NO_THROW(axis->CentreAxisText());
}

// An axis whose settings all differ from the defaults.
Ref<cAxis> ConfiguredSource(cOrvex& chart)
{
    const Ref<cAxis> b = New<cAxis>(&chart, true, "B", "right", 30, 40, 5, 300, 6, 2, kRed, kBlue, NewPicture(2, 2, 32));
    b->Angle = 270;
    b->MajorTickRotationRadians = 0.5;
    b->MajorTickDateFormatSpec = "Year";
    b->MajorTickFormatSpec = "0.0";
    b->MaxValue = 9;
    b->MinValue = -3;
    b->PixelsPerUnit = 25;
    b->ShowTicks = false;
    b->ShowHairLine = true;
    b->HairLineValue = 1.5;
    b->AutoSizeMax = false;
    b->AutoSizeMin = false;
    b->AXISLabelText->IsDraggable = false;
    b->AXISLabelText->CanDragVertical = false;
    // One entry makes the list distinguishable from the empty one that a new or reset axis has.
    b->MajorTickStrings->Append("x");
    return b;
}

TEST_F(AxisTest, CloneSettingsCopiesSettingsAndSharesTheTickTexts)
{
    cOrvex otherChart;
    // Chart, orientation, placement, box and colours all differ from the source's, so each later
    // check can tell a copied value from one that was already there.
    const Ref<cAxis> a = New<cAxis>(&otherChart, false, "A", "below", 1, 2, 3, 4, 2, 0, kBlue, kRed, nullptr);
    // The source is visible, so a copied flag would turn this one back to true.
    a->Visible = false;
    const Ref<cAxis> b = ConfiguredSource(chart);

    a->CloneSettings(b);

    EXPECT_EQ(a->Angle, 270);
    EXPECT_EQ(a->MajorTickRotationRadians, 0.5);
    EXPECT_EQ(a->MajorTickDateFormatSpec, "Year");
    EXPECT_EQ(a->MajorTickFormatSpec, "0.0");
    EXPECT_EQ(a->MaxValue, 9.0);
    EXPECT_EQ(a->MinValue, -3.0);
    EXPECT_EQ(a->PixelsPerUnit, 25.0);
    EXPECT_EQ(a->BaseOX.Raw(), &chart);
    EXPECT_FALSE(a->ShowTicks);
    EXPECT_EQ(a->NumberMajorTicks, 6);
    EXPECT_EQ(a->NumberMinorTicks, 2);
    EXPECT_EQ(a->AxisColour, kRed);
    EXPECT_EQ(a->AXISTextPlacement, "right");
    EXPECT_EQ(a->AXISPict, b->AXISPict);
    EXPECT_TRUE(a->ShowHairLine);
    EXPECT_EQ(a->HairLineValue, 1.5);
    EXPECT_TRUE(a->vertical);
    EXPECT_FALSE(a->AutoSizeMax);
    EXPECT_FALSE(a->AutoSizeMin);
    // Not copied: the box, the name, the visibility.
    EXPECT_EQ(a->Left, 1);
    EXPECT_EQ(a->Top, 2);
    EXPECT_EQ(a->Width, 3);
    EXPECT_EQ(a->Height, 4);
    EXPECT_EQ(a->Text, "A");
    EXPECT_FALSE(a->Visible);

    // A new title: empty, unturned, at the source's box corner, with the source
    // title's colour and drag permissions.
    ASSERT_FALSE(a->AXISLabelText.IsNil());
    EXPECT_NE(a->AXISLabelText, b->AXISLabelText);
    const cText& title = *a->AXISLabelText;
    EXPECT_EQ(title.Text, "");
    EXPECT_EQ(title.TextAngle, 0);
    // The corner comes from the source's box (30, 40), although this axis keeps its own box at (1,
    // 2).
    EXPECT_EQ(title.Left, 30);
    EXPECT_EQ(title.Top, 40);
    EXPECT_EQ(title.TextColour, kBlue);
    EXPECT_FALSE(title.IsDraggable);
    EXPECT_FALSE(title.CanDragVertical);
    // The source left this permission on while the other two are off, so the flags must be carried
    // over one by one.
    EXPECT_TRUE(title.CanDragHorizontal);

    // One list for both: texts given to either show in the other.
    EXPECT_EQ(a->MajorTickStrings, b->MajorTickStrings);
    b->MajorTickStrings->Append("y");
    EXPECT_EQ(a->MajorTickStrings->UBound(), 1);
    EXPECT_EQ((*a->MajorTickStrings)(1), "y");
}

TEST_F(AxisTest, CloneSettingsOfNilOrOfItselfKeepsTheAxis)
{
    const Ref<cAxis> b = ConfiguredSource(chart);
    const Ref<cText> oldTitle = b->AXISLabelText;
    b->CloneSettings(nullptr);
    EXPECT_EQ(b->AXISLabelText, oldTitle);
    EXPECT_EQ(b->MaxValue, 9.0);

    // Source and target are the same object here. The title's colour and permissions must survive
    // its replacement; a plain new title would be black and draggable both ways.
    b->CloneSettings(b);
    EXPECT_EQ(b->MaxValue, 9.0);
    EXPECT_EQ(b->AXISLabelText->TextColour, kBlue);
    EXPECT_FALSE(b->AXISLabelText->CanDragVertical);
}

TEST_F(AxisTest, ResetRestoresTheShortConstructorsSettings)
{
    const Ref<cAxis> b = ConfiguredSource(chart);
    b->Visible = false;
    // Holding the old title keeps it alive, so the new one cannot reuse its address and the
    // identity check below stays meaningful.
    const Ref<cText> oldTitle = b->AXISLabelText;

    b->Reset();

    EXPECT_EQ(b->Angle, 90);
    EXPECT_EQ(b->MajorTickRotationRadians, 0.0);
    EXPECT_EQ(b->MajorTickDateFormatSpec, "");
    EXPECT_EQ(b->MajorTickFormatSpec, "-#");
    EXPECT_EQ(b->MajorTickStrings->UBound(), -1);
    EXPECT_EQ(b->PixelsPerUnit, 0.0);
    EXPECT_TRUE(b->ShowTicks);
    EXPECT_EQ(b->NumberMajorTicks, 2);
    EXPECT_EQ(b->NumberMinorTicks, 0);
    EXPECT_EQ(b->AxisColour, RGB(0, 0, 0));
    EXPECT_EQ(b->Text, "Untitled");
    EXPECT_EQ(b->AXISTextPlacement, "left");
    EXPECT_TRUE(b->AXISPict.IsNil());
    EXPECT_FALSE(b->ShowHairLine);
    EXPECT_EQ(b->HairLineValue, 0.0);
    EXPECT_EQ(b->MaxValue, 0.0);
    EXPECT_EQ(b->MinValue, 0.0);
    EXPECT_TRUE(b->AutoSizeMax && b->AutoSizeMin);
    EXPECT_TRUE(b->Visible);  // goInit
    // Kept: the box, the chart, the orientation.
    EXPECT_EQ(b->Left, 30);
    EXPECT_EQ(b->Height, 300);
    EXPECT_EQ(b->BaseOX.Raw(), &chart);
    EXPECT_TRUE(b->vertical);
    // A new title, neither placed, turned nor measured.
    EXPECT_NE(b->AXISLabelText, oldTitle);
    const cText& title = *b->AXISLabelText;
    // Unlike the short constructor, a reset does not pass the name or the placement on to the
    // title: the axis says "Untitled" and "left", while its title is empty at (0, 0).
    EXPECT_EQ(title.Text, "");
    EXPECT_EQ(title.Left, 0);
    EXPECT_EQ(title.Top, 0);
    EXPECT_EQ(title.TextAngle, 0);
    EXPECT_TRUE(title.IsDraggable && title.CanDragVertical && title.CanDragHorizontal);
    EXPECT_EQ(title.TextColour, RGB(0, 0, 0));
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

TEST_F(AxisTest, ResetOfOneSharingAxisLeavesTheOthersTickTexts)
{
    const Ref<cAxis> b = ConfiguredSource(chart);
    const Ref<cAxis> a = New<cAxis>(&chart);
    a->CloneSettings(b);
    b->MajorTickStrings->Append("y");
    // Without sharing at this point the checks below would prove nothing, so the test stops if it
    // is missing.
    ASSERT_EQ(a->MajorTickStrings, b->MajorTickStrings);

    a->Reset();

    EXPECT_EQ(a->MajorTickStrings->UBound(), -1);
    // Reset has to give the axis a new list. Emptying the existing one would also wipe the texts
    // of the axis it was shared with.
    EXPECT_NE(a->MajorTickStrings, b->MajorTickStrings);
    EXPECT_EQ(*b->MajorTickStrings, (Array<String>{"x", "y"}));
    EXPECT_EQ(b->NumberMajorTicks, 6);
    // From now on they are separate lists.
    a->MajorTickStrings->Append("z");
    EXPECT_EQ(b->MajorTickStrings->UBound(), 1);
}

TEST_F(AxisTest, DestructorReleasesTheTitleAndTheChart)
{
    const Ref<cAxis> axis = MakeAxis("left");
    // A weak pointer watches the title without owning it, so it expires only once the last
    // reference is gone.
    const std::weak_ptr<cText> title = axis->AXISLabelText.Shared();
    // Called by hand while the reference still holds the axis, which leaves its fields readable
    // afterwards.
    axis->Destructor();
    EXPECT_TRUE(axis->AXISLabelText.IsNil());
    EXPECT_TRUE(axis->BaseOX.IsNil());
    EXPECT_TRUE(title.expired());
}

}  // namespace

}  // namespace axis_tests
