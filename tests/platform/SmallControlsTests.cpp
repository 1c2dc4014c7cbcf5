// The small controls: a value set from code raises the change handler once, at
// once and only when the value changes, and a failure of that handler reaches
// the code that set it; the user's input through the real widget raises it too,
// with failures reported instead of reaching Qt.
#include "platform/CheckBox.h"
#include "platform/LittleArrows.h"
#include "platform/Slider.h"
#include "platform/TabPanel.h"
#include "platform/Window.h"

#include "support/RecordingSink.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QSlider>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

namespace small_controls_tests {

namespace {

// One control kind: how to make it with its change handler, two values to set
// from code, how to read its value and how a user changes it.
struct SmallControlCase {
    const char* name;
    // The handler comes by reference and the control's event calls through it, so a test can
    // assign a new handler later without wiring the control again.
    std::function<Ref<Control>(Window&, std::function<void()>&)> make;
    std::function<void(Control&, int)> set;  // sets value 0 or 1
    std::function<int(Control&)> value;
    // Has to change the value both from the starting state and from value 1, since the tests use
    // it after each.
    std::function<void(Control&)> userInput;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it a
// failure would show the struct's raw bytes.
void PrintTo(const SmallControlCase& c, std::ostream* os) { *os << c.name; }

// The cast is unchecked, so a row's functions may only be given the control made by that same row.
template <class C>
C& As(Control& c) { return static_cast<C&>(c); }

// In each row value 0 is the state the control has straight after make; the first test relies on
// this when it sets 0 and expects no event.
const SmallControlCase kCases[] = {
    {"CheckBox",
     [](Window& w, std::function<void()>& handler) {
         const Ref<CheckBox> box = w.AddControl("Box", New<CheckBox>());
         box->SetCaption("Check");
         box->SetBounds(10, 10, 100, 20);
         box->Action = [&handler] { handler(); };
         return Ref<Control>(box);
     },
     [](Control& c, int v) { As<CheckBox>(c).SetValue(v == 1); },
     [](Control& c) { return int(As<CheckBox>(c).Value()); },
     [](Control& c) { QTest::mouseClick(c.Widget(), Qt::LeftButton, Qt::NoModifier, QPoint(8, 10)); }},
    {"Slider",
     [](Window& w, std::function<void()>& handler) {
         const Ref<Slider> slider = w.AddControl("Slider", New<Slider>());
         slider->SetBounds(10, 10, 150, 24);
         // The top of 10 leaves room above 7, so the Right key still moves the slider after value
         // 1 has been set.
         slider->SetRange(0, 10);
         slider->ValueChanged = [&handler] { handler(); };
         return Ref<Control>(slider);
     },
     [](Control& c, int v) { As<Slider>(c).SetValue(v == 1 ? 7 : 0); },
     [](Control& c) { return As<Slider>(c).Value() == 7 ? 1 : 0; },
     [](Control& c) { QTest::keyClick(c.Widget(), Qt::Key_Right); }},
    {"TabPanel",
     [](Window& w, std::function<void()>& handler) {
         const Ref<TabPanel> tabs = w.AddControl("Tabs", New<TabPanel>());
         tabs->SetBounds(10, 10, 300, 200);
         // Three pages let values 0 and 1 stand for pages 0 and 2, while the user's click goes to
         // page 1 and is a change from either.
         for (const char* caption : {"Graph", "Axis", "Curve"}) tabs->AddPage(caption);
         tabs->Change = [&handler] { handler(); };
         return Ref<Control>(tabs);
     },
     [](Control& c, int v) { As<TabPanel>(c).SetValue(v == 1 ? 2 : 0); },
     [](Control& c) { return As<TabPanel>(c).Value() == 2 ? 1 : 0; },
     [](Control& c) {
         // The click goes to the tab bar inside the panel's widget, because tabRect gives its
         // rectangle in the bar's own coordinates.
         QTabBar* bar = c.Widget()->findChild<QTabBar*>();
         QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(1).center());
     }},
};

class SmallControlTest : public ::testing::TestWithParam<SmallControlCase> {
protected:
    void SetUp() override
    {
        window = New<Window>();
        window->SetSize(400, 300);
        // Assigned before make, so an event raised during construction would be counted instead of
        // calling an empty std::function, which throws.
        handler = [this] { ++raised; };
        control = GetParam().make(*window, handler);
        window->Show();
    }
    void TearDown() override { ReleaseWindows(); }

    Ref<Window> window;
    Ref<Control> control;
    // The control's event refers to this very object, so it has to exist whenever the control can
    // raise.
    std::function<void()> handler;
    int raised = 0;
};

}  // namespace

TEST_P(SmallControlTest, ValueFromCodeRaisesTheHandlerOnceAndOnlyOnAChange)
{
    const SmallControlCase& c = GetParam();
    c.set(*control, 0);  // the value it already has
    EXPECT_EQ(raised, 0);
    c.set(*control, 1);
    EXPECT_EQ(c.value(*control), 1);
    EXPECT_EQ(raised, 1);
    c.set(*control, 1);
    EXPECT_EQ(raised, 1);

    // The new handler takes effect through the reference held by the control. The value is 0
    // afterwards although the handler threw, so a failing handler does not undo the change.
    handler = [] { throw NilObjectException(); };
    EXPECT_THROW(c.set(*control, 0), NilObjectException);
    EXPECT_EQ(c.value(*control), 0);
}

TEST_P(SmallControlTest, UserInputRaisesTheHandlerAndFailuresAreReported)
{
    const SmallControlCase& c = GetParam();
    c.userInput(*control);
    EXPECT_EQ(raised, 1);
    // The check box is already ticked by the first input, the slider goes to 7 and the panel to
    // page 2. The count is then cleared, as this call may itself have raised the handler.
    c.set(*control, 1);  // a value the user input changes again
    raised = 0;
    handler = [this] {
        ++raised;
        throw OutOfBoundsException();
    };
    c.userInput(*control);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(TestMessages().messages, QStringList({"Unhandled exception: OutOfBoundsException"}));
}

// The row's name becomes the end of the test's name, so names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Controls, SmallControlTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<SmallControlCase>& info) { return info.param.name; });

TEST(SliderTest, ValuesOutsideTheRangeAreClampedAndRaiseOnlyWhenTheValueMoves)
{
    Slider slider;
    slider.SetRange(-5, 20);
    QList<Integer> seen;
    slider.ValueChanged = [&] { seen << slider.Value(); };
    struct Case { Integer set, expected; };
    // 50 is held to 20 and raises; 99 gives 20 again and is silent; -80 gives -5 and raises; -6
    // stays at -5, silent; 7 raises. That leaves 20, -5, 7 in seen.
    for (const Case& c : {Case{50, 20}, Case{99, 20}, Case{-80, -5}, Case{-6, -5}, Case{7, 7}}) {
        slider.SetValue(c.set);
        EXPECT_EQ(slider.Value(), c.expected) << c.set;
    }
    EXPECT_EQ(seen, QList<Integer>({20, -5, 7}));
    slider.SetRange(10, 3);  // a maximum below the minimum collapses onto it
    EXPECT_EQ(slider.Minimum(), 10);
    EXPECT_EQ(slider.Maximum(), 10);
    // The value was 7, below the new range, so it moves up to 10, the one value left.
    EXPECT_EQ(slider.Value(), 10);
}

TEST(TabPanelTest, PagesShowTheirControlsAndABadPageRaises)
{
    const Ref<Window> w = New<Window>();
    const Ref<TabPanel> tabs = w->AddControl("Tabs", New<TabPanel>());
    tabs->SetBounds(0, 0, 300, 200);
    int changes = 0;
    tabs->Change = [&] { ++changes; };
    tabs->AddPage("Graph");
    tabs->AddPage("Data");
    EXPECT_EQ(changes, 0);  // building the panel is no change of page
    const Ref<CheckBox> onData = w->AddControl("OnData", New<CheckBox>());
    onData->SetBounds(20, 40, 80, 20);
    tabs->AddToPage(*onData, 1);
    w->Show();
    // Page 0 is current, so a control on page 1 stays hidden even though the window is shown.
    EXPECT_FALSE(onData->Widget()->isVisible());
    tabs->SetValue(1);
    EXPECT_TRUE(onData->Widget()->isVisible());
    EXPECT_THROW(tabs->SetValue(2), OutOfBoundsException);
    EXPECT_THROW(tabs->SetValue(-1), OutOfBoundsException);
    // The two refused pages left the value alone, and the only change counted is the move to page
    // 1.
    EXPECT_EQ(tabs->Value(), 1);
    EXPECT_EQ(changes, 1);
    ReleaseWindows();
}

TEST(LittleArrowsTest, EachButtonRaisesItsOwnEventAndRepeatsWhileHeld)
{
    const Ref<Window> w = New<Window>();
    const Ref<LittleArrows> arrows = w->AddControl("Arrows", New<LittleArrows>());
    arrows->SetBounds(10, 10, 13, 23);
    QStringList events;
    arrows->Up = [&] { events << "Up"; };
    arrows->Down = [&] { events << "Down"; };
    w->Show();
    // The height of 23 is split by whole-number halving: 11 for the upper button, and the
    // remaining 12 for the lower one, which starts at y 11.
    EXPECT_EQ(arrows->UpButton()->geometry(), QRect(0, 0, 13, 11));
    EXPECT_EQ(arrows->DownButton()->geometry(), QRect(0, 11, 13, 12));
    QTest::mouseClick(arrows->UpButton(), Qt::LeftButton);
    QTest::mouseClick(arrows->DownButton(), Qt::LeftButton);
    QTest::mouseClick(arrows->DownButton(), Qt::LeftButton);
    EXPECT_EQ(events, QStringList({"Up", "Down", "Down"}));

    events.clear();
    QTest::mousePress(arrows->UpButton(), Qt::LeftButton);
    // The macro runs the event loop while it waits, which lets the repeats arrive during the
    // press. How many come depends on timing, so only a minimum is asked for.
    QTRY_VERIFY_WITH_TIMEOUT(events.size() >= 2, 5000);
    QTest::mouseRelease(arrows->UpButton(), Qt::LeftButton);
    // Every event since the list was cleared must be Up, whatever their number.
    EXPECT_EQ(events.count("Up"), events.size());

    arrows->Down = [] { throw NilObjectException(); };
    QTest::mouseClick(arrows->DownButton(), Qt::LeftButton);
    EXPECT_EQ(TestMessages().messages, QStringList({"Unhandled exception: NilObjectException"}));
    ReleaseWindows();
}

}  // namespace small_controls_tests
