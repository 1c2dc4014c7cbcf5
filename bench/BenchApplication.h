#pragma once
// The chart is a control: benchmarks need the application object (fonts,
// widgets). Makes one offscreen application on first use and keeps it.
#include <QApplication>

#include <memory>

inline void EnsureBenchApplication()
{
    static std::unique_ptr<QApplication> app;
    if (QCoreApplication::instance()) return;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "orvex-bench";
    static char* argv[] = {name, nullptr};
    app = std::make_unique<QApplication>(argc, argv);
}
