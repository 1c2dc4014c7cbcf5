// The Axis page: choosing an axis loads the page under the loading guard; the
// range fields, their arrows and AutoSize boxes, the tick count, the hair line,
// the visibility box and the label controls write back into the chosen axis.
// Everything runs on demonstrations chosen through the graph-type popup.
#include "../gallery/GalleryFixture.h"

#include "chart/text/cStyledText.h"

#include "platform/Numeric.h"
#include "platform/SystemColors.h"
#include "platform/TabPanel.h"
#include "platform/Text.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <functional>
#include <limits>

namespace axis_page_tests {

namespace {

// What the page's handlers can change on an axis and its label.
struct AxisState {
    double max, min;
    bool autoMax, autoMin;
    Integer ticks;
    bool hairShown;
    double hairValue;
    bool visible;
    QString label;
    bool draggable, horizontal, vertical;
    bool operator==(const AxisState&) const = default;
};

AxisState StateOf(const cAxis& a)
{
    const cText& l = *a.AXISLabelText;
    return {a.MaxValue, a.MinValue,     a.AutoSizeMax, a.AutoSizeMin, a.NumberMajorTicks,    a.ShowHairLine,
            a.HairLineValue, a.Visible, l.Text,        l.IsDraggable, l.CanDragHorizontal, l.CanDragVertical};
}

class AxisPageTest : public GalleryFixture {
protected:
    void SetUp() override
    {
        GalleryFixture::SetUp();
        Open();
        window->TabPanel1->SetValue(1);
        TestMessages().messages.clear();
    }
    // Chooses a demonstration as the user does, with its animation stopped so
    // that no timer tick interferes.
    void Show(const QString& demonstration)
    {
        Choose(demonstration);
        window->WaveTimer->SetMode(0);
    }
    // Chooses the axis row with this text in the Axis popup.
    void Pick(const QString& axis)
    {
        for (Integer row = 0; row < window->AxisPopupMenu->ListCount(); ++row)
            if (window->AxisPopupMenu->List(row) == axis) window->AxisPopupMenu->SetListIndex(row);
        ASSERT_EQ(window->AxisPopupMenu->Text(), axis);
    }
    cAxis& Axis(const QString& name) const { return *Chart().GetAXIS(name); }
    // Counts the chart's layouts from now on.
    int& CountLayouts()
    {
        layouts = 0;
        Chart().Resized = [this] { ++layouts; };
        return layouts;
    }
    void Type(EditField& field, const char* keys) { QTest::keyClicks(field.Widget(), keys); }
    // Empties a field as the user does: everything selected, then Backspace.
    void Erase(EditField& field)
    {
        field.SetSelStart(0);
        field.SetSelLength(Len(field.Text()));
        QTest::keyClick(field.Widget(), Qt::Key_Backspace);
    }
    // A click on the box's tick mark.
    void Click(CheckBox& box)
    {
        QTest::mouseClick(box.Widget(), Qt::LeftButton, {}, QPoint(6, box.Widget()->height() / 2));
    }

    // The fifteen controls the loading enables and a missing choice disables.
    std::vector<Ref<Control>> PageControls() const
    {
        const MainWindow& w = *window;
        return {w.AXISMax, w.AXISMin, w.AXISMinAutoSizeCheckBox, w.AXISMaxAutoSizeCheckBox,
                w.MajorTickFormatSpecPopupMenu, w.MajorTickFormatSpec, w.NumberMajorTickEditfield,
                w.HairLineEditField, w.AXISMaxLittleArrows, w.AXISMinLittleArrows, w.AXISVisibleCheckBox,
                w.LabelMovementPopupMenu, w.LabelEditField, w.StyledTextPushButton, w.NumericAxisTicksCheckBox};
    }

    int layouts = 0;
};

}  // namespace

TEST_F(AxisPageTest, LoadingEachAxisShowsItsValuesUnderTheGuardAndChangesNothing)
{
    struct Case {
        const char* demonstration;
        const char* axis;
        bool visible;
        bool quarters;  // "Show Quarters" enabled
        bool styled;    // "Use Styled Text" enabled
    };
    const Case cases[] = {
        {"Simple", "X", true, true, false},        {"Simple", "Y", true, false, false},
        {"Simple", "X2", false, false, false},     {"Simple", "Y2", false, false, false},
        {"Simple", "Z", false, false, false},      {"Sharemarket", "X2", true, true, false},
        {"Sharemarket", "Y2", true, false, false}, {"Complex", "Y", true, false, true},
        {"Complex", "X", true, true, false},
    };
    // The handlers the loading's writes raise, each wrapped to see the guard.
    std::vector<bool> guardSeen;
    MainWindow& w = *window;
    for (Handler<void()>* event :
         {&w.AXISMax->TextChange, &w.AXISMin->TextChange, &w.AXISMaxAutoSizeCheckBox->Action,
          &w.AXISMinAutoSizeCheckBox->Action, &w.AXISVisibleCheckBox->Action, &w.LabelMovementPopupMenu->Change,
          &w.LabelEditField->TextChange})
        *event = [&, old = std::move(*event)] {
            guardSeen.push_back(Chart().IgnoreChange);
            old();
        };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.demonstration) + " / " + c.axis);
        Show(c.demonstration);
        ASSERT_EQ(Rows(*window->AxisPopupMenu), QStringList({"X", "Y", "X2", "Y2", "Z"}));
        ASSERT_EQ(window->AxisPopupMenu->ListIndex(), -1);  // no builder chooses a row
        const cAxis& axis = Axis(c.axis);
        const AxisState before = StateOf(axis);
        const Ref<cStyledText> runs = axis.AXISLabelText->StyledText;
        const Integer runCount = runs.IsNil() ? 0 : runs->NumberOfStyles();
        // A value the field must change, so that the loading raises its handler.
        window->LabelEditField->SetText("?");
        guardSeen.clear();
        Chart().CachePicture = nullptr;
        const int& count = CountLayouts();
        Pick(c.axis);

        EXPECT_FALSE(guardSeen.empty());
        EXPECT_EQ(std::count(guardSeen.begin(), guardSeen.end(), false), 0);
        EXPECT_FALSE(Chart().IgnoreChange);
        EXPECT_EQ(StateOf(axis), before);
        EXPECT_EQ(runs.IsNil() ? 0 : runs->NumberOfStyles(), runCount);
        EXPECT_EQ(count, 0);
        EXPECT_TRUE(Chart().CachePicture.IsNil());  // nothing redrawn

        EXPECT_EQ(window->AXISMax->Text(), Str(axis.MaxValue));
        EXPECT_EQ(window->AXISMin->Text(), Str(axis.MinValue));
        EXPECT_EQ(window->AXISMaxAutoSizeCheckBox->Value(), axis.AutoSizeMax);
        EXPECT_EQ(window->AXISMinAutoSizeCheckBox->Value(), axis.AutoSizeMin);
        EXPECT_EQ(window->AXISVisibleCheckBox->Value(), c.visible);
        EXPECT_EQ(window->LabelEditField->Text(), axis.AXISLabelText->Text);
        EXPECT_EQ(window->LabelMovementPopupMenu->Text(), "Unrestricted");
        EXPECT_EQ(window->NumericAxisTicksCheckBox->Enabled(), c.quarters);
        EXPECT_EQ(window->StyledTextPushButton->Enabled(), c.styled);
        for (const Ref<Control>& control : PageControls()) {
            if (control == Ref<Control>(window->NumericAxisTicksCheckBox) ||
                control == Ref<Control>(window->StyledTextPushButton))
                continue;
            SCOPED_TRACE(control->Name.toStdString());
            EXPECT_TRUE(control->Enabled());
        }
    }
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

TEST_F(AxisPageTest, LoadingLeavesTheFieldsItDoesNotOwnAndPicksTheMovementRowFromTheFlags)
{
    Show("Simple");
    Pick("X");
    Type(*window->NumberMajorTickEditfield, "4");
    Type(*window->HairLineEditField, "2");
    window->MajorTickFormatSpec->SetText("#.0");
    struct Case {
        bool draggable, horizontal, vertical;
        const char* row;  // shown after loading; the previous row when none fits
    };
    const Case cases[] = {{false, true, true, "Stationary"},
                          {true, true, false, "Horizontal Plane Only"},
                          {true, false, true, "Vertical Plane Only"},
                          {true, true, true, "Unrestricted"},
                          {true, false, false, "Unrestricted"},
                          {false, false, false, "Stationary"}};
    cText& label = *Axis("Y").AXISLabelText;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        label.IsDraggable = c.draggable;
        label.CanDragHorizontal = c.horizontal;
        label.CanDragVertical = c.vertical;
        Pick("X");
        Pick("Y");
        EXPECT_EQ(window->LabelMovementPopupMenu->Text(), c.row);
        // The loading wrote the flags back through no handler.
        EXPECT_EQ(bool(label.IsDraggable), c.draggable);
        EXPECT_EQ(bool(label.CanDragHorizontal), c.horizontal);
        EXPECT_EQ(bool(label.CanDragVertical), c.vertical);
    }
    // Tick count, hair line and format keep what was typed; the newly chosen axis
    // "Y" got none of it.
    EXPECT_EQ(window->NumberMajorTickEditfield->Text(), "4");
    EXPECT_EQ(window->HairLineEditField->Text(), "2");
    EXPECT_EQ(window->MajorTickFormatSpec->Text(), "#.0");
    EXPECT_FALSE(Axis("Y").ShowHairLine);
    EXPECT_EQ(Axis("X").NumberMajorTicks, 4);
}

TEST_F(AxisPageTest, NoChosenAxisDisablesThePageAndEveryAxisActionDoesNothing)
{
    Show("Simple");
    Pick("Y");
    window->LabelMovementPopupMenu->SetListIndex(1);
    const auto state = [&] {
        std::vector<AxisState> all;
        for (const char* name : {"X", "Y", "X2", "Y2", "Z"}) all.push_back(StateOf(Axis(name)));
        return all;
    };
    // Two ways to lose the choice: the row cleared, and row 0 of an emptied popup
    // (which selects none).
    const std::function<void()> clear[] = {
        [&] { window->AxisPopupMenu->SetListIndex(-1); },
        [&] {
            window->AxisPopupMenu->DeleteAllRows();
            window->AxisPopupMenu->SetListIndex(0);
        },
    };
    for (const auto& lose : clear) {
        Show("Simple");
        Pick("Y");
        const QString maxText = window->AXISMax->Text();
        lose();
        EXPECT_EQ(window->AxisPopupMenu->ListIndex(), -1);
        for (const Ref<Control>& control : PageControls()) {
            SCOPED_TRACE(control->Name.toStdString());
            EXPECT_FALSE(control->Enabled());
        }
        EXPECT_EQ(window->AXISMax->Text(), maxText);  // values kept
        EXPECT_EQ(window->LabelEditField->Text(), Axis("Y").AXISLabelText->Text);

        const std::vector<AxisState> before = state();
        const int& count = CountLayouts();
        Chart().CachePicture = nullptr;
        window->AXISMax->SetText("77");
        window->AXISMin->SetText("-77");
        window->AXISMaxAutoSizeCheckBox->SetValue(!window->AXISMaxAutoSizeCheckBox->Value());
        window->AXISMinAutoSizeCheckBox->SetValue(!window->AXISMinAutoSizeCheckBox->Value());
        window->NumberMajorTickEditfield->SetText("9");
        window->HairLineEditField->SetText("1");
        window->AXISVisibleCheckBox->SetValue(!window->AXISVisibleCheckBox->Value());
        window->LabelEditField->SetText("nobody's");
        window->LabelMovementPopupMenu->SetListIndex(0);
        window->StyledTextPushButton->Push();
        EXPECT_EQ(state(), before);
        EXPECT_EQ(count, 0);
        EXPECT_TRUE(Chart().CachePicture.IsNil());
        // An arrow only rewrites its field.
        window->AXISMaxLittleArrows->Up();
        EXPECT_EQ(window->AXISMax->Text(), Str(77 * 1.1));
        EXPECT_EQ(state(), before);
        EXPECT_FALSE(Chart().IgnoreChange);
    }
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

TEST_F(AxisPageTest, AnAxisNameTheChartLacksIsReportedAndLeavesThePageAlive)
{
    Show("Simple");
    window->AxisPopupMenu->AddRow("W");
    Pick("W");
    EXPECT_EQ(TestMessages().messages, QStringList({"Error. nilObjectException"}));
    EXPECT_FALSE(Chart().IgnoreChange);
    EXPECT_TRUE(window->AXISMax->Enabled());  // enabled before the lookup failed
    // Handlers that test the guard work again: "X" loads and a typed maximum lands.
    Pick("X");
    Erase(*window->AXISMax);
    Type(*window->AXISMax, "8");
    EXPECT_EQ(Axis("X").MaxValue, 8.0);
    // The page's handlers acting on "W" find no axis and do nothing.
    Pick("W");
    TestMessages().messages.clear();
    window->AXISMax->SetText("5");
    window->LabelEditField->SetText("w");
    window->LabelMovementPopupMenu->SetListIndex(0);
    window->StyledTextPushButton->Push();
    EXPECT_FALSE(Chart().IgnoreChange);
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

// Which handlers skip while the guard is set, and which do their work regardless.
TEST_F(AxisPageTest, GuardRulePerHandler)
{
    Show("Complex");
    Pick("Y");
    struct Case {
        const char* handler;
        std::function<void()> act;
        bool tested;  // true: nothing at all happens under the guard
    };
    MainWindow& w = *window;
    const Case cases[] = {
        {"AXISMax_TextChange", [&] { w.AXISMax->SetText("123"); }, true},
        {"AXISMin_TextChange", [&] { w.AXISMin->SetText("-123"); }, true},
        {"AXISMaxAutoSizeCheckBox_Action",
         [&] { w.AXISMaxAutoSizeCheckBox->SetValue(!w.AXISMaxAutoSizeCheckBox->Value()); }, true},
        {"AXISMinAutoSizeCheckBox_Action",
         [&] { w.AXISMinAutoSizeCheckBox->SetValue(!w.AXISMinAutoSizeCheckBox->Value()); }, true},
        {"NumberMajorTickEditfield_TextChange", [&] { w.NumberMajorTickEditfield->SetText("7"); }, true},
        {"HairLineEditField_TextChange", [&] { w.HairLineEditField->SetText("3"); }, true},
        {"AXISVisibleCheckBox_Action", [&] { w.AXISVisibleCheckBox->SetValue(!w.AXISVisibleCheckBox->Value()); }, true},
        {"LabelMovementPopupMenu_Change", [&] { w.LabelMovementPopupMenu->SetListIndex(0); }, true},
        {"LabelEditField_TextChange", [&] { w.LabelEditField->SetText("guarded"); }, true},
        {"AxisPopupMenu_Change", [&] { w.AxisPopupMenu->SetListIndex(-1); }, true},
        // Not tested: the arrows rewrite their field, the button draws the runs.
        {"AXISMaxLittleArrows_Up", [&] { w.AXISMaxLittleArrows->Up(); }, false},
        {"StyledTextPushButton_Action", [&] { w.StyledTextPushButton->Push(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.handler);
        Pick("Y");
        const AxisState before = StateOf(Axis("Y"));
        const QString maxText = w.AXISMax->Text();
        Axis("Y").AXISLabelText->TextPict = nullptr;
        Chart().IgnoreChange = true;
        Chart().CachePicture = nullptr;
        const int& count = CountLayouts();
        c.act();
        EXPECT_TRUE(Chart().IgnoreChange);
        Chart().IgnoreChange = false;
        EXPECT_EQ(StateOf(Axis("Y")), before);  // none of them stores into the axis
        EXPECT_EQ(count, 0);
        if (c.tested) {
            EXPECT_TRUE(Chart().CachePicture.IsNil());
            EXPECT_TRUE(w.AXISMax->Enabled());
            EXPECT_TRUE(Axis("Y").AXISLabelText->TextPict.IsNil());
        } else {
            // The arrow's field moved; the button drew the runs and repainted.
            EXPECT_TRUE(w.AXISMax->Text() != maxText || !Axis("Y").AXISLabelText->TextPict.IsNil());
        }
    }
    // The movement popup's Open fills its rows whatever the guard (it ran once at
    // the window's opening).
    EXPECT_EQ(Rows(*window->LabelMovementPopupMenu),
              QStringList({"Stationary", "Horizontal Plane Only", "Vertical Plane Only", "Unrestricted"}));
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

// A value set by code raises the control's handler; setting the value it already
// holds raises nothing, except for popups, which report every setting of a row.
TEST_F(AxisPageTest, EventSemanticsPerControl)
{
    Show("Simple");
    Pick("X");
    MainWindow& w = *window;
    struct Case {
        const char* control;
        Handler<void()>* event;
        std::function<void()> set;
        bool sameRaises;
    };
    const Case cases[] = {
        {"AXISMax", &w.AXISMax->TextChange, [&] { w.AXISMax->SetText("4"); }, false},
        {"AXISMin", &w.AXISMin->TextChange, [&] { w.AXISMin->SetText("-4"); }, false},
        {"AXISMaxAutoSizeCheckBox",
         &w.AXISMaxAutoSizeCheckBox->Action, [&] { w.AXISMaxAutoSizeCheckBox->SetValue(true); }, false},
        {"AXISMinAutoSizeCheckBox",
         &w.AXISMinAutoSizeCheckBox->Action, [&] { w.AXISMinAutoSizeCheckBox->SetValue(true); }, false},
        {"NumberMajorTickEditfield",
         &w.NumberMajorTickEditfield->TextChange, [&] { w.NumberMajorTickEditfield->SetText("6"); }, false},
        {"HairLineEditField", &w.HairLineEditField->TextChange, [&] { w.HairLineEditField->SetText("2"); }, false},
        {"AXISVisibleCheckBox", &w.AXISVisibleCheckBox->Action, [&] { w.AXISVisibleCheckBox->SetValue(false); }, false},
        {"LabelEditField", &w.LabelEditField->TextChange, [&] { w.LabelEditField->SetText("Time"); }, false},
        {"Slider2", &w.Slider2->ValueChanged, [&] { w.Slider2->SetValue(420); }, false},
        {"LabelMovementPopupMenu",
         &w.LabelMovementPopupMenu->Change, [&] { w.LabelMovementPopupMenu->SetListIndex(2); }, true},
        {"PopupMenu2", &w.PopupMenu2->Change, [&] { w.PopupMenu2->SetListIndex(1); }, true},
        {"AxisPopupMenu", &w.AxisPopupMenu->Change, [&] { w.AxisPopupMenu->SetListIndex(3); }, true},
    };
    // Each case follows the ones before it: the Max and Min texts have unticked
    // their AutoSize boxes, which are then ticked again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        int raised = 0;
        Handler<void()> original = std::move(*c.event);
        *c.event = [&] {
            ++raised;
            original();
        };
        c.set();
        EXPECT_EQ(raised, 1);
        c.set();
        EXPECT_EQ(raised, c.sameRaises ? 2 : 1);
        *c.event = std::move(original);
    }
    EXPECT_FALSE(Chart().IgnoreChange);
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

TEST_F(AxisPageTest, TypingARangeEndFixesThatEndAndLaysOutAtEveryKey)
{
    Show("Simple");
    Pick("Y");
    ASSERT_TRUE(window->AXISMaxAutoSizeCheckBox->Value());
    cAxis& y = Axis("Y");
    int& count = CountLayouts();
    Erase(*window->AXISMax);  // stores 0 and lays out once
    EXPECT_EQ(count, 1);
    EXPECT_FALSE(y.AutoSizeMax);
    EXPECT_FALSE(window->AXISMaxAutoSizeCheckBox->Value());
    EXPECT_TRUE(y.AutoSizeMin);  // the other end keeps following the data
    EXPECT_TRUE(window->AXISMinAutoSizeCheckBox->Value());
    Type(*window->AXISMax, "1");
    EXPECT_EQ(count, 2);
    EXPECT_EQ(y.MaxValue, 1.0);
    Type(*window->AXISMax, "2");
    EXPECT_EQ(count, 3);
    EXPECT_EQ(y.MaxValue, 12.0);
    EXPECT_FALSE(Chart().IgnoreChange);

    // A minus sign alone stores 0; the following 5 stores -5. A minimum above the
    // maximum is stored as typed.
    Erase(*window->AXISMin);
    count = 0;
    Type(*window->AXISMin, "-");
    EXPECT_EQ(y.MinValue, 0.0);
    Type(*window->AXISMin, "5");
    EXPECT_EQ(y.MinValue, -5.0);
    EXPECT_EQ(count, 2);
    EXPECT_FALSE(y.AutoSizeMin);
    Erase(*window->AXISMin);
    Type(*window->AXISMin, "20");
    EXPECT_EQ(y.MinValue, 20.0);
    EXPECT_EQ(y.MaxValue, 12.0);
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

TEST_F(AxisPageTest, RangeArrowsMultiplyTheFieldAndStoreThroughIt)
{
    Show("Simple");
    Pick("X");
    struct Case {
        bool max;  // the Max row's arrows, else the Min row's
        const char* start;
        bool up;
        QStringList texts;  // the texts the field shows, in order
        double stored;
    };
    const Case cases[] = {
        {true, "", true, {"3", Str(3 * 1.1)}, 3 * 1.1},
        {true, "0", false, {"3", Str(3 * 0.9)}, 3 * 0.9},
        {true, "10", false, {"9"}, 9},
        {false, "-10", true, {"-11"}, -11},
        {false, "-10", false, {"-9"}, -9},
        {false, "5", true, {"5.5"}, 5.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.max ? "Max " : "Min ") + c.start + (c.up ? " Up" : " Down"));
        cNumbersOnlyEditField& field = c.max ? *window->AXISMax : *window->AXISMin;
        LittleArrows& arrows = c.max ? *window->AXISMaxLittleArrows : *window->AXISMinLittleArrows;
        field.SetText(c.start);
        QStringList shown;
        Handler<void()> original = std::move(field.TextChange);
        field.TextChange = [&] {
            shown << field.Text();
            original();
        };
        const int& count = CountLayouts();
        QTest::mouseClick(c.up ? arrows.UpButton() : arrows.DownButton(), Qt::LeftButton);
        field.TextChange = std::move(original);
        EXPECT_EQ(shown, c.texts);
        EXPECT_EQ(count, c.texts.size());  // one layout per text written
        // The end holds the number of the last text written.
        EXPECT_EQ(c.max ? Axis("X").MaxValue : Axis("X").MinValue, Val(c.texts.last()));
        EXPECT_NEAR(c.max ? Axis("X").MaxValue : Axis("X").MinValue, c.stored, 1e-6);
    }
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

// Numbers at the end of the Double range: a pasted number beyond it is stored as
// the largest finite Double of its sign, and the arrows keep their factors but
// stop there, so the field never shows "INF" (which reads as 0, and the next click
// would start again from 3) and every stored end is finite.
TEST_F(AxisPageTest, RangeEndsStayFiniteAtTheEndOfTheDoubleRange)
{
    Show("Simple");
    Pick("Y");
    constexpr double kLargest = std::numeric_limits<double>::max();
    const String largestText = Str(kLargest);
    struct Case {
        bool max;           // the Max row, else the Min row
        const char* paste;  // pasted into the emptied field
        double pasted;      // the end stored by the paste
        int ups, downs;     // then the arrows clicked
        double stored;      // the end stored at last
    };
    const std::string digits(400, '9');
    const Case cases[] = {
        {true, "1.7e308", 1.7e308, 3, 0, Val(largestText)},
        {false, "-1.7e308", -1.7e308, 3, 0, -Val(largestText)},
        {true, "1e999", kLargest, 0, 0, kLargest},
        {false, "-1e999", -kLargest, 0, 0, -kLargest},
        {true, digits.c_str(), kLargest, 0, 0, kLargest},
        {true, "1e999", kLargest, 0, 1, Val(largestText)},
        {false, "-1e999", -kLargest, 1, 0, -Val(largestText)},
    };
    cAxis& y = Axis("Y");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.max ? "Max " : "Min ") + std::string(c.paste).substr(0, 12) + " up " +
                     std::to_string(c.ups) + " down " + std::to_string(c.downs));
        cNumbersOnlyEditField& field = c.max ? *window->AXISMax : *window->AXISMin;
        LittleArrows& arrows = c.max ? *window->AXISMaxLittleArrows : *window->AXISMinLittleArrows;
        const double& end = c.max ? y.MaxValue : y.MinValue;
        Erase(field);
        QGuiApplication::clipboard()->setText(QString::fromLatin1(c.paste));
        qobject_cast<QLineEdit*>(field.Widget())->paste();  // as the field's Paste menu item does
        ASSERT_EQ(field.Text(), c.paste);
        EXPECT_EQ(end, c.pasted);
        QStringList shown;
        Handler<void()> original = std::move(field.TextChange);
        field.TextChange = [&] {
            shown << field.Text();
            original();
            EXPECT_TRUE(IsFinite(end)) << field.Text().toStdString();
        };
        for (int i = 0; i < c.ups; ++i) QTest::mouseClick(arrows.UpButton(), Qt::LeftButton);
        for (int i = 0; i < c.downs; ++i) QTest::mouseClick(arrows.DownButton(), Qt::LeftButton);
        field.TextChange = std::move(original);
        for (const QString& text : shown) EXPECT_FALSE(text.contains("INF")) << text.toStdString();
        EXPECT_EQ(end, c.stored);
        ASSERT_FALSE(Chart().CachePicture.IsNil());
    }
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

TEST_F(AxisPageTest, AutoSizeBoxesHandTheEndBackToTheData)
{
    Show("Simple");
    Pick("Y");
    cAxis& y = Axis("Y");
    Erase(*window->AXISMax);
    Type(*window->AXISMax, "2");
    ASSERT_EQ(y.MaxValue, 2.0);
    const int& count = CountLayouts();
    Click(*window->AXISMaxAutoSizeCheckBox);
    EXPECT_TRUE(y.AutoSizeMax);
    EXPECT_EQ(count, 1);
    EXPECT_NEAR(y.MaxValue, 5.5, 1e-9);      // the data reach 5, plus a tenth
    EXPECT_EQ(window->AXISMax->Text(), "2");  // the field keeps the typed number
    Click(*window->AXISMinAutoSizeCheckBox);  // ticked as loaded: now off
    EXPECT_FALSE(y.AutoSizeMin);
    EXPECT_EQ(count, 2);
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

// The chart bounds the tick count where it draws: any count typed is stored, and
// the picture shows no ticks below 1 and at most one per pixel above.
TEST_F(AxisPageTest, TickCountsAreStoredAsTypedAndTheAxisDrawsWithinBounds)
{
    Show("Simple");
    Pick("Y");
    struct Case {
        const char* text;
        bool pasted;  // set as a whole, past the key filter
        Integer stored;
        bool ticks;
    };
    const Case cases[] = {{"0", false, 0, false},
                          {"-2", false, -2, false},
                          {"3", false, 3, true},
                          {"2.5", false, 3, true},
                          {"9999999", false, 9999999, true},
                          {"1e12", true, std::numeric_limits<Integer>::max(), true},
                          {"-1e12", true, std::numeric_limits<Integer>::min(), false}};
    const cAxis& y = Axis("Y");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Erase(*window->NumberMajorTickEditfield);
        const int& count = CountLayouts();
        if (c.pasted)
            window->NumberMajorTickEditfield->SetText(c.text);
        else
            Type(*window->NumberMajorTickEditfield, c.text);
        EXPECT_EQ(y.NumberMajorTicks, c.stored);
        EXPECT_GE(count, 1);
        ASSERT_FALSE(Chart().CachePicture.IsNil());
        // Tick marks lie in the four columns left of the axis's right edge.
        const Integer x = y.Left + y.Width - 3;
        int marks = 0;
        for (Integer py = y.Top + 1; py < y.Top + y.Height - 1; ++py) marks += Pixel(x, py) == y.AxisColour;
        if (c.ticks)
            EXPECT_GT(marks, 0);
        else
            EXPECT_EQ(marks, 0);
        EXPECT_LE(marks, y.Height);
    }
    // The curve is still drawn in the plot region.
    const cGraphObject& region = *Chart().GraphRegion;
    EXPECT_GT(CountColor(Chart().CachePicture, CurveNamed("Untitled Curve")->goForeColor, region.Left, region.Top,
                         region.Width, region.Height),
              10);
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

TEST_F(AxisPageTest, HairLineFollowsTheFieldAndShowsOnlyInsideTheRange)
{
    Show("Bar Graph Grouped");
    Pick("Y");
    const cAxis& y = Axis("Y");
    const cGraphObject& region = *Chart().GraphRegion;
    // Dark bevel pixels on the row where the line at the value would lie.
    const auto lineInk = [&](double value) {
        const Integer row = toInt(double(region.Top) + (y.MaxValue - value) * y.PixelsPerUnit);
        int ink = 0;
        for (Integer x = region.Left + 1; x < region.Left + region.Width; ++x) ink += Pixel(x, row) == DarkBevelColor();
        return ink;
    };
    const double mid = (y.MaxValue + y.MinValue) / 2;
    const QString midText = Str(toInt(mid));
    const int& count = CountLayouts();
    window->HairLineEditField->SetText(midText);
    EXPECT_TRUE(y.ShowHairLine);
    EXPECT_EQ(y.HairLineValue, Val(midText));
    EXPECT_EQ(count, 0);  // a repaint, no layout
    // The bars drawn over it hide part of the line.
    const int shown = lineInk(Val(midText));
    EXPECT_GT(shown, region.Width / 4);

    Erase(*window->HairLineEditField);
    EXPECT_FALSE(y.ShowHairLine);
    EXPECT_EQ(y.HairLineValue, 0.0);
    EXPECT_LT(lineInk(Val(midText)), shown / 4);

    // Outside the range: stored, not drawn.
    const double above = y.MaxValue + 10;
    Type(*window->HairLineEditField, Str(toInt(above)).toLatin1().constData());
    EXPECT_TRUE(y.ShowHairLine);
    EXPECT_EQ(y.HairLineValue, double(toInt(above)));
    EXPECT_LT(CountColor(Chart().CachePicture, DarkBevelColor(), region.Left + 1, region.Top + 1, region.Width - 2,
                         region.Height - 2),
              shown / 4);
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

TEST_F(AxisPageTest, VisibleBoxShowsAndHidesTheAxisAndEnablesShowQuarters)
{
    Show("Simple");
    struct Case {
        const char* axis;
        bool quartersWhenShown;
    };
    const Case cases[] = {{"X", true}, {"X2", true}, {"Y", false}, {"Y2", false}, {"Z", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.axis);
        Pick(c.axis);
        const bool loaded = Axis(c.axis).Visible;
        for (const bool shown : {!loaded, loaded, !loaded}) {
            const int& count = CountLayouts();
            window->AXISVisibleCheckBox->SetValue(shown);
            EXPECT_EQ(bool(Axis(c.axis).Visible), shown);
            EXPECT_EQ(window->NumericAxisTicksCheckBox->Enabled(), shown && c.quartersWhenShown);
            EXPECT_EQ(count, 1);
        }
        window->AXISVisibleCheckBox->SetValue(false);
    }
    EXPECT_FALSE(window->NumericAxisTicksCheckBox->Value());  // only enabled, never ticked
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

TEST_F(AxisPageTest, LabelTextAndMovementGoToTheChosenAxisLabel)
{
    Show("Simple");
    Pick("X");
    cText& label = *Axis("X").AXISLabelText;
    Erase(*window->LabelEditField);
    EXPECT_EQ(label.Text, "");
    Chart().CachePicture = nullptr;
    Type(*window->LabelEditField, "km");
    EXPECT_EQ(label.Text, "km");
    EXPECT_FALSE(Chart().CachePicture.IsNil());
    EXPECT_NE(Axis("Y").AXISLabelText->Text, "km");  // only the chosen axis

    struct Case {
        const char* row;
        bool draggable, horizontal, vertical;
        Integer dx, dy;  // how a drag of (+20, +15) moves the label
    };
    // "Stationary" switches dragging off and leaves the directions as they were.
    const Case cases[] = {{"Horizontal Plane Only", true, true, false, 20, 0},
                          {"Stationary", false, true, false, 0, 0},
                          {"Vertical Plane Only", true, false, true, 0, 15},
                          {"Unrestricted", true, true, true, 20, 15}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        const Integer row = Integer(Rows(*window->LabelMovementPopupMenu).indexOf(c.row));
        window->LabelMovementPopupMenu->SetListIndex(row);
        EXPECT_EQ(bool(label.IsDraggable), c.draggable);
        EXPECT_EQ(bool(label.CanDragHorizontal), c.horizontal);
        EXPECT_EQ(bool(label.CanDragVertical), c.vertical);
        // A drag on the label in the chart, well after any earlier click.
        Chart().ChartResized();
        const Integer left = label.Left, top = label.Top;
        const QPoint from(label.Left + label.Width / 2, label.Top + label.Height / 2);
        QWidget* chart = Chart().Widget();
        env->AdvanceTicks(100);
        QTest::mousePress(chart, Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(chart, from + QPoint(10, 7));
        QTest::mouseMove(chart, from + QPoint(20, 15));
        QTest::mouseRelease(chart, Qt::LeftButton, Qt::NoModifier, from + QPoint(20, 15));
        EXPECT_EQ(label.Left - left, c.dx);
        EXPECT_EQ(label.Top - top, c.dy);
    }
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

TEST_F(AxisPageTest, StyledTextButtonDrawsTheRunsAndKeepsAPlainTextOnceTheyAreGone)
{
    Show("Complex");
    Pick("Y");
    cText& label = *Axis("Y").AXISLabelText;
    ASSERT_GT(label.StyledText->NumberOfStyles(), 0);
    ASSERT_TRUE(window->StyledTextPushButton->Enabled());
    const QString text = label.Text;
    label.TextPict = nullptr;
    QTest::mouseClick(window->StyledTextPushButton->Widget(), Qt::LeftButton);
    ASSERT_FALSE(label.TextPict.IsNil());
    EXPECT_EQ(label.Width, label.TextPict->Width());
    EXPECT_EQ(label.Text, text);  // the plain text stays behind the runs

    // One keystroke replaces the runs by the plain text, drawn turned.
    Type(*window->LabelEditField, "s");
    EXPECT_EQ(label.StyledText->NumberOfStyles(), 0);
    EXPECT_EQ(label.Text, text + "s");
    const Ref<Picture> plain = label.TextPict;
    ASSERT_FALSE(plain.IsNil());
    const Integer height = label.Height;
    // The button is still enabled; a click keeps the label's text and picture.
    ASSERT_TRUE(window->StyledTextPushButton->Enabled());
    QTest::mouseClick(window->StyledTextPushButton->Widget(), Qt::LeftButton);
    EXPECT_EQ(label.TextPict, plain);
    EXPECT_EQ(label.Height, height);
    EXPECT_EQ(label.Text, text + "s");

    // Loading the axis again disables the button; other axes never enable it.
    Pick("X");
    EXPECT_FALSE(window->StyledTextPushButton->Enabled());
    Pick("Y");
    EXPECT_FALSE(window->StyledTextPushButton->Enabled());
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

// A failure inside the loading or inside a range field's unticking (here thrown
// by a handler the write raises) never leaves the guard set: the page's other
// handlers keep working afterwards.
TEST_F(AxisPageTest, AFailureUnderTheGuardNeverLeavesItSet)
{
    Show("Simple");
    MainWindow& w = *window;
    struct Case {
        const char* where;
        Handler<void()>* failing;        // the handler made to fail
        std::function<void()> act;
        bool nil;                        // a nil-object failure, else out of bounds
        const char* message;             // shown by the loading's catch; "" when it passes on
    };
    const Case cases[] = {
        {"loading, out of bounds",
         &w.LabelEditField->TextChange, [&] { Pick("Y"); }, false, "Error. OutOfBoundsException"},
        {"loading, nil object", &w.AXISMin->TextChange, [&] { Pick("X"); }, true, "Error. nilObjectException"},
        {"Max field", &w.AXISMaxAutoSizeCheckBox->Action, [&] { w.AXISMax->SetText("42"); }, false, ""},
        {"Min field", &w.AXISMinAutoSizeCheckBox->Action, [&] { w.AXISMin->SetText("-42"); }, false, ""},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.where);
        if (i >= 2) {
            Pick("Y");
            w.AXISMaxAutoSizeCheckBox->SetValue(true);
            w.AXISMinAutoSizeCheckBox->SetValue(true);
        } else {
            w.AxisPopupMenu->SetListIndex(-1);
            w.LabelEditField->SetText("?");
            w.AXISMin->SetText("?");
        }
        TestMessages().messages.clear();
        Handler<void()> original = std::move(*c.failing);
        *c.failing = [nil = c.nil] {
            if (nil) throw NilObjectException();
            throw OutOfBoundsException();
        };
        if (*c.message)
            c.act();
        else
            EXPECT_THROW(c.act(), OutOfBoundsException);
        *c.failing = std::move(original);
        EXPECT_FALSE(Chart().IgnoreChange);
        EXPECT_EQ(TestMessages().messages, *c.message ? QStringList({c.message}) : QStringList());
        // The page still works: a tick count typed now lands on the chosen axis.
        Erase(*w.NumberMajorTickEditfield);
        Type(*w.NumberMajorTickEditfield, "5");
        EXPECT_EQ(Axis(w.AxisPopupMenu->Text()).NumberMajorTicks, 5);
    }
}

}  // namespace axis_page_tests
