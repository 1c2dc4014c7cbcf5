/*
 * Maps the listed keys by key code and takes the text Qt reports for the rest.
 */
#include "KeyText.h"

#include <QKeyEvent>

String KeyText(const QKeyEvent& event)
{
    // Checked before event.text(), which is empty for the arrows.
    switch (event.key()) {
    case Qt::Key_Backspace: return QString(QChar(8));
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return QString(QChar(9));
    case Qt::Key_Return:
    case Qt::Key_Enter: return QString(QChar(13));
    case Qt::Key_Escape: return QString(QChar(27));
    case Qt::Key_Left: return QString(QChar(28));
    case Qt::Key_Right: return QString(QChar(29));
    case Qt::Key_Up: return QString(QChar(30));
    case Qt::Key_Down: return QString(QChar(31));
    case Qt::Key_Delete: return QString(QChar(127));
    default: break;
    }
    const String text = event.text();
    // A text that starts with a null character counts as none.
    if (text.isEmpty() || text.at(0).isNull()) return {};
    return text;
}
