/*
 * Looks up widths and line heights by font number and makes Qt's metrics only on a miss; widths
 * are fractional, ascent and descent whole pixels.
 */
#include "TextWidths.h"

#include <QFontMetrics>
#include <QFontMetricsF>

double TextWidths::Width(const NumberedFont& font, const String& text)
{
    return widths_.HeldOrMade(FontText{font.number, text},
                              [&] { return QFontMetricsF(font.key.font).horizontalAdvance(text); });
}

TextWidths::Line TextWidths::LineOf(const NumberedFont& font)
{
    return lines_.HeldOrMade(font.number, [&] {
        const QFontMetrics metrics(font.key.font);
        return Line{metrics.ascent(), metrics.descent()};
    });
}
