// Text 168: made-up daily share-index prices over about seven months.
//
// A random walk with a fixed seed follows a rally, a correction and a partial
// recovery, so the chart has a shape. Each line holds the day's high, low and
// close with low <= close <= high; every low is at least kFloor.

#include "resgen.h"

#include <QDate>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>

namespace resgen {

namespace {

constexpr int kTradingDays = 162;
constexpr double kFloor = 9560;

// A uniform number in [0, 1) from the generator's raw 32-bit output (the
// standard distributions are not the same on every library).
double uniform(std::mt19937& rng) {
    return rng() / 4294967296.0;
}

// Roughly normal with mean 0 and deviation 1: the sum of four uniforms.
double gaussian(std::mt19937& rng) {
    double sum = 0;
    for (int i = 0; i < 4; ++i)
        sum += uniform(rng);
    return (sum - 2.0) * std::sqrt(3.0);
}

// The trend the prices follow, by trading day.
double trend(int day) {
    struct Knot { int day; double price; };
    static constexpr Knot kKnots[] = {{0, 10250}, {40, 10700}, {68, 11250}, {82, 11050},
                                      {112, 9920}, {130, 10150}, {kTradingDays, 10850}};
    for (std::size_t i = 1; i < std::size(kKnots); ++i) {
        if (day <= kKnots[i].day) {
            const double t = double(day - kKnots[i - 1].day) / (kKnots[i].day - kKnots[i - 1].day);
            return kKnots[i - 1].price + t * (kKnots[i].price - kKnots[i - 1].price);
        }
    }
    return kKnots[std::size(kKnots) - 1].price;
}

// Weekdays that are public holidays in the sample's year.
bool isHoliday(const QDate& date) {
    static const QDate kHolidays[] = {QDate(2007, 1, 1),  QDate(2007, 1, 26), QDate(2007, 4, 6),
                                      QDate(2007, 4, 9),  QDate(2007, 4, 25), QDate(2007, 6, 11)};
    return std::find(std::begin(kHolidays), std::end(kHolidays), date) != std::end(kHolidays);
}

QString price(double value) {
    return QString::number(value, 'f', 2);
}

}  // namespace

QString sharePrices() {
    std::mt19937 rng(168);
    QString text;
    QTextStream out(&text);
    out << "Date,High,Low,Close\n";

    QDate date(2007, 1, 1);
    double close = trend(0);
    for (int day = 0; day < kTradingDays; ++day) {
        do
            date = date.addDays(1);
        while (date.dayOfWeek() > 5 || isHoliday(date));

        const double open = close + 18 * gaussian(rng);
        close += 0.12 * (trend(day) - close) + 70 * gaussian(rng);
        close = std::max(close, kFloor + 60);
        const double high = std::max(open, close) + 8 + 38 * std::abs(gaussian(rng));
        const double low = std::max(kFloor, std::min(open, close) - 8 - 38 * std::abs(gaussian(rng)));

        // Rounded to cents first, so that the written numbers keep the order.
        const double c = std::round(close * 100) / 100;
        const double h = std::max(std::round(high * 100) / 100, c);
        const double l = std::min(std::round(low * 100) / 100, c);
        out << date.day() << '-' << date.month() << '-' << date.year() << ',' << price(h) << ','
            << price(l) << ',' << price(c) << '\n';
    }
    out.flush();
    return text;
}

}  // namespace resgen
