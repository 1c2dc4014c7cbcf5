// The Orvex application. For now a placeholder window; the chart and its
// inspector take its place as they are built.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLabel window("Orvex");
    window.setWindowTitle("Orvex");
    window.setAlignment(Qt::AlignCenter);
    window.resize(640, 480);
    window.show();
    return app.exec();
}
