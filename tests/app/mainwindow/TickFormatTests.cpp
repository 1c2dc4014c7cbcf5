// The Axis page's tick-label formats: the pattern field, the 23 ready-made
// patterns of its popup (each checked by the texts the axis then gives its tick
// values) and "Show Quarters", on demonstrations chosen through the graph-type
// popup.
#include "../gallery/GalleryFixture.h"

#include "platform/Format.h"
#include "platform/Text.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <functional>
#include <vector>

namespace tick_format_tests {

namespace {

class TickFormatTest : public GalleryFixture {
protected:
    void SetUp() override
    {
        GalleryFixture::SetUp();
        Open();
        window->WaveTimer->SetMode(0);
        TestMessages().messages.clear();
        // Every layout raises the chart's Resized; counted to tell a layout from a
        // repaint.
        // The window attaches no handler of its own to Resized (ControlTableTests).
        Chart().Resized = [this] { ++layouts; };
    }
    void ChooseAxis(const char* name)
    {
        for (Integer row = 0; row < window->AxisPopupMenu->ListCount(); ++row)
            if (window->AxisPopupMenu->List(row) == name) window->AxisPopupMenu->SetListIndex(row);
        ASSERT_EQ(window->AxisPopupMenu->Text(), name);
    }
    // The preset popup's row with this pattern as its tag.
    Integer PresetRow(const String& pattern) const
    {
        for (Integer row = 0; row < window->MajorTickFormatSpecPopupMenu->ListCount(); ++row)
            if (window->MajorTickFormatSpecPopupMenu->RowTag(row) == pattern) return row;
        return -1;
    }
    // Forgets the last picture and the layouts, to see what the next step redraws.
    void Watch()
    {
        Chart().CachePicture = nullptr;
        layouts = 0;
    }
    bool Redrawn() const { return !Chart().CachePicture.IsNil(); }
    // Pixels that are not the chart's white in the strip left of the "Y" axis,
    // where its tick labels are drawn.
    int InkLeftOfY() const
    {
        const cAxis& y = *Chart().Yaxis;
        const Ref<RGBSurface> s = Chart().CachePicture->RGBSurface();
        int ink = 0;
        for (Integer py = y.Top - 8; py <= y.Top + y.Height + 8; ++py)
            for (Integer px = 0; px < y.Left - 1; ++px)
                if (!(s->Pixel(px, py) == Colors::White)) ++ink;
        return ink;
    }

    int layouts = 0;
};

struct PresetCase {
    const char* label;
    const char* pattern;
    // The texts of 1234.5678, -2.5 and 0.25.
    const char* large;
    const char* negative;
    const char* fraction;
};

// In popup order. What each label says: decimal places kept, significant
// figures in scientific form, percent (x 100), currency signs, negative amounts
// in parentheses without a minus sign.
const PresetCase kPresets[] = {
    {"Full Precision (Decimal)", "-########.#########", "1234.5678", "-2.5", ".25"},
    {"Zero Decimal Figures", "-########0", "1235", "-3", "0"},
    {"One Decimal Figure", "-########0.0", "1234.6", "-2.5", "0.3"},
    {"Two Decimal Figures", "-########0.00", "1234.57", "-2.50", "0.25"},
    {"Three Decimal Figures", "-########0.000", "1234.568", "-2.500", "0.250"},
    {"Four Decimal Figures", "-########0.0000", "1234.5678", "-2.5000", "0.2500"},
    {"One Significant Figure (Scientific)", "-0E+", "1E+3", "-3E+0", "3E-1"},
    {"Two Significant Figures", "-0.0E+", "1.2E+3", "-2.5E+0", "2.5E-1"},
    {"Three Significant Figures", "-0.00E+", "1.23E+3", "-2.50E+0", "2.50E-1"},
    {"Four Significant Figures", "-0.000E+", "1.235E+3", "-2.500E+0", "2.500E-1"},
    {"Five Significant Figures", "-0.0000E+", "1.2346E+3", "-2.5000E+0", "2.5000E-1"},
    {"Zero Decimal Figures (Percent)", "########0%;(########0%)", "123457%", "(250%)", "25%"},
    {"One Decimal Figure", "########0.0%;(########0.0%)", "123456.8%", "(250.0%)", "25.0%"},
    {"Two Decimal Figures", "########0.00%;(########0.00%)", "123456.78%", "(250.00%)", "25.00%"},
    {"Three Decimal Figures", "########0.000%;(########0.000%)", "123456.780%", "(250.000%)", "25.000%"},
    {"Four Decimal Figures", "########0.0000%;(########0.0000%)", "123456.7800%", "(250.0000%)", "25.0000%"},
    {"Dollars No Cents (Currency)", "\\$########0;(\\$########0)", "$1235", "($3)", "$0"},
    {"Dollars With Cents", "\\$########0.00;(\\$########0.00)", "$1234.57", "($2.50)", "$0.25"},
    {"Deutsch Mark No pfenning (Currency)", "\\D\\M########0;(\\D\\M########0)", "DM1235", "(DM3)", "DM0"},
    {"Deutsch Mark with pfenning", "\\D\\M########0.00;(\\D\\M########0.00)", "DM1234.57", "(DM2.50)", "DM0.25"},
    {"Yen (Currency)", "########0\\ \\\u00A5;(########0\\ \\\u00A5)", "1235 \u00A5", "(3 \u00A5)", "0 \u00A5"},
    {"Pound Sterling (Currency)", "\\\u00A3########0;(\\\u00A3########0)", "\u00A31235", "(\u00A33)", "\u00A30"},
    {"Pound Sterling with Pence", "\\\u00A3########0.00;(\\\u00A3########0.00)", "\u00A31234.57", "(\u00A32.50)",
     "\u00A30.25"},
};

}  // namespace

TEST_F(TickFormatTest, PresetPopupHoldsTheTwentyThreePatternsInSevenGroups)
{
    const PopupMenu& popup = *window->MajorTickFormatSpecPopupMenu;
    // Separators take up rows: after presets 6, 11, 16, 18, 20 and 21.
    const std::vector<Integer> separators = {6, 12, 18, 21, 24, 26};
    ASSERT_EQ(popup.ListCount(), 23 + 6);
    EXPECT_EQ(popup.ListIndex(), -1);
    Integer preset = 0;
    for (Integer row = 0; row < popup.ListCount(); ++row) {
        SCOPED_TRACE(row);
        if (std::find(separators.begin(), separators.end(), row) != separators.end()) {
            EXPECT_EQ(popup.RowTag(row), "");
            continue;
        }
        const PresetCase& p = kPresets[preset++];
        EXPECT_EQ(popup.List(row), QString::fromUtf8(p.label));
        EXPECT_EQ(popup.RowTag(row), QString::fromUtf8(p.pattern));
    }
    EXPECT_EQ(preset, 23);
}

TEST_F(TickFormatTest, EachPresetChosenThroughThePopupFormatsTheAxisTicksAsItsLabelSays)
{
    Choose("Simple");
    ChooseAxis("Y");
    const Ref<cAxis> y = Chart().Yaxis;
    for (const PresetCase& p : kPresets) {
        const String pattern = QString::fromUtf8(p.pattern);
        SCOPED_TRACE(p.pattern);
        const Integer row = PresetRow(pattern);
        ASSERT_GE(row, 0);
        Watch();
        window->MajorTickFormatSpecPopupMenu->SetListIndex(row);
        EXPECT_EQ(window->MajorTickFormatSpecPopupMenu->Text(), QString::fromUtf8(p.label));
        EXPECT_EQ(window->MajorTickFormatSpec->Text(), pattern);
        EXPECT_EQ(y->MajorTickFormatSpec, pattern);
        // A repaint through the field's handler, no new layout.
        EXPECT_TRUE(Redrawn());
        EXPECT_EQ(layouts, 0);
        // The texts the axis gives its tick values.
        EXPECT_EQ(Format(1234.5678, y->MajorTickFormatSpec), QString::fromUtf8(p.large));
        EXPECT_EQ(Format(-2.5, y->MajorTickFormatSpec), QString::fromUtf8(p.negative));
        EXPECT_EQ(Format(0.25, y->MajorTickFormatSpec), QString::fromUtf8(p.fraction));
        // The axis's own top label: its maximum, formatted.
        EXPECT_EQ(Format(y->MaxValue, y->MajorTickFormatSpec), Format(y->MaxValue, pattern));
    }
    // "X" kept its own pattern throughout.
    EXPECT_EQ(Chart().Xaxis->MajorTickFormatSpec, "-#");
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

TEST_F(TickFormatTest, MoreDecimalPlacesDrawWiderLabelsBesideTheAxis)
{
    Choose("Simple");
    ChooseAxis("Y");
    window->MajorTickFormatSpecPopupMenu->SetListIndex(PresetRow("-########0"));
    const int zeroPlaces = InkLeftOfY();
    window->MajorTickFormatSpecPopupMenu->SetListIndex(PresetRow("-########0.0000"));
    const int fourPlaces = InkLeftOfY();
    window->MajorTickFormatSpecPopupMenu->SetListIndex(PresetRow("\\$########0.00;(\\$########0.00)"));
    const int dollars = InkLeftOfY();
    EXPECT_GT(zeroPlaces, 0);
    EXPECT_GT(fourPlaces, zeroPlaces + 20);
    EXPECT_GT(dollars, zeroPlaces + 20);
}

TEST_F(TickFormatTest, PercentPresetIsFoundByItsRowNotItsLabel)
{
    Choose("Simple");
    ChooseAxis("Y");
    // Rows 2 and 14 (counting separators) both read "One Decimal Figure".
    const Integer percent = PresetRow("########0.0%;(########0.0%)");
    ASSERT_EQ(percent, 14);
    ASSERT_EQ(window->MajorTickFormatSpecPopupMenu->List(2), window->MajorTickFormatSpecPopupMenu->List(14));
    window->MajorTickFormatSpecPopupMenu->SetListIndex(percent);
    EXPECT_EQ(Chart().Yaxis->MajorTickFormatSpec, "########0.0%;(########0.0%)");
    window->MajorTickFormatSpecPopupMenu->SetListIndex(2);
    EXPECT_EQ(Chart().Yaxis->MajorTickFormatSpec, "-########0.0");
}

TEST_F(TickFormatTest, TypedPatternIsStoredAtEveryKeystrokeOnTheChosenAxisOnly)
{
    Choose("Simple");
    ChooseAxis("Y");
    auto* field = qobject_cast<QLineEdit*>(window->MajorTickFormatSpec->Widget());
    ASSERT_NE(field, nullptr);
    window->MajorTickFormatSpec->SetEnabled(true);
    window->MajorTickFormatSpec->SetText("#");
    window->MajorTickFormatSpec->SetText("");
    EXPECT_EQ(Chart().Yaxis->MajorTickFormatSpec, "");  // an empty pattern is stored too
    QStringList stored;
    int repaints = 0;
    window->MajorTickFormatSpec->TextChange = [&, old = std::move(window->MajorTickFormatSpec->TextChange)] {
        Watch();
        old();
        stored << Chart().Yaxis->MajorTickFormatSpec;
        repaints += Redrawn() ? 1 : 0;
    };
    QTest::keyClicks(field, "0.0");
    EXPECT_EQ(stored, QStringList({"0", "0.", "0.0"}));
    EXPECT_EQ(repaints, 3);
    EXPECT_EQ(layouts, 0);
    EXPECT_EQ(Format(2.25, Chart().Yaxis->MajorTickFormatSpec), "2.3");

    // Choosing another axis loads nothing into the field; that axis keeps its
    // own pattern until the field is edited while it is chosen.
    const String xPattern = Chart().Xaxis->MajorTickFormatSpec;
    ChooseAxis("X");
    EXPECT_EQ(window->MajorTickFormatSpec->Text(), "0.0");
    EXPECT_EQ(Chart().Xaxis->MajorTickFormatSpec, xPattern);
    QTest::keyClick(field, Qt::Key_Backspace);
    EXPECT_EQ(Chart().Xaxis->MajorTickFormatSpec, "0.");
    EXPECT_EQ(Chart().Yaxis->MajorTickFormatSpec, "0.0");
}

TEST_F(TickFormatTest, WithoutAChosenAxisOrUnderTheGuardNothingIsStored)
{
    Choose("Simple");
    const Ref<cAxis> y = Chart().Yaxis;
    const String before = y->MajorTickFormatSpec;
    struct Case {
        const char* what;
        Integer axisRow;  // -1: none chosen
        bool guarded;
    };
    const Case cases[] = {{"no axis chosen", -1, false}, {"guard set", 1, true}};
    const Integer dollars = PresetRow("\\$########0.00;(\\$########0.00)");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        window->AxisPopupMenu->SetListIndex(c.axisRow);
        window->MajorTickFormatSpec->SetText("-#");
        window->MajorTickFormatSpecPopupMenu->SetListIndex(-1);
        y->MajorTickFormatSpec = before;
        Chart().IgnoreChange = c.guarded;
        Watch();
        window->MajorTickFormatSpec->SetText("0.000");
        EXPECT_EQ(y->MajorTickFormatSpec, before);
        EXPECT_FALSE(Redrawn());
        window->MajorTickFormatSpecPopupMenu->SetListIndex(dollars);
        // Under the guard the preset does not even reach the field.
        EXPECT_EQ(window->MajorTickFormatSpec->Text(), c.guarded ? "0.000" : "\\$########0.00;(\\$########0.00)");
        EXPECT_EQ(y->MajorTickFormatSpec, before);
        EXPECT_FALSE(Redrawn());
        Chart().IgnoreChange = false;
    }
}

TEST_F(TickFormatTest, EventsFromCodeRaiseTheHandlersOnlyOnAChangeOfValue)
{
    Choose("Simple");
    ChooseAxis("Y");
    const Integer dollars = PresetRow("\\$########0.00;(\\$########0.00)");
    const Integer yen = PresetRow("########0\\ \\\u00A5;(########0\\ \\\u00A5)");
    int fieldRuns = 0;
    window->MajorTickFormatSpec->TextChange = [&, old = std::move(window->MajorTickFormatSpec->TextChange)] {
        ++fieldRuns;
        old();
    };
    struct Step {
        const char* what;
        std::function<void()> act;
        int fieldRuns;  // the field handler's runs so far
        bool redrawn;
    };
    const Step steps[] = {
        {"a new text", [&] { window->MajorTickFormatSpec->SetText("0.0"); }, 1, true},
        {"the same text", [&] { window->MajorTickFormatSpec->SetText("0.0"); }, 1, false},
        {"a new preset", [&] { window->MajorTickFormatSpecPopupMenu->SetListIndex(dollars); }, 2, true},
        // The popup raises Change again for the row it shows; the field's text is
        // the same, so nothing is stored or redrawn.
        {"the same preset", [&] { window->MajorTickFormatSpecPopupMenu->SetListIndex(dollars); }, 2, false},
        {"another preset", [&] { window->MajorTickFormatSpecPopupMenu->SetListIndex(yen); }, 3, true},
        {"no preset row", [&] { window->MajorTickFormatSpecPopupMenu->SetListIndex(-1); }, 3, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        Watch();
        s.act();
        EXPECT_EQ(fieldRuns, s.fieldRuns);
        EXPECT_EQ(Redrawn(), s.redrawn);
    }
    // "Show Quarters" runs once per change of its value.
    int boxRuns = 0;
    window->NumericAxisTicksCheckBox->Action = [&, old = std::move(window->NumericAxisTicksCheckBox->Action)] {
        ++boxRuns;
        old();
    };
    for (const bool value : {true, true, false, false}) window->NumericAxisTicksCheckBox->SetValue(value);
    EXPECT_EQ(boxRuns, 2);
}

TEST_F(TickFormatTest, ShowQuartersLabelsTheSharedAxesAndUntickingGivesTenIntervals)
{
    // The start-up demonstration: "X2" shares the tick-text list of "X".
    ASSERT_EQ(window->GraphTypePopupMenu->Text(), "Sharemarket");
    const Ref<cAxis> x = Chart().Xaxis;
    const Ref<cAxis> x2 = Chart().X2Axis;
    ChooseAxis("X");
    auto* box = qobject_cast<QCheckBox*>(window->NumericAxisTicksCheckBox->Widget());
    ASSERT_NE(box, nullptr);
    window->NumericAxisTicksCheckBox->SetEnabled(true);
    // Not guarded: a click under the guard still acts.
    Chart().IgnoreChange = true;
    Watch();
    QTest::mouseClick(box, Qt::LeftButton);
    Chart().IgnoreChange = false;
    ASSERT_TRUE(window->NumericAxisTicksCheckBox->Value());
    EXPECT_EQ(x->MajorTickStrings->UBound(), 3);
    EXPECT_EQ((*x->MajorTickStrings)(0), "Q4");
    EXPECT_EQ((*x->MajorTickStrings)(3), "Q1");
    EXPECT_EQ(x->NumberMajorTicks, 3);
    EXPECT_EQ(x2->MajorTickStrings.Raw(), x->MajorTickStrings.Raw());
    EXPECT_EQ(layouts, 1);  // a layout with its redraw
    EXPECT_TRUE(Redrawn());

    // Another demonstration keeps the texts and the tick.
    Choose("Simple");
    EXPECT_TRUE(window->NumericAxisTicksCheckBox->Value());
    EXPECT_EQ(x->MajorTickStrings->UBound(), 3);

    // Unticked with "X2" chosen: both lose the texts, only "X2" gets ten intervals.
    Choose("Sharemarket");
    ChooseAxis("X2");
    const Integer xCount = x->NumberMajorTicks;
    Watch();
    QTest::mouseClick(box, Qt::LeftButton);
    ASSERT_FALSE(window->NumericAxisTicksCheckBox->Value());
    EXPECT_EQ(x2->MajorTickStrings->UBound(), -1);
    EXPECT_EQ(x->MajorTickStrings->UBound(), -1);
    EXPECT_EQ(x2->NumberMajorTicks, 10);
    EXPECT_EQ(x->NumberMajorTicks, xCount);
    EXPECT_EQ(layouts, 1);
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

TEST_F(TickFormatTest, QuartersDrawFourLabelsWhereTenIntervalsDrawEleven)
{
    Choose("Simple");
    ChooseAxis("X");
    const cAxis& x = *Chart().Xaxis;
    // Ink below the "X" axis, where its tick labels go.
    const auto inkBelowX = [&] {
        const Ref<RGBSurface> s = Chart().CachePicture->RGBSurface();
        int ink = 0;
        for (Integer py = x.Top + 2; py < std::min(x.Top + 40, Chart().CachePicture->Height()); ++py)
            for (Integer px = x.Left - 10; px <= x.Left + x.Width + 10; ++px)
                if (!(s->Pixel(px, py) == Colors::White)) ++ink;
        return ink;
    };
    window->NumericAxisTicksCheckBox->SetValue(true);
    EXPECT_EQ(x.NumberMajorTicks, 3);
    const int quarters = inkBelowX();
    window->NumericAxisTicksCheckBox->SetValue(false);
    EXPECT_EQ(x.NumberMajorTicks, 10);
    const int eleven = inkBelowX();
    EXPECT_GT(quarters, 0);
    EXPECT_GT(eleven, quarters + 50);
}

TEST_F(TickFormatTest, ShowQuartersWithNoAxisChosenChangesNoAxis)
{
    Choose("Simple");
    window->AxisPopupMenu->SetListIndex(-1);
    std::vector<Integer> counts;
    for (const char* name : {"X", "Y", "X2", "Y2", "Z"}) counts.push_back(Chart().GetAXIS(name)->NumberMajorTicks);
    window->NumericAxisTicksCheckBox->SetValue(true);
    window->NumericAxisTicksCheckBox->SetValue(false);
    std::size_t i = 0;
    for (const char* name : {"X", "Y", "X2", "Y2", "Z"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Chart().GetAXIS(name)->NumberMajorTicks, counts[i++]);
        EXPECT_EQ(Chart().GetAXIS(name)->MajorTickStrings->UBound(), -1);
    }
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

}  // namespace tick_format_tests
