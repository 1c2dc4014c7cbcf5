// Handlers whose work the inspector's and the gallery's later parts supply.
// Each is bound to its control already; until it is written it does nothing
// (a Boolean one answers False: not handled).
#include "app/mainwindow/OrvexWindow.h"

void OrvexWindow::MajorTickFormatSpec_TextChange() {}
void OrvexWindow::MajorTickFormatSpecPopupMenu_Open() {}
void OrvexWindow::MajorTickFormatSpecPopupMenu_Change() {}
void OrvexWindow::NumericAxisTicksCheckBox_Action() {}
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
void OrvexWindow::StatsListBox_Open() {}
void OrvexWindow::CalcStats(Integer) {}
void OrvexWindow::CurvePopupMenuTwo_Change() {}
void OrvexWindow::AllDataPointsListBox_Open() {}
Boolean OrvexWindow::AllDataPointsListBox_CellKeyDown(Integer, Integer, const String&) { return false; }
void OrvexWindow::AllDataPointsListBox_CellAction(Integer, Integer) {}
