// Handlers whose work the inspector's and the gallery's later parts supply.
// Each is bound to its control already; until it is written it does nothing
// (a Boolean one answers False: not handled).
#include "app/mainwindow/OrvexWindow.h"

void OrvexWindow::StatsListBox_Open() {}
void OrvexWindow::CalcStats(Integer) {}
void OrvexWindow::CurvePopupMenuTwo_Change() {}
void OrvexWindow::AllDataPointsListBox_Open() {}
Boolean OrvexWindow::AllDataPointsListBox_CellKeyDown(Integer, Integer, const String&) { return false; }
void OrvexWindow::AllDataPointsListBox_CellAction(Integer, Integer) {}
