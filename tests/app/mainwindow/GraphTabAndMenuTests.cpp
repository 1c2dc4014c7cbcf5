// The Graph page's display switches, the menu commands "Copy Graph" and
// "Print", their enabling and the "Buy Classes" button.
#include "MainWindowFixture.h"

#include "app/shell/AboutOrvexDialog.h"

#include "chart/text/cAxis.h"
#include "chart/text/cLegend.h"
#include "chart/text/cText.h"

#include "platform/MenuBar.h"
#include "platform/MenuItem.h"
#include "platform/RGBSurface.h"

#include <functional>

namespace graph_tab_and_menu_tests {

namespace {

// Drives the opened window's check boxes, command handlers and button, and checks the chart,
// clipboard and print results they leave. The chart's cached picture doubles as a redraw probe: a
// test sets it to nil, acts, and looks whether a new one was made. Printing and links are observed
// through the fixture's recorders.
class GraphTabTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        Open();
    }
};

// The setting is a function so that it is read anew from the chart after each change of the box.
struct Switch {
    const char* caption;
    std::function<Ref<CheckBox>(MainWindow&)> box;
    std::function<bool(cOrvex&)> setting;
};

}  // namespace

TEST_F(GraphTabTest, EachSwitchStoresItsSettingAndRedrawsUnlessTheGuardIsSet)
{
    // The last row joins two axes with "and": ticking the box must show both, while unticking it
    // is met as soon as one is hidden.
    const Switch switches[] = {
        {"Show Node Tip", [](MainWindow& w) { return w.ShowNodeInfoCheckBox; }, [](cOrvex& c) { return c.ShowNodeInfo; }},
        {"Show Legend", [](MainWindow& w) { return w.CheckBox1; }, [](cOrvex& c) { return bool(c.Legend->Visible); }},
        {"Show Title", [](MainWindow& w) { return w.CheckBox2; }, [](cOrvex& c) { return bool(c.title->Visible); }},
        {"Show Cross-Hair", [](MainWindow& w) { return w.CheckBox3; }, [](cOrvex& c) { return c.DrawCrossHair; }},
        {"Horiz Grid", [](MainWindow& w) { return w.CheckBox4; }, [](cOrvex& c) { return c.ShowHorizontalGrid; }},
        {"Vertical Grid", [](MainWindow& w) { return w.CheckBox5; }, [](cOrvex& c) { return c.ShowVerticalGrid; }},
        {"Show X2 and Y2", [](MainWindow& w) { return w.CheckBox6; },
         [](cOrvex& c) { return c.AxisIsVisible("X2") && c.AxisIsVisible("Y2"); }},
    };
    for (const Switch& s : switches) {
        SCOPED_TRACE(s.caption);
        const Ref<CheckBox> box = s.box(*window);
        ASSERT_EQ(box->Caption(), s.caption);
        // The guard holds back only the redraw; the setting must be stored in both passes.
        for (const bool guarded : {false, true}) {
            Chart().IgnoreChange = guarded;
            // Starting from the opposite of the current value makes both steps real changes: a
            // ticked box goes to false, then true, and so ends as it began for the next pass.
            const bool first = !box->Value();
            for (const bool value : {first, !first}) {
                // Cleared before every step, or the picture made by the previous one would pass
                // for a new redraw.
                Chart().CachePicture = nullptr;
                box->SetValue(value);
                EXPECT_EQ(s.setting(Chart()), value);
                // A redraw makes a new cached picture; under the guard none is made.
                EXPECT_EQ(Chart().CachePicture.IsNil(), guarded);
            }
        }
        Chart().IgnoreChange = false;
    }
    // Either way "Show Legend" leaves the legend's text red.
    EXPECT_EQ(Chart().Legend->TextColour, RGB(255, 0, 0));
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

TEST_F(GraphTabTest, AnimationAndMagnifierOnlyWrite)
{
    Chart().IgnoreChange = true;  // not tested by either
    window->AnimateWaveCheckBox->SetValue(false);
    EXPECT_EQ(window->WaveTimer->Mode(), 0);
    window->AnimateWaveCheckBox->SetValue(true);
    EXPECT_EQ(window->WaveTimer->Mode(), 2);
    EXPECT_EQ(window->WaveTimer->Period(), 100);
    window->MagnifyingGlassCheckBox->SetValue(true);
    EXPECT_TRUE(Chart().ShowMagnifyingGlass);
    window->MagnifyingGlassCheckBox->SetValue(false);
    EXPECT_FALSE(Chart().ShowMagnifyingGlass);
}

TEST_F(GraphTabTest, WithoutLegendOrTitleTheirBoxesDoNothing)
{
    Chart().Legend = nullptr;
    Chart().title = nullptr;
    Chart().CachePicture = nullptr;
    window->CheckBox1->SetValue(true);
    window->CheckBox2->SetValue(true);
    EXPECT_TRUE(Chart().CachePicture.IsNil());
    // The boxes were ticked just above, so the false values below come from these handlers finding
    // no legend or title. They must also leave the guard off, or later switches would no longer
    // redraw.
    window->CheckBox1_Open();
    window->CheckBox2_Open();
    EXPECT_FALSE(window->CheckBox1->Value());
    EXPECT_FALSE(window->CheckBox2->Value());
    EXPECT_FALSE(Chart().IgnoreChange);
}

TEST_F(GraphTabTest, CopyGraphPutsTheChartOnTheClipboardAndPrintThenStillPrintsIt)
{
    // A colour unlike the white page, so the chart's background can be told from bare paper.
    Chart().BackGroundColour = RGB(10, 200, 30);
    Chart().DrawGraph();
    // The menu update enables both commands of the window.
    Menu()->FindItem("EditCopy")->SetEnabled(false);
    Menu()->FindItem("FilePrint")->SetEnabled(false);
    // Both items were disabled by hand, so only this call can account for their being enabled.
    window->Event_EnableMenuItems();
    EXPECT_TRUE(Menu()->FindItem("EditCopy")->Enabled());
    EXPECT_TRUE(Menu()->FindItem("FilePrint")->Enabled());

    EXPECT_TRUE(window->_EditCopy_Action());
    const Ref<Picture> copied = Clipboard().Picture();
    ASSERT_FALSE(copied.IsNil());
    EXPECT_EQ(copied->Width(), 583);
    EXPECT_EQ(copied->Height(), 365);
    EXPECT_TRUE(Chart().CachePicture.IsNil());  // handed to the clipboard

    // Print right after Copy Graph renders the chart again and prints it.
    window->_FilePrint_Action();
    ASSERT_FALSE(printing->page.IsNil());
    const Ref<RGBSurface> page = printing->page->RGBSurface();
    // The page holds the chart as copied, at its own size from the corner.
    int background = 0;
    // Samples a grid of 15 by 9 points, x from 5 to 565 and y from 5 to 325. Equal colours at
    // equal coordinates show that the chart is neither shifted nor scaled on the page.
    for (Integer y = 5; y < 365; y += 40)
        for (Integer x = 5; x < 583; x += 40) {
            EXPECT_EQ(page->Pixel(x, y), copied->RGBSurface()->Pixel(x, y));
            background += page->Pixel(x, y) == RGB(10, 200, 30);
        }
    // Without this, two blank pictures would also compare equal.
    EXPECT_GT(background, 0);
    EXPECT_EQ(page->Pixel(700, 500), RGB(255, 255, 255));  // beyond the chart's size
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

TEST_F(GraphTabTest, PrintCancelledInEitherDialogPrintsNothing)
{
    // Refusing the page setup ends the command before the print dialog, so the dialog count stays
    // 0; the second run passes the setup and is refused in the dialog, which makes it 1.
    printing->confirmSetup = false;
    window->_FilePrint_Action();
    EXPECT_EQ(printing->dialogs, 0);
    printing->confirmSetup = true;
    printing->confirmPrint = false;
    window->_FilePrint_Action();
    EXPECT_EQ(printing->dialogs, 1);
    EXPECT_TRUE(printing->page.IsNil());
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

TEST_F(GraphTabTest, CommandsAreReachedThroughTheMenuBarAndTheButtonOpensThePurchasePage)
{
    // Emptied first, so that a picture found afterwards was put there by the menu command.
    Clipboard().SetPicture(nullptr);
    Menu()->Choose(*Menu()->FindItem("EditCopy"));
    EXPECT_FALSE(Clipboard().Picture().IsNil());
    Menu()->Choose(*Menu()->FindItem("FilePrint"));
    EXPECT_EQ(printing->setups, 1);
    window->PushButton1->Push();
    // Comparing the whole list also shows that one push opens one page and that neither menu
    // command opened any.
    EXPECT_EQ(links->opened, QStringList({MakerAddresses().PurchasePageURL}));
}

}  // namespace graph_tab_and_menu_tests
