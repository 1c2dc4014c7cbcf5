// Handlers whose work the inspector's and the gallery's later parts supply.
// Each is bound to its control already; until it is written it does nothing
// (a Boolean one answers False: not handled).
#include "app/mainwindow/OrvexWindow.h"

void OrvexWindow::PopupMenu2_Change() {}
void OrvexWindow::BackgroundColourCanvas_changed(Color) {}
void OrvexWindow::Slider2_ValueChanged() {}
void OrvexWindow::AxisPopupMenu_Change() {}
void OrvexWindow::AXISMax_TextChange() {}
void OrvexWindow::AXISMin_TextChange() {}
void OrvexWindow::AXISMaxAutoSizeCheckBox_Action() {}
void OrvexWindow::AXISMinAutoSizeCheckBox_Action() {}
void OrvexWindow::AXISMaxLittleArrows_Up() {}
void OrvexWindow::AXISMaxLittleArrows_Down() {}
void OrvexWindow::AXISMinLittleArrows_Up() {}
void OrvexWindow::AXISMinLittleArrows_Down() {}
void OrvexWindow::NumberMajorTickEditfield_TextChange() {}
void OrvexWindow::HairLineEditField_TextChange() {}
void OrvexWindow::AXISVisibleCheckBox_Action() {}
void OrvexWindow::LabelEditField_TextChange() {}
void OrvexWindow::LabelMovementPopupMenu_Open() {}
void OrvexWindow::LabelMovementPopupMenu_Change() {}
void OrvexWindow::StyledTextPushButton_Action() {}
void OrvexWindow::StatsListBox_Open() {}
void OrvexWindow::CalcStats(Integer) {}
void OrvexWindow::CurvePopupMenuTwo_Change() {}
void OrvexWindow::AllDataPointsListBox_Open() {}
Boolean OrvexWindow::AllDataPointsListBox_CellKeyDown(Integer, Integer, const String&) { return false; }
void OrvexWindow::AllDataPointsListBox_CellAction(Integer, Integer) {}
