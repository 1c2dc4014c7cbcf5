// The person portrait (168), the badge (169) and the seven faces (171-177).
//
// Pictures that the application draws see-through lose their exact white
// pixels only, so they are drawn on exact white and use an off-white where a
// white part must stay visible (the whites of the eyes, teeth).

#include "resgen.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>

namespace resgen {

QImage opaqueImage(int width, int height, QRgb fill) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

namespace {

constexpr QRgb kWhite = 0xFFFFFF;
const QColor kOffWhite(0xF6, 0xF6, 0xEE);
const QColor kInk(0x20, 0x18, 0x10);

// A painter with antialiasing whose user space is size x size units
// (faces are designed on a 100 x 100 grid whatever their pixel size).
void startPainter(QPainter& p, double unitsToPixels) {
    p.setRenderHint(QPainter::Antialiasing, true);
    p.scale(unitsToPixels, unitsToPixels);
}

QPen pen(const QColor& color, double width) {
    QPen result(color, width);
    result.setCapStyle(Qt::RoundCap);
    result.setJoinStyle(Qt::RoundJoin);
    return result;
}

void head(QPainter& p, const QColor& fill, QPointF centre = {50, 52}, double rx = 44, double ry = 44) {
    p.setPen(pen(fill.darker(170), 3.5));
    p.setBrush(fill);
    p.drawEllipse(centre, rx, ry);
    // A soft highlight on the upper left makes the head round.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 70));
    p.drawEllipse(QPointF(centre.x() - rx * 0.35, centre.y() - ry * 0.45), rx * 0.32, ry * 0.2);
}

void eye(QPainter& p, QPointF centre, double r, QPointF pupil, double pupilR) {
    p.setPen(pen(kInk, 2.5));
    p.setBrush(kOffWhite);
    p.drawEllipse(centre, r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(pupil, pupilR, pupilR);
}

void cheeks(QPainter& p, QColor color, double y = 62) {
    p.setPen(Qt::NoPen);
    color.setAlpha(110);
    p.setBrush(color);
    p.drawEllipse(QPointF(22, y), 8, 5);
    p.drawEllipse(QPointF(78, y), 8, 5);
}

// 171: a yellow smiling face.
void happy(QPainter& p) {
    head(p, QColor(0xFF, 0xD2, 0x3C));
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(35, 40), 6, 10);
    p.drawEllipse(QPointF(65, 40), 6, 10);
    cheeks(p, QColor(0xFF, 0x70, 0x50));
    QPainterPath smile;
    smile.moveTo(26, 60);
    smile.cubicTo(34, 86, 66, 86, 74, 60);
    p.setPen(pen(kInk, 5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(smile);
}

// 172: a red face with frowning brows, a zigzag mouth and a drop of sweat.
void agitated(QPainter& p) {
    head(p, QColor(0xF2, 0x5C, 0x3A));
    p.setPen(pen(kInk, 6));
    p.drawLine(QPointF(22, 28), QPointF(44, 38));
    p.drawLine(QPointF(78, 28), QPointF(56, 38));
    eye(p, {34, 46}, 8, {37, 47}, 4);
    eye(p, {66, 46}, 8, {63, 47}, 4);
    p.setPen(pen(kInk, 4));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({{26, 74}, {33, 66}, {40, 74}, {47, 66}, {54, 74}, {61, 66}, {68, 74}, {74, 68}}));
    // Sweat drop at the temple.
    QPainterPath drop;
    drop.moveTo(84, 18);
    drop.cubicTo(80, 26, 77, 30, 80, 34);
    drop.cubicTo(83, 38, 89, 36, 89, 31);
    drop.cubicTo(89, 27, 86, 23, 84, 18);
    p.setPen(pen(QColor(0x2A, 0x6F, 0xC0), 2));
    p.setBrush(QColor(0x8F, 0xD0, 0xFF));
    p.drawPath(drop);
}

// 173: a green face with crossed eyes and its tongue out.
void silly(QPainter& p) {
    head(p, QColor(0x86, 0xD8, 0x4E));
    eye(p, {33, 40}, 11, {40, 43}, 5);
    eye(p, {67, 40}, 11, {60, 43}, 5);
    QPainterPath mouth;
    mouth.moveTo(26, 62);
    mouth.cubicTo(38, 66, 62, 66, 74, 60);
    mouth.cubicTo(68, 80, 34, 82, 26, 62);
    p.setPen(pen(kInk, 3));
    p.setBrush(QColor(0x5A, 0x14, 0x14));
    p.drawPath(mouth);
    QPainterPath tongue;
    tongue.moveTo(46, 70);
    tongue.cubicTo(44, 92, 66, 94, 66, 72);
    tongue.closeSubpath();
    p.setPen(pen(QColor(0xA0, 0x20, 0x40), 2.5));
    p.setBrush(QColor(0xFF, 0x6E, 0x8C));
    p.drawPath(tongue);
    p.drawLine(QPointF(56, 74), QPointF(56, 84));
}

// 174: a purple face with large googly eyes looking two ways.
void googly(QPainter& p) {
    head(p, QColor(0xB0, 0x8A, 0xF0));
    eye(p, {31, 38}, 17, {24, 46}, 8);
    eye(p, {69, 38}, 17, {76, 27}, 8);
    p.setPen(pen(kInk, 3));
    p.setBrush(QColor(0x5A, 0x14, 0x14));
    p.drawEllipse(QPointF(50, 74), 7, 9);
}

// 175: a light blue face with sunglasses and a crooked smile.
void sunglasses(QPainter& p) {
    head(p, QColor(0x72, 0xC4, 0xFF));
    p.setPen(pen(kInk, 3));
    p.setBrush(QColor(0x18, 0x20, 0x30));
    p.drawRoundedRect(QRectF(16, 32, 30, 20), 7, 7);
    p.drawRoundedRect(QRectF(54, 32, 30, 20), 7, 7);
    p.drawLine(QPointF(46, 38), QPointF(54, 38));
    p.drawLine(QPointF(16, 38), QPointF(8, 34));
    p.drawLine(QPointF(84, 38), QPointF(92, 34));
    p.setPen(pen(QColor(0xC8, 0xE8, 0xFF), 2.5));
    p.drawLine(QPointF(22, 37), QPointF(28, 37));
    p.drawLine(QPointF(60, 37), QPointF(66, 37));
    QPainterPath smirk;
    smirk.moveTo(32, 70);
    smirk.cubicTo(44, 76, 60, 74, 72, 62);
    p.setPen(pen(kInk, 5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(smirk);
    p.setPen(pen(kInk, 3));
    p.drawLine(QPointF(70, 58), QPointF(75, 66));
}

// 176: a small pink face in a top hat, surprised.
void tophat(QPainter& p) {
    head(p, QColor(0xFF, 0x9C, 0xC6), {50, 62}, 36, 34);
    p.setPen(pen(kInk, 2.5));
    p.setBrush(QColor(0x22, 0x22, 0x2A));
    p.drawRect(QRectF(32, 4, 36, 26));
    p.drawRoundedRect(QRectF(18, 27, 64, 7), 3, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xD0, 0x20, 0x30));
    p.drawRect(QRectF(33.5, 21, 33, 5));
    eye(p, {38, 56}, 8, {38, 56}, 3);
    eye(p, {62, 56}, 8, {62, 56}, 3);
    p.setPen(pen(kInk, 2.5));
    p.drawLine(QPointF(30, 43), QPointF(44, 42));
    p.drawLine(QPointF(56, 42), QPointF(70, 43));
    p.setBrush(QColor(0x5A, 0x14, 0x14));
    p.drawEllipse(QPointF(50, 79), 7, 8);
    cheeks(p, QColor(0xE0, 0x40, 0x80), 70);
}

// 177: a cartoon character: big ears, spiky hair, a round red nose and a
// toothy grin.
void cartoon(QPainter& p) {
    const QColor skin(0xF4, 0xC4, 0x94);
    p.setPen(pen(skin.darker(170), 3));
    p.setBrush(skin);
    p.drawEllipse(QPointF(10, 54), 9, 13);
    p.drawEllipse(QPointF(90, 54), 9, 13);
    head(p, skin, {50, 54}, 40, 44);
    QPainterPath hair;
    hair.moveTo(18, 34);
    const double tips[][2] = {{22, 8}, {34, 24}, {42, 2}, {52, 22}, {62, 3}, {68, 24}, {80, 9}, {82, 34}};
    for (const auto& tip : tips)
        hair.lineTo(tip[0], tip[1]);
    hair.cubicTo(70, 22, 30, 22, 18, 34);
    p.setPen(pen(QColor(0x4A, 0x2A, 0x10), 2.5));
    p.setBrush(QColor(0x8A, 0x4E, 0x1E));
    p.drawPath(hair);
    p.setPen(pen(kInk, 2.5));
    p.setBrush(kOffWhite);
    p.drawEllipse(QPointF(38, 44), 8, 11);
    p.drawEllipse(QPointF(62, 44), 8, 11);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(40, 40), 4, 5);
    p.drawEllipse(QPointF(60, 40), 4, 5);
    QPainterPath mouth;
    mouth.moveTo(28, 68);
    mouth.cubicTo(40, 72, 60, 72, 72, 68);
    mouth.cubicTo(66, 92, 34, 92, 28, 68);
    p.setPen(pen(kInk, 3));
    p.setBrush(QColor(0x6A, 0x10, 0x18));
    p.drawPath(mouth);
    p.setPen(pen(QColor(0x90, 0x90, 0x88), 1.5));
    p.setBrush(kOffWhite);
    p.drawRect(QRectF(40, 69.5, 9, 6));
    p.drawRect(QRectF(51, 69.5, 9, 6));
    p.setPen(pen(QColor(0x90, 0x10, 0x10), 2.5));
    p.setBrush(QColor(0xE8, 0x30, 0x30));
    p.drawEllipse(QPointF(50, 58), 8, 7);
}

}  // namespace

QImage facePicture(int n) {
    constexpr int kSize = 48;
    QImage image = opaqueImage(kSize, kSize, kWhite);
    QPainter p(&image);
    startPainter(p, kSize / 100.0);
    switch (n) {
    case 1: happy(p); break;
    case 2: agitated(p); break;
    case 3: silly(p); break;
    case 4: googly(p); break;
    case 5: sunglasses(p); break;
    case 6: tophat(p); break;
    default: cartoon(p); break;
    }
    return image;
}

// 24 x 30: head and shoulders in a framed light blue picture, like a small
// identity photograph; it is drawn opaque, so the frame is part of it.
QImage personPicture() {
    QImage image = opaqueImage(24, 30, qRgb(0x3C, 0x5A, 0x78));
    QPainter p(&image);
    startPainter(p, 0.5);  // designed on 48 x 60
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xCC, 0xE4, 0xF8));
    p.drawRect(QRectF(3, 3, 42, 54));
    p.setClipRect(QRectF(3, 3, 42, 54));
    // Shoulders in a red jumper.
    p.setPen(pen(QColor(0x80, 0x18, 0x18), 2));
    p.setBrush(QColor(0xD0, 0x34, 0x30));
    p.drawEllipse(QPointF(24, 60), 20, 16);
    // Neck, head, hair.
    const QColor skin(0xF0, 0xC0, 0x94);
    p.setPen(Qt::NoPen);
    p.setBrush(skin.darker(115));
    p.drawRect(QRectF(20, 36, 8, 9));
    p.setPen(pen(skin.darker(160), 1.5));
    p.setBrush(skin);
    p.drawEllipse(QPointF(24, 26), 11, 13);
    QPainterPath hair;
    hair.moveTo(13, 28);
    hair.cubicTo(10, 10, 22, 8, 26, 11);
    hair.cubicTo(34, 9, 39, 16, 35, 28);
    hair.cubicTo(33, 20, 28, 17, 22, 18);
    hair.cubicTo(17, 19, 15, 23, 13, 28);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x5A, 0x36, 0x18));
    p.drawPath(hair);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(20, 27), 1.6, 2);
    p.drawEllipse(QPointF(28, 27), 1.6, 2);
    p.setPen(pen(QColor(0x90, 0x30, 0x20), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(19, 28, 10, 7), 200 * 16, 140 * 16);
    return image;
}

// 55 x 71: a gold medallion with a small chart on it, above two ribbon tails.
QImage badgePicture() {
    QImage image = opaqueImage(55, 71, kWhite);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QPointF centre(27.5, 25);

    // Ribbon tails, each ending in a swallow-tail notch.
    const QColor ribbon(0x2E, 0x5E, 0xC8);
    p.setPen(pen(ribbon.darker(160), 1.2));
    p.setBrush(ribbon);
    p.drawPolygon(QPolygonF({{18, 36}, {29, 40}, {20, 69}, {15.5, 62}, {9, 66}}));
    p.setBrush(ribbon.lighter(125));
    p.drawPolygon(QPolygonF({{37, 36}, {26, 40}, {35, 69}, {39.5, 62}, {46, 66}}));

    // Medallion with a scalloped rim.
    QPainterPath rim;
    constexpr int kScallops = 18;
    for (int i = 0; i <= kScallops * 2; ++i) {
        const double angle = i * 3.141592653589793 / kScallops;
        const double r = (i % 2 == 0) ? 24 : 21.5;
        const QPointF point(centre.x() + r * std::sin(angle), centre.y() - r * std::cos(angle));
        if (i == 0)
            rim.moveTo(point);
        else
            rim.lineTo(point);
    }
    rim.closeSubpath();
    p.setPen(pen(QColor(0x8A, 0x60, 0x08), 1.2));
    p.setBrush(QColor(0xE8, 0xB0, 0x20));
    p.drawPath(rim);
    QRadialGradient gold(centre - QPointF(5, 6), 22);
    gold.setColorAt(0, QColor(0xFF, 0xEC, 0x9A));
    gold.setColorAt(1, QColor(0xE0, 0xA8, 0x1C));
    p.setPen(pen(QColor(0x9A, 0x6C, 0x0C), 1.2));
    p.setBrush(gold);
    p.drawEllipse(centre, 17.5, 17.5);

    // A small chart: three bars and a rising line with its points.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2E, 0x5E, 0xC8));
    p.drawRect(QRectF(17, 26, 5, 8));
    p.drawRect(QRectF(25, 21, 5, 13));
    p.drawRect(QRectF(33, 16, 5, 18));
    p.setPen(pen(QColor(0x60, 0x3C, 0x00), 1.2));
    p.drawLine(QPointF(15, 34.5), QPointF(40, 34.5));
    p.setPen(pen(QColor(0xC8, 0x20, 0x20), 1.8));
    p.setBrush(Qt::NoBrush);
    const QPolygonF trend({{16, 24}, {24, 19}, {31, 17}, {39, 11}});
    p.drawPolyline(trend);
    p.setBrush(QColor(0xC8, 0x20, 0x20));
    p.setPen(Qt::NoPen);
    for (const QPointF& point : trend)
        p.drawEllipse(point, 1.6, 1.6);
    return image;
}

}  // namespace resgen
