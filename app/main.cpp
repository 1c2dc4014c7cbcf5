// The Orvex application: the framework (a QApplication) starts, then the
// program's own start-up runs and hands control to the event loop.
#include "app/shell/Startup.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication framework(argc, argv);
    return Main();
}
