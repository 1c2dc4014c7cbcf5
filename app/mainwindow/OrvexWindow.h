#pragma once
// The main window: the chart OrvexCanvas in its upper part, the four-page
// inspector TabPanel1 ("Graph", "Axis", "Curve", "Data") below it, the "Buy
// Classes" button with its label between the two, and the animation timer.
//
// The 84 controls are made from one table (OrvexWindowControls.cpp), a row per
// control in creation order: class, place in window coordinates, lock flags,
// page, caption or rows and initial state; a second table binds their events to
// the handlers below, each named after its control and event.
//
// Where the methods live: the control tables and their creation in
// OrvexWindowControls.cpp; the frame, the window's own events, the menu
// commands and the purchase button in OrvexWindowFrame.cpp; the Graph page's
// display switches in OrvexWindowGraphTab.cpp and its background and steepness
// in OrvexWindowBackground.cpp; the Axis page in OrvexWindowAxisLoading.cpp,
// OrvexWindowAxisRange.cpp, OrvexWindowAxisLabel.cpp and
// OrvexWindowTickFormat.cpp; the Curve page in OrvexWindowCurveTab.cpp (loading),
// OrvexWindowLineAndShape.cpp, OrvexWindowCurveType.cpp,
// OrvexWindowCurveSwitches.cpp, OrvexWindowDrawOrder.cpp,
// OrvexWindowNodeButtons.cpp and OrvexWindowStatistics.cpp; the Data page in
// OrvexWindowPointList.cpp with its rows in PointListRows.cpp; the custom legend
// in OrvexWindowLegend.cpp; the chart's double-clicks and the in-place title
// editor in OrvexWindowDoubleClicks.cpp; the demonstrations in app/gallery/.
#include "app/shell/ColorC.h"
#include "app/shell/cNumbersOnlyEditField.h"
#include "app/shell/cPopupMenu.h"

#include "chart/control/cOrvex.h"

#include "platform/CheckBox.h"
#include "platform/EditField.h"
#include "platform/Listbox.h"
#include "platform/LittleArrows.h"
#include "platform/PopupMenu.h"
#include "platform/PushButton.h"
#include "platform/Slider.h"
#include "platform/StaticText.h"
#include "platform/TabPanel.h"
#include "platform/Timer.h"
#include "platform/Window.h"

class cAxis;
class cCurve;
class cLegend;
class cNode;
class PointListRows;

class OrvexWindow : public Window {
public:
    // ---- Own properties (zero when created) --------------------------------------
    Integer LastComplexNodeNumber = 0;
    Integer dirVertical = 0;
    Integer dirHoriz = 0;
    Double MoveDirection = 0.0;

    // ---- Controls, in creation order ----------------------------------------------
    Ref<cOrvex> OrvexCanvas;
    Ref<EditField> EditField1;
    Ref<TabPanel> TabPanel1;
    Ref<Slider> Slider1;
    Ref<PopupMenu> CurvePopupMenu;
    Ref<StaticText> StaticText1;
    Ref<StaticText> StaticText2;
    Ref<ColorC> BackgroundColourCanvas;
    Ref<PopupMenu> PopupMenu2;
    Ref<ColorC> NodeColourCanvas;
    Ref<StaticText> StaticText5;
    Ref<StaticText> StaticText6;
    Ref<PushButton> AddPtBtn;
    Ref<CheckBox> ShowNodeInfoCheckBox;
    Ref<PopupMenu> PatternPopUp;
    Ref<StaticText> StaticText3;
    Ref<PopupMenu> PopupMenu1;
    Ref<StaticText> StaticText7;
    Ref<CheckBox> ShowErrorBarsCheckBox;
    Ref<cNumbersOnlyEditField> AXISMax;
    Ref<StaticText> StaticText10;
    Ref<cNumbersOnlyEditField> AXISMin;
    Ref<StaticText> StaticText11;
    Ref<LittleArrows> AXISMaxLittleArrows;
    Ref<LittleArrows> AXISMinLittleArrows;
    Ref<EditField> MajorTickFormatSpec;
    Ref<StaticText> StaticText12;
    Ref<CheckBox> VisibleCheckBox;
    Ref<CheckBox> CheckBox1;
    Ref<CheckBox> CheckBox2;
    Ref<PopupMenu> MajorTickFormatSpecPopupMenu;
    Ref<CheckBox> CheckBox4;
    Ref<CheckBox> CheckBox5;
    Ref<CheckBox> CheckBox6;
    Ref<CheckBox> FillCheckBox;
    Ref<ColorC> CurveColourCanvas;
    Ref<StaticText> StaticText16;
    Ref<cNumbersOnlyEditField> HairLineEditField;
    Ref<StaticText> StaticText18;
    Ref<CheckBox> LineBestFitCheckBox;
    Ref<PopupMenu> AxisPopupMenu;
    Ref<StaticText> StaticText20;
    Ref<CheckBox> AXISMaxAutoSizeCheckBox;
    Ref<CheckBox> AXISMinAutoSizeCheckBox;
    Ref<CheckBox> AXISVisibleCheckBox;
    Ref<StaticText> StaticText4;
    Ref<PopupMenu> LabelMovementPopupMenu;
    Ref<StaticText> StaticText8;
    Ref<EditField> LabelEditField;
    Ref<Listbox> StatsListBox;
    Ref<StaticText> StaticText9;
    Ref<PushButton> StyledTextPushButton;
    Ref<PopupMenu> CurveTypePopupMenu;
    Ref<StaticText> StaticText13;
    Ref<CheckBox> PieShowLabelsCheckBox;
    Ref<cNumbersOnlyEditField> DepthEditField;
    Ref<StaticText> StaticText14;
    Ref<LittleArrows> DepthLittleArrows;
    Ref<PushButton> DelPtBtn;
    Ref<LittleArrows> LittleArrowsOrder;
    Ref<PopupMenu> CurvePopupMenuTwo;
    Ref<StaticText> StaticText15;
    Ref<Listbox> AllDataPointsListBox;
    Ref<CheckBox> AnimateWaveCheckBox;
    Ref<cNumbersOnlyEditField> TiltScaleEditField;
    Ref<StaticText> StaticText17;
    Ref<LittleArrows> TiltLittleArrows;
    Ref<CheckBox> PieShowPercLabelsCheckBox;
    Ref<cPopupMenu> PieScalePopupMenu;
    Ref<StaticText> StaticText19;
    Ref<CheckBox> NumericAxisTicksCheckBox;
    Ref<PopupMenu> GraphTypePopupMenu;
    Ref<StaticText> StaticText21;
    Ref<PushButton> qSortPushButton;
    Ref<CheckBox> CheckBox3;
    Ref<cNumbersOnlyEditField> NumberMajorTickEditfield;
    Ref<StaticText> StaticText22;
    Ref<Slider> Slider2;
    Ref<StaticText> StaticText23;
    Ref<LittleArrows> LittleArrows1;
    Ref<CheckBox> MagnifyingGlassCheckBox;
    Ref<Timer> WaveTimer;
    Ref<PushButton> PushButton1;
    Ref<StaticText> StaticText24;

    // ---- Construction ---------------------------------------------------------------
    void Layout() override;
    void CreateControls() override;
    void AddMenuHandlers() override;

    // ---- The window's own events ------------------------------------------------------
    void Event_Open() override;
    void Event_Resized() override;
    Boolean Event_MouseDown(Integer x, Integer y) override;
    void Event_EnableMenuItems() override;

    // ---- Menu commands and the purchase button ------------------------------------------
    Boolean _EditCopy_Action();
    Boolean _FilePrint_Action();
    void PushButton1_Action();

    // ---- The chart's events and the title editor -----------------------------------------
    Boolean OrvexCanvas_DrawLegend(::Graphics& g, const Ref<cLegend>& legend);
    Boolean OrvexCanvas_DoubleClickAXISlabel(Integer axisIndex, Integer x, Integer y, const Ref<cAxis>& axis);
    Boolean OrvexCanvas_NodeDoubleClick(Integer curveIndex, Integer nodeIndex, Integer x, Integer y,
                                        const Ref<cNode>& node);
    Boolean OrvexCanvas_DoubleClick(Integer x, Integer y);
    void EditField1_TextChange();

    // ---- Graph page ------------------------------------------------------------------------
    void ShowNodeInfoCheckBox_Open();
    void ShowNodeInfoCheckBox_Action();
    void CheckBox1_Open();
    void CheckBox1_Action();
    void CheckBox2_Open();
    void CheckBox2_Action();
    void CheckBox3_Open();
    void CheckBox3_Action();
    void CheckBox4_Open();
    void CheckBox4_Action();
    void CheckBox5_Open();
    void CheckBox5_Action();
    void CheckBox6_Open();
    void CheckBox6_Action();
    void AnimateWaveCheckBox_Action();
    void MagnifyingGlassCheckBox_Action();
    void GraphTypePopupMenu_Change();
    void LittleArrows1_Up();
    void LittleArrows1_Down();
    void PopupMenu2_Change();
    void BackgroundColourCanvas_changed(Color colour);
    void Slider2_ValueChanged();
    void WaveTimer_Action();

    // ---- Axis page -------------------------------------------------------------------------
    void AxisPopupMenu_Change();
    void AXISMax_TextChange();
    void AXISMin_TextChange();
    void AXISMaxAutoSizeCheckBox_Action();
    void AXISMinAutoSizeCheckBox_Action();
    void AXISMaxLittleArrows_Up();
    void AXISMaxLittleArrows_Down();
    void AXISMinLittleArrows_Up();
    void AXISMinLittleArrows_Down();
    void NumberMajorTickEditfield_TextChange();
    void MajorTickFormatSpec_TextChange();
    void MajorTickFormatSpecPopupMenu_Open();
    void MajorTickFormatSpecPopupMenu_Change();
    void HairLineEditField_TextChange();
    void AXISVisibleCheckBox_Action();
    void NumericAxisTicksCheckBox_Action();
    void LabelEditField_TextChange();
    void LabelMovementPopupMenu_Open();
    void LabelMovementPopupMenu_Change();
    void StyledTextPushButton_Action();
    void LineBestFitCheckBox_Action();

    // ---- Curve page ------------------------------------------------------------------------
    void CurvePopupMenu_Change();
    void Slider1_ValueChanged();
    void CurveTypePopupMenu_Open();
    void CurveTypePopupMenu_Change();
    void PatternPopUp_Open();
    void PatternPopUp_Change();
    void PopupMenu1_Open();
    void PopupMenu1_Change();
    void NodeColourCanvas_changed(Color colour);
    void CurveColourCanvas_changed(Color colour);
    void VisibleCheckBox_Action();
    void FillCheckBox_Action();
    void ShowErrorBarsCheckBox_Action();
    void PieShowLabelsCheckBox_Action();
    void PieShowPercLabelsCheckBox_Action();
    void PieScalePopupMenu_Open();
    void PieScalePopupMenu_Change();
    void DepthEditField_TextChange();
    void DepthLittleArrows_Up();
    void DepthLittleArrows_Down();
    void TiltScaleEditField_Open();
    void TiltScaleEditField_TextChange();
    void TiltLittleArrows_Up();
    void TiltLittleArrows_Down();
    void AddPtBtn_Action();
    void DelPtBtn_Action();
    void qSortPushButton_Action();
    void LittleArrowsOrder_Up();
    void LittleArrowsOrder_Down();
    void StatsListBox_Open();
    void CalcStats(Integer curveIndex);

    // ---- Data page -------------------------------------------------------------------------
    void CurvePopupMenuTwo_Change();
    void AllDataPointsListBox_Open();
    Boolean AllDataPointsListBox_CellKeyDown(Integer row, Integer column, const String& key);
    void AllDataPointsListBox_CellAction(Integer row, Integer column);

private:
    // Makes one control from its table row and binds its events.
    void MakeControl(std::size_t row);
    // Clears the Curve page's controls when no curve is selected.
    void ClearCurvePage();
    // The Curve page's loading, from the enabling to the statistics.
    void LoadCurvePage(Integer index);

    // ---- The demonstration gallery (app/gallery/) -------------------------------------
public:
    // The builders, one per demonstration; GraphTypePopupMenu_Change picks one by
    // the popup's text. Each runs its whole body under its own catch-all.
    void ShowSimpleGraph();
    void ShowBoxWithErrorsGraph();
    void ShowComplexGraph();
    void ShowSharemarketGraph();
    void ShowSillyGraph();
    void ShowABGraph();
    void ShowABAGraph();
    void ShowBubblesGraph();
    void ShowSimpleBarGraph();
    void ShowSimpleStackedBarGraph();
    void ShowSimpleBarGraph2();
    void ShowSimpleBarGraphHorizontal();
    void ShowPumpin();
    void ShowVoltGraph();
    void ShowPolarGraph();
    void ShowPolarGraph2();
    void ShowRadarGraph();
    void ShowGraphicEqualiser();

private:
    // The builders' shared steps: the statistics list and the axis popup emptied;
    // the axis popup refilled with every axis name (yielding once per row when
    // asked to).
    void EmptyDemonstrationLists();
    void RefillAxisPopup(Boolean yieldPerRow);
    // The timer's work for the demonstration on show.
    void AnimateComplex();
    void AnimateRadar();
    void AnimatePumpin();
    void AnimateGraphicEqualiser();
    // No animation for what is on show: timer off, "Animate Curve" unticked.
    void StopAnimation();

    // ---- Axis page: loading, range and label (OrvexWindowAxis*.cpp) -------------------
private:
    // The axis AxisPopupMenu names; nil when no row is chosen, the row's text is
    // empty or no axis has that name.
    Ref<cAxis> SelectedAxis();
    // Fills the page from the named axis under the loading guard.
    void LoadAxisPage(const String& name);
    // Switches the page's controls off, keeping their values.
    void DisableAxisPage();
    // Whether "Show Quarters" applies to the named axis: a visible "X" or "X2".
    Boolean ShowQuartersApplies(const String& name);
    // The Max (isMax) or Min field's text stored on the chosen axis, auto-sizing
    // of that end off.
    void StoreRangeEnd(Boolean isMax);
    // One click of a range arrow on its field.
    void StepRangeField(EditField& field, Double factor);

    // ---- Statistics and point lists (OrvexWindowStatistics.cpp, OrvexWindowPointList.cpp) ----
public:
    // The points of curve curveIndex (1-based) were added, removed, reordered or
    // changed in place: when the Data page lists that curve, its list is filled
    // again, or only drawn again while the curve holds the same points in the
    // same order (an open cell editor then stays). Not guarded by IgnoreChange.
    void PointsOfCurveChanged(Integer curveIndex);

private:
    // The points the Data page's list shows; nil when it lists none.
    std::shared_ptr<const PointListRows> ListedPoints() const;
    // Lists the curve's points as they are now; nothing for a curve that is not
    // the chart's.
    void ListPoints(const Ref<cCurve>& curve);
};

// The implicit instance (class name "OrvexWindow.OrvexWindow").
Ref<class OrvexWindow> OrvexWindow();
