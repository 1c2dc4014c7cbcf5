// A Qt program of one's own with an Orvex chart in its window's layout: a line
// without markers and a scatter without a line. Given a file name, it grows its
// window as a user would, saves the window's picture there and quits.
#include <orvex/Orvex.h>

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(640, 480);
    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(new QLabel("Damped wave: model and measurements"));
    // ---- README: the chart in a host's layout (README.md shows these lines as they stand)
    cOrvex chart;
    chart.LayOutWhenResized = true;        // laid out again whenever the layout resizes it
    layout->addWidget(chart.Widget(), 1);  // the chart takes the room the label leaves
    window.setCentralWidget(central);
    window.show();        // the layout gives the chart its size,
    chart.OpenControl();  // then the chart opens at that size

    for (int i = 0; i <= 40; ++i) {
        const double x = i * 0.25, model = std::exp(-x / 4) * std::cos(x);
        chart.AddNode("Model", x, model);
        chart.AddColouredNode("Measured", x, model + 0.08 * std::sin(7.0 * i), RGB(220, 0, 0));
    }
    chart.CurveColour("Model", RGB(0, 110, 190));  // the line's colour; the markers keep their own
    chart.CurveChangeShapeAllNodes(chart.GetCurveIndexFromCurveName("Model"), "none", nullptr);  // no markers
    chart.GetCurve("Measured")->Join = false;                                                   // no line
    // Tick labels with one decimal place: the default "-#" rounds them to whole numbers.
    chart.AXISMajorTickFormat("X", "-0.0");
    chart.AXISMajorTickFormat("Y", "-0.0");
    chart.ChartResized();  // lays out and draws
    // ---- README: end

    if (argc > 1) QTimer::singleShot(0, [&] {
        window.resize(800, 560);
        QTimer::singleShot(0, [&] { app.exit(window.grab().save(argv[1]) ? 0 : 1); });
    });
    return app.exec();
}
