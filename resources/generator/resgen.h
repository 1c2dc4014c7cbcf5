// The drawing functions of the resource generator. Every function is
// deterministic: the same program gives the same pixels and text on every run.
#pragma once

#include <QImage>
#include <QPoint>
#include <QString>

namespace resgen {

// Picture 168: a small portrait of a person, opaque (a node picture).
QImage personPicture();
// Picture 169: a rosette badge on white (white is see-through once the
// About dialog has shown it).
QImage badgePicture();
// Pictures 171 to 177: seven different faces on white (drawn see-through);
// n runs from 1 to 7.
QImage facePicture(int n);

// Picture 178: a small bright aircraft on white, drawn see-through over a
// black radar disc.
QImage brightAircraft();
// Picture 179: a blue aircraft on black, drawn opaque over the radar disc.
QImage blueAircraft();
// Cursor 168: a pointing hand with a transparent background; *hotSpot gets the
// tip of the index finger.
QImage linkCursor(QPoint* hotSpot);

// Picture 180: a map of Australia, 498 x 315, drawn from the lon/lat rings of
// the outline file. Returns a null image when the file cannot be read.
QImage australiaMap(const QString& outlinePath, QString* error);

// Text 168: a heading line, then one line "D-M-YYYY,high,low,close" per
// trading day.
QString sharePrices();

// An opaque picture of the given size filled with one colour.
QImage opaqueImage(int width, int height, QRgb fill);

}  // namespace resgen
