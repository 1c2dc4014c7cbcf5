// The two aircraft of the radar demonstration (178, 179) and the link cursor.

#include "resgen.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>

namespace resgen {

namespace {

constexpr int kAircraftSize = 32;

// A jet seen from above, nose up, on a 100 x 100 grid: the right half of the
// outline, mirrored for the left.
QPainterPath jetOutline() {
    const QPointF right[] = {{50, 3},  {55, 14}, {57, 30}, {58, 40}, {94, 62}, {94, 71},
                             {58, 64}, {57, 78}, {74, 89}, {74, 96}, {54, 92}, {51, 98}};
    QPolygonF outline;
    for (const QPointF& point : right)
        outline << point;
    for (int i = int(std::size(right)) - 1; i >= 0; --i)
        outline << QPointF(100 - right[i].x(), right[i].y());
    QPainterPath path;
    path.addPolygon(outline);
    path.closeSubpath();
    return path;
}

QImage drawJet(const QColor& body, const QColor& edge, const QColor& canopy, const QColor& stripe) {
    QImage image = opaqueImage(kAircraftSize, kAircraftSize, qRgb(0, 0, 0));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.scale(kAircraftSize / 100.0, kAircraftSize / 100.0);
    QPen pen(edge, 4);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(body);
    p.drawPath(jetOutline());
    // A stripe along each wing and the cockpit canopy.
    p.setPen(QPen(stripe, 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(62, 52), QPointF(86, 65));
    p.drawLine(QPointF(38, 52), QPointF(14, 65));
    p.setPen(Qt::NoPen);
    p.setBrush(canopy);
    p.drawEllipse(QPointF(50, 24), 4.5, 10);
    return image;
}

}  // namespace

// Drawn on black, then the exact black is turned to white, the see-through
// colour: the antialiased edges keep their dark blend, which suits the black
// disc that the picture is drawn over.
QImage brightAircraft() {
    QImage image = drawJet(QColor(0xFF, 0xE4, 0x10), QColor(0xFF, 0x80, 0x00), QColor(0x30, 0x70, 0xC0),
                           QColor(0xFF, 0x40, 0x20));
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qRed(line[x]) == 0 && qGreen(line[x]) == 0 && qBlue(line[x]) == 0)
                line[x] = qRgb(255, 255, 255);
    }
    return image;
}

// Opaque, so its black background matches the radar disc.
QImage blueAircraft() {
    return drawJet(QColor(0x30, 0x78, 0xFF), QColor(0xA8, 0xCC, 0xFF), QColor(0xE0, 0xF0, 0xFF),
                   QColor(0x10, 0x30, 0xA0));
}

// 32 x 32 with a transparent background: a white hand with a black outline,
// its index finger pointing up; the hot spot is the finger's tip.
QImage linkCursor(QPoint* hotSpot) {
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);

    QPainterPath hand;
    hand.addRoundedRect(QRectF(9, 1, 6, 18), 3, 3);        // index finger
    hand.addRoundedRect(QRectF(14.5, 9, 5, 12), 2.5, 2.5); // middle finger
    hand.addRoundedRect(QRectF(19, 10, 5, 12), 2.5, 2.5);  // ring finger
    hand.addRoundedRect(QRectF(23.5, 12, 4.5, 10), 2.2, 2.2);
    hand.addRoundedRect(QRectF(9, 14, 19, 13), 4, 4);      // palm
    hand.addRoundedRect(QRectF(11, 25, 15, 6), 2, 2);      // wrist
    QPainterPath thumb;
    thumb.addRoundedRect(QRectF(-4.5, -2.5, 10, 5), 2.5, 2.5);
    hand.addPath(QTransform().translate(7.5, 19.5).rotate(50).map(thumb));
    hand.setFillRule(Qt::WindingFill);
    hand = hand.simplified();

    QPen outline(Qt::black, 1.5);
    outline.setJoinStyle(Qt::RoundJoin);
    p.setPen(outline);
    p.setBrush(Qt::white);
    p.drawPath(hand);
    // The gaps between the curled fingers.
    p.setPen(QPen(Qt::black, 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(19, 12), QPointF(19, 17));
    p.drawLine(QPointF(23.5, 13.5), QPointF(23.5, 18));
    p.drawLine(QPointF(14.5, 11), QPointF(14.5, 17));
    *hotSpot = QPoint(12, 1);
    return image;
}

}  // namespace resgen
