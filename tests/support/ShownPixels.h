#pragma once
// What a widget shows, as Qt grabs it from the widget itself (not from the
// control's own pictures): the event loop runs first, so that every repaint the
// control asked for has happened.
#include "platform/Color.h"
#include "platform/Types.h"

#include <QApplication>
#include <QImage>
#include <QWidget>

inline QImage Shown(QWidget* widget)
{
    QApplication::processEvents();
    return widget->grab().toImage();
}

inline Color ShownPixel(const QImage& image, Integer x, Integer y)
{
    const QRgb p = image.pixel(x, y);
    return RGB(qRed(p), qGreen(p), qBlue(p));
}
