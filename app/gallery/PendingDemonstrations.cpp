// Builders of the demonstrations still to be written. Each is reachable through
// the graph-type popup already; until it is written it changes nothing, so the
// chart keeps the shared resets and what the previous demonstration left.
#include "app/mainwindow/OrvexWindow.h"

void OrvexWindow::ShowSimpleGraph() {}
void OrvexWindow::ShowBoxWithErrorsGraph() {}
void OrvexWindow::ShowSillyGraph() {}
void OrvexWindow::ShowABGraph() {}
void OrvexWindow::ShowABAGraph() {}
void OrvexWindow::ShowBubblesGraph() {}
void OrvexWindow::ShowSimpleBarGraph() {}
void OrvexWindow::ShowSimpleStackedBarGraph() {}
void OrvexWindow::ShowSimpleBarGraph2() {}
void OrvexWindow::ShowSimpleBarGraphHorizontal() {}
void OrvexWindow::ShowPumpin() {}
void OrvexWindow::ShowVoltGraph() {}
void OrvexWindow::ShowPolarGraph() {}
void OrvexWindow::ShowPolarGraph2() {}
void OrvexWindow::ShowRadarGraph() {}
void OrvexWindow::ShowGraphicEqualiser() {}
