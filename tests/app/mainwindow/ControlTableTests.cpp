// The main window's 84 controls as created (class, place, lock flags, page,
// caption or rows, initial state, bound events), checked against a table of
// their own, and the window's state once it has opened.
#include "MainWindowFixture.h"

#include <QFontMetrics>
#include <QTabWidget>
#include <QWidget>

#include <typeinfo>

namespace control_table_tests {

namespace {

// Bits that combine within a row's state: H | D is 3, so DepthEditField is expected both hidden
// and disabled, and H | T is 5, a ticked box that is hidden but enabled. 0 means visible, enabled
// and, for a check box, unticked.
enum : unsigned { H = 1, D = 2, T = 4 };  // hidden, disabled, ticked

// One row of the table below. Rows are filled by position, so a field added or moved here has to
// be added or moved in every row as well.
struct Expected {
    // The key given to ControlNamed() and the trace label that tells which row failed.
    const char* name;
    // Has to equal the word KindOf() returns for the control's exact class. "Timer" is the
    // exception: the first test handles that row on its own path.
    const char* kind;
    // Window coordinates, also for a control whose widget sits inside another one, such as
    // EditField1 in the chart.
    Integer left, top, width, height;
    // Compared as a whole string, so the letters have to stand in the order Locks() appends them:
    // left, top, right, bottom. "LRB" matches where "LBR" would not.
    const char* locks;
    // Counted from 1, while TabPanelIndex counts from 0; the test subtracts 1, so page 3 becomes
    // index 2 and "no page" becomes -1.
    Integer page;  // 1 to 4 a page of TabPanel1; 0 none
    // In the form TextOf() returns, several parts being joined by "|". It stays empty for kinds
    // that have no text there, such as sliders and swatches, and for popups created without rows.
    const char* text;
    unsigned state;
    // Separated by spaces and in the order BoundEvents() notes them, because the two lists are
    // compared element by element.
    const char* events;
};

// Transcribed from the window's control tables.
const Expected kExpected[] = {
    {"OrvexCanvas", "cOrvex", 13, 13, 583, 365, "LTRB", 0, "", 0, "DrawLegend DoubleClickAXISlabel NodeDoubleClick DoubleClick"},
    {"EditField1", "EditField", 26, 236, 22, 7, "", 0, "", H, "TextChange"},
    {"TabPanel1", "TabPanel", -6, 430, 629, 222, "LRB", 0, "Graph|Axis|Curve|Data", 0, ""},
    {"Slider1", "Slider", 248, 554, 138, 16, "LB", 3, "", D, "ValueChanged"},
    {"CurvePopupMenu", "PopupMenu", 52, 489, 138, 20, "LB", 3, "", 0, "Change"},
    {"StaticText1", "StaticText", 211, 552, 33, 16, "LB", 3, "Size:", 0, ""},
    {"StaticText2", "StaticText", 4, 491, 42, 16, "LB", 3, "Curve:", 0, ""},
    {"BackgroundColourCanvas", "ColorC", 209, 583, 139, 35, "LB", 1, "", D, "changed"},
    {"PopupMenu2", "PopupMenu", 209, 560, 138, 20, "LB", 1, "Outer Rim|Inner Plot Area", 0, "Change"},
    {"NodeColourCanvas", "ColorC", 248, 514, 138, 35, "LB", 3, "", D, "changed"},
    {"StaticText5", "StaticText", 209, 544, 100, 16, "LB", 1, "Background:", 0, ""},
    {"StaticText6", "StaticText", 200, 519, 42, 26, "LB", 3, "Node \rColour:", 0, ""},
    {"AddPtBtn", "PushButton", 256, 618, 55, 18, "LB", 3, "Add Pt", D, "Action"},
    {"ShowNodeInfoCheckBox", "CheckBox", 65, 556, 125, 20, "LB", 1, "Show Node Tip", T, "Open Action"},
    {"PatternPopUp", "PopupMenu", 52, 538, 138, 20, "LB", 3, "", D, "Open Change"},
    {"StaticText3", "StaticText", 15, 541, 31, 16, "LB", 3, "Line:", 0, ""},
    {"PopupMenu1", "PopupMenu", 248, 489, 138, 20, "LB", 3, "", D, "Open Change"},
    {"StaticText7", "StaticText", 204, 491, 38, 16, "LB", 3, "Node:", 0, ""},
    {"ShowErrorBarsCheckBox", "CheckBox", 52, 613, 105, 20, "LB", 3, "Show Errors", D, "Action"},
    {"AXISMax", "cNumbersOnlyEditField", 80, 559, 51, 18, "LB", 2, "", D, "TextChange"},
    {"StaticText10", "StaticText", 28, 561, 44, 15, "LB", 2, "Max", 0, ""},
    {"AXISMin", "cNumbersOnlyEditField", 80, 583, 52, 18, "LB", 2, "", D, "TextChange"},
    {"StaticText11", "StaticText", 28, 586, 44, 15, "LB", 2, "Min", 0, ""},
    {"AXISMaxLittleArrows", "LittleArrows", 133, 556, 13, 23, "LB", 2, "", D, "Up Down"},
    {"AXISMinLittleArrows", "LittleArrows", 133, 581, 13, 23, "LB", 2, "", D, "Up Down"},
    {"MajorTickFormatSpec", "EditField", 408, 510, 79, 18, "RB", 2, "", D, "TextChange"},
    {"StaticText12", "StaticText", 235, 510, 167, 14, "RB", 2, "Major Tick Format Spec", 0, ""},
    {"VisibleCheckBox", "CheckBox", 53, 568, 130, 20, "LB", 3, "Visible", D, "Action"},
    {"CheckBox1", "CheckBox", 65, 575, 115, 20, "LB", 1, "Show Legend", T, "Open Action"},
    {"CheckBox2", "CheckBox", 65, 594, 100, 20, "LB", 1, "Show Title", T, "Open Action"},
    {"MajorTickFormatSpecPopupMenu", "PopupMenu", 493, 509, 103, 20, "RB", 2, "", D, "Open Change"},
    {"CheckBox4", "CheckBox", 381, 594, 80, 20, "LB", 1, "Horiz Grid", T, "Open Action"},
    {"CheckBox5", "CheckBox", 381, 575, 130, 20, "LB", 1, "Vertical Grid", T, "Open Action"},
    {"CheckBox6", "CheckBox", 381, 556, 130, 20, "LB", 1, "Show X2 and Y2", T, "Open Action"},
    {"FillCheckBox", "CheckBox", 53, 591, 137, 20, "LB", 3, "Fill Area Under Curve", D, "Action"},
    {"CurveColourCanvas", "ColorC", 243, 577, 138, 34, "LB", 3, "", D, "changed"},
    {"StaticText16", "StaticText", 195, 580, 42, 26, "LB", 3, "Curve \rColour:", 0, ""},
    {"HairLineEditField", "cNumbersOnlyEditField", 408, 531, 48, 18, "RB", 2, "", D, "TextChange"},
    {"StaticText18", "StaticText", 304, 533, 95, 15, "RB", 2, "HairLine", 0, ""},
    {"LineBestFitCheckBox", "CheckBox", 52, 606, 177, 20, "LB", 2, "Show Line Best Fit Trend", D, "Action"},
    {"AxisPopupMenu", "PopupMenu", 76, 505, 138, 20, "LB", 2, "", 0, "Change"},
    {"StaticText20", "StaticText", 28, 507, 42, 16, "LB", 2, "Axis:", 0, ""},
    {"AXISMaxAutoSizeCheckBox", "CheckBox", 153, 557, 80, 20, "LB", 2, "AutoSize", D, "Action"},
    {"AXISMinAutoSizeCheckBox", "CheckBox", 153, 582, 80, 20, "LB", 2, "AutoSize", D, "Action"},
    {"AXISVisibleCheckBox", "CheckBox", 76, 532, 61, 20, "LB", 2, "Visible", D, "Action"},
    {"StaticText4", "StaticText", 241, 580, 158, 15, "RB", 2, "Label Movement", 0, ""},
    {"LabelMovementPopupMenu", "PopupMenu", 408, 577, 133, 20, "RB", 2, "", D, "Open Change"},
    {"StaticText8", "StaticText", 262, 554, 140, 16, "RB", 2, "Plain text Label", 0, ""},
    {"LabelEditField", "EditField", 408, 552, 79, 18, "RB", 2, "", D, "TextChange"},
    {"StatsListBox", "Listbox", 392, 487, 180, 63, "LRB", 3, "Test|Value", 0, "Open"},
    {"StaticText9", "StaticText", 392, 618, 41, 16, "LB", 3, "Order:", 0, ""},
    {"StyledTextPushButton", "PushButton", 493, 549, 103, 18, "RB", 2, "Use Styled Text", D, "Action"},
    {"CurveTypePopupMenu", "PopupMenu", 52, 514, 138, 20, "LB", 3, "", D, "Open Change"},
    {"StaticText13", "StaticText", 9, 515, 33, 16, "LB", 3, "Type:", 0, ""},
    {"PieShowLabelsCheckBox", "CheckBox", 393, 569, 110, 20, "LB", 3, "Pie Show Labels", D, "Action"},
    {"DepthEditField", "cNumbersOnlyEditField", 529, 557, 27, 18, "LB", 3, "", H | D, "TextChange"},
    {"StaticText14", "StaticText", 492, 560, 34, 14, "LB", 3, "Depth", H, ""},
    {"DepthLittleArrows", "LittleArrows", 558, 555, 13, 23, "LB", 3, "", H | D, "Up Down"},
    {"DelPtBtn", "PushButton", 319, 618, 53, 18, "LB", 3, "Del Pt", D, "Action"},
    {"LittleArrowsOrder", "LittleArrows", 437, 616, 13, 23, "LB", 3, "", D, "Up Down"},
    {"CurvePopupMenuTwo", "PopupMenu", 52, 490, 138, 20, "LB", 4, "", 0, "Change"},
    {"StaticText15", "StaticText", 4, 491, 42, 16, "LB", 4, "Curve:", 0, ""},
    {"AllDataPointsListBox", "Listbox", 16, 519, 555, 111, "LRB", 4, "Num|Text|X|X+|X-|Y|Y+|Y-", 0,
     "Open CellKeyDown CellAction"},
    {"AnimateWaveCheckBox", "CheckBox", 313, 498, 148, 20, "LB", 1, "Animate Curve", 0, "Action"},
    {"TiltScaleEditField", "cNumbersOnlyEditField", 529, 582, 27, 18, "LB", 3, "", H | D, "Open TextChange"},
    {"StaticText17", "StaticText", 492, 585, 34, 14, "LB", 3, "Tilt", H, ""},
    {"TiltLittleArrows", "LittleArrows", 558, 580, 13, 23, "LB", 3, "", H | D, "Up Down"},
    {"PieShowPercLabelsCheckBox", "CheckBox", 393, 587, 110, 20, "LB", 3, "Pie Show %", D, "Action"},
    {"PieScalePopupMenu", "cPopupMenu", 529, 593, 42, 20, "LB", 3, "", D, "Open Change"},
    {"StaticText19", "StaticText", 488, 610, 34, 14, "LB", 3, "Scale", 0, ""},
    {"NumericAxisTicksCheckBox", "CheckBox", 411, 600, 159, 20, "RB", 2, "Show Quarters", D, "Action"},
    {"GraphTypePopupMenu", "PopupMenu", 76, 486, 197, 20, "LB", 1,
     "Simple|Box With Errors|Complex|Sharemarket|Qu'ill Silly|Bubbles|Bar Graph|Bar Graph Grouped|Pumpin'|"
     "Horizontal bar Graph|Voltage Graph|Polar Graph|Radar Graph|AB Reversal Graph|ABA Reversal Graph",
     0, "Change"},
    {"StaticText21", "StaticText", 18, 484, 53, 20, "LB", 1, "Graph:", 0, ""},
    {"qSortPushButton", "PushButton", 160, 619, 57, 18, "LB", 3, "qSort", D, "Action"},
    {"CheckBox3", "CheckBox", 65, 612, 134, 20, "LB", 1, "Show Cross-Hair", H | T, "Open Action"},
    {"NumberMajorTickEditfield", "cNumbersOnlyEditField", 408, 488, 79, 18, "RB", 2, "", D, "TextChange"},
    {"StaticText22", "StaticText", 235, 488, 167, 14, "RB", 2, "Number Major Tick", 0, ""},
    {"Slider2", "Slider", 292, 623, 56, 16, "LB", 1, "", 0, "ValueChanged"},
    {"StaticText23", "StaticText", 211, 623, 69, 16, "LB", 1, "Steepness", 0, ""},
    {"LittleArrows1", "LittleArrows", 285, 484, 13, 23, "LB", 1, "", 0, "Up Down"},
    {"MagnifyingGlassCheckBox", "CheckBox", 313, 518, 148, 20, "LB", 1, "Magnifying Glass", 0, "Action"},
    {"WaveTimer", "Timer", 0, 0, 0, 0, "", 0, "", 0, "Action"},
    {"PushButton1", "PushButton", 13, 390, 115, 21, "LB", 0, "Buy Classes", 0, "Action"},
    {"StaticText24", "StaticText", 135, 391, 100, 20, "LB", 0, "<- Whoa !!", 0, ""},
};

// Matches the exact runtime class only, since typeid on a polymorphic reference gives the object's
// own type. A dynamic_cast would also accept derived classes and could not tell a cPopupMenu from
// a PopupMenu.
template <class C>
bool Is(const Control& c)
{
    return typeid(c) == typeid(C);
}

// Turns the class into the word used in the table. As each test is for an exact class, the order
// of the lines does not matter; a new control class needs a line of its own here before a row can
// name it.
String KindOf(const Control& c)
{
    if (Is<cOrvex>(c)) return "cOrvex";
    if (Is<EditField>(c)) return "EditField";
    if (Is<cNumbersOnlyEditField>(c)) return "cNumbersOnlyEditField";
    if (Is<TabPanel>(c)) return "TabPanel";
    if (Is<Slider>(c)) return "Slider";
    if (Is<PopupMenu>(c)) return "PopupMenu";
    if (Is<cPopupMenu>(c)) return "cPopupMenu";
    if (Is<StaticText>(c)) return "StaticText";
    if (Is<ColorC>(c)) return "ColorC";
    if (Is<PushButton>(c)) return "PushButton";
    if (Is<CheckBox>(c)) return "CheckBox";
    if (Is<LittleArrows>(c)) return "LittleArrows";
    if (Is<Listbox>(c)) return "Listbox";
    // No row uses this word, so a control of an unlisted class fails the comparison of kinds
    // instead of passing unnoticed.
    return "?";
}

// Builds the string in one fixed order so that it can be compared directly with a row's locks; a
// control with no lock set gives an empty string.
String Locks(const Control& c)
{
    String s;
    if (c.LockLeft) s += "L";
    if (c.LockTop) s += "T";
    if (c.LockRight) s += "R";
    if (c.LockBottom) s += "B";
    return s;
}

// The events of the control that have a handler, as words.
QStringList BoundEvents(Control& c)
{
    QStringList bound;
    // Appends a name only when its handler is set, so the order of the calls below decides the
    // order of the result. The handlers are turned into bool explicitly at each call.
    const auto note = [&](const char* name, bool set) {
        if (set) bound << name;
    };
    // The casts in this chain accept derived classes too, unlike KindOf(): a cNumbersOnlyEditField
    // is read through the EditField branch and a cPopupMenu through the PopupMenu branch.
    if (auto* chart = dynamic_cast<cOrvex*>(&c)) {
        note("DrawLegend", bool(chart->DrawLegend));
        note("DoubleClickAXISlabel", bool(chart->DoubleClickAXISlabel));
        note("NodeDoubleClick", bool(chart->NodeDoubleClick));
        note("DoubleClick", bool(chart->DoubleClick));
        // Left to the chart's own behaviour.
        note("Open", bool(chart->Open));
        // The chart's row lists only the four events noted first. The others are noted so that
        // binding one of them would add a name to the result and fail the comparison.
        note("Resized", bool(chart->Resized));
        note("MouseDown", bool(chart->MouseDown));
        note("MouseOverNode", bool(chart->MouseOverNode));
        note("UpdateMajorTickFormatSpec", bool(chart->UpdateMajorTickFormatSpec));
        note("Paint", bool(chart->Paint));
        note("MouseMove", bool(chart->MouseMove));
    } else if (auto* field = dynamic_cast<EditField*>(&c)) {
        // Open comes before TextChange here, which is why TiltScaleEditField's row reads "Open
        // TextChange".
        note("Open", bool(field->Open));
        note("TextChange", bool(field->TextChange));
        note("KeyDown", bool(field->KeyDown));
    } else if (auto* panel = dynamic_cast<TabPanel*>(&c)) {
        note("Open", bool(panel->Open));
        note("Change", bool(panel->Change));
    } else if (auto* slider = dynamic_cast<Slider*>(&c)) {
        note("Open", bool(slider->Open));
        note("ValueChanged", bool(slider->ValueChanged));
    } else if (auto* popup = dynamic_cast<PopupMenu*>(&c)) {
        note("Open", bool(popup->Open));
        note("Change", bool(popup->Change));
    } else if (auto* label = dynamic_cast<StaticText*>(&c)) {
        note("Open", bool(label->Open));
    } else if (auto* swatch = dynamic_cast<ColorC*>(&c)) {
        note("changed", bool(swatch->changed));
    } else if (auto* button = dynamic_cast<PushButton*>(&c)) {
        note("Open", bool(button->Open));
        note("Action", bool(button->Action));
    } else if (auto* box = dynamic_cast<CheckBox*>(&c)) {
        note("Open", bool(box->Open));
        note("Action", bool(box->Action));
    } else if (auto* arrows = dynamic_cast<LittleArrows*>(&c)) {
        note("Open", bool(arrows->Open));
        note("Up", bool(arrows->Up));
        note("Down", bool(arrows->Down));
    } else if (auto* list = dynamic_cast<Listbox*>(&c)) {
        note("Open", bool(list->Open));
        note("Change", bool(list->Change));
        note("CellKeyDown", bool(list->CellKeyDown));
        note("CellAction", bool(list->CellAction));
    }
    // Empty when nothing is bound or when no branch fits the class, so a new kind of control needs
    // a branch before its events can be checked.
    return bound;
}

// The caption, text, rows, pages or headings, joined by "|".
String TextOf(Control& c)
{
    // Gathers the pieces for the kinds that have several; kinds with a single text return at once.
    // A control that fits no branch leaves this empty, and joining it gives the empty string its
    // row expects.
    QStringList parts;
    if (auto* label = dynamic_cast<StaticText*>(&c)) return label->Text();
    if (auto* box = dynamic_cast<CheckBox*>(&c)) return box->Caption();
    if (auto* button = dynamic_cast<PushButton*>(&c)) return button->Caption();
    if (auto* field = dynamic_cast<EditField*>(&c)) return field->Text();
    if (auto* popup = dynamic_cast<PopupMenu*>(&c))
        for (Integer i = 0; i < popup->ListCount(); ++i) parts << popup->List(i);
    // Only the headings are read, not the cells: two columns headed Test and Value give
    // "Test|Value".
    if (auto* list = dynamic_cast<Listbox*>(&c))
        for (Integer i = 0; i < list->ColumnCount(); ++i) parts << list->Heading(i);
    if (auto* panel = dynamic_cast<TabPanel*>(&c)) {
        // This cast is unchecked and relies on a TabPanel's widget being a QTabWidget. If the
        // panel is ever built on another widget, this has to change with it.
        auto* tabs = static_cast<QTabWidget*>(panel->Widget());
        for (int i = 0; i < tabs->count(); ++i) parts << tabs->tabText(i);
    }
    return parts.join('|');
}

class ControlTableTest : public MainWindowFixture {};

}  // namespace

// Walks the table and compares each row with the control of that name, then checks values the
// table has no column for. The window is built step by step here instead of through Open(),
// because opening alters states: CheckBox1 is tabled as ticked, yet the next test finds it
// unticked once the window has opened.
TEST_F(ControlTableTest, EveryControlIsCreatedAsTabled)
{
    // Created and bound, not yet opened: the states are the tables' own.
    const Ref<MainWindow> w = New<MainWindow>();
    w->Layout();
    w->CreateControls();
    // Stops the test if a row was dropped or added without adjusting the counts.
    ASSERT_EQ(std::size(kExpected), 84u);
    // The loop can only find tabled controls that are missing. This count finds the reverse, a
    // control created without a row: 84 rows less the timer, which is not counted among the
    // controls, make 83.
    EXPECT_EQ(w->ControlCount(), 83);  // and the timer
    for (const Expected& e : kExpected) {
        SCOPED_TRACE(e.name);
        // Without SkipEmptyParts an empty events string would split into one empty word and never
        // equal the empty list of a control with nothing bound.
        const QStringList events = QString(e.events).split(' ', Qt::SkipEmptyParts);
        // The timer is reached through its member and has no place, locks or text to compare. The
        // zeros in its row are placeholders that nothing reads, and its one event is checked
        // directly.
        if (QString(e.kind) == "Timer") {
            ASSERT_FALSE(w->WaveTimer.IsNil());
            EXPECT_EQ(w->WaveTimer->Period(), 100);
            EXPECT_EQ(w->WaveTimer->Mode(), 0);
            EXPECT_TRUE(bool(w->WaveTimer->Action));
            continue;
        }
        const Ref<Control> c = w->ControlNamed(e.name);
        // An assertion rather than an expectation, because the lines below dereference the
        // control. A missing one ends the whole test, with the trace giving its name.
        ASSERT_FALSE(c.IsNil());
        EXPECT_EQ(c->Name, e.name);
        EXPECT_EQ(KindOf(*c), e.kind);
        EXPECT_EQ(c->Left(), e.left);
        EXPECT_EQ(c->Top(), e.top);
        EXPECT_EQ(c->Width(), e.width);
        EXPECT_EQ(c->Height(), e.height);
        EXPECT_EQ(Locks(*c), e.locks);
        EXPECT_EQ(c->TabPanelIndex, e.page - 1);
        // The text has to match character for character, including the space and carriage return
        // inside captions such as "Node \rColour:".
        EXPECT_EQ(TextOf(*c), QString::fromUtf8(e.text));
        // This is the control's own setting, not whether it can be seen at the moment:
        // AxisPopupMenu is expected visible here although its page is not the current one. The
        // later tests ask the widget for what really shows.
        EXPECT_EQ(c->Visible(), !(e.state & H));
        EXPECT_EQ(c->Enabled(), !(e.state & D));
        // T has a meaning for check boxes only, so it is not looked at for other kinds.
        if (auto* box = dynamic_cast<CheckBox*>(c.Raw())) {
            EXPECT_EQ(box->Value(), bool(e.state & T));
        }
        if (auto* popup = dynamic_cast<PopupMenu*>(c.Raw())) {
            // Nothing is selected at creation, even in a popup that already has rows, such as
            // PopupMenu2. Selecting a demonstration is left to the opening.
            EXPECT_EQ(popup->ListIndex(), -1);
        }
        EXPECT_EQ(BoundEvents(*c), events);
    }
    // Class values the rows hold besides those above.
    EXPECT_EQ(w->Slider1->Minimum(), 0);
    EXPECT_EQ(w->Slider1->Maximum(), 100);
    EXPECT_EQ(w->Slider1->Value(), 10);
    // The background tests push this slider as far as 1000 and expect that very number in the
    // region's SteepnessFactor.
    EXPECT_EQ(w->Slider2->Maximum(), 1000);
    EXPECT_EQ(w->Slider2->Value(), 0);
    EXPECT_EQ(w->Slider1->LineStep(), 1);
    EXPECT_EQ(w->Slider1->PageStep(), 10);
    EXPECT_EQ(w->Slider2->LineStep(), 1);
    EXPECT_EQ(w->Slider2->PageStep(), 20);
    // The pie scale popup alone shows the system font, the others the small one.
    EXPECT_EQ(w->PieScalePopupMenu->Widget()->font().family(), "DejaVu Sans");
    EXPECT_EQ(w->CurveTypePopupMenu->Widget()->font().family(), "DejaVu Sans Condensed");
    EXPECT_EQ(w->TabPanel1->Value(), 0);
    // The title editor lives inside the chart but is placed in window coordinates.
    EXPECT_EQ(w->EditField1->Widget()->parentWidget(), w->OrvexCanvas->Widget());
    // The row places the editor at 26, 236 and the chart at 13, 13. Relative to its parent, the
    // chart, the editor is therefore at 26 - 13 = 13 and 236 - 13 = 223, with its size unchanged.
    EXPECT_EQ(w->EditField1->Widget()->geometry(), QRect(13, 223, 22, 7));
}

// Checks the state left behind by a full opening, in contrast to the first test, which looks at
// the controls before any Open handler has had its effect.
TEST_F(ControlTableTest, OpeningLoadsTheBoxesFromTheChartAndStartsTheFirstDemonstration)
{
    Open();
    EXPECT_EQ(OrvexWindow().Raw(), window.Raw());  // the accessor finds the open window
    EXPECT_EQ(window->Title(), "Orvex By Odo Fenwarl, Brenlow");
    EXPECT_EQ(window->Width(), 609);
    EXPECT_EQ(window->Height(), 650);
    // Raw pointers are compared, so the window has to hold the very same menu object and not an
    // equal one.
    EXPECT_EQ(window->MenuBar().Raw(), Menu().Raw());
    // With the chart's opening defaults only "Show Node Tip" stays ticked.
    EXPECT_TRUE(window->ShowNodeInfoCheckBox->Value());
    // All six are ticked in the table, so finding them clear shows that opening replaced the
    // created state with the chart's.
    for (const Ref<CheckBox>& box : {window->CheckBox1, window->CheckBox2, window->CheckBox3, window->CheckBox4,
                                     window->CheckBox5, window->CheckBox6}) {
        SCOPED_TRACE(box->Caption().toStdString());
        EXPECT_FALSE(box->Value());
    }
    // While this guard is set, the swatch and the slider do not store what the user picks, so an
    // opening that left it on would leave those controls without effect on the chart.
    EXPECT_FALSE(Chart().IgnoreChange);
    EXPECT_TRUE(Chart().ShowNodeInfo);
    EXPECT_EQ(window->dirVertical, 1);
    EXPECT_EQ(window->dirHoriz, 1);
    // "Animate Curve" ticked, the timer on, row 3 selected: the share-market
    // chart is built and nothing is said.
    EXPECT_TRUE(window->AnimateWaveCheckBox->Value());
    // The mode was 0 at creation, so 2 shows that opening switched the timer on. The background
    // tests set it back to 0 after choosing a demonstration.
    EXPECT_EQ(window->WaveTimer->Mode(), 2);
    // Rows count from 0, so 3 is the fourth entry of the popup's list; before opening the index
    // was -1.
    EXPECT_EQ(window->GraphTypePopupMenu->ListIndex(), 3);
    EXPECT_EQ(window->GraphTypePopupMenu->Text(), "Sharemarket");
    EXPECT_EQ(Chart().NumberOfCurves(), 1);
    EXPECT_TRUE(TestMessages().messages.isEmpty());
    // Only the first page's controls show.
    EXPECT_TRUE(window->CheckBox1->Widget()->isVisible());
    // QWidget::isVisible() is true only when the widget and all its ancestors are shown, so a
    // control on another page reports false although its own Visible setting is true.
    EXPECT_FALSE(window->AxisPopupMenu->Widget()->isVisible());
    // This box belongs to the page now showing, so it is the H in its row that keeps it out of
    // sight, not the page.
    EXPECT_FALSE(window->CheckBox3->Widget()->isVisible());
}

// Turns to each page in turn and checks one sample control from every page, so each sample is seen
// to appear on its own page and to vanish on the other three.
TEST_F(ControlTableTest, EachPageShowsItsOwnControlsOnly)
{
    // The window has to be open first, since no widget counts as visible before its window is
    // shown.
    Open();
    // Home pages are counted from 0 to suit SetValue(), so each number is one less than the page
    // in the control's table row.
    const std::pair<Integer, Ref<Control>> onPage[] = {
        {0, window->GraphTypePopupMenu}, {1, window->AxisPopupMenu}, {2, window->CurvePopupMenu},
        {3, window->AllDataPointsListBox}};
    for (Integer page = 0; page < 4; ++page) {
        window->TabPanel1->SetValue(page);
        for (const auto& [home, control] : onPage) {
            SCOPED_TRACE(control->Name.toStdString());
            EXPECT_EQ(control->Widget()->isVisible(), home == page);
        }
        // Hidden controls stay hidden on their page.
        EXPECT_FALSE(window->DepthEditField->Widget()->isVisible());
        // The check that matters for this box comes at page 0, its home; for DepthEditField above
        // it comes at page 2. On the other pages both would be out of sight anyway.
        EXPECT_FALSE(window->CheckBox3->Widget()->isVisible());
        // Controls of no page always show.
        EXPECT_TRUE(window->PushButton1->Widget()->isVisible());
        EXPECT_TRUE(window->OrvexCanvas->Widget()->isVisible());
    }
}

// Every check box, label and button shows its whole caption in the place the
// table gives it: nothing is cut off at the window's fonts.
TEST_F(ControlTableTest, EveryCaptionFitsItsControl)
{
    // Measured on an opened window, so the fonts are those the widgets really use.
    const Ref<MainWindow> w = Open();
    int checked = 0;
    for (const Expected& e : kExpected) {
        const String kind = QString::fromUtf8(e.kind);
        const String text = QString::fromUtf8(e.text);
        // Rows without a caption and kinds whose text is not a caption are passed over. That
        // includes the timer's row, so it is never looked up by name below.
        if (text.isEmpty() || !(kind == "CheckBox" || kind == "StaticText" || kind == "PushButton")) continue;
        const Ref<Control> c = w->ControlNamed(e.name);
        ASSERT_FALSE(c.IsNil()) << e.name;
        QWidget* widget = c->Widget();
        // A label may wrap over its height; a box needs its mark beside the text
        // (its size hint); a button its text and a small margin each side.
        const QFontMetrics metrics(widget->font());
        // The width the caption calls for, worked out by kind. A label's text is wrapped at the
        // label's width in a rectangle 1000 high, so it comes out too wide only when a piece that
        // cannot be broken is wider than the label. A button gets 6 extra, 3 for each side: "Add
        // Pt" on a button 55 wide may take up to 49.
        int needed = 0;
        if (kind == "StaticText")
            needed = metrics.boundingRect(QRect(0, 0, c->Width(), 1000), Qt::TextWordWrap, text).width();
        else if (kind == "CheckBox")
            needed = widget->sizeHint().width();
        else
            needed = metrics.horizontalAdvance(text) + 6;
        EXPECT_LE(needed, c->Width()) << e.name << " \"" << e.text << "\"";
        ++checked;
    }
    // Guards against an empty success: if the filter above stopped matching the table's kinds, the
    // loop would skip every row and nothing would have been measured.
    EXPECT_GT(checked, 30);
}

}  // namespace control_table_tests
