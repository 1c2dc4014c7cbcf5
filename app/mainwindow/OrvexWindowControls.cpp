// The main window's 84 controls as data: one row per control in creation order,
// then the table that binds their events to the window's handlers.
#include "app/mainwindow/OrvexWindow.h"

#include "platform/Exceptions.h"

#include <QStringList>

#include <array>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <variant>

namespace {

using W = class OrvexWindow;

// The member that receives the control; its type is the control's class.
using Slot = std::variant<Ref<cOrvex> W::*, Ref<EditField> W::*, Ref<cNumbersOnlyEditField> W::*,
                          Ref<TabPanel> W::*, Ref<Slider> W::*, Ref<PopupMenu> W::*, Ref<cPopupMenu> W::*,
                          Ref<StaticText> W::*, Ref<ColorC> W::*, Ref<PushButton> W::*, Ref<CheckBox> W::*,
                          Ref<LittleArrows> W::*, Ref<Listbox> W::*, Ref<Timer> W::*>;

// Initial state flags.
enum : unsigned {
    // The flags are single bits, so a row may join several: kHidden | kDisabled is 3 for
    // DepthEditField, kHidden | kTicked is 5 for CheckBox3. A new flag needs the next free bit,
    // 32.
    kHidden = 1,
    kDisabled = 2,
    // Read by the check box overload of Apply alone; on a row of another class the flag has no
    // effect.
    kTicked = 4,
    kLeftAligned = 8,   // a label aligned left (labels are right-aligned otherwise)
    kResizable = 16,    // a list whose columns the user may resize
};
// Style bits for ControlRow::style. They are a set of their own: kBold and kHidden are both 1,
// which does no harm only because style and state are separate fields and are never tested against
// each other's flags.
enum : unsigned { kBold = 1, kItalic = 2 };

// Where a control lies: directly in the window, inside the chart, or on a page
// of TabPanel1 (1 "Graph" to 4 "Data").
constexpr Integer kWindow = 0;
// Negative, so that the test row.page > 0 in MakeControl keeps such a control off the tab panel,
// as it does for kWindow; the equality test there then gives it the chart as its parent.
constexpr Integer kInChart = -1;

// The rows of kControls fill this aggregate by position, so a field inserted in the middle shifts
// the values of all the rows. New fields belong at the end with a default, as font to color have,
// so that the rows which stop at extra stay valid.
struct ControlRow {
    // The name given to AddControl and also the key by which kEvents finds the control, so a
    // renamed control needs the same change there. An event row whose name matches no control is
    // passed over without an error.
    const char* name;
    // The alternative held here settles which class MakeControl creates: &W::AXISMax makes a
    // cNumbersOnlyEditField, &W::LabelEditField a plain EditField.
    Slot slot;
    Integer left, top, width, height;  // window coordinates
    // Each letter is looked for on its own, so their order does not matter; an empty string holds
    // no edge.
    const char* locks;                 // "L", "T", "R", "B" for the edges held
    Integer page;
    // Split at "|" for the tab panel, popups and lists only; edit fields, labels, buttons and
    // check boxes take the text whole, bars included. Sliders, arrows, swatches, the chart and the
    // timer do not read it.
    const char* text;   // caption or text; rows, pages or headings separated by "|"
    unsigned state;
    const char* extra;  // sliders "minimum,maximum,value,line step,page step"; lists the column widths; the timer its period
    // Null means that no font is set on the control at all, and then fontSize is not looked at
    // either.
    const char* font = nullptr;
    Integer fontSize = 0;
    unsigned style = 0;
    // Signed, so that -1 lies outside the RRGGBB range and 0 remains usable as a real colour. Only
    // labels read it.
    Integer color = -1;  // text colour RRGGBB; -1 for black
};

// Short name that lets a row of the table fit on a line.
constexpr unsigned D = kDisabled;

// The order carries meaning: OrvexCanvas must come before EditField1, whose parent it is, and
// TabPanel1 before each row with a page above 0, because MakeControl uses both members while it
// makes the later controls. The size must change together with the rows: one row too many does not
// compile, but one too few leaves an empty row at the end, which CreateControls would still try to
// make.
const std::array<ControlRow, 84> kControls{{
    {"OrvexCanvas", &W::OrvexCanvas, 13, 13, 583, 365, "LTRB", kWindow, "", 0, ""},
    {"EditField1", &W::EditField1, 26, 236, 22, 7, "", kInChart, "", kHidden, "", "System", 12},
    {"TabPanel1", &W::TabPanel1, -6, 430, 629, 222, "LRB", kWindow, "Graph|Axis|Curve|Data", 0, ""},
    {"Slider1", &W::Slider1, 248, 554, 138, 16, "LB", 3, "", D, "0,100,10,1,10"},
    {"CurvePopupMenu", &W::CurvePopupMenu, 52, 489, 138, 20, "LB", 3, "", 0, ""},
    {"StaticText1", &W::StaticText1, 211, 552, 33, 16, "LB", 3, "Size:", 0, ""},
    {"StaticText2", &W::StaticText2, 4, 491, 42, 16, "LB", 3, "Curve:", 0, ""},
    {"BackgroundColourCanvas", &W::BackgroundColourCanvas, 209, 583, 139, 35, "LB", 1, "", D, ""},
    {"PopupMenu2", &W::PopupMenu2, 209, 560, 138, 20, "LB", 1, "Outer Rim|Inner Plot Area", 0, ""},
    {"NodeColourCanvas", &W::NodeColourCanvas, 248, 514, 138, 35, "LB", 3, "", D, ""},
    {"StaticText5", &W::StaticText5, 209, 544, 100, 16, "LB", 1, "Background:", 0, ""},
    {"StaticText6", &W::StaticText6, 200, 519, 42, 26, "LB", 3, "Node \rColour:", 0, ""},
    {"AddPtBtn", &W::AddPtBtn, 256, 618, 55, 18, "LB", 3, "Add Pt", D, ""},
    {"ShowNodeInfoCheckBox", &W::ShowNodeInfoCheckBox, 65, 556, 125, 20, "LB", 1, "Show Node Tip", kTicked, ""},
    {"PatternPopUp", &W::PatternPopUp, 52, 538, 138, 20, "LB", 3, "", D, ""},
    {"StaticText3", &W::StaticText3, 15, 541, 31, 16, "LB", 3, "Line:", 0, ""},
    {"PopupMenu1", &W::PopupMenu1, 248, 489, 138, 20, "LB", 3, "", D, ""},
    {"StaticText7", &W::StaticText7, 204, 491, 38, 16, "LB", 3, "Node:", 0, ""},
    {"ShowErrorBarsCheckBox", &W::ShowErrorBarsCheckBox, 52, 613, 105, 20, "LB", 3, "Show Errors", D, ""},
    {"AXISMax", &W::AXISMax, 80, 559, 51, 18, "LB", 2, "", D, ""},
    {"StaticText10", &W::StaticText10, 28, 561, 44, 15, "LB", 2, "Max", 0, ""},
    {"AXISMin", &W::AXISMin, 80, 583, 52, 18, "LB", 2, "", D, ""},
    {"StaticText11", &W::StaticText11, 28, 586, 44, 15, "LB", 2, "Min", 0, ""},
    {"AXISMaxLittleArrows", &W::AXISMaxLittleArrows, 133, 556, 13, 23, "LB", 2, "", D, ""},
    {"AXISMinLittleArrows", &W::AXISMinLittleArrows, 133, 581, 13, 23, "LB", 2, "", D, ""},
    {"MajorTickFormatSpec", &W::MajorTickFormatSpec, 408, 510, 79, 18, "RB", 2, "", D, ""},
    {"StaticText12", &W::StaticText12, 235, 510, 167, 14, "RB", 2, "Major Tick Format Spec", 0, ""},
    {"VisibleCheckBox", &W::VisibleCheckBox, 53, 568, 130, 20, "LB", 3, "Visible", D, ""},
    {"CheckBox1", &W::CheckBox1, 65, 575, 115, 20, "LB", 1, "Show Legend", kTicked, ""},
    {"CheckBox2", &W::CheckBox2, 65, 594, 100, 20, "LB", 1, "Show Title", kTicked, ""},
    {"MajorTickFormatSpecPopupMenu", &W::MajorTickFormatSpecPopupMenu, 493, 509, 103, 20, "RB", 2, "", D, ""},
    {"CheckBox4", &W::CheckBox4, 381, 594, 80, 20, "LB", 1, "Horiz Grid", kTicked, ""},
    {"CheckBox5", &W::CheckBox5, 381, 575, 130, 20, "LB", 1, "Vertical Grid", kTicked, ""},
    {"CheckBox6", &W::CheckBox6, 381, 556, 130, 20, "LB", 1, "Show X2 and Y2", kTicked, ""},
    {"FillCheckBox", &W::FillCheckBox, 53, 591, 137, 20, "LB", 3, "Fill Area Under Curve", D, ""},
    {"CurveColourCanvas", &W::CurveColourCanvas, 243, 577, 138, 34, "LB", 3, "", D, ""},
    {"StaticText16", &W::StaticText16, 195, 580, 42, 26, "LB", 3, "Curve \rColour:", 0, ""},
    {"HairLineEditField", &W::HairLineEditField, 408, 531, 48, 18, "RB", 2, "", D, ""},
    {"StaticText18", &W::StaticText18, 304, 533, 95, 15, "RB", 2, "HairLine", 0, ""},
    {"LineBestFitCheckBox", &W::LineBestFitCheckBox, 52, 606, 177, 20, "LB", 2, "Show Line Best Fit Trend", D, ""},
    {"AxisPopupMenu", &W::AxisPopupMenu, 76, 505, 138, 20, "LB", 2, "", 0, ""},
    {"StaticText20", &W::StaticText20, 28, 507, 42, 16, "LB", 2, "Axis:", 0, ""},
    {"AXISMaxAutoSizeCheckBox", &W::AXISMaxAutoSizeCheckBox, 153, 557, 80, 20, "LB", 2, "AutoSize", D, ""},
    {"AXISMinAutoSizeCheckBox", &W::AXISMinAutoSizeCheckBox, 153, 582, 80, 20, "LB", 2, "AutoSize", D, ""},
    {"AXISVisibleCheckBox", &W::AXISVisibleCheckBox, 76, 532, 61, 20, "LB", 2, "Visible", D, ""},
    {"StaticText4", &W::StaticText4, 241, 580, 158, 15, "RB", 2, "Label Movement", 0, ""},
    {"LabelMovementPopupMenu", &W::LabelMovementPopupMenu, 408, 577, 133, 20, "RB", 2, "", D, ""},
    {"StaticText8", &W::StaticText8, 262, 554, 140, 16, "RB", 2, "Plain text Label", 0, ""},
    {"LabelEditField", &W::LabelEditField, 408, 552, 79, 18, "RB", 2, "", D, ""},
    {"StatsListBox", &W::StatsListBox, 392, 487, 180, 63, "LRB", 3, "Test|Value", 0, "50%,50%"},
    {"StaticText9", &W::StaticText9, 392, 618, 41, 16, "LB", 3, "Order:", 0, ""},
    {"StyledTextPushButton", &W::StyledTextPushButton, 493, 549, 103, 18, "RB", 2, "Use Styled Text", D, ""},
    {"CurveTypePopupMenu", &W::CurveTypePopupMenu, 52, 514, 138, 20, "LB", 3, "", D, ""},
    {"StaticText13", &W::StaticText13, 9, 515, 33, 16, "LB", 3, "Type:", 0, ""},
    {"PieShowLabelsCheckBox", &W::PieShowLabelsCheckBox, 393, 569, 110, 20, "LB", 3, "Pie Show Labels", D, ""},
    {"DepthEditField", &W::DepthEditField, 529, 557, 27, 18, "LB", 3, "", kHidden | D, ""},
    {"StaticText14", &W::StaticText14, 492, 560, 34, 14, "LB", 3, "Depth", kHidden, ""},
    {"DepthLittleArrows", &W::DepthLittleArrows, 558, 555, 13, 23, "LB", 3, "", kHidden | D, ""},
    {"DelPtBtn", &W::DelPtBtn, 319, 618, 53, 18, "LB", 3, "Del Pt", D, ""},
    {"LittleArrowsOrder", &W::LittleArrowsOrder, 437, 616, 13, 23, "LB", 3, "", D, ""},
    {"CurvePopupMenuTwo", &W::CurvePopupMenuTwo, 52, 490, 138, 20, "LB", 4, "", 0, ""},
    {"StaticText15", &W::StaticText15, 4, 491, 42, 16, "LB", 4, "Curve:", 0, ""},
    {"AllDataPointsListBox", &W::AllDataPointsListBox, 16, 519, 555, 111, "LRB", 4, "Num|Text|X|X+|X-|Y|Y+|Y-",
     kResizable, "10%,30%,20%,5%,5%,20%,5%,5%"},
    {"AnimateWaveCheckBox", &W::AnimateWaveCheckBox, 313, 498, 148, 20, "LB", 1, "Animate Curve", 0, ""},
    {"TiltScaleEditField", &W::TiltScaleEditField, 529, 582, 27, 18, "LB", 3, "", kHidden | D, ""},
    {"StaticText17", &W::StaticText17, 492, 585, 34, 14, "LB", 3, "Tilt", kHidden, ""},
    {"TiltLittleArrows", &W::TiltLittleArrows, 558, 580, 13, 23, "LB", 3, "", kHidden | D, ""},
    {"PieShowPercLabelsCheckBox", &W::PieShowPercLabelsCheckBox, 393, 587, 110, 20, "LB", 3, "Pie Show %", D, ""},
    {"PieScalePopupMenu", &W::PieScalePopupMenu, 529, 593, 42, 20, "LB", 3, "", D, "", "System"},
    {"StaticText19", &W::StaticText19, 488, 610, 34, 14, "LB", 3, "Scale", 0, ""},
    {"NumericAxisTicksCheckBox", &W::NumericAxisTicksCheckBox, 411, 600, 159, 20, "RB", 2, "Show Quarters", D, ""},
    {"GraphTypePopupMenu", &W::GraphTypePopupMenu, 76, 486, 197, 20, "LB", 1,
     "Simple|Box With Errors|Complex|Sharemarket|Qu'ill Silly|Bubbles|Bar Graph|Bar Graph Grouped|Pumpin'|"
     "Horizontal bar Graph|Voltage Graph|Polar Graph|Radar Graph|AB Reversal Graph|ABA Reversal Graph",
     0, ""},
    {"StaticText21", &W::StaticText21, 18, 484, 53, 20, "LB", 1, "Graph:", 0, "", "System"},
    {"qSortPushButton", &W::qSortPushButton, 160, 619, 57, 18, "LB", 3, "qSort", D, "", "System"},
    {"CheckBox3", &W::CheckBox3, 65, 612, 134, 20, "LB", 1, "Show Cross-Hair", kHidden | kTicked, ""},
    {"NumberMajorTickEditfield", &W::NumberMajorTickEditfield, 408, 488, 79, 18, "RB", 2, "", D, ""},
    {"StaticText22", &W::StaticText22, 235, 488, 167, 14, "RB", 2, "Number Major Tick", 0, ""},
    {"Slider2", &W::Slider2, 292, 623, 56, 16, "LB", 1, "", 0, "0,1000,0,1,20"},
    {"StaticText23", &W::StaticText23, 211, 623, 69, 16, "LB", 1, "Steepness", 0, ""},
    {"LittleArrows1", &W::LittleArrows1, 285, 484, 13, 23, "LB", 1, "", 0, ""},
    {"MagnifyingGlassCheckBox", &W::MagnifyingGlassCheckBox, 313, 518, 148, 20, "LB", 1, "Magnifying Glass", 0, ""},
    {"WaveTimer", &W::WaveTimer, 0, 0, 0, 0, "", kWindow, "", 0, "100"},
    {"PushButton1", &W::PushButton1, 13, 390, 115, 21, "LB", kWindow, "Buy Classes", 0, "", "System", 0, kBold},
    {"StaticText24", &W::StaticText24, 135, 391, 100, 20, "LB", kWindow, "<- Whoa !!", kLeftAligned, "", "System", 0,
     kBold | kItalic, 0xFF0080},
}};

// The events of the controls that take no arguments, in the order of binding.
struct EventRow {
    // Must equal a ControlRow::name letter for letter; the characters are compared, not the
    // pointers.
    const char* control;
    // Must be one of the names AttachEvent knows, and the control's class must have that event;
    // otherwise MakeControl throws while the window is being built.
    const char* event;
    // Only handlers without arguments or result fit here. The events that pass arguments, such as
    // the chart's double-clicks, the swatches' colour change and the list's cell events, are bound
    // by hand at the end of MakeControl.
    void (W::*handler)();
};

// MakeControl goes through the whole table for each control and takes the rows that carry its
// name, so a control's rows need not stand together. If a control and event pair appeared twice,
// the later row would be assigned over the earlier one.
const EventRow kEvents[] = {
    {"EditField1", "TextChange", &W::EditField1_TextChange},
    {"Slider1", "ValueChanged", &W::Slider1_ValueChanged},
    {"CurvePopupMenu", "Change", &W::CurvePopupMenu_Change},
    {"PopupMenu2", "Change", &W::PopupMenu2_Change},
    {"AddPtBtn", "Action", &W::AddPtBtn_Action},
    {"ShowNodeInfoCheckBox", "Open", &W::ShowNodeInfoCheckBox_Open},
    {"ShowNodeInfoCheckBox", "Action", &W::ShowNodeInfoCheckBox_Action},
    {"PatternPopUp", "Open", &W::PatternPopUp_Open},
    {"PatternPopUp", "Change", &W::PatternPopUp_Change},
    {"PopupMenu1", "Open", &W::PopupMenu1_Open},
    {"PopupMenu1", "Change", &W::PopupMenu1_Change},
    {"ShowErrorBarsCheckBox", "Action", &W::ShowErrorBarsCheckBox_Action},
    {"AXISMax", "TextChange", &W::AXISMax_TextChange},
    {"AXISMin", "TextChange", &W::AXISMin_TextChange},
    {"AXISMaxLittleArrows", "Up", &W::AXISMaxLittleArrows_Up},
    {"AXISMaxLittleArrows", "Down", &W::AXISMaxLittleArrows_Down},
    {"AXISMinLittleArrows", "Up", &W::AXISMinLittleArrows_Up},
    {"AXISMinLittleArrows", "Down", &W::AXISMinLittleArrows_Down},
    {"MajorTickFormatSpec", "TextChange", &W::MajorTickFormatSpec_TextChange},
    {"VisibleCheckBox", "Action", &W::VisibleCheckBox_Action},
    {"CheckBox1", "Open", &W::CheckBox1_Open},
    {"CheckBox1", "Action", &W::CheckBox1_Action},
    {"CheckBox2", "Open", &W::CheckBox2_Open},
    {"CheckBox2", "Action", &W::CheckBox2_Action},
    {"MajorTickFormatSpecPopupMenu", "Open", &W::MajorTickFormatSpecPopupMenu_Open},
    {"MajorTickFormatSpecPopupMenu", "Change", &W::MajorTickFormatSpecPopupMenu_Change},
    {"CheckBox4", "Open", &W::CheckBox4_Open},
    {"CheckBox4", "Action", &W::CheckBox4_Action},
    {"CheckBox5", "Open", &W::CheckBox5_Open},
    {"CheckBox5", "Action", &W::CheckBox5_Action},
    {"CheckBox6", "Open", &W::CheckBox6_Open},
    {"CheckBox6", "Action", &W::CheckBox6_Action},
    {"FillCheckBox", "Action", &W::FillCheckBox_Action},
    {"HairLineEditField", "TextChange", &W::HairLineEditField_TextChange},
    {"LineBestFitCheckBox", "Action", &W::LineBestFitCheckBox_Action},
    {"AxisPopupMenu", "Change", &W::AxisPopupMenu_Change},
    {"AXISMaxAutoSizeCheckBox", "Action", &W::AXISMaxAutoSizeCheckBox_Action},
    {"AXISMinAutoSizeCheckBox", "Action", &W::AXISMinAutoSizeCheckBox_Action},
    {"AXISVisibleCheckBox", "Action", &W::AXISVisibleCheckBox_Action},
    {"LabelMovementPopupMenu", "Open", &W::LabelMovementPopupMenu_Open},
    {"LabelMovementPopupMenu", "Change", &W::LabelMovementPopupMenu_Change},
    {"LabelEditField", "TextChange", &W::LabelEditField_TextChange},
    {"StatsListBox", "Open", &W::StatsListBox_Open},
    {"StyledTextPushButton", "Action", &W::StyledTextPushButton_Action},
    {"CurveTypePopupMenu", "Open", &W::CurveTypePopupMenu_Open},
    {"CurveTypePopupMenu", "Change", &W::CurveTypePopupMenu_Change},
    {"PieShowLabelsCheckBox", "Action", &W::PieShowLabelsCheckBox_Action},
    {"DepthEditField", "TextChange", &W::DepthEditField_TextChange},
    {"DepthLittleArrows", "Up", &W::DepthLittleArrows_Up},
    {"DepthLittleArrows", "Down", &W::DepthLittleArrows_Down},
    {"DelPtBtn", "Action", &W::DelPtBtn_Action},
    {"LittleArrowsOrder", "Up", &W::LittleArrowsOrder_Up},
    {"LittleArrowsOrder", "Down", &W::LittleArrowsOrder_Down},
    {"CurvePopupMenuTwo", "Change", &W::CurvePopupMenuTwo_Change},
    {"AllDataPointsListBox", "Open", &W::AllDataPointsListBox_Open},
    {"AnimateWaveCheckBox", "Action", &W::AnimateWaveCheckBox_Action},
    {"TiltScaleEditField", "TextChange", &W::TiltScaleEditField_TextChange},
    {"TiltScaleEditField", "Open", &W::TiltScaleEditField_Open},
    {"TiltLittleArrows", "Up", &W::TiltLittleArrows_Up},
    {"TiltLittleArrows", "Down", &W::TiltLittleArrows_Down},
    {"PieShowPercLabelsCheckBox", "Action", &W::PieShowPercLabelsCheckBox_Action},
    {"PieScalePopupMenu", "Open", &W::PieScalePopupMenu_Open},
    {"PieScalePopupMenu", "Change", &W::PieScalePopupMenu_Change},
    {"NumericAxisTicksCheckBox", "Action", &W::NumericAxisTicksCheckBox_Action},
    {"GraphTypePopupMenu", "Change", &W::GraphTypePopupMenu_Change},
    {"qSortPushButton", "Action", &W::qSortPushButton_Action},
    {"CheckBox3", "Open", &W::CheckBox3_Open},
    {"CheckBox3", "Action", &W::CheckBox3_Action},
    {"NumberMajorTickEditfield", "TextChange", &W::NumberMajorTickEditfield_TextChange},
    {"Slider2", "ValueChanged", &W::Slider2_ValueChanged},
    {"LittleArrows1", "Up", &W::LittleArrows1_Up},
    {"LittleArrows1", "Down", &W::LittleArrows1_Down},
    {"MagnifyingGlassCheckBox", "Action", &W::MagnifyingGlassCheckBox_Action},
    {"WaveTimer", "Action", &W::WaveTimer_Action},
    {"PushButton1", "Action", &W::PushButton1_Action},
};

// Attaches the handler to the control's event of that name that takes no
// arguments; False when the control has no such event.
template <class C>
bool AttachEvent(C& c, std::string_view event, const std::function<void()>& handler)
{
    // Set by the one attempt that matches and returned at the end, so the caller can tell a bound
    // event from an unknown one.
    bool attached = false;
    // Tries one event: when the wanted name is this one, the handler is stored in the control's
    // slot. The slot is taken by reference, since assigning to a copy would bind nothing.
    const auto attach = [&](std::string_view name, auto& slot) {
        if (attached || event != name) return;
        slot = handler;
        attached = true;
    };
    // The requires test asks at compile time whether this class has such a member and whether it
    // accepts a handler without arguments; if not, the line is dropped for that class, which lets
    // one template serve all the control classes. For a check box and "Action", the Open attempt
    // returns on the name and the Action attempt stores the handler. A new kind of event needs its
    // own line here before kEvents can name it.
    if constexpr (requires { c.Open = handler; }) attach("Open", c.Open);
    if constexpr (requires { c.Action = handler; }) attach("Action", c.Action);
    if constexpr (requires { c.Change = handler; }) attach("Change", c.Change);
    if constexpr (requires { c.TextChange = handler; }) attach("TextChange", c.TextChange);
    if constexpr (requires { c.ValueChanged = handler; }) attach("ValueChanged", c.ValueChanged);
    if constexpr (requires { c.Up = handler; }) attach("Up", c.Up);
    if constexpr (requires { c.Down = handler; }) attach("Down", c.Down);
    // Still false when the name is misspelt or the class lacks the event; MakeControl turns that
    // into a logic_error.
    return attached;
}

QStringList Parts(const char* text)
{
    // An empty text must give no parts: split would return one empty string for it, and
    // CurvePopupMenu, whose text is "", would start with a blank row. "Outer Rim|Inner Plot Area"
    // gives two parts.
    const String all = QString::fromUtf8(text);
    return all.isEmpty() ? QStringList() : all.split(QLatin1Char('|'));
}

String Font(const ControlRow& row) { return QString::fromLatin1(row.font ? row.font : "SmallSystem"); }

// The class's own initial values of the row.
void Apply(cOrvex& chart, const ControlRow&)
{
    // The row is not read: these starting values hold for the chart whatever its table entry says.
    chart.BackGroundColour = RGB(0, 0, 0);
    // The change handlers return early while this is set, so it has to start clear for the
    // inspector to respond.
    chart.IgnoreChange = false;
    chart.BevelledOutline = false;
    chart.ShowNodeInfo = false;
    chart.AllowNodeDoubleClick = false;
    chart.ShowHorizontalGrid = false;
    chart.ShowVerticalGrid = false;
    chart.TitleKeepCentred = false;
    chart.DrawCrossHair = false;
    chart.DrawOutlineColour = RGB(0, 0, 0);
    chart.DrawOutline = false;
}
// Also serves cNumbersOnlyEditField, which has no overload of its own; the PopupMenu overload does
// the same for cPopupMenu.
void Apply(EditField& field, const ControlRow& row)
{
    field.SetText(QString::fromUtf8(row.text));
    if (row.font) field.SetFont(Font(row), row.fontSize);
}
void Apply(TabPanel& panel, const ControlRow& row)
{
    // The pages are added in the order of the text, and this order is what ControlRow::page
    // counts: "Graph" is 1 and "Data" is 4. Moving a heading in the text would put the controls on
    // the wrong page.
    for (const String& page : Parts(row.text)) panel.AddPage(page);
}
void Apply(Slider& slider, const ControlRow& row)
{
    // Five numbers by position: Slider1's "0,100,10,1,10" gives the range 0 to 100, the value 10,
    // a line step of 1 and a page step of 10. A missing or unreadable number becomes 0, with no
    // error.
    const QStringList v = QString::fromLatin1(row.extra).split(QLatin1Char(','));
    // The range goes in before the value, so that the value is set against the row's own limits
    // and not those the slider was created with.
    slider.SetRange(v.value(0).toInt(), v.value(1).toInt());
    slider.SetValue(v.value(2).toInt());
    slider.SetSteps(v.value(3).toInt(), v.value(4).toInt());
}
void Apply(PopupMenu& popup, const ControlRow& row)
{
    // A popup with an empty text gets no rows here; LabelMovementPopupMenu, for one, gets its rows
    // from its Open handler.
    for (const String& text : Parts(row.text)) popup.AddRow(text);
    if (row.font) popup.SetFont(Font(row), row.fontSize);
}
void Apply(StaticText& label, const ControlRow& row)
{
    label.SetText(QString::fromUtf8(row.text));
    // 2 aligns right and 0 left; StaticText24 is the only row that asks for left.
    label.SetTextAlign(row.state & kLeftAligned ? 0 : 2);
    // Bold and italic travel with the font, so a label's style counts only when its row also names
    // a font. StaticText24 has kBold | kItalic, which is 3, and gets both.
    if (row.font) label.SetFont(Font(row), row.fontSize, (row.style & kBold) != 0, (row.style & kItalic) != 0);
    // The test must come before the cast: -1 turned into an unsigned number would be 0xFFFFFFFF
    // and not "no colour given".
    if (row.color >= 0) label.SetTextColor(Color(std::uint32_t(row.color)));
}
// The swatch starts black whatever the row says. Its changed handler is not attached yet, so this
// start colour does not reach the chart.
void Apply(ColorC& swatch, const ControlRow&) { swatch.scolor = RGB(0, 0, 0); }
void Apply(PushButton& button, const ControlRow& row)
{
    button.SetCaption(QString::fromUtf8(row.text));
    if (row.font) button.SetFont(Font(row), row.fontSize);
}
void Apply(CheckBox& box, const ControlRow& row)
{
    box.SetCaption(QString::fromUtf8(row.text));
    // Set either way, so an unticked box does not depend on the class's own starting value.
    box.SetValue((row.state & kTicked) != 0);
}
// Arrows have nothing to set, but the overload has to exist: MakeControl calls Apply for every
// class except Timer and would not compile without it.
void Apply(LittleArrows&, const ControlRow&) {}
void Apply(Listbox& list, const ControlRow& row)
{
    // The headings also fix the number of columns: "Test|Value" makes two. The widths in extra
    // must therefore have one entry per heading, as the eight of AllDataPointsListBox do, which
    // add up to 100%.
    const QStringList headings = Parts(row.text);
    // The columns have to exist before the loop below gives each its heading by index, counted
    // from 0.
    list.SetColumnCount(Integer(headings.size()));
    list.SetHasHeading(true);
    for (int i = 0; i < headings.size(); ++i) list.SetHeading(i, headings[i]);
    list.SetColumnWidths(QString::fromLatin1(row.extra));
    list.SetColumnsResizable((row.state & kResizable) != 0);
}

}  // namespace

// Makes the controls strictly in table order, because later rows lean on members that earlier rows
// have set. An exception from a row ends the loop, and the members of the rows after it stay nil.
void OrvexWindow::CreateControls()
{
    for (std::size_t i = 0; i < kControls.size(); ++i) MakeControl(i);
}

// std::visit compiles the body once per class in Slot and runs the one that fits the row, so the
// class-dependent parts are chosen with if constexpr. The steps for a control are: create, store
// in its member, place, add to its parent and page, set its starting state, and last bind its
// events. A new control class needs an alternative in Slot and an Apply overload.
void OrvexWindow::MakeControl(std::size_t index)
{
    const ControlRow& row = kControls[index];
    const String name = QString::fromLatin1(row.name);
    std::visit(
        [&](auto member) {
            using Held = typename std::remove_reference_t<decltype(this->*member)>;
            using C = std::remove_reference_t<decltype(*std::declval<Held>())>;
            const Ref<C> made = New<C>();
            // Stored before anything else, because the code below tells controls apart by
            // comparing made with the window's members, and EditField1 finds its parent through
            // OrvexCanvas.
            this->*member = made;
            // The timer has no place on the window, so locks, bounds, parent, page and Apply are
            // all skipped; of its row only the name, the slot and the period in extra count. Its
            // event is still bound below.
            if constexpr (std::is_same_v<C, Timer>) {
                made->SetPeriod(QString::fromLatin1(row.extra).toInt());
                made->SetMode(0);
            } else {
                const std::string_view locks(row.locks);
                // For "LRB", as on TabPanel1, the left, right and bottom edges are held and
                // LockTop is false.
                made->LockLeft = locks.find('L') != std::string_view::npos;
                made->LockTop = locks.find('T') != std::string_view::npos;
                made->LockRight = locks.find('R') != std::string_view::npos;
                made->LockBottom = locks.find('B') != std::string_view::npos;
                made->SetBounds(row.left, row.top, row.width, row.height);
                // Only a kInChart row gets an explicit parent. Controls on a tab page are added
                // with none, like those directly in the window, and are then assigned to their
                // page below.
                Control* parent = row.page == kInChart ? static_cast<Control*>(OrvexCanvas.Raw()) : nullptr;
                AddControl(name, made, parent);
                // The table counts pages from 1 and the panel from 0, so page 4, "Data", becomes
                // index 3. TabPanel1 must already exist and have its pages.
                if (row.page > 0) TabPanel1->AddToPage(*made, row.page - 1);
                // Hidden and disabled are only ever switched on here; without the flag the control
                // keeps the state it was created with.
                if (row.state & kHidden) made->SetVisible(false);
                // Such controls wait for a handler to enable them: AXISMax, for example, is
                // enabled by LoadAxisPage once an axis is chosen.
                if (row.state & kDisabled) made->SetEnabled(false);
                // The overload is picked by the control's class. This has to stay ahead of the
                // binding loop: setting a text, value or row may raise a change event, and with no
                // handler attached yet it cannot reach code that uses controls still to be made.
                Apply(*made, row);
            }
            // Its events, in the order of the binding table.
            for (const EventRow& e : kEvents) {
                // With a string_view on the left, this compares the characters; two plain pointers
                // would compare addresses.
                if (std::string_view(e.control) != row.name) continue;
                // The member pointer is copied into the lambda, while the window is captured as a
                // bare this, so the handler may run only as long as the window exists.
                if (!AttachEvent(*made, e.event, [this, handler = e.handler] { (this->*handler)(); }))
                    throw std::logic_error("a bound event the control does not have");
            }
            if constexpr (std::is_same_v<C, cOrvex>) {
                // The chart's four events carry arguments and return a Boolean, which is passed
                // back to the chart unchanged; the void() handlers of kEvents could do neither.
                made->DrawLegend = [this](::Graphics& g, const Ref<cLegend>& legend) {
                    return OrvexCanvas_DrawLegend(g, legend);
                };
                made->DoubleClickAXISlabel = [this](Integer axisIndex, Integer x, Integer y, const Ref<cAxis>& axis) {
                    return OrvexCanvas_DoubleClickAXISlabel(axisIndex, x, y, axis);
                };
                made->NodeDoubleClick = [this](Integer curveIndex, Integer nodeIndex, Integer x, Integer y,
                                               const Ref<cNode>& node) {
                    return OrvexCanvas_NodeDoubleClick(curveIndex, nodeIndex, x, y, node);
                };
                made->DoubleClick = [this](Integer x, Integer y) { return OrvexCanvas_DoubleClick(x, y); };
            } else if constexpr (std::is_same_v<C, ColorC>) {
                // The swatch is recognised by identity with the window's members. A member not
                // made yet is nil and cannot match. The last case is a catch-all, so a further
                // ColorC added to the table would be given the curve colour's handler unless it
                // gets a test here.
                void (W::*changed)(Color) = made == BackgroundColourCanvas ? &W::BackgroundColourCanvas_changed
                                            : made == NodeColourCanvas     ? &W::NodeColourCanvas_changed
                                                                           : &W::CurveColourCanvas_changed;
                // The chosen handler is captured by value, since the local variable is gone by the
                // time a colour is picked.
                made->changed = [this, changed](Color colour) { (this->*changed)(colour); };
            } else if constexpr (std::is_same_v<C, Listbox>) {
                // Only the Data page's list reacts to keys and edits in its cells; StatsListBox,
                // the other Listbox, passes through here without a cell handler.
                if (made == AllDataPointsListBox) {
                    // The handler's Boolean goes back to the list as the answer to the key press;
                    // CellAction below has no answer to give.
                    made->CellKeyDown = [this](Integer r, Integer c, const String& key) {
                        return AllDataPointsListBox_CellKeyDown(r, c, key);
                    };
                    made->CellAction = [this](Integer r, Integer c) { AllDataPointsListBox_CellAction(r, c); };
                }
            }
        },
        row.slot);
}
