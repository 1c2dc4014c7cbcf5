#include "TextWidths.h"

#include <QFontMetrics>
#include <QFontMetricsF>

double TextWidths::Width(const FontKey& font, const String& text)
{
    return widths_.HeldOrMade(FontText{font, text},
                              [&] { return QFontMetricsF(font.font).horizontalAdvance(text); });
}

TextWidths::Line TextWidths::LineOf(const FontKey& font)
{
    return lines_.HeldOrMade(font, [&] {
        const QFontMetrics metrics(font.font);
        return Line{metrics.ascent(), metrics.descent()};
    });
}
