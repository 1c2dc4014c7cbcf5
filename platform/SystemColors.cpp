/*
 * Reads bevel and tint shades from the application palette anew at each call.
 */
#include "SystemColors.h"

#include <QGuiApplication>
#include <QPalette>

namespace {

Color FromPalette(QPalette::ColorRole role, Color fallback)
{
    // The cast also fails for a plain QCoreApplication, which has no palette to ask.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return fallback;
    return Color(QGuiApplication::palette().color(QPalette::Active, role).rgb());
}

}  // namespace

Color DarkBevelColor() { return FromPalette(QPalette::Dark, RGB(160, 160, 160)); }
Color LightTingeColor() { return FromPalette(QPalette::Midlight, RGB(227, 227, 227)); }
Color DarkTingeColor() { return FromPalette(QPalette::Mid, RGB(184, 184, 184)); }
