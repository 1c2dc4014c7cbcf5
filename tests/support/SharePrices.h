#pragma once
// Share-price texts in the resource's format: a heading line, then one line per
// day "day-month-year,high,low,close". The days are consecutive calendar days
// from 2 January 2007, so the 29th to the 31st of months appear; every fourth
// day closes at its high and every third at its low.
#include "platform/Date.h"
#include "platform/Text.h"

#include <vector>

struct ShareDay {
    Integer day, month, year;
    Double high, low, close;
    String DateText() const { return Str(day) + "-" + Str(month) + "-" + Str(year); }
};

inline std::vector<ShareDay> ShareDays(int count)
{
    std::vector<ShareDay> days;
    for (int k = 0; k < count; ++k) {
        const Date d(2007, 1, 2 + k);
        const Double close = 10000 + 5 * k + (k * 37) % 50;
        days.push_back({d.Day(), d.Month(), d.Year(), close + (k % 4) * 10.0, close - (k % 3) * 10.0, close});
    }
    return days;
}

inline String SharePriceText(const std::vector<ShareDay>& days)
{
    String text = QStringLiteral("Date,High,Low,Close");
    for (const ShareDay& d : days)
        text += "\n" + d.DateText() + "," + Str(d.high) + "," + Str(d.low) + "," + Str(d.close);
    return text;
}
