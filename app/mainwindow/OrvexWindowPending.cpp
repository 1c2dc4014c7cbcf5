// Handlers whose work the inspector's and the gallery's later parts supply.
// Each is bound to its control already; until it is written it does nothing
// (a Boolean one answers False: not handled).
#include "app/mainwindow/OrvexWindow.h"

// Gives a group of the window's control events empty bodies, so raising one reads no control,
// writes no chart setting and asks for no redraw. Control ends in the handler itself: the bodies
// share no state, need no order of calls, and can run while the chart's IgnoreChange is set
// because they have nothing to guard.
void OrvexWindow::PopupMenu2_Change() {}
// The colour parameter is left unnamed because the body drops it; the type must stay for the
// definition to match its declaration.
void OrvexWindow::BackgroundColourCanvas_changed(Color) {}
void OrvexWindow::Slider2_ValueChanged() {}
void OrvexWindow::AxisPopupMenu_Change() {}
void OrvexWindow::AXISMax_TextChange() {}
void OrvexWindow::AXISMin_TextChange() {}
void OrvexWindow::AXISMaxAutoSizeCheckBox_Action() {}
void OrvexWindow::AXISMinAutoSizeCheckBox_Action() {}
// A press steps no value and leaves the limit's text alone, so no text change follows from here.
void OrvexWindow::AXISMaxLittleArrows_Up() {}
void OrvexWindow::AXISMaxLittleArrows_Down() {}
void OrvexWindow::AXISMinLittleArrows_Up() {}
void OrvexWindow::AXISMinLittleArrows_Down() {}
void OrvexWindow::NumberMajorTickEditfield_TextChange() {}
void OrvexWindow::MajorTickFormatSpec_TextChange() {}
void OrvexWindow::MajorTickFormatSpecPopupMenu_Open() {}
void OrvexWindow::MajorTickFormatSpecPopupMenu_Change() {}
void OrvexWindow::HairLineEditField_TextChange() {}
// Leaves axis visibility alone; "X2" and "Y2" are switched together by CheckBox6_Action.
void OrvexWindow::AXISVisibleCheckBox_Action() {}
void OrvexWindow::NumericAxisTicksCheckBox_Action() {}
void OrvexWindow::LabelEditField_TextChange() {}
void OrvexWindow::LabelMovementPopupMenu_Open() {}
void OrvexWindow::LabelMovementPopupMenu_Change() {}
void OrvexWindow::StyledTextPushButton_Action() {}
void OrvexWindow::LineBestFitCheckBox_Action() {}
void OrvexWindow::CurveTypePopupMenu_Open() {}
void OrvexWindow::CurveTypePopupMenu_Change() {}
void OrvexWindow::PatternPopUp_Open() {}
void OrvexWindow::PatternPopUp_Change() {}
void OrvexWindow::PopupMenu1_Open() {}
void OrvexWindow::PopupMenu1_Change() {}
void OrvexWindow::NodeColourCanvas_changed(Color) {}
void OrvexWindow::CurveColourCanvas_changed(Color) {}
void OrvexWindow::VisibleCheckBox_Action() {}
void OrvexWindow::FillCheckBox_Action() {}
void OrvexWindow::ShowErrorBarsCheckBox_Action() {}
void OrvexWindow::PieShowLabelsCheckBox_Action() {}
void OrvexWindow::PieShowPercLabelsCheckBox_Action() {}
// Adds no rows and selects none, so opening the popup raises no change from here.
void OrvexWindow::PieScalePopupMenu_Open() {}
void OrvexWindow::PieScalePopupMenu_Change() {}
void OrvexWindow::DepthEditField_TextChange() {}
void OrvexWindow::DepthLittleArrows_Up() {}
void OrvexWindow::DepthLittleArrows_Down() {}
void OrvexWindow::TiltScaleEditField_Open() {}
void OrvexWindow::TiltScaleEditField_TextChange() {}
void OrvexWindow::TiltLittleArrows_Up() {}
void OrvexWindow::TiltLittleArrows_Down() {}
void OrvexWindow::AddPtBtn_Action() {}
void OrvexWindow::DelPtBtn_Action() {}
void OrvexWindow::qSortPushButton_Action() {}
void OrvexWindow::LittleArrowsOrder_Up() {}
void OrvexWindow::LittleArrowsOrder_Down() {}
