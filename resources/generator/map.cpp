// Picture 180: a map of Australia drawn from the lon/lat rings of the outline
// file (Natural Earth data, public domain; see extract-australia.js).

#include "resgen.h"

#include <QFile>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace resgen {

namespace {

constexpr int kWidth = 498;
constexpr int kHeight = 315;
constexpr double kPi = 3.141592653589793;
// The projection is equirectangular with its longitudes shortened by the
// cosine of this latitude, which keeps the continent's proportions.
constexpr double kMiddleLatitude = -26.0;

using Ring = std::vector<QPointF>;  // lon, lat

// A line "ring N" starts a ring and each "lon lat" line after it adds a point to that ring. Blank
// lines and lines starting with # are skipped. On false, *error is set and *rings may already hold
// part of the data.
bool readRings(const QString& path, std::vector<Ring>* rings, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = QStringLiteral("cannot read the outline %1").arg(path);
        return false;
    }
    QTextStream in(&file);
    int expected = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (fields.size() == 2 && fields[0] == QLatin1String("ring")) {
            rings->emplace_back();
            // The count only sizes the reservation. A ring's real length is the number of point
            // lines that follow, and a count that is not a number becomes 0.
            expected = fields[1].toInt();
            rings->back().reserve(expected);
            continue;
        }
        bool okLon = false, okLat = false;
        // value() gives an empty string for a missing field, so a line with one word fails the
        // conversion instead of reading past the end of the list.
        const double lon = fields.value(0).toDouble(&okLon);
        const double lat = fields.value(1).toDouble(&okLat);
        // A point before the first ring line is refused, since back() needs a ring to exist.
        if (fields.size() != 2 || !okLon || !okLat || rings->empty()) {
            *error = QStringLiteral("bad line in %1: %2").arg(path, line);
            return false;
        }
        rings->back().emplace_back(lon, lat);
    }
    if (rings->empty()) {
        *error = QStringLiteral("no outline in %1").arg(path);
        return false;
    }
    return true;
}

// Turns degrees into pixels, with (west, north) landing on origin. Latitude is subtracted from
// north because y grows downwards. lonFactor is about 0.899, so 10 degrees of longitude are as
// wide as 8.99 degrees of latitude are high.
struct Projection {
    double scale = 1;  // pixels per degree of latitude
    double lonFactor = std::cos(kMiddleLatitude * kPi / 180);
    double west = 0, north = 0;
    QPointF origin;

    QPointF operator()(double lon, double lat) const {
        return origin + QPointF((lon - west) * lonFactor * scale, (north - lat) * scale);
    }
};

// Fits the rings' extent into the picture, leaving a margin of sea.
Projection fit(const std::vector<Ring>& rings) {
    // The extremes start inside out, west and south at the largest double and east and north at
    // its negative, so the first point replaces all four.
    double west = std::numeric_limits<double>::max(), east = -west;
    double south = west, north = -west;
    for (const Ring& ring : rings)
        for (const QPointF& point : ring) {
            west = std::min(west, point.x());
            east = std::max(east, point.x());
            south = std::min(south, point.y());
            north = std::max(north, point.y());
        }
    Projection projection;
    constexpr double kMargin = 14;
    const double spanX = (east - west) * projection.lonFactor;
    const double spanY = north - south;
    // The smaller scale wins so that both spans fit into the 470 by 287 pixels inside the margins.
    // Spans of 36 and 30 give 13.06 and 9.57, so the height decides and 9.57 is used.
    projection.scale = std::min((kWidth - 2 * kMargin) / spanX, (kHeight - 2 * kMargin) / spanY);
    projection.west = west;
    projection.north = north;
    // The space left over is split evenly. In the direction that set the scale this is exactly the
    // margin: (315 - 287) / 2 = 14.
    projection.origin = QPointF((kWidth - spanX * projection.scale) / 2, (kHeight - spanY * projection.scale) / 2);
    return projection;
}

// A compass rose with an "N" drawn as strokes.
void compass(QPainter& p, QPointF centre, double r) {
    const QColor dark(0x2C, 0x4A, 0x6E);
    p.setPen(QPen(dark, 1));
    p.setBrush(QColor(0xE8, 0xF4, 0xFC));
    p.drawEllipse(centre, r * 0.45, r * 0.45);
    for (int i = 0; i < 4; ++i) {
        // The angle runs clockwise from straight up: i = 0 puts the tip at (0, -r), which is
        // north, and i = 1 at (r, 0), which is east.
        const double angle = i * kPi / 2;
        const QPointF tip = centre + QPointF(r * std::sin(angle), -r * std::cos(angle));
        // The two base corners lie a quarter turn either side of the tip, at a fifth of its
        // distance. The dark and the light half share the edge from tip to centre.
        const QPointF left = centre + QPointF(r * 0.2 * std::sin(angle - kPi / 2), -r * 0.2 * std::cos(angle - kPi / 2));
        const QPointF right = centre + QPointF(r * 0.2 * std::sin(angle + kPi / 2), -r * 0.2 * std::cos(angle + kPi / 2));
        p.setBrush(dark);
        p.drawPolygon(QPolygonF({tip, left, centre}));
        p.setBrush(QColor(0xF4, 0xF8, 0xFC));
        p.drawPolygon(QPolygonF({tip, right, centre}));
    }
    // The top left corner of a letter 8 wide and 10 high. Its foot is at r + 4 above the centre,
    // which keeps it 4 pixels clear of the north tip.
    const QPointF n = centre + QPointF(-4, -r - 14);
    p.setPen(QPen(dark, 1.8, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({n + QPointF(0, 10), n, n + QPointF(8, 10), n + QPointF(8, 0)}));
}

// A bar of 1000 km in 250 km steps, alternately dark and light.
void scaleBar(QPainter& p, QPointF start, double pixelsPerKm) {
    const QColor dark(0x2C, 0x4A, 0x6E);
    const double step = 250 * pixelsPerKm;
    p.setPen(QPen(dark, 1));
    for (int i = 0; i < 4; ++i) {
        p.setBrush(i % 2 == 0 ? dark : QColor(0xF4, 0xF8, 0xFC));
        p.drawRect(QRectF(start.x() + i * step, start.y(), step, 5));
    }
    // Ticks stand at 0, 500 and 1000 km only, rising 3 pixels above the bar.
    for (int i = 0; i <= 4; i += 2)
        p.drawLine(QPointF(start.x() + i * step, start.y() - 3), QPointF(start.x() + i * step, start.y()));
}

}  // namespace

QImage australiaMap(const QString& outlinePath, QString* error) {
    std::vector<Ring> rings;
    if (!readRings(outlinePath, &rings, error))
        return {};
    const Projection project = fit(rings);

    // Later drawing covers earlier drawing, so the order matters: sea, grid lines, shallow water,
    // land, then the compass and the scale bar.
    QImage image = opaqueImage(kWidth, kHeight, qRgb(0xA6, 0xD0, 0xEE));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);

    // Lines of latitude and longitude every 5 degrees, and the Tropic of
    // Capricorn dashed.
    p.setPen(QPen(QColor(0x8C, 0xBE, 0xE2), 1));
    for (int lon = 100; lon <= 165; lon += 5) {
        const QPointF top = project(lon, 0), bottom = project(lon, -50);
        p.drawLine(top, bottom);
    }
    for (int lat = 0; lat >= -50; lat -= 5)
        p.drawLine(project(90, lat), project(180, lat));
    p.setPen(QPen(QColor(0x6A, 0xA4, 0xD0), 1, Qt::DashLine));
    p.drawLine(project(90, -23.44), project(180, -23.44));

    // All rings share one path, so each pass draws them together. closeSubpath joins a ring's last
    // point to its first. The path keeps Qt's default odd-even fill, so a ring inside another
    // would be left as a hole.
    QPainterPath land;
    for (const Ring& ring : rings) {
        QPolygonF polygon;
        for (const QPointF& point : ring)
            polygon << project(point.x(), point.y());
        land.addPolygon(polygon);
        land.closeSubpath();
    }
    // Shallow water along the coast, then the land and its coastline.
    p.setPen(QPen(QColor(0xC6, 0xE4, 0xF6), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(land);
    // The gradient's ends are projected positions, so the colours stay tied to the same places on
    // the land when the fit changes.
    QLinearGradient ground(project(130, -11), project(135, -43));
    ground.setColorAt(0, QColor(0xD8, 0xC0, 0x7C));
    ground.setColorAt(0.5, QColor(0xE8, 0xB0, 0x70));
    ground.setColorAt(1, QColor(0xB8, 0xCC, 0x84));
    p.setPen(QPen(QColor(0x6E, 0x50, 0x28), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(ground);
    p.drawPath(land);

    compass(p, QPointF(kWidth - 48, 62), 22);
    // A degree of latitude is about 111.2 km, so this turns pixels per degree into pixels per km.
    // A scale of 9.57 gives 0.086, and a bar about 86 pixels long.
    scaleBar(p, QPointF(24, kHeight - 26), project.scale / 111.2);
    return image;
}

}  // namespace resgen
