// The builders' shared steps on the inspector: emptying the statistics list and
// the axis popup, and refilling the axis popup with the chart's axis names.
#include "app/mainwindow/OrvexWindow.h"

#include "platform/BackgroundTask.h"

void OrvexWindow::EmptyDemonstrationLists()
{
    StatsListBox->DeleteAllRows();
    AxisPopupMenu->DeleteAllRows();
}

// One row per axis in the chart's order; no row is selected afterwards. The
// count is read again on every pass.
void OrvexWindow::RefillAxisPopup(Boolean yieldPerRow)
{
    for (Integer i = 1; i <= OrvexCanvas->NumberOfAxes(); ++i) {
        AxisPopupMenu->AddRow(OrvexCanvas->AXISGetText(i));
        if (yieldPerRow) BackgroundTask();
    }
}
